/*
 * Gives typed access to the program's stored settings. Each getter reads the store anew and
 * supplies the default for a missing key, and each setter writes straight to it, so no value is
 * cached here. Enumerations are stored as texts through fixed tables, which turn an unknown text
 * into a fallback instead of failing. Some values depend on others until they are stored
 * themselves: the ride theme follows the controls' placement, and the start screen follows the
 * onboarding flag. The first store object of a start must therefore be built before other code
 * writes keys, because its constructor judges from an empty store whether the installation is new.
 */
#include "core/velorinsettings.h"

#include "core/appidentity.h"

#include <QDebug>
#include <QUuid>

#include <array>
#include <utility>

namespace {

// The trailing "/" makes QSettings treat what follows as a key inside that group, so
// display("poiEnabled") is "display/poiEnabled".
const QString displayGroup = QStringLiteral("display/");
const QString rideGroup = QStringLiteral("ride/");
const QString onboardingCompletedKey = QStringLiteral("onboarding/completed");
const QString startScreenKey = QStringLiteral("ui/startScreen");
const QString clientIdKey = QStringLiteral("clientId");
// Has the same text as the element key below, but this one is a single top-level key, while the
// other exists only inside the entries of the "videoFolders" array.
const QString legacyVideoFolderKey = QStringLiteral("videoFolder");
const QString videoFoldersArray = QStringLiteral("videoFolders");
const QString videoFolderElementKey = QStringLiteral("videoFolder");

QString display(const char* key) { return displayGroup + QLatin1String(key); }
QString ride(const char* key) { return rideGroup + QLatin1String(key); }

QString inGroup(const char* group, const char* key)
{
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key);
}

// Builds the path only; nothing here creates the folder.
QString documentsSubfolder(const char* name)
{
    return velorin::config::documentsFolder() + QLatin1Char('/') + QLatin1String(name);
}

// A fixed table of texts for an enumeration; reading compares case-sensitively.
template<typename Enum, std::size_t N>
struct TextTable {
    std::array<std::pair<Enum, const char*>, N> entries;

    // A missing key arrives as an empty text, which matches no entry, so it gives the fallback
    // just as an unknown text does. "Dark" is unknown too, because only "dark" is in the table.
    Enum read(const QString& text, Enum fallback) const
    {
        for (const auto& [value, entryText] : entries) {
            if (text == QLatin1String(entryText))
                return value;
        }
        return fallback;
    }

    // The fallback must itself be in the table: a value without an entry is written by calling
    // this again with the fallback, and that second call ends only when it finds one.
    QString write(Enum value, Enum fallback) const
    {
        for (const auto& [entryValue, entryText] : entries) {
            if (entryValue == value)
                return QString::fromLatin1(entryText);
        }
        return write(fallback, fallback);
    }
};

constexpr TextTable<MetricsOpacity, 5> metricsOpacityTexts{{{
    {MetricsOpacity::LIGHT, "light"},
    {MetricsOpacity::LIGHTER, "lighter"},
    {MetricsOpacity::NORMAL, "normal"},
    {MetricsOpacity::DARKER, "darker"},
    {MetricsOpacity::DARK, "dark"},
}}};

constexpr TextTable<MainViewMode, 5> mainViewModeTexts{{{
    {MainViewMode::ALL, "all"},
    {MainViewMode::ALL_PROFILE_ON_TOP, "allProfileOnTop"},
    {MainViewMode::VIDEO_AND_PROFILE, "videoAndProfile"},
    {MainViewMode::VIDEO_AND_METRICS, "videoAndMetrics"},
    {MainViewMode::VIDEO_ONLY, "videoOnly"},
}}};

// The route and workout profiles share one enumeration but allow different values, so each has its
// own table. ProfileMode::WORKOUT is missing here and would be stored as "both".
constexpr TextTable<ProfileMode, 3> routeProfileModeTexts{{{
    {ProfileMode::BOTH, "both"},
    {ProfileMode::FULL, "full"},
    {ProfileMode::SHORT, "short"},
}}};

