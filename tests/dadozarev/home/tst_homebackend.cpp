/*
 * Checks HomeBackend in two ways: the functions of the home namespace get JSON or routes directly
 * and their maps and texts are compared, while the other tests run a real backend inside a
 * HomeRig. A rig test sets the service's replies first, then signs in, activates the page or
 * presses something, lets the event loop run until the request has ended, and compares properties,
 * signals and request counts. Held replies freeze a request in flight, so a test can act in the
 * middle of it and release the answer afterwards. Tests build their own rig; the installed English
 * texts stay for the whole run, and locale and unit system are set by objects scoped to one test.
 */
#include "dadozarev/home/homebackend.h"

#include "app/translations.h"
#include "core/networkreply.h"
#include "core/refusedvalues.h"
#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/home/homerecords.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "tests/dadozarev/makersitelinks.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/logcapture.h"
#include "tests/support/pagehome.h"
#include "tests/support/unithome.h"

#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using velorin::dadozarev::HomeBackend;
using velorin::test::CatalogueRouteSpec;
using velorin::test::HttpReply;
using velorin::test::LogCapture;

namespace home = velorin::dadozarev::home;

namespace {

// An upper bound, not a delay: the polling waits return as soon as their condition holds, so the
// full ten seconds pass only when a test is about to fail.
constexpr int waitMs = 10000;
// The ID the tests sign in with unless they need a second rider. It is also part of the request
// paths, such as /api/user/checkride/2/7.
constexpr int rider = 7;
// Taken from the backend's own constant, so the fake service's route and the request made cannot
// drift apart.
const QString homePath = QString::fromLatin1(HomeBackend::homePath);
// Logging categories that LogCapture filters by: request failures and refused values are expected
// in the first, what the rider opens in the second.
const QString network = QStringLiteral("velorinox.network");
const QString gui = QStringLiteral("velorinox.gui");

// Puts the text into the service's envelope by plain concatenation, so the argument has to be a
// complete JSON object itself: {"news": []} becomes {"home":{"news": []}}.
QByteArray feedWith(const char* homeObject)
{
    return QByteArray("{\"home\":") + homeObject + "}";
}

// moc takes "//" inside a raw string for a comment and then misses the test class, so the
// fixtures write the addresses' slashes as JSON's "\/".
// A feed of every kind of row: two recent rides, one live challenge, a ride announcement and
// a news post, the rider's level and explorer figures.
const char* fullFeed = R"({
    "recentRides": [
        {"recordID": 501, "rideID": 2, "rideName": "Passo Giau", "rideDate": "2026-03-14T09:30:00Z",
         "durationSeconds": 3725, "distanceKm": 42.2, "elevationM": 850, "avgPwr": 212, "avgHR": 141,
         "imageUrl": "https:\/\/img.invalid/2.jpg", "activityUrl": "https:\/\/www.velorin.invalid/activity/501",
         "rings": 12230, "ringsColor": "#ffcc00", "ringsTextColor": "#101010", "ringsTier": "Big"},
        {"recordID": 502.5, "rideID": 0, "rideName": "Indoor", "rideDate": "last Tuesday",
         "durationSeconds": "3600", "rings": 1, "ringsTier": "big"}
    ],
    "challenges": [
        {"challengeID": 12, "name": "Spring Classics", "imageUrl": "https:\/\/img.invalid/c12.png",
         "lastDay": "2026-03-31", "daysLeft": 15, "totalRides": 42, "doneRides": 24, "hasBadge": true}
    ],
    "news": [
        {"type": "newRide", "title": "New: Passo Giau", "date": "2026-03-03", "rideID": 2, "slug": "passo-giau",
         "country": "Italy_South_Tyrol", "distanceKm": 42.2, "climbM": 850, "url": "https:\/\/www.velorin.invalid/p/1"},
        {"type": "appRelease", "title": "Velorinox 3", "summary": "What is new", "slug": "v3"}
    ],
    "level": {"index": 3, "color": "#206bc4", "stars": 2, "starsPerLevel": 5, "rings": 12230, "nextIndex": null,
              "starPct": 40, "weekDeltaPct": null},
    "explorer": {"available": 120, "completed": 30, "pct": 25}
})";

// Popularity and rating default to 0, which keeps a route out of the top-rated list (that takes a
// popularity of 25 and a rating above 0). A test that wants a route listed there has to pass both.
RealLifeVideo route(int id, const QString& country, int difficulty, int popularity = 0, float rating = 0.0f)
{
    CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, QStringLiteral("Route %1").arg(id));
    spec.country = country;
    spec.difficulty = difficulty;
    spec.popularity = popularity;
    spec.rating = rating;
    return velorin::test::catalogueRoute(spec);
}

// Keeps the cards' order, so comparing the result checks which rides are listed and in what order.
// A card without a rideID shows up as 0.
QList<int> ids(const QVariantList& cards)
{
    QList<int> list;
    for (const QVariant& card : cards)
        list.append(card.toMap().value(QStringLiteral("rideID")).toInt());
    return list;
}

// An index past the end gives an empty map instead of an assertion, so a missing row fails the
// comparisons that follow and the test ends with a readable message.
QVariantMap rowAt(const QVariantList& rows, int index)
{
    return rows.value(index).toMap();
}

// The minutes of a ride-time text, whether it reads "~36 min" or "~0:36".
int minutesOf(const QString& text)
{
    // Drops the leading "~" and whatever follows the first space. "~1:30" becomes "1:30" and gives
    // 1 * 60 + 30 = 90; "~36 min" becomes "36". An empty text gives 0.
    const QString time = text.mid(1).section(QLatin1Char(' '), 0, 0);
    return time.contains(QLatin1Char(':')) ? time.section(QLatin1Char(':'), 0, 0).toInt() * 60
            + time.section(QLatin1Char(':'), 1).toInt()
                                           : time.toInt();
}

} // namespace

// The home backend on the real account handler, web-API client and catalogue, the service a
// fake on the loopback, the clock a manual one standing at noon on 16 March 2026.
class HomeRig {
public:
    // The date is fixed before make() builds a backend, so the age of a feed counts from a known
    // moment. Tests move the time on with advanceMs.
    HomeRig() { home.standAtNoonOn(QDate(2026, 3, 16)); }

    // The backend is built on request and not with the rig, so a test can fill the catalogue, sign
    // in or set replies beforehand. A second call destroys the first backend, and references to it
    // dangle from then on.
    HomeBackend& make(velorin::util::RideImageProvider* images = nullptr, velorin::util::FlagProvider* flags = nullptr)
    {
        backend = std::make_unique<HomeBackend>(home.services(), images, flags);
        return *backend;
    }

    // Sets what requests for the feed get from now on; tests call it again to change the answer
    // halfway. With held set, the answer stays at the service until releaseHeldReplies.
    void serve(const QByteArray& body, int status = 200, bool held = false) { home.serve(homePath, body, status, held); }
    // Counts the requests that reached the service, so a test lets a request finish, or polls,
    // before it expects a new one in the number.
    int feedRequests() { return home.getsOf(homePath); }
    // Signs the rider in on the page on screen and waits for the feed.
    bool loadFeed(const char* homeObject = fullFeed)
    {
        // Comes before the sign-in, because with the page on screen the sign-in itself starts the
        // request.
        serve(feedWith(homeObject));
        // Activating with nobody signed in asks for nothing, so the sign-in on the next line
        // starts the one request that callers count on.
        backend->setActive(true);
        home.signIn(rider);
        // The sign-in sets loading at once, so this wait cannot end before the request has begun.
        // The end of loading alone would also hold after a failure, which is why loaded() decides:
        // false means a timeout or an unusable feed.
        return QTest::qWaitFor([this] { return !backend->loading(); }, waitMs) && backend->loaded();
    }
    // True for a failed request as well as for a good one; only a timeout gives false. Callers
    // check loaded() or failed() afterwards.
    bool settled() { return QTest::qWaitFor([this] { return !backend->loading(); }, waitMs); }

    // Declared before the backend on purpose of lifetime: members are destroyed in reverse order,
    // so the backend goes while the services it was built on still exist.
    velorin::test::PageHome home;
    std::unique_ptr<HomeBackend> backend;
};

// Qt Test runs the private slots in the order of their declaration, initTestCase first. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row. A
// test declared outside the private slots is not run.
class HomeBackendTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void feedRowsFromTheService();
    void feedFiguresInTheRidersUnits_data();
    void feedFiguresInTheRidersUnits();
    void levelAndExplorerInTheirBounds_data();
    void levelAndExplorerInTheirBounds();
    void postLabelsAndColours_data();
    void postLabelsAndColours();
    void announcementSubtitles_data();
    void announcementSubtitles();
    void durationTexts_data();
    void durationTexts();
    void rideTimeTexts_data();
    void rideTimeTexts();
    void ringsAndTiers_data();
    void ringsAndTiers();

    void cardsFollowAGeneratedCatalogue();
    void topRatedCandidates_data();
    void topRatedCandidates();
    void heroChoice_data();
    void heroChoice();
    void cardTexts();
    void cardsShowTheRidersRideTime();
    void rowsGetTheirCatalogueFacts();
    void listsFollowTheCatalogue();

    void asksForTheFeedOnlyWhenDue();
    void aRideSavedDuringARequestAsksOnceMore();
    void failureShowsOnlyWhileNothingWasLoaded();
    void anAbandonedFeedCountsAsFailed();
    void aRiderChangeClearsTheRidersFeed();
    void aSignOutClearsTheRidersFeed();

    void openRideOutsideTheCatalogue();
    void rideAgainChecksOnceForTwoPresses_data();
    void rideAgainChecksOnceForTwoPresses();
    void aLateRideAgainCheckOpensNothing_data();
    void aLateRideAgainCheckOpensNothing();
    void relaysThePictureStores();
    void opensOnlyTheMakersSite_data();
    void opensOnlyTheMakersSite();

    void articleIgnoresWhatItCannotAsk();
    void articleSlugIsPercentEncoded();
    void aSecondArticleAbortsTheFirst_data();
    void aSecondArticleAbortsTheFirst();
    void closingAnArticleInFlightDropsItsReply();
    void articleFields_data();
    void articleFields();
    void aFailedArticleStaysOpen();
};

void HomeBackendTest::initTestCase()
{
    // The counted texts take their English forms from the program's catalogue.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
}

