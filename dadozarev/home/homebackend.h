#pragma once

#include "core/webendpoints.h"
#include "dadozarev/common/backendservices.h"
#include "dadozarev/shell/shellpages.h"
#include "model/reallifevideo.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>


namespace velorin::network {
class HomeReply;
class PostReply;
class ResumeRideReply;
}
namespace velorin::services {
class FullUserProfile;
}
namespace velorin::util {
class FlagProvider;
class RideImageProvider;
}

namespace velorin::dadozarev {

// The home page: the rider's greeting; the service's home feed (recent rides, live
// challenges, news, the rider's level and explorer figures), asked for only while the page
// is on screen and a rider is signed in, and then only when it is missing, made stale by a
// saved ride or older than five minutes; the scheduled, top-rated and hero rides drawn from
// the catalogue in memory, with the rider's ride-time estimates; opening a route, riding one again and the maker's pages; one news
// post read in the app; and the picture stores' notices that a picture has landed.
class HomeBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList recentRides READ recentRides NOTIFY homeChanged)
    Q_PROPERTY(QVariantList challenges READ challenges NOTIFY homeChanged)
    Q_PROPERTY(QVariantList posts READ posts NOTIFY homeChanged)
    Q_PROPERTY(QVariantMap level READ level NOTIFY homeChanged)
    Q_PROPERTY(QVariantMap explorer READ explorer NOTIFY homeChanged)
    Q_PROPERTY(QVariantList scheduledRides READ scheduledRides NOTIFY catalogueListsChanged)
    Q_PROPERTY(int scheduledCount READ scheduledCount NOTIFY catalogueListsChanged)
    Q_PROPERTY(QVariantList topRatedNotDone READ topRatedNotDone NOTIFY catalogueListsChanged)
    Q_PROPERTY(QVariantMap heroRide READ heroRide NOTIFY catalogueListsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString riderName READ riderName NOTIFY riderNameChanged)
    Q_PROPERTY(QVariantMap article READ article NOTIFY articleChanged)
    Q_PROPERTY(bool articleOpen READ articleOpen NOTIFY articleChanged)
    Q_PROPERTY(bool articleLoading READ articleLoading NOTIFY articleChanged)
    Q_PROPERTY(bool articleFailed READ articleFailed NOTIFY articleChanged)

public:
    static constexpr int feedMaxAgeMs = 300000;
    static constexpr const char* homePath = network::apipath::home;
    static constexpr char postsPath[] = "/api/user/posts/";

    // The services' account handler, web-API client, ride manager and ride-time estimator are
    // used when filled in; either picture store may be missing, and then its notices are not
    // relayed.
    HomeBackend(const BackendServices& services, util::RideImageProvider* images, util::FlagProvider* flags,
                QObject* parent = nullptr);
    ~HomeBackend() override;

    QVariantList recentRides() const { return m_recentRides; }
    QVariantList challenges() const { return m_challenges; }
    QVariantList posts() const { return m_posts; }
    QVariantMap level() const { return m_level; }
    QVariantMap explorer() const { return m_explorer; }
    QVariantList scheduledRides() const { return m_scheduledRides; }
    int scheduledCount() const { return m_scheduledCount; }
    QVariantList topRatedNotDone() const { return m_topRatedNotDone; }
    QVariantMap heroRide() const { return m_heroRide; }
    bool loading() const { return m_loading; }
    bool loaded() const { return m_feed.loaded(); }
    // Only while nothing was loaded: a failed reload keeps the old feed without the notice.
    bool failed() const { return m_feed.failedWithNothingShown(); }
    QString riderName() const { return m_riderName; }
    QVariantMap article() const { return m_article; }
    bool articleOpen() const { return m_articleOpen; }
    bool articleLoading() const { return m_articleLoading; }
    bool articleFailed() const { return m_articleFailed; }

    // The path of a post: its slug with every byte outside the unreserved characters
    // percent-encoded.
    static QString postPath(const QString& slug);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setActive(bool active);
    // False, with an info line, when the catalogue has no such web ride.
    Q_INVOKABLE bool openRide(int rideId);
    // A web ride opens on the rides page when the rider left it unfinished, else on the ride
    // start page; one check at a time. A check still out when another rider signs in, the
    // rider opens another ride or a news post, or leaves Home opens nothing.
    Q_INVOKABLE bool rideAgain(int rideId);
    Q_INVOKABLE void openUrl(const QString& url);
    Q_INVOKABLE void openArticle(const QString& slug);
    Q_INVOKABLE void closeArticle();

public slots:
    // Draws the scheduled, top-rated and hero rides again from the catalogue and gives the
    // feed's rows their catalogue facts.
    void rebuildCatalogueLists();

signals:
    void homeChanged();
    void catalogueListsChanged();
    void stateChanged();
    void riderNameChanged();
    void articleChanged();
    void openRideRequested(const RealLifeVideo& rlv);
    void openRideInRidesRequested(const RealLifeVideo& rlv);
    void imageReady(const QUrl& url);
    void flagReady(const QString& country);

private:
    void refreshIfDue();
    void onHomeReplyFinished(network::HomeReply* reply, bool abandoned);
    void onArticleReplyFinished(network::PostReply* reply, bool abandoned);
    void onUserLoginCompleted(const services::FullUserProfile& profile);
    // The rider signed in now (0: nobody); another one than before drops the last one's feed.
    void followRider(int riderId);
    void clearRiderData();
    void updateRiderName();
    bool isSignedIn() const;
    void dropArticleRequest();
    void dropRideAgainCheck();
    RealLifeVideo findWebRide(int rideId) const;
    void logNotInCatalogue(int rideId) const;

    BackendServices m_services;
    QPointer<network::HomeReply> m_homeReply;
    QPointer<network::PostReply> m_articleReply;
    QVariantList m_recentRides;
    QVariantList m_challenges;
    QVariantList m_posts;
    QVariantMap m_level;
    QVariantMap m_explorer;
    QVariantList m_scheduledRides;
    int m_scheduledCount = 0;
    QVariantList m_topRatedNotDone;
    QVariantMap m_heroRide;
    bool m_loading = false;
    bool m_active = false;
    PageFreshness m_feed{feedMaxAgeMs};
    int m_riderId = 0;
    QPointer<network::ResumeRideReply> m_rideAgainCheck;
    int m_rideAgainRideId = 0;
    QString m_riderName;
    QVariantMap m_article;
    bool m_articleOpen = false;
    bool m_articleLoading = false;
    bool m_articleFailed = false;
};

} // namespace velorin::dadozarev
