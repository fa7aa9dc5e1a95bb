/*
 * Opens sealed control files and decodes their fixed-size records into track points and
 * road-surface sections. The constructors pass the key to initialise, and isReady guards each call
 * that needs it. Envelopes go through decrypt and then parseBody, which checks header and exact
 * length before touching a record. From there parseControlFile builds a full route, while
 * rehydrate returns just positions with bearings and the sections. parseLocalVlrtFile reads an
 * envelope from disk, pairs it with a video by name and joins the parseControlFile path.
 */
#include "importer/vlrtfileparser.h"

#include "buildsettings.h"
#include "core/logging.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QtEndian>

#include <sodium.h>

#include <atomic>
#include <cctype>

namespace velorin::importer {

namespace {

// These helpers take the bytes from any address, so fields need no alignment, and give the same
// value on hosts of either byte order.
quint32 readUInt32(const char* at) { return qFromLittleEndian<quint32>(at); }
qint32 readInt32(const char* at) { return qFromLittleEndian<qint32>(at); }
quint16 readUInt16(const char* at) { return qFromLittleEndian<quint16>(at); }

// A build without the key would fail on every control file; saying so once is enough.
void warnMissingKeyOnce()
{
    // exchange() sets the flag and returns its old value in one step, so just one caller logs even
    // when parsers are constructed on several threads at once.
    static std::atomic_bool warned{false};
    if (!warned.exchange(true))
        qCWarning(lcImporter, "VlrtFileParser: no valid control-file key in this build -- .vlrt files will not load");
}

// A record is three signed 32-bit values: latitude and longitude in units of 1e-7 degrees, then
// altitude in hundredths. So 475000000 reads as 47.5 degrees and 12345 as an altitude of 123.45.
QGeoPositionInfo decodeTrackPoint(const char* record, qint64 index)
{
    const double latitude = readInt32(record) / 1e7;
    const double longitude = readInt32(record + 4) / 1e7;
    const double altitude = readInt32(record + 8) / 100.0;
    // The body holds no times: the points are one second apart from the epoch, which gives
    // the track builder the order it needs.
    return QGeoPositionInfo(QGeoCoordinate(latitude, longitude, altitude),
                            QDateTime::fromMSecsSinceEpoch(index * 1000, Qt::UTC));
}

// The fields sit at fixed offsets: start at 0, surface at 4, rolling resistance at 6, speed limit
// at 8. A start of 150000 reads as 1500.0, a resistance field of 400 as 0.004 and a speed field of
// 250 as 25.0. Bytes 5, 10 and 11 are not read.
RoadSurfaceSection decodeSection(const char* record, int bikeKind)
{
    const double start = readInt32(record) / 100.0;
    const auto surface = model::RoadSurface(quint8(record[4]));
    const quint16 crrField = readUInt16(record + 6);
    const quint16 speedField = readUInt16(record + 8);
    const model::crr rollingResistance =
        crrField == 0 ? model::rollingResistanceFor(bikeKind, surface) : model::crr(crrField / 100000.0);
    const double speedLimit = speedField == 0 ? model::maxSpeedForSurface(surface) : speedField / 10.0;
    return RoadSurfaceSection(start, surface, rollingResistance, speedLimit);
}

} // namespace

std::optional<QByteArray> controlFileKeyFromHex(QByteArrayView hex)
{
    const QByteArray text = hex.toByteArray().trimmed();
    if (text.size() != 2 * VlrtFileParser::keyLength)
        return std::nullopt;
    // Every character is checked because QByteArray::fromHex skips what is not a hex digit and
    // would return a shorter key instead of failing. The cast is needed since isxdigit is
    // undefined for negative char values.
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return QByteArray::fromHex(text);
}

VlrtFileParser::VlrtFileParser(std::vector<QUrl> videoFiles, VideoInformationFunction videoInformationReader,
                               QObject* parent)
    : QObject(parent), m_videoFiles(std::move(videoFiles)), m_videoInformationReader(std::move(videoInformationReader))
{
    std::optional<QByteArray> key = controlFileKeyFromHex(build::controlFileKey);
    // Without a valid key text an empty view is passed, which initialise turns down by its length.
    // The view refers to the local key, so that must live until the call returns.
    initialise(key ? QByteArrayView(*key) : QByteArrayView());
    // initialise has copied the bytes by now, so this temporary copy is overwritten.
    if (key)
        sodium_memzero(key->data(), size_t(key->size()));
}

VlrtFileParser::VlrtFileParser(QByteArrayView key, std::vector<QUrl> videoFiles,
                               VideoInformationFunction videoInformationReader, QObject* parent)
    : QObject(parent), m_videoFiles(std::move(videoFiles)), m_videoInformationReader(std::move(videoInformationReader))
{
    initialise(key);
}

VlrtFileParser::~VlrtFileParser()
{
    // sodium_memzero is used because a plain fill of memory about to be released may be optimised
    // away.
    sodium_memzero(m_key.data(), m_key.size());
}

void VlrtFileParser::initialise(QByteArrayView key)
{
    // sodium_init() returns 1 when the library is already up, so only a negative result is a
    // failure and every further parser passes here.
    if (sodium_init() < 0) {
        qCWarning(lcImporter, "VlrtFileParser: sodium_init() failed -- .vlrt files will not load");
        return;
    }
    m_sodiumReady = true;
    // The length must match before the copy below, which would otherwise run past the fixed array
    // or fill it only in part.
    if (key.size() != keyLength) {
        warnMissingKeyOnce();
        return;
    }
    std::copy(key.begin(), key.end(), m_key.begin());
    m_hasKey = true;
}

// The envelope is the 24-byte nonce, then the 16-byte authentication code and the ciphertext: 100
// plain bytes make 140.
QByteArray VlrtFileParser::encrypt(QByteArrayView plain) const
{
    if (!isReady())
        return {};
    QByteArray envelope(nonceLength + macLength + plain.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(envelope.data());
    // The nonce is drawn anew for each envelope, since two messages under one key must not share
    // one. It is written first because the sealing call reads it back from the start of the same
    // buffer.
    randombytes_buf(out, nonceLength);
    if (crypto_secretbox_easy(out + nonceLength, reinterpret_cast<const unsigned char*>(plain.data()),
                              quint64(plain.size()), out, m_key.data())
        != 0) {
        qCWarning(lcImporter, "vlrt: crypto_secretbox_easy failed");
        return {};
    }
    return envelope;
}

QByteArray VlrtFileParser::decrypt(QByteArrayView envelope) const
{
    if (!isReady())
        return {};
    // Guards the subtractions below, which would give a negative body size for a shorter input. An
    // envelope of exactly 40 bytes passes and holds an empty body.
    if (envelope.size() < minimumEnvelopeLength) {
        qCWarning(lcImporter, "vlrt: cipher too short (%lld bytes, need >= %d)", qlonglong(envelope.size()),
                  minimumEnvelopeLength);
        return {};
    }
    const auto* in = reinterpret_cast<const unsigned char*>(envelope.data());
    const qsizetype boxLength = envelope.size() - nonceLength;
    QByteArray body(boxLength - macLength, Qt::Uninitialized);
    // The authentication code is verified as part of opening; on a mismatch the buffer is dropped
    // and the caller gets an empty array.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(body.data()), in + nonceLength,
                                   quint64(boxLength), in, m_key.data())
        != 0) {
        qCWarning(lcImporter, "vlrt: crypto_secretbox_open_easy failed -- key mismatch or file tampered");
        return {};
    }
    return body;
}

