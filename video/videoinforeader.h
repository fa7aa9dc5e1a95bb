#pragma once

#include "model/videoinformation.h"

#include <QObject>
#include <QUrl>

class UnreadableVideoList;

// Reads a local video's frame rate, frame count, codec and file size for the route readers
// of the local import. The file's container is probed directly, without a player and
// without an event loop, so the call returns as soon as the file's headers are read. A
// video that cannot be read is remembered in the unreadable-video list and skipped until
// the file changes; a remote video is never opened.
//
// Made on the stack for one video, on the importer's worker threads, several at a time.
class VideoInfoReader : public QObject {
    Q_OBJECT

public:
    explicit VideoInfoReader(QObject* parent = nullptr);
    explicit VideoInfoReader(UnreadableVideoList& unreadableVideos, QObject* parent = nullptr);

    // Frame count -1 and codec "UNKNOWN_CODEC" mark a video that could not be read.
    VideoInformation readVideoInformation(const QUrl& videoUrl);

private:
    UnreadableVideoList& m_unreadableVideos;
};
