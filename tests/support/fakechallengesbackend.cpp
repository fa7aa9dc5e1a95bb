/*
 * Logs each request as text and finishes no load by itself: a refresh or an opened challenge stays
 * loading until the test answers, fails or shows it. Replies given as server-style maps are parsed
 * by the challenge record functions and passed on to the show methods, which also take ready-made
 * lists and details directly. State changes come before the log entry, so a listener to called()
 * finds both up to date.
 */
#include "tests/support/fakechallengesbackend.h"

#include "core/clock.h"
#include "dadozarev/challenges/challengerecords.h"
#include "tests/support/generatedcatalogue.h"

#include <QJsonObject>
#include <QUrl>

namespace velorin::test {

// Today is read from the current clock once, here, so a test that needs a certain date must set
// the clock before constructing this object.
FakeChallengesBackend::FakeChallengesBackend(QObject* parent)
    : QObject(parent)
    , m_today(util::time::localDate(util::time::currentClock().now()))
{
}

void FakeChallengesBackend::record(const QString& call)
{
    m_calls.append(call);
    emit called();
}

void FakeChallengesBackend::clearCalls()
{
    m_calls.clear();
    m_listRequests = 0;
    emit called();
}

void FakeChallengesBackend::refresh()
{
    // A refresh during a load is logged but not counted: two in a row give two "refresh()" entries
    // and one list request.
    if (!m_loading) {
        m_loading = true;
        ++m_listRequests;
        emit stateChanged();
    }
    record(QStringLiteral("refresh()"));
}

void FakeChallengesBackend::setActive(bool active)
{
    record(QStringLiteral("setActive(%1)").arg(active ? QStringLiteral("true") : QStringLiteral("false")));
}

void FakeChallengesBackend::openChallenge(int challengeId)
{
    // An id of 0 or less is only logged, and a detail already open stays as it was.
    if (challengeId > 0) {
        // Emptying first matters to failChallenge(), which raises the failure notice only when no
        // challenge is held.
        emptyDetail();
        m_detailOpen = true;
        m_detailLoading = true;
        m_detailFailed = false;
        emit detailChanged();
    }
    record(QStringLiteral("openChallenge(%1)").arg(challengeId));
}

void FakeChallengesBackend::closeChallenge()
{
    emptyDetail();
    m_detailOpen = false;
    m_detailLoading = false;
    m_detailFailed = false;
    emit detailChanged();
    record(QStringLiteral("closeChallenge()"));
}

bool FakeChallengesBackend::openRide(int rideId)
{
    record(QStringLiteral("openRide(%1)").arg(rideId));
    return m_catalogue.contains(rideId);
}

void FakeChallengesBackend::openUrl(const QString& url)
{
    record(QStringLiteral("openUrl(%1)").arg(url));
}

void FakeChallengesBackend::answerList(const QVariantMap& reply)
{
    const QJsonObject list = QJsonObject::fromVariantMap(reply).value(QLatin1String("challenges")).toObject();
    // A missing, empty or non-object "challenges" value ends up here as an empty object and counts
    // as a failed load, not as an empty list.
    if (list.isEmpty()) {
        failList();
        return;
    }
    const dadozarev::challenges::Bands bands = dadozarev::challenges::bandsFrom(list, m_today);
    showLists(bands.live, bands.upcoming, bands.past);
}

void FakeChallengesBackend::failList()
{
    // The lists and m_loaded are left alone, so lists from an earlier answer survive a failed
    // refresh.
    m_loading = false;
    m_listFailed = true;
    emit stateChanged();
}

void FakeChallengesBackend::showLists(const QVariantList& live, const QVariantList& upcoming, const QVariantList& past)
{
    m_live = live;
    m_upcoming = upcoming;
    m_past = past;
    m_loading = false;
    m_loaded = true;
    m_listFailed = false;
    emit listChanged();
    emit stateChanged();
}

void FakeChallengesBackend::answerChallenge(const QVariantMap& reply)
{
    const QJsonObject challenge = QJsonObject::fromVariantMap(reply).value(QLatin1String("challenge")).toObject();
    if (challenge.isEmpty()) {
        failChallenge();
        return;
    }
    const dadozarev::challenges::Detail detail =
        dadozarev::challenges::detailFrom(challenge, m_today, [this](int rideId) {
            const auto found = m_catalogue.constFind(rideId);
            if (found == m_catalogue.constEnd())
                return RealLifeVideo();
            // Only the image comes from setCatalogue(); the name is made from the id, so ride 12
            // becomes "Route 12".
            CatalogueRouteSpec spec = catalogueSpec(rideId, QStringLiteral("Route %1").arg(rideId));
            spec.imageUrl = QUrl(*found);
            return catalogueRoute(spec);
        });
    showChallenge(detail.challenge, detail.rides, detail.fastest, detail.distance);
}

void FakeChallengesBackend::failChallenge()
{
    m_detailLoading = false;
    // A failed reload keeps the challenge shown, without the notice.
    if (m_challenge.isEmpty())
        m_detailFailed = true;
    emit detailChanged();
}

// Leaves m_detailOpen as it is; only openChallenge() sets it.
void FakeChallengesBackend::showChallenge(const QVariantMap& challenge, const QVariantList& rides,
                                          const QVariantMap& fastest, const QVariantMap& distance)
{
    m_challenge = challenge;
    m_rides = rides;
    m_fastest = fastest;
    m_distance = distance;
    m_detailLoading = false;
    m_detailFailed = false;
    emit detailChanged();
}

// Replaces the whole catalogue without a signal. Rides are looked up while a reply is parsed, so
// call this before answerChallenge().
void FakeChallengesBackend::setCatalogue(const QVariantList& rides)
{
    m_catalogue.clear();
    for (const QVariant& ride : rides) {
        const QVariantMap fields = ride.toMap();
        m_catalogue.insert(fields.value(QStringLiteral("rideID")).toInt(), fields.value(QStringLiteral("imageUrl")).toString());
    }
}

// Emits nothing; callers set their flags first and then emit detailChanged() once.
void FakeChallengesBackend::emptyDetail()
{
    m_challenge.clear();
    m_rides.clear();
    m_fastest.clear();
    m_distance.clear();
}

} // namespace velorin::test

#include "moc_fakechallengesbackend.cpp"
