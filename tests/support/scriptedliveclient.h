#pragma once

#include "services/vlnxliveclient.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace velorin::test {

// A live link without a network, for the tests of what sits on the link: it keeps every
// message handed to it while "up" and drops the others as the real link does; the test
// emits the link's signals itself (connected(), liveMessageReceived(...)).
class ScriptedLiveClient final : public network::VlNxLiveClient {
    Q_OBJECT

public:
    explicit ScriptedLiveClient(QObject* parent = nullptr);

    void setUp(bool up);
    // Brings the link up and tells the listeners.
    void bringUp();
    // Takes the link down and tells the listeners.
    void bringDown();
    void receive(const QJsonObject& payload) { emit liveMessageReceived(payload); }

    // The payloads of the "live" messages sent while up, in order.
    QList<QJsonObject> sentPayloads() const { return m_sent; }
    // Their "type" texts, in order.
    QStringList sentTypes() const;
    void clearSent() { m_sent.clear(); }

public slots:
    bool sendTextMessage(const QJsonObject& textMessage) override;

private:
    bool m_up = false;
    QList<QJsonObject> m_sent;
};

} // namespace velorin::test
