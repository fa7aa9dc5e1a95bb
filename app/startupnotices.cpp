/*
 * Shows message boxes about the state found at start or reported later, and tells whether a folder
 * lies in a cloud-synced place. The functions share no state: what they need comes in as
 * arguments, and what must follow an answer goes out through callbacks, which may be empty. A box
 * returns its answer, so a function that depends on one waits for the rider. What has to last
 * beyond the run, the cloud warning's flag and the reminder choice for a sensor, goes into the
 * settings. Outside texts are escaped where they enter markup, or filled in by
 * MessageDialogs::textWithOutsideParts.
 */
#include "app/startupnotices.h"

#include "app/applinks.h"
#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/velorinsettings.h"
#include "model/activitysummary.h"
#include "model/predownload.h"
#include "model/reallifevideo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace velorin::maingui {

namespace {

// The notices belong to the main window's context of the catalogue.
struct Notices {
    // Gives the free functions below a static tr() without a QObject. The class name here is part
    // of the lookup key of the translations, so another name would leave the texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

struct CloudService {
    const char* needle;
    const char* name;
};

// Tested in this order: the first match names the service.
constexpr CloudService cloudServices[] = {
    { "com~apple~CloudDocs", "iCloud" },
    { "OneDrive", "OneDrive" },
    { "Dropbox", "Dropbox" },
    { "Google Drive", "Google Drive" },
    { "Box Sync", "Box" },
    { "Library/CloudStorage", "a cloud service" },
};

QString providerInText(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The needle may stand anywhere in the path, in upper or lower case. The general CloudStorage
    // entry has to stay last: a path with Library/CloudStorage/OneDrive in it matches both, and is
    // to be named OneDrive.
    for (const CloudService& service : cloudServices) {
        if (text.contains(QLatin1String(service.needle), Qt::CaseInsensitive))
            return QString::fromLatin1(service.name);
    }
    return {};
}

// The canonical form of the deepest folder on the path that exists.
QString deepestExistingCanonical(QString path)
{
    // canonicalFilePath() resolves symbolic links and is empty for a path that does not exist,
    // which is what drives the loop. With /home/a/Dropbox/new/x and no folder new, two cuts lead
    // to /home/a/Dropbox, which is returned in its resolved form.
    QString canonical = QFileInfo(path).canonicalFilePath();
    while (canonical.isEmpty()) {
        const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
        // Below 1 means that no separator is left (-1) or only the one at the start (0). So
        // /missing gives an empty result, not the root folder, and the loop ends for every input
        // because each pass shortens the path.
        if (cut < 1)
            return {};
        path.truncate(cut);
        canonical = QFileInfo(path).canonicalFilePath();
    }
    return canonical;
}

} // namespace

QString cloudSyncProviderForPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    // The resolved path comes first because a link with a neutral name can lead into a synced
    // folder. The text as given is the second try, for the part that does not exist:
    // /home/a/Dropbox/x without a Dropbox folder resolves to /home/a only, yet its text still
    // names the service.
    const QString fromCanonical = providerInText(deepestExistingCanonical(path));
    return fromCanonical.isEmpty() ? providerInText(path) : fromCanonical;
}

bool maybeWarnAboutCloudSyncedDataFolder(
    QWidget* parent, VelorinSettings& settings, const QString& downloadFolder, const QString& dataFolder)
{
    QString folder = downloadFolder;
    QString provider = cloudSyncProviderForPath(folder);
    // folder moves together with provider, so the log and the box name the folder that matched.
    // The data folder counts only when the download folder gave no provider.
    if (provider.isEmpty()) {
        folder = dataFolder;
        provider = cloudSyncProviderForPath(folder);
    }
    if (provider.isEmpty() || settings.cloudSyncedDataFolderWarningShown())
        return false;
    // Stored first, so a run ending while the box is open still never warns again.
    settings.setCloudSyncedDataFolderWarningShown(true);
    qCInfo(lcGui).noquote() << "Data/download folder is inside a cloud-synced location (" + provider + "):"
                            << QDir::toNativeSeparators(folder);
    // Both values go into a single arg() call, which fills the markers in one pass: a folder name
    // that contains %1 stays as it is, and both %1 in the text get the service's name.
    MessageDialogs::information(parent, Notices::tr("Your Velorinox folder is cloud-synced"),
        Notices::tr("Velorinox's ride data and downloaded videos are in a folder that <b>%1</b> syncs to the "
                    "cloud:<br><i>%2</i><br><br>Cloud sync can make these files online-only or lock them. A downloaded "
                    "ride can then show a <b>black screen</b>, and in rare cases a ride can be lost while "
                    "saving.<br><br>We recommend moving Velorinox's folder somewhere that is <b>not</b> synced (for "
                    "example, directly inside your home folder), or excluding it from %1 sync.")
            .arg(provider.toHtmlEscaped(), QDir::toNativeSeparators(folder).toHtmlEscaped()),
        QMessageBox::Ok);
    return true;
}

