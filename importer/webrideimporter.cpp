/*
 * Turns a catalogue answer into playable rides in two phases. startImport hydrates the list from
 * the encrypted stored answer while fetchRidesList asks the service for a live one; the live
 * answer is stored and then either compared with the hydrated list in revalidate or, when there
 * was no usable stored list, imported from scratch. Both roads read records through the same JSON
 * walk, rebuild each ride from two files on disk, and put what the disk cannot give into
 * m_pendingRides for download. An import begun this way ends when that list runs empty or a guard
 * timer fires. Asynchronous steps carry m_importSequenceNumber and give up when a newer import or
 * a sign-out has raised it.
 */
#include "importer/webrideimporter.h"

#include "core/wholesavefile.h"

#include "buildsettings.h"
#include "core/compactjson.h"
#include "core/errorreporting.h"
#include "core/jsonwalk.h"
#include "core/jsonwalkform.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/refusedvalues.h"
#include "core/velorinsettings.h"
#include "importer/bulkcontrolfilesdownloader.h"
#include "importer/controlfiledownloader.h"
#include "importer/reallifevideocache.h"
#include "importer/vlrtfileparser.h"
#include "model/videochoice.h"
#include "services/cataloguereplies.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velorin::importer {

namespace {

using util::time::DurationType;

// Where Phase 1 spends its time, summed over the rides since the last reset; GUI thread only.
enum Stage { SlimLoad, Check, VlrtOpen, VlrtRead, Parser, Parse, Build, Settings, StageCount };
// Indexed by Stage, with StageCount as the size. Every cached-ride check adds to it, also those of
// revalidate and importRides, so the sums describe Phase 1 only between the reset and the log line
// in hydrateFromCache.
std::array<qint64, StageCount> stageNanoseconds{};

// Splits a stretch of work into consecutive stages: each lap charges the time since the previous
// lap, or since construction, to one stage. The clock is held by reference and must outlive the
// timer.
class StageTimer {
public:
    explicit StageTimer(const util::time::Clock& clock)
        : m_clock(clock)
        , m_start(clock.steadyNow())
    {
    }
    void lap(Stage stage)
    {
        // The clock is read once and the same reading ends this stage and starts the next, so no
        // time falls between two laps.
        const DurationType now = m_clock.steadyNow();
        stageNanoseconds[stage] += std::chrono::duration_cast<std::chrono::nanoseconds>(now - m_start).count();
        m_start = now;
    }
    qint64 elapsedNs() const
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(m_clock.steadyNow() - m_start).count();
    }

private:
    const util::time::Clock& m_clock;
    DurationType m_start;
};

// Rounds towards zero: 1,999,999 ns is shown as 1 ms.
qint64 toMs(qint64 ns) { return ns / 1000000; }

// A whole JSON number, or nothing: a text, a boolean or a fraction is not an integer here.
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    // Qt reports integers as doubles too, so this check lets 3 as well as 3.0 through.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The bounds stay just inside the 64-bit range (about 9.22e18), because converting a double
    // beyond it to qint64 is undefined. 3.0 passes and 3.5 does not; NaN differs from itself and
    // fails the first test, and an infinity fails the bounds.
    if (number != std::trunc(number) || number < -9.2e18 || number > 9.2e18)
        return std::nullopt;
    return qint64(number);
}

qint32 int32Of(const QJsonValue& value, qint32 fallback = 0)
{
    const std::optional<qint64> number = wholeNumber(value);
    // A number that does not fit gives the fallback instead of a wrapped value: 2147483648 with
    // the default fallback reads as 0.
    if (!number || *number < std::numeric_limits<qint32>::min() || *number > std::numeric_limits<qint32>::max())
        return fallback;
    return qint32(*number);
}

qint32 int32Of(const QJsonObject& object, const char* key, qint32 fallback = 0)
{
    return int32Of(object.value(QLatin1String(key)), fallback);
}

// Flags arrive as numbers. 1 and 2 are set; 0, -1, the text "1" and a JSON true all read as not
// set, since wholeNumber refuses what is not a number.
bool flagOf(const QJsonValue& value) { return int32Of(value) > 0; }

double numberOf(const QJsonValue& value) { return value.isDouble() ? value.toDouble() : 0.0; }

// The fields of a ride and of its video files. A record is read by walking its pairs once
// and naming each key it holds: looking every field up by its name cost several times as
// much, and a catalogue has thousands of records.
enum class RideField {
    Unknown,
    RideId,
    Name,
    RideLocation,
    ReleaseDate,
    RideData,
    Favorite,
    Popularity,
    Rating,
    Completed,
    Scheduled,
    VideoDemoUrl,
    FreeRide,
    Loop,
    VideoFrameRate,
    RideType,
    MaxSpeed,
    ControlFileUrl,
    ThumbUrl,
    VideoSaturation,
    VideoFiles,
};

enum class VideoFileField { Unknown, FileId, Name, FormatName, EffectiveBitRate, Resolution, Size };

// The name is a view of a string literal, so the tables below are built at compile time and need
// no allocation.
template <typename Field>
struct FieldName {
    std::string_view name;
    Field field;
};

// The spelling must match the service's keys exactly, mixed styles included. A new field needs a
// row here and a case in readRide; without the row its key comes out as Unknown and its value is
// skipped.
constexpr FieldName<RideField> rideFieldNames[]{
    {"rideID", RideField::RideId},
    {"name", RideField::Name},
    {"rideLocation", RideField::RideLocation},
    {"releaseDate", RideField::ReleaseDate},
    {"rideData", RideField::RideData},
    {"favorite", RideField::Favorite},
    {"popularity", RideField::Popularity},
    {"rating", RideField::Rating},
    {"completed", RideField::Completed},
    {"scheduled", RideField::Scheduled},
    {"videoDemoUrl", RideField::VideoDemoUrl},
    {"freeRide", RideField::FreeRide},
    {"loop", RideField::Loop},
    {"videoFrameRate", RideField::VideoFrameRate},
    {"ride_type", RideField::RideType},
    {"max_speed", RideField::MaxSpeed},
    {"controlFileUrl", RideField::ControlFileUrl},
    {"thumbURL", RideField::ThumbUrl},
    {"videoSaturation", RideField::VideoSaturation},
    {"videoFiles", RideField::VideoFiles},
};

constexpr FieldName<VideoFileField> videoFileFieldNames[]{
    {"fileID", VideoFileField::FileId},
    {"name", VideoFileField::Name},
    {"formatName", VideoFileField::FormatName},
    {"effectiveBitRate", VideoFileField::EffectiveBitRate},
    {"resolution", VideoFileField::Resolution},
    {"size", VideoFileField::Size},
};

// Names are compared in full (case and all), as UTF-8; the length check spares most comparisons.
template <typename Field, size_t count>
Field fieldNamed(QByteArrayView key, const FieldName<Field> (&names)[count])
{
    // The key is a view into the walk's bytes, so its length is passed along rather than relying
    // on a terminating zero.
    const std::string_view text(key.data(), size_t(key.size()));
    for (const auto& [name, field] : names) {
        if (name.size() == text.size() && name == text)
            return field;
    }
    // An unknown key is not an error: the readers leave its value alone and readObject steps over
    // it.
    return Field::Unknown;
}

