/*
 * Turns the service's JSON about challenges into variant maps for the pages, with the display
 * texts already made. A list becomes three bands of cards; a single challenge becomes a card with
 * totals, ride rows and two leaderboards, its card built by the same function as those in the
 * bands. The functions keep no state: today's date and the ride lookup are passed in. A missing or
 * mistyped value becomes a default instead of an error, and arrays pass through
 * util::boundedEntries with a maximum before their entries are converted.
 */
#include "dadozarev/challenges/challengerecords.h"

#include "core/groupednumber.h"
#include "core/logging.h"
#include "core/refusedvalues.h"
#include "dadozarev/common/datetexts.h"
#include "dadozarev/shell/shellpages.h"
#include "model/quantities.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace velorin::dadozarev::challenges {

namespace {

// A picture the page loads by its address itself: none where the program may not fetch from it.
QString pictureAddress(const QJsonObject& object, const char* key)
{
    return util::followableAddressOrNone(object.value(QLatin1String(key)).toString(), lcNetwork(),
                                         "challenge picture address");
}

QString text(const QJsonObject& object, const char* key)
{
    // A missing key or a value that is not a string gives an empty string.
    return object.value(QLatin1String(key)).toString();
}

int whole(const QJsonObject& object, const char* key, int fallback = 0)
{
    // The fallback also stands in for a number that is not whole: 3.5 gives the fallback, not 3.
    return object.value(QLatin1String(key)).toInt(fallback);
}

// A count the service may leave out: -1 unless it is a JSON number.
int count(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Keeps "not told" (-1) apart from a real 0. A fraction such as 2.5 gives -1 too.
    return value.isDouble() ? value.toInt(-1) : -1;
}

double number(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toDouble(0.0);
}

QDate date(const QJsonObject& object, const char* key)
{
    // Text that is no ISO date gives an invalid QDate, which the functions taking these dates test
    // for.
    return QDate::fromString(text(object, key), Qt::ISODate);
}

QVariantList cardsOf(const QJsonArray& array, const QString& status, const QDate& today)
{
    QVariantList cards;
    cards.reserve(array.size());
    // An element that is not an object is read as an empty one, so it still yields a card, made of
    // defaults.
    for (const QJsonValue& element : array)
        cards.append(challengeCard(element.toObject(), status, today));
    return cards;
}

QVariantList rowsOf(const QJsonArray& array)
{
    QVariantList rows;
    rows.reserve(array.size());
    for (const QJsonValue& element : array)
        rows.append(boardRow(element.toObject()));
    return rows;
}

} // namespace

Bands bandsFrom(const QJsonObject& list, const QDate& today)
{
    const QString live = QStringLiteral("live");
    const QString upcoming = QStringLiteral("upcoming");
    const QString past = QStringLiteral("past");
    // The band's name is both the key in the list and the status its cards carry. A missing band
    // gives an empty array and so no cards.
    const auto band = [&list](const QString& name) {
        return util::boundedEntries(list.value(name).toArray(), maximumBandCards, lcNetwork(), "challenge cards");
    };
    // The bands are passed by position, so their order has to match that of Bands.
    return {cardsOf(band(live), live, today), cardsOf(band(upcoming), upcoming, today), cardsOf(band(past), past, today)};
}

QVariantMap challengeCard(const QJsonObject& challenge, const QString& status, const QDate& today)
{
    const QDate start = date(challenge, "startDate");
    const QDate end = date(challenge, "lastDay");
    // A count of -1 goes to the page as it is; only progressShare turns it into a share of 0.
    const int totalRides = count(challenge, "totalRides");
    const int doneRides = count(challenge, "doneRides");
    const int daysLeft = count(challenge, "daysLeft");
    return {
        {QStringLiteral("challengeID"), whole(challenge, "challengeID")},
        {QStringLiteral("name"), text(challenge, "name")},
        {QStringLiteral("description"), text(challenge, "description")},
        {QStringLiteral("imageUrl"), pictureAddress(challenge, "imageUrl")},
        {QStringLiteral("status"), status},
        {QStringLiteral("dateRangeText"), dateRangeText(start, end)},
        {QStringLiteral("startText"), pageDateText(start)},
        {QStringLiteral("endText"), pageDateText(end)},
        {QStringLiteral("elapsed"), elapsedShare(status, start, end, today)},
        {QStringLiteral("daysLeft"), daysLeft},
        {QStringLiteral("totalRides"), totalRides},
        {QStringLiteral("doneRides"), doneRides},
        {QStringLiteral("progress"), progressShare(totalRides, doneRides)},
        {QStringLiteral("hasBadge"), challenge.value(QLatin1String("hasBadge")).toBool(false)},
    };
}

