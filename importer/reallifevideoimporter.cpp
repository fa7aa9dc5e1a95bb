#include "importer/reallifevideoimporter.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "importer/gpxfileparser.h"
#include "importer/localcustomcourses.h"
#include "importer/reallifevideocache.h"
#include "importer/rlvfileparser.h"
#include "importer/rouvyhomemadefileparser.h"
#include "importer/virtualtrainingfileparser.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <memory>

namespace velorin::importer {

namespace {

constexpr QEvent::Type nrOfRlvsFoundEventType = QEvent::Type(1100);
constexpr QEvent::Type rlvImportedEventType = QEvent::Type(1201);

class NrOfRlvsFoundEvent : public QEvent {
public:
    explicit NrOfRlvsFoundEvent(int count) : QEvent(nrOfRlvsFoundEventType), count(count) {}
    const int count;
};

class RlvImportedEvent : public QEvent {
public:
    explicit RlvImportedEvent(QString name) : QEvent(rlvImportedEventType), name(std::move(name)) {}
    const QString name;
};

enum class FileKind { Route, Pgmf, Video, Other };

FileKind kindOf(const QString& fileName)
{
    const auto endsWith = [&fileName](const char* ending) {
        return fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    };
    if (endsWith(".rlv") || endsWith(".xml") || endsWith(".gpx"))
        return FileKind::Route;
    if (endsWith(".pgmf"))
        return FileKind::Pgmf;
    if (endsWith(".avi") || endsWith(".mp4"))
        return FileKind::Video;
    return FileKind::Other;
}

// A cached route still needs its local videos where the import found them; a video
// deleted or moved since means the route file has to be read again.
bool videosStillPresent(const RealLifeVideo& route, const std::vector<QUrl>& videoFiles)
{
    return std::all_of(route.videoInformations().begin(), route.videoInformations().end(),
                       [&videoFiles](const VideoInformation& video) {
                           return !video.url().isLocalFile() ||
                                  std::find(videoFiles.begin(), videoFiles.end(), video.url()) != videoFiles.end();
                       });
}

// A route whose video was not found is read again at every import: a stored copy would
// go on without the video after the rider copied it in, since it lists no video to watch.
bool everyVideoFound(const RealLifeVideo& route)
{
    return std::all_of(route.videoInformations().begin(), route.videoInformations().end(),
                       [](const VideoInformation& video) { return video.url().isLocalFile(); });
}

// otherSourceFiles gets the files besides the route file and its videos that the route
// was built from.
RealLifeVideo readRouteFile(const QUrl& routeFile, const std::vector<QUrl>& videoFiles,
                            const std::vector<QUrl>& pgmfFiles, const VideoInformationFunction& videoInformation,
                            QStringList& otherSourceFiles)
{
    const QString path = routeFile.toLocalFile();
    if (path.endsWith(QLatin1String(".rlv"), Qt::CaseInsensitive)) {
        const RlvFileParser parser(pgmfFiles, videoFiles, videoInformation);
        // The profile is the program's: a program corrected since must reach the route.
        const QUrl program = parser.pgmfUrlFor(QFile(path));
        if (!program.isEmpty())
            otherSourceFiles.append(program.toLocalFile());
        return parser.readRlvFile(routeFile);
    }
    if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
        RealLifeVideo route = VirtualTrainingFileParser(videoFiles).parse(routeFile);
        if (!route.isValid())
            route = RouvyHomeMadeFileParser(videoFiles, videoInformation).parse(routeFile);
        return route;
    }
    if (path.endsWith(QLatin1String(".gpx"), Qt::CaseInsensitive))
        return GpxFileParser(videoFiles, videoInformation).parse(routeFile);
    return RealLifeVideo();
}

} // namespace

LocalRouteFiles findFilesInFolders(const QStringList& folders)
{
    LocalRouteFiles files;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            const FileKind kind = kindOf(info.fileName());
            if (kind == FileKind::Other)
                continue;
            // A folder listed twice, or one inside another listed folder, reaches a file twice.
            QString path = info.canonicalFilePath();
            if (path.isEmpty())
                path = info.absoluteFilePath();
            if (seen.contains(path))
                continue;
            seen.insert(path);
            const QUrl url = QUrl::fromLocalFile(path);
            switch (kind) {
            case FileKind::Route: files.routeFiles.push_back(url); break;
            case FileKind::Pgmf: files.pgmfFiles.push_back(url); break;
            case FileKind::Video: files.videoFiles.push_back(url); break;
            case FileKind::Other: break;
            }
        }
    }
    // The walk's order depends on the file system; a sorted list makes runs repeatable.
    const auto byPath = [](const QUrl& a, const QUrl& b) { return a.toLocalFile() < b.toLocalFile(); };
    std::sort(files.routeFiles.begin(), files.routeFiles.end(), byPath);
    return files;
}

