#pragma once

#include "dadozarev/common/backendservices.h"

namespace velorin::dadozarev {

// Puts the ride start's windows into the record's runner slots: cutting a new course, the
// workout chooser and loading a competitor file, each over the services the record holds
// when it is filled (the workout library, the settings, the signed-in rider at the time the
// window opens, the activity database).
void fillRideStartDialogRunners(BackendServices& services);

} // namespace velorin::dadozarev
