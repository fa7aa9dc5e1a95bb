/*
 * Spells out the auto-save file by hand, so that tests can compare the program's output with it or
 * feed the program files cut and altered at will. AutoSaveBytes appends to one buffer and returns
 * itself from each call, so a chain of calls must follow the file's own order: header first, then
 * records. The free functions supply predictable samples and read results back.
 */
#pragma once

#include "model/activityfile.h"
#include "model/activitysample.h"
#include "model/reallifevideo.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace velorin::test {

// The auto-save file spelled out byte by byte, independent of the stream the program
// writes it with, so a test sees the layout itself.
struct AutoSaveBytes {
    QByteArray data;

    AutoSaveBytes& u32(quint32 value)
    {
        const quint32 big = qToBigEndian(value);
        data.append(reinterpret_cast<const char*>(&big), 4);
        return *this;
    }
    AutoSaveBytes& i32(qint32 value) { return u32(quint32(value)); }
    AutoSaveBytes& i64(qint64 value)
    {
        const quint64 big = qToBigEndian(quint64(value));
        data.append(reinterpret_cast<const char*>(&big), 8);
        return *this;
    }
    AutoSaveBytes& f64(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, 8);
        return i64(qint64(bits));
    }
    AutoSaveBytes& i8(qint8 value)
    {
        data.append(char(value));
        return *this;
    }
    // The length counts bytes, not characters: "Whole" gives 10, followed by its UTF-16 units with
    // the high byte first.
    AutoSaveBytes& text(const QString& value)
    {
        u32(quint32(value.size() * 2));
        for (QChar c : value)
            data.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return *this;
    }
    // Takes date and time as they stand, so the value must already be in UTC.
    AutoSaveBytes& utcDateTime(const QDateTime& value)
    {
        return i64(value.date().toJulianDay()).u32(quint32(value.time().msecsSinceStartOfDay())).i8(1);
    }
    AutoSaveBytes& header(const QString& route, const QString& course, const QDateTime& start, qint32 version = 2)
    {
        return u32(0xC4C1FA51u).i32(version).text(route).text(course).utcDateTime(start);
    }
    // The order of the calls is the layout: 8 + 3 * 8 + 3 * 4 + 4 * 8 + 4 = 80 bytes a record,
    // which a test holds against recordSize.
    AutoSaveBytes& record(const model::ActivitySample& s)
    {
        const GeoPosition& p = s.geoPosition();
        return i64(s.timeMs())
            .f64(s.distanceTravelled())
            .f64(s.speed())
            .f64(s.altitude())
            .i32(s.power())
            .i32(s.cadence())
            .i32(s.heartRate())
            .f64(p.latitude())
            .f64(p.longitude())
            .f64(p.altitude())
            .f64(p.bearing())
            .i32(s.type());
    }
};

// A riding sample whose every field differs and follows from its second.
inline model::ActivitySample autoSaveSample(int second, int type = model::ActivitySample::RIDING)
{
    // Second 3 gives 3000 ms, a distance of 24.75, power 203, cadence 83 and heart rate 123, so
    // swapped fields would show in a comparison.
    return model::ActivitySample::atTime(second * 1000)
        .setType(type)
        .setDistanceTravelled(8.25 * second)
        .setSpeed(8.25)
        .setAltitude(100.5 + second)
        .setPower(200 + second)
        .setCadence(80 + second % 10)
        .setHeartRate(120 + second % 30)
        .setGeoPosition(GeoPosition(8.25 * second, 45.5, QGeoCoordinate(47.25 + second * 1e-5, 8.5, 100.5 + second)));
}

// A route of the rider's own, known by its name alone.
inline RealLifeVideo localRoute(const QString& name)
{
    return RealLifeVideo(RideInformation(QStringLiteral("route.gpx"), name, QString(), RideTypeGpx), {}, {}, {},
                         Profile(), {}, {}, {});
}

// A missing file and an empty one both give an empty array.
inline QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QList<qint64> sampleTimes(const ActivityFile& activity)
{
    QList<qint64> times;
    for (const model::ActivitySample& sample : activity.allSamples())
        times.append(sample.timeMs());
    return times;
}

} // namespace velorin::test
