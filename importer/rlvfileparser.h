#pragma once

#include "importer/rlvfilelayout.h"
#include "importer/videoinformationfunction.h"
#include "model/reallifevideo.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

class QFile;
class QIODevice;

namespace velorin::importer {

// One message of a route's command list. Only the text reaches the route; the image
// of an image message is located so that a later view can show it.
struct RlvCommand {
    QString text;
    QString imageFile;

    friend bool operator==(const RlvCommand&, const RlvCommand&) = default;
};

// Reads a local real-life video route: the RLV file with the video's name, the frame to
// distance table, the info boxes and the course segments; the PGMF slope program of the
// same base name beside it; and the info-box messages of the route's command list in a
// folder beside the video. Built per route file from the files the folder scan found.
class RlvFileParser {
public:

    RlvFileParser(const std::vector<QUrl>& pgmfFiles, std::vector<QUrl> videoFiles,
                  VideoInformationFunction videoInformationReader);

    // The route, or the default route (not valid) when the files cannot be used.
    RealLifeVideo readRlvFile(const QUrl& rlvUrl) const;

    // The PGMF file of the same base name (case-sensitive) nearest the RLV file, or an empty URL.
    QUrl pgmfUrlFor(const QFile& rlvFile) const;
    // The candidate video that the name stored in the RLV file designates, the one nearest
    // the RLV file when several do; or an empty URL.
    QUrl findRlvVideoFile(const QString& storedName, const QUrl& rlvUrl = QUrl()) const;
    // The video's information as the video information reader gives it; its frame rate
    // wins over the one the route file states.
    VideoInformation checkRlvVideoFrameRate(const QUrl& videoUrl, const RlvGeneralRecord& general) const;

private:
    QHash<QString, std::vector<QUrl>> m_pgmfFiles;
    std::vector<QUrl> m_videoFiles;
    VideoInformationFunction m_videoInformationReader;
};

// A slope program integrated into altitudes, in single precision as the program's own
// player does. Any other program kind, a wrong fingerprint or a damaged file give a
// profile without entries.
Profile readPgmfProfile(QIODevice& pgmfFile);

// Running distances from the frame/distance records: each record's metres per frame
// hold from its frame to the next record's.
std::vector<DistanceMappingEntry> accumulateRlvMapping(const std::vector<RlvFrameDistanceRecord>& records);

// Stretches the mapping so the video ends where the profile ends. Mappings of fewer
// than three entries are kept as they are. Empty when the video's length cannot be
// computed (zero or not finite): such a route cannot be mapped.
std::optional<std::vector<DistanceMappingEntry>> scaleMappingToProfile(std::vector<DistanceMappingEntry> entries,
                                                                       double profileTotalDistance,
                                                                       qint64 videoFrameCount);

// Distance at a video frame, extrapolated beyond either end of the mapping; nothing for
// an empty mapping.
std::optional<double> distanceAtFrame(qint64 frame, const std::vector<DistanceMappingEntry>& entries);

// The info boxes paired by position with the messages of the route's command list.
std::vector<model::PointOfInterest> readRlvPointsOfInterest(const std::vector<RlvInfoBox>& infoBoxes,
                                                            const std::vector<DistanceMappingEntry>& mapping,
                                                            const QString& videoFolder, const QString& routeName);
QFileInfo findRlvCommandList(const QDir& routeFolder);
std::vector<RlvCommand> readRlvCommands(const QFileInfo& commandList, const QDir& routeFolder);
RlvCommand parseRlvCommand(const QString& line, const QDir& routeFolder);

} // namespace velorin::importer
