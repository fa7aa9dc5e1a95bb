// The demo rider's rides and what the service counts from them (Rings, level, this week,
// routes completed, challenges done), the home feed, a news article and the challenges, so
// that the home and challenges pages of a demo start show filled pages that agree with each
// other and with the rides the rider uploads. Dates follow today, so the live challenge is
// always half way through.
#include "tools/demo-service/demoservice.h"

#include "core/webendpoints.h"
#include "dadozarev/endofride/postridesummary.h"
#include "model/activitysummary.h"
#include "services/velorinapiclient.h"

#include "tests/support/picturefixtures.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velorin::demo {

using test::HttpReply;
using test::HttpRequestRecord;

namespace {

// Turns an offset from today into an ISO day, negative for the past: -2 is the day before
// yesterday. Today is read anew on each call, so a service left running over midnight moves its
// dates along.
QString isoDay(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate);
}

QString sitePage(const QString& path)
{
    return network::siteUrl(path);
}

// The demo rider's rides from before this run, newest first: the latest ones the home page
// lists, a ride of the first ride's shared course, a climb ridden before the live challenge
// began, and the past challenge's five rides, one a week. Each but the course's was ridden
// from the start of its route to its end.
struct EarlierRide {
    // Must be unique in the table below: riderActivities() finds a ride's daysAgo again by this
    // id.
    int recordId;
    int rideId;
    int daysAgo;
    // False makes ringsOf() return 0 and levelOf() pass the ride over, though it still counts as
    // ridden for challenges and completed routes.
    bool countsRings = true;
    // 0 means the whole route was ridden. Any other id takes the start and end from that course,
    // and the ride then counts towards no challenge and no completed route.
    int customCourseId = 0;
};
// Keep daysAgo rising: the home page takes its rows from the top, and progressIn() walks the list
// backwards to meet the oldest ride first. The last five rows must stay between 90 and 120 days
// ago, the span of the past challenge, for it to be complete. Ride 3 at 40 days lies before the
// live challenge's first day, 15 days ago, so of these rows only ride 2 counts there.
constexpr EarlierRide earlierRides[] = {
    {9001, 2, 1},
    {9002, 5, 3},
    {9004, 17, 5},
    // Recorded by another program and taken without Rings, so its row shows none.
    {9003, 8, 9, false},
    {9011, DemoService::rideId, 12, true, 5000 + DemoService::rideId},
    {9005, 3, 40},
    {9006, 13, 91},
    {9007, 1, 97},
    {9008, 6, 104},
    {9009, 10, 111},
    {9010, 8, 118},
};
// The Rings of the rider's rides before those.
constexpr qint64 ringsBeforeEarlierRides = 7000;
// The rides from before this run the home page lists after those of this run.
constexpr int earlierRidesListed = 4;

// The rider's levels: the Rings each begins at, and its colours.
struct Level {
    // The lowest total that has this level: a rider with exactly this many is already in it.
    qint64 rings;
    const char* color;
    const char* textColor;
};
// Thresholds must rise and the first must be 0, because levelOf() climbs from index 0 and stops at
// the first level above the total.
constexpr Level levels[] = {
    {0, "#868e96", "#ffffff"},      {100, "#a8622d", "#ffffff"},    {500, "#8c99a6", "#ffffff"},
    {2000, "#206bc4", "#ffffff"},   {7500, "#ae3ec9", "#ffffff"},   {20000, "#d6336c", "#ffffff"},
    {40000, "#f76707", "#ffffff"},  {80000, "#2fb344", "#ffffff"},  {160000, "#1a1a1a", "#f6ad00"},
    {320000, "#f6ad00", "#1a1a1a"},
};
// A level's span is cut into this many equal steps: from 2000 to 7500 a star is worth 1100 Rings.
constexpr int starsPerLevel = 5;