std::optional<StaleSensorAnswer> maybeOfferToRemoveStaleSensors(QWidget* parent,
    const std::vector<ble::StaleBleSensor>& stale,
    const std::function<ble::StaleSensorRemoval(ant::AntSensorType kind)>& remove,
    const std::function<void()>& removed)
{
    if (stale.empty())
        return std::nullopt;
    // One sensor per start; another stale one is offered at a later start.
    const ble::StaleBleSensor& sensor = stale.front();
    const QString label = sensor.bleName.isEmpty() ? sensor.bleAddress
                                                   : QStringLiteral("%1 (%2)").arg(sensor.bleName, sensor.bleAddress);
    const QString kindName = sensor.kindName.toHtmlEscaped();
    const int notNow = int(StaleSensorAnswer::NotNow);
    const int answer = MessageDialogs::showCustom(ui::Icon::Question, parent, Notices::tr("A sensor is not connecting"),
        Notices::tr("<b>%1</b> has not connected for the last %n ride(s), while your other sensors have.<br><br>"
                    "That usually means it has a flat battery, is out of range or switched off, or is a sensor you "
                    "no longer use.",
                    nullptr, sensor.failedSessions)
            .arg(kindName),
        { { Notices::tr("Remove it"), int(StaleSensorAnswer::Remove) }, { Notices::tr("Not now"), notNow },
            { Notices::tr("Never remind me"), int(StaleSensorAnswer::NeverRemind) } },
        notNow, notNow,
        Notices::tr("%1<br><br>Velorinox keeps looking for it every time you ride. If you no longer use it, removing "
                    "it from your sensor configuration will stop that.")
            .arg(label.toHtmlEscaped()));
    // The enum has a fixed int type, so any number the box returns can be cast; a number that is
    // none of the three answers ends in default and counts as Not now.
    switch (StaleSensorAnswer(answer)) {
    case StaleSensorAnswer::Remove: {
        // A removal that fails says nothing: the offer simply comes again.
        const ble::StaleSensorRemoval removal = remove ? remove(sensor.kind) : ble::StaleSensorRemoval::NothingRemoved;
        // Leaving here shows no confirmation and skips removed(), but the function still returns
        // Remove: the result is the rider's answer, not the outcome.
        if (removal == ble::StaleSensorRemoval::NothingRemoved)
            break;
        // Runs for both kinds of removal and before the boxes, which wait for a click, so the
        // caller can react without that delay.
        if (removed)
            removed();
        // Removed for this run only: the sensor is back at the next start, unless a later
        // write reaches the file.
        if (removal == ble::StaleSensorRemoval::RemovedNotSaved) {
            MessageDialogs::warning(parent, Notices::tr("Sensor configuration not saved"),
                MessageDialogs::textWithOutsideParts(
                    Notices::tr("Your sensor configuration could not be saved to %1.\n\nIt applies until Velorinox "
                                "closes. Make sure that this file and its folder can be written, then open and leave "
                                "the settings again to save it."),
                    { QSettings().fileName() }),
                QMessageBox::Ok);
            break;
        }
        MessageDialogs::information(parent, Notices::tr("Sensor removed"),
            Notices::tr("<b>%1</b> has been removed from your sensor configuration.<br><br>You can pair it again at "
                        "any time from %2.")
                .arg(kindName, settingsLinkHtml(QStringLiteral("sensors"), Notices::tr("Settings → Sensors"))),
            QMessageBox::Ok);
        break;
    }
    case StaleSensorAnswer::NeverRemind: {
        QSettings store;
        SensorHealthSettings::setNeverRemind(store, sensor.bleAddress, true);
        break;
    }
    case StaleSensorAnswer::NotNow:
        break;
    default:
        return StaleSensorAnswer::NotNow;
    }
    return StaleSensorAnswer(answer);
}

