#pragma once

#include "core/numbertext.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

// Readers of the members of the service's workout objects. Durations and counts must be
// whole JSON numbers: a fraction or a string of digits is not silently rounded into a
// length the author never wrote.
namespace velorin::importer::jsonworkout {

// A JSON number with a whole value inside the 32-bit range; nothing for anything else.
inline std::optional<std::int32_t> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    return util::wholeNumber<std::int32_t>(number);
}

inline std::int32_t wholeNumber(const QJsonObject& object, const char* key, std::int32_t fallback = 0)
{
    return wholeNumber(object.value(QLatin1String(key))).value_or(fallback);
}

// A JSON number as it stands, 0 for anything else.
inline double number(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toDouble() : 0.0;
}

inline QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace velorin::importer::jsonworkout
