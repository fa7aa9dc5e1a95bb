/*
 * Holds the home page's state and decides when the service is asked. The feed, the open article
 * and the Ride again check each have one pointer to the request in flight; it is cleared before a
 * request is aborted, so an answer that was given up cannot pass for the current one. Sign-ins,
 * saved rides and the page coming on screen all end in refreshIfDue. A feed answer is stored first
 * and then completed by rebuildCatalogueLists, which runs again when the catalogue, the ride flags
 * or the estimates change.
 */
#include "dadozarev/home/homebackend.h"

#include "core/logging.h"
#include "dadozarev/home/homerecords.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "dadozarev/shell/shellpages.h"
#include "importer/rideetaestimator.h"
#include "importer/ridemanager.h"
#include "services/jsonreplies.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QSet>

namespace velorin::dadozarev {

HomeBackend::HomeBackend(const BackendServices& services, util::RideImageProvider* images, util::FlagProvider* flags,
                         QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this, &HomeBackend::onUserLoginCompleted);
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, [this] { followRider(0); });
        // Set directly and not through followRider: there is no earlier rider's data to clear, and
        // m_active is still false, so nothing would be requested yet.
        m_riderId = signedInRiderId(account->userProfile());
    }
    if (network::VelorinApiClient* api = m_services.apiClient) {
        connect(api, &network::VelorinApiClient::activitySaved, this, [this] {
            // The mark comes before the call, which would otherwise find a recent feed not due.
            // Off screen or with a request out, the mark waits for the next refreshIfDue.
            m_feed.markStale();
            refreshIfDue();
        });
    }
    if (images)
        connect(images, &util::RideImageProvider::imageLoaded, this, &HomeBackend::imageReady);
    if (flags)
        connect(flags, &util::FlagProvider::flagLoaded, this, &HomeBackend::flagReady);
    if (util::RideManager* rides = m_services.rideManager) {
        connect(rides, &util::RideManager::webRidesChanged, this, &HomeBackend::rebuildCatalogueLists);
        connect(rides, &util::RideManager::rideFlagsChanged, this, &HomeBackend::rebuildCatalogueLists);
    }
    // Changed rider settings make the estimates anew.
    if (util::RideEtaEstimator* estimator = m_services.estimator)
        connect(estimator, &util::RideEtaEstimator::cleared, this, &HomeBackend::rebuildCatalogueLists);
    // The signals connected above only tell of later changes, so the name and the lists are read
    // once here.
    updateRiderName();
    rebuildCatalogueLists();
}

// The requests in flight are this object's children and go with it, unheard.
HomeBackend::~HomeBackend() = default;

QString HomeBackend::postPath(const QString& slug)
{
    // A slash is encoded too, which keeps the slug one segment of the path: "a/b c" becomes
    // "a%2Fb%20c".
    return QString::fromLatin1(postsPath) + QString::fromLatin1(QUrl::toPercentEncoding(slug));
}

bool HomeBackend::isSignedIn() const
{
    // The namespace is spelled out because the plain name would find this member, which takes no
    // argument, and hide the free function.
    return dadozarev::isSignedIn(m_services);
}

void HomeBackend::refreshIfDue()
{
    if (!m_active || m_homeReply || !m_feed.isDue(m_services.clockOrCurrent()) || !isSignedIn())
        return;
    // Cleared before sending, not on the answer: a ride saved in between sets the mark again, and
    // onHomeReplyFinished then asks once more.
    m_feed.clearStale();
    refresh();
}

void HomeBackend::setActive(bool active)
{
    m_active = active;
    // Off Home the rider picks a ride elsewhere; a Ride again check still out must not
    // open its own over that choice.
    if (!active)
        dropRideAgainCheck();
    // On leaving, m_active is already false and this does nothing; on coming back it catches up on
    // whatever became due meanwhile.
    refreshIfDue();
}

