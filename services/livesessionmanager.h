#pragma once

#include "core/clock.h"
#include "model/activitysample.h"
#include "model/competitor.h"
#include "model/livecompetitorserversample.h"
#include "model/liveserversample.h"
#include "model/livesession.h"
#include "services/userprofile.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velorin::network {

class VlNxLiveClient;

// The rider's own ride as the live server knows it while a catalogue ride runs.
struct LiveActivity {
    LiveActivity(int rideId, double riderWeight) : rideId(rideId), riderWeight(riderWeight) {}

    int rideId = 0;
    double riderWeight = 0.0;
    // Thinned to about one sample per 10 s, oldest first: what a reconnection resends.
    std::vector<model::ActivitySample> samples;
    std::map<std::int64_t, Competitor> competitors;
};

// The application's view of the live server: who is online on which ride, who rides the
// rider's ride with them, and the rider's own activity and positions going out.
class LiveSessionManager : public QObject {
    Q_OBJECT

public:
    // The client is not owned; it may be deleted before the manager, after which nothing
    // more is sent. The signed-in rider's id tells of sign-outs, which are not announced;
    // without it, the rider of the last sign-in stays the rider.
    explicit LiveSessionManager(VlNxLiveClient* client, QObject* parent = nullptr,
                                const util::time::Clock& clock = util::time::currentClock(),
                                std::function<std::int32_t()> signedInUserId = {});

    std::vector<model::LiveSession> sessions() const;
    std::vector<Competitor> competitors() const;
    int nrOfSessionsForRide(int rideId) const;
    std::vector<model::LiveCompetitorServerSample> currentPositionsForRide(int rideId) const;

    // The date is the day of the ride, taken from the caller's clock. The id is the one handed
    // to the session when it was first met, kept for the run, so a rider stays one competitor
    // on the start screen, in the ride and across reconnections; empty once the live ids are
    // used up.
    std::optional<Competitor> makeLiveCompetitor(const model::LiveSession& session, double weight, QDate date);
    static std::vector<model::LiveServerSample> historicalSamplesFromJson(const QJsonObject& object,
                                                                         std::int64_t sessionId,
                                                                         std::chrono::milliseconds serverTimeOffset);
    // Empty when there are no samples: the message then carries no history at all.
    static std::optional<QJsonObject> historicalSamplesJson(const std::vector<model::ActivitySample>& samples,
                                                            util::time::TimestampType now,
                                                            std::chrono::milliseconds serverTimeOffset);
    static QJsonObject sampleJson(const model::ActivitySample& sample, std::chrono::milliseconds serverTimeOffset);
    static QString toServerTimeText(util::time::TimestampType timestamp, std::chrono::milliseconds serverTimeOffset);
    static QJsonObject liveEnvelope(const QJsonObject& payload);

signals:
    void liveSessionsChanged(const std::vector<velorin::model::LiveSession>& liveSessions);
    void samplesReceived(const std::vector<velorin::model::LiveCompetitorServerSample>& samples);
    void competitorsChanged(const std::vector<Competitor>& competitors);
    void competitorAdded(const Competitor& competitor,
                         const std::vector<velorin::model::LiveServerSample>& historicalSamples);
    void competitorRemoved(const Competitor& competitor);
    void nrOfSessionsForRideChanged(int rideId, int nrOfSessions);
    // A current-positions reply arrived, or riders of the last one left its ride.
    void currentPositionsReceived(int rideId, const std::vector<velorin::model::LiveCompetitorServerSample>& samples);

public slots:
    void onUserProfileChanged(const velorin::services::FullUserProfile& userProfile);
    void setActivityStarted(int rideId, double riderWeight);
    void setUpdatedSample(const velorin::model::ActivitySample& sample);
    void setCurrentActivityEnded();
    void requestCurrentPositionsOnRide(int rideId);
    void onConnected();
    void onDisconnected();
    void onServerTimeOffsetReceived(std::chrono::milliseconds serverTimeOffset);
    void onLiveMessageReceived(const QJsonObject& payload);
    void sendUserInformation();
    void sendActivityStarted();
    void sendLastSample();
    void sendActivityEnded();

private:
    void send(const QJsonObject& payload);
    // Drops the rider of the last sign-in, and their activity, once they are no longer the
    // one signed in; true when it did.
    bool forgetRiderWhoLeft();
    bool isOwnSession(const model::LiveSession& session) const;
    void onUpdate(const QJsonObject& payload);
    void onAllSessions(const QJsonObject& payload);
    void onSessionRemoved(const QJsonObject& payload);
    void onSessionAdded(const QJsonObject& payload);
    void onSessionUpdated(const QJsonObject& payload);
    void onCompetitorAdded(const QJsonObject& payload);
    void onCompetitorRemoved(const QJsonObject& payload);
    void onCurrentPositionsReply(const QJsonObject& payload);
    void clearSessions();
    void forgetOwnSessions();
    // The last positions answer stands for who rides its ride now: the riders who left the
    // ride leave it too, which the answer's listeners hear as a new answer.
    void dropPositions(const std::function<bool(std::int64_t sessionId)>& left);
    void dropPositionsOf(std::int64_t sessionId);
    void dropPositionsOfRidersElsewhere(const model::LiveSession& session);
    void removeAllCompetitors();
    void clearLatestSamples();

    // Guarded: the application state deletes the client at exit while the manager lives on.
    QPointer<VlNxLiveClient> m_client;
    const util::time::Clock& m_clock;
    std::function<std::int32_t()> m_signedInUserId;
    QString m_username;
    std::int32_t m_userId = 0;
    bool m_activitySharingEnabled = false;
    bool m_webRidingEnabled = false;
    std::optional<LiveActivity> m_currentActivity;
    int m_positionsRideId = 0;
    std::vector<model::LiveCompetitorServerSample> m_currentPositions;
    std::map<std::int64_t, model::LiveSession> m_sessionsById;
    std::map<std::int64_t, std::int32_t> m_liveIdsBySession;
    bool m_serverTimeOffsetReceived = false;
    std::chrono::milliseconds m_serverTimeOffset{0};
};

} // namespace velorin::network
