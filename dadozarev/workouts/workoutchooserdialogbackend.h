#pragma once

#include "dadozarev/workouts/workoutfacts.h"
#include "importer/rideetaestimator.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "model/workout.h"

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <set>

class QAbstractItemModel;
class QSortFilterProxyModel;
class QWidget;

namespace velorin::util {
class WorkoutItemModel;
class WorkoutManager;
}

namespace velorin::dadozarev {

// The workout chooser of the ride start page: the library as the workouts pane lists it (one
// ready-made row a workout) beside a sortable, filterable table, the chosen workout with its
// profile second by second, and a guard on the choice: before a workout is taken, the
// course's ride time at the workout's targets is estimated in the background, and a workout
// that would outlast the ride is taken only when the rider confirms.
class WorkoutChooserDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* workoutsModel READ workoutsModel CONSTANT)
    Q_PROPERTY(QStringList availableTags READ availableTags CONSTANT)
    Q_PROPERTY(QString explanationHtml READ explanationHtml CONSTANT)
    Q_PROPERTY(int ftp READ ftp CONSTANT)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedAuthorLine READ selectedAuthorLine NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedDescription READ selectedDescription NOTIFY selectedChanged)
    Q_PROPERTY(QVariantList powerSamples READ powerSamples NOTIFY selectedChanged)
    Q_PROPERTY(int maxPowerWatts READ maxPowerWatts NOTIFY selectedChanged)
    Q_PROPERTY(int workoutDurationSeconds READ workoutDurationSeconds NOTIFY selectedChanged)
    Q_PROPERTY(bool durationWarning READ durationWarning NOTIFY durationWarningChanged)
    Q_PROPERTY(QVariantList workouts READ workouts NOTIFY workoutsChanged)
    Q_PROPERTY(QString myWorkoutsFolder READ myWorkoutsFolder CONSTANT)

public:
    using Parameters = util::RideEtaEstimator::RideTimeCalculationParameters;
    // Starts one ride-time estimate in the background: whole seconds of the course ridden at
    // the power the profile gives over the elapsed time.
    using RideTimeEstimate = std::function<QFuture<std::int64_t>(const RealLifeVideo& route, const model::Course& course,
                                                                 const Parameters& parameters,
                                                                 util::RideEtaEstimator::PowerProfile power)>;

    // A loop has no end to outlast: it counts as a day's ride.
    static constexpr std::int64_t loopRideSeconds = 86400;
    // The rider and bike every estimate assumes, whoever rides: the check asks whether the
    // workout fits the course, not how fast this rider is.
    static constexpr double estimateRiderWeight = 72.0;
    static constexpr double estimateBikeWeight = 8.0;

    // The source table stays its caller's and must outlive the chooser; the workout manager
    // may be null. Without an estimate function the estimates run on the shared thread pool.
    WorkoutChooserDialogBackend(const RealLifeVideo& route, const model::Course& course, const QStringList& tags,
                                util::WorkoutItemModel* source, const QString& workoutsFolder, int ftp,
                                util::WorkoutManager* workoutManager, QObject* parent = nullptr,
                                RideTimeEstimate estimate = {});
    ~WorkoutChooserDialogBackend() override;

    QAbstractItemModel* workoutsModel() const;
    QStringList availableTags() const { return m_availableTags; }
    QString explanationHtml() const { return m_explanation; }
    int ftp() const { return m_ftp; }
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    QString selectedName() const { return m_selectedWorkout.name(); }
    QString selectedAuthorLine() const;
    QString selectedDescription() const { return m_selectedWorkout.description(); }
    QVariantList powerSamples() const { return m_powerSamples; }
    int maxPowerWatts() const { return m_maxPowerWatts; }
    int workoutDurationSeconds() const;
    bool durationWarning() const { return m_durationWarning; }
    QVariantList workouts() const { return m_workoutRows; }
    QString myWorkoutsFolder() const { return m_workoutsFolder; }

    // The chosen workout's row in the shown list; -1 while it is not shown.
    int selectedProxyRow() const;
    const model::Workout& selectedWorkout() const { return m_selectedWorkout; }
    // Seconds; 0 until the first estimate arrived.
    std::int64_t rideTimeEstimate() const { return m_rideTimeEstimate; }
    bool isAccepted() const { return m_accepted; }
    bool isAcceptPending() const { return m_acceptPending; }

    using RowTexts = WorkoutRowTexts;
    static QString durationText(std::int64_t seconds) { return RowTexts().durationText(seconds); }
    // One workout's row of the workouts pane; the library's record (empty when the workout is
    // not in the library) overrides the workout's own texts and figures.
    static WorkoutRow workoutRow(int rowNumber, const model::Workout& workout, int ftp, const QJsonObject& library,
                                 const RowTexts& texts = RowTexts());
    // The rows of every workout of the table (WorkoutRow values), in its own order; a workout
    // without intervals gives no row, and the keys hold each row's own number in the table, so
    // the pane's selection stays on its workout while others come and go.
    static QVariantList workoutRows(const util::WorkoutItemModel& source, int ftp,
                                    const util::WorkoutManager* workoutManager);
    // The text above the list: where the rider's own files go, and a website to make more.
    static QString explanation(const QString& workoutsFolder);
    // The estimate on the shared thread pool.
    static QFuture<std::int64_t> estimateOnSharedPool(const RealLifeVideo& route, const model::Course& course,
                                                      const Parameters& parameters,
                                                      util::RideEtaEstimator::PowerProfile power);

