#include "dadozarev/onboarding/logindialogbackend.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace velorin::dadozarev {

namespace {

struct LoginTexts {
    Q_DECLARE_TR_FUNCTIONS(LoginDialogBackend)
};

// A Google picture belongs to the one account of that Google identity.
bool isAccountOf(const services::FullUserProfile& profile, const services::GoogleUserProfile& google)
{
    const services::SavedUserProfile& saved = profile.savedUserProfile();
    return google.hasSubject() && saved.subject() == google.subject && saved.email() == google.email;
}

} // namespace

LoginDialogBackend::LoginDialogBackend(services::VelorinAccountHandler* accountHandler, QObject* parent,
                                       const util::time::Clock& clock)
    : QObject(parent)
    , m_accountHandler(accountHandler)
    , m_clock(clock)
    , m_signInTimer(clock.createTimer(this))
{
    m_signInTimer->setSingleShot(true);
    m_signInTimer->setInterval(util::time::fromMilliseconds(signInWait.count()));
    connect(m_signInTimer, &util::time::Timer::timeout, this, &LoginDialogBackend::onSignInTimeout);
    connectAccountHandler();
}

void LoginDialogBackend::connectAccountHandler()
{
    using services::VelorinAccountHandler;
    connect(m_accountHandler, &VelorinAccountHandler::googleSignInOAuthSucceeded, this,
            &LoginDialogBackend::onGoogleSignInOAuthSucceeded);
    const auto failWithReason = [this](const QString& reason) {
        showFailure(LoginTexts::tr("Error authenticating."));
        emit errorAuthenticating(reason);
    };
    connect(m_accountHandler, &VelorinAccountHandler::googleSignInError, this, failWithReason);
    connect(m_accountHandler, &VelorinAccountHandler::appleSignInError, this, failWithReason);
    connect(m_accountHandler, &VelorinAccountHandler::error, this, failWithReason);
    connect(m_accountHandler, &VelorinAccountHandler::accountUnknown, this,
            [this](const services::SavedUserProfile& profile) {
                showFailure(LoginTexts::tr("Account unknown."));
                emit accountUnknown(profile.email());
            });
    connect(m_accountHandler, &VelorinAccountHandler::accountDisabled, this,
            [this](const services::SavedUserProfile& profile) {
                showFailure(LoginTexts::tr("Account disabled."));
                emit accountDisabled(profile.email());
            });
    connect(m_accountHandler, &VelorinAccountHandler::loginFromBadIpAddress, this,
            [this](const services::SavedUserProfile& profile) {
                showFailure(LoginTexts::tr("Login not successful."));
                emit accountBadIp(profile.email());
            });
    connect(m_accountHandler, &VelorinAccountHandler::userLoginCompleted, this, &LoginDialogBackend::onLoginCompleted);
    connect(m_accountHandler, &VelorinAccountHandler::userLoggedOut, this, &LoginDialogBackend::onSignedOut);
    connect(m_accountHandler, &VelorinAccountHandler::googleSignInBrowserOpenFailed, this,
            &LoginDialogBackend::onBrowserOpenFailed);
}

void LoginDialogBackend::setStatusText(const QString& statusText)
{
    if (statusText == m_statusText)
        return;
    m_statusText = statusText;
    emit statusTextChanged();
}

void LoginDialogBackend::setSignInButtonEnabled(bool enabled)
{
    if (enabled)
        m_signInTimer->stop();
    if (enabled == m_signInButtonEnabled)
        return;
    m_signInButtonEnabled = enabled;
    emit signInButtonEnabledChanged();
}

void LoginDialogBackend::setOkButtonEnabled(bool enabled)
{
    if (enabled == m_okButtonEnabled)
        return;
    m_okButtonEnabled = enabled;
    emit okButtonEnabledChanged();
}

void LoginDialogBackend::setSignInAddress(const QString& address)
{
    if (address == m_signInAddress && !m_signInAddressCopied)
        return;
    m_signInAddress = address;
    m_signInAddressCopied = false;
    emit signInAddressChanged();
}

void LoginDialogBackend::onBrowserOpenFailed(const QUrl& address)
{
    // Only while a sign-in waits: the address is no good once it has ended.
    if (m_signInButtonEnabled)
        return;
    setStatusText(LoginTexts::tr("Your web browser could not be opened. To sign in, open this address in a web browser on "
                       "this computer:"));
    setSignInAddress(address.toString(QUrl::FullyEncoded));
}

void LoginDialogBackend::copySignInAddress()
{
    if (m_signInAddress.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_signInAddress);
    if (!m_signInAddressCopied) {
        m_signInAddressCopied = true;
        emit signInAddressChanged();
    }
}

void LoginDialogBackend::signInWithGoogle()
{
    // Only the identity this sign-in brings names its account, not one of an earlier try.
    m_lastGoogleProfile = services::GoogleUserProfile();
    m_signInKind = SignInKind::Google;
    startSignIn(LoginTexts::tr("Performing sign in a web browser window."));
    m_accountHandler->signInWithGoogle();
}

void LoginDialogBackend::signInWithApple()
{
    // The page's sign-in is Apple's now: an earlier Google identity does not name its account.
    m_lastGoogleProfile = services::GoogleUserProfile();
    m_signInKind = SignInKind::Apple;
    startSignIn(LoginTexts::tr("Signing in with Apple\u2026"));
    m_accountHandler->signInWithApple();
}

