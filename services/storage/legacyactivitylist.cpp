/*
 * Turns the JSON ride list of an older release into activity summaries in three steps: the file is
 * read, its text is parsed, and each object of the "rides" array becomes one summary. Each step
 * hands its result straight to the next and keeps no state, so the parsing can also be used on
 * text that came from elsewhere. Failures end in an empty vector and a log line, so a caller
 * cannot tell a missing file from an empty list by the result.
 */
#include "services/storage/legacyactivitylist.h"

#include "core/logging.h"
#include "core/timeformat.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace velorin::ride {

namespace {

const QString legacyListFileName = QStringLiteral("activitydb.json");

// The database's text columns must not be NULL, so a missing text is an empty one.
QString text(const QJsonObject& object, QLatin1String key)
{
    // The fallback also replaces a value of another type: a number stored under a text key reads
    // as a missing text.
    return object.value(key).toString(QLatin1String(""));
}

} // namespace

std::vector<ActivitySummary> readLegacyActivityList(const QString& folder)
{
    QFile file(QDir(folder).filePath(legacyListFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcRide) << "No legacy activity list to import:" << file.errorString();
        return {};
    }
    // Checked before readAll(), which would hold the whole file in memory. A file of exactly
    // 67,108,864 bytes is still read.
    if (file.size() > maximumLegacyListSize) {
        qCWarning(lcRide) << "Legacy activity list is too large to import:" << file.size() << "bytes";
        return {};
    }
    return parseLegacyActivityList(file.readAll());
}

std::vector<ActivitySummary> parseLegacyActivityList(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // An empty file ends here too, since no bytes at all are not valid JSON.
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcRide) << "Unable to read legacy activity list:" << error.errorString();
        return {};
    }
    // A top-level array, a missing "rides" or a "rides" of another type all turn into an empty
    // array here, so the one check below covers them.
    const QJsonArray rides = document.object().value(QLatin1String("rides")).toArray();
    if (rides.isEmpty()) {
        qCInfo(lcRide) << "Legacy activity list holds no rides";
        return {};
    }
    std::vector<ActivitySummary> summaries;
    summaries.reserve(std::size_t(rides.size()));
    for (const QJsonValue& ride : rides) {
        // One bad entry costs only itself. Without this test toObject() would give an empty object
        // and so a ride made of zeros.
        if (ride.isObject())
            summaries.push_back(legacyActivityFromJson(ride.toObject()));
        else
            qCWarning(lcRide) << "Skipping a legacy activity that is no JSON object";
    }
    return summaries;
}

ActivitySummary legacyActivityFromJson(const QJsonObject& ride)
{
    // Without "metrics" this is an empty object, and the lookups below then read as 0.
    const QJsonObject metrics = ride.value(QLatin1String("metrics")).toObject();
    // The list holds positions on the course, the summary a start and a length: a ride from 1000
    // to 5500 gives a distance ridden of 4500.
    const double startDistance = ride.value(QLatin1String("startDistance")).toDouble();
    const double endDistance = ride.value(QLatin1String("endDistance")).toDouble();

    ActivitySummary summary;
    summary.setVelorinoxRideId(ride.value(QLatin1String("rideId")).toInt())
        .setRiderAccountId(ride.value(QLatin1String("riderId")).toInt())
        .setRiderName(text(ride, QLatin1String("riderName")))
        .setStartTime(QDateTime::fromString(text(ride, QLatin1String("startTime")), Qt::ISODate))
        .setRideDuration(util::time::parseClockTime(text(ride, QLatin1String("rideTime"))))
        .setRideName(text(ride, QLatin1String("rlvName")))
        .setCourseName(text(ride, QLatin1String("courseName")))
        .setStartDistance(startDistance)
        .setDistanceRidden(endDistance - startDistance)
        .setActivityFilePath(text(ride, QLatin1String("rideFilePath")))
        .setCompletionType(ActivitySummary::UNKNOWN)
        .setRideKind(0)
        .setMetrics(ActivitySummaryMetrics(
            metrics.value(QLatin1String("averagePower")).toInt(), metrics.value(QLatin1String("averageCadence")).toInt(),
            metrics.value(QLatin1String("averageHeartRate")).toInt(), metrics.value(QLatin1String("maxPower")).toInt(),
            metrics.value(QLatin1String("maxCadence")).toInt(), metrics.value(QLatin1String("maxHeartRate")).toInt(),
            metrics.value(QLatin1String("elevationGain")).toDouble(),
            metrics.value(QLatin1String("elevationLoss")).toDouble(),
            metrics.value(QLatin1String("riderWeight")).toDouble()));
    return summary;
}

} // namespace velorin::ride
