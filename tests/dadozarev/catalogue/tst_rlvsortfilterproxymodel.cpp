/*
 * Checks how RlvSortFilterProxyModel sorts and filters a small VideoListModel, by comparing the
 * names it shows, in order, with an expected list. Around each test or data row, init() makes a
 * new estimator home and cleanup() takes everything down again. In between, a test passes its
 * routes to proxyOver(), sets a sort field or filter on the returned proxy and reads the rows back
 * with displayTexts(). Other changes enter through the list, the estimator or the pre-download
 * manager, and the proxy's rows have to follow them. Expected ride-time results are worked out
 * from the same estimator that the proxy was given.
 */
#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"
#include "dadozarev/catalogue/videolistmodel.h"

#include "tests/support/estimatorhome.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/modelsignals.h"
#include "tests/support/predownloadmanagerrig.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

using velorin::test::catalogueRoute;
using velorin::test::catalogueSpec;
using velorin::test::CatalogueRouteSpec;
using velorin::test::displayTexts;

namespace {

// Source order: alpe, Zoncolan, Ägerisee, Muur; ties in difficulty, popularity and rating.
std::vector<RealLifeVideo> sortingCatalogue()
{
    // The ties are difficulty 400 (alpe, Muur), popularity 80 (Zoncolan, Ägerisee) and rating 4.5
    // (alpe, Zoncolan). Ägerisee has no release date, which gives the date order its missing
    // value. Changing a number or the order of the routes here changes the expected lists of the
    // sort tests. Designated initializers must stay in the order in which the spec declares its
    // fields.
    return {catalogueRoute({.id = 1, .name = QStringLiteral("alpe"), .difficulty = 400,
                            .releaseDate = QDate(2020, 5, 1), .popularity = 50, .rating = 4.5f,
                            .length = 20000.0, .elevationGain = 900.0}),
            catalogueRoute({.id = 2, .name = QStringLiteral("Zoncolan"), .difficulty = 1400,
                            .releaseDate = QDate(2022, 1, 1), .popularity = 80, .rating = 4.5f,
                            .length = 10000.0, .elevationGain = 1200.0}),
            catalogueRoute({.id = 3, .name = QStringLiteral("\u00C4gerisee"), .difficulty = 100, .popularity = 80,
                            .rating = 3.0f, .length = 30000.0, .elevationGain = 50.0}),
            catalogueRoute({.id = 4, .name = QStringLiteral("Muur"), .difficulty = 400,
                            .releaseDate = QDate(2021, 3, 3), .popularity = 10, .rating = 4.9f, .length = 5000.0,
                            .elevationGain = 300.0})};
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row, so rows share no proxy, list or estimator state. Helpers such as proxyOver() must
// stay outside the slots section, or they would be taken for tests.
class RlvSortFilterProxyModelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A slot ending in _data is not run as a test. It fills the table for the slot of the same
    // name, which then runs once per row, so the two names must be kept in step.
    void sortsByEachOrderKeepingTies_data();
    void sortsByEachOrderKeepingTies();
    void sortsByRideTimeFromTheEstimator();
    void rideTimeOrderFollowsNewSettings();
    void searchesLooselyOverTheNormalizedName_data();
    void searchesLooselyOverTheNormalizedName();
    void plainTextFindsWhatItsPatternFinds_data();
    void plainTextFindsWhatItsPatternFinds();
    void gravelInTheTextShowsGravelRoutes();
    void countryMustMatchExactly_data();
    void countryMustMatchExactly();
    void rangesIncludeBothEnds_data();
    void rangesIncludeBothEnds();
    void completedOptionChoosesByTheRidersMarks_data();
    void completedOptionChoosesByTheRidersMarks();
    void onlyPreDownloadedFollowsTheManager();
    void onlyWithOtherRidersFollowsTheCounts();
    void heldRideTimesFollowTheMemo_data();
    void heldRideTimesFollowTheMemo();

private:
    // A proxy over a fresh list of the routes, checked by the model tester throughout.
    RlvSortFilterProxyModel& proxyOver(const std::vector<RealLifeVideo>& routes,
                                       velorin::video::PreDownloadManager* preDownloads = nullptr);

    // The members are declared in the order in which they depend on each other: the proxy takes a
    // raw pointer to the estimator in m_home and has m_list as its source, and the testers watch
    // both models. Default destruction runs backwards through them, in the same order as
    // cleanup().
    std::unique_ptr<velorin::test::EstimatorHome> m_home;
    std::unique_ptr<VideoListModel> m_list;
    std::unique_ptr<RlvSortFilterProxyModel> m_proxy;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

void RlvSortFilterProxyModelTest::init()
{
    m_home = std::make_unique<velorin::test::EstimatorHome>();
    // A failed check in init() makes Qt Test skip the test function, so the tests use m_home
    // without checking it again.
    QVERIFY(m_home->isValid());
}

void RlvSortFilterProxyModelTest::cleanup()
{
    // Watchers go first, then the proxy, then its source, then the estimator home. This way no
    // object is destroyed while another one here still points to it.
    m_testers.clear();
    m_proxy.reset();
    m_list.reset();
    m_home.reset();
}

// The returned reference stays good until cleanup() resets m_proxy. Each test calls this once; a
// second call would replace the models while the testers of the first call are still in m_testers.
RlvSortFilterProxyModel& RlvSortFilterProxyModelTest::proxyOver(const std::vector<RealLifeVideo>& routes,
                                                                velorin::video::PreDownloadManager* preDownloads)
{
    m_list = std::make_unique<VideoListModel>();
    m_proxy = std::make_unique<RlvSortFilterProxyModel>(preDownloads, &m_home->estimator);
    m_proxy->setSourceModel(m_list.get());
    // Both pointers are cast to the base class because a braced list in a range-for needs a single
    // element type. The list is watched as well as the proxy, so a wrong signal from the source is
    // reported at the source. In Fatal mode a broken model rule aborts the whole run, not just the
    // current test.
    for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(m_list.get()),
                                      static_cast<QAbstractItemModel*>(m_proxy.get())})
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    // The routes go in last, after the proxy is connected and the testers are attached. The
    // filling itself is therefore checked, and the proxy gets its rows through the list's signals.
    m_list->setVideos(routes);
    return *m_proxy;
}

