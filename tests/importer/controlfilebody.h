#pragma once

#include "importer/vlrtfileparser.h"
#include "tests/importer/blockfilewriter.h"

#include <QByteArray>
#include <QList>

// Writes the body of a control file as the service seals it: a header, the track points,
// then the road-surface sections, every value as given, so a count may lie about the
// records that follow. The bytes the reader passes over are written as `unread`.
namespace velorin::test {

struct ControlFilePoint {
    qint32 latitude;    // 1e-7 degree
    qint32 longitude;   // 1e-7 degree
    qint32 altitude;    // cm
};

struct ControlFileSection {
    qint32 start;       // cm
    quint8 surface;
    quint16 crr;        // x 100000
    quint16 maxSpeed;   // 0.1 m/s
};

inline QByteArray controlFileHeader(quint32 points, quint32 sections, char unread = '\0', quint8 version = 1,
                                    quint32 magic = importer::VlrtFileParser::magic)
{
    QByteArray bytes;
    BlockFileWriter::appendUInt32(bytes, magic);
    bytes.append(char(version));
    bytes.append(3, unread);
    BlockFileWriter::appendUInt32(bytes, points);
    BlockFileWriter::appendUInt32(bytes, sections);
    bytes.append(4, unread);
    return bytes;
}

inline QByteArray controlFileBody(const QList<ControlFilePoint>& points, const QList<ControlFileSection>& sections = {},
                                  char unread = '\0')
{
    QByteArray bytes = controlFileHeader(quint32(points.size()), quint32(sections.size()), unread);
    bytes.reserve(bytes.size() + 12 * (points.size() + sections.size()));
    for (const ControlFilePoint& point : points) {
        BlockFileWriter::appendInt32(bytes, point.latitude);
        BlockFileWriter::appendInt32(bytes, point.longitude);
        BlockFileWriter::appendInt32(bytes, point.altitude);
    }
    for (const ControlFileSection& section : sections) {
        BlockFileWriter::appendInt32(bytes, section.start);
        bytes.append(char(section.surface));
        bytes.append(unread);
        BlockFileWriter::appendUInt16(bytes, section.crr);
        BlockFileWriter::appendUInt16(bytes, section.maxSpeed);
        bytes.append(2, unread);
    }
    return bytes;
}

} // namespace velorin::test