void LoginDialogBackend::startSignIn(const QString& statusText)
{
    setSignInAddress(QString());
    setSignInButtonEnabled(false);
    setStatusText(statusText);
    m_signInTimer->start();
}

void LoginDialogBackend::showFailure(const QString& statusText)
{
    setSignInAddress(QString());
    setStatusText(statusText);
    setSignInButtonEnabled(true);
    setOkButtonEnabled(true);
}

void LoginDialogBackend::requestClose()
{
    emit shouldClose();
}

void LoginDialogBackend::onGoogleSignInOAuthSucceeded(const services::GoogleUserProfile& googleUserProfile)
{
    m_lastGoogleProfile = googleUserProfile;
}

bool LoginDialogBackend::isThisPagesSignIn(const services::FullUserProfile& signedIn) const
{
    // A Google sign-in is known by its identity alone: until Google has answered, the page
    // waits, and whatever completes meanwhile is some other sign-in. Apple's brings none to
    // the page, so only a sign-in the page still waits for can be its own.
    switch (m_signInKind) {
    case SignInKind::Google: return isAccountOf(signedIn, m_lastGoogleProfile);
    case SignInKind::Apple: return !m_signInButtonEnabled;
    case SignInKind::None: break;
    }
    return false;
}

void LoginDialogBackend::onLoginCompleted(const services::FullUserProfile& userProfile)
{
    // The account handler also reports the refreshes of the rider already signed in: they
    // are not this page's sign-in, and a page whose own sign-in failed must go on saying so.
    if (!isThisPagesSignIn(userProfile))
        return;
    m_signInTimer->stop();
    // The browser has the focus by now; the rider should see the page finish.
    emit bringToFront();
    setSignInAddress(QString());
    setStatusText(LoginTexts::tr("Signing in completed successfully, getting profile picture."));
    fetchProfilePicture(userProfile);
}

void LoginDialogBackend::fetchProfilePicture(const services::FullUserProfile& signedIn)
{
    // Only the account of this page's Google sign-in gets its picture; an Apple sign-in
    // keeps its own.
    if (!isAccountOf(signedIn, m_lastGoogleProfile)) {
        finishSignIn();
        return;
    }
    const services::GoogleUserProfile owner = m_lastGoogleProfile;
    const QUrl picture = owner.picture;
    if (!network::isFollowableAddress(picture)) {
        // The address comes from outside: no local files, no other schemes, and plain http only
        // to the service's own hosts.
        qCWarning(lcNetwork).noquote() << "LoginDialogBackend: no picture fetched from"
                                       << (picture.isEmpty() ? QStringLiteral("an empty address")
                                                             : network::urlForLog(picture));
        storePicture(QImage(), owner);
        finishSignIn();
        return;
    }
    auto* network = new network::NetworkAccessManager(this, m_clock);
    QNetworkReply* reply = network->get(QNetworkRequest(picture));
    m_pictureReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, owner] { onProfilePictureReceived(reply, owner); });
}

void LoginDialogBackend::onProfilePictureReceived(QNetworkReply* reply, const services::GoogleUserProfile& owner)
{
    m_pictureReply = nullptr;
    const QImage picture = QImage::fromData(reply->readAll());
    if (picture.isNull())
        qCWarning(lcNetwork).noquote() << "LoginDialogBackend: no profile picture from"
                                       << network::urlForLog(reply->url()) << "--"
                                       << network::networkErrorName(reply->error());
    storePicture(picture, owner);
    finishSignIn();
    reply->deleteLater();
}

void LoginDialogBackend::storePicture(const QImage& picture, const services::GoogleUserProfile& owner)
{
    const services::FullUserProfile& current = m_accountHandler->userProfile();
    // Another rider may have signed in while the picture was on its way.
    if (!isAccountOf(current, owner)) {
        qCDebug(lcNetwork) << "LoginDialogBackend: profile picture arrived for a rider no longer signed in, dropped";
        return;
    }
    m_accountHandler->replaceUserProfile(
        services::FullUserProfile(current.apiUserProfile(), current.savedUserProfile().withPicture(picture)));
}

void LoginDialogBackend::finishSignIn()
{
    setStatusText(LoginTexts::tr("Signing in complete, this dialog will close automatically."));
    setOkButtonEnabled(true);
    m_clock.singleShot(util::time::fromMilliseconds(closeDelay.count()), this, [this] { emit shouldClose(); });
}

void LoginDialogBackend::onSignedOut()
{
    // Only a sign-in of the page's that has not ended yet is the page's to end: its picture is
    // nobody's now, and the page does not go on to say it is complete.
    QNetworkReply* reply = m_pictureReply;
    if (!reply)
        return;
    m_pictureReply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    m_signInKind = SignInKind::None;
    setOkButtonEnabled(true);
    showUnfinished();
}

void LoginDialogBackend::onSignInTimeout()
{
    if (m_signInButtonEnabled)
        return;
    showUnfinished();
}

void LoginDialogBackend::showUnfinished()
{
    setSignInButtonEnabled(true);
    setSignInAddress(QString());
    setStatusText(LoginTexts::tr("Sign-in didn't complete. You can try again, or close this window and sign in later."));
}

} // namespace velorin::dadozarev

#include "moc_logindialogbackend.cpp"