void RlvSortFilterProxyModelTest::sortsByEachOrderKeepingTies_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("expected");
    const QString agerisee = QStringLiteral("\u00C4gerisee");

    QTest::newRow("release date, missing date last") << 0 << QStringList{"Zoncolan", "Muur", "alpe", agerisee};
    // Upper-case letters come before lower-case ones and Ä after both: M is 0x4D, Z 0x5A, a 0x61
    // and Ä 0xC4. A locale-aware or caseless comparison would put alpe before Muur and fail here.
    QTest::newRow("name by code units") << 1 << QStringList{"Muur", "Zoncolan", "alpe", agerisee};
    // Ascending values are 100, 400, 400, 1400. The two routes with 400 keep their source order,
    // alpe before Muur.
    QTest::newRow("difficulty, tie in source order") << 2 << QStringList{agerisee, "alpe", "Muur", "Zoncolan"};
    QTest::newRow("elevation gain") << 4 << QStringList{agerisee, "Muur", "alpe", "Zoncolan"};
    QTest::newRow("distance") << 5 << QStringList{"Muur", "Zoncolan", "alpe", agerisee};
    // Popularity runs downwards as 80, 80, 50, 10, yet the tie still reads in source order.
    // Sorting upwards and then reversing the rows would put Ägerisee before Zoncolan.
    QTest::newRow("popularity, most first, tie in source order") << 6 << QStringList{"Zoncolan", agerisee, "alpe", "Muur"};
    QTest::newRow("rating, best first, tie in source order") << 7 << QStringList{"Muur", "alpe", "Zoncolan", agerisee};
    // Numbers that match no sort order, above or below the known ones, must give the same result
    // as sorting by name.
    QTest::newRow("field 9 sorts by name") << 9 << QStringList{"Muur", "Zoncolan", "alpe", agerisee};
    QTest::newRow("field -1 sorts by name") << -1 << QStringList{"Muur", "Zoncolan", "alpe", agerisee};
}

