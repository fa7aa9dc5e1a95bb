#pragma once

#include "core/boundedpicture.h"

#include <QString>
#include <QUrl>

namespace velorin::util {

// A folder of cached pictures under the platform's cache location, kept across runs. The
// folder is made (with its parents) when it is first needed; when that fails, the owner
// goes on without a disk cache.
class PictureDiskCache {
public:
    // The owner's name starts its log lines.
    PictureDiskCache(QString folder, QString owner);

    QString folder() const { return m_folder; }

    // The path of the file directly inside the folder; empty when the name is refused (it
    // could reach elsewhere) or there is no folder.
    QString pathFor(const QString& fileName);
    // The same for the file named after the whole address (without its query): a hash of
    // it with the suffix of its file name, so that two addresses that end alike never share a
    // file. A folder whose files were named by the address's last path segment alone is
    // emptied once, the first time.
    QString pathForUrl(const QUrl& url);

    // The picture in the file, read by the bounded decoder; a file above maximumBytes is
    // refused unread, and one whose kind marks its end but that lacks it is refused as cut
    // short.
    static DecodedPicture read(const QString& path, qint64 maximumBytes);

private:
    bool ensureFolder();
    void dropFilesNamedByTheLastSegment();

    QString m_folder;
    QString m_owner;
    bool m_checked = false;
    bool m_available = false;
    bool m_namesChecked = false;
};

} // namespace velorin::util
