/*
 * Builds a route from an RLV file, the PGMF program with the same base name, the video the RLV
 * file names and a command list found beside that video. readRlvFile leads: it reads the slope
 * profile first, because the profile's total distance is what the frame mapping is scaled to, then
 * the RLV blocks, the video, the courses, the mapping and the points of interest. Without a usable
 * profile, RLV file or mapping the result is a default RealLifeVideo, while a missing video or
 * command list does not by itself end the import. Reading leaves the parser's file lists
 * unchanged.
 */
#include "importer/rlvfileparser.h"

#include "core/logging.h"
#include "importer/companionfiles.h"
#include "importer/coursebounds.h"
#include "importer/trackbuilder.h"
#include "model/fuzzycompare.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <optional>

namespace velorin::importer {

namespace {

constexpr int commandMessageType = 4;
constexpr qint64 commandDisplaySeconds = 6;
// The prefix a line must start with to count as a command; its length is also where the command's
// text begins.
const QString commandPrefix = QStringLiteral("TEXT(\"");
const QString imageTag = QStringLiteral("<img src=\"");

// The file name up to its first dot: "Road.Ride.avi" is "Road".
QString baseNameOf(const QUrl& url)
{
    return url.fileName(QUrl::FullyDecoded).section(QLatin1Char('.'), 0, 0);
}

// For log messages only. Profiles can be read from any QIODevice, and one that is not a file gives
// an empty name.
QString deviceName(const QIODevice& device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return file->fileName();
    return QString();
}

// The first of the two spellings that can be entered; a route folder copied from a
// case-insensitive file system may hold either.
std::optional<QDir> enterSubfolder(const QDir& folder, const QString& name, const QString& otherName)
{
    for (const QString& candidate : {name, otherName}) {
        QDir subfolder(folder.filePath(candidate));
        // A folder that exists but cannot be read is passed over like a missing one, so the other
        // spelling still gets its turn.
        if (subfolder.exists() && subfolder.isReadable())
            return subfolder;
    }
    return std::nullopt;
}

} // namespace

RlvFileParser::RlvFileParser(const std::vector<QUrl>& pgmfFiles, std::vector<QUrl> videoFiles,
                             VideoInformationFunction videoInformationReader)
    : m_videoFiles(std::move(videoFiles)), m_videoInformationReader(std::move(videoInformationReader))
{
    // Programs of the same base name from different folders are collected under one key;
    // pgmfUrlFor picks among them for each RLV file.
    for (const QUrl& pgmf : pgmfFiles)
        m_pgmfFiles[baseNameOf(pgmf)].push_back(pgmf);
}

QUrl RlvFileParser::pgmfUrlFor(const QFile& rlvFile) const
{
    // QFileInfo::baseName also stops at the first dot, so it yields the same kind of key as the
    // constructor stored. The lookup is case-sensitive.
    const auto found = m_pgmfFiles.constFind(QFileInfo(rlvFile).baseName());
    if (found == m_pgmfFiles.constEnd())
        return QUrl();
    // The names already agree through the key, so the predicate accepts every candidate and only
    // nearness to the RLV file decides.
    return nearestMatchingFile(QUrl::fromLocalFile(QFileInfo(rlvFile).absoluteFilePath()), *found,
                               [](const QUrl&) { return true; });
}

QUrl RlvFileParser::findRlvVideoFile(const QString& storedName, const QUrl& rlvUrl) const
{
    // The name was stored on Windows, so only a backslash separates folders.
    const QString lastPart = storedName.section(QLatin1Char('\\'), -1);
    const qsizetype lastDot = lastPart.lastIndexOf(QLatin1Char('.'));
    // Both sides are lowered before comparing, so a stored "D:\Films\RIDE.AVI" finds "Ride.avi".
    const QString normalised = (lastDot < 0 ? lastPart : lastPart.left(lastDot)).toLower();
    const QUrl found = nearestMatchingFile(rlvUrl, m_videoFiles, [&normalised](const QUrl& candidate) {
        return baseNameOf(candidate).toLower() == normalised;
    });
    if (!found.isEmpty())
        return found;
    qCDebug(lcImporter) << "video file" << storedName << "not found. Normalized file name = " << lastPart;
    return QUrl();
}

// Besides comparing the rates, this is where the video's information is obtained: from the prober
// if one was given, otherwise from the URL alone. A differing rate is only logged, and the video's
// own information is returned either way. The URL may be empty when no video was found.
VideoInformation RlvFileParser::checkRlvVideoFrameRate(const QUrl& videoUrl, const RlvGeneralRecord& general) const
{
    VideoInformation information =
        m_videoInformationReader ? m_videoInformationReader(videoUrl) : VideoInformation::fromUrl(videoUrl);
    const double videoRate = information.frameRate();
    const double rlvRate = general.frameRate;
    if (!model::fuzzyEqual(videoRate, rlvRate)) {
        qCDebug(lcImporter) << "Extracted video information frame rate" << videoRate
                            << "is not the same as frame rate from rlv file" << rlvRate;
    }
    return information;
}

RealLifeVideo RlvFileParser::readRlvFile(const QUrl& rlvUrl) const
{
    QFile rlvFile(rlvUrl.toLocalFile());
    if (!rlvFile.open(QIODevice::ReadOnly))
        return RealLifeVideo();

    // The program is found and read before any RLV block, so a route without a profile is given up
    // early.
    const QUrl pgmfUrl = pgmfUrlFor(rlvFile);
    QFile pgmfFile(pgmfUrl.toLocalFile());
    if (pgmfUrl.isEmpty() || !pgmfFile.open(QIODevice::ReadOnly)) {
        qCDebug(lcImporter) << "No pgmf file found for" << rlvFile.fileName();
        return RealLifeVideo();
    }
    const Profile profile = readPgmfProfile(pgmfFile);
    // Covers a damaged program, one of another kind than slope, and one whose records were all
    // refused, since each of these comes back from readPgmfProfile without entries.
    if (profile.entries().isEmpty()) {
        qCDebug(lcImporter) << "Empty profile, will not continue importing" << pgmfFile.fileName();
        return RealLifeVideo();
    }

    const QString routeName = QFileInfo(rlvFile).baseName();
    RlvFileContent content;
    BoundedBinaryReader reader(rlvFile);
    switch (readRlvBlocks(reader, content)) {
    case BlockFileResult::Read:
        break;
    case BlockFileResult::WrongFingerprint:
        qCDebug(lcImporter) << "RLV file does not have valid signature" << rlvFile.fileName();
        return RealLifeVideo();
    case BlockFileResult::Damaged:
        qCDebug(lcImporter) << "RLV file is damaged (a count or size beyond its data)" << rlvFile.fileName();
        return RealLifeVideo();
    }

    VideoInformation videoInformation;
    // Without a general block there is no stored video name to search for, so the video
    // information stays at its default and its empty URL is tested further down.
    if (content.general) {
        videoInformation =
            checkRlvVideoFrameRate(findRlvVideoFile(content.general->videoName, rlvUrl), *content.general);
    }

    std::vector<model::Course> courses;
    courses.reserve(content.courseSegments.size());
    // Points into content.courseSegments, which must not change until the warning below has been
    // written.
    const RlvCourseSegmentRecord* firstRefused = nullptr;
    for (const RlvCourseSegmentRecord& segment : content.courseSegments) {
        // A course from or to a distance that is no number has no stretch of road to ride.
        if (!std::isfinite(segment.startDistance) || !std::isfinite(segment.endDistance)) {
            firstRefused = firstRefused ? firstRefused : &segment;
            continue;
        }
        courses.push_back(model::Course::part(segment.name, segment.startDistance, segment.endDistance));
    }
    if (firstRefused) {
        // Each segment was either added or refused, so the difference in size is the number
        // refused: 5 segments and 3 courses mean 2. The count has to be taken before the courses
        // are moved into the route.
        qCWarning(lcImporter).nospace() << "RLV file " << rlvFile.fileName() << ": "
                                        << content.courseSegments.size() - courses.size() << " of "
                                        << content.courseSegments.size() << " course segments refused, the first from "
                                        << firstRefused->startDistance << " m to " << firstRefused->endDistance << " m";
    }

    // Scaling comes before the points of interest are placed, so that their distances are measured
    // along the profile and not along the unscaled video.
    const auto mapping = scaleMappingToProfile(accumulateRlvMapping(content.frameDistances), profile.totalDistance(),
                                               videoInformation.frameCount());
    if (!mapping) {
        qCDebug(lcImporter) << "RLV video length is zero, frames cannot be mapped to the profile"
                            << rlvFile.fileName();
        return RealLifeVideo();
    }

    // Without a video there is no folder to look for the command list in; the folder
    // of an empty path would be whatever the program's working folder happens to be.
    std::vector<model::PointOfInterest> pointsOfInterest;
    // The route keeps its profile, mapping and courses without a video; only the points of
    // interest are left out.
    if (!videoInformation.url().isEmpty()) {
        const QString videoFolder = QFileInfo(videoInformation.url().toLocalFile()).absolutePath();
        pointsOfInterest = readRlvPointsOfInterest(content.infoBoxes, *mapping, videoFolder, routeName);
    }

    RideInformation information(rlvUrl.fileName(QUrl::FullyDecoded), routeName, QString(), RideTypeTacx);
    return RealLifeVideo(information, {videoInformation}, coursesOnTheRoute(std::move(courses), profile.totalDistance()),
                         *mapping, profile,
                         std::move(pointsOfInterest), {}, {});
}

// Lays the program's records end to end, giving each an entry with the distance and altitude at
// which it starts. From 0 m, a record of 100 m at 5 % gives the entry (0, 5, 0), and a following
// one of 200 m at -2 % gives (100, -2, 5), after which the sums stand at 300 m and 1 m. Damaged
// files give an empty Profile.
Profile readPgmfProfile(QIODevice& pgmfFile)
{
    PgmfFileContent content;
    BoundedBinaryReader reader(pgmfFile);
    switch (readPgmfBlocks(reader, content)) {
    case BlockFileResult::Read:
        break;
    case BlockFileResult::WrongFingerprint:
        qCDebug(lcImporter) << "File does not have a valid pgmf signature" << deviceName(pgmfFile);
        return Profile();
    case BlockFileResult::Damaged:
        qCDebug(lcImporter) << "PGMF file is damaged (a count or size beyond its data)" << deviceName(pgmfFile);
        return Profile();
    }

    std::vector<ProfileEntry> entries;
    // A program of another kind yields a Profile that carries its kind but no entries.
    if (content.programKind == rlvlayout::slopeProgramKind) {
        // Single precision throughout, so the altitudes match what the program was made
        // with; the end of the last segment gets no entry of its own.
        float distance = 0.0f;
        float altitude = 0.0f;
        std::size_t refused = 0;
        std::optional<std::size_t> firstRefused;
        entries.reserve(content.program.size());
        for (std::size_t i = 0; i < content.program.size(); ++i) {
            const PgmfProgramRecord& record = content.program[i];
            // The sums are worked out on the side and taken over only once the record is accepted,
            // so a refused record leaves distance and altitude untouched.
            const float nextDistance = distance + record.length;
            const float nextAltitude = altitude + record.slope * 0.01f * record.length;
            // A damaged record would carry every later entry off with it: a length or slope
            // that is no number, a stretch that runs backwards, or one that ends beyond a
            // float or out of all reason above or below the sea. It is left out, and the
            // route goes on from where the record began.
            const bool usable = record.length >= 0.0f && std::isfinite(record.slope) && std::isfinite(nextDistance)
                && std::abs(nextAltitude) <= track::maximumAltitudeMetres;
            // Comparisons with NaN are false, so a NaN length or altitude ends up here as well. A
            // length of zero passes and adds an entry that the next one shares its distance with.
            if (!usable) {
                ++refused;
                if (!firstRefused)
                    firstRefused = i;
                continue;
            }
            entries.emplace_back(distance, record.slope, altitude);
            distance = nextDistance;
            altitude = nextAltitude;
        }
        if (firstRefused) {
            const PgmfProgramRecord& first = content.program[*firstRefused];
            qCWarning(lcImporter).nospace() << "PGMF file " << deviceName(pgmfFile) << ": " << refused << " of "
                                            << content.program.size() << " program records refused, the first ("
                                            << *firstRefused << ") of " << first.length << " m at " << first.slope
                                            << " %";
        }
    }
    return Profile(content.programKind, std::move(entries));
}

std::vector<DistanceMappingEntry> accumulateRlvMapping(const std::vector<RlvFrameDistanceRecord>& records)
{
    std::vector<DistanceMappingEntry> entries;
    if (records.empty())
        return entries;
    entries.reserve(records.size());
    // Starting from the first record's own frame makes its step zero, so the first entry lies at
    // distance 0 even when its frame number is not 0.
    quint32 previousFrame = records.front().frame;
    float previousMetresPerFrame = 0.0f;
    float sum = 0.0f;
    for (const RlvFrameDistanceRecord& record : records) {
        sum += float(quint32(record.frame - previousFrame)) * previousMetresPerFrame;
        entries.emplace_back(sum, record.frame, record.metresPerFrame);
        previousFrame = record.frame;
        previousMetresPerFrame = record.metresPerFrame;
    }
    return entries;
}

// Stretches the mapping so that the end of the video falls on the end of the profile. Both the
// distances and the rates take the same factor, which keeps the distance between two entries in
// step with the rate. Returns nullopt when the length or the factor cannot be used.
std::optional<std::vector<DistanceMappingEntry>> scaleMappingToProfile(std::vector<DistanceMappingEntry> entries,
                                                                       double profileTotalDistance,
                                                                       qint64 videoFrameCount)
{
    // With fewer than three entries the mapping is handed back unscaled, an empty one included;
    // that is not a failure.
    if (entries.size() < 3)
        return entries;
    const DistanceMappingEntry& last = entries.back();
    // If the frame count does not reach beyond the last entry, as with a count of 0, the video is
    // taken to end at that entry.
    const qint64 remainingFrames = videoFrameCount > qint64(last.frame) ? videoFrameCount - qint64(last.frame) : 0;
    // A last entry at frame 300 and 100 m with 0.2 m per frame, in a video of 800 frames, gives
    // 500 * 0.2 + 100 = 200 m. A profile of 210 m then makes the factor 1.05.
    const double videoLength = last.metresPerFrame * double(remainingFrames) + last.distance;
    // A zero length would be divided by, and one that is not finite would spoil every entry.
    if (videoLength == 0.0 || !std::isfinite(videoLength))
        return std::nullopt;
    const double factor = profileTotalDistance / videoLength;
    if (!std::isfinite(factor))
        return std::nullopt;
    for (DistanceMappingEntry& entry : entries) {
        entry.distance *= factor;
        entry.metresPerFrame *= factor;
    }
    return entries;
}

// Starts from the last entry that lies before the frame and goes on at that entry's rate. With
// entries at frame 0 (0 m, 0.5) and frame 100 (50 m, 0.25), frame 180 gives 50 + 80 * 0.25 = 70 m.
// Only an empty mapping gives nullopt.
std::optional<double> distanceAtFrame(qint64 frame, const std::vector<DistanceMappingEntry>& entries)
{
    if (entries.empty())
        return std::nullopt;
    // The fallback when no entry lies before the frame. A frame earlier than the first entry is
    // then reckoned backwards from it and comes out below that entry's distance if the rate is
    // positive.
    const DistanceMappingEntry* found = &entries.front();
    for (const DistanceMappingEntry& entry : entries) {
        // An entry exactly at the frame is not chosen; the one before it, run up to the frame,
        // reaches the same distance in an accumulated mapping: frame 100 above gives 0 + 100 * 0.5
        // = 50 m.
        if (qint64(entry.frame) < frame)
            found = &entry;
    }
    return found->distance + double(frame - qint64(found->frame)) * found->metresPerFrame;
}

// Gives an empty QFileInfo when the folder or the list is missing, which the caller recognises by
// its empty path.
QFileInfo findRlvCommandList(const QDir& routeFolder)
{
    const auto languageFolder = enterSubfolder(routeFolder, QStringLiteral("EN"), QStringLiteral("en"));
    if (!languageFolder)
        return QFileInfo();
    QFileInfo commandList(languageFolder->filePath(QStringLiteral("CmdList.txt")));
    return commandList.isFile() ? commandList : QFileInfo();
}

// Expects a line that starts with commandPrefix; the prefix is cut off by length without looking
// at it again.
RlvCommand parseRlvCommand(const QString& line, const QDir& routeFolder)
{
    RlvCommand command;
    // The closing pair is searched from the start of the line, so "TEXT(")" ends at
    // the prefix's own quote; the text then runs to the end of the line.
    const qsizetype closing = line.indexOf(QStringLiteral("\")"));
    // Also true when there is no closing pair, as indexOf then gives -1. In TEXT("Hello") the pair
    // is at 11 and the prefix is 6 long, so the 5 characters of Hello are taken.
    if (closing < commandPrefix.size())
        command.text = line.mid(commandPrefix.size());
    else
        command.text = line.mid(commandPrefix.size(), closing - commandPrefix.size());

    const qsizetype tag = command.text.indexOf(imageTag);
    if (tag >= 0) {
        const qsizetype nameStart = tag + imageTag.size();
        const qsizetype nameEnd = command.text.indexOf(QLatin1Char('"'), nameStart);
        // A missing closing quote lets the name run to the end of the text, which is what a length
        // of -1 means to mid.
        QString imageName = command.text.mid(nameStart, nameEnd < 0 ? -1 : nameEnd - nameStart);
        // Only the file name is kept, so "pics/a.png" becomes "a.png" and is looked for in the
        // route's own image folder. Without a slash lastIndexOf gives -1, and the name is kept
        // whole from position 0.
        imageName = imageName.mid(imageName.lastIndexOf(QLatin1Char('/')) + 1);
        // The text is cleared only once an image folder is found; otherwise the command keeps its
        // text, tag included. Whether the image itself exists is not tested here.
        if (const auto imageFolder = enterSubfolder(routeFolder, QStringLiteral("Img"), QStringLiteral("img"))) {
            command.imageFile = imageFolder->filePath(imageName);
            command.text.clear();
        }
    }
    return command;
}

// Keeps the commands in file order, which matters because they are later matched to info boxes by
// position. Other lines are skipped and take no position; a list that cannot be opened gives no
// commands.
std::vector<RlvCommand> readRlvCommands(const QFileInfo& commandList, const QDir& routeFolder)
{
    std::vector<RlvCommand> commands;
    QFile file(commandList.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return commands;
    // UTF-8 unless a byte-order mark names another encoding.
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        if (line.startsWith(commandPrefix))
            commands.push_back(parseRlvCommand(line, routeFolder));
    }
    return commands;
}

// An info box says at which frame something is shown and the command list says what, so the first
// box goes with the first command, the second with the second. The list is looked for in a folder
// named after the route, next to the video. Anything missing on the way there gives an empty
// result.
std::vector<model::PointOfInterest> readRlvPointsOfInterest(const std::vector<RlvInfoBox>& infoBoxes,
                                                            const std::vector<DistanceMappingEntry>& mapping,
                                                            const QString& videoFolder, const QString& routeName)
{
    std::vector<model::PointOfInterest> pointsOfInterest;
    // Without frame records no info box has a distance.
    if (infoBoxes.empty() || mapping.empty())
        return pointsOfInterest;
    QDir routeFolder(QDir(videoFolder).filePath(routeName));
    if (!routeFolder.exists() || !routeFolder.isReadable())
        return pointsOfInterest;
    const QFileInfo commandList = findRlvCommandList(routeFolder);
    if (commandList.filePath().isEmpty())
        return pointsOfInterest;
    const std::vector<RlvCommand> commands = readRlvCommands(commandList, routeFolder);
    // With 5 commands and 3 info boxes only the first 3 pairs are made; whichever list is longer,
    // its surplus is dropped.
    const std::size_t count = std::min(commands.size(), infoBoxes.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The distance can be dereferenced without a test because an empty mapping, the one case
        // without a distance, has already returned above.
        pointsOfInterest.emplace_back(commandMessageType, *distanceAtFrame(infoBoxes[i].frame, mapping), QString(),
                                      commands[i].text, commandDisplaySeconds);
    }
    return pointsOfInterest;
}

} // namespace velorin::importer
