// The demo rider's home feed, a news article and the challenges, so that the home and
// challenges pages of a demo start show filled pages. Dates follow today, so the live
// challenge is always half way through.
#include "tools/demo-service/demoservice.h"

#include "core/webendpoints.h"
#include "services/velorinapiclient.h"

#include "tests/support/picturefixtures.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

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
                       int rings, const QString& tier, const QString& picture)
{
    QJsonObject ride{{"recordID", recordId},
                     {"rideID", rideId},
                     {"rideName", name},
                     {"imageUrl", picture},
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

QJsonObject liveChallenge(const QString& logo)
{
    return {{"challengeID", DemoService::liveChallengeId},
            {"imageUrl", logo},
            {"name", "Alpine Spring"},
            {"description", "Ride the great passes of the Alps before the month is out."},
            {"startDate", isoDay(-15)},
            {"lastDay", isoDay(15)},
            {"daysLeft", 15},
            {"totalRides", 4},
            {"doneRides", 1},
            {"hasBadge", false}};
}

QJsonObject upcomingChallenge(const QString& logo)
{
    return {{"challengeID", DemoService::upcomingChallengeId},
            {"imageUrl", logo},
            {"name", "Gravel Summer"},
            {"description", "White roads of Tuscany, the Vercors and the Ivory Coast: three gravel days."},
            {"startDate", isoDay(20)},
            {"lastDay", isoDay(50)},
            {"daysLeft", 50},
            {"totalRides", 3},
            {"doneRides", 0}};
}

QJsonObject pastChallenge(const QString& logo)
{
    return {{"challengeID", DemoService::pastChallengeId},
            {"imageUrl", logo},
            {"name", "Winter Base"},
            {"description", "Five calm rides to build the base for spring, one a week."},
            {"startDate", isoDay(-120)},
            {"lastDay", isoDay(-90)},
            {"totalRides", 5},
            {"doneRides", 5},
            {"hasBadge", true}};
}

QJsonObject challengeRide(int id, const QString& name, int order, double km, double climb, int difficulty,
                          int popularity, double rating, bool completed)
{
    return QJsonObject{{"rideID", id},           {"rideName", name},         {"sortOrder", order},
                       {"distanceKm", km},       {"elevationM", climb},      {"difficulty", difficulty},
                       {"popularity", popularity}, {"rating", rating},       {"completed", completed}};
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
        recentRide(9001, 2, QStringLiteral("Passo dello Stelvio"), 1, 7420, 24.0, 1800, 12230, QStringLiteral("Epic"),
                   ridePictureUrl(2)),
        recentRide(9002, 5, QStringLiteral("C\u00f4te de la Redoute"), 3, 940, 2.0, 150, 85, QStringLiteral("Short"),
                   ridePictureUrl(5)),
        recentRide(9004, 17, QStringLiteral("Parco di Monza circuit"), 5, 1450, 7.2, 120, 40, QStringLiteral("Short"),
                   ridePictureUrl(17)),
        // A ride without rings, from before the service counted them.
        recentRide(9003, 8, QStringLiteral("Z\u00fcrichsee Ufer"), 9, 3660, 30.0, 80, 0, QString(), ridePictureUrl(8)),
    };
    const QJsonArray news{
        QJsonObject{{"type", "newRide"},
                    {"title", "New ride: Demo Ride"},
                    {"date", isoDay(-2)},
                    {"rideID", rideId},
                    {"slug", "new-ride-demo-ride"},
                    {"imageUrl", ridePictureUrl(rideId)},
                    {"country", "Switzerland"},
                    {"distanceKm", 2.0},
                    {"climbM", 60},
                    {"url", sitePage(QStringLiteral("/news/new-ride-demo-ride"))}},
        QJsonObject{{"type", "appRelease"},
                    {"title", "What is new this spring"},
                    {"summary", "Home page, challenges and a calmer catalogue."},
                    {"date", isoDay(-6)},
                    {"imageUrl", ridePictureUrl(3)},
                    {"slug", QString::fromLatin1(articleSlug)},
                    {"url", sitePage(QStringLiteral("/news/%1").arg(QString::fromLatin1(articleSlug)))}},
        QJsonObject{{"type", "event"},
                    {"title", "Group ride on Sunday"},
                    {"summary", "Join the demo riders on the Lac d'Annecy loop."},
                    {"date", isoDay(-8)},
                    {"imageUrl", ridePictureUrl(6)},
                    {"slug", QString::fromLatin1(htmlArticleSlug)}},
    };
    const QJsonObject level{{"index", 3},         {"color", "#206bc4"},   {"textColor", "#ffffff"},
                            {"iconGlyph", "\u2605"}, {"stars", 2},        {"starsPerLevel", 5},
                            {"rings", 12315},     {"nextIndex", 4},       {"nextColor", "#ae3ec9"},
                            {"starPct", 40},      {"toNextStar", 685},    {"toNextLevel", 3685},
                            {"thisWeek", 12315},  {"weekDeltaPct", 18},   {"etaRides", 6},
                            {"etaWeeks", 2}};
    // One ride of the catalogue completed.
    const int available = int(catalogue().size());
    const QJsonObject explorer{{"available", available}, {"completed", 1}, {"pct", 100 / available}};
    const QJsonObject challenge = liveChallenge(challengeLogoUrl(liveChallengeId));
    return {{"home",
             QJsonObject{{"recentRides", recentRides},
                         {"challenges", QJsonArray{challenge}},
                         {"news", news},
                         {"level", level},
                         {"explorer", explorer}}}};
}

QJsonObject DemoService::post(const QString& slug) const
{
    if (slug == QLatin1String(htmlArticleSlug)) {
        const QString body = QStringLiteral(
            "<p>Join the demo riders on the <b>Lac d'Annecy loop</b> this Sunday at 10:00.</p>"
            "<h3>How to join</h3>"
            "<ul><li>Schedule the ride in the catalogue</li><li>Start it a few minutes early</li></ul>"
            "<p>See you on the road, and read <a href=\"%1\">the route's page</a> before you go.</p>")
                                 .arg(sitePage(QStringLiteral("/ride/6")));
        return {{"post",
                 QJsonObject{{"type", "event"},
                             {"title", "Group ride on Sunday"},
                             {"summary", "Join the demo riders on the Lac d'Annecy loop."},
                             {"date", isoDay(-8)},
                             {"imageUrl", ridePictureUrl(6)},
                             {"body", body},
                             {"bodyFormat", "html"},
                             {"rideID", 6},
                             {"rideName", "Lac d'Annecy loop"},
                             {"url", sitePage(QStringLiteral("/news/%1").arg(QString::fromLatin1(htmlArticleSlug)))}}}};
    }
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
                         {"imageUrl", ridePictureUrl(3)},
                         {"body", body},
                         {"bodyFormat", "markdown"},
                         {"rideID", rideId},
                         {"rideName", "Demo Ride"},
                         {"url", sitePage(QStringLiteral("/news/%1").arg(QString::fromLatin1(articleSlug)))}}}};
}

