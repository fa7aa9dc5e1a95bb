#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QtGlobal>

#include <optional>

namespace velorin::test {

// One entry of a hand-made zip archive. The defaults give a plain deflated entry; the
// other fields make the damaged and unusual entries that real archive tools never write.
struct ZipFixtureEntry {
    ZipFixtureEntry() = default;
    ZipFixtureEntry(QByteArray name, QByteArray data, quint16 method = 8, quint16 flags = 0,
                    quint16 versionNeeded = 20)
        : name(std::move(name)), data(std::move(data)), method(method), flags(flags), versionNeeded(versionNeeded)
    {
    }

    QByteArray name;
    QByteArray data;                     // the uncompressed bytes
    quint16 method = 8;                  // 8 deflated, 0 stored; any other is written stored
    quint16 flags = 0;
    quint16 versionNeeded = 20;
    std::optional<quint32> crc;          // the CRC-32 to record instead of the true one
    std::optional<quint32> declaredSize; // the uncompressed size to record instead of the true one
    // Deflate data that opens with a block of the reserved type 3; stored data with its
    // first byte flipped.
    bool corruptData = false;
    QByteArray localExtra;               // an extra field in the local header only
    bool dataDescriptor = false;         // local header without sizes, a descriptor after the data
};

// A zip archive of the entries in order, with the central directory and the end record
// (and its comment) after them.
QByteArray makeZipArchive(const QList<ZipFixtureEntry>& entries, const QByteArray& comment = {});

} // namespace velorin::test

Q_DECLARE_METATYPE(velorin::test::ZipFixtureEntry)
