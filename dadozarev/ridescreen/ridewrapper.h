#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"
#include "ride/rideviewbackends.h"
#include "ride/workoutintervallistmodel.h"

#include <QGeoCoordinate>
#include <QVariantList>

namespace velorin::dadozarev {

// The route being ridden as the ride scene's pages see it: the route, the chosen course,
// whether it is ridden in laps, whether the route has a track, where the rider is and
// which way they face, and a workout with its intervals.
class RideWrapper : public ride::RideViewRoute {
    Q_OBJECT
    Q_PROPERTY(RealLifeVideo rlv READ rlv NOTIFY rlvChanged)
    Q_PROPERTY(bool isWebRide READ isWebRide NOTIFY isWebRideChanged)
    Q_PROPERTY(velorin::model::Course course READ course NOTIFY courseChanged)
    Q_PROPERTY(bool loopRide READ loopRide NOTIFY loopRideChanged)
    Q_PROPERTY(bool trackAvailable READ trackAvailable NOTIFY trackAvailableChanged)
    Q_PROPERTY(bool workoutAvailable READ workoutAvailable NOTIFY workoutAvailableChanged)
    Q_PROPERTY(QGeoCoordinate riderPosition READ riderPosition NOTIFY riderPositionChanged)
    Q_PROPERTY(double riderBearing READ riderBearing NOTIFY riderBearingChanged)
    Q_PROPERTY(velorin::ride::WorkoutIntervalListModel* workoutIntervalModel READ workoutIntervalModel
                   NOTIFY workoutIntervalModelChanged)

public:
    explicit RideWrapper(QObject* parent = nullptr);

    const RealLifeVideo& rlv() const { return m_rlv; }
    bool isWebRide() const { return m_rlv.isWebRide(); }
    const model::Course& course() const { return m_course; }
    bool loopRide() const { return m_loopRide; }
    bool trackAvailable() const { return m_trackAvailable; }
    bool workoutAvailable() const { return !m_workoutIntervalModel->workout().isEmpty(); }
    QGeoCoordinate riderPosition() const { return m_riderPosition; }
    double riderBearing() const { return m_riderBearing; }
    ride::WorkoutIntervalListModel* workoutIntervalModel() const { return m_workoutIntervalModel; }

    // One coordinate per point of the route's track, in route order.
    Q_INVOKABLE QVariantList getCoordinates() const;

signals:
    void rlvChanged(RealLifeVideo rlv);
    void isWebRideChanged(bool isWebRide);
    void courseChanged(velorin::model::Course course);
    void loopRideChanged(bool loopRide);
    void trackAvailableChanged(bool trackAvailable);
    void riderPositionChanged(QGeoCoordinate coordinate);
    void riderBearingChanged(double bearing);
    void workoutAvailableChanged();
    void workoutIntervalModelChanged();

public slots:
    // The rider starts at the route's beginning on the route's first course; the ride view
    // sets the chosen course right after.
    void setRlv(const RealLifeVideo& rlv) override;
    // Announced on every call, also with the same value.
    void setCourse(const velorin::model::Course& course) override;
    void setLoopRide(bool loopRide) override;
    // The rider's distance along the route in metres. The position follows once per metre
    // of progress; a distance that goes back (a new lap) is ignored until it passes the
    // furthest one again.
    void setDistance(double distance);
    // A new interval model replaces the old one, also for an empty workout: pages that
    // hold the old model take the new one from workoutIntervalModel.
    void setWorkout(const velorin::model::Workout& workout);

private:
    RealLifeVideo m_rlv;
    model::Course m_course;
    bool m_loopRide = false;
    bool m_trackAvailable = false;
    QGeoCoordinate m_riderPosition;
    double m_riderBearing = 0.0;
    double m_lastDistance = -1.0;
    ride::WorkoutIntervalListModel* m_workoutIntervalModel;
};

} // namespace velorin::dadozarev
