#pragma once

#include "model/activityfile.h"
#include "model/ridestartmodel.h"
#include "model/videoinformation.h"
#include "ride/rideservices.h"
#include "sensors/sensorconfiguration.h"
#include "services/storage/activitymetadata.h"

#include <functional>

class QWidget;

namespace velorin::ride {

// The end-of-ride dialog as the run sees it: the rider's choice at the end of a ride, and
// the ride's metadata as the dialog composes it without a window. When the rider saves,
// the dialog saves the ride itself, with a saver from the services it is given.
class EndRunDialog {
public:
    enum class Result : int { CANCEL = 0, SAVE = 1, DISCARD = 2, CONTINUE = 3, SKIP_TO_COOLING_DOWN = 4 };

    struct Inputs {
        RideStartModel rideStartModel;
        ActivityFile activityFile;
        VideoInformation videoInformation;
        RideServices services;
        // Warm-up included.
        int totalRideTimeMs = 0;
        // 0 before the ride, 1 while riding, 2 after it.
        int ridePhase = 0;
        sensor::SensorConfigurationGroup sensorConfigurationGroup;
    };

    virtual ~EndRunDialog() = default;

    // Modal. onSaveCommitted is called once the save has been committed.
    virtual Result runEndRunDialogQml(
        const Inputs& inputs, QWidget* parent, std::function<void()> onSaveCommitted, int workoutSeconds)
        = 0;
    // With the session, the ride start model's training session id is filled in.
    virtual model::ActivityMetaData activityMetaData(const Inputs& inputs, bool withSession) = 0;
};

} // namespace velorin::ride
