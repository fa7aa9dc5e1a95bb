#include "dadozarev/catalogue/catalogbackends.h"

#include "core/networkaccessmanager.h"
#include "core/networkreply.h"
#include "core/velorinsettings.h"
#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "importer/reallifevideoimporter.h"
#include "importer/rideetaestimator.h"
#include "importer/ridemanager.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/livesessionmanager.h"
#include "services/velorinaccounthandler.h"
#include "tests/importer/controlfilebody.h"
#include "tests/support/accountfixture.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <limits>
#include <memory>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::CatalogBackend;
using velorin::dadozarev::CatalogBackends;
using velorin::importer::WebRideImporter;
using velorin::test::AccountFixture;
using velorin::test::CatalogueRouteSpec;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;

namespace {

constexpr int rider = 4711;
constexpr char favoritePath[] = "/api/user/favorite/save";
constexpr char scheduledPath[] = "/api/user/scheduled/save";
constexpr char searchPath[] = "/api/ride/search";
const QString syncing = QStringLiteral("\u27F3 syncing\u2026");
const QString couldNotSave = QStringLiteral("\u26A0 Couldn't save -- please try again");
const QString signIn = QStringLiteral("\u26A0 Sign in to save your rides");
const QString timedOut = QStringLiteral("\u26A0 Some ride data couldn't be downloaded \u2014 check your connection");

RealLifeVideo webRoute(int id, const QString& country, int difficulty = 500, double gain = 100.0)
{
    CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, QStringLiteral("Route %1").arg(id));
    spec.country = country;
    spec.difficulty = difficulty;
    spec.elevationGain = gain;
    return velorin::test::catalogueRoute(spec);
}

RealLifeVideo localRoute(const QString& name, double gain, double length = 10000.0)
{
    CatalogueRouteSpec spec = velorin::test::catalogueSpec(0, name);
    spec.rideType = RideTypeGpx;
    spec.elevationGain = gain;
    spec.length = length;
    return velorin::test::catalogueRoute(spec);
}

QString statusOf(const CatalogBackend& tab)
{
    return tab.syncStatusVisible() ? tab.syncStatusText() : QStringLiteral("(hidden) ") + tab.syncStatusText();
}

// A rider of this id and FTP signs in, as the account handler announces a sign-in.
void signInAsRider(velorin::services::VelorinAccountHandler& handler, int userId, int ftp)
{
    const velorin::services::ApiUserProfile api(userId, QStringLiteral("Rider %1").arg(userId), {}, true, false, {}, 1,
                                                ftp, 1, false, 3, false);
    handler.replaceUserProfile(velorin::services::FullUserProfile(api, handler.userProfile().savedUserProfile()));
    emit handler.userLoginCompleted(handler.userProfile());
}

} // namespace

// The catalogue on the real ride manager and importer, the web service a fake on the loopback.
class CatalogueRig {
public:
    CatalogueRig()
    {
        velorin::importer::WebRideImporter::Options options;
        options.cacheKey = QByteArray(velorin::importer::VlrtFileParser::keyLength, 'k');
        options.controlFileKey = controlFileKey();
        options.descriptionsArchiveUrl = account.api().url(QStringLiteral("/desc_data.zip"));
        importer = std::make_unique<WebRideImporter>(account.handler(), account.client(), account.settings(), &network,
                                                     cacheDir(), options, nullptr, clock);
        manager = std::make_unique<velorin::util::RideManager>(cacheDir(), importer.get(), &account.settings(), &live,
                                                               [](const QUrl&) { return VideoInformation(); });
        services.settings = &account.settings();
        services.apiClient = &account.client();
        services.accountHandler = &account.handler();
        services.liveSessions = &live;
        services.estimator = &estimator;
        services.rideManager = manager.get();
        services.webRideImporter = importer.get();
        services.clock = &clock;
    }

    ~CatalogueRig()
    {
        backends.reset();
        manager.reset();
        importer.reset();
    }

    bool isValid() const { return environment.isValid() && account.isValid(); }
    QString cacheDir() const { return environment.cacheHome() + QStringLiteral("/velorinox"); }
    static QByteArray controlFileKey() { return QByteArray(velorin::importer::VlrtFileParser::keyLength, 'c'); }

    // The service lists one ride, whose control file the store answers with the reply.
    void serveOneRide(const HttpReply& controlFile)
    {
        auto& api = account.api();
        const QJsonObject video{{QStringLiteral("fileID"), 10}, {QStringLiteral("resolution"), 1280},
                                {QStringLiteral("effectiveBitRate"), 4000},
                                {QStringLiteral("formatName"), QStringLiteral("h264")}, {QStringLiteral("size"), 900}};
        const QJsonObject ride{{QStringLiteral("rideID"), 1}, {QStringLiteral("name"), QStringLiteral("Ride 1")},
                               {QStringLiteral("videoFrameRate"), 30},
                               {QStringLiteral("controlFileUrl"), QStringLiteral("https://store.invalid/cf/ride1.vlrt")},
                               {QStringLiteral("videoFiles"), QJsonArray{video}}};
        api.route("POST", QString::fromLatin1(searchPath), HttpReply::json(QJsonDocument(QJsonArray{ride})));
        api.route("POST", QStringLiteral("/api/ride/controlfiles"),
                  HttpReply::json(QJsonDocument(QJsonObject{
                      {QStringLiteral("ControlFiles"),
                       QJsonArray{QJsonObject{{QStringLiteral("LocationURL"), api.url(QStringLiteral("/store/")).toString()},
                                              {QStringLiteral("SASKey"), QStringLiteral("?sig=dummy")}}}}})));
        api.route("GET", QStringLiteral("/store/ride1.vlrt"), controlFile);
    }
    // A control file as the store keeps it.
    static QByteArray sealedControlFile()
    {
        const QByteArray body = velorin::test::controlFileBody(
            {{473000000, 85000000, 40000}, {473009000, 85000000, 41000}, {473018000, 85000000, 42500}});
        return velorin::importer::VlrtFileParser(controlFileKey(), {}, [](const QUrl&) { return VideoInformation(); })
            .encrypt(body);
    }