bool VlrtFileParser::isValidVlrtHeader(const char* data, qsizetype length)
{
    // Must come before the reads, which touch the first five bytes without a check of their own.
    if (!data || length < headerLength)
        return false;
    const quint32 found = readUInt32(data);
    if (found != magic) {
        qCWarning(lcImporter, "vlrt: bad magic 0x%08x (expected 0x%08x)", found, magic);
        return false;
    }
    const int version = quint8(data[4]);
    if (version != formatVersion) {
        qCWarning(lcImporter, "vlrt: unsupported version %d (this build understands %d)", version, formatVersion);
        return false;
    }
    return true;
}

std::optional<ControlFileBody> VlrtFileParser::parseBody(QByteArrayView body, const RideInformation& information)
{
    if (!isValidVlrtHeader(body.data(), body.size()))
        return std::nullopt;

    // The counts are read only after the header check has shown that at least 20 bytes are there.
    const quint32 pointCount = readUInt32(body.data() + 8);
    const quint32 sectionCount = readUInt32(body.data() + 12);
    // Summed in 64 bits: two counts near 2^32 must not wrap around to a small size.
    const quint64 expected = headerLength + recordLength * (quint64(pointCount) + quint64(sectionCount));
    // The length must match exactly: 1000 points and 3 sections need 20 + 12 * 1003 = 12056 bytes.
    // This check is what allows the reserve calls and loops below to trust the two counts.
    if (quint64(body.size()) != expected) {
        qCWarning(lcImporter, "vlrt: body size mismatch -- got %lld bytes, need %lld (points=%u, sections=%u)",
                  qlonglong(body.size()), qlonglong(expected), pointCount, sectionCount);
        return std::nullopt;
    }

    ControlFileBody decoded;
    // One pointer runs through both loops, so the sections start where the points end and the
    // loops cannot change places.
    const char* record = body.data() + headerLength;
    decoded.trackPoints.reserve(pointCount);
    for (quint32 i = 0; i < pointCount; ++i, record += recordLength)
        decoded.trackPoints.push_back(decodeTrackPoint(record, i));
    decoded.surfaceSections.reserve(sectionCount);
    for (quint32 i = 0; i < sectionCount; ++i, record += recordLength)
        decoded.surfaceSections.push_back(decodeSection(record, information.bikeKind));
    return decoded;
}

