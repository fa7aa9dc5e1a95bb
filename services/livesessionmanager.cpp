/*
 * Mirrors the live server's sessions, competitors and positions, and reports the rider's own ride
 * to it. Incoming payloads go through onLiveMessageReceived to one handler per type; competitors
 * and positions are resolved through m_sessionsById, so a session must be known before either can
 * show. Handlers change the session map before they emit, so a slot that asks back sees the new
 * sessions. Times are local inside: the server offset is subtracted on the way in and added on the
 * way out. The ride's samples outlive a lost connection, and onConnected sends them again.
 */
#include "services/livesessionmanager.h"

#include "core/buildversion.h"
#include "core/logging.h"
#include "core/timeformat.h"
#include "model/livejson.h"
#include "services/vlnxliveclient.h"

#include <QJsonArray>
#include <QSysInfo>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace velorin::network {

namespace {

namespace vtime = util::time;
using model::LiveServerSample;
using model::LiveSession;

// A sample is kept for good only when it comes this long after the one before the last.
constexpr std::int64_t keptSampleSpacingTicks = 10 * vtime::ticksPerSecond;
// A reconnection resends at most this much of the rider's ride.
constexpr std::int64_t historyWindowTicks = 4LL * 3600 * vtime::ticksPerSecond;

// The offset is server minus local: a server time of 12:00:05 with an offset of 5000 ms is
// 12:00:00 here.
vtime::TimestampType toLocal(vtime::TimestampType serverTime, std::chrono::milliseconds offset)
{
    return serverTime - vtime::fromMilliseconds(offset.count());
}

QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

// Without a client nothing is received and send drops every message. Without signedInUserId,
// forgetRiderWhoLeft can't tell that a rider has left and keeps the last one.
LiveSessionManager::LiveSessionManager(VlNxLiveClient* client, QObject* parent, const vtime::Clock& clock,
                                       std::function<std::int32_t()> signedInUserId)
    : QObject(parent), m_client(client), m_clock(clock), m_signedInUserId(std::move(signedInUserId))
{
    if (client) {
        connect(client, &VlNxLiveClient::connected, this, &LiveSessionManager::onConnected);
        connect(client, &VlNxLiveClient::disconnected, this, &LiveSessionManager::onDisconnected);
        connect(client, &VlNxLiveClient::serverTimeOffsetChanged, this,
                &LiveSessionManager::onServerTimeOffsetReceived);
        connect(client, &VlNxLiveClient::liveMessageReceived, this, &LiveSessionManager::onLiveMessageReceived);
    }
}

std::vector<LiveSession> LiveSessionManager::sessions() const
{
    std::vector<LiveSession> result;
    result.reserve(m_sessionsById.size());
    for (const auto& [id, session] : m_sessionsById) {
        result.push_back(session);
    }
    return result;
}

// Competitors belong to the running activity, so the list is empty when none runs.
std::vector<Competitor> LiveSessionManager::competitors() const
{
    std::vector<Competitor> result;
    if (m_currentActivity) {
        for (const auto& [id, competitor] : m_currentActivity->competitors) {
            result.push_back(competitor);
        }
    }
    return result;
}

// A session on no ride compares as ride 0, so asking for 0 counts the sessions without a ride.
int LiveSessionManager::nrOfSessionsForRide(int rideId) const
{
    int count = 0;
    for (const auto& [id, session] : m_sessionsById) {
        if (session.rideId().value_or(0) == rideId) {
            ++count;
        }
    }
    return count;
}

// Only the latest reply is kept; asking for another ride gives an empty list, not an older answer.
std::vector<model::LiveCompetitorServerSample> LiveSessionManager::currentPositionsForRide(int rideId) const
{
    return rideId == m_positionsRideId ? m_currentPositions : std::vector<model::LiveCompetitorServerSample>{};
}

// Gives a session the same competitor id each time it is asked for, so a rider who leaves and
// returns, or shows up in a positions reply, is still the same competitor. New ids count up from
// firstLiveId by the size of m_liveIdsBySession: erasing an entry there would hand out an id
// twice. Returns nullopt once the ids are used up.
std::optional<Competitor> LiveSessionManager::makeLiveCompetitor(const LiveSession& session, double weight, QDate date)
{
    auto known = m_liveIdsBySession.find(session.sessionId());
    if (known == m_liveIdsBySession.end()) {
        // Both ends of the range can be used, hence the + 1.
        constexpr auto liveIds = std::int64_t(std::numeric_limits<std::int32_t>::max()) - Competitor::firstLiveId + 1;
        if (std::int64_t(m_liveIdsBySession.size()) >= liveIds) {
            qCWarning(lcNetwork) << "No competitor id left for live session" << session.sessionId();
            return std::nullopt;
        }
        known = m_liveIdsBySession
                    .emplace(session.sessionId(), Competitor::firstLiveId + std::int32_t(m_liveIdsBySession.size()))
                    .first;
    }
    // The remainder of a negative id is negative, and no colour has a number below red's.
    const auto colour = Qt::GlobalColor((session.sessionId() % 11 + 11) % 11 + 7);
    // Session -3 has the remainder -3, which becomes 8 and then colour 15, dark blue. The results
    // run from 7 to 17, which leaves out black, white and the greys.
    return Competitor(known->second, session.name(), weight, date, QColor(colour), Competitor::Live);
}

// Reads samples sent as two parallel arrays: milliseconds after startTimestamp, and distances in
// hundredths. Speed and power are not part of the history and are set to 0.
std::vector<LiveServerSample> LiveSessionManager::historicalSamplesFromJson(const QJsonObject& object,
                                                                            std::int64_t sessionId,
                                                                            std::chrono::milliseconds serverTimeOffset)
{
    const auto start = vtime::isoDateTimeStringToTicks(text(object, "startTimestamp"));
    const auto offsets = object.value(QLatin1String("offsets")).toArray();
    const auto distances = object.value(QLatin1String("dtrCm")).toArray();
    // Arrays of unequal length are cut to the shorter one, and a missing array gives no samples.
    const auto n = std::min(offsets.size(), distances.size());
    std::vector<LiveServerSample> samples;
    samples.reserve(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        // With a start of 12:00:00, an offset of 1500 and a server offset of 500 ms, the sample
        // lands at 12:00:01 local time.
        const auto at = start + vtime::fromMilliseconds(model::livejson::integer(offsets.at(i)));
        samples.emplace_back(toLocal(at, serverTimeOffset), sessionId,
                             model::livejson::integer(distances.at(i)) * 0.01, 0.0, 0);
    }
    return samples;
}

// The counterpart of historicalSamplesFromJson for the rider's own samples. No samples give
// nullopt, so that the caller can leave the field out.
std::optional<QJsonObject> LiveSessionManager::historicalSamplesJson(const std::vector<model::ActivitySample>& samples,
                                                                     vtime::TimestampType now,
                                                                     std::chrono::milliseconds serverTimeOffset)
{
    if (samples.empty()) {
        return std::nullopt;
    }
    // The start stays the first sample's time even when that sample is too old to be sent, since
    // every offset counts from it. Five hours into a ride the window opens one hour after the
    // start, so the offsets sent are all above 3600000.
    const auto start = samples.front().timestamp();
    const auto oldest = now - vtime::durationFromTicks(historyWindowTicks);
    QJsonArray offsets;
    QJsonArray distances;
    for (const auto& sample : samples) {
        if (sample.timestamp() > oldest) {
            offsets.append(qint64(vtime::toTicks(sample.timestamp() - start) / vtime::ticksPerMillisecond));
            // The cast cuts and does not round: 12.349 is sent as 1234.
            distances.append(int(sample.distanceOnTrack() * 100));
        }
    }
    return QJsonObject{{QStringLiteral("startTimestamp"), toServerTimeText(start, serverTimeOffset)},
                       {QStringLiteral("offsets"), offsets},
                       {QStringLiteral("dtrCm"), distances}};
}

QJsonObject LiveSessionManager::sampleJson(const model::ActivitySample& sample,
                                           std::chrono::milliseconds serverTimeOffset)
{
    // A sample of another type can still carry a speed; the others are sent 0 for it.
    const bool riding = sample.type() == model::ActivitySample::RIDING;
    return QJsonObject{{QStringLiteral("ts"), toServerTimeText(sample.timestamp(), serverTimeOffset)},
                       {QStringLiteral("dtrCm"), int(sample.distanceOnTrack() * 100)},
                       {QStringLiteral("spdCm"), riding ? int(sample.speed() * 100) : 0},
                       // A sample without a power reading shows the others what the rider sees: none.
                       {QStringLiteral("pwr"), std::max(0, sample.power())}};
}

// The reverse of toLocal: adds the offset, so that a local 12:00:00 with an offset of 5000 ms is
// written as 12:00:05.
QString LiveSessionManager::toServerTimeText(vtime::TimestampType timestamp, std::chrono::milliseconds serverTimeOffset)
{
    // Truncated toward zero to whole milliseconds before the text is made.
    const auto ticks = vtime::toTicks(timestamp) + serverTimeOffset.count() * vtime::ticksPerMillisecond;
    return vtime::ticksToIsoDateTimeString(vtime::timestampFromTicks(ticks / vtime::ticksPerMillisecond
                                                                     * vtime::ticksPerMillisecond));
}

// The same wrapping that readLiveFrame takes apart for incoming live messages.
QJsonObject LiveSessionManager::liveEnvelope(const QJsonObject& payload)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("live")}, {QStringLiteral("payload"), payload}};
}