qint32 truncatedSeconds(double seconds)
{
    // Clamping NaN would leave it NaN, and casting that to an integer is undefined, so it is
    // turned into 0 first along with the infinities.
    if (!std::isfinite(seconds))
        return 0;
    // The clamp comes before the cast because an out-of-range cast is undefined. 59.9 gives 59,
    // -1.5 gives -1, and 3e9 gives 2147483647.
    return qint32(std::clamp(std::trunc(seconds), double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

// Kilobytes of 1000 bytes, as a number or a text holding an integer.
qint64 sizeInBytes(const QJsonValue& value)
{
    // Stays 0 for any other kind of value, so a size that cannot be read counts as zero bytes.
    qint64 kilobytes = 0;
    // A number with a fraction has no integer form in Qt and gives toInteger's default, 0.
    if (value.isDouble())
        kilobytes = value.toInteger();
    else if (value.isString()) {
        bool ok = false;
        kilobytes = value.toString().toLongLong(&ok);
        if (!ok)
            kilobytes = 0;
    }
    // Tested before multiplying, as signed overflow is undefined. 1500 becomes 1500000 bytes,
    // while anything above 9223372036854775 kilobytes gives 0.
    if (kilobytes > std::numeric_limits<qint64>::max() / 1000 || kilobytes < std::numeric_limits<qint64>::min() / 1000)
        return 0;
    return kilobytes * 1000;
}

using util::JsonWalk;

// A text of a record as the walk gives it, or from the document (`original`) where the walk
// cannot; anything but a text is no text.
template <typename Original>
QString textOf(const JsonWalk& walk, const JsonWalk::Item& item, const Original& original)
{
    if (item.kind != JsonWalk::Kind::Text)
        return QString();
    // The walk may hold a text only in part. `original` is a callable so that the slow lookup in
    // the document is paid just for those texts.
    if (walk.textIsWhole(item.text))
        return QString::fromUtf8(item.text);
    return original().toString();
}

// A text that most records hold alike (a country, a video format): the string of the last
// record is shared while the bytes are the same, so a catalogue keeps one copy of it.
class RepeatedText {
public:
    template <typename Original>
    QString take(const JsonWalk& walk, const JsonWalk::Item& item, const Original& original)
    {
        // A null view compares equal to an empty text, so the null check keeps the first empty
        // text from matching before anything has been stored.
        if (item.kind == JsonWalk::Kind::Text && !m_bytes.isNull() && item.text == m_bytes)
            return m_text;
        QString text = textOf(walk, item, original);
        // Only a whole text is remembered: for the others the bytes at hand do not stand for the
        // full value, and matching on them could give one record another's string. With the texts
        // A, A, B, A the second A is shared, B replaces it, and the last A is decoded anew.
        if (item.kind == JsonWalk::Kind::Text && walk.textIsWhole(item.text)) {
            m_bytes = item.text;
            m_text = text;
        }
        return text;
    }

private:
    QByteArrayView m_bytes;   // in the walk's own bytes, which outlive the reading
    QString m_text;
};

// Each repeated field has a slot of its own. With one slot, a country and a format name taking
// turns in the records would keep replacing each other and hardly anything would be shared.
struct RepeatedTexts {
    RepeatedText country;
    RepeatedText formatName;
};

// A date in the ISO form; its text is read without a string of its own.
template <typename Original>
QDate dateOf(const JsonWalk& walk, const JsonWalk::Item& item, const Original& original)
{
    // Digits are widened into this buffer on the stack so that no QString is allocated; a
    // yyyy-MM-dd text takes 10 of the 64 units.
    std::array<char16_t, 64> units;
    // What does not fit the quick path goes through a QString. A value that is not a text becomes
    // an empty string there, and so an invalid date.
    if (item.kind != JsonWalk::Kind::Text || item.text.size() > qsizetype(units.size())
        || !walk.textIsWhole(item.text))
        return QDate::fromString(textOf(walk, item, original), Qt::ISODate);
    for (qsizetype i = 0; i < item.text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(item.text[i]);
        // A byte of 0x80 or above belongs to a longer UTF-8 sequence, so it cannot be widened to
        // one UTF-16 unit by itself.
        if (byte >= 0x80)
            return QDate::fromString(textOf(walk, item, original), Qt::ISODate);
        units[size_t(i)] = char16_t(byte);
    }
    return QDate::fromString(QStringView(units.data(), item.text.size()), Qt::ISODate);
}

// Reads the pairs of the object the walk stands in, calling visit(key, value) for each with
// the value's head; visit returns true when it read the contents of a container itself, and
// those it leaves are skipped. False when the walk broke.
template <typename Visit>
bool readObject(JsonWalk& walk, qsizetype pairs, const Visit& visit)
{
    // Each round has to consume exactly one key and one whole value. If a container's contents
    // were left behind, its first item would be taken for the next key.
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        const JsonWalk::Item key = walk.next();
        if (key.kind != JsonWalk::Kind::Text)
            return false;
        const JsonWalk::Item value = walk.next();
        if (value.kind == JsonWalk::Kind::Broken)
            return false;
        // When visit returns true the contents are already consumed, and skipping them again would
        // eat into the pairs that follow. visit runs first because it may need those contents.
        if (!visit(key.text, value) && !walk.skipContents(value))
            return false;
    }
    return true;
}

// `file` gives the video file's object in the document.
template <typename File>
bool readVideoFile(JsonWalk& walk, qsizetype pairs, const File& file, RepeatedTexts& repeated,
                   WebRideImporter::VideoFile& videoFile)
{
    // The walk must stand just after the object's head, with `pairs` taken from that head. Fields
    // whose key does not occur keep the value they had in videoFile.
    return readObject(walk, pairs, [&](QByteArrayView key, const JsonWalk::Item& value) {
        const QJsonValue number = JsonWalk::scalar(value);
        // Finds the value again by its key in the document. It is called only when textOf needs
        // it, because each call goes through file() and a lookup by name.
        const auto original = [&] { return file().value(QLatin1StringView(key.data(), key.size())); };
        switch (fieldNamed(key, videoFileFieldNames)) {
        case VideoFileField::FileId: videoFile.videoFileId = int32Of(number); break;
        case VideoFileField::Name: videoFile.name = textOf(walk, value, original); break;
        case VideoFileField::FormatName: videoFile.formatName = repeated.formatName.take(walk, value, original); break;
        case VideoFileField::EffectiveBitRate: videoFile.effectiveBitRate = int32Of(number); break;
        case VideoFileField::Resolution: videoFile.resolution = int32Of(number); break;
        case VideoFileField::Size:
            // The size may come as a number or as a text, so a text is wrapped into a QJsonValue
            // and sizeInBytes can tell the two apart.
            videoFile.size = sizeInBytes(value.kind == JsonWalk::Kind::Text ? QJsonValue(textOf(walk, value, original)) : number);
            break;
        case VideoFileField::Unknown: break;
        }
        // None of the cases reads inside a container, so false lets readObject skip one that turns
        // up where a plain value was expected.
        return false;
    });
}

// `record` gives the ride's object in the document.
template <typename Record>
bool readRide(JsonWalk& walk, qsizetype pairs, const Record& record, RepeatedTexts& repeated, WebRideImporter::Ride& ride)
{
    // Keys may come in any order, and a field whose key is absent keeps its default. When a key
    // occurs twice the later one wins, which is why the nested fields are reset before they are
    // read.
    return readObject(walk, pairs, [&](QByteArrayView key, const JsonWalk::Item& value) {
        const QJsonValue number = JsonWalk::scalar(value);
        const auto member = [&] { return record().value(QLatin1StringView(key.data(), key.size())); };
        switch (fieldNamed(key, rideFieldNames)) {
        case RideField::RideId: ride.rideId = int32Of(number); break;
        case RideField::Name: ride.name = textOf(walk, value, member); break;
        case RideField::RideLocation:
            // Cleared first, so a location without a country, or one that is not an object, leaves
            // the country empty instead of keeping that of an earlier pair.
            ride.country = QString();
            if (value.kind != JsonWalk::Kind::Object)
                break;
            // Passes on the inner reader's result: true tells the outer loop that the location's
            // contents are already consumed.
            return readObject(walk, value.count, [&](QByteArrayView name, const JsonWalk::Item& location) {
                if (name == "country")
                    ride.country = repeated.country.take(
                        walk, location, [&] { return member().toObject().value(QLatin1StringView("country")); });
                return false;
            });
        case RideField::ReleaseDate: ride.releaseDate = dateOf(walk, value, member); break;
        case RideField::RideData:
            // Reset for the same reason as the country: a later rideData replaces an earlier one
            // as a whole, even when it lacks one of the two numbers.
            ride.difficulty = 0;
            ride.estimatedRideTime = 0;
            if (value.kind != JsonWalk::Kind::Object)
                break;
            return readObject(walk, value.count, [&](QByteArrayView name, const JsonWalk::Item& data) {
                if (name == "vlDifficulty")
                    ride.difficulty = int32Of(JsonWalk::scalar(data));
                else if (name == "estimatedRideTime")
                    ride.estimatedRideTime = truncatedSeconds(numberOf(JsonWalk::scalar(data)));
                return false;
            });
        case RideField::Favorite: ride.favorite = flagOf(number); break;
        case RideField::Popularity: ride.popularity = int32Of(number); break;
        case RideField::Rating: ride.rating = float(numberOf(number)); break;
        case RideField::Completed: ride.completed = flagOf(number); break;
        case RideField::Scheduled: ride.scheduled = flagOf(number); break;
        case RideField::VideoDemoUrl: ride.videoDemoUrl = textOf(walk, value, member); break;
        case RideField::FreeRide: ride.freeRide = flagOf(number); break;
        case RideField::Loop: ride.loop = flagOf(number); break;
        case RideField::VideoFrameRate: ride.videoFrameRate = numberOf(number); break;
        case RideField::RideType: ride.rideType = int32Of(number); break;
        case RideField::MaxSpeed: ride.maxSpeed = numberOf(number); break;
        case RideField::ControlFileUrl: ride.controlFileUrl = textOf(walk, value, member); break;
        case RideField::ThumbUrl: ride.thumbUrl = textOf(walk, value, member); break;
        // The 120 applies when the key is there but holds no 32-bit integer, for example null or
        // 1.5. Without the key the field keeps the default of Ride.
        case RideField::VideoSaturation: ride.videoSaturation = int32Of(number, 120); break;
        case RideField::VideoFiles:
            // Emptied so that a repeated key replaces the list instead of adding to it.
            ride.videoFiles.clear();
            if (value.kind != JsonWalk::Kind::Array)
                break;
            // The count comes from the data, so the reservation is capped: a huge array cannot
            // make the importer reserve more than it would keep.
            ride.videoFiles.reserve(size_t(std::min(value.count, WebRideImporter::maximumVideoFiles)));
            for (qsizetype index = 0; index < value.count; ++index) {
                const JsonWalk::Item element = walk.next();
                // The files beyond the most a ride has are passed over, read or not.
                if (index >= WebRideImporter::maximumVideoFiles) {
                    // Logs at the first surplus file only, so a long array gives one message and
                    // not one for every file passed over.
                    if (index == WebRideImporter::maximumVideoFiles)
                        util::logRefusedOnce(lcImporter(), "video files of a ride",
                                             QStringLiteral("%1 files, of which the first %2 are kept")
                                                 .arg(value.count)
                                                 .arg(WebRideImporter::maximumVideoFiles));
                    // Surplus files still have to be consumed, or the walk would stand inside the
                    // array when the ride's next key is read.
                    if (element.kind == JsonWalk::Kind::Broken || !walk.skipContents(element))
                        return false;
                    continue;
                }
                // Added before its kind is known: an element that is not an object leaves a
                // default file in its place, and its contents are skipped below.
                WebRideImporter::VideoFile& videoFile = ride.videoFiles.emplace_back();
                // Holds `index` by reference, which is fine as it is called only within this round
                // of the loop.
                const auto file = [&] { return member().toArray().at(index).toObject(); };
                const bool read = element.kind == JsonWalk::Kind::Object
                                      ? readVideoFile(walk, element.count, file, repeated, videoFile)
                                      : element.kind != JsonWalk::Kind::Broken && walk.skipContents(element);
                if (!read)
                    return false;
            }
            // The whole array has been consumed by the loop, so readObject must not skip it again.
            return true;
        case RideField::Unknown: break;
        }
        return false;
    });
}

// The rides of the answer the walk stands at. `record(index)` gives the answer's element in the
// document, for a text the walk does not hold whole.
template <typename Record>
std::vector<WebRideImporter::Ride> readRides(JsonWalk& walk, const Record& record)
{
    const JsonWalk::Item answer = walk.next();
    // An answer that is not an array, such as an error object, gives an empty list.
    if (answer.kind != JsonWalk::Kind::Array)
        return {};
    std::vector<WebRideImporter::Ride> rides;
    // Reserves no more than the limit, whatever length the answer claims.
    rides.reserve(size_t(std::min(answer.count, WebRideImporter::maximumRides)));
    RepeatedTexts repeated;
    // A ride is its id: a second record of one, or one without an id of its own (0 or
    // below), would stand beside it under one key.
    std::unordered_set<qint32> ids;
    // The limit counts the rides accepted, not the records read, so skipped records do not use up
    // places.
    for (qsizetype index = 0; index < answer.count && qsizetype(rides.size()) < WebRideImporter::maximumRides;
         ++index) {
        const JsonWalk::Item element = walk.next();
        // A record that is no object or is empty is stepped over, and the records after it are
        // still read.
        if (element.kind != JsonWalk::Kind::Object || element.count == 0) {
            if (!walk.skipContents(element))
                break;
            continue;
        }
        WebRideImporter::Ride ride;
        // After a broken walk the position of the next record is unknown, so reading stops. The
        // half-read ride is dropped and the rides before it are kept.
        if (!readRide(walk, element.count, [&] { return record(index); }, repeated, ride))
            break;
        // The order matters: an id of 0 or below is refused before it reaches the set, and insert
        // reports whether the id is new. The first record of an id wins, so the ids 7, 7, 0, 9
        // give the rides 7 and 9.
        if (ride.rideId <= 0 || !ids.insert(ride.rideId).second) {
            util::logRefusedOnce(lcImporter(), "catalogue ride", ride.rideId <= 0
                                                                      ? QStringLiteral("a ride without an id of its own")
                                                                      : QStringLiteral("a second ride of one id"));
            continue;
        }
        rides.push_back(std::move(ride));
    }
    // Says nothing when the answer holds exactly the maximum, since nothing was left out then.
    if (qsizetype(rides.size()) == WebRideImporter::maximumRides && answer.count > WebRideImporter::maximumRides)
        util::logRefusedOnce(lcImporter(), "catalogue rides",
                             QStringLiteral("%1 records, of which the first %2 rides are kept")
                                 .arg(answer.count)
                                 .arg(WebRideImporter::maximumRides));
    return rides;
}

// The top of a stored answer: whether it is an array, and its elements or pairs.
struct AnswerTop {
    bool array = false;
    qsizetype count = 0;
};

AnswerTop topOf(const WebRideImporter::CachedSearch& cached)
{
    // Without records the answer is in the document, or there is no answer at all and the document
    // is null, which comes out as not an array with a count of 0.
    if (cached.records.isEmpty()) {
        const QJsonDocument& document = cached.document;
        if (document.isArray())
            return {true, document.array().size()};
        return {false, document.isObject() ? document.object().size() : 0};
    }
    // Reads just the head, so startImport learns the number of records without parsing a single
    // ride.
    JsonWalk walk(cached.records, JsonWalk::Texts::Whole);
    const JsonWalk::Item top = walk.next();
    return {top.kind == JsonWalk::Kind::Array, top.count};
}

// Decides whether a ride's cached route still fits its record. The order of the files counts, and
// the four-iterator std::equal also compares the lengths. File sizes are left out, so a change of
// size alone does not force the route to be downloaded again; sameVideoFiles notices that change
// instead.
bool sameVideoList(const std::vector<VideoInformation>& a, const std::vector<VideoInformation>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const VideoInformation& x, const VideoInformation& y) {
        return x.url() == y.url() && x.frameRate() == y.frameRate() && x.frameCount() == y.frameCount();
    });
}

