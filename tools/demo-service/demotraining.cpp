/*
 * Serves the training side of the demo service from fixed tables of workouts and plans plus one
 * rider's enrolment. addRoutes ties the HTTP paths to the methods; the first look at the rider's
 * plan makes a default enrolment, so a start is refused until that one is stopped. Sessions are
 * not stored: they are worked out anew from the enrolment, the tables and the day asked about,
 * then overlaid with the marks and rides kept by session id. The rider's plan and the session
 * actions both read that one result, so they agree on each status. state and restore carry the
 * enrolment, marks and rides across a restart.
 */
#include "tools/demo-service/demotraining.h"

#include "core/webendpoints.h"
#include "services/velorinapiclient.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>

namespace velorin::demo {

using test::HttpReply;
using test::HttpRequestRecord;

namespace {

// One step of a demo workout, in the service's JSON workout form.
QJsonObject ramp(const char* type, int seconds, double low, double high)
{
    // The powers are fractions, not percentages: 0.45 to 0.65 in the warmup of the endurance hour.
    return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)},
                       {QStringLiteral("durationSec"), seconds},
                       {QStringLiteral("powerLow"), low},
                       {QStringLiteral("powerHigh"), high}};
}

// Without a cue the step has no "cues" key at all, rather than an empty list.
QJsonObject steady(int seconds, double power, const QString& cue = {})
{
    QJsonObject step{{QStringLiteral("type"), QStringLiteral("steady")},
                     {QStringLiteral("durationSec"), seconds},
                     {QStringLiteral("power"), power}};
    if (!cue.isEmpty())
        step.insert(QStringLiteral("cues"), QJsonArray{QJsonObject{{QStringLiteral("atSec"), 0},
                                                                  {QStringLiteral("text"), cue}}});
    return step;
}

// This form has no "durationSec" of its own, only one in each half. Its "repeat" key is what
// stepSeconds tells it apart by, so the two must change together.
QJsonObject repeats(int count, int onSeconds, double onPower, int offSeconds, double offPower)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("intervals")},
                       {QStringLiteral("repeat"), count},
                       {QStringLiteral("on"), QJsonObject{{QStringLiteral("durationSec"), onSeconds},
                                                          {QStringLiteral("power"), onPower}}},
                       {QStringLiteral("off"), QJsonObject{{QStringLiteral("durationSec"), offSeconds},
                                                           {QStringLiteral("power"), offPower}}}};
}

// The length of the steps, as the service states it beside them.
int stepSeconds(const QJsonArray& steps)
{
    int seconds = 0;
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        // An interval step counts on and off for each repeat, the last off included. Sweet spot
        // 3x10 gives 600 + 3 * (600 + 300) + 600 = 3900 seconds.
        if (step.contains(QStringLiteral("repeat"))) {
            const int count = step.value(QStringLiteral("repeat")).toInt();
            seconds += count * (step.value(QStringLiteral("on")).toObject().value(QStringLiteral("durationSec")).toInt()
                                + step.value(QStringLiteral("off")).toObject().value(QStringLiteral("durationSec")).toInt());
        } else {
            seconds += step.value(QStringLiteral("durationSec")).toInt();
        }
    }
    return seconds;
}