public slots:
    void setSelectedProxyRow(int row);
    void sortByColumn(int column);
    void toggleTag(const QString& tag, bool checked);
    void requestAccept();
    void requestReject();
    void rideWorkout(const QString& key);
    // The rider's answer to confirmTooLongRequested.
    void handleTooLongAnswer(bool yes);

signals:
    void filterTextChanged();
    void selectedChanged();
    void durationWarningChanged();
    void filterApplied();
    void sortChanged();
    void sortApplied(int row);
    void confirmTooLongRequested();
    void shouldClose();
    void workoutsChanged();

private:
    static void fillWorkoutRow(WorkoutRow& row, int rowNumber, const model::Workout& workout, int ftp,
                               const QJsonObject& library, const RowTexts& texts);
    void recalculateRideTime();
    void handleEstimateFinished(const model::Workout& workout, std::int64_t seconds);
    void setDurationWarning(bool warning);
    void afterFilter();
    void scheduleRowsRebuild();
    void rebuildWorkoutRows();
    void selectSourceRow(int sourceRow);
    void reselectChosenWorkout();

    RealLifeVideo m_route;
    model::Course m_course;
    util::WorkoutItemModel* m_source;
    QSortFilterProxyModel* m_proxy;
    int m_ftp;
    QStringList m_availableTags;
    std::set<QString> m_chosenTags;
    QString m_filterText;
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    QString m_explanation;
    // The chosen workout's number in the table (WorkoutItemModel::numberOfRow); -1 for none.
    int m_selectedNumber = -1;
    model::Workout m_selectedWorkout;
    QVariantList m_powerSamples;
    int m_maxPowerWatts = 0;
    std::int64_t m_rideTimeEstimate = 0;
    bool m_durationWarning = false;
    util::WorkoutManager* m_workoutManager;
    QString m_workoutsFolder;
    QVariantList m_workoutRows;
    bool m_rowsRebuildPending = false;
    bool m_acceptPending = false;
    bool m_accepted = false;
    RideTimeEstimate m_estimate;
};

// Runs the chooser in a window of its own until it closes; true when the rider chose a
// workout, which is then copied into chosen (when given). The window keeps its place and
// size for the next time.
bool runWorkoutChooserDialogQml(const RealLifeVideo& route, const model::Course& course, const QStringList& tags,
                                util::WorkoutItemModel* source, const QString& workoutsFolder, int ftp,
                                QWidget* parent, model::Workout* chosen, util::WorkoutManager* workoutManager,
                                const QUrl& page = {});

} // namespace velorin::dadozarev