// The video files as the downloaders see them: a file the service re-encoded has another
// size, and a pre-download or a stream counts its 1 MiB segments from that size.
bool sameVideoFiles(const std::vector<VideoInformation>& a, const std::vector<VideoInformation>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const VideoInformation& x, const VideoInformation& y) {
        return x == y && x.videoFileId() == y.videoFileId() && x.fileSize() == y.fileSize();
    });
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. The two downloaders
// read cacheDir, so they must be declared before m_cacheDir, which moves from it;
// m_rideDescriptionImporter reads m_cacheDir and m_options and must be declared after both.
WebRideImporter::WebRideImporter(services::VelorinAccountHandler& account, network::VelorinApiClient& apiClient,
                                 VelorinSettings& settings, network::NetworkAccessManager* networkAccessManager,
                                 QString cacheDir, Options options, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_account(account)
    , m_apiClient(apiClient)
    , m_settings(settings)
    , m_networkAccessManager(networkAccessManager)
    , m_clock(clock)
    , m_options(std::move(options))
    , m_controlFileDownloader(new ControlFileDownloader(cacheDir, networkAccessManager, this))
    , m_bulkControlFilesDownloader(
          new BulkControlFilesDownloader(cacheDir + QStringLiteral("/controlfiles/"), networkAccessManager, this))
    , m_cacheDir(std::move(cacheDir))
    , m_rideDescriptionImporter(new RideDescriptionImporter(networkAccessManager, m_cacheDir,
                                                            m_options.descriptionsArchiveUrl, this, clock))
{
    connect(&m_account, &services::VelorinAccountHandler::userLoggedOut, this, &WebRideImporter::onSignedOut);
}

void WebRideImporter::onSignedOut()
{
    // Raising the number is what stops the work under way: replies, timers and futures of the old
    // import compare their own number and return. The imported rides stay in m_importedRlvs until
    // the next startImport clears them.
    ++m_importSequenceNumber;
    m_pendingRides.clear();
    m_queuedLiveResponse.reset();
    // A revalidation of the stored list may have been under way: it is over, and the
    // catalogue's syncing note goes.
    if (std::exchange(m_cachedMode, false))
        emit liveRevalidationAbandoned();
}

WebRideImporter::~WebRideImporter() = default;

bool WebRideImporter::canImport() const
{
    return m_account.isLoggedIn();
}

// ---- ride records ------------------------------------------------------------------------

std::vector<WebRideImporter::Ride> WebRideImporter::parseRides(const QJsonDocument& document)
{
    if (!document.isArray())
        return {};
    const QJsonArray array = document.array();
    // The walk and the texts it hands out are views into these bytes, so `cbor` must live until
    // readRides returns. `array` stays alive too, for texts the walk does not hold whole.
    const QByteArray cbor = JsonWalk::cborOf(array);
    JsonWalk walk(cbor);
    return readRides(walk, [&](qsizetype index) { return array.at(index).toObject(); });
}

std::vector<WebRideImporter::Ride> WebRideImporter::parseRides(const CachedSearch& cached)
{
    // No records means that the stored answer could not be brought into the walk's form, or that
    // there is none. A null document then gives an empty list.
    if (cached.records.isEmpty())
        return parseRides(cached.document);
    JsonWalk walk(cached.records, JsonWalk::Texts::Whole);
    // Its texts are whole: no record is ever asked of a document.
    return readRides(walk, [](qsizetype) { return QJsonObject(); });
}

WebRideImporter::Ride WebRideImporter::parseRide(const QJsonObject& object)
{
    const QByteArray cbor = JsonWalk::cborOf(object);
    JsonWalk walk(cbor);
    Ride ride;
    RepeatedTexts repeated;
    // next() takes the object's head, and it runs while the arguments are evaluated, so the walk
    // stands at the first pair when readRide begins. Unlike readRides, nothing here refuses an id
    // of 0 or below: a caller that needs an id has to check it.
    readRide(walk, walk.next().count, [&] { return object; }, repeated, ride);
    return ride;
}

std::vector<VideoInformation> WebRideImporter::videoInformations(const Ride& ride)
{
    std::vector<VideoInformation> videos;
    videos.reserve(ride.videoFiles.size());
    // Frame rate and saturation belong to the ride and are repeated for each of its files. The
    // order of the record is kept, and the comparisons of video lists depend on it.
    for (const VideoFile& file : ride.videoFiles)
        videos.push_back(VideoInformation::fromVideoFile(file.videoFileId, file.resolution, file.formatName,
                                                         ride.videoFrameRate, file.effectiveBitRate, file.size,
                                                         ride.videoSaturation));
    return videos;
}

RideInformation WebRideImporter::routeInformation(const Ride& ride) const
{
    // Also called on a worker thread by createRealLifeVideo, so it must stay free of changes to
    // the importer.
    return routeInformation(ride, m_rideDescriptionImporter->descriptionFor(ride.rideId));
}

RideInformation WebRideImporter::routeInformation(const Ride& ride, const QString& description)
{
    static constexpr int webRideType = 5;
    // TolerantMode lets QUrl repair common slips in an address, such as an unescaped space,
    // instead of refusing it.
    return RideInformation(ride.rideId, ride.controlFileUrl, ride.name, description, ride.country, ride.releaseDate,
                           QUrl(ride.thumbUrl, QUrl::TolerantMode), ride.difficulty, ride.estimatedRideTime,
                           ride.favorite, ride.popularity, ride.rating, ride.completed, ride.scheduled, webRideType,
                           QUrl(ride.videoDemoUrl, QUrl::TolerantMode), ride.freeRide, ride.loop, ride.rideType,
                           ride.maxSpeed);
}

// ---- search cache file -------------------------------------------------------------------

std::unique_ptr<VlrtFileParser> WebRideImporter::makeControlFileParser() const
{
    // The parser is built without video addresses and with a lookup that finds nothing, because
    // the videos come from the ride's record and are added separately.
    const auto noVideo = [](const QUrl&) { return VideoInformation(); };
    // A key in the options takes precedence over the parser's default. Each call builds a new
    // parser, so the worker threads do not share one.
    if (!m_options.controlFileKey.isEmpty())
        return std::make_unique<VlrtFileParser>(m_options.controlFileKey, std::vector<QUrl>{}, noVideo);
    return std::make_unique<VlrtFileParser>(std::vector<QUrl>{}, noVideo);
}

std::unique_ptr<VlrtFileParser> WebRideImporter::makeCacheParser() const
{
    const auto noVideo = [](const QUrl&) { return VideoInformation(); };
    // The key is chosen in this order: the options, the build's hex key if it can be read, then
    // whatever makeControlFileParser uses. Reading and writing both come here and must agree, as a
    // stored file that cannot be opened is deleted and fetched anew.
    if (!m_options.cacheKey.isEmpty())
        return std::make_unique<VlrtFileParser>(m_options.cacheKey, std::vector<QUrl>{}, noVideo);
    if (const std::optional<QByteArray> key = controlFileKeyFromHex(build::cacheKey))
        return std::make_unique<VlrtFileParser>(*key, std::vector<QUrl>{}, noVideo);
    return makeControlFileParser();
}

QByteArray WebRideImporter::openSearchCache(QByteArrayView fileBytes, const VlrtFileParser& parser)
{
    return parser.decrypt(fileBytes);
}

QString WebRideImporter::searchCachePath() const
{
    // The file belongs to one user. Without a positive id there is no path, which the loaders
    // treat as a cache miss and persistSearchResponse as a reason not to write.
    const qint32 userId = m_account.userProfile().userId();
    if (userId <= 0)
        return {};
    QDir dir(m_cacheDir);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    return dir.absoluteFilePath(QString::fromLatin1(searchCacheName).arg(userId));
}

QByteArray WebRideImporter::readSearchCacheFile(const QString& path)
{
    const qint32 userId = m_account.userProfile().userId();
    // Files under these names are deleted, not read, and that happens before the current file is
    // looked at, so they go even when there is none. The %1 is the user id: another user's files
    // stay until that user is signed in.
    static constexpr std::array legacyNames{"rides_search_response_%1.json",      "rides_search_response_%1_720.json",
                                            "rides_search_response_%1_1080.json", "rides_search_response_%1_4k.json",
                                            "rides_search_response_%1_720.vlj",   "rides_search_response_%1_1080.vlj",
                                            "rides_search_response_%1_4k.vlj"};
    const QDir dir(m_cacheDir);
    for (const char* name : legacyNames) {
        const QString legacy = dir.absoluteFilePath(QString::fromLatin1(name).arg(userId));
        if (QFile::exists(legacy) && QFile::remove(legacy))
            qCDebug(lcImporter) << "[swr] removed legacy cache file" << legacy;
    }
    QFile file(path);
    // A missing file is the normal first start and gives no warning, unlike a file that exists but
    // cannot be opened.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcImporter) << "[swr] cached response exists at" << path << "but can't open:" << file.errorString();
        return {};
    }
    const QByteArray sealed = file.readAll();
    file.close();
    const QByteArray plain = openSearchCache(sealed, *makeCacheParser());
    if (plain.isEmpty()) {
        qCWarning(lcImporter) << "[swr] cached response at" << path << "could not be decrypted (key mismatch or tampered)"
                              << "-- treating as cache miss + deleting the bad file";
        // Deleted so that the next start is a plain miss and not the same failure again. The next
        // live answer writes a new file.
        QFile::remove(path);
        return {};
    }
    return plain;
}