constexpr TextTable<ProfileMode, 3> workoutProfileModeTexts{{{
    {ProfileMode::WORKOUT, "workout"},
    {ProfileMode::FULL, "full"},
    {ProfileMode::WORKOUT_AND_FULL, "workoutAndFull"},
}}};

// "satellite" once existed; it and every other unknown text read as no map.
constexpr TextTable<MapMode, 2> mapModeTexts{{{
    {MapMode::OFF, "off"},
    {MapMode::STREET, "street"},
}}};

constexpr TextTable<RideControlsPlacement, 2> placementTexts{{{
    {RideControlsPlacement::OVER_VIDEO, "over_video"},
    {RideControlsPlacement::BELOW_VIDEO, "below_video"},
}}};

// The texts startScreen() accepts from the store. A new screen has to be added here and in
// setStartScreen(), which otherwise replaces it with "rides".
bool isKnownStartScreen(const QString& screen)
{
    return screen == QLatin1String("home") || screen == QLatin1String("rides")
        || screen == QLatin1String("challenges") || screen == QLatin1String("training");
}

const char* statusName(QSettings::Status status)
{
    switch (status) {
    case QSettings::NoError:
        return "NoError";
    case QSettings::AccessError:
        return "AccessError";
    case QSettings::FormatError:
        return "FormatError";
    }
    // Reached for a value outside the three enumerators; the switch has no default branch, so a
    // compiler can warn when one is added.
    return "Unknown";
}

} // namespace

// ---- sub-stores

bool BikeStudioSettings::wattbikeShowIndicator() const
{
    return m_store.value(inGroup(velorin::config::bikeStudioGroup, "wattbikeShowIndicator"), false).toBool();
}

void BikeStudioSettings::setWattbikeShowIndicator(bool show)
{
    m_store.setValue(inGroup(velorin::config::bikeStudioGroup, "wattbikeShowIndicator"), show);
}

QString PreDownloadSettings::downloadFolder() const
{
    const QString folder = m_store.value(inGroup(velorin::config::preDownloadGroup, "downloadFolder")).toString();
    // An empty stored text counts as not set, so storing an empty folder brings the default back.
    return folder.isEmpty() ? defaultDownloadFolder() : folder;
}

void PreDownloadSettings::setDownloadFolder(const QString& folder)
{
    m_store.setValue(inGroup(velorin::config::preDownloadGroup, "downloadFolder"), folder);
}

QString PreDownloadSettings::defaultDownloadFolder()
{
    // Worked out on each call and not stored, so a rider who never chose a folder follows the
    // documents folder if that changes.
    return documentsSubfolder("Download");
}

bool WorkoutsSettings::playBeeps() const
{
    return m_store.value(inGroup(velorin::config::workoutsGroup, "playBeeps"), true).toBool();
}

void WorkoutsSettings::setPlayBeeps(bool play)
{
    m_store.setValue(inGroup(velorin::config::workoutsGroup, "playBeeps"), play);
}

bool WorkoutsSettings::showIntervalList() const
{
    return m_store.value(inGroup(velorin::config::workoutsGroup, "showIntervalList"), true).toBool();
}

void WorkoutsSettings::setShowIntervalList(bool show)
{
    m_store.setValue(inGroup(velorin::config::workoutsGroup, "showIntervalList"), show);
}

QString SensorConfigurationSettings::antChannelSegment() const
{
    return m_store
        .value(inGroup(velorin::config::sensorConfigurationGroup, "antChannelSegment"), QStringLiteral("default"))
        .toString();
}

void SensorConfigurationSettings::setAntChannelSegment(const QString& segment)
{
    m_store.setValue(inGroup(velorin::config::sensorConfigurationGroup, "antChannelSegment"), segment);
}

// Channel 0 is kept for scanning, whichever segment is chosen; the send channels begin at 1.
std::uint8_t SensorConfigurationSettings::scanningChannelNumber() const
{
    return 0;
}

