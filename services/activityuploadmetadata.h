#pragma once

#include <QMetaType>

namespace velorin::network {

// What the activity save sends of an activity's meta data. The storage room above this
// one fills it from its own record.
struct ActivityUploadMetaData {
    int riderId = 0;
    // 0 or less: the ride followed no custom course of the service.
    int courseId = 0;
    bool favorite = false;
    int rating = 0;
    bool virtualPower = false;
    bool fixedPower = false;
    int elevationCorrectionPercentage = 0;
    int trainerManufacturerId = 0;
    int trainerModelNumber = 0;
    // Width of the video in pixels.
    int resolution = 0;
    int serverId = 0;
    // 0 for a ride outside any training plan.
    int trainingSessionId = 0;
    int workoutSeconds = 0;

    friend bool operator==(const ActivityUploadMetaData&, const ActivityUploadMetaData&) = default;
};

} // namespace velorin::network

Q_DECLARE_METATYPE(velorin::network::ActivityUploadMetaData)