// Follows fullFeed through request, parsing and formatting. The first ride and the first post have
// good members; the second ride and the second post have mistyped or missing ones, which must not
// cost them their row.
void HomeBackendTest::feedRowsFromTheService()
{
    HomeRig rig;
    // Pins separators and month names for the length of the test, so the expected texts do not
    // depend on the machine's language.
    velorin::test::DefaultLocale english(QLocale::English);
    HomeBackend& backend = rig.make();
    QVERIFY(rig.loadFeed());
    QCOMPARE(rig.feedRequests(), 1);
    // The service hears who asks.
    const velorin::test::HttpRequestRecord request = rig.home.account.api().requests("GET", homePath).first();
    // QVERIFY reports only the expression, so the key itself does not appear in the output when
    // this fails.
    QVERIFY(request.header("X-Velorinox-Api-Key") == velorin::test::AccountFixture::apiKey);

    const QVariantList rides = backend.recentRides();
    QCOMPARE(rides.size(), 2);
    const QVariantMap first = rowAt(rides, 0);
    QCOMPARE(first.value("recordID").toInt(), 501);
    QCOMPARE(first.value("rideID").toInt(), 2);
    QCOMPARE(first.value("rideName").toString(), QStringLiteral("Passo Giau"));
    // The feed gives the time in UTC. QDateTime compares moments and not clock readings, so this
    // holds in whatever time zone the test runs.
    QCOMPARE(first.value("rideDate").toDateTime(), QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC).toLocalTime());
    QCOMPARE(first.value("dateText").toString(), QStringLiteral("14 Mar 2026"));
    // 3725 seconds are one hour and 125 seconds; of those, two whole minutes are shown and the
    // last five seconds are dropped.
    QCOMPARE(first.value("durationText").toString(), QStringLiteral("1 h 2 min"));
    QCOMPARE(first.value("distanceText").toString(), QStringLiteral("42.20 km"));
    QCOMPARE(first.value("elevationText").toString(), QStringLiteral("850 m"));
    QCOMPARE(first.value("avgPwr").toInt(), 212);
    QCOMPARE(first.value("avgHR").toInt(), 141);
    QCOMPARE(first.value("activityUrl").toString(), QStringLiteral("https://www.velorin.invalid/activity/501"));
    QCOMPARE(first.value("ringsText").toString(), QStringLiteral("12,230 Rings"));
    QCOMPARE(first.value("ringsColor").toString(), QStringLiteral("#ffcc00"));
    QCOMPARE(first.value("ringsTextColor").toString(), QStringLiteral("#101010"));
    QCOMPARE(first.value("ringsTierText").toString(), QStringLiteral("Big ride"));

    // Mistyped members read as 0 or empty; the row stays.
    const QVariantMap second = rowAt(rides, 1);
    // 502.5 is a number but not a whole one. It reads as 0 and is not cut to 502, which would be
    // another record's ID.
    QCOMPARE(second.value("recordID").toInt(), 0);
    QVERIFY(!second.value("rideDate").toDateTime().isValid());
    QCOMPARE(second.value("dateText").toString(), QString());
    // The duration came as the text "3600". It is not converted, so the ride has no duration and
    // not an hour.
    QCOMPARE(second.value("durationText").toString(), QStringLiteral("0 min"));
    // A count of one takes the singular from the English texts that initTestCase installed.
    QCOMPARE(second.value("ringsText").toString(), QStringLiteral("1 Ring"));
    // The feed says "big" in lower case. Tier names match by exact case, so there is no text,
    // while the rings themselves still show.
    QCOMPARE(second.value("ringsTierText").toString(), QString());
    QCOMPARE(second.value("ringsColor").toString(), QString());

    const QVariantMap challenge = rowAt(backend.challenges(), 0);
    QCOMPARE(challenge.value("challengeID").toInt(), 12);
    QCOMPARE(challenge.value("lastDay").toString(), QStringLiteral("2026-03-31"));
    QCOMPARE(challenge.value("daysLeft").toInt(), 15);
    QCOMPARE(challenge.value("totalRides").toInt(), 42);
    QCOMPARE(challenge.value("doneRides").toInt(), 24);
    QCOMPARE(challenge.value("hasBadge").toBool(), true);

    QCOMPARE(backend.posts().size(), 2);
    QCOMPARE(rowAt(backend.posts(), 0).value("dateText").toString(), QStringLiteral("3 Mar 2026"));
    // The release post has no date at all, which gives an empty text and not today's date.
    QCOMPARE(rowAt(backend.posts(), 1).value("dateText").toString(), QString());
    QCOMPARE(rowAt(backend.posts(), 1).value("slug").toString(), QStringLiteral("v3"));

    // Level and explorer come as the service computed them, nulls included.
    const QVariantMap level = backend.level();
    QCOMPARE(level.value("index").toInt(), 3);
    QCOMPARE(level.value("rings").toInt(), 12230);
    // The key is checked first because value() on a missing key is null as well. Only both
    // together show that the service's null was handed on.
    QVERIFY(level.contains("nextIndex") && level.value("nextIndex").isNull());
    // Compares the whole map, so an extra key fails the test just as a wrong figure does.
    QCOMPARE(backend.explorer(), (QVariantMap{{"available", 120}, {"completed", 30}, {"pct", 25}}));
}

// The service's level and explorer figures reach the page only where it can show them: a count
// beyond any a rider has, or none, is refused (the page takes it as absent), a share in
// percent is held to 0 to 100, an icon must be one character. Each kind is logged once.
void HomeBackendTest::levelAndExplorerInTheirBounds_data()
{
    // In each row "level" and "explorer" are the complete maps expected after reading, so a
    // refused member is simply missing from them. "logged" is the warning expected once; empty
    // means no refusal at all.
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QVariantMap>("level");
    QTest::addColumn<QVariantMap>("explorer");
    QTest::addColumn<QString>("logged");

    QTest::newRow("figures as the service sends them")
        << QByteArray(R"({"level": {"index": 3, "iconGlyph": "\ueaf4", "rings": 12230, "toNextStar": 252,
                                    "toNextLevel": 1000, "thisWeek": 83, "starPct": 40.5},
                          "explorer": {"available": 120, "completed": 30, "pct": 25}})")
        << QVariantMap{{"index", 3}, {"iconGlyph", QStringLiteral("\ueaf4")}, {"rings", 12230}, {"toNextStar", 252},
                       {"toNextLevel", 1000}, {"thisWeek", 83}, {"starPct", 40.5}}
        << QVariantMap{{"available", 120}, {"completed", 30}, {"pct", 25}} << QString();
    // The two escapes are a surrogate pair that forms U+1F6B2. The QString has a size of 2, so the
    // one-character limit has to count code points and not code units.
    QTest::newRow("an icon of two code units, one character")
        << QByteArray(R"({"level": {"iconGlyph": "\ud83d\udeb2"}, "explorer": {}})")
        << QVariantMap{{"iconGlyph", QStringLiteral("\U0001F6B2")}} << QVariantMap{} << QString();
    // Zero is a value and stays. 999999999 stays too, while the 2147483647 of the next row is
    // refused.
    QTest::newRow("counts at the edge of what a page shows")
        << QByteArray(R"({"level": {"rings": 999999999, "thisWeek": 0}, "explorer": {"available": 999999999, "completed": 0}})")
        << QVariantMap{{"rings", 999999999}, {"thisWeek", 0}} << QVariantMap{{"available", 999999999}, {"completed", 0}}
        << QString();
    // 1e308 is a valid double far outside an int, and converting it would be undefined in C++, so
    // the range has to be judged before any conversion. Both counts go with a single warning, and
    // the share beside them stays.
    QTest::newRow("explorer counts of 1e308 and 2^31-1")
        << QByteArray(R"({"explorer": {"available": 1e308, "completed": 2147483647, "pct": 47}})") << QVariantMap{}
        << QVariantMap{{"pct", 47}} << QStringLiteral("Refused home explorer count from outside");
    // A number sent as text is refused like a negative one; "12" is not turned into 12.
    QTest::newRow("explorer counts below zero and not numbers")
        << QByteArray(R"({"explorer": {"available": -1, "completed": "12"}})") << QVariantMap{} << QVariantMap{}
        << QStringLiteral("Refused home explorer count from outside");
    // Shares are held to their range where counts are dropped: -5 becomes 0 and 9007199254740992
    // becomes 100. The two are in different objects but of one kind, so one warning covers both.
    QTest::newRow("a share beyond its percent")
        << QByteArray(R"({"level": {"starPct": -5}, "explorer": {"available": 3, "pct": 9007199254740992}})")
        << QVariantMap{{"starPct", 0}} << QVariantMap{{"available", 3}, {"pct", 100}}
        << QStringLiteral("Refused home share in percent from outside");
    // 4294967296 is 2^32, which would wrap to a harmless-looking 0 if it were cut to 32 bits. All
    // three bad counts go, under one warning, and thisWeek stays.
    QTest::newRow("level counts of 1e308 and -1")
        << QByteArray(R"({"level": {"rings": 1e308, "toNextStar": -1, "toNextLevel": 4294967296, "thisWeek": 12}})")
        << QVariantMap{{"thisWeek", 12}} << QVariantMap{} << QStringLiteral("Refused home level count from outside");
    // Star figures have a much lower limit than ring counts: 50 is kept here, a million is refused
    // in the next two rows.
    QTest::newRow("stars at the edge of a level's row")
        << QByteArray(R"({"level": {"index": 2, "stars": 50, "starsPerLevel": 50}})")
        << QVariantMap{{"index", 2}, {"stars", 50}, {"starsPerLevel", 50}} << QVariantMap{} << QString();
    // The two star figures are judged apart from each other: here stars is dropped and
    // starsPerLevel stays, and the next row has it the other way round.
    QTest::newRow("a level of a million stars")
        << QByteArray(R"({"level": {"index": 2, "stars": 1000000, "starsPerLevel": 5}})")
        << QVariantMap{{"index", 2}, {"starsPerLevel", 5}} << QVariantMap{}
        << QStringLiteral("Refused home level stars from outside");
    QTest::newRow("a million stars a level")
        << QByteArray(R"({"level": {"index": 2, "stars": 3, "starsPerLevel": 1000000}})")
        << QVariantMap{{"index", 2}, {"stars", 3}} << QVariantMap{} << QStringLiteral("Refused home level stars from outside");
    // A text longer than one character is dropped whole and not shortened, so no part of the
    // markup reaches the page. The rest of the level is kept.
    QTest::newRow("an icon of a paragraph")
        << QByteArray(R"({"level": {"index": 2, "iconGlyph": "<b>Hostile</b> <i>markup</i>"}})")
        << QVariantMap{{"index", 2}} << QVariantMap{} << QStringLiteral("Refused home level icon from outside");
}