    CatalogBackends& build()
    {
        backends = std::make_unique<CatalogBackends>(services);
        return *backends;
    }
    CatalogBackend& web() const { return *backends->webBackend(); }
    CatalogBackend& local() const { return *backends->localBackend(); }

    void setWebRides(const std::vector<RealLifeVideo>& routes) { emit importer->allRlvsImported(routes); }
    void setLocalRides(const std::vector<RealLifeVideo>& routes)
    {
        emit manager->findChild<RealLifeVideoImporter*>()->importFinished(routes);
    }
    bool favourite(int rideId) const { return manager->findWebRide(rideId).isFavorite(); }
    bool scheduled(int rideId) const { return manager->findWebRide(rideId).scheduled(); }
    QList<HttpRequestRecord> posted(const char* path)
    {
        return account.api().requests("POST", QString::fromLatin1(path));
    }
    // What the requests to the path set the flag to, in order.
    QList<int> flagsPosted(const char* path)
    {
        QList<int> flags;
        for (const HttpRequestRecord& request : posted(path))
            flags << QJsonDocument::fromJson(request.body).object().value(QStringLiteral("favoriteFlag")).toInt();
        return flags;
    }
    void answer(const char* path, int status, bool held = false)
    {
        HttpReply reply = HttpReply::withStatus(status);
        reply.held = held;
        account.api().route("POST", QString::fromLatin1(path), reply);
    }
    // Sends the held replies once the requests have arrived, and lets their answers land.
    void release(int expectedHeld)
    {
        QTRY_COMPARE(account.api().heldReplyCount(), expectedHeld);
        account.api().releaseHeldReplies();
    }

    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    AccountFixture account{velorin::services::SignInHandlerFactory{}, clock};
    velorin::network::NetworkAccessManager network{nullptr, clock};
    velorin::network::LiveSessionManager live{nullptr, nullptr, clock};
    velorin::util::RideEtaEstimator estimator{&account.handler()};
    std::unique_ptr<WebRideImporter> importer;
    std::unique_ptr<velorin::util::RideManager> manager;
    BackendServices services;
    std::unique_ptr<CatalogBackends> backends;
};

class CatalogBackendsTest : public QObject {
    Q_OBJECT

private slots:
    void buildsTheTabsPaneAndQueue();
    void countriesAndBounds();
    void countriesInTheRidersLanguage();
    void aChosenCountryStaysWhileListedAndGoesWithIt_data();
    void aChosenCountryStaysWhileListedAndGoesWithIt();
    void emptyListsGetTheDefaultBounds();
    void aSignInHasTheCardsAskForTheirTimesAgain_data();
    void aSignInHasTheCardsAskForTheirTimesAgain();
    void anotherRidersSignInMakesTheRideTimesAnew();
    void anotherRidersSignInMakesTheQueueTimeAnew();
    void boundsRule_data();
    void boundsRule();
    void syncStatusLine();
    void aLiveListThatCannotBeHadEndsTheSync();
    void importTimeOutBeforeConstruction();
    void importTimeOutAfterConstruction();
    void aFailedImportShowsAsFailed_data();
    void aFailedImportShowsAsFailed();
    void withNobodySignedInTheListStaysAndSaysWhy();
    void toggleIsShownAtOnceAndSent();
    void thePaneShowsTheSyncedCopyOfItsRide_data();
    void thePaneShowsTheSyncedCopyOfItsRide();
    void refusedToggleGoesBack_data();
    void refusedToggleGoesBack();
    void oneRequestPerRideAndFlag();
    void aToggleOnItsWayEndsAsTheRiderLastAsked_data();
    void aToggleOnItsWayEndsAsTheRiderLastAsked();
    void togglesThatSendNothing();
    void wantedStates();
    void aFlagAnsweredForTheRiderWhoLeftChangesNothing_data();
    void aFlagAnsweredForTheRiderWhoLeftChangesNothing();
    void aMarkWithNobodySignedInIsNotSent_data();
    void aMarkWithNobodySignedInIsNotSent();
    void aChangedRouteIsShownAgainOnlyWhereShown_data();
    void aChangedRouteIsShownAgainOnlyWhereShown();
    void completionReachesTheRows();
};

void CatalogBackendsTest::buildsTheTabsPaneAndQueue()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    CatalogBackends& backends = rig.build();
    QVERIFY(backends.webBackend()->webRides());
    QVERIFY(!backends.localBackend()->webRides());
    QCOMPARE(backends.webBackend()->parent(), &backends);
    QCOMPARE(backends.detailsBackend()->parent(), &backends);
    QCOMPARE(backends.queueBuilderBackend()->parent(), &backends);
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "France")});
    rig.setLocalRides({localRoute(QStringLiteral("Home loop"), 40.0)});
    QCOMPARE(backends.webBackend()->model()->rowCount(), 2);
    QCOMPARE(backends.localBackend()->model()->rowCount(), 1);
    // The lists go before the tabs that look at them, without a fault.
    rig.backends.reset();
}

