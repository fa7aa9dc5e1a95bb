/*
 * Tests the challenges backend from two ends. Through the rig it runs against a fake service: a
 * test sets the reply for a path, signs a rider in or brings the page on screen, then waits for a
 * loading flag to fall. The functions that turn the service's JSON into the maps a page shows are
 * also called directly, with chosen dates, units and locales. The list and the open challenge are
 * fetched separately and have their own loading and failure flags, but a change of rider or a
 * saved activity touches both. Held replies let a test look at the state while a request is under
 * way, and request counts show whether one was sent.
 */
#include "dadozarev/challenges/challengesbackend.h"

#include "core/networkreply.h"
#include "dadozarev/challenges/challengerecords.h"
#include "tests/dadozarev/makersitelinks.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/logcapture.h"
#include "tests/support/pagehome.h"
#include "tests/support/unithome.h"

#include <QJsonDocument>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::ChallengesBackend;
using velorin::test::HttpReply;
using velorin::test::LogCapture;

namespace challenges = velorin::dadozarev::challenges;

namespace {

// An upper bound: the waits return as soon as their condition holds, so a passing test does not
// spend this time.
constexpr int waitMs = 10000;
constexpr int rider = 7;
// Taken from the backend's own constant, so the fake service answers the path the backend asks
// for, even if that changes.
const QString listPath = QString::fromLatin1(ChallengesBackend::listPath);
const QString network = QStringLiteral("velorinox.network");

// moc takes "//" inside a raw string for a comment and then misses the test class, so the
// fixtures write the addresses' slashes as JSON's "\/".

// The list of the service: a live challenge of March 2026 and a past one, no upcoming band.
const QByteArray listBody = R"({"challenges": {
    "live": [{"challengeID": 12, "name": "Spring Classics", "startDate": "2026-03-01", "lastDay": "2026-03-31",
              "totalRides": 42, "doneRides": 24, "daysLeft": 15, "hasBadge": true, "imageUrl": "https:\/\/img.invalid/12.png"},
             {"challengeID": 13, "name": "Everest", "startDate": "2026-03-10", "lastDay": "2026-04-09"}],
    "past": [{"challengeID": 3, "name": "Winter", "startDate": "2025-12-20", "lastDay": "2026-01-10",
              "totalRides": 5, "doneRides": 50}]
}})";

// Challenge 12 with three rides, one of them not in the catalogue, and both boards.
const QByteArray challengeBody = R"({"challenge": {
    "challengeID": 12, "name": "Spring Classics", "status": "live", "startDate": "2026-03-01",
    "lastDay": "2026-03-31", "totalRides": 3, "doneRides": 1, "daysLeft": 15,
    "websiteUrl": "https:\/\/www.velorin.invalid/challenge/12",
    "rides": [
        {"rideID": 2, "rideName": "Passo Giau", "sortOrder": 1, "distanceKm": 42.25, "elevationM": 850,
         "difficulty": 850, "popularity": 300, "rating": 4.349, "completed": true},
        {"rideID": 404, "rideName": "Not yet released", "sortOrder": 2, "distanceKm": 18.5, "elevationM": 150,
         "difficulty": 1050},
        {"rideID": 3, "rideName": "Flat", "sortOrder": 3, "distanceKm": 0, "difficulty": 0}
    ],
    "leaderboards": {
        "fastest": {"riders": 187, "entries": [
            {"rank": 1, "name": "Ann", "rides": 3, "timeSeconds": 3725, "distanceKm": 60.75, "elevationM": 1000,
             "percentComplete": 100},
            {"rank": 2, "name": "Bob", "rides": 2, "timeSeconds": 59, "distanceKm": 42.25, "elevationM": 850,
             "percentComplete": 67}],
            "you": {"rank": 60, "name": "Rider", "rides": 1, "timeSeconds": 40000, "isYou": true}},
        "distance": {"riders": 12, "entries": [], "you": "not a row"}
    }
}})";

// The id goes into the image address, so a ride row's image can be traced to the catalogue route
// it came from.
RealLifeVideo route(int id)
{
    velorin::test::CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, QStringLiteral("Route %1").arg(id));
    spec.imageUrl = QUrl(QStringLiteral("https://img.invalid/Images/lowres/%1.jpg").arg(id));
    return velorin::test::catalogueRoute(spec);
}

// Reduces a band to its ids, so one comparison checks both which challenges it holds and their
// order. A card without an id would read as 0.
QList<int> ids(const QVariantList& cards)
{
    QList<int> list;
    for (const QVariant& card : cards)
        list.append(card.toMap().value(QStringLiteral("challengeID")).toInt());
    return list;
}

} // namespace

// The challenges backend on the real account handler, web-API client and catalogue, the
// service a fake on the loopback, the clock a manual one standing at noon on 16 March 2026.
class ChallengesRig {
public:
    ChallengesRig()
    {
        // Noon on the 16th lies inside both live challenges of the list. The date is what the
        // expected elapsed share of 15/31 rests on.
        home.standAtNoonOn(QDate(2026, 3, 16));
        // Challenge 12 names rides 2, 404 and 3. Only 404 is left out here, which makes it the
        // ride the catalogue lacks.
        home.setWebRides({route(2), route(3)});
    }

