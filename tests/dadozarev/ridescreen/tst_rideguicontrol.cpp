/*
 * Checks the values, signals and invokable methods of RideGuiControl that the ride pages use, on a
 * clock the tests move by hand. Before a test function or data row runs, init() gives it a new
 * temporary environment and settings object. A test that needs stored settings writes them through
 * QSettings first and calls makeControl() afterwards, because the control takes its starting state
 * from them. It then calls setters or advances the clock, and compares getters and signal counts.
 * Counts start where a QSignalSpy is created, so the place of that line within a test matters.
 */
#include "dadozarev/ridescreen/rideguicontrol.h"

#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>
#include <QWindow>

#include <memory>

using namespace std::chrono_literals;
using velorin::dadozarev::RideGuiControl;
using velorin::dadozarev::RideHudTheme;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;

// QTest runs the private slots as tests. It treats init(), cleanup() and the _data functions
// specially: the first two wrap each test function and data row, and a _data function supplies the
// rows of the test it is named after.
class RideGuiControlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void centreMessageClearsAndFades_data();
    void centreMessageClearsAndFades();
    void newMessageCancelsTheOldOnesTimes();
    void bufferingMessageShowsThePercentage();
    void newerBannerOutlivesTheOlderOnesTime();
    void bannerShownAgainIsClearedByTheEarlierTime();
    void bannerWithoutTimeStaysUntilCleared();
    void viewChoicesFromTheSettings_data();
    void viewChoicesFromTheSettings();
    void layoutFromTheSettings_data();
    void layoutFromTheSettings();
    void transparentProfileAnnouncedOnlyOnChange();
    void modalDialogOpen();
    void pagesChangeTheViewChoices();
    void workoutRideUsesTheWorkoutProfileModes();
    void queueBadgeAndCard();
    void pageRequestsBecomeSignals();

private:
    // Kept out of the private slots, since QTest would otherwise try to run it as a test.
    std::unique_ptr<RideGuiControl> makeControl();

    // Declared before the settings so that it outlives them: members are destroyed in reverse
    // order, which matches the order in cleanup().
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<VelorinSettings> m_settings;
    // One clock serves the whole run and is not set back between tests. Tests therefore work with
    // advances from the current reading and must not assume that they begin at zero.
    ManualClock m_clock;
};

void RideGuiControlTest::init()
{
    // The environment has to be in place before the settings object is built. The tests write
    // their stored values later still, so the settings object must pick up values that appear
    // after its construction.
    m_environment = std::make_unique<TempEnvironment>();
    m_settings = std::make_unique<VelorinSettings>();
}

void RideGuiControlTest::cleanup()
{
    // Reverse of init(): the settings go while their environment still exists. The controls are
    // locals of the test functions, so they are gone by now and hold no reference to the settings
    // deleted here.
    m_settings.reset();
    m_environment.reset();
}

// Builds the control on the fixture's settings and clock, so m_clock.advanceMs() drives its
// timeouts without real waiting. Call it after storing settings; the layout values in particular
// are not read again later.
std::unique_ptr<RideGuiControl> RideGuiControlTest::makeControl()
{
    return std::make_unique<RideGuiControl>(*m_settings, nullptr, m_clock);
}

// A time of 0 means that this effect is not wanted. The last two columns are the opacity one
// millisecond before the time is due and exactly when it is due: clearing goes to 0.0, fading only
// to 0.5.
void RideGuiControlTest::centreMessageClearsAndFades_data()
{
    QTest::addColumn<int>("clearMs");
    QTest::addColumn<int>("fadeMs");
    QTest::addColumn<double>("justBefore");
    QTest::addColumn<double>("after");
    QTest::newRow("lap summary, cleared after 6 s") << 6000 << 0 << 1.0 << 0.0;
    QTest::newRow("warm-up, translucent after 5 s") << 0 << 5000 << 1.0 << 0.5;
    QTest::newRow("neither stays") << 0 << 0 << 1.0 << 1.0;
}

