#include "services/jsonreplies.h"

#include "core/logging.h"
#include "services/replybody.h"

#include <QJsonParseError>

namespace velorin::network {

namespace {

// The top-level object; anything else is logged with the parser's own words, which for
// an empty body say that nothing went wrong.
QJsonObject objectOrWarn(const QByteArray& body, const char* who)
{
    QJsonParseError error{};
    error.error = QJsonParseError::NoError;
    QJsonDocument document;
    if (!body.isEmpty())
        document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcNetwork) << who << error.errorString();
        return {};
    }
    return document.object();
}

} // namespace

JsonReply::JsonReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

QJsonObject JsonReply::parse(const QByteArray& body)
{
    return objectOrWarn(body, "JsonReply: unexpected response:");
}

void JsonReply::handleSuccess()
{
    m_json = parse(replybody::readAll(*this));
}

HomeReply::HomeReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

QJsonObject HomeReply::parse(const QByteArray& body)
{
    return objectOrWarn(body, "HomeReply: unexpected response:").value(QLatin1String("home")).toObject();
}

void HomeReply::handleSuccess()
{
    m_json = parse(replybody::readAll(*this));
}

PostReply::PostReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

QJsonObject PostReply::parse(const QByteArray& body)
{
    return objectOrWarn(body, "PostReply: unexpected response:").value(QLatin1String("post")).toObject();
}

void PostReply::handleSuccess()
{
    m_json = parse(replybody::readAll(*this));
}

} // namespace velorin::network

#include "moc_jsonreplies.cpp"
