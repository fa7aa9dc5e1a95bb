#pragma once

#include "core/networkreply.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <optional>

// What every reply reader of this room needs: the body of a finished transfer and the
// top-level object of a JSON answer.
namespace velorin::network::replybody {

// Everything that remains of the wrapped transfer's body.
inline QByteArray readAll(NetworkReply& reply)
{
    return reply.reply() ? reply.reply()->readAll() : QByteArray();
}

// The answer's top-level object, or nothing when the body is no JSON object. An empty
// body is no object either, and no parse error.
inline std::optional<QJsonObject> topLevelObject(const QByteArray& body)
{
    if (body.isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// A JSON number cut towards zero to 32 bits; anything else (and anything out of range) is 0.
inline std::int32_t toInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!(number > -2147483649.0 && number < 2147483648.0))
        return 0;
    return std::int32_t(number);
}

} // namespace velorin::network::replybody