void RideGuiControlTest::centreMessageClearsAndFades()
{
    QFETCH(int, clearMs);
    QFETCH(int, fadeMs);
    QFETCH(double, justBefore);
    QFETCH(double, after);
    const auto control = makeControl();
    control->displayMessage(QStringLiteral("Lap 1"), std::chrono::milliseconds(clearMs),
                            std::chrono::milliseconds(fadeMs));
    QCOMPARE(control->messageOpacity(), 1.0);
    // The floor of 1000 gives the row without times a moment to wait for. In the first row due is
    // max(6000, 0, 1000) = 6000, so the opacity is checked at 5999 ms and again at 6000 ms, which
    // pins the boundary to the millisecond.
    const int due = std::max({clearMs, fadeMs, 1000});
    m_clock.advanceMs(due - 1);
    QCOMPARE(control->messageOpacity(), justBefore);
    m_clock.advanceMs(1);
    QCOMPARE(control->messageOpacity(), after);
    // The text stays for the scene's fade-out.
    QCOMPARE(control->messageText(), QStringLiteral("Lap 1"));
}

// "Lap 1" would clear at 6000 ms, but "Start" replaces it at 3000 ms. The check at 13000 ms lies
// well past the old time, so an old timeout still running would have hidden the new message. It
// also shows that a message given without times stays up.
void RideGuiControlTest::newMessageCancelsTheOldOnesTimes()
{
    const auto control = makeControl();
    control->displayMessage(QStringLiteral("Lap 1"), 6000ms, 0ms);
    m_clock.advanceMs(3000);
    control->displayMessage(QStringLiteral("Start"));
    m_clock.advanceMs(10000);
    QCOMPARE(control->messageText(), QStringLiteral("Start"));
    QCOMPARE(control->messageOpacity(), 1.0);

    // An empty message is invisible, and a fade time set before it no longer acts.
    control->displayMessage(QStringLiteral("Warming up"), 0ms, 5000ms);
    // Created after "Warming up" is shown, so it counts just what follows: one change from 1.0 to
    // 0.0 for the empty message. Advancing 6000 ms passes the 5000 ms fade time, and a fade still
    // pending would add a second signal.
    QSignalSpy opacity(control.get(), &RideGuiControl::messageOpacityChanged);
    control->displayMessage(QString());
    QCOMPARE(control->messageOpacity(), 0.0);
    m_clock.advanceMs(6000);
    QCOMPARE(opacity.size(), 1);

    control->displayMessage(QStringLiteral("Riding"));
    // Clearing hides the message through its opacity and leaves the text alone. Code that wants to
    // know whether a message is visible has to look at the opacity, not at whether the text is
    // empty.
    control->clearMessageText();
    QCOMPARE(control->messageOpacity(), 0.0);
    QCOMPARE(control->messageText(), QStringLiteral("Riding"));
}

// A buffering message is an ordinary centre message plus a flag that tells the page to show the
// percentage. A later displayMessage() has to drop the flag, or the percentage would stay beside
// an unrelated text.
void RideGuiControlTest::bufferingMessageShowsThePercentage()
{
    const auto control = makeControl();
    QSignalSpy shown(control.get(), &RideGuiControl::showVideoBufferPercentageChanged);
    control->displayBufferingMessage(QStringLiteral("Buffering Video"));
    QVERIFY(control->showVideoBufferPercentage());
    QCOMPARE(control->messageOpacity(), 1.0);
    // The new percentage is announced through the flag's signal, with the flag still true.
    // Handlers must therefore accept repeated true values and not take an emission as proof that
    // the flag changed.
    control->setInitialBufferingPercentage(40);
    QCOMPARE(control->initialBufferingPercentage(), 40);
    QCOMPARE(shown.size(), 2);   // on becoming a buffering message and with the percentage
    QCOMPARE(shown.last().at(0).toBool(), true);

    control->displayMessage(QStringLiteral("Start warming up"), 0ms, 0ms);
    QVERIFY(!control->showVideoBufferPercentage());
    QCOMPARE(shown.last().at(0).toBool(), false);
}

// The first banner is due to go at 3000 ms, the second, shown at 1000 ms, at 4000 ms. At 3000 ms
// the older time runs out and must leave the newer text alone; at 4000 ms the newer one clears it.
void RideGuiControlTest::newerBannerOutlivesTheOlderOnesTime()
{
    const auto control = makeControl();
    control->displayTopMessageWithTimeout(QStringLiteral("Coach activated at 200W"), 3000ms);
    m_clock.advanceMs(1000);
    control->displayTopMessageWithTimeout(QStringLiteral("Coach power changed to 205W"), 3000ms);
    m_clock.advanceMs(2000);
    QCOMPARE(control->topMessageText(), QStringLiteral("Coach power changed to 205W"));
    m_clock.advanceMs(1000);
    QCOMPARE(control->topMessageText(), QString());
}

