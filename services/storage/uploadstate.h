#pragma once

#include <QString>

#include <optional>

// Where an activity is uploaded to. The numbers are fixed: upload clients report them.
enum class UploadTarget { VELORINOX = 0, STRAVA = 1, TRAINING_PEAKS = 2, INTERVALS_ICU = 3 };

// How far one activity has come at one target. OK, FAIL and MERGED are final; a row in
// INITIAL or PREPARED is uploaded again after the next sign-in.
enum class UploadStatus {
    INITIAL = 0,
    // The maker's service holds the activity's data and id; the file is still to be sent.
    PREPARED = 1,
    OK = 2,
    // Given up: the attempts are spent, or the activity's file cannot be read.
    FAIL = 3,
    // Delivered inside another activity's merged upload of a ride queue.
    MERGED = 4,
};

// The texts stored in the upload rows; a value outside the enumeration gives a null text.
QString uploadTargetToString(UploadTarget target);
QString uploadStatusToString(UploadStatus status);
// "INITIAL", "PREPARED", "OK" and "FAIL" only. Any other text, "MERGED" included, has no
// value, which readers of a row take as a final state: offering a merged activity again
// would create a duplicate at the service.
std::optional<UploadStatus> uploadStatusFromString(const QString& text);
