#include "model/livejson.h"

#include "core/numbertext.h"

namespace velorin::model::livejson {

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