    // Separate from the constructor, so a test can set up replies or a log capture before the
    // backend exists. The reference holds until the rig goes or make() is called again.
    ChallengesBackend& make()
    {
        backend = std::make_unique<ChallengesBackend>(home.services());
        return *backend;
    }
    velorin::test::FakeHttpServer& api() { return home.account.api(); }
    // Serving a path again replaces its reply for later requests. With held set, the service takes
    // the request but keeps the answer until releaseHeldReplies().
    void serve(const QString& path, const QByteArray& body, int status = 200, bool held = false)
    {
        home.serve(path, body, status, held);
    }
    static QString challengePath(int id) { return QString::fromLatin1(velorin::network::apipath::challenge).arg(id); }
    // The count runs on through the whole test, so expected numbers include the requests made by
    // showList() and openTwelve().
    int requestsOf(const QString& path) { return home.getsOf(path); }
    // Returns at once when nothing is loading. It therefore has to follow the call that starts the
    // request, and a true result says that loading ended, not that it went well.
    bool listSettled() { return QTest::qWaitFor([this] { return !backend->loading(); }, waitMs); }
    // A challenge asked for again while it is shown does not raise this flag. Tests of such a
    // refetch have to wait for a signal or a request count instead.
    bool detailSettled() { return QTest::qWaitFor([this] { return !backend->detailLoading(); }, waitMs); }
    // The page on screen with the rider signed in and the list shown.
    bool showList()
    {
        // The reply has to be in place before the sign-in, because with the page active it is the
        // sign-in that sends the request.
        serve(listPath, listBody);
        backend->setActive(true);
        home.signIn(rider);
        return listSettled() && backend->loaded();
    }
    bool openTwelve()
    {
        // Sets a plain reply each time, which also replaces a held or hanging one from earlier in
        // the test. A rider must be signed in: without one openChallenge() does nothing, the wait
        // ends at once and the result is false.
        serve(challengePath(12), challengeBody);
        backend->openChallenge(12);
        return detailSettled() && !backend->challenge().isEmpty();
    }

    // Declared before the backend and so destroyed after it: the backend works on services that
    // belong to this home.
    velorin::test::PageHome home;
    std::unique_ptr<ChallengesBackend> backend;
};

class ChallengesBackendTest : public QObject {
    Q_OBJECT

private slots:
    void bandsFromTheService();
    void aListWithoutChallengesFails_data();
    void aListWithoutChallengesFails();
    void anAbandonedListCountsAsFailed();
    void elapsedShareByDate_data();
    void elapsedShareByDate();
    void progressShares_data();
    void progressShares();
    void dateRanges_data();
    void dateRanges();
    void distanceAndElevationTexts_data();
    void distanceAndElevationTexts();
    void asksForTheListOnlyWhenDue();
    void aRiderChangeReopensTheOpenChallenge();
    void aSignOutTakesTheRidersChallengesAlong_data();
    void aSignOutTakesTheRidersChallengesAlong();
    void openRideOnlyFromTheCatalogue();
    void opensOnlyTheMakersSite_data();
    void opensOnlyTheMakersSite();

    void viewTotalsRidesAndBoards();
    void rideTimeTexts_data();
    void rideTimeTexts();
    void openingAChallengeFetchesIt();
    void openingRefusesWhatItCannotAsk();
    void aSecondOpenAbortsTheFirst();
    void closingDropsALateReply();
    void aSavedRideRefetchesInPlace();
    void aFailedRefetchKeepsTheData();
    void anAbandonedChallengeEndsTheLoading();
};

void ChallengesBackendTest::bandsFromTheService()
{
    ChallengesRig rig;
    velorin::test::DefaultLocale english(QLocale::English);
    LogCapture logs;
    ChallengesBackend& backend = rig.make();
    // Attached before the sign-in, as the first of the two signals is sent when the rider changes.
    QSignalSpy listChanged(&backend, &ChallengesBackend::listChanged);
    QVERIFY(rig.showList());
    QCOMPARE(listChanged.size(), 2);   // emptied for the rider who signed in, then filled
    QCOMPARE(ids(backend.live()), (QList<int>{12, 13}));
    // The reply has no "upcoming" key at all. A missing band reads as empty and does not make the
    // list fail.
    QVERIFY(backend.upcoming().isEmpty());
    QCOMPARE(ids(backend.past()), QList<int>{3});
    QVERIFY(!backend.failed());
    QVERIFY(logs.contains(QtDebugMsg, network, QStringLiteral("Challenges: loaded 2 live, 0 upcoming, 1 past (last year)")));

    const QVariantMap spring = backend.live().first().toMap();
    QCOMPARE(spring.value("status").toString(), QStringLiteral("live"));
    QCOMPARE(spring.value("name").toString(), QStringLiteral("Spring Classics"));
    QCOMPARE(spring.value("imageUrl").toString(), QStringLiteral("https://img.invalid/12.png"));
    QCOMPARE(spring.value("dateRangeText").toString(), QStringLiteral("1 Mar \u2013 31 Mar 2026"));
    QCOMPARE(spring.value("startText").toString(), QStringLiteral("1 Mar 2026"));
    QCOMPARE(spring.value("endText").toString(), QStringLiteral("31 Mar 2026"));
    // Today is the 16th: 15 of its 31 days have gone by.
    QCOMPARE(spring.value("elapsed").toDouble(), 15.0 / 31.0);
    QCOMPARE(spring.value("daysLeft").toInt(), 15);
    // 24 of 42 rides done, as a share between 0 and 1.
    QCOMPARE(spring.value("progress").toDouble(), 24.0 / 42.0);
    QCOMPARE(spring.value("hasBadge").toBool(), true);

    // Counts the service left out read as unknown.
    const QVariantMap everest = backend.live().at(1).toMap();
    // -1 keeps "not told" apart from a true 0. The share below cannot be worked out from it and
    // falls back to 0.
    QCOMPARE(everest.value("totalRides").toInt(), -1);
    QCOMPARE(everest.value("doneRides").toInt(), -1);
    QCOMPARE(everest.value("daysLeft").toInt(), -1);
    QCOMPARE(everest.value("progress").toDouble(), 0.0);
    QCOMPARE(everest.value("hasBadge").toBool(), false);

    const QVariantMap winter = backend.past().first().toMap();
    QCOMPARE(winter.value("status").toString(), QStringLiteral("past"));
    // The status "past" alone gives a full share of elapsed time. Its 50 done of 5 rides would be
    // 10, so the progress is capped at 1.
    QCOMPARE(winter.value("elapsed").toDouble(), 1.0);
    QCOMPARE(winter.value("progress").toDouble(), 1.0);
    QCOMPARE(winter.value("dateRangeText").toString(), QStringLiteral("20 Dec 2025 \u2013 10 Jan 2026"));
}

