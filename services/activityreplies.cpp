/*
 * Reads the answers to the activity requests: a recorded trace becomes samples with derived
 * speeds, a saved ride yields its id, and statistics stay a JSON object. Where a body is read,
 * handleSuccess hands it to a static parse, which answers a body without a top-level object with
 * an empty result or -1. The reply for uploaded ride data parses nothing and only passes on the
 * upload's progress.
 */
#include "services/activityreplies.h"

#include "core/logging.h"
#include "services/replybody.h"

#include <algorithm>
#include <cmath>

namespace velorin::network {

namespace {

// A number cut towards zero; what no 64-bit integer can hold reads as 0.
std::int64_t cutToInteger(double value)
{
    return util::wholeNumber<std::int64_t>(value).value_or(0);
}

double speedBetween(double distance, std::int64_t timeMs, double previousDistance, std::int64_t previousTimeMs)
{
    if (timeMs == previousTimeMs) {
        // No time passed: a step forward is the fastest possible, a step back no speed.
        return distance >= previousDistance ? ActivityReply::maximumSpeed : 0.0;
    }
    // Times are in milliseconds, hence the factor: 10 further in 2000 ms is a speed of 5 per
    // second.
    const double speed = (distance - previousDistance) / double(timeMs - previousTimeMs) * 1000.0;
    return std::min(speed, ActivityReply::maximumSpeed);
}

} // namespace

ActivityReply::ActivityReply(ActivitySummary summary, QNetworkReply* reply)
    : NetworkReply(reply)
    , m_summary(std::move(summary))
{
}

std::vector<model::ActivitySample> ActivityReply::parse(const QByteArray& body, double startDistance)
{
    const std::optional<QJsonObject> object = replybody::topLevelObject(body);
    if (!object)
        return {};
    const QJsonArray times = replybody::array(*object, "time_Data");
    const QJsonArray distances = replybody::array(*object, "dist_Data");
    const QJsonArray powers = replybody::array(*object, "pwr_Data");
    // The shortest array decides, so each index is valid in all three: 100 times, 100 distances
    // and 98 powers give 98 samples.
    const qsizetype count = std::min({times.size(), distances.size(), powers.size()});

    std::vector<model::ActivitySample> samples;
    samples.reserve(std::size_t(count));
    // Minus one marks that there is no previous sample yet, which leaves the first speed at 0.
    double previousDistance = -1.0;
    std::int64_t previousTimeMs = -1;
    for (qsizetype i = 0; i < count; ++i) {
        // Seconds become whole milliseconds, 1.5 giving 1500; an element that is not a number
        // counts as 0.
        const std::int64_t timeMs = cutToInteger(times.at(i).toDouble() * 1000.0);
        const double distance = distances.at(i).toDouble();
        // Limited while still 64 bits wide, so 5000000000 becomes 2147483647 instead of wrapping
        // in the cast to int.
        const int power = int(std::clamp<std::int64_t>(cutToInteger(powers.at(i).toDouble()), INT32_MIN, INT32_MAX));
        // Times of 0, 1 and 2 s with distances 0, 5 and 12 give the speeds 0, 0 and 7.
        double speed = 0.0;
        // A trace whose first time is 0 has no speed for its second sample either.
        if (previousDistance > -1.0 && previousTimeMs != 0)
            speed = speedBetween(distance, timeMs, previousDistance, previousTimeMs);
        model::ActivitySample sample = model::ActivitySample::atTime(timeMs);
        // The trace counts distance from the start of the ride, so a ride begun at 5000 is at 5120
        // on the track after 120.
        sample.setType(model::ActivitySample::RIDING)
            .setDistanceTravelled(distance)
            .setDistanceOnTrack(startDistance + distance)
            .setPower(power)
            .setSpeed(speed);
        samples.push_back(sample);
        previousDistance = distance;
        previousTimeMs = timeMs;
    }
    return samples;
}

void ActivityReply::handleSuccess()
{
    m_samples = parse(replybody::readAll(*this), m_summary.startDistance());
}

SaveActivityMetaDataReply::SaveActivityMetaDataReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

int SaveActivityMetaDataReply::parse(const QByteArray& body)
{
    const std::optional<QJsonObject> object = replybody::topLevelObject(body);
    // Minus one tells an unreadable body apart from an id.
    return object ? replybody::number(*object, "ActivityID") : -1;
}

void SaveActivityMetaDataReply::handleSuccess()
{
    m_activityId = parse(replybody::readAll(*this));
    // The id is stored whatever its value; only a positive one is logged as a success.
    if (m_activityId > 0)
        qCDebug(lcNetwork) << "Ride feedback sent successfully, activity id =" << m_activityId;
}

SaveActivityDataReply::SaveActivityDataReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
    // Signal is connected to signal, so progress passes straight through; a null reply has nothing
    // to connect.
    if (reply)
        connect(reply, &QNetworkReply::uploadProgress, this, &SaveActivityDataReply::uploadProgress);
}

ActivityStatsReply::ActivityStatsReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

QJsonObject ActivityStatsReply::parse(const QByteArray& body)
{
    return replybody::topLevelObject(body).value_or(QJsonObject());
}

void ActivityStatsReply::handleSuccess()
{
    m_stats = parse(replybody::readAll(*this));
}

} // namespace velorin::network

#include "moc_activityreplies.cpp"
