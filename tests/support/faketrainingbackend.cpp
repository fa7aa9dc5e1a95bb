/*
 * Plays the training service's side by hand: the actions a page calls are logged as text and
 * change only the state that moves at once, while separate test calls bring the answers. A plan
 * goes through openPlan, which leaves it empty and loading, then answerPlan, showPlan or failPlan,
 * which end the loading. A start goes through startPlan, which sets busy, then acceptStart or
 * refuseAction, which clear it. Property setters store first and signal afterwards without
 * comparing values, so setting the same value again signals again.
 */
#include "tests/support/faketrainingbackend.h"

#include "core/clock.h"
#include "dadozarev/training/trainingbackend.h"

#include <QJsonObject>

namespace velorin::test {

using dadozarev::TrainingBackend;

namespace {

// The numbers 1 and 3 become "[1,3]" and an empty list "[]". No blank follows a comma inside a
// list, while the log lines put ", " between arguments, and tests compare these texts.
QString listText(const QVariantList& values)
{
    QStringList parts;
    for (const QVariant& value : values)
        parts.append(value.toString());
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// The day is read from the clock once, here; a clock that moves on later leaves the dates alone
// until setToday.
FakeTrainingBackend::FakeTrainingBackend(QObject* parent)
    : QObject(parent)
    , m_today(util::time::localDate(util::time::currentClock().now()))
{
}

void FakeTrainingBackend::record(const QString& call)
{
    // The call is in the log before the signal, so a handler of called finds it there. Actions
    // record first and change state after, so that handler still sees the old state.
    m_calls.append(call);
    emit called();
}

void FakeTrainingBackend::clearCalls()
{
    m_calls.clear();
    emit called();
}

void FakeTrainingBackend::setMyPlan(const QVariantMap& plan)
{
    m_myPlan = plan;
    emit myPlanChanged();
}

void FakeTrainingBackend::setNextSession(const QVariantMap& session)
{
    m_nextSession = session;
    // The next session and the schedule share the plan's signal, as their properties declare.
    emit myPlanChanged();
}

QStringList FakeTrainingBackend::callsOf(const QString& name) const
{
    // The bracket is part of the match, so "open" does not find "openPlan(base)". For "openPlan"
    // the opening has 9 characters and that call 14, so mid(9, 4) gives "base". A call without
    // arguments gives an empty string and still counts as an entry.
    const QString opening = name + QLatin1Char('(');
    QStringList arguments;
    for (const QString& call : m_calls) {
        if (call.startsWith(opening) && call.endsWith(QLatin1Char(')')))
            arguments.append(call.mid(opening.size(), call.size() - opening.size() - 1));
    }
    return arguments;
}

void FakeTrainingBackend::setSchedule(const QVariantList& weeks)
{
    m_schedule = weeks;
    emit myPlanChanged();
}

void FakeTrainingBackend::setWorkouts(const QVariantList& rows)
{
    m_workouts = rows;
    emit workoutsChanged();
}

void FakeTrainingBackend::setLoading(bool loading)
{
    m_loading = loading;
    emit stateChanged();
}

void FakeTrainingBackend::setFailed(bool failed)
{
    m_failed = failed;
    emit stateChanged();
}

void FakeTrainingBackend::setCategories(const QVariantList& categories)
{
    m_categories = categories;
    emit catalogueChanged();
}

void FakeTrainingBackend::setBusy(bool busy)
{
    m_busy = busy;
    emit stateChanged();
}

void FakeTrainingBackend::setActionError(const QString& text)
{
    m_actionError = text;
    emit stateChanged();
}

void FakeTrainingBackend::setSignedIn(bool signedIn)
{
    m_signedIn = signedIn;
    emit stateChanged();
}

void FakeTrainingBackend::setFtp(int ftp)
{
    m_ftp = ftp;
    emit stateChanged();
}

void FakeTrainingBackend::setActive(bool active)
{
    record(QStringLiteral("setActive(%1)").arg(boolText(active)));
}

void FakeTrainingBackend::setHomeActive(bool active)
{
    record(QStringLiteral("setHomeActive(%1)").arg(boolText(active)));
}

void FakeTrainingBackend::refresh()
{
    record(QStringLiteral("refresh()"));
}

// Sends no signal: callers set the plan flags next and emit planChanged once, so a page never sees
// the emptied plan with stale flags.
void FakeTrainingBackend::emptyPlan()
{
    m_plan.clear();
    m_planWeeks.clear();
}

void FakeTrainingBackend::openPlan(const QString& slug)
{
    record(QStringLiteral("openPlan(%1)").arg(slug));
    // An empty slug is logged but leaves the open plan as it is.
    if (slug.isEmpty())
        return;
    emptyPlan();
    m_planOpen = true;
    m_planLoading = true;
    m_planFailed = false;
    m_actionError.clear();
    emit planChanged();
    emit stateChanged();
}

// Leaves busy and the last error alone, so a start still pending stays pending.
void FakeTrainingBackend::closePlan()
{
    record(QStringLiteral("closePlan()"));
    emptyPlan();
    m_planOpen = false;
    m_planLoading = false;
    m_planFailed = false;
    emit planChanged();
}

void FakeTrainingBackend::startPlan(const QString& startDate, const QVariantList& days, const QString& policy)
{
    // The three texts go in with a single arg call, so a "%1" inside one of them is not replaced
    // by the next.
    record(QStringLiteral("startPlan(%1, %2, %3)").arg(startDate, listText(days), policy));
    // A start while busy, or with no plan filled in, is logged and otherwise ignored, so a test
    // has to show a plan first. The plan stays open until acceptStart.
    if (m_busy || m_plan.isEmpty())
        return;
    m_actionError.clear();
    m_busy = true;
    emit stateChanged();
}

void FakeTrainingBackend::skipSession(int userSessionId)
{
    record(QStringLiteral("skipSession(%1)").arg(userSessionId));
}

void FakeTrainingBackend::completeOutdoors(int userSessionId, const QString& workoutName)
{
    record(QStringLiteral("completeOutdoors(%1, %2)").arg(userSessionId).arg(workoutName));
}

void FakeTrainingBackend::unskipSession(int userSessionId)
{
    record(QStringLiteral("unskipSession(%1)").arg(userSessionId));
}

void FakeTrainingBackend::saveSettings(const QString& policy, const QVariantList& days)
{
    record(QStringLiteral("saveSettings(%1, %2)").arg(policy, listText(days)));
}

void FakeTrainingBackend::stopPlan()
{
    record(QStringLiteral("stopPlan()"));
}

void FakeTrainingBackend::clearActionError()
{
    record(QStringLiteral("clearActionError()"));
    // The call is logged either way, but stateChanged follows only if there was an error to clear.
    if (!m_actionError.isEmpty())
        setActionError({});
}

bool FakeTrainingBackend::rideSession(int userSessionId)
{
    record(QStringLiteral("rideSession(%1)").arg(userSessionId));
    // False for every id: no ride begins, and called is the only signal.
    return false;
}

bool FakeTrainingBackend::rideWorkout(const QString& key)
{
    record(QStringLiteral("rideWorkout(%1)").arg(key));
    return false;
}

void FakeTrainingBackend::cancelPendingRide()
{
    record(QStringLiteral("cancelPendingRide()"));
}

void FakeTrainingBackend::openUrl(const QString& url)
{
    record(QStringLiteral("openUrl(%1)").arg(url));
}

QStringList FakeTrainingBackend::dayNames() const
{
    return TrainingBackend::shortDayNames();
}

QString FakeTrainingBackend::dateLabel(int offsetDays) const
{
    // Counts from m_today, not the clock. setToday has no signal, so a text a page has already
    // read stays until it asks again.
    return TrainingBackend::dateLabelOn(m_today, offsetDays);
}

QString FakeTrainingBackend::isoDate(int offsetDays) const
{
    return TrainingBackend::isoDateOn(m_today, offsetDays);
}

void FakeTrainingBackend::answerPlan(const QVariantMap& reply)
{
    // The cache lives for this call only, so nothing from an earlier answer reaches this plan.
    // Categories and FTP are read now and have to be set beforehand.
    TrainingBackend::WorkoutCache cache;
    const auto view =
        TrainingBackend::planViewFromReply(QJsonObject::fromVariantMap(reply), m_categories, cache, m_ftp);
    if (!view) {
        failPlan();
        return;
    }
    showPlan(view->plan, view->weeks);
}

// Leaves planOpen as it is, so an opened plan stays open, empty and marked as failed.
void FakeTrainingBackend::failPlan()
{
    emptyPlan();
    m_planLoading = false;
    m_planFailed = true;
    emit planChanged();
}

// Does not open the plan: planOpen is true only after openPlan.
void FakeTrainingBackend::showPlan(const QVariantMap& plan, const QVariantList& weeks)
{
    m_plan = plan;
    m_planWeeks = weeks;
    m_planLoading = false;
    m_planFailed = false;
    emit planChanged();
}

// Closes the plan without a "closePlan()" in the log. planStarted comes last, so its listeners
// find busy cleared and the plan closed. The rider's own plan is not filled in; a test does that
// with setMyPlan.
void FakeTrainingBackend::acceptStart()
{
    m_busy = false;
    emptyPlan();
    m_planOpen = false;
    m_planLoading = false;
    m_planFailed = false;
    emit planChanged();
    emit stateChanged();
    emit planStarted();
}

// The plan stays as it was, so with busy cleared the page can start it again.
void FakeTrainingBackend::refuseAction(const QString& text)
{
    m_busy = false;
    m_actionError = text;
    emit stateChanged();
}

} // namespace velorin::test

#include "moc_faketrainingbackend.cpp"
