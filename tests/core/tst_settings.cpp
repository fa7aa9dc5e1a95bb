/*
 * Checks the settings store from two sides: the typed accessors of VelorinSettings and the raw
 * keys seen through plain QSettings objects. Before a test or data row runs, init creates a
 * temporary environment, and the default QSettings file lies inside it, so settings objects are
 * made only afterwards. Two lookup tables turn names in data rows into getter or setter calls,
 * which lets one test body cover many settings. The objects share one store within the process, so
 * a write through one is seen by another without a sync. The remaining tests cover answers that
 * depend on what the store already holds.
 */
#include "core/velorinsettings.h"

#include "tests/support/tempenvironment.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using velorin::model::DownloadRegion;
using velorin::test::TempEnvironment;

namespace {

using Reader = std::function<QVariant(VelorinSettings&)>;

// Every typed getter, by the name a test row uses for it. Enumerations are read as
// their numbers so one table covers them all.
const std::map<QString, Reader>& readers()
{
    // Built on the first call and kept for the whole run. The lambdas hold no settings object;
    // they get one as an argument, so the table stays valid when the environment is replaced
    // between tests. The accepted terms are reduced to whether the date is valid, because a store
    // without the key has no date to compare with.
    static const std::map<QString, Reader> table{
        {"downloadRegion", [](VelorinSettings& s) { return QVariant(int(s.downloadRegion())); }},
        {"isHdVideoEnabled", [](VelorinSettings& s) { return QVariant(s.isHdVideoEnabled()); }},
        {"is4kVideoEnabled", [](VelorinSettings& s) { return QVariant(s.is4kVideoEnabled()); }},
        {"termsAccepted", [](VelorinSettings& s) { return QVariant(s.termsAndConditionsAcceptedDateTime().isValid()); }},
        {"language", [](VelorinSettings& s) { return QVariant(s.language()); }},
        {"units", [](VelorinSettings& s) { return QVariant(s.units()); }},
        {"theme", [](VelorinSettings& s) { return QVariant(s.theme()); }},
        {"startScreen", [](VelorinSettings& s) { return QVariant(s.startScreen()); }},
        {"onboardingCompleted", [](VelorinSettings& s) { return QVariant(s.onboardingCompleted()); }},
        {"cloudWarningShown", [](VelorinSettings& s) { return QVariant(s.cloudSyncedDataFolderWarningShown()); }},
        {"elevationDisplay", [](VelorinSettings& s) { return QVariant(s.elevationDisplay()); }},
        {"metricsOpacity", [](VelorinSettings& s) { return QVariant(int(s.metricsOpacity())); }},
        {"metricsPreset", [](VelorinSettings& s) { return QVariant(s.metricsPreset()); }},
        {"isMetricsBarVertical", [](VelorinSettings& s) { return QVariant(s.isMetricsBarVertical()); }},
        {"pathOnMapEnabled", [](VelorinSettings& s) { return QVariant(s.pathOnMapEnabled()); }},
        {"poiEnabled", [](VelorinSettings& s) { return QVariant(s.poiEnabled()); }},
        {"powerAveragingMilliseconds", [](VelorinSettings& s) { return QVariant(s.powerAveragingMilliseconds()); }},
        {"powerZoneColorEnabled", [](VelorinSettings& s) { return QVariant(s.powerZoneColorEnabled()); }},
        {"rideControlsPlacement", [](VelorinSettings& s) { return QVariant(int(s.rideControlsPlacement())); }},
        {"isRideControlsBelowVideo", [](VelorinSettings& s) { return QVariant(s.isRideControlsBelowVideo()); }},
        {"rideHudTheme", [](VelorinSettings& s) { return QVariant(s.rideHudTheme()); }},
        {"rideMapSize", [](VelorinSettings& s) { return QVariant(s.rideMapSize()); }},
        {"restoreRideView", [](VelorinSettings& s) { return QVariant(s.restoreRideView()); }},
        {"mainViewMode", [](VelorinSettings& s) { return QVariant(int(s.mainViewMode())); }},
        {"mapMode", [](VelorinSettings& s) { return QVariant(int(s.mapMode())); }},
        {"profileMode", [](VelorinSettings& s) { return QVariant(int(s.profileMode())); }},
        {"profileModeWorkout", [](VelorinSettings& s) { return QVariant(int(s.profileModeWorkout())); }},
        {"aspectRatioMode", [](VelorinSettings& s) { return QVariant(int(s.aspectRatioMode())); }},
        {"warmingUpEnabled", [](VelorinSettings& s) { return QVariant(s.warmingUpEnabled()); }},
        {"includeWarmingUpInTcx", [](VelorinSettings& s) { return QVariant(s.includeWarmingUpAndCoolingDownInTcx()); }},
        {"saveTcxAlongsideFit", [](VelorinSettings& s) { return QVariant(s.saveTcxAlongsideFit()); }},
        {"rideLapsOnLoopRides", [](VelorinSettings& s) { return QVariant(s.rideLapsOnLoopRides()); }},
        {"playBeeps", [](VelorinSettings& s) { return QVariant(s.workouts().playBeeps()); }},
        {"showIntervalList", [](VelorinSettings& s) { return QVariant(s.workouts().showIntervalList()); }},
        {"wattbikeShowIndicator", [](VelorinSettings& s) { return QVariant(s.bikeStudio().wattbikeShowIndicator()); }},
        {"antChannelSegment", [](VelorinSettings& s) { return QVariant(s.sensorConfiguration().antChannelSegment()); }},
        {"scanningChannel", [](VelorinSettings& s) { return QVariant(int(s.sensorConfiguration().scanningChannelNumber())); }},
        {"sendChannel", [](VelorinSettings& s) { return QVariant(int(s.sensorConfiguration().sendChannelNumber())); }},
        {"secondSendChannel", [](VelorinSettings& s) { return QVariant(int(s.sensorConfiguration().secondSendChannelNumber())); }},
        {"tcxSaveFolder", [](VelorinSettings& s) { return QVariant(s.tcxSaveFolder()); }},
        {"screenshotSaveFolder", [](VelorinSettings& s) { return QVariant(s.screenshotSaveFolder()); }},
        {"downloadFolder", [](VelorinSettings& s) { return QVariant(s.preDownload().downloadFolder()); }},
        {"videoFolders", [](VelorinSettings& s) { return QVariant(s.videoFolders()); }},
    };
    return table;
}

QVariant read(VelorinSettings& settings, const QString& accessor)
{
    const auto it = readers().find(accessor);
    // A misspelt accessor in a data row ends the whole run here, instead of yielding an invalid
    // QVariant that fails later with a less clear message.
    if (it == readers().end())
        qFatal("no reader named %s", qPrintable(accessor));
    return it->second(settings);
}

// A plain store object, as another component of the program would use.
QVariant stored(const QString& key)
{
    // The temporary object opens the default store at the moment of the call, so it follows the
    // current environment. An absent key gives an invalid QVariant, which several tests use to
    // prove that nothing was written.
    return QSettings().value(key);
}

} // namespace

