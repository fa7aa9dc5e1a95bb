/*
 * Builds catalogue tabs for tests and scenes out of a real list model, a sort-filter proxy over it
 * and a backend that logs the calls made on it. Route maps become RealLifeVideo objects, addTab()
 * wires and loads a tab, and callers get just the backend back. The scene's other methods take
 * that backend pointer, find its tab in m_tabs and push a change into the list or the backend.
 * Tabs, details panes and queues all use the one estimator the scene owns, so they must not be
 * used once the scene is gone.
 */
#include "tests/support/cataloguescene.h"

#include "core/velorinsettings.h"
#include "dadozarev/catalogue/catalogbackends.h"
#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/catalogue/videolistmodel.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "model/reallifevideo.h"
#include "tests/support/estimatorhome.h"
#include "tests/support/fakevideodetailsbackend.h"
#include "tests/support/generatedcatalogue.h"

#include <QAbstractItemModelTester>
#include <QGeoCoordinate>
#include <QLocale>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace velorin::test {

// This method and the ones below record first and forward second, so a call stays ahead of
// anything the real backend sets off, such as a page calling back in response to a signal.
// Arguments are written without quotes: the text "alp" gives "applyNameFilter(alp)", and an empty
// text gives "applyNameFilter()".
void RecordingCatalogBackend::applyNameFilter(const QString& text)
{
    record(QStringLiteral("applyNameFilter(%1)").arg(text));
    CatalogBackend::applyNameFilter(text);
}

void RecordingCatalogBackend::applyCountryFilter(const QString& country)
{
    record(QStringLiteral("applyCountryFilter(%1)").arg(country));
    CatalogBackend::applyCountryFilter(country);
}

void RecordingCatalogBackend::applyOnlyPreDownloaded(bool on)
{
    record(QStringLiteral("applyOnlyPreDownloaded(%1)").arg(on ? "true" : "false"));
    CatalogBackend::applyOnlyPreDownloaded(on);
}

void RecordingCatalogBackend::applyOnlyWithOtherRiders(bool on)
{
    record(QStringLiteral("applyOnlyWithOtherRiders(%1)").arg(on ? "true" : "false"));
    CatalogBackend::applyOnlyWithOtherRiders(on);
}

// The option is logged as its plain number, so a test compares against the enum's integer value;
// applySortField() does the same.
void RecordingCatalogBackend::applyCompletedOption(int optionValue)
{
    record(QStringLiteral("applyCompletedOption(%1)").arg(optionValue));
    CatalogBackend::applyCompletedOption(optionValue);
}

void RecordingCatalogBackend::applySortField(int sortFieldValue)
{
    record(QStringLiteral("applySortField(%1)").arg(sortFieldValue));
    CatalogBackend::applySortField(sortFieldValue);
}

// Both ends go into one entry, for example "applyElevationGainRange(100, 900)".
void RecordingCatalogBackend::applyElevationGainRange(int lo, int hi)
{
    record(QStringLiteral("applyElevationGainRange(%1, %2)").arg(lo).arg(hi));
    CatalogBackend::applyElevationGainRange(lo, hi);
}

void RecordingCatalogBackend::applyDifficultyRange(int lo, int hi)
{
    record(QStringLiteral("applyDifficultyRange(%1, %2)").arg(lo).arg(hi));
    CatalogBackend::applyDifficultyRange(lo, hi);
}

void RecordingCatalogBackend::applyRideTimeRange(int lo, int hi)
{
    record(QStringLiteral("applyRideTimeRange(%1, %2)").arg(lo).arg(hi));
    CatalogBackend::applyRideTimeRange(lo, hi);
}

void RecordingCatalogBackend::resetFilters()
{
    record(QStringLiteral("resetFilters()"));
    CatalogBackend::resetFilters();
}

void RecordingCatalogBackend::selectRow(int row)
{
    record(QStringLiteral("selectRow(%1)").arg(row));
    CatalogBackend::selectRow(row);
}

