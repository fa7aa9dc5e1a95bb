#pragma once

#include <QString>
#include <QUrl>

// The fixed parts of the conversations with the maker's web service and with Strava,
// TrainingPeaks and intervals.icu. Hosts, keys, client ids and secrets are build
// settings; paths, header names and JSON keys are the services' own texts.
namespace velorin::network {

// ---- the maker's web API

// Scheme and host only; the staging one is chosen by the "staging" command-line option.
QUrl productionApiBaseUrl();
QUrl stagingApiBaseUrl();

// The variable whose value replaces both built-in bases, for a local or test service.
inline constexpr char apiBaseOverrideVariable[] = "VELORINOX_API_URL";

// Whether the address names a host of the service's own: the web API's (or the one the
// override names), its download storage's, its map tiles' or its static content's.
bool isServiceHost(const QUrl& address);
// Whether the program may fetch from, send to or write with an address it was handed from
// outside (a reply, a token, a file): https to any host, http only to one of the service's
// own. Never another scheme (a file: address would read or write the rider's own files), a
// relative one, or one with user info (it shows one host and leads to another).
bool isFollowableAddress(const QUrl& address);

inline constexpr char apiKeyHeaderName[] = "X-Velorinox-Api-Key";
// Sent in the API-key header of every request; never logged.
QString apiKey();
inline constexpr char authorizationHeaderName[] = "Authorization";

// Request paths, appended to the chosen base address; "%1" is filled in by the caller.
namespace apipath {
inline constexpr char login[] = "/api/user";
inline constexpr char saveUserInformation[] = "/api/user/save";
inline constexpr char logEvent[] = "/api/user/log/save";
// The service spells this one in capitals.
inline constexpr char logError[] = "/API/error/save";
// Where the rider's log files may be put, one link per file; and the note to support.
inline constexpr char logUploadLinks[] = "/api/user/logupload-urls";
inline constexpr char supportNote[] = "/api/user/sendemail";
inline constexpr char saveActivityMetaData[] = "/api/user/ride/save";
inline constexpr char resumableRide[] = "/api/user/checkride";
inline constexpr char rideSearch[] = "/api/ride/search";
inline constexpr char controlFiles[] = "/api/ride/controlfiles";
inline constexpr char downloadServers[] = "/api/ride/servers";
inline constexpr char rideActivities[] = "/api/ride/%1/activities";
inline constexpr char customCourseActivities[] = "/api/customcourse/%1/activities";
inline constexpr char ridePois[] = "/api/ride/%1/poi";
inline constexpr char customCourses[] = "/api/customcourse";
inline constexpr char saveFavorite[] = "/api/user/favorite/save";
inline constexpr char saveScheduled[] = "/api/user/scheduled/save";
inline constexpr char saveRating[] = "/api/user/rating/save";
inline constexpr char activity[] = "/api/activity";
inline constexpr char saveActivityFile[] = "/api/activity/save";
inline constexpr char saveActivityFileFit[] = "/api/activity/%1/fit";
inline constexpr char videoFiles[] = "/api/videofile";
inline constexpr char addDownload[] = "/api/download";
inline constexpr char preDownloads[] = "/api/download/%1";
inline constexpr char removeDownload[] = "/api/download/%1/delete";
inline constexpr char workoutList[] = "/api/workout/%1";
inline constexpr char workoutData[] = "/api/workout/%1/data";
inline constexpr char challenges[] = "/api/user/challenges";
inline constexpr char challenge[] = "/api/user/challenges/%1";
inline constexpr char home[] = "/api/user/home";
inline constexpr char training[] = "/api/user/training";
inline constexpr char trainingPlans[] = "/api/training/plans";
inline constexpr char trainingPlan[] = "/api/training/plans/%1";
inline constexpr char trainingWorkouts[] = "/api/training/workouts";
inline constexpr char trainingSettings[] = "/api/user/training/settings";
inline constexpr char trainingStart[] = "/api/user/training/start";
inline constexpr char trainingStop[] = "/api/user/training/stop";
inline constexpr char trainingSessionSkip[] = "/api/user/training/sessions/%1/skip";
inline constexpr char trainingSessionUnskip[] = "/api/user/training/sessions/%1/unskip";
inline constexpr char trainingSessionOutdoors[] = "/api/user/training/sessions/%1/outdoors";
} // namespace apipath

// Keys of the account record in the web API's replies.
namespace accountkey {
inline constexpr char user[] = "user";
inline constexpr char userId[] = "userID";
inline constexpr char userName[] = "userName";
inline constexpr char jwtToken[] = "jwt_token";
inline constexpr char enabled[] = "enabled";
inline constexpr char blockedAddress[] = "BID";
inline constexpr char createdDate[] = "CreatedDate";
inline constexpr char region[] = "region";
inline constexpr char ftp[] = "FTP";
inline constexpr char accessLevel[] = "accessLevel";
inline constexpr char fixedPower[] = "fixed_power";
inline constexpr char downloadLimit[] = "dl_limit";
inline constexpr char activitySharing[] = "activity_sharing";
} // namespace accountkey

// ---- update feed and download tests

// The release feed of this platform's builds on the maker's download storage: the Windows
// builds' feed names their installers, which a build for another system cannot run.
#ifdef Q_OS_WIN
inline constexpr char updateFeedPath[] = "/download/appcast-win-qt6.xml";
#else
inline constexpr char updateFeedPath[] = "/download/appcast-linux-qt6.xml";
#endif
QUrl updateFeedUrl();
// The website's page where a rider downloads a newer release.
QUrl downloadPageUrl();
// Appended to the base address of a download-test location.
inline constexpr char downloadTestFilePath[] = "/downloadvideotest/100MB.bin";
inline constexpr char decodingTestFilePath[] = "/downloadvideotest/decodingtest.mp4";

// ---- outside services

// What the upload client of an outside service needs for sign-in by authorization code.
struct OAuthClientSettings {
    int serviceNumber = 0;
    QString clientId;
    QString clientSecret;
    QString scope;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    // The page the loopback reply handler shows once the browser comes back.
    QString replyPage;
    QString applicationRedirectUrl;
    QUrl mobileAuthorizationUrl;
};

inline constexpr int stravaServiceNumber = 1;
inline constexpr int trainingPeaksServiceNumber = 2;

OAuthClientSettings stravaOAuthClientSettings();
OAuthClientSettings trainingPeaksOAuthClientSettings();

QUrl stravaWebUrl();
QUrl trainingPeaksWebUrl();
QUrl stravaUploadUrl();
QUrl trainingPeaksUploadUrl();
// intervals.icu's API base and the rider's athlete and activities addresses under it.
QString intervalsIcuBaseUrl();
QString intervalsIcuAthleteUrl();
QString intervalsIcuActivitiesUrl();

// ---- texts of the integrations pane, each a rich-text document

QString intervalsIcuNoKeyText();
QString intervalsIcuKeySavedText();
QString intervalsIcuConnectionTestedText();
QString stravaConnectedText();
QString stravaNotConnectedText();
QString trainingPeaksConnectedText();
QString trainingPeaksNotConnectedText();

} // namespace velorin::network