// Each private slot is a test, except init, cleanup and the slots ending in _data, which Qt Test
// calls around or ahead of the tests.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and, in data-driven tests, before each row, so no row sees
    // what an earlier one stored.
    void init();
    void cleanup();

    void freshStoreReturnsDefaults_data();
    void freshStoreReturnsDefaults();
    void storedTextsReadAsChoices_data();
    void storedTextsReadAsChoices();
    void choicesAreStoredAsTexts_data();
    void choicesAreStoredAsTexts();
    void valuesWrittenByOneObjectAreReadByAnother();

    void freshInstallationStaysBeforeOnboardingWhileTheProgramWrites();
    void olderInstallationWithoutTheFlagCountsAsOnboarded();
    void storedOnboardingFlagWins();
    void startScreen_data();
    void startScreen();
    void startScreenIsMigratedOnce();

    void rideControlsPlacementFollowsTheLegacyLayout_data();
    void rideControlsPlacementFollowsTheLegacyLayout();

    void videoFoldersMergeDefaultLegacyAndAdded();
    void addingVideoFolders();
    void removingVideoFolders();

    void clientIdIsMadeOnceAndShared();
    void foldersDefaultToDocumentsButEmptyTextsDiffer();

    void antChannelSegments_data();
    void antChannelSegments();
    void sensorHealthOnAnyStoreObject();
    void syncDiagnosticsNameTheStoreFile();

private:
    // Null outside a running test, and therefore also while a _data slot builds its rows. Settings
    // objects used in a test belong to the store of the environment held here at that time.
    std::unique_ptr<TempEnvironment> m_environment;
};

void SettingsTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    // If this fails, Qt Test does not go on to the test function, so a test does not run against a
    // store outside the temporary environment.
    QVERIFY(m_environment->isValid());
}

void SettingsTest::cleanup()
{
    // Destroys the environment after the test body has returned, when its local settings objects
    // are already gone.
    m_environment.reset();
}

// The row names mostly follow the store keys, while the first column is the name looked up in
// readers(). The two can differ, as in "ui/language" and "language".
void SettingsTest::freshStoreReturnsDefaults_data()
{
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QVariant>("expected");

    // Enumerations are wrapped as int here because the reader returns them as int, and QVariant
    // comparison looks at the type too.
    QTest::newRow("downloadRegion") << "downloadRegion" << QVariant(int(DownloadRegion::None));
    QTest::newRow("hdVideoEnabled") << "isHdVideoEnabled" << QVariant(true);
    QTest::newRow("4kVideoEnabled") << "is4kVideoEnabled" << QVariant(false);
    QTest::newRow("termsAndConditionsAcceptedDateTime") << "termsAccepted" << QVariant(false);
    QTest::newRow("ui/language") << "language" << QVariant(QStringLiteral("en"));
    QTest::newRow("units") << "units" << QVariant(QStringLiteral("Metric"));
    // The theme getter returns bytes, so the expected value is an empty QByteArray and not an
    // empty string.
    QTest::newRow("ui/theme") << "theme" << QVariant(QByteArray());
    // A fresh store counts as not yet onboarded, and that is what makes the start page "home"; an
    // onboarded rider without a stored page gets "rides".
    QTest::newRow("ui/startScreen") << "startScreen" << QVariant(QStringLiteral("home"));
    QTest::newRow("onboarding/completed") << "onboardingCompleted" << QVariant(false);
    QTest::newRow("warnings/cloudSyncedDataFolderShown") << "cloudWarningShown" << QVariant(false);
    QTest::newRow("elevationDisplay") << "elevationDisplay" << QVariant(0);
    // An absent key gives LIGHTER, but a stored text that is not recognised gives NORMAL. The two
    // fallbacks are separate and must not be merged.
    QTest::newRow("metrics_opacity") << "metricsOpacity" << QVariant(int(MetricsOpacity::LIGHTER));
    QTest::newRow("metricsPreset") << "metricsPreset" << QVariant(QStringLiteral("full"));
    QTest::newRow("layoutOrientationMetricsBar") << "isMetricsBarVertical" << QVariant(false);
    QTest::newRow("pathOnMapEnabled") << "pathOnMapEnabled" << QVariant(true);
    QTest::newRow("poiEnabled") << "poiEnabled" << QVariant(true);
    QTest::newRow("powerAveragingMilliseconds") << "powerAveragingMilliseconds" << QVariant(3000);
    QTest::newRow("powerZoneColorEnabled") << "powerZoneColorEnabled" << QVariant(true);
    // This row and the next ask the same question in two ways: the placement as an enumeration,
    // and whether the controls are below the video.
    QTest::newRow("rideControlsPlacement") << "rideControlsPlacement" << QVariant(int(RideControlsPlacement::OVER_VIDEO));
    QTest::newRow("controls below video") << "isRideControlsBelowVideo" << QVariant(false);
    QTest::newRow("rideHudTheme") << "rideHudTheme" << QVariant(QStringLiteral("modern"));
    QTest::newRow("rideMapSize") << "rideMapSize" << QVariant(QStringLiteral("small"));
    QTest::newRow("restoreRideView") << "restoreRideView" << QVariant(true);
    QTest::newRow("mainViewMode") << "mainViewMode" << QVariant(int(MainViewMode::ALL));
    QTest::newRow("mapMode") << "mapMode" << QVariant(int(MapMode::OFF));
    // The route profile and the workout profile share one enumeration but have different defaults,
    // BOTH and WORKOUT.
    QTest::newRow("profileMode") << "profileMode" << QVariant(int(ProfileMode::BOTH));
    QTest::newRow("profileModeWorkout") << "profileModeWorkout" << QVariant(int(ProfileMode::WORKOUT));
    QTest::newRow("aspectRatioMode") << "aspectRatioMode" << QVariant(int(Qt::KeepAspectRatioByExpanding));
    QTest::newRow("warmingUpEnabled") << "warmingUpEnabled" << QVariant(true);
    QTest::newRow("includeWarmingUpAndCoolingDownInTcx") << "includeWarmingUpInTcx" << QVariant(true);
    QTest::newRow("saveTcxAlongsideFit") << "saveTcxAlongsideFit" << QVariant(false);
    QTest::newRow("rideLapsOnLoopRides") << "rideLapsOnLoopRides" << QVariant(true);
    QTest::newRow("workouts/playBeeps") << "playBeeps" << QVariant(true);
    QTest::newRow("workouts/showIntervalList") << "showIntervalList" << QVariant(true);
    QTest::newRow("bikeStudio/wattbikeShowIndicator") << "wattbikeShowIndicator" << QVariant(false);
    // This segment decides the two send channels in the rows below; the scanning channel is 0 in
    // the other segments too.
    QTest::newRow("antChannelSegment") << "antChannelSegment" << QVariant(QStringLiteral("default"));
    QTest::newRow("scanning channel") << "scanningChannel" << QVariant(0);
    QTest::newRow("send channel") << "sendChannel" << QVariant(1);
    QTest::newRow("second send channel") << "secondSendChannel" << QVariant(2);
    // Folder rows hold the part below the Documents folder; the test adds the rest.
    QTest::newRow("tcxSaveFolder") << "tcxSaveFolder" << QVariant(QStringLiteral("Velo-Rin/Rides"));
    QTest::newRow("screenshotSaveFolder") << "screenshotSaveFolder" << QVariant(QStringLiteral("Velo-Rin/Screenshots"));
    QTest::newRow("preDownload/downloadFolder") << "downloadFolder" << QVariant(QStringLiteral("Velo-Rin/Download"));
    QTest::newRow("videoFolders") << "videoFolders" << QVariant(QStringList{QStringLiteral("Velo-Rin/Videos")});
}

