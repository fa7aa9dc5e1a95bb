/*
 * Writes an imported route to a binary file below the cache root and rebuilds the route from it.
 * Saving puts the parts one after another into memory and then replaces the file; loading reads
 * them in the same order, as the layout has no tags to find a part by. The read helpers share the
 * stream's status: after a failure the remaining lists come out empty, and the loader checks once
 * after the last part. Local routes also carry a record of their source files, which the loader
 * compares with the disk.
 */
#include "importer/reallifevideocache.h"

#include "core/wholesavefile.h"

#include "core/buildversion.h"
#include "core/logging.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace velorin::importer {

namespace {

constexpr std::int32_t cacheMagic = std::int32_t(0xC4C1FA60u);
// Fixes how Qt types are encoded, whatever Qt version the program is built with; reader and writer
// must both set it.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_5_13; // stream version 19

// Coordinates are not kept in clear text on disk; the mask only has to stay fixed.
constexpr std::uint64_t coordinateMask = 0x5A17C3E9B42D6F81ull;

// The smallest number of bytes one record of each list takes, so a count that the rest of
// a damaged file cannot hold is caught before room is reserved for it.
constexpr qint64 minVideoInformationBytes = 4 + 4 + 8 + 4 + 4 + 8 + 8 + 8 + 4;
// A string counts with its 4-byte length alone, as an empty one has no more: name 4, type 4, start
// 8 and end 8 make 24 bytes. A minimum set too high would refuse intact files, so these figures
// must follow the write functions.
constexpr qint64 minCourseBytes = 4 + 4 + 8 + 8;
constexpr qint64 minMappingBytes = 8 + 4 + 8;
constexpr qint64 minProfileEntryBytes = 8 + 8 + 8;
constexpr qint64 minPointOfInterestBytes = 4 + 8 + 4 + 4 + 4;
constexpr qint64 minPositionBytes = 8 + 8 + 8 + 8;
constexpr qint64 minRoadSurfaceBytes = 8 + 1 + 8 + 8;
constexpr qint64 minSourceFileBytes = 4 + 8 + 8;

// Flips the bits under the mask and carries the result as an integer, since the masked pattern
// need not be a meaningful double.
std::int64_t scrambled(double value)
{
    return std::int64_t(std::bit_cast<std::uint64_t>(value) ^ coordinateMask);
}

// The same XOR again cancels the mask, x ^ m ^ m being x, so a coordinate comes back bit for bit.
double unscrambled(std::int64_t value)
{
    return std::bit_cast<double>(std::uint64_t(value) ^ coordinateMask);
}

// Keeps routes of the same file name in different folders apart. The path is made absolute first,
// so a relative spelling gives the same hash; 16 hex digits are 64 bits of the digest.
QString pathHash(const QUrl& routeUrl)
{
    const QByteArray path = QFileInfo(routeUrl.toLocalFile()).absoluteFilePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16));
}

bool readFlag(QDataStream& in)
{
    qint8 value = 0;
    in >> value;
    return value != 0;
}

void writeFlag(QDataStream& out, bool flag)
{
    out << qint8(flag ? 1 : 0);
}

