#pragma once

#include <QObject>
#include <QVariantMap>

// What the ride screen's scenes need beyond what a document can make: a ride-view controller
// of the rider's display settings.
class RideScenes : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A controller that reads these display settings (the group "display"), as a ride of a
    // rider with them would get.
    Q_INVOKABLE QObject* guiControl(const QVariantMap& displaySettings);
};