void SettingsTest::freshStoreReturnsDefaults()
{
    QFETCH(QString, accessor);
    QFETCH(QVariant, expected);

    // The Documents path is added here and not in the _data slot, because that slot runs before
    // init has made the environment for the row.
    const QString documents = m_environment->documents() + "/";
    // The prefix marks a folder row: "Velo-Rin/Rides" becomes the Documents path followed by
    // "/Velo-Rin/Rides". Other texts, such as "Metric", pass through unchanged.
    if (expected.typeId() == QMetaType::QString && expected.toString().startsWith("Velo-Rin/"))
        expected = documents + expected.toString();
    // A list needs the path put before each entry, and must stay a QStringList to compare equal to
    // what the getter returns.
    if (expected.typeId() == QMetaType::QStringList) {
        QStringList folders;
        for (const QString& folder : expected.toStringList())
            folders << documents + folder;
        expected = folders;
    }

    // Made only now, on a store that nothing has written to in this row.
    VelorinSettings settings;
    QCOMPARE(read(settings, accessor), expected);
}

void SettingsTest::storedTextsReadAsChoices_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("storedValue");
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("units Imperial") << "units" << QVariant("Imperial") << "units" << QVariant("Imperial");
    // The match is case sensitive: "imperial" is not "Imperial", so it falls back to "Metric" like
    // any foreign text.
    QTest::newRow("units imperial is metric") << "units" << QVariant("imperial") << "units" << QVariant("Metric");
    QTest::newRow("units other text is metric") << "units" << QVariant("SI") << "units" << QVariant("Metric");
    QTest::newRow("opacity dark") << "display/metrics_opacity" << QVariant("dark") << "metricsOpacity" << QVariant(int(MetricsOpacity::DARK));
    QTest::newRow("opacity light") << "display/metrics_opacity" << QVariant("light") << "metricsOpacity" << QVariant(int(MetricsOpacity::LIGHT));
    QTest::newRow("opacity Dark is unknown") << "display/metrics_opacity" << QVariant("Dark") << "metricsOpacity" << QVariant(int(MetricsOpacity::NORMAL));
    // An empty text is a present value. It takes the path for unknown texts and gives NORMAL, not
    // the LIGHTER of an absent key.
    QTest::newRow("opacity empty is unknown") << "display/metrics_opacity" << QVariant("") << "metricsOpacity" << QVariant(int(MetricsOpacity::NORMAL));
    QTest::newRow("view videoOnly") << "display/mainViewMode" << QVariant("videoOnly") << "mainViewMode" << QVariant(int(MainViewMode::VIDEO_ONLY));
    QTest::newRow("view videoAndMetrics") << "display/mainViewMode" << QVariant("videoAndMetrics") << "mainViewMode" << QVariant(int(MainViewMode::VIDEO_AND_METRICS));
    QTest::newRow("view page text is unknown") << "display/mainViewMode" << QVariant("onlyVideo") << "mainViewMode" << QVariant(int(MainViewMode::ALL));
    QTest::newRow("map street") << "display/mapMode" << QVariant("street") << "mapMode" << QVariant(int(MapMode::STREET));
    // When read, an unknown map text turns the map off. The setter goes the other way and stores
    // an unknown number as "street".
    QTest::newRow("map satellite is off") << "display/mapMode" << QVariant("satellite") << "mapMode" << QVariant(int(MapMode::OFF));
    QTest::newRow("profile short") << "display/profileMode" << QVariant("short") << "profileMode" << QVariant(int(ProfileMode::SHORT));
    // WORKOUT exists in the enumeration, but the route profile does not accept it, so the text is
    // treated as unknown and gives BOTH.
    QTest::newRow("route profile workout is both") << "display/profileMode" << QVariant("workout") << "profileMode" << QVariant(int(ProfileMode::BOTH));
    QTest::newRow("workout profile full") << "display/profileModeWorkout" << QVariant("full") << "profileModeWorkout" << QVariant(int(ProfileMode::FULL));
    QTest::newRow("workout profile workoutAndFull") << "display/profileModeWorkout" << QVariant("workoutAndFull") << "profileModeWorkout" << QVariant(int(ProfileMode::WORKOUT_AND_FULL));
    // The mirror case: "both" is a valid route profile, yet for the workout profile it falls back
    // to WORKOUT.
    QTest::newRow("workout profile both is workout") << "display/profileModeWorkout" << QVariant("both") << "profileModeWorkout" << QVariant(int(ProfileMode::WORKOUT));
    QTest::newRow("map size large") << "display/rideMapSize" << QVariant("large") << "rideMapSize" << QVariant("large");
    QTest::newRow("map size medium") << "display/rideMapSize" << QVariant("medium") << "rideMapSize" << QVariant("medium");
    QTest::newRow("map size huge is small") << "display/rideMapSize" << QVariant("huge") << "rideMapSize" << QVariant("small");
    QTest::newRow("bar vertical") << "display/layoutOrientationMetricsBar" << QVariant("vertical_left") << "isMetricsBarVertical" << QVariant(true);
    // "vertical_left" is the text that means vertical; a similar text such as "vertical_right" is
    // read as horizontal.
    QTest::newRow("bar other text") << "display/layoutOrientationMetricsBar" << QVariant("vertical_right") << "isMetricsBarVertical" << QVariant(false);
    QTest::newRow("aspect keep") << "display/aspectRatioMode" << QVariant("KeepAspectRatio") << "aspectRatioMode" << QVariant(int(Qt::KeepAspectRatio));
    QTest::newRow("aspect ignore is expanding") << "display/aspectRatioMode" << QVariant("IgnoreAspectRatio") << "aspectRatioMode" << QVariant(int(Qt::KeepAspectRatioByExpanding));
    // The ride theme and the metrics preset are free texts: the getters hand back what is stored
    // without comparing it to a list.
    QTest::newRow("hud theme unchecked") << "display/rideHudTheme" << QVariant("Neon") << "rideHudTheme" << QVariant("Neon");
    QTest::newRow("preset unchecked") << "display/metricsPreset" << QVariant("custom") << "metricsPreset" << QVariant("custom");
    // The getter applies no lower bound, so code that uses the averaging time has to cope with a
    // negative number.
    QTest::newRow("power averaging not clamped") << "display/powerAveragingMilliseconds" << QVariant(-5) << "powerAveragingMilliseconds" << QVariant(-5);
    // The text cannot be converted to an integer, and a failed QVariant conversion gives 0.
    QTest::newRow("non-numeric integer is 0") << "display/elevationDisplay" << QVariant("high") << "elevationDisplay" << QVariant(0);
    // The number 7 comes back as it was stored, so a caller may receive a region value without a
    // matching enumerator.
    QTest::newRow("region kept unchanged") << "downloadRegion" << QVariant(7) << "downloadRegion" << QVariant(7);
    QTest::newRow("theme as bytes") << "ui/theme" << QVariant("dark-blue") << "theme" << QVariant(QByteArray("dark-blue"));
}

