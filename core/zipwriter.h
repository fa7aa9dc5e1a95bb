#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

class QIODevice;

namespace velorin::util {

// Writes a zip archive whose entries are deflate-compressed, entry by entry, then
// the central directory on close(). Only the classic format: an archive that would
// need zip64 (over 4 GiB or 65535 entries) ends in an error instead of a corrupt file.
class ZipWriter {
public:
    enum class Status {
        NoError = 0,
        FileWriteError = 1,
        FileOpenError = 2,
        FilePermissionsError = 3,
        FileError = 4,
    };

    // Creates the file, or empties an existing one.
    explicit ZipWriter(const QString& filePath);
    // Writes to a device that is open for writing; the device stays the caller's.
    explicit ZipWriter(QIODevice* device);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    Status status() const { return m_status; }
    // The file system's text for the last failure of the file, if any.
    QString errorString() const { return m_file.errorString(); }

    // Adds one entry; folders in the name are kept as given ("a/b.txt"). A missing
    // time stamp stands for now.
    void addFile(const QString& name, const QByteArray& data, const QDateTime& modified = {});
    // Writes the central directory and closes the file. Adding after close fails.
    void close();

private:
    struct Entry {
        QByteArray name;
        quint16 flags = 0;
        quint16 dosTime = 0;
        quint16 dosDate = 0;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 offset = 0;
    };

    bool write(const QByteArray& bytes);

    QFile m_file;
    QIODevice* m_device = nullptr;
    QList<Entry> m_entries;
    quint64 m_offset = 0;
    Status m_status = Status::NoError;
    bool m_closed = false;
};

} // namespace velorin::util