void HomeBackendTest::levelAndExplorerInTheirBounds()
{
    QFETCH(QByteArray, feed);
    QFETCH(QVariantMap, level);
    QFETCH(QVariantMap, explorer);
    QFETCH(QString, logged);
    // A refusal is logged once per kind and remembered between rows. Without this reset the second
    // row that expects the explorer count warning would find none.
    velorin::util::detail::resetRefusedOnce();
    // Has to exist before feedFrom runs, since it only sees messages logged during its lifetime.
    LogCapture logs;
    // feedFrom takes the object inside "home", so the rows of this table are written without the
    // envelope that feedWith adds.
    const home::Feed read = home::feedFrom(QJsonDocument::fromJson(feed).object());
    QCOMPARE(read.level, level);
    QCOMPARE(read.explorer, explorer);
    // A row without refusals searches for the common beginning of all the warnings, so it fails
    // for a refusal of whatever kind.
    if (logged.isEmpty())
        QCOMPARE(logs.count(QtWarningMsg, network, QStringLiteral("Refused")), 0);
    else
        QCOMPARE(logs.count(QtWarningMsg, network, logged), 1);
}

void HomeBackendTest::feedFiguresInTheRidersUnits_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("elevation");
    QTest::addColumn<QString>("rings");

    // The locale changes the separators only: German writes 1.234,50 for 1,234.50. The word
    // "Rings" stays, because it comes from the installed English texts and not from the locale.
    QTest::newRow("metric, English") << false << int(QLocale::English) << "1,234.50 km" << "850 m" << "12,230 Rings";
    QTest::newRow("metric, German") << false << int(QLocale::German) << "1.234,50 km" << "850 m" << "12.230 Rings";
    // 1234.5 km * 0.621371 gives 767.08 miles, and 850 m * 3.28084 gives 2788.7, shown as 2,789
    // feet. Distances keep two decimals and elevations none.
    QTest::newRow("imperial, English") << true << int(QLocale::English) << "767.08 mi" << "2,789 ft" << "12,230 Rings";
}

void HomeBackendTest::feedFiguresInTheRidersUnits()
{
    QFETCH(bool, imperial);
    QFETCH(int, language);
    QFETCH(QString, distance);
    QFETCH(QString, elevation);
    QFETCH(QString, rings);

    HomeRig rig;
    // Units and locale are in place before the backend is built, so the texts come out the same
    // whenever it forms them.
    velorin::test::StoredUnitSystem units(imperial);
    velorin::test::DefaultLocale locale{QLocale::Language(language)};
    HomeBackend& backend = rig.make();
    QVERIFY(rig.loadFeed(R"({"recentRides": [{"distanceKm": 1234.5, "elevationM": 850, "rings": 12230}]})"));
    const QVariantMap row = rowAt(backend.recentRides(), 0);
    QCOMPARE(row.value("distanceText").toString(), distance);
    QCOMPARE(row.value("elevationText").toString(), elevation);
    QCOMPARE(row.value("ringsText").toString(), rings);
}

void HomeBackendTest::postLabelsAndColours_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("isRide");

    // The only type with isRide set. The others, known or not, are treated as posts that show
    // their summary.
    QTest::newRow("ride announcement") << "newRide" << "New ride" << "#2fb344" << true;
    QTest::newRow("challenge") << "challenge" << "Challenge" << "#f76707" << false;
    QTest::newRow("app release") << "appRelease" << "App release" << "#ae3ec9" << false;
    QTest::newRow("event") << "event" << "Event" << "#d63939" << false;
    QTest::newRow("anything else") << "interview" << "News" << "#206bc4" << false;
    // Types match by exact case, so a near miss falls back to the same label and colour as an
    // unknown type.
    QTest::newRow("letter case counts") << "NewRide" << "News" << "#206bc4" << false;
    // A null QString stands for a post without a "type" member; the test body leaves the member
    // out.
    QTest::newRow("no type") << QString() << "News" << "#206bc4" << false;
}

void HomeBackendTest::postLabelsAndColours()
{
    QFETCH(QString, type);
    QFETCH(QString, label);
    QFETCH(QString, color);
    QFETCH(bool, isRide);

    // The summary is there for every type, so the ride announcement has one as well and the check
    // on isRide below decides who must show it.
    QJsonObject post{{"summary", "The summary"}};
    if (!type.isNull())
        post.insert("type", type);
    const QVariantMap row = home::postRow(post);
    QCOMPARE(row.value("label").toString(), label);
    QCOMPARE(row.value("labelColor").toString(), color);
    QCOMPARE(row.value("isRide").toBool(), isRide);
    // A ride announcement builds its subtitle from the ride's figures instead, which
    // announcementSubtitles covers.
    if (!isRide)
        QCOMPARE(row.value("subtitle").toString(), QStringLiteral("The summary"));
    // The article reader names posts the same way.
    QCOMPARE(home::articleMap(post).value("label").toString(), label);
    QCOMPARE(home::articleMap(post).value("labelColor").toString(), color);
}

void HomeBackendTest::announcementSubtitles_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<QString>("subtitle");

    // Underscores in the country become spaces, and the parts are joined by a middle dot with two
    // spaces on either side.
    QTest::newRow("country, distance, climb")
        << R"({"country": "Italy_South_Tyrol", "distanceKm": 42.2, "climbM": 850})"
        << "Italy South Tyrol  \u00b7  42.20 km  \u00b7  850 m climbing";
    // A distance of the wrong type disappears together with its separator; it is not shown as 0.00
    // km.
    QTest::newRow("a distance sent as text is left out") << R"({"country": "Spain", "distanceKm": "42.2", "climbM": 10})"
                                                         << "Spain  \u00b7  10 m climbing";
    // A climb of 0 that was sent is shown. What counts is whether the number is there, not whether
    // it is above zero.
    QTest::newRow("no country") << R"({"distanceKm": 5, "climbM": 0})" << "5.00 km  \u00b7  0 m climbing";
    // Nothing but spaces is left once the underscores are replaced. It counts as no country, so
    // the line does not begin with a separator.
    QTest::newRow("only underscores") << R"({"country": "__", "distanceKm": 1})" << "1.00 km";
    // With no figure to show the subtitle is empty; the summary does not step in for a ride.
    QTest::newRow("nothing") << R"({"summary": "not shown for a ride"})" << "";
}

void HomeBackendTest::announcementSubtitles()
{
    QFETCH(QString, post);
    QFETCH(QString, subtitle);

    // Metric units, needed because the subtitle formats distance and climb in the rider's unit
    // system.
    velorin::test::UnitHome units(false);
    velorin::test::DefaultLocale english(QLocale::English);
    QJsonObject object = QJsonDocument::fromJson(post.toUtf8()).object();
    // The rows leave the type out; only "newRide" gets a subtitle made from the figures.
    object.insert("type", "newRide");
    QCOMPARE(home::postRow(object).value("subtitle").toString(), subtitle);
}

void HomeBackendTest::durationTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Minutes with their own symbol: a bare "m" beside a ride's kilometres reads as metres.
    QTest::newRow("none") << 0 << "0 min";
    QTest::newRow("under a minute") << 59 << "0 min";
    // 3599 seconds are 59.98 minutes. Ridden time is cut to whole minutes, unlike the estimates in
    // rideTimeTexts, which are rounded.
    QTest::newRow("minutes") << 3599 << "59 min";
    // A full hour drops the minutes altogether: "1 h" and not "1 h 0 min".
    QTest::newRow("an hour") << 3600 << "1 h";
    QTest::newRow("hours and minutes") << 3725 << "1 h 2 min";
    QTest::newRow("a negative time is none") << -120 << "0 min";
}

void HomeBackendTest::durationTexts()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(home::durationText(seconds), text);
}

void HomeBackendTest::rideTimeTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // No estimate gives an empty text here, where a ridden time of zero reads "0 min".
    QTest::newRow("no estimate") << 0 << "";
    QTest::newRow("negative") << -5 << "";
    // 1769 / 60 is 29.48, which rounds down to 29.
    QTest::newRow("rounds to the minute") << 1769 << "~29 min";
    // 59.98 minutes round to 60, but the form is chosen by the seconds, and 3599 is still below an
    // hour. So it reads "~60 min" and not "~1:00".
    QTest::newRow("just under an hour") << 3599 << "~60 min";
    QTest::newRow("an hour") << 3600 << "~1:00";
    QTest::newRow("an hour and a half") << 5400 << "~1:30";
    // 7170 seconds are 119.5 minutes. They are rounded to 120 first and then split, which gives
    // 2:00; rounding after the split would give 1:60.
    QTest::newRow("rounds up into the hour") << 7170 << "~2:00";
    // 2147483647 / 60 rounds to 35791394 minutes, which are 596523 hours and 14 minutes. Adding
    // half a minute in an int would overflow at this value.
    QTest::newRow("the longest estimate") << std::numeric_limits<int>::max() << "~596523:14";
}

void HomeBackendTest::rideTimeTexts()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(home::rideTimeText(seconds), text);
}

void HomeBackendTest::ringsAndTiers_data()
{
    QTest::addColumn<QString>("tier");
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "Short" << "Short ride";
    QTest::newRow("solid") << "Solid" << "Solid ride";
    QTest::newRow("big") << "Big" << "Big ride";
    QTest::newRow("huge") << "Huge" << "Huge ride";
    QTest::newRow("epic") << "Epic" << "Epic ride";
    // Like the post types, tiers match by exact case; an unknown tier has no text and is not
    // passed through as it came.
    QTest::newRow("lower case") << "big" << "";
    QTest::newRow("unknown") << "Giant" << "";
}

void HomeBackendTest::ringsAndTiers()
{
    QFETCH(QString, tier);
    QFETCH(QString, text);
    QCOMPARE(home::tierText(tier), text);

    // Without a "rings" member the row has none of the ring keys.
    const QVariantMap without = home::recentRideRow(QJsonObject{{"ringsTier", tier}, {"ringsColor", "#fff"}});
    // Tests for the key itself, because an empty text under the key would look the same through
    // value(). The tier and colour given above are dropped with the missing rings.
    for (const char* key : {"ringsText", "ringsColor", "ringsTextColor", "ringsTierText"})
        QVERIFY2(!without.contains(key), key);
}

