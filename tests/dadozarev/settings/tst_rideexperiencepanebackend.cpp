/*
 * Checks the backend through its Qt properties: what a property reads for a stored text, what a
 * write leaves in the store, and which change signals go out. The tests and the backend meet in
 * the default QSettings store, so a test seeds a key, reads the property, writes it and looks at
 * the key again. init() puts a new home and backend around each test and each data row, and
 * cleanup() takes them down in the opposite order. SignalOrder collects the signal names from its
 * construction until take().
 */
#include "dadozarev/settings/rideexperiencepanebackend.h"
#include "tests/support/panehome.h"
#include "tests/support/signalorder.h"

#include <QSettings>
#include <QTest>
#include <QVariantMap>

#include <memory>

using velorin::dadozarev::RideExperiencePaneBackend;
using velorin::test::PaneHome;
using velorin::test::SignalOrder;

class RideExperiencePaneBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsReadMapAndWrite_data();
    void settingsReadMapAndWrite();
    void hudThemeFollowsThePlacementUntilChosen();
    void choiceLists();
    void refreshAllAnnouncesEighteen();

private:
    // The backend is built from the services of the home, so the home is declared first: members
    // are destroyed in reverse order, and the backend goes before what it was built on.
    std::unique_ptr<PaneHome> m_home;
    std::unique_ptr<RideExperiencePaneBackend> m_backend;
};

void RideExperiencePaneBackendTest::init()
{
    m_home = std::make_unique<PaneHome>();
    // A failed QVERIFY returns from init() at once, so no backend is built on a home that could
    // not be set up.
    QVERIFY(m_home->isValid());
    m_backend = std::make_unique<RideExperiencePaneBackend>(m_home->services());
}

void RideExperiencePaneBackendTest::cleanup()
{
    // The backend goes while the home whose services it was given still exists. Resetting an empty
    // pointer does nothing, so this also works after an init() that stopped early.
    m_backend.reset();
    m_home.reset();
}