void SettingsTest::storedTextsReadAsChoices()
{
    QFETCH(QString, key);
    QFETCH(QVariant, storedValue);
    QFETCH(QString, accessor);
    QFETCH(QVariant, expected);

    // Writes the raw value past the typed setters, which is how a text that no setter would
    // produce gets into the store.
    QSettings().setValue(key, storedValue);
    VelorinSettings settings;
    // Texts and bytes are compared as strings, so a row may give either type. Numbers and booleans
    // are compared as QVariant, type included.
    if (expected.typeId() == QMetaType::QString || expected.typeId() == QMetaType::QByteArray)
        QCOMPARE(read(settings, accessor).toString(), expected.toString());
    else
        QCOMPARE(read(settings, accessor), expected);
}

namespace {

using Writer = std::function<void(VelorinSettings&, int)>;

// The setters of the choices stored as texts, each taking the choice's number.
const std::map<QString, Writer>& writers()
{
    // Taking an int lets a row pass numbers outside the enumeration, such as 7 or -1, to test the
    // fallback of a setter. For the metrics bar, any number but 0 means vertical.
    static const std::map<QString, Writer> table{
        {"setMetricsOpacity", [](VelorinSettings& s, int v) { s.setMetricsOpacity(MetricsOpacity(v)); }},
        {"setMainViewMode", [](VelorinSettings& s, int v) { s.setMainViewMode(MainViewMode(v)); }},
        {"setMapMode", [](VelorinSettings& s, int v) { s.setMapMode(MapMode(v)); }},
        {"setProfileMode", [](VelorinSettings& s, int v) { s.setProfileMode(ProfileMode(v)); }},
        {"setProfileModeWorkout", [](VelorinSettings& s, int v) { s.setProfileModeWorkout(ProfileMode(v)); }},
        {"setRideControlsPlacement", [](VelorinSettings& s, int v) { s.setRideControlsPlacement(RideControlsPlacement(v)); }},
        {"setIsMetricsBarVertical", [](VelorinSettings& s, int v) { s.setIsMetricsBarVertical(v != 0); }},
        {"setAspectRatioMode", [](VelorinSettings& s, int v) { s.setAspectRatioMode(Qt::AspectRatioMode(v)); }},
    };
    return table;
}

} // namespace

void SettingsTest::choicesAreStoredAsTexts_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("opacity light") << "setMetricsOpacity" << 0 << "display/metrics_opacity" << "light";
    QTest::newRow("opacity darker") << "setMetricsOpacity" << 3 << "display/metrics_opacity" << "darker";
    // No choice has the number 7, so the setter stores the text of the fallback and not the
    // number. A later read then finds a known text.
    QTest::newRow("opacity 7 is normal") << "setMetricsOpacity" << 7 << "display/metrics_opacity" << "normal";
    QTest::newRow("opacity -1 is normal") << "setMetricsOpacity" << -1 << "display/metrics_opacity" << "normal";
    QTest::newRow("view allProfileOnTop") << "setMainViewMode" << 1 << "display/mainViewMode" << "allProfileOnTop";
    QTest::newRow("view videoAndProfile") << "setMainViewMode" << 2 << "display/mainViewMode" << "videoAndProfile";
    QTest::newRow("view 9 is all") << "setMainViewMode" << 9 << "display/mainViewMode" << "all";
    QTest::newRow("map off") << "setMapMode" << 0 << "display/mapMode" << "off";
    // An unknown number is stored as "street", although a fresh store has the map off.
    QTest::newRow("map 5 is street") << "setMapMode" << 5 << "display/mapMode" << "street";
    QTest::newRow("route profile short") << "setProfileMode" << 2 << "display/profileMode" << "short";
    // Number 3 is the workout choice. The route profile cannot hold it, so "both" is written, in
    // line with how the getter treats that text.
    QTest::newRow("route profile workout is both") << "setProfileMode" << 3 << "display/profileMode" << "both";
    QTest::newRow("workout profile full") << "setProfileModeWorkout" << 1 << "display/profileModeWorkout" << "full";
    QTest::newRow("workout profile and full") << "setProfileModeWorkout" << 4 << "display/profileModeWorkout" << "workoutAndFull";
    // Number 2 is the short profile, valid for the route but not for the workout, where it is
    // stored as "workout".
    QTest::newRow("workout profile short is workout") << "setProfileModeWorkout" << 2 << "display/profileModeWorkout" << "workout";
    QTest::newRow("placement below") << "setRideControlsPlacement" << 1 << "display/rideControlsPlacement" << "below_video";
    QTest::newRow("placement 3 is over") << "setRideControlsPlacement" << 3 << "display/rideControlsPlacement" << "over_video";
    QTest::newRow("bar vertical") << "setIsMetricsBarVertical" << 1 << "display/layoutOrientationMetricsBar" << "vertical_left";
    // Turning the vertical bar off writes a text of its own instead of removing the key.
    QTest::newRow("bar bottom") << "setIsMetricsBarVertical" << 0 << "display/layoutOrientationMetricsBar" << "horizontal_bottom";
    QTest::newRow("aspect keep") << "setAspectRatioMode" << int(Qt::KeepAspectRatio) << "display/aspectRatioMode" << "KeepAspectRatio";
    // Ignoring the aspect ratio is not offered: it is stored as expanding, the same choice that
    // the getter makes for that text.
    QTest::newRow("aspect ignore is expanding") << "setAspectRatioMode" << int(Qt::IgnoreAspectRatio) << "display/aspectRatioMode" << "KeepAspectRatioByExpanding";
}

