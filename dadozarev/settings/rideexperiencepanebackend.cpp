/*
 * Puts a typed property face on the settings store for the ride-experience pane, and keeps no copy
 * of a value itself. Getters ask the store on every call and turn enums, flags and unknown names
 * into the ints, bools and strings that the choice lists use as ids. Setters all go through
 * change(), which compares with the stored value, writes and then emits the property's signal. A
 * picker therefore takes an id from one of the static lists, hands it to the setter and finds it
 * again through the getter. refreshAll() makes bindings read everything again without writing
 * anything.
 */
#include "dadozarev/settings/rideexperiencepanebackend.h"

#include "core/ridetables.h"
#include "core/velorinsettings.h"

#include <QVariantMap>

namespace velorin::dadozarev {

namespace {

// The id is a QVariant because some lists are keyed by int and others by string. It has to be of
// the same type as the property the list belongs to, so that the page can match the current value
// against an entry.
QVariantMap option(const QVariant& id, const QString& displayName)
{
    return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("displayName"), displayName}};
}

// Shared by the getter, the choice list and the setter of the orientation, so the three agree on
// which int means the vertical bar; 0 stands for the bottom.
constexpr int verticalLeft = 1;

} // namespace

// Dereferences the settings pointer at once and keeps a reference, so the record must carry a
// store, and that store must outlive this object, which doesn't own it.
RideExperiencePaneBackend::RideExperiencePaneBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_settings(*services.settings)
{
}

template <typename Value, typename Write>
void RideExperiencePaneBackend::change(const Value& stored, const Value& wanted, Write write,
                                       void (RideExperiencePaneBackend::*changed)())
{
    // An equal value ends here without a write or a signal, so a page that writes back what it has
    // just read doesn't set off another round of change notifications.
    if (stored == wanted)
        return;
    // The write comes before the signal because bindings call the getter while the signal is being
    // delivered, and the getter reads the store; the other way round they would pick up the old
    // value.
    write();
    emit(this->*changed)();
}

// The enum is handed out as an int because the property and the ids in its choice list are ints;
// the setter casts back.
int RideExperiencePaneBackend::rideControlsPlacement() const
{
    return int(m_settings.rideControlsPlacement());
}

QString RideExperiencePaneBackend::metricsPreset() const
{
    return m_settings.metricsPreset();
}

// Unlike the metrics preset, which is returned as stored, the name passes through the config
// mapping, so what is read here can differ from what the store holds.
QString RideExperiencePaneBackend::rideHudTheme() const
{
    return config::hudThemeName(m_settings.rideHudTheme());
}

int RideExperiencePaneBackend::metricsOrientation() const
{
    return m_settings.isMetricsBarVertical() ? verticalLeft : 0;
}

int RideExperiencePaneBackend::metricsOpacity() const
{
    return int(m_settings.metricsOpacity());
}

bool RideExperiencePaneBackend::restoreRideView() const
{
    return m_settings.restoreRideView();
}

int RideExperiencePaneBackend::altitudeDisplay() const
{
    return m_settings.elevationDisplay();
}

int RideExperiencePaneBackend::powerAveragingMs() const
{
    return m_settings.powerAveragingMilliseconds();
}

bool RideExperiencePaneBackend::poiEnabled() const
{
    return m_settings.poiEnabled();
}

bool RideExperiencePaneBackend::powerZoneColorEnabled() const
{
    return m_settings.powerZoneColorEnabled();
}

// Every mode other than Qt::KeepAspectRatio reads as filling, so a stored Qt::IgnoreAspectRatio
// also gives true.
bool RideExperiencePaneBackend::videoFillScreen() const
{
    return m_settings.aspectRatioMode() != Qt::KeepAspectRatio;
}

bool RideExperiencePaneBackend::pathOnMapEnabled() const
{
    return m_settings.pathOnMapEnabled();
}

QString RideExperiencePaneBackend::mapSize() const
{
    return m_settings.rideMapSize();
}

bool RideExperiencePaneBackend::warmingUpEnabled() const
{
    return m_settings.warmingUpEnabled();
}

bool RideExperiencePaneBackend::includeWarmingUpAndCoolingDownInTcx() const
{
    return m_settings.includeWarmingUpAndCoolingDownInTcx();
}

bool RideExperiencePaneBackend::rideLapsOnLoopRides() const
{
    return m_settings.rideLapsOnLoopRides();
}

bool RideExperiencePaneBackend::playBeepsForIntervalChanges() const
{
    return m_settings.workouts().playBeeps();
}

bool RideExperiencePaneBackend::showIntervalList() const
{
    return m_settings.workouts().showIntervalList();
}

// This and the other lists are exposed as CONSTANT properties: the texts are translated when the
// list is built, and no signal tells a binding to fetch them again.
QVariantList RideExperiencePaneBackend::availableRideControlsPlacements()
{
    return {option(0, tr("Over the video")), option(1, tr("Below the video"))};
}

