// Writes the seed inputs of the fuzz targets whose formats our own writers make or
// whose bytes are easier built than typed: recorded rides (FIT, TCX), the ride auto-save,
// RLV and PGMF files, a control-file body, the parsed-route cache, encrypted segment files,
// zip archives, deflate streams, ANT+ page sequences and Bluetooth notification streams,
// pictures, a folder-move journal and the sealed search cache. The answers of the services
// (workouts, the workout list, the ride search, statistics, tokens, live payloads) and the
// sign-in's callback request are written here too, after the tests' fixtures.
// A fuzzer that starts from a valid file reaches the deep parts of a reader at once
// instead of spending its time on the first magic number.
//
//     velorinox_seedmaker <folder>        (fuzz/run passes fuzz/seeds)
//
// The text seeds beside them (replies, XML routes, workouts, time texts) are written by
// hand after the tests' fixtures.
#include "core/buildversion.h"
#include "core/compression.h"
#include "importer/fitfilewriter.h"
#include "importer/reallifevideocache.h"
#include "importer/ridefilewriter.h"
#include "importer/trackbuilder.h"
#include "importer/vlrtfileparser.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "sensors/antmessages.h"
#include "services/storage/activityautosavemanager.h"
#include "tests/importer/activityfixtures.h"
#include "tests/importer/blockfilewriter.h"
#include "tests/importer/controlfilebody.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/zipfixture.h"
#include "video/cryptfileiodevice.h"
#include "video/foldermove.h"
#include "video/progressivedownloadiodevice.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <initializer_list>

namespace {

// The makers share these three: main() sets g_root before the first of them runs, g_written counts
// the files written in full, and g_failed, once set, stays set. A failed seed therefore does not
// stop the later ones but still decides the exit code.
QString g_root;
int g_written = 0;
bool g_failed = false;

// Each target has its own folder below g_root, made on demand. Empty bytes count as a failure, so
// a maker whose source file or picture could not be made is caught here even if it passes its
// empty result on. An existing seed of the same name is overwritten.
void seed(const char* target, const char* name, const QByteArray& bytes)
{
    const QDir folder(QStringLiteral("%1/%2").arg(g_root, QLatin1String(target)));
    folder.mkpath(QStringLiteral("."));
    QFile file(folder.filePath(QLatin1String(name)));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "seedmaker: could not make %s/%s\n", target, name);
        g_failed = true;
        return;
    }
    ++g_written;
}

// For a step that fails before there are bytes to hand to seed(). It only reports and marks the
// run as failed; whether to go on is up to the caller, and makeControlFileAndCache() returns at
// once where the others carry on.
void missing(const char* what)
{
    std::fprintf(stderr, "seedmaker: could not make %s\n", what);
    g_failed = true;
}

// Takes ints so that the page tables can mix constants with sums and shifts without a cast at each
// entry. Each value is cut to its low eight bits: 0x0366 would be stored as 0x66, so a larger
// number has to be split into its bytes by the caller.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// ---- recorded rides ----

void makeActivities()
{
    using namespace velorin::test;
    using velorin::importer::FitFileWriter;
    using velorin::importer::RideFileWriter;
    const ActivityFile short_ = movingActivity({12});
    const ActivityFile laps = movingActivity({8, 6}, {int(ActivitySegment::LOCATION), int(ActivitySegment::MANUAL)});
    ActivityFile standing = activityOf({{standingSample(0), standingSample(1), referenceSample()}});
    seed("fitfile", "moving.fit", FitFileWriter::encode(short_));
    seed("fitfile", "laps.fit", FitFileWriter::encode(laps));
    seed("fitfile", "standing.fit", FitFileWriter::encode(standing));
    // The pairs hold pointers, so the loop does not copy the rides. After a failed write the seed
    // is still attempted with whatever the buffer holds, but the run is already marked as failed.
    for (const auto& [name, activity] : {std::pair{"moving.tcx", &short_}, std::pair{"laps.tcx", &laps}}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!RideFileWriter::writeTcx(*activity, &buffer))
            missing(name);
        seed("tcxfile", name, buffer.data());
    }
}

