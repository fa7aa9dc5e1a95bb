#pragma once

#include "core/networkreply.h"

#include <QJsonObject>

// Replies for callers that want nothing but the answer's JSON object.
namespace velorin::network {

// Keeps the answer's top-level object, or the object under one of its keys; an answer
// that is no JSON object is logged and keeps the empty object.
class JsonObjectReply : public NetworkReply {
    Q_OBJECT
public:
    const QJsonObject& json() const { return m_json; }

protected:
    // An empty key keeps the whole object; who names the reply in the warning.
    JsonObjectReply(QNetworkReply* reply, const char* key, const char* who);
    static QJsonObject parse(const QByteArray& body, const char* key, const char* who);
    void handleSuccess() override;

private:
    const char* m_key;
    const char* m_who;
    QJsonObject m_json;
};

// The whole top-level object.
class JsonReply : public JsonObjectReply {
    Q_OBJECT
public:
    explicit JsonReply(QNetworkReply* reply);
    static QJsonObject parse(const QByteArray& body);
};

// The object under "home".
class HomeReply : public JsonObjectReply {
    Q_OBJECT
public:
    explicit HomeReply(QNetworkReply* reply);
    static QJsonObject parse(const QByteArray& body);
};

// The object under "post".
class PostReply : public JsonObjectReply {
    Q_OBJECT
public:
    explicit PostReply(QNetworkReply* reply);
    static QJsonObject parse(const QByteArray& body);
};

} // namespace velorin::network