// One row is one round trip through a property. The rows mix absent keys, known texts and values
// outside the list, because the properties do not treat these alike.
void RideExperiencePaneBackendTest::settingsReadMapAndWrite_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");     // invalid: the key is absent
    QTest::addColumn<QVariant>("read");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("storedAfter");   // empty: nothing may be written
    const QVariant absent;

    QTest::newRow("placement absent") << QByteArray("rideControlsPlacement") << "display/rideControlsPlacement" << absent << QVariant(0) << QVariant(1) << "below_video";
    // 7 is no known placement and is stored as over_video instead of being refused. Starting from
    // below_video, read as 1, makes that fallback show as a change.
    QTest::newRow("placement outside the list") << QByteArray("rideControlsPlacement") << "display/rideControlsPlacement" << QVariant("below_video") << QVariant(1) << QVariant(7) << "over_video";
    QTest::newRow("preset absent") << QByteArray("metricsPreset") << "display/metricsPreset" << absent << QVariant("full") << QVariant("route") << "route";
    // An unknown preset is read back as it stands. Writing the same text is then no change, so the
    // key keeps "mine" and no signal goes out.
    QTest::newRow("preset outside the list") << QByteArray("metricsPreset") << "display/metricsPreset" << QVariant("mine") << QVariant("mine") << QVariant("mine") << "";
    QTest::newRow("hud theme daylight") << QByteArray("rideHudTheme") << "display/rideHudTheme" << QVariant("daylight") << QVariant("daylight") << QVariant("classic") << "classic";
    // "neon" reads as "modern", yet writing "modern" is still a change: the comparison is with the
    // stored text, not with the value read. Otherwise the unknown text would stay in the store.
    QTest::newRow("hud theme compared before normalising") << QByteArray("rideHudTheme") << "display/rideHudTheme" << QVariant("neon") << QVariant("modern") << QVariant("modern") << "modern";
    // The setter takes an unknown theme and stores it as it is; as the row above shows, the
    // replacement happens on reading.
    QTest::newRow("hud theme outside the list") << QByteArray("rideHudTheme") << "display/rideHudTheme" << QVariant("modern") << QVariant("modern") << QVariant("sepia") << "sepia";
    QTest::newRow("orientation left") << QByteArray("metricsOrientation") << "display/layoutOrientationMetricsBar" << QVariant("vertical_left") << QVariant(1) << QVariant(0) << "horizontal_bottom";
    // 3 ends as the same text that 0 gives in the row above. The property already reads 0 here,
    // but 3 differs from it, so the key is written and the signal sent.
    QTest::newRow("orientation outside the list") << QByteArray("metricsOrientation") << "display/layoutOrientationMetricsBar" << absent << QVariant(0) << QVariant(3) << "horizontal_bottom";
    // The two fallbacks differ: an absent key reads as 1, while the unknown index 7 is stored as
    // "normal", which the next row reads as 2.
    QTest::newRow("opacity absent") << QByteArray("metricsOpacity") << "display/metrics_opacity" << absent << QVariant(1) << QVariant(7) << "normal";
    QTest::newRow("opacity normal") << QByteArray("metricsOpacity") << "display/metrics_opacity" << QVariant("normal") << QVariant(2) << QVariant(4) << "dark";
    QTest::newRow("restore ride view") << QByteArray("restoreRideView") << "display/restoreRideView" << absent << QVariant(true) << QVariant(false) << "false";
    QTest::newRow("altitude display") << QByteArray("altitudeDisplay") << "display/elevationDisplay" << absent << QVariant(0) << QVariant(1) << "1";
    // Writing the default over an absent key leaves the key absent, so the store does not fill up
    // with values nobody changed.
    QTest::newRow("power averaging unchanged") << QByteArray("powerAveragingMs") << "display/powerAveragingMilliseconds" << absent << QVariant(3000) << QVariant(3000) << "";
    QTest::newRow("power averaging") << QByteArray("powerAveragingMs") << "display/powerAveragingMilliseconds" << QVariant(1000) << QVariant(1000) << QVariant(10000) << "10000";
    QTest::newRow("points of interest") << QByteArray("poiEnabled") << "display/poiEnabled" << absent << QVariant(true) << QVariant(false) << "false";
    QTest::newRow("power zone colours") << QByteArray("powerZoneColorEnabled") << "display/powerZoneColorEnabled" << absent << QVariant(true) << QVariant(false) << "false";
    // The boolean stands for two texts: true is KeepAspectRatioByExpanding, false is
    // KeepAspectRatio. An absent key counts as true.
    QTest::newRow("video fills absent") << QByteArray("videoFillScreen") << "display/aspectRatioMode" << absent << QVariant(true) << QVariant(false) << "KeepAspectRatio";
    QTest::newRow("video fits") << QByteArray("videoFillScreen") << "display/aspectRatioMode" << QVariant("KeepAspectRatio") << QVariant(false) << QVariant(true) << "KeepAspectRatioByExpanding";
    QTest::newRow("path on map") << QByteArray("pathOnMapEnabled") << "display/pathOnMapEnabled" << absent << QVariant(true) << QVariant(false) << "false";
    QTest::newRow("map size outside the list") << QByteArray("mapSize") << "display/rideMapSize" << QVariant("huge") << QVariant("small") << QVariant("large") << "large";
    QTest::newRow("map size absent") << QByteArray("mapSize") << "display/rideMapSize" << absent << QVariant("small") << QVariant("small") << "";
    QTest::newRow("warming up") << QByteArray("warmingUpEnabled") << "ride/warmingUpEnabled" << absent << QVariant(true) << QVariant(false) << "false";
    // Starts from a stored false, so that writing true is a change whatever the default is.
    QTest::newRow("warm-up in files") << QByteArray("includeWarmingUpAndCoolingDownInTcx") << "ride/includeWarmingUpAndCoolingDownInTcx" << QVariant(false) << QVariant(false) << QVariant(true) << "true";
    QTest::newRow("laps on loops") << QByteArray("rideLapsOnLoopRides") << "ride/rideLapsOnLoopRides" << absent << QVariant(true) << QVariant(false) << "false";
    QTest::newRow("beeps") << QByteArray("playBeepsForIntervalChanges") << "workouts/playBeeps" << absent << QVariant(true) << QVariant(false) << "false";
    QTest::newRow("interval list") << QByteArray("showIntervalList") << "workouts/showIntervalList" << absent << QVariant(true) << QVariant(false) << "false";
}

void RideExperiencePaneBackendTest::settingsReadMapAndWrite()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);
    QFETCH(QVariant, written);
    QFETCH(QString, storedAfter);
    QSettings store;
    // An invalid QVariant must not be passed on: QSettings would create the key all the same, and
    // the row would no longer test an absent one. The backend exists already at this point, so it
    // cannot have taken the value in its constructor.
    if (stored.isValid())
        store.setValue(key, stored);

    QCOMPARE(m_backend->property(property), read);
    // Listening starts after the read, so that what is collected belongs to the write alone.
    SignalOrder announced(m_backend.get());
    // setProperty() returns false for a name the class does not declare, so a misspelt property in
    // a row fails here instead of becoming a dynamic property.
    QVERIFY(m_backend->setProperty(property, written));
    if (storedAfter.isEmpty()) {
        QVERIFY(announced.take().isEmpty());
        // For an absent key both sides are invalid variants, which proves that no value was put
        // there.
        QCOMPARE(store.value(key), stored);
    } else {
        // The whole list is compared, so a second signal fails too. A new placement, which can
        // move the default theme, must still announce nothing but itself.
        QCOMPARE(announced.take(), QStringList{QString::fromLatin1(property + "Changed")});
        QCOMPARE(store.value(key).toString(), storedAfter);
    }
}

