/*
 * Turns a successful reply's body into one JSON object and keeps it for the caller. handleSuccess
 * reads the body and hands it to the shared parse with the key and log prefix given at
 * construction; the derived replies differ only in those two, and their static parse applies the
 * same rules to a body without a reply.
 */
#include "services/jsonreplies.h"

#include "core/logging.h"
#include "services/replybody.h"

#include <QJsonParseError>

namespace velorin::network {

namespace {
constexpr char jsonWho[] = "JsonReply: unexpected response:";
constexpr char homeWho[] = "HomeReply: unexpected response:";
constexpr char postWho[] = "PostReply: unexpected response:";
} // namespace

// Only the pointers are kept, so both texts must outlive the reply; literals and the constants
// above do.
JsonObjectReply::JsonObjectReply(QNetworkReply* reply, const char* key, const char* who)
    : NetworkReply(reply)
    , m_key(key)
    , m_who(who)
{
}

QJsonObject JsonObjectReply::parse(const QByteArray& body, const char* key, const char* who)
{
    // An empty body is no object either; the parser's words then say nothing went wrong.
    QJsonParseError error{};
    error.error = QJsonParseError::NoError;
    QJsonDocument document;
    if (!body.isEmpty())
        document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcNetwork) << who << error.errorString();
        return {};
    }
    const QJsonObject object = document.object();
    // A key that is missing or holds no object gives the empty object without a warning. The key
    // may be empty but not null, as its first character is read here.
    return *key ? object.value(QLatin1String(key)).toObject() : object;
}

void JsonObjectReply::handleSuccess()
{
    m_json = parse(replybody::readAll(*this), m_key, m_who);
}

JsonReply::JsonReply(QNetworkReply* reply)
    : JsonObjectReply(reply, "", jsonWho)
{
}

QJsonObject JsonReply::parse(const QByteArray& body)
{
    return JsonObjectReply::parse(body, "", jsonWho);
}

HomeReply::HomeReply(QNetworkReply* reply)
    : JsonObjectReply(reply, "home", homeWho)
{
}

QJsonObject HomeReply::parse(const QByteArray& body)
{
    return JsonObjectReply::parse(body, "home", homeWho);
}

PostReply::PostReply(QNetworkReply* reply)
    : JsonObjectReply(reply, "post", postWho)
{
}

QJsonObject PostReply::parse(const QByteArray& body)
{
    return JsonObjectReply::parse(body, "post", postWho);
}

} // namespace velorin::network

#include "moc_jsonreplies.cpp"