QJsonObject DemoService::challengeList() const
{
    const QJsonArray live{liveChallenge(challengeLogoUrl(liveChallengeId))};
    const QJsonArray upcoming{upcomingChallenge(challengeLogoUrl(upcomingChallengeId))};
    const QJsonArray past{pastChallenge(challengeLogoUrl(pastChallengeId))};
    return {{"challenges", QJsonObject{{"live", live}, {"upcoming", upcoming}, {"past", past}}}};
}

namespace {

// Not begun: its rides, none done, and boards without riders yet.
QJsonObject upcomingChallengeDetail(const QString& logo)
{
    QJsonObject challenge = upcomingChallenge(logo);
    challenge.insert("status", "upcoming");
    challenge.insert("websiteUrl", sitePage(QStringLiteral("/challenge/%1").arg(DemoService::upcomingChallengeId)));
    challenge.insert("rides", QJsonArray{
        challengeRide(4, QStringLiteral("Strade Bianche: Monte Sante Marie"), 1, 12.0, 300, 800, 640, 4.5, false),
        challengeRide(12, QStringLiteral("Gravel Rando Vercors"), 2, 28.0, 700, 1000, 260, 4.3, false),
        challengeRide(7, QStringLiteral("For\u00eat du Banco trail"), 3, 9.0, 220, 650, 85, 3.6, false),
    });
    challenge.insert("leaderboards", QJsonObject{{"fastest", board(0, QJsonArray(), QJsonValue())},
                                                 {"distance", board(0, QJsonArray(), QJsonValue())}});
    return {{"challenge", challenge}};
}

// Ended with the badge: every ride done, and boards of more riders than the service lists,
// the rider among the fastest on their third page and below the longest distances listed.
QJsonObject pastChallengeDetail(const QString& logo)
{
    QJsonObject challenge = pastChallenge(logo);
    challenge.insert("status", "past");
    challenge.insert("websiteUrl", sitePage(QStringLiteral("/challenge/%1").arg(DemoService::pastChallengeId)));
    challenge.insert("rides", QJsonArray{
        challengeRide(8, QStringLiteral("Z\u00fcrichsee Ufer"), 1, 30.0, 80, 150, 300, 3.9, true),
        challengeRide(10, QStringLiteral("Flanders Fields (Part 2)"), 2, 20.0, 90, 450, 150, 3.4, true),
        challengeRide(6, QStringLiteral("Lac d'Annecy loop"), 3, 40.0, 250, 300, 350, 4.0, true),
        challengeRide(1, QStringLiteral("Demo Ride"), 4, 2.0, 60, 2, 120, 4.2, true),
        challengeRide(13, QStringLiteral("Short sprint"), 5, 1.0, 2, 50, 40, 2.5, true),
    });
    static const char* const firstNames[] = {"Ana", "Bruno", "Chiara", "Dries", "Elin",
                                             "Fausto", "Greta", "Hugo", "Ines", "Jonas"};
    static const char* const lastNames[] = {"Climber", "Watt", "Gruppetto", "Kassei", "Fjell",
                                            "Pedale", "Sprint", "Ventoux", "Alpe", "Bergmann"};
    QJsonArray fastest;
    QJsonArray longest;
    for (int rank = 1; rank <= 50; ++rank) {
        const bool you = rank == 23;
        // Fifty names, no two alike.
        const int k = rank - 1;
        const QString name = you ? QString::fromLatin1(DemoService::riderName)
                                 : QStringLiteral("%1 %2").arg(QString::fromLatin1(firstNames[k % 10]),
                                                               QString::fromLatin1(lastNames[(7 * (k / 10) + k) % 10]));
        fastest.append(boardRow(rank, name, 5, 12000 + rank * 95, 93.0, 482, 100, you));
        if (rank <= 37)
            longest.append(boardRow(rank, name, 5 + (40 - rank) / 6, 14000 + rank * 60, 160.0 - rank * 1.5,
                                    900 - rank * 9, 100));
    }
    challenge.insert("leaderboards",
                     QJsonObject{{"fastest", board(187, fastest, QJsonValue())},
                                 {"distance", board(187, longest,
                                                    boardRow(64, QString::fromLatin1(DemoService::riderName), 5, 13135, 93.0, 482, 100,
                                                             true))}});
    return {{"challenge", challenge}};
}

} // namespace

