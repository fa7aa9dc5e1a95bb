#pragma once

#include "core/clock.h"

#include <QString>

#include <cstdint>

namespace velorin::util::time {

// "+ 1h02m05s", "- 1m05s", " 0m00s": a signed gap for the ranking list.
QString formatDurationWords(DurationType duration);
// "1:02:03", "12:34", " 1:05": a clock-style duration.
QString formatDurationTicks(DurationType duration);
// Whole seconds of "HH:mm:ss" or "mm:ss"; 0 for any other text.
std::int64_t parseClockTime(const QString& text);
// ISO 8601 with milliseconds to ticks since the epoch; 0 when the text is no date-time.
TimestampType isoDateTimeStringToTicks(const QString& text);
// Ticks since the epoch to "yyyy-MM-ddTHH:mm:ss.zzzZ" in UTC.
QString ticksToIsoDateTimeString(TimestampType timestamp);

} // namespace velorin::util::time
