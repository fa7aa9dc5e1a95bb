/*
 * Feeds the catalogue page from a filter proxy: filter calls go down to the proxy, and the proxy's
 * row signals come back to one handler that renews the ride count, the 4K flag and the selection.
 * Cards and pins read routes by proxy row, so a row number holds only until the next filter or
 * sort. Revision counters tell the page when to read again, and they rise at most once per turn of
 * the event loop. Country names, slider limits and sync state are pushed in by the owner. Changes
 * to a ride's marks leave as signals and are not carried out here.
 */
#include "dadozarev/catalogue/catalogbackend.h"

#include "core/countrynames.h"
#include "core/velorinsettings.h"
#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"
#include "dadozarev/catalogue/videolistmodel.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "importer/rideetaestimator.h"
#include "model/quantities.h"
#include "model/quantityprinter.h"

#include <QCollator>
#include <QGeoCoordinate>
#include <QLocale>
#include <QStandardPaths>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velorin::dadozarev {

namespace {

QVariantMap makeOption(const QString& text, int value)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

// Hours and minutes of a ride time, the minutes rounded to the nearest (halves up).
QString hoursAndMinutes(int seconds)
{
    // Rounds the whole time to minutes before splitting it, so 3599 s becomes 60 minutes and
    // "1:00", never "0:60". 90 s is 1.5 minutes and gives "0:02".
    const long minutes = std::lround(seconds / 60.0);
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Latitude and longitude both within a millionth of a degree of zero count as no position. One of
// them may be zero: a point on the equator at longitude 10 passes.
bool isUsablePinPosition(const QGeoCoordinate& coordinate)
{
    return coordinate.isValid()
           && (std::abs(coordinate.latitude()) > 1e-6 || std::abs(coordinate.longitude()) > 1e-6);
}

} // namespace

// The proxy is held by a QPointer that turns null when the proxy is deleted, hence the null tests
// throughout. The estimator and the settings are plain pointers: either may be null, but one that
// is given must outlive this object.
CatalogBackend::CatalogBackend(RlvSortFilterProxyModel* proxy, util::RideEtaEstimator* rideEtaEstimator,
                               VelorinSettings* settings, bool webRides, QObject* parent)
    : QObject(parent)
    , m_proxy(proxy)
    , m_rideEtaEstimator(rideEtaEstimator)
    , m_settings(settings)
    , m_webRides(webRides)
    , m_fourKEnabled(settings && settings->is4kVideoEnabled())
{
    if (m_proxy) {
        connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &CatalogBackend::onProxyRowsChanged);
        connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &CatalogBackend::onProxyRowsChanged);
        connect(m_proxy, &QAbstractItemModel::modelReset, this, &CatalogBackend::onProxyRowsChanged);
        connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &CatalogBackend::onProxyRowsChanged);
        // Changed data alone makes the cards read again; it leaves the rows revision, the ride
        // count and the selection as they are.
        connect(m_proxy, &QAbstractItemModel::dataChanged, this, &CatalogBackend::bumpModelRevision);
        // The source model is looked up once, here, so it has to be set on the proxy before this
        // object is built for its count signals to arrive.
        if (QAbstractItemModel* source = m_proxy->sourceModel()) {
            connect(source, &QAbstractItemModel::rowsInserted, this, &CatalogBackend::sourceCountChanged);
            connect(source, &QAbstractItemModel::rowsRemoved, this, &CatalogBackend::sourceCountChanged);
            connect(source, &QAbstractItemModel::modelReset, this, &CatalogBackend::sourceCountChanged);
            connect(source, &QAbstractItemModel::layoutChanged, this, &CatalogBackend::sourceCountChanged);
        }
    }
    // A card reads its ride time from the estimator's memo only when the revision moves, so
    // the memo emptied for new rider settings would leave the old time on it.
    if (m_rideEtaEstimator)
        connect(m_rideEtaEstimator, &util::RideEtaEstimator::cleared, this, &CatalogBackend::onRideTimesChanged);
    connect(util::RideImageProvider::instance(), &util::RideImageProvider::imageLoaded, this,
            &CatalogBackend::onImageLoadedFromSingleton);
    connect(util::FlagProvider::instance(), &util::FlagProvider::flagLoaded, this,
            &CatalogBackend::onFlagLoadedFromSingleton);
    // The option lists are constant properties without a change signal, so they must be complete
    // before a page can read them.
    buildOptionLists();
    if (m_proxy)
        m_proxy->setSortField(m_webRides ? RlvSortFilterProxyModel::ReleaseDate : RlvSortFilterProxyModel::Name);
}

