#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velorin::video {

// The accounts of this computer that use a download folder, from the folder's owners
// file: one positive account id a line. A missing or unreadable file has no owners.
QSet<int> readFolderOwners(const QString& folder);
// The owners in the text of an owners file; blank, zero, negative and unreadable
// lines are passed over.
QSet<int> parseFolderOwners(const QByteArray& content);
// Adds the account to the folder's owners file, creating the folder when it is missing.
// Lines are only ever appended, so an account that another installation wrote in the
// meantime is never lost. False when the account could not be recorded.
bool addFolderOwner(const QString& folder, int accountId);
// Takes the account out of the folder's owners file, as it is left when the account's
// download goes while another account still uses the folder. False when the file could
// not be written.
bool removeFolderOwner(const QString& folder, int accountId);

// Whether the folder directly holds a downloaded segment file ("*.dat").
bool hasSegmentFiles(const QString& folder);
// The bytes of every file below the folder, hidden ones included; links are not
// followed. A missing folder holds 0 bytes.
qint64 folderSize(const QString& folder);

struct DownloadCleanupResult {
    QStringList removedFolders;
    QStringList failedFolders;
    qint64 bytesFreed = 0;
};

// Removes the download folders one by one and says which went and how many bytes that
// freed. A folder that could not be removed entirely is listed as failed and its bytes
// are not counted. Runs on a pool thread: it touches only the file system.
DownloadCleanupResult removeDownloadFolders(const QStringList& folders);

} // namespace velorin::video