void ChallengesBackendTest::aListWithoutChallengesFails_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // One missing band is accepted, but an object without any of them is taken as a failed list.
    QTest::newRow("an empty challenges object") << QByteArray(R"({"challenges": {}})") << 200;
    QTest::newRow("challenges not an object") << QByteArray(R"({"challenges": [1, 2]})") << 200;
    QTest::newRow("no JSON object") << QByteArray("[]") << 200;
    // The body is a good one, so here the HTTP status alone must make the list fail.
    QTest::newRow("a server error") << listBody << 503;
}

void ChallengesBackendTest::aListWithoutChallengesFails()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);

    ChallengesRig rig;
    LogCapture logs;
    ChallengesBackend& backend = rig.make();
    rig.serve(listPath, body, status);
    // The page is active first and the rider comes second, so the sign-in starts the request.
    backend.setActive(true);
    rig.home.signIn(rider);
    QVERIFY(rig.listSettled());
    QVERIFY(backend.failed());
    QVERIFY(!backend.loaded());
    // The log carries the HTTP status even when the body is at fault, so three of the four rows
    // expect "failed -- 200".
    QVERIFY(logs.contains(QtWarningMsg, network, QStringLiteral("Challenges: list failed -- %1").arg(status)));

    // The retry, with the service back; then a failed reload keeps the bands without the notice.
    rig.serve(listPath, listBody);
    // The clock has not moved since the failure: refresh() asks at once and does not wait for the
    // list to grow old.
    backend.refresh();
    QVERIFY(rig.listSettled());
    QVERIFY(backend.loaded());
    QVERIFY(!backend.failed());
    rig.serve(listPath, body, status);
    backend.refresh();
    QVERIFY(rig.listSettled());
    // failed() stands for a page with nothing to show. With bands from an earlier load it stays
    // false, and the bands stay as they were.
    QVERIFY(!backend.failed());
    QCOMPARE(ids(backend.live()), (QList<int>{12, 13}));
}

void ChallengesBackendTest::anAbandonedListCountsAsFailed()
{
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    HttpReply hanging = HttpReply::json(listBody);
    hanging.hang = true;
    rig.api().route("GET", listPath, hanging);
    backend.setActive(true);
    rig.home.signIn(rider);
    // The request must have reached the service before it is abandoned, or there would be no
    // transfer to lose.
    QTRY_COMPARE_WITH_TIMEOUT(rig.requestsOf(listPath), 1, waitMs);
    QVERIFY(rig.home.abandonTransfer());
    // Checked without a wait: both flags must be settled by the time abandonTransfer() returns.
    QVERIFY(!backend.loading());
    QVERIFY(backend.failed());
}

void ChallengesBackendTest::elapsedShareByDate_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<double>("elapsed");

    const QDate first(2026, 3, 1);
    const QDate last(2026, 3, 31);
    // The share is the days gone by over the length with both end days counted. From 1 to 16 March
    // is 15 days, and 1 to 31 March is 30 + 1 = 31.
    QTest::newRow("half way") << "live" << first << last << QDate(2026, 3, 16) << 15.0 / 31.0;
    QTest::newRow("the first day") << "live" << first << last << first << 0.0;
    // The last day has not gone by yet, so it gives 30/31. The share reaches 1 only after the end,
    // and is held there.
    QTest::newRow("the last day") << "live" << first << last << last << 30.0 / 31.0;
    QTest::newRow("after the end") << "live" << first << last << QDate(2026, 4, 20) << 1.0;
    QTest::newRow("before the start") << "live" << first << last << QDate(2026, 2, 20) << 0.0;
    // One day long means a length of 1, so the division is 0/1 and not 0/0.
    QTest::newRow("one day long") << "live" << first << first << first << 0.0;
    // Needs a check of its own: the length would be -30 + 1 = -29 and the days gone by -15, and
    // their quotient is a believable 0.52.
    QTest::newRow("ends before it starts") << "live" << last << first << QDate(2026, 3, 16) << 0.0;
    QTest::newRow("no start") << "live" << QDate() << last << QDate(2026, 3, 16) << 0.0;
    // For these two the status decides and the dates do not count: today lies inside the range,
    // yet the shares are 0 and 1.
    QTest::newRow("upcoming") << "upcoming" << first << last << QDate(2026, 3, 16) << 0.0;
    QTest::newRow("past") << "past" << first << last << QDate(2026, 3, 16) << 1.0;
    // "Live" is not the status "live", so the share stays 0 although the dates are the same as in
    // the first row.
    QTest::newRow("letter case counts") << "Live" << first << last << QDate(2026, 3, 16) << 0.0;
}

void ChallengesBackendTest::elapsedShareByDate()
{
    QFETCH(QString, status);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QDate, today);
    QFETCH(double, elapsed);

    QCOMPARE(challenges::elapsedShare(status, start, end, today), elapsed);
    // The same case once more through JSON. An invalid QDate turns into an empty text here, which
    // the card has to read back as no date.
    const QJsonObject challenge{{"startDate", start.toString(Qt::ISODate)}, {"lastDay", end.toString(Qt::ISODate)}};
    QCOMPARE(challenges::challengeCard(challenge, status, today).value("elapsed").toDouble(), elapsed);
}

void ChallengesBackendTest::progressShares_data()
{
    QTest::addColumn<QString>("counts");
    QTest::addColumn<double>("progress");
    QTest::newRow("some done") << R"({"totalRides": 42, "doneRides": 24})" << 24.0 / 42.0;
    // 50/42 would be more than a full bar, so the share stops at 1.
    QTest::newRow("more done than asked") << R"({"totalRides": 42, "doneRides": 50})" << 1.0;
    QTest::newRow("no total") << R"({"doneRides": 5})" << 0.0;
    // Dividing 0 by 0 would give not-a-number, which must not reach the page. The share is 0.
    QTest::newRow("a total of 0") << R"({"totalRides": 0, "doneRides": 0})" << 0.0;
    QTest::newRow("none done yet") << R"({"totalRides": 4, "doneRides": 0})" << 0.0;
    // A number in quotes is not converted, and neither is 2.5 cut to 2 in the row below: both
    // count as no usable number, so neither row gives the 0.5 its figures suggest.
    QTest::newRow("counts as text") << R"({"totalRides": "4", "doneRides": "2"})" << 0.0;
    QTest::newRow("a fraction") << R"({"totalRides": 4, "doneRides": 2.5})" << 0.0;
}

