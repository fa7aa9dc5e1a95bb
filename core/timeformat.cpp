/*
 * Converts between tick counts and text: durations for display, clock times to seconds, and ISO
 * date-times to timestamps and back. Fractions too small for the output are cut off, and text that
 * cannot be parsed gives zero.
 */
#include "core/timeformat.h"

#include <QTime>

namespace velorin::util::time {

QString formatDurationWords(DurationType duration)
{
    // Division cuts toward zero, so less than a second either way has no sign. 3725 seconds split
    // into 5 s, 2 min and 1 h: "+ 1h02m05s".
    std::int64_t s = duration.count() / ticksPerSecond;
    QString sign;
    if (s < 0) {
        sign = QStringLiteral("-");
        s = -s;
    } else if (s > 0) {
        sign = QStringLiteral("+");
    }
    const std::int64_t sec = s % 60;
    const std::int64_t min = ((s - sec) % 3600) / 60;
    const std::int64_t h = (s - 60 * min - sec) / 3600;
    if (h == 0)
        return QStringLiteral("%1 %2m%3s").arg(sign).arg(min).arg(sec, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 %2h%3m%4s")
        .arg(sign)
        .arg(h)
        .arg(min, 2, 10, QLatin1Char('0'))
        .arg(sec, 2, 10, QLatin1Char('0'));
}

QString formatDurationTicks(DurationType duration)
{
    constexpr std::int64_t ticksPerHour = 36'000'000'000;
    constexpr std::int64_t ticksPerMinute = 600'000'000;
    const std::int64_t ticks = duration.count();
    const std::int64_t h = ticks / ticksPerHour;
    const std::int64_t min = (ticks % ticksPerHour) / ticksPerMinute;
    const std::int64_t sec = ((ticks % ticksPerHour) % ticksPerMinute) / ticksPerSecond;
    if (h != 0) {
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(min, 2, 10, QLatin1Char('0'))
            .arg(sec, 2, 10, QLatin1Char('0'));
    }
    // Minutes are padded with a blank here, but with a zero once there are hours: 65 seconds give
    // " 1:05".
    return QStringLiteral("%1:%2").arg(min, 2, 10, QLatin1Char(' ')).arg(sec, 2, 10, QLatin1Char('0'));
}

std::int64_t parseClockTime(const QString& text)
{
    // The longer form is tried first; "12:34" fails it and is read as minutes and seconds, 754. A
    // result of 0 can mean midnight or unreadable text.
    QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(text, QStringLiteral("mm:ss"));
    if (!time.isValid())
        return 0;
    return time.msecsSinceStartOfDay() / 1000;
}

TimestampType isoDateTimeStringToTicks(const QString& text)
{
    // An offset in the text is applied by toUTC(); text without one is taken as local time.
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
    if (!dateTime.isValid())
        return TimestampType{};
    return timestampFromTicks(dateTime.toMSecsSinceEpoch() * ticksPerMillisecond);
}

QString ticksToIsoDateTimeString(TimestampType timestamp)
{
    // Ticks below a millisecond are lost, so a round trip through text can change the timestamp.
    const std::int64_t ms = toTicks(timestamp) / ticksPerMillisecond;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

} // namespace velorin::util::time
