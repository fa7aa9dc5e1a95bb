/*
 * Replaces the network side of a live link with a flag and a list: sendTextMessage() unwraps and
 * stores payloads while the flag is up, and a test reads them back from the list.
 */
#include "tests/support/scriptedliveclient.h"

namespace velorin::test {

ScriptedLiveClient::ScriptedLiveClient(QObject* parent) : VlNxLiveClient(parent) {}

void ScriptedLiveClient::setUp(bool up)
{
    m_up = up;
}

void ScriptedLiveClient::bringUp()
{
    // Set before the signal, so a message that a listener sends from its connected() handler is
    // already kept.
    m_up = true;
    emit connected();
}

void ScriptedLiveClient::bringDown()
{
    m_up = false;
    emit disconnected();
}

QStringList ScriptedLiveClient::sentTypes() const
{
    QStringList types;
    for (const auto& payload : m_sent) {
        types << payload.value(QLatin1String("type")).toString();
    }
    return types;
}

bool ScriptedLiveClient::sendTextMessage(const QJsonObject& textMessage)
{
    // Anything but a "live" envelope is a fault of the sender, which the test must see.
    if (textMessage.value(QLatin1String("type")).toString() != QLatin1String("live")) {
        m_sent.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("<not a live envelope>")}});
        return true;
    }
    if (m_up) {
        m_sent.append(textMessage.value(QLatin1String("payload")).toObject());
    }
    // A message dropped while the link is down also gives true, so the sender cannot tell.
    return true;
}

} // namespace velorin::test