void ChallengesBackendTest::progressShares()
{
    QFETCH(QString, counts);
    QFETCH(double, progress);
    const QJsonObject challenge = QJsonDocument::fromJson(counts.toUtf8()).object();
    QCOMPARE(challenges::challengeCard(challenge, QStringLiteral("live"), QDate(2026, 3, 16)).value("progress").toDouble(),
             progress);
}

void ChallengesBackendTest::dateRanges_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale::Language>("language");
    const QLocale::Language english = QLocale::English;
    // Within one year the year is written once, at the end. Across two years each date carries its
    // own.
    QTest::newRow("in one year") << QDate(2026, 3, 3) << QDate(2026, 4, 28) << "3 Mar \u2013 28 Apr 2026" << english;
    QTest::newRow("across two years") << QDate(2025, 12, 20) << QDate(2026, 1, 10) << "20 Dec 2025 \u2013 10 Jan 2026"
                                      << english;
    // The two gaps are not treated alike: without a start the end date stands alone, while without
    // an end the range is empty even though the start is known.
    QTest::newRow("no start") << QDate() << QDate(2026, 4, 28) << "28 Apr 2026" << english;
    QTest::newRow("no end") << QDate(2026, 3, 3) << QDate() << "" << english;
    QTest::newRow("neither") << QDate() << QDate() << "" << english;
    // German marks the day with a period.
    QTest::newRow("in one year, German") << QDate(2026, 3, 3) << QDate(2026, 4, 28)
                                         << "3. M\u00e4rz \u2013 28. Apr. 2026" << QLocale::German;
    QTest::newRow("across two years, German") << QDate(2025, 12, 20) << QDate(2026, 1, 10)
                                              << "20. Dez. 2025 \u2013 10. Jan. 2026" << QLocale::German;
    QTest::newRow("no start, German") << QDate() << QDate(2026, 4, 28) << "28. Apr. 2026" << QLocale::German;
}

void ChallengesBackendTest::dateRanges()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QString, text);
    QFETCH(QLocale::Language, language);
    // dateRangeText() takes no locale, so it follows the default one, which has to be set before
    // the call.
    velorin::test::DefaultLocale shown(language);
    QCOMPARE(challenges::dateRangeText(start, end), text);
    // A text that is no date reads as none.
    const QJsonObject challenge{{"startDate", start.isValid() ? start.toString(Qt::ISODate) : QStringLiteral("soon")},
                                {"lastDay", end.isValid() ? end.toString(Qt::ISODate) : QStringLiteral("2026-02-30")}};
    const QVariantMap card = challenges::challengeCard(challenge, QStringLiteral("upcoming"), QDate(2026, 3, 16));
    QCOMPARE(card.value("dateRangeText").toString(), text);
    // The single texts depend on their own date alone. In the row without an end the range is
    // empty, yet the start text is filled.
    QCOMPARE(card.value("startText").toString().isEmpty(), !start.isValid());
    QCOMPARE(card.value("endText").toString().isEmpty(), !end.isValid());
}

void ChallengesBackendTest::distanceAndElevationTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("elevation");
    QTest::newRow("metric, English") << false << int(QLocale::English) << "1,234.50 km" << "850 m";
    QTest::newRow("metric, German") << false << int(QLocale::German) << "1.234,50 km" << "850 m";
    // 1234.5 km times 0.621371 is 767.08 mi, and 850 m times 3.28084 is 2788.7, shown as 2,789 ft.
    // The unit follows the rider's setting and the separators follow the language, so all four
    // pairs are tried.
    QTest::newRow("imperial, English") << true << int(QLocale::English) << "767.08 mi" << "2,789 ft";
    QTest::newRow("imperial, German") << true << int(QLocale::German) << "767,08 mi" << "2.789 ft";
}

void ChallengesBackendTest::distanceAndElevationTexts()
{
    QFETCH(bool, imperial);
    QFETCH(int, language);
    QFETCH(QString, distance);
    QFETCH(QString, elevation);

    velorin::test::TempEnvironment environment;
    // Neither rideRow() nor boardRow() is told the unit system: they pick up the stored one, which
    // must be in place before they are called.
    velorin::test::StoredUnitSystem units(imperial);
    velorin::test::DefaultLocale locale{QLocale::Language(language)};
    const QVariantMap row = challenges::rideRow(QJsonObject{{"distanceKm", 1234.5}, {"elevationM", 850}}, {});
    QCOMPARE(row.value("distanceText").toString(), distance);
    QCOMPARE(row.value("elevationText").toString(), elevation);
    const QVariantMap board = challenges::boardRow(QJsonObject{{"distanceKm", 1234.5}, {"elevationM", 850}});
    QCOMPARE(board.value("distanceText").toString(), distance);
    QCOMPARE(board.value("elevationText").toString(), elevation);
}

void ChallengesBackendTest::asksForTheListOnlyWhenDue()
{
    ChallengesRig rig;
    rig.serve(listPath, listBody);
    ChallengesBackend& backend = rig.make();
    // An active page without a rider asks for nothing, and neither does a rider without an active
    // page a few lines down. It takes both.
    backend.setActive(true);
    QVERIFY(!backend.loading());
    backend.setActive(false);
    rig.home.signIn(rider);
    QVERIFY(!backend.loading());

    backend.setActive(true);
    QVERIFY(backend.loading());
    // A second refresh while one is on its way does nothing.
    backend.refresh();
    QVERIFY(rig.listSettled());
    QCOMPARE(rig.requestsOf(listPath), 1);

    // Four minutes after the load the list still counts as fresh. Two more make six, and the same
    // call then asks again, so the limit lies between the two. setActive(true) checks this even
    // when the page was active already.
    rig.home.clock.advanceMs(4 * 60 * 1000);
    backend.setActive(true);
    QVERIFY(!backend.loading());
    rig.home.clock.advanceMs(2 * 60 * 1000);
    backend.setActive(true);
    QVERIFY(backend.loading());
    QVERIFY(rig.listSettled());
    QCOMPARE(rig.requestsOf(listPath), 2);

    // Saved off screen: asked when the page is back. Saved during a request: once more.
    backend.setActive(false);
    // The save is remembered while the page is away. The clock does not move before the page
    // returns, so it is the save and not the list's age that brings the third request.
    rig.home.saveActivity();
    QVERIFY(!backend.loading());
    rig.serve(listPath, listBody, 200, true);
    backend.setActive(true);
    QVERIFY(backend.loading());
    QTRY_COMPARE_WITH_TIMEOUT(rig.api().heldReplyCount(), 1, waitMs);
    rig.home.saveActivity();
    // Set before the release: the fourth request follows the third answer and must not find the
    // held reply again.
    rig.serve(listPath, listBody);
    rig.api().releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(rig.requestsOf(listPath), 4, waitMs);
    QVERIFY(rig.listSettled());
    // Counted again after loading has ended, to show that one save during a request leads to one
    // more request and not to a chain of them.
    QCOMPARE(rig.requestsOf(listPath), 4);
}