void RlvSortFilterProxyModelTest::sortsByEachOrderKeepingTies()
{
    QFETCH(int, field);
    QFETCH(QStringList, expected);
    RlvSortFilterProxyModel& proxy = proxyOver(sortingCatalogue());
    // The field is set after the routes are in, so this sorts rows that the proxy already holds.
    proxy.setSortField(field);
    QCOMPARE(displayTexts(proxy), expected);

    // Routes hidden and shown again find their place among the ties as before, and so do
    // rows whose flags were refreshed (each is sorted in again).
    proxy.setTextFilter(QStringLiteral("u"));
    proxy.setTextFilter(QString());
    QCOMPARE(displayTexts(proxy), expected);
    for (int id = 1; id <= 4; ++id)
        m_list->refreshRide(id);
    QCOMPARE(displayTexts(proxy), expected);
}

void RlvSortFilterProxyModelTest::sortsByRideTimeFromTheEstimator()
{
    const std::vector<RealLifeVideo> routes = sortingCatalogue();
    // The expected order comes from the estimator, since the times depend on its model and
    // settings. Pairs compare by seconds first and by name second.
    std::vector<std::pair<int, QString>> times;
    for (const RealLifeVideo& route : routes)
        times.emplace_back(m_home->estimator.cachedEstimateSeconds(route), route.name());
    std::sort(times.begin(), times.end());
    // Equal times would make the expected order ambiguous: the pairs would fall back to the name,
    // while the proxy would keep source order. The list is sorted, so comparing neighbours is
    // enough to find a repeated time.
    QVERIFY(std::adjacent_find(times.begin(), times.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; })
            == times.end());
    QStringList expected;
    for (const auto& [seconds, name] : times)
        expected << name;

    RlvSortFilterProxyModel& proxy = proxyOver(routes);
    proxy.setSortField(RlvSortFilterProxyModel::RideTime);
    QCOMPARE(displayTexts(proxy), expected);
    // A new list in the same turn is sorted by its own routes' times.
    m_list->setVideos({routes.rbegin(), routes.rend()});
    QCOMPARE(displayTexts(proxy), expected);
}

// A long flat road and a short wall: a strong rider is through the wall sooner, a weak one
// sooner along the flat. New settings sort the list anew; nothing else would, since the rows
// in it are not compared again on their own.
void RlvSortFilterProxyModelTest::rideTimeOrderFollowsNewSettings()
{
    const std::vector<RealLifeVideo> routes{
        catalogueRoute({.id = 1, .name = QStringLiteral("Flat"), .length = 40000.0, .elevationGain = 0.0}),
        catalogueRoute({.id = 2, .name = QStringLiteral("Wall"), .length = 8000.0, .elevationGain = 900.0})};
    // Reads the estimator at each call, so the same lambda gives the strong rider's order first
    // and the weak rider's order after the settings change.
    const auto byTime = [this, &routes] {
        const bool flatFirst =
            m_home->estimator.cachedEstimateSeconds(routes[0]) < m_home->estimator.cachedEstimateSeconds(routes[1]);
        return flatFirst ? QStringList{"Flat", "Wall"} : QStringList{"Wall", "Flat"};
    };
    m_home->setRiderFtp(400);
    RlvSortFilterProxyModel& proxy = proxyOver(routes);
    proxy.setSortField(RlvSortFilterProxyModel::RideTime);
    // Opens the time filter fully. The proxy starts with an upper limit of 2 h, which could hide a
    // route once the rider is weak, and then the test would see a missing row instead of a new
    // order.
    proxy.setRideTimeRange(0, std::numeric_limits<int>::max());
    const QStringList strong = displayTexts(proxy);
    QCOMPARE(strong, byTime());

    m_home->setRiderFtp(60);
    m_home->estimator.clear();
    // Guards the test itself: if both riders gave the same order, the last comparison would pass
    // even without a new sort.
    QVERIFY2(byTime() != strong, "the weak rider's times keep the strong rider's order");
    // Retries while events are processed, because the proxy may sort again in a later turn of the
    // event loop and not inside clear().
    QTRY_COMPARE(displayTexts(proxy), byTime());
}