void CatalogBackendsTest::countriesAndBounds()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.build();
    rig.setWebRides({webRoute(1, "Italy", 310, 100.4), webRoute(2, "France", 1250, 251.5), webRoute(3, "Italy", 20, 99.5),
                     webRoute(4, QString(), 700, 180.0)});
    QCOMPARE(rig.web().countries(), (QStringList{"All", "", "France", "Italy"}));
    QCOMPARE(rig.web().countryNames(), rig.web().countries());
    QCOMPARE(rig.web().difficultyMin(), 20);
    QCOMPARE(rig.web().difficultyMax(), 1250);
    // Each route's gain rounded to whole metres first, halves away from zero.
    QCOMPARE(rig.web().elevationGainMin(), 100);
    QCOMPARE(rig.web().elevationGainMax(), 252);
    int fastest = std::numeric_limits<int>::max();
    int slowest = 0;
    for (const RealLifeVideo& route : rig.manager->webRides()) {
        fastest = std::min(fastest, rig.estimator.cachedEstimateSeconds(route));
        slowest = std::max(slowest, rig.estimator.cachedEstimateSeconds(route));
    }
    QVERIFY(fastest > 0 && fastest < slowest);
    QCOMPARE(rig.web().rideTimeMin(), fastest);
    QCOMPARE(rig.web().rideTimeMax(), slowest);

    rig.setLocalRides({localRoute(QStringLiteral("Short"), 12.0, 4000.0), localRoute(QStringLiteral("Long"), 330.0)});
    QCOMPARE(rig.local().elevationGainMin(), 12);
    QCOMPARE(rig.local().elevationGainMax(), 330);
    QCOMPARE(rig.local().rideTimeMin(), rig.estimator.cachedEstimateSeconds(rig.manager->localRides()[0]));
    QCOMPARE(rig.local().rideTimeMax(), rig.estimator.cachedEstimateSeconds(rig.manager->localRides()[1]));
    // The local tab has no country list and no difficulty limits of its own.
    QCOMPARE(rig.local().countries(), QStringList());
    QCOMPARE(rig.local().difficultyMax(), 1500);

    // A change of the rider's figures sets the ride-time limits of both tabs again.
    QSignalSpy webTimes(&rig.web(), &CatalogBackend::rideTimeBoundsChanged);
    QSignalSpy localTimes(&rig.local(), &CatalogBackend::rideTimeBoundsChanged);
    rig.estimator.clear();
    QTRY_COMPARE(webTimes.size(), 1);
    QCOMPARE(localTimes.size(), 1);
}

// The rider reads the countries in their language and in its order; the filter still takes the
// service's names.
void CatalogBackendsTest::countriesInTheRidersLanguage()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    rig.build();
    rig.setWebRides({webRoute(1, "Switzerland", 310, 100.0), webRoute(2, "Austria", 400, 120.0),
                     webRoute(3, "Italy", 500, 140.0)});
    QCOMPARE(rig.web().countryNames(), (QStringList{"All", "Italien", QString::fromUtf8("Österreich"), "Schweiz"}));
    QCOMPARE(rig.web().countries(), (QStringList{"All", "Italy", "Austria", "Switzerland"}));
    rig.web().applyCountryFilter(rig.web().countries().at(2));
    QCOMPARE(rig.web().ridesFound(), 1);
}

// The country box shows the country that filters: a new list that still holds it keeps both,
// at the country's new row; one without it (a rider's list emptied for another rider's)
// drops the filter with it, and the box reads "All".
void CatalogBackendsTest::aChosenCountryStaysWhileListedAndGoesWithIt_data()
{
    QTest::addColumn<std::vector<RealLifeVideo>>("next");
    QTest::addColumn<QString>("shownCountry");
    QTest::addColumn<int>("ridesFound");
    QTest::newRow("the same list again")
        << std::vector{webRoute(1, "Italy"), webRoute(2, "France"), webRoute(3, "Italy"), webRoute(4, "Spain")}
        << "Italy" << 2;
    QTest::newRow("a ride of a new country before it")
        << std::vector{webRoute(1, "Italy"), webRoute(2, "France"), webRoute(3, "Italy"), webRoute(4, "Spain"),
                       webRoute(5, "Belgium")}
        << "Italy" << 2;
    QTest::newRow("no Italian ride left")
        << std::vector{webRoute(2, "France"), webRoute(4, "Spain"), webRoute(5, "Belgium")} << "All" << 3;
    QTest::newRow("emptied for a new import") << std::vector<RealLifeVideo>{} << "All" << 0;
}

void CatalogBackendsTest::aChosenCountryStaysWhileListedAndGoesWithIt()
{
    QFETCH(std::vector<RealLifeVideo>, next);
    QFETCH(QString, shownCountry);
    QFETCH(int, ridesFound);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.build();
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "France"), webRoute(3, "Italy"), webRoute(4, "Spain")});
    rig.web().applyCountryFilter(QStringLiteral("Italy"));
    QCOMPARE(rig.web().countries().value(rig.web().countryIndex()), QStringLiteral("Italy"));
    QCOMPARE(rig.web().ridesFound(), 2);

    rig.setWebRides(next);
    QCOMPARE(rig.web().countries().value(rig.web().countryIndex()), shownCountry);
    QCOMPARE(rig.web().ridesFound(), ridesFound);
    // Once dropped, the filter does not come back with the country.
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "France")});
    QCOMPARE(rig.web().ridesFound(), shownCountry == QLatin1String("All") ? 2 : 1);
    QCOMPARE(rig.web().countries().value(rig.web().countryIndex()), shownCountry);
}

void CatalogBackendsTest::emptyListsGetTheDefaultBounds()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.setWebRides({webRoute(1, "Italy", 310, 100.0)});
    rig.build();
    QCOMPARE(rig.web().difficultyMin(), 310);
    rig.setWebRides({});
    QCOMPARE(rig.web().countries(), QStringList{"All"});
    for (const auto& [lo, hi] : {std::pair{rig.web().difficultyMin(), rig.web().difficultyMax()},
                                 std::pair{rig.web().elevationGainMin(), rig.web().elevationGainMax()},
                                 std::pair{rig.web().rideTimeMin(), rig.web().rideTimeMax()},
                                 std::pair{rig.local().elevationGainMin(), rig.local().elevationGainMax()},
                                 std::pair{rig.local().rideTimeMin(), rig.local().rideTimeMax()}}) {
        QCOMPARE(lo, 10);
        QCOMPARE(hi, 1000);
    }
}

// A sign-in empties the estimator's memo unannounced (the rider may come back with another
// FTP); the cards of both tabs must read their times again, and the ride-time limits and the
// rider's ride-time filter stay as they were.
void CatalogBackendsTest::aSignInHasTheCardsAskForTheirTimesAgain_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("a sign-in") << false;
    QTest::newRow("a sign-out") << true;
}

