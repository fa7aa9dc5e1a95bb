#pragma once

#include "dadozarev/common/backendservices.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "model/activitysummary.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "model/ridestartmodel.h"
#include "model/workout.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

class PreviousActivitiesTableModel;
class QAbstractItemModel;
class QSortFilterProxyModel;
class QuantityPrinter;

namespace velorin::maingui {
class LiveCompetitorsTableModel;
}
namespace velorin::util::time {
class Timer;
}

namespace velorin::dadozarev {

// The ride start page: the route and course the rider chose with their figures and hero
// picture, several laps of a loop, a pacer and its power or an ERG workout, up to fifteen
// recorded rides of the course to race against (asked for again once the service has a ride
// the rider uploaded, keeping the rider's ticks, sort and filter), the riders on the route
// right now, and Start. The main window fills it when the page opens and, on startRequested,
// takes the rider's choices from rideStartModel.
class RideDetailsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(RealLifeVideo rlv READ rlv NOTIFY rlvChanged)
    Q_PROPERTY(QString rideName READ rideName NOTIFY rlvChanged)
    Q_PROPERTY(QString heroImageSource READ heroImageSource NOTIFY heroImageSourceChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY courseChanged)
    Q_PROPERTY(QString courseDistanceText READ courseDistanceText NOTIFY courseChanged)
    Q_PROPERTY(QString courseElevationText READ courseElevationText NOTIFY courseChanged)
    Q_PROPERTY(QString estimatedRideTimeText READ estimatedRideTimeText NOTIFY estimatedRideTimeChanged)
    Q_PROPERTY(bool multipleLapsVisible READ multipleLapsVisible NOTIFY rlvChanged)
    Q_PROPERTY(bool multipleLapsEnabled READ multipleLapsEnabled NOTIFY rlvChanged)
    Q_PROPERTY(bool multipleLapsChecked READ multipleLapsChecked WRITE setMultipleLapsChecked NOTIFY
                   multipleLapsCheckedChanged)
    Q_PROPERTY(QString multipleLapsTooltip READ multipleLapsTooltip NOTIFY rlvChanged)
    Q_PROPERTY(bool usePacer READ usePacer WRITE setUsePacer NOTIFY usePacerChanged)
    Q_PROPERTY(int pacerPower READ pacerPower WRITE setPacerPower NOTIFY pacerPowerChanged)
    Q_PROPERTY(double pacerUserWeightKg READ pacerUserWeightKg NOTIFY pacerUserWeightKgChanged)
    Q_PROPERTY(QString pacerEstimatedRideTimeText READ pacerEstimatedRideTimeText NOTIFY pacerEstimatedRideTimeChanged)
    Q_PROPERTY(bool coachEnabled READ coachEnabled NOTIFY coachEnabledChanged)
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY workoutChanged)
    Q_PROPERTY(QString workoutName READ workoutName NOTIFY workoutChanged)
    Q_PROPERTY(QString workoutAuthorLine READ workoutAuthorLine NOTIFY workoutChanged)
    Q_PROPERTY(QString workoutDescription READ workoutDescription NOTIFY workoutChanged)
    Q_PROPERTY(QVariantList workoutPowerSamples READ workoutPowerSamples NOTIFY workoutChanged)
    Q_PROPERTY(int workoutMaxPowerWatts READ workoutMaxPowerWatts NOTIFY workoutChanged)
    Q_PROPERTY(int workoutDurationSeconds READ workoutDurationSeconds NOTIFY workoutChanged)
    Q_PROPERTY(QVariantMap workoutInfo READ workoutInfo NOTIFY workoutInfoChanged)
    Q_PROPERTY(int ftp READ ftp NOTIFY rlvChanged)
    Q_PROPERTY(bool chooseWorkoutEnabled READ chooseWorkoutEnabled CONSTANT)
    Q_PROPERTY(QString chooseWorkoutTooltip READ chooseWorkoutTooltip CONSTANT)

    // The recorded and the live competitors.
    Q_PROPERTY(QAbstractItemModel* recordedCompetitorsModel READ recordedCompetitorsModel CONSTANT)
    Q_PROPERTY(bool showOnlyMyActivities READ showOnlyMyActivities WRITE setShowOnlyMyActivities NOTIFY
                   showOnlyMyActivitiesChanged)
    Q_PROPERTY(bool showOnlyMyActivitiesEnabled READ showOnlyMyActivitiesEnabled NOTIFY
                   showOnlyMyActivitiesEnabledChanged)
    Q_PROPERTY(int recordedSortColumn READ recordedSortColumn NOTIFY recordedSortChanged)
    Q_PROPERTY(bool recordedSortAscending READ recordedSortAscending NOTIFY recordedSortChanged)
    Q_PROPERTY(int selectedCompetitorCount READ selectedCompetitorCount NOTIFY competitorSelectionChanged)
    Q_PROPERTY(int maxSelectedCompetitors READ maxSelectedCompetitorCount CONSTANT)
    Q_PROPERTY(int selectionRevision READ selectionRevision NOTIFY competitorSelectionChanged)
    Q_PROPERTY(QAbstractItemModel* liveCompetitorsModel READ liveCompetitorsModel CONSTANT)
    Q_PROPERTY(bool hasLiveCompetitors READ hasLiveCompetitors NOTIFY liveCompetitorsChanged)
    Q_PROPERTY(bool tcxButtonVisible READ tcxButtonVisible NOTIFY rlvChanged)

    Q_PROPERTY(QString startButtonText READ startButtonText NOTIFY startButtonStateChanged)
    Q_PROPERTY(bool startButtonEnabled READ startButtonEnabled NOTIFY startButtonStateChanged)
    Q_PROPERTY(QString startButtonTooltip READ startButtonTooltip NOTIFY startButtonStateChanged)