void RlvSortFilterProxyModelTest::searchesLooselyOverTheNormalizedName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wordStart");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    const QString cyrillic = QStringLiteral("\u041C\u043E\u0441\u043A\u0432\u0430");
    // Kept in the same order as the routes built in the test, since an expected list is compared
    // by position as well as by content.
    const QStringList all{"cote dazur", "COTE D AZUR", "C\u00F4te d'Azur", "Passo (Gavia)", "Z\u00FCrich", cyrillic};

    // In the pattern the accent and the apostrophe each become an optional blank, so "d\s?Azur"
    // fits both "dazur" and "D AZUR"; letter case does not count. The pattern runs against the
    // normalized name, not the displayed one, so the route spelt like the text is not among the
    // expected rows.
    QTest::newRow("accent and apostrophe are optional blanks")
        << QStringLiteral("C\u00F4te d'Azur") << false << QStringLiteral("Co\\s?te d\\s?Azur")
        << QStringList{"cote dazur", "COTE D AZUR"};
    // The bracket turns into an optional blank, which also matches nothing at all, so no name is
    // ruled out.
    QTest::newRow("punctuation only matches every name") << "(" << false << "\\s?" << all;
    QTest::newRow("brackets are gone from the name") << "gavia" << false << "gavia" << QStringList{"Passo (Gavia)"};
    QTest::newRow("spelt-out umlaut") << "zuerich" << false << "zuerich" << QStringList{QStringLiteral("Z\u00FCrich")};
    QTest::newRow("empty text") << "" << false << "" << all;
    // A bare \b needs a word boundary somewhere in the name. The first five names have one for the
    // proxy's expression, the Cyrillic name has none, hence mid(0, 5).
    QTest::newRow("empty text from the word start") << "" << true << "\\b" << all.mid(0, 5);
}

void RlvSortFilterProxyModelTest::searchesLooselyOverTheNormalizedName()
{
    QFETCH(QString, text);
    QFETCH(bool, wordStart);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    std::vector<RealLifeVideo> routes;
    for (const char16_t* name : {u"cote dazur", u"COTE D AZUR", u"C\u00F4te d'Azur", u"Passo (Gavia)", u"Z\u00FCrich",
                                 u"\u041C\u043E\u0441\u043A\u0432\u0430"})
        routes.push_back(catalogueRoute(catalogueSpec(int(routes.size()) + 1, QString::fromUtf16(name))));
    RlvSortFilterProxyModel& proxy = proxyOver(routes);
    proxy.setSortField(RlvSortFilterProxyModel::ReleaseDate);   // all undated: source order

    proxy.setTextFilter(text, wordStart);
    // Checks the pattern as well as the rows, so a wrong pattern that happens to find the right
    // names still fails.
    QCOMPARE(proxy.textFilterPattern(), pattern);
    QCOMPARE(displayTexts(proxy), expected);
}

// The texts here hold only letters, digits and blanks, which go into the pattern unchanged. That
// lets the test use the text itself as the reference expression.
void RlvSortFilterProxyModelTest::plainTextFindsWhatItsPatternFinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lower case") << "pas";
    QTest::newRow("upper case") << "PASSO";
    QTest::newRow("mixed case across a blank") << "sO sT";
    QTest::newRow("digits") << "12";
    QTest::newRow("a blank is not a tab") << "col de";
    QTest::newRow("Kelvin sign") << "kolm";
    QTest::newRow("long s") << "ss";
    QTest::newRow("longer than every name") << "passo stelvio part 12 and more";
}