// The duration is summed from the steps and cannot drift from them, but the TSS and the intensity
// are given by hand: whoever changes the steps must adjust those two as well.
QJsonObject workout(int id, const QString& name, const QString& typeName, const QString& summary, const QString& tags,
                    double tss, double intensity, const QJsonArray& steps)
{
    return QJsonObject{{QStringLiteral("workoutID"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("typeName"), typeName},
                       {QStringLiteral("summary"), summary},
                       {QStringLiteral("description"), summary + QStringLiteral(" A workout of the demo service.")},
                       {QStringLiteral("tags"), tags},
                       {QStringLiteral("tssAt100"), tss},
                       {QStringLiteral("intensityFactor"), intensity},
                       {QStringLiteral("durationSec"), stepSeconds(steps)},
                       {QStringLiteral("steps"), steps}};
}

// Built once, at the first call, and shared from then on. The ids are what the plans refer to, so
// a workout in use by a plan must keep its id.
const QList<QJsonObject>& demoWorkouts()
{
    static const QList<QJsonObject> workouts{
        workout(1, QStringLiteral("Endurance hour"), QStringLiteral("Endurance"),
                QStringLiteral("A steady hour in zone two."), QStringLiteral("base, aerobic"), 49.5, 0.7,
                {ramp("warmup", 600, 0.45, 0.65), steady(2400, 0.68, QStringLiteral("Settle in, breathe easy")),
                 ramp("cooldown", 600, 0.6, 0.4)}),
        workout(2, QStringLiteral("Sweet spot 3x10"), QStringLiteral("Sweet spot"),
                QStringLiteral("Three blocks just under threshold."), QStringLiteral("sweet spot, ftp"), 66.8, 0.81,
                {ramp("warmup", 600, 0.45, 0.7), repeats(3, 600, 0.9, 300, 0.55), ramp("cooldown", 600, 0.6, 0.4)}),
        workout(3, QStringLiteral("VO2 max 5x3"), QStringLiteral("VO2 max"),
                QStringLiteral("Five hard three-minute efforts."), QStringLiteral("vo2max, intervals"), 61.2, 0.86,
                {ramp("warmup", 720, 0.45, 0.75), repeats(5, 180, 1.15, 180, 0.5), ramp("cooldown", 480, 0.6, 0.4)}),
        workout(4, QStringLiteral("Recovery spin"), QStringLiteral("Recovery"),
                QStringLiteral("Half an hour of easy spinning."), QStringLiteral("recovery"), 12.6, 0.5,
                {steady(1800, 0.5)}),
        workout(5, QStringLiteral("Ramp test"), QStringLiteral("Test"),
                QStringLiteral("Up a minute at a time until you stop: sets your FTP."), QStringLiteral("test, ftp"),
                41.7, 0.88, {ramp("warmup", 300, 0.4, 0.5), ramp("ramp", 1200, 0.5, 1.3), ramp("cooldown", 300, 0.5, 0.4)}),
        workout(6, QStringLiteral("Tempo 2x20"), QStringLiteral("Tempo"),
                QStringLiteral("Two long blocks at tempo."), QStringLiteral("tempo, endurance"), 72.4, 0.76,
                {ramp("warmup", 600, 0.45, 0.7), repeats(2, 1200, 0.82, 300, 0.55), ramp("cooldown", 600, 0.6, 0.4)}),
        workout(7, QStringLiteral("Long endurance"), QStringLiteral("Endurance"),
                QStringLiteral("Two hours to build the engine."), QStringLiteral("base, long"), 84.5, 0.65,
                {steady(7200, 0.65, QStringLiteral("Eat and drink every twenty minutes"))}),
    };
    return workouts;
}

// An unknown id gives an empty object. Callers that read a number from it get 0, so such a workout
// adds nothing to a week's length or TSS.
QJsonObject demoWorkout(int id)
{
    for (const QJsonObject& entry : demoWorkouts()) {
        if (entry.value(QStringLiteral("workoutID")).toInt() == id)
            return entry;
    }
    return {};
}

// A session is done once its ride covered this much of its workout, in percent.
constexpr int sessionDonePercent = 80;

// One session of a plan week: the workout and its role (0 plain, 1 key, 3 recovery, 4 test).
struct PlanSession {
    // Must be an id in demoWorkouts, as nothing checks it when the plans are built.
    int workoutId;
    int role;
    // Read as Latin-1 when sent, as are the plan's name and summary. Keep these to plain ASCII;
    // only the description is read as UTF-8.
    const char* notes;
};

struct DemoPlan {
    int planId;
    // Names the plan in its route, in the enrolment and in the kept state. If a slug is renamed, a
    // state kept under the old one no longer restores, and the service sets the whole file aside,
    // uploads included.
    const char* slug;
    const char* name;
    const char* summary;
    int category;
    int level;
    // Counts the last week too: 6 means five weeks of the usual sessions and one of the closing
    // ones.
    int weeks;
    // The order matters: the first session falls on the rider's first training day counted from
    // the plan's start, and a rider with fewer days loses the sessions at the end.
    QList<PlanSession> week;       // every week but the last
    QList<PlanSession> lastWeek;
    // Markdown, as the service writes its plan pages; a plain sentence when none.
    const char* description = nullptr;
};

// The list lives as long as the program and does not change, which is why findPlan can hand out
// pointers into it.
const QList<DemoPlan>& demoPlans()
{
    static const QList<DemoPlan> plans{
        {11, "first-steps", "First steps", "Two short rides a week to start the habit.", 1, 1, 4,
         {{1, 1, "Keep it conversational"}, {4, 3, ""}},
         {{5, 4, "See how far you have come"}, {4, 3, ""}}},
        {12, DemoTraining::defaultPlan, "Base builder", "Three rides a week of aerobic base with a touch of sweet spot.", 2,
         1, 6, {{1, 0, ""}, {2, 1, "The one that counts this week"}, {4, 3, "Legs up afterwards"}},
         {{5, 4, "Test your new FTP"}, {1, 0, ""}, {4, 3, ""}}},
        {13, "threshold-lift", "Threshold lift", "Four rides a week to raise your FTP.", 3, 2, 8,
         {{6, 1, ""}, {1, 0, ""}, {2, 1, "Hold the power steady"}, {7, 0, "Fuel well"}},
         {{5, 4, ""}, {4, 3, ""}, {3, 1, ""}, {1, 0, ""}}},
        {14, "mountain-ready", "Mountain ready", "Strength and long climbs for your first big mountain day.", 4, 3, 5,
         {{6, 1, "Seated, low cadence -- stay smooth over the top"}, {3, 1, ""}, {7, 0, "Practise eating on the bike"},
          {4, 3, ""}},
         {{5, 4, "See what the climbing did -- then rest"}, {4, 3, ""}, {1, 0, ""}},
         "**Five weeks** to get ready for the mountains.\n\n"
         "- Long tempo blocks teach you to hold a steady effort for a whole climb.\n"
         "- Short, hard efforts lift your power for the steep ramps.\n"
         "- An easy spin after every hard day keeps the legs fresh.\n\n"
         "The last week eases off and ends with a ramp test, so you see how far you have come. "
         "Read more on [the plan's page](https://www.velorinox.com/training/plans/mountain-ready)."},
    };
    return plans;
}

// Null when no plan has this slug; callers must check before they use it.
const DemoPlan* findPlan(const QString& slug)
{
    for (const DemoPlan& plan : demoPlans()) {
        if (slug == QLatin1String(plan.slug))
            return &plan;
    }
    return nullptr;
}

// A missing or non-numeric id in a request reads as 0, which no plan has, so it also ends in null
// here.
const DemoPlan* findPlan(int planId)
{
    for (const DemoPlan& plan : demoPlans()) {
        if (plan.planId == planId)
            return &plan;
    }
    return nullptr;
}

// Weeks count from 1. In a six-week plan weeks 1 to 5 give the usual sessions and week 6 the last
// ones.
const QList<PlanSession>& sessionsOfWeek(const DemoPlan& plan, int week)
{
    return week >= plan.weeks ? plan.lastWeek : plan.week;
}

// The workouts the plan's weeks use, each once.
QJsonArray workoutsOf(const DemoPlan& plan)
{
    QList<int> ids;
    // Goes over the addresses so that neither list is copied. The ids keep the order of first use:
    // First steps has 1 and 4, then 5 and 4, which gives 1, 4, 5.
    for (const QList<PlanSession>* week : {&plan.week, &plan.lastWeek}) {
        for (const PlanSession& session : *week) {
            if (!ids.contains(session.workoutId))
                ids.append(session.workoutId);
        }
    }
    QJsonArray workouts;
    for (int id : ids)
        workouts.append(demoWorkout(id));
    return workouts;
}

// A usual week of Base builder is 3600 + 3900 + 1800 = 9300 seconds, its last week 1800 + 3600 +
// 1800 = 7200.
int weekSeconds(const QList<PlanSession>& week)
{
    int seconds = 0;
    for (const PlanSession& session : week)
        seconds += demoWorkout(session.workoutId).value(QStringLiteral("durationSec")).toInt();
    return seconds;
}

// Stays unrounded so that the caller rounds once per week: Base builder has 49.5 + 66.8 + 12.6 =
// 128.9, sent as 129.
double weekTss(const QList<PlanSession>& week)
{
    double tss = 0.0;
    for (const PlanSession& session : week)
        tss += demoWorkout(session.workoutId).value(QStringLiteral("tssAt100")).toDouble();
    return tss;
}

QString planPage(const DemoPlan& plan)
{
    return network::siteUrl(QStringLiteral("/training/plans/") + QString::fromLatin1(plan.slug));
}

// Qt counts Monday as 1 and Sunday as 7, so a Monday stays as it is, a Wednesday goes back two
// days and a Sunday six.
QDate mondayOf(const QDate& day)
{
    return day.addDays(1 - day.dayOfWeek());
}

// The form of every date sent or kept here; sessionAction and restore parse it back with the same
// format.
QString iso(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

// The answer to a change that was taken. It carries no data: the changed plan shows in the next
// answer to the training request.
HttpReply accepted()
{
    return HttpReply::json(QByteArray("{}"));
}

} // namespace

DemoTraining::DemoTraining() = default;

// The day the answer is worked out for: "today" from the query, else from the JSON body, else this
// machine's date. A missing or malformed value falls through to the next source, so the result is
// a valid day even for a request without a body.
QDate DemoTraining::requestDay(const HttpRequestRecord& request)
{
    const QDate asked = QDate::fromString(request.query.queryItemValue(QStringLiteral("today")), Qt::ISODate);
    if (asked.isValid())
        return asked;
    const QDate inBody = QDate::fromString(
        QJsonDocument::fromJson(request.body).object().value(QStringLiteral("today")).toString(), Qt::ISODate);
    return inBody.isValid() ? inBody : QDate::currentDate();
}

QJsonArray DemoTraining::libraryWorkouts() const
{
    QJsonArray workouts;
    for (const QJsonObject& entry : demoWorkouts())
        workouts.append(entry);
    return workouts;
}

QJsonObject DemoTraining::catalogue() const
{
    QJsonArray plans;
    for (const DemoPlan& plan : demoPlans()) {
        // One rounded figure per week, while the seconds add up over the whole plan for the
        // average. Base builder has 5 * 9300 + 7200 = 53700 seconds, or about 2.49 hours a week
        // over its 6 weeks.
        QJsonArray weeklyTss;
        int seconds = 0;
        for (int week = 1; week <= plan.weeks; ++week) {
            weeklyTss.append(qRound(weekTss(sessionsOfWeek(plan, week))));
            seconds += weekSeconds(sessionsOfWeek(plan, week));
        }
        // The most sessions per week is taken from the usual week alone. That holds while no
        // plan's last week has more sessions than its others.
        plans.append(QJsonObject{{QStringLiteral("planID"), plan.planId},
                                 {QStringLiteral("slug"), QString::fromLatin1(plan.slug)},
                                 {QStringLiteral("name"), QString::fromLatin1(plan.name)},
                                 {QStringLiteral("summary"), QString::fromLatin1(plan.summary)},
                                 {QStringLiteral("category"), plan.category},
                                 {QStringLiteral("level"), plan.level},
                                 {QStringLiteral("weeks"), plan.weeks},
                                 {QStringLiteral("sessionsPerWeekMax"), int(plan.week.size())},
                                 {QStringLiteral("hoursPerWeekAvg"), double(seconds) / 3600.0 / plan.weeks},
                                 {QStringLiteral("weeklyTss"), weeklyTss}});
    }
    // A category without plans yet: the program leaves it out.
    const QJsonArray categories{
        QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Getting started")}},
        QJsonObject{{QStringLiteral("id"), 2}, {QStringLiteral("name"), QStringLiteral("All-round fitness")}},
        QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("name"), QStringLiteral("Threshold")}},
        QJsonObject{{QStringLiteral("id"), 4}, {QStringLiteral("name"), QStringLiteral("Climbing")}}};
    return QJsonObject{{QStringLiteral("plans"), plans}, {QStringLiteral("categories"), categories}};
}

