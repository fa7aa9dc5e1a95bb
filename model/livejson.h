#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>

// Field readers shared by the records of the live protocol.
namespace velorin::model::livejson {

// A whole JSON number that fits an int; anything else (missing, text, 12.5, 1e12) is 0.
int integer(const QJsonValue& value);

inline int integer(const QJsonObject& object, const char* key)
{
    return integer(object.value(QLatin1String(key)));
}

// A 64-bit id: a number cut toward zero, or decimal text; 0 when missing, out of range
// or anything else.
std::int64_t id(const QJsonObject& object, const char* key);

} // namespace velorin::model::livejson
