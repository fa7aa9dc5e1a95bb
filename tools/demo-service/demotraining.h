#pragma once

#include "tests/support/fakehttpserver.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace velorin::demo {

// The demo rider's training at the demo service: a catalogue of three small plans, each
// plan's weeks, the workout library, and the rider's own plan with its sessions dated from
// the day the program asks about (its "today"). The rider starts on "Base builder", begun
// the Monday of the week before the first day asked about; the sessions before that day are
// done (one of them missed), the ones from it on are planned. A plan the rider starts begins
// on the day the rider chose: its weeks run from that day, and a session of it that went by
// without a ride is missed. Starting, stopping and changing
// the plan, and skipping, unskipping or marking a session done outdoors, change what later
// answers say, across the service's restarts when it keeps its state.
class DemoTraining {
public:
    static constexpr char defaultPlan[] = "base-builder";

    DemoTraining();

    // The training routes of the web API on the server.
    void addRoutes(test::FakeHttpServer& server);

    // What the service answers.
    QJsonObject riderPlan(const QDate& today);
    QJsonObject catalogue() const;
    // An empty object for a slug the catalogue does not have.
    QJsonObject planDetail(const QString& slug) const;
    QJsonArray libraryWorkouts() const;

    // The day a request asks about: its "today", or the computer's date without one.
    static QDate requestDay(const test::HttpRequestRecord& request);

    // A ride of the session arrived: the session is done once the ride covered most of its
    // workout, and shows how much of it the ride covered before that.
    void rideSession(int sessionId, int activityId, int workoutSeconds);

    // What the rider did with the plans, as the service keeps it across its restarts, and
    // taken back from there: false, with nothing taken, for a state of another shape.
    QJsonObject state() const;
    bool restore(const QJsonObject& state);

private:
    struct Enrolment {
        QString slug;
        QDate firstDay;   // of the plan's first week; its weeks run from it, seven days each
        QList<int> days;   // ISO weekdays
        QString missedPolicy;
        // The demo rider's own plan, begun before the demo knew the rider, tells of rides
        // done before the first question; a plan the rider started counts only the rides of it.
        bool madeUpPast = false;
    };

    test::HttpReply start(const test::HttpRequestRecord& request);
    test::HttpReply changeSettings(const test::HttpRequestRecord& request);
    test::HttpReply sessionAction(int sessionId, const QString& action, const QDate& today);
    // The rider's sessions as of today, in date order, with the statuses the actions left:
    // in each week, one on each of the rider's days, on the first of them from the week's
    // first day.
    QJsonArray sessions(const Enrolment& enrolment, const QDate& today) const;

    std::optional<Enrolment> m_enrolment;
    // Set on the first question about the rider's plan: the rider began a week before.
    bool m_defaultEnrolmentMade = false;
    bool m_stopped = false;
    static constexpr int firstUserPlanId = 501;
    int m_userPlanId = firstUserPlanId;
    // Session id to the status an action gave it ("skipped", or "outdoors" for done away).
    std::map<int, QString> m_sessionStates;
    struct SessionRide {
        int activityId = 0;
        int workoutSeconds = 0;
    };
    // Session id to the ride of it that covered the most of its workout.
    std::map<int, SessionRide> m_sessionRides;
};

} // namespace velorin::demo