// Compares the backend's lists with a second, independent working-out over 600 generated routes. A
// rule changed in the backend has to be changed in the loop below too.
void HomeBackendTest::cardsFollowAGeneratedCatalogue()
{
    HomeRig rig;
    HomeBackend& backend = rig.make();
    const std::vector<RealLifeVideo> catalogue = velorin::test::generatedCatalogue(600);
    // Attached while the catalogue is still empty, so it sees the change that the next line brings
    // about.
    QSignalSpy listsChanged(&backend, &HomeBackend::catalogueListsChanged);
    rig.home.setWebRides(catalogue);
    QVERIFY(!listsChanged.isEmpty());

    // Worked out here from the routes alone.
    QList<int> scheduled;
    // Points into catalogue, which must not be changed while these pointers and latest are in use.
    std::vector<const RealLifeVideo*> candidates;
    const RealLifeVideo* latest = nullptr;
    for (const RealLifeVideo& rlv : catalogue) {
        // Scheduled rides are collected in catalogue order, without sorting, as the backend is
        // expected to list them.
        if (rlv.scheduled())
            scheduled.append(rlv.id());
        // The three conditions for the top-rated list: not completed, a popularity of at least 25,
        // and a rating above zero.
        if (!rlv.alreadyCompleted() && rlv.popularity() >= 25 && rlv.rating() > 0.0f)
            candidates.push_back(&rlv);
        // The strict comparison keeps the first of several routes with the same latest date, the
        // same tie rule that heroChoice checks.
        if (rlv.releaseDate().isValid() && (!latest || rlv.releaseDate() > latest->releaseDate()))
            latest = &rlv;
    }
    // With five or fewer the cut to five cards below would prove nothing.
    QVERIFY(scheduled.size() > 5);
    // The count covers all scheduled rides, while the list of cards stops at five.
    QCOMPARE(backend.scheduledCount(), scheduled.size());
    QCOMPARE(ids(backend.scheduledRides()), scheduled.mid(0, 5));

    // Rating decides first and popularity breaks a tie, both from high to low.
    std::stable_sort(candidates.begin(), candidates.end(), [](const RealLifeVideo* a, const RealLifeVideo* b) {
        return a->rating() != b->rating() ? a->rating() > b->rating() : a->popularity() > b->popularity();
    });
    const QList<int> topRated = ids(backend.topRatedNotDone());
    // Also guards the loop, which reads five entries of both lists.
    QCOMPARE(topRated.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // Routes equal in rating and popularity may come in either order.
        const RealLifeVideo shown = rig.home.rides->findWebRide(topRated.at(i));
        // Compares the sort keys at each place instead of the IDs, since a tie leaves the order
        // open. The any_of below then makes sure the ride shown is a candidate at all.
        QCOMPARE(shown.rating(), candidates[std::size_t(i)]->rating());
        QCOMPARE(shown.popularity(), candidates[std::size_t(i)]->popularity());
        QVERIFY(std::any_of(candidates.begin(), candidates.end(),
                            [&shown](const RealLifeVideo* candidate) { return candidate->id() == shown.id(); }));
    }

    QVERIFY(latest);
    const QVariantMap hero = backend.heroRide();
    QCOMPARE(hero.value("rideID").toInt(), latest->id());
    QCOMPARE(hero.value("reason").toString(), QStringLiteral("new"));
    // No locale is pinned in this test, so the expected text is made with the same default locale
    // that the card uses.
    QCOMPARE(hero.value("releaseText").toString(), QLocale().toString(latest->releaseDate(), QStringLiteral("d MMM")));
}

void HomeBackendTest::topRatedCandidates_data()
{
    QTest::addColumn<int>("popularity");
    QTest::addColumn<float>("rating");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("recentlyRidden");
    QTest::addColumn<bool>("listed");

    // 25 is the lowest popularity that is accepted; the next row has 24 and is left out in spite
    // of its better rating.
    QTest::newRow("popular and rated") << 25 << 4.0f << false << false << true;
    QTest::newRow("popularity 24 is not enough") << 24 << 4.9f << false << false << false;
    QTest::newRow("unrated") << 900 << 0.0f << false << false << false;
    QTest::newRow("completed") << 900 << 4.9f << true << false << false;
    // The recent rides are handed in as a set of IDs and exclude a route on their own, even while
    // the catalogue does not mark it completed.
    QTest::newRow("ridden lately, not marked completed") << 900 << 4.9f << false << true << false;
}

void HomeBackendTest::topRatedCandidates()
{
    QFETCH(int, popularity);
    QFETCH(float, rating);
    QFETCH(bool, completed);
    QFETCH(bool, recentlyRidden);
    QFETCH(bool, listed);

    CatalogueRouteSpec spec = velorin::test::catalogueSpec(50, QStringLiteral("Under test"));
    spec.popularity = popularity;
    spec.rating = rating;
    spec.completed = completed;
    // Two others around it: one better, one worse, so its place shows the order too.
    const std::vector<RealLifeVideo> catalogue{route(1, "Italy", 0, 30, 3.0f), velorin::test::catalogueRoute(spec),
                                               route(2, "Spain", 0, 100, 4.5f), route(3, "Spain", 0, 90, 4.5f)};
    const home::CatalogueLists lists
        = home::catalogueLists(catalogue, recentlyRidden ? QSet<int>{50} : QSet<int>{}, {});
    // Routes 2 and 3 are both rated 4.5, so popularity 100 goes before 90. Route 50 with 4.0 comes
    // next when it is listed, and route 1 with 3.0 last.
    QCOMPARE(ids(lists.topRatedNotDone), (listed ? QList<int>{2, 3, 50, 1} : QList<int>{2, 3, 1}));
}

void HomeBackendTest::heroChoice_data()
{
    QTest::addColumn<QList<QDate>>("releases");
    QTest::addColumn<QList<bool>>("scheduled");
    QTest::addColumn<int>("hero");
    QTest::addColumn<QString>("reason");

    const QDate early(2024, 1, 5);
    const QDate late(2025, 6, 1);
    // "hero" is a route ID, and IDs start at 1, so 2 is the second entry. The first route is
    // scheduled, yet a release date goes before a scheduled ride.
    QTest::newRow("the latest release") << QList<QDate>{early, late, early} << QList<bool>{true, false, false} << 2
                                        << "new";
    // Routes 2 and 3 share the latest date, and the one earlier in the catalogue wins.
    QTest::newRow("equal dates: the first") << QList<QDate>{early, late, late} << QList<bool>{false, false, false} << 2
                                            << "new";
    // Invalid dates count as no release. Among the scheduled routes the order of the catalogue
    // decides, although route 3 is rated higher.
    QTest::newRow("no dates: the first scheduled") << QList<QDate>{{}, {}, {}} << QList<bool>{false, true, true} << 2
                                                   << "scheduled";
    // The last resort is the first of the top-rated list. Ratings rise by one with each route,
    // 3.0, 4.0 and 5.0, so it is route 3.
    QTest::newRow("no dates, none scheduled: the best rated") << QList<QDate>{{}, {}, {}}
                                                              << QList<bool>{false, false, false} << 3 << "topRated";
}

void HomeBackendTest::heroChoice()
{
    QFETCH(QList<QDate>, releases);
    QFETCH(QList<bool>, scheduled);
    QFETCH(int, hero);
    QFETCH(QString, reason);

    velorin::test::DefaultLocale english(QLocale::English);
    std::vector<RealLifeVideo> catalogue;
    for (int i = 0; i < releases.size(); ++i) {
        CatalogueRouteSpec spec = velorin::test::catalogueSpec(i + 1, QStringLiteral("Route %1").arg(i + 1));
        spec.releaseDate = releases.at(i);
        spec.scheduled = scheduled.at(i);
        // Above the threshold of 25, so every route here could be the hero by its rating, and the
        // earlier rules have to win against that.
        spec.popularity = 100;
        spec.rating = 3.0f + float(i);
        catalogue.push_back(velorin::test::catalogueRoute(spec));
    }
    const home::CatalogueLists lists = home::catalogueLists(catalogue, {}, {});
    QCOMPARE(lists.heroRide.value("rideID").toInt(), hero);
    QCOMPARE(lists.heroRide.value("reason").toString(), reason);
    // Only a hero chosen for its release has this key; the other two reasons must leave it out and
    // not set it empty.
    QCOMPARE(lists.heroRide.contains("releaseText"), reason == QLatin1String("new"));
    if (reason == QLatin1String("new"))
        QCOMPARE(lists.heroRide.value("releaseText").toString(), QStringLiteral("1 Jun"));

    // Nothing at all to show: no hero.
    QVERIFY(home::catalogueLists({route(9, "Italy", 0)}, {}, {}).heroRide.isEmpty());
}

void HomeBackendTest::cardTexts()
{
    velorin::test::UnitHome units(false);
    velorin::test::DefaultLocale english(QLocale::English);
    RealLifeVideo rlv = route(4, "Italy", 934, 300, 4.5f);
    // The information is taken out as a copy, so changing it does not touch the route. Only the
    // result of withInformation carries the new values and has to be assigned back.
    RideInformation information = rlv.information();
    information.estimatedRideTimeSeconds = 5400;
    information.imageUrl = QUrl(QStringLiteral("https://img.invalid/Images/lowres/4.jpg"));
    rlv = rlv.withInformation(information);

    const QVariantMap card = home::rideCard(rlv);
    QCOMPARE(card.value("rideID").toInt(), 4);
    QCOMPARE(card.value("rideName").toString(), QStringLiteral("Route 4"));
    // The 10 km and 100 m come from catalogueSpec, which route() starts from. The card says "100
    // m" without the word "climbing" that a ride announcement adds.
    QCOMPARE(card.value("subtitle").toString(), QStringLiteral("Italy  \u00b7  10.00 km  \u00b7  100 m"));
    QCOMPARE(card.value("ratingText").toString(), QStringLiteral("4.50"));
    QCOMPARE(card.value("imageUrl").toString(), QStringLiteral("https://img.invalid/Images/lowres/4.jpg"));
    QCOMPARE(card.value("country").toString(), QStringLiteral("Italy"));
    QCOMPARE(card.value("distanceText").toString(), QStringLiteral("10.00 km"));
    QCOMPARE(card.value("elevationText").toString(), QStringLiteral("100 m"));
    // 5400 seconds, an hour and a half, in the form that rideTimeTexts checks.
    QCOMPARE(card.value("etaText").toString(), QStringLiteral("~1:30"));
    // The score picks both the word and the colour: 934 is "Hard" and has the colour of index 2,
    // as 1500 is "Extreme" with index 4 in rowsGetTheirCatalogueFacts.
    QCOMPARE(card.value("difficultyText").toString(), QStringLiteral("Hard 934"));
    QCOMPARE(card.value("difficultyColor").toString(), difficultyColor(2));
    QCOMPARE(card.value("flagCountry").toString(), QStringLiteral("Italy"));

    // Unrated, without a country: no rating, and the facts start with the distance.
    const QVariantMap plain = home::rideCard(route(5, QString(), 0));
    QCOMPARE(plain.value("ratingText").toString(), QString());
    QCOMPARE(plain.value("subtitle").toString(), QStringLiteral("10.00 km  \u00b7  100 m"));
    QCOMPARE(plain.value("etaText").toString(), QString());
}

