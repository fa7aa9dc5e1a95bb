#pragma once

#include "tests/support/logcapture.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace velorin::test {

// The ride's objects a page of the ride screen shows, made for page tests and screenshot
// scenes (the QML singleton "RideScene" of the module "velorinox.test"): a ride over a
// profile of the test's own, a workout player of the test's intervals, competitors placed on
// the route, a HUD theme or a ride-screen controller of a theme, and the rider's unit system.
// What it makes belongs to the owner it is given.
class RideScene : public QObject {
    Q_OBJECT

public:
    explicit RideScene(QObject* parent = nullptr);
    ~RideScene() override;

    // A ride over profile points given as [distance, altitude] pairs in metres, on the course
    // from start to end, or over the whole route on a loop ride.
    Q_INVOKABLE QObject* ride(QObject* owner, const QVariantList& points, double courseStart, double courseEnd,
                              bool loop = false);
    // A rolling ride of that many metres, on the whole route, under that name.
    Q_INVOKABLE QObject* rollingRide(QObject* owner, double length, const QString& name = QStringLiteral("Generated"));
    // The route's altitude at a distance, where a pin stands on the profile.
    Q_INVOKABLE double altitudeAt(QObject* ride, double distance) const;
    // A player of intervals given as {seconds, watts} (steady), {seconds, watts, endWatts}
    // (a ramp), {seconds, slope} (free ride) or with "relative": true, watts then being
    // fractions of the FTP; with a name and messages ({offset, seconds, text} in workout time)
    // when given.
    Q_INVOKABLE QObject* workoutPlayer(QObject* owner, const QVariantList& intervals, int ftp,
                                       const QString& name = QStringLiteral("Strip"),
                                       const QVariantList& messages = {});
    // The workout clock at that many seconds of ride time.
    Q_INVOKABLE void playWorkout(QObject* player, double seconds);
    Q_INVOKABLE QObject* theme(QObject* owner, const QString& id);
    // A controller reading the rider's settings with that theme, in the workout family when
    // asked, as the ride view switches it.
    Q_INVOKABLE QObject* guiControl(QObject* owner, const QString& themeId, bool workout);
    // Competitors of a race whose time stands still: each placed stays where it was put.
    Q_INVOKABLE QObject* competitors(QObject* owner);
    // Places (or moves) a competitor of a type (1 recorded, 2 live, 3 coach pacer, 4 fastest-lap
    // pacer) and reports every position, as the ride view does at each simulation step.
    Q_INVOKABLE void placeCompetitor(QObject* competitors, int id, int type, const QColor& colour, double distance,
                                     double altitude);
    // Places (or moves) a recorded competitor at a coordinate (none when the latitude is NaN),
    // as the live map sees the race.
    Q_INVOKABLE void placeCompetitorAt(QObject* competitors, int id, const QColor& colour, double latitude,
                                       double longitude);
    // The race's ranking, rows in order as maps: "name", "colour", "rank", "self", "type"
    // (recorded when absent), "weight", "power", "speed" (m/s) and the gaps "seconds" and
    // "metres" when the row has them.
    Q_INVOKABLE void setRanking(QObject* competitors, const QVariantList& rows);
    Q_INVOKABLE void finishRace(QObject* competitors);
    // A ride whose geographic track runs through [latitude, longitude] pairs.
    Q_INVOKABLE QObject* rideOnTrack(QObject* owner, const QVariantList& points);
    // The rider's place on the map and heading, as the ride model reports them.
    Q_INVOKABLE void setGeoPosition(QObject* metrics, double latitude, double longitude, double bearing);
    // The rider's unit system, read afresh by what is made after.
    Q_INVOKABLE void setImperial(bool imperial);
    // The rider's power as the power measure shows it, steady for a while.
    Q_INVOKABLE void setPower(QObject* metrics, double watts);

    // A real end-of-ride summary of a ride made up from a few figures, all optional: one
    // sample a second for "seconds" (1800) over "distance" metres (12340), climbing "climb"
    // metres (345) in its first 70 % and dropping "descent" (120) after; "power" (watts; 0
    // for none) stepping through the power zones around that mean, "heartRate" and
    // "cadence" (0 for none), "balance" (the left share; none when absent) and the rider's
    // "ftp" and "weight" (0 for none).
    Q_INVOKABLE QObject* rideSummary(QObject* owner, const QVariantMap& ride);

    // Log lines from here on, of any category, containing the fragment.
    Q_INVOKABLE void captureLog();
    Q_INVOKABLE QStringList capturedLines(const QString& fragment) const;

private:
    std::unique_ptr<LogCapture> m_log;
};

} // namespace velorin::test