// The auto-save of a ride in progress, as the manager writes it: header and records.
void makeAutoSave()
{
    QTemporaryDir folder;
    {
        // The manager lives only in this inner block, so its destructor has run before the file is
        // opened below. The folder is declared outside the block because it must outlive both.
        velorin::ride::ActivityAutoSaveManager autoSave{QFileInfo(folder.path())};
        autoSave.onActivityStarted(
            RealLifeVideo(RideInformation(QStringLiteral("route.gpx"), QStringLiteral("Harbour loop"), QString(),
                                          RideTypeGpx),
                          {}, {}, {}, Profile(), {}, {}, {}),
            velorin::model::Course::named(QStringLiteral("Whole"), 5000.0));
        for (const velorin::model::ActivitySample& sample : velorin::test::movingActivity({4}).allSamples())
            autoSave.onSampleTaken(sample);
        // Gone without an orderly end, the file stays, as after a crash.
    }
    QFile file(QDir(folder.path()).filePath(QStringLiteral("activity-autosave.dat")));
    if (!file.open(QIODevice::ReadOnly))
        missing("activity-autosave.dat");
    // If the file could not be opened, readAll() gives an empty array and seed() reports the
    // failure a second time, now under the seed's name.
    seed("autosavefile", "ride.dat", file.readAll());
}

// ---- routes ----

void makeRouteFiles()
{
    // The two programs differ in the argument of pgmfGeneral() as well as in their pairs: 1 goes
    // with the slopes and 0 with the watts. The two must be changed together.
    const QByteArray pgmf =
        BlockFileWriter::pgmf().pgmfGeneral(1).pgmfProgram({{500.0f, 2.0f}, {500.0f, -1.0f}, {20.0f, 0.0f}}).bytes();
    seed("pgmffile", "slopes.pgmf", pgmf);
    seed("pgmffile", "watts.pgmf", BlockFileWriter::pgmf().pgmfGeneral(0).pgmfProgram({{60.0f, 200.0f}}).bytes());
    // The two segments meet at 500 without a gap or an overlap, and the frame entries are in
    // rising order from frame 0.
    seed("rlvfile", "route.rlv",
         BlockFileWriter::rlv()
             .rlvGeneral(QStringLiteral("route.avi"), 25.0f)
             .rlvFrames({{0, 0.4f}, {250, 0.5f}, {1000, 0.45f}})
             .rlvInfoBoxes({10, 500})
             .rlvSegments({{0.0f, 500.0f, QStringLiteral("Climb")}, {500.0f, 1000.0f, QStringLiteral("Descent")}})
             .bytes());
}

// A control file's body with the given number of points and two surface sections.
QByteArray controlFileBody(int points)
{
    // Every point moves on by the same step in all three values, so the track never stands still
    // or turns back. With 40 points the last is 455039000, 60011700, 11560. The second surface
    // section keeps its 5000 whatever the number of points.
    QList<velorin::test::ControlFilePoint> track;
    for (int i = 0; i < points; ++i)
        track.append({455000000 + i * 1000, 60000000 + i * 300, 10000 + i * 40});
    return velorin::test::controlFileBody(track, {{0, 0, 0, 0}, {5000, 7, 0, 0}});
}

// One body is used twice: as it is for the body reader, and decoded by the real parser, built into
// a route and saved by the real cache writer. The cache seed thus follows the writer's format
// without being spelled out here. Each stage needs the result of the one before, so the first
// failure ends the function.
void makeControlFileAndCache()
{
    using velorin::importer::VlrtFileParser;
    const QByteArray body = controlFileBody(40);
    // The target takes the first byte as the bike kind too; the magic's first byte is kind 1 or 3.
    seed("vlrtbody", "route.body", body);
    seed("vlrtbody", "short.body", controlFileBody(2));

    RideInformation information(QStringLiteral("https://cdn.example.org/controlfiles/route.vlrt"),
                                QStringLiteral("Route"), QString(), RideTypeWeb);
    const auto decoded = VlrtFileParser::parseBody(body, information);
    if (!decoded)
        return missing("the decoded control file");
    const std::vector<VideoInformation> videos{
        VideoInformation::fromUrlRateAndSize(QUrl(QStringLiteral("file:///Route.mp4")), 30.0, 0)};
    const RealLifeVideo route = velorin::importer::track::buildRealLifeVideo(information, decoded->trackPoints,
                                                                             decoded->surfaceSections, videos);
    QTemporaryDir folder;
    const QUrl url(QStringLiteral("https://cdn.example.org/controlfiles/route.vlrt"));
    // The folder and the address given here must be the same as for rlvCacheFilePath() below,
    // which finds the file just written from these two.
    if (!route.isValid() || !velorin::importer::saveRlvCache(folder.path(), url, route))
        return missing("the parsed-route cache");
    QFile file(velorin::importer::rlvCacheFilePath(folder.path(), url));
    if (!file.open(QIODevice::ReadOnly))
        return missing("the parsed-route cache");
    // The target writes the header itself and fuzzes what follows it.
    QByteArray header;
    {
        // Rebuilds the start of the cache file to learn its length. The stream version, the
        // number, the version text and their order have to match what saveRlvCache() writes, as
        // QDataStream's encoding depends on its version and the text's length varies with the
        // build.
        QDataStream out(&header, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_13);
        out << qint32(0xC4C1FA60u) << BuildVersion::current().toString();
    }
    const QByteArray cached = file.readAll();
    // Guards the cut below: if the writer's header changed and this copy did not, the cut would
    // fall in the middle of a field and give a seed that starts with the wrong bytes. The mismatch
    // is reported instead.
    if (!cached.startsWith(header))
        return missing("the parsed-route cache's header");
    seed("reallifevideocache", "route.cache", cached.mid(header.size()));
}