void CatalogBackendsTest::aSignInHasTheCardsAskForTheirTimesAgain()
{
    QFETCH(bool, signsOut);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.build();
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "France", 500, 400.0)});
    rig.setLocalRides({localRoute(QStringLiteral("Home loop"), 40.0)});
    QCoreApplication::processEvents();
    rig.web().applyRideTimeRange(0, rig.web().rideTimeMin());
    QCOMPARE(rig.web().model()->rowCount(), 1);
    QCoreApplication::processEvents();
    QSignalSpy webCards(&rig.web(), &CatalogBackend::modelRevisionChanged);
    QSignalSpy localCards(&rig.local(), &CatalogBackend::modelRevisionChanged);
    QSignalSpy webLimits(&rig.web(), &CatalogBackend::rideTimeBoundsChanged);

    if (signsOut)
        rig.account.handler().logout();
    else
        emit rig.account.handler().userLoginCompleted(rig.account.handler().userProfile());
    QTRY_COMPARE(webCards.size(), 1);
    QCOMPARE(localCards.size(), 1);
    QCOMPARE(webLimits.size(), 0);
    QCOMPARE(rig.web().model()->rowCount(), 1);
}

// Another rider signs in: their times differ from the last rider's, so the limits of the
// ride-time filter, the rows it lets through and a list in ride-time order must follow, on
// the local tab too, whose list is not loaded again. Left as they were, a slower rider's
// longest route lay beyond the old upper limit and dropped out at the next search, with no
// ride-time filter set.
void CatalogBackendsTest::anotherRidersSignInMakesTheRideTimesAnew()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    const auto signInAs = [&rig](int userId, int ftp) { signInAsRider(rig.account.handler(), userId, ftp); };
    signInAs(42, 400);
    rig.build();
    // A strong rider is quicker up the short climb than along the long flat road; a weak
    // one is not.
    const RealLifeVideo flat = localRoute(QStringLiteral("Flat"), 0.0, 30000.0);
    const RealLifeVideo steep = localRoute(QStringLiteral("Steep"), 600.0, 6000.0);
    rig.setLocalRides({flat, steep});
    CatalogBackend& local = rig.local();
    local.applySortField(RlvSortFilterProxyModel::RideTime);
    QCoreApplication::processEvents();
    QCOMPARE(local.model()->rowCount(), 2);
    QCOMPARE(local.rlvAt(0).name(), QStringLiteral("Steep"));

    signInAs(43, 100);
    QCoreApplication::processEvents();
    const int flatSeconds = rig.estimator.cachedEstimateSeconds(flat);
    const int steepSeconds = rig.estimator.cachedEstimateSeconds(steep);
    QVERIFY2(flatSeconds < steepSeconds, qPrintable(QStringLiteral("%1 s, %2 s").arg(flatSeconds).arg(steepSeconds)));
    QCOMPARE(local.rlvAt(0).name(), QStringLiteral("Flat"));
    // The rider searches, and every route still shows.
    local.applyNameFilter(QString());
    QCOMPARE(local.model()->rowCount(), 2);
    QCOMPARE(local.rideTimeMin(), flatSeconds);
    QCOMPARE(local.rideTimeMax(), steepSeconds);
}

// The queue keeps the time of each ride it was told; another rider signing in rides them
// at another pace, and the total must be theirs.
void CatalogBackendsTest::anotherRidersSignInMakesTheQueueTimeAnew()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    const auto signInAs = [&rig](int userId, int ftp) { signInAsRider(rig.account.handler(), userId, ftp); };
    signInAs(42, 400);
    CatalogBackends& backends = rig.build();
    velorin::dadozarev::QueueBuilderBackend& queue = *backends.queueBuilderBackend();
    const RealLifeVideo route = localRoute(QStringLiteral("Flat"), 0.0, 30000.0);
    queue.addRide(route);
    const QString unknown = QString::fromUtf16(velorin::dadozarev::QueueBuilderBackend::unknownTimeText);
    QTRY_VERIFY(queue.totalTimeText() != unknown);
    const QString strong = queue.totalTimeText();

    signInAs(43, 100);
    velorin::util::RideEtaEstimationReply* own = rig.estimator.estimateAsync(route, queue.entries().front().course);
    QSignalSpy ownDone(own, &velorin::util::RideEtaEstimationReply::finished);
    QVERIFY(ownDone.wait());
    const QString weak = velorin::dadozarev::QueueBuilderBackend::formatRideTime(int(own->estimate().count()));
    own->deleteLater();
    QVERIFY2(weak != strong, qPrintable(weak));
    QTRY_COMPARE(queue.totalTimeText(), weak);
}

void CatalogBackendsTest::boundsRule_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::newRow("none") << QList<double>{} << 10 << 1000;
    QTest::newRow("one") << QList<double>{7.0} << 7 << 7;
    QTest::newRow("fractions round outwards") << QList<double>{12.7, 3.2, 8.0} << 3 << 13;
    QTest::newRow("negative") << QList<double>{-2.5, 4.0} << -3 << 4;
    // A route's climb or length from its file or the service, beyond what a whole number of the
    // slider holds, or no number at all: the bounds take the first at the slider's end and
    // pass the second over, where a cast of them was undefined.
    QTest::newRow("beyond a whole number") << QList<double>{1e12, 3.0, -1e12} << std::numeric_limits<int>::lowest()
                                           << std::numeric_limits<int>::max();
    QTest::newRow("no number") << QList<double>{std::nan(""), 5.0} << 5 << 5;
    QTest::newRow("nothing but no number") << QList<double>{std::nan("")} << 10 << 1000;
}

void CatalogBackendsTest::boundsRule()
{
    QFETCH(QList<double>, values);
    QFETCH(int, lo);
    QFETCH(int, hi);
    std::vector<RealLifeVideo> routes;
    for (int i = 0; i < values.size(); ++i)
        routes.push_back(webRoute(i + 1, "Italy", i));
    const auto [low, high] = CatalogBackends::bounds(routes, [&values](const RealLifeVideo& route) {
        return values.at(route.difficulty());
    });
    QCOMPARE(low, lo);
    QCOMPARE(high, hi);
}