// Each segment stands for a pair of neighbouring channels, this one and the next: "default" gives
// 1 and 2, "alt1" gives 3 and 4, and any other text gives 5 and 6. The pairs must not overlap, so
// a new segment needs two free numbers.
std::uint8_t SensorConfigurationSettings::sendChannelNumber() const
{
    const QString segment = antChannelSegment();
    if (segment == QLatin1String("default"))
        return 1;
    if (segment == QLatin1String("alt1"))
        return 3;
    return 5;
}

std::uint8_t SensorConfigurationSettings::secondSendChannelNumber() const
{
    return sendChannelNumber() + 1;
}

// ---- sensor health

QString SensorHealthSettings::sensorHealthKey(const QString& sensorId)
{
    // QSettings reads "/" as a group separator, so an id such as "a/b" would open a nested group;
    // as "a_b" it stays one level. The copy is needed because replace() changes the string it is
    // called on.
    return QString(sensorId).replace(QLatin1Char('/'), QLatin1Char('_'));
}

namespace {
QString sensorHealthEntry(const QString& sensorId)
{
    // This is a group, not a value: the failure count and the reminder choice are keys below it.
    return QLatin1String(velorin::config::sensorHealthGroup) + QLatin1Char('/')
        + SensorHealthSettings::sensorHealthKey(sensorId);
}
} // namespace

int SensorHealthSettings::failedSessions(const QSettings& store, const QString& sensorId)
{
    // An empty id would address a key shared by every sensor without an id, so the getters answer
    // with the default and the setters do nothing.
    if (sensorId.isEmpty())
        return 0;
    return store.value(sensorHealthEntry(sensorId) + QStringLiteral("/failedSessions"), 0).toInt();
}

void SensorHealthSettings::setFailedSessions(QSettings& store, const QString& sensorId, int count)
{
    if (sensorId.isEmpty())
        return;
    store.setValue(sensorHealthEntry(sensorId) + QStringLiteral("/failedSessions"), count);
}

void SensorHealthSettings::clearFailedSessions(QSettings& store, const QString& sensorId)
{
    if (sensorId.isEmpty())
        return;
    // remove() on a group deletes all keys below it, so the stored reminder choice goes together
    // with the count, and neverRemind() then answers false.
    store.remove(sensorHealthEntry(sensorId));
}

bool SensorHealthSettings::neverRemind(const QSettings& store, const QString& sensorId)
{
    if (sensorId.isEmpty())
        return false;
    return store.value(sensorHealthEntry(sensorId) + QStringLiteral("/neverRemind"), false).toBool();
}

void SensorHealthSettings::setNeverRemind(QSettings& store, const QString& sensorId, bool neverRemind)
{
    if (sensorId.isEmpty())
        return;
    store.setValue(sensorHealthEntry(sensorId) + QStringLiteral("/neverRemind"), neverRemind);
}

// ---- the store

VelorinSettings::VelorinSettings()
    : m_customCourses(this)
{
    // Runs in the constructor so that the judgement comes before any getter or setter of this
    // object can add a key.
    recordInstallationAge();
}

// The onboarding flag tells a fresh installation (run the first-run wizard) from one
// that predates the flag (its rider is past the wizard). That can only be judged
// before the program writes keys of its own, such as the client id, so it is judged
// by the first store object of a start and the answer is kept. A store that could not
// be read is left alone rather than taken for a fresh one.
void VelorinSettings::recordInstallationAge()
{
    if (m_store.status() != QSettings::NoError || m_store.contains(onboardingCompletedKey))
        return;
    // The keys are counted before this write adds one. An empty store gets false, a store with
    // even one key gets true, and from then on the contains() test above keeps the answer fixed.
    m_store.setValue(onboardingCompletedKey, !m_store.allKeys().isEmpty());
}