void LiveSessionManager::send(const QJsonObject& payload)
{
    // What is lost while the link is down is sent again on the next connection.
    if (m_client) {
        m_client->sendTextMessage(liveEnvelope(payload));
    }
}

// Returns true only when it has just dropped a rider. It returns false when no rider is known,
// when there is no way to ask who is signed in, and when the same rider still is. It emits and
// sends nothing itself, so callers decide what follows.
bool LiveSessionManager::forgetRiderWhoLeft()
{
    if (m_userId <= 0 || !m_signedInUserId || m_signedInUserId() == m_userId) {
        return false;
    }
    qCInfo(lcNetwork) << "Live session: the rider of the last sign-in is no longer signed in";
    m_username.clear();
    m_userId = 0;
    m_activitySharingEnabled = false;
    m_webRidingEnabled = false;
    m_currentActivity.reset();
    return true;
}

// An id of 0 means no rider is known yet. Without the first test, sessions that carry user id 0
// would then pass for our own.
bool LiveSessionManager::isOwnSession(const LiveSession& session) const
{
    return m_userId > 0 && session.userId() == m_userId;
}

void LiveSessionManager::onUserProfileChanged(const services::FullUserProfile& userProfile)
{
    // The fields must be set before the two calls below: forgetOwnSessions compares sessions with
    // m_userId, and sendUserInformation sends all four.
    m_username = userProfile.userName();
    m_userId = userProfile.userId();
    m_activitySharingEnabled = userProfile.activitySharing();
    m_webRidingEnabled = userProfile.isEnabled();
    // The link is up before the sign-in answers: sessions heard until now were not yet known as ours.
    forgetOwnSessions();
    sendUserInformation();
}