void CatalogBackendsTest::syncStatusLine()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.build();
    rig.setWebRides({webRoute(1, "Italy")});
    QCOMPARE(statusOf(rig.web()), QStringLiteral("(hidden) "));

    emit rig.importer->liveRevalidationStarted();
    QCOMPARE(statusOf(rig.web()), syncing);
    emit rig.importer->webRidesRevalidated({webRoute(1, "Italy"), webRoute(2, "Italy"), webRoute(3, "Spain"),
                                            webRoute(4, "Spain")});
    QCOMPARE(statusOf(rig.web()), QStringLiteral("+3 new"));
    QCOMPARE(rig.web().countries(), (QStringList{"All", "Italy", "Spain"}));
    rig.clock.advanceMs(2999);
    QCOMPARE(statusOf(rig.web()), QStringLiteral("+3 new"));
    // A sync starting within the three seconds stays until it finishes.
    emit rig.importer->liveRevalidationStarted();
    QCOMPARE(statusOf(rig.web()), syncing);
    rig.clock.advanceMs(10000);
    QCOMPARE(statusOf(rig.web()), syncing);
    // Nothing gained: hidden at once.
    emit rig.importer->liveRevalidationAbandoned();
    QCOMPARE(statusOf(rig.web()), QStringLiteral("(hidden) "));

    emit rig.importer->liveRevalidationStarted();
    emit rig.importer->webRidesRevalidated({webRoute(1, "Italy"), webRoute(2, "Italy"), webRoute(3, "Spain"),
                                            webRoute(4, "Spain"), webRoute(5, "Spain")});
    QCOMPARE(statusOf(rig.web()), QStringLiteral("+1 new"));
    rig.clock.advanceMs(3000);
    QCOMPARE(statusOf(rig.web()), QStringLiteral("(hidden) "));
    QCOMPARE(statusOf(rig.local()), QStringLiteral("(hidden) "));
}

// A catalogue shown from the cache whose live list fails at both tries keeps the cached
// rides, and the page no longer says it is syncing a list that will not come.
void CatalogBackendsTest::aLiveListThatCannotBeHadEndsTheSync()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.serveOneRide(HttpReply::file(CatalogueRig::sealedControlFile()));
    rig.build();
    rig.manager->importWebRides();
    QTRY_COMPARE_WITH_TIMEOUT(rig.manager->webRides().size(), std::size_t(1), 60000);
    // The route's cache reaches the disk on the pool.
    QThreadPool::globalInstance()->waitForDone();

    velorin::test::LogCapture logs;
    rig.answer(searchPath, 500);
    const qsizetype before = rig.posted(searchPath).size();
    rig.manager->importWebRides();
    QTRY_COMPARE_WITH_TIMEOUT(
        logs.count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("retrying silently")), 1, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.manager->webRides().size(), std::size_t(1), 60000);
    QCOMPARE(statusOf(rig.web()), syncing);
    rig.clock.advanceMs(WebRideImporter::listRetryDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.posted(searchPath).size(), before + 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(rig.web()), QStringLiteral("(hidden) "), 5000);
    QCOMPARE(rig.manager->webRides().size(), std::size_t(1));
    QVERIFY(!rig.web().importTimedOut());
}

void CatalogBackendsTest::importTimeOutBeforeConstruction()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    // One ride whose control file never comes.
    auto& api = rig.account.api();
    HttpReply never = HttpReply::withStatus(200);
    never.hang = true;
    rig.serveOneRide(never);
    rig.importer->startImport();
    QTRY_COMPARE_WITH_TIMEOUT(api.requests("GET", QStringLiteral("/store/ride1.vlrt")).size(), 1, 60000);
    rig.clock.advanceMs(WebRideImporter::importGuardMs);
    QVERIFY(rig.importer->importTimedOut());

    // The page built afterwards starts with the notice.
    rig.build();
    QVERIFY(rig.web().importTimedOut());
    QCOMPARE(statusOf(rig.web()), timedOut);
    QVERIFY(!rig.local().importTimedOut());
    // No timer hides it; the next status replaces it.
    rig.clock.advanceMs(60000);
    QCOMPARE(statusOf(rig.web()), timedOut);
    emit rig.importer->liveRevalidationStarted();
    QCOMPARE(statusOf(rig.web()), syncing);

}

void CatalogBackendsTest::importTimeOutAfterConstruction()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.build();
    QVERIFY(!rig.web().importTimedOut());
    emit rig.importer->controlFilesImportTimedOut(3, 5);
    QVERIFY(rig.web().importTimedOut());
    QCOMPARE(statusOf(rig.web()), timedOut);
}

// A ride list that cannot be had at all, with no cached one to show, leaves the web tab
// empty for good: the page shows the failure, not "still loading", whether the import
// failed before the page was built (the rider went on offline) or while it was shown.
void CatalogBackendsTest::aFailedImportShowsAsFailed_data()
{
    QTest::addColumn<bool>("builtFirst");
    QTest::newRow("failed before the page was built") << false;
    QTest::newRow("failed while the page was shown") << true;
}

void CatalogBackendsTest::aFailedImportShowsAsFailed()
{
    QFETCH(bool, builtFirst);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    auto& api = rig.account.api();
    const QString search = QStringLiteral("/api/ride/search");
    api.route("POST", search, HttpReply::withStatus(500));
    if (builtFirst)
        rig.build();
    QSignalSpy failed(rig.importer.get(), &WebRideImporter::error);
    velorin::test::LogCapture logs;
    rig.importer->startImport();
    // The one silent retry waits for the clock.
    QTRY_VERIFY_WITH_TIMEOUT(logs.contains(QtWarningMsg, QStringLiteral("velorinox.importer"),
                                           QStringLiteral("retrying silently")),
                             10000);
    rig.clock.advanceMs(WebRideImporter::listRetryDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    QCOMPARE(failed.first().first().value<WebRideImporter::Error>(), WebRideImporter::DownloadFailed);
    if (!builtFirst)
        rig.build();

    QCOMPARE(rig.web().sourceCount(), 0);
    QVERIFY(rig.web().importTimedOut());
    QCOMPARE(statusOf(rig.web()), timedOut);
    QVERIFY(!rig.local().importTimedOut());

    // The next import (the rider pressed OK on the failure, or applied the download test's
    // settings) loads again: its empty list is a load under way, not the last failure.
    rig.importer->startImport();
    QVERIFY(!rig.web().importTimedOut());
    QCOMPARE(statusOf(rig.web()), QStringLiteral("(hidden) "));
}

// With nobody signed in no ride list can be had: a new import (a change of video quality, the
// download test's settings) leaves the list shown as it is, and a tab left empty says that a
// sign-in is what it waits for, not that it is loading.
void CatalogBackendsTest::withNobodySignedInTheListStaysAndSaysWhy()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.build();
    QVERIFY(rig.web().signInNeeded());
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "France")});
    QSignalSpy started(rig.importer.get(), &WebRideImporter::importStarted);
    rig.manager->importWebRides();
    QCOMPARE(started.size(), 0);
    QCOMPARE(rig.web().sourceCount(), 2);
    QCOMPARE(rig.web().countries(), (QStringList{"All", "France", "Italy"}));

    // Signed in, the import runs and the list is loaded anew.
    rig.account.api().route("POST", QString::fromLatin1(searchPath), HttpReply::withStatus(500));
    QVERIFY(rig.account.signIn(rider));
    QVERIFY(!rig.web().signInNeeded());
    rig.manager->importWebRides();
    QCOMPARE(started.size(), 1);
    QCOMPARE(rig.web().sourceCount(), 0);
    rig.account.handler().logout();
    QVERIFY(rig.web().signInNeeded());
}

