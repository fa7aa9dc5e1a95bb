#pragma once

#include "core/clock.h"
#include "dadozarev/common/backendservices.h"
#include "dadozarev/shell/shellpages.h"
#include "dadozarev/workouts/workoutfacts.h"
#include "model/workout.h"

#include <QCollator>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velorin::network {
class JsonReply;
}
namespace velorin::services {
class FullUserProfile;
}

namespace velorin::dadozarev {

// One row of the training page's workouts list: the workouts pane's row, with the library's
// id and the TSS text that the plan's sessions show as well. A plain value the pages read by
// its keys, as they would a map: the list holds a row for each of a thousand workouts, and a
// map each, with a node for every key, would cost the rebuild several times its targets.
struct TrainingWorkoutRow : WorkoutRow {
    Q_GADGET
    Q_PROPERTY(QString tssText MEMBER tssText CONSTANT)
    Q_PROPERTY(int workoutID MEMBER workoutID CONSTANT)

public:
    // "TSS" and the library's figure, empty when it gives none.
    QString tssText;
    // The library's id; 0 for the rider's own files.
    int workoutID = 0;

    friend bool operator==(const TrainingWorkoutRow&, const TrainingWorkoutRow&) = default;
};

// What the training pages show and do: the rider's plan with its schedule and next session,
// the service's plan catalogue, one plan opened from it, the workouts list (the service's
// library, then the rider's own files), the actions on the plan and its sessions, and the
// workout that waits for a road to be ridden on. The data is asked for only while the
// training or the home page is on screen and a rider is signed in, and only when it is
// missing, stale or old.
//
// The records the pages read are string-keyed maps, and the workouts list's rows plain
// values read by the same keys, built by the static functions below from the service's JSON
// alone, so they can be checked without a network.
class TrainingBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap myPlan READ myPlan NOTIFY myPlanChanged)
    Q_PROPERTY(QVariantMap nextSession READ nextSession NOTIFY myPlanChanged)
    Q_PROPERTY(QVariantList schedule READ schedule NOTIFY myPlanChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY catalogueChanged)
    Q_PROPERTY(QVariantMap plan READ plan NOTIFY planChanged)
    Q_PROPERTY(QVariantList planWeeks READ planWeeks NOTIFY planChanged)
    Q_PROPERTY(bool planOpen READ planOpen NOTIFY planChanged)
    Q_PROPERTY(bool planLoading READ planLoading NOTIFY planChanged)
    Q_PROPERTY(bool planFailed READ planFailed NOTIFY planChanged)
    Q_PROPERTY(QVariantList workouts READ workouts NOTIFY workoutsChanged)
    Q_PROPERTY(QString myWorkoutsFolder READ myWorkoutsFolder CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString actionError READ actionError NOTIFY stateChanged)
    Q_PROPERTY(int ftp READ ftp NOTIFY stateChanged)
    // Nobody signed in: no FTP of a rider to scale to, and the header says so.
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY stateChanged)
    Q_PROPERTY(QString pendingTitle READ pendingTitle NOTIFY pendingChanged)