QJsonDocument WebRideImporter::parseSearchCache(const QByteArray& plain, const QString& path)
{
    // Reading has already logged why there is nothing, so this returns without a second warning
    // about malformed JSON.
    if (plain.isEmpty())
        return {};
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(plain, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCWarning(lcImporter) << "[swr] cached response at" << path
                              << "decrypted but JSON is malformed:" << parseError.errorString()
                              << "-- treating as cache miss";
        // The file stays on disk here; the next successful persistSearchResponse replaces it.
        return {};
    }
    return document;
}

QJsonDocument WebRideImporter::loadCachedSearchResponse()
{
    const QString path = searchCachePath();
    if (path.isEmpty())
        return {};
    return parseSearchCache(readSearchCacheFile(path), path);
}

WebRideImporter::CachedSearch WebRideImporter::loadCachedSearch()
{
    const QString path = searchCachePath();
    if (path.isEmpty())
        return {};
    const QByteArray plain = readSearchCacheFile(path);
    // The walk form is tried first because it spares building a QJsonDocument for the whole
    // catalogue. One of the two members is filled, and with no stored answer both are empty.
    if (std::optional<QByteArray> records = util::jsonWalkFormOf(plain))
        return {std::move(*records), {}};
    return {{}, parseSearchCache(plain, path)};
}

void WebRideImporter::persistSearchResponse(const QJsonDocument& document)
{
    const QString path = searchCachePath();
    if (path.isEmpty()) {
        qCWarning(lcImporter) << "[swr] cannot persist /api/ride/search response -- no user id";
        return;
    }
    const QByteArray plain = util::compactJson(document);
    const QByteArray sealed = makeCacheParser()->encrypt(plain);
    // An empty result means that encryption failed. Returning before the file is opened leaves the
    // previous answer in place.
    if (sealed.isEmpty()) {
        qCWarning(lcImporter) << "[swr] encryption of /api/ride/search response failed -- not persisting";
        return;
    }
    // Written aside and swapped in whole, so a full disk leaves the previous answer readable.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcImporter) << "[swr] failed to open" << path << "for write:" << file.errorString();
        return;
    }
    // A short write counts as a failure just like a failed commit. In both cases the temporary
    // file is given up and the old one remains.
    if (file.write(sealed) != sealed.size() || !util::commitWhole(file)) {
        qCWarning(lcImporter) << "[swr] write failed for" << path << ":" << file.errorString();
        file.cancelWriting();
        return;
    }
    qCDebug(lcImporter) << "[swr] persisted encrypted /api/ride/search response (" << sealed.size() << "bytes,"
                        << plain.size() << "plaintext) to" << path;
}

bool WebRideImporter::editCachedRide(int rideId, const std::function<bool(QJsonObject&)>& edit)
{
    // Every edit decrypts, parses, encrypts and writes the whole answer. It uses the document form
    // because the walk form cannot be changed and written back.
    const QJsonDocument document = loadCachedSearchResponse();
    if (document.isNull() || !document.isArray())
        return false;
    QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // This is a copy, so a change made by `edit` reaches the array only through the replace
        // below.
        QJsonObject object = array.at(i).toObject();
        // A record without a readable id reads as 0, so rideId must be positive. The first match
        // is taken, the same record that readRides keeps when an id occurs twice.
        if (int32Of(object, "rideID") != rideId)
            continue;
        // `edit` returns false when the record already has the wanted value, and the costly
        // rewrite of the file is spared.
        if (!edit(object))
            return false;
        array.replace(i, object);
        persistSearchResponse(QJsonDocument(array));
        return true;
    }
    return false;
}