// ---- video segments ----

void makeSegmentFiles()
{
    const QByteArray key(32, '\x5a');   // the cryptfile target's key
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("segment.cache"));
    for (const auto& [name, plain] : {std::pair{"small.cache", QByteArray("ftypisom video bytes")},
                                      std::pair{"blocks.cache", QByteArray(100, '\x42')}}) {
        // The data goes in through the encrypting device and is read back through a plain QFile,
        // so the seed holds the bytes as they lie on the disk. The device is closed before its
        // success is asked for and before the file is read.
        CryptFileIODevice device(path, key);
        if (device.open(QIODevice::WriteOnly))
            device.write(plain);
        device.close();
        QFile file(path);
        if (!device.lastWriteSucceeded() || !file.open(QIODevice::ReadOnly))
            missing(name);
        seed("cryptfile", name, file.readAll());
    }
    seed("storedsizeandhashes", "two",
         velorin::video::ProgressiveDownloadIODevice::sizeAndHashesDocument(
             1048577, {QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"),
                       QStringLiteral("0123456789abcdef0123456789abcdef01234567")}));
}

// ---- archives ----

void makeArchives()
{
    using velorin::test::ZipFixtureEntry;
    // The line of 24 bytes is repeated to 480 so that deflate finds matches to refer back to; a
    // short text without repeats would leave that part of the inflater untouched.
    const QByteArray text = QByteArray("TEXT(\"Lake view ahead\")\n").repeated(20);
    seed("zipreader", "deflated.zip",
         velorin::test::makeZipArchive({ZipFixtureEntry("Route/EN/CmdList.txt", text),
                                        ZipFixtureEntry("route.vlrt", controlFileBody(3), 0)}));
    seed("zipreader", "stored.zip", velorin::test::makeZipArchive({ZipFixtureEntry("a.txt", "abc", 0)}, "comment"));
    // The entries stand in the archive as b before a, and b holds an empty list. The three rides
    // in a.json give the id once as a number with a description, once as a string and once as a
    // number, the last two without a description.
    seed("ridedescriptions", "archive.zip",
         velorin::test::makeZipArchive({ZipFixtureEntry("b.json", "[]"),
                                        ZipFixtureEntry("a.json", R"([{"rideID":12,"rideDescription":"Along the lake"},)"
                                                                  R"({"rideID":"7"},{"rideID":3}])")}));
    seed("inflateraw", "text.deflate", velorin::util::deflateRaw(text));
    // Level 0 makes deflate emit stored blocks, which an inflater reads by another path than the
    // compressed ones of the seed above.
    seed("inflateraw", "stored.deflate", velorin::util::deflateRaw(QByteArray("abc"), 0));
}

// ---- ANT+ ----

