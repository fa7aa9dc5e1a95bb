#pragma once

#include "model/cyclingphysics.h"
#include "model/profile.h"
#include "model/reallifevideo.h"

#include <QString>

#include <cmath>
#include <vector>

namespace velorin::test {

// A rolling route of the given length, made up here rather than read from any route file:
// a profile point every 100 m with slopes between -6 % and +8 % that change by the
// kilometre, a road surface that changes every 2.5 km (asphalt, gravel, cobbles), and one
// video.
// Header-only so that tests and benchmarks of every room above the model can use it.
inline RealLifeVideo generatedRollingRoute(double lengthMetres, const QString& name = QStringLiteral("Generated"),
                                           int rideType = RideTypeWeb, int bikeKind = 0)
{
    std::vector<ProfileEntry> profile;
    double altitude = 200.0;
    for (double distance = 0.0; distance < lengthMetres + 100.0; distance += 100.0) {
        const double at = std::min(distance, lengthMetres);
        const double slope = 1.0 + 7.0 * std::sin(at / 1000.0 * 0.9);
        profile.emplace_back(at, slope, altitude);
        altitude += slope;
        if (at >= lengthMetres)
            break;
    }
    std::vector<RoadSurfaceSection> sections;
    const model::RoadSurface surfaces[] = {model::RoadSurface::ASPHALT, model::RoadSurface::GRAVEL,
                                           model::RoadSurface::COBBLESTONES_HARD};
    int index = 0;
    for (double start = 0.0; start < lengthMetres; start += 2500.0, ++index) {
        const model::RoadSurface surface = surfaces[index % 3];
        sections.emplace_back(start, surface, model::rollingResistanceFor(bikeKind, surface),
                              model::maxSpeedForSurface(surface));
    }
    RideInformation information(QStringLiteral("generated.vlrt"), name, QString(), rideType);
    information.id = 1000 + int(lengthMetres / 1000.0);
    information.bikeKind = bikeKind;
    // One video and a mapping make it a valid route, equal to another built with the same name.
    const VideoInformation video = VideoInformation::fromUrlRateAndSize(
        QUrl(QStringLiteral("https://video.invalid/%1.mp4").arg(information.id)), 30.0, 1000000);
    return RealLifeVideo(information, {video}, {}, {DistanceMappingEntry(0.0, 0, 0.3)}, Profile(1, std::move(profile)),
                         {}, {}, std::move(sections));
}

// A valid route around the given profile points, with one video; the id and file name make
// its key in the picture caches.
inline RealLifeVideo routeWithProfile(std::vector<ProfileEntry> entries, int id = 7,
                                      const QString& sourceFile = QStringLiteral("profile.vlrt"))
{
    RideInformation information(sourceFile, QStringLiteral("Profile %1").arg(id), QString(), RideTypeWeb);
    information.id = id;
    const VideoInformation video = VideoInformation::fromUrlRateAndSize(
        QUrl(QStringLiteral("https://video.invalid/%1.mp4").arg(id)), 30.0, 1000000);
    return RealLifeVideo(information, {video}, {}, {DistanceMappingEntry(0.0, 0, 0.3)}, Profile(1, std::move(entries)),
                         {}, {}, {});
}

} // namespace velorin::test
