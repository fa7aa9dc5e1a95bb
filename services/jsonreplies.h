#pragma once

#include "core/networkreply.h"

#include <QJsonObject>

// Replies for callers that want nothing but the answer's JSON object.
namespace velorin::network {

// The whole top-level object.
class JsonReply : public NetworkReply {
    Q_OBJECT
public:
    explicit JsonReply(QNetworkReply* reply);
    const QJsonObject& json() const { return m_json; }

    // An answer that is no JSON object is logged and gives the empty object.
    static QJsonObject parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    QJsonObject m_json;
};

// The object under "home".
class HomeReply : public NetworkReply {
    Q_OBJECT
public:
    explicit HomeReply(QNetworkReply* reply);
    const QJsonObject& json() const { return m_json; }

    static QJsonObject parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    QJsonObject m_json;
};

// The object under "post".
class PostReply : public NetworkReply {
    Q_OBJECT
public:
    explicit PostReply(QNetworkReply* reply);
    const QJsonObject& json() const { return m_json; }

    static QJsonObject parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    QJsonObject m_json;
};

} // namespace velorin::network