CatalogBackend::~CatalogBackend() = default;

QAbstractItemModel* CatalogBackend::model() const
{
    return m_proxy.data();
}

// Takes the row unchecked, with -1 for no selection, and does not announce the route; selectRow()
// does both the range check and the announcement.
void CatalogBackend::setCurrentRow(int row)
{
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged();
}

int CatalogBackend::sourceCount() const
{
    return m_proxy && m_proxy->sourceModel() ? m_proxy->sourceModel()->rowCount() : 0;
}

QString CatalogBackend::mapCacheDirectory() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/maps/catalogue");
}

// Keeps two parallel lists, the service's keys and the shown names, where the same index means the
// same country. Given All, Austria, Germany with the names Österreich and Deutschland in a German
// locale, the keys become All, Germany, Austria and the names All, Deutschland, Österreich. An
// empty list gives two empty lists.
void CatalogBackend::setCountries(const QStringList& countries)
{
    // Entry 0 is the choice of all; the countries after it are listed by the names the rider
    // reads, each beside the service's name the filter takes.
    std::vector<std::pair<QString, QString>> named;
    for (qsizetype i = 1; i < countries.size(); ++i)
        named.emplace_back(util::countryName(countries[i]), countries[i]);
    // When every name equals its key the given order stands; sorting happens only once a name
    // differs.
    const bool renamed = std::any_of(named.begin(), named.end(), [](const auto& entry) { return entry.first != entry.second; });
    if (renamed) {
        const QCollator collator{QLocale()};
        std::stable_sort(named.begin(), named.end(),
                         [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    }
    QStringList keys = countries.mid(0, 1);
    QStringList names = keys;
    for (const auto& [name, key] : named) {
        names.append(name);
        keys.append(key);
    }
    // Both lists are compared, since a change of language can alter the names while the keys stay
    // in the same order.
    if (keys == m_countries && names == m_countryNames)
        return;
    // Stored before the filter is dropped below: setCountryFilter() emits countryIndexChanged, and
    // whoever answers it by reading countryIndex() must meet the new list.
    m_countries = keys;
    m_countryNames = names;
    // A filter by a country no ride of the list comes from would hide every ride under a box
    // that can no longer show it.
    if (!m_countryFilter.isEmpty() && !m_countries.mid(1).contains(m_countryFilter))
        setCountryFilter(QString());
    emit countriesChanged();
    // Also when the row stays: a box given a new list falls back to its first row.
    emit countryIndexChanged();
}

int CatalogBackend::countryIndex() const
{
    if (m_countryFilter.isEmpty())
        return 0;
    // The search starts after entry 0. A filter that is not in the list gives -1, which is raised
    // to 0, the row for all.
    return int(std::max<qsizetype>(0, m_countries.indexOf(m_countryFilter, 1)));
}

// The one place that writes the country filter, so the member behind countryIndex() and the proxy
// stay in step. The proxy is told even when the country is the same; only the signal waits for a
// real change.
void CatalogBackend::setCountryFilter(const QString& country)
{
    const bool changed = country != m_countryFilter;
    m_countryFilter = country;
    if (m_proxy)
        m_proxy->setCountryFilter(country);
    if (changed)
        emit countryIndexChanged();
}

// New outer limits also open the proxy's range to their full width, so a narrower range set
// through applyElevationGainRange() is lost. The signal goes out even when the limits are the
// same.
void CatalogBackend::setElevationGainBounds(int lo, int hi)
{
    m_elevationGainMin = lo;
    m_elevationGainMax = hi;
    if (m_proxy)
        m_proxy->setElevationGainRange(lo, hi);
    emit elevationGainBoundsChanged();
}

void CatalogBackend::setDifficultyBounds(int lo, int hi)
{
    m_difficultyMin = lo;
    m_difficultyMax = hi;
    if (m_proxy)
        m_proxy->setDifficultyRange(lo, hi);
    emit difficultyBoundsChanged();
}

void CatalogBackend::setRideTimeBounds(int lo, int hi)
{
    m_rideTimeMin = lo;
    m_rideTimeMax = hi;
    if (m_proxy)
        m_proxy->setRideTimeRange(lo, hi);
    emit rideTimeBoundsChanged();
}

void CatalogBackend::setImportTimedOut(bool timedOut)
{
    if (timedOut == m_importTimedOut)
        return;
    m_importTimedOut = timedOut;
    emit importTimedOutChanged();
}

void CatalogBackend::setSignInNeeded(bool needed)
{
    if (needed == m_signInNeeded)
        return;
    m_signInNeeded = needed;
    emit signInNeededChanged();
}

// Text and visibility share one signal, so both are stored before it is emitted.
void CatalogBackend::setSyncStatus(const QString& text, bool visible)
{
    m_syncStatusText = text;
    m_syncStatusVisible = visible;
    emit syncStatusChanged();
}

void CatalogBackend::applyNameFilter(const QString& text)
{
    if (m_proxy)
        m_proxy->setTextFilter(text);
}

// Expects a key from countries, not a shown name, and an empty string for all countries.
void CatalogBackend::applyCountryFilter(const QString& country)
{
    setCountryFilter(country);
}

void CatalogBackend::applyOnlyPreDownloaded(bool on)
{
    if (m_proxy)
        m_proxy->setOnlyPreDownloaded(on);
}

void CatalogBackend::applyOnlyWithOtherRiders(bool on)
{
    if (m_proxy)
        m_proxy->setOnlyWithOtherRiders(on);
}

void CatalogBackend::applyCompletedOption(int optionValue)
{
    if (m_proxy)
        m_proxy->setCompletedOption(optionValue);
}

void CatalogBackend::applySortField(int sortFieldValue)
{
    if (m_proxy)
        m_proxy->setSortField(sortFieldValue);
}

// Narrows the proxy only. The stored limits stay untouched, which lets resetFilters() return to
// the full range.
void CatalogBackend::applyElevationGainRange(int lo, int hi)
{
    if (m_proxy)
        m_proxy->setElevationGainRange(lo, hi);
}

void CatalogBackend::applyDifficultyRange(int lo, int hi)
{
    if (m_proxy)
        m_proxy->setDifficultyRange(lo, hi);
}

void CatalogBackend::applyRideTimeRange(int lo, int hi)
{
    if (m_proxy)
        m_proxy->setRideTimeRange(lo, hi);
}

// Puts every filter back but leaves the sort order alone. Ranges return to the limits last pushed
// in, and the signal is sent even without a proxy.
void CatalogBackend::resetFilters()
{
    if (m_proxy) {
        // The web tab's empty search still asks for a word: a route whose name holds no
        // ASCII letter, digit or underscore stays hidden there until the rider types.
        m_proxy->setTextFilter(QString(), m_webRides);
        setCountryFilter(QString());
        m_proxy->setOnlyPreDownloaded(false);
        m_proxy->setOnlyWithOtherRiders(false);
        m_proxy->setCompletedOption(RlvSortFilterProxyModel::AllRoutes);
        m_proxy->setElevationGainRange(m_elevationGainMin, m_elevationGainMax);
        m_proxy->setRideTimeRange(m_rideTimeMin, m_rideTimeMax);
        if (m_webRides)
            m_proxy->setDifficultyRange(m_difficultyMin, m_difficultyMax);
    }
    emit filtersReset();
}

// The reset has to come first, because it sets the completed option back to all routes and would
// undo the preset. The apply calls emit nothing themselves, so presetApplied carries the chosen
// values to the listeners.
void CatalogBackend::showScheduledRides()
{
    resetFilters();
    applyCompletedOption(RlvSortFilterProxyModel::Scheduled);
    // -1: the sort order stays as it is.
    emit presetApplied(RlvSortFilterProxyModel::Scheduled, -1);
}

void CatalogBackend::showTopRatedNotCompleted()
{
    resetFilters();
    applyCompletedOption(RlvSortFilterProxyModel::NotCompleted);
    applySortField(RlvSortFilterProxyModel::Rating);
    emit presetApplied(RlvSortFilterProxyModel::NotCompleted, RlvSortFilterProxyModel::Rating);
}

// Rows outside the proxy's range are ignored, leaving the selection as it was. The current row is
// set before rowSelected, so listeners already read the new one.
void CatalogBackend::selectRow(int row)
{
    if (!m_proxy || row < 0 || row >= m_proxy->rowCount())
        return;
    setCurrentRow(row);
    const RealLifeVideo route = rlvAt(row);
    // Also for the row already selected: the page re-seeds the details pane after a tab switch.
    if (route.isValid())
        emit rowSelected(route, 0);
}

// Walks the shown rows from the top and stops at the first match. The route is selected before the
// request to reveal its row goes out.
bool CatalogBackend::selectRide(int rideId)
{
    if (!m_proxy)
        return false;
    const int rows = m_proxy->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (rlvAt(row).id() == rideId) {
            selectRow(row);
            emit rowRevealRequested(row);
            return true;
        }
    }
    return false;
}

// Without a proxy, or where the model returns no route, the result is a default-constructed route,
// so callers test isValid() before using it.
RealLifeVideo CatalogBackend::rlvAt(int proxyRow) const
{
    if (!m_proxy)
        return {};
    return m_proxy->index(proxyRow, 0).data(VideoListModel::RlvRole).value<RealLifeVideo>();
}

// -1 says that there is no such row, which keeps it apart from 0, a row without live riders.
int CatalogBackend::liveRidersAt(int proxyRow) const
{
    if (!m_proxy || proxyRow < 0 || proxyRow >= m_proxy->rowCount())
        return -1;
    return m_proxy->index(proxyRow, 0).data(VideoListModel::NrOfLiveRidersRole).toInt();
}

bool CatalogBackend::isFavoriteAt(int proxyRow) const
{
    const RealLifeVideo route = rlvAt(proxyRow);
    return route.isValid() && route.isFavorite();
}

bool CatalogBackend::isScheduledAt(int proxyRow) const
{
    const RealLifeVideo route = rlvAt(proxyRow);
    return route.isValid() && route.scheduled();
}

void CatalogBackend::toggleFavoriteAt(int proxyRow)
{
    toggleFlagAt(proxyRow, false);
}

void CatalogBackend::toggleScheduledAt(int proxyRow)
{
    toggleFlagAt(proxyRow, true);
}

// Sends only the ride's id and which mark is meant, true for scheduled and false for favorite, not
// the new state. The card changes once the lists are updated.
void CatalogBackend::toggleFlagAt(int proxyRow, bool scheduled)
{
    // Only web routes carry the rider's marks at the service; the owner of the tabs sends
    // the change and updates the lists.
    if (!m_webRides)
        return;
    const RealLifeVideo route = rlvAt(proxyRow);
    if (route.isValid() && route.isWebRide())
        emit rideFlagToggleRequested(route.id(), scheduled);
}

QString CatalogBackend::distanceTextFor(const RealLifeVideo& rlv) const
{
    return QStringLiteral("%1 %2").arg(
        QuantityPrinter::distanceValueString(rlv.totalDistance(), QuantityPrinter::LargeUnit, 5),
        QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit));
}