// An unknown slug gives an empty object. Otherwise the workouts go beside the plan, each once, and
// the schedule refers to them by id.
QJsonObject DemoTraining::planDetail(const QString& slug) const
{
    const DemoPlan* plan = findPlan(slug);
    if (!plan)
        return {};
    QJsonArray schedule;
    for (int week = 1; week <= plan->weeks; ++week) {
        QJsonArray sessions;
        for (const PlanSession& session : sessionsOfWeek(*plan, week)) {
            sessions.append(QJsonObject{{QStringLiteral("workoutID"), session.workoutId},
                                        {QStringLiteral("role"), session.role},
                                        {QStringLiteral("notes"), QString::fromLatin1(session.notes)}});
        }
        schedule.append(QJsonObject{{QStringLiteral("week"), week}, {QStringLiteral("sessions"), sessions}});
    }
    const QJsonObject detail{
        {QStringLiteral("planID"), plan->planId},
        {QStringLiteral("slug"), QString::fromLatin1(plan->slug)},
        {QStringLiteral("name"), QString::fromLatin1(plan->name)},
        {QStringLiteral("summary"), QString::fromLatin1(plan->summary)},
        {QStringLiteral("description"),
         plan->description ? QString::fromUtf8(plan->description)
                           : QString::fromLatin1(plan->summary)
                                 + QStringLiteral(" Each week builds on the last; the final week eases off and ends with a test.")},
        {QStringLiteral("category"), plan->category},
        {QStringLiteral("level"), plan->level},
        {QStringLiteral("weeks"), plan->weeks},
        {QStringLiteral("sessionsPerWeekMax"), int(plan->week.size())},
        {QStringLiteral("websiteUrl"), planPage(*plan)},
        {QStringLiteral("schedule"), schedule}};
    return QJsonObject{{QStringLiteral("plan"), detail}, {QStringLiteral("workouts"), workoutsOf(*plan)}};
}