void SettingsTest::choicesAreStoredAsTexts()
{
    QFETCH(QString, setter);
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(QString, text);

    VelorinSettings settings;
    // at() throws for a name that is not in the table, so a misspelt setter cannot pass as a call
    // that did nothing.
    writers().at(setter)(settings, value);
    // The text is read through a second store object while the first still exists, without a sync
    // between them.
    QCOMPARE(stored(key).toString(), text);
}

void SettingsTest::valuesWrittenByOneObjectAreReadByAnother()
{
    // Given in UTC and in whole seconds, so that the comparison after storing does not depend on
    // the local time zone or on milliseconds.
    const QDateTime accepted(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);
    {
        // The inner block ends the life of this object and of the local one, so the values checked
        // afterwards must have outlived the objects that handled them.
        auto shared = std::make_shared<VelorinSettings>();
        shared->setLanguage("nl");
        shared->setTheme("sunset");
        shared->setTermsAndConditionsAcceptedDateTime(accepted);
        shared->setDownloadRegion(DownloadRegion::NorthAmerica);
        shared->set4kVideoEnabled(true);
        shared->setTcxSaveFolder("/rides");
        shared->setPowerAveragingMilliseconds(10000);
        shared->setSaveTcxAlongsideFit(true);
        // The setter of a sub-store writes into the same store under a group, here
        // "workouts/playBeeps". The raw reads at the end check those full keys.
        shared->workouts().setPlayBeeps(false);
        shared->bikeStudio().setWattbikeShowIndicator(true);
        shared->preDownload().setDownloadFolder("/downloads");

        // A short-lived object sees the shared one's values at once, without a sync.
        VelorinSettings local;
        QCOMPARE(local.language(), QStringLiteral("nl"));
        QVERIFY(!local.workouts().playBeeps());
    }
    VelorinSettings later;
    QCOMPARE(later.language(), QStringLiteral("nl"));
    QCOMPARE(later.theme(), QByteArray("sunset"));
    QCOMPARE(later.termsAndConditionsAcceptedDateTime(), accepted);
    QCOMPARE(later.downloadRegion(), DownloadRegion::NorthAmerica);
    QVERIFY(later.is4kVideoEnabled());
    QCOMPARE(later.tcxSaveFolder(), QStringLiteral("/rides"));
    QCOMPARE(later.powerAveragingMilliseconds(), 10000);
    QVERIFY(later.saveTcxAlongsideFit());
    QVERIFY(later.bikeStudio().wattbikeShowIndicator());
    QCOMPARE(later.preDownload().downloadFolder(), QStringLiteral("/downloads"));
    // The sub-stores enter their groups and leave them again.
    QCOMPARE(stored("workouts/playBeeps").toBool(), false);
    QCOMPARE(stored("bikeStudio/wattbikeShowIndicator").toBool(), true);
    QCOMPARE(stored("preDownload/downloadFolder").toString(), QStringLiteral("/downloads"));
    // The theme passes through the accessors as bytes but is stored as a string. A stored
    // QByteArray would appear in an INI file in the @ByteArray(...) form instead of as plain text.
    QCOMPARE(stored("ui/theme").typeId(), QMetaType::QString);
}

void SettingsTest::freshInstallationStaysBeforeOnboardingWhileTheProgramWrites()
{
    {
        // Start-up reads the language and the theme before anything is written.
        VelorinSettings startup;
        // The answer has to be settled here, while the store is empty. Asked for the first time
        // after the writes below, the same question would find keys without a flag and take this
        // for an older installation.
        QVERIFY(!startup.onboardingCompleted());
    }
    VelorinSettings shared;
    // Called for its side effect: the first request makes an id and stores it, so the store is no
    // longer empty.
    shared.clientId();
    shared.setLanguage("de");
    // A write by another component, past VelorinSettings, must not change the answer either.
    QSettings().setValue("units", "Metric");

    VelorinSettings shell;
    QVERIFY(!shell.onboardingCompleted());
    // The start page follows the onboarding flag, so a wrong judgement would show up here as
    // "rides".
    QCOMPARE(shell.startScreen(), QStringLiteral("home"));

    shell.setOnboardingCompleted(true);
    // A new temporary object reads the flag, which shows that it went to the store and not just
    // into the shell object.
    QVERIFY(VelorinSettings().onboardingCompleted());
}

void SettingsTest::olderInstallationWithoutTheFlagCountsAsOnboarded()
{
    QSettings older;
    // One unrelated key is enough: a store that holds something but lacks the onboarding flag is
    // taken for an installation that was used before.
    older.setValue("display/mapMode", "street");
    older.sync();

    VelorinSettings settings;
    QVERIFY(settings.onboardingCompleted());
    QCOMPARE(settings.startScreen(), QStringLiteral("rides"));
    // The judgement is kept, so it holds whatever the store holds later.
    QCOMPARE(stored("onboarding/completed").toBool(), true);
}