// The counterpart of newerBannerOutlivesTheOlderOnesTime(): with the same text shown twice, the
// first time does act. The banner is gone at 3000 ms although the second call, made at 1000 ms,
// asked for 3000 ms more. A running time is thus tied to the text it was set for, and repeating
// the text does not extend it.
void RideGuiControlTest::bannerShownAgainIsClearedByTheEarlierTime()
{
    const auto control = makeControl();
    QSignalSpy banner(control.get(), &RideGuiControl::topMessageTextChanged);
    control->displayTopMessageWithTimeout(QStringLiteral("Coach deactivated"), 3000ms);
    m_clock.advanceMs(1000);
    control->displayTopMessageWithTimeout(QStringLiteral("Coach deactivated"), 3000ms);
    // A timed banner is signalled again even when its text is the same. The untimed
    // displayTopMessage() below differs: its second call with an equal text adds no signal.
    QCOMPARE(banner.size(), 2);
    m_clock.advanceMs(2000);
    QCOMPARE(control->topMessageText(), QString());

    control->displayTopMessage(QStringLiteral("Download buffer is low"));
    control->displayTopMessage(QStringLiteral("Download buffer is low"));
    QCOMPARE(banner.size(), 4);   // the clearing, then the one change
}

void RideGuiControlTest::bannerWithoutTimeStaysUntilCleared()
{
    const auto control = makeControl();
    control->displayTopMessage(QStringLiteral("Video playback buffer is low or empty."));
    // Twenty times the timeout used for the timed banners, to show that a banner without one does
    // not run out.
    m_clock.advanceMs(60000);
    QCOMPARE(control->topMessageText(), QStringLiteral("Video playback buffer is low or empty."));
    control->clearTopMessage();
    QCOMPARE(control->topMessageText(), QString());
}

// The first three columns are stored texts, the last three what the pages read. The two
// vocabularies differ: "videoOnly" in the settings is "onlyVideo" for the pages. An empty text
// means that nothing is stored. The values "satellite" and "huge" show where a stored text ends up
// without a page counterpart: the map reads as "off" and the size as "small".
void RideGuiControlTest::viewChoicesFromTheSettings_data()
{
    QTest::addColumn<QString>("mainViewMode");
    QTest::addColumn<QString>("mapMode");
    QTest::addColumn<QString>("mapSize");
    QTest::addColumn<QString>("mainViewPageText");
    QTest::addColumn<QString>("mapPageText");
    QTest::addColumn<QString>("mapSizeText");
    QTest::newRow("defaults") << QString() << QString() << QString() << "all" << "off" << "small";
    QTest::newRow("video only, street, large") << "videoOnly" << "street" << "large" << "onlyVideo" << "street"
                                               << "large";
    QTest::newRow("profile and video, satellite") << "videoAndProfile" << "satellite" << "medium"
                                                  << "profileAndVideo" << "off" << "medium";
    QTest::newRow("metrics and video, unknown size") << "videoAndMetrics" << "off" << "huge" << "dialsAndVideo"
                                                     << "off" << "small";
}

void RideGuiControlTest::viewChoicesFromTheSettings()
{
    QFETCH(QString, mainViewMode);
    QFETCH(QString, mapMode);
    QFETCH(QString, mapSize);
    {
        // The scope ends the store before the control is built. QSettings objects on the same
        // location share their values within a process, so the fixture's settings see what is
        // written here.
        QSettings store;
        // An empty column leaves the key absent. Storing an empty string instead would test a
        // different case from a setting that was never made.
        if (!mainViewMode.isEmpty())
            store.setValue(QStringLiteral("display/mainViewMode"), mainViewMode);
        if (!mapMode.isEmpty())
            store.setValue(QStringLiteral("display/mapMode"), mapMode);
        if (!mapSize.isEmpty())
            store.setValue(QStringLiteral("display/rideMapSize"), mapSize);
    }
    const auto control = makeControl();
    QTEST(control->mainViewModeVal(), "mainViewPageText");
    QTEST(control->mapModeVal(), "mapPageText");
    QTEST(control->mapSize(), "mapSizeText");
    // No row stores a profile mode, so its default has to show whatever the other choices are.
    QCOMPARE(control->profileModeVal(), QStringLiteral("default"));
}