public:
    // The service's workouts by their id: those of the plan replies and of the library.
    using WorkoutCache = std::map<int, model::Workout>;

    static constexpr int requestTimeoutMs = pageRequestTimeoutMs;
    // How long an accepted answer is good for while a page is on screen.
    static constexpr int planMaxAgeMs = 300000;
    static constexpr int catalogueMaxAgeMs = 1800000;
    static constexpr std::int64_t libraryMaxAgeMs = 1800000;
    // The power graph's FTP when the rider's profile gives none.
    static constexpr int defaultFtp = 200;
    // The most entries of a list of the service's that are read (a plan's weeks, a week's or
    // the rider's sessions, the workouts, the plans and their categories): more than a year's
    // daily training, and than a page lists.
    static constexpr qsizetype maximumListEntries = 1000;
    // The training days a plan can be given: a week's, whatever its sessions ask for.
    static constexpr int daysInAWeek = 7;

    // The services' account handler, web-API client and workout library may each be missing
    // (a test's record); what needs a missing one does nothing.
    explicit TrainingBackend(const BackendServices& services, QObject* parent = nullptr);
    ~TrainingBackend() override;

    QVariantMap myPlan() const { return m_myPlan; }
    QVariantMap nextSession() const { return m_nextSession; }
    QVariantList schedule() const { return m_schedule; }
    QVariantList categories() const { return m_categories; }
    QVariantMap plan() const { return m_plan; }
    QVariantList planWeeks() const { return m_planWeeks; }
    bool planOpen() const { return m_planOpen; }
    bool planLoading() const { return m_planLoading; }
    bool planFailed() const { return m_planFailed; }
    QVariantList workouts() const { return m_workouts; }
    QString myWorkoutsFolder() const;
    bool loading() const;
    bool loaded() const { return m_myPlanFreshness.loaded(); }
    // Only while nothing was accepted: a failed reload keeps the plan on screen.
    bool failed() const { return m_myPlanFreshness.failedWithNothingShown(); }
    bool busy() const { return !m_actionReply.isNull(); }
    QString actionError() const { return m_actionError; }
    int ftp() const;
    QString pendingTitle() const { return m_pendingWorkout.name(); }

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
    // The same, of a given day, for what shows these texts without a backend of its own.
    static QStringList shortDayNames();
    static QString dateLabelOn(const QDate& today, int offsetDays);
    static QString isoDateOn(const QDate& today, int offsetDays);

    // For the main window when a road was picked: the waiting workout and the plan session it
    // belongs to (0 for none), each written only where a place is given. False, touching
    // neither, when nothing waits; otherwise the wait is over.
    bool takePendingWorkout(model::Workout* workout = nullptr, int* trainingSessionId = nullptr);

    // The workouts list again, from the library entries last taken and the rider's own files.
    void rebuildWorkouts();

    // ---- The records, from the service's JSON alone.

    static QString levelName(int level);
    static QString categoryBlurb(int category);
    static QString categoryColor(int category);
    static QString roleText(int role);
    static QString statusText(const QString& status, bool outdoors);
    static QString durationText(int seconds);
    static QString hoursPerWeekText(double hours);
    static QVariantList defaultTrainingDays(int ridesPerWeek);
    // The name of the category with that id in a categories list; empty when none has it.
    static QString categoryName(const QVariantList& categories, int category);

    // The workout of an entry; the JSON reader's complaints go to the log.
    static model::Workout workoutFromJson(const QJsonObject& entry);
    static QVariantMap powerGraph(const model::Workout& workout, int ftp);
    // The texts come from texts, which a list of many rows shares.
    static TrainingWorkoutRow workoutRecord(const model::Workout& workout, const QString& key, const QString& source,
                                            const QString& typeName, const QString& tssText, int ftp,
                                            const WorkoutRowTexts& texts = WorkoutRowTexts());
    // The record of a library or plan entry, its workout taken from the cache when held
    // there; nothing when that workout has no intervals.
    static std::optional<TrainingWorkoutRow> libraryWorkoutRecord(const QJsonObject& entry, const WorkoutCache& cache,
                                                                  int ftp, const WorkoutRowTexts& texts = WorkoutRowTexts());
    // A record as a map of the same keys, its points a list of point values: what a plan's
    // session adds its own keys to.
    static QVariantMap rowMap(const TrainingWorkoutRow& row);
    static QVariantMap workoutRow(const model::Workout& workout, const QString& key, const QString& source,
                                  const QString& typeName, const QString& tssText, int ftp);
    // Empty when the entry gives no record.
    static QVariantMap libraryWorkoutRow(const QJsonObject& entry, const WorkoutCache& cache, int ftp);

    // The plan view of a plan-detail reply; nothing when the reply holds no plan. The
    // entries' workouts go into the cache.
    struct PlanView {
        QVariantMap plan;
        QVariantList weeks;
    };
    static std::optional<PlanView> planViewFromReply(const QJsonObject& body, const QVariantList& categories,
                                                     WorkoutCache& cache, int ftp);

    // The rider's plan of a my-plan reply, its session flags as of today; nothing when the
    // reply is no answer about the rider's plan. A rider on no plan gets empty records. The
    // entries' workouts go into the cache.
    struct RiderPlan {
        QVariantMap myPlan;
        QVariantList schedule;
        QVariantMap nextSession;
        QJsonArray sessions;
    };
    static std::optional<RiderPlan> riderPlanFromReply(const QJsonObject& body, const QVariantList& categories,
                                                       const QDate& today, WorkoutCache& cache, int ftp);
    static QVariantMap sessionMap(const QJsonObject& session, const QVariantMap& workoutRow, const QDate& today);

    // The categories of a catalogue reply, and the name the catalogue gives the rider's
    // category; nothing when the reply lists no plans.
    struct Catalogue {
        QVariantList categories;
        QString riderCategoryName;
    };
    static std::optional<Catalogue> catalogueFromReply(const QJsonObject& body, int riderCategory);

signals:
    void myPlanChanged();
    void catalogueChanged();
    void planChanged();
    void workoutsChanged();
    void stateChanged();
    void pendingChanged();
    // A workout was chosen to ride: the shell lets the rider pick a road for it.
    void rideWorkoutRequested();
    void planStarted();

