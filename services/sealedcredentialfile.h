#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace velorin::services {

// Where the rider's credentials for other services wait while no desktop keyring
// answers: one file sealed with a random key that lives in a second file beside it.
// Both are readable by the rider only. The seal keeps the values out of backups and
// casual reads of the settings folder; it is no match for someone who can read both
// files, which is why the keyring is always preferred.
class SealedCredentialFile {
public:
    // (profile e-mail, key name) -> value.
    using Entries = std::map<std::pair<QString, QString>, QString>;

    static constexpr qsizetype keySize = 32;

    // The files "credentials.sealed" and "credentials.key" in the folder.
    explicit SealedCredentialFile(QString folder);

    QString sealedFilePath() const;
    QString keyFilePath() const;

    // Every entry; empty when there is no file yet. Nothing when the file or its key
    // cannot be read or does not open with the key (damaged or tampered with): that is
    // logged once per run, not at every read.
    std::optional<Entries> load();
    // Replaces the file with these entries, making the key on first use. A file that
    // could not be opened is moved aside first rather than overwritten, so what it held
    // is not lost to a later repair.
    bool store(const Entries& entries);

    // The file's bytes for these entries under the key, with a fresh nonce.
    static QByteArray seal(const Entries& entries, const QByteArray& key);
    // The same for any inner bytes.
    static QByteArray sealBytes(const QByteArray& plain, const QByteArray& key);
    // The entries of the file's bytes; nothing when the bytes are not a sealed file,
    // do not open with the key or hold no entry list.
    static std::optional<Entries> open(const QByteArray& bytes, const QByteArray& key);
    // The entry list inside the seal.
    static QByteArray encodeEntries(const Entries& entries);
    static std::optional<Entries> decodeEntries(const QByteArray& plain);

private:
    std::optional<QByteArray> readKey() const;
    std::optional<QByteArray> readOrMakeKey();
    void reportUnreadable(const QString& reason);

    QString m_folder;
    bool m_unreadableReported = false;
    bool m_lastLoadFailed = false;
};

// Writes the whole file through a save file, readable and writable by the owner only
// from the first byte on.
bool writePrivateFile(const QString& path, const QByteArray& content);

} // namespace velorin::services
