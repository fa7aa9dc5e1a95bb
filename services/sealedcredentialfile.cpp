/*
 * Keeps credentials, keyed by e-mail and name, in one encrypted file whose random key lies in a
 * second file of the same folder. A store turns the map into JSON, seals it with libsodium's
 * secretbox and replaces the file; a load runs the same steps backwards. The two share a flag for
 * a failed load, which makes the next store move the old pair of files aside before it writes. The
 * sealing and encoding steps are static and touch neither the disk nor that state.
 */
#include "services/sealedcredentialfile.h"

#include "core/wholesavefile.h"

#include "core/logging.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sodium.h>

namespace velorin::services {

namespace {

// Names the format and its version, so a later layout can tell an old file from a
// damaged one.
constexpr char magic[] = "VLNXSEAL1";
// Leaves out the terminating zero: the nine characters are what the file starts with, followed by
// the nonce and then the cipher text.
constexpr qsizetype magicSize = sizeof(magic) - 1;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;

constexpr char entriesKey[] = "entries";
constexpr char emailKey[] = "email";
constexpr char nameKey[] = "key";
constexpr char valueKey[] = "value";

// The static runs sodium_init once, at the first call, and its outcome holds for the rest of the
// run, a failure included.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

// The non-const data() detaches a shared array first, so writing through the pointer changes this
// array alone.
unsigned char* bytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

} // namespace

SealedCredentialFile::SealedCredentialFile(QString folder)
    : m_folder(std::move(folder))
{
}

QString SealedCredentialFile::sealedFilePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("credentials.sealed"));
}

QString SealedCredentialFile::keyFilePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("credentials.key"));
}

QByteArray SealedCredentialFile::encodeEntries(const Entries& entries)
{
    QJsonArray list;
    for (const auto& [id, value] : entries) {
        list.append(QJsonObject{{QLatin1String(emailKey), id.first},
                                {QLatin1String(nameKey), id.second},
                                {QLatin1String(valueKey), value}});
    }
    return QJsonDocument(QJsonObject{{QLatin1String(entriesKey), list}}).toJson(QJsonDocument::Compact);
}

// Tells a list without entries, which gives an empty map, from text that holds no list, which
// gives nothing. An item that is no object reads as an empty one and is skipped below.
std::optional<SealedCredentialFile::Entries> SealedCredentialFile::decodeEntries(const QByteArray& plain)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue list = document.object().value(QLatin1String(entriesKey));
    if (!list.isArray())
        return std::nullopt;
    Entries entries;
    for (const QJsonValue& item : list.toArray()) {
        const QJsonObject entry = item.toObject();
        const QJsonValue email = entry.value(QLatin1String(emailKey));
        const QJsonValue name = entry.value(QLatin1String(nameKey));
        const QJsonValue value = entry.value(QLatin1String(valueKey));
        // One odd entry does not cost the rider the others.
        if (!email.isString() || !name.isString() || !value.isString() || email.toString().isEmpty()
            || name.toString().isEmpty())
            continue;
        // Of two entries with the same e-mail and name the later one wins; an empty value is kept.
        entries[{email.toString(), name.toString()}] = value.toString();
    }
    return entries;
}

QByteArray SealedCredentialFile::seal(const Entries& entries, const QByteArray& key)
{
    QByteArray plain = encodeEntries(entries);
    const QByteArray sealed = sealBytes(plain, key);
    // Wipes the clear text before its memory is released, which has to wait until sealBytes has
    // read it.
    sodium_memzero(plain.data(), size_t(plain.size()));
    return sealed;
}

// Returns the magic, the nonce and the cipher text in a row, or an empty array when libsodium or
// the key size is not right. The cipher text carries 16 bytes of MAC, so 30 bytes of content
// become 9 + 24 + 16 + 30 = 79.
QByteArray SealedCredentialFile::sealBytes(const QByteArray& plain, const QByteArray& key)
{
    if (!sodiumReady() || key.size() != keySize)
        return {};
    // Drawn anew for each seal, because one nonce used twice under the same key would give away
    // how the two contents relate.
    QByteArray nonce(nonceSize, Qt::Uninitialized);
    randombytes_buf(bytesOf(nonce), size_t(nonce.size()));
    QByteArray cipher(plain.size() + macSize, Qt::Uninitialized);
    crypto_secretbox_easy(bytesOf(cipher), bytesOf(plain), quint64(plain.size()), bytesOf(nonce), bytesOf(key));
    return QByteArray(magic, magicSize) + nonce + cipher;
}