// The row with nothing stored is the baseline, and the others change a few keys to show which
// results move with them. Tints are #AARRGGBB on one colour, with only the alpha differing: light
// 33, nothing stored 66, normal 99, darker CC, dark FF.
void RideGuiControlTest::layoutFromTheSettings_data()
{
    // Stored values ("display" group unless the key names another), then what the pages see.
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("aspectRatioMode");
    QTest::addColumn<bool>("transparentProfile");
    QTest::addColumn<bool>("pathOnMap");
    QTest::addColumn<bool>("metricsHorizontally");
    QTest::addColumn<bool>("controlsBelowVideo");
    QTest::addColumn<QString>("tint");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("wattbike");
    QTest::addColumn<QString>("theme");

    // Held as int because a QTest column accepts only values of its declared type, and the column
    // is an int.
    const int expanding = Qt::KeepAspectRatioByExpanding;
    const int keep = Qt::KeepAspectRatio;
    QTest::newRow("nothing stored") << QVariantMap{} << expanding << true << true << true << false << "#66353839"
                                    << "full" << false << "modern";
    // The older flag alone puts the controls below the video, makes the profile opaque and selects
    // the classic theme. The metrics bar stays horizontal here even though "vertical_left" is
    // stored; that orientation takes effect over the video, as a later row shows.
    QTest::newRow("older classic layout, below the video")
        << QVariantMap{{"display/classicRideViewLayout", true},
                       {"display/layoutOrientationMetricsBar", "vertical_left"}}
        << expanding << false << true << true << true << "#66353839" << "full" << false << "classic";
    // Once a placement is stored, the older flag no longer counts, for the theme either: the
    // result is "modern", not "classic".
    QTest::newRow("placement wins over the older layout")
        << QVariantMap{{"display/classicRideViewLayout", true}, {"display/rideControlsPlacement", "over_video"}}
        << expanding << true << true << true << false << "#66353839" << "full" << false << "modern";
    QTest::newRow("over the video, bar at the left")
        << QVariantMap{{"display/rideControlsPlacement", "over_video"},
                       {"display/layoutOrientationMetricsBar", "vertical_left"}}
        << expanding << true << true << false << false << "#66353839" << "full" << false << "modern";
    // The stored texts are case-sensitive. Both values here are unknown, so the row gives the same
    // results as the one with nothing stored.
    QTest::newRow("unknown placement and orientation")
        << QVariantMap{{"display/rideControlsPlacement", "Below_Video"},
                       {"display/layoutOrientationMetricsBar", "Vertical_Left"}}
        << expanding << true << true << true << false << "#66353839" << "full" << false << "modern";
    // A stored theme is kept with the controls below the video, so placement does not force the
    // classic look.
    QTest::newRow("below the video with a stored theme")
        << QVariantMap{{"display/rideControlsPlacement", "below_video"}, {"display/rideHudTheme", "daylight"}}
        << expanding << false << true << true << true << "#66353839" << "full" << false << "daylight";
    QTest::newRow("keep aspect ratio, light, no path, Wattbike")
        << QVariantMap{{"display/aspectRatioMode", "KeepAspectRatio"}, {"display/metrics_opacity", "light"},
                       {"display/pathOnMapEnabled", false}, {"bikeStudio/wattbikeShowIndicator", true},
                       {"display/metricsPreset", "training"}}
        << keep << true << false << true << false << "#33353839" << "training" << true << "modern";
    // An unrecognised opacity text and a missing one differ. "Dark" gives alpha 99, the same as
    // "normal", while nothing stored gives 66. The other two values fall back to the results of an
    // empty store.
    QTest::newRow("aspect ratio and tint in other cases")
        << QVariantMap{{"display/aspectRatioMode", "keepAspectRatio"}, {"display/metrics_opacity", "Dark"},
                       {"display/rideHudTheme", "Classic"}}
        << expanding << true << true << true << false << "#99353839" << "full" << false << "modern";
    QTest::newRow("normal") << QVariantMap{{"display/metrics_opacity", "normal"}} << expanding << true << true << true
                            << false << "#99353839" << "full" << false << "modern";
    QTest::newRow("darker") << QVariantMap{{"display/metrics_opacity", "darker"}} << expanding << true << true << true
                            << false << "#CC353839" << "full" << false << "modern";
    // Theme and placement are independent in this direction too: the classic theme over the video
    // keeps the transparent profile and the controls on the video.
    QTest::newRow("dark, stored classic over the video")
        << QVariantMap{{"display/metrics_opacity", "dark"}, {"display/rideHudTheme", "classic"}} << expanding << true
        << true << true << false << "#FF353839" << "full" << false << "classic";
}