void LiveSessionManager::setActivityStarted(int rideId, double riderWeight)
{
    // If the rider has left, this also clears the sharing flag, so the next test ends the call.
    forgetRiderWhoLeft();
    if (!m_activitySharingEnabled) {
        return;
    }
    // Replaces an activity that is still running, together with its samples and competitors, so a
    // new ride starts without history.
    m_currentActivity.emplace(rideId, riderWeight);
    sendActivityStarted();
}

// Thins the samples kept for a reconnection while sending each one to the server. The last element
// is provisional: it is overwritten until a sample comes at least ten seconds after the one before
// it. With one sample a second from 0, the list is 0, 9 after the tenth sample; 10 is appended and
// then overwritten up to 18, and 19 is appended in turn.
void LiveSessionManager::setUpdatedSample(const model::ActivitySample& sample)
{
    if (!m_currentActivity) {
        return;
    }
    auto& kept = m_currentActivity->samples;
    // The first two samples are always appended, as there is no element before the last to measure
    // from.
    if (kept.size() >= 2
        && sample.timestamp() < kept[kept.size() - 2].timestamp() + vtime::durationFromTicks(keptSampleSpacingTicks)) {
        kept.back() = sample;
    } else {
        kept.push_back(sample);
    }
    // Both branches leave the new sample at the back, which is the one sendLastSample takes.
    sendLastSample();
}

void LiveSessionManager::setCurrentActivityEnded()
{
    if (!m_currentActivity) {
        return;
    }
    m_currentActivity.reset();
    sendActivityEnded();
}