QString CatalogBackend::elevationTextFor(const RealLifeVideo& rlv) const
{
    return QStringLiteral("%1 %2").arg(QuantityPrinter::altitudeValueString(rlv.profile().totalElevationGain()),
                                       QuantityPrinter::altitudeUnitString());
}

QString CatalogBackend::elevationValueLabel(int gain) const
{
    return QStringLiteral("%1 %2").arg(QuantityPrinter::altitudeValueString(gain), QuantityPrinter::altitudeUnitString());
}

// Reads the estimator's memo only. Without an estimator the text is "~0:00"; 5400 s gives "~1:30".
QString CatalogBackend::etaTextFor(const RealLifeVideo& rlv) const
{
    const int seconds = m_rideEtaEstimator ? m_rideEtaEstimator->cachedEstimateSeconds(rlv) : 0;
    return QLatin1Char('~') + hoursAndMinutes(seconds);
}

QString CatalogBackend::rideTimeValueLabel(int seconds) const
{
    return hoursAndMinutes(seconds);
}

QString CatalogBackend::difficultyPillText(const RealLifeVideo& rlv) const
{
    return QStringLiteral("%1 %2").arg(difficultyName(rlv.difficultyLevel())).arg(rlv.difficulty());
}

QString CatalogBackend::difficultyValueLabel(int score) const
{
    return QStringLiteral("%1 (%2)").arg(score).arg(difficultyName(difficultyLevelForScore(score)));
}