// One ride, one rider, one time: the home cards show the rider's estimate that the catalogue
// lists and sorts by, not the time the service states for any rider, and follow it when the
// rider's settings change.
void HomeBackendTest::cardsShowTheRidersRideTime()
{
    HomeRig rig;
    velorin::test::DefaultLocale english(QLocale::English);
    RealLifeVideo rlv = route(4, "Italy", 934, 300, 4.5f);
    RideInformation information = rlv.information();
    // The service's own figure, 90 minutes, chosen so that the test can tell it from the rider's
    // estimate.
    information.estimatedRideTimeSeconds = 5400;
    rlv = rlv.withInformation(information);
    rig.home.setRiderFtp(250);
    rig.home.setWebRides({rlv});
    HomeBackend& backend = rig.make();
    // Shares the rig's estimator with the home backend, so it gives the figure that the catalogue
    // page would show for the same rider.
    const velorin::dadozarev::CatalogBackend catalogue(nullptr, &rig.home.estimator, nullptr, true);
    // Reads the card anew at each call, so it can be polled while the estimates change. Without a
    // card or an estimate it gives 0.
    const auto cardMinutes = [&backend] {
        return minutesOf(backend.topRatedNotDone().value(0).toMap().value(QStringLiteral("etaText")).toString());
    };

    // Both sides go through minutesOf, because the two pages may write the same time differently,
    // as "~36 min" and "~0:36".
    const int strong = minutesOf(catalogue.etaTextFor(rlv));
    // Anything but 90 shows that the rider's estimate is in use and not the service's 5400
    // seconds; above 0 shows that there is one at all.
    QVERIFY(strong > 0 && strong != 90);
    QCOMPARE(cardMinutes(), strong);
    QCOMPARE(minutesOf(backend.heroRide().value(QStringLiteral("etaText")).toString()), strong);

    // A weaker rider's settings stored: the estimates are made anew.
    rig.home.setRiderFtp(120);
    // Drops the estimates made for 250 watts, so the next ones use the new setting.
    rig.home.estimator.clear();
    // The new estimates may arrive later, so the card is polled until it changes.
    QTRY_VERIFY_WITH_TIMEOUT(cardMinutes() != strong, waitMs);
    QCOMPARE(cardMinutes(), minutesOf(catalogue.etaTextFor(rlv)));
    // Less power takes longer over the same route, so the time has to go up and not merely differ.
    QVERIFY(cardMinutes() > strong);
}

void HomeBackendTest::rowsGetTheirCatalogueFacts()
{
    HomeRig rig;
    velorin::test::DefaultLocale english(QLocale::English);
    // Route 2 has a difficulty score; route 3 has 0, which counts as no score.
    rig.home.setWebRides({route(2, "Italy", 934), route(3, "Spain", 0)});
    HomeBackend& backend = rig.make();
    QVERIFY(rig.loadFeed(R"({
        "recentRides": [{"rideID": 2}, {"rideID": 3}, {"rideID": 404}, {"rideID": 0}],
        "news": [{"type": "newRide", "rideID": 2}, {"type": "event"}]})"));
    // A missing key reads as an empty text, so a row without facts gives three empty strings.
    const auto facts = [](const QVariantMap& row) {
        return QStringList{row.value("difficultyText").toString(), row.value("difficultyColor").toString(),
                           row.value("flagCountry").toString()};
    };
    const QVariantList rides = backend.recentRides();
    QCOMPARE(facts(rowAt(rides, 0)), (QStringList{"Hard 934", difficultyColor(2), "Italy"}));
    // A route without a difficulty score still has its flag.
    QCOMPARE(facts(rowAt(rides, 1)), (QStringList{"", "", "Spain"}));
    // Ride 404 is not in the catalogue yet, and rideID 0 in the next row means no ride. Both rows
    // stay, without facts.
    QCOMPARE(facts(rowAt(rides, 2)), (QStringList{"", "", ""}));
    QCOMPARE(facts(rowAt(rides, 3)), (QStringList{"", "", ""}));
    // Posts find their route by rideID just as recent rides do; the event in the next line names
    // none.
    QCOMPARE(facts(rowAt(backend.posts(), 0)), (QStringList{"Hard 934", difficultyColor(2), "Italy"}));
    QCOMPARE(facts(rowAt(backend.posts(), 1)), (QStringList{"", "", ""}));
    // Challenge rows get none.
    QVERIFY(backend.challenges().isEmpty());

    // A catalogue arriving later brings the facts to the rows already shown.
    QSignalSpy homeChanged(&backend, &HomeBackend::homeChanged);
    // Replaces the whole catalogue, so route 404 arrives and routes 2 and 3 are gone at the same
    // time.
    rig.home.setWebRides({route(404, "France", 1500)});
    // One signal for the new catalogue, however many rows gain or lose their facts.
    QCOMPARE(homeChanged.size(), 1);
    QCOMPARE(facts(rowAt(backend.recentRides(), 2)), (QStringList{"Extreme 1500", difficultyColor(4), "France"}));
    // Ride 2 has left the catalogue, and its facts go with it instead of staying as they were.
    QCOMPARE(facts(rowAt(backend.recentRides(), 0)), (QStringList{"", "", ""}));
}

void HomeBackendTest::listsFollowTheCatalogue()
{
    HomeRig rig;
    std::vector<RealLifeVideo> catalogue;
    for (int id = 1; id <= 12; ++id) {
        CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, QStringLiteral("Route %1").arg(id));
        spec.scheduled = true;
        catalogue.push_back(velorin::test::catalogueRoute(spec));
    }
    // The one route here that meets the popularity and rating conditions, so it makes up the
    // top-rated list by itself. It is not scheduled and does not add to the twelve.
    catalogue.push_back(route(20, "Italy", 500, 300, 4.0f));
    rig.home.setWebRides(catalogue);
    // Built at once from the catalogue in memory, before any request.
    HomeBackend& backend = rig.make();
    QCOMPARE(backend.scheduledCount(), 12);
    // The first five of twelve in catalogue order, while the count above still says 12.
    QCOMPARE(ids(backend.scheduledRides()), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(ids(backend.topRatedNotDone()), QList<int>{20});
    QCOMPARE(rig.feedRequests(), 0);

    // A flag the rider changes shows at once.
    QSignalSpy listsChanged(&backend, &HomeBackend::catalogueListsChanged);
    // Afterwards ride 1 no longer counts as scheduled, so the lists must be made again without a
    // new catalogue arriving.
    rig.home.rides->setRideFlag(1, true, false);
    QCOMPARE(listsChanged.size(), 1);
    QCOMPARE(backend.scheduledCount(), 11);
    // Ride 1 is gone and ride 6 moves up, so the list is cut to five again and not just shortened.
    QCOMPARE(ids(backend.scheduledRides()), (QList<int>{2, 3, 4, 5, 6}));

    // An empty catalogue leaves nothing to show.
    rig.home.setWebRides({});
    QCOMPARE(backend.scheduledCount(), 0);
    QVERIFY(backend.scheduledRides().isEmpty());
    QVERIFY(backend.topRatedNotDone().isEmpty());
    QVERIFY(backend.heroRide().isEmpty());
}

// Walks through the conditions for a request: a rider signed in, the page on screen, and a feed
// that is missing, more than five minutes old or outdated by a saved ride. The count of requests
// grows step by step, so the order of the steps matters.
void HomeBackendTest::asksForTheFeedOnlyWhenDue()
{
    HomeRig rig;
    rig.serve(feedWith(fullFeed));
    HomeBackend& backend = rig.make();

    // Nobody signed in: the page on screen asks for nothing.
    backend.setActive(true);
    // loading() changes within the call that starts a request, so it can be checked right away,
    // without running the event loop.
    QVERIFY(!backend.loading());
    // A signed-in rider with the page off screen: nothing either.
    backend.setActive(false);
    rig.home.signIn(rider);
    QVERIFY(!backend.loading());

    // On screen: the feed, once.
    backend.setActive(true);
    QVERIFY(backend.loading());
    QVERIFY(rig.settled());
    QVERIFY(backend.loaded());
    QCOMPARE(rig.feedRequests(), 1);

    // Fresh: coming back four minutes later asks nothing.
    rig.home.clock.advanceMs(4 * 60 * 1000);
    // Off and on again, as when the rider visits another page and comes back.
    backend.setActive(false);
    backend.setActive(true);
    QVERIFY(!backend.loading());
    // Older than five minutes: asked again.
    rig.home.clock.advanceMs(2 * 60 * 1000);
    // Four and two minutes make six, past the limit of five. The page is active already, and the
    // call still checks whether the feed is due.
    backend.setActive(true);
    QVERIFY(backend.loading());
    QVERIFY(rig.settled());
    QCOMPARE(rig.feedRequests(), 2);

    // A ride saved while the page is off screen waits for the page to come back.
    backend.setActive(false);
    rig.home.saveActivity();
    // The saved ride is remembered, not lost: the next activation asks although the feed is only
    // moments old.
    QVERIFY(!backend.loading());
    backend.setActive(true);
    QVERIFY(backend.loading());
    QVERIFY(rig.settled());
    QCOMPARE(rig.feedRequests(), 3);
    // On screen, a saved ride asks at once.
    rig.home.saveActivity();
    QVERIFY(backend.loading());
    QVERIFY(rig.settled());
    QCOMPARE(rig.feedRequests(), 4);

    // Try again asks whenever nothing is on its way, due or not.
    backend.refresh();
    // Pressed while the first refresh is still on its way, this one does nothing, so the count
    // rises from 4 to 5 and not to 6.
    backend.refresh();
    QVERIFY(rig.settled());
    QCOMPARE(rig.feedRequests(), 5);
}