void ChallengesBackendTest::aRiderChangeReopensTheOpenChallenge()
{
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    QVERIFY(rig.showList());
    QVERIFY(rig.openTwelve());

    // The same rider again: nothing starts over.
    rig.home.signIn(rider);
    QVERIFY(!backend.loading());
    QVERIFY(!backend.detailLoading());
    QVERIFY(backend.loaded());

    // Another rider: the bands go, the list is asked for again and the challenge opens afresh.
    rig.serve(listPath, listBody, 200, true);
    rig.serve(ChallengesRig::challengePath(12), challengeBody, 200, true);
    rig.home.signIn(8);
    // From here to the empty rides nothing waits: the old rider's data must be gone as soon as the
    // sign-in returns, while the challenge view itself stays open and shows that it is loading.
    QVERIFY(backend.live().isEmpty());
    QVERIFY(backend.past().isEmpty());
    QVERIFY(!backend.loaded());
    QVERIFY(backend.loading());
    QVERIFY(backend.detailOpen());
    QVERIFY(backend.detailLoading());
    QVERIFY(backend.challenge().isEmpty());
    QVERIFY(backend.rides().isEmpty());
    // Two held replies mean that the list and the challenge have both been asked for.
    QTRY_COMPARE_WITH_TIMEOUT(rig.api().heldReplyCount(), 2, waitMs);
    rig.api().releaseHeldReplies();
    QVERIFY(rig.listSettled());
    QVERIFY(rig.detailSettled());
    // Two requests for each path: one for rider 7 and one for rider 8. The repeated sign-in of
    // rider 7 added none.
    QCOMPARE(rig.requestsOf(listPath), 2);
    QCOMPARE(rig.requestsOf(ChallengesRig::challengePath(12)), 2);
    QCOMPARE(backend.challenge().value("challengeID").toInt(), 12);
    QVERIFY(backend.loaded());
}

void ChallengesBackendTest::aSignOutTakesTheRidersChallengesAlong_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("signs out") << true;
    QTest::newRow("the same rider signs in again") << false;
}

// The bands, the open challenge, its rides and boards are the rider's: gone with a sign-out,
// and their answers still on the way change nothing. The same rider again keeps them.
void ChallengesBackendTest::aSignOutTakesTheRidersChallengesAlong()
{
    QFETCH(bool, signsOut);
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    QVERIFY(rig.showList());
    QVERIFY(rig.openTwelve());
    // A saved ride asks for both again; the answers wait.
    rig.serve(listPath, listBody, 200, true);
    rig.serve(ChallengesRig::challengePath(12), challengeBody, 200, true);
    rig.home.saveActivity();
    // Both requests have to be at the service before the rider signs out, so that their answers
    // are truly late.
    QTRY_COMPARE_WITH_TIMEOUT(rig.api().heldReplyCount(), 2, waitMs);
    // Every request counted from here on is the backend's.
    QVERIFY(rig.home.catalogueStartSettled());
    const int asked = rig.api().requestCount();

    if (signsOut)
        rig.home.account.handler().logout();
    else
        rig.home.signIn(rider);
    rig.api().releaseHeldReplies();
    QVERIFY(rig.listSettled());
    QVERIFY(rig.detailSettled());
    // The replies are child objects of the backend. Once none is left, the late answers have been
    // dealt with, so the checks below cannot pass merely by coming too early.
    QTRY_VERIFY_WITH_TIMEOUT(backend.findChildren<velorin::network::NetworkReply*>().isEmpty(), waitMs);

    // Comparing with signsOut covers both rows: after a sign-out these are empty, and after the
    // repeated sign-in they are still filled.
    QCOMPARE(backend.live().isEmpty(), signsOut);
    QCOMPARE(backend.past().isEmpty(), signsOut);
    QCOMPARE(backend.loaded(), !signsOut);
    QCOMPARE(backend.detailOpen(), !signsOut);
    QCOMPARE(backend.challenge().isEmpty(), signsOut);
    QCOMPARE(backend.rides().isEmpty(), signsOut);
    QCOMPARE(backend.fastest().isEmpty(), signsOut);
    // An answer dropped by a sign-out is not a failure, so neither notice may appear.
    QVERIFY(!backend.failed());
    QVERIFY(!backend.detailFailed());
    // Neither case may send another request: there is no rider to ask for, or the data is already
    // on its way.
    QCOMPARE(rig.api().requestCount(), asked);
}

void ChallengesBackendTest::openRideOnlyFromTheCatalogue()
{
    ChallengesRig rig;
    LogCapture logs;
    ChallengesBackend& backend = rig.make();
    QSignalSpy opened(&backend, &ChallengesBackend::openRideRequested);
    // For an unknown ride the return value, the missing signal and the log line must agree. No
    // rider is signed in here: the catalogue alone decides.
    QVERIFY(!backend.openRide(404));
    QVERIFY(opened.isEmpty());
    QVERIFY(logs.contains(QtInfoMsg, QStringLiteral("velorinox.gui"),
                          QStringLiteral("Challenges: ride 404 is not in the catalogue (yet) -- not opened")));
    QVERIFY(backend.openRide(2));
    QCOMPARE(opened.size(), 1);
    // The signal carries the catalogue's route itself, not just the id, so the receiver needs no
    // second lookup.
    QCOMPARE(opened.first().first().value<RealLifeVideo>(), rig.home.rides->findWebRide(2));
}