// Works out every session of the enrolment, in date order, with its status as of today. It changes
// nothing, so the same enrolment, marks, rides and day give the same answer. An unknown plan gives
// no sessions.
QJsonArray DemoTraining::sessions(const Enrolment& enrolment, const QDate& today) const
{
    const DemoPlan* plan = findPlan(enrolment.slug);
    if (!plan)
        return {};
    // The training days in the order they come from the plan's first day on: a plan begun on
    // a Friday has its Saturday before its Wednesday.
    QList<int> days = enrolment.days;
    // Days from the plan's weekday to the given one, 0 to 6. For a Friday start (5), Saturday is
    // (6 - 5 + 7) % 7 = 1 and Wednesday (3 - 5 + 7) % 7 = 5. Adding 7 keeps the remainder from
    // going negative.
    const auto daysIn = [first = enrolment.firstDay.dayOfWeek()](int day) { return (day - first + 7) % 7; };
    std::sort(days.begin(), days.end(), [&daysIn](int a, int b) { return daysIn(a) < daysIn(b); });
    // Drops weekdays sent twice, which would give two sessions one id. unique removes only
    // neighbours, so it needs the sort before it.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    QJsonArray sessions;
    for (int week = 1; week <= plan->weeks; ++week) {
        const QList<PlanSession>& planned = sessionsOfWeek(*plan, week);
        // As many rides as the week has, on the rider's first training days.
        for (qsizetype i = 0; i < std::min(planned.size(), days.size()); ++i) {
            // Week 3 on a Wednesday is 33. Weekdays stay below 10, so no two sessions of a plan
            // share an id. The marks, the rides, the kept state and the routes all go by this
            // number, so its form cannot change in one place alone.
            const int id = week * 10 + days.at(i);
            // A plan's week runs seven days from its first day, not from Monday. With a Friday
            // start, the Wednesday of week 2 is 7 + 5 = 12 days after it.
            const QDate date = enrolment.firstDay.addDays((week - 1) * 7 + daysIn(days.at(i)));
            QJsonObject session{{QStringLiteral("userSessionID"), id},
                                {QStringLiteral("workoutID"), planned.at(i).workoutId},
                                {QStringLiteral("week"), week},
                                {QStringLiteral("role"), planned.at(i).role},
                                {QStringLiteral("date"), iso(date)},
                                {QStringLiteral("isToday"), date == today}};
            const auto state = m_sessionStates.find(id);
            const auto ridden = m_sessionRides.find(id);
            const int workoutSeconds = demoWorkout(planned.at(i).workoutId).value(QStringLiteral("durationSec")).toInt();
            // -1 means that no ride counts, either because none was kept or because the workout
            // has no length to divide by. Otherwise the share is cut to whole percent and held to
            // 100: 2879 of 3600 seconds is 79, not 80.
            const int riddenPercent = ridden == m_sessionRides.end() || workoutSeconds <= 0
                ? -1
                : std::min(100, ridden->second.workoutSeconds * 100 / workoutSeconds);
            // The order of these cases sets what wins: a kept ride over a mark, a mark over the
            // date.
            if (riddenPercent >= 0) {
                const bool done = riddenPercent >= sessionDonePercent;
                // At 80 percent the session is completed. Below that it stays planned through its
                // day and is missed afterwards, yet still names its ride and percentage.
                session.insert(QStringLiteral("status"), done ? QStringLiteral("completed")
                                                         : date >= today ? QStringLiteral("planned")
                                                                         : QStringLiteral("missed"));
                session.insert(QStringLiteral("activityID"), ridden->second.activityId);
                session.insert(QStringLiteral("completionPct"), riddenPercent);
            } else if (state != m_sessionStates.end() && state->second == QLatin1String("outdoors")) {
                session.insert(QStringLiteral("status"), QStringLiteral("completed"));
                // Done by the rider's word, with no ride to name, so there is no percentage
                // either.
                session.insert(QStringLiteral("activityID"), 0);
            } else if (state != m_sessionStates.end()) {
                // A mark other than outdoors is itself the status, as "skipped" is.
                session.insert(QStringLiteral("status"), state->second);
            } else if (date >= today) {
                session.insert(QStringLiteral("status"), QStringLiteral("planned"));
            } else if (!enrolment.madeUpPast || id % 7 == 0) {
                // Reached for a past day with neither ride nor mark. For a plan the rider started
                // it is simply missed. The default enrolment gets a made-up past, in which ids
                // divisible by 7 are missed: of 12, 14 and 16 in its first week, that is 14.
                session.insert(QStringLiteral("status"), QStringLiteral("missed"));
            } else {
                session.insert(QStringLiteral("status"), QStringLiteral("completed"));
                // These figures come from the id alone, so they stay the same from one request to
                // the next. Session 22 gets activity 90022 and 100 - (22 % 4) * 3 = 94 percent;
                // the percentage lies between 91 and 100.
                session.insert(QStringLiteral("activityID"), 90000 + id);
                session.insert(QStringLiteral("completionPct"), 100 - (id % 4) * 3);
            }
            sessions.append(session);
        }
    }
    return sessions;
}