// A getter that may write: the first call on a store without an id creates one and keeps it, and
// later calls return the same text. The 16 bytes of the UUID become 32 hex digits without dashes
// or braces.
QString VelorinSettings::clientId() const
{
    if (!m_store.contains(clientIdKey)) {
        const QByteArray bytes = QUuid::createUuid().toRfc4122();
        m_store.setValue(clientIdKey, QString::fromLatin1(bytes.toHex()));
    }
    return m_store.value(clientIdKey).toString();
}

velorin::model::DownloadRegion VelorinSettings::downloadRegion() const
{
    // The region is stored as a number; a missing key and text that is no number both reach the
    // conversion as 0.
    return velorin::model::downloadRegionFromInt(m_store.value(QStringLiteral("downloadRegion"), 0).toInt());
}

void VelorinSettings::setDownloadRegion(velorin::model::DownloadRegion region)
{
    m_store.setValue(QStringLiteral("downloadRegion"), velorin::model::enumToInt(region));
}

bool VelorinSettings::isHdVideoEnabled() const
{
    return m_store.value(QStringLiteral("hdVideoEnabled"), true).toBool();
}

void VelorinSettings::setHdVideoEnabled(bool enabled)
{
    m_store.setValue(QStringLiteral("hdVideoEnabled"), enabled);
}

bool VelorinSettings::is4kVideoEnabled() const
{
    return m_store.value(QStringLiteral("4kVideoEnabled"), false).toBool();
}

void VelorinSettings::set4kVideoEnabled(bool enabled)
{
    m_store.setValue(QStringLiteral("4kVideoEnabled"), enabled);
}

QString VelorinSettings::tcxSaveFolder() const
{
    // The default serves only a missing key. Unlike the download folder, an empty text that was
    // stored is returned as it is.
    return m_store.value(QStringLiteral("tcxSaveFolder"), documentsSubfolder("Rides")).toString();
}

void VelorinSettings::setTcxSaveFolder(const QString& folder)
{
    m_store.setValue(QStringLiteral("tcxSaveFolder"), folder);
}

QString VelorinSettings::screenshotSaveFolder() const
{
    return m_store.value(QStringLiteral("screenshotSaveFolder"), documentsSubfolder("Screenshots")).toString();
}

QString VelorinSettings::defaultVideoFolder() const
{
    return documentsSubfolder("Videos");
}

// Merges three sources: the default folder, the older single-folder key and the array. The default
// is not read from the store, so it is listed even when nothing was ever saved. The result is
// sorted, so an index in it says nothing about the position in the stored array.
QStringList VelorinSettings::videoFolders() const
{
    QStringList folders{defaultVideoFolder()};
    const QString legacyFolder = m_store.value(legacyVideoFolderKey).toString();
    if (!legacyFolder.isEmpty())
        folders.append(legacyFolder);

    const int count = m_store.beginReadArray(videoFoldersArray);
    for (int i = 0; i < count; ++i) {
        m_store.setArrayIndex(i);
        const QString folder = m_store.value(videoFolderElementKey).toString();
        // removeVideoFolder() writes the merged list back, so the array can repeat the default or
        // the legacy folder; this test keeps such an entry from being listed twice.
        if (!folders.contains(folder))
            folders.append(folder);
    }
    // Needed before any other access: while the array is open, keys are looked up inside it.
    m_store.endArray();

    folders.sort(Qt::CaseSensitive);
    return folders;
}

bool VelorinSettings::addVideoFolder(const QString& folder)
{
    // An empty entry would stand for the program's working folder wherever the list
    // is scanned; it is never a folder the rider chose.
    if (folder.isEmpty() || videoFolders().contains(folder))
        return false;
    // The array is opened only to learn its size and closed again, since a write array opened
    // inside it would be nested under it.
    const int count = m_store.beginReadArray(videoFoldersArray);
    m_store.endArray();
    // The old entries stay untouched; only the size and the last element are written. With two
    // folders stored the size becomes 3 and the new one goes to index 2, as indexes start at 0.
    m_store.beginWriteArray(videoFoldersArray, count + 1);
    m_store.setArrayIndex(count);
    m_store.setValue(videoFolderElementKey, folder);
    m_store.endArray();
    return true;
}

