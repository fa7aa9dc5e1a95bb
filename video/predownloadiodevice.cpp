/*
 * Maps a byte position in the video to a segment number and an offset within it, and serves reads
 * from the one decrypted segment held open at a time. Opening checks that the first and last
 * segments exist and settles the true size, which every later bounds check relies on. Gaps in
 * between come to light only when a read reaches them. Failures while reading go through a single
 * reporting method that lets just the first one out as a signal.
 */
#include "video/predownloadiodevice.h"

#include "core/logging.h"
#include "video/cryptfileiodevice.h"

#include <QDir>
#include <QFile>

namespace velorin::video {

PreDownloadIODevice::PreDownloadIODevice(const QString& folder, const QString& fileName, const QByteArray& key,
                                         qint64 fileSize, QObject* parent)
    : QIODevice(parent)
    , m_folder(folder)
    , m_fileName(fileName)
    , m_key(key)
    , m_fileSize(fileSize)
{
}

PreDownloadIODevice::~PreDownloadIODevice() = default;

QString PreDownloadIODevice::segmentPath(int segment) const
{
    return QDir(m_folder).absoluteFilePath(QStringLiteral("%1_%2.dat").arg(m_fileName).arg(segment));
}

bool PreDownloadIODevice::open(OpenMode mode)
{
    if (!(mode & ReadOnly)) {
        setErrorString(QStringLiteral("PreDownloadIODevice is read-only"));
        return false;
    }
    // The size determines which segment is the last, so nothing below works without a positive
    // one.
    if (m_fileSize <= 0) {
        setErrorString(QStringLiteral("Video file size unknown; cannot open pre-download device"));
        qCWarning(lcVideo) << "PreDownloadIODevice: fileSize is 0 for" << m_fileName;
        return false;
    }
    if (!QFile::exists(segmentPath(0))) {
        setErrorString(QStringLiteral("Pre-download segment 0 missing in %1").arg(m_folder));
        qCWarning(lcVideo) << "PreDownloadIODevice: segment 0 missing in" << m_folder;
        return false;
    }
    // Rounds up, so a partly filled tail counts as a segment: 2097153 bytes give 3 segments and
    // last = 2, while exactly 2097152 give 2 and last = 1.
    const qint64 segments = (m_fileSize + segmentSize - 1) / segmentSize;
    const int last = int(segments - 1);
    // With a single segment, last is 0 and the check above has already covered it.
    if (last > 0 && !QFile::exists(segmentPath(last))) {
        setErrorString(QStringLiteral("Pre-download segment %1 (last) missing in %2").arg(last).arg(m_folder));
        qCWarning(lcVideo) << "PreDownloadIODevice: last segment" << last << "missing in" << m_folder;
        return false;
    }
    // Has to run before the device counts as open, because size() and the end-of-file tests in
    // readData use the corrected m_fileSize.
    takeSizeFromLastSegment(last);
    qCInfo(lcVideo) << "PreDownloadIODevice: opened —"
                    << "dir" << m_folder << "file" << m_fileName << "totalSize" << m_fileSize << "segments"
                    << (m_fileSize + segmentSize - 1) / segmentSize;
    return QIODevice::open(mode);
}

// If neither candidate yields a usable length, the given size stays, no segment is kept, and
// opening still goes ahead; a bad segment then shows up on the first read that needs it.
void PreDownloadIODevice::takeSizeFromLastSegment(int last)
{
    // The size we are given is the catalogue's, in whole kilobytes rounded down, while the
    // segments hold the whole file: cut short, a file whose index lies at its end does not
    // play at all. The rounding can hide a segment past the given size's last one.
    for (const int segment : {last + 1, last}) {
        if (!QFile::exists(segmentPath(segment)))
            continue;
        auto device = std::make_unique<CryptFileIODevice>(segmentPath(segment), m_key);
        const qint64 length = device->open(QIODevice::ReadOnly) ? device->contents().size() : 0;
        if (length < 1 || length > segmentSize)
            continue;
        // All segments before this one count as full. With a given size of 2097152, last is 1; if
        // segment 2 exists and decrypts to 300 bytes, the size becomes 2 * 1048576 + 300 =
        // 2097452.
        const qint64 size = qint64(segment) * segmentSize + length;
        if (size != m_fileSize) {
            qCInfo(lcVideo) << "PreDownloadIODevice: the segments hold" << size << "bytes, not" << m_fileSize
                            << "-- playing all of them";
            m_fileSize = size;
        }
        // The player reads the end early; the segment is decrypted already.
        device->seek(0);
        m_segmentDevice = std::move(device);
        m_currentSegment = segment;
        return;
    }
}

// The corrected size and the flag for a signalled failure both survive closing, so a reopened
// device does not emit readFailed a second time.
void PreDownloadIODevice::close()
{
    m_segmentDevice.reset();
    m_currentSegment = -1;
    QIODevice::close();
}

bool PreDownloadIODevice::openSegment(int segment)
{
    // Consecutive reads inside one segment reuse the open device instead of opening and decrypting
    // the file again.
    if (segment == m_currentSegment && m_segmentDevice && m_segmentDevice->isOpen())
        return true;
    const QString path = segmentPath(segment);
    auto device = std::make_unique<CryptFileIODevice>(path, m_key);
    if (device->open(QIODevice::ReadOnly)) {
        // The held segment is replaced only after the new one has opened, so a failure leaves the
        // previous one usable.
        m_segmentDevice = std::move(device);
        m_currentSegment = segment;
        return true;
    }
    qCWarning(lcVideo).noquote().nospace()
        << "PreDownloadIODevice: cannot open/decrypt segment " << segment << " — path \"" << path << "\""
        << " — the cached file is unreadable (corrupt / truncated / cloud-evicted)."
        << " The crypto layer's preceding \"bad decrypt\" warning has the low-level reason.";
    signalReadFailed(segment, QStringLiteral("segment %1 could not be opened").arg(segment));
    return false;
}

// Loops because a read may cross segment borders: 100 bytes at position 1048570 take 6 from
// segment 0 and 94 from the start of segment 1.
qint64 PreDownloadIODevice::readData(char* data, qint64 maxSize)
{
    const qint64 position = pos();
    if (position >= m_fileSize || maxSize < 1)
        return 0;
    qint64 total = 0;
    for (;;) {
        const qint64 at = position + total;
        if (at >= m_fileSize)
            return total;
        const int segment = int(at / segmentSize);
        const qint64 offset = at % segmentSize;
        if (!openSegment(segment))
            break;
        if (m_segmentDevice->pos() != offset && !m_segmentDevice->seek(offset)) {
            qCWarning(lcVideo) << "PreDownloadIODevice: seek to offset" << offset << "in segment" << segment
                               << "failed";
            // A segment whose content cannot be reached at this offset is as
            // unusable as one that reads nothing: the player must hear of it, or a
            // jump into an undecryptable segment would stall playback silently.
            signalReadFailed(segment, QStringLiteral("segment %1 seek to offset %2 failed (corrupt/undecryptable cache)")
                                          .arg(segment)
                                          .arg(offset));
            break;
        }
        // Each of the three limits is at least 1 here, so a read that returns nothing means a bad
        // segment, never the end of the video.
        const qint64 want = std::min({maxSize - total, segmentSize - offset, m_fileSize - at});
        const qint64 got = m_segmentDevice->read(data + total, want);
        if (got < 1) {
            if (!m_readFailedSignalled) {
                qCWarning(lcVideo).noquote().nospace()
                    << "PreDownloadIODevice: in-bounds read of segment " << segment << " (offset " << offset
                    << ", wanted " << want << " bytes) returned " << got
                    << " — the cached segment is unreadable (bad decrypt / corrupt / truncated).";
            }
            signalReadFailed(segment,
                             QStringLiteral("segment %1 read returned no data (corrupt/undecryptable cache)").arg(segment));
            break;
        }
        total += got;
        if (total >= maxSize)
            return total;
    }
    // Bytes gathered before a failure are still delivered, although readFailed has already gone
    // out; the next read starts at the bad segment and gets -1.
    return total > 0 ? total : -1;
}

// QIODevice declares this pure virtual, so even a read-only device must define it.
qint64 PreDownloadIODevice::writeData(const char*, qint64)
{
    return -1;
}

void PreDownloadIODevice::signalReadFailed(int segment, const QString& reason)
{
    if (m_readFailedSignalled)
        return;
    // Set before emitting, so a directly connected slot that reads from the device again cannot
    // trigger a second signal.
    m_readFailedSignalled = true;
    qCWarning(lcVideo) << "PreDownloadIODevice: signalling readFailed so VideoPlayer can fall back"
                       << "to streaming (P1a). segment=" << segment << "reason:" << reason;
    emit readFailed(segment, reason);
}

} // namespace velorin::video

#include "moc_predownloadiodevice.cpp"