// Not a plain read: the first call may enrol the rider, which changes what state() gives and so
// what the service saves. Without a plan the answer has an empty training object and no workouts.
QJsonObject DemoTraining::riderPlan(const QDate& today)
{
    if (!m_defaultEnrolmentMade) {
        // Kept apart from the enrolment itself: after a stop there is no enrolment, and without
        // this flag the next request would bring the default one back.
        m_defaultEnrolmentMade = true;
        // Starting on the Monday of last week puts today in week 2, with a full week of made-up
        // past behind it. The days are Tuesday, Thursday and Saturday.
        m_enrolment = Enrolment{QString::fromLatin1(defaultPlan), mondayOf(today).addDays(-7), {2, 4, 6},
                                QStringLiteral("keep"), true};
    }
    if (!m_enrolment)
        return QJsonObject{{QStringLiteral("training"), QJsonObject()}, {QStringLiteral("workouts"), QJsonArray()}};
    const DemoPlan* plan = findPlan(m_enrolment->slug);
    if (!plan)
        return QJsonObject{{QStringLiteral("training"), QJsonObject()}, {QStringLiteral("workouts"), QJsonArray()}};

    const QJsonArray all = sessions(*m_enrolment, today);
    int completed = 0;
    int skipped = 0;
    int missed = 0;
    for (const QJsonValue& value : all) {
        const QString status = value.toObject().value(QStringLiteral("status")).toString();
        // Each comparison adds 1 or 0. Planned sessions are in none of the three counts, only in
        // the total.
        completed += status == QLatin1String("completed");
        skipped += status == QLatin1String("skipped");
        missed += status == QLatin1String("missed");
    }
    // The last day itself, hence the 1 taken off: six weeks end 41 days after the first day. The
    // plan is still active on that day and completed from the next.
    const QDate end = m_enrolment->firstDay.addDays(plan->weeks * 7 - 1);
    QJsonArray days;
    // The days as the rider sent them; sessions() sorts and thins out a copy of its own.
    for (int day : m_enrolment->days)
        days.append(day);
    // The current week counts from the first day: 13 days in gives 13 / 7 + 1 = 2. Before the
    // start it is held at 1 and after the end at the plan's last week.
    const QJsonObject training{
        {QStringLiteral("userPlanID"), m_userPlanId},
        {QStringLiteral("planID"), plan->planId},
        {QStringLiteral("slug"), QString::fromLatin1(plan->slug)},
        {QStringLiteral("name"), QString::fromLatin1(plan->name)},
        {QStringLiteral("summary"), QString::fromLatin1(plan->summary)},
        {QStringLiteral("category"), plan->category},
        {QStringLiteral("level"), plan->level},
        {QStringLiteral("weeks"), plan->weeks},
        {QStringLiteral("currentWeek"), std::clamp(int(m_enrolment->firstDay.daysTo(today) / 7) + 1, 1, plan->weeks)},
        {QStringLiteral("startDate"), iso(m_enrolment->firstDay)},
        {QStringLiteral("endDate"), iso(end)},
        {QStringLiteral("status"), today > end ? QStringLiteral("completed") : QStringLiteral("active")},
        {QStringLiteral("missedPolicy"), m_enrolment->missedPolicy},
        {QStringLiteral("trainingDays"), days},
        {QStringLiteral("websiteUrl"), planPage(*plan)},
        {QStringLiteral("progress"), QJsonObject{{QStringLiteral("total"), int(all.size())},
                                                 {QStringLiteral("completed"), completed},
                                                 {QStringLiteral("skipped"), skipped},
                                                 {QStringLiteral("missed"), missed}}},
        {QStringLiteral("sessions"), all}};
    return QJsonObject{{QStringLiteral("training"), training}, {QStringLiteral("workouts"), workoutsOf(*plan)}};
}

