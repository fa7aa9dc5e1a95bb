#pragma once

#include "importer/xmlroutesupport.h"
#include "model/reallifevideo.h"

#include <QObject>
#include <QUrl>

#include <vector>

class QXmlStreamReader;

namespace velorin::importer {

// Reads a Virtual Training ride file, which carries the frame rate and the frame to
// distance mapping itself, beside named segments (the courses), texts at distances
// (points of interest), an altitude profile and a geographic track. One reader serves
// one file.
class VirtualTrainingFileParser : public QObject {
    Q_OBJECT

public:
    struct MappingSample {
        double frame = 0.0;
        double distance = 0.0; // m
    };

    explicit VirtualTrainingFileParser(std::vector<QUrl> videoFiles, QObject* parent = nullptr);

    // The route, or the default route (not valid) when the file cannot be read.
    RealLifeVideo parse(const QUrl& url) const;

    static std::vector<ProfileEntry> buildProfileEntries(const std::vector<AltitudeSample>& samples);
    // Samples whose whole frames do not advance have no metres per frame and add no
    // entry; a route left without entries cannot be mapped and is not valid.
    static std::vector<DistanceMappingEntry> buildDistanceMapping(const std::vector<MappingSample>& samples);
    // A segment over the whole profile becomes the course of the whole route.
    static std::vector<model::Course> adjustCourses(double totalDistance, const std::vector<model::Course>& segments);

private:
    RealLifeVideo readRide(const QUrl& url, QXmlStreamReader& reader) const;
    QUrl findVideoFile(const QString& name, const QUrl& routeFile) const;
    static std::vector<AltitudeSample> readAltitudes(QXmlStreamReader& reader);
    static std::vector<model::Course> readSegments(QXmlStreamReader& reader);
    static std::vector<MappingSample> readMappings(QXmlStreamReader& reader);
    static std::vector<model::PointOfInterest> readInformations(QXmlStreamReader& reader);
    static std::vector<GeoPosition> readPositions(QXmlStreamReader& reader);

    std::vector<QUrl> m_videoFiles;
};

} // namespace velorin::importer