void HomeBackendTest::aRideSavedDuringARequestAsksOnceMore()
{
    HomeRig rig;
    // The answer is held back, which keeps the first request in flight while the rides are saved.
    rig.serve(feedWith(fullFeed), 200, true);
    HomeBackend& backend = rig.make();
    backend.setActive(true);
    rig.home.signIn(rider);
    // Waits until the service really has the request; only then do the next lines happen during
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().heldReplyCount(), 1, waitMs);
    rig.home.saveActivity();
    // Two rides saved during one request still lead to a single repeat.
    rig.home.saveActivity();
    QCOMPARE(rig.feedRequests(), 1);

    // Set before the release, because the repeat follows the first answer directly and would
    // otherwise be held as well.
    rig.serve(feedWith(fullFeed));
    rig.home.account.api().releaseHeldReplies();
    // The accepted feed is followed by exactly one more request.
    QTRY_COMPARE_WITH_TIMEOUT(rig.feedRequests(), 2, waitMs);
    QVERIFY(rig.settled());
    QVERIFY(backend.loaded());
    // Counted again once all is quiet, so a third request would be noticed.
    QCOMPARE(rig.feedRequests(), 2);
}

void HomeBackendTest::failureShowsOnlyWhileNothingWasLoaded()
{
    HomeRig rig;
    LogCapture logs;
    rig.serve(R"({"error": "down"})", 500);
    HomeBackend& backend = rig.make();
    backend.setActive(true);
    rig.home.signIn(rider);
    QVERIFY(rig.settled());
    QVERIFY(backend.failed());
    QVERIFY(!backend.loaded());
    // The log names the path and the HTTP status, which tells a service failure from the unusable
    // answers further down.
    QVERIFY(logs.contains(QtWarningMsg, network, QStringLiteral("Home: /api/user/home failed -- 500")));

    // An answer without a usable feed is a failure too.
    rig.serve(R"({"home": {}})");
    backend.refresh();
    QVERIFY(rig.settled());
    // An empty "home" object is valid JSON with status 200, yet it holds no feed and counts as a
    // failure.
    QVERIFY(backend.failed());

    // Try again, with the service back.
    rig.serve(feedWith(fullFeed));
    backend.refresh();
    QVERIFY(rig.settled());
    QVERIFY(backend.loaded());
    QVERIFY(!backend.failed());
    // Taken before the failing reload, to compare what is shown afterwards.
    const QVariantList shown = backend.recentRides();

    // A failed reload keeps what is shown, without the notice.
    rig.serve("not json", 200);
    // With the page on screen a saved ride starts the reload at once, so settled() has a request
    // to wait for.
    rig.home.saveActivity();
    QVERIFY(rig.settled());
    // The same broken answer would set failed() on a first load; once a feed is shown, the rider
    // keeps it and sees no notice.
    QVERIFY(!backend.failed());
    QVERIFY(backend.loaded());
    QCOMPARE(backend.recentRides(), shown);
    QCOMPARE(backend.posts().size(), 2);
}

void HomeBackendTest::anAbandonedFeedCountsAsFailed()
{
    HomeRig rig;
    HttpReply hanging = HttpReply::json(feedWith(fullFeed));
    // The service takes the request and does not answer it, so only abandonTransfer can end it.
    hanging.hang = true;
    rig.home.account.api().route("GET", homePath, hanging);
    HomeBackend& backend = rig.make();
    backend.setActive(true);
    rig.home.signIn(rider);
    QTRY_COMPARE_WITH_TIMEOUT(rig.feedRequests(), 1, waitMs);
    QVERIFY(rig.home.abandonTransfer());
    // Checked without waiting: the end of the transfer must reset the state within the call, or
    // the page would go on showing that it loads.
    QVERIFY(!backend.loading());
    QVERIFY(backend.failed());

    // Nothing is left on its way: Try again asks anew.
    rig.serve(feedWith(fullFeed));
    backend.refresh();
    QVERIFY(rig.settled());
    QVERIFY(backend.loaded());
}

void HomeBackendTest::aRiderChangeClearsTheRidersFeed()
{
    HomeRig rig;
    rig.home.setWebRides({route(2, "Italy", 934, 300, 4.0f)});
    HomeBackend& backend = rig.make();
    QSignalSpy nameChanged(&backend, &HomeBackend::riderNameChanged);
    QVERIFY(rig.loadFeed());
    QCOMPARE(backend.riderName(), QStringLiteral("Rider 7"));
    // The name is announced once for the sign-in, and the feed that follows does not announce it
    // again.
    QCOMPARE(nameChanged.size(), 1);
    const QVariantList posts = backend.posts();
    const QVariantMap hero = backend.heroRide();

    // The same rider signing in again keeps everything and asks nothing.
    rig.home.signIn(rider);
    // Signing in as the same rider is not a change of rider, so the feed stays and is still fresh.
    QVERIFY(!backend.loading());
    QVERIFY(backend.loaded());
    QCOMPARE(backend.recentRides().size(), 2);
    QCOMPARE(nameChanged.size(), 1);

    // Another rider: the rider's own rows go, posts and cards stay, and the page asks again.
    rig.serve(feedWith(R"({"news": [{"type": "event", "title": "Only news"}]})"), 200, true);
    // The next rider's feed is held by the service, so the checks below see the time between the
    // sign-in and the answer.
    QSignalSpy homeChanged(&backend, &HomeBackend::homeChanged);
    // The spaces around the name are there to be trimmed, as the check of riderName shows.
    rig.home.signIn(8, QStringLiteral("  Ann Other "));
    QVERIFY(!homeChanged.isEmpty());
    QVERIFY(backend.recentRides().isEmpty());
    QVERIFY(backend.challenges().isEmpty());
    QVERIFY(backend.level().isEmpty());
    QVERIFY(backend.explorer().isEmpty());
    QVERIFY(!backend.loaded());
    QVERIFY(!backend.failed());
    // News and catalogue cards belong to no particular rider, so they stay on the page until the
    // new feed arrives.
    QCOMPARE(backend.posts(), posts);
    QCOMPARE(backend.heroRide(), hero);
    QCOMPARE(backend.riderName(), QStringLiteral("Ann Other"));
    QVERIFY(backend.loading());
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().heldReplyCount(), 1, waitMs);
    rig.home.account.api().releaseHeldReplies();
    QVERIFY(rig.settled());
    // The new feed replaces the posts that were kept; they are not merged.
    QCOMPARE(rowAt(backend.posts(), 0).value("title").toString(), QStringLiteral("Only news"));
}

// As another rider's sign-in does, and the feed still on its way for them changes nothing;
// nothing is asked for nobody.
void HomeBackendTest::aSignOutClearsTheRidersFeed()
{
    HomeRig rig;
    rig.home.setWebRides({route(2, "Italy", 934, 300, 4.0f)});
    HomeBackend& backend = rig.make();
    QVERIFY(rig.loadFeed());
    const QVariantList posts = backend.posts();
    rig.serve(feedWith(fullFeed), 200, true);
    // Starts a second request with the page on screen, whose answer is then held across the
    // sign-out.
    rig.home.saveActivity();
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().heldReplyCount(), 1, waitMs);
    // Both spies start here, after the feed was loaded, so they count only what the sign-out
    // causes.
    QSignalSpy nameChanged(&backend, &HomeBackend::riderNameChanged);
    QSignalSpy homeChanged(&backend, &HomeBackend::homeChanged);

    // The sign-out comes first and the held answer after it, so the answer arrives for a rider who
    // is no longer there.
    rig.home.account.handler().logout();
    rig.home.account.api().releaseHeldReplies();
    // A fixed wait, because there is no condition to poll for when nothing is supposed to happen.
    QTest::qWait(100);
    QVERIFY(!homeChanged.isEmpty());
    QVERIFY(backend.recentRides().isEmpty());
    QVERIFY(backend.challenges().isEmpty());
    QVERIFY(backend.level().isEmpty());
    QVERIFY(backend.explorer().isEmpty());
    QCOMPARE(backend.posts(), posts);
    QVERIFY(backend.riderName().isEmpty());
    QCOMPARE(nameChanged.size(), 1);
    QVERIFY(!backend.loading());
    QVERIFY(!backend.loaded());
    QVERIFY(!backend.failed());
    backend.setActive(true);
    // The first load and the one in flight at the sign-out. Activating the page again with nobody
    // signed in adds none.
    QCOMPARE(rig.feedRequests(), 2);
}

void HomeBackendTest::openRideOutsideTheCatalogue()
{
    HomeRig rig;
    LogCapture logs;
    const RealLifeVideo giau = route(2, "Italy", 934);
    rig.home.setWebRides({giau});
    HomeBackend& backend = rig.make();
    QSignalSpy opened(&backend, &HomeBackend::openRideRequested);
    QSignalSpy openedInRides(&backend, &HomeBackend::openRideInRidesRequested);

    // False tells the caller that nothing was opened; the signals below stay silent as well.
    QVERIFY(!backend.openRide(404));
    QVERIFY(!backend.rideAgain(404));
    QVERIFY(opened.isEmpty());
    QVERIFY(openedInRides.isEmpty());
    // One line for each of the two calls, so Ride again refuses an unknown ride in the same way as
    // opening it does.
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("Home: ride 404 is not in the catalogue (yet) -- not opened")),
             2);

    QVERIFY(backend.openRide(2));
    QCOMPARE(opened.size(), 1);
    // The signal carries the whole route and not just its ID, so the receiver does not have to
    // look it up.
    QCOMPARE(opened.first().first().value<RealLifeVideo>(), giau);
}