// A page-sequence input: the handler's channel id, a second sender's, then records of
// a control byte (half seconds since the record before) and an 8-byte page.
class PageSequence {
public:
    // The two ids are written once, at the very start. The records after them carry no id, so they
    // cannot be told apart by sender here as those of the demultiplexer can.
    PageSequence(velorin::ant::ChannelId channel, velorin::ant::ChannelId other)
        : m_bytes(channel.toBytes() + other.toBytes())
    {
    }
    // The mask keeps the two top bits clear, as they mark an outcome. page(2, ...) writes 0x02 for
    // one second, and the longest gap is 63 half seconds. The list must have exactly eight values,
    // which is not checked: a shorter one would shift every record behind it.
    PageSequence& page(int halfSeconds, std::initializer_list<int> bytes)
    {
        m_bytes.append(char(halfSeconds & 0x3f));
        m_bytes += bytesOf(bytes);
        return *this;
    }
    // The top bit sets the record apart from a received page and the next one tells failure: 0x80
    // for success, 0xc0 for failure. The time bits stay zero, so an outcome follows the record
    // before it without a gap.
    PageSequence& outcome(bool failed, std::initializer_list<int> bytes)
    {
        m_bytes.append(char(0x80 | (failed ? 0x40 : 0)));
        m_bytes += bytesOf(bytes);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// This and productPage() return the bare eight bytes, without a control byte, because the fecpages
// seed is a plain row of pages and not a PageSequence.
QByteArray manufacturerPage() { return bytesOf({80, 0xff, 0xff, 3, 0x2a, 0x01, 0x10, 0x00}); }
QByteArray productPage() { return bytesOf({81, 0xff, 0x05, 0x12, 0x39, 0x30, 0x00, 0x00}); }

void makeAntSequences()
{
    using velorin::ant::ChannelId;
    {
        PageSequence heart(ChannelId(4321, 120, 1), ChannelId(4322, 120, 1));
        int beatTime = 0;
        // The top bit of the page number changes with every beat, 0x84 for odd and 0x04 for even
        // ones. The beat time counts in 1/1024 s, so a step of 870 is about 0.85 s or 70.6 beats a
        // minute, in line with the rate of 70 in the last byte. Beat 2 has the time 1740, or
        // 0x06cc, sent as 0xcc and 0x06.
        for (int beat = 1; beat <= 6; ++beat) {
            beatTime += 870;
            heart.page(2, {beat % 2 ? 0x84 : 0x04, 0xff, beatTime & 0xff, (beatTime - 870) >> 8 & 0xff,
                           beatTime & 0xff, beatTime >> 8 & 0xff, beat, 70});
        }
        heart.page(1, {0x82, 0x01, 0x02, 0x03, 0x10, 0x20, 7, 71}).page(1, {0x83, 0x05, 0x12, 0x34, 0, 0, 8, 72});
        seed("antheartrate", "beats", heart.bytes());
    }
    {
        PageSequence power(ChannelId(777, 11, 5), ChannelId(778, 11, 5));
        int accumulated = 0;
        // The running total grows by the same 210 that the page gives as the momentary power, so
        // the average between two pages agrees with it. After event 5 the total is 1050, or
        // 0x041a, sent low byte first as 0x1a and 0x04.
        for (int event = 1; event <= 5; ++event) {
            accumulated += 210;
            power.page(1, {0x10, event, 0xb2, 90, accumulated & 0xff, accumulated >> 8, 210, 0});
        }
        // Both totals are multiples of the event number, so the difference between two pages is
        // constant. Event 2 gives 1400 (0x78, 0x05) and 3000 (0xb8, 0x0b). They stay far below
        // 65536, so these seeds contain no wrap-around.
        for (int event = 1; event <= 4; ++event)
            power.page(1, {0x12, event, event, 88, (event * 700) & 0xff, (event * 700) >> 8, (event * 1500) & 0xff,
                           (event * 1500) >> 8});
        for (int event = 1; event <= 3; ++event)
            power.page(1, {0x11, event, event * 2, 0xff, (event * 2048) & 0xff, (event * 2048) >> 8,
                           (event * 600) & 0xff, (event * 600) >> 8});
        power.page(1, {0x01, 0xac, 0x00, 0xff, 0xff, 0xff, 0x10, 0x00}).page(1, {0x01, 0x10, 0x01, 0, 0, 0, 0x20, 0x03});
        // One outcome of each kind, so that both values of the failure bit occur in the seed.
        power.outcome(false, {70, 0xff, 0xff, 0xff, 0xff, 0x01, 81, 8}).outcome(true, {70, 0xff, 0xff, 0xff, 0xff, 1, 80, 8});
        seed("antpower", "powertorque", power.bytes());
        // A sequence of its own with other ids, since the ids are written only at the start and
        // one seed describes one sensor.
        PageSequence ctf(ChannelId(779, 11, 5), ChannelId(780, 11, 5));
        ctf.page(1, {0x01, 0x10, 0x01, 0, 0, 0, 0x20, 0x03});
        // This page puts the high byte first, unlike the pages above: event 1 sends 3000 as 0x0b,
        // 0xb8 and 4000 as 0x0f, 0xa0. Swapping them to match the others would give a different
        // page.
        for (int event = 1; event <= 4; ++event)
            ctf.page(1, {0x20, event, 0x01, 0x30, (event * 3000) >> 8, (event * 3000) & 0xff, (event * 4000) >> 8,
                         (event * 4000) & 0xff});
        seed("antpower", "ctf", ctf.bytes());
    }
    {
        PageSequence combined(ChannelId(555, 121, 1), ChannelId(556, 123, 1));
        // Counting starts at 0, so the first page has zero times and counts and the later ones are
        // measured against it. Crank and wheel run at different paces: at event 5 the crank has 5
        // turns at 3500 and the wheel 10 turns at 2500.
        for (int event = 0; event < 6; ++event) {
            const int crankTime = event * 700;
            const int wheelTime = event * 500;
            combined.page(1, {crankTime & 0xff, crankTime >> 8, event, 0, wheelTime & 0xff, wheelTime >> 8,
                              event * 2, 0});
        }
        seed("antspeedandcadence", "combined", combined.bytes());
        PageSequence speed(ChannelId(557, 123, 1), ChannelId(558, 122, 1));
        // Here too the top bit of the first byte changes from page to page, starting with it
        // clear, while the time grows by 600 and the count by one.
        for (int event = 0; event < 6; ++event) {
            const int time = event * 600;
            speed.page(1, {event % 2 ? 0x80 : 0x00, 0xff, 0xff, 0xff, time & 0xff, time >> 8, event, 0});
        }
        seed("antspeedandcadence", "speed", speed.bytes());
    }
    {
        PageSequence common(ChannelId(9, 17, 5), ChannelId(10, 17, 5));
        common.page(1, {80, 0xff, 0xff, 3, 0x2a, 0x01, 0x10, 80});
        common.page(1, {81, 0xff, 0x05, 0x12, 0x39, 0x30, 0x00, 81});
        common.page(1, {0x82, 0x03, 0x2a, 0x01, 0x10, 0x00, 0x00, 0x00});
        common.outcome(false, {70, 0xff, 0xff, 0xff, 0xff, 0x01, 81, 8});
        seed("antcommonpages", "information", common.bytes());
    }
    // FE-C: general data, trainer data and capabilities, as a trainer cycles them.
    seed("fecpages", "trainer",
         bytesOf({16, 25, 10, 120, 0x34, 0x12, 0xff, 0x24}) + bytesOf({25, 10, 90, 0x10, 0x27, 0xc8, 0x30, 0x20})
             + bytesOf({54, 0xff, 0xff, 0xff, 0xff, 0xd0, 0x07, 0x07}) + bytesOf({17, 0xff, 0xff, 40, 0xff, 0xff, 0xff, 0x20})
             + manufacturerPage() + productPage());
}

// ---- Bluetooth ----

// Notifications: a head byte of the payload's length (low five bits) and the time since
// the one before in steps of 750 ms (high three bits), then the payload.
class Notifications {
public:
    // steps must be 0 to 7 and the payload at most 31 bytes, neither of which is checked. A
    // payload of 32 bytes would be announced as length 0 and its bytes then taken for further head
    // bytes. add(2, ...) with seven bytes writes 0x47: 1500 ms, length 7.
    Notifications& add(int steps, const QByteArray& payload)
    {
        m_bytes.append(char((steps << 5) | (payload.size() & 0x1f)));
        m_bytes += payload;
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

void makeBluetoothStreams()
{
    Notifications heart;
    // The first byte of each payload is the flags that say which fields follow. Bit 0 chooses the
    // width of the rate: 72 fits one byte after 0x00, while after 0x01 the bytes 0x90, 0x00 are
    // read together as 144.
    heart.add(1, bytesOf({0x00, 72})).add(1, bytesOf({0x01, 0x90, 0x00}));
    // Both have bit 4 set, for beat intervals in 1/1024 s at the end of the payload. The first
    // carries two of them, 1024 and 1040; the second has a two-byte rate and an energy field in
    // front, so its single interval starts at another offset.
    heart.add(1, bytesOf({0x16, 70, 0x00, 0x04, 0x10, 0x04})).add(2, bytesOf({0x19, 0x45, 0x00, 0x20, 0x01, 0x00, 0x04}));
    seed("bleheartratemeasurement", "beats", heart.bytes());

    Notifications power;
    // The flags 0x0021 announce the pedal balance and the crank data. The balance is in half
    // percents, hence 48 * 2. Crank time counts in 1/1024 s, so three turns in 2048 are three
    // turns in two seconds, or 90 a minute.
    for (int event = 1; event <= 4; ++event) {
        QByteArray payload = bytesOf({0x21, 0x00, 230, 0x00, 48 * 2});
        BlockFileWriter::appendUInt16(payload, quint16(event * 3));
        BlockFileWriter::appendUInt16(payload, quint16(event * 2048));
        power.add(1, payload);
    }
    // The flags 0x0014 announce the accumulated torque and the wheel data in place of balance and
    // crank. The wheel count takes four bytes where the crank count took two, so both appends must
    // keep their widths.
    QByteArray wheel = bytesOf({0x14, 0x00, 0xc8, 0x00, 0x10, 0x00});
    BlockFileWriter::appendUInt32(wheel, 1234);
    BlockFileWriter::appendUInt16(wheel, 4096);
    // The last payload has no flags set and ends after the power, 0x012c or 300 W, which is the
    // shortest complete form.
    power.add(1, wheel).add(1, bytesOf({0x00, 0x00, 0x2c, 0x01}));
    seed("blecyclingpowermeasurement", "crank", power.bytes());

    Notifications csc;
    // With both flag bits set the wheel fields come first: a four-byte count and a two-byte time,
    // then the crank's two-byte count and time. Two wheel turns take 1024 units, one second; one
    // crank turn takes 700, about 88 a minute.
    for (int event = 1; event <= 4; ++event) {
        QByteArray payload = bytesOf({0x03});
        BlockFileWriter::appendUInt32(payload, quint32(event * 2));
        BlockFileWriter::appendUInt16(payload, quint16(event * 1024));
        BlockFileWriter::appendUInt16(payload, quint16(event));
        BlockFileWriter::appendUInt16(payload, quint16(event * 700));
        csc.add(1, payload);
    }
    // Only the crank flag is set, so the crank fields move up to directly behind the flags. The
    // values 5 and 3500 continue the loop's series (5 * 700), so the crank goes on without a break
    // while the wheel data stops.
    QByteArray crankOnly = bytesOf({0x02});
    BlockFileWriter::appendUInt16(crankOnly, 5);
    BlockFileWriter::appendUInt16(crankOnly, 3500);
    csc.add(2, crankOnly);
    seed("blecscmeasurement", "wheelcrank", csc.bytes());
}

// ---- pictures ----

void makePictures()
{
    // The result of save() is not looked at here: a format that cannot be written leaves the array
    // empty, and seed() turns that into a failure. The quality -1 leaves the choice to Qt.
    const auto encoded = [](const QImage& image, const char* format, int quality = -1) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format, quality);
        return bytes;
    };
    // The colour is partly transparent, so the PNG made from it has an alpha channel to decode.
    // JPEG cannot store one.
    const auto filled = [](const QSize& size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(30, 120, 200, 180));
        return image;
    };
    seed("boundedpicture", "flag.png", encoded(filled(QSize(24, 16)), "PNG"));
    seed("boundedpicture", "photo.jpg", encoded(filled(QSize(64, 36)), "JPEG"));
    // Map tiles as a tile service sends them: 256-pixel PNG, and JPEG for photographic styles.
    seed("boundedpicture", "tile.png", velorin::test::generatedTilePng(15, 17066, 11591));
    seed("boundedpicture", "tile.jpg", encoded(velorin::test::generatedTile(14, 8531, 5794), "JPEG", 80));
}

// ---- answers of the services and other text inputs, after the tests' fixtures ----

void makeServiceAnswers()
{
    // Holds one step of each of six types. Power is given as a range, as a single value or inside
    // the on and off parts of the intervals, and the free ride has a slope in its place.
    seed("trainingworkout", "plan.json", R"({"name":"w","description":"Threshold","tags":["ftp"],"steps":[
        {"type":"warmup","durationSec":600,"powerLow":0.4,"powerHigh":0.7},
        {"type":"intervals","repeat":3,"on":{"durationSec":300,"power":1.05,"cadence":95},
         "off":{"durationSec":120,"power":0.5},"cues":[{"text":"Go!","atSec":0}]},
        {"type":"steady","durationSec":60,"power":0.8},{"type":"ramp","durationSec":30,"powerLow":0.6,"powerHigh":0.9},
        {"type":"freeride","durationSec":120,"slope":2.5},
        {"type":"cooldown","durationSec":300,"power":0.45}]})");
    seed("serviceworkout", "entries.json", R"({"name":"w","workout":[
        {"type":"STEADY_STATE","onDuration":300,"startPowerRelative":0.75,"onCadence":90},
        {"type":"RAMP","onDuration":600,"startPowerRelative":0.4,"endPowerRelative":0.8},
        {"type":"FREE_RIDE","onDuration":120,"slope":2.5,"onCadence":70},
        {"type":"INTERVAL","nrOfRepeats":3,"onDuration":60,"offDuration":30,"onPowerRelative":1.2,
         "offPowerRelative":0.5}]})");
    // Beside the complete entry stand an empty one and one with an id but no file, so the reader
    // meets missing fields inside a valid list.
    seed("workoutlist", "entries.json",
         R"({"Workouts":[{"workoutID":12,"WorkoutFile":"https://files.example/w/12.zwo"},{},{"workoutID":13}]})");
    seed("stravadescription", "level.json",
         R"({"rings":3,"ringsTier":"Short","level":{"index":2,"stars":5,"starsPerLevel":5,"rings":1,"toNextStar":7}})");
    seed("stravadescription", "rings.json", R"({"rings":40,"ringsTier":"Epic"})");
    // The leading byte differs between the two answers, 0 here and 1 below. It is added as an
    // array of its own because a zero at the front of the literal would end the string there. Only
    // this answer has an absolute expires_at; the other gives just the seconds left.
    seed("uploadtokenanswers", "strava.json",
         QByteArray(1, '\0') + R"({"refresh_token":"r","access_token":"a","expires_at":4102444800,"expires_in":21600})");
    seed("uploadtokenanswers", "trainingpeaks.json",
         QByteArray(1, '\1') + R"({"refresh_token":"r","access_token":"a","expires_in":3600,"token_type":"bearer"})");
    seed("downloadfolderowners", "owners", "42\n7\n");
    // The blank line at the end closes the HTTP header and is part of both requests. One brings a
    // code, the other an error, with the same state.
    seed("oauthcallbackrequest", "callback",
         "GET /?code=abc123&state=s7x HTTP/1.1\r\nHost: 127.0.0.1:8090\r\nAccept: text/html\r\n\r\n");
    seed("oauthcallbackrequest", "refused", "GET /?error=access_denied&state=s7x HTTP/1.1\r\n\r\n");

    // Filled in as an object and written by toJson(), so the seed follows the journal's own
    // format. The two entries differ in their way of moving and have their two flags set the
    // opposite way round.
    velorin::video::FolderMoveJournal journal;
    journal.oldRoot = QStringLiteral("/home/rider/Videos/Velo-Rin");
    journal.newRoot = QStringLiteral("/media/disk/Velo-Rin");
    journal.stage = velorin::video::FolderMoveJournal::Stage::Moved;
    journal.entries = {{QStringLiteral("1234"), velorin::video::FolderMoveJournal::Way::Copy, false, true},
                       {QStringLiteral("5678"), velorin::video::FolderMoveJournal::Way::Rename, true, false}};
    seed("foldermovejournal", "journal.json", journal.toJson());

    // The first ride has a video file and ride data; the second has an empty video list and no
    // ride data at all. The same text serves all the targets below, so a change here alters four
    // seeds.
    const QByteArray search = R"([{"rideID":1,"name":"Ride 1","favorite":0,"videoFrameRate":30,
        "controlFileUrl":"https://store.invalid/cf/ride1.vlrt","videoFiles":[{"fileID":10,"resolution":1280,
        "effectiveBitRate":4000,"formatName":"h264","size":900}],"rideData":{"vlDifficulty":4,"estimatedRideTime":3599.9}},
        {"rideID":2,"name":"Ride 2","favorite":1,"videoFrameRate":25,"controlFileUrl":"https://store.invalid/cf/ride2.vlrt",
        "videoFiles":[]}])";
    seed("ridesearch", "answer.json", search);
    // Not sealed, so it is the target's second pass, which seals the input itself, that takes this
    // text to the ride reader. The sealed seed below gets there in the first pass.
    seed("ridesearchcache", "answer.json", search);
    seed("jsonwalkform", "answer.json", search);
    // The fuzz target's own key: what it opens is the cache as the importer seals it.
    const velorin::importer::VlrtFileParser parser(QByteArray(velorin::importer::VlrtFileParser::keyLength, '\x5a'),
                                                   {}, {});
    seed("ridesearchcache", "sealed", parser.encrypt(search));

    // One message to a line, joined from adjacent literals, so each "\n" is needed to keep two
    // messages apart. The order matters: session 12 is introduced first, then gets samples, an
    // update and a new name, and is removed last. Session 25 has the same uid as 12, so one user
    // has two sessions at once.
    seed("livesessiondispatch", "sessions",
         R"({"type":"allSessions","sessions":[{"sid":9,"uid":7,"name":"Anna","rideId":5},{"sid":12,"uid":3,"name":"Bo","rideId":5}]})"
         "\n"
         R"({"type":"sessionAdded","sid":25,"uid":3,"name":"Bo","rideId":5})"
         "\n"
         R"({"type":"competitorAdded","sessionId":12,"riderWeight":80,"historicalSamples":{"startTimestamp":"2026-12-15T12:00:00.000Z","offsets":[0,1000],"dtrCm":[5,6]}})"
         "\n"
         R"({"type":"update","timestamp":"2026-12-15T13:00:00.000Z","samples":[{"sid":12,"dtrCm":100,"spdCm":750,"pwr":210,"off":250}]})"
         "\n"
         R"({"type":"currentPositionsReply","rideId":5,"positions":[{"sid":25,"dtrCm":250}]})"
         "\n"
         R"({"type":"sessionUpdated","sid":12,"uid":3,"name":"Bob","rideId":5})"
         "\n"
         R"({"type":"sessionRemoved","sid":12})");
}

