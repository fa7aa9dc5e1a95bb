/*
 * Keeps the wizard's draft of the unit system and the two weights, and passes everything else
 * straight to the settings store. The constructor fills the draft from the stored settings and the
 * rider's account; the setters change only the draft, and persistRiderProfile writes it back. The
 * ride-screen getters and setters hold no copy, so a choice made there is stored at once. The
 * sensor and network summaries are built anew from stored data at each call. Both ways out mark
 * the onboarding as completed, log the sensors and then ask the window to close, but only
 * finishing writes the draft.
 */
#include "dadozarev/onboarding/firstrunwizardbackend.h"

#include "core/downloadregion.h"
#include "core/errorreporting.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/ridersimulationsettings.h"
#include "importer/rideetaestimator.h"
#include "model/unitconverter.h"
#include "sensors/sensorconfiguration.h"
#include "services/velorinaccounthandler.h"

namespace velorin::dadozarev {

namespace {

// Compared exactly, case included; any other unit system text is treated as metric.
const QString imperialSystem = QStringLiteral("Imperial");

// The region's name, empty for a number that names none.
QString regionName(model::DownloadRegion region)
{
    switch (region) {
    case model::DownloadRegion::Europe:
    case model::DownloadRegion::NorthAmerica:
    case model::DownloadRegion::AustraliaNewZealand:
        return model::shownDownloadRegionName(region);
    case model::DownloadRegion::None:
        break;
    }
    return {};
}

// One group for the log: its trainer and how many sensors it holds. Group names are the
// rider's own words and stay out of the log.
QString groupLogEntry(const sensor::SensorConfigurationGroup& group)
{
    QString trainer = QStringLiteral("no smart trainer");
    const auto found = group.sensors().constFind(ant::AntSensorType::SmartTrainer);
    if (found != group.sensors().constEnd()) {
        const sensor::SensorConfiguration& sensor = found.value();
        QString name = sensor.isBluetooth() ? sensor.bleName() : sensor.manufacturerName();
        // Either source can give an empty name; a Bluetooth trainer without one is logged as
        // "trainer unnamed (BLE)".
        if (name.isEmpty())
            name = QStringLiteral("unnamed");
        trainer = QStringLiteral("trainer %1 (%2)")
                      .arg(name, sensor.isBluetooth() ? QStringLiteral("BLE") : QStringLiteral("ANT+"));
    }
    // The count includes the trainer itself: a group of a trainer and two other sensors ends in "3
    // sensor(s)".
    return QStringLiteral("%1, %2 sensor(s)").arg(trainer).arg(group.sensors().size());
}

} // namespace

// The settings and the account handler are used without a null check, so both must be set in the
// record; the estimator may be null.
FirstRunWizardBackend::FirstRunWizardBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_unitSystem(services.settings->units())
{
    const config::UserSimulationSettings rider = riderSimulationSettings(*m_services.accountHandler);
    m_riderKilograms = rider.userWeight();
    m_bikeKilograms = rider.roadBikeWeight();
}

bool FirstRunWizardBackend::isImperial() const
{
    return m_unitSystem == imperialSystem;
}

double FirstRunWizardBackend::toDisplay(double kilograms) const
{
    // For example, 75 kg shows as about 165.35 in imperial units. The held value stays in
    // kilograms.
    return isImperial() ? kilograms * poundsPerKilogram : kilograms;
}

QString FirstRunWizardBackend::weightSuffix() const
{
    return isImperial() ? QStringLiteral(" lbs") : QStringLiteral(" kg");
}

void FirstRunWizardBackend::setUnitSystem(const QString& system)
{
    if (system == m_unitSystem)
        return;
    // The weights are not converted here, so switching back and forth adds no rounding error. The
    // new system is set before the signals, because slots that read the weights or the suffix in
    // response must already get the new unit.
    m_unitSystem = system;
    emit unitSystemChanged();
    // The same kilograms read in the other unit now.
    emit weightChanged();
}

void FirstRunWizardBackend::setRiderWeight(double weight)
{
    setWeight(weight, m_riderKilograms);
}

void FirstRunWizardBackend::setBikeWeight(double weight)
{
    setWeight(weight, m_bikeKilograms);
}

void FirstRunWizardBackend::setWeight(double displayed, double& held)
{
    // `held` is one of the two weight members and is changed in place. With imperial units, 165 is
    // held as about 74.84 kg.
    const double kilograms = isImperial() ? displayed / poundsPerKilogram : displayed;
    if (kilograms == held)
        return;
    held = kilograms;
    emit weightChanged();
}

bool FirstRunWizardBackend::controlsBelowVideo() const
{
    return m_services.settings->isRideControlsBelowVideo();
}

bool FirstRunWizardBackend::poiEnabled() const
{
    return m_services.settings->poiEnabled();
}

bool FirstRunWizardBackend::powerZoneEnabled() const
{
    return m_services.settings->powerZoneColorEnabled();
}

int FirstRunWizardBackend::mapModeIndex() const
{
    // Any stored mode other than STREET reads as index 0.
    return m_services.settings->mapMode() == MapMode::STREET ? 1 : 0;
}

QStringList FirstRunWizardBackend::mapModeOptions() const
{
    // The order must match the indexes of mapModeIndex and setMapModeIndex: 0 is off, 1 is the
    // map.
    return {tr("Off (no map)"), tr("Outdoor map")};
}

void FirstRunWizardBackend::setControlsBelowVideo(bool enabled)
{
    // The comparison is with the stored setting, so an unchanged value causes neither a write nor
    // a signal.
    if (enabled == controlsBelowVideo())
        return;
    m_services.settings->setRideControlsPlacement(enabled ? RideControlsPlacement::BELOW_VIDEO
                                                          : RideControlsPlacement::OVER_VIDEO);
    emit rideDisplayChanged();
}

void FirstRunWizardBackend::setPoiEnabled(bool enabled)
{
    if (enabled == poiEnabled())
        return;
    m_services.settings->setPoiEnabled(enabled);
    emit rideDisplayChanged();
}

void FirstRunWizardBackend::setPowerZoneEnabled(bool enabled)
{
    if (enabled == powerZoneEnabled())
        return;
    m_services.settings->setPowerZoneColorEnabled(enabled);
    emit rideDisplayChanged();
}

void FirstRunWizardBackend::setMapModeIndex(int idx)
{
    // Every index but the first is the outdoor map.
    const int wanted = idx == 0 ? 0 : 1;
    // Compares the reduced index: 5 and -1 both count as 1. Index 0 leaves the stored mode as it
    // is whenever that is not STREET.
    if (wanted == mapModeIndex())
        return;
    m_services.settings->setMapMode(wanted == 0 ? MapMode::OFF : MapMode::STREET);
    emit rideDisplayChanged();
}

bool FirstRunWizardBackend::fixedPowerAllowed() const
{
    return m_services.accountHandler->userProfile().fixedPowerAllowed();
}

QString FirstRunWizardBackend::sensorSummaryHtml() const
{
    const QMap<QString, sensor::SensorConfigurationGroup> groups =
        sensor::loadSensorConfigurationGroups(fixedPowerAllowed());
    if (groups.isEmpty()) {
        return tr("<i>No sensor configurations yet. Click <b>Configure Sensors</b> above, or skip this step (you can "
                  "always set sensors up later from Settings → Sensors).</i>");
    }
    QStringList lines;
    // The map iterates in key order, so the list is sorted by group name. Names are free text and
    // must be escaped, or a "<" in one would be read as markup.
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        lines.append(QStringLiteral("&bull; %1").arg(group.key().toHtmlEscaped()));
    return tr("<p><b>Saved configurations:</b></p>%1<p>You can edit or add more from Settings → Sensors after the "
              "wizard.</p>")
        .arg(lines.join(QStringLiteral("<br/>")));
}

QString FirstRunWizardBackend::networkSummaryHtml() const
{
    const VelorinSettings& settings = *m_services.settings;
    QString quality = tr("720 HD");
    // The 4K setting counts only while HD is on; with HD off the text stays at 720 HD, whatever
    // the 4K setting says.
    if (settings.isHdVideoEnabled())
        quality = settings.is4kVideoEnabled() ? tr("4K UHD") : tr("1080 HD");
    return tr("<p><b>Current settings:</b><br/>Download region: %1<br/>Video quality: %2</p><p><i>Click <b>Run "
              "Test</b> above to auto-detect optimal settings, or skip to keep these values.</i></p>")
        .arg(regionName(settings.downloadRegion()).toHtmlEscaped(), quality.toHtmlEscaped());
}

QString FirstRunWizardBackend::sensorLogSummary() const
{
    const QMap<QString, sensor::SensorConfigurationGroup> groups =
        sensor::loadSensorConfigurationGroups(fixedPowerAllowed());
    if (groups.isEmpty())
        return QStringLiteral("no sensors set up");
    QStringList entries;
    for (const sensor::SensorConfigurationGroup& group : groups)
        entries.append(groupLogEntry(group));
    // The cut is by length alone and can end in the middle of an entry.
    return entries.join(QStringLiteral("; ")).left(logSummaryLength);
}

void FirstRunWizardBackend::persistRiderProfile()
{
    m_services.settings->setUnits(m_unitSystem);
    // Every later unit text reads the system chosen here.
    UnitConverter::resetUnitSystem();
    // Read again here rather than kept from the constructor, so that only the two weights are
    // replaced and the other simulation settings keep their current values.
    const config::UserSimulationSettings current = riderSimulationSettings(*m_services.accountHandler);
    storeRiderSimulationSettings(*m_services.accountHandler,
                                 current.withUserWeight(m_riderKilograms).withRoadBikeWeight(m_bikeKilograms));
    // Ride times were estimated with the old weights.
    if (m_services.estimator)
        m_services.estimator->clear();
}

void FirstRunWizardBackend::finishWizard()
{
    // Writes the draft even if the profile page has already done so; a repeat stores the same
    // values again.
    persistRiderProfile();
    m_services.settings->setOnboardingCompleted(true);
    util::logEntry(QStringLiteral("Setup wizard finished: %1").arg(sensorLogSummary()), 0, 0, 0);
    // Comes last, so everything is stored and logged before a slot closes the window.
    emit shouldClose();
}

void FirstRunWizardBackend::cancelWizard()
{
    // The wizard does not come back at the next start; the settings can run it again.
    m_services.settings->setOnboardingCompleted(true);
    // The draft is not written on this path: units and weights changed since the last
    // persistRiderProfile are dropped, while ride-screen choices remain stored.
    util::logEntry(QStringLiteral("Setup wizard closed early: %1").arg(sensorLogSummary()), 0, 0, 0);
    emit shouldClose();
}

} // namespace velorin::dadozarev

#include "moc_firstrunwizardbackend.cpp"