// The ids go to the store's setter as they are, so they are stored data rather than labels;
// changing one would leave a previously saved preset without a matching entry.
QVariantList RideExperiencePaneBackend::availableMetricsPresets()
{
    return {option(QStringLiteral("full"), tr("Full — all metrics")),
            option(QStringLiteral("essentials"), tr("Essentials — Time, Heart Rate, Power, Speed")),
            option(QStringLiteral("training"), tr("Training — Time, Heart Rate, Cadence, Power, L/R Balance")),
            option(QStringLiteral("route"), tr("Route — Time, Power, Speed, Distance, Slope"))};
}

QVariantList RideExperiencePaneBackend::availableRideHudThemes()
{
    return {option(QString::fromLatin1(config::hudThemeModern), tr("Modern")),
            option(QString::fromLatin1(config::hudThemeClassic), tr("Classic")),
            option(QString::fromLatin1(config::hudThemeDaylight), tr("Daylight"))};
}

// The left side comes first although its id is 1, so an entry's position isn't its id; a picker
// has to look the current value up by id.
QVariantList RideExperiencePaneBackend::availableMetricsOrientations()
{
    return {option(verticalLeft, tr("Left side")), option(0, tr("Bottom"))};
}

// The ids are cast to MetricsOpacity by the setter, so they must keep step with that enum's
// values. Each step adds 20%: id 2 is labelled 60%.
QVariantList RideExperiencePaneBackend::availableMetricsOpacities()
{
    return {option(0, tr("20% - Lightest")), option(1, tr("40% - Light")), option(2, tr("60% - Medium")),
            option(3, tr("80% - Strong")), option(4, tr("100% - Solid"))};
}

QVariantList RideExperiencePaneBackend::availableAltitudeDisplays()
{
    return {option(0, tr("Elevation gain")), option(1, tr("Current altitude"))};
}

// The ids are the averaging time in milliseconds, passed on without conversion: choosing "3
// Seconds" hands 3000 to the store, and 0 turns averaging off.
QVariantList RideExperiencePaneBackend::availablePowerAveragings()
{
    return {option(0, tr("No Averaging")), option(1000, tr("1 Second")), option(3000, tr("3 Seconds")),
            option(10000, tr("10 Seconds"))};
}

QVariantList RideExperiencePaneBackend::availableMapSizes()
{
    return {option(QStringLiteral("small"), tr("Small")), option(QStringLiteral("medium"), tr("Medium")),
            option(QStringLiteral("large"), tr("Large"))};
}

void RideExperiencePaneBackend::setRideControlsPlacement(int placement)
{
    change(rideControlsPlacement(), placement,
           [this, placement] { m_settings.setRideControlsPlacement(RideControlsPlacement(placement)); },
           &RideExperiencePaneBackend::rideControlsPlacementChanged);
}

// The lambda may capture the string by reference because change() runs it before returning and
// doesn't keep it; the same holds for the other string setters.
void RideExperiencePaneBackend::setMetricsPreset(const QString& presetId)
{
    change(metricsPreset(), presetId, [this, &presetId] { m_settings.setMetricsPreset(presetId); },
           &RideExperiencePaneBackend::metricsPresetChanged);
}

void RideExperiencePaneBackend::setRideHudTheme(const QString& themeId)
{
    // Against the stored name, not the one it reads as: a stored unknown name shows as
    // "modern", and choosing "modern" then still stores it.
    change(m_settings.rideHudTheme(), themeId, [this, &themeId] { m_settings.setRideHudTheme(themeId); },
           &RideExperiencePaneBackend::rideHudThemeChanged);
}

// Only 1 selects the vertical bar and any other int means the bottom. With the bar on the left,
// passing 2 differs from the stored 1, so false is written and the property then reads 0.
void RideExperiencePaneBackend::setMetricsOrientation(int orientationAsInt)
{
    change(metricsOrientation(), orientationAsInt,
           [this, orientationAsInt] { m_settings.setIsMetricsBarVertical(orientationAsInt == verticalLeft); },
           &RideExperiencePaneBackend::metricsOrientationChanged);
}

void RideExperiencePaneBackend::setMetricsOpacity(int opacityAsInt)
{
    change(metricsOpacity(), opacityAsInt,
           [this, opacityAsInt] { m_settings.setMetricsOpacity(MetricsOpacity(opacityAsInt)); },
           &RideExperiencePaneBackend::metricsOpacityChanged);
}

void RideExperiencePaneBackend::setRestoreRideView(bool enabled)
{
    change(restoreRideView(), enabled, [this, enabled] { m_settings.setRestoreRideView(enabled); },
           &RideExperiencePaneBackend::restoreRideViewChanged);
}

void RideExperiencePaneBackend::setAltitudeDisplay(int displayAsInt)
{
    change(altitudeDisplay(), displayAsInt, [this, displayAsInt] { m_settings.setElevationDisplay(displayAsInt); },
           &RideExperiencePaneBackend::altitudeDisplayChanged);
}