// Without a stored theme the placement decides: below_video gives "classic", and placement 0 gives
// "modern".
void RideExperiencePaneBackendTest::hudThemeFollowsThePlacementUntilChosen()
{
    QSettings store;
    store.setValue(QStringLiteral("display/rideControlsPlacement"), QStringLiteral("below_video"));
    QCOMPARE(m_backend->rideHudTheme(), QStringLiteral("classic"));
    m_backend->setRideControlsPlacement(0);
    QCOMPARE(m_backend->rideHudTheme(), QStringLiteral("modern"));
    // The derived theme must not reach the store. Once written it would count as chosen and stop
    // following the placement.
    QVERIFY(!store.contains(QStringLiteral("display/rideHudTheme")));
}

void RideExperiencePaneBackendTest::choiceLists()
{
    // Reduces the options to their ids in list order. One option without a display name replaces
    // the whole result with a message, so the comparison fails and its output says why.
    const auto ids = [](const QVariantList& options) {
        QVariantList found;
        for (const QVariant& option : options) {
            const QVariantMap map = option.toMap();
            if (map.value(QStringLiteral("displayName")).toString().isEmpty())
                return QVariantList{QStringLiteral("an option without a name")};
            found << map.value(QStringLiteral("id"));
        }
        return found;
    };
    QCOMPARE(ids(m_backend->property("availableRideControlsPlacements").toList()), QVariantList({0, 1}));
    QCOMPARE(ids(m_backend->property("availableMetricsPresets").toList()),
             QVariantList({"full", "essentials", "training", "route"}));
    QCOMPARE(ids(m_backend->property("availableRideHudThemes").toList()), QVariantList({"modern", "classic", "daylight"}));
    // The order shown is part of the contract and need not be numeric: 1 stands before 0 here.
    QCOMPARE(ids(m_backend->property("availableMetricsOrientations").toList()), QVariantList({1, 0}));
    QCOMPARE(ids(m_backend->property("availableMetricsOpacities").toList()), QVariantList({0, 1, 2, 3, 4}));
    QCOMPARE(ids(m_backend->property("availableAltitudeDisplays").toList()), QVariantList({0, 1}));
    // These ids are the millisecond values themselves, not positions in the list.
    QCOMPARE(ids(m_backend->property("availablePowerAveragings").toList()), QVariantList({0, 1000, 3000, 10000}));
    QCOMPARE(ids(m_backend->property("availableMapSizes").toList()), QVariantList({"small", "medium", "large"}));
    // Position 2 holds id 2, the index that the stored text "normal" reads as.
    QCOMPARE(m_backend->availableMetricsOpacities().at(2).toMap().value(QStringLiteral("displayName")).toString(),
             QStringLiteral("60% - Medium"));
}

void RideExperiencePaneBackendTest::refreshAllAnnouncesEighteen()
{
    SignalOrder announced(m_backend.get());
    m_backend->refreshAll();
    // Nothing was changed beforehand, so refreshAll() announces without comparing values. A
    // property added to the backend's refresh needs its signal here, at its place in the order.
    QCOMPARE(announced.take(),
             QStringList({"rideControlsPlacementChanged", "metricsPresetChanged", "rideHudThemeChanged",
                          "metricsOrientationChanged", "metricsOpacityChanged", "restoreRideViewChanged",
                          "altitudeDisplayChanged", "powerAveragingMsChanged", "poiEnabledChanged",
                          "powerZoneColorEnabledChanged", "videoFillScreenChanged", "pathOnMapEnabledChanged",
                          "mapSizeChanged", "warmingUpEnabledChanged", "includeWarmingUpAndCoolingDownInTcxChanged",
                          "rideLapsOnLoopRidesChanged", "playBeepsForIntervalChangesChanged",
                          "showIntervalListChanged"}));
}

// A QCoreApplication is enough, as no window is opened. The moc output has to be included after
// the class because a Q_OBJECT class defined in a source file has no header for it.
QTEST_GUILESS_MAIN(RideExperiencePaneBackendTest)
#include "tst_rideexperiencepanebackend.moc"