void VelorinSettings::removeVideoFolder(const QString& folder)
{
    // The legacy folder lives outside the array, so rewriting the array alone would leave it in
    // place and videoFolders() would list it again.
    if (m_store.contains(legacyVideoFolderKey) && m_store.value(legacyVideoFolderKey).toString() == folder)
        m_store.remove(legacyVideoFolderKey);

    // Starts from the merged list, so the default and a remaining legacy folder are written into
    // the array as well. With default D, legacy L and array A, B, removing A stores D, L and B in
    // sorted order. Removing D itself has no lasting effect on the list, because videoFolders()
    // adds the default on every read.
    QStringList folders = videoFolders();
    folders.removeOne(folder);

    // Entries above the new size would otherwise stay behind in the store.
    m_store.remove(videoFoldersArray);
    m_store.beginWriteArray(videoFoldersArray, int(folders.size()));
    for (int i = 0; i < folders.size(); ++i) {
        m_store.setArrayIndex(i);
        m_store.setValue(videoFolderElementKey, folders.at(i));
    }
    m_store.endArray();
}

QDateTime VelorinSettings::termsAndConditionsAcceptedDateTime() const
{
    // Gives an invalid date-time when nothing was stored, which callers can use to tell that the
    // terms were not accepted yet.
    return m_store.value(QStringLiteral("termsAndConditionsAcceptedDateTime")).toDateTime();
}

void VelorinSettings::setTermsAndConditionsAcceptedDateTime(const QDateTime& accepted)
{
    m_store.setValue(QStringLiteral("termsAndConditionsAcceptedDateTime"), accepted);
}

// Always gives a language, so it cannot show whether one was chosen: a stored "en" and no entry
// look alike. hasLanguage() tells them apart.
QString VelorinSettings::language() const
{
    return storedLanguage(m_store).value_or(QStringLiteral("en"));
}

bool VelorinSettings::hasLanguage() const
{
    return storedLanguage(m_store).has_value();
}

// Works on the store passed in and needs no VelorinSettings object, so reading the language this
// way does not record the installation's age.
std::optional<QString> VelorinSettings::storedLanguage(const QSettings& store)
{
    const QString key = QStringLiteral("ui/language");
    if (!store.contains(key))
        return std::nullopt;
    return store.value(key).toString();
}

QByteArray VelorinSettings::storedTheme(const QSettings& store)
{
    return store.value(QStringLiteral("ui/theme")).toByteArray();
}

void VelorinSettings::setLanguage(const QString& language)
{
    m_store.setValue(QStringLiteral("ui/language"), language);
}

QString VelorinSettings::units() const
{
    // Only the exact text "Imperial" counts; a missing key, "imperial" or anything else reads as
    // "Metric". The setter stores its text unchecked, so this is where the value is narrowed to
    // two.
    const bool imperial = m_store.value(QStringLiteral("units")).toString() == QLatin1String("Imperial");
    return imperial ? QStringLiteral("Imperial") : QStringLiteral("Metric");
}

void VelorinSettings::setUnits(const QString& units)
{
    m_store.setValue(QStringLiteral("units"), units);
}

QByteArray VelorinSettings::theme() const
{
    return storedTheme(m_store);
}

void VelorinSettings::setTheme(const QByteArray& theme)
{
    // Stored as a string and not as a byte array, which QSettings would write in an INI file
    // wrapped in its own "@ByteArray(...)" form. storedTheme() turns the text back into bytes.
    m_store.setValue(QStringLiteral("ui/theme"), QString::fromLatin1(theme));
}

QString VelorinSettings::startScreen() const
{
    const QString stored = m_store.value(startScreenKey).toString();
    if (isKnownStartScreen(stored))
        return stored;
    // Without a usable stored screen the answer depends on the onboarding flag, so it changes from
    // "home" to "rides" once onboarding is completed.
    return onboardingCompleted() ? QStringLiteral("rides") : QStringLiteral("home");
}