QColor CatalogBackend::difficultyColor(const RealLifeVideo& rlv) const
{
    // The leading :: picks the global function; the member of the same name would hide it.
    return QColor(::difficultyColor(rlv.difficultyLevel()));
}

QColor CatalogBackend::difficultyColorForScore(int score) const
{
    return QColor(::difficultyColor(difficultyLevelForScore(score)));
}

// Each pin carries its proxy row, the number selectRow() takes, so pins must be fetched again
// after the rows change. Routes without a usable point get no pin, so a pin's place in the list
// can differ from its row.
QVariantList CatalogBackend::mapPins() const
{
    QVariantList pins;
    if (!m_proxy)
        return pins;
    const int rows = m_proxy->rowCount();
    for (int row = 0; row < rows; ++row) {
        const RealLifeVideo route = rlvAt(row);
        if (!route.isValid())
            continue;
        const auto& track = route.track().entries();
        // The end of the search is the 50th point or the end of a shorter track: 12 points are all
        // searched, of 4000 only the first 50. An empty track ends at once and finds nothing.
        const auto searched = track.begin() + std::min<std::ptrdiff_t>(mapPinSearchPoints, std::ptrdiff_t(track.size()));
        const auto usable = std::find_if(track.begin(), searched, [](const GeoPosition& position) {
            return isUsablePinPosition(position.coordinate());
        });
        // find_if returns the end of the searched part, not of the track, when no point fits.
        if (usable == searched)
            continue;
        const QColor color = difficultyColor(route);
        pins.append(QVariantMap{{QStringLiteral("row"), row},
                                {QStringLiteral("lat"), usable->coordinate().latitude()},
                                {QStringLiteral("lon"), usable->coordinate().longitude()},
                                {QStringLiteral("color"), color},
                                {QStringLiteral("colorHex"), color.name().mid(1)},
                                {QStringLiteral("name"), route.name()}});
    }
    return pins;
}