// The level, its stars and the pace of the rider with these Rings, as the service works them
// out: the total, this week's Rings (Monday to today) against last week's up to the same
// weekday, and the rides and weeks to the next level at the pace of the last four weeks.
QJsonObject levelOf(const QList<DemoService::RiderActivity>& rides, const QDate& today)
{
    // Worked example for the base alone: 7000 lies in the level from 2000 to 7500, at index 3.
    // That is 5000 into it at 1100 a star, so 4 stars, 55 percent of the fifth, and 500 Rings to
    // both the next star and the next level.
    qint64 total = ringsBeforeEarlierRides;
    qint64 thisWeek = 0;
    qint64 lastWeekSoFar = 0;
    qint64 lastFourWeeks = 0;
    int ridesInFourWeeks = 0;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back two days and a
    // Monday stays put.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    for (const DemoService::RiderActivity& ride : rides) {
        if (!ride.countsRings)
            continue;
        // Rounded ride by ride before summing, as the home page's rows are, so the total grows by
        // just the figure a row shows.
        const qint64 rings = dadozarev::wholeRings(DemoService::ringsOf(ride));
        total += rings;
        const QDate day = ride.start.date();
        // On a Wednesday this compares Monday to Wednesday with last week's Monday to Wednesday. A
        // ride from last Thursday goes into neither sum but stays in the total. A start that could
        // not be parsed has a null date, which sorts before any real day, so that ride adds to the
        // total alone.
        if (day >= monday && day <= today)
            thisWeek += rings;
        else if (day >= monday.addDays(-7) && day <= today.addDays(-7))
            lastWeekSoFar += rings;
        // Today and the 27 days before it; a ride exactly 28 days old has dropped out. This window
        // overlaps the two weekly ones, so it is tested apart from them.
        if (day > today.addDays(-28) && day <= today) {
            lastFourWeeks += rings;
            ++ridesInFourWeeks;
        }
    }
    // Looks one level ahead and stops at the last entry, so a total beyond the highest threshold
    // keeps the top level.
    int index = 0;
    while (index + 1 < int(std::size(levels)) && levels[index + 1].rings <= total)
        ++index;
    // The weekly change is a whole percentage, 150 Rings against 120 giving 25. With no Rings in
    // last week's part there is nothing to divide by, so it is null rather than 0, which would
    // read as no change.
    QJsonObject level{{"index", index},
                      {"color", levels[index].color},
                      {"textColor", levels[index].textColor},
                      {"iconGlyph", "\u2605"},
                      {"starsPerLevel", starsPerLevel},
                      {"rings", total},
                      {"thisWeek", thisWeek},
                      {"weekDeltaPct", lastWeekSoFar > 0 ? QJsonValue(qRound64(100.0 * double(thisWeek - lastWeekSoFar)
                                                                               / double(lastWeekSoFar)))
                                                         : QJsonValue(QJsonValue::Null)}};
    // The top level has no next one, and the sums below would read past the end of the table. The
    // reply therefore ends here, without the star progress and pace fields.
    if (index + 1 >= int(std::size(levels))) {
        level.insert("stars", 0);
        level.insert("nextIndex", QJsonValue::Null);
        return level;
    }
    // Divided as a double, so a span that five does not divide would still give equal steps.
    const double step = double(levels[index + 1].rings - levels[index].rings) / starsPerLevel;
    const double intoLevel = double(total - levels[index].rings);
    // The total is below the next threshold, so the quotient is below five; the cap keeps a
    // rounding error from showing a fifth star, which would be the next level itself.
    const int stars = std::min(starsPerLevel - 1, int(intoLevel / step));
    const qint64 toNextLevel = levels[index + 1].rings - total;
    level.insert("stars", stars);
    level.insert("nextIndex", index + 1);
    level.insert("nextColor", levels[index + 1].color);
    // The share of the star being earned, not of the level: 600 of 1100 Rings gives 55. It can
    // round up to 100 just before the star is reached.
    level.insert("starPct", qRound(100.0 * (intoLevel - stars * step) / step));
    // Rounded up so that the stated number of Rings is enough to reach the star. With the present
    // thresholds the steps are whole numbers and the rounding changes nothing.
    level.insert("toNextStar", qint64(std::ceil(double(levels[index].rings) + (stars + 1) * step)) - total);
    level.insert("toNextLevel", toNextLevel);
    // The service names no pace more than ten rides away.
    const qint64 etaRides = lastFourWeeks > 0
        ? qint64(std::ceil(double(toNextLevel) * ridesInFourWeeks / double(lastFourWeeks)))
        : 0;
    // The estimate is the Rings still needed over the average per ride: 500 to go, with 400 from 4
    // rides, gives 5 rides. The 0 that stands for four weeks without Rings becomes null here, as
    // does an estimate above ten.
    level.insert("etaRides", etaRides > 0 && etaRides <= 10 ? QJsonValue(etaRides) : QJsonValue(QJsonValue::Null));
    // Four weeks' Rings over four is the weekly pace; the factor 40 is those four weeks times ten,
    // for rounding to a tenth. 500 to go at 600 in four weeks is 33.3, rounded to 33, so 3.3
    // weeks.
    level.insert("etaWeeks", lastFourWeeks > 0 ? QJsonValue(std::round(40.0 * double(toNextLevel) / double(lastFourWeeks))
                                                            / 10.0)
                                               : QJsonValue(QJsonValue::Null));
    return level;
}