void LiveSessionManager::requestCurrentPositionsOnRide(int rideId)
{
    // With no known session on the ride nothing is asked, so no currentPositionsReceived follows
    // from this call.
    if (nrOfSessionsForRide(rideId) > 0) {
        send(QJsonObject{{QStringLiteral("type"), QStringLiteral("currentPositionsRequest")},
                         {QStringLiteral("rideId"), rideId}});
    }
}

// Introduces the rider again and then the running ride, in that order, after each connection.
// Before the first sign-in m_userId is 0 and nothing is sent about the rider; onUserProfileChanged
// does that later.
void LiveSessionManager::onConnected()
{
    forgetRiderWhoLeft();
    if (m_userId > 0) {
        sendUserInformation();
    }
    if (m_currentActivity) {
        // The samples kept while the link was down go along as history.
        sendActivityStarted();
    }
}

// Drops what the server told us but keeps the activity and its samples, which onConnected needs to
// announce the ride again.
void LiveSessionManager::onDisconnected()
{
    clearSessions();
    if (m_currentActivity) {
        removeAllCompetitors();
        clearLatestSamples();
    }
}

void LiveSessionManager::onServerTimeOffsetReceived(std::chrono::milliseconds serverTimeOffset)
{
    if (!m_serverTimeOffsetReceived) {
        qCDebug(lcNetwork) << "Initial server time offset received" << serverTimeOffset.count() << "ms";
        m_serverTimeOffsetReceived = true;
    }
    // Applies to conversions from now on; samples already turned into local time are not changed.
    m_serverTimeOffset = serverTimeOffset;
}

// Sends each payload to the handler for its type. The branch for "session" is empty on purpose:
// without it that message would be logged as unknown.
void LiveSessionManager::onLiveMessageReceived(const QJsonObject& payload)
{
    const auto type = text(payload, "type");
    if (type == QLatin1String("session")) {
        // The server's id for our own session: our sessions are recognised by the user id.
    } else if (type == QLatin1String("update")) {
        onUpdate(payload);
    } else if (type == QLatin1String("allSessions")) {
        onAllSessions(payload);
    } else if (type == QLatin1String("sessionRemoved")) {
        onSessionRemoved(payload);
    } else if (type == QLatin1String("sessionAdded")) {
        onSessionAdded(payload);
    } else if (type == QLatin1String("sessionUpdated")) {
        onSessionUpdated(payload);
    } else if (type == QLatin1String("competitorAdded")) {
        onCompetitorAdded(payload);
    } else if (type == QLatin1String("competitorRemoved")) {
        onCompetitorRemoved(payload);
    } else if (type == QLatin1String("currentPositionsReply")) {
        onCurrentPositionsReply(payload);
    } else {
        qCWarning(lcNetwork) << "Unknown message received" << payload;
    }
}

void LiveSessionManager::sendUserInformation()
{
    // A session goes out only while a rider is signed in; the one who left is not named again.
    if (forgetRiderWhoLeft()) {
        return;
    }
    const auto& version = BuildVersion::current();
    send(QJsonObject{{QStringLiteral("type"), QStringLiteral("session")},
                     {QStringLiteral("userId"), m_userId},
                     {QStringLiteral("username"), m_username},
                     {QStringLiteral("activitySharingEnabled"), m_activitySharingEnabled},
                     {QStringLiteral("webRidingEnabled"), m_webRidingEnabled},
                     {QStringLiteral("version"), QStringLiteral("%1.%2.%3.%4")
                                                     .arg(version.major())
                                                     .arg(version.minor())
                                                     .arg(version.patch())
                                                     .arg(version.build())},
                     {QStringLiteral("os"), QSysInfo::prettyProductName()}});
}

void LiveSessionManager::sendActivityStarted()
{
    if (!m_currentActivity) {
        return;
    }
    QJsonObject payload{{QStringLiteral("type"), QStringLiteral("activityStarted")},
                        {QStringLiteral("timestamp"), toServerTimeText(m_clock.now(), m_serverTimeOffset)},
                        {QStringLiteral("rideId"), m_currentActivity->rideId},
                        {QStringLiteral("riderWeight"), m_currentActivity->riderWeight}};
    // A ride that has just started has no samples, so its message carries no history; one
    // announced again after a reconnection does.
    if (const auto history = historicalSamplesJson(m_currentActivity->samples, m_clock.now(), m_serverTimeOffset)) {
        payload.insert(QStringLiteral("historicalSamples"), *history);
    }
    send(payload);
}

