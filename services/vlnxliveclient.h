#pragma once

#include <QJsonObject>
#include <QObject>

#include <chrono>

namespace velorin::network {

// The link to the live server as the live-session manager sees it: JSON objects out,
// "live" payloads in, the link's ups and downs and the server's clock offset. Every
// signal is emitted on the link's own thread.
class VlNxLiveClient : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~VlNxLiveClient() override;

signals:
    void connected();
    // The link closed, or an attempt ended without opening it.
    void disconnected();
    // Half the round trip of the last ping.
    void pingTimeChanged(std::chrono::milliseconds pingTime);
    // Server clock minus local clock, from the last time response.
    void serverTimeOffsetChanged(std::chrono::milliseconds serverTimeOffset);
    void liveMessageReceived(const QJsonObject& payload);

public slots:
    // True when the message was handed to the link, which drops it unless it is up;
    // false once the link has shut down.
    virtual bool sendTextMessage(const QJsonObject& textMessage) = 0;
};

} // namespace velorin::network