void VelorinSettings::setStartScreen(const QString& screen)
{
    const bool keep = screen == QLatin1String("home") || screen == QLatin1String("challenges")
        || screen == QLatin1String("training");
    m_store.setValue(startScreenKey, keep ? screen : QStringLiteral("rides"));
}

// Writes down the screen that startScreen() works out at this moment, so a later change of the
// onboarding flag no longer moves it. Called on a new installation before the wizard is finished
// it fixes "home", afterwards "rides". A key that exists is left alone, even with an unknown text.
void VelorinSettings::migrateStartScreen()
{
    if (m_store.contains(startScreenKey))
        return;
    setStartScreen(startScreen());
}

bool VelorinSettings::onboardingCompleted() const
{
    if (m_store.contains(onboardingCompletedKey))
        return m_store.value(onboardingCompletedKey).toBool();
    // Only when the judgement at construction could not be stored.
    return !m_store.allKeys().isEmpty();
}

void VelorinSettings::setOnboardingCompleted(bool completed)
{
    m_store.setValue(onboardingCompletedKey, completed);
}

bool VelorinSettings::cloudSyncedDataFolderWarningShown() const
{
    return m_store.value(QStringLiteral("warnings/cloudSyncedDataFolderShown"), false).toBool();
}

void VelorinSettings::setCloudSyncedDataFolderWarningShown(bool shown)
{
    m_store.setValue(QStringLiteral("warnings/cloudSyncedDataFolderShown"), shown);
}

// ---- "display"

int VelorinSettings::elevationDisplay() const
{
    return m_store.value(display("elevationDisplay"), 0).toInt();
}

void VelorinSettings::setElevationDisplay(int displayValue)
{
    m_store.setValue(display("elevationDisplay"), displayValue);
}

// Two defaults apply: without a key the opacity is LIGHTER, while a stored text that the table
// does not know gives NORMAL. The contains() test is what separates the two cases.
MetricsOpacity VelorinSettings::metricsOpacity() const
{
    const QString key = display("metrics_opacity");
    if (!m_store.contains(key))
        return MetricsOpacity::LIGHTER;
    return metricsOpacityTexts.read(m_store.value(key).toString(), MetricsOpacity::NORMAL);
}

void VelorinSettings::setMetricsOpacity(MetricsOpacity opacity)
{
    m_store.setValue(display("metrics_opacity"), metricsOpacityTexts.write(opacity, MetricsOpacity::NORMAL));
}

QString VelorinSettings::metricsPreset() const
{
    return m_store.value(display("metricsPreset"), QStringLiteral("full")).toString();
}

void VelorinSettings::setMetricsPreset(const QString& preset)
{
    m_store.setValue(display("metricsPreset"), preset);
}

bool VelorinSettings::isMetricsBarVertical() const
{
    // The layout is stored as a text, and only "vertical_left" means vertical; any other text
    // reads as horizontal.
    return m_store.value(display("layoutOrientationMetricsBar"), QStringLiteral("horizontal_bottom")).toString()
        == QLatin1String("vertical_left");
}

void VelorinSettings::setIsMetricsBarVertical(bool vertical)
{
    m_store.setValue(display("layoutOrientationMetricsBar"),
                     vertical ? QStringLiteral("vertical_left") : QStringLiteral("horizontal_bottom"));
}

bool VelorinSettings::pathOnMapEnabled() const
{
    return m_store.value(display("pathOnMapEnabled"), true).toBool();
}

void VelorinSettings::setPathOnMapEnabled(bool enabled)
{
    m_store.setValue(display("pathOnMapEnabled"), enabled);
}

bool VelorinSettings::poiEnabled() const
{
    return m_store.value(display("poiEnabled"), true).toBool();
}

void VelorinSettings::setPoiEnabled(bool enabled)
{
    m_store.setValue(display("poiEnabled"), enabled);
}