void RideGuiControlTest::layoutFromTheSettings()
{
    QFETCH(QVariantMap, stored);
    {
        QSettings store;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            store.setValue(it.key(), it.value());
    }
    const auto control = makeControl();
    // As the pages read them.
    QTEST(control->property("aspectRatioMode").toInt(), "aspectRatioMode");
    // Read by property name, so renaming a property breaks this test just as it would break a page
    // that uses the name.
    QTEST(control->property("showTransparentProfile").toBool(), "transparentProfile");
    QTEST(control->property("showPathOnMap").toBool(), "pathOnMap");
    QTEST(control->property("metricsHorizontally").toBool(), "metricsHorizontally");
    QTEST(control->property("rideControlsBelowVideo").toBool(), "controlsBelowVideo");
    QTEST(control->property("metricsBackgroundColorVal").toString(), "tint");
    QTEST(control->property("metricsPresetVal").toString(), "preset");
    QTEST(control->property("showWattbikeIndicatorItem").toBool(), "wattbike");
    // value() gives a null pointer if the property holds another type, so the pointer is verified
    // before it is used. The parent check matters for ownership: as a child, the theme is deleted
    // together with the control.
    auto* theme = control->property("hudTheme").value<RideHudTheme*>();
    QVERIFY(theme);
    QCOMPARE(theme->parent(), control.get());
    QTEST(theme->id(), "theme");

    // Read once: a later change in the settings window waits for the next ride.
    QSettings().setValue(QStringLiteral("display/metricsPreset"), QStringLiteral("route"));
    // "route" is not the expected preset in any row, so a control that read the store again would
    // fail here in every row.
    QTEST(control->metricsPresetVal(), "preset");
}

// The control starts with true, so setting true must be silent, and of the two calls with false
// the first alone counts. The log is compared as a whole list, which also shows that the silent
// calls write no debug line in that category.
void RideGuiControlTest::transparentProfileAnnouncedOnlyOnChange()
{
    const auto control = makeControl();
    QVERIFY(control->showTransparentProfile());
    QSignalSpy changed(control.get(), &RideGuiControl::showTransparentProfileChanged);
    // Has to exist before the setters run, since it can report only messages logged during its
    // lifetime.
    LogCapture logs;
    control->setShowTransparentProfile(true);
    QCOMPARE(changed.size(), 0);
    control->setShowTransparentProfile(false);
    control->setShowTransparentProfile(false);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toBool(), false);
    QVERIFY(!control->showTransparentProfile());
    QCOMPARE(logs.messages(QtDebugMsg, QStringLiteral("velorinox.qml")),
             QStringList{QStringLiteral("toggle _showProfileAsOverlay -> false")});
}

// The answer must follow the windows as they are now: a plain visible window does not count, a
// modal one counts while shown, and hiding or destroying it ends that. The ordinary window stays
// visible throughout, so the later false results are not due to an absence of windows.
void RideGuiControlTest::modalDialogOpen()
{
    const auto control = makeControl();
    QWindow ordinary;
    ordinary.show();
    QVERIFY(!control->isModalDialogOpen());
    {
        QWindow dialog;
        // Set before show(), because Qt does not apply a modality change to a window that is
        // already visible.
        dialog.setModality(Qt::ApplicationModal);
        dialog.show();
        // As the pages ask.
        bool open = false;
        // Calling by name works only while the method is invokable through the meta-object;
        // invokeMethod() returns false otherwise. The result is checked apart from the success of
        // the call.
        QVERIFY(QMetaObject::invokeMethod(control.get(), "isModalDialogOpen", Q_RETURN_ARG(bool, open)));
        QVERIFY(open);
        dialog.hide();
        QVERIFY(!control->isModalDialogOpen());
        dialog.show();
        QVERIFY(control->isModalDialogOpen());
    }
    QVERIFY(!control->isModalDialogOpen());
}