void ChallengesBackendTest::opensOnlyTheMakersSite_data()
{
    // The rows come from a shared helper, and the test below hands its backend to the matching
    // check, so the addresses tried are kept in one place.
    makerSiteLinks();
}

void ChallengesBackendTest::opensOnlyTheMakersSite()
{
    ChallengesRig rig;
    checkMakerSiteLink(rig.make(), rig.home.opened);
}

void ChallengesBackendTest::viewTotalsRidesAndBoards()
{
    // Metric units are set here because the distance and elevation texts below depend on the
    // stored setting.
    velorin::test::UnitHome units(false);
    // The rating reads the same in every locale; the totals follow the rider's.
    velorin::test::DefaultLocale german(QLocale::German);
    const RealLifeVideo giau = route(2);
    // Takes the place of the catalogue. A default-constructed route means "not in the catalogue",
    // which is what ride 404 gets. Route 2 is kept in a variable so its image address can be
    // compared later.
    const challenges::RideLookup findRide = [&giau](int rideId) {
        return rideId == 2 ? giau : rideId == 3 ? route(3) : RealLifeVideo();
    };
    // detailFrom() expects the inner "challenge" object, not the whole reply.
    const challenges::Detail detail = challenges::detailFrom(
        QJsonDocument::fromJson(challengeBody).object().value("challenge").toObject(), QDate(2026, 3, 16), findRide);

    const QVariantMap card = detail.challenge;
    QCOMPARE(card.value("challengeID").toInt(), 12);
    QCOMPARE(card.value("status").toString(), QStringLiteral("live"));
    QCOMPARE(card.value("websiteUrl").toString(), QStringLiteral("https://www.velorin.invalid/challenge/12"));
    // Every ride counts, in the catalogue or not.
    QCOMPARE(card.value("totalDistanceText").toString(), QStringLiteral("60,75 km"));
    // The totals add up as 42.25 + 18.5 + 0 = 60.75 km, 850 + 150 = 1000 m and 850 + 1050 + 0 =
    // 1900 difficulty. Ride 3 has no elevation in the reply and adds nothing.
    QCOMPARE(card.value("totalElevationText").toString(), QStringLiteral("1.000 m"));
    QCOMPARE(card.value("totalDifficulty").toInt(), 1900);
    QCOMPARE(card.value("totalDifficultyText").toString(), QStringLiteral("1.900"));

    QCOMPARE(detail.rides.size(), 3);
    const QVariantMap first = detail.rides.at(0).toMap();
    QCOMPARE(first.value("rideName").toString(), QStringLiteral("Passo Giau"));
    QCOMPARE(first.value("sortOrder").toInt(), 1);
    QCOMPARE(first.value("difficultyText").toString(), QStringLiteral("850 (Hard)"));
    QCOMPARE(first.value("difficultyColor").toString(), difficultyColor(2));
    // 4.349 is rounded to two places and keeps its decimal point, although the German locale
    // writes a comma in the distances.
    QCOMPARE(first.value("ratingText").toString(), QStringLiteral("4.35"));
    QCOMPARE(first.value("popularity").toInt(), 300);
    QCOMPARE(first.value("completed").toBool(), true);
    QCOMPARE(first.value("inCatalogue").toBool(), true);
    QCOMPARE(first.value("imageUrl").toString(), giau.imageUrl().toString());
    const QVariantMap missing = detail.rides.at(1).toMap();
    // A ride missing from the catalogue still gets its row, but has no image. "completed" is left
    // out in its JSON and reads as false.
    QCOMPARE(missing.value("inCatalogue").toBool(), false);
    QCOMPARE(missing.value("imageUrl").toString(), QString());
    QCOMPARE(missing.value("completed").toBool(), false);
    // Written without a thousands separator, unlike the total of 1.900 above.
    QCOMPARE(missing.value("difficultyText").toString(), QStringLiteral("1050 (Hard)"));
    const QVariantMap flat = detail.rides.at(2).toMap();
    // Difficulty 0 means there is none to show: text and colour are both empty, rather than "0"
    // with a label.
    QCOMPARE(flat.value("difficultyText").toString(), QString());
    QCOMPARE(flat.value("difficultyColor").toString(), QString());
    QCOMPARE(flat.value("ratingText").toString(), QStringLiteral("0.00"));

    QCOMPARE(detail.fastest.value("riders").toInt(), 187);
    const QVariantList entries = detail.fastest.value("entries").toList();
    QCOMPARE(entries.size(), 2);
    const QVariantMap ann = entries.first().toMap();
    QCOMPARE(ann.value("rank").toInt(), 1);
    QCOMPARE(ann.value("name").toString(), QStringLiteral("Ann"));
    QCOMPARE(ann.value("rides").toInt(), 3);
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    QCOMPARE(ann.value("timeText").toString(), QStringLiteral("1:02:05"));
    QCOMPARE(ann.value("distanceText").toString(), QStringLiteral("60,75 km"));
    QCOMPARE(ann.value("percent").toInt(), 100);
    QCOMPARE(ann.value("isYou").toBool(), false);
    // The rider's own row is separate from the entries: at rank 60 it is not among the two listed,
    // and the page can still show it.
    const QVariant you = detail.fastest.value("you");
    QVERIFY(you.isValid());
    QCOMPARE(you.toMap().value("rank").toInt(), 60);
    QCOMPARE(you.toMap().value("isYou").toBool(), true);
    // 40000 seconds are 11 hours (39600) with 400 left, which is 6 minutes and 40 seconds.
    QCOMPARE(you.toMap().value("timeText").toString(), QStringLiteral("11:06:40"));
    // A "you" that is no row is none.
    QCOMPARE(detail.distance.value("riders").toInt(), 12);
    QVERIFY(detail.distance.value("entries").toList().isEmpty());
    // The key must be there and its value invalid. The two checks together tell "no row for you"
    // from a map that lacks the key.
    QVERIFY(detail.distance.contains("you"));
    QVERIFY(!detail.distance.value("you").isValid());

    // A challenge without rides or boards: zero totals, empty boards.
    const challenges::Detail bare = challenges::detailFrom(QJsonObject{{"challengeID", 5}}, QDate(2026, 3, 16), {});
    QVERIFY(bare.rides.isEmpty());
    QCOMPARE(bare.challenge.value("totalDistanceText").toString(), QStringLiteral("0,00 km"));
    QCOMPARE(bare.fastest.value("riders").toInt(), 0);
    QVERIFY(bare.fastest.value("entries").toList().isEmpty());
    QVERIFY(!bare.fastest.value("you").isValid());
}