QString dateRangeText(const QDate& start, const QDate& end)
{
    // Without both dates there is no range to show, so the end's text stands alone.
    if (!start.isValid() || !end.isValid())
        return localDateText(end, DateForm::DayMonthYear);
    // The start drops its year when the end has the same one: a challenge within March names the
    // year once, one from December into January names both.
    const QString startText
        = localDateText(start, start.year() == end.year() ? DateForm::DayMonth : DateForm::DayMonthYear);
    // The context is written out because this is a free function without a tr() of its own;
    // translations are found under that exact name. Passing both texts in one arg call keeps a '%'
    // in the first from being taken for a place marker.
    return QCoreApplication::translate("ChallengesBackend", "%1 \u2013 %2")
        .arg(startText, localDateText(end, DateForm::DayMonthYear));
}

double elapsedShare(const QString& status, const QDate& start, const QDate& end, const QDate& today)
{
    // A past challenge is full even when its dates are missing.
    if (status == QLatin1String("past"))
        return 1.0;
    if (status != QLatin1String("live") || !start.isValid() || !end.isValid())
        return 0.0;
    // Both ends count: a challenge from the 1st to the 31st lasts 31 days.
    const qint64 period = start.daysTo(end) + 1;
    // An end before the start gives a period of 0 or less, which must not reach the division.
    if (period < 1)
        return 0.0;
    // Counts the days gone before today: in a challenge from the 1st to the 31st, the 1st gives 0,
    // the 16th 15/31 (about 0.48) and the 31st 30/31. The clamp covers a today outside the period.
    return std::clamp(double(start.daysTo(today)) / double(period), 0.0, 1.0);
}

double progressShare(int totalRides, int doneRides)
{
    // Catches both unknown counts (-1) and a challenge without rides, which would divide by zero.
    if (totalRides < 1 || doneRides < 0)
        return 0.0;
    // 3 of 12 rides give 0.25; 14 of 12 are held at 1.
    return std::min(1.0, double(doneRides) / double(totalRides));
}