// The setters take page texts, not settings texts. An unknown one is not ignored: the main view
// falls back to "all" and the change is still signalled.
void RideGuiControlTest::pagesChangeTheViewChoices()
{
    const auto control = makeControl();
    QSignalSpy mainView(control.get(), &RideGuiControl::mainViewModeAsStringChanged);
    control->setMainViewModeAsString(QStringLiteral("dialsAndVideo"));
    QCOMPARE(control->mainViewMode(), MainViewMode::VIDEO_AND_METRICS);
    // A settings text is no page text.
    control->setMainViewModeAsString(QStringLiteral("videoOnly"));
    QCOMPARE(control->mainViewModeVal(), QStringLiteral("all"));
    QCOMPARE(mainView.size(), 2);
    // The signal carries the text exactly as it was passed in, not the mode that resulted. A
    // receiver that needs the effective mode has to read mainViewModeVal(), which is "all" at this
    // point.
    QCOMPARE(mainView.last().at(0).toString(), QStringLiteral("videoOnly"));

    control->setProfileModeAsString(QStringLiteral("onlyZoomed"));
    QCOMPARE(control->currentProfileMode(), ProfileMode::SHORT);
    control->setMapModeAsString(QStringLiteral("street"));
    QCOMPARE(control->mapMode(), MapMode::STREET);
    control->setMapModeAsString(QStringLiteral("off"));
    QCOMPARE(control->mapMode(), MapMode::OFF);

    QSignalSpy size(control.get(), &RideGuiControl::mapSizeChanged);
    QStringList sizes;
    // Starts from the default "small", so three steps go through medium and large and wrap round
    // to small, with one signal per step.
    for (int i = 0; i < 3; ++i) {
        control->cycleMapSize();
        sizes << control->mapSize();
    }
    QCOMPARE(sizes, (QStringList{"medium", "large", "small"}));
    QCOMPARE(size.size(), 3);
}

// The control keeps two profile modes, one for the route and one for workouts, and
// setWorkoutActive() selects which is read and written. The stored workout mode is therefore
// invisible until the workout starts.
void RideGuiControlTest::workoutRideUsesTheWorkoutProfileModes()
{
    QSettings().setValue(QStringLiteral("display/profileModeWorkout"), QStringLiteral("workoutAndFull"));
    const auto control = makeControl();
    QCOMPARE(control->profileModeVal(), QStringLiteral("default"));
    control->setWorkoutActive(true);
    QCOMPARE(control->profileModeVal(), QStringLiteral("workoutAndCompleteProfile"));
    // The same page text means different things by ride type. Here "onlyZoomed" selects WORKOUT
    // and reads back as "workout", whereas in pagesChangeTheViewChoices() it selects SHORT.
    control->setProfileModeAsString(QStringLiteral("onlyZoomed"));
    QCOMPARE(control->profileModeVal(), QStringLiteral("workout"));
    QCOMPARE(control->currentProfileMode(), ProfileMode::WORKOUT);
    // The route's profile mode is left as it was.
    control->setWorkoutActive(false);
    QCOMPARE(control->currentProfileMode(), ProfileMode::BOTH);
}