void RecordingCatalogBackend::toggleFavoriteAt(int proxyRow)
{
    record(QStringLiteral("toggleFavoriteAt(%1)").arg(proxyRow));
    CatalogBackend::toggleFavoriteAt(proxyRow);
}

void RecordingCatalogBackend::toggleScheduledAt(int proxyRow)
{
    record(QStringLiteral("toggleScheduledAt(%1)").arg(proxyRow));
    CatalogBackend::toggleScheduledAt(proxyRow);
}

QVariantList RecordingCatalogBackend::mapPins()
{
    record(QStringLiteral("mapPins()"));
    return CatalogBackend::mapPins();
}

namespace {

// Keys left out of the map fall back to id 1, name "Route", 10000 m of length and 100 m of gain;
// the others become zero, false or empty. Two routes without an "id" therefore share id 1, and
// calls that pick a route by id cannot tell them apart.
RealLifeVideo routeOf(const QVariantMap& map)
{
    CatalogueRouteSpec spec;
    spec.id = map.value(QStringLiteral("id"), 1).toInt();
    spec.name = map.value(QStringLiteral("name"), QStringLiteral("Route")).toString();
    spec.country = map.value(QStringLiteral("country")).toString();
    spec.difficulty = map.value(QStringLiteral("difficulty")).toInt();
    spec.popularity = map.value(QStringLiteral("popularity")).toInt();
    spec.rating = map.value(QStringLiteral("rating")).toFloat();
    spec.imageUrl = QUrl(map.value(QStringLiteral("imageUrl")).toString());
    spec.videoWidth = map.value(QStringLiteral("fourK")).toBool() ? 3840 : 0;
    spec.rideType = map.value(QStringLiteral("local")).toBool() ? RideTypeGpx : RideTypeWeb;
    spec.length = map.value(QStringLiteral("length"), 10000.0).toDouble();
    spec.elevationGain = map.value(QStringLiteral("elevationGain"), 100.0).toDouble();
    spec.favorite = map.value(QStringLiteral("favorite")).toBool();
    spec.scheduled = map.value(QStringLiteral("scheduled")).toBool();
    spec.completed = map.value(QStringLiteral("completed")).toBool();
    // The presence of "lat" alone decides whether there is a track, which is then a single point.
    // A missing "lon" reads as 0, so a map with just "lat" 47 starts at 47, 0.
    if (map.contains(QStringLiteral("lat")))
        spec.track = {QGeoCoordinate(map.value(QStringLiteral("lat")).toDouble(), map.value(QStringLiteral("lon")).toDouble())};
    return catalogueRoute(spec);
}

// Keeps the order of the list. An entry that is not a map converts to an empty one and so becomes
// a route made of the defaults.
std::vector<RealLifeVideo> routesOf(const QVariantList& list)
{
    std::vector<RealLifeVideo> routes;
    for (const QVariant& entry : list)
        routes.push_back(routeOf(entry.toMap()));
    return routes;
}

} // namespace

// One tab as the catalogue page gets it; goes with its owner.
struct CatalogueScene::Tab : QObject {
    Tab(QObject* owner, EstimatorHome& home, bool web)
        : QObject(owner)
        , list(this)
        , listTester(&list, QAbstractItemModelTester::FailureReportingMode::Warning)
        , proxy(nullptr, &home.estimator, this)
        , estimator(home.estimator)
    {
        proxy.setSourceModel(&list);
        // Made once the proxy has its source, so the tester watches the finished chain from its
        // first check on.
        proxyTester = std::make_unique<QAbstractItemModelTester>(&proxy,
                                                                 QAbstractItemModelTester::FailureReportingMode::Warning);
        backend = new RecordingCatalogBackend(&proxy, &home.estimator, &home.account.settings(), web, this);
        // The QML engine may take over an object that an invokable method returns and collect it;
        // marking it as C++ owned leaves its deletion to the tab.
        QQmlEngine::setObjectOwnership(backend, QQmlEngine::CppOwnership);
    }
    // The backend goes before the models it watches.
    ~Tab() override { delete backend; }