Detail detailFrom(const QJsonObject& challenge, const QDate& today, const RideLookup& findRide)
{
    Detail detail;
    // The status comes from the challenge itself here, not from a band. If it is missing, the
    // elapsed share is 0.
    detail.challenge = challengeCard(challenge, text(challenge, "status"), today);
    detail.challenge.insert(QStringLiteral("websiteUrl"), text(challenge, "websiteUrl"));

    double distanceKm = 0.0;
    double elevationM = 0.0;
    // Summed in 64 bits, since several large int scores could overflow an int.
    qint64 difficulty = 0;
    const QJsonArray rides = util::boundedEntries(challenge.value(QLatin1String("rides")).toArray(), maximumDetailRows,
                                                  lcNetwork(), "challenge rides");
    for (const QJsonValue& element : rides) {
        // The totals are read back from the finished row, so they add up the very numbers the row
        // carries. Rides left out by the bound above count in neither.
        const QVariantMap row = rideRow(element.toObject(), findRide);
        distanceKm += row.value(QStringLiteral("distanceKm")).toDouble();
        elevationM += row.value(QStringLiteral("elevationM")).toDouble();
        difficulty += row.value(QStringLiteral("difficulty")).toInt();
        detail.rides.append(row);
    }
    // The page gets an int, so a sum beyond its range is held at the nearest limit instead of
    // wrapping.
    const int totalDifficulty = int(std::clamp<qint64>(difficulty, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
    detail.challenge.insert(QStringLiteral("totalDistanceText"), distanceText(distanceKm));
    detail.challenge.insert(QStringLiteral("totalElevationText"), elevationText(elevationM));
    detail.challenge.insert(QStringLiteral("totalDifficulty"), totalDifficulty);
    detail.challenge.insert(QStringLiteral("totalDifficultyText"), util::groupedNumber(totalDifficulty));

    // A missing board is read as an empty object and comes out with no entries, 0 riders and no
    // row for the rider.
    const QJsonObject boards = challenge.value(QLatin1String("leaderboards")).toObject();
    detail.fastest = leaderboard(boards.value(QLatin1String("fastest")).toObject());
    detail.distance = leaderboard(boards.value(QLatin1String("distance")).toObject());
    return detail;
}

QVariantMap rideRow(const QJsonObject& ride, const RideLookup& findRide)
{
    const int rideId = whole(ride, "rideID");
    // The lookup may be left empty; the default route then takes the place of its answer.
    const RealLifeVideo route = findRide ? findRide(rideId) : RealLifeVideo();
    const bool inCatalogue = route.isValid();
    // The figures are the service's own, also for a ride in the catalogue. The route found adds
    // only its picture and the inCatalogue mark.
    const double distanceKm = number(ride, "distanceKm");
    const double elevationM = number(ride, "elevationM");
    // A score below 1 counts as no rating: its text and colour are both left empty, while the
    // number itself is passed on.
    const int difficulty = whole(ride, "difficulty");
    const double rating = number(ride, "rating");
    return {
        {QStringLiteral("rideID"), rideId},
        {QStringLiteral("rideName"), text(ride, "rideName")},
        {QStringLiteral("sortOrder"), whole(ride, "sortOrder")},
        {QStringLiteral("distanceKm"), distanceKm},
        {QStringLiteral("distanceText"), distanceText(distanceKm)},
        {QStringLiteral("elevationM"), elevationM},
        {QStringLiteral("elevationText"), elevationText(elevationM)},
        {QStringLiteral("difficulty"), difficulty},
        {QStringLiteral("difficultyText"), difficultyText(difficulty)},
        {QStringLiteral("difficultyColor"),
         difficulty < 1 ? QString() : difficultyColor(difficultyLevelForScore(difficulty))},
        {QStringLiteral("popularity"), whole(ride, "popularity")},
        {QStringLiteral("rating"), rating},
        // The same on every rider's screen, whatever the locale.
        {QStringLiteral("ratingText"), QString::number(rating, 'f', 2)},
        {QStringLiteral("completed"), ride.value(QLatin1String("completed")).toBool(false)},
        {QStringLiteral("inCatalogue"), inCatalogue},
        {QStringLiteral("imageUrl"), inCatalogue ? route.imageUrl().toString() : QString()},
    };
}

QVariantMap leaderboard(const QJsonObject& board)
{
    // Anything but an object, null included, becomes an invalid QVariant, so the page can tell "no
    // row of your own" from a row of zeros.
    const QJsonValue you = board.value(QLatin1String("you"));
    return {
        {QStringLiteral("entries"), rowsOf(util::boundedEntries(board.value(QLatin1String("entries")).toArray(),
                                                                maximumDetailRows, lcNetwork(), "leaderboard rows"))},
        {QStringLiteral("riders"), whole(board, "riders")},
        {QStringLiteral("you"), you.isObject() ? QVariant(boardRow(you.toObject())) : QVariant()},
    };
}

QVariantMap boardRow(const QJsonObject& row)
{
    return {
        {QStringLiteral("rank"), whole(row, "rank")},
        {QStringLiteral("name"), text(row, "name")},
        {QStringLiteral("rides"), whole(row, "rides")},
        {QStringLiteral("timeText"), rideTimeText(whole(row, "timeSeconds"))},
        {QStringLiteral("distanceText"), distanceText(number(row, "distanceKm"))},
        {QStringLiteral("elevationText"), elevationText(number(row, "elevationM"))},
        {QStringLiteral("percent"), whole(row, "percentComplete")},
        {QStringLiteral("isYou"), row.value(QLatin1String("isYou")).toBool(false)},
    };
}

QString rideTimeText(qint64 seconds)
{
    // A negative time is shown as 0:00:00.
    const qint64 time = std::max<qint64>(0, seconds);
    const QLatin1Char zero('0');
    // Hours are neither padded nor wrapped into days, minutes and seconds take two digits: 3725
    // gives "1:02:05" and 90000 gives "25:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(time / 3600)
        .arg((time % 3600) / 60, 2, 10, zero)
        .arg(time % 60, 2, 10, zero);
}

QString difficultyText(int score)
{
    if (score < 1)
        return QString();
    // The name comes from the same level that picks the colour in rideRow, so the two agree for a
    // given score.
    return QStringLiteral("%1 (%2)").arg(score).arg(difficultyName(difficultyLevelForScore(score)));
}

} // namespace velorin::dadozarev::challenges