// Asks without regard to the feed's age or to m_active, unlike refreshIfDue. A request already out
// is left to finish, so two never run side by side.
void HomeBackend::refresh()
{
    network::VelorinApiClient* api = m_services.apiClient;
    if (m_homeReply || !api || !isSignedIn())
        return;
    m_homeReply = sendPageRequest<network::HomeReply>(
        *api, QString::fromLatin1(homePath), this,
        [this](network::HomeReply* reply, bool abandoned) { onHomeReplyFinished(reply, abandoned); });
    m_loading = true;
    emit stateChanged();
}

void HomeBackend::onHomeReplyFinished(network::HomeReply* reply, bool abandoned)
{
    reply->deleteLater();
    // A reply that is no longer the current one is freed and otherwise ignored: its rows may
    // belong to a rider who has left.
    if (reply != m_homeReply)
        return;
    // Cleared before the answer is handled, because refreshIfDue at the end sends nothing while
    // this pointer is set.
    m_homeReply = nullptr;
    m_loading = false;
    if (abandoned) {
        m_feed.markFailed();
        emit stateChanged();
        return;
    }

    const QJsonObject feedObject = reply->hasFailed() ? QJsonObject() : reply->json();
    if (feedObject.isEmpty()) {
        qCWarning(lcNetwork).noquote() << "Home:" << homePath << "failed --" << reply->statusCode()
                                       << reply->timingText();
        m_feed.markFailed();
        emit stateChanged();
        return;
    }

    home::Feed feed = home::feedFrom(feedObject);
    qCDebug(lcNetwork).noquote() << "Home: loaded" << feed.recentRides.size() << "recent rides,"
                                 << feed.challenges.size() << "live challenges," << feed.posts.size() << "posts ("
                                 << feed.rideAnnouncements << "ride announcements)";
    // These moves empty the parsed feed, so the log line that counts its rows has to stay above
    // them.
    m_recentRides = std::move(feed.recentRides);
    m_challenges = std::move(feed.challenges);
    m_posts = std::move(feed.posts);
    m_level = std::move(feed.level);
    m_explorer = std::move(feed.explorer);
    m_feed.accepted(m_services.clockOrCurrent());
    // Needs the new rows in place, since it reads their ride ids and fills in their facts. It
    // emits homeChanged only when there are recent rides or posts, so the signal below also covers
    // a feed with just challenges, level or explorer figures.
    rebuildCatalogueLists();
    emit homeChanged();
    emit stateChanged();
    // A ride saved while this request was on its way asks for one more.
    refreshIfDue();
}

void HomeBackend::rebuildCatalogueLists()
{
    QSet<int> recentlyRidden;
    QSet<int> wanted;
    for (const QVariant& row : std::as_const(m_recentRides)) {
        // A row without a ride id reads as 0, which is never looked up in the catalogue.
        const int id = row.toMap().value(QStringLiteral("rideID")).toInt();
        recentlyRidden.insert(id);
        if (id > 0)
            wanted.insert(id);
    }
    // A post's ride is looked up for its facts but not counted as ridden, so news about a ride
    // does not keep it out of the top-rated list.
    for (const QVariant& row : std::as_const(m_posts)) {
        const int id = row.toMap().value(QStringLiteral("rideID")).toInt();
        if (id > 0)
            wanted.insert(id);
    }
    static const std::vector<RealLifeVideo> noRoutes;
    // The rider's own estimate, the one the catalogue, the details and the start page show.
    home::RideSeconds riderSeconds;
    // Without an estimator the function stays empty, and rideCard falls back on the route's own
    // estimate.
    if (util::RideEtaEstimator* estimator = m_services.estimator)
        riderSeconds = [estimator](const RealLifeVideo& route) { return estimator->cachedEstimateSeconds(route); };
    home::CatalogueLists lists = home::catalogueLists(
        m_services.rideManager ? m_services.rideManager->webRides() : noRoutes, recentlyRidden, wanted, riderSeconds);
    // Only the cards are moved out; lists.routes has to stay filled for withFacts below.
    m_scheduledRides = std::move(lists.scheduledRides);
    m_scheduledCount = lists.scheduledCount;
    m_topRatedNotDone = std::move(lists.topRatedNotDone);
    m_heroRide = std::move(lists.heroRide);
    emit catalogueListsChanged();

    if (m_recentRides.isEmpty() && m_posts.isEmpty())
        return;
    const auto withFacts = [&lists](QVariantList& rows) {
        for (QVariant& row : rows) {
            QVariantMap map = row.toMap();
            const auto found = lists.routes.constFind(map.value(QStringLiteral("rideID")).toInt());
            // A ride the catalogue does not hold gets null, which blanks its facts, so a row never
            // keeps those of an earlier catalogue.
            home::addCatalogueFacts(map, found == lists.routes.constEnd() ? nullptr : &found.value());
            row = std::move(map);
        }
    };
    withFacts(m_recentRides);
    withFacts(m_posts);
    emit homeChanged();
}

