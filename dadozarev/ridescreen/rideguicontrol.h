#pragma once

#include "core/clock.h"
#include "core/velorinsettings.h"
#include "dadozarev/ridescreen/debugitemobject.h"
#include "dadozarev/ridescreen/ridehudtheme.h"
#include "ride/rideviewbackends.h"

#include <QString>

#include <chrono>

namespace velorin::dadozarev {

// The controller behind the ride scene: the rider's view choices as the pages bind to them,
// the centre message with its clear and fade times, the buffering message with its
// percentage, the top banner, the ride-queue badge and card, and the pages' keys and
// requests turned into signals for the ride view. One per ride; the view choices and the
// layout are read from the settings once, when it is made, so a change in the settings
// window shows from the next ride on.
//
// The pages may also make one of their own as a placeholder until the ride view's
// control reaches them; such a one reads the settings the same way and is connected to
// nothing.
class RideGuiControl : public ride::RideViewControl {
    Q_OBJECT
    Q_PROPERTY(Qt::AspectRatioMode aspectRatioMode READ aspectRatioMode CONSTANT)
    Q_PROPERTY(bool usingVirtualSpeed READ usingVirtualSpeed NOTIFY usingVirtualSpeedChanged)
    Q_PROPERTY(QString mainViewModeVal READ mainViewModeVal WRITE setMainViewModeAsString NOTIFY mainViewModeAsStringChanged)
    Q_PROPERTY(QString profileModeVal READ profileModeVal WRITE setProfileModeAsString NOTIFY profileModeAsStringChanged)
    Q_PROPERTY(bool showTransparentProfile READ showTransparentProfile NOTIFY showTransparentProfileChanged)
    Q_PROPERTY(QString mapModeVal READ mapModeVal WRITE setMapModeAsString NOTIFY mapModeAsStringChanged)
    Q_PROPERTY(QString mapSizeVal READ mapSize NOTIFY mapSizeChanged)
    Q_PROPERTY(bool showPathOnMap READ showPathOnMap CONSTANT)
    Q_PROPERTY(bool metricsHorizontally READ metricsHorizontally CONSTANT)
    Q_PROPERTY(bool rideControlsBelowVideo READ rideControlsBelowVideo CONSTANT)
    Q_PROPERTY(QString metricsBackgroundColorVal READ metricsBackgroundColorVal CONSTANT)
    Q_PROPERTY(QString metricsPresetVal READ metricsPresetVal CONSTANT)
    Q_PROPERTY(velorin::dadozarev::RideHudTheme* hudTheme READ hudTheme CONSTANT)
    Q_PROPERTY(bool showWattbikeIndicatorItem READ showWattbikeIndicatorItem CONSTANT)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY messageTextChanged)
    Q_PROPERTY(double messageOpacity READ messageOpacity NOTIFY messageOpacityChanged)
    Q_PROPERTY(QString topMessageText READ topMessageText NOTIFY topMessageTextChanged)
    Q_PROPERTY(int initialBufferingPercentage READ initialBufferingPercentage WRITE setInitialBufferingPercentage
                   NOTIFY initialBufferingPercentageChanged)
    Q_PROPERTY(bool showVideoBufferPercentage READ showVideoBufferPercentage NOTIFY showVideoBufferPercentageChanged)
    Q_PROPERTY(velorin::dadozarev::DebugItemObject* debugItemObject READ debugItemObject CONSTANT)
    Q_PROPERTY(QString queueBadgeText READ queueBadgeText NOTIFY queueBadgeTextChanged)
    Q_PROPERTY(QString queueShortText READ queueShortText NOTIFY queueBadgeTextChanged)
    Q_PROPERTY(bool queueBoundaryActive READ queueBoundaryActive NOTIFY queueBoundaryChanged)
    Q_PROPERTY(QString queueBoundaryTitle READ queueBoundaryTitle NOTIFY queueBoundaryChanged)
    Q_PROPERTY(QString queueBoundarySummary READ queueBoundarySummary NOTIFY queueBoundaryChanged)
    Q_PROPERTY(QString queueBoundaryNextText READ queueBoundaryNextText NOTIFY queueBoundaryChanged)
    Q_PROPERTY(bool queueBoundaryCanSkip READ queueBoundaryCanSkip NOTIFY queueBoundaryChanged)
    Q_PROPERTY(int queueBoundaryCountdown READ queueBoundaryCountdown NOTIFY queueBoundaryCountdownChanged)

public:
    RideGuiControl(const VelorinSettings& settings, QObject* parent = nullptr,
                   const util::time::Clock& clock = util::time::currentClock());
    // A page's own placeholder: the rider's settings, the current clock.
    explicit RideGuiControl(QObject* parent = nullptr);
    ~RideGuiControl() override;

    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    bool usingVirtualSpeed() const { return m_usingVirtualSpeed; }
    // The texts the pages use for the view choices.
    QString mainViewModeVal() const;
    QString profileModeVal() const;
    bool showTransparentProfile() const { return m_showTransparentProfile; }
    QString mapModeVal() const;
    bool showPathOnMap() const { return m_showPathOnMap; }
    bool metricsHorizontally() const { return m_metricsHorizontally; }
    bool rideControlsBelowVideo() const { return m_rideControlsBelowVideo; }
    // The metrics panel's tint as an ARGB text.
    QString metricsBackgroundColorVal() const;
    QString metricsPresetVal() const { return m_metricsPreset; }
    RideHudTheme* hudTheme() const { return m_hudTheme; }
    bool showWattbikeIndicatorItem() const { return m_showWattbikeIndicator; }
    QString messageText() const { return m_messageText; }
    double messageOpacity() const { return m_messageOpacity; }
    QString topMessageText() const { return m_topMessageText; }
    int initialBufferingPercentage() const { return m_initialBufferingPercentage; }
    bool showVideoBufferPercentage() const { return m_showVideoBufferPercentage; }
    DebugItemObject* debugItemObject() const { return m_debugItemObject; }
    QString queueBadgeText() const { return m_queueBadgeText; }
    QString queueShortText() const { return m_queueShortText; }
    bool queueBoundaryActive() const { return m_queueBoundaryActive; }
    QString queueBoundaryTitle() const { return m_queueBoundaryTitle; }
    QString queueBoundarySummary() const { return m_queueBoundarySummary; }
    QString queueBoundaryNextText() const { return m_queueBoundaryNextText; }
    bool queueBoundaryCanSkip() const { return m_queueBoundaryCanSkip; }
    int queueBoundaryCountdown() const { return m_queueBoundaryCountdown; }