void SettingsTest::storedOnboardingFlagWins()
{
    // The flag is stored as false next to another key. Without the flag that key would mean
    // onboarded, so the result below shows that a stored false counts as an answer and not as
    // absent.
    QSettings().setValue("onboarding/completed", false);
    QSettings().setValue("ui/language", "fr");
    QVERIFY(!VelorinSettings().onboardingCompleted());

    // Removed behind the store's back: the store's contents decide once more.
    QSettings().remove("onboarding/completed");
    QSettings plain;
    // Confirms that the flag is gone and was not written back by the object above, as the next
    // answer would otherwise not come from the contents.
    QVERIFY(!plain.contains("onboarding/completed"));
    VelorinSettings settings;
    // "ui/language" is still in the store, so the rule for older installations applies and the
    // result turns from false to true.
    QVERIFY(settings.onboardingCompleted());
}

void SettingsTest::startScreen_data()
{
    QTest::addColumn<QVariant>("storedScreen");
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<QString>("expected");

    // An invalid QVariant stands for a key that is not written at all, which differs from writing
    // an empty text.
    QTest::newRow("absent, fresh") << QVariant() << false << "home";
    QTest::newRow("absent, onboarded") << QVariant() << true << "rides";
    // The kept pages are paired with the flag that would give another default: "home" with an
    // onboarded rider, "rides" with a new one. A getter that ignored the stored text would fail.
    QTest::newRow("home kept") << QVariant("home") << true << "home";
    QTest::newRow("rides kept") << QVariant("rides") << false << "rides";
    QTest::newRow("challenges kept") << QVariant("challenges") << false << "challenges";
    QTest::newRow("training kept") << QVariant("training") << false << "training";
    QTest::newRow("settings like absent") << QVariant("settings") << false << "home";
    // "Training" is not "training", so the stored text is ignored and the onboarded default
    // "rides" applies.
    QTest::newRow("case matters") << QVariant("Training") << true << "rides";
}

void SettingsTest::startScreen()
{
    QFETCH(QVariant, storedScreen);
    QFETCH(bool, onboarded);
    QFETCH(QString, expected);

    VelorinSettings settings;
    // The flag is written in the false rows as well. It has to be explicit, because the start page
    // key written next would otherwise count as content of an older installation.
    settings.setOnboardingCompleted(onboarded);
    if (storedScreen.isValid())
        QSettings().setValue("ui/startScreen", storedScreen);
    QCOMPARE(settings.startScreen(), expected);
}

void SettingsTest::startScreenIsMigratedOnce()
{
    VelorinSettings settings;
    // Writes down the page that applies at this moment, "home" for a fresh store, so it no longer
    // depends on the onboarding flag.
    settings.migrateStartScreen();
    QCOMPARE(stored("ui/startScreen").toString(), QStringLiteral("home"));

    // Finishing the wizard later does not move the page the rider starts on.
    settings.setOnboardingCompleted(true);
    // The key exists now, so the second call changes nothing. Without the stored page the flag set
    // above would have moved the start page to "rides".
    settings.migrateStartScreen();
    QCOMPARE(stored("ui/startScreen").toString(), QStringLiteral("home"));
    QCOMPARE(settings.startScreen(), QStringLiteral("home"));

    // An unknown stored text is present, so it stays as it is.
    QSettings().setValue("ui/startScreen", "settings");
    // Migration looks at whether the key is present, not at whether its text is valid. The getter
    // still treats "settings" as absent and picks the default.
    settings.migrateStartScreen();
    QCOMPARE(stored("ui/startScreen").toString(), QStringLiteral("settings"));
}

void SettingsTest::rideControlsPlacementFollowsTheLegacyLayout_data()
{
    QTest::addColumn<QVariant>("classicLayout");
    QTest::addColumn<QVariant>("placement");
    QTest::addColumn<QVariant>("hudTheme");
    QTest::addColumn<bool>("below");
    QTest::addColumn<QString>("expectedTheme");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << false << "modern";
    // With no placement stored, the old layout flag decides: controls below the video, and from
    // that the "classic" theme.
    QTest::newRow("classic layout") << QVariant(true) << QVariant() << QVariant() << true << "classic";
    QTest::newRow("classic layout off") << QVariant(false) << QVariant() << QVariant() << false << "modern";
    QTest::newRow("placement wins over layout") << QVariant(true) << QVariant("over_video") << QVariant() << false << "modern";
    QTest::newRow("placement below") << QVariant() << QVariant("below_video") << QVariant() << true << "classic";
    // A placement that is present ends the search even when its text is unknown. The old flag is
    // true here, yet the result is over the video and not below.
    QTest::newRow("unknown placement is over") << QVariant(true) << QVariant("Below_Video") << QVariant() << false << "modern";
    // A stored theme is independent of the placement: the controls are below the video, but the
    // theme is not "classic".
    QTest::newRow("stored theme wins") << QVariant(true) << QVariant() << QVariant("daylight") << true << "daylight";
    // An empty theme counts as stored and is returned empty; it does not fall back to "modern".
    QTest::newRow("empty theme is kept") << QVariant() << QVariant() << QVariant("") << false << "";
}

void SettingsTest::rideControlsPlacementFollowsTheLegacyLayout()
{
    QFETCH(QVariant, classicLayout);
    QFETCH(QVariant, placement);
    QFETCH(QVariant, hudTheme);
    QFETCH(bool, below);
    QFETCH(QString, expectedTheme);

    QSettings store;
    // Only valid values are written, so an invalid QVariant leaves its key absent and the fallback
    // chain is tested as it would run on a real store.
    if (classicLayout.isValid())
        store.setValue("display/classicRideViewLayout", classicLayout);
    if (placement.isValid())
        store.setValue("display/rideControlsPlacement", placement);
    if (hudTheme.isValid())
        store.setValue("display/rideHudTheme", hudTheme);

    VelorinSettings settings;
    // Both getters are checked against the one expected flag, so they cannot drift apart.
    QCOMPARE(settings.isRideControlsBelowVideo(), below);
    QCOMPARE(settings.rideControlsPlacement(),
             below ? RideControlsPlacement::BELOW_VIDEO : RideControlsPlacement::OVER_VIDEO);
    QCOMPARE(settings.rideHudTheme(), expectedTheme);
    // Reading decides nothing for later: the keys stay as they were.
    QCOMPARE(store.contains("display/rideControlsPlacement"), placement.isValid());
    // The derived theme must not be written back. Once stored it would win over the placement and
    // stop following later changes to it.
    QCOMPARE(store.contains("display/rideHudTheme"), hudTheme.isValid());
}