// Compares the proxy with a reference built on the spot: a case-insensitive QRegularExpression run
// over normalizedName() of each name. Whatever way the proxy searches plain text, it has to agree
// with that expression, including for characters with unusual case folding such as the Kelvin sign
// and the long s.
void RlvSortFilterProxyModelTest::plainTextFindsWhatItsPatternFinds()
{
    QFETCH(QString, text);
    const QStringList names{"Passo Stelvio Part 12", "PASSO GAVIA", "pas de deux", "Col\tde la Croix",
                            "Col de Peyresourde", QStringLiteral("\u212Aolm"), QStringLiteral("Pa\u017F\u017Fo"),
                            QStringLiteral("\u041C\u043E\u0441\u043A\u0432\u0430"), "Part 1"};
    std::vector<RealLifeVideo> routes;
    for (const QString& name : names)
        routes.push_back(catalogueRoute(catalogueSpec(int(routes.size()) + 1, name)));
    RlvSortFilterProxyModel& proxy = proxyOver(routes);
    proxy.setSortField(RlvSortFilterProxyModel::ReleaseDate);   // all undated: source order

    proxy.setTextFilter(text);
    QCOMPARE(proxy.textFilterPattern(), text);
    const QRegularExpression expression(text, QRegularExpression::CaseInsensitiveOption);
    QStringList expected;
    for (const QString& name : names) {
        if (expression.match(VideoListModel::normalizedName(name)).hasMatch())
            expected << name;
    }
    // Keeps a row from passing with two empty lists. Only the text that is longer than every name,
    // 30 characters against at most 21, may find nothing.
    QVERIFY(!expected.isEmpty() || text.size() > 20);
    QCOMPARE(displayTexts(proxy), expected);
}

// A text containing "gravel", in any letter case, also shows routes with bikeKind 2, whatever
// their name. Strade Bianche has the word only in its name and the trail has bikeKind 1, so the
// two ways of matching can be told apart.
void RlvSortFilterProxyModelTest::gravelInTheTextShowsGravelRoutes()
{
    CatalogueRouteSpec muur = catalogueSpec(1, QStringLiteral("Muur van Geraardsbergen"));
    muur.bikeKind = 2;
    CatalogueRouteSpec strade = catalogueSpec(2, QStringLiteral("Strade Bianche gravel"));
    CatalogueRouteSpec trail = catalogueSpec(3, QStringLiteral("Forest trail"));
    trail.bikeKind = 1;
    RlvSortFilterProxyModel& proxy = proxyOver({catalogueRoute(muur), catalogueRoute(strade), catalogueRoute(trail)});
    proxy.setSortField(RlvSortFilterProxyModel::ReleaseDate);

    proxy.setTextFilter(QStringLiteral("Gravel"));
    QCOMPARE(displayTexts(proxy), (QStringList{"Muur van Geraardsbergen", "Strade Bianche gravel"}));
    proxy.setTextFilter(QStringLiteral("forest GRAVEL"));
    // No name contains "forest gravel", so Strade Bianche drops out and only the bikeKind match is
    // left. The trail stays hidden although its name has "forest", because the words are not
    // searched one by one.
    QCOMPARE(displayTexts(proxy), QStringList{"Muur van Geraardsbergen"});
    // Without "gravel" in the text only the names count again.
    proxy.setTextFilter(QStringLiteral("bianche"));
    QCOMPARE(displayTexts(proxy), QStringList{"Strade Bianche gravel"});
    proxy.setTextFilter(QString());
    QCOMPARE(proxy.rowCount(), 3);
}

void RlvSortFilterProxyModelTest::countryMustMatchExactly_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("exact") << "Italy" << QStringList{"Gavia", "Stelvio"};
    QTest::newRow("letter case differs") << "italy" << QStringList{};
    // The route without a country appears only in this row. An empty filter switches the check
    // off; it does not look for routes whose country is empty.
    QTest::newRow("empty is any country") << "" << QStringList{"Gavia", "Ventoux", "Stelvio", "Nowhere"};
}

