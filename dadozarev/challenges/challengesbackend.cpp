/*
 * Loads the challenge list and the open challenge through two separate requests and turns each
 * answer into the maps and lists the pages bind to. Page activation, sign-in, a saved ride and a
 * finished list load lead to applyRefreshPolicy, which decides whether anything is due; refresh
 * and openChallenge ask directly. m_listReply and m_detailReply hold the one request of each kind
 * whose answer still counts, and a reply that ends without matching its member is dropped unread.
 * A change of rider clears both kinds of data before asking anew.
 */
#include "dadozarev/challenges/challengesbackend.h"

#include "core/logging.h"
#include "dadozarev/challenges/challengerecords.h"
#include "dadozarev/shell/shellpages.h"
#include "importer/ridemanager.h"
#include "services/jsonreplies.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

namespace velorin::dadozarev {

ChallengesBackend::ChallengesBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this,
                &ChallengesBackend::onUserLoginCompleted);
        // Signing out is followed as a change to rider 0, so it clears data on the same path as a
        // switch of rider.
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, [this] { followRider(0); });
        // A rider already signed in is recorded here, so a later login of the same rider does not
        // look like a switch and empty the pages.
        m_riderId = signedInRiderId(account->userProfile());
    }
    if (network::VelorinApiClient* api = m_services.apiClient)
        connect(api, &network::VelorinApiClient::activitySaved, this, &ChallengesBackend::onActivitySaved);
}

// The requests in flight are this object's children and go with it, unheard.
ChallengesBackend::~ChallengesBackend() = default;

bool ChallengesBackend::isSignedIn() const
{
    return dadozarev::isSignedIn(m_services);
}

QDate ChallengesBackend::today() const
{
    // The same clock judges the list's age, so a clock filled into the services moves the dates
    // and the refresh together.
    return util::time::localDate(m_services.clockOrCurrent().now());
}

void ChallengesBackend::setActive(bool active)
{
    // Leaving the page cancels nothing: a request on its way still ends and fills the members,
    // while the policy starts no new one until the page is active again.
    m_active = active;
    applyRefreshPolicy();
}

void ChallengesBackend::applyRefreshPolicy()
{
    if (!m_active || !isSignedIn())
        return;
    if (m_detailStale && m_detailOpen && !m_detailReply) {
        m_detailStale = false;
        // The id is taken from the map on screen, which gives 0 while it is empty, so only a
        // challenge already shown is reloaded in place.
        const int shown = m_challenge.value(QStringLiteral("challengeID")).toInt();
        if (shown > 0)
            fetchChallenge(shown, false);
    }
    if (!m_listReply && m_list.isDue(m_services.clockOrCurrent())) {
        // Cleared before the request goes out, so a ride saved while it runs can mark the list
        // stale again.
        m_list.clearStale();
        refresh();
    }
}

void ChallengesBackend::refresh()
{
    network::VelorinApiClient* api = m_services.apiClient;
    // One list request at a time: a second call while one is running does nothing. The list's age
    // is not looked at here, so a direct call reloads even a recent list.
    if (m_listReply || !api || !isSignedIn())
        return;
    m_listReply = sendPageRequest<network::JsonReply>(
        *api, QString::fromLatin1(listPath), this,
        [this](network::JsonReply* reply, bool abandoned) { onListReplyEnded(reply, abandoned); });
    m_loading = true;
    emit stateChanged();
}

void ChallengesBackend::onListReplyEnded(network::JsonReply* reply, bool abandoned)
{
    // Deletion waits for the event loop, so the status and JSON can still be read below.
    reply->deleteLater();
    if (reply != m_listReply)
        return;
    m_listReply = nullptr;
    m_loading = false;
    if (abandoned) {
        m_list.markFailed();
        emit stateChanged();
        return;
    }

    const QJsonObject list = reply->hasFailed() ? QJsonObject()
                                                : reply->json().value(QLatin1String("challenges")).toObject();
    // An answer without a "challenges" object, or with an empty one, counts as a failure too. The
    // bands loaded earlier are left as they are.
    if (list.isEmpty()) {
        qCWarning(lcNetwork) << "Challenges: list failed --" << reply->statusCode();
        m_list.markFailed();
        emit stateChanged();
        return;
    }
    challenges::Bands bands = challenges::bandsFrom(list, today());
    m_live = std::move(bands.live);
    m_upcoming = std::move(bands.upcoming);
    m_past = std::move(bands.past);
    qCDebug(lcNetwork) << "Challenges: loaded" << m_live.size() << "live," << m_upcoming.size() << "upcoming,"
                       << m_past.size() << "past (last year)";
    m_list.accepted(m_services.clockOrCurrent());
    emit listChanged();
    emit stateChanged();
    // While m_listReply was set the policy could not start another load, so a ride saved meanwhile
    // gets its turn now. The failure paths return before this point, so a failing service is not
    // asked again in a loop.
    applyRefreshPolicy();
}

void ChallengesBackend::openChallenge(int challengeId)
{
    fetchChallenge(challengeId, true);
}

