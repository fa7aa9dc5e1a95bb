/*
 * Feeds the shell's status displays: sensor lights, rider counts, a timed notice and the retry of
 * failed uploads. Readings from the ANT dispatch and the Bluetooth hub take the same path: they
 * are matched against the rider's configured devices, then keep a light on and update its value
 * text. The device records are reloaded when the account's sensor profile changes, and later
 * readings are judged by them. A retry spans several calls: retryFailedUploads notes who asked and
 * what was waiting, and onUploadsEnded uses those notes to choose one answer, unless a sign-out
 * has dropped the request.
 */
#include "dadozarev/shell/shellstatusbackend.h"

#include "core/settingslink.h"
#include "dadozarev/shell/sensorlightindicator.h"
#include "model/activitysummary.h"
#include "model/livesession.h"
#include "model/quantityprinter.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/sensorconfiguration.h"
#include "services/livesessionmanager.h"
#include "services/upload/uploadmanager.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QUrl>

#include <algorithm>

namespace velorin::dadozarev {

using ant::AntSensorType;

ShellStatusBackend::ShellStatusBackend(const BackendServices& services,
                                       ant::ContinuousScanningAntCentralDispatch* antDispatch,
                                       ble::BleLiveSensorHub* bleHub, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_antDispatch(antDispatch)
    , m_bleHub(bleHub)
{
    // The lights and the notice timer run on this one clock, so a clock supplied with the services
    // governs all their timeouts.
    const util::time::Clock& clock = m_services.clockOrCurrent();
    using model::quantities::Quantity;
    m_heartRate = {new SensorLightIndicator(QStringLiteral("hr"), this, clock), QuantityPrinter::unitString(Quantity::HeartRate)};
    m_power = {new SensorLightIndicator(QStringLiteral("pow"), this, clock), QuantityPrinter::unitString(Quantity::Power)};
    m_cadence = {new SensorLightIndicator(QStringLiteral("cad"), this, clock), QuantityPrinter::unitString(Quantity::Cadence)};
    // The speed light shows that the wheel turns, not how fast.
    m_speed = {new SensorLightIndicator(QStringLiteral("spd"), this, clock), QString()};
    // With an empty unit showValue returns at once, so this light, like the speed light, never
    // gets a value text from a reading.
    m_trainer = {new SensorLightIndicator(QStringLiteral("train"), this, clock), QString()};
    m_noticeTimer = clock.createTimer(this);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(std::chrono::duration_cast<util::time::DurationType>(noticeShown));
    connect(m_noticeTimer, &util::time::Timer::timeout, this, &ShellStatusBackend::dismissNotice);

    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        connect(account, &services::VelorinAccountHandler::userAntProfileChanged, this,
                &ShellStatusBackend::reloadConfiguredSensors);
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, &ShellStatusBackend::onSignedOut);
    }
    if (network::LiveSessionManager* live = m_services.liveSessions) {
        connect(live, &network::LiveSessionManager::liveSessionsChanged, this, &ShellStatusBackend::onLiveSessionsChanged);
        // The signal tells only of later changes, so the present list is counted here by hand.
        // Without a manager an empty list gives one rider online and none riding.
        onLiveSessionsChanged(live->sessions());
    } else {
        onLiveSessionsChanged({});
    }
    if (util::UploadManager* uploads = m_services.uploadManager) {
        connect(uploads, &util::UploadManager::uploadFailed, this, [this] { onUploadsEnded(false); });
        connect(uploads, &util::UploadManager::uploadsFinished, this,
                [this](const std::vector<ActivitySummary>& summaries) { onUploadsEnded(!summaries.empty()); });
        // Written straight to the field: nobody can be connected to this object's signals while it
        // is being constructed.
        m_retryUploadsVisible = uploads->hasUnfinishedUploads();
    }
    if (m_antDispatch) {
        connect(m_antDispatch, &ant::ContinuousScanningAntCentralDispatch::sensorFound, this,
                &ShellStatusBackend::onSensorFound);
        connectHub(m_antDispatch);
        connect(m_antDispatch, &ant::ContinuousScanningAntCentralDispatch::antAdapterPresentChanged, this,
                &ShellStatusBackend::onAntAdapterPresentChanged);
    }
    if (m_bleHub)
        connectHub(m_bleHub);
    // Uses all five lights, so it must come after they are created. It is called directly because
    // the account's signal reports only later changes.
    reloadConfiguredSensors();
}

ShellStatusBackend::~ShellStatusBackend() = default;

QString ShellStatusBackend::feedbackUrl() const
{
    return network::siteUrl(QStringLiteral("/feedback"));
}

QString ShellStatusBackend::issueUrl() const
{
    return network::siteUrl(QStringLiteral("/issue"));
}

void ShellStatusBackend::openUrl(const QString& url)
{
    openOutsideLink(m_services, QUrl(url), LinkSite::MakerWebsite);
}

