/*
 * Converts upload targets and statuses to the texts of the upload rows, and status texts back to
 * values. The two directions are not symmetric: five statuses can be written but only four are
 * read back.
 */
#include "services/storage/uploadstate.h"

QString uploadTargetToString(UploadTarget target)
{
    switch (target) {
    case UploadTarget::VELORINOX:
        return QStringLiteral("Velorinox");
    case UploadTarget::STRAVA:
        return QStringLiteral("Strava");
    case UploadTarget::TRAINING_PEAKS:
        return QStringLiteral("TrainingPeaks");
    case UploadTarget::INTERVALS_ICU:
        return QStringLiteral("Intervals.icu");
    }
    // Reached only by a number cast to the enumeration that matches none of its names.
    return QString();
}

QString uploadStatusToString(UploadStatus status)
{
    switch (status) {
    case UploadStatus::INITIAL:
        return QStringLiteral("INITIAL");
    case UploadStatus::PREPARED:
        return QStringLiteral("PREPARED");
    case UploadStatus::OK:
        return QStringLiteral("OK");
    case UploadStatus::FAIL:
        return QStringLiteral("FAIL");
    case UploadStatus::MERGED:
        return QStringLiteral("MERGED");
    }
    return QString();
}

// The comparison is exact and case-sensitive: "OK" is read, "ok" or "OK " has no value.
std::optional<UploadStatus> uploadStatusFromString(const QString& text)
{
    if (text == QLatin1String("INITIAL"))
        return UploadStatus::INITIAL;
    if (text == QLatin1String("PREPARED"))
        return UploadStatus::PREPARED;
    if (text == QLatin1String("OK"))
        return UploadStatus::OK;
    if (text == QLatin1String("FAIL"))
        return UploadStatus::FAIL;
    return std::nullopt;
}