// The declared number of records, or 0 with the stream marked as run out when the bytes
// left cannot hold that many (a cut file, or a damaged count).
qint32 readCount(QDataStream& in, qint64 minRecordBytes)
{
    qint32 count = 0;
    in >> count;
    // Once a read has failed, each further list is empty and the first error stays in the status.
    if (in.status() != QDataStream::Ok)
        return 0;
    const QIODevice* device = in.device();
    const qint64 remaining = device->size() - device->pos();
    // A negative count would turn into a huge size in the callers' reserve().
    if (count < 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    // Dividing gives the most records that could fit: with 100 bytes left and at least 24 per
    // record that is 4, so a count of 5 is refused.
    if (qint64(count) > remaining / minRecordBytes) {
        in.setStatus(QDataStream::ReadPastEnd);
        return 0;
    }
    return count;
}

void writeInformation(QDataStream& out, const RideInformation& info)
{
    out << qint32(info.id) << info.sourceFile << info.name << info.description << info.country
        << info.releaseDate << info.imageUrl.toString() << qint32(info.difficulty)
        << qint32(info.estimatedRideTimeSeconds);
    writeFlag(out, info.isFavorite);
    out << qint32(info.popularity) << info.rating;
    writeFlag(out, info.alreadyCompleted);
    writeFlag(out, info.scheduled);
    out << qint32(info.rideType) << info.demoVideoUrl.toString();
    writeFlag(out, info.isFreeRide);
    writeFlag(out, info.isLoop);
    out << qint32(info.bikeKind) << info.maxSpeed;
}

RideInformation readInformation(QDataStream& in)
{
    qint32 id = 0, difficulty = 0, estimatedRideTime = 0, popularity = 0, rideType = 0, bikeKind = 0;
    QString sourceFile, name, description, country, imageUrl, demoVideoUrl;
    QDate releaseDate;
    float rating = 0.0f;
    double maxSpeed = 0.0;
    in >> id >> sourceFile >> name >> description >> country >> releaseDate >> imageUrl >> difficulty
        >> estimatedRideTime;
    const bool isFavorite = readFlag(in);
    in >> popularity >> rating;
    const bool alreadyCompleted = readFlag(in);
    const bool scheduled = readFlag(in);
    in >> rideType >> demoVideoUrl;
    const bool isFreeRide = readFlag(in);
    const bool isLoop = readFlag(in);
    in >> bikeKind >> maxSpeed;
    // The URLs were stored as toString() gives them, a readable form that may hold unencoded
    // characters, so they are parsed tolerantly.
    return RideInformation(id, sourceFile, name, description, country, releaseDate,
                           QUrl(imageUrl, QUrl::TolerantMode), difficulty, estimatedRideTime, isFavorite, popularity,
                           rating, alreadyCompleted, scheduled, rideType, QUrl(demoVideoUrl, QUrl::TolerantMode),
                           isFreeRide, isLoop, bikeKind, maxSpeed);
}

void writeVideoInformations(QDataStream& out, const std::vector<VideoInformation>& videos)
{
    out << qint32(videos.size());
    for (const VideoInformation& video : videos) {
        out << qint32(video.videoFileId()) << qint32(video.resolution()) << video.frameRate() << video.url()
            << video.codecName() << qint64(video.frameCount()) << qint64(video.bitRateKbps())
            << qint64(video.fileSize()) << qint32(video.saturation());
    }
}

std::vector<VideoInformation> readVideoInformations(QDataStream& in)
{
    std::vector<VideoInformation> videos;
    const qint32 count = readCount(in, minVideoInformationBytes);
    videos.reserve(std::size_t(count));
    // A record cut off half-way is still appended before the loop stops; the loader drops
    // everything when the status is not Ok.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 videoFileId = 0, resolution = 0, saturation = 0;
        double frameRate = 0.0;
        QUrl url;
        QString codecName;
        qint64 frameCount = 0, bitRate = 0, fileSize = 0;
        in >> videoFileId >> resolution >> frameRate >> url >> codecName >> frameCount >> bitRate >> fileSize
            >> saturation;
        // The empty URL, the 0, the empty string and byte array and the false have no field in the
        // file, so a video read back has these values whatever the saved one had.
        videos.emplace_back(url, QUrl(), 0, QString(), frameRate, codecName, videoFileId, frameCount, bitRate,
                            fileSize, saturation, QByteArray(), false, resolution);
    }
    return videos;
}

void writeCourses(QDataStream& out, const std::vector<model::Course>& courses)
{
    out << qint32(courses.size());
    for (const model::Course& course : courses)
        out << course.name() << qint32(course.type()) << course.startDistance() << course.endDistance();
}

std::vector<model::Course> readCourses(QDataStream& in)
{
    std::vector<model::Course> courses;
    const qint32 count = readCount(in, minCourseBytes);
    courses.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        qint32 type = 0;
        double start = 0.0, end = 0.0;
        in >> name >> type >> start >> end;
        // The -1 and the true are not in the file either; they are the same for each course read
        // back.
        courses.emplace_back(-1, name, type, start, end, true);
    }
    return courses;
}

void writeMapping(QDataStream& out, const DistanceMapping& mapping)
{
    out << qint32(mapping.size());
    for (const DistanceMappingEntry& entry : mapping)
        out << entry.distance << qint32(entry.frame) << entry.metresPerFrame;
}

std::vector<DistanceMappingEntry> readMapping(QDataStream& in)
{
    std::vector<DistanceMappingEntry> entries;
    const qint32 count = readCount(in, minMappingBytes);
    entries.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double distance = 0.0, metresPerFrame = 0.0;
        qint32 frame = 0;
        in >> distance >> frame >> metresPerFrame;
        // The frame went out as a signed 32-bit value and is turned back here, so 3000000000 is
        // stored as -1294967296 and comes back unchanged.
        entries.emplace_back(distance, std::uint32_t(frame), metresPerFrame);
    }
    return entries;
}