void ShellStatusBackend::openFeedbackLink(const QString& which)
{
    // Any word other than "issue" opens the feedback page.
    openUrl(which == QLatin1String("issue") ? issueUrl() : feedbackUrl());
}

void ShellStatusBackend::showNotice(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // Started before the text is compared, so showing the same notice again gives it a full new
    // period although no change is signalled.
    m_noticeTimer->start();
    const QString notice = lines.join(QLatin1Char('\n'));
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

void ShellStatusBackend::dismissNotice()
{
    // This is also the timer's own slot. When the notice is dismissed early, stopping the timer
    // keeps the old timeout from firing later.
    m_noticeTimer->stop();
    if (m_notice.isEmpty())
        return;
    m_notice.clear();
    emit noticeChanged();
}

// Both hubs are wired alike, so from here on a reading's transport no longer matters. Power has a
// handler of its own because it may also have to keep the trainer's light on.
void ShellStatusBackend::connectHub(sensor::ISensorHub* hub)
{
    connect(hub, &sensor::ISensorHub::heartRateReceived, this,
            [this](int deviceNumber, AntSensorType sensorType, int bpm) { onReading(m_heartRate, sensorType, deviceNumber, bpm); });
    connect(hub, &sensor::ISensorHub::powerReceived, this, &ShellStatusBackend::onPowerReading);
    connect(hub, &sensor::ISensorHub::cadenceReceived, this,
            [this](int deviceNumber, AntSensorType sensorType, int rpm) { onReading(m_cadence, sensorType, deviceNumber, rpm); });
    connect(hub, &sensor::ISensorHub::wheelSpeedReceived, this,
            [this](int deviceNumber, AntSensorType sensorType, int rpm) { onReading(m_speed, sensorType, deviceNumber, rpm); });
}

// Replaces the device records first and only then resets the lights, because onSensorFound judges
// by the new records. A light is visible when a sensor for its role is configured; cadence and
// speed also count a combined sensor.
void ShellStatusBackend::reloadConfiguredSensors()
{
    const sensor::SensorConfigurationGroup group = sensor::loadSelectedSensorConfigurationGroup();
    const auto device = [&group](AntSensorType sensorType) {
        const sensor::SensorConfiguration configuration = group.sensor(sensorType);
        return Device {configuration.isValid(), configuration.isBluetooth(), int(configuration.deviceNumber()),
                       configuration.bleAddress()};
    };
    m_heartRateDevice = device(AntSensorType::HeartRate);
    m_cadenceDevice = device(AntSensorType::Cadence);
    m_speedDevice = device(AntSensorType::Speed);
    m_powerDevice = device(AntSensorType::Power);
    m_trainerDevice = device(AntSensorType::SmartTrainer);
    m_speedAndCadenceDevice = device(AntSensorType::SpeedAndCadence);

    // Decides whether the trainer also serves as the power meter. Both must be valid, use the same
    // transport and share an identity: a Bluetooth address that is not empty, or a device number
    // other than 0. Two ANT entries numbered 1234 are one device; a Bluetooth trainer and an ANT
    // power meter never are, whatever their numbers. Without the tests for empty and 0, two
    // entries lacking an identity would pass as the same device.
    const bool sameSource = m_trainerDevice.bluetooth == m_powerDevice.bluetooth;
    const bool sameDevice = m_trainerDevice.bluetooth
        ? !m_trainerDevice.bleAddress.isEmpty() && m_trainerDevice.bleAddress == m_powerDevice.bleAddress
        : m_trainerDevice.deviceNumber != 0 && m_trainerDevice.deviceNumber == m_powerDevice.deviceNumber;
    m_trainerIsPowerSource = m_trainerDevice.valid && m_powerDevice.valid && sameSource && sameDevice;

    // No device number is ever -1: each light goes out until its sensor is heard again.
    m_heartRate.light->setVisible(m_heartRateDevice.valid);
    onSensorFound(-1, AntSensorType::HeartRate);
    m_cadence.light->setVisible(m_speedAndCadenceDevice.valid || m_cadenceDevice.valid);
    onSensorFound(-1, AntSensorType::Cadence);
    m_speed.light->setVisible(m_speedAndCadenceDevice.valid || m_speedDevice.valid);
    onSensorFound(-1, AntSensorType::Speed);
    m_power.light->setVisible(m_powerDevice.valid);
    onSensorFound(-1, AntSensorType::Power);
    m_trainer.light->setVisible(m_trainerDevice.valid);
    onSensorFound(-1, AntSensorType::SmartTrainer);
}

// The gate for onReading and onSensorFound: a sensor nearby that is not the rider's must not light
// anything or show its values.
bool ShellStatusBackend::isConfigured(AntSensorType sensorType, int deviceNumber) const
{
    switch (sensorType) {
    case AntSensorType::Power:
        return m_powerDevice.matches(deviceNumber);
    case AntSensorType::SmartTrainer:
        return m_trainerDevice.matches(deviceNumber);
    // A combined speed-and-cadence sensor reports its cadence and its speed under these two
    // types, so it lights both lights when it is the rider's sensor.
    case AntSensorType::Cadence:
        return m_cadenceDevice.matches(deviceNumber) || m_speedAndCadenceDevice.matches(deviceNumber);
    case AntSensorType::Speed:
        return m_speedDevice.matches(deviceNumber) || m_speedAndCadenceDevice.matches(deviceNumber);
    case AntSensorType::HeartRate:
    case AntSensorType::SpeedAndCadence:
        break;
    }
    return m_heartRateDevice.matches(deviceNumber);
}

ShellStatusBackend::Light* ShellStatusBackend::lightFor(AntSensorType sensorType)
{
    switch (sensorType) {
    case AntSensorType::HeartRate:
        return &m_heartRate;
    case AntSensorType::Power:
        return &m_power;
    case AntSensorType::Cadence:
        return &m_cadence;
    case AntSensorType::Speed:
        return &m_speed;
    case AntSensorType::SmartTrainer:
        return &m_trainer;
    // A combined sensor has no light of its own, so callers must expect null for this type.
    case AntSensorType::SpeedAndCadence:
        break;
    }
    return nullptr;
}

// Handles one reading and tells whether it came from the rider's sensor, which onPowerReading
// needs to know. The light is kept alive whatever the value is, so a sensor that reports 0 still
// counts as sending.
bool ShellStatusBackend::onReading(Light& light, AntSensorType sensorType, int deviceNumber, int value)
{
    if (!isConfigured(sensorType, deviceNumber))
        return false;
    light.light->setVisible(true);
    light.light->keepAlive();
    showValue(light, value);
    return true;
}

void ShellStatusBackend::onPowerReading(int deviceNumber, AntSensorType sensorType, int watts)
{
    // The trainer's light has no reading of its own in connectHub. When the trainer is the power
    // source, an accepted power reading proves that it is sending as well.
    if (onReading(m_power, sensorType, deviceNumber, watts) && m_trainerIsPowerSource)
        m_trainer.light->keepAlive();
}

// Takes a light from an empty text through the readings 0, 150, 150, 0 like this: the first 0
// writes nothing, 150 writes "150" with the unit, the second 150 returns early, and the last 0
// writes "0" with the unit. A negative reading is treated as 0.
void ShellStatusBackend::showValue(Light& light, int value)
{
    if (light.unit.isEmpty())
        return;
    // The text, not shownValue, tells whether a value is on show. The light clears its text by
    // itself after a silence while shownValue keeps the old number, so the same value must be
    // written again when data returns.
    const bool shown = !light.light->valueText().isEmpty();
    // Zero only replaces a value on show; it never lights an empty text.
    const int text = std::max(value, 0);
    if (text == 0 && !shown)
        return;
    // A steady value builds no text and tells the page nothing.
    if (shown && light.shownValue == text)
        return;
    light.shownValue = text;
    light.light->setValueText(QString::number(text) + QLatin1Char(' ') + light.unit);
}

void ShellStatusBackend::onSensorFound(int deviceNumber, AntSensorType sensorType)
{
    // The light is set either way: on for a matching number, off for any other.
    // reloadConfiguredSensors relies on this when it passes -1.
    if (Light* light = lightFor(sensorType))
        light->light->setActive(isConfigured(sensorType, deviceNumber));
}

void ShellStatusBackend::onAntAdapterPresentChanged()
{
    // Only the loss of the adapter is handled. When it comes back the lights stay out until a
    // sensor is found or a reading arrives.
    if (!m_antDispatch || m_antDispatch->isAntAdapterPresent())
        return;
    // The lights of Bluetooth sensors stay as they are: their data does not pass the stick.
    const auto putOut = [](Light& light, const Device& device) {
        if (device.bluetooth)
            return;
        // The text is cleared here as well, so no last value stays beside a light that is out.
        light.light->setActive(false);
        light.light->setValueText(QString());
    };
    putOut(m_heartRate, m_heartRateDevice);
    // Cadence can come from a sensor of its own or from a combined one. The valid dedicated one
    // decides the transport; otherwise the combined one does, as for speed below.
    putOut(m_cadence, m_cadenceDevice.valid ? m_cadenceDevice : m_speedAndCadenceDevice);
    putOut(m_power, m_powerDevice);
    putOut(m_speed, m_speedDevice.valid ? m_speedDevice : m_speedAndCadenceDevice);
    putOut(m_trainer, m_trainerDevice);
}

void ShellStatusBackend::onLiveSessionsChanged(const std::vector<model::LiveSession>& sessions)
{
    // The list never holds the rider's own session, but the rider is online too.
    const int online = int(sessions.size()) + 1;
    // A session counts as riding when it has a ride id. With four sessions, two of them with one,
    // the result is 5 online and 2 riding.
    const int riding = int(std::count_if(sessions.cbegin(), sessions.cend(),
                                         [](const model::LiveSession& session) { return session.rideId().has_value(); }));
    if (online == m_ridersOnline && riding == m_ridersRiding)
        return;
    m_ridersOnline = online;
    m_ridersRiding = riding;
    emit ridersChanged();
}

// Gives 0 without an account handler, so callers test for a number above 0 before acting for a
// rider.
int ShellStatusBackend::signedInAccount() const
{
    return m_services.accountHandler ? m_services.accountHandler->userProfile().userId() : 0;
}

void ShellStatusBackend::retryFailedUploads()
{
    util::UploadManager* uploads = m_services.uploadManager;
    // Nobody to retry for: the manager would start nothing and never answer.
    if (!uploads || signedInAccount() <= 0)
        return;
    // The whole request is recorded before the manager is started, so a report that arrives during
    // the call already finds it. Whether uploads were waiting must also be read first, since the
    // run itself may change that.
    setRetryUploadsEnabled(false);
    m_retryRequested = true;
    m_retryAccount = signedInAccount();
    m_retryFoundPending = uploads->hasUnfinishedUploads();
    uploads->finishFailedUploads();
}

// With the request dropped, a late report from the manager still updates the button but returns
// before any result is announced. The button is enabled again here because a retry under way had
// disabled it.
void ShellStatusBackend::onSignedOut()
{
    // The rider who left has nothing waiting here, and their retry answers to nobody.
    m_retryRequested = false;
    setRetryUploadsVisible(false);
    setRetryUploadsEnabled(true);
}

// Runs after every failed upload and every finished batch, whether or not the rider asked for a
// retry. The button's state is brought up to date in any case; a result is announced only for a
// requested retry that has ended and whose rider is still signed in.
void ShellStatusBackend::onUploadsEnded(bool somethingUploaded)
{
    util::UploadManager* uploads = m_services.uploadManager;
    const bool signedIn = signedInAccount() > 0;
    const bool unfinished = signedIn && uploads && uploads->hasUnfinishedUploads();
    setRetryUploadsVisible(unfinished);
    // A report while the retries still run (a ride's own upload failing meanwhile) says
    // nothing yet of the retry the rider asked for: the run's own end does.
    if (m_retryRequested && uploads && uploads->recoveryActive())
        return;
    setRetryUploadsEnabled(true);
    if (!m_retryRequested)
        return;
    // Cleared before the account check and the signals, so one request gives at most one answer,
    // and a retry started from a receiver is not wiped out afterwards.
    m_retryRequested = false;
    // The retry was another rider's: what is or is not left now is not its outcome.
    if (signedInAccount() != m_retryAccount)
        return;
    // What is left decides first, so a run that sent one ride and left another still reports
    // uploads outstanding. With nothing left and nothing sent, the note taken at the start
    // decides: no uploads waiting then means they had already gone out, while some waiting then
    // means they were dropped without being sent.
    if (unfinished) {
        emit retryUploadsResult(
            tr("Retry upload"),
            tr("Some activities still could not be uploaded. Your rides are saved locally and will be retried "
               "automatically the next time Velorinox starts. If a service stays unavailable, check that it is "
               "still connected in %1.")
                .arg(util::settingsLinkHtml(QStringLiteral("integrations"), tr("Settings → Integrations"))),
            true);
    } else if (!somethingUploaded && !m_retryFoundPending) {
        // What was waiting when the notice showed has gone out meanwhile.
        emit retryUploadsResult(tr("Retry upload"), tr("All pending activities have been uploaded successfully."),
                                false);
    } else if (!somethingUploaded) {
        // The rides that waited were not sent, yet none waits any more: their upload was
        // given up, or the service they waited for is no longer connected.
        emit retryUploadsResult(tr("Retry upload"), tr("No ride is waiting for an upload any more."), false);
    }
    // Something uploaded and nothing left: the main window lists the uploaded rides itself.
}

// Like setRetryUploadsEnabled, signals only a real change, so callers may set the same state on
// every report.
void ShellStatusBackend::setRetryUploadsVisible(bool visible)
{
    if (m_retryUploadsVisible == visible)
        return;
    m_retryUploadsVisible = visible;
    emit retryUploadsVisibleChanged();
}

void ShellStatusBackend::setRetryUploadsEnabled(bool enabled)
{
    if (m_retryUploadsEnabled == enabled)
        return;
    m_retryUploadsEnabled = enabled;
    emit retryUploadsEnabledChanged();
}

} // namespace velorin::dadozarev

#include "moc_shellstatusbackend.cpp"
