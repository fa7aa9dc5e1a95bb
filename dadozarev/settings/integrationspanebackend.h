#pragma once

#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>

namespace velorin::services {
class SavedUserProfile;
}

namespace velorin::dadozarev {

// The Integrations pane of the settings page: whether rides go to Strava, TrainingPeaks
// and Intervals.icu, which is nothing but what the rider's saved profile holds (the two
// refresh tokens and the API key). The browser authorizations and the questions before a
// disconnect are the settings host's; this backend asks for them through its request
// signals and changes the saved profile once the host has the rider's answer.
// The Intervals.icu key is a secret of the rider: it goes to the saved profile (kept in
// the keyring), the page's password field and the client, never to a log.
class IntegrationsPaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool stravaConnected READ stravaConnected NOTIFY stateChanged)
    Q_PROPERTY(QString stravaStatusHtml READ stravaStatusHtml NOTIFY stateChanged)
    Q_PROPERTY(bool trainingPeaksConnected READ trainingPeaksConnected NOTIFY stateChanged)
    Q_PROPERTY(QString trainingPeaksStatusHtml READ trainingPeaksStatusHtml NOTIFY stateChanged)
    Q_PROPERTY(QString intervalsIcuApiKey READ intervalsIcuApiKey WRITE setIntervalsIcuApiKey NOTIFY
                   intervalsIcuApiKeyChanged)
    Q_PROPERTY(bool intervalsIcuConnected READ intervalsIcuConnected NOTIFY stateChanged)
    Q_PROPERTY(QString intervalsIcuStatusHtml READ intervalsIcuStatusHtml NOTIFY intervalsIcuStatusHtmlChanged)
    Q_PROPERTY(bool intervalsIcuTestInFlight READ intervalsIcuTestInFlight NOTIFY intervalsIcuTestInFlightChanged)

public:
    static constexpr char stravaSite[] = "https://www.strava.com";
    static constexpr char trainingPeaksSite[] = "https://www.trainingpeaks.com";
    static constexpr char keyMissingHtml[] =
        "<html><body><span style=\"color:#a83a3a;\">Paste your API key into the field first.</span></body></html>";
    static constexpr char keySavedHtml[] =
        "<html><body><span style=\"color:#3a8a3a;\">API key saved.</span> Click <b>Test Connection</b> to verify "
        "it works.</body></html>";
    static constexpr char testPassedHtml[] =
        "<html><body><span style=\"color:#3a8a3a;\">Connection OK.</span> Rides will be uploaded to Intervals.icu "
        "automatically.</body></html>";
    static constexpr char testFailedHtml[] =
        "<html><body><span style=\"color:#a83a3a;\">Connection failed:</span> %1</body></html>";

    explicit IntegrationsPaneBackend(const BackendServices& services, QObject* parent = nullptr);

    bool stravaConnected() const;
    QString stravaStatusHtml() const;
    bool trainingPeaksConnected() const;
    QString trainingPeaksStatusHtml() const;
    const QString& intervalsIcuApiKey() const { return m_heldKey; }
    bool intervalsIcuConnected() const;
    const QString& intervalsIcuStatusHtml() const { return m_statusHtml; }
    bool intervalsIcuTestInFlight() const { return m_testInFlight; }

    Q_INVOKABLE void connectStrava();
    Q_INVOKABLE void disconnectStrava();
    Q_INVOKABLE void connectTrainingPeaks();
    Q_INVOKABLE void disconnectTrainingPeaks();
    Q_INVOKABLE void saveIntervalsIcuApiKey();
    Q_INVOKABLE void testIntervalsIcuConnection();
    Q_INVOKABLE void disconnectIntervalsIcu();

public slots:
    // Holds what the rider typed; nothing is stored until saveIntervalsIcuApiKey.
    void setIntervalsIcuApiKey(const QString& key);
    // Each is false when the store kept the credential: the service then stays connected, as
    // the next start would find it.
    bool confirmStravaDisconnect();
    bool confirmTrainingPeaksDisconnect();
    bool confirmIntervalsIcuDisconnect();
    void refreshStateAfterAuth();
    void refreshAll();

signals:
    void stateChanged();
    void intervalsIcuApiKeyChanged();
    void intervalsIcuStatusHtmlChanged();
    void intervalsIcuTestInFlightChanged();
    void requestStravaConnect();
    void requestTrainingPeaksConnect();
    void requestStravaDisconnectConfirm();
    void requestTrainingPeaksDisconnectConfirm();
    void requestIntervalsIcuDisconnectConfirm();

private:
    services::SavedUserProfile savedProfile() const;
    // Stores the profile without a service's credential; where the store refuses, the
    // rider's profile stays as it was.
    bool storeDisconnected(const services::SavedUserProfile& without);
    // Keeps the changed saved part as the rider's current profile and stores it.
    void setStatusHtml(const QString& html);
    // Clears the status of another rider than the one signed in now.
    void followRider();
    void setTestInFlight(bool inFlight);
    void onTestFinished(const QString& testedRider, const QString& testedKey, const QString& statusHtml);

    BackendServices m_services;
    QString m_heldKey;
    QString m_statusHtml;
    // The e-mail of the rider the status speaks of.
    QString m_statusRider;
    bool m_testInFlight = false;
};

} // namespace velorin::dadozarev
