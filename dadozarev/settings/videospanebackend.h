#pragma once

#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velorin::dadozarev {

// The Videos pane of the settings page: the download region, the video quality, the
// folder of the pre-downloaded rides and the folders scanned for the rider's own route
// videos. Everything but the state of a folder move is read from the settings store and
// the account when the page asks. Changing the download folder moves the rides already
// downloaded; the folder is stored only once they have arrived.
class VideosPaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList availableRegions READ availableRegions CONSTANT)
    Q_PROPERTY(int currentDownloadRegion READ currentDownloadRegion WRITE setCurrentDownloadRegion NOTIFY
                   currentDownloadRegionChanged)
    Q_PROPERTY(QString videoQuality READ videoQuality WRITE setVideoQuality NOTIFY videoQualityChanged)
    Q_PROPERTY(bool fourKAvailable READ fourKAvailable CONSTANT)
    Q_PROPERTY(QString downloadLocationPath READ downloadLocationPath NOTIFY downloadLocationPathChanged)
    Q_PROPERTY(bool preDownloadEnabled READ preDownloadEnabled NOTIFY preDownloadEnabledChanged)
    Q_PROPERTY(QString preDownloadDisabledTooltip READ preDownloadDisabledTooltip CONSTANT)
    Q_PROPERTY(QStringList localVideoFolders READ localVideoFolders NOTIFY localVideoFoldersChanged)
    Q_PROPERTY(bool downloadMoveBusy READ downloadMoveBusy NOTIFY downloadMoveChanged)
    Q_PROPERTY(QString downloadMoveMessage READ downloadMoveMessage NOTIFY downloadMoveChanged)
    Q_PROPERTY(bool downloadMoveFailed READ downloadMoveFailed NOTIFY downloadMoveChanged)

public:
    explicit VideosPaneBackend(const BackendServices& services, QObject* parent = nullptr);

    // Whether two folder paths name the same folder: their cleaned absolute forms compared
    // by the platform's rule for file names (exact where names are case-sensitive).
    static bool isSameFolder(const QString& first, const QString& second);

    QVariantList availableRegions() const;
    int currentDownloadRegion() const;
    // "4k", "hd" or "sd".
    QString videoQuality() const;
    bool fourKAvailable() const { return true; }
    QString downloadLocationPath() const;
    bool preDownloadEnabled() const;
    QString preDownloadDisabledTooltip() const;
    QStringList localVideoFolders() const;
    bool downloadMoveBusy() const { return m_downloadMoveBusy; }
    const QString& downloadMoveMessage() const { return m_downloadMoveMessage; }
    bool downloadMoveFailed() const { return m_downloadMoveFailed; }

    Q_INVOKABLE void addVideoFolder();
    Q_INVOKABLE void removeVideoFolderAt(int index);
    Q_INVOKABLE void pickDownloadLocation();
    Q_INVOKABLE void runDownloadTest();

public slots:
    // Any number is stored, also a region the page does not offer.
    void setCurrentDownloadRegion(int regionAsInt);
    void setVideoQuality(const QString& quality);
    void tryAddVideoFolder(const QString& absolutePath);
    void setDownloadLocation(const QString& absolutePath);
    void refreshAfterDownloadTest();
    void refreshAll();

signals:
    void currentDownloadRegionChanged();
    void videoQualityChanged();
    void downloadLocationPathChanged();
    void preDownloadEnabledChanged();
    void localVideoFoldersChanged();
    void downloadMoveChanged();
    void requestAddVideoFolder();
    void requestPickDownloadLocation();
    void requestDownloadTest();
    void videoFolderAlreadyExists();

private:
    // A sign-in or a sign-out: the download permission and location may be another rider's.
    void onRiderChanged();
    void onDownloadsMoveFinished(bool ok, int ridesMoved, const QString& error);
    void setDownloadMoveState(bool busy, const QString& message, bool failed);
    void importWebRides();
    void importLocalRides();

    BackendServices m_services;
    // The folder a move started by this pane goes to; empty when none runs.
    QString m_pendingDownloadLocation;
    bool m_downloadMoveBusy = false;
    QString m_downloadMoveMessage;
    bool m_downloadMoveFailed = false;
};

} // namespace velorin::dadozarev