void CatalogBackendsTest::toggleIsShownAtOnceAndSent()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "Italy")});
    CatalogBackends& backends = rig.build();
    rig.answer(favoritePath, 200, true);
    rig.answer(scheduledPath, 200, true);
    rig.backends->detailsBackend()->setRlv(rig.manager->findWebRide(1));
    QSignalSpy paneFlags(backends.detailsBackend(), &velorin::dadozarev::VideoDetailsBackend::flagsChanged);

    // From the web tab's card and from the details pane alike.
    rig.web().toggleFavoriteAt(0);
    const int toggled = rig.web().rlvAt(0).id();
    QVERIFY(rig.favourite(toggled));
    backends.detailsBackend()->toggleScheduled();
    QVERIFY(rig.scheduled(1));
    QVERIFY(!paneFlags.isEmpty());
    QVERIFY(backends.detailsBackend()->isScheduled());

    QTRY_COMPARE(rig.posted(favoritePath).size(), 1);
    QTRY_COMPARE(rig.posted(scheduledPath).size(), 1);
    QCOMPARE(QJsonDocument::fromJson(rig.posted(favoritePath).first().body).object(),
             (QJsonObject{{"rideID", toggled}, {"userID", rider}, {"favoriteFlag", 1}}));
    QCOMPARE(QJsonDocument::fromJson(rig.posted(scheduledPath).first().body).object(),
             (QJsonObject{{"rideID", 1}, {"userID", rider}, {"favoriteFlag", 1}}));
    QCOMPARE(rig.posted(favoritePath).first().header("X-Velorinox-Api-Key"), QByteArray(AccountFixture::apiKey));
    rig.release(2);
    // Accepted: the flags stay, and the same flag can be flipped again.
    QTRY_COMPARE(rig.account.api().heldReplyCount(), 0);
    QTest::qWait(50);
    QVERIFY(rig.favourite(toggled));
    QVERIFY(rig.scheduled(1));
    backends.onRideFlagToggleRequested(toggled, false);
    QVERIFY(!rig.favourite(toggled));
    rig.release(1);
    QTRY_COMPARE(rig.flagsPosted(favoritePath), (QList<int>{1, 0}));
}

void CatalogBackendsTest::thePaneShowsTheSyncedCopyOfItsRide_data()
{
    QTest::addColumn<bool>("synced");
    QTest::newRow("as loaded") << false;
    // The service's list says the ride shown is scheduled now: the catalogue takes a new copy.
    QTest::newRow("changed by a sync") << true;
}

// The pane shows the catalogue's own copy of its ride: the marks a sync brings, and the heart
// the rider sets from the pane, which changes the catalogue's copy.
void CatalogBackendsTest::thePaneShowsTheSyncedCopyOfItsRide()
{
    QFETCH(bool, synced);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "Italy")});
    CatalogBackends& backends = rig.build();
    rig.answer(favoritePath, 200);
    velorin::dadozarev::VideoDetailsBackend& details = *backends.detailsBackend();
    details.setRlv(rig.manager->findWebRide(1));
    if (synced) {
        RealLifeVideo changed = webRoute(1, "Italy");
        changed.setScheduled(true);
        emit rig.importer->webRidesRevalidated({changed, webRoute(2, "Italy")});
    }
    QCOMPARE(details.isScheduled(), synced);
    details.toggleFavorite();
    QVERIFY(rig.favourite(1));
    QVERIFY(details.isFavorite());
    QVERIFY(details.rlv().sharesDataWith(rig.manager->findWebRide(1)));
}

void CatalogBackendsTest::refusedToggleGoesBack_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("server error") << 500 << couldNotSave;
    QTest::newRow("signed out") << 401 << signIn;
}

void CatalogBackendsTest::refusedToggleGoesBack()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    velorin::test::LogCapture logs;
    rig.setWebRides({webRoute(1, "Italy")});
    CatalogBackends& backends = rig.build();
    rig.answer(scheduledPath, status);
    backends.detailsBackend()->setRlv(rig.manager->findWebRide(1));
    backends.onRideFlagToggleRequested(1, true);
    QVERIFY(rig.scheduled(1));
    QTRY_VERIFY(!rig.scheduled(1));
    QVERIFY(!backends.detailsBackend()->isScheduled());
    // The notice goes to the web tab, wherever the toggle came from, for four seconds.
    QCOMPARE(statusOf(rig.web()), text);
    QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.network"),
                          QStringLiteral("Ride flag: scheduled for ride 1 failed -- %1").arg(status)));
    rig.clock.advanceMs(3999);
    QCOMPARE(statusOf(rig.web()), text);
    rig.clock.advanceMs(1);
    QCOMPARE(statusOf(rig.web()), QStringLiteral("(hidden) "));
    // Neither the key nor the rider's token shows in the log.
    const QByteArray authorization = rig.posted(scheduledPath).first().header("Authorization");
    QVERIFY(authorization.startsWith("Bearer "));
    const QString token = QString::fromLatin1(authorization.mid(7));
    QVERIFY(token.size() > 20);
    for (const auto& entry : logs.entries()) {
        QVERIFY2(!entry.message.contains(QLatin1String(AccountFixture::apiKey)), qPrintable(entry.message));
        QVERIFY2(!entry.message.contains(token), qPrintable(entry.message));
    }
}

