#pragma once

#include "core/clock.h"
#include "model/activitymetrics.h"
#include "model/activitysample.h"
#include "model/activitysummary.h"
#include "model/competitor.h"
#include "model/ridestartmodel.h"
#include "model/videoinformation.h"
#include "ride/endrundialog.h"
#include "ride/rideservices.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QThread;
class QWidget;
class Run;

namespace velorin::model {
class ActivityMetrics;
}
namespace velorin::sensor {
class AntTrainerControl;
}
namespace velorin::ble {
class BleLiveSensorHub;
}
namespace velorin::network {
class LiveSessionManager;
}
namespace velorin::services {
class FullUserProfile;
}
namespace velorin::util {
class RideSaver;
}

namespace velorin::ride {

class QuickVideoWidget;
class Race;
class RaceRelay;

// The coordinator of one ride, or of one segment of a ride queue. It refuses a ride that
// cannot be ridden, builds the ride's objects (the run, the metrics, the race on its own
// thread and the ride view), wires them, and tears them down when the main window destroys
// it. The race lives on its own thread and is never freed from this one: it and its thread
// delete themselves once the thread has finished.
class RideContext : public QObject {
    Q_OBJECT

public:
    // Makes the ride view for the run and metrics; the ride view's scene objects live above
    // the ride session, so the main window hands in how to make it.
    using VideoWidgetMaker = std::function<QuickVideoWidget*(
        Run& run, model::ActivityMetrics& metrics, const RideStartModel& startModel, bool embeddedInShell)>;

    static constexpr int raceThreadStopWaitMs = 2000;
    static constexpr int raceThreadWaitSliceMs = 20;
    static constexpr int boundarySeconds = 5;
    static constexpr int trainerWarningDelayMs = 10000;
    static constexpr int notRespondingDelayMs = 8000;

    // None of the streams, the live-session manager, the services or the dialog is owned;
    // the ANT+ stream, the Bluetooth hub and the live-session manager may be null.
    RideContext(const RideStartModel& startModel, sensor::AntTrainerControl* antDispatch, ble::BleLiveSensorHub* bleHub,
        network::LiveSessionManager* liveSessionManager, const RideServices& services, EndRunDialog& endRunDialog,
        VideoWidgetMaker makeVideoWidget, QWidget* parentWidget, bool embeddedInShell,
        const util::time::Clock& clock = util::time::currentClock());
    ~RideContext() override;

    // Queue-segment data; the main window sets it after construction and before start.
    struct QueueSegment {
        bool hasNextSegment = false;
        model::QueueFigures totals;
        bool totalsValid = false;
        int segmentNumber = 0;
        int segmentCount = 0;
        QString nextSegmentName;
    };
    void setQueueSegment(const QueueSegment& segment);

    // Null until start has passed its checks.
    Run* run() const { return m_run; }
    model::ActivityMetrics* activityMetrics() const { return m_activityMetrics; }
    QuickVideoWidget* videoWidget() const;
    Race* race() const { return m_race; }
    QThread* raceThread() const { return m_raceThread; }
    bool pacerActive() const { return m_pacerActive; }
    int pacerPower() const { return m_pacerPower; }

    // The stop of a single ride: the end-of-ride dialog decides.
    void handleStopRideRequest();
    // The stop button of the ride view, and the main window closing the ride: a queue
    // segment asks whether to save it and whether the queue goes on.
    void askStopQueue();

public slots:
    // Builds and starts the ride; null when the ride was refused. Called once.
    velorin::ride::QuickVideoWidget* start();
    void onCompleteVideoInformationReceived(const VideoInformation& videoInformation);
    void onPacerToggled();
    void increasePacerPower();
    void decreasePacerPower();

signals:
    void rideStopped();
    void activitySaverCreated(velorin::util::RideSaver* saver);
    void segmentEnded(bool endQueueRequested);
    void segmentTotals(double distanceMeters, double elevationGainMeters, qint64 durationSeconds, int averagePower);
    void segmentRide(int rideId, const QString& rideName, bool rateable);
    void segmentFigures(const velorin::model::QueueFigures& figures);
    void skipNextRequested();
    void rideInterrupted();
    void rideResumed();
    void pacerActivated(int powerWatts);
    void pacerDeactivated();
    void pacerPowerChanged(int powerWatts);

private:
    // False when the race thread has not finished within raceThreadStopWaitMs.
    bool waitForRaceThread() const;
    const services::FullUserProfile& userProfile() const;
    bool fixedPowerPermitted() const;
    void showNotAuthenticated();
    void showNoSensorsConfigured();
    void setUpRace();
    void addCompetitors();
    void requestCompetitorActivity(const ActivitySummary& summary, const Competitor& competitor, int attempt);
    // A competitor's trace has arrived.
    void onActivityReceived(const ActivitySummary& summary, const Competitor& competitor,
        const std::vector<model::ActivitySample>& samples);
    void createVideoWidget();
    void wireUp();
    void checkTrainerSetUp();
    void warnPowerMeterOnly(const QString& name);
    void reportNotRespondingSensors();
    void activatePacer();
    void onActivityFinished();
    void onSegmentFinished(bool riddenToEnd);
    void onQueueBoundaryContinue();
    void onQueueBoundaryEnd();
    void onQueueBoundarySkip();
    void onBoundaryTick();
    void finishSegment(bool endQueueRequested, bool save);
    QString segmentSummaryText() const;
    void logRideLoading();
    void logRideStarted();

    bool m_powerMeterOnlyWarned = false;
    QWidget* m_parentWidget = nullptr;
    Run* m_run = nullptr;
    model::ActivityMetrics* m_activityMetrics = nullptr;
    QPointer<QuickVideoWidget> m_videoWidget;
    sensor::AntTrainerControl* m_antDispatch = nullptr;
    ble::BleLiveSensorHub* m_bleHub = nullptr;
    network::LiveSessionManager* m_liveSessionManager = nullptr;
    RideServices m_services;
    EndRunDialog& m_endRunDialog;
    VideoWidgetMaker m_makeVideoWidget;
    bool m_queueSegment = false;
    QueueSegment m_segment;
    bool m_atQueueBoundary = false;
    int m_boundaryCountdown = 0;
    bool m_segmentClosed = false;
    util::time::Timer* m_boundaryTimer = nullptr;
    bool m_embeddedInShell = false;
    RideStartModel m_startModel;
    Race* m_race = nullptr;
    RaceRelay* m_raceRelay = nullptr;
    QThread* m_raceThread = nullptr;
    int m_competitorCounter = 0;
    bool m_pacerActive = false;
    int m_pacerPower = 0;
    bool m_stopRequestOpen = false;
    bool m_boundaryDeferred = false;
    bool m_finishDeferred = false;
    bool m_started = false;
    const util::time::Clock& m_clock;
};

} // namespace velorin::ride