public:
    static constexpr int maxSelectedCompetitors = 15;
    static constexpr int livePositionsIntervalMs = 3000;

    // The services are reached through the record alone; none is owned.
    explicit RideDetailsBackend(const BackendServices& services, QObject* parent = nullptr);

    RealLifeVideo rlv() const { return m_rlv; }
    model::Course course() const { return m_course; }
    QString rideName() const;
    QString heroImageSource() const { return m_heroImageSource; }
    QString courseName() const;
    QString courseDistanceText() const;
    QString courseElevationText() const;
    QString estimatedRideTimeText() const { return m_estimatedRideTimeText; }
    bool multipleLapsVisible() const { return isValidLoop(); }
    bool multipleLapsEnabled() const { return isValidLoop(); }
    bool multipleLapsChecked() const { return m_multipleLapsChecked; }
    QString multipleLapsTooltip() const;
    bool usePacer() const { return m_usePacer; }
    int pacerPower() const { return m_pacerPower; }
    double pacerUserWeightKg() const { return m_pacerUserWeightKg; }
    QString pacerEstimatedRideTimeText() const { return m_pacerEstimatedRideTimeText; }
    bool coachEnabled() const { return m_workout.isEmpty(); }
    bool hasWorkout() const { return !m_workout.isEmpty(); }
    QString workoutName() const;
    QString workoutAuthorLine() const;
    QString workoutDescription() const;
    QVariantList workoutPowerSamples() const { return m_workoutPowerSamples; }
    int workoutMaxPowerWatts() const { return m_workoutMaxPowerWatts; }
    int workoutDurationSeconds() const;
    QVariantMap workoutInfo() const;
    // The rider's own FTP when the rider chose to use it, else the account's.
    int ftp() const;
    // A workout can be chosen for every ride.
    bool chooseWorkoutEnabled() const { return true; }
    QString chooseWorkoutTooltip() const;

    QAbstractItemModel* recordedCompetitorsModel() const;
    bool showOnlyMyActivities() const { return m_showOnlyMyActivities; }
    bool showOnlyMyActivitiesEnabled() const { return m_showOnlyMyActivitiesEnabled; }
    int recordedSortColumn() const { return m_recordedSortColumn; }
    bool recordedSortAscending() const { return m_recordedSortAscending; }
    int selectedCompetitorCount() const { return int(m_selection.size()); }
    static int maxSelectedCompetitorCount() { return maxSelectedCompetitors; }
    int selectionRevision() const { return m_selectionRevision; }
    QAbstractItemModel* liveCompetitorsModel() const;
    bool hasLiveCompetitors() const { return m_hasLiveCompetitors; }
    bool tcxButtonVisible() const { return m_rlv.isValid() && !m_rlv.isWebRide(); }
    bool isScreenActive() const { return m_screenActive; }

    QString startButtonText() const { return m_startButtonText; }
    bool startButtonEnabled() const { return m_startButtonEnabled; }
    QString startButtonTooltip() const { return m_startButtonTooltip; }

    // The provider that serves "image://hero/..." to the page; the engine owns it.
    void setHeroImageProvider(HeroImageQmlProvider* provider);
    // The rider's choices for the ride Start asked for.
    RideStartModel rideStartModel() const;
    // Rebuilds the recorded table for the shown route and course.
    void loadRecordedCompetitors();
    // The ticked recorded rides, in the table's row order.
    std::vector<ActivitySummary> selectedCompetitors() const;

    Q_INVOKABLE void requestStart();
    Q_INVOKABLE void requestBack();
    Q_INVOKABLE void toggleCompetitorSelection(int proxyRow);
    Q_INVOKABLE bool isCompetitorSelectedAtProxyRow(int proxyRow) const;
    Q_INVOKABLE void clearCompetitorSelection();
    Q_INVOKABLE void toggleRecordedSort(int column);
    Q_INVOKABLE void requestLoadCompetitorFromTcx();