void LiveSessionManager::sendLastSample()
{
    if (!m_currentActivity || m_currentActivity->samples.empty()) {
        return;
    }
    auto payload = sampleJson(m_currentActivity->samples.back(), m_serverTimeOffset);
    payload.insert(QStringLiteral("type"), QStringLiteral("sample"));
    send(payload);
}

void LiveSessionManager::sendActivityEnded()
{
    send(QJsonObject{{QStringLiteral("type"), QStringLiteral("activityEnded")}});
}

// Passes on samples of known competitors only, with each session id replaced by its competitor.
// Invalid samples and those of other sessions are skipped; the signal goes out even if none
// remain.
void LiveSessionManager::onUpdate(const QJsonObject& payload)
{
    if (!m_currentActivity) {
        return;
    }
    // One time for the whole message, against which each sample's own time is read.
    const auto base = vtime::isoDateTimeStringToTicks(text(payload, "timestamp"));
    std::vector<model::LiveCompetitorServerSample> kept;
    for (const auto& element : payload.value(QLatin1String("samples")).toArray()) {
        const auto sample = LiveServerSample::fromJson(element.toObject(), base, m_serverTimeOffset);
        if (!sample.isValid()) {
            continue;
        }
        const auto competitor = m_currentActivity->competitors.find(sample.sessionId());
        if (competitor != m_currentActivity->competitors.end()) {
            kept.emplace_back(competitor->second, sample);
        }
    }
    emit samplesReceived(kept);
}

void LiveSessionManager::onAllSessions(const QJsonObject& payload)
{
    std::map<int, int> countsByRide;
    for (const auto& session : LiveSession::listFromJson(payload.value(QLatin1String("sessions")).toArray())) {
        // Our own session is left out of both the map and the counts, so that riders don't see
        // themselves as live company.
        if (isOwnSession(session)) {
            continue;
        }
        // A session already in the map keeps its entry; only new ids are added.
        m_sessionsById.try_emplace(session.sessionId(), session);
        if (session.rideId()) {
            ++countsByRide[*session.rideId()];
        }
    }
    emit liveSessionsChanged(sessions());
    for (const auto& [rideId, count] : countsByRide) {
        emit nrOfSessionsForRideChanged(rideId, count);
    }
}

void LiveSessionManager::onSessionRemoved(const QJsonObject& payload)
{
    std::optional<int> rideId;
    const auto found = m_sessionsById.find(model::livejson::id(payload, "sid"));
    if (found != m_sessionsById.end()) {
        // Copied before the erase, which makes the iterator useless; the ride is needed afterwards
        // for its new count.
        rideId = found->second.rideId();
        m_sessionsById.erase(found);
    }
    // Sent for an unknown id as well; the ride's count is reported only if a session was found and
    // had a ride.
    emit liveSessionsChanged(sessions());
    if (rideId) {
        emit nrOfSessionsForRideChanged(*rideId, nrOfSessionsForRide(*rideId));
    }
    dropPositionsOf(model::livejson::id(payload, "sid"));
}

void LiveSessionManager::onSessionAdded(const QJsonObject& payload)
{
    const auto session = LiveSession::fromJson(payload);
    if (!session.isValid() || isOwnSession(session)) {
        return;
    }
    // A known session named again may come on another ride: the ride it left has one rider less.
    const auto known = m_sessionsById.find(session.sessionId());
    // Must be read before insert_or_assign overwrites the entry. When a session moves from ride 10
    // to ride 12, listeners get the new count of 10 first and then that of 12.
    const auto oldRide = known != m_sessionsById.end() ? known->second.rideId() : std::nullopt;
    m_sessionsById.insert_or_assign(session.sessionId(), session);
    emit liveSessionsChanged(sessions());
    if (oldRide && oldRide != session.rideId()) {
        emit nrOfSessionsForRideChanged(*oldRide, nrOfSessionsForRide(*oldRide));
    }
    if (const auto rideId = session.rideId()) {
        emit nrOfSessionsForRideChanged(*rideId, nrOfSessionsForRide(*rideId));
    }
    dropPositionsOfRidersElsewhere(session);
}