void WebRideImporter::markRideCompletedInCache(int rideId)
{
    const bool changed = editCachedRide(rideId, [](QJsonObject& object) {
        if (int32Of(object, "completed") > 0)
            return false;
        object.insert(QStringLiteral("completed"), 1);
        return true;
    });
    if (changed)
        qCDebug(lcImporter) << "[swr] marked ride" << rideId << "completed in cached search response";
}

void WebRideImporter::setRideFlagInCache(int rideId, const QString& field, bool on)
{
    const int wanted = on ? 1 : 0;
    const bool changed = editCachedRide(rideId, [&](QJsonObject& object) {
        // A missing field reads as 0, so clearing a flag that is not there changes nothing. The
        // comparison is with exactly 0 or 1: a stored 2 is rewritten to 1 when the flag is set.
        // The temporary from toUtf8 lives until the end of this expression, long enough for the
        // lookup.
        if (int32Of(object, field.toUtf8().constData()) == wanted)
            return false;
        object.insert(field, wanted);
        return true;
    });
    if (changed)
        qCDebug(lcImporter) << "[swr] set" << field << "=" << wanted << "for ride" << rideId
                            << "in cached search response";
}

// ---- the import --------------------------------------------------------------------------

void WebRideImporter::startImport()
{
    m_pendingRides.clear();
    m_importedRlvs.clear();
    // Raised before anything new is started, so callbacks of an earlier import find a different
    // number and leave the state reset here alone.
    ++m_importSequenceNumber;
    m_liveFetchAttempts = 0;
    m_importTimedOut = false;
    m_importFailed = false;
    m_cachedMode = false;
    m_phase1Done = false;
    m_queuedLiveResponse.reset();
    m_importStartMs = util::time::toMilliseconds(m_clock.now().time_since_epoch());

    // Sent before the login check, so a listener sees an import start even when the next signal is
    // NotLoggedIn.
    emit importStarted();
    if (!m_account.isLoggedIn()) {
        emit error(NotLoggedIn);
        return;
    }
    const CachedSearch cached = loadCachedSearch();
    const AnswerTop top = topOf(cached);
    if (top.array && top.count > 0) {
        // Must be set before fetchRidesList runs below: it makes the request count as a
        // revalidation, and it sends the live answer to revalidate instead of importRides.
        m_cachedMode = true;
        qCDebug(lcImporter) << "[swr] cached /api/ride/search response found (" << top.count
                            << "rides) -- running Phase 1 + Phase 2 in parallel";
        util::logEntry(QStringLiteral("SWR Phase 1 starting (cached %1 rides)").arg(top.count), 1, 0, 0);
        // Phase 1 runs on the next turn, after the live request below is on its way.
        QMetaObject::invokeMethod(
            this, [this, sequenceNumber = m_importSequenceNumber, cached] { startCachedImport(sequenceNumber, cached); },
            Qt::QueuedConnection);
    } else if (top.count == 0) {
        // Also reached when the stored file could not be opened or read, and when it holds an
        // empty array: all of these have a count of 0.
        qCDebug(lcImporter) << "[swr] no cached /api/ride/search response -- live fetch is Phase 1";
    } else {
        // Reached by a stored answer that is not an array but has a count above 0, such as an
        // object with pairs.
        qCDebug(lcImporter) << "[swr] cached response present but empty/malformed -- live fetch is Phase 1";
    }
    fetchRidesList();
}

void WebRideImporter::fetchRidesList()
{
    // The retry comes through here too, so in cached mode the signal is sent once for each
    // attempt.
    if (m_cachedMode)
        emit liveRevalidationStarted();
    ++m_liveFetchAttempts;
    const int sequenceNumber = m_importSequenceNumber;
    network::WebRidesReply* reply
        = m_apiClient.requestWebRides(QNetworkRequest::User, sequenceNumber, listRequestTimeoutMs);
    // The transfer is the importer's until it ends: one still open goes with the importer.
    reply->setParent(this);
    connect(reply, &network::NetworkReply::finished, this, [this, reply, sequenceNumber] {
        // Deletion is put off to the event loop because this code runs inside a signal of the
        // reply itself.
        reply->deleteLater();
        // Stored before the answer is handled, since the log entries for a failed download quote
        // it.
        m_lastReplyTiming = reply->timingText();
        // The number the request was sent with: a failed reply carries none of its own.
        handleListRidesReply(sequenceNumber, reply->json());
    });
}

void WebRideImporter::handleListRidesReply(int requestImportSequenceNumber, const QJsonDocument& json)
{
    // An answer to a request sent before a sign-out or a newer import is dropped here, before it
    // can overwrite the stored file.
    if (!isCurrentImport(requestImportSequenceNumber))
        return;
    // A failed request gives a null document. An empty array or object is treated the same way, so
    // it is retried and does not replace the stored list.
    const bool empty = json.isNull() || (json.isArray() && json.array().isEmpty())
                       || (json.isObject() && json.object().isEmpty());
    if (empty) {
        if (m_liveFetchAttempts < listAttempts) {
            qCWarning(lcImporter) << "live /api/ride/search failed (attempt" << m_liveFetchAttempts << "of"
                                  << listAttempts << ") -- retrying silently in" << listRetryDelayMs << "ms";
            util::logEntry(QStringLiteral("Rides list fetch failed -- retrying once before alerting (%1)")
                               .arg(m_lastReplyTiming),
                           1, 0, 0);
            m_clock.singleShot(util::time::fromMilliseconds(listRetryDelayMs), this,
                               [this, requestImportSequenceNumber] {
                                   // Checked again when the timer fires, as the user may have
                                   // signed out or started another import during the delay.
                                   if (isCurrentImport(requestImportSequenceNumber))
                                       fetchRidesList();
                               });
        } else if (m_cachedMode) {
            // The hydrated list stays in use, so this raises no error, only the signal that it
            // could not be brought up to date.
            qCWarning(lcImporter) << "[swr] live /api/ride/search returned empty after" << m_liveFetchAttempts
                                  << "attempts -- carrying on with cached set, no revalidation";
            util::logEntry(QStringLiteral("Unable to download rides list (%1)").arg(m_lastReplyTiming), 0, 0, 0);
            emit liveRevalidationFailed();
        } else {
            util::logEntry(QStringLiteral("Unable to download rides list (%1)").arg(m_lastReplyTiming), 0, 0, 0);
            // With no stored list there is nothing to show, so here alone the failed download
            // becomes an error for the user.
            m_importFailed = true;
            emit error(DownloadFailed);
        }
        return;
    }
    // Stored before it is compared or imported, so the next start has it even if this run ends
    // early. Phase 1 is not disturbed, because it works on the copy loaded in startImport.
    persistSearchResponse(json);
    if (m_cachedMode && !m_phase1Done) {
        qCDebug(lcImporter) << "[swr] live response arrived before Phase 1 done -- queuing for revalidation";
        // Comparing now would run against a list still being filled and take the rides not yet
        // hydrated for new ones. onImportFinished picks the answer up, or hydrateFromCache does
        // when it gives up on the stored list.
        m_queuedLiveResponse = json;
    } else if (m_cachedMode) {
        whenDescriptionsReady(m_importSequenceNumber, [this, json] { revalidate(json); });
    } else {
        whenDescriptionsReady(m_importSequenceNumber, [this, rides = parseRides(json)] { importRides(rides); });
    }
}

void WebRideImporter::whenDescriptionsReady(int sequenceNumber, std::function<void()> continuation)
{
    // The number is compared when the continuation is about to run, not when it is registered, so
    // a wait that outlasts its import ends without effect.
    auto guarded = [this, sequenceNumber, continuation = std::move(continuation)] {
        if (isCurrentImport(sequenceNumber))
            continuation();
    };
    // When the descriptions are there the continuation runs inside this call, so a caller must
    // have its own state in order before calling.
    if (m_rideDescriptionImporter->descriptionsReady()) {
        guarded();
        return;
    }
    qCDebug(lcImporter) << "Waiting for ride descriptions to be available";
    // Stands for this one wait: the connection is bound to it and can be cut without touching
    // other waits on the same signal.
    auto* context = new QObject(this);
    connect(m_rideDescriptionImporter, &RideDescriptionImporter::descriptionsReadyChanged, context,
            [importer = m_rideDescriptionImporter, context, guarded = std::move(guarded)](bool) {
                // Cut before the continuation runs, so a signal sent while it works cannot start
                // it a second time.
                QObject::disconnect(importer, nullptr, context, nullptr);
                context->deleteLater();
                guarded();
            });
}

void WebRideImporter::startCachedImport(int sequenceNumber, const CachedSearch& cached)
{
    // This runs on a later turn of the event loop, and a sign-out or a new import may have come in
    // between.
    if (!isCurrentImport(sequenceNumber))
        return;
    whenDescriptionsReady(sequenceNumber, [this, cached] { hydrateFromCache(cached); });
}