void ChallengesBackend::fetchChallenge(int challengeId, bool freshView)
{
    network::VelorinApiClient* api = m_services.apiClient;
    // Checked before anything changes: a refused call leaves the view and a running request
    // untouched.
    if (challengeId <= 0 || !api || !isSignedIn())
        return;
    // Only the latest challenge asked for may fill the view. Opening 7 and then 9 drops the
    // request for 7, so its late answer cannot replace 9.
    dropDetailRequest();
    // A reply lost on the way ends the fetch as a failed one, so the view never waits on it.
    m_detailReply = sendPageRequest<network::JsonReply>(
        *api, QString::fromLatin1(network::apipath::challenge).arg(challengeId), this,
        [this](network::JsonReply* reply, bool abandoned) { onDetailReplyEnded(reply, abandoned); });
    m_openChallengeId = challengeId;
    if (!freshView)
        return;
    m_challenge.clear();
    m_rides.clear();
    m_fastest.clear();
    m_distance.clear();
    m_detailOpen = true;
    m_detailLoading = true;
    m_detailFailed = false;
    emit detailChanged();
}

void ChallengesBackend::onDetailReplyEnded(network::JsonReply* reply, bool abandoned)
{
    reply->deleteLater();
    if (reply != m_detailReply)
        return;
    m_detailReply = nullptr;
    m_detailLoading = false;

    const QJsonObject object = abandoned || reply->hasFailed()
        ? QJsonObject()
        : reply->json().value(QLatin1String("challenge")).toObject();
    if (object.isEmpty()) {
        if (!abandoned)
            qCWarning(lcNetwork) << "Challenges: detail failed --" << reply->statusCode();
        // An earlier version still shown stays, without the failure notice.
        m_detailFailed = m_challenge.isEmpty();
        emit detailChanged();
        return;
    }

    util::RideManager* rideManager = m_services.rideManager;
    // Without a ride manager each ride gets a default route, and the challenge is still shown.
    challenges::Detail detail = challenges::detailFrom(object, today(), [rideManager](int rideId) {
        return rideManager ? rideManager->findWebRide(rideId) : RealLifeVideo();
    });
    m_rides = std::move(detail.rides);
    m_challenge = std::move(detail.challenge);
    m_fastest = std::move(detail.fastest);
    m_distance = std::move(detail.distance);
    m_detailFailed = false;
    qCDebug(lcNetwork) << "Challenges: opened" << m_challenge.value(QStringLiteral("challengeID")).toInt() << "--"
                       << m_rides.size() << "rides," << m_fastest.value(QStringLiteral("riders")).toInt()
                       << "riders on the board";
    emit detailChanged();
}

void ChallengesBackend::dropDetailRequest()
{
    if (network::JsonReply* reply = m_detailReply) {
        // Cleared before abort(): if aborting ends the reply, onDetailReplyEnded finds it no
        // longer current and only disposes of it.
        m_detailReply = nullptr;
        reply->abort();
    }
}

void ChallengesBackend::closeChallenge()
{
    // Dropped first, so that no late answer fills the view again after it was closed.
    dropDetailRequest();
    m_challenge.clear();
    m_rides.clear();
    m_fastest.clear();
    m_distance.clear();
    m_detailStale = false;
    m_detailLoading = false;
    m_detailFailed = false;
    m_detailOpen = false;
    m_openChallengeId = 0;
    emit detailChanged();
}

void ChallengesBackend::onUserLoginCompleted(const services::FullUserProfile& profile)
{
    followRider(signedInRiderId(profile));
}

void ChallengesBackend::followRider(int riderId)
{
    // The boards and rides shown are the rider's: a sign-out takes them as a switch does.
    if (riderId == m_riderId) {
        applyRefreshPolicy();
        return;
    }
    // m_openChallengeId rather than the shown map, so a challenge still loading for the last rider
    // is reopened as well.
    const int reopen = m_detailOpen ? m_openChallengeId : 0;
    if (network::JsonReply* reply = m_listReply) {
        m_listReply = nullptr;
        // Its connections to this object are cut before the abort, so the reply is deleted here
        // instead of counting on onListReplyEnded.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    dropDetailRequest();
    m_live.clear();
    m_upcoming.clear();
    m_past.clear();
    m_list.forget();
    m_loading = false;
    m_detailStale = false;
    emit listChanged();
    emit stateChanged();
    m_riderId = riderId;
    if (reopen > 0) {
        // With nobody signed in this returns at once, and m_detailReply stays null after the drop
        // above; that is how the next check knows nothing is loading.
        fetchChallenge(reopen, true);
        // The last rider's challenge is not left on screen for someone who cannot load it.
        if (!m_detailReply)
            closeChallenge();
    }
    applyRefreshPolicy();
}

void ChallengesBackend::onActivitySaved()
{
    // The marks outlast a page that is off screen: the policy does nothing then, and
    // setActive(true) picks them up.
    m_list.markStale();
    if (m_detailOpen)
        m_detailStale = true;
    applyRefreshPolicy();
}

bool ChallengesBackend::openRide(int rideId)
{
    // Looked up again instead of using the loaded rows, so a ride that joined the catalogue after
    // the challenge was loaded can be opened.
    const RealLifeVideo route = m_services.rideManager ? m_services.rideManager->findWebRide(rideId) : RealLifeVideo();
    if (!route.isValid()) {
        qCInfo(lcGui) << "Challenges: ride" << rideId << "is not in the catalogue (yet) -- not opened";
        return false;
    }
    emit openRideRequested(route);
    return true;
}

void ChallengesBackend::openUrl(const QString& url)
{
    openMakerSitePage(m_services, url);
}

} // namespace velorin::dadozarev

#include "moc_challengesbackend.cpp"