QJsonObject DemoService::challenge(int challengeId) const
{
    if (challengeId == upcomingChallengeId)
        return upcomingChallengeDetail(challengeLogoUrl(challengeId));
    if (challengeId == pastChallengeId)
        return pastChallengeDetail(challengeLogoUrl(challengeId));
    if (challengeId != liveChallengeId)
        return {};
    QJsonObject challenge = liveChallenge(challengeLogoUrl(liveChallengeId));
    challenge.insert("status", "live");
    challenge.insert("websiteUrl", sitePage(QStringLiteral("/challenge/%1").arg(liveChallengeId)));
    challenge.insert("rides", QJsonArray{
        challengeRide(2, QStringLiteral("Passo dello Stelvio"), 1, 24.0, 1800, 1650, 980, 4.9, true),
        challengeRide(3, QStringLiteral("Col du Galibier"), 2, 18.0, 1200, 1300, 760, 4.7, false),
        challengeRide(11, QStringLiteral("Hochtor / Gro\u00dfglockner"), 3, 26.0, 1600, 1200, 820, 4.6, false),
        // Not released to the demo catalogue yet.
        challengeRide(77, QStringLiteral("Col de la Bonette"), 4, 23.5, 1590, 1500, 0, 0.0, false),
    });
    const QJsonArray fastest{boardRow(1, QStringLiteral("Ana Climber"), 4, 21840, 91.5, 6190, 100),
                             boardRow(2, QStringLiteral("Bruno Watt"), 4, 23410, 91.5, 6190, 100),
                             boardRow(3, QString::fromLatin1(DemoService::riderName), 1, 7420, 24.0, 1800, 25, true)};
    const QJsonArray longest{boardRow(1, QStringLiteral("Bruno Watt"), 4, 23410, 91.5, 6190, 100),
                             boardRow(2, QStringLiteral("Ana Climber"), 4, 21840, 91.5, 6190, 100)};
    challenge.insert("leaderboards",
                     QJsonObject{{"fastest", board(214, fastest, QJsonValue())},
                                 {"distance", board(214, longest,
                                                    boardRow(57, QString::fromLatin1(DemoService::riderName), 1, 7420, 24.0, 1800, 25,
                                                             true))}});
    return {{"challenge", challenge}};
}

