#pragma once

#include "model/reallifevideo.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <vector>

// What the home page shows, made from the service's home feed and posts and from the
// catalogue in memory: plain maps and lists for the page to bind to. The service computes
// every level, ring, explorer and challenge figure; these only turn raw values into texts.
// Translated texts are the home backend's.
namespace velorin::dadozarev::home {

// The rows of one accepted home feed.
struct Feed {
    QVariantList recentRides;
    QVariantList challenges;
    QVariantList posts;
    QVariantMap level;
    QVariantMap explorer;
    int rideAnnouncements = 0;
};

// The most rows of each of the feed's lists that are read: the page lays every row out.
inline constexpr qsizetype maximumFeedRows = 100;

// The feed's "home" object read whole; missing or mistyped members read as empty, 0 or
// false, and no row is dropped but those beyond maximumFeedRows.
Feed feedFrom(const QJsonObject& home);

QVariantMap recentRideRow(const QJsonObject& ride);
QVariantMap challengeRow(const QJsonObject& challenge);
QVariantMap postRow(const QJsonObject& post);
// The post of the article reader; its body is passed on as it came.
QVariantMap articleMap(const QJsonObject& post);

// "1 h 2 min" for 3725 s, "59 min" below an hour, in whole minutes; a negative time reads as
// none.
QString durationText(int seconds);
// The ride-time estimate: empty for none, "~29 min" below an hour, "~1:30" from an hour on,
// always to the nearest minute.
QString rideTimeText(int seconds);
// "12,230 Rings", "1 Ring".
QString ringsText(int rings);
// "Big ride" for "Big", and the like for the five tiers; empty for anything else.
QString tierText(const QString& tier);
// The label and colour of a post's type.
QString postLabel(const QString& type);
QString postColor(const QString& type);

// The seconds a route takes the rider; without one, the time the catalogue states.
using RideSeconds = std::function<int(const RealLifeVideo& route)>;

// The route's card: id, name, facts, rating, picture, figures and catalogue facts.
QVariantMap rideCard(const RealLifeVideo& route, const RideSeconds& rideSeconds = {});
// The difficulty text and colour and the flag's country of a row's route, or empty texts
// when the route is missing (null) or invalid.
void addCatalogueFacts(QVariantMap& row, const RealLifeVideo* route);

// The home page's lists from the catalogue.
struct CatalogueLists {
    static constexpr int cardsPerList = 5;
    static constexpr int leastPopularity = 25;

    QVariantList scheduledRides;
    int scheduledCount = 0;
    QVariantList topRatedNotDone;
    QVariantMap heroRide;
    // The first route of each asked-for id that the catalogue holds.
    QHash<int, RealLifeVideo> routes;
};

// One walk over the catalogue in its order: the first five scheduled rides and their count,
// the five best-rated popular rides the rider has not done nor ridden lately, the hero (the
// latest release, else the first scheduled, else the first top-rated card), and the routes
// of the ids asked for.
CatalogueLists catalogueLists(const std::vector<RealLifeVideo>& catalogue, const QSet<int>& recentlyRidden,
                              const QSet<int>& wantedRoutes, const RideSeconds& rideSeconds = {});

} // namespace velorin::dadozarev::home