void ChallengesBackendTest::rideTimeTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // Hours are written without a leading zero, minutes and seconds with two digits. A negative
    // time is shown as zero.
    QTest::newRow("an hour and a bit") << qint64(3725) << "1:02:05";
    QTest::newRow("under a minute") << qint64(59) << "0:00:59";
    QTest::newRow("eleven hours") << qint64(40000) << "11:06:40";
    QTest::newRow("none") << qint64(0) << "0:00:00";
    QTest::newRow("negative") << qint64(-5) << "0:00:00";
}

void ChallengesBackendTest::rideTimeTexts()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(challenges::rideTimeText(seconds), text);
}

void ChallengesBackendTest::openingAChallengeFetchesIt()
{
    ChallengesRig rig;
    LogCapture logs;
    ChallengesBackend& backend = rig.make();
    // The page is not set active here: opening a challenge needs a rider, but does not wait for
    // the list or the page.
    rig.home.signIn(rider);
    rig.serve(ChallengesRig::challengePath(12), challengeBody);
    QSignalSpy detailChanged(&backend, &ChallengesBackend::detailChanged);
    backend.openChallenge(12);
    QVERIFY(backend.detailOpen());
    QVERIFY(backend.detailLoading());
    QVERIFY(!backend.detailFailed());
    // The first signal is sent inside openChallenge(), so the view can show its loading state at
    // once. The second comes with the answer.
    QCOMPARE(detailChanged.size(), 1);
    QVERIFY(rig.detailSettled());
    QCOMPARE(rig.requestsOf(ChallengesRig::challengePath(12)), 1);
    QCOMPARE(detailChanged.size(), 2);
    QCOMPARE(backend.challenge().value("name").toString(), QStringLiteral("Spring Classics"));
    // The rides are looked up in the catalogue as it is.
    QCOMPARE(backend.rides().size(), 3);
    QCOMPARE(backend.rides().at(0).toMap().value("inCatalogue").toBool(), true);
    QCOMPARE(backend.rides().at(1).toMap().value("inCatalogue").toBool(), false);
    QCOMPARE(backend.fastest().value("riders").toInt(), 187);
    QCOMPARE(backend.distance().value("riders").toInt(), 12);
    QVERIFY(logs.contains(QtDebugMsg, network, QStringLiteral("Challenges: opened 12 -- 3 rides, 187 riders on the board")));
    // The view's list of rides is the page's to ride.
    QVERIFY(backend.openRide(backend.rides().at(0).toMap().value("rideID").toInt()));
}

void ChallengesBackendTest::openingRefusesWhatItCannotAsk()
{
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    QSignalSpy detailChanged(&backend, &ChallengesBackend::detailChanged);
    backend.openChallenge(12);   // nobody signed in
    rig.home.signIn(rider);
    backend.openChallenge(0);
    backend.openChallenge(-3);
    // One check for all three calls: had one of them opened a view, the spy would hold its signal.
    QVERIFY(detailChanged.isEmpty());
    QVERIFY(!backend.detailOpen());
}

void ChallengesBackendTest::aSecondOpenAbortsTheFirst()
{
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    rig.home.signIn(rider);
    rig.serve(ChallengesRig::challengePath(12), challengeBody, 200, true);
    // The same body with another id. The id is thus the one thing that tells which answer the
    // backend took.
    QByteArray fifteen = challengeBody;
    fifteen.replace("\"challengeID\": 12", "\"challengeID\": 15");
    rig.serve(ChallengesRig::challengePath(15), fifteen, 200, true);
    backend.openChallenge(12);
    // The first request must be at the service before the second is made, otherwise there might be
    // nothing to abort.
    QTRY_COMPARE_WITH_TIMEOUT(rig.api().heldReplyCount(), 1, waitMs);
    backend.openChallenge(15);
    QVERIFY(backend.detailLoading());
    QTRY_COMPARE_WITH_TIMEOUT(rig.requestsOf(ChallengesRig::challengePath(15)), 1, waitMs);
    // The service still holds the answer to the first request, so releasing both gives the old one
    // its chance to arrive.
    QTRY_COMPARE_WITH_TIMEOUT(rig.api().heldReplyCount(), 2, waitMs);
    rig.api().releaseHeldReplies();
    QVERIFY(rig.detailSettled());
    QCOMPARE(backend.challenge().value("challengeID").toInt(), 15);
    // Gives the event loop 50 ms more, in which a late answer for 12 could overwrite 15.
    QTest::qWait(50);
    QCOMPARE(backend.challenge().value("challengeID").toInt(), 15);
}

void ChallengesBackendTest::closingDropsALateReply()
{
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    rig.home.signIn(rider);
    rig.serve(ChallengesRig::challengePath(12), challengeBody, 200, true);
    backend.openChallenge(12);
    QTRY_COMPARE_WITH_TIMEOUT(rig.api().heldReplyCount(), 1, waitMs);
    // Attached after the opening, so it counts the signal of the closing and whatever follows it.
    QSignalSpy detailChanged(&backend, &ChallengesBackend::detailChanged);
    backend.closeChallenge();
    // Closing is announced once and at once. After the release the count must still be 1, which
    // shows that the late answer was not passed on.
    QCOMPARE(detailChanged.size(), 1);
    QVERIFY(!backend.detailOpen());
    QVERIFY(!backend.detailLoading());
    rig.api().releaseHeldReplies();
    QTest::qWait(50);
    QCOMPARE(detailChanged.size(), 1);
    QVERIFY(backend.challenge().isEmpty());
    QVERIFY(!backend.detailOpen());
}

