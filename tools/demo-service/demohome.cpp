// The demo rider's home feed, a news article and the challenges, so that the home and
// challenges pages of a demo start show filled pages. Dates follow today, so the live
// challenge is always half way through.
#include "tools/demo-service/demoservice.h"

#include "core/webendpoints.h"
#include "services/velorinapiclient.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace velorin::demo {

using test::HttpReply;
using test::HttpRequestRecord;

namespace {

QString isoDay(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate);
}

QString sitePage(const QString& path)
{
    return network::siteUrl(path);
}

QJsonObject recentRide(int recordId, int rideId, const QString& name, int daysAgo, int seconds, double km, double climb,
                       int rings, const QString& tier)
{
    QJsonObject ride{{"recordID", recordId},
                     {"rideID", rideId},
                     {"rideName", name},
                     {"rideDate", QDateTime::currentDateTimeUtc().addDays(-daysAgo).toString(Qt::ISODate)},
                     {"durationSeconds", seconds},
                     {"distanceKm", km},
                     {"elevationM", climb},
                     {"avgPwr", 180 + rideId * 7},
                     {"avgHR", 132 + rideId},
                     {"activityUrl", sitePage(QStringLiteral("/activity/%1").arg(recordId))}};
    if (rings > 0) {
        ride.insert("rings", rings);
        ride.insert("ringsColor", "#f6ad00");
        ride.insert("ringsTextColor", "#1a1a1a");
        ride.insert("ringsTier", tier);
    }
    return ride;
}

QJsonObject liveChallenge()
{
    return {{"challengeID", DemoService::liveChallengeId},
            {"name", "Alpine Spring"},
            {"description", "Ride the great passes of the Alps before the month is out."},
            {"startDate", isoDay(-15)},
            {"lastDay", isoDay(15)},
            {"daysLeft", 15},
            {"totalRides", 4},
            {"doneRides", 1},
            {"hasBadge", false}};
}

QJsonObject board(int riders, const QJsonArray& entries, const QJsonValue& you)
{
    QJsonObject object{{"riders", riders}, {"entries", entries}};
    if (!you.isNull())
        object.insert("you", you);
    return object;
}

QJsonObject boardRow(int rank, const QString& name, int rides, int seconds, double km, double climb, int percent,
                     bool isYou = false)
{
    return {{"rank", rank},         {"name", name},       {"rides", rides},
            {"timeSeconds", seconds}, {"distanceKm", km},  {"elevationM", climb},
            {"percentComplete", percent}, {"isYou", isYou}};
}

} // namespace

QJsonObject DemoService::homeFeed() const
{
    const QJsonArray recentRides{
        recentRide(9001, 2, QStringLiteral("Passo dello Stelvio"), 1, 7420, 24.0, 1800, 12230, QStringLiteral("Epic")),
        recentRide(9002, 5, QStringLiteral("C\u00f4te de la Redoute"), 3, 940, 2.0, 150, 85, QStringLiteral("Short")),
        // A ride without rings, from before the service counted them.
        recentRide(9003, 8, QStringLiteral("Z\u00fcrichsee Ufer"), 9, 3660, 30.0, 80, 0, QString()),
    };
    const QJsonArray news{
        QJsonObject{{"type", "newRide"},
                    {"title", "New ride: Demo Ride"},
                    {"date", isoDay(-2)},
                    {"rideID", rideId},
                    {"slug", "new-ride-demo-ride"},
                    {"country", "Switzerland"},
                    {"distanceKm", 2.0},
                    {"climbM", 60},
                    {"url", sitePage(QStringLiteral("/news/new-ride-demo-ride"))}},
        QJsonObject{{"type", "appRelease"},
                    {"title", "What is new this spring"},
                    {"summary", "Home page, challenges and a calmer catalogue."},
                    {"date", isoDay(-6)},
                    {"slug", QString::fromLatin1(articleSlug)},
                    {"url", sitePage(QStringLiteral("/news/%1").arg(QString::fromLatin1(articleSlug)))}},
        QJsonObject{{"type", "event"},
                    {"title", "Group ride on Sunday"},
                    {"summary", "Join the demo riders on the Lac d'Annecy loop."},
                    {"date", isoDay(-8)},
                    {"slug", "group-ride"}},
    };
    const QJsonObject level{{"index", 3},         {"color", "#206bc4"},   {"textColor", "#ffffff"},
                            {"iconGlyph", "\u2605"}, {"stars", 2},        {"starsPerLevel", 5},
                            {"rings", 12315},     {"nextIndex", 4},       {"nextColor", "#ae3ec9"},
                            {"starPct", 40},      {"toNextStar", 685},    {"toNextLevel", 3685},
                            {"thisWeek", 12315},  {"weekDeltaPct", 18},   {"etaRides", 6},
                            {"etaWeeks", 2}};
    const QJsonObject explorer{{"available", 13}, {"completed", 1}, {"pct", 8}};
    const QJsonObject challenge = liveChallenge();
    return {{"home",
             QJsonObject{{"recentRides", recentRides},
                         {"challenges", QJsonArray{challenge}},
                         {"news", news},
                         {"level", level},
                         {"explorer", explorer}}}};
}

