#pragma once

// The end of a ride in a test: the ride session's rig (the signed-in rider on the fake web
// service, a real activity database with savers on scripted upload clients, the crash-safe
// copy) with the routes, recordings and earlier rides the end-of-ride windows are shown.

#include "dadozarev/endofride/endrundialogbackend.h"
#include "model/course.h"
#include "model/videoinformation.h"
#include "ride/endrundialog.h"
#include "services/storage/activitydatabase.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/ride/runrig.h"
#include "tests/support/generatedroute.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velorin::test {

// The stand-ins of the two windows' pages, which the tests' resources hold.
inline dadozarev::EndRunDialogPages standInEndOfRidePages()
{
    return {QUrl(QStringLiteral("qrc:/endofride/EndRunDialog.qml")),
            QUrl(QStringLiteral("qrc:/endofride/SaveRideDialog.qml"))};
}

inline QDateTime endOfRideStart()
{
    return QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::LocalTime);
}

// One sample a second: warmUpSeconds of warm-up standing at the course's start, then
// `seconds` of riding over that share of the course.
inline ActivityFile rideOn(const model::Course& course, int seconds, int warmUpSeconds = 0, double share = 1.0,
                           const QDateTime& start = endOfRideStart())
{
    ActivityFile file(QStringLiteral("ride"), course.name(), start, true);
    for (int second = 0; second < warmUpSeconds; ++second) {
        file.addSample(model::ActivitySample::atTime(second * 1000LL)
                           .setType(model::ActivitySample::WARMING_UP)
                           .setDistanceOnTrack(course.startDistance())
                           .setPower(120));
    }
    const double length = (course.endDistance() - course.startDistance()) * share;
    for (int second = 0; second <= seconds; ++second) {
        const double travelled = seconds > 0 ? length * second / seconds : 0.0;
        file.addSample(model::ActivitySample::atTime((warmUpSeconds + second) * 1000LL)
                           .setType(model::ActivitySample::RIDING)
                           .setDistanceTravelled(travelled)
                           .setDistanceOnTrack(course.startDistance() + travelled)
                           .setPower(220)
                           .setCadence(90));
    }
    return file;
}

class EndOfRideRig : public RunRig {
public:
    static constexpr int riderId = 7;
    static constexpr char riderName[] = "Rider";

    // Of different lengths, so of different ids.
    static RealLifeVideo localRoute() { return generatedRollingRoute(6000, QStringLiteral("Harbour"), RideTypeGpx); }
    static RealLifeVideo catalogueRoute() { return generatedRollingRoute(7000, QStringLiteral("Passo")); }
    static model::Course course() { return model::Course::part(QStringLiteral("Climb"), 1000.0, 3000.0); }

    // The rider of the rig, sharing activities or not.
    void shareActivities(bool sharing)
    {
        account->handler().replaceUserProfile(services::FullUserProfile(
            services::ApiUserProfile(riderId, QString::fromLatin1(riderName), {}, true, false, {}, 1, 200, 1, false, 0,
                                     sharing),
            account->handler().userProfile().savedUserProfile()));
    }

    ride::EndRunDialog::Inputs inputs(const RideStartModel& model, const ActivityFile& file, int phase = 1,
                                      const VideoInformation& video = {},
                                      const sensor::SensorConfigurationGroup& group = {})
    {
        return {model, file, video, services(), int(file.duration()), phase, group};
    }

    ride::EndRunDialog::Inputs inputs(const RealLifeVideo& route, const ActivityFile& file, int phase = 1)
    {
        return inputs(RideStartModel(route, course(), {}, false, 0, false), file, phase);
    }

    // An earlier ride of the course, stored as the saver stores one.
    // A ride of 0 s covers the course in under a second.
    void storeEarlierRide(const RealLifeVideo& route, const QString& rider, int seconds, int minutesEarlier)
    {
        const QDateTime start = endOfRideStart().addSecs(-60LL * minutesEarlier);
        ActivityFile file = rideOn(course(), seconds, 0, 1.0, start);
        if (seconds <= 0) {
            file = ActivityFile(QStringLiteral("ride"), course().name(), start, true);
            for (int step = 0; step <= 1; ++step) {
                const double travelled = step * (course().endDistance() - course().startDistance());
                file.addSample(model::ActivitySample::atTime(step * 900LL)
                                   .setType(model::ActivitySample::RIDING)
                                   .setDistanceTravelled(travelled)
                                   .setDistanceOnTrack(course().startDistance() + travelled));
            }
        }
        store->database->saveActivity(route, course(), file, QString(), model::ActivityMetaData(), 0, rider, 70.0);
    }

    // The maker's service takes the ride: its record, its file and its figures.
    void makerAccepts(int serverId = 4711)
    {
        FakeHttpServer& api = account->api();
        api.route("POST", QStringLiteral("/api/user/ride/save"),
                  HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), serverId}})));
        api.route("POST", QStringLiteral("/api/activity/%1/fit").arg(serverId), HttpReply::withStatus(200));
        api.route("GET", QStringLiteral("/api/user/activity/%1/stats").arg(serverId),
                  HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("averagePower"), 200}})));
    }

    // The earlier rides of the service, as it lists them for a route.
    static HttpReply serviceActivities(const QJsonArray& list)
    {
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("Activities"), list}}));
    }

    static QJsonObject serviceActivity(int id, const QString& rider, int userId, int seconds)
    {
        const model::Course climb = course();
        return QJsonObject{{QStringLiteral("ActivityID"), id},
                           {QStringLiteral("userName"), rider},
                           {QStringLiteral("userID"), userId},
                           {QStringLiteral("activityLocalTime"), QStringLiteral("2026-05-01T10:00:00")},
                           {QStringLiteral("rideTimeSec"), seconds},
                           {QStringLiteral("startDistance"), climb.startDistance()},
                           {QStringLiteral("rideDistance"), climb.endDistance()},
                           {QStringLiteral("avgPwr"), 200},
                           {QStringLiteral("weight"), 70.0}};
    }

    static QString activitiesPath(const RealLifeVideo& route)
    {
        return QStringLiteral("/api/ride/%1/activities").arg(route.id());
    }

    QString ridesFolder() const { return environment.root() + QStringLiteral("/Rides"); }
};

} // namespace velorin::test