void WebRideImporter::hydrateFromCache(const CachedSearch& cached)
{
    const DurationType startedAt = m_clock.steadyNow();
    const std::vector<Ride> rides = parseRides(cached);

    // Read every file once, side by side, so the sequential rebuild below finds them in the
    // operating system's file cache.
    QStringList paths;
    for (const Ride& ride : rides) {
        if (ride.controlFileUrl.isEmpty())
            continue;
        const QUrl url(ride.controlFileUrl, QUrl::TolerantMode);
        // Two files for each ride, the rebuilt route and the control file itself, so 100 rides
        // with a control file give 200 paths.
        paths << rlvCacheFilePath(m_cacheDir, url) << m_controlFileDownloader->cacheFilePath(ride.controlFileUrl);
    }
    {
        // A pool of its own keeps this burst of reading out of the global pool. The threads mostly
        // wait for the disk, hence more of them than cores: 4 cores give 8 threads, 8 cores give
        // 16.
        QThreadPool pool;
        const int threads = std::max(8, 2 * QThread::idealThreadCount());
        pool.setMaxThreadCount(threads);
        const DurationType preOpenStart = m_clock.steadyNow();
        // Returns only when every file has been read, so the loop below does not compete with
        // these reads. The contents are thrown away, and a file that cannot be opened is left for
        // that loop to report.
        QtConcurrent::blockingMap(&pool, paths, [](const QString& path) {
            if (path.isEmpty())
                return;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                file.readAll();
        });
        qCDebug(lcImporter) << "[swr] Phase 1 pre-open:" << paths.size() << "files in"
                            << util::time::toMilliseconds(m_clock.steadyNow() - preOpenStart) << "ms on" << threads
                            << "threads";
    }

    // Reset after the parallel reading, so the stage times cover just the loop below.
    stageNanoseconds.fill(0);
    int hits = 0;
    int misses = 0;
    qint64 first100 = 0;
    qint64 maxRide = 0;
    int ridesOver20ms = 0;
    for (size_t i = 0; i < rides.size(); ++i) {
        // A ride without a control file counts as a hit although it adds nothing to the list, so
        // the number of hits can exceed the number of imported rides.
        const DurationType rideStart = m_clock.steadyNow();
        (loadRideFromCache(rides[i]) ? hits : misses)++;
        const qint64 ns = std::chrono::duration_cast<std::chrono::nanoseconds>(m_clock.steadyNow() - rideStart).count();
        maxRide = std::max(maxRide, ns);
        if (ns > 20000000)
            ++ridesOver20ms;
        if (i < 100)
            first100 += ns;
    }
    qCDebug(lcImporter) << "[swr] Phase 1 hydration:" << hits << "hits," << misses << "misses in"
                        << util::time::toMilliseconds(m_clock.steadyNow() - startedAt) << "ms";
    qCDebug(lcImporter).noquote() << "[swr] Phase 1 timing (ms): slimLoad" << toMs(stageNanoseconds[SlimLoad]) << "check"
                                  << toMs(stageNanoseconds[Check]) << "vlrtOpen" << toMs(stageNanoseconds[VlrtOpen])
                                  << "vlrtRead" << toMs(stageNanoseconds[VlrtRead]) << "parser"
                                  << toMs(stageNanoseconds[Parser]) << "parse" << toMs(stageNanoseconds[Parse])
                                  << "build" << toMs(stageNanoseconds[Build]) << "settings"
                                  << toMs(stageNanoseconds[Settings]) << "| first100" << toMs(first100) << "maxRide"
                                  << toMs(maxRide) << "ridesOver20ms" << ridesOver20ms;

    // One hit is enough to show the stored list. The misses are not downloaded here: they are
    // absent from m_importedRlvs, so revalidate takes them for added rides and fetches them.
    if (hits > 0 || misses == 0) {
        onImportFinished(m_importedRlvs);
        return;
    }
    qCDebug(lcImporter) << "[swr] Phase 1 produced 0 usable rides (" << misses
                        << "expected from cache file but none found on disk) -- demoting to cold-start path";
    util::logEntry(QStringLiteral("SWR Phase 1 had 0 hits / %1 misses -- demoting to cold-start path (live fetch "
                                  "will populate the rides list)")
                       .arg(misses),
                   1, 0, 0);
    // Cleared before anything is dispatched, so a live answer still on its way goes to importRides
    // as in a first start.
    m_cachedMode = false;
    emit liveRevalidationAbandoned();
    if (m_queuedLiveResponse) {
        // Taken out of the slot as it is read, so the answer is used once. No further reply will
        // come for it, so it has to be started from here.
        const QJsonDocument queued = *std::exchange(m_queuedLiveResponse, std::nullopt);
        qCDebug(lcImporter) << "[swr] dispatching queued live response via cold-start path";
        whenDescriptionsReady(m_importSequenceNumber, [this, rides = parseRides(queued)] { importRides(rides); });
    }
}

void WebRideImporter::importRides(std::vector<Ride> rides)
{
    const DurationType startedAt = m_clock.steadyNow();
    // The list is taken by value, which lets the misses be moved into m_pendingRides. The
    // moved-from entries still count in the total logged below.
    m_pendingRides.clear();
    int hits = 0;
    int misses = 0;
    for (Ride& ride : rides) {
        if (loadRideFromCache(ride)) {
            ++hits;
        } else {
            ++misses;
            m_pendingRides.push_back(std::move(ride));
        }
    }
    qCInfo(lcImporter) << "Catalog cache load:" << hits << "hits /" << misses << "misses /" << rides.size()
                       << "total, in" << util::time::toMilliseconds(m_clock.steadyNow() - startedAt) << "ms";
    // With nothing to download no rideDone will ever run, so the import has to be finished from
    // here.
    if (m_pendingRides.empty())
        onImportFinished(m_importedRlvs);
    else
        downloadRidesFromWeb();
}

void WebRideImporter::onImportFinished(const std::vector<RealLifeVideo>& rlvs)
{
    // Measured from startImport, so it includes the wait for the descriptions and not just the
    // loading.
    const qint64 elapsedMs = util::time::toMilliseconds(m_clock.now().time_since_epoch()) - m_importStartMs;
    if (m_cachedMode) {
        util::logEntry(QStringLiteral("SWR Phase 1 complete (%1 rides hydrated from cache in %2 ms)")
                           .arg(rlvs.size())
                           .arg(elapsedMs),
                       1, 0, 0);
        qCDebug(lcImporter) << "[swr] Phase 1 complete --" << rlvs.size() << "rides in" << elapsedMs << "ms";
    } else {
        util::logEntry(QStringLiteral("Imported %1 rides").arg(rlvs.size()), 1, 0, 0);
    }
    // Set before the signal, so the list counts as complete by the time the listeners run. When a
    // revalidation has downloads, rideDone leads here again after the last of them, so
    // allRlvsImported can be sent more than once in an import.
    m_phase1Done = true;
    emit allRlvsImported(rlvs);
    if (m_queuedLiveResponse) {
        // The slot is emptied before the comparison starts; otherwise the downloads of that
        // comparison, which end here too, would run it again.
        const QJsonDocument queued = *std::exchange(m_queuedLiveResponse, std::nullopt);
        qCDebug(lcImporter) << "[swr] draining queued live response for revalidation";
        whenDescriptionsReady(m_importSequenceNumber, [this, queued] { revalidate(queued); });
    }
}

// ---- revalidation ------------------------------------------------------------------------

