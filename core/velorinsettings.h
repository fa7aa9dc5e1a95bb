#pragma once

#include "core/customcoursesettings.h"
#include "core/downloadregion.h"

#include <QByteArray>
#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Choices of the ride display that the store keeps as fixed texts. The numbers are
// what the accessors take and return; a number without a text is stored as the
// choice's fallback text.
enum class MetricsOpacity : int {
    LIGHT = 0,
    LIGHTER = 1,
    NORMAL = 2,
    DARKER = 3,
    DARK = 4,
};

enum class MainViewMode : int {
    ALL = 0,
    ALL_PROFILE_ON_TOP = 1,
    VIDEO_AND_PROFILE = 2,
    VIDEO_AND_METRICS = 3,
    VIDEO_ONLY = 4,
};

// One type for both profile rows: a route ride offers BOTH, FULL and SHORT, a
// workout ride WORKOUT, FULL and WORKOUT_AND_FULL.
enum class ProfileMode : int {
    BOTH = 0,
    FULL = 1,
    SHORT = 2,
    WORKOUT = 3,
    WORKOUT_AND_FULL = 4,
};

enum class MapMode : int {
    OFF = 0,
    STREET = 1,
};

enum class RideControlsPlacement : int {
    OVER_VIDEO = 0,
    BELOW_VIDEO = 1,
};

// The sub-stores stand at the root of the store and enter their group for each access
// only, so a store object is back at the root after every call.

class BikeStudioSettings {
public:
    BikeStudioSettings() = default;
    BikeStudioSettings(const BikeStudioSettings&) = delete;
    BikeStudioSettings& operator=(const BikeStudioSettings&) = delete;

    bool wattbikeShowIndicator() const;
    void setWattbikeShowIndicator(bool show);

private:
    QSettings m_store;
};

class PreDownloadSettings {
public:
    PreDownloadSettings() = default;
    PreDownloadSettings(const PreDownloadSettings&) = delete;
    PreDownloadSettings& operator=(const PreDownloadSettings&) = delete;

    // An empty stored folder reads as the default folder as well.
    QString downloadFolder() const;
    void setDownloadFolder(const QString& folder);
    static QString defaultDownloadFolder();

private:
    QSettings m_store;
};

class WorkoutsSettings {
public:
    WorkoutsSettings() = default;
    WorkoutsSettings(const WorkoutsSettings&) = delete;
    WorkoutsSettings& operator=(const WorkoutsSettings&) = delete;

    bool playBeeps() const;
    void setPlayBeeps(bool play);
    bool showIntervalList() const;
    void setShowIntervalList(bool show);

private:
    QSettings m_store;
};

class SensorConfigurationSettings {
public:
    SensorConfigurationSettings() = default;
    SensorConfigurationSettings(const SensorConfigurationSettings&) = delete;
    SensorConfigurationSettings& operator=(const SensorConfigurationSettings&) = delete;

    // "default", "alt1" or "alt2": which ANT channel numbers the radio uses, for sticks
    // shared with another program that holds the default ones.
    QString antChannelSegment() const;
    void setAntChannelSegment(const QString& segment);

    // Read anew at every call, so a changed segment counts from the next channel set-up.
    std::uint8_t scanningChannelNumber() const;
    std::uint8_t sendChannelNumber() const;
    std::uint8_t secondSendChannelNumber() const;

private:
    QSettings m_store;
};

// Per-sensor connection health, kept beside the sensor configurations. These work on
// any store object, so the Bluetooth hub and the main window can use plain ones.
class SensorHealthSettings {
public:
    // The sensor's id with every "/" turned into "_", so an id never opens subgroups.
    static QString sensorHealthKey(const QString& sensorId);

    static int failedSessions(const QSettings& store, const QString& sensorId);
    static void setFailedSessions(QSettings& store, const QString& sensorId, int count);
    // Forgets the sensor entirely, the never-remind choice included: it is called when
    // the sensor leaves the configuration.
    static void clearFailedSessions(QSettings& store, const QString& sensorId);
    static bool neverRemind(const QSettings& store, const QString& sensorId);
    static void setNeverRemind(QSettings& store, const QString& sensorId, bool neverRemind);
};

// The typed front of the program's preferences. Every object reads and writes the one
// per-user store of the application, so a short-lived object on the stack sees what the
// shared one wrote, and the other way round.
class VelorinSettings {
public:
    VelorinSettings();
    VelorinSettings(const VelorinSettings&) = delete;
    VelorinSettings& operator=(const VelorinSettings&) = delete;

    BikeStudioSettings& bikeStudio() { return m_bikeStudio; }
    const BikeStudioSettings& bikeStudio() const { return m_bikeStudio; }
    PreDownloadSettings& preDownload() { return m_preDownload; }
    const PreDownloadSettings& preDownload() const { return m_preDownload; }
    CustomCourseSettings& customCourses() { return m_customCourses; }
    const CustomCourseSettings& customCourses() const { return m_customCourses; }
    WorkoutsSettings& workouts() { return m_workouts; }
    const WorkoutsSettings& workouts() const { return m_workouts; }
    SensorConfigurationSettings& sensorConfiguration() { return m_sensorConfiguration; }
    const SensorConfigurationSettings& sensorConfiguration() const { return m_sensorConfiguration; }

