/*
 * Tests CatalogBackend, which stands between the catalogue page and the list of routes, on both
 * the web tab and the local tab. Each test describes routes with catalogueSpec, turns them into
 * videos with catalogueRoute and passes them to tab(), which builds the chain of list model, sort
 * and filter proxy and backend. Calls on the backend change the proxy, and the tests check the
 * resulting rows, texts and signals; changes made directly in the list or the estimator must
 * travel up the same chain. The estimator and settings come from m_home, which has to outlive the
 * tab. Some signals come at once, while the revision counters move only after the event loop has
 * run.
 */
#include "dadozarev/catalogue/catalogbackend.h"

#include "core/velorinsettings.h"
#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"
#include "dadozarev/catalogue/videolistmodel.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "model/unitconverter.h"
#include "tests/support/estimatorhome.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/modelsignals.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

using velorin::dadozarev::CatalogBackend;
using velorin::test::catalogueRoute;
using velorin::test::catalogueSpec;
using velorin::test::CatalogueRouteSpec;
using velorin::test::displayTexts;

namespace {

// Joins each option into "text=value", so that one string list checks wording, numbers and order
// together. The number is what applySortField takes for a sort option: 1 is the ride name.
QStringList optionTexts(const QVariantList& options)
{
    QStringList texts;
    for (const QVariant& option : options) {
        const QVariantMap map = option.toMap();
        texts << QStringLiteral("%1=%2").arg(map.value(QStringLiteral("text")).toString()).arg(map.value(QStringLiteral("value")).toInt());
    }
    return texts;
}

// The names of the routes that rowSelected carried, in order.
QStringList selectedNames(QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& arguments : spy)
        names << arguments.at(0).value<RealLifeVideo>().name();
    // Emptying the spy makes each call return only what was selected since the previous one.
    spy.clear();
    return names;
}

// One catalogue tab as the catalogue page gets it: the list, its proxy and the backend.
struct Tab {
    // Members are destroyed in reverse order: the testers go first, then the backend, the proxy
    // and last the list, so nothing outlives the model it points to.
    VideoListModel list;
    std::unique_ptr<RlvSortFilterProxyModel> proxy;
    std::unique_ptr<CatalogBackend> backend;
    std::unique_ptr<QAbstractItemModelTester> listTester;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
};

} // namespace

// Qt Test runs init() and cleanup() around each data row, so no row sees the tab or the home of
// another.
class CatalogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offersEachTabsOptionsAndOrder_data();
    void offersEachTabsOptionsAndOrder();
    void boundsReachTheProxyAndAResetRestoresThem_data();
    void boundsReachTheProxyAndAResetRestoresThem();
    void presetsStartFromResetFilters();
    void raisesEachRevisionOncePerTurn();
    void selectsTheFirstRowAfterFilterAndSortChangesOnly();
    void aNamesakeComingFirstIsSelected();
    void selectRideFindsOnlyShownRoutes();
    void togglesOnlyWebRoutesOnTheWebTab_data();
    void togglesOnlyWebRoutesOnTheWebTab();
    void cardTextsInTheRidersUnits_data();
    void cardTextsInTheRidersUnits();
    void timeAndDifficultyTexts_data();
    void timeAndDifficultyTexts();
    void cardsAskAgainForTimesMadeForNewSettings();
    void mapPinsStandOnAUsablePointAmongTheFirst50();
    void relaysLoadedImagesAndFlags();

private:
    // The reference stays valid until the next call or cleanup(), as both replace or drop m_tab.
    Tab& tab(bool web, const std::vector<RealLifeVideo>& routes);

    // Declared before m_tab, so it is also destroyed after it.
    std::unique_ptr<velorin::test::EstimatorHome> m_home;
    std::unique_ptr<Tab> m_tab;
};

void CatalogBackendTest::init()
{
    m_home = std::make_unique<velorin::test::EstimatorHome>();
    // A failure here keeps the test function itself from running.
    QVERIFY(m_home->isValid());
}

void CatalogBackendTest::cleanup()
{
    // The tab goes first because its proxy and backend hold pointers to the estimator and settings
    // inside m_home.
    m_tab.reset();
    m_home.reset();
}