    // As the owner of the tabs loads a list: the rows, then the countries and the bounds.
    void load(const std::vector<RealLifeVideo>& routes)
    {
        // Each load replaces the rows and works out the bounds again from the same routes.
        // Countries and difficulty are set for web tabs only, so a local tab keeps whatever its
        // backend started with.
        list.setVideos(routes);
        if (backend->webRides()) {
            // The program offers a blank country for routes without one; the scenes do not.
            QStringList choices = dadozarev::CatalogBackends::countryChoices(routes);
            choices.removeAll(QString());
            backend->setCountries(choices);
            const auto [lo, hi] = dadozarev::CatalogBackends::bounds(
                routes, [](const RealLifeVideo& route) { return double(route.difficulty()); });
            backend->setDifficultyBounds(lo, hi);
        }
        // Gains are rounded to whole metres before the smallest and largest are taken, so a route
        // of 149.6 m counts as 150.
        const auto [gainLo, gainHi] = dadozarev::CatalogBackends::bounds(routes, [](const RealLifeVideo& route) {
            return double(std::lround(route.profile().totalElevationGain()));
        });
        backend->setElevationGainBounds(gainLo, gainHi);
        const auto [timeLo, timeHi] = dadozarev::CatalogBackends::bounds(
            routes, [this](const RealLifeVideo& route) { return double(estimator.cachedEstimateSeconds(route)); });
        backend->setRideTimeBounds(timeLo, timeHi);
    }

    // The order of these members matters: they die from the bottom up, so each tester and the
    // proxy go before the model they refer to. The backend is a plain pointer and a child object,
    // which QObject would delete only after all of these; that is why the destructor deletes it
    // first.
    VideoListModel list;
    QAbstractItemModelTester listTester;
    RlvSortFilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    util::RideEtaEstimator& estimator;
    RecordingCatalogBackend* backend = nullptr;
};

CatalogueScene::CatalogueScene(QObject* parent)
    : QObject(parent)
{
    // The estimator's private home sets the C locale; the pages keep the one they had.
    const QLocale pages;
    m_estimator = std::make_unique<EstimatorHome>();
    // A default-constructed QLocale takes the default of that moment, so the copy has to be made
    // before the home is built and put back after it.
    QLocale::setDefault(pages);
}

// Tabs belong to their owners and may be deleted after the scene. Cutting the connection keeps
// such a tab from running the clean-up lambda on an m_tabs that no longer exists.
CatalogueScene::~CatalogueScene()
{
    for (Tab* tab : m_tabs)
        tab->disconnect(this);
}

QObject* CatalogueScene::tab(QObject* owner, bool web, const QVariantList& routes)
{
    return addTab(owner, web, routesOf(routes));
}

QObject* CatalogueScene::tab(QObject* owner, bool web, const std::vector<RealLifeVideo>& routes)
{
    return addTab(owner, web, routes);
}

// Generated routes always go into a web tab, so countries and difficulty bounds are set too.
QObject* CatalogueScene::generatedTab(QObject* owner, int count)
{
    return addTab(owner, true, generatedCatalogue(count));
}

QObject* CatalogueScene::addTab(QObject* owner, bool web, const std::vector<RealLifeVideo>& routes)
{
    auto* made = new Tab(owner, *m_estimator, web);
    m_tabs.push_back(made);
    // By the time destroyed is emitted the Tab part of the object is already gone, so the lambda
    // compares the pointer and must not look inside it.
    connect(made, &QObject::destroyed, this,
            [this, made] { m_tabs.erase(std::remove(m_tabs.begin(), m_tabs.end(), made), m_tabs.end()); });
    made->load(routes);
    return made->backend;
}

// Only the settings and the estimator are filled in; the other services keep their defaults. The
// pane is not entered in m_tabs, so the methods that take a tab's backend ignore it.
QObject* CatalogueScene::detailsPane(QObject* owner)
{
    dadozarev::BackendServices services;
    services.settings = &m_estimator->account.settings();
    services.estimator = &m_estimator->estimator;
    auto* made = new dadozarev::VideoDetailsBackend(services, owner);
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}

