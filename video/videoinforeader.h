#pragma once

#include "model/videoinformation.h"

#include <QObject>
#include <QUrl>

class UnreadableVideoList;

// Reads a local video's frame rate, frame count, codec and file size with the media
// framework, for the route readers of the local import. Blocks the calling thread (it runs
// a local event loop meanwhile) for at most the wait given, 4 s unless a test says
// otherwise. A video that cannot be read is remembered in the unreadable-video list and
// skipped until the file changes; a remote video is never opened.
//
// Made on the stack for one video, on the importer's worker threads, several at a time.
class VideoInfoReader : public QObject {
    Q_OBJECT

public:
    explicit VideoInfoReader(QObject* parent = nullptr);
    VideoInfoReader(UnreadableVideoList& unreadableVideos, int metadataWaitMs, QObject* parent = nullptr);

    // Frame count -1 and codec "UNKNOWN_CODEC" mark a video that could not be read.
    VideoInformation readVideoInformation(const QUrl& videoUrl);

    static constexpr int defaultMetadataWaitMs = 4000;

private:
    UnreadableVideoList& m_unreadableVideos;
    int m_metadataWaitMs;
};
