#include "video/thumbnailer.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/urlfilename.h"
#include "core/webendpoints.h"
#include "core/wholesavefile.h"
#include "services/abstractvideourlchooser.h"
#include "services/videourlchooserreply.h"
#include "video/thumbnailcreatingvideoreader.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QThread>

using velorin::network::VideoUrlChooserReply;

namespace {

constexpr char titleImageSubfolder[] = "thumbnails/vlnx";
constexpr char previewSubfolder[] = "thumbnails/previews";

// A picture fetched from the image host is stored and decoded again later, so only the
// web's own schemes are followed, plain http only to the service's own hosts: a "file:" or
// other URL in the catalogue must not make the program copy local files into its cache.
bool isFetchable(const QUrl& url)
{
    return velorin::network::isFollowableAddress(url);
}

} // namespace

Thumbnailer::Thumbnailer(velorin::network::NetworkAccessManager* network,
                         velorin::network::AbstractVideoUrlChooser* chooser, QString baseFolder, QObject* parent,
                         const velorin::util::time::Clock& clock)
    : QObject(parent)
    , m_reader(new ThumbnailCreatingVideoReader(nullptr, clock))
    , m_thread(new QThread())
    , m_network(network)
    , m_chooser(chooser)
    , m_baseFolder(std::move(baseFolder))
    , m_clock(clock)
{
    qRegisterMetaType<RealLifeVideo>();
    m_reader->moveToThread(m_thread);
    connect(m_reader, &ThumbnailCreatingVideoReader::newFrameReady, this, &Thumbnailer::onThumbnailFrameReady);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
    m_thread->start(QThread::InheritPriority);
}

Thumbnailer::~Thumbnailer()
{
    m_thread->quit();
    const velorin::util::time::DurationType started = m_clock.steadyNow();
    qCInfo(lcVideo) << "RIDE TEARDOWN: waiting for Thumbnailer thread (<=1000 ms)";
    const bool ended = m_thread->wait(QDeadlineTimer(threadWaitMs));
    qCInfo(lcVideo) << "RIDE TEARDOWN: Thumbnailer thread wait returned" << ended << "in"
                    << velorin::util::time::toMilliseconds(m_clock.steadyNow() - started) << "ms";
}

QPixmap Thumbnailer::requestImage(const RealLifeVideo& rlv, std::optional<double> distance)
{
    if (!rlv.isValid())
        return loadingPixmap();
    if (rlv.isWebRide() && !distance) {
        qCDebug(lcPerf) << "Thumbnailer: title image requested for" << rlv.name();
        return titleImage(rlv);
    }
    const double at = distance.value_or(0.0);
    qCDebug(lcPerf) << "Thumbnailer: preview requested for" << rlv.name() << "at distance" << at;
    return preview(rlv, at);
}

QString Thumbnailer::titleImageFolder() const
{
    return existingFolder(titleImageSubfolder, "Title image",
                          "Unable to title image thumbnail folder. Title images cannot be saved");
}

QString Thumbnailer::previewFolder() const
{
    return existingFolder(previewSubfolder, "Preview image",
                          "Unable to create the preview thumbnail folder. Previews cannot be saved");
}

// Made each time it is needed, so a folder removed while the program runs comes back. When
// it cannot be made the path is still returned, and saving there fails.
QString Thumbnailer::existingFolder(const char* subfolder, const char* kind, const char* failure) const
{
    const QString folder = QStringLiteral("%1/%2").arg(m_baseFolder, QLatin1String(subfolder));
    if (!QDir(folder).exists()) {
        qCDebug(lcVideo).noquote() << kind << "thumbnail folder does not exist. Creating it";
        if (!QDir().mkpath(folder))
            qCCritical(lcVideo).noquote() << failure;
    }
    return folder;
}

QString Thumbnailer::previewFileName(const RealLifeVideo& rlv, double distance)
{
    QString ride = rlv.isWebRide() ? QString::number(rlv.id()) : rlv.name();
    // Local routes of one name can lie in two folders: the video's place tells them apart.
    if (const QUrl place = rlv.localVideoLocation(); !place.isEmpty())
        ride += QLatin1Char('-') + velorin::util::urlFingerprint(place);
    // Distances that agree in six digits share one file.
    return velorin::util::neutralizedFileName(
        QStringLiteral("%1_%2.jpg").arg(ride, QString::number(distance, 'g', 6)));
}

QString Thumbnailer::titleImageFileName(const RealLifeVideo& rlv)
{
    const QUrl url = rlv.imageUrl();
    // Named after the whole address, not its last segment: two addresses that end alike are
    // two pictures. The suffix stays, for the writer's format.
    const QString suffix = QFileInfo(velorin::util::neutralizedFileNameOfUrl(url)).suffix();
    const QByteArray address = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toEncoded();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(address, QCryptographicHash::Sha1).toHex());
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

QString Thumbnailer::titleImagePath(const RealLifeVideo& rlv) const
{
    return velorin::util::filePathInFolder(titleImageFolder(), titleImageFileName(rlv));
}

QString Thumbnailer::previewPath(const RealLifeVideo& rlv, double distance) const
{
    return velorin::util::filePathInFolder(previewFolder(), previewFileName(rlv, distance));
}