Tab& CatalogBackendTest::tab(bool web, const std::vector<RealLifeVideo>& routes)
{
    m_tab = std::make_unique<Tab>();
    // The tester is attached while the list is still empty, so it also watches the loading of the
    // routes. With Fatal, a broken model rule ends the program at the spot instead of failing a
    // later comparison.
    m_tab->listTester = std::make_unique<QAbstractItemModelTester>(
        &m_tab->list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_tab->proxy = std::make_unique<RlvSortFilterProxyModel>(nullptr, &m_home->estimator);
    m_tab->proxy->setSourceModel(&m_tab->list);
    m_tab->proxyTester = std::make_unique<QAbstractItemModelTester>(
        m_tab->proxy.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The routes arrive after the proxy is connected but before the backend exists, so the backend
    // has to pick up rows that are already there.
    m_tab->list.setVideos(routes);
    m_tab->backend = std::make_unique<CatalogBackend>(m_tab->proxy.get(), &m_home->estimator, &m_home->account.settings(), web);
    // Whatever the construction posted has happened.
    QCoreApplication::processEvents();
    return *m_tab;
}

void CatalogBackendTest::offersEachTabsOptionsAndOrder_data()
{
    // The web tab starts with the newest release first, alpe 2022, col 2021, bianche 2020, and the
    // local tab with the ride name. The options are compared in display order, which is not the
    // order of their numbers: Distance=5 comes before Elevation=4.
    QTest::addColumn<bool>("web");
    QTest::addColumn<QStringList>("sortOptions");
    QTest::addColumn<QStringList>("completedOptions");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("web") << true
                         << QStringList{"Release date, newest first=0", "Ride name=1", "Difficulty=2", "Ride time=3",
                                        "Distance=5", "Elevation=4", "Popularity=6", "Rating=7"}
                         << QStringList{"All rides=0", "My favorite rides=3", "My scheduled rides=4",
                                        "Rides I have not completed=1", "Rides I have completed=2"}
                         << QStringList{"alpe", "col", "bianche"};
    QTest::newRow("local") << false << QStringList{"Ride name=1", "Ride time=3", "Distance=5", "Elevation=4"}
                           << QStringList{} << QStringList{"alpe", "bianche", "col"};
}

void CatalogBackendTest::offersEachTabsOptionsAndOrder()
{
    QFETCH(bool, web);
    QFETCH(QStringList, sortOptions);
    QFETCH(QStringList, completedOptions);
    QFETCH(QStringList, order);
    std::vector<RealLifeVideo> routes;
    // The routes are added in an order that matches neither expected result, so an unsorted list
    // would fail on both tabs.
    for (const auto& [name, year] : {std::pair{"bianche", 2020}, std::pair{"alpe", 2022}, std::pair{"col", 2021}}) {
        CatalogueRouteSpec made = catalogueSpec(int(routes.size()) + 1, QString::fromLatin1(name));
        made.releaseDate = QDate(year, 6, 1);
        routes.push_back(catalogueRoute(made));
    }
    Tab& t = tab(web, routes);
    CatalogBackend& backend = *t.backend;

    QCOMPARE(backend.webRides(), web);
    QCOMPARE(backend.model(), t.proxy.get());
    QCOMPARE(optionTexts(backend.sortOptions()), sortOptions);
    QCOMPARE(optionTexts(backend.completedOptions()), completedOptions);
    QCOMPARE(displayTexts(*backend.model()), order);
    QCOMPARE(backend.ridesFound(), 3);
    QCOMPARE(backend.sourceCount(), 3);
    // No row was chosen: the backend starts on the first row by itself.
    QCOMPARE(backend.currentRow(), 0);

    // Created after the construction, the spy counts only the change made by clear().
    QSignalSpy sourceCount(&backend, &CatalogBackend::sourceCountChanged);
    t.list.clear();
    QCOMPARE(sourceCount.count(), 1);
    QCOMPARE(backend.sourceCount(), 0);
    QCOMPARE(backend.ridesFound(), 0);
    QCOMPARE(backend.currentRow(), -1);
}

void CatalogBackendTest::boundsReachTheProxyAndAResetRestoresThem_data()
{
    QTest::addColumn<bool>("web");
    QTest::addColumn<QStringList>("afterReset");
    // A name without Latin letters tells the two resets apart: it comes back on the local tab but
    // not on the web tab.
    const QString cyrillic = QStringLiteral("\u041C\u043E\u0441\u043A\u0432\u0430");
    // The web tab resets the difficulty too, and its empty search asks for a word.
    QTest::newRow("web") << true << QStringList{"mid"};
    QTest::newRow("local") << false << QStringList{"mid", "steep", cyrillic};
}

void CatalogBackendTest::boundsReachTheProxyAndAResetRestoresThem()
{
    QFETCH(bool, web);
    QFETCH(QStringList, afterReset);
    struct Made {
        const char16_t* name;
        double gain;
        int difficulty;
    };
    std::vector<RealLifeVideo> routes;
    // Each route fails for a different reason: "low" by its elevation gain of 50, "steep" by its
    // difficulty of 1400 and the last by its name. Only "mid" passes all web filters.
    for (const Made& made : {Made{u"low", 50.0, 100}, Made{u"mid", 300.0, 700}, Made{u"steep", 300.0, 1400},
                             Made{u"\u041C\u043E\u0441\u043A\u0432\u0430", 300.0, 700}}) {
        CatalogueRouteSpec routeSpec = catalogueSpec(int(routes.size()) + 1, QString::fromUtf16(made.name));
        routeSpec.elevationGain = made.gain;
        routeSpec.difficulty = made.difficulty;
        routes.push_back(catalogueRoute(routeSpec));
    }
    Tab& t = tab(web, routes);
    CatalogBackend& backend = *t.backend;
    QSignalSpy gainBounds(&backend, &CatalogBackend::elevationGainBoundsChanged);
    QSignalSpy difficultyBounds(&backend, &CatalogBackend::difficultyBoundsChanged);
    QSignalSpy timeBounds(&backend, &CatalogBackend::rideTimeBoundsChanged);
    QSignalSpy reset(&backend, &CatalogBackend::filtersReset);

    backend.setElevationGainBounds(100, 900);
    // The same bounds once more: the signal is raised for each call, not only for a change, hence
    // the count of 2.
    backend.setElevationGainBounds(100, 900);
    QCOMPARE(gainBounds.count(), 2);
    QCOMPARE(backend.elevationGainMin(), 100);
    QCOMPARE(backend.elevationGainMax(), 900);
    // A gain of 50 lies below 100, so "low" is out and three remain.
    QCOMPARE(backend.ridesFound(), 3);
    backend.setDifficultyBounds(100, 700);
    QCOMPARE(difficultyBounds.count(), 1);
    // The upper bound is inclusive: both routes of difficulty 700 stay and only "steep" with 1400
    // goes.
    QCOMPARE(backend.ridesFound(), 2);
    backend.setRideTimeBounds(0, 36000);
    QCOMPARE(timeBounds.count(), 1);
    QCOMPARE(backend.rideTimeMax(), 36000);

    // The sliders' ranges change the proxy only; the outer limits stay.
    backend.applyElevationGainRange(0, 2000);
    backend.applyDifficultyRange(0, 1500);
    backend.applyNameFilter(QStringLiteral("o"));
    // The wide ranges let all four routes through again, and of their names only "low" has a Latin
    // "o".
    QCOMPARE(backend.ridesFound(), 1);
    QCOMPARE(backend.elevationGainMin(), 100);
    QCOMPARE(backend.difficultyMax(), 700);

    // The reset puts the proxy back to the outer limits. The gain of 100 to 900 drops "low" on
    // both tabs. The local tab leaves the difficulty at the slider's 0 to 1500, so "steep" stays
    // there, while the web tab returns to 100 to 700.
    backend.resetFilters();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(displayTexts(*backend.model()), afterReset);
}

void CatalogBackendTest::presetsStartFromResetFilters()
{
    std::vector<RealLifeVideo> routes;
    struct Made {
        const char* name;
        float rating;
        bool completed;
        bool scheduled;
    };
    // "done" has the best rating but is completed, so it must be missing from the top rated rides,
    // which would otherwise begin with it.
    for (const Made& made : {Made{"done", 4.9f, true, false}, Made{"planned", 3.0f, false, true},
                             Made{"top", 4.8f, false, false}, Made{"low", 1.0f, false, false}}) {
        CatalogueRouteSpec routeSpec = catalogueSpec(int(routes.size()) + 1, QString::fromLatin1(made.name));
        routeSpec.rating = made.rating;
        routeSpec.completed = made.completed;
        routeSpec.scheduled = made.scheduled;
        routes.push_back(catalogueRoute(routeSpec));
    }
    CatalogBackend& backend = *tab(true, routes).backend;
    QSignalSpy applied(&backend, &CatalogBackend::presetApplied);
    QSignalSpy reset(&backend, &CatalogBackend::filtersReset);
    // This filter hides everything. If a preset did not reset the filters first, its list would
    // stay empty.
    backend.applyNameFilter(QStringLiteral("nothing like it"));
    QCOMPARE(backend.ridesFound(), 0);

    backend.showScheduledRides();
    QCOMPARE(displayTexts(*backend.model()), QStringList{"planned"});
    backend.showTopRatedNotCompleted();
    // "planned" is no longer alone, so the second preset has dropped the scheduled filter of the
    // first. The rest is sorted by rating: 4.8, 3.0, 1.0.
    QCOMPARE(displayTexts(*backend.model()), (QStringList{"top", "planned", "low"}));
    QCOMPARE(reset.count(), 2);
    QCOMPARE(applied.count(), 2);
    QCOMPARE(applied.at(0), (QList<QVariant>{4, -1}));
    QCOMPARE(applied.at(1), (QList<QVariant>{1, 7}));
}

void CatalogBackendTest::raisesEachRevisionOncePerTurn()
{
    std::vector<RealLifeVideo> routes;
    for (int id = 1; id <= 3; ++id)
        routes.push_back(catalogueRoute(catalogueSpec(id, QStringLiteral("Ride %1").arg(id))));
    Tab& t = tab(true, routes);
    CatalogBackend& backend = *t.backend;
    // The counters are compared with their values after the construction, which may have moved
    // them already.
    const int models = backend.modelRevision();
    const int rows = backend.rowsRevision();
    QSignalSpy modelRevision(&backend, &CatalogBackend::modelRevisionChanged);
    QSignalSpy rowsRevision(&backend, &CatalogBackend::rowsRevisionChanged);

    // Ten data changes in one turn: the cards are asked once, the map not at all.
    for (int count = 1; count <= 10; ++count)
        t.list.updateNrOfSessionsPerRideMap(1 + count % 3, count);
    // The ten changes are only collected so far; the counter moves when the event loop runs.
    QCOMPARE(backend.modelRevision(), models);
    QCoreApplication::processEvents();
    QCOMPARE(backend.modelRevision(), models + 1);
    QCOMPARE(backend.rowsRevision(), rows);

    // Filter and sort changes in one turn: each counter once.
    backend.applyNameFilter(QStringLiteral("1"));
    backend.applySortField(1);
    backend.applyNameFilter(QString());
    backend.applyCountryFilter(QString());
    QCoreApplication::processEvents();
    // The second pass would bring out a raise that the first one had posted for later.
    QCoreApplication::processEvents();
    QCOMPARE(backend.modelRevision(), models + 2);
    QCOMPARE(backend.rowsRevision(), rows + 1);
    // The signals match the counters: one model revision for each of the two turns, one rows
    // revision for the second.
    QCOMPARE(modelRevision.count(), 2);
    QCOMPARE(rowsRevision.count(), 1);
}

// Two rides of one title and no description: a sort that puts the other one first selects
// it, as any other route coming first would be.
void CatalogBackendTest::aNamesakeComingFirstIsSelected()
{
    std::vector<RealLifeVideo> routes;
    // By release date the ride of 2024 comes first, by distance the one of 9000 metres, so the
    // sort below swaps the two.
    for (const auto& [id, year, length] : {std::tuple{1, 2024, 18000.0}, std::tuple{2, 2021, 9000.0}}) {
        CatalogueRouteSpec made = catalogueSpec(id, QStringLiteral("Col du Mollard"));
        made.releaseDate = QDate(year, 1, 1);
        made.length = length;
        routes.push_back(catalogueRoute(made));
    }
    Tab& t = tab(true, routes);
    CatalogBackend& backend = *t.backend;
    QSignalSpy selected(&backend, &CatalogBackend::rowSelected);
    QCOMPARE(backend.currentRow(), 0);
    QCOMPARE(backend.rlvAt(0).id(), 1);
    backend.applySortField(RlvSortFilterProxyModel::Distance);
    QCOMPARE(backend.rlvAt(0).id(), 2);
    QCOMPARE(selected.count(), 1);
    // The row is 0 before and after and the names are equal, so only the id shows that another
    // route is now selected.
    QCOMPARE(selected.first().at(0).value<RealLifeVideo>().id(), 2);
    QCOMPARE(backend.currentRow(), 0);
}

void CatalogBackendTest::selectsTheFirstRowAfterFilterAndSortChangesOnly()
{
    std::vector<RealLifeVideo> routes;
    // By release date the rows are Col, Zeta, Berg, with ids 1, 2 and 3.
    for (const auto& [name, year] : {std::pair{"Col", 2022}, std::pair{"Zeta", 2021}, std::pair{"Berg", 2020}}) {
        CatalogueRouteSpec made = catalogueSpec(int(routes.size()) + 1, QString::fromLatin1(name));
        made.releaseDate = QDate(year, 1, 1);
        routes.push_back(catalogueRoute(made));
    }
    Tab& t = tab(true, routes);
    CatalogBackend& backend = *t.backend;
    QSignalSpy selected(&backend, &CatalogBackend::rowSelected);
    QSignalSpy fourK(&backend, &CatalogBackend::fourKEnabledChanged);
    QCOMPARE(backend.currentRow(), 0);

    // Selecting the current row again raises the signal again. Rows 3 and -1 lie outside the three
    // rows and are ignored, so two signals are left and row 2 stays current.
    backend.selectRow(2);
    backend.selectRow(2);
    backend.selectRow(3);
    backend.selectRow(-1);
    QCOMPARE(selectedNames(selected), (QStringList{"Berg", "Berg"}));
    QCOMPARE(selected.count(), 0);
    QCOMPARE(backend.currentRow(), 2);

    // A live-rider count changes data only: the selection stays.
    t.list.updateNrOfSessionsPerRideMap(3, 4);
    QCoreApplication::processEvents();
    QCOMPARE(selectedNames(selected), QStringList());
    QCOMPARE(backend.currentRow(), 2);

    // Filter and sort changes that leave another route first select it.
    backend.applyNameFilter(QStringLiteral("e"));
    // "e" leaves Zeta and Berg. Berg was selected, but the first row wins after a filter change.
    // With value(0), a missing signal gives an empty string and thus a failed comparison.
    QCOMPARE(selectedNames(selected).value(0), QStringLiteral("Zeta"));
    QCOMPARE(backend.currentRow(), 0);
    QCOMPARE(backend.ridesFound(), 2);
    backend.applySortField(1);
    QCOMPARE(selectedNames(selected).value(0), QStringLiteral("Berg"));
    backend.applySortField(2);   // all alike: the list's order
    QCOMPARE(selectedNames(selected).value(0), QStringLiteral("Zeta"));
    // Zeta stays first under this sort, so there is nothing new to select and no signal.
    backend.applySortField(6);
    QCOMPARE(selectedNames(selected), QStringList());

    m_home->account.settings().set4kVideoEnabled(true);
    backend.applyNameFilter(QStringLiteral("nothing like it"));
    QCOMPARE(selectedNames(selected), QStringList());
    // With no row left the selection becomes -1, and no rowSelected announces it.
    QCOMPARE(backend.currentRow(), -1);
    QCOMPARE(backend.ridesFound(), 0);
    // The one signal comes from the change in the settings above, which the backend passes on.
    QCOMPARE(fourK.count(), 1);
    QVERIFY(backend.fourKEnabled());
}

void CatalogBackendTest::selectRideFindsOnlyShownRoutes()
{
    std::vector<RealLifeVideo> routes;
    for (const char* name : {"Alpe", "Berg", "Col"})
        routes.push_back(catalogueRoute(catalogueSpec(int(routes.size()) + 1, QString::fromLatin1(name))));
    // The local tab sorts by name, so the filter below leaves Alpe in row 0 and Col in row 1.
    CatalogBackend& backend = *tab(false, routes).backend;
    backend.applyNameFilter(QStringLiteral("l"));   // Alpe and Col
    QSignalSpy selected(&backend, &CatalogBackend::rowSelected);
    QSignalSpy revealed(&backend, &CatalogBackend::rowRevealRequested);

    // selectRide takes a route's id, not a row. Id 2 is Berg, which the filter hides: the call
    // returns false and leaves the selection alone.
    QVERIFY(!backend.selectRide(2));
    QCOMPARE(selected.count(), 0);
    QCOMPARE(revealed.count(), 0);
    QCOMPARE(backend.currentRow(), 0);

    QVERIFY(backend.selectRide(3));
    QCOMPARE(backend.currentRow(), 1);
    QCOMPARE(selectedNames(selected), QStringList{"Col"});
    // Finding a ride also asks the view to scroll to it, with its row in the filtered list, 1, and
    // not its place among all routes, 2.
    QCOMPARE(revealed.count(), 1);
    QCOMPARE(revealed.first().first().toInt(), 1);
}

void CatalogBackendTest::togglesOnlyWebRoutesOnTheWebTab_data()
{
    // Both conditions must hold: a web route and the web tab. Each of the other two rows breaks
    // one of them.
    QTest::addColumn<bool>("webTab");
    QTest::addColumn<int>("rideType");
    QTest::addColumn<bool>("toggled");
    QTest::newRow("web route on the web tab") << true << int(RideTypeWeb) << true;
    QTest::newRow("local route on the web tab") << true << int(RideTypeTacx) << false;
    QTest::newRow("web route on the local tab") << false << int(RideTypeWeb) << false;
}

void CatalogBackendTest::togglesOnlyWebRoutesOnTheWebTab()
{
    QFETCH(bool, webTab);
    QFETCH(int, rideType);
    QFETCH(bool, toggled);
    CatalogueRouteSpec marked = catalogueSpec(7, QStringLiteral("Marked"));
    marked.favorite = true;
    marked.rideType = rideType;
    CatalogueRouteSpec plain = catalogueSpec(8, QStringLiteral("Plain"));
    plain.scheduled = true;
    plain.rideType = rideType;
    CatalogBackend& backend = *tab(webTab, {catalogueRoute(marked), catalogueRoute(plain)}).backend;
    // Sorting by name puts Marked in row 0 and Plain in row 1.
    backend.applySortField(1);
    QSignalSpy requested(&backend, &CatalogBackend::rideFlagToggleRequested);

    backend.toggleFavoriteAt(0);
    backend.toggleScheduledAt(1);
    // Row 2 is past the end and must not raise a request.
    backend.toggleFavoriteAt(2);
    QCOMPARE(requested.count(), toggled ? 2 : 0);
    if (toggled) {
        // The second value tells which flag is meant, false for favorite and true for scheduled.
        // It is not the flag's new state: both flags are set here, yet the values differ.
        QCOMPARE(requested.at(0), (QList<QVariant>{7, false}));
        QCOMPARE(requested.at(1), (QList<QVariant>{8, true}));
    }
    // Nothing changes here: the owner of the tabs sends the change.
    QVERIFY(backend.isFavoriteAt(0) && !backend.isScheduledAt(0));
    QVERIFY(!backend.isFavoriteAt(1) && backend.isScheduledAt(1));
    QVERIFY(!backend.isFavoriteAt(2) && !backend.isScheduledAt(-1));
    QCOMPARE(backend.liveRidersAt(0), 0);
    // Outside the list the answer is -1, which sets "no such row" apart from a route with 0 live
    // riders.
    QCOMPARE(backend.liveRidersAt(2), -1);
    QCOMPARE(backend.liveRidersAt(-1), -1);
    QVERIFY(!backend.rlvAt(2).isValid());
}

void CatalogBackendTest::cardTextsInTheRidersUnits_data()
{
    // The distance is padded on the left, so 5.50 gets a leading space and 123.45 does not.
    // 16093.44 metres are exactly 10 miles; 1000 metres are 3280.84 feet, shown as 3281, and 500
    // metres are 1640.42, shown as 1640.
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("elevation");
    QTest::addColumn<QString>("elevationLabel");
    QTest::newRow("metric") << false << 5500.0 << " 5.50 km" << "1000 m" << "500 m";
    QTest::newRow("metric, long") << false << 123450.0 << "123.45 km" << "1000 m" << "500 m";
    QTest::newRow("imperial") << true << 16093.44 << "10.00 mi" << "3281 ft" << "1640 ft";
}

void CatalogBackendTest::cardTextsInTheRidersUnits()
{
    QFETCH(bool, imperial);
    QFETCH(double, length);
    QFETCH(QString, distance);
    QFETCH(QString, elevation);
    QFETCH(QString, elevationLabel);
    QSettings().setValue(QStringLiteral("units"), imperial ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
    // The unit setting has just been written behind the converter's back, so the converter is
    // reset before any text is made.
    UnitConverter::resetUnitSystem();
    // The guard also runs when a failed QCOMPARE leaves the function early, so the next row does
    // not start with this row's units.
    const auto forget = qScopeGuard([] { UnitConverter::resetUnitSystem(); });
    CatalogueRouteSpec made = catalogueSpec(1, QStringLiteral("Route"));
    made.length = length;
    made.elevationGain = 1000.0;
    const RealLifeVideo route = catalogueRoute(made);
    CatalogBackend& backend = *tab(true, {route}).backend;

    QCOMPARE(backend.distanceTextFor(route), distance);
    QCOMPARE(backend.elevationTextFor(route), elevation);
    QCOMPARE(backend.elevationValueLabel(500), elevationLabel);
}

void CatalogBackendTest::timeAndDifficultyTexts_data()
{
    // Seconds are rounded to the nearest minute, halves upwards: 3870 / 60 = 64.5 becomes 65,
    // shown as 1:05. 59 seconds make one minute and 29 make none. The minutes take two digits, the
    // hours as many as they need.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("label");
    QTest::newRow("64.5 minutes round up") << 3870 << "1:05";
    QTest::newRow("65 minutes") << 3900 << "1:05";
    QTest::newRow("59 seconds") << 59 << "0:01";
    QTest::newRow("29 seconds") << 29 << "0:00";
    QTest::newRow("nothing") << 0 << "0:00";
    QTest::newRow("ten hours") << 36000 << "10:00";
}

void CatalogBackendTest::timeAndDifficultyTexts()
{
    QFETCH(int, seconds);
    QFETCH(QString, label);
    CatalogueRouteSpec made = catalogueSpec(1, QStringLiteral("Route"));
    made.difficulty = 850;
    const RealLifeVideo route = catalogueRoute(made);
    CatalogBackend& backend = *tab(true, {route}).backend;

    QCOMPARE(backend.rideTimeValueLabel(seconds), label);
    // The expected text is built from the estimator's own time, so the test checks the "~" and the
    // format and does not depend on how long the estimate is.
    QCOMPARE(backend.etaTextFor(route),
             QLatin1Char('~') + backend.rideTimeValueLabel(m_home->estimator.cachedEstimateSeconds(route)));
    // The card's pill puts the word before the score, the filter's label puts it in brackets
    // behind.
    QCOMPARE(backend.difficultyPillText(route), QStringLiteral("Hard 850"));
    QCOMPARE(backend.difficultyValueLabel(850), QStringLiteral("850 (Hard)"));
    QCOMPARE(backend.difficultyValueLabel(1500), QStringLiteral("1500 (Extreme)"));
    QCOMPARE(backend.difficultyColor(route), QColor(QStringLiteral("#f76707")));
    QCOMPARE(backend.difficultyColorForScore(360), QColor(QStringLiteral("#2fb344")));
}

// The cards read a route's time from the estimator only when their model revision moves:
// after new rider settings the revision must move, or the card keeps the old rider's time.
void CatalogBackendTest::cardsAskAgainForTimesMadeForNewSettings()
{
    // The power is set before the tab is built, so the first text belongs to the stronger rider.
    m_home->setRiderFtp(250);
    const RealLifeVideo route = catalogueRoute(catalogueSpec(1, QStringLiteral("Route")));
    Tab& t = tab(true, {route});
    CatalogBackend& backend = *t.backend;
    const QString strong = backend.etaTextFor(route);
    const int revision = backend.modelRevision();
    QSignalSpy revisionChanged(&backend, &CatalogBackend::modelRevisionChanged);
    QSignalSpy rowsChanged(&backend, &CatalogBackend::rowsRevisionChanged);

    // A weaker rider's settings stored.
    m_home->setRiderFtp(120);
    // Clearing the estimator is what the backend has to notice; the card's text below must then
    // come from a new estimate.
    m_home->estimator.clear();
    // The revision moves only in a later turn, so the macro runs the event loop until the signal
    // arrives or its time is up.
    QTRY_COMPARE(revisionChanged.size(), 1);
    QCOMPARE(backend.modelRevision(), revision + 1);
    const QString weak = backend.etaTextFor(route);
    QVERIFY2(weak != strong, qPrintable(weak));
    QCOMPARE(weak, QLatin1Char('~') + backend.rideTimeValueLabel(m_home->estimator.cachedEstimateSeconds(route)));
    // The rows stayed where they were: the map has nothing to redraw.
    QCOMPARE(rowsChanged.size(), 0);
}

void CatalogBackendTest::mapPinsStandOnAUsablePointAmongTheFirst50()
{
    const QGeoCoordinate nowhere(0.0, 0.0);
    struct Made {
        const char* name;
        std::vector<QGeoCoordinate> track;
    };
    // 49 unusable points put the real one in 50th place, the last that is looked at. With 50 of
    // them in tooLate it comes 51st, and the route gets no pin.
    std::vector<QGeoCoordinate> late(49, nowhere);
    late.emplace_back(46.0, 7.0);
    std::vector<QGeoCoordinate> tooLate(50, nowhere);
    tooLate.emplace_back(46.0, 8.0);
    std::vector<RealLifeVideo> routes;
    // A coordinate within 0.0000005 degrees of 0/0 counts as no position, while one 0.000002
    // degrees away is already usable. An invalid coordinate is skipped and the search goes on
    // behind it.
    for (const Made& made : {Made{"Fiftieth point", late}, Made{"Fifty-first point", tooLate}, Made{"No track", {}},
                             Made{"Invalid, then near 0/0, then usable",
                                  {QGeoCoordinate(), QGeoCoordinate(0.0000005, -0.0000005), QGeoCoordinate(45.5, 6.5)}},
                             Made{"Just off 0/0", {QGeoCoordinate(0.0, -0.000002)}}}) {
        CatalogueRouteSpec routeSpec = catalogueSpec(int(routes.size()) + 1, QString::fromLatin1(made.name));
        routeSpec.track = made.track;
        // The scores run 100, 450, 800, 1150, 1500, so the three routes that get a pin also get
        // three different colours.
        routeSpec.difficulty = 100 + 350 * int(routes.size());
        routes.push_back(catalogueRoute(routeSpec));
    }
    CatalogBackend& backend = *tab(true, routes).backend;

    QStringList pins;
    for (const QVariant& pin : backend.mapPins()) {
        const QVariantMap map = pin.toMap();
        // A colour's name begins with "#" and colorHex has none, so the first character is cut off
        // before the two are compared.
        QCOMPARE(map.value(QStringLiteral("color")).value<QColor>().name().mid(1), map.value(QStringLiteral("colorHex")));
        pins << QStringLiteral("%1 %2 %3,%4 %5")
                    .arg(map.value(QStringLiteral("row")).toInt())
                    .arg(map.value(QStringLiteral("name")).toString())
                    .arg(map.value(QStringLiteral("lat")).toDouble())
                    .arg(map.value(QStringLiteral("lon")).toDouble())
                    .arg(map.value(QStringLiteral("colorHex")).toString());
    }
    // Rows 1 and 2 have no pin. The row in a pin is the route's place in the list, not the pin's
    // place among the pins, so the numbers jump from 0 to 3.
    QCOMPARE(pins, (QStringList{"0 Fiftieth point 46,7 2fb344", "3 Invalid, then near 0/0, then usable 45.5,6.5 e63f3f",
                                "4 Just off 0/0 0,-2e-06 7c3aed"}));

    // The pins follow the list's order.
    backend.applySortField(1);
    // By name the Fifty-first point takes row 1 without a pin, so the second pin belongs to row 2.
    const QVariantMap second = backend.mapPins().at(1).toMap();
    QCOMPARE(second.value(QStringLiteral("name")).toString(), QStringLiteral("Invalid, then near 0/0, then usable"));
    QCOMPARE(second.value(QStringLiteral("row")).toInt(), 2);
}

void CatalogBackendTest::relaysLoadedImagesAndFlags()
{
    // No routes are needed: the signals are emitted on the shared providers themselves, and the
    // backend has to pass on the picture's address and the country unchanged, accented letter
    // included.
    CatalogBackend& backend = *tab(true, {}).backend;
    QSignalSpy images(&backend, &CatalogBackend::imageReady);
    QSignalSpy flags(&backend, &CatalogBackend::flagReady);
    const QUrl picture(QStringLiteral("https://images.invalid/Images/lowres/7.jpg"));
    emit velorin::util::RideImageProvider::instance()->imageLoaded(picture);
    emit velorin::util::FlagProvider::instance()->flagLoaded(QStringLiteral("C\u00F4te d'Ivoire"));
    QCOMPARE(images.count(), 1);
    QCOMPARE(images.first().first().toUrl(), picture);
    QCOMPARE(flags.count(), 1);
    QCOMPARE(flags.first().first().toString(), QStringLiteral("C\u00F4te d'Ivoire"));
}

QTEST_MAIN(CatalogBackendTest)
#include "tst_catalogbackend.moc"
