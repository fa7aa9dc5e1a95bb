#include "services/velorinaccounthandler.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/velorinsettings.h"
#include "services/profilesettings.h"
#include "services/userreply.h"
#include "services/velorinapiclient.h"

#include <QSettings>

namespace velorin::services {

namespace {

QString appleEmailKey(const QString& subject)
{
    return QStringLiteral("appleSignIn/email/") + subject;
}

} // namespace

VelorinAccountHandler::VelorinAccountHandler(network::VelorinApiClient& apiClient, ProfileSettings& profileSettings,
                                             VelorinSettings& settings, SignInHandlerFactory signInHandlers,
                                             QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_apiClient(apiClient)
    , m_profileSettings(profileSettings)
    , m_settings(settings)
    , m_signInHandlers(std::move(signInHandlers))
    , m_clock(clock)
{
    // Known but not signed in until the service has answered a sign-in.
    if (m_profileSettings.hasCurrentUserProfile())
        m_currentUserProfile = FullUserProfile(ApiUserProfile(), m_profileSettings.currentUserProfile());

    m_tokenCheckTimer = m_clock.createTimer(this, util::time::TimerPrecision::Coarse);
    connect(m_tokenCheckTimer, &util::time::Timer::timeout, this, &VelorinAccountHandler::checkTokenExpiry);
    m_tokenCheckTimer->start(util::time::fromMilliseconds(tokenCheckInterval.count()));

    connect(&m_apiClient, &network::VelorinApiClient::unauthorized, this, &VelorinAccountHandler::onUnauthorized);
}

QList<SavedUserProfile> VelorinAccountHandler::savedUserProfiles() const
{
    return m_profileSettings.savedUserProfiles();
}

UserLoginResult* VelorinAccountHandler::login(const SavedUserProfile& targetUserProfile)
{
    return startSignIn(targetUserProfile, false);
}

UserLoginResult* VelorinAccountHandler::startSignIn(const SavedUserProfile& targetUserProfile, bool refresh)
{
    // A new sign-in makes every earlier answer stale; a refresh keeps the rider wanted.
    if (!refresh)
        ++m_signInGeneration;
    const SignInRequest request{targetUserProfile, m_signInGeneration, refresh};
    qCDebug(lcNetwork).noquote() << "Attempt to login for user" << util::maskEmailAddress(targetUserProfile.email());
    network::UserReply* reply = m_apiClient.login(targetUserProfile.email(), targetUserProfile.subject());
    // The transfer is the handler's until it ends: one still open goes with the handler.
    reply->setParent(this);
    auto* result = new UserLoginResult(targetUserProfile);
    // The caller may drop its result early; the sign-in itself still completes.
    const QPointer<UserLoginResult> guarded(result);
    connect(reply, &network::NetworkReply::finished, this,
            [this, request, reply, guarded] { onUserReplyFinished(request, reply, guarded); });
    connect(reply, &network::NetworkReply::abandoned, this,
            [this, request, reply, guarded] { onUserReplyAbandoned(request, reply, guarded); });
    return result;
}

bool VelorinAccountHandler::isStale(const SignInRequest& request) const
{
    if (request.generation != m_signInGeneration)
        return true;
    const SavedUserProfile& current = m_currentUserProfile.savedUserProfile();
    return request.refresh
        && (current.email() != request.target.email() || current.subject() != request.target.subject());
}

void VelorinAccountHandler::endStale(const QPointer<UserLoginResult>& result)
{
    // The rider it was for has signed out or another has signed in: nothing changes,
    // nothing is saved and no one hears of it but the waiting result.
    qCDebug(lcNetwork) << "VelorinAccountHandler: sign-in answer for a rider no longer wanted, ignored";
    if (result)
        result->setResult(UserLoginStatus::RequestFailed, ApiUserProfile());
}

UserLoginResult* VelorinAccountHandler::loginForCurrentProfile()
{
    return login(m_currentUserProfile.savedUserProfile());
}

UserLoginResult* VelorinAccountHandler::verifyGoogleUserProfile(const GoogleUserProfile& googleUserProfile)
{
    return verifyUserProfile(googleUserProfile.email, googleUserProfile.subject);
}

UserLoginResult* VelorinAccountHandler::verifyUserProfile(const QString& email, const QString& subject)
{
    return login(SavedUserProfile(email, subject, QString(), QImage(), config::UserSimulationSettings()));
}

void VelorinAccountHandler::onUserReplyFinished(const SignInRequest& request, network::UserReply* reply,
                                                const QPointer<UserLoginResult>& result)
{
    reply->deleteLater();
    if (isStale(request)) {
        endStale(result);
        return;
    }
    const SavedUserProfile& target = request.target;
    if (reply->hasFailed()) {
        failLogin(result);
        return;
    }

    const ApiUserProfile received = reply->apiUserProfile();
    UserLoginStatus status = UserLoginStatus::Success;
    if (!received.isValid()) {
        emit accountUnknown(target);
        status = UserLoginStatus::AccountUnknown;
    } else if (!received.isEnabled()) {
        emit accountDisabled(target);
        status = UserLoginStatus::AccountDisabled;
    } else if (received.isLoginFromBadIpAddress()) {
        emit loginFromBadIpAddress(target);
        status = UserLoginStatus::LoginFromBadIpAddress;
    } else {
        // A Google or Apple sign-in brings only e-mail and subject: a known rider keeps
        // the credentials, picture and rider settings saved on this machine.
        const SavedUserProfile saved = findSavedProfile(target.email(), target.subject());
        replaceUserProfile(FullUserProfile(received, saved.isValid() ? saved : target));
        adoptDownloadRegion(received);
        emit userLoginCompleted(m_currentUserProfile);
    }
    if (result)
        result->setResult(status, received);
}

void VelorinAccountHandler::onUserReplyAbandoned(const SignInRequest& request, network::UserReply* reply,
                                                 const QPointer<UserLoginResult>& result)
{
    // The transfer went away before it finished; without an end here a refresh waiting
    // for it would block every later refresh.
    reply->deleteLater();
    if (isStale(request))
        endStale(result);
    else
        failLogin(result);
}

void VelorinAccountHandler::failLogin(const QPointer<UserLoginResult>& result)
{
    if (result && result->isFinished())
        return;
    qCWarning(lcNetwork) << requestFailedText;
    emit error(QString::fromLatin1(requestFailedText));
    // Last, as after every other outcome: whoever waits for the result has heard the rest.
    if (result)
        result->setResult(UserLoginStatus::RequestFailed, ApiUserProfile());
}

SavedUserProfile VelorinAccountHandler::findSavedProfile(const QString& email, const QString& subject) const
{
    for (const SavedUserProfile& saved : m_profileSettings.savedUserProfiles()) {
        if (saved.email() == email && saved.subject() == subject)
            return saved;
    }
    return {};
}

void VelorinAccountHandler::adoptDownloadRegion(const ApiUserProfile& apiUserProfile)
{
    // The rider's own choice is never overwritten.
    if (m_settings.downloadRegion() == model::DownloadRegion::None)
        m_settings.setDownloadRegion(model::downloadRegionFromInt(apiUserProfile.region()));
}

void VelorinAccountHandler::checkTokenExpiry()
{
    const LoginToken& token = m_currentUserProfile.loginToken();
    if (m_tokenRefreshInProgress || token.isEmpty())
        return;
    const QDateTime now = util::time::toDateTime(m_clock.now());
    if (!(token.expiresAt.addSecs(-refreshWindow.count()) < now))
        return;
    qCDebug(lcNetwork) << "Login token expiring within 10 minutes, refreshing";
    refreshLogin();
}

void VelorinAccountHandler::onUnauthorized()
{
    if (m_tokenRefreshInProgress || !m_currentUserProfile.hasValidSavedProfile())
        return;
    qCWarning(lcNetwork) << "Token was rejected (401); logging in again to refresh it";
    refreshLogin();
}

void VelorinAccountHandler::refreshLogin()
{
    m_tokenRefreshInProgress = true;
    UserLoginResult* result = startSignIn(m_currentUserProfile.savedUserProfile(), true);
    // Nobody else holds this result: it goes with the handler if the sign-in never ends.
    result->setParent(this);
    connect(result, &UserLoginResult::finished, this, [this, result] {
        result->deleteLater();
        m_tokenRefreshInProgress = false;
    });
}

void VelorinAccountHandler::signInWithGoogle()
{
    if (m_googleSignInHandler) {
        qCDebug(lcNetwork) << "VelorinAccountHandler::signInWithGoogle: a sign-in is already in progress, ignoring";
        return;
    }
    if (!m_signInHandlers.google) {
        failSignIn(m_googleSignInHandler, "Google", &VelorinAccountHandler::googleSignInError,
                   QStringLiteral("Google sign-in is not available in this build"));
        return;
    }
    GoogleSignInFlow* flow = m_signInHandlers.google(this);
    watchSignIn(m_googleSignInHandler, flow, "Google");
    connect(flow, &GoogleSignInFlow::loggedIn, this, [this](const GoogleUserProfile& profile) {
        forgetSignIn(m_googleSignInHandler);
        emit googleSignInOAuthSucceeded(profile);
        UserLoginResult* result = verifyGoogleUserProfile(profile);
        connect(result, &UserLoginResult::finished, result, &QObject::deleteLater);
    });
    connect(flow, &GoogleSignInFlow::error, this, [this](const QString& reason) {
        failSignIn(m_googleSignInHandler, "Google", &VelorinAccountHandler::googleSignInError, reason);
    });
    connect(flow, &GoogleSignInFlow::browserOpenFailed, this, &VelorinAccountHandler::googleSignInBrowserOpenFailed);
    flow->performAuthorization();
}

void VelorinAccountHandler::signInWithApple()
{
    if (m_appleSignInHandler) {
        qCDebug(lcNetwork) << "VelorinAccountHandler::signInWithApple: a sign-in is already in progress, ignoring";
        return;
    }
    if (!m_signInHandlers.apple) {
        failSignIn(m_appleSignInHandler, "Apple", &VelorinAccountHandler::appleSignInError,
                   QStringLiteral("Sign in with Apple is not available in this build"));
        return;
    }
    AppleSignInFlow* flow = m_signInHandlers.apple(this);
    watchSignIn(m_appleSignInHandler, flow, "Apple");
    connect(flow, &AppleSignInFlow::loggedIn, this, &VelorinAccountHandler::onAppleSignedIn);
    connect(flow, &AppleSignInFlow::error, this, [this](const QString& reason) {
        failSignIn(m_appleSignInHandler, "Apple", &VelorinAccountHandler::appleSignInError, reason);
    });
    flow->performSignIn();
}

void VelorinAccountHandler::watchSignIn(QPointer<QObject>& running, QObject* flow, const char* kind)
{
    running = flow;
    m_clock.singleShot(util::time::fromMilliseconds(signInWait.count()), flow, [this, &running, flow, kind] {
        if (running != flow)
            return;
        qCDebug(lcNetwork) << "VelorinAccountHandler:" << kind << "sign-in did not finish in time; ended";
        forgetSignIn(running);
    });
}

void VelorinAccountHandler::failSignIn(QPointer<QObject>& running, const char* kind,
                                       void (VelorinAccountHandler::*reported)(const QString&), const QString& reason)
{
    forgetSignIn(running);
    qCWarning(lcNetwork).noquote() << QStringLiteral("VelorinAccountHandler: %1 sign-in failed:").arg(QLatin1String(kind))
                                   << reason;
    emit(this->*reported)(reason);
}

void VelorinAccountHandler::onAppleSignedIn(const QString& email, const QString& subject, const QString& fullName)
{
    Q_UNUSED(fullName)
    forgetSignIn(m_appleSignInHandler);
    QSettings settings;
    // Apple shares the e-mail at the first sign-in only; later ones bring the subject alone.
    if (!email.isEmpty() && !subject.isEmpty())
        settings.setValue(appleEmailKey(subject), email);

    QString useEmail = email;
    if (useEmail.isEmpty()) {
        for (const SavedUserProfile& saved : m_profileSettings.savedUserProfiles()) {
            if (saved.subject() == subject) {
                useEmail = saved.email();
                break;
            }
        }
    }
    if (useEmail.isEmpty() && !subject.isEmpty())
        useEmail = settings.value(appleEmailKey(subject)).toString();
    if (useEmail.isEmpty()) {
        qCWarning(lcNetwork) << "VelorinAccountHandler: Apple returned no email and none was cached for the subject";
        emit appleSignInError(QString::fromLatin1(appleMissingEmailText));
        return;
    }
    UserLoginResult* result = verifyUserProfile(useEmail, subject);
    connect(result, &UserLoginResult::finished, result, &QObject::deleteLater);
}

void VelorinAccountHandler::forgetSignIn(QPointer<QObject>& flow)
{
    if (!flow)
        return;
    // Only the first outcome counts; whatever the flow reports later goes nowhere.
    disconnect(flow, nullptr, this, nullptr);
    flow->deleteLater();
    flow = nullptr;
}

void VelorinAccountHandler::logout()
{
    const SavedUserProfile saved = m_currentUserProfile.savedUserProfile();
    qCDebug(lcNetwork).noquote() << "VelorinAccountHandler::logout:" << util::maskEmailAddress(saved.email());
    m_profileSettings.removeUserProfile(saved);
    m_currentUserProfile = FullUserProfile();
    ++m_signInGeneration;
    emit userLoggedOut();
}

FullUserProfile VelorinAccountHandler::resetUserProfile()
{
    // Signed out as well: a sign-in still under way must not sign the rider in again.
    ++m_signInGeneration;
    replaceUserProfile(FullUserProfile());
    emit userLoggedOut();
    return m_currentUserProfile;
}

bool VelorinAccountHandler::replaceUserProfile(const FullUserProfile& userProfile)
{
    m_currentUserProfile = userProfile;
    return m_profileSettings.saveUserProfile(m_currentUserProfile.savedUserProfile());
}

void VelorinAccountHandler::replaceApiUserProfile(const ApiUserProfile& apiUserProfile)
{
    m_currentUserProfile = FullUserProfile(apiUserProfile, m_currentUserProfile.savedUserProfile());
}

bool VelorinAccountHandler::replaceSavedUserProfile(const SavedUserProfile& savedUserProfile)
{
    const bool stored = m_profileSettings.saveUserProfile(savedUserProfile);
    m_currentUserProfile = FullUserProfile(m_currentUserProfile.apiUserProfile(), savedUserProfile);
    return stored;
}

void VelorinAccountHandler::notifyUserProfileAntChange()
{
    emit userAntProfileChanged(m_currentUserProfile);
}

} // namespace velorin::services

#include "moc_velorinaccounthandler.cpp"
