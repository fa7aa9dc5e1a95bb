/*
 * Answers the pane's questions from the account handler and turns the rider's actions into
 * requests to it or to the web API client. Logins and sign-outs reported by the handler are passed
 * on as change signals, after which the properties are read afresh. Two operations finish later:
 * an account switch, tracked by a login result, and a change of activity sharing, tracked by a
 * network reply. Sharing changes run one at a time, with the latest choice held back together with
 * its account id until the running reply has ended.
 */
#include "dadozarev/settings/accountpanebackend.h"

#include "core/networkreply.h"
#include "services/userloginresult.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QBuffer>
#include <QVariantMap>

#include <utility>

namespace velorin::dadozarev {

AccountPaneBackend::AccountPaneBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this, [this] {
        emit profileChanged();
        emit activitySharingChanged();
        emit profilesChanged();
    });
    // A sign-out from anywhere empties the pane, this pane's own among them.
    connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoggedOut, this,
            &AccountPaneBackend::refreshAll);
}

AccountPaneBackend::~AccountPaneBackend()
{
    // A QPointer turns null once its object is gone, so these deletes do nothing when no request
    // is under way.
    delete m_sharingReply;
    delete m_switchLogin;
}

bool AccountPaneBackend::isLoggedIn() const
{
    return m_services.accountHandler->userProfile().isLoggedIn();
}

QString AccountPaneBackend::userEmail() const
{
    // Empty when signed out, even if the handler still holds a saved e-mail;
    // indexOfCurrentProfile() and selectProfile() rely on that to mean that no account is current.
    return isLoggedIn() ? m_services.accountHandler->userProfile().savedUserProfile().email() : QString();
}

QString AccountPaneBackend::userName() const
{
    return isLoggedIn() ? m_services.accountHandler->userProfile().userName() : QString();
}