void ChallengesBackendTest::aSavedRideRefetchesInPlace()
{
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    QVERIFY(rig.showList());
    QVERIFY(rig.openTwelve());
    QByteArray done = challengeBody;
    // The changed count marks the second answer: 1 is the old data, 2 the new.
    done.replace("\"doneRides\": 1", "\"doneRides\": 2");
    rig.serve(ChallengesRig::challengePath(12), done, 200, true);
    QSignalSpy detailChanged(&backend, &ChallengesBackend::detailChanged);

    // The view keeps showing the challenge while it is asked for again, with the list.
    rig.home.saveActivity();
    // No loading state and no signal: a view that already has data is not emptied or covered while
    // it is refreshed.
    QVERIFY(!backend.detailLoading());
    QVERIFY(detailChanged.isEmpty());
    QCOMPARE(backend.challenge().value("doneRides").toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.requestsOf(ChallengesRig::challengePath(12)), 2, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.api().heldReplyCount(), 1, waitMs);
    rig.api().releaseHeldReplies();
    // The one signal comes when the new data is in place, so this wait stands in for the loading
    // flag, which is not raised.
    QTRY_COMPARE_WITH_TIMEOUT(detailChanged.size(), 1, waitMs);
    QCOMPARE(backend.challenge().value("doneRides").toInt(), 2);
    QVERIFY(rig.listSettled());
    // One request from showList() and one from the saved ride.
    QCOMPARE(rig.requestsOf(listPath), 2);

    // Off screen the saved ride waits for the page.
    backend.setActive(false);
    rig.serve(ChallengesRig::challengePath(12), challengeBody);
    // While the page is away neither the list nor the challenge is asked for. Coming back sends
    // the third request for the challenge, and its answer brings the second signal.
    rig.home.saveActivity();
    QVERIFY(!backend.loading());
    backend.setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(detailChanged.size(), 2, waitMs);
    QCOMPARE(rig.requestsOf(ChallengesRig::challengePath(12)), 3);
}

void ChallengesBackendTest::aFailedRefetchKeepsTheData()
{
    ChallengesRig rig;
    LogCapture logs;
    ChallengesBackend& backend = rig.make();
    QVERIFY(rig.showList());
    QVERIFY(rig.openTwelve());
    const QVariantMap shown = backend.challenge();
    const QVariantList rides = backend.rides();
    // The status is 200 but "challenge" is a text, so it is the content that makes this answer a
    // failure.
    rig.serve(ChallengesRig::challengePath(12), R"({"challenge": "gone"})", 200);
    QSignalSpy detailChanged(&backend, &ChallengesBackend::detailChanged);
    rig.home.saveActivity();
    // The signal is sent even though the data stays the same. It also tells the test that the
    // failed answer has been handled.
    QTRY_COMPARE_WITH_TIMEOUT(detailChanged.size(), 1, waitMs);
    QVERIFY(!backend.detailFailed());
    QVERIFY(backend.detailOpen());
    QCOMPARE(backend.challenge(), shown);
    QCOMPARE(backend.rides(), rides);
    QVERIFY(logs.contains(QtWarningMsg, network, QStringLiteral("Challenges: detail failed -- 200")));

    // A fresh view that fails shows the failure.
    rig.serve(ChallengesRig::challengePath(13), "{}", 404);
    // Opening another challenge drops the data of 12 first. With nothing left to show, this
    // failure raises the notice, and the view stays open for it.
    backend.openChallenge(13);
    QVERIFY(rig.detailSettled());
    QVERIFY(backend.detailFailed());
    QVERIFY(backend.detailOpen());
    QVERIFY(backend.challenge().isEmpty());
    QVERIFY(logs.contains(QtWarningMsg, network, QStringLiteral("Challenges: detail failed -- 404")));
}

void ChallengesBackendTest::anAbandonedChallengeEndsTheLoading()
{
    ChallengesRig rig;
    ChallengesBackend& backend = rig.make();
    rig.home.signIn(rider);
    HttpReply hanging = HttpReply::json(challengeBody);
    hanging.hang = true;
    rig.api().route("GET", ChallengesRig::challengePath(12), hanging);
    backend.openChallenge(12);
    // The transfer can be abandoned only once the service has the request. The spy comes after it,
    // so the signal of the opening is not counted.
    QTRY_COMPARE_WITH_TIMEOUT(rig.requestsOf(ChallengesRig::challengePath(12)), 1, waitMs);
    QSignalSpy detailChanged(&backend, &ChallengesBackend::detailChanged);
    QVERIFY(rig.home.abandonTransfer());
    // No spinner left turning: the fetch failed, and the view says so.
    QCOMPARE(detailChanged.size(), 1);
    QVERIFY(!backend.detailLoading());
    QVERIFY(backend.detailFailed());
    QVERIFY(backend.detailOpen());

    // Lost while the challenge is shown, the data stays without the notice.
    QVERIFY(rig.openTwelve());
    // The page has to be active, as a ride saved off screen would wait and send nothing.
    backend.setActive(true);
    QVERIFY(rig.listSettled());
    rig.api().route("GET", ChallengesRig::challengePath(12), hanging);
    rig.home.saveActivity();
    // The third request, after the hanging one and the one from openTwelve(). This one hangs
    // again.
    QTRY_COMPARE_WITH_TIMEOUT(rig.requestsOf(ChallengesRig::challengePath(12)), 3, waitMs);
    // The saved ride also asks for the list. That request has to end first, so that the transfer
    // abandoned next is the challenge's.
    QVERIFY(rig.listSettled());
    QVERIFY(rig.home.abandonTransfer());
    QVERIFY(!backend.detailFailed());
    QCOMPARE(backend.challenge().value("challengeID").toInt(), 12);
}

// Runs on a QCoreApplication, without a GUI application: the backend and the texts it makes need
// no window system.
QTEST_GUILESS_MAIN(ChallengesBackendTest)
#include "tst_challengesbackend.moc"