int VelorinSettings::powerAveragingMilliseconds() const
{
    // A missing key gives 3000, but a stored text that is no number gives 0, since toInt() does
    // not return to the default.
    return m_store.value(display("powerAveragingMilliseconds"), 3000).toInt();
}

void VelorinSettings::setPowerAveragingMilliseconds(int milliseconds)
{
    m_store.setValue(display("powerAveragingMilliseconds"), milliseconds);
}

bool VelorinSettings::powerZoneColorEnabled() const
{
    return m_store.value(display("powerZoneColorEnabled"), true).toBool();
}

void VelorinSettings::setPowerZoneColorEnabled(bool enabled)
{
    m_store.setValue(display("powerZoneColorEnabled"), enabled);
}

// Riders of older versions chose their layout with one bool; it decides the placement
// until a placement is stored.
RideControlsPlacement VelorinSettings::rideControlsPlacement() const
{
    const bool classicLayout = m_store.value(display("classicRideViewLayout"), false).toBool();
    const QString fallback = classicLayout ? QStringLiteral("below_video") : QStringLiteral("over_video");
    // The older flag only supplies the text for a missing placement. Once a placement is stored
    // the flag has no effect, and an unknown stored text gives OVER_VIDEO even if the flag is set.
    return placementTexts.read(m_store.value(display("rideControlsPlacement"), fallback).toString(),
                               RideControlsPlacement::OVER_VIDEO);
}

void VelorinSettings::setRideControlsPlacement(RideControlsPlacement placement)
{
    m_store.setValue(display("rideControlsPlacement"),
                     placementTexts.write(placement, RideControlsPlacement::OVER_VIDEO));
}

bool VelorinSettings::isRideControlsBelowVideo() const
{
    return rideControlsPlacement() == RideControlsPlacement::BELOW_VIDEO;
}

// Until a theme is stored it follows the placement: moving the controls below the video also
// changes "modern" to "classic". Storing a theme ends that link, and the stored text is returned
// without a check.
QString VelorinSettings::rideHudTheme() const
{
    const QString key = display("rideHudTheme");
    if (m_store.contains(key))
        return m_store.value(key).toString();
    return isRideControlsBelowVideo() ? QStringLiteral("classic") : QStringLiteral("modern");
}

void VelorinSettings::setRideHudTheme(const QString& theme)
{
    m_store.setValue(display("rideHudTheme"), theme);
}

QString VelorinSettings::rideMapSize() const
{
    const QString size = m_store.value(display("rideMapSize"), QStringLiteral("small")).toString();
    // The size is checked on reading, not on writing: "huge" is stored as given by the setter but
    // comes back as "small".
    if (size == QLatin1String("medium") || size == QLatin1String("large"))
        return size;
    return QStringLiteral("small");
}

void VelorinSettings::setRideMapSize(const QString& size)
{
    m_store.setValue(display("rideMapSize"), size);
}

bool VelorinSettings::restoreRideView() const
{
    return m_store.value(display("restoreRideView"), true).toBool();
}

void VelorinSettings::setRestoreRideView(bool restore)
{
    m_store.setValue(display("restoreRideView"), restore);
}

MainViewMode VelorinSettings::mainViewMode() const
{
    return mainViewModeTexts.read(m_store.value(display("mainViewMode")).toString(), MainViewMode::ALL);
}

void VelorinSettings::setMainViewMode(MainViewMode mode)
{
    m_store.setValue(display("mainViewMode"), mainViewModeTexts.write(mode, MainViewMode::ALL));
}

MapMode VelorinSettings::mapMode() const
{
    return mapModeTexts.read(m_store.value(display("mapMode")).toString(), MapMode::OFF);
}

void VelorinSettings::setMapMode(MapMode mode)
{
    // Every mode except OFF is stored as "street", so what is written is always a text that the
    // table can read back.
    m_store.setValue(display("mapMode"), mode == MapMode::OFF ? QStringLiteral("off") : QStringLiteral("street"));
}