void WebRideImporter::revalidate(const QJsonDocument& live)
{
    // Compares by id. With the rides 1, 2, 3 imported and 2, 3, 4 in the live answer, 3 under a
    // new name: 1 is removed along with its files, 2 is rebuilt and kept, 3 is removed and queued
    // for download, and 4 is added.
    const DurationType startedAt = m_clock.steadyNow();
    const std::vector<Ride> rides = parseRides(live);
    // Maps an id to its position. The positions hold through the first loop because it only
    // overwrites elements; the list is not shortened or extended until that loop is over.
    std::unordered_map<int, size_t> index;
    for (size_t i = 0; i < m_importedRlvs.size(); ++i)
        index[m_importedRlvs[i].id()] = i;
    std::unordered_set<int> liveIds;
    for (const Ride& ride : rides)
        liveIds.insert(ride.rideId);

    std::unordered_set<int> redownload;
    std::vector<Ride> toDownload;
    int updated = 0;
    int unchanged = 0;
    int added = 0;
    int redownloads = 0;
    int removed = 0;
    for (const Ride& ride : rides) {
        const auto found = index.find(ride.rideId);
        if (found == index.end()) {
            toDownload.push_back(ride);
            ++added;
            continue;
        }
        // Combines the track on disk with the fields of the live record. It is invalid when the
        // address, the name or the video list no longer matches the cached route, or when a file
        // is missing.
        const RealLifeVideo rebuilt = cachedRideFor(ride);
        if (!rebuilt.isValid()) {
            toDownload.push_back(ride);
            redownload.insert(ride.rideId);
            ++redownloads;
            continue;
        }
        RealLifeVideo& current = m_importedRlvs[found->second];
        // Just these flags and the video files decide whether a ride is announced as updated. A
        // change in popularity alone, for instance, counts as unchanged and the listed ride keeps
        // its old value.
        if (current.isFreeRide() == rebuilt.isFreeRide() && current.isFavorite() == rebuilt.isFavorite()
            && current.scheduled() == rebuilt.scheduled() && current.alreadyCompleted() == rebuilt.alreadyCompleted()
            && sameVideoFiles(current.videoInformations(), rebuilt.videoInformations())) {
            ++unchanged;
        } else {
            current = rebuilt;
            emit rlvUpdated(rebuilt);
            ++updated;
        }
    }

    std::vector<RealLifeVideo> kept;
    kept.reserve(m_importedRlvs.size());
    for (const RealLifeVideo& route : m_importedRlvs) {
        // Asked before liveIds, because a ride to be downloaded again is in the live answer as
        // well and would otherwise be kept next to its new copy.
        if (redownload.count(route.id())) {
            // Tells listeners to drop the old entry; the new one is announced by rlvDownloaded
            // once it has been loaded.
            emit rlvRemoved(route.id());
        } else if (liveIds.count(route.id())) {
            kept.push_back(route);
        } else {
            ++removed;
            emit rlvRemoved(route.id());
            // The files are removed only for rides gone from the catalogue. sourceFile holds the
            // control file's address, from which both cache paths are derived.
            removeCachedRideFiles(route.sourceFile());
        }
    }
    // Must happen before the loads below, which append to this list.
    m_importedRlvs = std::move(kept);

    qCDebug(lcImporter) << "[swr] Phase 2 diff:" << updated << "updated," << unchanged << "unchanged," << added
                        << "to add," << redownloads << "to re-download," << removed << "removed in"
                        << util::time::toMilliseconds(m_clock.steadyNow() - startedAt) << "ms";
    util::logEntry(QStringLiteral("SWR Phase 2 diff: %1 updated, %2 unchanged, %3 added, %4 re-download, %5 removed")
                       .arg(updated)
                       .arg(unchanged)
                       .arg(added)
                       .arg(redownloads)
                       .arg(removed),
                   1, 0, 0);
    if (toDownload.empty()) {
        emit webRidesRevalidated(m_importedRlvs);
        return;
    }
    m_pendingRides.clear();
    for (Ride& ride : toDownload) {
        // An added ride may already have its files on disk, for example one missing from the
        // stored answer. It is then imported at once, without a download.
        if (!loadRideFromCache(ride))
            m_pendingRides.push_back(std::move(ride));
    }
    if (m_pendingRides.empty()) {
        emit webRidesRevalidated(m_importedRlvs);
        return;
    }
    // Placed between the two steps on purpose: the rides just loaded from disk have sent their
    // rlvDownloaded and are not counted, and no download has started whose signal could be missed.
    trackRevalidationDownloads();
    downloadRidesFromWeb();
}

void WebRideImporter::removeCachedRideFiles(const QString& controlFileUrl)
{
    if (controlFileUrl.isEmpty())
        return;
    // Both files go together: a route cache without its control file would be treated as a miss
    // anyway.
    const QStringList paths{rlvCacheFilePath(m_cacheDir, QUrl(controlFileUrl, QUrl::TolerantMode)),
                            m_controlFileDownloader->cacheFilePath(controlFileUrl)};
    for (const QString& path : paths) {
        if (path.isEmpty() || !QFile::exists(path))
            continue;
        if (QFile::remove(path))
            qCDebug(lcImporter) << "[swr] removed stale cache file" << path;
        else
            qCWarning(lcImporter) << "[swr] failed to remove" << path;
    }
}

// ---- route cache -------------------------------------------------------------------------

RealLifeVideo WebRideImporter::checkCachedControlFile(const Ride& ride)
{
    StageTimer timer(m_clock);
    // The route cache holds everything except the track, which is read from the control file
    // further down. Comparing this small part first spares opening and decrypting a control file
    // that no longer fits.
    const RealLifeVideo cached = loadRlvCache(m_cacheDir, QUrl(ride.controlFileUrl, QUrl::TolerantMode));
    timer.lap(SlimLoad);
    // The validity test comes first, so an absent cache is not compared. A new name or address, or
    // another frame rate or frame count, makes the cached route unusable.
    const bool matches = cached.isValid() && cached.sourceFile() == ride.controlFileUrl && cached.name() == ride.name
                         && sameVideoList(videoInformations(ride), cached.videoInformations());
    timer.lap(Check);
    if (!matches) {
        // A route that was simply not cached is an ordinary miss and is not logged as a mismatch.
        if (cached.isValid())
            qCDebug(lcImporter) << "Cache file content mismatch for" << ride.name
                                << "-- cache controlFilename=" << cached.sourceFile()
                                << "expected=" << ride.controlFileUrl << "-- forcing re-download";
        return {};
    }
    const QString path = m_controlFileDownloader->cacheFilePath(ride.controlFileUrl);
    QFile file(path);
    const bool opened = !path.isEmpty() && file.open(QIODevice::ReadOnly);
    timer.lap(VlrtOpen);
    if (!opened) {
        qCDebug(lcImporter) << "Slim cache hit for" << ride.name << "but matching .vlrt is missing at" << path
                            << "-- treating as cache miss";
        return {};
    }
    const QByteArray bytes = file.readAll();
    file.close();
    timer.lap(VlrtRead);
    const std::unique_ptr<VlrtFileParser> parser = makeControlFileParser();
    timer.lap(Parser);
    // Restores the positions and surface sections only, in place of the full parse that
    // createRealLifeVideo does for a new file.
    const std::optional<RehydratedTrack> track = parser->rehydrate(bytes, routeInformation(ride));
    timer.lap(Parse);
    if (!track) {
        qCWarning(lcImporter) << "Slim cache hit for" << ride.name
                              << "but .vlrt rehydration failed -- treating as cache miss";
        return {};
    }
    // Joins the two halves: name, source and videos from the route cache, track from the control
    // file.
    RealLifeVideo route = cached.withTrack(track->positions, track->surfaceSections);
    timer.lap(Build);
    return route;
}

bool WebRideImporter::loadRideFromCache(const Ride& ride)
{
    // True means that nothing is left to do, not that a ride was added: without a control file
    // there is nothing to load or download.
    if (ride.controlFileUrl.isEmpty())
        return true;
    RealLifeVideo route = checkCachedControlFile(ride);
    if (!route.isValid())
        return false;
    StageTimer timer(m_clock);
    // The flags, ratings and video sizes are taken from the record, as those in the cached route
    // are as old as its file.
    route = route.withInformation(routeInformation(ride)).withVideoInformations(videoInformations(ride));
    timer.lap(Build);
    // A ride with no video to play is reported as a miss. On the download road downloadRide asks
    // the same of its video list and drops the ride without a transfer.
    const bool playable = model::hasVideo(m_settings.customCourses(), route);
    timer.lap(Settings);
    if (!playable)
        return false;
    // Appended before the signal, so listeners that look at the list find the ride in it.
    m_importedRlvs.push_back(route);
    emit rlvDownloaded(route);
    return true;
}

RealLifeVideo WebRideImporter::cachedRideFor(const Ride& ride)
{
    // Unlike loadRideFromCache this announces nothing and leaves the list alone. A ride without a
    // control file is invalid here, where the other function reports it as done.
    if (ride.controlFileUrl.isEmpty())
        return {};
    const RealLifeVideo cached = checkCachedControlFile(ride);
    if (!cached.isValid())
        return {};
    RealLifeVideo route = cached.withInformation(routeInformation(ride)).withVideoInformations(videoInformations(ride));
    return model::hasVideo(m_settings.customCourses(), route) ? route : RealLifeVideo();
}

// ---- download road -----------------------------------------------------------------------

void WebRideImporter::downloadRidesFromWeb()
{
    qCDebug(lcImporter) << "Importing" << m_pendingRides.size() << "rides from Velorinox";
    ensureControlFilesBaseUrl(this, [this, sequenceNumber = m_importSequenceNumber](bool ok) {
        // An import overtaken while the address was asked for: the current one asked for
        // its own and starts its downloads from that answer, once.
        if (!isCurrentImport(sequenceNumber))
            return;
        if (ok) {
            // Removes the connection of an overtaken import whose downloader had not become ready
            // yet; with two connections the downloads would be started twice.
            disconnect(m_bulkControlFilesDownloader, &BulkControlFilesDownloader::ready, this, nullptr);
            connect(m_bulkControlFilesDownloader, &BulkControlFilesDownloader::ready, this,
                    &WebRideImporter::startRideDownloads, Qt::SingleShotConnection);
            // The address is set and the signal connected before kickOff, so a ready sent from
            // within that call would still be received.
            m_bulkControlFilesDownloader->setDownloadRoot(m_controlFilesBaseUrl);
            m_bulkControlFilesDownloader->kickOff();
            return;
        }
        qCWarning(lcImporter) << "Unable to fetch control files base URL --" << m_pendingRides.size()
                              << "rides cannot be downloaded";
        // Without an address no download can start, so the import ends with the rides already
        // loaded instead of waiting for the guard timer.
        onImportFinished(m_importedRlvs);
    });
}