void HomeBackend::onUserLoginCompleted(const services::FullUserProfile& profile)
{
    followRider(signedInRiderId(profile));
}

void HomeBackend::followRider(int riderId)
{
    // A sign-out takes the rider's feed as another rider's sign-in does.
    if (riderId != m_riderId) {
        clearRiderData();
        m_riderId = riderId;
    }
    // Runs for the same rider too, whose feed is kept: the name may have changed, and a feed that
    // is due is asked for.
    updateRiderName();
    refreshIfDue();
}

void HomeBackend::clearRiderData()
{
    if (network::HomeReply* reply = m_homeReply) {
        // The pointer is cleared and the connections are cut before the abort, so nothing it
        // signals reaches this object. The handler that would free the reply no longer runs, hence
        // deleteLater here.
        m_homeReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_recentRides.clear();
    m_challenges.clear();
    m_level.clear();
    m_explorer.clear();
    m_feed.forget();
    // onHomeReplyFinished, which normally ends the loading state, was disconnected with the
    // request.
    m_loading = false;
    // Its answer would open a ride for the rider who left.
    dropRideAgainCheck();
    emit homeChanged();
    emit stateChanged();
}

void HomeBackend::updateRiderName()
{
    const QString name = m_services.accountHandler ? m_services.accountHandler->userProfile().userName().trimmed()
                                                   : QString();
    if (name == m_riderName)
        return;
    m_riderName = name;
    emit riderNameChanged();
}

RealLifeVideo HomeBackend::findWebRide(int rideId) const
{
    return m_services.rideManager ? m_services.rideManager->findWebRide(rideId) : RealLifeVideo();
}

void HomeBackend::logNotInCatalogue(int rideId) const
{
    qCInfo(lcGui) << "Home: ride" << rideId << "is not in the catalogue (yet) -- not opened";
}

bool HomeBackend::openRide(int rideId)
{
    const RealLifeVideo route = findWebRide(rideId);
    // An unknown ride returns before the check is dropped: nothing opens, so a Ride again check
    // still out keeps its turn.
    if (!route.isValid()) {
        logNotInCatalogue(rideId);
        return false;
    }
    // The rider chose this ride; a Ride again check still out must not open its own over it.
    dropRideAgainCheck();
    emit openRideRequested(route);
    return true;
}

// True means that the ride opens now or once the check has ended; false, that the catalogue does
// not have it.
bool HomeBackend::rideAgain(int rideId)
{
    const RealLifeVideo route = findWebRide(rideId);
    if (!route.isValid()) {
        logNotInCatalogue(rideId);
        return false;
    }
    // A second press on the same ride waits for the check already out; a press on another
    // ride is the rider's newer choice, and the older check must not open its ride over it.
    if (m_rideAgainCheck && m_rideAgainRideId == rideId)
        return true;
    dropRideAgainCheck();
    network::VelorinApiClient* api = m_services.apiClient;
    // An unfinished ride is a rider's: with nobody signed in there is none to ask for.
    if (!route.isWebRide() || !api || !isSignedIn()) {
        emit openRideRequested(route);
        return true;
    }
    network::ResumeRideReply* reply = api->requestResumableRide(route);
    reply->setParent(this);
    m_rideAgainCheck = reply;
    m_rideAgainRideId = rideId;
    // The route is captured by value, as the catalogue may change before the answer. No test for a
    // replaced reply is needed, because dropRideAgainCheck disconnects it.
    connect(reply, &network::NetworkReply::finished, this, [this, reply, route] {
        reply->deleteLater();
        // Cleared before the signals, so a listener that calls openRide or rideAgain does not
        // abort a finished check.
        m_rideAgainCheck = nullptr;
        if (reply->hasResumableRide()) {
            qCInfo(lcGui) << "Home: Ride again" << route.id() << "has an unfinished ride -- opening it on Rides";
            emit openRideInRidesRequested(route);
        } else {
            emit openRideRequested(route);
        }
    });
    // Without an answer nobody knows of an unfinished ride, so the press still leads to the start
    // page.
    connect(reply, &network::NetworkReply::abandoned, this, [this, reply, route] {
        reply->deleteLater();
        m_rideAgainCheck = nullptr;
        emit openRideRequested(route);
    });
    return true;
}

// Leaves m_rideAgainRideId alone, since it is read only while a check is out.
void HomeBackend::dropRideAgainCheck()
{
    if (network::ResumeRideReply* reply = m_rideAgainCheck) {
        m_rideAgainCheck = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HomeBackend::openUrl(const QString& url)
{
    openMakerSitePage(m_services, url);
}

void HomeBackend::dropArticleRequest()
{
    if (network::PostReply* reply = m_articleReply) {
        m_articleReply = nullptr;
        // The connections stay, unlike in the other two drops: onArticleReplyFinished frees the
        // reply and, finding it is not the current one, changes nothing else.
        reply->abort();
    }
}

void HomeBackend::openArticle(const QString& slug)
{
    network::VelorinApiClient* api = m_services.apiClient;
    if (slug.isEmpty() || !api || !isSignedIn())
        return;
    dropArticleRequest();
    // The rider reads now: a Ride again check still out must not open its ride over the post.
    dropRideAgainCheck();
    m_articleReply = sendPageRequest<network::PostReply>(
        *api, postPath(slug), this,
        [this](network::PostReply* reply, bool abandoned) { onArticleReplyFinished(reply, abandoned); });
    // The last post is taken away at once, so it is not shown under the new one's loading state.
    m_article.clear();
    m_articleOpen = true;
    m_articleLoading = true;
    m_articleFailed = false;
    emit articleChanged();
}

void HomeBackend::onArticleReplyFinished(network::PostReply* reply, bool abandoned)
{
    reply->deleteLater();
    if (reply != m_articleReply)
        return;
    m_articleReply = nullptr;
    m_articleLoading = false;
    // The condition covers both tests, as || binds tighter than ?:, so an abandoned reply is not
    // read at all.
    const QJsonObject post = abandoned || reply->hasFailed() ? QJsonObject() : reply->json();
    if (post.isEmpty()) {
        // A lost request ends the same way, only without a word.
        if (!abandoned)
            qCWarning(lcNetwork) << "Home: article failed --" << reply->statusCode();
        // m_articleOpen stays true, so the page can show the failure until closeArticle.
        m_articleFailed = true;
        emit articleChanged();
        return;
    }
    m_article = home::articleMap(post);
    emit articleChanged();
}

void HomeBackend::closeArticle()
{
    // Dropped first: a late answer then no longer matches m_articleReply and cannot fill the
    // closed article.
    dropArticleRequest();
    m_article.clear();
    m_articleLoading = false;
    m_articleFailed = false;
    m_articleOpen = false;
    emit articleChanged();
}

} // namespace velorin::dadozarev

#include "moc_homebackend.cpp"