void SettingsTest::videoFoldersMergeDefaultLegacyAndAdded()
{
    VelorinSettings settings;
    const QString defaultFolder = m_environment->documents() + "/Velo-Rin/Videos";
    QCOMPARE(settings.defaultVideoFolder(), defaultFolder);

    QSettings store;
    // The older single key is "videoFolder"; the newer array is "videoFolders", whose entries each
    // use "videoFolder" as their inner key.
    store.setValue("videoFolder", "/media/legacy");
    store.beginWriteArray("videoFolders", 4);
    const QStringList added{"/media/b", "/media/legacy", "/media/B", "/media/b"};
    for (int i = 0; i < added.size(); ++i) {
        // The index passed here starts at 0, but QSettings numbers the stored entries from 1, so
        // the first folder lands in "videoFolders/1/videoFolder".
        store.setArrayIndex(i);
        store.setValue("videoFolder", added.at(i));
    }
    // The array must be closed before the store is used for other keys. Otherwise the later write
    // to "videoFolder" would go into the array and not to the old key.
    store.endArray();

    // Six sources give four folders: the default, the legacy one and four added, less the repeated
    // "/media/legacy" and "/media/b". "/media/B" stays, because paths that differ in case are
    // different folders.
    QStringList expected{defaultFolder, "/media/legacy", "/media/b", "/media/B"};
    expected.sort(Qt::CaseSensitive);
    QCOMPARE(settings.videoFolders(), expected);
    // In case-sensitive order an upper-case B comes before a lower-case b, so the order in which
    // folders were added does not show.
    QCOMPARE(settings.videoFolders().first(), QStringLiteral("/media/B"));

    // An empty legacy key adds nothing.
    store.setValue("videoFolder", "");
    QVERIFY(!settings.videoFolders().contains(QString()));
}

void SettingsTest::addingVideoFolders()
{
    VelorinSettings settings;
    // The default folder is part of the list without being stored, so adding it is refused like a
    // duplicate.
    QVERIFY(!settings.addVideoFolder(settings.defaultVideoFolder()));
    QVERIFY(!settings.addVideoFolder(QString()));
    // A refused folder writes nothing, not even an array with size 0.
    QVERIFY(!stored("videoFolders/size").isValid());

    QVERIFY(settings.addVideoFolder("/media/rides"));
    QVERIFY(settings.addVideoFolder("/media/Archive"));
    // An exact repeat is refused, while "/media/Rides" in the next step differs in case and is
    // accepted.
    QVERIFY(!settings.addVideoFolder("/media/rides"));
    QVERIFY(settings.addVideoFolder("/media/Rides"));
    QCOMPARE(stored("videoFolders/size").toInt(), 3);
    QCOMPARE(stored("videoFolders/1/videoFolder").toString(), QStringLiteral("/media/rides"));
    // The refused repeat left no gap: the third accepted folder has number 3, matching the stored
    // size.
    QCOMPARE(stored("videoFolders/3/videoFolder").toString(), QStringLiteral("/media/Rides"));

    QSettings().setValue("videoFolder", "/media/legacy");
    // The duplicate check looks at the merged list, so a folder known only through the old single
    // key is refused as well.
    QVERIFY(!settings.addVideoFolder("/media/legacy"));

    QStringList expected{settings.defaultVideoFolder(), "/media/rides", "/media/Archive", "/media/Rides",
                         "/media/legacy"};
    expected.sort(Qt::CaseSensitive);
    QCOMPARE(VelorinSettings().videoFolders(), expected);
    // Adding folders leaves the old key where it is; it is not moved into the array.
    QVERIFY(!stored("videoFolder").toString().isEmpty());
}

void SettingsTest::removingVideoFolders()
{
    VelorinSettings settings;
    const QString defaultFolder = settings.defaultVideoFolder();
    // Builds the expected list the way the getter does, with the default folder included and
    // case-sensitive order. The list is taken by value, so changing it does not affect the caller.
    auto sorted = [&](QStringList folders) {
        folders << defaultFolder;
        folders.sort(Qt::CaseSensitive);
        return folders;
    };
    QSettings().setValue("videoFolder", "/media/legacy");
    QVERIFY(settings.addVideoFolder("/media/a"));
    QVERIFY(settings.addVideoFolder("/media/b"));
    QVERIFY(settings.addVideoFolder("/media/c"));

    // This folder exists only under the old key, so that key has to go, or the folder would return
    // at the next read.
    settings.removeVideoFolder("/media/legacy");
    QVERIFY(!QSettings().contains("videoFolder"));
    QCOMPARE(settings.videoFolders(), sorted({"/media/a", "/media/b", "/media/c"}));

    settings.removeVideoFolder("/media/b");
    QCOMPARE(settings.videoFolders(), sorted({"/media/a", "/media/c"}));
    // The rewritten array holds the default folder too and nothing beyond its size.
    QCOMPARE(stored("videoFolders/size").toInt(), 3);
    // Writing a shorter array does not make QSettings delete entries beyond the new size, so a
    // leftover fourth entry has to be ruled out separately.
    QVERIFY(!stored("videoFolders/4/videoFolder").isValid());

    settings.removeVideoFolder(defaultFolder);
    // The default folder is added again on each read, so removing it has no lasting effect.
    QVERIFY(settings.videoFolders().contains(defaultFolder));

    settings.removeVideoFolder("/media/never-added");
    // Removing an unknown folder changes nothing. The default folder still appears once, even
    // though the rewritten array may hold it too.
    QCOMPARE(settings.videoFolders(), sorted({"/media/a", "/media/c"}));
}

void SettingsTest::clientIdIsMadeOnceAndShared()
{
    QVERIFY(!stored("clientId").isValid());
    // The first request makes the id. The object is gone at the end of the statement, so the later
    // checks depend on the stored value.
    const QString id = VelorinSettings().clientId();
    // The form is 32 lower-case hexadecimal digits without braces or dashes.
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch(), qPrintable(id));
    QCOMPARE(stored("clientId").toString(), id);
    QCOMPARE(VelorinSettings().clientId(), id);
    // The id can be asked for through a const object as well.
    const VelorinSettings constStore;
    QCOMPARE(constStore.clientId(), id);

    // A kept id is never replaced, whatever its form.
    QSettings().setValue("clientId", "older-installation");
    // The expected form applies to newly made ids. A stored text of another form is returned
    // unchanged, so callers cannot count on 32 digits.
    QCOMPARE(VelorinSettings().clientId(), QStringLiteral("older-installation"));

    // Another installation gets an id of its own.
    m_environment.reset();
    // Without the reset before it, this assignment would build the new environment while the old
    // one still existed. The store that follows is empty, so a new id has to be made.
    m_environment = std::make_unique<TempEnvironment>();
    const QString other = VelorinSettings().clientId();
    QCOMPARE(other.size(), 32);
    QVERIFY(other != id);
}