void CatalogBackend::onImageLoadedFromSingleton(const QUrl& url)
{
    emit imageReady(url);
}

void CatalogBackend::onFlagLoadedFromSingleton(const QString& country)
{
    emit flagReady(country);
}

// Runs for inserted, removed, reset and re-sorted rows alike. The revisions are only queued here,
// whereas the count and the selection are brought up to date at once.
void CatalogBackend::onProxyRowsChanged()
{
    bumpModelRevision();
    bumpOncePerTurn(m_rowsRevision, m_rowsRevisionPending, &CatalogBackend::rowsRevisionChanged);
    // No signal of the settings is connected, so a switched 4K setting is noticed at the next
    // change of the rows.
    const bool fourK = m_settings && m_settings->is4kVideoEnabled();
    if (fourK != m_fourKEnabled) {
        m_fourKEnabled = fourK;
        emit fourKEnabledChanged();
    }
    const int rows = m_proxy ? m_proxy->rowCount() : 0;
    if (rows != m_ridesFound) {
        m_ridesFound = rows;
        emit ridesFoundChanged();
    }
    if (rows > 0) {
        // A new filter, order or list selects the first row again; a change that leaves the
        // first row and the selection alone selects nothing.
        const RealLifeVideo first = rlvAt(0);
        // With row 5 selected, any change of the rows goes back to row 0. With row 0 selected, a
        // new selection follows only if another route now stands first. The initial row of -1
        // makes the first filled list select its top row.
        if (m_currentRow != 0 || !first.isValid() || first != m_firstRowRoute) {
            m_firstRowRoute = first;
            selectRow(0);
        }
    } else {
        // An empty list clears the selection and forgets the first route, so the next filled list
        // selects row 0 again even if the same route heads it.
        setCurrentRow(-1);
        m_firstRowRoute = RealLifeVideo();
    }
}