HttpReply DemoTraining::start(const HttpRequestRecord& request)
{
    // The first question may come after the start: the default rider is on a plan already.
    if (!m_defaultEnrolmentMade)
        riderPlan(requestDay(request));
    // One plan at a time: the running one, the default included, must be stopped first. The
    // conflict is answered before the body is even read.
    if (m_enrolment)
        return HttpReply::withStatus(409);
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const DemoPlan* plan = findPlan(body.value(QStringLiteral("planID")).toInt());
    const QDate startDate = QDate::fromString(body.value(QStringLiteral("startDate")).toString(), Qt::ISODate);
    QList<int> days;
    for (const QJsonValue& day : body.value(QStringLiteral("trainingDays")).toArray()) {
        // Weekdays run from 1 for Monday to 7 for Sunday. A value that is not a number reads as 0
        // and is refused here too; one bad day refuses the whole request.
        if (day.toInt() < 1 || day.toInt() > 7)
            return HttpReply::withStatus(400);
        days.append(day.toInt());
    }
    // Everything is checked before anything is set, so a refused start leaves the rider without a
    // plan, as before.
    if (!plan || !startDate.isValid() || days.isEmpty())
        return HttpReply::withStatus(400);
    m_enrolment = Enrolment{QString::fromLatin1(plan->slug), startDate, days,
                            body.value(QStringLiteral("missedPolicy")).toString(), false};
    // Session ids repeat from plan to plan: 12 is the Tuesday of week 1 in each. Marks and rides
    // left from the plan before would show up on the new one.
    m_sessionStates.clear();
    m_sessionRides.clear();
    // A new id for each start, so that the same plan started again can be told from its earlier
    // run. Stopping does not reset it.
    ++m_userPlanId;
    return accepted();
}

// Unlike a start, this keeps the marks and rides. They go by week and weekday, so those on a day
// that remains stay with that day. The new days are checked in full before the enrolment is
// touched.
HttpReply DemoTraining::changeSettings(const HttpRequestRecord& request)
{
    if (!m_enrolment)
        return HttpReply::withStatus(404);
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QList<int> days;
    for (const QJsonValue& day : body.value(QStringLiteral("trainingDays")).toArray()) {
        if (day.toInt() < 1 || day.toInt() > 7)
            return HttpReply::withStatus(400);
        days.append(day.toInt());
    }
    if (days.isEmpty())
        return HttpReply::withStatus(400);
    m_enrolment->days = days;
    // Only kept and sent back; no session's status depends on it here. A request without it leaves
    // an empty text.
    m_enrolment->missedPolicy = body.value(QStringLiteral("missedPolicy")).toString();
    return accepted();
}

