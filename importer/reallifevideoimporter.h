#pragma once

#include "importer/videoinformationfunction.h"
#include "model/reallifevideo.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUrl>

#include <cstdint>
#include <vector>

class VelorinSettings;

namespace velorin::importer {

// The files one import works on: local-file URLs, each file once, found in all folders.
struct LocalRouteFiles {
    std::vector<QUrl> routeFiles; // *.rlv, *.xml, *.gpx
    std::vector<QUrl> pgmfFiles;  // *.pgmf
    std::vector<QUrl> videoFiles; // *.avi, *.mp4
};

// Walks the folders and everything below them (hidden entries and links to folders left
// out); endings count in any case. A missing folder adds nothing.
LocalRouteFiles findFilesInFolders(const QStringList& folders);

// One route file: from the parsed-route cache when it holds a usable copy whose videos are
// still among the videos found, else from the reader its ending chooses (and then stored
// in the cache); the rider's own courses are added either way. The default route (not
// valid) when no reader can use the file.
RealLifeVideo parseRealLiveVideoFile(const QUrl& routeFile, const std::vector<QUrl>& videoFiles,
                                     const std::vector<QUrl>& pgmfFiles, const QString& cacheFolder,
                                     const VideoInformationFunction& videoInformation);

} // namespace velorin::importer

// Finds the route files in the rider's video folders, turns each into a route on a thread
// pool of its own and hands the usable routes, sorted by name, to the catalogue. The GUI
// thread only starts an import and receives its progress and result.
//
// Imports may overlap (the rider adds two folders in a row): each runs on its own, nothing
// on the pool ever waits for other work of the pool, and a result older than one already
// delivered is dropped, so the catalogue always ends with the newest import's list.
class RealLifeVideoImporter : public QObject {
    Q_OBJECT

public:
    // The video prober reads each route's video (frame rate, frame count); the program hands
    // in the one of video/, which the importer cannot see.
    RealLifeVideoImporter(QString cacheFolder, VelorinSettings* settings,
                          velorin::importer::VideoInformationFunction videoInformation, QObject* parent = nullptr);
    ~RealLifeVideoImporter() override;

    // Starts one import and returns at once; the result comes through importFinished.
    void importRealLiveVideoFilesFromDir();

    int maxThreadCount() const { return m_pool.maxThreadCount(); }

signals:
    void rlvFilesFound(int numberOfRlvs);
    void rlvImported(const QString& rlvName);
    void importFinished(const RealLifeVideoList& rlvs);

protected:
    bool event(QEvent* event) override;

private:
    void startParsing(std::uint64_t generation, const velorin::importer::LocalRouteFiles& files);
    void finishImport(std::uint64_t generation, const RealLifeVideoList& rlvs);

    const QString m_cacheFolder;
    VelorinSettings* m_settings;
    QThreadPool m_pool;
    velorin::importer::VideoInformationFunction m_videoInformation;
    std::uint64_t m_startedGeneration = 0;
    std::uint64_t m_deliveredGeneration = 0;
    std::vector<QFutureWatcherBase*> m_watchers;
};