QString DemoService::challengeLogoUrl(int challengeId) const
{
    return m_server.url(QStringLiteral("/Images/challenges/%1.png").arg(challengeId)).toString();
}

QByteArray DemoService::challengeLogo(int challengeId)
{
    // A round badge on a clear ground, as the service's logos are drawn for a light panel:
    // a ring in the challenge's colour around a mountain with a flag.
    QImage logo(400, 400, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    const QColor colour = QColor::fromHsv((challengeId * 67) % 360, 170, 190);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 22));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(30, 30, 340, 340));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(130));
    painter.drawPolygon(QPolygonF({{90, 290}, {175, 150}, {220, 215}, {255, 175}, {315, 290}}));
    painter.setBrush(colour);
    painter.drawRect(QRectF(253, 110, 6, 68));
    painter.drawPolygon(QPolygonF({{259, 110}, {300, 124}, {259, 138}}));
    painter.end();
    return test::encodedImage(logo, "PNG");
}

void DemoService::addHomeRoutes()
{
    m_server.route("GET", QString::fromLatin1(network::apipath::home),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(homeFeed())); });
    for (const char* slug : {articleSlug, htmlArticleSlug}) {
        m_server.route("GET", QStringLiteral("/api/user/posts/") + QString::fromLatin1(slug),
                       [this, slug](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(post(slug))); });
    }
    m_server.route("GET", QString::fromLatin1(network::apipath::challenges),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(challengeList())); });
    for (const int id : {liveChallengeId, upcomingChallengeId, pastChallengeId}) {
        m_server.route("GET", QString::fromLatin1(network::apipath::challenge).arg(id),
                       [this, id](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(challenge(id))); });
        m_server.route("GET", QStringLiteral("/Images/challenges/%1.png").arg(id),
                       [id](const HttpRequestRecord&) { return HttpReply::file(challengeLogo(id), "image/png"); });
    }
}

} // namespace velorin::demo
