/*
 * Reads numbers out of JSON without ever failing: whatever does not fit the wanted type becomes 0.
 */
#include "model/livejson.h"

#include "core/numbertext.h"

#include <cmath>

namespace velorin::model::livejson {

int integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The fraction is refused before the conversion: 12.5 stops here, while 1e12 is whole and
    // falls to 0 only at the range check.
    if (number != std::trunc(number))
        return 0;
    return util::wholeNumber<int>(number).value_or(0);
}

std::int64_t id(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble())
        return util::wholeNumber<std::int64_t>(value.toDouble()).value_or(0);
    if (value.isString())
        return util::wholeNumberFromText<std::int64_t>(value.toString()).value_or(0);
    return 0;
}

} // namespace velorin::model::livejson