void RideExperiencePaneBackend::setPowerAveragingMs(int ms)
{
    change(powerAveragingMs(), ms, [this, ms] { m_settings.setPowerAveragingMilliseconds(ms); },
           &RideExperiencePaneBackend::powerAveragingMsChanged);
}

void RideExperiencePaneBackend::setPoiEnabled(bool enabled)
{
    change(poiEnabled(), enabled, [this, enabled] { m_settings.setPoiEnabled(enabled); },
           &RideExperiencePaneBackend::poiEnabledChanged);
}

void RideExperiencePaneBackend::setPowerZoneColorEnabled(bool enabled)
{
    change(powerZoneColorEnabled(), enabled, [this, enabled] { m_settings.setPowerZoneColorEnabled(enabled); },
           &RideExperiencePaneBackend::powerZoneColorEnabledChanged);
}

void RideExperiencePaneBackend::setVideoFillScreen(bool fillScreen)
{
    const Qt::AspectRatioMode wanted = fillScreen ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // Compares the stored mode itself, not the bool it reads as. With Qt::IgnoreAspectRatio
    // stored, the property already reads true, yet setting true still replaces the mode with
    // Qt::KeepAspectRatioByExpanding.
    change(m_settings.aspectRatioMode(), wanted, [this, wanted] { m_settings.setAspectRatioMode(wanted); },
           &RideExperiencePaneBackend::videoFillScreenChanged);
}

void RideExperiencePaneBackend::setPathOnMapEnabled(bool enabled)
{
    change(pathOnMapEnabled(), enabled, [this, enabled] { m_settings.setPathOnMapEnabled(enabled); },
           &RideExperiencePaneBackend::pathOnMapEnabledChanged);
}

void RideExperiencePaneBackend::setMapSize(const QString& sizeId)
{
    change(mapSize(), sizeId, [this, &sizeId] { m_settings.setRideMapSize(sizeId); },
           &RideExperiencePaneBackend::mapSizeChanged);
}

void RideExperiencePaneBackend::setWarmingUpEnabled(bool enabled)
{
    change(warmingUpEnabled(), enabled, [this, enabled] { m_settings.setWarmingUpEnabled(enabled); },
           &RideExperiencePaneBackend::warmingUpEnabledChanged);
}

void RideExperiencePaneBackend::setIncludeWarmingUpAndCoolingDownInTcx(bool enabled)
{
    change(includeWarmingUpAndCoolingDownInTcx(), enabled,
           [this, enabled] { m_settings.setIncludeWarmingUpAndCoolingDownInTcx(enabled); },
           &RideExperiencePaneBackend::includeWarmingUpAndCoolingDownInTcxChanged);
}

void RideExperiencePaneBackend::setRideLapsOnLoopRides(bool enabled)
{
    change(rideLapsOnLoopRides(), enabled, [this, enabled] { m_settings.setRideLapsOnLoopRides(enabled); },
           &RideExperiencePaneBackend::rideLapsOnLoopRidesChanged);
}

// The workout settings are reached through workouts() for the comparison and the write alike, so
// both concern the same stored value.
void RideExperiencePaneBackend::setPlayBeepsForIntervalChanges(bool enabled)
{
    change(playBeepsForIntervalChanges(), enabled, [this, enabled] { m_settings.workouts().setPlayBeeps(enabled); },
           &RideExperiencePaneBackend::playBeepsForIntervalChangesChanged);
}

void RideExperiencePaneBackend::setShowIntervalList(bool enabled)
{
    change(showIntervalList(), enabled, [this, enabled] { m_settings.workouts().setShowIntervalList(enabled); },
           &RideExperiencePaneBackend::showIntervalListChanged);
}

// Announces every property whether or not it changed, for when the store was altered by something
// other than these setters. A new property with a notify signal needs its line here too, or its
// bindings would keep the old value after a refresh.
void RideExperiencePaneBackend::refreshAll()
{
    emit rideControlsPlacementChanged();
    emit metricsPresetChanged();
    emit rideHudThemeChanged();
    emit metricsOrientationChanged();
    emit metricsOpacityChanged();
    emit restoreRideViewChanged();
    emit altitudeDisplayChanged();
    emit powerAveragingMsChanged();
    emit poiEnabledChanged();
    emit powerZoneColorEnabledChanged();
    emit videoFillScreenChanged();
    emit pathOnMapEnabledChanged();
    emit mapSizeChanged();
    emit warmingUpEnabledChanged();
    emit includeWarmingUpAndCoolingDownInTcxChanged();
    emit rideLapsOnLoopRidesChanged();
    emit playBeepsForIntervalChangesChanged();
    emit showIntervalListChanged();
}

} // namespace velorin::dadozarev

#include "moc_rideexperiencepanebackend.cpp"