void CatalogBackend::onRideTimesChanged()
{
    bumpModelRevision();
}

void CatalogBackend::bumpModelRevision()
{
    bumpOncePerTurn(m_modelRevision, m_modelRevisionPending, &CatalogBackend::modelRevisionChanged);
}

// The queued call keeps references to the revision and its flag, so both must be members of this
// object; Qt drops the call if the object is destroyed first. Five changes in one turn take a
// revision from 7 to 8, not to 12.
void CatalogBackend::bumpOncePerTurn(int& revision, bool& pending, void (CatalogBackend::*changed)())
{
    if (pending)
        return;
    pending = true;
    // Many changes in one turn of the event loop make one re-evaluation of the cards or pins.
    QMetaObject::invokeMethod(
        this,
        [this, &revision, &pending, changed] {
            // Cleared before the signal, so a change that a listener causes queues another bump
            // instead of being swallowed.
            pending = false;
            ++revision;
            emit (this->*changed)();
        },
        Qt::QueuedConnection);
}

// Appends to the sort list, so it may run only once. The texts are translated at this moment and
// do not follow a later change of language.
void CatalogBackend::buildOptionLists()
{
    struct Option {
        QString text;
        int value;
        bool webOnly;
    };
    const Option sortOptions[] = {
        {tr("Release date, newest first"), RlvSortFilterProxyModel::ReleaseDate, true},
        {tr("Ride name"), RlvSortFilterProxyModel::Name, false},
        {tr("Difficulty"), RlvSortFilterProxyModel::Difficulty, true},
        {tr("Ride time"), RlvSortFilterProxyModel::RideTime, false},
        {tr("Distance"), RlvSortFilterProxyModel::Distance, false},
        {tr("Elevation"), RlvSortFilterProxyModel::Elevation, false},
        {tr("Popularity"), RlvSortFilterProxyModel::Popularity, true},
        {tr("Rating"), RlvSortFilterProxyModel::Rating, true},
    };
    // The web tab gets all eight sort choices, the local tab four: name, ride time, distance and
    // elevation.
    for (const Option& option : sortOptions) {
        if (m_webRides || !option.webOnly)
            m_sortOptions.append(makeOption(option.text, option.value));
    }
    // The local tab's list of completed options stays empty.
    if (!m_webRides)
        return;
    m_completedOptions = {makeOption(tr("All rides"), RlvSortFilterProxyModel::AllRoutes),
                          makeOption(tr("My favorite rides"), RlvSortFilterProxyModel::Favorites),
                          makeOption(tr("My scheduled rides"), RlvSortFilterProxyModel::Scheduled),
                          makeOption(tr("Rides I have not completed"), RlvSortFilterProxyModel::NotCompleted),
                          makeOption(tr("Rides I have completed"), RlvSortFilterProxyModel::Completed)};
}

} // namespace velorin::dadozarev

#include "moc_catalogbackend.cpp"