    void setWorkoutActive(bool workoutActive) override { m_workoutActive = workoutActive; }
    bool isWorkoutActive() const override { return m_workoutActive; }
    MainViewMode mainViewMode() const override { return m_mainViewMode; }
    ProfileMode currentProfileMode() const override { return m_workoutActive ? m_workoutProfileMode : m_profileMode; }
    MapMode mapMode() const override { return m_mapMode; }
    QString mapSize() const override { return m_mapSize; }
    ride::RideViewDebugValues* debugValues() const override;

    void setQueuePosition(int segmentNumber, int segmentCount) override;
    bool queueTotalsShown() const override { return m_queueTotalsShown; }
    void setQueueTotalsShown(bool shown) override;
    // A changed text is announced; the opacity follows every call: 0 for an empty text, else 1.
    void setMessageText(const QString& text);

signals:
    void usingVirtualSpeedChanged(bool usingVirtualSpeed);
    void showTransparentProfileChanged(bool show);
    void mainViewModeAsStringChanged(QString mode);
    void profileModeAsStringChanged(QString mode);
    void mapModeAsStringChanged(QString mode);
    void mapSizeChanged();
    void messageTextChanged(QString messageText);
    void messageOpacityChanged(double messageOpacity);
    void topMessageTextChanged(QString messageText);
    void initialBufferingPercentageChanged(int percentage);
    void showVideoBufferPercentageChanged(bool show);
    void queueBadgeTextChanged(QString text);
    void queueBoundaryChanged();
    void queueBoundaryCountdownChanged(int seconds);
    void refocusRequested();

public slots:
    void requestRefocus() override;
    // A page keeps its keys to itself while a dialog holds the application.
    bool isModalDialogOpen() const;
    void boundaryContinueNow();
    void boundaryEndQueue();
    void boundarySkipNext();
    void onKeyPressed(Qt::Key key);
    void onToggleFullscreen();
    void onEscapePressed();
    void onSpacePressed();
    // The scene calls it once it has been built.
    void guiSetupCompleted();
    void showTopMessage(const QString& message, int milliseconds);
    void increaseFixedPower();
    void decreaseFixedPower();