// Changes known sessions only; an update for an unknown id is ignored and adds nothing.
void LiveSessionManager::onSessionUpdated(const QJsonObject& payload)
{
    const auto session = LiveSession::fromJson(payload);
    const auto found = m_sessionsById.find(session.sessionId());
    if (!session.isValid() || found == m_sessionsById.end()) {
        return;
    }
    // Taken as a copy, since both branches below erase or overwrite the entry.
    const auto oldRide = found->second.rideId();
    if (isOwnSession(session)) {
        // Our own session, named only now: the rider is no live rider of their own ride.
        m_sessionsById.erase(found);
        emit liveSessionsChanged(sessions());
        if (oldRide) {
            emit nrOfSessionsForRideChanged(*oldRide, nrOfSessionsForRide(*oldRide));
        }
        dropPositionsOf(session.sessionId());
        return;
    }
    found->second = session;
    emit liveSessionsChanged(sessions());
    // The rides are optional, so this also holds when a rider joins a first ride or leaves one
    // without starting another; then only the side that has a ride is reported.
    if (oldRide != session.rideId()) {
        if (oldRide) {
            emit nrOfSessionsForRideChanged(*oldRide, nrOfSessionsForRide(*oldRide));
        }
        if (const auto newRide = session.rideId()) {
            emit nrOfSessionsForRideChanged(*newRide, nrOfSessionsForRide(*newRide));
        }
    }
    // A rider who is no longer on the ride of the kept positions must not stay among them.
    dropPositionsOfRidersElsewhere(session);
}

// Adds a rider to the running activity when the session is known and not on another ride, and
// passes the earlier samples on with the signal. These samples are not stored here, so listeners
// have to take them from competitorAdded.
void LiveSessionManager::onCompetitorAdded(const QJsonObject& payload)
{
    const auto sessionId = model::livejson::id(payload, "sessionId");
    const auto riderWeight = payload.value(QLatin1String("riderWeight")).toDouble(0.0);
    const auto history = historicalSamplesFromJson(payload.value(QLatin1String("historicalSamples")).toObject(),
                                                   sessionId, m_serverTimeOffset);
    const auto session = m_sessionsById.find(sessionId);
    // The message names no ride, and one sent while the rider still rode the previous ride
    // can come after the next has started: a rider whose session is on another ride is not
    // on this one.
    const auto sessionRide = session != m_sessionsById.end() ? session->second.rideId() : std::nullopt;
    // A session without a ride is let through: only a ride known to differ keeps the rider out.
    // With our ride 12, session ride 10 is refused, while 12 or none is accepted.
    const bool otherRide = m_currentActivity && sessionRide && *sessionRide != m_currentActivity->rideId;
    if (m_currentActivity && session != m_sessionsById.end() && !otherRide) {
        if (const auto competitor =
                makeLiveCompetitor(session->second, riderWeight, util::time::localDate(m_clock.now()))) {
            // A repeated message replaces the competitor, for example with a new weight, and is
            // announced again.
            m_currentActivity->competitors.insert_or_assign(sessionId, *competitor);
            emit competitorAdded(*competitor, history);
        }
    }
    // Sent even if nobody was added, with the list as it stands.
    emit competitorsChanged(competitors());
}

void LiveSessionManager::onCompetitorRemoved(const QJsonObject& payload)
{
    if (!m_currentActivity) {
        return;
    }
    const auto found = m_currentActivity->competitors.find(model::livejson::id(payload, "sessionId"));
    if (found == m_currentActivity->competitors.end()) {
        return;
    }
    // Copied before the erase, because the signal still has to name the competitor.
    const auto competitor = found->second;
    m_currentActivity->competitors.erase(found);
    emit competitorRemoved(competitor);
    emit competitorsChanged(competitors());
}