void writeProfile(QDataStream& out, const Profile& profile)
{
    out << qint32(profile.kind()) << qint32(profile.entries().size());
    for (const ProfileEntry& entry : profile.entries())
        out << entry.distance << entry.altitude << entry.slope;
}

Profile readProfile(QDataStream& in)
{
    qint32 kind = 0;
    in >> kind;
    std::vector<ProfileEntry> entries;
    const qint32 count = readCount(in, minProfileEntryBytes);
    entries.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double distance = 0.0, altitude = 0.0, slope = 0.0;
        in >> distance >> altitude >> slope;
        // The constructor takes the slope before the altitude while the file holds the altitude
        // first; passing them in file order would swap them without a compile error, both being
        // doubles.
        entries.emplace_back(distance, slope, altitude);
    }
    return Profile(kind, std::move(entries));
}

void writePointsOfInterest(QDataStream& out, const std::vector<model::PointOfInterest>& points)
{
    out << qint32(points.size());
    for (const model::PointOfInterest& point : points) {
        // The field holds 32 bits; a longer display time is kept as the longest one it can hold.
        const auto duration = qint32(std::clamp<std::int64_t>(point.extra(), INT32_MIN, INT32_MAX));
        out << qint32(point.type()) << point.distance() << point.title() << point.text() << duration;
    }
}

std::vector<model::PointOfInterest> readPointsOfInterest(QDataStream& in)
{
    std::vector<model::PointOfInterest> points;
    const qint32 count = readCount(in, minPointOfInterestBytes);
    points.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 type = 0, duration = 0;
        double distance = 0.0;
        QString title, text;
        in >> type >> distance >> title >> text >> duration;
        points.emplace_back(type, distance, title, text, duration);
    }
    return points;
}

// Fills in missing bearings while writing, without changing the route itself. A point without one
// gets the direction to the next point; the last point, having no next, repeats the bearing
// written before it. With bearings none, 90, none, the first gets the azimuth to the second and
// the third gets 90. A single point without a bearing gets 0.
void writePositions(QDataStream& out, const std::vector<GeoPosition>& positions)
{
    const std::size_t count = positions.size();
    out << qint32(count);
    double previousBearing = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const GeoPosition& position = positions[i];
        double bearing = position.bearing();
        if (bearing == GeoPosition::noBearing) {
            bearing = i + 1 < count ? position.coordinate().azimuthTo(positions[i + 1].coordinate())
                                    : previousBearing;
            qCDebug(lcImporter) << "Map: bearing not set for" << i + 1 << "/" << count << "using" << bearing;
        }
        previousBearing = bearing;
        out << position.distance() << bearing << qint64(scrambled(position.latitude()))
            << qint64(scrambled(position.longitude()));
    }
}

std::vector<GeoPosition> readPositions(QDataStream& in)
{
    std::vector<GeoPosition> positions;
    const qint32 count = readCount(in, minPositionBytes);
    positions.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double distance = 0.0, bearing = 0.0;
        qint64 latitude = 0, longitude = 0;
        in >> distance >> bearing >> latitude >> longitude;
        const QGeoCoordinate coordinate(unscrambled(latitude), unscrambled(longitude));
        // The whole record has been read by now, so skipping it leaves the stream at the next one.
        // The list is then shorter than the count, which alone does not fail the load.
        if (!coordinate.isValid()) {
            qCWarning(lcImporter) << "Invalid coordinate in cache file! - skipping it!" << i + 1 << "/" << count;
            continue;
        }
        positions.emplace_back(distance, bearing, coordinate);
    }
    return positions;
}

void writeRoadSurfaces(QDataStream& out, const std::vector<RoadSurfaceSection>& sections)
{
    out << qint32(sections.size());
    for (const RoadSurfaceSection& section : sections) {
        out << section.startDistance << qint8(section.surface) << section.rollingResistance.value()
            << section.speedLimit;
    }
}

std::vector<RoadSurfaceSection> readRoadSurfaces(QDataStream& in)
{
    std::vector<RoadSurfaceSection> sections;
    const qint32 count = readCount(in, minRoadSurfaceBytes);
    sections.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double start = 0.0, coefficient = 0.0, speedLimit = 0.0;
        qint8 surface = 0;
        in >> start >> surface >> coefficient >> speedLimit;
        // Checked before the cast, which would otherwise carry on a surface that does not exist.
        // Unlike a bad coordinate, this condemns the whole file through the stream's status.
        if (surface < 0 || surface >= model::roadSurfaceCount()) {
            in.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        sections.emplace_back(start, model::RoadSurface(surface), model::crr(coefficient), speedLimit);
    }
    return sections;
}

