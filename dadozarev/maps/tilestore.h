#pragma once

#include "core/boundedpicture.h"
#include "dadozarev/maps/mapcamera.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

namespace velorin::dadozarev {

// A tile is at most 512 pixels square; a file that declares more is no tile.
inline constexpr qint64 maximumTilePixels = 512 * 512;

// The tile files of the disk caches, for the tile loader's worker thread: one folder per
// tile style, a file per level, column and row, each folder kept under its size by dropping
// the tiles used longest ago. A file is "used" when it is written or read; its modification
// time keeps that across runs. Not thread-safe: one thread owns it.
class TileStore {
public:
    // The tile, or a null picture when the folder has none or only a file that does not
    // decode (which is removed, so the tile is fetched again).
    QImage read(const QString& folder, const TileId& id, const QDateTime& now);

    // Decodes the bytes the service sent and, when they are a picture, keeps them in the
    // folder, which is then trimmed to `capBytes`.
    util::DecodedPicture decodeAndStore(const QString& folder, qint64 capBytes, const TileId& id,
                                        const QByteArray& bytes, const QDateTime& now);

    static QString relativePath(const TileId& id);

private:
    struct Entry {
        qint64 bytes = 0;
        qint64 lastUse = 0;   // ms since the epoch
    };
    struct Folder {
        QHash<QString, Entry> files;
        qint64 bytes = 0;
    };

    Folder& folderOf(const QString& path);
    void forget(Folder& folder, const QString& relative);
    void trim(const QString& path, Folder& folder, qint64 capBytes);

    QHash<QString, Folder> m_folders;
};

} // namespace velorin::dadozarev
