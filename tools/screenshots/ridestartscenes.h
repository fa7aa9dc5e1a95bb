#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class QuantityPrinter;

namespace velorin::demo {
class DemoService;
}

class OutsideText;

// What the ride start page's scenes and its two windows take from the demo service: a demo
// ride's route built from its control file by the importer's own track step, its recorded
// rides read by the service client's own parser into the page's real table model (behind the
// proxy the page sorts through), live riders in the real live table model, and the real
// backends of the create-course and load-competitor windows over the route. What it makes
// belongs to the owner it is given.
class RideStartScenes : public QObject {
    Q_OBJECT

public:
    RideStartScenes(const velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent = nullptr);

    // The recorded rides of the demo ride's whole route, the rows of a rider of that name
    // the rider's own, sorted by the column given.
    Q_INVOKABLE QObject* recordedCompetitors(QObject* owner, int rideId, const QString& ownRiderName,
                                             int sortColumn = 0, bool ascending = true);
    // Riders on the route now, given as {name, distance} (metres).
    Q_INVOKABLE QObject* liveCompetitors(QObject* owner, const QVariantList& riders);
    // The create-course window's backend over the demo ride, its handles where given (metres).
    Q_INVOKABLE QObject* createCourse(QObject* owner, int rideId, int startDistance, int endDistance,
                                      const QString& courseName);
    // The load-competitor window's backend over the demo ride's whole route, the name typed.
    Q_INVOKABLE QObject* loadCompetitor(QObject* owner, int rideId, const QString& riderName);

private:
    const velorin::demo::DemoService& m_service;
    const OutsideText& m_outside;
    QuantityPrinter* m_printer;
};
