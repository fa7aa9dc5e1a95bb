#pragma once

// Streamed videos for the segment tests, made in code: their bytes, their segment hash
// lists, and the segment a range request asks for.

#include "tests/support/fakehttpserver.h"
#include "video/videosegmentdownloader.h"
#include "video/videosegmenthashchecker.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace velorin::test {

// Bytes that no codec would compress, the same for the same seed.
inline QByteArray videoBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    const qint64 words = size / 4;
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), words);
    for (qint64 i = words * 4; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// The SHA-1 of every segment of the content, the last one short.
inline QStringList segmentHashes(const QByteArray& content)
{
    const qint64 segment = video::VideoSegmentDownloader::segmentSize();
    QStringList hashes;
    for (qint64 offset = 0; offset < content.size(); offset += segment)
        hashes.append(video::VideoSegmentHashChecker::sha1Hex(content.mid(offset, segment)));
    return hashes;
}

// A hash file as the content server sends it: {"hashes": [...]}, compact.
inline QByteArray hashDocument(const QStringList& hashes)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("hashes"), QJsonArray::fromStringList(hashes)}})
        .toJson(QJsonDocument::Compact);
}

// The segment a range request asks for; -1 for the one-byte size probe, -2 for a request
// without a closed range.
inline int requestedSegment(const HttpRequestRecord& request)
{
    const QByteArray range = request.header("range");
    if (range == "bytes=0-0")
        return -1;
    static const QRegularExpression pattern(QStringLiteral("^bytes=(\\d+)-(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(range));
    return match.hasMatch() ? int(match.captured(1).toLongLong() / video::VideoSegmentDownloader::segmentSize()) : -2;
}

} // namespace velorin::test
