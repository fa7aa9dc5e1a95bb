/*
 * Answers the settings page's questions about video from the settings store and the rider's
 * account, and writes the page's choices back, announcing changes by signal. Folder picking and
 * the download test are passed on as request signals; a chosen folder comes back through
 * tryAddVideoFolder() or setDownloadLocation(). A change of download folder spans time:
 * setDownloadLocation() starts the move and onDownloadsMoveFinished() ends it, with
 * m_pendingDownloadLocation linking the two. Services may be null, and the getters then fall back
 * to plain defaults.
 */
#include "dadozarev/settings/videospanebackend.h"

#include "core/downloadregion.h"
#include "core/velorinsettings.h"
#include "importer/ridemanager.h"
#include "services/velorinaccounthandler.h"
#include "video/predownloadmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

namespace velorin::dadozarev {

namespace {

struct QualityFlags {
    const char* token;
    bool hd;
    bool fourK;
};

// The rows must agree with videoQuality(), which reads the HD flag first: 4K needs both flags set.
constexpr QualityFlags qualities[] = {{"4k", true, true}, {"hd", true, false}, {"sd", false, false}};

// Resolves a relative path against the working directory, then tidies it as text only:
// "/rides/a/../b/" becomes "/rides/b". Symbolic links are not followed, so two routes to one
// folder still differ.
QString cleanedAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

VideosPaneBackend::VideosPaneBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    if (m_services.accountHandler) {
        connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this,
                &VideosPaneBackend::onRiderChanged);
        connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoggedOut, this,
                &VideosPaneBackend::onRiderChanged);
    }
    if (m_services.preDownloads) {
        connect(m_services.preDownloads, &video::PreDownloadManager::downloadsMoveFinished, this,
                &VideosPaneBackend::onDownloadsMoveFinished);
    }
}

bool VideosPaneBackend::isSameFolder(const QString& first, const QString& second)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    constexpr Qt::CaseSensitivity rule = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity rule = Qt::CaseSensitive;
#endif
    return cleanedAbsolute(first).compare(cleanedAbsolute(second), rule) == 0;
}

QVariantList VideosPaneBackend::availableRegions() const
{
    const auto region = [](model::DownloadRegion id) {
        return QVariantMap{{QStringLiteral("id"), int(model::enumToInt(id))},
                           {QStringLiteral("displayName"), model::shownDownloadRegionName(id)}};
    };
    return {region(model::DownloadRegion::NorthAmerica), region(model::DownloadRegion::Europe)};
}

int VideosPaneBackend::currentDownloadRegion() const
{
    return m_services.settings ? model::enumToInt(m_services.settings->downloadRegion()) : 0;
}

void VideosPaneBackend::setCurrentDownloadRegion(int regionAsInt)
{
    if (!m_services.settings || regionAsInt == currentDownloadRegion())
        return;
    m_services.settings->setDownloadRegion(model::downloadRegionFromInt(regionAsInt));
    emit currentDownloadRegionChanged();
}

QString VideosPaneBackend::videoQuality() const
{
    // HD off decides alone: with the 4K flag on and the HD flag off the answer is still "sd".
    if (!m_services.settings || !m_services.settings->isHdVideoEnabled())
        return QStringLiteral("sd");
    return m_services.settings->is4kVideoEnabled() ? QStringLiteral("4k") : QStringLiteral("hd");
}

void VideosPaneBackend::setVideoQuality(const QString& quality)
{
    VelorinSettings* settings = m_services.settings;
    if (!settings)
        return;
    // Going from "4k" to "hd" writes only the 4K flag, since the HD flag is already on. An unknown
    // token matches no row, so nothing is stored, imported or announced.
    for (const QualityFlags& flags : qualities) {
        if (quality != QLatin1String(flags.token))
            continue;
        // Only a flag that differs is written: a flag the rider never changed keeps
        // following the program's default.
        if (settings->is4kVideoEnabled() != flags.fourK)
            settings->set4kVideoEnabled(flags.fourK);
        if (settings->isHdVideoEnabled() != flags.hd)
            settings->setHdVideoEnabled(flags.hd);
        importWebRides();
        emit videoQualityChanged();
        return;
    }
}

QString VideosPaneBackend::downloadLocationPath() const
{
    if (!preDownloadEnabled() || !m_services.settings)
        return {};
    return m_services.settings->preDownload().downloadFolder();
}

bool VideosPaneBackend::preDownloadEnabled() const
{
    // A limit of 0 or less, or no account service at all, counts as disabled.
    return m_services.accountHandler && m_services.accountHandler->userProfile().downloadLimit() > 0;
}

QString VideosPaneBackend::preDownloadDisabledTooltip() const
{
    return tr("Pre download is disabled for your user account");
}

QStringList VideosPaneBackend::localVideoFolders() const
{
    return m_services.settings ? m_services.settings->videoFolders() : QStringList();
}