QPixmap Thumbnailer::titleImage(const RealLifeVideo& rlv)
{
    const QUrl url = rlv.imageUrl();
    const QString path = titleImagePath(rlv);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        const QPixmap stored(path);
        if (!stored.isNull())
            return stored;
        // The file stays: the next request tries it again.
        m_failedTitleImages.insert(url);
        return failurePixmap();
    }
    if (m_failedTitleImages.contains(url))
        return failurePixmap();
    if (m_pendingTitleImages.contains(url))
        return loadingPixmap();
    if (!isFetchable(url)) {
        qCWarning(lcVideo).noquote() << "Thumbnailer: title image URL is neither https nor the service's own, not fetched:"
                                     << velorin::network::urlForLog(url);
        m_failedTitleImages.insert(url);
        return failurePixmap();
    }
    m_pendingTitleImages.insert(url);
    downloadTitleImage(rlv);
    return loadingPixmap();
}

void Thumbnailer::downloadTitleImage(const RealLifeVideo& rlv)
{
    const QUrl url = rlv.imageUrl();
    QNetworkReply* reply = m_network->get(QNetworkRequest(url), qint64(titleImageTimeoutMs));
    // The thumbnailer is the context: a download that ends after it is gone is dropped,
    // and its reply goes with the network client.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, url, rlv] { onTitleImageDownloaded(reply, url, rlv); });
}

void Thumbnailer::onTitleImageDownloaded(QNetworkReply* reply, const QUrl& url, const RealLifeVideo& rlv)
{
    reply->deleteLater();
    m_pendingTitleImages.remove(url);
    QImage image;
    if (reply->error() != QNetworkReply::NoError)
        qCDebug(lcVideo) << "error loading image" << velorin::network::errorTextForLog(reply);
    else
        image.loadFromData(reply->readAll());
    if (image.isNull()) {
        m_failedTitleImages.insert(url);
        qCWarning(lcVideo).noquote() << "Thumbnailer: title image failed to load, negative-caching for this session: "
                + velorin::network::urlForLog(url);
    }
    storeTitleImage(rlv, image);
}

void Thumbnailer::storeTitleImage(const RealLifeVideo& rlv, const QImage& image)
{
    QPixmap pixmap;
    if (!image.isNull()) {
        // A name without an image suffix cannot be written; the picture is still shown.
        const QString path = titleImagePath(rlv);
        if (!path.isEmpty())
            velorin::util::saveImageWhole(image, path, QFileInfo(path).suffix().toLatin1());
        pixmap = QPixmap::fromImage(image);
    }
    emit titleImagePixmapUpdated(rlv, pixmap);
}

QPixmap Thumbnailer::preview(const RealLifeVideo& rlv, double distance)
{
    const QString path = previewPath(rlv, distance);
    const QFileInfo file(path);
    if (!path.isEmpty() && file.isFile() && file.size() > 0) {
        qCDebug(lcVideo) << "preview thumbnail already exists for" << rlv.name() << distance;
        return QPixmap(path);
    }
    const QString name = previewFileName(rlv, distance);
    if (const auto made = m_unstoredPreviews.constFind(name); made != m_unstoredPreviews.cend())
        return *made;
    if (m_pendingPreviews.contains(name))
        return loadingPixmap();
    qCDebug(lcVideo) << "creating preview thumbnail from video for" << rlv.name() << distance;
    m_pendingPreviews.insert(name);
    VideoUrlChooserReply* reply = m_chooser->retrieveDefinitiveVideoInformation(rlv, 1, true, false);
    // Owned here until it has answered, so a reply still open at the end does not leak.
    reply->setParent(this);
    connect(reply, &VideoUrlChooserReply::finished, this, [this, reply, rlv, distance, name] {
        reply->deleteLater();
        if (reply->hasVideoInformation())
            m_reader->requestFrame(rlv, reply->videoInformation(), distance);
        else
            m_pendingPreviews.remove(name);
    });
    return loadingPixmap();
}

void Thumbnailer::onThumbnailFrameReady(const RealLifeVideo& rlv, double distance, const QImage& frame)
{
    storePreview(rlv, distance, frame);
}

void Thumbnailer::storePreview(const RealLifeVideo& rlv, double distance, const QImage& frame)
{
    const QString path = previewPath(rlv, distance);
    const QString name = previewFileName(rlv, distance);
    m_pendingPreviews.remove(name);
    QPixmap pixmap;
    bool stored = false;
    // A video that cannot be read keeps failing, so the failure is stored like a picture
    // and later requests show it without trying again.
    if (frame.isNull()) {
        pixmap = failurePixmap();
        stored = !path.isEmpty() && velorin::util::saveImageWhole(pixmap.toImage(), path, "JPG");
    } else {
        stored = !path.isEmpty() && velorin::util::saveImageWhole(frame, path, "JPG");
        pixmap = QPixmap::fromImage(frame);
    }
    if (!stored)
        m_unstoredPreviews.insert(name, pixmap);
    emit previewPixmapUpdated(rlv, distance, pixmap);
}

const QPixmap& Thumbnailer::loadingPixmap()
{
    if (m_loadingPixmap.isNull())
        m_loadingPixmap = placeholderPixmap(tr("Loading screenshot"));
    return m_loadingPixmap;
}

const QPixmap& Thumbnailer::failurePixmap()
{
    if (m_failurePixmap.isNull())
        m_failurePixmap = placeholderPixmap(tr("Unable to create screenshot"));
    return m_failurePixmap;
}

QPixmap Thumbnailer::placeholderPixmap(const QString& text)
{
    QPixmap pixmap(1920, 1080);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    QFont font;
    font.setPointSize(72);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

#include "moc_thumbnailer.cpp"