RealLifeVideo parseRealLiveVideoFile(const QUrl& routeFile, const std::vector<QUrl>& videoFiles,
                                     const std::vector<QUrl>& pgmfFiles, const QString& cacheFolder,
                                     const VideoInformationFunction& videoInformation)
{
    RealLifeVideo route = loadRlvCache(cacheFolder, routeFile);
    const bool fromCache = route.isValid() && videosStillPresent(route, videoFiles);
    QStringList otherSourceFiles;
    if (!fromCache)
        route = readRouteFile(routeFile, videoFiles, pgmfFiles, videoInformation, otherSourceFiles);
    if (!route.isValid())
        return route;
    if (!fromCache && everyVideoFound(route))
        saveRlvCache(cacheFolder, routeFile, route, otherSourceFiles);
    // The rider's own courses are never cached: one added since the last import shows up.
    for (const model::Course& course : localCustomCoursesFor(route))
        route.addCourse(course);
    return route;
}

} // namespace velorin::importer

using namespace velorin::importer;

RealLifeVideoImporter::RealLifeVideoImporter(QString cacheFolder, VelorinSettings* settings,
                                             VideoInformationFunction videoInformation, QObject* parent)
    : QObject(parent), m_cacheFolder(std::move(cacheFolder)), m_settings(settings),
      m_videoInformation(std::move(videoInformation))
{
    m_pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

RealLifeVideoImporter::~RealLifeVideoImporter()
{
    // Leaving the program should not wait for a whole import: files not started yet are
    // dropped, the ones being read are finished.
    for (QFutureWatcherBase* watcher : m_watchers)
        watcher->cancel();
    m_pool.clear();
    m_pool.waitForDone();
}

void RealLifeVideoImporter::importRealLiveVideoFilesFromDir()
{
    const std::uint64_t generation = ++m_startedGeneration;
    const QStringList folders = m_settings ? m_settings->videoFolders() : VelorinSettings().videoFolders();

    auto* watcher = new QFutureWatcher<LocalRouteFiles>(this);
    m_watchers.push_back(watcher);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        std::erase(m_watchers, watcher);
        watcher->deleteLater();
        if (!watcher->isCanceled())
            startParsing(generation, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&m_pool, [this, folders] {
        qCDebug(lcImporter) << "Importing local rides from" << folders;
        LocalRouteFiles files = findFilesInFolders(folders);
        QCoreApplication::postEvent(this, new NrOfRlvsFoundEvent(int(files.routeFiles.size())));
        return files;
    }));
}

void RealLifeVideoImporter::startParsing(std::uint64_t generation, const LocalRouteFiles& files)
{
    // Each file is a task of its own on the pool, and nothing on the pool waits for them:
    // however many imports overlap, every file gets a thread.
    auto* watcher = new QFutureWatcher<RealLifeVideo>(this);
    m_watchers.push_back(watcher);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        std::erase(m_watchers, watcher);
        watcher->deleteLater();
        if (!watcher->isCanceled()) {
            const QList<RealLifeVideo> results = watcher->future().results();
            finishImport(generation, RealLifeVideoList(results.begin(), results.end()));
        }
    });
    auto parseOne = [this, videoFiles = files.videoFiles, pgmfFiles = files.pgmfFiles, cacheFolder = m_cacheFolder,
                     videoInformation = m_videoInformation](const QUrl& routeFile) {
        RealLifeVideo route = parseRealLiveVideoFile(routeFile, videoFiles, pgmfFiles, cacheFolder, videoInformation);
        QCoreApplication::postEvent(this, new RlvImportedEvent(route.isValid() ? route.name() : QString()));
        return route;
    };
    watcher->setFuture(QtConcurrent::mapped(&m_pool, files.routeFiles, std::function<RealLifeVideo(const QUrl&)>(parseOne)));
}

void RealLifeVideoImporter::finishImport(std::uint64_t generation, const RealLifeVideoList& rlvs)
{
    if (generation < m_deliveredGeneration) {
        qCDebug(lcImporter) << "Dropping the result of import" << generation << "- import" << m_deliveredGeneration
                            << "has delivered already";
        return;
    }
    m_deliveredGeneration = generation;

    // Other profile kinds come from PGMF programmes that the ride cannot follow.
    RealLifeVideoList kept;
    std::copy_if(rlvs.begin(), rlvs.end(), std::back_inserter(kept),
                 [](const RealLifeVideo& route) { return route.isValid() && route.profileKind() == 1; });
    std::stable_sort(kept.begin(), kept.end());
    emit importFinished(kept);
}

bool RealLifeVideoImporter::event(QEvent* event)
{
    if (event->type() == nrOfRlvsFoundEventType) {
        emit rlvFilesFound(static_cast<NrOfRlvsFoundEvent*>(event)->count);
        return true;
    }
    if (event->type() == rlvImportedEventType) {
        emit rlvImported(static_cast<RlvImportedEvent*>(event)->name);
        return true;
    }
    return QObject::event(event);
}

#include "moc_reallifevideoimporter.cpp"