// The demultiplexer's records: a heart-rate belt, a power meter and an FE-C trainer heard,
// a trainer command and a page's outcome.
void makeDemuxerRecords()
{
    using velorin::ant::ChannelId;
    QByteArray records;
    // Unlike in a PageSequence, every record names its channel. The kind takes the top three bits
    // and the time the low five, in quarter seconds up to 31: kind 7 after 8 quarters gives 0xe8.
    // Larger values would spill into the neighbouring bits or be lost.
    const auto record = [&records](int kind, int quarterSeconds, const ChannelId& channel,
                                   std::initializer_list<int> page) {
        records.append(char((kind << 5) | (quarterSeconds & 0x1f)));
        records += channel.toBytes();
        records += bytesOf(page);
    };
    const ChannelId belt(4321, 120, 1);
    const ChannelId meter(777, 11, 5);
    const ChannelId trainer(1700, 17, 5);
    for (int beat = 1; beat <= 4; ++beat)
        record(0, 4, belt, {beat % 2 ? 0x84 : 0x04, 0xff, (beat * 870) & 0xff, (beat * 870) >> 8, (beat * 870) & 0xff,
                            (beat * 870) >> 8, beat, 70});
    for (int event = 1; event <= 4; ++event)
        record(1, 1, meter, {0x10, event, 0xb2, 90, (event * 210) & 0xff, (event * 210) >> 8, 210, 0});
    // From here on each remaining kind occurs once; together with the belt's 0 and the meter's 1,
    // all eight values of the three bits are covered.
    record(2, 1, trainer, {0x10, 25, 0, 0, 0xe8, 0x03, 0xff, 0x24});
    record(3, 1, trainer, {0x19, 1, 90, 0x10, 0x27, 0xd2, 0x00, 0x30});
    record(5, 2, trainer, {0x33, 0xff, 0xff, 0xff, 0xff, 0x10, 0x27, 0x53});
    record(4, 1, trainer, {0x33, 0xff, 0xff, 0xff, 0xff, 0x10, 0x27, 0x53});
    record(7, 8, meter, {0x50, 0xff, 0xff, 3, 0x2a, 0x01, 0x10, 0x00});
    record(6, 4, trainer, {0, 0, 0, 0, 0, 0, 0, 0});
    seed("antmessagedemuxer", "devices", records);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Wrong usage ends with 2, apart from the 1 that stands for seeds that could not be made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: velorinox_seedmaker <seed folder>\n");
        return 2;
    }
    // Must come before the first maker, as seed() builds every path from it; with an empty root
    // the paths would start at the file system's root.
    g_root = QString::fromLocal8Bit(argv[1]);
    makeActivities();
    makeAutoSave();
    makeRouteFiles();
    makeControlFileAndCache();
    makeSegmentFiles();
    makeArchives();
    makeAntSequences();
    makeBluetoothStreams();
    makePictures();
    makeServiceAnswers();
    makeDemuxerRecords();
    std::printf("seedmaker: %d seeds written to %s\n", g_written, argv[1]);
    // All makers have run by now even if an early one failed, so one run reports every missing
    // seed before the caller sees the failure.
    return g_failed ? 1 : 0;
}