void RlvSortFilterProxyModelTest::countryMustMatchExactly()
{
    QFETCH(QString, country);
    QFETCH(QStringList, expected);
    std::vector<RealLifeVideo> routes;
    for (const auto& [name, land] : {std::pair{"Gavia", "Italy"}, std::pair{"Ventoux", "France"},
                                     std::pair{"Stelvio", "Italy"}, std::pair{"Nowhere", ""}}) {
        CatalogueRouteSpec made = catalogueSpec(int(routes.size()) + 1, QString::fromLatin1(name));
        made.country = QString::fromLatin1(land);
        routes.push_back(catalogueRoute(made));
    }
    RlvSortFilterProxyModel& proxy = proxyOver(routes);
    // No sort field is set in this test, so the expected lists rely on the proxy's initial order
    // leaving these routes in source order.
    proxy.setCountryFilter(country);
    QCOMPARE(displayTexts(proxy), expected);
}

void RlvSortFilterProxyModelTest::rangesIncludeBothEnds_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QStringList>("expected");

    // Difficulties 100, 400, 1400, 1500; gains 99.49, 99.5, 999.5, 1000.5.
    QTest::newRow("difficulty, both ends") << "difficulty" << 400.0 << 1400.0 << QStringList{"b", "c"};
    QTest::newRow("difficulty beyond the proxy's first range") << "difficulty" << 1450.0 << 2000.0 << QStringList{"d"};
    // Gains are rounded before the comparison: 99.49 becomes 99, 99.5 becomes 100, 999.5 becomes
    // 1000 and 1000.5 becomes 1001. Rounding halves to even would turn 1000.5 into 1000 and let d
    // in.
    QTest::newRow("gain rounded half away from zero") << "gain" << 100.0 << 1000.0 << QStringList{"b", "c"};
    // The same rounding at the upper end: 999.5 counts as 1000 and is outside 0 to 999, while 99
    // and 100 are inside.
    QTest::newRow("gain up to 999.5") << "gain" << 0.0 << 999.0 << QStringList{"a", "b"};
    // The bounds in this row are not used. The test reads the real ones from the estimator,
    // because the time of route c is not a fixed number.
    QTest::newRow("ride time of one route exactly") << "time" << -1.0 << -1.0 << QStringList{"c"};
}

void RlvSortFilterProxyModelTest::rangesIncludeBothEnds()
{
    QFETCH(QString, range);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QStringList, expected);
    std::vector<RealLifeVideo> routes;
    const int difficulties[] = {100, 400, 1400, 1500};
    const double gains[] = {99.49, 99.5, 999.5, 1000.5};
    for (int i = 0; i < 4; ++i) {
        CatalogueRouteSpec made = catalogueSpec(i + 1, QString(QLatin1Char(char('a' + i))));
        made.difficulty = difficulties[i];
        made.elevationGain = gains[i];
        // Lengths of 4, 5, 6 and 7 km, along with the rising gains, set the ride times apart so
        // that a range can pick out one route.
        made.length = 4000.0 + 1000.0 * i;
        routes.push_back(catalogueRoute(made));
    }
    RlvSortFilterProxyModel& proxy = proxyOver(routes);
    proxy.setSortField(RlvSortFilterProxyModel::Name);
    // The proxy's first ranges hold the difficulty at 0 to 1500 and the time at 0 to 2 h.
    QCOMPARE(proxy.rowCount(), 4);
    // Takes the ride time out of play, so the difficulty and gain rows depend on their own filter
    // alone.
    proxy.setRideTimeRange(0, 100000);

    if (range == QLatin1String("difficulty")) {
        proxy.setDifficultyRange(int(lo), int(hi));
    } else if (range == QLatin1String("gain")) {
        proxy.setElevationGainRange(lo, hi);
    } else {
        const int seconds = m_home->estimator.cachedEstimateSeconds(routes[2]);
        // If b took as long as c, a range of one single second would show both, and the expected
        // list would be wrong for a reason outside the proxy.
        QVERIFY(seconds != m_home->estimator.cachedEstimateSeconds(routes[1]));
        proxy.setRideTimeRange(seconds, seconds);
    }
    QCOMPARE(displayTexts(proxy), expected);
}

