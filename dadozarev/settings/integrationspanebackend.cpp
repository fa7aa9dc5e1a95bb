#include "dadozarev/settings/integrationspanebackend.h"

#include "services/upload/intervalsicuclient.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"

#include <memory>

namespace velorin::dadozarev {

namespace {

// The sentence is translated whole, the link to the site standing in it as %1: the words
// around the link keep the order of the rider's language.
QString serviceStatusHtml(const QString& sentence, const char* site)
{
    const QString address = QString::fromLatin1(site);
    const QString link
        = QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline;\">%1</span></a>").arg(address);
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(sentence.arg(link));
}

// A refusal in the pane's status line, in the colour of the other refusals.
QString refusedHtml(const QString& sentence)
{
    return QStringLiteral("<html><body><span style=\"color:#a83a3a;\">%1</span></body></html>")
        .arg(sentence.toHtmlEscaped());
}

// What the pane says while no test runs or speaks: that a key is saved, if one is.
QString restingStatusHtml(const QString& savedKey)
{
    return savedKey.isEmpty() ? QString() : QString::fromLatin1(IntegrationsPaneBackend::keySavedHtml);
}

} // namespace

IntegrationsPaneBackend::IntegrationsPaneBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_heldKey(savedProfile().intervalsIcuApiKey())
    , m_statusHtml(restingStatusHtml(m_heldKey))
    , m_statusRider(savedProfile().email())
{
    if (m_services.accountHandler) {
        // After a sign-out the pane holds the key of nobody: none.
        const auto follow = [this] {
            m_heldKey = savedProfile().intervalsIcuApiKey();
            followRider();
            emit intervalsIcuApiKeyChanged();
            emit stateChanged();
        };
        connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this, follow);
        connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoggedOut, this, follow);
    }
}

services::SavedUserProfile IntegrationsPaneBackend::savedProfile() const
{
    return m_services.accountHandler ? m_services.accountHandler->userProfile().savedUserProfile()
                                     : services::SavedUserProfile();
}

bool IntegrationsPaneBackend::stravaConnected() const
{
    return savedProfile().hasStravaRefreshToken();
}

QString IntegrationsPaneBackend::stravaStatusHtml() const
{
    return serviceStatusHtml(stravaConnected() ? tr("Connected with Strava, your activities will be uploaded to %1 "
                                                    "automatically.")
                                               : tr("Connect with Strava to have your activities upload to %1 "
                                                    "automatically."),
                             stravaSite);
}

bool IntegrationsPaneBackend::trainingPeaksConnected() const
{
    return savedProfile().hasTrainingPeaksRefreshToken();
}

QString IntegrationsPaneBackend::trainingPeaksStatusHtml() const
{
    return serviceStatusHtml(trainingPeaksConnected()
                                 ? tr("Connected with TrainingPeaks, your activities will be uploaded to %1 "
                                      "automatically.")
                                 : tr("Connect with TrainingPeaks to have your activities upload to %1 automatically."),
                             trainingPeaksSite);
}

bool IntegrationsPaneBackend::intervalsIcuConnected() const
{
    return savedProfile().hasIntervalsIcuApiKey();
}

void IntegrationsPaneBackend::connectStrava()
{
    emit requestStravaConnect();
}

void IntegrationsPaneBackend::connectTrainingPeaks()
{
    emit requestTrainingPeaksConnect();
}

void IntegrationsPaneBackend::disconnectStrava()
{
    if (stravaConnected())
        emit requestStravaDisconnectConfirm();
}

void IntegrationsPaneBackend::disconnectTrainingPeaks()
{
    if (trainingPeaksConnected())
        emit requestTrainingPeaksDisconnectConfirm();
}

void IntegrationsPaneBackend::disconnectIntervalsIcu()
{
    if (intervalsIcuConnected())
        emit requestIntervalsIcuDisconnectConfirm();
}

// Disconnected is what the store holds: a credential it kept would connect the service
// again at the next start, and the rides would go to it.
bool IntegrationsPaneBackend::storeDisconnected(const services::SavedUserProfile& without)
{
    const services::SavedUserProfile before = savedProfile();
    if (m_services.accountHandler->replaceSavedUserProfile(without))
        return true;
    m_services.accountHandler->replaceSavedUserProfile(before);
    return false;
}

bool IntegrationsPaneBackend::confirmStravaDisconnect()
{
    if (!stravaConnected())
        return true;
    const bool stored = storeDisconnected(savedProfile().withoutStravaRefreshToken());
    emit stateChanged();
    return stored;
}

bool IntegrationsPaneBackend::confirmTrainingPeaksDisconnect()
{
    if (!trainingPeaksConnected())
        return true;
    const bool stored = storeDisconnected(savedProfile().withoutTrainingPeaksRefreshToken());
    emit stateChanged();
    return stored;
}

bool IntegrationsPaneBackend::confirmIntervalsIcuDisconnect()
{
    if (!intervalsIcuConnected())
        return true;
    if (!storeDisconnected(savedProfile().withIntervalsIcuApiKey(QString()))) {
        emit stateChanged();
        return false;
    }
    m_heldKey.clear();
    setStatusHtml(QString());
    emit intervalsIcuApiKeyChanged();
    emit stateChanged();
    return true;
}