void SettingsTest::foldersDefaultToDocumentsButEmptyTextsDiffer()
{
    VelorinSettings settings;
    QSettings store;
    store.setValue("tcxSaveFolder", "");
    store.setValue("screenshotSaveFolder", "/shots");
    store.setValue("preDownload/downloadFolder", "");
    // For the ride folder an empty text is a stored value and comes back empty; the Documents
    // default applies when the key is absent.
    QCOMPARE(settings.tcxSaveFolder(), QString());
    QCOMPARE(settings.screenshotSaveFolder(), QStringLiteral("/shots"));
    // The download folder treats an empty text like an absent key and gives the default. A shared
    // helper for the folder getters would have to keep this difference.
    QCOMPARE(settings.preDownload().downloadFolder(), m_environment->documents() + "/Velo-Rin/Download");
}

void SettingsTest::antChannelSegments_data()
{
    QTest::addColumn<QString>("segment");
    QTest::addColumn<int>("send");
    QTest::addColumn<int>("secondSend");

    // Each segment has its own pair of send channels: 1 and 2, 3 and 4, 5 and 6. Channel 0 is left
    // to scanning.
    QTest::newRow("default") << "default" << 1 << 2;
    QTest::newRow("alt1") << "alt1" << 3 << 4;
    QTest::newRow("alt2") << "alt2" << 5 << 6;
    // The capital letter makes this an unknown segment. It does not fall back to the default pair
    // but shares 5 and 6 with "alt2".
    QTest::newRow("any other text") << "Default" << 5 << 6;
}

void SettingsTest::antChannelSegments()
{
    QFETCH(QString, segment);
    QFETCH(int, send);
    QFETCH(int, secondSend);

    VelorinSettings settings;
    settings.sensorConfiguration().setAntChannelSegment(segment);
    // A second, const object reads what the first has written, so the sub-store must be reachable
    // through a const accessor too.
    const VelorinSettings other;
    const SensorConfigurationSettings& channels = other.sensorConfiguration();
    // The segment text is returned as stored, even when it is "Default" and the channels come from
    // the last case.
    QCOMPARE(channels.antChannelSegment(), segment);
    QCOMPARE(stored("Sensor_Configuration/antChannelSegment").toString(), segment);
    QCOMPARE(int(channels.scanningChannelNumber()), 0);
    QCOMPARE(int(channels.sendChannelNumber()), send);
    QCOMPARE(int(channels.secondSendChannelNumber()), secondSend);
}

void SettingsTest::sensorHealthOnAnyStoreObject()
{
    // QSettings treats a slash in a key as a group separator. An unchanged id "AA/BB/CC" would
    // spread over three nested groups, so the slashes become underscores.
    QCOMPARE(SensorHealthSettings::sensorHealthKey("AA/BB/CC"), QStringLiteral("AA_BB_CC"));

    QSettings store;
    SensorHealthSettings::setFailedSessions(store, "AA/BB/CC", 4);
    SensorHealthSettings::setNeverRemind(store, "AA/BB/CC", true);
    QCOMPARE(stored("sensorHealth/AA_BB_CC/failedSessions").toInt(), 4);
    QCOMPARE(stored("sensorHealth/AA_BB_CC/neverRemind").toBool(), true);
    // The id must not have made a top-level group of its own; the values belong under
    // "sensorHealth".
    QVERIFY(!QSettings().childGroups().contains("AA"));

    QSettings other;
    QCOMPARE(SensorHealthSettings::failedSessions(other, "AA/BB/CC"), 4);
    QVERIFY(SensorHealthSettings::neverRemind(other, "AA/BB/CC"));
    // A sensor without an entry reads as 0 failed sessions and, in the next check, as not
    // silenced.
    QCOMPARE(SensorHealthSettings::failedSessions(other, "DD:EE"), 0);
    QVERIFY(!SensorHealthSettings::neverRemind(other, "DD:EE"));

    // An empty id touches nothing: it would otherwise address the whole group.
    const QStringList before = QSettings().allKeys();
    SensorHealthSettings::setFailedSessions(other, QString(), 9);
    SensorHealthSettings::setNeverRemind(other, QString(), true);
    SensorHealthSettings::clearFailedSessions(other, QString());
    // Comparing the complete key lists shows that neither the two writes nor the clearing added or
    // removed anything.
    QCOMPARE(QSettings().allKeys(), before);
    QCOMPARE(SensorHealthSettings::failedSessions(other, QString()), 0);
    QVERIFY(!SensorHealthSettings::neverRemind(other, QString()));

    SensorHealthSettings::setFailedSessions(other, "11/22", 1);
    SensorHealthSettings::clearFailedSessions(other, "AA/BB/CC");
    QCOMPARE(SensorHealthSettings::failedSessions(store, "AA/BB/CC"), 0);
    // Clearing the failed sessions also drops the choice not to be reminded, which was true
    // before, so more than the counter is reset for this sensor.
    QVERIFY(!SensorHealthSettings::neverRemind(store, "AA/BB/CC"));
    QVERIFY(!QSettings().childGroups().isEmpty());
    // The other sensor keeps its count: the clearing stays within the entry of the given id.
    QCOMPARE(SensorHealthSettings::failedSessions(store, "11/22"), 1);

    // The helpers leave the store object at its root.
    QCOMPARE(store.group(), QString());
    // A group left open would put its prefix before the keys that the caller uses next on the same
    // object.
    QCOMPARE(other.group(), QString());
}

void SettingsTest::syncDiagnosticsNameTheStoreFile()
{
    VelorinSettings settings;
    // Gives the store something to write, which the last check looks for under "ui/language".
    settings.setLanguage("it");
    const QString file = QSettings().fileName();
    // Shows that the store lies inside the temporary configuration folder and not in the settings
    // of the user who runs the tests.
    QVERIFY(file.startsWith(m_environment->configHome()));
    // This has to come before the call that logs. Qt Test fails the test if the exact message does
    // not arrive, and arg() puts the path in both places marked %1.
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("SETTINGSDIAG: sync() status=NoError sharedFile=%1 probeFile=%1").arg(file)));
    settings.logSyncDiagnostics();

    // Opens the file by its path and as INI, so the check does not rely on the application's
    // default store lookup.
    QSettings onDisk(file, QSettings::IniFormat);
    QCOMPARE(onDisk.value("ui/language").toString(), QStringLiteral("it"));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