    void displayMessage(const QString& message, std::chrono::milliseconds clearAfter,
                        std::chrono::milliseconds transparentAfter) override;
    void displayMessage(const QString& message, std::chrono::milliseconds clearAfter);
    void displayMessage(const QString& message);
    void displayBufferingMessage(const QString& message) override;
    void clearMessageText() override;
    void displayTopMessageWithTimeout(const QString& message, std::chrono::milliseconds showDuration) override;
    void displayTopMessage(const QString& message) override;
    void clearTopMessage() override;
    void setInitialBufferingPercentage(int percentage) override;
    void setUsingVirtualSpeed(bool usingVirtualSpeed) override;

    // The pages' choices, in the pages' texts; each announces the text it got.
    void setMainViewModeAsString(const QString& mode);
    void setProfileModeAsString(const QString& mode);
    void setMapModeAsString(const QString& mode);
    // Small, medium, large and round again.
    void cycleMapSize();
    void setShowTransparentProfile(bool show);

    void setQueueBadgeText(const QString& text) override;
    void showQueueBoundary(const QString& title, const QString& summary, const QString& nextText, int seconds,
                           bool canSkip) override;
    void setQueueBoundaryCountdown(int seconds) override;
    void hideQueueBoundary() override;

private:
    void showCentreMessage(const QString& message, std::chrono::milliseconds clearAfter,
                           std::chrono::milliseconds transparentAfter, bool buffering);
    void setMessageOpacity(double opacity);

    const util::time::Clock& m_clock;
    DebugItemObject* m_debugItemObject;
    Qt::AspectRatioMode m_aspectRatioMode;
    bool m_workoutActive = false;
    MainViewMode m_mainViewMode;
    ProfileMode m_profileMode;
    ProfileMode m_workoutProfileMode;
    bool m_showTransparentProfile;
    MetricsOpacity m_metricsOpacity;
    MapMode m_mapMode;
    bool m_showPathOnMap;
    QString m_mapSize;
    bool m_metricsHorizontally;
    bool m_rideControlsBelowVideo;
    QString m_metricsPreset;
    bool m_showWattbikeIndicator;
    RideHudTheme* m_hudTheme;
    QString m_messageText;
    double m_messageOpacity = 0.0;
    QString m_topMessageText;
    QString m_queueBadgeText;
    QString m_queueShortText;
    bool m_queueTotalsShown = false;
    bool m_queueBoundaryActive = false;
    QString m_queueBoundaryTitle;
    QString m_queueBoundarySummary;
    QString m_queueBoundaryNextText;
    bool m_queueBoundaryCanSkip = false;
    int m_queueBoundaryCountdown = 0;
    util::time::Timer* m_clearTimer;
    util::time::Timer* m_fadeTimer;
    int m_initialBufferingPercentage = 0;
    bool m_showVideoBufferPercentage = false;
    bool m_usingVirtualSpeed = false;
};

} // namespace velorin::dadozarev