// A ride that is not in the catalogue gives an empty object, which challengeRideOf() tests for
// before it falls back on its own figures.
QJsonObject catalogueEntry(const QJsonArray& catalogue, int rideId)
{
    for (const QJsonValue& entry : catalogue) {
        if (entry.toObject().value(QStringLiteral("rideID")).toInt() == rideId)
            return entry.toObject();
    }
    return {};
}

// A challenge as the service keeps it: its dates in days from today and its rides in their
// order.
struct Challenge {
    int id;
    const char* name;
    const char* description;
    // Both days belong to the challenge. They are offsets, so the challenge moves with today and
    // keeps its state, live, upcoming or past, whenever the service is started.
    int firstDay;
    int lastDay;
    // No ride may appear twice: progress is kept as a set, so a repeated ride would leave its size
    // short of this list's and the badge out of reach.
    QList<int> rides;
};

// An id that is none of the three falls through to the live challenge, so a caller with an id from
// outside has to check it first, as challenge() does. The specs are function statics, which lets
// callers keep the reference.
const Challenge& challengeOf(int challengeId)
{
    static const Challenge live{DemoService::liveChallengeId, "Alpine Spring",
                                "Ride the great passes of the Alps before the month is out.", -15, 15,
                                // Col de la Bonette is not released to the demo catalogue yet.
                                {2, 3, 11, 77}};
    static const Challenge upcoming{DemoService::upcomingChallengeId, "Gravel Summer",
                                    "White roads of Tuscany, the Vercors and the Ivory Coast: three gravel days.", 20,
                                    50, {4, 12, 7}};
    static const Challenge past{DemoService::pastChallengeId, "Winter Base",
                                "Five calm rides to build the base for spring, one a week.", -120, -90,
                                {8, 10, 6, 1, 13}};
    return challengeId == upcoming.id ? upcoming : challengeId == past.id ? past : live;
}

// What the service states of a challenge's ride: the catalogue's name and marks with the
// figures of the route it serves, or for a ride the catalogue has not got yet its own.
struct ChallengeRide {
    int rideId = 0;
    QString name;
    double kilometres = 0.0;
    double climb = 0.0;
    int difficulty = 0;
    int popularity = 0;
    double rating = 0.0;
};

// Both the catalogue entry and a valid route are needed for the normal answer. The fallback
// returns one fixed name and set of figures whatever the id, so it suits a single uncatalogued
// ride, 77 in the live challenge.
ChallengeRide challengeRideOf(const QJsonArray& catalogue, int rideId)
{
    const QJsonObject entry = catalogueEntry(catalogue, rideId);
    const RealLifeVideo route = DemoService::route(rideId);
    // Not in the catalogue, though the riders at the top of the boards have ridden it: its
    // riders and its rating are the service's.
    if (entry.isEmpty() || !route.isValid())
        return {rideId, QStringLiteral("Col de la Bonette"), 23.5, 1590, 1500, 410, 4.8};
    // Distance and climb come from the route, not from the catalogue entry, so the challenge page
    // agrees with the lengths and climbs worked out for the rider's own activities.
    return {rideId,
            entry.value(QStringLiteral("name")).toString(),
            route.totalDistance() / 1000.0,
            route.profile().totalElevationGain(),
            entry.value(QStringLiteral("rideData")).toObject().value(QStringLiteral("vlDifficulty")).toInt(),
            entry.value(QStringLiteral("popularity")).toInt(),
            entry.value(QStringLiteral("rating")).toDouble()};
}

// The rider's part in a challenge: the first whole ride of each of its rides between its
// first and last day.
struct Progress {
    // Holds only rides from the challenge's own list, which is why comparing its size with the
    // list's is enough to tell that the challenge is complete.
    QSet<int> done;
    int rides = 0;
    int seconds = 0;
    double kilometres = 0.0;
    double climb = 0.0;
};

