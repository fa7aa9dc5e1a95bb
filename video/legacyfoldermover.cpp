/*
 * Moves download folders from their server-side names to video file ids, one queued record after
 * another. run fills the queue, processNext takes the front record, and migrateOne either skips it
 * or asks the service for the video's URL, from which renameLegacyFolder derives the old name.
 * Each way out of migrateOne leads back to processNext once, which keeps the chain going until the
 * queue is empty and finished is emitted. The folder names are read from disk again for each
 * record.
 */
#include "video/legacyfoldermover.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "services/cataloguereplies.h"
#include "services/velorinapiclient.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace velorin::video {

namespace {

QStringList subfolderNames(const QString& root)
{
    // Unsorted is enough because callers only test the names for membership or a property. A root
    // that does not exist gives an empty list.
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// The server's folder of the video file, decoded; empty when it could leave the root.
QString legacyFolderName(const QUrl& videoUrl)
{
    // The last folder is cut from the encoded path, so an encoded slash cannot be taken for a
    // separator. For the path /rides/Alp%20Road/part.mp4 the file name goes first, the last
    // section is Alp%20Road, and decoding gives "Alp Road".
    const QString encodedFolder = videoUrl.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash)
                                      .path(QUrl::FullyEncoded)
                                      .section(QLatin1Char('/'), -1);
    const QString name = QUrl::fromPercentEncoding(encodedFolder.toUtf8());
    // Tested after decoding, because %2F and %5C only turn into separators there. The backslash is
    // refused on each platform, although only Windows treats it as a separator.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return {};
    return name;
}

} // namespace

// The API client is kept by reference like the settings, so it must outlive the mover too.
PredownloadToVideoFileIdMover::PredownloadToVideoFileIdMover(model::DownloadRegion downloadRegion,
                                                             const PreDownloadSettings& settings,
                                                             network::VelorinApiClient& apiClient,
                                                             FindWebRide findWebRide, QObject* parent)
    : QObject(parent)
    , m_downloadRegion(downloadRegion)
    , m_settings(settings)
    , m_apiClient(apiClient)
    , m_findWebRide(std::move(findWebRide))
{
}

// Expects no earlier run to be in progress: it calls processNext itself, so a second call would
// have two records handled side by side.
void PredownloadToVideoFileIdMover::run(const QList<model::PreDownload>& preDownloads)
{
    const QStringList names = subfolderNames(m_settings.downloadFolder());
    // A name that does not parse as a decimal number counts as old-style: "Alp Road" does, "12345"
    // does not. An empty or absent root has no such name, so the records are not queued.
    const bool hasOldStyleFolder = std::any_of(names.cbegin(), names.cend(), [](const QString& name) {
        bool isNumber = false;
        name.toLongLong(&isNumber, 10);
        return !isNumber;
    });
    if (hasOldStyleFolder) {
        _preDownloads.insert(_preDownloads.end(), preDownloads.cbegin(), preDownloads.cend());
    } else {
        qCDebug(lcUtil) << "no old-style (named) download folders -- nothing to move for" << preDownloads.size()
                        << "download(s)";
    }
    processNext();
}

// Skipped records come back here by a direct call from migrateOne, within the same call stack. If
// no record needs a request, finished is therefore emitted before run returns, even when old-style
// folders exist.
void PredownloadToVideoFileIdMover::processNext()
{
    if (_preDownloads.empty()) {
        qCDebug(lcUtil) << "_preDownloads queue is empty -> fire finished";
        emit finished();
        return;
    }
    // Copied before the pop, which destroys the element in the queue.
    const model::PreDownload next = _preDownloads.front();
    _preDownloads.pop_front();
    migrateOne(next);
}

void PredownloadToVideoFileIdMover::migrateOne(const model::PreDownload& preDownload)
{
    const QString root = m_settings.downloadFolder();
    const QString target = QString::number(preDownload.videoFileId());
    // A folder that already has the id as its name means there is nothing to move, so the record
    // ends before a request is sent.
    if (subfolderNames(root).contains(target, Qt::CaseSensitive)) {
        qCDebug(lcUtil) << "skipping cause exists" << preDownload.rideName() << preDownload.videoFileId();
        processNext();
        return;
    }
    qCDebug(lcUtil) << "Renaming directory for download of" << preDownload.rideName() << "to"
                    << preDownload.videoFileId();

    // Without a lookup function the ride is a default one, and the record ends at the validity
    // test below.
    const RealLifeVideo ride = m_findWebRide ? m_findWebRide(preDownload.rideId()) : RealLifeVideo();
    if (!ride.isValid()) {
        qCWarning(lcUtil, "Ride with id %d and name %s is unknown", preDownload.rideId(),
                  preDownload.rideName().toLocal8Bit().constData());
        processNext();
        return;
    }
    const VideoInformation video = ride.videoInformationFor(preDownload.videoFileId());
    if (!video.isValid()) {
        qCWarning(lcUtil, "Ride with id %d and name %s has no video file with id %d", preDownload.rideId(),
                  preDownload.rideName().toLocal8Bit().constData(), preDownload.videoFileId());
        processNext();
        return;
    }

    network::VideoFileReply* reply = m_apiClient.retrieveVideoFilesForVideo(video, m_downloadRegion);
    // Owned by the mover meanwhile, so a reply still out when the mover goes goes with it.
    reply->setParent(this);
    // The root and the record are captured by value: the record passed in is a local of
    // processNext and is gone when the reply arrives, and a root changed in the settings meanwhile
    // must not redirect this rename.
    connect(reply, &network::NetworkReply::finished, this, [this, reply, rootDir = QDir(root), preDownload] {
        reply->deleteLater();
        if (reply->isSuccessStatus()) {
            renameLegacyFolder(rootDir.path(), preDownload, reply->videoInformation());
        } else {
            qCWarning(lcUtil, "Unable to get video information for predownload for %s",
                      preDownload.rideName().toLocal8Bit().constData());
        }
        processNext();
    });
}

bool renameLegacyFolder(const QString& root, const model::PreDownload& preDownload,
                        const VideoInformation& videoInformation)
{
    const QString oldName = legacyFolderName(videoInformation.url());
    if (oldName.isEmpty()) {
        qCWarning(lcUtil, "Unable to rename the download of video %d: the server's folder name of %s is not a plain "
                          "folder name",
                  preDownload.videoFileId(),
                  network::urlForLog(videoInformation.url()).toLocal8Bit().constData());
        return false;
    }
    const QString newName = QString::number(preDownload.videoFileId());
    // isDir also turns away a plain file that happens to carry the old name.
    const QDir rootDir(root);
    // Checked first: a rename onto an existing empty folder would otherwise replace it.
    const bool renamed = QFileInfo(rootDir.filePath(oldName)).isDir() && !QFileInfo::exists(rootDir.filePath(newName))
        && QDir(root).rename(oldName, newName);
    // This includes the case that no folder with the old name exists under the root.
    if (!renamed) {
        qCWarning(lcUtil, "Unable to rename [%s] to [%d]", oldName.toLocal8Bit().constData(),
                  preDownload.videoFileId());
    }
    return renamed;
}

} // namespace velorin::video

#include "moc_legacyfoldermover.cpp"
