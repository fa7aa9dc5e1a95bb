#pragma once

#include "core/sensortables.h"
#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

namespace velorin::ant {
class ContinuousScanningAntCentralDispatch;
}
namespace velorin::ble {
class BleLiveSensorHub;
}
namespace velorin::model {
class LiveSession;
}
namespace velorin::sensor {
class ISensorHub;
}

namespace velorin::dadozarev {

class SensorLightIndicator;

// What the shell shows beside its pages: the rail's five sensor lights, which follow the
// rider's configured devices and their data; the riders online and riding; the state of
// the uploads that are still unfinished, with the banner's retry and its outcome; and a short
// notice of what has just happened (a ride saved and uploaded), shown for a few seconds.
class ShellStatusBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ridersOnline READ ridersOnline NOTIFY ridersChanged)
    Q_PROPERTY(int ridersRiding READ ridersRiding NOTIFY ridersChanged)
    Q_PROPERTY(bool retryUploadsVisible READ retryUploadsVisible NOTIFY retryUploadsVisibleChanged)
    Q_PROPERTY(bool retryUploadsEnabled READ retryUploadsEnabled NOTIFY retryUploadsEnabledChanged)
    Q_PROPERTY(QString feedbackUrl READ feedbackUrl CONSTANT)
    Q_PROPERTY(QString issueUrl READ issueUrl CONSTANT)
    Q_PROPERTY(velorin::dadozarev::SensorLightIndicator* hrSensor READ hrSensor CONSTANT)
    Q_PROPERTY(velorin::dadozarev::SensorLightIndicator* powerSensor READ powerSensor CONSTANT)
    Q_PROPERTY(velorin::dadozarev::SensorLightIndicator* cadenceSensor READ cadenceSensor CONSTANT)
    Q_PROPERTY(velorin::dadozarev::SensorLightIndicator* speedSensor READ speedSensor CONSTANT)
    Q_PROPERTY(velorin::dadozarev::SensorLightIndicator* trainerSensor READ trainerSensor CONSTANT)
    // One line per thing to tell; empty while there is nothing.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    // How long a notice stays unless the rider closes it sooner.
    static constexpr std::chrono::seconds noticeShown{10};

    // Either device source may be null; the services' account handler, live sessions and
    // upload manager must be filled in.
    ShellStatusBackend(const BackendServices& services, ant::ContinuousScanningAntCentralDispatch* antDispatch,
                       ble::BleLiveSensorHub* bleHub, QObject* parent = nullptr);
    ~ShellStatusBackend() override;

    int ridersOnline() const { return m_ridersOnline; }
    int ridersRiding() const { return m_ridersRiding; }
    bool retryUploadsVisible() const { return m_retryUploadsVisible; }
    bool retryUploadsEnabled() const { return m_retryUploadsEnabled; }
    QString feedbackUrl() const;
    QString issueUrl() const;
    SensorLightIndicator* hrSensor() const { return m_heartRate.light; }
    SensorLightIndicator* powerSensor() const { return m_power.light; }
    SensorLightIndicator* cadenceSensor() const { return m_cadence.light; }
    SensorLightIndicator* speedSensor() const { return m_speed.light; }
    SensorLightIndicator* trainerSensor() const { return m_trainer.light; }
    QString notice() const { return m_notice; }

    // Opens a page of the maker's web site in the desktop's browser; anything else is refused.
    Q_INVOKABLE void openUrl(const QString& url);
    // The Feedback menu's pages: "issue" reports an issue, anything else gives feedback.
    Q_INVOKABLE void openFeedbackLink(const QString& which);
    // The rider closed the notice.
    Q_INVOKABLE void dismissNotice();

signals:
    void ridersChanged();
    void retryUploadsVisibleChanged();
    void retryUploadsEnabledChanged();
    // The outcome of a retry the rider started; the message may hold an in-app link.
    void retryUploadsResult(const QString& title, const QString& message, bool isError);
    void noticeChanged();

public slots:
    void retryFailedUploads();
    // Shows the lines as the notice for a while, in place of any notice before; nothing when
    // there are none.
    void showNotice(const QStringList& lines);

private:
    // One configured sensor as the readings are matched against it.
    struct Device {
        bool valid = false;
        bool bluetooth = false;
        int deviceNumber = 0;
        QString bleAddress;

        bool matches(int number) const { return valid && deviceNumber == number; }
    };
    // One light and what it shows.
    struct Light {
        SensorLightIndicator* light = nullptr;
        QString unit;   // empty: the light shows no value
        int shownValue = 0;
    };

    void reloadConfiguredSensors();
    void onLiveSessionsChanged(const std::vector<model::LiveSession>& sessions);
    void connectHub(sensor::ISensorHub* hub);
    // False when the reading is not from the rider's sensor.
    bool onReading(Light& light, ant::AntSensorType sensorType, int deviceNumber, int value);
    void onPowerReading(int deviceNumber, ant::AntSensorType sensorType, int watts);
    void onSensorFound(int deviceNumber, ant::AntSensorType sensorType);
    void onAntAdapterPresentChanged();
    void onUploadsEnded(bool somethingUploaded);
    void onSignedOut();
    // The account signed in now; 0 for nobody.
    int signedInAccount() const;
    // Whether a reading or an announcement of this device type comes from the rider's sensor.
    bool isConfigured(ant::AntSensorType sensorType, int deviceNumber) const;
    Light* lightFor(ant::AntSensorType sensorType);
    void setRetryUploadsVisible(bool visible);
    void setRetryUploadsEnabled(bool enabled);
    static void showValue(Light& light, int value);

    BackendServices m_services;
    QPointer<ant::ContinuousScanningAntCentralDispatch> m_antDispatch;
    QPointer<ble::BleLiveSensorHub> m_bleHub;
    Device m_heartRateDevice;
    Device m_cadenceDevice;
    Device m_speedDevice;
    Device m_powerDevice;
    Device m_trainerDevice;
    Device m_speedAndCadenceDevice;
    // The trainer is also the configured power source: its power keeps the trainer lit.
    bool m_trainerIsPowerSource = false;
    int m_ridersOnline = -1;
    int m_ridersRiding = 0;
    bool m_retryUploadsVisible = false;
    bool m_retryUploadsEnabled = true;
    bool m_retryRequested = false;
    // Who asked for the retry, and whether anything waited for an upload then.
    int m_retryAccount = 0;
    bool m_retryFoundPending = false;
    QString m_notice;
    util::time::Timer* m_noticeTimer = nullptr;
    Light m_heartRate;
    Light m_power;
    Light m_cadence;
    Light m_speed;
    Light m_trainer;
};

} // namespace velorin::dadozarev