// Expects rides newest first, as riderActivities() returns them. The sums take one ride per route,
// so riding a route again changes neither time nor distance.
Progress progressIn(const Challenge& challenge, const QList<DemoService::RiderActivity>& rides, const QDate& today)
{
    Progress progress;
    const QDate first = today.addDays(challenge.firstDay);
    const QDate last = today.addDays(challenge.lastDay);
    // Oldest first: the ride that did it first counts.
    for (auto ride = rides.crbegin(); ride != rides.crend(); ++ride) {
        // Ride 8 shows the date test at work: it was ridden 118 and 9 days ago, and only the older
        // one falls within the past challenge.
        const QDate day = ride->start.date();
        if (!ride->wholeRoute || day < first || day > last || !challenge.rides.contains(ride->rideId)
            || progress.done.contains(ride->rideId))
            continue;
        progress.done.insert(ride->rideId);
        ++progress.rides;
        progress.seconds += ride->seconds;
        progress.kilometres += (ride->endDistance - ride->startDistance) / 1000.0;
        progress.climb += ride->ascent;
    }
    return progress;
}

// Rounds down, so 2 of 3 gives 66 and 100 appears only when all the rides are done. A challenge
// without rides gives 0 instead of dividing by zero.
int percentOf(const Progress& progress, const Challenge& challenge)
{
    return challenge.rides.isEmpty() ? 0 : int(progress.done.size() * 100 / challenge.rides.size());
}

// The part shared by the home feed, the challenge list and the challenge page, so the three state
// the same progress. challenge() adds its further fields to this object.
QJsonObject challengeCard(const Challenge& challenge, const Progress& progress, const QString& logo)
{
    QJsonObject card{{"challengeID", challenge.id},
                     {"imageUrl", logo},
                     {"name", challenge.name},
                     {"description", challenge.description},
                     {"startDate", isoDay(challenge.firstDay)},
                     {"lastDay", isoDay(challenge.lastDay)},
                     {"totalRides", int(challenge.rides.size())},
                     {"doneRides", int(progress.done.size())},
                     {"hasBadge", progress.done.size() == challenge.rides.size()}};
    // Left out once the last day has gone by. On the last day itself it is 0, and an upcoming
    // challenge gives the days to its end, not to its start.
    if (challenge.lastDay >= 0)
        card.insert("daysLeft", challenge.lastDay);
    return card;
}

// The number of riders is stated apart from the rows, which may be far fewer. The rider's own row
// goes in as a separate field when the listed rows do not reach the rider's rank; null leaves the
// field out.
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

// The rider's figures come from real progress, so a newly uploaded challenge ride changes this
// row, while the rank stays the one the caller gives.
QJsonObject riderRow(int rank, const Progress& progress, const Challenge& challenge)
{
    return boardRow(rank, QString::fromLatin1(DemoService::riderName), progress.rides, progress.seconds,
                    progress.kilometres, progress.climb, percentOf(progress, challenge), true);
}

} // namespace

// Returns the unrounded estimate. Callers round it with dadozarev::wholeRings() where they show or
// sum it, while the tier is chosen from the unrounded value. Distances are in metres and the
// estimate takes kilometres.
double DemoService::ringsOf(const RiderActivity& ride)
{
    if (!ride.countsRings)
        return 0.0;
    return dadozarev::ringsEstimate((ride.endDistance - ride.startDistance) / 1000.0, ride.ascent, ride.descent,
                                    ride.seconds);
}

