#pragma once

#include "core/clock.h"
#include "model/reallifevideo.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkReply;
class QThread;
class ThumbnailCreatingVideoReader;

namespace velorin::network {
class AbstractVideoUrlChooser;
class NetworkAccessManager;
} // namespace velorin::network

// The picture of a ride for the catalogue, the ride start page and the course editor: a
// web ride's title image from the maker's image host, or a preview frame of the ride's
// video at a distance. Each is fetched or grabbed once and kept as a file in the cache
// folder; a request answers at once with the stored picture or a placeholder, and a
// signal brings the picture when the work is done.
//
// Frames are grabbed on a worker thread of the thumbnailer's own; everything else runs on
// the thread that made it.
class Thumbnailer : public QObject {
    Q_OBJECT
public:
    static constexpr int titleImageTimeoutMs = 10000;
    static constexpr int threadWaitMs = 1000;

    // The network client and the chooser are not owned and must outlive the thumbnailer.
    // The base folder is the program's writable cache folder.
    Thumbnailer(velorin::network::NetworkAccessManager* network, velorin::network::AbstractVideoUrlChooser* chooser,
                QString baseFolder, QObject* parent = nullptr,
                const velorin::util::time::Clock& clock = velorin::util::time::currentClock());
    // Waits a bounded time for the worker thread; a reader stuck in a video does not hold
    // up the end of the program.
    ~Thumbnailer() override;

    // The stored picture, or a placeholder while it is being made (or for good when it
    // cannot be made). A web ride without a distance gets its title image, anything else a
    // preview (a local ride without a distance at 0 m).
    QPixmap requestImage(const RealLifeVideo& rlv, std::optional<double> distance = std::nullopt);

    // The folders, created when missing.
    QString titleImageFolder() const;
    QString previewFolder() const;
    // "<ride id or name>_<distance in 6 significant digits>.jpg", made safe as a file name;
    // a local ride's name is followed by a short fingerprint of its video's location.
    static QString previewFileName(const RealLifeVideo& rlv, double distance);
    // The title image's file in its folder: the SHA-1 of the ride's image address without its
    // query, in hexadecimal, with the suffix of the address's file name.
    static QString titleImageFileName(const RealLifeVideo& rlv);

    // Where frames are grabbed; it ends with the thumbnailer.
    QThread* workerThread() const { return m_thread; }

signals:
    // A null pixmap when the title image could not be fetched or decoded.
    void titleImagePixmapUpdated(const RealLifeVideo& rlv, const QPixmap& pixmap);
    // The failure placeholder when the video could not be read.
    void previewPixmapUpdated(const RealLifeVideo& rlv, double distance, const QPixmap& pixmap);

public slots:
    void onThumbnailFrameReady(const RealLifeVideo& rlv, double distance, const QImage& frame);

private:
    QPixmap titleImage(const RealLifeVideo& rlv);
    void downloadTitleImage(const RealLifeVideo& rlv);
    void onTitleImageDownloaded(QNetworkReply* reply, const QUrl& url, const RealLifeVideo& rlv);
    void storeTitleImage(const RealLifeVideo& rlv, const QImage& image);
    QPixmap preview(const RealLifeVideo& rlv, double distance);
    void storePreview(const RealLifeVideo& rlv, double distance, const QImage& frame);
    QString existingFolder(const char* subfolder, const char* kind, const char* failure) const;
    // Empty when the image URL names no file that could be stored.
    QString titleImagePath(const RealLifeVideo& rlv) const;
    QString previewPath(const RealLifeVideo& rlv, double distance) const;

    static QPixmap placeholderPixmap(const QString& text);
    const QPixmap& loadingPixmap();
    const QPixmap& failurePixmap();

    ThumbnailCreatingVideoReader* m_reader;
    QThread* m_thread;
    velorin::network::NetworkAccessManager* m_network;
    velorin::network::AbstractVideoUrlChooser* m_chooser;
    QString m_baseFolder;
    // Each painted once, on first use (a full-size frame, 8 MB): most starts need neither, as
    // the pictures the catalogue shows first are stored from an earlier run; a catalogue page
    // asks again for every picture that failed.
    QPixmap m_loadingPixmap;
    QPixmap m_failurePixmap;
    QSet<QUrl> m_pendingTitleImages;
    // The title images that failed in this run; a later run tries them again.
    QSet<QUrl> m_failedTitleImages;
    // The previews being made, by their file's name: asked for again meanwhile, each is made
    // once.
    QSet<QString> m_pendingPreviews;
    // The previews made in this run that no file holds (a name too long for one, a full disk),
    // which a page asking again would otherwise have made anew each time.
    QHash<QString, QPixmap> m_unstoredPreviews;
    const velorin::util::time::Clock& m_clock;
};