std::optional<SealedCredentialFile::Entries> SealedCredentialFile::open(const QByteArray& bytes,
                                                                        const QByteArray& key)
{
    if (!sodiumReady() || key.size() != keySize)
        return std::nullopt;
    // The shortest sealed file has 9 + 24 + 16 = 49 bytes; without this check the size of the
    // plain buffer below could turn negative.
    if (bytes.size() < magicSize + nonceSize + macSize || !bytes.startsWith(QByteArray(magic, magicSize)))
        return std::nullopt;
    const QByteArray nonce = bytes.mid(magicSize, nonceSize);
    const QByteArray cipher = bytes.mid(magicSize + nonceSize);
    QByteArray plain(cipher.size() - macSize, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(bytesOf(plain), bytesOf(cipher), quint64(cipher.size()), bytesOf(nonce),
                                   bytesOf(key))
        != 0)
        return std::nullopt;
    std::optional<Entries> entries = decodeEntries(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return entries;
}

std::optional<QByteArray> SealedCredentialFile::readKey() const
{
    QFile file(keyFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asks for one byte more than a key has, so that a longer file shows up as 33 bytes and is
    // refused instead of being cut to a key that looks right.
    const QByteArray key = file.read(keySize + 1);
    if (key.size() != keySize)
        return std::nullopt;
    return key;
}

std::optional<QByteArray> SealedCredentialFile::readOrMakeKey()
{
    // A key file that exists is never replaced here, even when it cannot be read: the caller then
    // gets nothing.
    if (QFile::exists(keyFilePath()))
        return readKey();
    if (!sodiumReady())
        return std::nullopt;
    QByteArray key(keySize, Qt::Uninitialized);
    randombytes_buf(bytesOf(key), size_t(key.size()));
    QDir().mkpath(m_folder);
    if (!writePrivateFile(keyFilePath(), key)) {
        qCWarning(lcConfig) << "Credential file: unable to write its key file" << keyFilePath();
        return std::nullopt;
    }
    return key;
}

void SealedCredentialFile::reportUnreadable(const QString& reason)
{
    // Set before the early return, since store() needs the flag after each failure while the log
    // gets one line per object.
    m_lastLoadFailed = true;
    if (m_unreadableReported)
        return;
    m_unreadableReported = true;
    qCWarning(lcConfig).noquote() << "Credential file" << sealedFilePath() << "cannot be read:" << reason
                                  << "-- its credentials are unavailable";
}

std::optional<SealedCredentialFile::Entries> SealedCredentialFile::load()
{
    m_lastLoadFailed = false;
    QFile file(sealedFilePath());
    if (!file.exists())
        return Entries{};
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnreadable(file.errorString());
        return std::nullopt;
    }
    // Does not make a missing key, because a new one could not open the file that is already
    // there.
    const std::optional<QByteArray> key = readKey();
    if (!key) {
        reportUnreadable(QStringLiteral("its key file is missing or damaged"));
        return std::nullopt;
    }
    std::optional<Entries> entries = open(file.readAll(), *key);
    if (!entries) {
        reportUnreadable(QStringLiteral("it is damaged or does not match its key"));
        return std::nullopt;
    }
    return entries;
}

bool SealedCredentialFile::store(const Entries& entries)
{
    // When the last load did not fail the file is tried once more, so one damaged since then is
    // noticed before it is replaced.
    if (QFile::exists(sealedFilePath()) && (m_lastLoadFailed || !load())) {
        const QString aside = sealedFilePath() + QStringLiteral(".unreadable");
        QFile::remove(aside);
        if (QFile::rename(sealedFilePath(), aside))
            qCWarning(lcConfig) << "Credential file: moved the unreadable file aside to" << aside;
        // A key that does not fit the old file may fit nothing: start with a new one.
        QFile::rename(keyFilePath(), keyFilePath() + QStringLiteral(".unreadable"));
        // The flag spoke of the old file; left set, it would make the next store move aside the
        // file written below.
        m_lastLoadFailed = false;
    }
    const std::optional<QByteArray> key = readOrMakeKey();
    if (!key)
        return false;
    const QByteArray bytes = seal(entries, *key);
    // Empty bytes mean that sealing failed, and the file on disk then stays as it is.
    if (bytes.isEmpty() || !writePrivateFile(sealedFilePath(), bytes)) {
        qCWarning(lcConfig) << "Credential file: unable to write" << sealedFilePath();
        return false;
    }
    return true;
}

bool writePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Narrowed while the file is still empty, so the content is at no moment readable by others.
    // The target keeps its old content until the commit.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return util::commitWhole(file);
}

} // namespace velorin::services