ProfileMode VelorinSettings::profileMode() const
{
    return routeProfileModeTexts.read(m_store.value(display("profileMode")).toString(), ProfileMode::BOTH);
}

void VelorinSettings::setProfileMode(ProfileMode mode)
{
    // A mode that belongs only to workouts is stored as "both"; workout views have their own key
    // and table below.
    m_store.setValue(display("profileMode"), routeProfileModeTexts.write(mode, ProfileMode::BOTH));
}

ProfileMode VelorinSettings::profileModeWorkout() const
{
    return workoutProfileModeTexts.read(m_store.value(display("profileModeWorkout")).toString(),
                                        ProfileMode::WORKOUT);
}

void VelorinSettings::setProfileModeWorkout(ProfileMode mode)
{
    m_store.setValue(display("profileModeWorkout"), workoutProfileModeTexts.write(mode, ProfileMode::WORKOUT));
}

Qt::AspectRatioMode VelorinSettings::aspectRatioMode() const
{
    return m_store.value(display("aspectRatioMode")).toString() == QLatin1String("KeepAspectRatio")
        ? Qt::KeepAspectRatio
        : Qt::KeepAspectRatioByExpanding;
}

void VelorinSettings::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    // Only two of Qt's modes are kept. Qt::IgnoreAspectRatio is stored as
    // "KeepAspectRatioByExpanding" and therefore comes back as that mode.
    m_store.setValue(display("aspectRatioMode"), mode == Qt::KeepAspectRatio
                                                     ? QStringLiteral("KeepAspectRatio")
                                                     : QStringLiteral("KeepAspectRatioByExpanding"));
}

// ---- "ride"

bool VelorinSettings::warmingUpEnabled() const
{
    return m_store.value(ride("warmingUpEnabled"), true).toBool();
}

void VelorinSettings::setWarmingUpEnabled(bool enabled)
{
    m_store.setValue(ride("warmingUpEnabled"), enabled);
}

bool VelorinSettings::includeWarmingUpAndCoolingDownInTcx() const
{
    return m_store.value(ride("includeWarmingUpAndCoolingDownInTcx"), true).toBool();
}

void VelorinSettings::setIncludeWarmingUpAndCoolingDownInTcx(bool include)
{
    m_store.setValue(ride("includeWarmingUpAndCoolingDownInTcx"), include);
}

bool VelorinSettings::saveTcxAlongsideFit() const
{
    return m_store.value(ride("saveTcxAlongsideFit"), false).toBool();
}

void VelorinSettings::setSaveTcxAlongsideFit(bool save)
{
    m_store.setValue(ride("saveTcxAlongsideFit"), save);
}

bool VelorinSettings::rideLapsOnLoopRides() const
{
    return m_store.value(ride("rideLapsOnLoopRides"), true).toBool();
}

void VelorinSettings::setRideLapsOnLoopRides(bool enabled)
{
    m_store.setValue(ride("rideLapsOnLoopRides"), enabled);
}

// Makes the store write its pending changes, logs the outcome and returns whether a separate
// attempt succeeded. The log line and the result come from different objects, so an AccessError in
// the log together with a result of true means that an earlier error has passed.
bool VelorinSettings::logSyncDiagnostics()
{
    m_store.sync();
    // Built without arguments, so it opens the store of the application's default identity. Both
    // file names are logged, which shows whether the two objects really use one file; the result
    // says something about the shared store only if they do.
    QSettings probe;
    qInfo().noquote() << "SETTINGSDIAG: sync() status=" + QLatin1String(statusName(m_store.status()))
            + QStringLiteral(" sharedFile=") + m_store.fileName() + QStringLiteral(" probeFile=") + probe.fileName();
    // A store object keeps its first error for the rest of its life, so the shared one
    // cannot tell a folder that takes the file again. Store objects of one file share its
    // pending changes: a fresh object's own sync writes what is still pending, and its
    // status is that of this attempt.
    probe.sync();
    return probe.status() == QSettings::NoError;
}