// A file a local route was built from, as it was when the route was stored: the route file
// itself, each of its videos and the other files it was read from. A file that is missing
// has size and time -1.
struct SourceFile {
    QString path;
    qint64 size = -1;
    qint64 modifiedMs = -1;

    friend bool operator==(const SourceFile&, const SourceFile&) = default;
};

SourceFile sourceFileNow(const QString& path)
{
    // A file missing both at saving and at loading compares equal and does not make the route
    // stale; one that appears or vanishes in between does.
    const QFileInfo info(path);
    if (!info.exists())
        return SourceFile{path};
    return SourceFile{path, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

std::vector<SourceFile> sourceFilesOf(const QUrl& routeUrl, const RealLifeVideo& route,
                                      const QStringList& otherSourceFiles)
{
    std::vector<SourceFile> files{sourceFileNow(routeUrl.toLocalFile())};
    for (const VideoInformation& video : route.videoInformations()) {
        if (video.url().isLocalFile())
            files.push_back(sourceFileNow(video.url().toLocalFile()));
    }
    for (const QString& path : otherSourceFiles)
        files.push_back(sourceFileNow(path));
    return files;
}

// Written after the last part of the layout, where a reader of the plain layout stops.
void writeSourceFiles(QDataStream& out, const std::vector<SourceFile>& files)
{
    out << qint32(files.size());
    for (const SourceFile& file : files)
        out << file.path << file.size << file.modifiedMs;
}

std::vector<SourceFile> readSourceFiles(QDataStream& in)
{
    std::vector<SourceFile> files;
    const qint32 count = readCount(in, minSourceFileBytes);
    files.reserve(std::size_t(count));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SourceFile file;
        in >> file.path >> file.size >> file.modifiedMs;
        files.push_back(file);
    }
    return files;
}

// A route file or video replaced since the route was stored, also by a copy that keeps an
// older time or a file of the same time and another size, makes the stored route stale.
bool sourceFilesChanged(const std::vector<SourceFile>& files)
{
    // Each file is looked up anew, and the search stops at the first difference: 1000 bytes at
    // saving and 1200 now is enough, even with equal times. The contents are not read.
    return std::any_of(files.begin(), files.end(),
                       [](const SourceFile& file) { return sourceFileNow(file.path) != file; });
}

QString urlWithoutQuery(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery).toString();
}

} // namespace

// Gives the path whether or not the file exists, and creates the folder on the way, so loading may
// create it too. A local "alps.gpx" becomes "local-alps.gpx-", 16 hex digits and ".rlvdat"; a URL
// ending in "1234" that is not local becomes "vl-1234.rlvdat", so its last path segment alone must
// tell such routes apart.
QString rlvCacheFilePath(const QString& cacheRoot, const QUrl& routeUrl)
{
    const QString folder = QStringLiteral("%1/rlv").arg(cacheRoot);
    QDir().mkpath(folder);
    const QString fileName = routeUrl.fileName(QUrl::FullyDecoded);
    // With several strings, arg() replaces the markers in one pass, so a file name that itself
    // contains "%2" is kept as it is.
    if (routeUrl.isLocalFile())
        return QStringLiteral("%1/local-%2-%3.rlvdat").arg(folder, fileName, pathHash(routeUrl));
    return QStringLiteral("%1/vl-%2.rlvdat").arg(folder, fileName);
}