RealLifeVideo VlrtFileParser::parseControlFile(const RideInformation& information, QByteArrayView envelope,
                                               const std::vector<VideoInformation>& videoInformations) const
{
    if (!isReady())
        return RealLifeVideo();
    const QByteArray body = decrypt(envelope);
    // An envelope that holds no bytes also ends here, as decrypt answers with an empty array in
    // both cases.
    if (body.isEmpty()) {
        qCWarning(lcImporter, "vlrt: decrypt failed for [%s]", information.sourceFile.toLocal8Bit().constData());
        return RealLifeVideo();
    }
    const std::optional<ControlFileBody> decoded = parseBody(body, information);
    if (!decoded)
        return RealLifeVideo();
    if (decoded->trackPoints.empty()) {
        qCWarning(lcImporter, "vlrt: no trackpoints in [%s]", information.sourceFile.toLocal8Bit().constData());
        return RealLifeVideo();
    }
    return track::buildRealLifeVideo(information, decoded->trackPoints, decoded->surfaceSections,
                                     videoInformations);
}

std::optional<RehydratedTrack> VlrtFileParser::rehydrate(QByteArrayView envelope,
                                                         const RideInformation& information) const
{
    if (!isReady())
        return std::nullopt;
    const QByteArray body = decrypt(envelope);
    if (body.isEmpty()) {
        qCWarning(lcImporter, "vlrt: rehydration decrypt failed for [%s]",
                  information.sourceFile.toLocal8Bit().constData());
        return std::nullopt;
    }
    std::optional<ControlFileBody> decoded = parseBody(body, information);
    // Not const above, so that the sections can be moved out at the end.
    if (!decoded || decoded->trackPoints.empty())
        return std::nullopt;

    const std::vector<GeoPosition> pruned = track::prunePositions(decoded->trackPoints);
    RehydratedTrack result;
    result.positions.reserve(pruned.size());
    // Each position gets the bearing towards the next one. With three positions the first two
    // point ahead and the third repeats the second's value; a lone position keeps 0.
    double bearing = 0.0;
    for (std::size_t i = 0; i < pruned.size(); ++i) {
        // The last position heads on the way its predecessor did.
        if (i + 1 < pruned.size())
            bearing = pruned[i].coordinate().azimuthTo(pruned[i + 1].coordinate());
        result.positions.emplace_back(pruned[i].distance(), bearing, pruned[i].coordinate());
    }
    result.surfaceSections = std::move(decoded->surfaceSections);
    return result;
}

RealLifeVideo VlrtFileParser::parseLocalVlrtFile(const QUrl& controlFile) const
{
    // Asked here as well as in parseControlFile, so that an unusable parser does not read the file
    // first.
    if (!isReady())
        return RealLifeVideo();
    if (!controlFile.isLocalFile()) {
        qCWarning(lcImporter, "vlrt: parseLocalVlrtFile called with non-local URL: %s",
                  qUtf8Printable(controlFile.toString()));
        return RealLifeVideo();
    }
    QFile file(controlFile.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcImporter, "vlrt: cannot open %s: %s", qUtf8Printable(file.fileName()),
                  qUtf8Printable(file.errorString()));
        return RealLifeVideo();
    }
    const QByteArray envelope = file.readAll();
    file.close();

    const QFileInfo info(file.fileName());
    // baseName() stops at the first dot and completeBaseName() at the last: "Alps.day1.vlrt" looks
    // for a video by "Alps", while the ride is named "Alps.day1".
    const QUrl videoUrl = findVideoUrl(info.baseName());
    std::vector<VideoInformation> videoInformations;
    // Calling an empty std::function would throw, hence the second test. Without a video the list
    // stays empty and the route is still parsed.
    if (!videoUrl.isEmpty() && m_videoInformationReader)
        videoInformations.push_back(m_videoInformationReader(videoUrl));

    const RideInformation information(info.fileName(), info.completeBaseName(), QString(), RideTypeControlFileOnly);
    return parseControlFile(information, envelope, videoInformations);
}

QUrl VlrtFileParser::findVideoUrl(const QString& controlFileBaseName) const
{
    for (const QUrl& video : m_videoFiles) {
        // The name is decoded before comparing, so "Lake%20Tour.mp4" matches "Lake Tour". The
        // comparison is case-sensitive, and the order of the candidates decides between several
        // matches.
        if (QFileInfo(video.fileName(QUrl::FullyDecoded)).baseName() == controlFileBaseName)
            return video;
    }
    return {};
}

} // namespace velorin::importer

#include "moc_vlrtfileparser.cpp"