QObject* CatalogueScene::fakeDetailsPane(QObject* owner)
{
    auto* made = new FakeVideoDetailsBackend(owner);
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}

QObject* CatalogueScene::queue(QObject* owner)
{
    auto* made = new dadozarev::QueueBuilderBackend(&m_estimator->estimator, owner);
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}

// Goes through the whole load, so bounds set earlier with setBounds() are replaced by those of the
// new routes.
void CatalogueScene::setRoutes(QObject* backend, const QVariantList& routes)
{
    if (Tab* found = tabOf(backend))
        found->load(routesOf(routes));
}

void CatalogueScene::setLiveRiders(QObject* backend, int rideId, int count)
{
    if (Tab* found = tabOf(backend))
        found->list.updateNrOfSessionsPerRideMap(rideId, count);
}

void CatalogueScene::setFlags(QObject* backend, int rideId, bool favorite, bool scheduled)
{
    Tab* found = tabOf(backend);
    if (!found)
        return;
    for (RealLifeVideo route : found->list.videos()) {
        if (route.id() == rideId) {
            route.setFavorite(favorite);
            route.setScheduled(scheduled);
        }
    }
    found->list.refreshRide(rideId);
}

// Only emits the backend's signal: no picture is fetched or stored, and the list stays as it was.
void CatalogueScene::announceImage(QObject* backend, const QString& url)
{
    if (Tab* found = tabOf(backend))
        emit found->backend->imageReady(QUrl(url));
}

void CatalogueScene::announceFlag(QObject* backend, const QString& country)
{
    if (Tab* found = tabOf(backend))
        emit found->backend->flagReady(country);
}

void CatalogueScene::setFourKEnabled(bool enabled)
{
    m_estimator->account.settings().set4kVideoEnabled(enabled);
}

// The new value is stored before the estimates are dropped, so whatever recalculates in answer to
// the clearing already sees it.
void CatalogueScene::setRiderFtp(int ftp)
{
    m_estimator->setRiderFtp(ftp);
    m_estimator->estimator.clear();
}

void CatalogueScene::setSyncStatus(QObject* backend, const QString& text, bool visible)
{
    if (Tab* found = tabOf(backend))
        found->backend->setSyncStatus(text, visible);
}

// Accepts "elevation", "difficulty" or "rideTime", in exactly that spelling; another name changes
// nothing and gives no warning. For example, "rideTime" with 600 and 7200 sets a range of ten
// minutes to two hours.
void CatalogueScene::setBounds(QObject* backend, const QString& which, int lo, int hi)
{
    Tab* found = tabOf(backend);
    if (!found)
        return;
    if (which == QLatin1String("elevation"))
        found->backend->setElevationGainBounds(lo, hi);
    else if (which == QLatin1String("difficulty"))
        found->backend->setDifficultyBounds(lo, hi);
    else if (which == QLatin1String("rideTime"))
        found->backend->setRideTimeBounds(lo, hi);
}

void CatalogueScene::setImportTimedOut(QObject* backend, bool timedOut)
{
    if (Tab* found = tabOf(backend))
        found->backend->setImportTimedOut(timedOut);
}

void CatalogueScene::setSignInNeeded(QObject* backend, bool needed)
{
    if (Tab* found = tabOf(backend))
        found->backend->setSignInNeeded(needed);
}

// Matches by pointer, so a details pane, a queue or null finds no tab. Callers then return
// quietly, which means a wrong object in a test shows up as a change that never happens.
CatalogueScene::Tab* CatalogueScene::tabOf(QObject* backend) const
{
    for (Tab* tab : m_tabs) {
        if (tab->backend == backend)
            return tab;
    }
    return nullptr;
}

} // namespace velorin::test

#include "moc_cataloguescene.cpp"
