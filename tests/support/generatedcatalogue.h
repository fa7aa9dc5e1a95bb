#pragma once

#include "model/geoposition.h"
#include "model/profile.h"
#include "model/reallifevideo.h"

#include <QDate>
#include <QGeoCoordinate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace velorin::test {

// What a catalogue route is made of; everything else of the route is fixed. Every member
// has an initialiser, so a designated initialiser may name only the ones it sets.
struct CatalogueRouteSpec {
    int id = 1;
    QString name = QStringLiteral("Route");
    QString country{};
    int difficulty = 0;
    QDate releaseDate{};
    int popularity = 0;
    float rating = 0.0f;
    int bikeKind = 0;                 // 0 road, 1 mountain, 2 gravel
    double length = 10000.0;          // m
    double elevationGain = 100.0;     // m, climbed on the first half, ridden flat afterwards
    bool completed = false;
    bool favorite = false;
    bool scheduled = false;
    int rideType = RideTypeWeb;
    QUrl imageUrl{};                  // the route's photo, none when empty
    int videoWidth = 0;               // px of the route's one video; 0 leaves it unknown
    // The track's points, none when empty.
    std::vector<QGeoCoordinate> track{};
};

inline CatalogueRouteSpec catalogueSpec(int id, const QString& name)
{
    CatalogueRouteSpec spec;
    spec.id = id;
    spec.name = name;
    return spec;
}

// A valid route of the catalogue made up here, with one video and a simple profile: a
// steady climb of the given gain to the middle, then flat to the end.
inline RealLifeVideo catalogueRoute(const CatalogueRouteSpec& spec)
{
    RideInformation information(spec.id, QStringLiteral("route%1.vlrt").arg(spec.id), spec.name, QString(),
                                spec.country, spec.releaseDate, spec.imageUrl, spec.difficulty, 0, spec.favorite,
                                spec.popularity, spec.rating, spec.completed, spec.scheduled, spec.rideType, QUrl(),
                                false, false, spec.bikeKind, 15.0);
    const double half = spec.length / 2.0;
    const double slope = half > 0.0 ? spec.elevationGain / half * 100.0 : 0.0;
    std::vector<ProfileEntry> profile{ProfileEntry(0.0, slope, 100.0), ProfileEntry(half, 0.0, 100.0 + spec.elevationGain),
                                      ProfileEntry(spec.length, 0.0, 100.0 + spec.elevationGain)};
    std::vector<GeoPosition> track;
    for (std::size_t i = 0; i < spec.track.size(); ++i)
        track.emplace_back(spec.length * double(i) / double(std::max<std::size_t>(1, spec.track.size() - 1)), -1.0,
                           spec.track[i]);
    const QUrl videoUrl(QStringLiteral("https://video.invalid/%1.mp4").arg(spec.id));
    const VideoInformation video =
        spec.videoWidth > 0 ? VideoInformation(videoUrl, QUrl(), 0, QString(), 30.0, QString(), spec.id, 0, 0, 1000000, 0,
                                               QByteArray(), false, spec.videoWidth)
                            : VideoInformation::fromUrlRateAndSize(videoUrl, 30.0, 1000000);
    return RealLifeVideo(information, {video}, {}, {DistanceMappingEntry(0.0, 0, 0.3)}, Profile(1, std::move(profile)),
                         {}, std::move(track), {});
}

// A large catalogue of made-up routes with names the way the service's read ("Passo dello
// Stelvio Part 3"), every field spread over its range, and no two names alike, in no
// particular order.
inline std::vector<RealLifeVideo> generatedCatalogue(int count)
{
    static const QStringList kinds{QStringLiteral("Passo"), QStringLiteral("Col de"), QStringLiteral("Alpe"),
                                   QStringLiteral("Monte"), QStringLiteral("Lago di"), QStringLiteral("Tour of"),
                                   QStringLiteral("Côte de"), QStringLiteral("Gravel loop at")};
    static const QStringList places{QStringLiteral("Stelvio"),   QStringLiteral("Galibier"), QStringLiteral("Huez"),
                                    QStringLiteral("Zoncolan"),  QStringLiteral("Garda"),    QStringLiteral("Flanders"),
                                    QStringLiteral("Ventoux"),   QStringLiteral("Tourmalet"), QStringLiteral("Mortirolo"),
                                    QStringLiteral("Grappa"),    QStringLiteral("Madeleine"), QStringLiteral("Gavia"),
                                    QStringLiteral("Izoard"),    QStringLiteral("Aubisque"), QStringLiteral("Bondone"),
                                    QStringLiteral("Annecy")};
    static const QStringList countries{QStringLiteral("Italy"),   QStringLiteral("France"),
                                       QStringLiteral("Belgium"), QStringLiteral("Spain"),
                                       QStringLiteral("Côte d'Ivoire"), QStringLiteral("Switzerland")};
    std::vector<RealLifeVideo> routes;
    routes.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Spread by multiplying with numbers prime to the ranges, so neighbours differ.
        CatalogueRouteSpec spec;
        spec.id = 10000 + i;
        spec.name = QStringLiteral("%1 %2 Part %3")
                        .arg(kinds[(i * 3) % kinds.size()], places[(i * 7) % places.size()])
                        .arg(i + 1);
        spec.country = countries[(i * 5) % countries.size()];
        spec.difficulty = (i * 389) % 1800;
        spec.releaseDate = QDate(2015, 1, 1).addDays((i * 733) % 4000);
        spec.popularity = (i * 97) % 10000;
        spec.rating = float((i * 13) % 50) / 10.0f;
        spec.bikeKind = spec.name.startsWith(QLatin1String("Gravel")) ? 2 : (i % 11 == 0 ? 1 : 0);
        spec.length = 3000.0 + double((i * 4099) % 60000);
        spec.elevationGain = double((i * 211) % 2500) + 0.25 * double(i % 4);
        spec.completed = i % 3 == 0;
        spec.favorite = i % 7 == 0;
        spec.scheduled = i % 17 == 0;
        spec.track = {QGeoCoordinate(45.0 + (i % 100) * 0.01, 7.0 + (i % 37) * 0.01)};
        routes.push_back(catalogueRoute(spec));
    }
    return routes;
}

} // namespace velorin::test