void RlvSortFilterProxyModelTest::completedOptionChoosesByTheRidersMarks_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("anyScheduled");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all") << 0 << true << QStringList{"done", "loved", "planned", "plain"};
    QTest::newRow("not completed") << 1 << true << QStringList{"loved", "planned", "plain"};
    QTest::newRow("completed") << 2 << true << QStringList{"done"};
    // "done" is marked both completed and favourite, so it shows up here too: the favourites
    // option does not leave out completed routes.
    QTest::newRow("favourites") << 3 << true << QStringList{"done", "loved"};
    QTest::newRow("scheduled") << 4 << true << QStringList{"planned"};
    // With the scheduled mark taken from "planned" the option must show nothing, rather than fall
    // back to the full list.
    QTest::newRow("scheduled, none is") << 4 << false << QStringList{};
    // A number beyond the known options hides nothing, the same as option 0.
    QTest::newRow("unknown option") << 5 << true << QStringList{"done", "loved", "planned", "plain"};
}

void RlvSortFilterProxyModelTest::completedOptionChoosesByTheRidersMarks()
{
    QFETCH(int, option);
    QFETCH(bool, anyScheduled);
    QFETCH(QStringList, expected);
    CatalogueRouteSpec done = catalogueSpec(1, QStringLiteral("done"));
    done.completed = true;
    done.favorite = true;
    CatalogueRouteSpec loved = catalogueSpec(2, QStringLiteral("loved"));
    loved.favorite = true;
    CatalogueRouteSpec planned = catalogueSpec(3, QStringLiteral("planned"));
    planned.scheduled = anyScheduled;
    RlvSortFilterProxyModel& proxy
        = proxyOver({catalogueRoute(done), catalogueRoute(loved), catalogueRoute(planned),
                     catalogueRoute(catalogueSpec(4, QStringLiteral("plain")))});
    proxy.setSortField(RlvSortFilterProxyModel::ReleaseDate);
    proxy.setCompletedOption(option);
    QCOMPARE(displayTexts(proxy), expected);
}

void RlvSortFilterProxyModelTest::onlyPreDownloadedFollowsTheManager()
{
    velorin::test::PreDownloadManagerRig rig;
    QVERIFY(rig.isValid());
    velorin::video::PreDownloadManager& manager = rig.makeManager();
    std::vector<RealLifeVideo> routes;
    for (int id : {1, 2, 3}) {
        // Pairs each ride with a second number, ten times its id. The rows received later must
        // name the same pair, such as 2 with 20.
        rig.addWebRide(id, id * 10);
        routes.push_back(catalogueRoute(catalogueSpec(id, QStringLiteral("Ride %1").arg(id))));
    }
    RlvSortFilterProxyModel& proxy = proxyOver(routes, &manager);
    proxy.setSortField(RlvSortFilterProxyModel::Name);
    proxy.setOnlyPreDownloaded(true);
    // The filter is on before any download list has arrived, so no ride counts as downloaded yet
    // and the proxy is empty.
    QCOMPARE(proxy.rowCount(), 0);

    // The download list of this computer arrives: the shown rows follow without a call.
    QVERIFY(rig.receiveList({rig.row(2, 20)}));
    QCOMPARE(displayTexts(proxy), QStringList{"Ride 2"});
    // Ride 3 comes first in the received list but second in the proxy: the order comes from the
    // sort by name, not from the manager.
    QVERIFY(rig.receiveList({rig.row(3, 30), rig.row(2, 20)}));
    QCOMPARE(displayTexts(proxy), (QStringList{"Ride 2", "Ride 3"}));
    // An empty list replaces the earlier one, so rides that were shown before must disappear
    // again.
    QVERIFY(rig.receiveList({}));
    QCOMPARE(proxy.rowCount(), 0);
    proxy.setOnlyPreDownloaded(false);
    QCOMPARE(proxy.rowCount(), 3);
}