void HomeBackendTest::rideAgainChecksOnceForTwoPresses_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("inRides");

    // The only answer that sends the rider to the Rides page. In the other three the ride opens as
    // usual, so a failed or lost check does not stop the rider.
    QTest::newRow("an unfinished ride") << "unfinished" << true;
    QTest::newRow("nothing to resume") << "finished" << false;
    QTest::newRow("the check failed") << "failed" << false;
    QTest::newRow("the check was lost") << "lost" << false;
}

void HomeBackendTest::rideAgainChecksOnceForTwoPresses()
{
    QFETCH(QString, answer);
    QFETCH(bool, inRides);

    HomeRig rig;
    LogCapture logs;
    const RealLifeVideo giau = route(2, "Italy", 934);
    rig.home.setWebRides({giau});
    rig.home.signIn(rider);
    // Ride first, then rider: /api/user/checkride/2/7.
    const QString checkPath = QStringLiteral("/api/user/checkride/2/%1").arg(rider);
    // An unfinished ride is an entry with fullride 0 and a distance it ended at; an empty list
    // means none. "lost" also gets the empty list, but its answer is dropped before it is
    // delivered.
    HttpReply reply = answer == QLatin1String("failed")
        ? HttpReply::withStatus(500)
        : HttpReply::json(answer == QLatin1String("unfinished") ? QByteArray(R"({"Ride":[{"fullride":0,"EndDistance":4000}]})")
                                                                : QByteArray(R"({"Ride":[]})"));
    // Held, so the second press below falls into the time of the first check.
    reply.held = true;
    rig.home.account.api().route("GET", checkPath, reply);
    HomeBackend& backend = rig.make();
    QSignalSpy opened(&backend, &HomeBackend::openRideRequested);
    QSignalSpy openedInRides(&backend, &HomeBackend::openRideInRidesRequested);

    QVERIFY(backend.rideAgain(2));
    // The second press is accepted too, but joins the check under way: one request and one opened
    // ride are expected below.
    QVERIFY(backend.rideAgain(2));
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().heldReplyCount(), 1, waitMs);
    if (answer == QLatin1String("lost"))
        QVERIFY(rig.home.abandonTransfer());
    else
        rig.home.account.api().releaseHeldReplies();
    // Adds up both signals, so a ride opened in the wrong place ends the wait too and fails in the
    // comparisons that follow.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size() + openedInRides.size(), 1, waitMs);
    QCOMPARE(rig.home.account.api().requests("GET", checkPath).size(), 1);
    QCOMPARE(openedInRides.size(), inRides ? 1 : 0);
    QSignalSpy& spy = inRides ? openedInRides : opened;
    QCOMPARE(spy.first().first().value<RealLifeVideo>(), giau);
    QCOMPARE(logs.contains(QtInfoMsg, gui, QStringLiteral("Home: Ride again 2 has an unfinished ride -- opening it on Rides")),
             inRides);

    // The check is over: the next press checks again.
    rig.home.account.api().route("GET", checkPath, HttpReply::json(QByteArray(R"({"Ride":[]})")));
    QVERIFY(backend.rideAgain(2));
    // Two in total, the earlier opening included. A check that was not marked as over would
    // swallow this press.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size() + openedInRides.size(), 2, waitMs);
}

void HomeBackendTest::aLateRideAgainCheckOpensNothing_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QList<int>>("opened");

    // The control row: without anything in between, the late answer does open ride 2, so the other
    // rows pass because of what happened meanwhile.
    QTest::newRow("nothing") << "nothing" << QList<int>{2};
    // Only what the rider asked for last may open. In this row and the next ride 3 opens and ride
    // 2 does not follow it.
    QTest::newRow("the rider opens another ride") << "another ride" << QList<int>{3};
    QTest::newRow("the rider rides another ride again") << "another ride again" << QList<int>{3};
    QTest::newRow("another rider signs in") << "another rider" << QList<int>{};
    QTest::newRow("the rider signs out") << "signs out" << QList<int>{};
    QTest::newRow("the rider leaves Home") << "leaves Home" << QList<int>{};
    QTest::newRow("the rider opens a news post") << "reads" << QList<int>{};
}

void HomeBackendTest::aLateRideAgainCheckOpensNothing()
{
    QFETCH(QString, meanwhile);
    QFETCH(QList<int>, opened);

    HomeRig rig;
    rig.home.setWebRides({route(2, "Italy", 934), route(3, "France", 500)});
    rig.home.signIn(rider);
    const QString checkPath = QStringLiteral("/api/user/checkride/2/%1").arg(rider);
    HttpReply unfinished = HttpReply::json(QByteArray(R"({"Ride":[{"fullride":0,"EndDistance":4000}]})"));
    unfinished.held = true;
    rig.home.account.api().route("GET", checkPath, unfinished);
    HomeBackend& backend = rig.make();
    QList<int> openedIds;
    // Both signals go into one list, since a late answer must not open the ride on either page.
    const auto record = [&openedIds](const RealLifeVideo& ride) { openedIds.append(ride.id()); };
    connect(&backend, &HomeBackend::openRideRequested, this, record);
    connect(&backend, &HomeBackend::openRideInRidesRequested, this, record);

    // The page can only be left if it was on screen, so just this row activates it before the
    // press.
    if (meanwhile == QLatin1String("leaves Home"))
        backend.setActive(true);
    QVERIFY(backend.rideAgain(2));
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().heldReplyCount(), 1, waitMs);
    if (meanwhile == QLatin1String("another ride"))
        QVERIFY(backend.openRide(3));
    else if (meanwhile == QLatin1String("another ride again")) {
        // The check for ride 3 is answered at once with nothing to resume, while the one for ride
        // 2 is still held.
        rig.home.account.api().route("GET", QStringLiteral("/api/user/checkride/3/%1").arg(rider),
                                     HttpReply::json(QByteArray(R"({"Ride":[]})")));
        QVERIFY(backend.rideAgain(3));
        // Ride 3 has to be open before the older answer is released; that is what makes the older
        // one late.
        QTRY_COMPARE_WITH_TIMEOUT(openedIds.size(), 1, waitMs);
    }
    else if (meanwhile == QLatin1String("another rider"))
        rig.home.signIn(8);
    else if (meanwhile == QLatin1String("signs out"))
        rig.home.account.handler().logout();
    else if (meanwhile == QLatin1String("leaves Home"))
        backend.setActive(false);
    else if (meanwhile == QLatin1String("reads")) {
        // Gives the post a proper answer, so opening it succeeds and is what makes the check for
        // ride 2 obsolete.
        rig.home.account.api().route("GET", HomeBackend::postPath(QStringLiteral("spring")),
                                     HttpReply::json(QByteArray(R"({"post": {"title": "Spring"}})")));
        backend.openArticle(QStringLiteral("spring"));
    }
    rig.home.account.api().releaseHeldReplies();
    // Waits until the backend has no reply object left among its children. By then a late answer
    // has been handled or dropped, and an empty list means that nothing was opened.
    QTRY_VERIFY_WITH_TIMEOUT(backend.findChildren<velorin::network::NetworkReply*>().isEmpty(), waitMs);
    QCOMPARE(openedIds, opened);

    // The check is over either way: the rider's next press checks and opens; with nobody
    // signed in there is no unfinished ride of anyone's to ask for, and the ride opens at once.
    const int signedIn = meanwhile == QLatin1String("another rider") ? 8
        : meanwhile == QLatin1String("signs out")                    ? 0
                                                                     : rider;
    // The rider's ID is part of the path, so the answer is set for whoever is signed in now: 7, or
    // 8 after the change of rider. After a sign-out the ID is 0 and no request is expected.
    rig.home.account.api().route("GET", QStringLiteral("/api/user/checkride/2/%1").arg(signedIn),
                                 HttpReply::json(QByteArray(R"({"Ride":[]})")));
    openedIds.clear();
    // Counts the requests for a check of whatever ride and rider, leaving out the feed, the posts
    // and the sign-in.
    const auto checks = [&rig] {
        QList<velorin::test::HttpRequestRecord> asked = rig.home.account.api().requests();
        asked.removeIf([](const velorin::test::HttpRequestRecord& request) {
            return !request.path.startsWith(QLatin1String("/api/user/checkride/"));
        });
        return asked.size();
    };
    // Taken before the press, since the number of checks made so far differs from row to row.
    const qsizetype asked = checks();
    QVERIFY(backend.rideAgain(2));
    QTRY_COMPARE_WITH_TIMEOUT(openedIds, QList<int>{2}, waitMs);
    // One more check for a signed-in rider, and none with nobody signed in, although ride 2 opens
    // in both cases.
    QCOMPARE(checks(), asked + (signedIn > 0 ? 1 : 0));
}

void HomeBackendTest::relaysThePictureStores()
{
    HomeRig rig;
    const QString folder = rig.home.environment.cacheHome();
    // The two stores get folders of their own below the test's cache folder.
    velorin::util::RideImageProvider images(folder + QStringLiteral("/rides"), rig.home.clock);
    velorin::util::FlagProvider flags(folder + QStringLiteral("/flags"), QUrl(), rig.home.clock);
    HomeBackend& backend = rig.make(&images, &flags);
    QSignalSpy imageReady(&backend, &HomeBackend::imageReady);
    QSignalSpy flagReady(&backend, &HomeBackend::flagReady);
    const QUrl picture(QStringLiteral("https://img.invalid/Images/lowres/2.jpg"));
    // Qt signals are public, so the test can raise them itself and needs no download to see them
    // relayed.
    emit images.imageLoaded(picture);
    emit flags.flagLoaded(QStringLiteral("C\u00f4te d'Ivoire"));
    QCOMPARE(imageReady.size(), 1);
    QCOMPARE(imageReady.first().first().toUrl(), picture);
    QCOMPARE(flagReady.size(), 1);
    // The country's name passes through unchanged, with its accent and apostrophe.
    QCOMPARE(flagReady.first().first().toString(), QStringLiteral("C\u00f4te d'Ivoire"));

    // Without the stores there is nothing to relay, and nothing fails.
    HomeBackend bare(rig.home.services(), nullptr, nullptr);
    QCOMPARE(bare.scheduledCount(), 0);
}

void HomeBackendTest::opensOnlyTheMakersSite_data()
{
    // The rows come from a helper in makersitelinks.h, and the test below uses the check that goes
    // with them.
    makerSiteLinks();
}

void HomeBackendTest::opensOnlyTheMakersSite()
{
    HomeRig rig;
    // Passes the backend together with the rig's record of opened addresses, so that no browser is
    // needed to see what was let through.
    checkMakerSiteLink(rig.make(), rig.home.opened);
}

