/*
 * Turns the service's JSON into the maps the home page reads, and picks the page's rides from the
 * catalogue. feedFrom limits the rows of each list, maps them one by one and bounds the level and
 * explorer figures; the small readers at the top turn a missing or wrongly typed field into empty
 * text or zero. Feed rows leave here with blank catalogue facts, and the backend fills them later
 * through addCatalogueFacts, which rideCard uses as well. catalogueLists walks the catalogue once,
 * keeps pointers to the chosen routes and builds cards for those alone.
 */
#include "dadozarev/home/homerecords.h"

#include "core/countrynames.h"
#include "core/groupednumber.h"
#include "core/logging.h"
#include "core/refusedvalues.h"
#include "dadozarev/common/datetexts.h"
#include "dadozarev/common/durationtexts.h"
#include "dadozarev/shell/shellpages.h"
#include "model/quantities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>

namespace velorin::dadozarev::home {

namespace {

// Gives the free functions here a tr() in the context "HomeBackend". The QT_TRANSLATE_NOOP entries
// below name the same context; were the two to differ, their translations would not be found.
struct HomeTexts {
    Q_DECLARE_TR_FUNCTIONS(HomeBackend)
};

// A picture the page loads by its address itself: none where the program may not fetch from it.
QString pictureAddress(const QJsonObject& object, const char* key)
{
    return util::followableAddressOrNone(object.value(QLatin1String(key)).toString(), lcNetwork(), "home picture address");
}

QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// Gives 0 not only for a missing field but also for a text such as "12" and for a number with a
// fraction such as 12.5.
int whole(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toInt(0);
}

double number(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toDouble(0.0);
}

QString isoDateText(const QJsonObject& object, const char* key)
{
    return pageDateText(QDate::fromString(text(object, key), Qt::ISODate));
}

QVariantList rowsOf(const QJsonArray& array, QVariantMap (*row)(const QJsonObject&))
{
    QVariantList rows;
    rows.reserve(array.size());
    // An element that is no object is read as an empty one and still yields a row, so there are as
    // many rows as elements.
    for (const QJsonValue& element : array)
        rows.append(row(element.toObject()));
    return rows;
}

// The rows get their catalogue facts once the catalogue has been looked at; the keys are
// there from the start, so the page never finds them missing.
void withoutCatalogueFacts(QVariantMap& row)
{
    addCatalogueFacts(row, nullptr);
}

// The label is the untranslated source text, only marked for translation. postLabel translates it
// at each call, which lets the table be constexpr and follow a change of language.
struct PostType {
    const char* type;
    const char* label;
    const char* color;
};

constexpr PostType postTypes[] = {
    {"newRide", QT_TRANSLATE_NOOP("HomeBackend", "New ride"), "#2fb344"},
    {"challenge", QT_TRANSLATE_NOOP("HomeBackend", "Challenge"), "#f76707"},
    {"appRelease", QT_TRANSLATE_NOOP("HomeBackend", "App release"), "#ae3ec9"},
    {"event", QT_TRANSLATE_NOOP("HomeBackend", "Event"), "#d63939"},
};
// Stands outside the table, so its empty type is never compared; postType returns it for every
// type the table lacks.
constexpr PostType otherPost{"", QT_TRANSLATE_NOOP("HomeBackend", "News"), "#206bc4"};

const PostType& postType(const QString& type)
{
    // The match is exact, including case: "newRide" is found, "newride" ends as News.
    for (const PostType& known : postTypes) {
        if (type == QLatin1String(known.type))
            return known;
    }
    return otherPost;
}

// Has to equal the first entry of postTypes; otherwise a post labelled as a new ride would get its
// summary in place of the ride's facts.
constexpr const char* newRideType = "newRide";

QString announcementSubtitle(const QJsonObject& post)
{
    QStringList parts;
    // The service may join words with underscores: "New_Zealand" is looked up as "New Zealand".
    const QString country
        = util::countryName(text(post, "country").replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed());
    if (!country.isEmpty())
        parts.append(country);
    // The type is tested here because number() would make 0 of an absent field. Without distanceKm
    // the fact is left out, while a climbM of 0 is still shown.
    const QJsonValue distance = post.value(QLatin1String("distanceKm"));
    if (distance.isDouble())
        parts.append(distanceText(distance.toDouble()));
    const QJsonValue climb = post.value(QLatin1String("climbM"));
    if (climb.isDouble())
        parts.append(HomeTexts::tr("%1 climbing").arg(elevationText(climb.toDouble())));
    return joinedFacts(parts);
}

// The most of any count the level and explorer tiles show (Rings, rides): nine digits, which
// the tiles hold beside their other figures.
constexpr double maximumShownCount = 999999999.0;
// The level tile draws a star for each of a level's stars, in a row beside the level's badge:
// a few dozen at most (the service gives a level five).
constexpr double maximumStars = 50.0;

// A count of the figures that is no number from 0 to the most its place shows is refused
// (the page takes it as absent).
void boundCounts(QVariantMap& bounded, const QJsonObject& figures, const char* countKind,
                 std::initializer_list<const char*> counts, double maximum)
{
    for (const char* key : counts) {
        const QJsonValue count = figures.value(QLatin1String(key));
        // An absent count is nothing to refuse, so it is passed over without a log line.
        if (count.isUndefined() || count.isNull())
            continue;
        // Both ends are allowed. With a maximum of 50, a count of 50 stays, while 51, -1 and the
        // text "5" are removed.
        if (!count.isDouble() || !(count.toDouble() >= 0.0 && count.toDouble() <= maximum)) {
            const QString value = count.isDouble() ? QString::number(count.toDouble()) : QStringLiteral("not a number");
            util::logRefusedOnce(lcNetwork(), countKind, QStringLiteral("%1 %2").arg(QLatin1String(key), value));
            bounded.remove(QLatin1String(key));
        }
    }
}

// The service's level or explorer figures as the page can show them: a count that is no number
// from 0 to the most a tile shows is refused (the page takes it as absent), and a share in
// percent is held to 0 to 100.
QVariantMap boundedFigures(const QJsonObject& figures, const char* countKind, std::initializer_list<const char*> counts,
                           std::initializer_list<const char*> shares)
{
    // Starts as a copy of everything the service sent; the checks below then remove or replace
    // single entries in it.
    QVariantMap bounded = figures.toVariantMap();
    boundCounts(bounded, figures, countKind, counts, maximumShownCount);
    for (const char* key : shares) {
        const QJsonValue share = figures.value(QLatin1String(key));
        if (!share.isDouble() || (share.toDouble() >= 0.0 && share.toDouble() <= 100.0))
            continue;
        const QString detail = QStringLiteral("%1 %2 %, held to 0 to 100 %").arg(QLatin1String(key)).arg(share.toDouble());
        util::logRefusedOnce(lcNetwork(), "home share in percent", detail);
        // A share is corrected where a count is removed: 104.5 becomes 100 and -3 becomes 0, so
        // the page still has a value to draw.
        bounded.insert(QLatin1String(key), std::clamp(share.toDouble(), 0.0, 100.0));
    }
    return bounded;
}

// The level's figures so, and its icon one character of the icon font or none.
QVariantMap boundedLevel(const QJsonObject& level)
{
    QVariantMap bounded = boundedFigures(level, "home level count", {"rings", "toNextStar", "toNextLevel", "thisWeek"},
                                         {"starPct"});
    // Checked apart from the other counts: the page draws one item per star, and the limit for
    // plain figures would let it draw hundreds of millions.
    boundCounts(bounded, level, "home level stars", {"stars", "starsPerLevel"}, maximumStars);
    const QJsonValue icon = level.value(QLatin1String("iconGlyph"));
    if (icon.isString()) {
        const QString glyph = icon.toString();
        // QString counts UTF-16 units, so a character above U+FFFF has size 2 and is recognised by
        // its surrogate pair. Two ordinary letters such as "ab" also have size 2 but are refused.
        const bool oneCharacter
            = glyph.size() == 1 || (glyph.size() == 2 && glyph.at(0).isHighSurrogate() && glyph.at(1).isLowSurrogate());
        if (!glyph.isEmpty() && !oneCharacter) {
            util::logRefusedOnce(lcNetwork(), "home level icon", QStringLiteral("%1 characters").arg(glyph.size()));
            bounded.remove(QStringLiteral("iconGlyph"));
        }
    }
    return bounded;
}

} // namespace

Feed feedFrom(const QJsonObject& home)
{
    // A part that is missing or of the wrong type reads as an empty array or object, so an
    // incomplete answer still gives a Feed with its other parts filled.
    Feed feed;
    const auto list = [&home](const char* key) {
        return util::boundedEntries(home.value(QLatin1String(key)).toArray(), maximumFeedRows, lcNetwork(),
                                    "home feed rows");
    };
    feed.recentRides = rowsOf(list("recentRides"), &recentRideRow);
    feed.challenges = rowsOf(list("challenges"), &challengeRow);
    feed.posts = rowsOf(list("news"), &postRow);
    feed.level = boundedLevel(home.value(QLatin1String("level")).toObject());
    feed.explorer = boundedFigures(home.value(QLatin1String("explorer")).toObject(), "home explorer count",
                                   {"available", "completed"}, {"pct"});
    // Counted on the finished rows, so the number follows the same isRide that chose their
    // subtitles.
    feed.rideAnnouncements = int(std::count_if(feed.posts.cbegin(), feed.posts.cend(), [](const QVariant& post) {
        return post.toMap().value(QStringLiteral("isRide")).toBool();
    }));
    return feed;
}

QVariantMap recentRideRow(const QJsonObject& ride)
{
    // Converted to local time before the day is taken from it: a ride at 23:30 UTC belongs to the
    // next day where the clock is two hours ahead.
    const QDateTime rideDate = QDateTime::fromString(text(ride, "rideDate"), Qt::ISODate).toLocalTime();
    QVariantMap row{
        {QStringLiteral("recordID"), whole(ride, "recordID")},
        {QStringLiteral("rideID"), whole(ride, "rideID")},
        {QStringLiteral("rideName"), text(ride, "rideName")},
        {QStringLiteral("rideDate"), rideDate},
        {QStringLiteral("dateText"), rideDate.isValid() ? pageDateText(rideDate.date()) : QString()},
        {QStringLiteral("durationText"), durationText(whole(ride, "durationSeconds"))},
        {QStringLiteral("distanceText"), distanceText(number(ride, "distanceKm"))},
        {QStringLiteral("elevationText"), elevationText(number(ride, "elevationM"))},
        {QStringLiteral("avgPwr"), whole(ride, "avgPwr")},
        {QStringLiteral("avgHR"), whole(ride, "avgHR")},
        {QStringLiteral("imageUrl"), pictureAddress(ride, "imageUrl")},
        {QStringLiteral("activityUrl"), text(ride, "activityUrl")},
    };
    // The ring entries exist only when the service sent a count. A count of 0 does get its text,
    // so the page can tell none earned from none reported.
    if (ride.contains(QLatin1String("rings"))) {
        row.insert(QStringLiteral("ringsText"), ringsText(whole(ride, "rings")));
        row.insert(QStringLiteral("ringsColor"), text(ride, "ringsColor"));
        row.insert(QStringLiteral("ringsTextColor"), text(ride, "ringsTextColor"));
        row.insert(QStringLiteral("ringsTierText"), tierText(text(ride, "ringsTier")));
    }
    withoutCatalogueFacts(row);
    return row;
}

// daysLeft is the service's own count, not worked out from lastDay and this computer's clock.
QVariantMap challengeRow(const QJsonObject& challenge)
{
    return {
        {QStringLiteral("challengeID"), whole(challenge, "challengeID")},
        {QStringLiteral("name"), text(challenge, "name")},
        {QStringLiteral("imageUrl"), pictureAddress(challenge, "imageUrl")},
        {QStringLiteral("lastDay"), text(challenge, "lastDay")},
        {QStringLiteral("daysLeft"), whole(challenge, "daysLeft")},
        {QStringLiteral("totalRides"), whole(challenge, "totalRides")},
        {QStringLiteral("doneRides"), whole(challenge, "doneRides")},
        {QStringLiteral("hasBadge"), challenge.value(QLatin1String("hasBadge")).toBool(false)},
    };
}

QVariantMap postRow(const QJsonObject& post)
{
    const QString type = text(post, "type");
    // Decides only where the subtitle comes from. The ride id is read for every type, so a post of
    // another kind that names a ride gets its catalogue facts too.
    const bool isRide = type == QLatin1String(newRideType);
    QVariantMap row{
        {QStringLiteral("type"), type},
        {QStringLiteral("label"), postLabel(type)},
        {QStringLiteral("labelColor"), postColor(type)},
        {QStringLiteral("isRide"), isRide},
        {QStringLiteral("title"), text(post, "title")},
        {QStringLiteral("subtitle"), isRide ? announcementSubtitle(post) : text(post, "summary")},
        {QStringLiteral("dateText"), isoDateText(post, "date")},
        {QStringLiteral("imageUrl"), pictureAddress(post, "imageUrl")},
        {QStringLiteral("rideID"), whole(post, "rideID")},
        {QStringLiteral("slug"), text(post, "slug")},
        {QStringLiteral("url"), text(post, "url")},
    };
    withoutCatalogueFacts(row);
    return row;
}

// The single post in full. It carries no catalogue facts, and isMarkdown is true only for the
// exact text "markdown", so a missing format counts as not Markdown.
QVariantMap articleMap(const QJsonObject& post)
{
    const QString type = text(post, "type");
    return {
        {QStringLiteral("type"), type},
        {QStringLiteral("label"), postLabel(type)},
        {QStringLiteral("labelColor"), postColor(type)},
        {QStringLiteral("title"), text(post, "title")},
        {QStringLiteral("summary"), text(post, "summary")},
        {QStringLiteral("dateText"), isoDateText(post, "date")},
        {QStringLiteral("imageUrl"), pictureAddress(post, "imageUrl")},
        {QStringLiteral("body"), text(post, "body")},
        {QStringLiteral("isMarkdown"), text(post, "bodyFormat") == QLatin1String("markdown")},
        {QStringLiteral("rideID"), whole(post, "rideID")},
        {QStringLiteral("rideName"), text(post, "rideName")},
        {QStringLiteral("url"), text(post, "url")},
    };
}

// 3599 seconds give 59 minutes, and a negative duration counts as 0.
QString durationText(int seconds)
{
    // Whole minutes, the rest dropped.
    return minutesText(std::max(0, seconds) / 60);
}

QString rideTimeText(int seconds)
{
    // No estimate gives an empty text and not a time of zero.
    if (seconds <= 0)
        return QString();
    // Rounds to the nearest minute, unlike durationText: 5429 seconds give 90 minutes, 5430 give
    // 91. The sum is made in 64 bits, since adding 30 to the largest int would overflow.
    const qint64 minutes = (qint64(seconds) + 30) / 60;
    if (seconds < 3600)
        return HomeTexts::tr("~%1 min").arg(minutes);
    // The minutes are padded to two digits: 3900 seconds are 65 minutes and read "~1:05", not
    // "~1:5".
    return QStringLiteral("~%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The count is used twice: tr() picks the plural form by it, and groupedNumber writes the digits,
// which %n would put in without grouping.
QString ringsText(int rings)
{
    //: The rings a recent ride earned, on its home card; %1 is the count with digit grouping.
    return HomeTexts::tr("%1 Ring(s)", nullptr, rings).arg(util::groupedNumber(rings));
}

QString tierText(const QString& tier)
{
    // The first text is the service's own word and is compared as it stands; only the second is
    // translated. An unknown tier gives an empty text.
    static const QPair<const char*, const char*> tiers[] = {
        {"Short", QT_TRANSLATE_NOOP("HomeBackend", "Short ride")},
        {"Solid", QT_TRANSLATE_NOOP("HomeBackend", "Solid ride")},
        {"Big", QT_TRANSLATE_NOOP("HomeBackend", "Big ride")},
        {"Huge", QT_TRANSLATE_NOOP("HomeBackend", "Huge ride")},
        {"Epic", QT_TRANSLATE_NOOP("HomeBackend", "Epic ride")},
    };
    for (const auto& [name, shown] : tiers) {
        if (tier == QLatin1String(name))
            return HomeTexts::tr(shown);
    }
    return QString();
}

QString postLabel(const QString& type)
{
    return HomeTexts::tr(postType(type).label);
}

QString postColor(const QString& type)
{
    return QString::fromLatin1(postType(type).color);
}

QVariantMap rideCard(const RealLifeVideo& route, const RideSeconds& rideSeconds)
{
    const QString country = util::countryName(route.country());
    // The catalogue's distance is divided by 1000 because distanceText takes kilometres: 42500
    // becomes 42.5.
    const QString distance = distanceText(route.totalDistance() / 1000.0);
    const QString elevation = elevationText(route.profile().totalElevationGain());
    QStringList facts;
    if (!country.isEmpty())
        facts.append(country);
    facts << distance << elevation;
    // A rating of 0 means there is none to show, so its text stays empty. Others get two decimals
    // in the default locale's style, 4.5 as "4.50" or "4,50".
    const double rating = route.rating();
    QVariantMap card{
        {QStringLiteral("rideID"), route.id()},
        {QStringLiteral("rideName"), route.name()},
        {QStringLiteral("subtitle"), joinedFacts(facts)},
        {QStringLiteral("ratingText"), rating > 0.0 ? QLocale().toString(rating, 'f', 2) : QString()},
        {QStringLiteral("imageUrl"), route.imageUrl().toString()},
        {QStringLiteral("country"), country},
        {QStringLiteral("distanceText"), distance},
        {QStringLiteral("elevationText"), elevation},
        {QStringLiteral("etaText"),
         rideTimeText(rideSeconds ? rideSeconds(route) : route.estimatedRideTimeSeconds())},
    };
    addCatalogueFacts(card, &route);
    return card;
}

// Sets all three entries on every call, also for a null or invalid route. That blanks facts from
// an earlier call and keeps the keys present for the page.
void addCatalogueFacts(QVariantMap& row, const RealLifeVideo* route)
{
    const bool valid = route && route->isValid();
    const int score = valid ? route->difficulty() : 0;
    const int level = difficultyLevelForScore(score);
    // A score of 0 counts as no difficulty, so text and colour stay empty and the level worked out
    // for it is not used.
    row.insert(QStringLiteral("difficultyText"),
               score > 0 ? QStringLiteral("%1 %2").arg(difficultyName(level)).arg(score) : QString());
    row.insert(QStringLiteral("difficultyColor"), score > 0 ? difficultyColor(level) : QString());
    row.insert(QStringLiteral("flagCountry"), valid ? route->country() : QString());
}

// The pointers collected here point into the catalogue, which does not change during the call.
// What is returned holds copies, so it may outlive the catalogue.
CatalogueLists catalogueLists(const std::vector<RealLifeVideo>& catalogue, const QSet<int>& recentlyRidden,
                              const QSet<int>& wantedRoutes, const RideSeconds& rideSeconds)
{
    // Carries the two sort keys beside the route, so that sorting need not ask the routes again.
    struct Candidate {
        float rating;
        int popularity;
        const RealLifeVideo* route;
    };
    CatalogueLists lists;
    std::vector<const RealLifeVideo*> scheduled;
    std::vector<Candidate> candidates;
    const RealLifeVideo* latest = nullptr;
    QDate latestRelease;
    for (const RealLifeVideo& route : catalogue) {
        const int id = route.id();
        // Should an id occur twice in the catalogue, the first route is kept.
        if (!wantedRoutes.isEmpty() && wantedRoutes.contains(id) && !lists.routes.contains(id))
            lists.routes.insert(id, route);
        if (route.scheduled()) {
            // Counts every scheduled ride, while cards are made only for the first cardsPerList in
            // catalogue order, so the count can exceed the cards shown.
            ++lists.scheduledCount;
            if (scheduled.size() < std::size_t(CatalogueLists::cardsPerList))
                scheduled.push_back(&route);
        }
        const float rating = route.rating();
        const int popularity = route.popularity();
        // Either sign of a finished ride is enough to leave it out: the catalogue's own flag or
        // the feed's recent rides.
        if (popularity >= CatalogueLists::leastPopularity && rating > 0.0f && !route.alreadyCompleted()
            && !recentlyRidden.contains(id))
            candidates.push_back({rating, popularity, &route});
        // Only a strictly later date takes the place: among equal dates the first one stays.
        const QDate release = route.releaseDate();
        // A route without a valid release date never becomes the latest, so latest stays null when
        // no route has one.
        if (release.isValid() && (!latest || release > latestRelease)) {
            latest = &route;
            latestRelease = release;
        }
    }

    for (const RealLifeVideo* route : scheduled)
        lists.scheduledRides.append(rideCard(*route, rideSeconds));
    // With fewer candidates than cards this is the end of the list, so the sort and the loop below
    // stay within it.
    const auto best = candidates.begin()
        + std::ptrdiff_t(std::min(candidates.size(), std::size_t(CatalogueLists::cardsPerList)));
    // Only the part up to best is put in order, as the rest is not shown. A 4.8 comes before a 4.6
    // whatever their popularity; two rides at 4.8 are ordered by popularity.
    std::partial_sort(candidates.begin(), best, candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.rating != b.rating ? a.rating > b.rating : a.popularity > b.popularity;
    });
    for (auto candidate = candidates.begin(); candidate != best; ++candidate)
        lists.topRatedNotDone.append(rideCard(*candidate->route, rideSeconds));

    // The hero is the latest release, else the first scheduled ride, else the best-rated one. With
    // none of these the map stays empty, and only a new release carries a releaseText.
    if (latest) {
        lists.heroRide = rideCard(*latest, rideSeconds);
        lists.heroRide.insert(QStringLiteral("reason"), QStringLiteral("new"));
        lists.heroRide.insert(QStringLiteral("releaseText"), localDateText(latestRelease, DateForm::DayMonth));
    } else if (!lists.scheduledRides.isEmpty()) {
        // toMap() gives a copy, so the reason is added to the hero alone and not to the card in
        // the list.
        lists.heroRide = lists.scheduledRides.first().toMap();
        lists.heroRide.insert(QStringLiteral("reason"), QStringLiteral("scheduled"));
    } else if (!lists.topRatedNotDone.isEmpty()) {
        lists.heroRide = lists.topRatedNotDone.first().toMap();
        lists.heroRide.insert(QStringLiteral("reason"), QStringLiteral("topRated"));
    }
    return lists;
}

} // namespace velorin::dadozarev::home