void IntegrationsPaneBackend::setIntervalsIcuApiKey(const QString& key)
{
    if (key == m_heldKey)
        return;
    m_heldKey = key;
    emit intervalsIcuApiKeyChanged();
}

void IntegrationsPaneBackend::saveIntervalsIcuApiKey()
{
    const QString trimmed = m_heldKey.trimmed();
    if (trimmed.isEmpty() || !m_services.accountHandler) {
        setStatusHtml(QString::fromLatin1(keyMissingHtml));
        return;
    }
    // The key is kept with the rider's saved profile: with nobody signed in the store takes
    // none, and a key held in memory alone would be gone at the next start.
    const services::SavedUserProfile before = savedProfile();
    if (before.email().isEmpty()) {
        setStatusHtml(refusedHtml(tr("Sign in first: your API key is saved with your Velorinox account. Nothing "
                                     "was saved.")));
        return;
    }
    if (!m_services.accountHandler->replaceSavedUserProfile(before.withIntervalsIcuApiKey(trimmed))) {
        // Saved is what the store holds: the rider's profile stays as it was.
        m_services.accountHandler->replaceSavedUserProfile(before);
        setStatusHtml(refusedHtml(tr("The API key could not be stored on this computer, so nothing was saved. "
                                     "Check that the keyring is unlocked and that Velorinox's settings folder "
                                     "can be written, then save again.")));
        emit stateChanged();
        return;
    }
    setIntervalsIcuApiKey(trimmed);
    setStatusHtml(QString::fromLatin1(keySavedHtml));
    emit stateChanged();
}

void IntegrationsPaneBackend::testIntervalsIcuConnection()
{
    network::IntervalsIcuClient* client = m_services.intervalsIcuClient;
    if (m_testInFlight || !client)
        return;
    setStatusHtml(tr("Testing connection..."));
    setTestInFlight(true);
    // Each answer is heard once: the connections of this test go with its first answer,
    // and a later test makes its own.
    auto succeeded = std::make_shared<QMetaObject::Connection>();
    auto failed = std::make_shared<QMetaObject::Connection>();
    const auto disconnectBoth = [succeeded, failed] {
        QObject::disconnect(*succeeded);
        QObject::disconnect(*failed);
    };
    // The answer speaks of the rider and the key saved now; another rider signed in, or the
    // key saved anew or removed, by the time it comes, it says nothing of the key the pane holds.
    const QString testedRider = savedProfile().email();
    const QString testedKey = savedProfile().intervalsIcuApiKey();
    *succeeded = connect(client, &network::IntervalsIcuClient::testConnectionSucceeded, this,
                         [this, disconnectBoth, testedRider, testedKey] {
                             disconnectBoth();
                             onTestFinished(testedRider, testedKey, QString::fromLatin1(testPassedHtml));
                         });
    *failed = connect(client, &network::IntervalsIcuClient::testConnectionFailed, this,
                      [this, disconnectBoth, testedRider, testedKey](const QString& errorMessage) {
                          disconnectBoth();
                          // The client's text may carry what a server sent.
                          onTestFinished(testedRider, testedKey,
                                         QString::fromLatin1(testFailedHtml).arg(errorMessage.toHtmlEscaped()));
                      });
    // The client tests the key of the saved profile, never what the field holds unsaved.
    client->testConnection();
}

void IntegrationsPaneBackend::onTestFinished(const QString& testedRider, const QString& testedKey,
                                             const QString& statusHtml)
{
    setTestInFlight(false);
    const QString savedKey = savedProfile().intervalsIcuApiKey();
    if (testedRider != savedProfile().email() || savedKey != testedKey) {
        setStatusHtml(restingStatusHtml(savedKey));
        return;
    }
    setStatusHtml(statusHtml);
}

void IntegrationsPaneBackend::followRider()
{
    // A test's answer or a saved key speaks of the rider it was for: the next rider, or
    // nobody after a sign-out, hears only of the key they hold themselves.
    const services::SavedUserProfile saved = savedProfile();
    if (saved.email() == m_statusRider)
        return;
    setStatusHtml(restingStatusHtml(saved.intervalsIcuApiKey()));
}

void IntegrationsPaneBackend::setStatusHtml(const QString& html)
{
    m_statusRider = savedProfile().email();
    if (html == m_statusHtml)
        return;
    m_statusHtml = html;
    emit intervalsIcuStatusHtmlChanged();
}

void IntegrationsPaneBackend::setTestInFlight(bool inFlight)
{
    if (inFlight == m_testInFlight)
        return;
    m_testInFlight = inFlight;
    emit intervalsIcuTestInFlightChanged();
}

void IntegrationsPaneBackend::refreshStateAfterAuth()
{
    emit stateChanged();
}

void IntegrationsPaneBackend::refreshAll()
{
    setIntervalsIcuApiKey(savedProfile().intervalsIcuApiKey());
    followRider();
    emit stateChanged();
}

} // namespace velorin::dadozarev

#include "moc_integrationspanebackend.cpp"