void HomeBackendTest::articleIgnoresWhatItCannotAsk()
{
    HomeRig rig;
    HomeBackend& backend = rig.make();
    QSignalSpy articleChanged(&backend, &HomeBackend::articleChanged);
    // Nobody is signed in yet, so this request is ignored. The call further down has a rider but
    // no slug, and both must leave the article closed without a signal.
    backend.openArticle(QStringLiteral("spring-news"));
    rig.home.signIn(rider);
    backend.openArticle(QString());
    QVERIFY(articleChanged.isEmpty());
    QVERIFY(!backend.articleOpen());
    QVERIFY(!backend.articleLoading());
}

void HomeBackendTest::articleSlugIsPercentEncoded()
{
    HomeRig rig;
    rig.home.signIn(rider);
    // Answers whatever path is asked for. A fixed route would have to assume the encoding that
    // this test is meant to check.
    rig.home.account.api().setFallback(
        [](const velorin::test::HttpRequestRecord&) { return HttpReply::json(QByteArray(R"({"post":{"title":"T"}})")); });
    HomeBackend& backend = rig.make();
    backend.openArticle(QStringLiteral("spring news/2026 caf\u00e9~ok"));
    QTRY_VERIFY_WITH_TIMEOUT(!backend.articleLoading(), waitMs);
    QList<velorin::test::HttpRequestRecord> requests = rig.home.account.api().requests();
    // Other requests of the session are removed, so that only those for posts are counted.
    requests.removeIf([](const velorin::test::HttpRequestRecord& request) {
        return !request.path.startsWith(QLatin1String(HomeBackend::postsPath));
    });
    QCOMPARE(requests.size(), 1);
    // The slug has to stay one path segment, so its slash becomes %2F. The space becomes %20, the
    // accented letter its two UTF-8 bytes C3 A9, and "~" stays, as it needs no encoding in a URL.
    QCOMPARE(requests.first().target, QByteArray("/api/user/posts/spring%20news%2F2026%20caf%C3%A9~ok"));
    QCOMPARE(backend.article().value("title").toString(), QStringLiteral("T"));
}

void HomeBackendTest::aSecondArticleAbortsTheFirst_data()
{
    QTest::addColumn<bool>("firstAnswersAtOnce");
    QTest::newRow("the first is held") << false;
    QTest::newRow("the first answers at once") << true;
}

void HomeBackendTest::aSecondArticleAbortsTheFirst()
{
    QFETCH(bool, firstAnswersAtOnce);

    HomeRig rig;
    rig.home.signIn(rider);
    HttpReply first = HttpReply::json(QByteArray(R"({"post":{"title":"First"}})"));
    // In the one row the first answer is released together with the second; in the other it is
    // sent while the second article is still awaited.
    first.held = !firstAnswersAtOnce;
    HttpReply second = HttpReply::json(QByteArray(R"({"post":{"title":"Second","rideID":2}})"));
    second.held = true;
    rig.home.account.api().route("GET", QStringLiteral("/api/user/posts/first"), first);
    rig.home.account.api().route("GET", QStringLiteral("/api/user/posts/second"), second);
    HomeBackend& backend = rig.make();

    backend.openArticle(QStringLiteral("first"));
    QVERIFY(backend.articleOpen());
    QVERIFY(backend.articleLoading());
    // Follows the first call without the event loop running in between, so the first request is
    // unfinished in both rows.
    backend.openArticle(QStringLiteral("second"));
    QVERIFY(backend.articleLoading());
    // Waits for the second request to arrive, so that the release below also covers its answer.
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().requests("GET", QStringLiteral("/api/user/posts/second")).size(), 1,
                              waitMs);
    rig.home.account.api().releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(!backend.articleLoading(), waitMs);
    QCOMPARE(backend.article().value("title").toString(), QStringLiteral("Second"));
    QCOMPARE(backend.article().value("rideID").toInt(), 2);
    // Giving up the first request must not be reported as a failure of the article now open.
    QVERIFY(!backend.articleFailed());
    // Whatever the first request still brings changes nothing.
    QTest::qWait(50);
    QCOMPARE(backend.article().value("title").toString(), QStringLiteral("Second"));
}

void HomeBackendTest::closingAnArticleInFlightDropsItsReply()
{
    HomeRig rig;
    rig.home.signIn(rider);
    HttpReply held = HttpReply::json(QByteArray(R"({"post":{"title":"Late"}})"));
    held.held = true;
    rig.home.account.api().route("GET", QStringLiteral("/api/user/posts/late"), held);
    HomeBackend& backend = rig.make();
    backend.openArticle(QStringLiteral("late"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().heldReplyCount(), 1, waitMs);
    // Attached after the opening, so it counts the closing and whatever the late answer might add.
    QSignalSpy articleChanged(&backend, &HomeBackend::articleChanged);
    backend.closeArticle();
    QCOMPARE(articleChanged.size(), 1);
    rig.home.account.api().releaseHeldReplies();
    QTest::qWait(50);
    // Still one: the answer released after the closing neither fills the article nor signals a
    // change.
    QCOMPARE(articleChanged.size(), 1);
    QVERIFY(!backend.articleOpen());
    QVERIFY(!backend.articleLoading());
    QVERIFY(backend.article().isEmpty());
    // Closing what is closed is no fault.
    backend.closeArticle();
    QVERIFY(!backend.articleOpen());
}

void HomeBackendTest::articleFields_data()
{
    QTest::addColumn<QString>("post");
    QTest::addColumn<bool>("isMarkdown");
    QTest::addColumn<int>("rideId");
    QTest::addColumn<QString>("dateText");

    QTest::newRow("markdown") << R"({"bodyFormat": "markdown", "rideID": 2, "date": "2026-03-03"})" << true << 2
                              << "3 Mar 2026";
    // The format matches by exact case like the post types, so this is not taken for Markdown.
    QTest::newRow("capital M") << R"({"bodyFormat": "Markdown"})" << false << 0 << "";
    // A ride ID sent as text reads as 0 and a date that cannot be parsed gives an empty text; the
    // article itself still opens.
    QTest::newRow("no format") << R"({"rideID": "2", "date": "soon"})" << false << 0 << "";
    QTest::newRow("html") << R"({"bodyFormat": "html", "date": "2026-12-24"})" << false << 0 << "24 Dec 2026";
}

void HomeBackendTest::articleFields()
{
    QFETCH(QString, post);
    QFETCH(bool, isMarkdown);
    QFETCH(int, rideId);
    QFETCH(QString, dateText);

    velorin::test::DefaultLocale english(QLocale::English);
    QJsonObject object = QJsonDocument::fromJson(post.toUtf8()).object();
    // The body is handed on as it came: the view renders it, nothing here touches it.
    const QString body = QStringLiteral("<p onclick=\"x()\">Hi</p>\n\n**bold** &amp; <b>");
    // HTML with an attribute, an entity, an unclosed tag and Markdown in one text, so escaping,
    // cleaning or trimming would show as a difference.
    object.insert("body", body);
    object.insert("title", "Spring");
    object.insert("type", "event");
    const QVariantMap article = home::articleMap(object);
    QCOMPARE(article.value("isMarkdown").toBool(), isMarkdown);
    QCOMPARE(article.value("rideID").toInt(), rideId);
    QCOMPARE(article.value("dateText").toString(), dateText);
    QCOMPARE(article.value("body").toString(), body);
    QCOMPARE(article.value("title").toString(), QStringLiteral("Spring"));
    QCOMPARE(article.value("label").toString(), QStringLiteral("Event"));
    // These members are missing from the post, but their keys must be there with an empty value.
    // contains() is needed, since value() gives an empty text for a missing key too.
    for (const char* key : {"summary", "imageUrl", "rideName", "url"})
        QVERIFY2(article.contains(key) && article.value(key).toString().isEmpty(), key);
}

void HomeBackendTest::aFailedArticleStaysOpen()
{
    HomeRig rig;
    LogCapture logs;
    rig.home.signIn(rider);
    rig.home.account.api().route("GET", QStringLiteral("/api/user/posts/gone"), HttpReply::withStatus(404));
    // Valid JSON with status 200 but without a "post" object, which has to end like the 404.
    rig.home.account.api().route("GET", QStringLiteral("/api/user/posts/empty"),
                                 HttpReply::json(QByteArray(R"({"other": {}})")));
    HomeBackend& backend = rig.make();
    // Both run on one backend, so the second article opens while the first is still shown as
    // failed.
    for (const char* slug : {"gone", "empty"}) {
        backend.openArticle(QString::fromLatin1(slug));
        QTRY_VERIFY_WITH_TIMEOUT(!backend.articleLoading(), waitMs);
        QVERIFY(backend.articleOpen());
        QVERIFY(backend.articleFailed());
        QVERIFY(backend.article().isEmpty());
    }
    QVERIFY(logs.contains(QtWarningMsg, network, QStringLiteral("Home: article failed -- 404")));
    // The status alone looks like success here; the article failed because its content could not
    // be used.
    QVERIFY(logs.contains(QtWarningMsg, network, QStringLiteral("Home: article failed -- 200")));

    // A lost request ends the same way, without a word.
    HttpReply hanging = HttpReply::json(QByteArray(R"({"post":{"title":"Never"}})"));
    hanging.hang = true;
    rig.home.account.api().route("GET", QStringLiteral("/api/user/posts/lost"), hanging);
    backend.openArticle(QStringLiteral("lost"));
    // Opening an article clears the failure of the one before, so the notice does not show while
    // the new one loads.
    QVERIFY(!backend.articleFailed());
    QTRY_COMPARE_WITH_TIMEOUT(rig.home.account.api().requests("GET", QStringLiteral("/api/user/posts/lost")).size(), 1,
                              waitMs);
    // The request has reached the service by now and is dropped without an answer. The article
    // must end as failed and must not stay in its loading state.
    QVERIFY(rig.home.abandonTransfer());
    QVERIFY(!backend.articleLoading());
    QVERIFY(backend.articleFailed());
    QVERIFY(backend.articleOpen());
}

// Supplies main() with the application object the tests need. The .moc include that follows holds
// the meta-object code of the test class; since the class is declared in a .cpp file, the program
// would not link without it.
QTEST_MAIN(HomeBackendTest)
#include "tst_homebackend.moc"
