/*
 * Builds the model objects behind a ride screen out of plain numbers, lists and maps that QML can
 * pass. The makers create the program's real classes under the given owner and return them as bare
 * QObject pointers; the other calls take such a pointer back, cast it to its real type, and on
 * null or another type do nothing (altitudeAt answers 0). Little is kept here between calls: the
 * log capture, which has to be started before its lines are read. The theme and the unit system go
 * into the rider's settings instead, so they outlast the object they were set for and must be set
 * before the objects that read them are made.
 */
#include "tests/support/ridescene.h"

#include "core/velorinsettings.h"
#include "dadozarev/endofride/postridesummary.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridehudtheme.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "model/activityfile.h"
#include "model/activitymetrics.h"
#include "model/competitor.h"
#include "model/course.h"
#include "model/geoposition.h"
#include "model/raceposition.h"
#include "model/ranking.h"
#include "model/reallifevideo.h"
#include "ride/workoutplayer.h"
#include "tests/support/generatedroute.h"
#include "tests/support/madeworkouts.h"
#include "tests/support/unithome.h"

#include <QDateTime>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace velorin::test {

namespace {

// QML takes an object returned from an invokable as its own when it has no parent, and may then
// garbage-collect it. Marking it as owned by C++ rules that out even for a null owner, but in that
// case nothing here deletes the object.
template <typename T>
T* owned(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// One instant, 1000 s after tick zero, serves both as the timestamp of every placed position and
// as the race's current time. As the two are equal, no time has passed since a position was
// reported and a competitor stays where it was put.
const util::time::TimestampType raceTime = util::time::timestampFromTicks(0) + util::time::fromMilliseconds(1'000'000);

} // namespace

RideScene::RideScene(QObject* parent) : QObject(parent) {}

RideScene::~RideScene() = default;

QObject* RideScene::ride(QObject* owner, const QVariantList& points, double courseStart, double courseEnd, bool loop)
{
    std::vector<ProfileEntry> entries;
    for (int i = 0; i < points.size(); ++i) {
        const QVariantList point = points.at(i).toList();
        const double distance = point.value(0).toDouble();
        const double altitude = point.value(1).toDouble();
        double slope = 0.0;
        if (i + 1 < points.size()) {
            const QVariantList next = points.at(i + 1).toList();
            const double run = next.value(0).toDouble() - distance;
            // Slope in percent towards the next point: from [0, 100] to [500, 125] it is 100 * 25
            // / 500 = 5. Two points at the same distance, or out of order, give 0 instead of a
            // division by zero, and the last point keeps 0 because nothing follows it.
            slope = run > 0.0 ? 100.0 * (next.value(1).toDouble() - altitude) / run : 0.0;
        }
        entries.emplace_back(distance, slope, altitude);
    }
    auto* made = owned(new dadozarev::RideWrapper(owner));
    made->setRlv(routeWithProfile(std::move(entries)));
    made->setCourse(model::Course::part(courseStart, courseEnd));
    made->setLoopRide(loop);
    return made;
}

QObject* RideScene::rollingRide(QObject* owner, double length, const QString& name)
{
    auto* made = owned(new dadozarev::RideWrapper(owner));
    made->setRlv(generatedRollingRoute(length, name));
    made->setCourse(model::Course::part(0.0, length));
    return made;
}

// The 0 returned for an object that is not a ride looks the same as a true altitude of 0.
double RideScene::altitudeAt(QObject* ride, double distance) const
{
    const auto* wrapper = qobject_cast<dadozarev::RideWrapper*>(ride);
    return wrapper ? wrapper->rlv().profile().altitudeAt(distance) : 0.0;
}

QObject* RideScene::workoutPlayer(QObject* owner, const QVariantList& intervals, int ftp, const QString& name,
                                 const QVariantList& messages)
{
    return owned(workoutPlayerOf(intervals, ftp, owner, name, messages));
}

void RideScene::playWorkout(QObject* player, double seconds)
{
    if (auto* workout = qobject_cast<ride::WorkoutPlayer*>(player))
        rideWorkoutTo(*workout, seconds);
}

QObject* RideScene::theme(QObject* owner, const QString& id)
{
    return owned(new dadozarev::RideHudTheme(id, owner));
}

QObject* RideScene::guiControl(QObject* owner, const QString& themeId, bool workout)
{
    // The controller is not handed the theme, so the setting has to be written before it is
    // constructed.
    VelorinSettings().setRideHudTheme(themeId);
    auto* control = owned(new dadozarev::RideGuiControl(owner));
    control->setWorkoutActive(workout);
    return control;
}

QObject* RideScene::competitors(QObject* owner)
{
    return owned(new dadozarev::RaceCompetitors(owner));
}

void RideScene::placeCompetitor(QObject* competitors, int id, int type, const QColor& colour, double distance,
                                double altitude)
{
    auto* race = qobject_cast<dadozarev::RaceCompetitors*>(competitors);
    if (!race)
        return;
    const Competitor competitor(id, QStringLiteral("Rider %1").arg(id), 70.0, QDate(2026, 4, 1), colour, type);
    // The coordinate is the same for every competitor, whatever the distance; only distance and
    // altitude tell them apart. For places that differ on a map use placeCompetitorAt, which in
    // turn leaves distance and altitude at 0.
    const model::RacePosition position(raceTime, distance, altitude, 200, 8.0,
                                       GeoPosition(distance, 90.0, QGeoCoordinate(46.0, 7.0)));
    race->setPositionForCompetitor(competitor, position, position);
    race->setCurrentRaceTime(raceTime);
}

void RideScene::placeCompetitorAt(QObject* competitors, int id, const QColor& colour, double latitude, double longitude)
{
    auto* race = qobject_cast<dadozarev::RaceCompetitors*>(competitors);
    if (!race)
        return;
    const Competitor competitor(id, QStringLiteral("Rider %1").arg(id), 70.0, QDate(2026, 4, 1), colour,
                                Competitor::Recorded);
    // A default QGeoCoordinate is invalid, which is how a competitor without a place on the map is
    // expressed. Only the latitude is tested for NaN.
    const QGeoCoordinate at = std::isnan(latitude) ? QGeoCoordinate() : QGeoCoordinate(latitude, longitude);
    const model::RacePosition position(raceTime, 0.0, 0.0, 200, 8.0, GeoPosition(0.0, 0.0, at));
    race->setPositionForCompetitor(competitor, position, position);
    race->setCurrentRaceTime(raceTime);
}

void RideScene::setRanking(QObject* competitors, const QVariantList& rows)
{
    auto* race = qobject_cast<dadozarev::RaceCompetitors*>(competitors);
    if (!race)
        return;
    std::vector<RankingEntry> entries;
    Competitor rider;
    int id = 1;
    for (const QVariant& value : rows) {
        const QVariantMap row = value.toMap();
        const bool self = row.value(QStringLiteral("self")).toBool();
        const int type = self ? int(Competitor::Self) : row.value(QStringLiteral("type"), int(Competitor::Recorded)).toInt();
        // The rider's row takes the reserved id and the others count up from 1 in row order, so
        // the rows Anna, self, Ben get 1, selfId, 2. The count restarts on each call: reordering
        // the rows gives a name another id, and ids used with placeCompetitor match only if they
        // follow the same order.
        const Competitor competitor(self ? Competitor::selfId : id++, row.value(QStringLiteral("name")).toString(),
                                    row.value(QStringLiteral("weight"), -1).toDouble(), QDate(2026, 5, 1),
                                    QColor(row.value(QStringLiteral("colour"), QStringLiteral("steelblue")).toString()),
                                    type);
        // Without a self row the ranking gets a default-made rider; with several, the last one
        // counts.
        if (self)
            rider = competitor;
        const int rank = row.value(QStringLiteral("rank"), -1).toInt();
        const double speed = row.value(QStringLiteral("speed")).toDouble();
        const int power = row.value(QStringLiteral("power")).toInt();
        // The presence of the key decides, not its value, so a gap of 0 seconds is still a gap.
        // "metres" is read only beside "seconds"; alone it has no effect. The seconds become whole
        // milliseconds, 2.5 giving 2500.
        if (row.contains(QStringLiteral("seconds"))) {
            const auto gap = util::time::fromMilliseconds(
                std::int64_t(row.value(QStringLiteral("seconds")).toDouble() * 1000.0));
            entries.emplace_back(rank, competitor, gap, row.value(QStringLiteral("metres")).toDouble(), 1000.0, speed,
                                 power);
        } else {
            entries.emplace_back(rank, competitor, 1000.0, speed, power);
        }
    }
    race->setRanking(Ranking(rider, std::move(entries)));
}

void RideScene::finishRace(QObject* competitors)
{
    if (auto* race = qobject_cast<dadozarev::RaceCompetitors*>(competitors))
        race->setRaceFinished(true);
}

QObject* RideScene::rideOnTrack(QObject* owner, const QVariantList& points)
{
    std::vector<GeoPosition> track;
    double distance = 0.0;
    for (const QVariant& value : points) {
        const QVariantList point = value.toList();
        const QGeoCoordinate at(point.value(0).toDouble(), point.value(1).toDouble());
        // Distances are summed along the track from 0 at the first point, so three points one
        // degree of latitude apart lie at 0, about 111.2 km and about 222.4 km.
        if (!track.empty())
            distance += track.back().coordinate().distanceTo(at);
        track.emplace_back(distance, 0.0, at);
    }
    auto* made = owned(new dadozarev::RideWrapper(owner));
    made->setRlv(RealLifeVideo().withTrack(std::move(track), {}));
    return made;
}

void RideScene::setGeoPosition(QObject* metrics, double latitude, double longitude, double bearing)
{
    if (auto* activity = qobject_cast<model::ActivityMetrics*>(metrics))
        activity->setGeoPosition(GeoPosition(0.0, bearing, QGeoCoordinate(latitude, longitude)));
}

void RideScene::setImperial(bool imperial)
{
    storeUnitSystem(imperial);
}

void RideScene::setPower(QObject* metrics, double watts)
{
    if (auto* activity = qobject_cast<model::ActivityMetrics*>(metrics))
        activity->powerMeasure()->setCurrentValue(watts);
}

QObject* RideScene::rideSummary(QObject* owner, const QVariantMap& ride)
{
    const int seconds = ride.value(QStringLiteral("seconds"), 1800).toInt();
    const double distance = ride.value(QStringLiteral("distance"), 12340.0).toDouble();
    const double climb = ride.value(QStringLiteral("climb"), 345.0).toDouble();
    const double descent = ride.value(QStringLiteral("descent"), 120.0).toDouble();
    const int power = ride.value(QStringLiteral("power"), 0).toInt();
    const int heartRate = ride.value(QStringLiteral("heartRate"), 0).toInt();
    const int cadence = ride.value(QStringLiteral("cadence"), 0).toInt();
    const bool balanced = ride.contains(QStringLiteral("balance"));
    const int balance = ride.value(QStringLiteral("balance")).toInt();
    // A minute in each step, easy to hard; the steps average 1.02 of the mean.
    constexpr double steps[] = {0.55, 0.75, 0.9, 1.05, 1.25, 1.6};
    // Integer arithmetic: 1800 s gives 1260, the last second of the climb.
    const int climbEnd = seconds * 7 / 10;

    // A fixed start keeps the date and time of the ride the same on every run.
    ActivityFile file(QStringLiteral("ride"), QStringLiteral("Complete Distance"),
                      QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::LocalTime), true);
    // Both ends are included, so 1800 s make 1801 samples; 0 s make a single one, and a negative
    // length none.
    for (int second = 0; second <= seconds; ++second) {
        const double share = seconds > 0 ? double(second) / seconds : 0.0;
        // With the default figures the altitude rises from 100 m to 445 m at second 1260 and falls
        // to 325 m at the end. The max calls keep the divisors above zero for rides of a second or
        // less.
        const double altitude = second <= climbEnd
            ? climb * second / std::max(1, climbEnd)
            : climb - descent * (second - climbEnd) / std::max(1, seconds - climbEnd);
        const bool descending = second > climbEnd;
        // Distance grows evenly over the whole ride while speed is set on its own: by default the
        // mean is 6.86 m/s, written as 6.17 on the climb and 10.97 on the descent. A test should
        // not expect the speeds to add up to the distance.
        model::ActivitySample sample = model::ActivitySample::atTime(second * 1000LL)
                                           .setType(model::ActivitySample::RIDING)
                                           .setDistanceTravelled(distance * share)
                                           .setDistanceOnTrack(distance * share)
                                           .setAltitude(100.0 + altitude)
                                           .setSpeed((distance / std::max(1, seconds)) * (descending ? 1.6 : 0.9));
        // A zero figure leaves the value unset in the sample instead of recording a zero. For 200
        // W the minutes run from 108 W to 314 W and then repeat; the mean comes out close to 200
        // only over whole cycles of six minutes, as a ride of under a minute stays at 108 W.
        if (power > 0)
            sample.setPower(int(std::lround(power * steps[(second / 60) % 6] / 1.02)));
        // Moves by the minute from 7 below the figure to 8 above: 140 gives 133, 136, 139, 142,
        // 145, 148.
        if (heartRate > 0)
            sample.setHeartRate(heartRate + (second / 60) % 6 * 3 - 7);
        // Changes every 30 s: 90 gives 86, 90, 94, then starts over.
        if (cadence > 0)
            sample.setCadence(cadence + (second / 30) % 3 * 4 - 4);
        // Tested by presence, since 0 is a balance that can be asked for.
        if (balanced)
            sample.setPedalBalance(balance);
        file.addSample(sample);
    }
    return owned(new dadozarev::PostRideSummary(file, ride.value(QStringLiteral("ftp"), 0).toInt(),
                                                ride.value(QStringLiteral("weight"), 0.0).toDouble(), owner));
}

void RideScene::captureLog()
{
    // Ends the previous capture before the next one is constructed; plain assignment would build
    // the new one first and destroy the old one after it, so the two would overlap.
    m_log.reset();
    m_log = std::make_unique<LogCapture>();
}

// The match is case-sensitive. An empty list means either that no line matched or that captureLog
// was not called, so a test that expects silence must be sure it started the capture.
QStringList RideScene::capturedLines(const QString& fragment) const
{
    QStringList lines;
    if (!m_log)
        return lines;
    for (const LogCapture::Entry& entry : m_log->entries()) {
        if (entry.message.contains(fragment))
            lines.append(entry.message);
    }
    return lines;
}

} // namespace velorin::test

#include "moc_ridescene.cpp"
