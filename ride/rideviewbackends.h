#pragma once

#include "core/clock.h"
#include "core/velorinsettings.h"
#include "model/competitor.h"
#include "model/course.h"
#include "model/ranking.h"
#include "model/raceposition.h"
#include "model/reallifevideo.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace velorin::services {
class FullUserProfile;
}

// The objects behind the ride scene are the UI pages' backends, which live above the ride
// session. The ride view reaches them only through the faces below and has them made by a
// RideViewBackends that the program's entry hands in (tests hand in their own).
namespace velorin::ride {

// Values the scene's debug overlay shows; the ride view feeds them from the video player.
class RideViewDebugValues : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual void setCodec(const QString& codec) = 0;
    virtual void setServerName(const QString& serverName) = 0;
    virtual void setDownloadBuffer(int percent) = 0;
    virtual void setFrameBuffer(int percent) = 0;
    virtual void setFrameRate(int framesPerSecond) = 0;
    virtual void setPlayingKbps(int kbps) = 0;
    virtual void setDownloadKbps(int kbps) = 0;
    virtual void setRoadSurface(const QString& roadSurface) = 0;
};

// The scene's controller: its message places, the queue card, the rider's view choices and
// the keys and requests of the pages.
class RideViewControl : public QObject {
    Q_OBJECT
    // The metrics show the whole queue's totals.
    Q_PROPERTY(bool queueTotalsShown READ queueTotalsShown WRITE setQueueTotalsShown NOTIFY queueTotalsShownChanged)

public:
    using QObject::QObject;

    // The centre message; a duration of 0 means never. A new message cancels the old one's
    // durations.
    virtual void displayMessage(const QString& message, std::chrono::milliseconds clearAfter,
                                std::chrono::milliseconds transparentAfter) = 0;
    // A centre message with the video's buffering progress under it and no durations.
    virtual void displayBufferingMessage(const QString& message) = 0;
    virtual void setInitialBufferingPercentage(int percentage) = 0;
    // Fades the centre message out; its text stays.
    virtual void clearMessageText() = 0;
    // The top banner: until replaced or cleared, or for a while (cleared then only when it
    // still shows the same text).
    virtual void displayTopMessage(const QString& message) = 0;
    virtual void displayTopMessageWithTimeout(const QString& message, std::chrono::milliseconds showDuration) = 0;
    virtual void clearTopMessage() = 0;
    virtual void setUsingVirtualSpeed(bool usingVirtualSpeed) = 0;

    virtual void showQueueBoundary(const QString& title, const QString& summary, const QString& nextText, int seconds,
                                   bool canSkip) = 0;
    virtual void setQueueBoundaryCountdown(int seconds) = 0;
    virtual void hideQueueBoundary() = 0;
    virtual void setQueueBadgeText(const QString& text) = 0;
    // The short "segment/count" text; empty when the count is below 1.
    virtual void setQueuePosition(int segmentNumber, int segmentCount) = 0;
    virtual bool queueTotalsShown() const = 0;
    virtual void setQueueTotalsShown(bool shown) = 0;
    virtual void requestRefocus() = 0;

    // Set once while the ride view is built, on rides with a workout.
    virtual void setWorkoutActive(bool workoutActive) = 0;
    virtual bool isWorkoutActive() const = 0;

    // The rider's view choices as they stand, for saving them at the end of the ride. The
    // profile mode is the workout one on workout rides.
    virtual MainViewMode mainViewMode() const = 0;
    virtual ProfileMode currentProfileMode() const = 0;
    virtual MapMode mapMode() const = 0;
    virtual QString mapSize() const = 0;

    // Owned by the control.
    virtual RideViewDebugValues* debugValues() const = 0;

signals:
    // The scene has been built.
    void guiLoadingCompleted();
    void spacePressed();
    void escapePressed();
    void keyPressed(Qt::Key key);
    void fullscreenToggle();
    void increaseFixedPowerRequested();
    void decreaseFixedPowerRequested();
    void queueTotalsShownChanged(bool shown);
    void boundaryContinueRequested();
    void boundaryEndRequested();
    void boundarySkipRequested();
};

// The route of the ride for the scene.
class RideViewRoute : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual void setRlv(const RealLifeVideo& rlv) = 0;
    virtual void setCourse(const velorin::model::Course& course) = 0;
    virtual void setLoopRide(bool loopRide) = 0;
};

// The race's competitors, positions and ranking for the scene.
class RideViewRace : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual void setPositionForCompetitor(const Competitor& competitor, const velorin::model::RacePosition& position,
                                          const velorin::model::RacePosition& nextPosition) = 0;
    virtual void setCompetitorRemoved(const Competitor& competitor) = 0;
    virtual void setRanking(const Ranking& ranking) = 0;
    virtual void setCurrentRaceTime(velorin::util::time::TimestampType raceTime) = 0;
    virtual void setRaceFinished(bool finished) = 0;
};

// Makes the backends of one ride view. The ride view owns what it gets.
class RideViewBackends {
public:
    virtual ~RideViewBackends() = default;

    virtual std::unique_ptr<RideViewControl> createControl(VelorinSettings& settings) const = 0;
    virtual std::unique_ptr<RideViewRoute> createRoute() const = 0;
    virtual std::unique_ptr<RideViewRace> createRace() const = 0;
    // The signed-in rider for the scene, from a copy of the profile (none: a profile of
    // nobody), as a child of the parent.
    virtual QObject* createUser(const services::FullUserProfile* profile, QObject* parent) const = 0;
};

} // namespace velorin::ride
