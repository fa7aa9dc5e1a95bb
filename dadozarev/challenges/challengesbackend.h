#pragma once

#include "core/webendpoints.h"
#include "dadozarev/common/backendservices.h"
#include "dadozarev/shell/shellpages.h"
#include "model/reallifevideo.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>


namespace velorin::network {
class JsonReply;
}
namespace velorin::services {
class FullUserProfile;
}

namespace velorin::dadozarev {

// The challenges page and the view of one challenge. The page lists the service's
// challenges in three bands (live, upcoming, and those that ended in the last year), asked
// for only while the page is on screen and a rider is signed in, and then only when the list
// is missing, made stale by a saved ride or older than five minutes. The view shows one
// challenge with its totals, its rides (and whether the catalogue can ride them) and its two
// boards. A saved ride refreshes both, a change of rider starts both over.
class ChallengesBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList live READ live NOTIFY listChanged)
    Q_PROPERTY(QVariantList upcoming READ upcoming NOTIFY listChanged)
    Q_PROPERTY(QVariantList past READ past NOTIFY listChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // Nobody signed in: there is nothing to ask for, and the page says so.
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap challenge READ challenge NOTIFY detailChanged)
    Q_PROPERTY(QVariantList rides READ rides NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap fastest READ fastest NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap distance READ distance NOTIFY detailChanged)
    Q_PROPERTY(bool detailOpen READ detailOpen NOTIFY detailChanged)
    Q_PROPERTY(bool detailLoading READ detailLoading NOTIFY detailChanged)
    Q_PROPERTY(bool detailFailed READ detailFailed NOTIFY detailChanged)

public:
    static constexpr int listMaxAgeMs = 300000;
    static constexpr const char* listPath = network::apipath::challenges;

    // The services' account handler, web-API client and ride manager are used when filled in.
    explicit ChallengesBackend(const BackendServices& services, QObject* parent = nullptr);
    ~ChallengesBackend() override;

    QVariantList live() const { return m_live; }
    QVariantList upcoming() const { return m_upcoming; }
    QVariantList past() const { return m_past; }
    bool loading() const { return m_loading; }
    bool loaded() const { return m_list.loaded(); }
    // Only while nothing was loaded: a failed reload keeps the bands without the notice.
    bool failed() const { return m_list.failedWithNothingShown(); }
    QVariantMap challenge() const { return m_challenge; }
    QVariantList rides() const { return m_rides; }
    QVariantMap fastest() const { return m_fastest; }
    QVariantMap distance() const { return m_distance; }
    bool detailOpen() const { return m_detailOpen; }
    bool detailLoading() const { return m_detailLoading; }
    bool detailFailed() const { return m_detailFailed; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setActive(bool active);
    Q_INVOKABLE void openChallenge(int challengeId);
    Q_INVOKABLE void closeChallenge();
    // False, with an info line, when the catalogue has no such web ride.
    Q_INVOKABLE bool openRide(int rideId);
    Q_INVOKABLE void openUrl(const QString& url);

signals:
    void listChanged();
    void stateChanged();
    void detailChanged();
    void openRideRequested(const RealLifeVideo& rlv);

private:
    void applyRefreshPolicy();
    void onListReplyEnded(network::JsonReply* reply, bool abandoned);
    // A fresh view empties the view first; in place it keeps showing what it shows.
    void fetchChallenge(int challengeId, bool freshView);
    void onDetailReplyEnded(network::JsonReply* reply, bool abandoned);
    void dropDetailRequest();
    void onUserLoginCompleted(const services::FullUserProfile& profile);
    // The rider signed in now (0: nobody); another one than before drops the last one's data.
    void followRider(int riderId);
    void onActivitySaved();
    bool isSignedIn() const;
    QDate today() const;

    BackendServices m_services;
    QPointer<network::JsonReply> m_listReply;
    QPointer<network::JsonReply> m_detailReply;
    QVariantList m_live;
    QVariantList m_upcoming;
    QVariantList m_past;
    bool m_loading = false;
    bool m_active = false;
    PageFreshness m_list{listMaxAgeMs};
    bool m_detailStale = false;
    int m_riderId = 0;
    QVariantMap m_challenge;
    QVariantList m_rides;
    QVariantMap m_fastest;
    QVariantMap m_distance;
    bool m_detailOpen = false;
    bool m_detailLoading = false;
    bool m_detailFailed = false;
    // The challenge the view was opened for, shown or still on its way.
    int m_openChallengeId = 0;
};

} // namespace velorin::dadozarev
