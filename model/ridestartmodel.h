#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"

#include <QMetaType>

// What the start screen hands to a ride: the route, the chosen part of it and whether a loop
// is ridden in laps. A default course (type 0) means no course: the rider starts at 0 and
// rides to the route's end.
struct RideStartModel {
    RealLifeVideo route;
    velorin::model::Course course;
    // A loop ridden lap after lap: the distance wraps at the route's end and the ride never
    // ends by distance.
    bool isLapRide = false;
};

Q_DECLARE_METATYPE(RideStartModel)
