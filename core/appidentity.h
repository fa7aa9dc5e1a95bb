#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// Names under which the program and its files appear to the platform. Fixed at
// start, never changed.
namespace velorin::config {

inline constexpr char applicationName[] = "Velorinox";
inline constexpr char organisationName[] = "Velorin Motion Labs";
// The maker's domain in reverse-domain form; a build setting.
QString organisationDomain();
// Gives the application object the organisation's domain and name and the program's name,
// by which the platform finds the settings store.
void nameApplication();

inline constexpr char versionText[] = "8.0.1.300";

// The compiler's date ("Nov  8 2026": single-digit days are padded with a blank)
// and time ("11:26:05") of a build made in the given zone, as UTC.
QDateTime parseBuildDateTime(const QString& compilerDate, const QString& compilerTime,
                             const QTimeZone& buildZone);
// When this program was built, in UTC; the same moment in every zone the program runs in.
QDateTime buildDateTime();

// Settings groups of the sub-stores.
inline constexpr char bikeStudioGroup[] = "bikeStudio";
inline constexpr char preDownloadGroup[] = "preDownload";
inline constexpr char sensorConfigurationGroup[] = "Sensor_Configuration";
inline constexpr char sensorHealthGroup[] = "sensorHealth";
inline constexpr char workoutsGroup[] = "workouts";

// Saved sign-in profiles.
inline constexpr char userProfilesGroup[] = "userProfiles";
inline constexpr char currentUserProfileKey[] = "current";
inline constexpr char legacyUserProfileGroup[] = "userProfile";

enum class ProfileField {
    Email = 0,
    Subject = 1,
    Picture = 2,
    StravaRefreshToken = 3,
    TrainingPeaksRefreshToken = 4,
    IntervalsIcuApiKey = 5,
    UserWeight = 6,
    BikeWeight = 7,
};
// The settings key of a profile field; empty for a number outside the fields.
QString profileFieldKey(int field);
inline QString profileFieldKey(ProfileField field) { return profileFieldKey(static_cast<int>(field)); }
// Fields that hold credentials: never stored as plain text.
bool isCredentialField(ProfileField field);

// Local files and folders.
// The platform's Documents folder followed by "/Velo-Rin".
QString documentsFolder();
inline constexpr char databaseFileName[] = "velorinox.db";
inline constexpr char databaseConnectionName[] = "VLNX_DB";
inline constexpr char rideAutoSaveFileName[] = "activity-autosave.dat";
inline constexpr char legacyActivityListFileName[] = "activitydb.json";
inline constexpr char ownersFileName[] = ".velorinox-owners";
inline constexpr char unreadableDownloadsKey[] = "PreDownloads/unreadable";
inline constexpr char segmentCacheFolderName[] = "videoSegmentCache";
inline constexpr char segmentFileSuffix[] = ".cache";
inline constexpr char segmentCacheLockFileName[] = "lock";
inline constexpr char segmentMetadataSuffix[] = ".meta.json";
inline constexpr char oldVideoCacheFolderName[] = "videoCache";
inline constexpr char highBeepSound[] = ":/qt/qml/velorinox/dadozarev/high-beep.wav";
inline constexpr char lowBeepSound[] = ":/qt/qml/velorinox/dadozarev/low-beep.wav";

} // namespace velorin::config
