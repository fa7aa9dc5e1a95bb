#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace velorin::test {

// The training backend as the training pages know it (the value "trainingBackend" of the
// pages' contexts), for their page tests and screenshot scenes: the real one's properties,
// signals and calls, each call of a page written down, and what the real one does at once on
// a call (opening a plan empties it and starts loading, closing empties it, a start makes it
// busy and clears the last error). Its dates follow a day the test sets, with the real
// one's texts. What the service answers comes from the test: a plan in the service's own
// shape, read by the real builder (answerPlan), or records made by hand (showPlan); the
// outcome of an action by acceptStart or refuseAction.
class FakeTrainingBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap myPlan READ myPlan WRITE setMyPlan NOTIFY myPlanChanged)
    Q_PROPERTY(QVariantMap nextSession READ nextSession WRITE setNextSession NOTIFY myPlanChanged)
    Q_PROPERTY(QVariantList schedule READ schedule WRITE setSchedule NOTIFY myPlanChanged)
    Q_PROPERTY(QVariantList categories READ categories WRITE setCategories NOTIFY catalogueChanged)
    Q_PROPERTY(QVariantMap plan READ plan NOTIFY planChanged)
    Q_PROPERTY(QVariantList planWeeks READ planWeeks NOTIFY planChanged)
    Q_PROPERTY(bool planOpen READ planOpen NOTIFY planChanged)
    Q_PROPERTY(bool planLoading READ planLoading NOTIFY planChanged)
    Q_PROPERTY(bool planFailed READ planFailed NOTIFY planChanged)
    Q_PROPERTY(QVariantList workouts READ workouts WRITE setWorkouts NOTIFY workoutsChanged)
    Q_PROPERTY(QString myWorkoutsFolder READ myWorkoutsFolder CONSTANT)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed WRITE setFailed NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY stateChanged)
    Q_PROPERTY(QString actionError READ actionError WRITE setActionError NOTIFY stateChanged)
    Q_PROPERTY(int ftp READ ftp WRITE setFtp NOTIFY stateChanged)
    Q_PROPERTY(bool signedIn READ signedIn WRITE setSignedIn NOTIFY stateChanged)
    Q_PROPERTY(QString pendingTitle READ pendingTitle NOTIFY pendingChanged)
    // The test's side.
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)
    // The day the dates are told from; the current clock's to start with.
    Q_PROPERTY(QDate today READ today WRITE setToday)

public:
    explicit FakeTrainingBackend(QObject* parent = nullptr);

    QVariantMap myPlan() const { return m_myPlan; }
    void setMyPlan(const QVariantMap& plan);
    QVariantMap nextSession() const { return m_nextSession; }
    void setNextSession(const QVariantMap& session);
    QVariantList schedule() const { return m_schedule; }
    void setSchedule(const QVariantList& weeks);
    QVariantList categories() const { return m_categories; }
    void setCategories(const QVariantList& categories);
    QVariantMap plan() const { return m_plan; }
    QVariantList planWeeks() const { return m_planWeeks; }
    bool planOpen() const { return m_planOpen; }
    bool planLoading() const { return m_planLoading; }
    bool planFailed() const { return m_planFailed; }
    QVariantList workouts() const { return m_workouts; }
    void setWorkouts(const QVariantList& rows);
    QString myWorkoutsFolder() const { return {}; }
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    bool loaded() const { return true; }
    bool failed() const { return m_failed; }
    void setFailed(bool failed);
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    QString actionError() const { return m_actionError; }
    void setActionError(const QString& text);
    int ftp() const { return m_ftp; }
    void setFtp(int ftp);
    bool signedIn() const { return m_signedIn; }
    void setSignedIn(bool signedIn);
    QString pendingTitle() const { return {}; }

    QStringList calls() const { return m_calls; }
    QDate today() const { return m_today; }
    void setToday(const QDate& day) { m_today = day; }

    // What the pages call, by the real backend's names.
    Q_INVOKABLE void setActive(bool active);
    Q_INVOKABLE void setHomeActive(bool active);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openPlan(const QString& slug);
    Q_INVOKABLE void closePlan();
    Q_INVOKABLE void startPlan(const QString& startDate, const QVariantList& days, const QString& policy);
    Q_INVOKABLE void skipSession(int userSessionId);
    Q_INVOKABLE void completeOutdoors(int userSessionId, const QString& workoutName);
    Q_INVOKABLE void unskipSession(int userSessionId);
    Q_INVOKABLE void saveSettings(const QString& policy, const QVariantList& days);
    Q_INVOKABLE void stopPlan();
    Q_INVOKABLE void clearActionError();
    Q_INVOKABLE bool rideSession(int userSessionId);
    Q_INVOKABLE bool rideWorkout(const QString& key);
    Q_INVOKABLE void cancelPendingRide();
    Q_INVOKABLE void openUrl(const QString& url);
    Q_INVOKABLE QStringList dayNames() const;
    Q_INVOKABLE QString dateLabel(int offsetDays) const;
    Q_INVOKABLE QString isoDate(int offsetDays) const;

    Q_INVOKABLE void clearCalls();
    // What each call of that name was given, as written down, in order: ["true", "false"].
    Q_INVOKABLE QStringList callsOf(const QString& name) const;
    // The open plan's answer, a body of the service ({"plan": {...}, "workouts": [...]}),
    // read at the fake's FTP with its categories; one without a plan fails as the real
    // backend fails it.
    Q_INVOKABLE void answerPlan(const QVariantMap& reply);
    Q_INVOKABLE void failPlan();
    // The plan and its weeks as they are given, as a successful load.
    Q_INVOKABLE void showPlan(const QVariantMap& plan, const QVariantList& weeks);
    // The service's answer to the pending action.
    Q_INVOKABLE void acceptStart();
    Q_INVOKABLE void refuseAction(const QString& text);

signals:
    void myPlanChanged();
    void catalogueChanged();
    void planChanged();
    void workoutsChanged();
    void stateChanged();
    void pendingChanged();
    void rideWorkoutRequested();
    void planStarted();
    void called();

private:
    void record(const QString& call);
    void emptyPlan();

    QVariantMap m_myPlan;
    QVariantMap m_nextSession;
    QVariantList m_categories;
    QVariantList m_schedule;
    QVariantList m_workouts;
    bool m_loading = false;
    bool m_failed = false;
    QVariantMap m_plan;
    QVariantList m_planWeeks;
    bool m_planOpen = false;
    bool m_planLoading = false;
    bool m_planFailed = false;
    bool m_busy = false;
    QString m_actionError;
    int m_ftp = 200;
    bool m_signedIn = true;
    QStringList m_calls;
    QDate m_today;
};

} // namespace velorin::test