// Checks the action against the status the rider would see today, then changes only the marks. An
// unknown session, an unknown action and one that does not fit the status all get 404.
HttpReply DemoTraining::sessionAction(int sessionId, const QString& action, const QDate& today)
{
    if (!m_enrolment)
        return HttpReply::withStatus(404);
    for (const QJsonValue& value : sessions(*m_enrolment, today)) {
        const QJsonObject session = value.toObject();
        if (session.value(QStringLiteral("userSessionID")).toInt() != sessionId)
            continue;
        const QString status = session.value(QStringLiteral("status")).toString();
        const QDate date = QDate::fromString(session.value(QStringLiteral("date")).toString(), Qt::ISODate);
        // Only a planned session can be skipped, not one already missed or completed.
        if (action == QLatin1String("skip") && status == QLatin1String("planned")) {
            m_sessionStates[sessionId] = QStringLiteral("skipped");
            return accepted();
        }
        if (action == QLatin1String("unskip") && status == QLatin1String("skipped") && date >= today) {
            // With the mark gone the status follows from the date again. Only a session from today
            // on can be brought back, so it returns as planned and not as missed.
            m_sessionStates.erase(sessionId);
            return accepted();
        }
        // Allowed for a missed or skipped session as well as a planned one; the new mark replaces
        // a skip.
        if (action == QLatin1String("outdoors") && status != QLatin1String("completed")) {
            m_sessionStates[sessionId] = QStringLiteral("outdoors");
            return accepted();
        }
        // Ids are unique within a plan, so no later session can match and the answer is the 404
        // below.
        break;
    }
    return HttpReply::withStatus(404);
}

void DemoTraining::rideSession(int sessionId, int activityId, int workoutSeconds)
{
    // Looking up a session without a ride makes an empty entry, told by its activity id of 0. Of
    // several rides the one with the most workout seconds stays, so a short second try cannot undo
    // a finished session; at equal seconds the earlier ride stays.
    SessionRide& kept = m_sessionRides[sessionId];
    if (kept.activityId == 0 || workoutSeconds > kept.workoutSeconds)
        kept = {activityId, workoutSeconds};
}

// The service compares two of these to see whether the training changed since the last save.
// Nothing that changes by itself, such as the current day, may go in, or each check would write
// the file.
QJsonObject DemoTraining::state() const
{
    QJsonObject state{{QStringLiteral("defaultEnrolmentMade"), m_defaultEnrolmentMade},
                      {QStringLiteral("userPlanID"), m_userPlanId}};
    // Left out when the rider has no plan; restore takes the missing key to mean just that.
    if (m_enrolment) {
        QJsonArray days;
        for (const int day : m_enrolment->days)
            days.append(day);
        state.insert(QStringLiteral("enrolment"), QJsonObject{{QStringLiteral("slug"), m_enrolment->slug},
                                                              {QStringLiteral("firstDay"), iso(m_enrolment->firstDay)},
                                                              {QStringLiteral("days"), days},
                                                              {QStringLiteral("missedPolicy"), m_enrolment->missedPolicy},
                                                              {QStringLiteral("madeUpPast"), m_enrolment->madeUpPast}});
    }
    QJsonObject states;
    // JSON keys are text, so the ids are written as decimal numbers and parsed back in restore.
    for (const auto& [sessionId, status] : m_sessionStates)
        states.insert(QString::number(sessionId), status);
    state.insert(QStringLiteral("sessionStates"), states);
    QJsonObject rides;
    for (const auto& [sessionId, ride] : m_sessionRides)
        rides.insert(QString::number(sessionId), QJsonObject{{QStringLiteral("activityID"), ride.activityId},
                                                             {QStringLiteral("workoutSec"), ride.workoutSeconds}});
    state.insert(QStringLiteral("sessionRides"), rides);
    return state;
}