// Uploads come first, last one first, then the earlier rides. homeFeed() and progressIn() both
// rely on this order. The result is built anew on each call, so a new upload shows at once.
QList<DemoService::RiderActivity> DemoService::riderActivities(int alsoActivityId) const
{
    QList<RiderActivity> rides;
    for (auto upload = m_uploads.crbegin(); upload != m_uploads.crend(); ++upload) {
        // An upload without its FIT data does not count as a ride yet, unless the caller asks for
        // that one by its id.
        if (upload->fit.isEmpty() && upload->activityId != alsoActivityId)
            continue;
        const QJsonObject& sent = upload->metaData;
        RiderActivity ride;
        ride.recordId = upload->activityId;
        ride.rideId = sent.value(QStringLiteral("rideID")).toInt();
        ride.customCourseId = sent.value(QStringLiteral("customCourseID")).toInt();
        ride.start = QDateTime::fromString(sent.value(QStringLiteral("activityLocalTime")).toString(), Qt::ISODate);
        ride.seconds = sent.value(QStringLiteral("rideTimeSec")).toInt();
        ride.startDistance = sent.value(QStringLiteral("startDistance")).toDouble();
        ride.endDistance = sent.value(QStringLiteral("rideDistance")).toDouble();
        ride.ascent = sent.value(QStringLiteral("eleGain")).toDouble();
        ride.descent = sent.value(QStringLiteral("eleLoss")).toDouble();
        ride.avgPower = sent.value(QStringLiteral("avgPwr")).toInt();
        ride.avgHeartRate = sent.value(QStringLiteral("avgHR")).toInt();
        ride.weight = sent.value(QStringLiteral("weight")).toDouble();
        // Several laps of a track count as the whole route too; any other completion leaves the
        // ride out of challenges and completed routes.
        const int completion = sent.value(QStringLiteral("fullRide")).toInt();
        ride.wholeRoute = completion == ActivitySummary::FULL_RIDE || completion == ActivitySummary::MULTIPLE_TRACK_LAPS;
        ride.trainingSessionId = sent.value(QStringLiteral("trainingSessionID")).toInt();
        ride.workoutSeconds = sent.value(QStringLiteral("workoutSec")).toInt();
        rides.append(ride);
    }
    // What the rides from before came to depends on their routes alone: worked out once.
    static const QList<RiderActivity> earlier = [this] {
        // Runs once in the process, on the first call, and the list is then shared. Start times
        // are left unset here because they depend on today; the loop after it fills them in on
        // copies.
        QList<RiderActivity> made;
        for (const EarlierRide& earlier : earlierRides) {
            const RealLifeVideo route = DemoService::route(earlier.rideId);
            // A route that cannot be had drops its ride from the list, so positions here need not
            // match those in earlierRides.
            if (!route.isValid())
                continue;
            RiderActivity ride;
            ride.recordId = earlier.recordId;
            ride.rideId = earlier.rideId;
            ride.customCourseId = earlier.customCourseId;
            // The whole route to begin with; the course loop below narrows it when the ride was on
            // a course, and leaves it alone for a course id of 0.
            ride.endDistance = route.totalDistance();
            // The shared course every ride has, which no rider can change.
            for (const QJsonValue& entry : customCourses(earlier.rideId)) {
                const QJsonObject course = entry.toObject();
                if (course.value(QStringLiteral("customCourseID")).toInt() != earlier.customCourseId)
                    continue;
                ride.startDistance = course.value(QStringLiteral("startDistance")).toDouble();
                ride.endDistance = course.value(QStringLiteral("endDistance")).toDouble();
            }
            const Profile& profile = route.profile();
            // Made-up but steady figures that differ by route: ride 2 gets 194 watts and a heart
            // rate of 134.
            ride.avgPower = 180 + earlier.rideId * 7;
            ride.avgHeartRate = 132 + earlier.rideId;
            // Needs the distances and the power set above: the time is worked out from the route,
            // the stretch ridden and the watts, so it fits the other figures in the row.
            ride.seconds = riderSeconds(route, model::Course::part(ride.startDistance, ride.endDistance), ride.avgPower);
            ride.ascent = profile.elevationGainBetween(ride.startDistance, ride.endDistance);
            // What went up and did not stay up came down: with 800 m climbed and a finish 300 m
            // above the start, the descent is 500 m.
            ride.descent = ride.ascent - (profile.altitudeAt(ride.endDistance) - profile.altitudeAt(ride.startDistance));
            ride.weight = riderWeight;
            ride.wholeRoute = earlier.customCourseId == 0;
            ride.countsRings = earlier.countsRings;
            made.append(ride);
        }
        return made;
    }();
    // Dated from today, whenever the service is asked.
    const QDate today = QDate::currentDate();
    // Copied on purpose: the shared list stays undated, and each call dates its own copies.
    for (RiderActivity ride : earlier) {
        // Matched by record id and not by position, as rides without a route were skipped. The
        // search always finds its row, since each of these rides took its id from this table.
        const auto made = std::find_if(std::cbegin(earlierRides), std::cend(earlierRides),
                                       [&ride](const EarlierRide& earlier) { return earlier.recordId == ride.recordId; });
        ride.start = QDateTime(today.addDays(-made->daysAgo), QTime(18, 0));
        rides.append(ride);
    }
    return rides;
}

// A set, so a route ridden twice counts once. Rides whose route the service cannot give are left
// out, as are rides of part of a route.
QSet<int> DemoService::completedRides() const
{
    QSet<int> completed;
    for (const RiderActivity& ride : riderActivities()) {
        if (ride.wholeRoute && route(ride.rideId).isValid())
            completed.insert(ride.rideId);
    }
    return completed;
}

