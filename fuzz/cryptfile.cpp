// Encrypted segment files come from the disk, where anything may have happened to
// them: cut short by a full disk, damaged, or written under another key.
#include "video/cryptfileiodevice.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The folder goes when the fuzzer ends, the file after every input.
    static const QTemporaryDir folder;
    static const QString path = QDir(folder.path()).filePath(QStringLiteral("segment.cache"));
    static const QByteArray key(32, '\x5a');
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(input);
    }
    CryptFileIODevice device(path, key);
    if (device.open(QIODevice::ReadOnly)) {
        const QByteArray plain = device.readAll();
        device.seek(plain.size() / 2);
        device.read(64);
    }
    QFile::remove(path);
    // The same bytes as a bare ciphertext under a fixed IV.
    CryptFileIODevice::decryptAndVerify(input, key, QByteArray(16, '\x01'));
    return 0;
}
