#pragma once

#include "importer/trackbuilder.h"
#include "importer/videoinformationfunction.h"

#include <QObject>
#include <QUrl>

#include <vector>

class QXmlStreamReader;

namespace velorin::importer {

// Turns a GPX track recorded together with a route video into a route: the track points give
// the geographic route, the distances and the altitude profile, their times tie the video's
// frames to distances, and the program's own "vlnx" extension lists the road surfaces. The
// video is the candidate file with the GPX file's base name.
//
// One parser reads one file on one thread; it keeps nothing between calls. Every failure
// gives the empty route, which is not valid, and one line in the importer's log.
class GpxFileParser : public QObject {
    Q_OBJECT

public:
    GpxFileParser(std::vector<QUrl> videoFiles, VideoInformationFunction videoInformationReader,
                  QObject* parent = nullptr);
    ~GpxFileParser() override;

    RealLifeVideo parse(const QUrl& gpxFile);

    // The build step shared with the control-file reader, which decodes its own points.
    RealLifeVideo buildRealLifeVideo(const RideInformation& information, const track::TrackPoints& trackPoints,
                                     const std::vector<RoadSurfaceSection>& surfaceSections,
                                     const std::vector<VideoInformation>& videoInformations) const;
    static std::vector<GeoPosition> prunePositions(const track::TrackPoints& points);

private:
    // What the file holds: the last track's points with their ground speeds, and the surfaces.
    struct GpxTrack {
        track::TrackPoints points;
        track::GroundSpeeds groundSpeeds;
        std::vector<RoadSurfaceSection> surfaceSections;
    };

    QUrl findVideoFile(const QUrl& gpxFile) const;
    GpxTrack readGpxDocument(QXmlStreamReader& reader, const RideInformation& information) const;
    void readTrackPoints(QXmlStreamReader& reader, GpxTrack& track) const;
    // text holds each value as it is read; one buffer serves all points.
    void readTrackPoint(QXmlStreamReader& reader, GpxTrack& track, QString& text) const;
    std::vector<RoadSurfaceSection> readSurfaceExtension(QXmlStreamReader& reader,
                                                         const RideInformation& information) const;
    RoadSurfaceSection readSurfaceSection(QXmlStreamReader& reader, const RideInformation& information) const;

    std::vector<QUrl> m_videoFiles;
    VideoInformationFunction m_videoInformationReader;
};

} // namespace velorin::importer