// Each refusal gives a default-constructed route, as does a missing file. The cheap tests come
// first: presence and age, then magic and version, then the parts, and last the source files.
RealLifeVideo loadRlvCache(const QString& cacheRoot, const QUrl& routeUrl)
{
    const QString path = rlvCacheFilePath(cacheRoot, routeUrl);
    const QFileInfo cacheInfo(path);
    if (!cacheInfo.exists())
        return RealLifeVideo();

    const bool local = routeUrl.isLocalFile();
    if (local) {
        const QFileInfo routeInfo(routeUrl.toLocalFile());
        // Equal times pass here; the source file records read further down decide such cases by
        // size and exact time.
        if (routeInfo.lastModified() > cacheInfo.lastModified()) {
            qCDebug(lcImporter) << "Cache file is stale for" << routeInfo.fileName();
            return RealLifeVideo();
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcImporter) << "Cache load failed -- cannot open" << path << ":" << file.errorString();
        return RealLifeVideo();
    }
    QDataStream in(&file);
    in.setVersion(streamVersion);

    qint32 magic = 0;
    in >> magic;
    if (in.status() != QDataStream::Ok || magic != cacheMagic) {
        qCDebug(lcImporter) << path << "is not a valid Velo-Rin cache file";
        return RealLifeVideo();
    }
    QString version;
    in >> version;
    // Only the exact version that wrote the file may read it; a newer or older one is refused
    // alike. A change of layout is therefore covered only if the version changes with it.
    if (in.status() != QDataStream::Ok || version != BuildVersion::current().toString()) {
        qCDebug(lcImporter) << "Cache file for" << urlWithoutQuery(routeUrl)
                            << "is for an older version of Velorinox, ignoring.";
        return RealLifeVideo();
    }

    // These calls mirror the write calls in saveRlvCache one for one; swapping two would read one
    // part's bytes as another's, perhaps without an error.
    const RideInformation information = readInformation(in);
    std::vector<VideoInformation> videos = readVideoInformations(in);
    std::vector<model::Course> courses = readCourses(in);
    std::vector<DistanceMappingEntry> mapping = readMapping(in);
    const Profile profile = readProfile(in);
    std::vector<model::PointOfInterest> points = readPointsOfInterest(in);
    std::vector<GeoPosition> positions = readPositions(in);
    std::vector<RoadSurfaceSection> surfaces = readRoadSurfaces(in);
    // Other routes have no such list; reading one would run past the end and fail the load.
    const std::vector<SourceFile> sourceFiles = local ? readSourceFiles(in) : std::vector<SourceFile>();

    // One check serves all the parts, as an error stays in the status until it is reset. It must
    // come before the source files are compared, since their list may be incomplete after an
    // error.
    if (in.status() != QDataStream::Ok) {
        qCWarning(lcImporter) << "Cache load failed -- corrupt or truncated" << cacheInfo.fileName() << "(stream status"
                              << int(in.status()) << "); re-parsing the original";
        return RealLifeVideo();
    }
    if (local && sourceFilesChanged(sourceFiles)) {
        qCDebug(lcImporter) << "Cache file is stale for" << QFileInfo(routeUrl.toLocalFile()).fileName();
        return RealLifeVideo();
    }
    return RealLifeVideo(information, std::move(videos), std::move(courses), std::move(mapping), profile,
                         std::move(points), std::move(positions), std::move(surfaces));
}

bool saveRlvCache(const QString& cacheRoot, const QUrl& routeUrl, const RealLifeVideo& route,
                  const QStringList& otherSourceFiles)
{
    const QString path = rlvCacheFilePath(cacheRoot, routeUrl);

    // Built in memory first, so the target is opened only once the bytes are complete, and their
    // number can be checked against what was written.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(streamVersion);
        out << cacheMagic << BuildVersion::current().toString();
        writeInformation(out, route.information());
        writeVideoInformations(out, route.videoInformations());
        writeCourses(out, route.courses());
        writeMapping(out, route.distanceMapping());
        writeProfile(out, route.profile());
        writePointsOfInterest(out, route.pointsOfInterest());
        if (routeUrl.isLocalFile()) {
            writePositions(out, route.track().entries());
            writeRoadSurfaces(out, route.roadSurfaceSections());
            writeSourceFiles(out, sourceFilesOf(routeUrl, route, otherSourceFiles));
        } else {
            // Two zero counts stand for empty positions and surfaces, so the loader can make the
            // same two calls for each kind of route. Track and surfaces are thus kept for local
            // routes only.
            out << qint32(0) << qint32(0);
        }
    }

    // Written aside and renamed over the old file, so an import running at the same time,
    // or a crash half-way, never leaves a cut file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcImporter) << "Cache save failed -- cannot open for writing" << path << ":" << file.errorString();
        return false;
    }
    // The commit runs only when all bytes were taken. Leaving without one makes QSaveFile discard
    // what it wrote, so the earlier cache file remains.
    if (file.write(bytes) != bytes.size() || !util::commitWhole(file)) {
        qCWarning(lcImporter) << "Cache save failed -- cannot write" << path << ":" << file.errorString();
        return false;
    }
    return true;
}

// True when there was a cache file to remove, false when the folder is empty or missing; the
// results of the single removals do not count. The name filter leaves other files alone.
bool clearRlvCache(const QString& cacheRoot)
{
    QDir folder(QStringLiteral("%1/rlv").arg(cacheRoot));
    const QStringList files = folder.entryList({QStringLiteral("*.rlvdat")}, QDir::Files);
    for (const QString& name : files)
        folder.remove(name);
    return !files.isEmpty();
}

} // namespace velorin::importer