void VideosPaneBackend::addVideoFolder()
{
    emit requestAddVideoFolder();
}

void VideosPaneBackend::pickDownloadLocation()
{
    emit requestPickDownloadLocation();
}

void VideosPaneBackend::runDownloadTest()
{
    emit requestDownloadTest();
}

void VideosPaneBackend::tryAddVideoFolder(const QString& absolutePath)
{
    if (absolutePath.isEmpty() || !m_services.settings)
        return;
    if (!m_services.settings->addVideoFolder(absolutePath)) {
        emit videoFolderAlreadyExists();
        return;
    }
    importLocalRides();
    emit localVideoFoldersChanged();
}

void VideosPaneBackend::removeVideoFolderAt(int index)
{
    // A copy of the list, so the path passed on stays valid while the store drops it. With no
    // settings store the list is empty and no index passes the range check, which is why the store
    // is not tested again.
    const QStringList folders = localVideoFolders();
    if (index < 0 || index >= folders.size())
        return;
    m_services.settings->removeVideoFolder(folders.at(index));
    importLocalRides();
    emit localVideoFoldersChanged();
}

void VideosPaneBackend::setDownloadLocation(const QString& absolutePath)
{
    // Refused while a move runs, so that m_pendingDownloadLocation is not overwritten under a move
    // that is going elsewhere.
    if (absolutePath.isEmpty() || m_downloadMoveBusy || !m_services.settings || !m_services.preDownloads)
        return;
    // Choosing the present folder again, even spelled differently, must not start a move of the
    // rides onto themselves.
    if (isSameFolder(absolutePath, m_services.settings->preDownload().downloadFolder()))
        return;
    if (m_services.preDownloads->hasDownloadsInProgress()) {
        setDownloadMoveState(false,
                             tr("A ride is still downloading. Wait for it to finish (or cancel it), then change the "
                                "location."),
                             true);
        return;
    }
    // The pending folder and the busy state are set before the call: a finish signal sent from
    // inside moveDownloadsTo() would otherwise be ignored for want of a pending folder. A refusal
    // undoes both.
    m_pendingDownloadLocation = absolutePath;
    setDownloadMoveState(true, tr("Moving your downloaded rides to the new location…"), false);
    if (!m_services.preDownloads->moveDownloadsTo(absolutePath)) {
        m_pendingDownloadLocation.clear();
        setDownloadMoveState(false,
                             tr("The download location can't be changed right now (a ride or a download is "
                                "active). Try again later."),
                             true);
    }
}

void VideosPaneBackend::onDownloadsMoveFinished(bool ok, int ridesMoved, const QString& error)
{
    // A finish without a pending folder belongs to no move of this pane and must not change the
    // stored location.
    if (m_pendingDownloadLocation.isEmpty())
        return;
    if (ok) {
        // Stored before the signal, because listeners read downloadLocationPath() back when they
        // hear it.
        m_services.settings->preDownload().setDownloadFolder(m_pendingDownloadLocation);
        emit downloadLocationPathChanged();
        const QString message = ridesMoved != 0
            ? tr("Download location changed. %n downloaded ride(s) moved.", nullptr, ridesMoved)
            : tr("Download location changed.");
        setDownloadMoveState(false, message, false);
    } else {
        setDownloadMoveState(false, error, true);
    }
    m_pendingDownloadLocation.clear();
}

void VideosPaneBackend::setDownloadMoveState(bool busy, const QString& message, bool failed)
{
    // All three fields change before the one signal, so a listener cannot read a new busy state
    // with an old message.
    m_downloadMoveBusy = busy;
    m_downloadMoveMessage = message;
    m_downloadMoveFailed = failed;
    emit downloadMoveChanged();
}

void VideosPaneBackend::refreshAfterDownloadTest()
{
    emit currentDownloadRegionChanged();
    emit videoQualityChanged();
    emit downloadLocationPathChanged();
    emit preDownloadEnabledChanged();
}

void VideosPaneBackend::refreshAll()
{
    refreshAfterDownloadTest();
    emit localVideoFoldersChanged();
    // The result of an earlier move is wiped, while the text of one still running stays.
    if (!m_downloadMoveBusy && !m_downloadMoveMessage.isEmpty())
        setDownloadMoveState(false, QString(), false);
}

void VideosPaneBackend::onRiderChanged()
{
    emit preDownloadEnabledChanged();
    emit downloadLocationPathChanged();
    emit currentDownloadRegionChanged();
    emit videoQualityChanged();
}

void VideosPaneBackend::importWebRides()
{
    if (m_services.rideManager)
        m_services.rideManager->importWebRides();
}

void VideosPaneBackend::importLocalRides()
{
    if (m_services.rideManager)
        m_services.rideManager->importLocalRides();
}

} // namespace velorin::dadozarev

#include "moc_videospanebackend.cpp"