QJsonObject DemoService::homeFeed() const
{
    const QJsonArray rides = catalogue();
    const QList<RiderActivity> activities = riderActivities();
    const QDate today = QDate::currentDate();
    // Uploads stand at the front of the list, so their number tells where the earlier rides begin.
    // With two uploads the page lists six rows: both uploads and the four latest earlier rides.
    // The older ones still count towards the level and completed routes.
    const qsizetype uploadsListed = std::count_if(activities.cbegin(), activities.cend(),
                                                 [this](const RiderActivity& ride) { return uploadedRide(ride.recordId); });
    QJsonArray recentRides;
    for (const RiderActivity& ride : activities.mid(0, uploadsListed + earlierRidesListed)) {
        // Ring fields are not set here but added below when there are any, so a row without them
        // means a ride that earned none.
        QJsonObject row{{"recordID", ride.recordId},
                        {"rideID", ride.rideId},
                        {"rideName", catalogueEntry(rides, ride.rideId).value(QStringLiteral("name"))},
                        {"imageUrl", ridePictureUrl(ride.rideId)},
                        {"rideDate", ride.start.toString(Qt::ISODate)},
                        {"durationSeconds", ride.seconds},
                        {"distanceKm", (ride.endDistance - ride.startDistance) / 1000.0},
                        {"elevationM", ride.ascent},
                        {"avgPwr", ride.avgPower},
                        {"avgHR", ride.avgHeartRate},
                        {"activityUrl", sitePage(QStringLiteral("/activity/%1").arg(ride.recordId))}};
        // The Rings of a ride that earned any, as its stats give them.
        const double rings = ringsOf(ride);
        // Tested on the rounded value, so a ride worth only a fraction that rounds to 0 shows no
        // Rings instead of a zero with a tier colour.
        if (dadozarev::wholeRings(rings) > 0) {
            const dadozarev::RingsTier tier = dadozarev::ringsTierOf(rings);
            row.insert("rings", dadozarev::wholeRings(rings));
            row.insert("ringsTier", QString::fromLatin1(tier.key));
            row.insert("ringsColor", QString::fromLatin1(tier.color));
            row.insert("ringsTextColor", QString::fromLatin1(tier.textColor));
        }
        recentRides.append(row);
    }
    // The announced ride's length and climb are read from its route, so the news card cannot
    // differ from the ride's own figures.
    const RealLifeVideo announced = route(rideId);
    const QJsonArray news{
        QJsonObject{{"type", "newRide"},
                    {"title", "New ride: Demo Ride"},
                    {"date", isoDay(-2)},
                    {"rideID", rideId},
                    {"slug", "new-ride-demo-ride"},
                    {"imageUrl", ridePictureUrl(rideId)},
                    {"country", "Switzerland"},
                    {"distanceKm", announced.totalDistance() / 1000.0},
                    {"climbM", announced.profile().totalElevationGain()},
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
    const int available = int(rides.size());
    const int completed = int(completedRides().size());
    // Whole percent, rounded down: 5 completed of 18 available gives 27.
    const QJsonObject explorer{{"available", available}, {"completed", completed}, {"pct", completed * 100 / available}};
    // Progress is taken from the same activities and the same day as the rows and the level, so
    // one reply is consistent within itself.
    const Challenge& live = challengeOf(liveChallengeId);
    const QJsonObject challenge = challengeCard(live, progressIn(live, activities, today), challengeLogoUrl(live.id));
    return {{"home",
             QJsonObject{{"recentRides", recentRides},
                         {"challenges", QJsonArray{challenge}},
                         {"news", news},
                         {"level", levelOf(activities, today)},
                         {"explorer", explorer}}}};
}

// Passing an activity id lets a caller see the level with that upload counted while its FIT data
// is still absent.
QJsonObject DemoService::riderLevel(int alsoActivityId) const
{
    return levelOf(riderActivities(alsoActivityId), QDate::currentDate());
}

// Serves one article with an HTML body and one in Markdown, told apart by bodyFormat. Title,
// summary, date and picture repeat those in homeFeed(), so a change to one has to be made in both.
// An unknown slug gives an empty object.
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
    // Read once, with today, and used for all three cards, so they cannot disagree over an upload
    // or a change of day between them.
    const QList<RiderActivity> activities = riderActivities();
    const QDate today = QDate::currentDate();
    const auto cards = [&](int id) {
        const Challenge& challenge = challengeOf(id);
        return QJsonArray{challengeCard(challenge, progressIn(challenge, activities, today), challengeLogoUrl(id))};
    };
    return {{"challenges", QJsonObject{{"live", cards(liveChallengeId)},
                                       {"upcoming", cards(upcomingChallengeId)},
                                       {"past", cards(pastChallengeId)}}}};
}

QJsonObject DemoService::challenge(int challengeId) const
{
    // Has to come before challengeOf(), which would answer an unknown id with the live challenge.
    if (challengeId != liveChallengeId && challengeId != upcomingChallengeId && challengeId != pastChallengeId)
        return {};
    const Challenge& spec = challengeOf(challengeId);
    const QJsonArray rides = catalogue();
    const Progress progress = progressIn(spec, riderActivities(), QDate::currentDate());
    QJsonObject challenge = challengeCard(spec, progress, challengeLogoUrl(challengeId));
    challenge.insert("status", challengeId == liveChallengeId       ? "live"
                               : challengeId == upcomingChallengeId ? "upcoming"
                                                                    : "past");
    challenge.insert("websiteUrl", sitePage(QStringLiteral("/challenge/%1").arg(challengeId)));
    // A rider who rode all of them has the sum of their figures.
    double kilometres = 0.0;
    // These sums cover the whole ride list, the fallback ride included, and become the figures of
    // the riders shown at 100 percent on the boards.
    double climb = 0.0;
    QJsonArray rideRows;
    for (const int id : spec.rides) {
        const ChallengeRide ride = challengeRideOf(rides, id);
        kilometres += ride.kilometres;
        climb += ride.climb;
        // The order is read from the rows added so far, before this one goes in, so it starts at
        // 1.
        rideRows.append(QJsonObject{{"rideID", id},
                                    {"rideName", ride.name},
                                    {"sortOrder", int(rideRows.size()) + 1},
                                    {"distanceKm", ride.kilometres},
                                    {"elevationM", ride.climb},
                                    {"difficulty", ride.difficulty},
                                    {"popularity", ride.popularity},
                                    {"rating", ride.rating},
                                    {"completed", progress.done.contains(id)}});
    }
    challenge.insert("rides", rideRows);

    // The boards are still sent, with 0 riders and no rows, so a reader finds the same two fields
    // as in the other challenges.
    if (challengeId == upcomingChallengeId) {
        // Not begun: boards without riders yet.
        challenge.insert("leaderboards", QJsonObject{{"fastest", board(0, QJsonArray(), QJsonValue())},
                                                     {"distance", board(0, QJsonArray(), QJsonValue())}});
        return {{"challenge", challenge}};
    }
    if (challengeId == liveChallengeId) {
        // The two invented riders keep their times on both boards and only swap places. Their 4
        // rides match the live list's length, so a change to that list must be followed here.
        const QJsonArray fastest{boardRow(1, QStringLiteral("Ana Climber"), 4, 21840, kilometres, climb, 100),
                                 boardRow(2, QStringLiteral("Bruno Watt"), 4, 23410, kilometres, climb, 100),
                                 riderRow(3, progress, spec)};
        const QJsonArray longest{boardRow(1, QStringLiteral("Bruno Watt"), 4, 23410, kilometres, climb, 100),
                                 boardRow(2, QStringLiteral("Ana Climber"), 4, 21840, kilometres, climb, 100)};
        // The rider is third among the fastest and so already in the rows; on the distance board
        // rank 57 lies beyond the two listed, so the row goes in separately.
        challenge.insert("leaderboards", QJsonObject{{"fastest", board(214, fastest, QJsonValue())},
                                                     {"distance", board(214, longest, riderRow(57, progress, spec))}});
        return {{"challenge", challenge}};
    }

    // Ended with the badge: boards of more riders than the service lists, the rider among the
    // fastest on their third page and below the longest distances listed.
    static const char* const firstNames[] = {"Ana", "Bruno", "Chiara", "Dries", "Elin",
                                             "Fausto", "Greta", "Hugo", "Ines", "Jonas"};
    static const char* const lastNames[] = {"Climber", "Watt", "Gruppetto", "Kassei", "Fjell",
                                            "Pedale", "Sprint", "Ventoux", "Alpe", "Bergmann"};
    // Also the fixed point for the times: the other rows are worked out from the rider's own
    // seconds by their distance from this rank.
    constexpr int riderRank = 23;
    QJsonArray fastest;
    QJsonArray longest;
    // On the fastest board neighbours lie 95 seconds apart, so rank 1 is 2090 seconds ahead of the
    // rider and rank 50 is 2565 behind. That keeps the times in rank order whatever the rider's
    // total is.
    for (int rank = 1; rank <= 50; ++rank) {
        // Fifty names, no two alike.
        const int k = rank - 1;
        // Each block of ten uses all the first names and shifts the last names by 7 more. The
        // shifts over five blocks are 0, 7, 4, 1 and 8, all different, so no pair returns. A sixth
        // block and on would hold up to ten blocks, or a hundred names.
        const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(firstNames[k % 10]),
                                                         QString::fromLatin1(lastNames[(7 * (k / 10) + k) % 10]));
        // The riders around the rider took a little more or less time for the same rides.
        fastest.append(rank == riderRank ? riderRow(rank, progress, spec)
                                         : boardRow(rank, name, int(spec.rides.size()),
                                                    progress.seconds + (rank - riderRank) * 95, kilometres, climb,
                                                    100));
        // The distance board stops at 37 rows, short of the rider's rank of 64. From rank 1 to 37
        // the rides fall from 11 to 5, by whole division, and the distance from 158.5 to 104.5 km,
        // so the order holds.
        if (rank <= 37)
            longest.append(boardRow(rank, name, 5 + (40 - rank) / 6, 14000 + rank * 60, 160.0 - rank * 1.5,
                                    900 - rank * 9, 100));
    }
    challenge.insert("leaderboards", QJsonObject{{"fastest", board(187, fastest, QJsonValue())},
                                                 {"distance", board(187, longest, riderRow(64, progress, spec))}});
    return {{"challenge", challenge}};
}