void RlvSortFilterProxyModelTest::onlyWithOtherRidersFollowsTheCounts()
{
    RlvSortFilterProxyModel& proxy = proxyOver(
        {catalogueRoute(catalogueSpec(1, "one")), catalogueRoute(catalogueSpec(2, "two")), catalogueRoute(catalogueSpec(3, "three"))});
    proxy.setSortField(RlvSortFilterProxyModel::ReleaseDate);
    // Covers the three cases of the filter: route 1 has two sessions, route 2 has a count of zero,
    // and route 3 has no count at all. Only the first one passes.
    m_list->updateNrOfSessionsPerRideMap(1, 2);
    m_list->updateNrOfSessionsPerRideMap(2, 0);
    proxy.setOnlyWithOtherRiders(true);
    QCOMPARE(displayTexts(proxy), QStringList{"one"});

    // The counts change while the filter stays on, so one row has to appear and another has to go
    // without a new call on the proxy.
    m_list->updateNrOfSessionsPerRideMap(3, 1);
    m_list->updateNrOfSessionsPerRideMap(1, 0);
    QCOMPARE(displayTexts(proxy), QStringList{"three"});
    proxy.setOnlyWithOtherRiders(false);
    QCOMPARE(proxy.rowCount(), 3);
}

void RlvSortFilterProxyModelTest::heldRideTimesFollowTheMemo_data()
{
    QTest::addColumn<bool>("signIn");
    QTest::newRow("memo emptied for changed settings") << false;
    QTest::newRow("memo emptied by a sign-in, unannounced") << true;
}

void RlvSortFilterProxyModelTest::heldRideTimesFollowTheMemo()
{
    QFETCH(bool, signIn);
    m_home->setRiderFtp(300);
    const std::vector<RealLifeVideo> routes = sortingCatalogue();
    // The longest time at 300 becomes the upper bound. All four routes just fit, since the bound
    // is included, and any route slower than that after the change falls out.
    int longest = 0;
    for (const RealLifeVideo& route : routes)
        longest = std::max(longest, m_home->estimator.cachedEstimateSeconds(route));
    RlvSortFilterProxyModel& proxy = proxyOver(routes);
    proxy.setSortField(RlvSortFilterProxyModel::Name);
    proxy.setRideTimeRange(0, longest);
    const QStringList all = displayTexts(proxy);
    QCOMPARE(all.size(), 4);
    // The times the filter read stay held past this turn.
    QCoreApplication::processEvents();

    // A weaker rider takes longer over every route.
    m_home->setRiderFtp(100);
    // Two ways to make the old times invalid. The sign-in path only emits the login signal with
    // the current profile and does not call clear(), so the new times have to come about through
    // that signal alone.
    if (signIn)
        emit m_home->account.handler().userLoginCompleted(m_home->account.handler().userProfile());
    else
        m_home->estimator.clear();
    QStringList expected;
    // Goes through the names in the order the proxy showed them, so the expected list keeps the
    // name order without sorting again.
    for (const QString& name : all) {
        const auto route =
            std::find_if(routes.begin(), routes.end(), [&name](const RealLifeVideo& r) { return r.name() == name; });
        if (m_home->estimator.cachedEstimateSeconds(*route) <= longest)
            expected << name;
    }
    // The weaker rider must lose some routes but not all. If none were lost, a proxy still using
    // the old times would show the same four rows and pass.
    QVERIFY(!expected.isEmpty() && expected.size() < all.size());
    // The bounds are the same as before, so only the ride times can change the result. A proxy
    // that filtered with the times it held from 300 would still show all four routes.
    proxy.setRideTimeRange(0, longest);
    QCOMPARE(displayTexts(proxy), expected);
}

// Supplies main() with an application object, which the event processing in these tests needs. The
// .moc include after it is required because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(RlvSortFilterProxyModelTest)
#include "tst_rlvsortfilterproxymodel.moc"