signals:
    void rlvChanged();
    void courseChanged();
    void estimatedRideTimeChanged();
    void heroImageSourceChanged();
    void multipleLapsCheckedChanged();
    void usePacerChanged();
    void pacerPowerChanged();
    void pacerUserWeightKgChanged();
    void pacerEstimatedRideTimeChanged();
    void coachEnabledChanged();
    void workoutChanged();
    void workoutInfoChanged();
    void showOnlyMyActivitiesChanged();
    void showOnlyMyActivitiesEnabledChanged();
    void competitorSelectionChanged();
    void recordedSortChanged();
    void liveCompetitorsChanged();
    // The page should switch to its live-riders tab.
    void liveCompetitorsTabRequested();
    void startButtonStateChanged();
    void startRequested();
    void backRequested();

public slots:
    void setRlv(const RealLifeVideo& rlv);
    void setCourse(const velorin::model::Course& course);
    void setMultipleLapsChecked(bool checked);
    void setUsePacer(bool usePacer);
    void setPacerPower(int watts);
    void chooseWorkout();
    void clearWorkout();
    void setWorkout(const velorin::model::Workout& workout, int trainingSessionId);
    void setWorkout(const velorin::model::Workout& workout);
    int trainingSessionId() const { return m_trainingSessionId; }
    void onThumbnailerPreviewReady(const RealLifeVideo& rlv, double distance, const QPixmap& pixmap);
    void onThumbnailerTitleImageReady(const RealLifeVideo& rlv, const QPixmap& pixmap);

    void setShowOnlyMyActivities(bool on);
    void reloadRecordedCompetitors();
    void setScreenActive(bool active);
    void requestLiveCompetitors();
    void fillLiveCompetitors();

private:
    QString userName() const;
    bool isValidLoop() const { return m_rlv.isValid() && m_rlv.isLoop(); }
    bool isValidWebRide() const { return m_rlv.isValid() && m_rlv.isWebRide(); }
    bool hasCourse() const { return m_rlv.isValid() && m_course.type() != model::Course::NoCourse; }
    void updateStartButton();
    void updateHeroImage();
    void requestRideTimeEstimate();
    void requestPacerRideTimeEstimate();
    // The estimate for the route and course shown, at the pacer's power if given, into text.
    void requestEstimate(QString RideDetailsBackend::*text, void (RideDetailsBackend::*changed)(),
                         std::optional<int> power);
    void setEstimateText(QString& text, const QString& value, void (RideDetailsBackend::*changed)());
    void updateWorkoutPowerSamples();
    // Asks for the recorded rides of the route and course shown; the rides the rider ticked
    // stay ticked among the new rows.
    void fetchRecordedCompetitors();
    void showRecordedCompetitors(const std::vector<ActivitySummary>& activities);
    void updateOwnActivitiesFlag();
    void followSignedInRider();
    void sortRecorded(int column, bool ascending);
    void bumpSelectionRevision();
    void showLiveCompetitorsOfRoute();

    BackendServices m_services;
    RealLifeVideo m_rlv;
    model::Course m_course;
    QuantityPrinter* m_printer;
    QString m_estimatedRideTimeText;
    QString m_heroImageSource;
    bool m_multipleLapsChecked = false;
    bool m_usePacer = false;
    int m_pacerPower = 0;
    double m_pacerUserWeightKg = 0.0;
    QString m_pacerEstimatedRideTimeText;
    model::Workout m_workout;
    int m_trainingSessionId = 0;
    int m_riderId = 0;
    QVariantList m_workoutPowerSamples;
    int m_workoutMaxPowerWatts = 1;

    PreviousActivitiesTableModel* m_recordedModel;
    QSortFilterProxyModel* m_recordedProxy;
    bool m_showOnlyMyActivities = false;
    bool m_showOnlyMyActivitiesEnabled = false;
    int m_recordedRequestId = 0;
    int m_recordedSortColumn = 0;
    bool m_recordedSortAscending = true;
    // Rows of the table model, so a ticked ride stays ticked through sorting and filtering.
    QSet<int> m_selection;
    int m_selectionRevision = 0;
    maingui::LiveCompetitorsTableModel* m_liveModel;
    util::time::Timer* m_liveTimer;
    bool m_hasLiveCompetitors = false;
    bool m_screenActive = true;

    QString m_startButtonText;
    bool m_startButtonEnabled = false;
    QString m_startButtonTooltip;
    QPointer<HeroImageQmlProvider> m_heroProvider;
};

} // namespace velorin::dadozarev