void showRetriedUploadsFinished(QWidget* parent, const QList<ActivitySummary>& summaries)
{
    if (summaries.isEmpty())
        return;
    QString items;
    for (const ActivitySummary& summary : summaries) {
        // Name and date go in with one arg() call, so a ride name that holds %2 is not taken for
        // the date's marker.
        items += Notices::tr("<li>%1 ridden on %2.</li>")
                     .arg(summary.rideName().toHtmlEscaped(), summary.startTime().date().toString(Qt::TextDate));
    }
    // The indentation is part of the catalogue's text.
    const QString details
        = Notices::tr("\n                                 Completed uploads:<br>\n                                 "
                      "<ul>\n                                 %1\n                                 </ul>\n             "
                      "                    ")
              .arg(items);
    MessageDialogs::show(ui::Icon::Information, parent, Notices::tr("Uploads completed"),
        Notices::tr("Activities that failed to upload have now been uploaded"), QMessageBox::Ok,
        QMessageBox::NoButton, details);
}

void showUploadsGivenUp(
    QWidget* parent, const QStringList& descriptions, bool anyThirdParty, bool anyHasFile, bool anyVelorinVr)
{
    QStringList notes;
    // anyHasFile matters only together with a third-party upload. When neither anyThirdParty nor
    // anyVelorinVr is set, notes stays empty and the text ends after the list.
    if (anyThirdParty) {
        notes.append(anyHasFile
                ? Notices::tr("The ride is saved in your Rides folder, so you can upload it by hand if you still want "
                              "it there.")
                : Notices::tr("This ride recorded no data, so there is nothing to upload."));
    }
    if (anyVelorinVr)
        notes.append(Notices::tr("For Velorinox, please contact support and include the ride file from your Rides folder."));
    // The descriptions hold ride names: shown as written, never as markup.
    const QString text = MessageDialogs::textWithOutsideParts(
        Notices::tr("We tried three times and could not upload:\n\n  • %1\n\n%2"),
        {descriptions.join(QStringLiteral("\n  • ")), notes.join(QStringLiteral("\n\n"))});
    // The first bullet stands in the text itself and join() adds the others, so two descriptions A
    // and B each get a bullet and a line of their own.
    MessageDialogs::information(parent, Notices::tr("Upload stopped"), text, QMessageBox::Ok);
}

bool offerToResumeUnfinishedDownloads(QWidget* parent, const std::vector<model::PreDownload>& unfinished,
    const std::function<RealLifeVideo(int rideId)>& findWebRide,
    const std::function<void(const RealLifeVideo& ride)>& startDownload)
{
    if (unfinished.empty())
        return false;
    const int answer = MessageDialogs::question(parent, QStringLiteral("Unfinished download(s)"),
        Notices::tr("You have %n unfinished video download(s), do you want to continue downloading?", nullptr,
                    int(unfinished.size())),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;
    for (const model::PreDownload& entry : unfinished) {
        // A ride gone from the web catalogue cannot be downloaded again; it is skipped quietly.
        const RealLifeVideo ride = findWebRide ? findWebRide(entry.rideId()) : RealLifeVideo();
        if (ride.isValid() && startDownload)
            startDownload(ride);
    }
    // Tells of the rider's Yes, even when every ride on the list was skipped.
    return true;
}

void showRecoveredRide(QWidget* parent, const QString& tcxPath, const std::function<void(const QUrl& folder)>& openUrl)
{
    const int answer = MessageDialogs::question(parent, Notices::tr("Interrupted ride recovered"),
        Notices::tr("Your last ride was interrupted before it could be saved (for example, the app or computer shut "
                    "down).<br><br>We saved the recovered ride here:<br><i>%1</i><br><br>You can upload this file to "
                    "Strava or another training site. Open the folder now?")
            .arg(QDir::toNativeSeparators(tcxPath).toHtmlEscaped()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // absolutePath() of the file's info is its folder, so the file itself is not opened.
    // fromLocalFile() takes care of characters such as # that would have a meaning of their own in
    // a hand-made URL.
    if (answer == QMessageBox::Yes && openUrl)
        openUrl(QUrl::fromLocalFile(QFileInfo(tcxPath).absolutePath()));
}

void showWebRidesImportFailed(
    QWidget* parent, int error, bool rideActive, QObject* context, const std::function<void()>& retry)
{
    // Only the failed list download is worth a question, and never over a ride.
    if (error != 0 || rideActive)
        return;
    const int answer = MessageDialogs::warning(parent, Notices::tr("Unable to download web rides"),
        Notices::tr("Press OK to try again or Cancel to only use local rides"), QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Ok);
    // Without a context nothing is queued. The queued call runs after this function has returned,
    // and Qt drops it when context is destroyed before its turn.
    if (answer == QMessageBox::Ok && retry && context)
        QMetaObject::invokeMethod(context, retry, Qt::QueuedConnection);
}

} // namespace velorin::maingui