QString AccountPaneBackend::userPictureDataUrl() const
{
    if (!isLoggedIn())
        return {};
    const QImage& picture = m_services.accountHandler->userProfile().savedUserProfile().picture();
    if (picture.isNull())
        return {};
    // The picture is encoded as PNG in memory, the buffer writing straight into this array, and
    // then carried inside the URL as base64 so that no file is needed. This happens on each read.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString AccountPaneBackend::signInButtonText() const
{
    return isLoggedIn() ? tr("Sign in as different user") : tr("Sign In");
}

QVariantList AccountPaneBackend::availableProfiles() const
{
    QVariantList profiles;
    for (const services::SavedUserProfile& profile : m_services.accountHandler->savedUserProfiles())
        profiles.append(QVariantMap{{QStringLiteral("email"), profile.email()}});
    return profiles;
}

int AccountPaneBackend::indexOfCurrentProfile() const
{
    const QString email = userEmail();
    // Stops here when signed out, so that a saved entry without an e-mail can't match the empty
    // text.
    if (email.isEmpty())
        return -1;
    const QList<services::SavedUserProfile> profiles = m_services.accountHandler->savedUserProfiles();
    for (qsizetype i = 0; i < profiles.size(); ++i) {
        if (profiles.at(i).email() == email)
            return int(i);
    }
    return -1;
}

bool AccountPaneBackend::profilePickerEnabled() const
{
    return !m_services.accountHandler->savedUserProfiles().isEmpty();
}

bool AccountPaneBackend::activitySharingEnabled() const
{
    return m_services.accountHandler->userProfile().activitySharing();
}

void AccountPaneBackend::notifyAfterLoginDialog()
{
    refreshAll();
}

void AccountPaneBackend::refreshAll()
{
    emit profileChanged();
    emit profilesChanged();
    emit activitySharingChanged();
}

void AccountPaneBackend::confirmSignOut()
{
    // The pane isn't refreshed here: the handler's userLoggedOut signal does that through
    // refreshAll().
    m_services.accountHandler->logout();
}

void AccountPaneBackend::requestSignIn()
{
    emit signInDialogRequested();
}

void AccountPaneBackend::requestSignOut()
{
    // Signs nobody out yet; it only passes on the e-mail for the question, and confirmSignOut()
    // does the work.
    emit signOutConfirmRequested(userEmail());
}

void AccountPaneBackend::setUserSwitchInProgress(bool inProgress)
{
    if (m_userSwitchInProgress == inProgress)
        return;
    m_userSwitchInProgress = inProgress;
    emit userSwitchInProgressChanged();
}

void AccountPaneBackend::selectProfile(int index)
{
    // A local copy of the list, because target below refers into it and must stay valid while
    // login() runs.
    const QList<services::SavedUserProfile> profiles = m_services.accountHandler->savedUserProfiles();
    if (index < 0 || index >= profiles.size())
        return;
    const services::SavedUserProfile& target = profiles.at(index);
    if (target.email() == userEmail())
        return;
    setUserSwitchInProgress(true);
    services::UserLoginResult* result = m_services.accountHandler->login(target);
    m_switchLogin = result;
    // The busy flag drops before a failure is announced. The profile signals go out after a
    // failure too, so that a picker already moved to the chosen entry can return to the account
    // that is really signed in.
    connect(result, &services::UserLoginResult::finished, this, [this, result] {
        result->deleteLater();
        setUserSwitchInProgress(false);
        if (!result->isLoggedIn())
            emit userSwitchFailed();
        emit profileChanged();
        emit activitySharingChanged();
    });
}

void AccountPaneBackend::setActivitySharing(bool enabled)
{
    // A later choice replaces one already waiting, so only the last is kept. The account id is
    // noted now because the rider may have switched accounts by the time the reply ends.
    if (m_sharingReply) {
        m_pendingSharing = enabled;
        m_pendingAccountId = m_services.accountHandler->userProfile().apiUserProfile().userId();
        return;
    }
    sendActivitySharing(enabled);
}

bool AccountPaneBackend::sendActivitySharing(bool enabled)
{
    const services::ApiUserProfile account = m_services.accountHandler->userProfile().apiUserProfile();
    // An id of zero or below counts as no account, and a flag that already has the wanted value
    // needs no request.
    if (account.userId() <= 0 || account.activitySharing() == enabled)
        return false;
    network::NetworkReply* reply = m_services.apiClient->saveUserInformation(account.userId(), enabled);
    m_sharingReply = reply;
    m_sharingAccountId = account.userId();
    connect(reply, &network::NetworkReply::finished, this,
            [this, reply, enabled] { onActivitySharingSaved(reply, enabled); });
    return true;
}

void AccountPaneBackend::onActivitySharingSaved(network::NetworkReply* reply, bool enabled)
{
    reply->deleteLater();
    // Cleared by hand because deleteLater() leaves the object alive for now; until the pointer is
    // null, setActivitySharing() would take the request as still running.
    m_sharingReply.clear();
    // After a sign-out or a switch the answer is about an account no longer shown: the
    // profile now held is another's and keeps its own flag.
    const int currentId = m_services.accountHandler->userProfile().apiUserProfile().userId();
    if (reply->isSuccessStatus() && currentId == m_sharingAccountId) {
        m_services.accountHandler->replaceApiUserProfile(
            m_services.accountHandler->userProfile().apiUserProfile().withActivitySharing(enabled));
    }
    // The rider may have changed the switch again while this request ran: that choice
    // goes out now, for the account it was made on, unless the service already holds it.
    const std::optional<bool> pending = std::exchange(m_pendingSharing, std::nullopt);
    // The comparison inside sendActivitySharing() sees the flag as just updated. With sharing off,
    // choosing on and then off sends the second request if the first succeeded, since on now
    // differs from off. If the first failed, the flag is still off, nothing is sent and the signal
    // below goes out.
    if (pending && m_pendingAccountId == currentId && sendActivitySharing(*pending))
        return;
    // Puts the switch back on what the service holds when the request failed.
    emit activitySharingChanged();
}

} // namespace velorin::dadozarev

#include "moc_accountpanebackend.cpp"
