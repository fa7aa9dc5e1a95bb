#pragma once

#include "sensors/ble/blelivesensorhub.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class QUrl;
class QWidget;
class VelorinSettings;

class ActivitySummary;
class RealLifeVideo;

namespace velorin::model {
class PreDownload;
}

// The notices the main window shows about conditions found at start-up or reported
// later by the services. Every outside value (a folder, a sensor's radio name and
// address, a ride name) is escaped before it enters a rich-text box.
namespace velorin::maingui {

// The name of the cloud service that synchronises the path ("iCloud", "OneDrive",
// "Dropbox", "Google Drive", "Box", "a cloud service"), empty for none. A path that
// does not exist yet is judged by its deepest existing folder and by its own text.
QString cloudSyncProviderForPath(const QString& path);

// Warns once per installation when the download folder, else the data folder, lies in a
// cloud-synced folder; the flag is stored before the box opens. True when it warned.
bool maybeWarnAboutCloudSyncedDataFolder(
    QWidget* parent, VelorinSettings& settings, const QString& downloadFolder, const QString& dataFolder);

enum class StaleSensorAnswer : int { Remove = 1, NotNow = 2, NeverRemind = 3 };

// Offers the removal of the first stale Bluetooth sensor. "Remove it" calls remove with
// the sensor's kind and, when that removed it, removed() before the confirmation, or before
// the warning that the settings file took none of it; "Never remind me" stores the choice
// for the sensor's address. Returns the rider's answer, or nothing when no sensor is stale.
std::optional<StaleSensorAnswer> maybeOfferToRemoveStaleSensors(QWidget* parent,
    const std::vector<ble::StaleBleSensor>& stale,
    const std::function<ble::StaleSensorRemoval(ant::AntSensorType kind)>& remove,
    const std::function<void()>& removed);

// "Uploads completed" with the rides' names and dates.
void showRetriedUploadsFinished(QWidget* parent, const QList<ActivitySummary>& summaries);
// "Upload stopped" with what was given up and what the rider can still do.
void showUploadsGivenUp(
    QWidget* parent, const QStringList& descriptions, bool anyThirdParty, bool anyHasFile, bool anyVelorinVr);

// Offers to continue the unfinished downloads; on Yes each ride still in the web
// catalogue (findWebRide gives a valid ride) is started again, in list order. True on Yes.
bool offerToResumeUnfinishedDownloads(QWidget* parent, const std::vector<model::PreDownload>& unfinished,
    const std::function<RealLifeVideo(int rideId)>& findWebRide,
    const std::function<void(const RealLifeVideo& ride)>& startDownload);

// Tells where the interrupted ride was recovered and, on Yes, opens the file's folder
// with openUrl (the platform's file browser in the program).
void showRecoveredRide(QWidget* parent, const QString& tcxPath, const std::function<void(const QUrl& folder)>& openUrl);

// The catalogue's list download failed (error 0) outside a ride: OK asks for another
// import through retry, queued on the next event-loop turn of context. Any other error,
// or a running ride, shows nothing.
void showWebRidesImportFailed(
    QWidget* parent, int error, bool rideActive, QObject* context, const std::function<void()>& retry);

} // namespace velorin::maingui