    // The installation's id: 32 lower-case hexadecimal characters, made and stored on
    // first use and the same in every store object afterwards.
    QString clientId() const;

    velorin::model::DownloadRegion downloadRegion() const;
    void setDownloadRegion(velorin::model::DownloadRegion region);
    bool isHdVideoEnabled() const;
    void setHdVideoEnabled(bool enabled);
    bool is4kVideoEnabled() const;
    void set4kVideoEnabled(bool enabled);

    // A present value is returned as stored, also when empty.
    QString tcxSaveFolder() const;
    void setTcxSaveFolder(const QString& folder);
    QString screenshotSaveFolder() const;

    QString defaultVideoFolder() const;
    // The default folder, the legacy single folder and the added ones, each once,
    // sorted case-sensitively.
    QStringList videoFolders() const;
    // False when the folder is listed already (or empty).
    bool addVideoFolder(const QString& folder);
    void removeVideoFolder(const QString& folder);

    QDateTime termsAndConditionsAcceptedDateTime() const;
    void setTermsAndConditionsAcceptedDateTime(const QDateTime& accepted);
    QString language() const;
    // False until a language is stored (by the first start or the General pane).
    bool hasLanguage() const;
    // The stored language and theme as any store holds them, read without writing a key: a
    // start that is refused because another instance runs reads that instance's store.
    static std::optional<QString> storedLanguage(const QSettings& store);
    static QByteArray storedTheme(const QSettings& store);
    void setLanguage(const QString& language);
    // The rider's unit system, the top-level "units": "Imperial", or "Metric" for anything
    // else stored. The unit texts keep the system they read first until
    // UnitConverter::resetUnitSystem, which whoever changes it calls next.
    QString units() const;
    void setUnits(const QString& units);
    QByteArray theme() const;
    void setTheme(const QByteArray& theme);

    // "home", "rides", "challenges" or "training".
    QString startScreen() const;
    void setStartScreen(const QString& screen);
    // Stores the computed start screen once, so a later change of the onboarding state
    // does not move the rider's page.
    void migrateStartScreen();

    bool onboardingCompleted() const;
    void setOnboardingCompleted(bool completed);
    bool cloudSyncedDataFolderWarningShown() const;
    void setCloudSyncedDataFolderWarningShown(bool shown);

    // "display"
    int elevationDisplay() const;
    void setElevationDisplay(int display);
    MetricsOpacity metricsOpacity() const;
    void setMetricsOpacity(MetricsOpacity opacity);
    QString metricsPreset() const;
    void setMetricsPreset(const QString& preset);
    bool isMetricsBarVertical() const;
    void setIsMetricsBarVertical(bool vertical);
    bool pathOnMapEnabled() const;
    void setPathOnMapEnabled(bool enabled);
    bool poiEnabled() const;
    void setPoiEnabled(bool enabled);
    int powerAveragingMilliseconds() const;
    void setPowerAveragingMilliseconds(int milliseconds);
    bool powerZoneColorEnabled() const;
    void setPowerZoneColorEnabled(bool enabled);
    RideControlsPlacement rideControlsPlacement() const;
    void setRideControlsPlacement(RideControlsPlacement placement);
    bool isRideControlsBelowVideo() const;
    QString rideHudTheme() const;
    void setRideHudTheme(const QString& theme);
    QString rideMapSize() const;
    void setRideMapSize(const QString& size);
    bool restoreRideView() const;
    void setRestoreRideView(bool restore);
    MainViewMode mainViewMode() const;
    void setMainViewMode(MainViewMode mode);
    MapMode mapMode() const;
    void setMapMode(MapMode mode);
    ProfileMode profileMode() const;
    void setProfileMode(ProfileMode mode);
    ProfileMode profileModeWorkout() const;
    void setProfileModeWorkout(ProfileMode mode);
    Qt::AspectRatioMode aspectRatioMode() const;
    void setAspectRatioMode(Qt::AspectRatioMode mode);

    // "ride"
    bool warmingUpEnabled() const;
    void setWarmingUpEnabled(bool enabled);
    bool includeWarmingUpAndCoolingDownInTcx() const;
    void setIncludeWarmingUpAndCoolingDownInTcx(bool include);
    bool saveTcxAlongsideFit() const;
    void setSaveTcxAlongsideFit(bool save);
    bool rideLapsOnLoopRides() const;
    void setRideLapsOnLoopRides(bool enabled);

    // Writes pending changes and logs where this store and a fresh one live, to tell
    // a settings file that others cannot see from one that is never written. False when
    // the store could not be written; what was set stays in effect until the program ends
    // and goes to disk with the next sync that can write.
    bool logSyncDiagnostics();
    // Where the store lives: its file or registry path.
    QString storeLocation() const { return m_store.fileName(); }

private:
    void recordInstallationAge();

    mutable QSettings m_store;
    BikeStudioSettings m_bikeStudio;
    PreDownloadSettings m_preDownload;
    CustomCourseSettings m_customCourses;
    WorkoutsSettings m_workouts;
    SensorConfigurationSettings m_sensorConfiguration;
};