QJsonObject DemoService::post(const QString& slug) const
{
    if (slug != QLatin1String(articleSlug))
        return {};
    const QString body = QStringLiteral(
        "## A home of your own\n\n"
        "The **home page** greets you with your latest rides, the rings they earned and the next challenge.\n\n"
        "- Challenges: live, upcoming and the past year's\n"
        "- A catalogue that remembers your scheduled rides\n\n"
        "Ride the new [Demo Ride](%1) today.").arg(sitePage(QStringLiteral("/ride/1")));
    return {{"post",
             QJsonObject{{"type", "appRelease"},
                         {"title", "What is new this spring"},
                         {"summary", "Home page, challenges and a calmer catalogue."},
                         {"date", isoDay(-6)},
                         {"body", body},
                         {"bodyFormat", "markdown"},
                         {"rideID", rideId},
                         {"rideName", "Demo Ride"},
                         {"url", sitePage(QStringLiteral("/news/%1").arg(QString::fromLatin1(articleSlug)))}}}};
}

QJsonObject DemoService::challengeList() const
{
    const QJsonArray live{liveChallenge()};
    const QJsonArray upcoming{QJsonObject{{"challengeID", 15},
                                          {"name", "Gravel Summer"},
                                          {"startDate", isoDay(20)},
                                          {"lastDay", isoDay(50)},
                                          {"daysLeft", 50},
                                          {"totalRides", 3},
                                          {"doneRides", 0}}};
    const QJsonArray past{QJsonObject{{"challengeID", 9},
                                      {"name", "Winter Base"},
                                      {"startDate", isoDay(-120)},
                                      {"lastDay", isoDay(-90)},
                                      {"totalRides", 5},
                                      {"doneRides", 5},
                                      {"hasBadge", true}}};
    return {{"challenges", QJsonObject{{"live", live}, {"upcoming", upcoming}, {"past", past}}}};
}

QJsonObject DemoService::challenge(int challengeId) const
{
    if (challengeId != liveChallengeId)
        return {};
    QJsonObject challenge = liveChallenge();
    challenge.insert("status", "live");
    challenge.insert("websiteUrl", sitePage(QStringLiteral("/challenge/%1").arg(liveChallengeId)));
    const auto ride = [](int id, const QString& name, int order, double km, double climb, int difficulty,
                         int popularity, double rating, bool completed) {
        return QJsonObject{{"rideID", id},           {"rideName", name},         {"sortOrder", order},
                           {"distanceKm", km},       {"elevationM", climb},      {"difficulty", difficulty},
                           {"popularity", popularity}, {"rating", rating},       {"completed", completed}};
    };
    challenge.insert("rides", QJsonArray{
        ride(2, QStringLiteral("Passo dello Stelvio"), 1, 24.0, 1800, 1650, 980, 4.9, true),
        ride(3, QStringLiteral("Col du Galibier"), 2, 18.0, 1200, 1300, 760, 4.7, false),
        ride(11, QStringLiteral("Hochtor / Gro\u00dfglockner"), 3, 26.0, 1600, 1200, 820, 4.6, false),
        // Not released to the demo catalogue yet.
        ride(77, QStringLiteral("Col de la Bonette"), 4, 23.5, 1590, 1500, 0, 0.0, false),
    });
    const QJsonArray fastest{boardRow(1, QStringLiteral("Ana Climber"), 4, 21840, 91.5, 6190, 100),
                             boardRow(2, QStringLiteral("Bruno Watt"), 4, 23410, 91.5, 6190, 100),
                             boardRow(3, QStringLiteral("Demo Rider"), 1, 7420, 24.0, 1800, 25, true)};
    const QJsonArray longest{boardRow(1, QStringLiteral("Bruno Watt"), 4, 23410, 91.5, 6190, 100),
                             boardRow(2, QStringLiteral("Ana Climber"), 4, 21840, 91.5, 6190, 100)};
    challenge.insert("leaderboards",
                     QJsonObject{{"fastest", board(214, fastest, QJsonValue())},
                                 {"distance", board(214, longest,
                                                    boardRow(57, QStringLiteral("Demo Rider"), 1, 7420, 24.0, 1800, 25,
                                                             true))}});
    return {{"challenge", challenge}};
}

void DemoService::addHomeRoutes()
{
    m_server.route("GET", QString::fromLatin1(network::apipath::home),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(homeFeed())); });
    m_server.route("GET", QStringLiteral("/api/user/posts/") + QString::fromLatin1(articleSlug),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(post(articleSlug))); });
    m_server.route("GET", QString::fromLatin1(network::apipath::challenges),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(challengeList())); });
    m_server.route("GET", QString::fromLatin1(network::apipath::challenge).arg(liveChallengeId),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(challenge(liveChallengeId))); });
}

} // namespace velorin::demo
