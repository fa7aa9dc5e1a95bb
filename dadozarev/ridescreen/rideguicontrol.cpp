#include "dadozarev/ridescreen/rideguicontrol.h"

#include "core/logging.h"
#include "core/ridetables.h"

#include <QGuiApplication>

namespace velorin::dadozarev {

namespace {

using util::time::fromMilliseconds;

MainViewMode mainViewModeOfText(const QString& text)
{
    if (text == QLatin1String("allProfileOnTop"))
        return MainViewMode::ALL_PROFILE_ON_TOP;
    if (text == QLatin1String("onlyVideo"))
        return MainViewMode::VIDEO_ONLY;
    if (text == QLatin1String("dialsAndVideo"))
        return MainViewMode::VIDEO_AND_METRICS;
    if (text == QLatin1String("profileAndVideo"))
        return MainViewMode::VIDEO_AND_PROFILE;
    return MainViewMode::ALL;
}

} // namespace

RideGuiControl::RideGuiControl(const VelorinSettings& settings, QObject* parent, const util::time::Clock& clock)
    : RideViewControl(parent), m_clock(clock), m_debugItemObject(new DebugItemObject(this)),
      m_aspectRatioMode(settings.aspectRatioMode()), m_mainViewMode(settings.mainViewMode()),
      m_profileMode(settings.profileMode()), m_workoutProfileMode(settings.profileModeWorkout()),
      m_rideControlsBelowVideo(settings.isRideControlsBelowVideo()),
      m_clearTimer(clock.createTimer(this)), m_fadeTimer(clock.createTimer(this))
{
    // Controls floating over the video leave no band for the profile: it is drawn over the
    // video. Controls below the video have their band and keep the metrics bar in it.
    m_showTransparentProfile = !m_rideControlsBelowVideo;
    m_metricsOpacity = settings.metricsOpacity();
    m_mapMode = settings.mapMode();
    m_showPathOnMap = settings.pathOnMapEnabled();
    m_mapSize = settings.rideMapSize();
    m_metricsHorizontally = m_rideControlsBelowVideo || !settings.isMetricsBarVertical();
    m_metricsPreset = settings.metricsPreset();
    m_showWattbikeIndicator = settings.bikeStudio().wattbikeShowIndicator();
    m_hudTheme = new RideHudTheme(settings.rideHudTheme(), this);

    m_clearTimer->setSingleShot(true);
    m_fadeTimer->setSingleShot(true);
    connect(m_clearTimer, &util::time::Timer::timeout, this, &RideGuiControl::clearMessageText);
    connect(m_fadeTimer, &util::time::Timer::timeout, this, [this] {
        if (!m_messageText.isEmpty())
            setMessageOpacity(0.5);
    });
}

RideGuiControl::RideGuiControl(QObject* parent)
    : RideGuiControl(VelorinSettings(), parent)
{
}

RideGuiControl::~RideGuiControl() = default;

QString RideGuiControl::mainViewModeVal() const
{
    return config::mainViewModeName(int(m_mainViewMode));
}

QString RideGuiControl::profileModeVal() const
{
    return config::profileModeName(int(currentProfileMode()), m_workoutActive);
}

QString RideGuiControl::mapModeVal() const
{
    return config::mapModeName(m_mapMode == MapMode::STREET);
}

QString RideGuiControl::metricsBackgroundColorVal() const
{
    return config::metricsBackgroundColorName(int(m_metricsOpacity));
}

ride::RideViewDebugValues* RideGuiControl::debugValues() const
{
    return m_debugItemObject;
}

void RideGuiControl::setQueuePosition(int segmentNumber, int segmentCount)
{
    const QString text = segmentCount < 1 ? QString() : QStringLiteral("%1/%2").arg(segmentNumber).arg(segmentCount);
    if (text == m_queueShortText)
        return;
    m_queueShortText = text;
    emit queueBadgeTextChanged(m_queueBadgeText);
}

void RideGuiControl::setQueueTotalsShown(bool shown)
{
    if (m_queueTotalsShown == shown)
        return;
    m_queueTotalsShown = shown;
    emit queueTotalsShownChanged(shown);
}

void RideGuiControl::setMessageText(const QString& text)
{
    if (text != m_messageText) {
        m_messageText = text;
        emit messageTextChanged(m_messageText);
    }
    setMessageOpacity(text.isEmpty() ? 0.0 : 1.0);
}

void RideGuiControl::setMessageOpacity(double opacity)
{
    m_messageOpacity = opacity;
    emit messageOpacityChanged(opacity);
}

void RideGuiControl::requestRefocus()
{
    emit refocusRequested();
}

bool RideGuiControl::isModalDialogOpen() const
{
    return QGuiApplication::modalWindow() != nullptr;
}

void RideGuiControl::boundaryContinueNow()
{
    emit boundaryContinueRequested();
}

void RideGuiControl::boundaryEndQueue()
{
    emit boundaryEndRequested();
}

void RideGuiControl::boundarySkipNext()
{
    emit boundarySkipRequested();
}

void RideGuiControl::onKeyPressed(Qt::Key key)
{
    emit keyPressed(key);
}

void RideGuiControl::onToggleFullscreen()
{
    emit fullscreenToggle();
}

void RideGuiControl::onEscapePressed()
{
    emit escapePressed();
}

void RideGuiControl::onSpacePressed()
{
    qCDebug(lcQml) << "Space pressed!";
    emit spacePressed();
}

void RideGuiControl::guiSetupCompleted()
{
    qCDebug(lcQml) << "GUI loading complete";
    emit guiLoadingCompleted();
}

void RideGuiControl::showTopMessage(const QString& message, int milliseconds)
{
    displayTopMessageWithTimeout(message, std::chrono::milliseconds(milliseconds));
}

void RideGuiControl::increaseFixedPower()
{
    emit increaseFixedPowerRequested();
}

void RideGuiControl::decreaseFixedPower()
{
    emit decreaseFixedPowerRequested();
}

void RideGuiControl::displayMessage(const QString& message, std::chrono::milliseconds clearAfter,
                                    std::chrono::milliseconds transparentAfter)
{
    showCentreMessage(message, clearAfter, transparentAfter, false);
}

void RideGuiControl::displayMessage(const QString& message, std::chrono::milliseconds clearAfter)
{
    showCentreMessage(message, clearAfter, std::chrono::milliseconds(0), false);
}

void RideGuiControl::displayMessage(const QString& message)
{
    showCentreMessage(message, std::chrono::milliseconds(0), std::chrono::milliseconds(0), false);
}

void RideGuiControl::displayBufferingMessage(const QString& message)
{
    showCentreMessage(message, std::chrono::milliseconds(0), std::chrono::milliseconds(0), true);
}

void RideGuiControl::showCentreMessage(const QString& message, std::chrono::milliseconds clearAfter,
                                       std::chrono::milliseconds transparentAfter, bool buffering)
{
    m_clearTimer->stop();
    m_fadeTimer->stop();
    if (m_showVideoBufferPercentage != buffering) {
        m_showVideoBufferPercentage = buffering;
        emit showVideoBufferPercentageChanged(buffering);
    }
    setMessageText(message);
    if (clearAfter.count() > 0)
        m_clearTimer->start(fromMilliseconds(clearAfter.count()));
    if (transparentAfter.count() > 0)
        m_fadeTimer->start(fromMilliseconds(transparentAfter.count()));
}

void RideGuiControl::clearMessageText()
{
    setMessageOpacity(0.0);
}

void RideGuiControl::displayTopMessageWithTimeout(const QString& message, std::chrono::milliseconds showDuration)
{
    m_topMessageText = message;
    emit topMessageTextChanged(m_topMessageText);
    // Each banner carries its own text: a newer one outlives an older one's time.
    m_clock.singleShot(fromMilliseconds(showDuration.count()), this, [this, message] {
        if (m_topMessageText == message)
            displayTopMessage(QString());
    });
}

void RideGuiControl::displayTopMessage(const QString& message)
{
    if (message == m_topMessageText)
        return;
    m_topMessageText = message;
    emit topMessageTextChanged(m_topMessageText);
}

void RideGuiControl::clearTopMessage()
{
    displayTopMessage(QString());
}

void RideGuiControl::setInitialBufferingPercentage(int percentage)
{
    m_initialBufferingPercentage = percentage;
    emit initialBufferingPercentageChanged(percentage);
    emit showVideoBufferPercentageChanged(m_showVideoBufferPercentage);
}

void RideGuiControl::setUsingVirtualSpeed(bool usingVirtualSpeed)
{
    if (m_usingVirtualSpeed == usingVirtualSpeed)
        return;
    m_usingVirtualSpeed = usingVirtualSpeed;
    emit usingVirtualSpeedChanged(usingVirtualSpeed);
}

void RideGuiControl::setMainViewModeAsString(const QString& mode)
{
    m_mainViewMode = mainViewModeOfText(mode);
    emit mainViewModeAsStringChanged(mode);
}

void RideGuiControl::setProfileModeAsString(const QString& mode)
{
    if (m_workoutActive) {
        if (mode == QLatin1String("onlyComplete"))
            m_workoutProfileMode = ProfileMode::FULL;
        else if (mode == QLatin1String("workoutAndCompleteProfile"))
            m_workoutProfileMode = ProfileMode::WORKOUT_AND_FULL;
        else
            m_workoutProfileMode = ProfileMode::WORKOUT;
    } else {
        if (mode == QLatin1String("onlyComplete"))
            m_profileMode = ProfileMode::FULL;
        else if (mode == QLatin1String("onlyZoomed"))
            m_profileMode = ProfileMode::SHORT;
        else
            m_profileMode = ProfileMode::BOTH;
    }
    emit profileModeAsStringChanged(mode);
}

void RideGuiControl::setMapModeAsString(const QString& mode)
{
    m_mapMode = mode == QLatin1String("off") ? MapMode::OFF : MapMode::STREET;
    emit mapModeAsStringChanged(mode);
}

void RideGuiControl::cycleMapSize()
{
    if (m_mapSize == QLatin1String("small"))
        m_mapSize = QStringLiteral("medium");
    else if (m_mapSize == QLatin1String("medium"))
        m_mapSize = QStringLiteral("large");
    else
        m_mapSize = QStringLiteral("small");
    emit mapSizeChanged();
}

void RideGuiControl::setShowTransparentProfile(bool show)
{
    if (m_showTransparentProfile == show)
        return;
    m_showTransparentProfile = show;
    qCDebug(lcQml) << "toggle _showProfileAsOverlay ->" << show;
    emit showTransparentProfileChanged(show);
}

void RideGuiControl::setQueueBadgeText(const QString& text)
{
    if (text == m_queueBadgeText)
        return;
    m_queueBadgeText = text;
    emit queueBadgeTextChanged(text);
}

void RideGuiControl::showQueueBoundary(const QString& title, const QString& summary, const QString& nextText,
                                       int seconds, bool canSkip)
{
    m_queueBoundaryTitle = title;
    m_queueBoundarySummary = summary;
    m_queueBoundaryNextText = nextText;
    m_queueBoundaryCanSkip = canSkip;
    m_queueBoundaryCountdown = seconds;
    m_queueBoundaryActive = true;
    emit queueBoundaryChanged();
    emit queueBoundaryCountdownChanged(seconds);
}

void RideGuiControl::setQueueBoundaryCountdown(int seconds)
{
    if (seconds == m_queueBoundaryCountdown)
        return;
    m_queueBoundaryCountdown = seconds;
    emit queueBoundaryCountdownChanged(seconds);
}

void RideGuiControl::hideQueueBoundary()
{
    if (!m_queueBoundaryActive)
        return;
    m_queueBoundaryActive = false;
    emit queueBoundaryChanged();
}

} // namespace velorin::dadozarev

#include "moc_rideguicontrol.cpp"
