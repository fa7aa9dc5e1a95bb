#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// What the ride screen's scenes need beyond what a document can make: a ride-view controller
// of the rider's display settings, and a workout player on a made workout.
class RideScenes : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A controller that reads these display settings (the group "display"), as a ride of a
    // rider with them would get.
    Q_INVOKABLE QObject* guiControl(const QVariantMap& displaySettings);
    // A player over intervals given as maps of "seconds" and "watts" (or "slope"), with an
    // optional "cadence", at a moment of the workout.
    Q_INVOKABLE QObject* workoutPlayer(const QVariantList& intervals, int ftp, int atSecond);
};