void WebRideImporter::ensureControlFilesBaseUrl(QObject* context, std::function<void(bool)> continuation)
{
    if (m_controlFilesBaseUrl.isValid()) {
        // Queued although the address is known, so the continuation runs after this function has
        // returned, just as it does when a request is needed.
        QMetaObject::invokeMethod(context, [continuation] { continuation(true); }, Qt::QueuedConnection);
        return;
    }
    const model::DownloadRegion region = m_settings.downloadRegion();
    network::ControlFilesReply* reply = m_apiClient.retrieveControlFileUrls(region);
    reply->setParent(this);
    // `context` is the receiver, so the continuation is not called once that object is gone.
    connect(reply, &network::NetworkReply::finished, context, [this, reply, region, continuation] {
        reply->deleteLater();
        const std::vector<QUrl> urls = reply->controlFileUrls();
        // If the region was changed while the request ran, the answer belongs to the old one: it
        // is not stored, and the caller is told that it failed.
        const bool ok = !urls.empty() && m_settings.downloadRegion() == region;
        if (ok) {
            m_controlFilesBaseUrl = urls.front();
            m_controlFileDownloader->setControlFilesDownloadRoot(m_controlFilesBaseUrl);
        }
        continuation(ok);
    });
}

void WebRideImporter::startRideDownloads()
{
    // A copy, because downloadRide can call rideDone at once, which erases from m_pendingRides and
    // would invalidate a loop over it.
    const std::vector<Ride> rides = m_pendingRides;
    for (const Ride& ride : rides)
        downloadRide(ride);
    // Counted after the loop, so rides dropped for lack of a video are not part of it: 10 pending
    // rides of which 2 have none give a total of 8.
    const int total = int(m_pendingRides.size());
    m_clock.singleShot(util::time::fromMilliseconds(importGuardMs), this,
                       [this, sequenceNumber = m_importSequenceNumber, total] { onImportTimedOut(sequenceNumber, total); });
}

void WebRideImporter::downloadRide(const Ride& ride)
{
    if (model::hasVideo(m_settings.customCourses(), videoInformations(ride))) {
        downloadControlFile(ride);
        return;
    }
    qCDebug(lcImporter) << "No valid video for" << ride.name << "so not downloading";
    // A skipped ride must be taken off the pending list too, or the import would wait for it until
    // the guard fires.
    rideDone(ride);
}

void WebRideImporter::downloadControlFile(const Ride& ride)
{
    auto* watcher = new QFutureWatcher<ControlFileDownloader::Result>(this);
    // Connected before setFuture, since a future that is already finished could otherwise report
    // its end before anyone listens.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, ride] {
        watcher->deleteLater();
        const ControlFileDownloader::Result result = watcher->result();
        // Uses the number the download was started with, which travels with the result. A stale
        // result is dropped without touching the pending list of the newer import.
        if (!isCurrentImport(result.importSequenceNumber))
            return;
        Ride received = ride;
        // Remembered because a file from disk that fails to parse is worth one fresh download, see
        // onRealLifeVideoCreated.
        received.controlFileFromCache = result.fromCache;
        onControlFileDownloaded(result.data, std::move(received));
    });
    watcher->setFuture(m_controlFileDownloader->download(ride.name, ride.controlFileUrl, m_importSequenceNumber));
}

void WebRideImporter::onControlFileDownloaded(const QByteArray& data, Ride ride)
{
    if (data.isEmpty()) {
        rideFailed(ride);
        return;
    }
    ride.controlFileData = data;
    createRealLifeVideo(ride);
}

void WebRideImporter::createRealLifeVideo(const Ride& ride)
{
    // Built before the work is handed over: without a video the ride fails here and no thread is
    // used.
    std::vector<VideoInformation> videos = videoInformations(ride);
    if (videos.empty()) {
        rideFailed(ride);
        return;
    }
    auto* watcher = new QFutureWatcher<RealLifeVideo>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, ride, sequenceNumber = m_importSequenceNumber] {
                watcher->deleteLater();
                onRealLifeVideoCreated(ride, watcher->result(), sequenceNumber);
            });
    // The descriptions are complete before any import runs, so reading them here is safe.
    watcher->setFuture(QtConcurrent::run([this, ride, videos = std::move(videos)] {
        const RideInformation information = routeInformation(ride);
        // Parsing runs in the global pool on copies of the ride and its videos, with a parser of
        // its own. The result comes back through the watcher, so the lists are changed on the
        // importer's thread alone.
        return makeControlFileParser()->parseControlFile(information, ride.controlFileData, videos);
    }));
}

void WebRideImporter::onRealLifeVideoCreated(const Ride& ride, const RealLifeVideo& route, int sequenceNumber)
{
    if (!isCurrentImport(sequenceNumber))
        return;
    if (route.isValid()) {
        // Written for any valid route, before it is known to be playable, so a later start can
        // load it without a download.
        saveRlvCache(m_cacheDir, QUrl(ride.controlFileUrl, QUrl::TolerantMode), route);
        rlvCreated(ride, route);
        return;
    }
    if (ride.controlFileFromCache && !ride.controlFileRetried) {
        qCWarning(lcImporter) << "Cached route file for" << ride.name
                              << "could not be read -- deleting it and downloading again";
        // Deleted before the new attempt, because the downloader could otherwise serve the same
        // unreadable file from disk again.
        m_controlFileDownloader->removeCachedControlFile(ride.controlFileUrl);
        Ride retry = ride;
        // Allows one retry only: a second unreadable result ends in rideFailed. The id, name and
        // address stay the same, so rideDone still finds the ride's pending entry.
        retry.controlFileRetried = true;
        retry.controlFileData.clear();
        downloadControlFile(retry);
        return;
    }
    rideFailed(ride);
}

void WebRideImporter::rlvCreated(const Ride& ride, const RealLifeVideo& route)
{
    if (model::hasVideo(m_settings.customCourses(), route)) {
        // The ride is added and announced before rideDone, which may finish the import with this
        // list.
        m_importedRlvs.push_back(route);
        emit rlvDownloaded(route);
    }
    rideDone(ride);
}

void WebRideImporter::rideFailed(const Ride& ride)
{
    qCWarning(lcImporter, "Unable to download ride %s", qUtf8Printable(ride.name));
    // A failure is only logged, and the ride is taken off the list like a finished one, so a
    // single bad file cannot hold up the import.
    rideDone(ride);
}

void WebRideImporter::rideDone(const Ride& ride)
{
    // Only this ride's own entry: two catalogue rides may share a name.
    const auto found = std::find_if(m_pendingRides.begin(), m_pendingRides.end(), [&](const Ride& pending) {
        return pending.rideId == ride.rideId && pending.name == ride.name && pending.controlFileUrl == ride.controlFileUrl;
    });
    // The entry may be gone already, for instance when the list was cleared. Returning here keeps
    // the import from being finished a second time.
    if (found == m_pendingRides.end())
        return;
    // The ride that empties the list finishes the import, in whatever order the downloads end.
    m_pendingRides.erase(found);
    if (m_pendingRides.empty())
        onImportFinished(m_importedRlvs);
}

void WebRideImporter::onImportTimedOut(int sequenceNumber, int total)
{
    // The timer is not cancelled when an import ends, so it does nothing when a newer import has
    // begun or no ride is waiting any more.
    if (!isCurrentImport(sequenceNumber) || m_pendingRides.empty())
        return;
    qCWarning(lcImporter).noquote().nospace()
        << "Ride import timed out after " << importGuardMs / 1000 << "s: " << m_pendingRides.size() << " of " << total
        << " rides still awaiting control files -- proceeding with " << m_importedRlvs.size()
        << " loaded (the rest retry on the next launch).";
    // Makes results that arrive late look stale. Without it they would add rides to the list after
    // the import has been declared finished.
    ++m_importSequenceNumber;
    m_pendingRides.clear();
    m_importTimedOut = true;
    emit controlFilesImportTimedOut(int(m_importedRlvs.size()), total);
    onImportFinished(m_importedRlvs);
}

void WebRideImporter::trackRevalidationDownloads()
{
    auto* tracker = new QObject(this);
    const int sequenceNumber = m_importSequenceNumber;
    // Shared so that the count lasts as long as the connection below, after this function has
    // returned.
    auto remaining = std::make_shared<int>(int(m_pendingRides.size()));
    // Counts rides that arrive, not those that fail. With 3 pending and 1 failing, the two signals
    // bring the count to 1, and the guard below sends the final signal.
    connect(this, &WebRideImporter::rlvDownloaded, tracker, [this, tracker, sequenceNumber, remaining] {
        if (!isCurrentImport(sequenceNumber)) {
            disconnect(tracker);
            tracker->deleteLater();
            return;
        }
        if (--*remaining <= 0) {
            // Disconnected at once, because deleteLater takes effect only later and a signal in
            // between would be counted again.
            disconnect(tracker);
            tracker->deleteLater();
            emit webRidesRevalidated(m_importedRlvs);
        }
    });
    m_clock.singleShot(util::time::fromMilliseconds(revalidationGuardMs), tracker, [this, tracker, sequenceNumber] {
        if (!isCurrentImport(sequenceNumber))
            return;
        qCWarning(lcImporter) << "[swr] revalidation download path timed out -- emitting current set";
        // Cut off before the list is sent, so a ride arriving after the guard cannot lead to a
        // second webRidesRevalidated from this tracker.
        disconnect(tracker);
        tracker->deleteLater();
        emit webRidesRevalidated(m_importedRlvs);
    });
}

} // namespace velorin::importer

#include "moc_webrideimporter.cpp"