// Reads everything into locals first and sets the members only once all of it has passed.
// DemoService::restore relies on this: it calls here before it sets its own members, so a false
// leaves both as they were.
bool DemoTraining::restore(const QJsonObject& state)
{
    const QJsonValue made = state.value(QStringLiteral("defaultEnrolmentMade"));
    const QJsonValue planId = state.value(QStringLiteral("userPlanID"));
    const QJsonValue states = state.value(QStringLiteral("sessionStates"));
    const QJsonValue rides = state.value(QStringLiteral("sessionRides"));
    if (!made.isBool() || !planId.isDouble() || !states.isObject() || !rides.isObject())
        return false;
    std::optional<Enrolment> enrolment;
    if (const QJsonValue kept = state.value(QStringLiteral("enrolment")); !kept.isUndefined()) {
        const QJsonObject object = kept.toObject();
        // A state kept before plans began on the rider's day names the Monday their weeks ran
        // from, and the demo's own plan is the one under the first enrolment id.
        const QJsonValue firstDay = object.contains(QStringLiteral("firstDay")) ? object.value(QStringLiteral("firstDay"))
                                                                                : object.value(QStringLiteral("monday"));
        const QJsonValue madeUpPast = object.value(QStringLiteral("madeUpPast"));
        // A missing or wrongly typed field becomes an empty text or an invalid date here, and the
        // check after the days refuses it. The same goes for an enrolment that is not an object.
        Enrolment read{object.value(QStringLiteral("slug")).toString(),
                       QDate::fromString(firstDay.toString(), Qt::ISODate),
                       {},
                       object.value(QStringLiteral("missedPolicy")).toString(),
                       madeUpPast.isBool() ? madeUpPast.toBool() : planId.toInt() == firstUserPlanId};
        for (const QJsonValue& day : object.value(QStringLiteral("days")).toArray()) {
            if (day.toInt() < 1 || day.toInt() > 7)
                return false;
            read.days.append(day.toInt());
        }
        // The plan must still be in demoPlans, as every later use looks it up by this slug.
        if (!findPlan(read.slug) || !read.firstDay.isValid() || read.days.isEmpty())
            return false;
        enrolment = read;
    }
    std::map<int, QString> sessionStates;
    const QJsonObject stateObject = states.toObject();
    for (auto entry = stateObject.constBegin(); entry != stateObject.constEnd(); ++entry) {
        // A key that is not a number parses as 0 and so fails along with zero and negative ids.
        if (entry.key().toInt() <= 0 || !entry.value().isString())
            return false;
        sessionStates[entry.key().toInt()] = entry.value().toString();
    }
    std::map<int, SessionRide> sessionRides;
    const QJsonObject rideObject = rides.toObject();
    for (auto entry = rideObject.constBegin(); entry != rideObject.constEnd(); ++entry) {
        const QJsonObject ride = entry.value().toObject();
        // An activity id of 0 must not get in, because rideSession takes it for an empty entry and
        // would replace it with any ride.
        if (entry.key().toInt() <= 0 || ride.value(QStringLiteral("activityID")).toInt() <= 0)
            return false;
        sessionRides[entry.key().toInt()] = {ride.value(QStringLiteral("activityID")).toInt(),
                                             ride.value(QStringLiteral("workoutSec")).toInt()};
    }
    m_defaultEnrolmentMade = made.toBool();
    m_userPlanId = planId.toInt();
    // Also clears an enrolment when the kept state has none. Together with the flag above, this
    // keeps a stopped plan stopped after a restart.
    m_enrolment = enrolment;
    m_sessionStates = std::move(sessionStates);
    m_sessionRides = std::move(sessionRides);
    return true;
}

// The handlers hold this object's address, so it must outlive the server's use of these routes.
void DemoTraining::addRoutes(test::FakeHttpServer& server)
{
    const auto path = [](const char* text) { return QString::fromLatin1(text); };
    server.route("GET", path(network::apipath::training), [this](const HttpRequestRecord& request) {
        return HttpReply::json(QJsonDocument(riderPlan(requestDay(request))));
    });
    server.route("GET", path(network::apipath::trainingPlans),
                 [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(catalogue())); });
    // One route per plan, each with its own copy of the slug, so planDetail is asked only for
    // plans that exist.
    for (const DemoPlan& plan : demoPlans()) {
        server.route("GET", path(network::apipath::trainingPlan).arg(QString::fromLatin1(plan.slug)),
                     [this, slug = QString::fromLatin1(plan.slug)](const HttpRequestRecord&) {
                         return HttpReply::json(QJsonDocument(planDetail(slug)));
                     });
    }
    server.route("GET", path(network::apipath::trainingWorkouts), [this](const HttpRequestRecord&) {
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("workouts"), libraryWorkouts()}}));
    });
    server.route("POST", path(network::apipath::trainingStart),
                 [this](const HttpRequestRecord& request) { return start(request); });
    server.route("POST", path(network::apipath::trainingStop), [this](const HttpRequestRecord&) {
        // A stop may come before the first look at the plan. Setting the flag keeps the default
        // enrolment from appearing after it.
        m_defaultEnrolmentMade = true;
        m_enrolment.reset();
        m_sessionStates.clear();
        m_sessionRides.clear();
        return accepted();
    });
    server.route("PUT", path(network::apipath::trainingSettings),
                 [this](const HttpRequestRecord& request) { return changeSettings(request); });
    // A session's id is its week and its weekday: weeks 1 to 8 of any plan.
    const std::pair<const char*, QString> actions[] = {{network::apipath::trainingSessionSkip, QStringLiteral("skip")},
                                                       {network::apipath::trainingSessionUnskip, QStringLiteral("unskip")},
                                                       {network::apipath::trainingSessionOutdoors, QStringLiteral("outdoors")}};
    // The upper bound must cover the longest plan, now the 8 weeks of Threshold lift. A longer
    // plan would show sessions whose actions have no route.
    for (int week = 1; week <= 8; ++week) {
        for (int day = 1; day <= 7; ++day) {
            const int id = week * 10 + day;
            for (const auto& [pathTemplate, action] : actions) {
                // The id and action are captured by value, since the loop variables and the table
                // are gone by the time a request comes. An id the rider's plan does not use still
                // has a route and gets its 404 from sessionAction.
                server.route("POST", path(pathTemplate).arg(id), [this, id, action](const HttpRequestRecord& request) {
                    return sessionAction(id, action, requestDay(request));
                });
            }
        }
    }
}

} // namespace velorin::demo
