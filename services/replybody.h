#pragma once

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/networkreply.h"
#include "core/numbertext.h"
#include "core/refusedvalues.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

// What every reply reader of this room needs: the body of a finished transfer, the
// top-level object of a JSON answer and the readers of its fields.
namespace velorin::network::replybody {

// No answer of the service's is longer: the catalogue of its thousands of rides takes a few
// megabytes. A longer body is read as none, which its reader takes for an answer it cannot read,
// and said once: parsing the 70 MB of a hundred thousand entries kept the GUI thread for seconds.
inline constexpr qint64 longestAnswer = 8 * 1024 * 1024;

// Everything that remains of the wrapped transfer's body, when it is an answer's length.
inline QByteArray readAll(NetworkReply& reply)
{
    QNetworkReply* transfer = reply.reply();
    if (!transfer)
        return {};
    if (transfer->bytesAvailable() > longestAnswer) {
        util::logRefusedOnce(lcNetwork(), "answer beyond any the service gives",
                             QStringLiteral("%1 bytes from %2").arg(transfer->bytesAvailable()).arg(urlForLog(transfer->url())));
        return {};
    }
    return transfer->readAll();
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
    return value.isDouble() ? util::wholeNumber<std::int32_t>(value.toDouble()).value_or(0) : 0;
}

// The readers of one field of a reply's object; a missing field or one of another type
// reads as the empty value.
inline QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

inline std::int32_t number(const QJsonObject& object, const char* key)
{
    return toInt(object.value(QLatin1String(key)));
}

inline double realNumber(const QJsonObject& object, const char* key, double fallback = 0.0)
{
    return object.value(QLatin1String(key)).toDouble(fallback);
}

inline QJsonArray array(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toArray();
}

// The array under the key of an answer's top-level object; empty when there was no object.
inline QJsonArray array(const std::optional<QJsonObject>& object, const char* key)
{
    return object ? array(*object, key) : QJsonArray();
}

} // namespace velorin::network::replybody
