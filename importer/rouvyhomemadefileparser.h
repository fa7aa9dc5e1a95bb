#pragma once

#include "importer/videoinformationfunction.h"
#include "importer/xmlroutesupport.h"
#include "model/reallifevideo.h"

#include <QObject>
#include <QUrl>

#include <vector>

class QXmlStreamReader;

namespace velorin::importer {

// Reads a home-made XML course file: name, description, the video's file name, altitude
// points with the geographic track, and video points that tie distance to video time.
// The frame mapping comes from those times and the frame rate of the video, read with
// the injected function. One reader serves one file.
class RouvyHomeMadeFileParser : public QObject {
    Q_OBJECT

public:

    struct AltitudePoint {
        double distance = 0.0;
        double latitude = 0.0;
        double longitude = 0.0;
        double altitude = 0.0;
    };

    struct VideoPoint {
        double distance = 0.0;  // m
        double videoTime = 0.0; // s
    };

    // videoFiles is kept by reference and must outlive the reader.
    RouvyHomeMadeFileParser(const std::vector<QUrl>& videoFiles, VideoInformationFunction videoInformationReader,
                            QObject* parent = nullptr);

    // The route, or the default route (not valid) when the file cannot be read.
    RealLifeVideo parse(const QUrl& url) const;

    static Profile buildProfile(const std::vector<AltitudePoint>& points);
    static std::vector<GeoPosition> buildGeoPositions(const std::vector<AltitudePoint>& points);
    // Pairs that share a video time, or a frame rate of 0, have no metres per frame and
    // add no entry; a route left without entries cannot be mapped and is not valid.
    static std::vector<DistanceMappingEntry> buildDistanceMapping(const std::vector<VideoPoint>& points,
                                                                  double frameRate);

private:
    RealLifeVideo readRide(const QUrl& url, QXmlStreamReader& reader) const;
    static std::vector<AltitudePoint> readAltitudePoints(QXmlStreamReader& reader);
    static std::vector<VideoPoint> readVideoPoints(QXmlStreamReader& reader);
    QUrl findVideoFile(const QString& name, const QUrl& routeFile) const;

    const std::vector<QUrl>& m_videoFiles;
    VideoInformationFunction m_videoInformationReader;
};

} // namespace velorin::importer