void CatalogBackendsTest::oneRequestPerRideAndFlag()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.setWebRides({webRoute(1, "Italy")});
    CatalogBackends& backends = rig.build();
    rig.answer(favoritePath, 200, true);
    rig.answer(scheduledPath, 200, true);
    backends.onRideFlagToggleRequested(1, false);
    // The same flag again while the first is on its way waits for its answer; the other
    // flag goes at once.
    backends.onRideFlagToggleRequested(1, false);
    backends.onRideFlagToggleRequested(1, true);
    QVERIFY(rig.scheduled(1));
    rig.release(2);
    QTRY_COMPARE(rig.posted(scheduledPath).size(), 1);
    QTRY_COMPARE(rig.flagsPosted(favoritePath), (QList<int>{1, 0}));
    rig.release(1);
    QTRY_VERIFY(backends.findChildren<velorin::network::NetworkReply*>().isEmpty());
    QCOMPARE(rig.flagsPosted(favoritePath), (QList<int>{1, 0}));
}

void CatalogBackendsTest::aToggleOnItsWayEndsAsTheRiderLastAsked_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QList<int>>("posted");
    QTest::addColumn<bool>("endsOn");
    QTest::newRow("once") << 1 << QList<int>{200} << QList<int>{1} << true;
    QTest::newRow("undone") << 2 << QList<int>{200, 200} << QList<int>{1, 0} << false;
    QTest::newRow("undone and done again") << 3 << QList<int>{200} << QList<int>{1} << true;
    QTest::newRow("undone, the first refused") << 2 << QList<int>{500} << QList<int>{1} << false;
    QTest::newRow("undone and done again, the first refused")
        << 3 << QList<int>{500, 200} << QList<int>{1, 1} << true;
    QTest::newRow("undone, the undo refused") << 2 << QList<int>{200, 500} << QList<int>{1, 0} << true;
}

void CatalogBackendsTest::aToggleOnItsWayEndsAsTheRiderLastAsked()
{
    QFETCH(int, clicks);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<int>, posted);
    QFETCH(bool, endsOn);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.setWebRides({webRoute(1, "Italy")});
    CatalogBackends& backends = rig.build();
    int answered = 0;
    rig.account.api().route("POST", QString::fromLatin1(favoritePath), [&](const HttpRequestRecord&) {
        HttpReply reply = HttpReply::withStatus(statuses.value(answered++, 200));
        reply.held = true;
        return reply;
    });

    // The card's heart, clicked while the first click's request is on its way: each click
    // shows at once.
    for (int click = 1; click <= clicks; ++click) {
        backends.onRideFlagToggleRequested(1, false);
        QCOMPARE(rig.favourite(1), click % 2 == 1);
    }
    for (int request = 0; request < posted.size(); ++request)
        rig.release(1);
    QTRY_VERIFY(backends.findChildren<velorin::network::NetworkReply*>().isEmpty());
    QTest::qWait(50);
    QCOMPARE(rig.flagsPosted(favoritePath), posted);
    QCOMPARE(rig.favourite(1), endsOn);
}

void CatalogBackendsTest::togglesThatSendNothing()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.setWebRides({webRoute(1, "Italy")});
    rig.setLocalRides({localRoute(QStringLiteral("Mine"), 10.0)});
    CatalogBackends& backends = rig.build();
    QSignalSpy flagsChanged(rig.manager.get(), &velorin::util::RideManager::rideFlagsChanged);
    backends.onRideFlagToggleRequested(0, false);
    backends.onRideFlagToggleRequested(-3, true);
    backends.onRideFlagToggleRequested(77, false);
    backends.onRideFlagSetRequested(77, false, true);
    backends.onRideFlagSetRequested(0, false, true);
    // The local tab's cards have no flags at the service.
    rig.local().toggleFavoriteAt(0);
    QTest::qWait(50);
    QVERIFY(flagsChanged.isEmpty());
    QVERIFY(rig.posted(favoritePath).isEmpty());
    QVERIFY(rig.posted(scheduledPath).isEmpty());
}

void CatalogBackendsTest::wantedStates()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "Italy")});
    CatalogBackends& backends = rig.build();

    // Already so: nothing happens.
    backends.onRideFlagSetRequested(1, false, false);
    QTest::qWait(50);
    QVERIFY(rig.posted(favoritePath).isEmpty());

    // Changed twice while the first change is on its way: the last wish is carried out after.
    rig.answer(favoritePath, 200, true);
    backends.onRideFlagSetRequested(1, false, true);
    QVERIFY(rig.favourite(1));
    backends.onRideFlagSetRequested(1, false, false);
    backends.onRideFlagSetRequested(1, false, true);
    backends.onRideFlagSetRequested(1, false, false);
    QVERIFY(rig.favourite(1));
    rig.release(1);
    QTRY_COMPARE(rig.flagsPosted(favoritePath), (QList<int>{1, 0}));
    QVERIFY(!rig.favourite(1));
    rig.release(1);
    QTest::qWait(50);
    QCOMPARE(rig.flagsPosted(favoritePath), (QList<int>{1, 0}));
    QVERIFY(!rig.favourite(1));

    // A wish made during a request that fails is measured against the flag as it went back.
    rig.account.api().clearRequests();
    HttpReply refused = HttpReply::withStatus(500);
    refused.held = true;
    rig.account.api().route("POST", QString::fromLatin1(favoritePath), refused);
    backends.onRideFlagSetRequested(2, false, true);
    backends.onRideFlagSetRequested(2, false, true);
    rig.release(1);
    QTRY_COMPARE(rig.flagsPosted(favoritePath), (QList<int>{1, 1}));
    QVERIFY(rig.favourite(2));
    rig.release(1);
    QTRY_VERIFY(!rig.favourite(2));
    // No wish left: the second failure stands and nothing more is sent.
    QTest::qWait(50);
    QCOMPARE(rig.flagsPosted(favoritePath).size(), 2);
}