// Covers three groups of queue values: the badge, the totals flag and the card at a boundary
// between rides. The common rule is that setting a value again unchanged sends no signal.
void RideGuiControlTest::queueBadgeAndCard()
{
    const auto control = makeControl();
    QSignalSpy badge(control.get(), &RideGuiControl::queueBadgeTextChanged);
    control->setQueuePosition(2, 3);
    QCOMPARE(control->queueShortText(), QStringLiteral("2/3"));
    control->setQueuePosition(2, 3);
    QCOMPARE(badge.size(), 1);
    // A total of 0 means there is no queue to count, so the short text becomes empty instead of
    // "1/0".
    control->setQueuePosition(1, 0);
    QCOMPARE(control->queueShortText(), QString());
    control->setQueueBadgeText(QStringLiteral("Queue 1 of 3"));
    control->setQueueBadgeText(QStringLiteral("Queue 1 of 3"));
    // The short text and the badge text share one signal. The three emissions are "2/3", its
    // removal, and the badge text set once; the repeated calls add nothing.
    QCOMPARE(badge.size(), 3);

    QSignalSpy totals(control.get(), &RideGuiControl::queueTotalsShownChanged);
    control->setQueueTotalsShown(true);
    control->setQueueTotalsShown(true);
    QCOMPARE(totals.size(), 1);
    QVERIFY(control->property("queueTotalsShown").toBool());

    QSignalSpy card(control.get(), &RideGuiControl::queueBoundaryChanged);
    QSignalSpy countdown(control.get(), &RideGuiControl::queueBoundaryCountdownChanged);
    // Hiding a card that is not shown must be silent, or pages would react to a boundary that
    // never appeared.
    control->hideQueueBoundary();
    QCOMPARE(card.size(), 0);
    control->showQueueBoundary(QStringLiteral("Col done"), QStringLiteral("3.0 km"), QStringLiteral("Next: Lake"), 10,
                               true);
    QVERIFY(control->queueBoundaryActive());
    QVERIFY(control->queueBoundaryCanSkip());
    QCOMPARE(countdown.last().at(0).toInt(), 10);
    // Showing the card already announced 10, so this equal value is silent and 9 makes the second
    // emission.
    control->setQueueBoundaryCountdown(10);
    control->setQueueBoundaryCountdown(9);
    QCOMPARE(countdown.size(), 2);
    control->hideQueueBoundary();
    QVERIFY(!control->queueBoundaryActive());
    // The texts outlast the hiding. Whether a card is up is told by queueBoundaryActive(), not by
    // an empty title.
    QCOMPARE(control->queueBoundaryTitle(), QStringLiteral("Col done"));
    // One signal for showing and one for hiding. The countdown steps have their own signal and do
    // not add to this count.
    QCOMPARE(card.size(), 2);
}

// The page calls a method by name and the control turns it into a signal for the rest of the
// program. The spies are all created first and counted together at the end, so a request that also
// set off another request's signal would be noticed.
void RideGuiControlTest::pageRequestsBecomeSignals()
{
    const auto control = makeControl();
    QSignalSpy loaded(control.get(), &RideGuiControl::guiLoadingCompleted);
    QSignalSpy space(control.get(), &RideGuiControl::spacePressed);
    QSignalSpy escape(control.get(), &RideGuiControl::escapePressed);
    QSignalSpy key(control.get(), &RideGuiControl::keyPressed);
    QSignalSpy fullscreen(control.get(), &RideGuiControl::fullscreenToggle);
    QSignalSpy more(control.get(), &RideGuiControl::increaseFixedPowerRequested);
    QSignalSpy less(control.get(), &RideGuiControl::decreaseFixedPowerRequested);
    QSignalSpy next(control.get(), &RideGuiControl::boundarySkipRequested);
    QSignalSpy refocus(control.get(), &RideGuiControl::refocusRequested);
    QSignalSpy virtualSpeed(control.get(), &RideGuiControl::usingVirtualSpeedChanged);

    // As the pages call them.
    QVERIFY(QMetaObject::invokeMethod(control.get(), "guiSetupCompleted"));
    QVERIFY(QMetaObject::invokeMethod(control.get(), "onSpacePressed"));
    QVERIFY(QMetaObject::invokeMethod(control.get(), "onEscapePressed"));
    // The argument type has to match the method's parameter for the call by name to be found. The
    // calls run at once because the control lives in this thread, so no event loop is needed
    // before counting.
    QVERIFY(QMetaObject::invokeMethod(control.get(), "onKeyPressed", Q_ARG(Qt::Key, Qt::Key_E)));
    QVERIFY(QMetaObject::invokeMethod(control.get(), "onToggleFullscreen"));
    QVERIFY(QMetaObject::invokeMethod(control.get(), "increaseFixedPower"));
    QVERIFY(QMetaObject::invokeMethod(control.get(), "decreaseFixedPower"));
    QVERIFY(QMetaObject::invokeMethod(control.get(), "boundarySkipNext"));
    control->requestRefocus();
    control->setUsingVirtualSpeed(true);
    // The second call sets the same value, so the count of 1 below also checks that a repeat is
    // silent.
    control->setUsingVirtualSpeed(true);

    for (const QSignalSpy* spy : {&loaded, &space, &escape, &key, &fullscreen, &more, &less, &next, &refocus,
                                  &virtualSpeed})
        QCOMPARE(spy->size(), 1);
    QCOMPARE(key.first().at(0).value<Qt::Key>(), Qt::Key_E);
}

// A GUI application is needed for the QWindow objects in modalDialogOpen(), so the guiless variant
// would not do here.
QTEST_MAIN(RideGuiControlTest)
#include "tst_rideguicontrol.moc"