// Replaces the kept positions with those of the reply, whichever ride it is for. Sessions not in
// the map are skipped, and that includes our own, which is kept out of it.
void LiveSessionManager::onCurrentPositionsReply(const QJsonObject& payload)
{
    const auto rideId = model::livejson::integer(payload, "rideId");
    // The positions are read without times of their own, so all of them get the moment of receipt.
    const auto now = m_clock.now();
    std::vector<model::LiveCompetitorServerSample> positions;
    for (const auto& element : payload.value(QLatin1String("positions")).toArray()) {
        const auto position = element.toObject();
        const auto sessionId = model::livejson::id(position, "sid");
        const auto session = m_sessionsById.find(sessionId);
        if (session == m_sessionsById.end()) {
            continue;
        }
        // The reply carries no weights.
        const auto competitor = makeLiveCompetitor(session->second, 9.0, util::time::localDate(now));
        if (!competitor) {
            continue;
        }
        // A dtrCm of 250000 becomes 2500.0; speed and power are set to 0.
        positions.emplace_back(*competitor, LiveServerSample(now, sessionId,
                                                             model::livejson::integer(position, "dtrCm") / 100.0, 0.0, 0));
    }
    // Stored before the signal, so a slot that calls currentPositionsForRide gets this reply.
    m_positionsRideId = rideId;
    m_currentPositions = positions;
    emit currentPositionsReceived(rideId, positions);
}

// Empties the session map and tells listeners that each ride that had riders now has 0. The rides
// are gathered first, since they can't be read once the map is empty, and the set names each one
// once.
void LiveSessionManager::clearSessions()
{
    std::set<int> rides;
    for (const auto& [id, session] : m_sessionsById) {
        if (session.rideId()) {
            rides.insert(*session.rideId());
        }
    }
    m_sessionsById.clear();
    emit liveSessionsChanged({});
    for (const int rideId : rides) {
        emit nrOfSessionsForRideChanged(rideId, 0);
    }
    dropPositions([](std::int64_t) { return true; });
}

// Removes the positions whose session id the predicate accepts and announces the rest under the
// same ride. The callers may name sessions that have no position, so the sizes are compared and
// nothing is sent if none was removed.
void LiveSessionManager::dropPositions(const std::function<bool(std::int64_t sessionId)>& left)
{
    const auto before = m_currentPositions.size();
    std::erase_if(m_currentPositions, [&left](const model::LiveCompetitorServerSample& position) {
        return left(position.sample().sessionId());
    });
    if (m_currentPositions.size() != before) {
        emit currentPositionsReceived(m_positionsRideId, m_currentPositions);
    }
}

void LiveSessionManager::dropPositionsOf(std::int64_t sessionId)
{
    dropPositions([sessionId](std::int64_t id) { return id == sessionId; });
}

void LiveSessionManager::dropPositionsOfRidersElsewhere(const LiveSession& session)
{
    // No ride counts as 0 here. With positions kept for ride 10, a session now on ride 12 loses
    // its position, and one still on 10 keeps it.
    if (session.rideId().value_or(0) != m_positionsRideId) {
        dropPositionsOf(session.sessionId());
    }
}

// Removes sessions that turn out to be the rider's own once m_userId is known, and reports the
// change only if there were any.
void LiveSessionManager::forgetOwnSessions()
{
    std::set<int> rides;
    bool forgotten = false;
    for (auto it = m_sessionsById.begin(); it != m_sessionsById.end();) {
        if (!isOwnSession(it->second)) {
            ++it;
            continue;
        }
        if (it->second.rideId()) {
            rides.insert(*it->second.rideId());
        }
        // erase returns the next element, so the loop must not advance again on this path.
        it = m_sessionsById.erase(it);
        forgotten = true;
    }
    if (!forgotten) {
        return;
    }
    emit liveSessionsChanged(sessions());
    for (const int rideId : rides) {
        emit nrOfSessionsForRideChanged(rideId, nrOfSessionsForRide(rideId));
    }
    // Runs after the erasing, so the sessions just removed are no longer in the map and their
    // positions go.
    dropPositions([this](std::int64_t id) { return !m_sessionsById.contains(id); });
}

// Needs a running activity; onDisconnected checks for one before calling.
void LiveSessionManager::removeAllCompetitors()
{
    // The list is emptied before the first signal, so a slot that calls competitors() finds none
    // left, and the loop runs over a copy that slots can't change.
    const auto removed = std::exchange(m_currentActivity->competitors, {});
    for (const auto& [id, competitor] : removed) {
        emit competitorRemoved(competitor);
    }
}

// Sends an empty list in place of the competitors' last samples; the rider's own samples in the
// activity are not touched.
void LiveSessionManager::clearLatestSamples()
{
    emit samplesReceived({});
}

} // namespace velorin::network

#include "moc_livesessionmanager.cpp"