void CatalogBackendsTest::aFlagAnsweredForTheRiderWhoLeftChangesNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("wishAgain");
    QTest::newRow("refused") << 500 << false;
    QTest::newRow("accepted, a wish waiting") << 200 << true;
    QTest::newRow("refused, a wish waiting") << 500 << true;
}

void CatalogBackendsTest::aFlagAnsweredForTheRiderWhoLeftChangesNothing()
{
    QFETCH(int, status);
    QFETCH(bool, wishAgain);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.setWebRides({webRoute(1, "Italy")});
    CatalogBackends& backends = rig.build();
    rig.answer(favoritePath, status, true);
    backends.onRideFlagSetRequested(1, false, true);
    if (wishAgain)
        backends.onRideFlagSetRequested(1, false, false);
    QTRY_COMPARE(rig.account.api().heldReplyCount(), 1);

    // Another rider signs in while the first rider's request is out; ride 1 is their favourite.
    signInAsRider(rig.account.handler(), rider + 1, 250);
    RealLifeVideo theirs = webRoute(1, "Italy");
    theirs.setFavorite(true);
    rig.setWebRides({theirs});
    const QString statusBefore = statusOf(rig.web());
    // Whatever might still be sent is answered at once.
    rig.answer(favoritePath, 200);
    rig.release(1);
    QTRY_VERIFY(backends.findChildren<velorin::network::NetworkReply*>().isEmpty());
    QVERIFY(rig.favourite(1));
    QCOMPARE(statusOf(rig.web()), statusBefore);
    QCOMPARE(rig.flagsPosted(favoritePath), QList<int>{1});

    // The flag is the new rider's own to change at once, and under their own id.
    backends.onRideFlagToggleRequested(1, false);
    QVERIFY(!rig.favourite(1));
    QTRY_COMPARE(rig.flagsPosted(favoritePath), (QList<int>{1, 0}));
    QCOMPARE(QJsonDocument::fromJson(rig.posted(favoritePath).last().body).object().value("userID").toInt(),
             rider + 1);
}

void CatalogBackendsTest::aMarkWithNobodySignedInIsNotSent_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("fromAHeart");   // a card's heart, else a favourite set at a ride's end
    QTest::newRow("a heart, signed in") << true << true;
    QTest::newRow("a heart, nobody") << false << true;
    QTest::newRow("set, signed in") << true << false;
    QTest::newRow("set, nobody") << false << false;
}

// A mark is a rider's: with nobody signed in (after a sign-out) the row stays as it is,
// nothing goes out under a rider id of nobody, and the rider is told to sign in.
void CatalogBackendsTest::aMarkWithNobodySignedInIsNotSent()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, fromAHeart);
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.account.signIn(rider));
    rig.setWebRides({webRoute(1, "Italy")});
    CatalogBackends& backends = rig.build();
    rig.answer(favoritePath, 200);
    if (!signedIn)
        rig.account.handler().logout();

    if (fromAHeart)
        backends.onRideFlagToggleRequested(1, false);
    else
        backends.onRideFlagSetRequested(1, false, true);
    QCOMPARE(rig.favourite(1), signedIn);
    QTest::qWait(100);
    QCOMPARE(rig.favourite(1), signedIn);
    QCOMPARE(rig.flagsPosted(favoritePath), signedIn ? QList<int>{1} : QList<int>{});
    QCOMPARE(statusOf(rig.web()), signedIn ? QStringLiteral("(hidden) ") : signIn);
}

void CatalogBackendsTest::aChangedRouteIsShownAgainOnlyWhereShown_data()
{
    QTest::addColumn<QString>("secondName");
    QTest::newRow("rides named apart") << "Route 2";
    // A climb filmed from both sides: one title, no description, two rides.
    QTest::newRow("rides of one title") << "Route 1";
}

void CatalogBackendsTest::aChangedRouteIsShownAgainOnlyWhereShown()
{
    QFETCH(QString, secondName);
    const auto ride = [&secondName](int id) {
        CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, id == 1 ? QStringLiteral("Route 1") : secondName);
        spec.country = QStringLiteral("Italy");
        spec.length = 10000.0 * id;
        return velorin::test::catalogueRoute(spec);
    };
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.setWebRides({ride(1), ride(2)});
    CatalogBackends& backends = rig.build();
    backends.detailsBackend()->setRlv(rig.manager->findWebRide(1));
    QSignalSpy shown(backends.detailsBackend(), &velorin::dadozarev::VideoDetailsBackend::rlvChanged);
    backends.onRlvDataChanged(ride(2));
    QVERIFY(shown.isEmpty());
    QCOMPARE(backends.detailsBackend()->rlv().id(), 1);
    // The lists take the changed ride in its own row only.
    QList<int> rows;
    for (int row = 0; row < rig.web().model()->rowCount(); ++row)
        rows.append(rig.web().rlvAt(row).id());
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, (QList<int>{1, 2}));
    // Another copy of the shown ride (the catalogue's before it was loaded again) is not the
    // one shown: neither the pane nor the row takes it back.
    const RealLifeVideo older = ride(1);
    backends.onRlvDataChanged(older);
    QVERIFY(shown.isEmpty());
    QVERIFY(backends.detailsBackend()->rlv().sharesDataWith(rig.manager->findWebRide(1)));
    for (int row = 0; row < rig.web().model()->rowCount(); ++row)
        QVERIFY(!rig.web().rlvAt(row).sharesDataWith(older));
    backends.onRlvDataChanged(rig.manager->findWebRide(1));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(backends.detailsBackend()->rlv().id(), 1);
}

void CatalogBackendsTest::completionReachesTheRows()
{
    CatalogueRig rig;
    QVERIFY(rig.isValid());
    rig.setWebRides({webRoute(1, "Italy"), webRoute(2, "Italy")});
    rig.build();
    rig.manager->markRideAsCompleted(2);
    bool seen = false;
    for (int row = 0; row < rig.web().model()->rowCount(); ++row) {
        const RealLifeVideo route = rig.web().rlvAt(row);
        if (route.id() == 2)
            seen = route.alreadyCompleted();
        else
            QVERIFY(!route.alreadyCompleted());
    }
    QVERIFY(seen);
}

QTEST_MAIN(CatalogBackendsTest)
#include "tst_catalogbackends.moc"