private:
    static void fillWorkoutRecord(TrainingWorkoutRow& row, const model::Workout& workout, const QString& key,
                                  const QString& source, const QString& typeName, const QString& tssText, int ftp,
                                  const WorkoutRowTexts& texts);
    // What a library entry gives its row besides its workout, read once per library load.
    struct EntryFacts {
        int id = 0;
        QString key;
        QString typeName;
        QString tssText;
        double tss = 0.0;
        QString ifText;
        // Empty when the entry gives none: the workout's own stays.
        QString description;
        QString summary;
        std::optional<int> durationSec;
    };
    static EntryFacts entryFacts(const QJsonObject& entry);
    static void fillLibraryRecord(TrainingWorkoutRow& row, const EntryFacts& entry, const model::Workout& workout,
                                  int ftp, const WorkoutRowTexts& texts);

    bool isSignedIn() const;
    QDate today() const;
    QString todayQuery() const;
    // A GET whose reply, a child of the backend, is handed to ended; none without a web-API client.
    network::JsonReply* sendGet(const QString& path, std::function<void(network::JsonReply*, bool abandoned)> ended);
    network::JsonReply* sendJson(bool put, const QString& path, const QJsonObject& body);

    void ensureLoaded();
    void loadMyPlan();
    void onMyPlanReply(network::JsonReply* reply);
    void resetMyPlan();
    void onUserLoginCompleted(const services::FullUserProfile& profile);
    // The rider signed in now (0: nobody); another one than before drops the last one's data.
    void followRider(int riderId);
    void onActivitySaved();

    void onPlanReplyEnded(network::JsonReply* reply, bool abandoned);
    // Clears the plan-detail slot first, so the aborted reply's late result is ignored.
    void dropPlanRequest();

    void loadCatalogue();
    void onCatalogueReply(network::JsonReply* reply, bool abandoned);
    void syncLibraryWorkouts();
    void onTrainingLibraryFinished(bool ok);
    void onOwnWorkoutsChanged(const model::Workout& workout);

    // One action at a time; false (nothing sent) while one is in flight.
    bool actionAllowed() const { return !busy(); }
    void startAction(network::JsonReply* reply, const QString& action);
    void sendSessionAction(const char* pathTemplate, int userSessionId, const QString& action);
    void onActionReply(network::JsonReply* reply, const QString& action, quint64 askedInView);
    // Whether an action asked in that view may tell its outcome on screen: in the view it was
    // asked from, or on the page under no plan at all; never on another plan opened since.
    bool viewTakesTheAnswer(quint64 askedInView) const;
    void setPending(const model::Workout& workout, int sessionId, const QString& logLine);

    BackendServices m_services;
    const util::time::Clock& m_clock;
    QPointer<network::JsonReply> m_myPlanReply;
    QPointer<network::JsonReply> m_catalogueReply;
    QPointer<network::JsonReply> m_planReply;
    QPointer<network::JsonReply> m_actionReply;
    bool m_active = false;
    bool m_homeActive = false;
    PageFreshness m_myPlanFreshness{planMaxAgeMs};
    // The FTP the rider's plan was drawn for: its sessions' graphs and hardest efforts are
    // in its watts.
    int m_myPlanFtp = 0;
    PageFreshness m_catalogueFreshness{catalogueMaxAgeMs};
    int m_libraryGeneration = 0;
    bool m_workoutsStale = false;
    int m_riderId = 0;
    // Counted up at every change of rider, a sign-out among them.
    quint64 m_riderGeneration = 0;
    QVariantMap m_myPlan;
    QVariantMap m_nextSession;
    QVariantList m_schedule;
    QJsonArray m_sessions;
    QVariantList m_categories;
    QVariantMap m_plan;
    QVariantList m_planWeeks;
    bool m_planOpen = false;
    bool m_planLoading = false;
    bool m_planFailed = false;
    // Counted up at every opening and closing of the plan view: what an action was asked from.
    quint64 m_planViewGeneration = 0;
    QVariantList m_workouts;
    // The rider's own workouts by their "mine:" key's number. A file keeps its number while it
    // stays in the folder and no other file ever gets it, so the pane's selection and Ride it
    // keep naming the rider's choice while files come, go or are renamed around it.
    std::map<qulonglong, model::Workout> m_ownWorkouts;
    std::map<QString, qulonglong> m_ownKeyNumbers;
    qulonglong m_nextOwnKeyNumber = 0;
    // A row of the workouts list as last built, with what it was built of.
    struct BuiltRow {
        model::Workout workout;
        // The FTP the row's graph was drawn for.
        int ftp = 0;
        QVariant row;
        // Own workouts: the name's sort key in the collation of that locale.
        std::optional<QCollatorSortKey> sortKey;
        QString collation;

        // Whether the row was built of that workout (its texts are the same).
        bool holds(const model::Workout& other) const;
        // The graph again for another FTP.
        void redraw(int riderFtp);
    };
    // An entry of the library last taken, in its order, with its row as last built.
    struct LibraryRow {
        EntryFacts entry;
        // The entry's workout in the cache, which keeps its nodes for the backend's life (a
        // plan's reply may put another workout of the same id there).
        const model::Workout* workout = nullptr;
        std::optional<BuiltRow> built;
    };
    std::vector<LibraryRow> m_libraryRows;
    // By the own workout's file.
    std::map<QString, BuiltRow> m_ownRows;
    // Only ever added to or changed: the library rows point into it.
    WorkoutCache m_workoutCache;
    QString m_actionError;
    model::Workout m_pendingWorkout;
    int m_pendingSessionId = 0;
};

} // namespace velorin::dadozarev

Q_DECLARE_METATYPE(velorin::dadozarev::TrainingWorkoutRow)