// The path must match the one addHomeRoutes() registers for the picture.
QString DemoService::challengeLogoUrl(int challengeId) const
{
    return m_server.url(QStringLiteral("/Images/challenges/%1.png").arg(challengeId)).toString();
}

QByteArray DemoService::challengeLogo(int challengeId)
{
    // A round badge on a clear ground, as the service's logos are drawn for a light panel:
    // a ring in the challenge's colour around a mountain with a flag.
    QImage logo(400, 400, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn; the corners
    // outside the ring stay transparent.
    logo.fill(Qt::transparent);
    // The hue is spread by id and wrapped at 360, so the same id always gets the same colour: an
    // id of 6 would give 402, so 42.
    const QColor colour = QColor::fromHsv((challengeId * 67) % 360, 170, 190);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the ellipse's edge, 11 pixels to each side, so the ring reaches from
    // 19 to 381 and stays within the 400 pixel picture.
    painter.setPen(QPen(colour, 22));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(30, 30, 340, 340));
    // Without this the mountain and flag would be outlined with the ring's thick pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(130));
    painter.drawPolygon(QPolygonF({{90, 290}, {175, 150}, {220, 215}, {255, 175}, {315, 290}}));
    painter.setBrush(colour);
    // The pole runs down to 178, just past the right peak at 175, so no gap shows; the flag starts
    // at its right edge.
    painter.drawRect(QRectF(253, 110, 6, 68));
    painter.drawPolygon(QPolygonF({{259, 110}, {300, 124}, {259, 138}}));
    // Drawing has to be finished before the image is encoded while the painter is still in scope.
    painter.end();
    return test::encodedImage(logo, "PNG");
}

void DemoService::addHomeRoutes()
{
    // The handlers build their reply when asked, not here, so uploads made later and a new day
    // show up in the next answer.
    m_server.route("GET", QString::fromLatin1(network::apipath::home),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(homeFeed())); });
    // The slug is captured by value, since the loop variable is gone by the time a request
    // arrives.
    for (const char* slug : {articleSlug, htmlArticleSlug}) {
        m_server.route("GET", QStringLiteral("/api/user/posts/") + QString::fromLatin1(slug),
                       [this, slug](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(post(slug))); });
    }
    m_server.route("GET", QString::fromLatin1(network::apipath::challenges),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(challengeList())); });
    for (const int id : {liveChallengeId, upcomingChallengeId, pastChallengeId}) {
        m_server.route("GET", QString::fromLatin1(network::apipath::challenge).arg(id),
                       [this, id](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(challenge(id))); });
        // Needs no service object, only the id: the badge is drawn afresh for each request.
        m_server.route("GET", QStringLiteral("/Images/challenges/%1.png").arg(id),
                       [id](const HttpRequestRecord&) { return HttpReply::file(challengeLogo(id), "image/png"); });
    }
}

} // namespace velorin::demo
