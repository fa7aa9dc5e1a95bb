#pragma once

#include "core/clock.h"
#include "core/sensortables.h"
#include "sensors/antmessages.h"
#include "sensors/productinformation.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>

namespace velorin::ant {

// What every device profile shares: the device's channel id, who made it, and the
// request that asks the device for a data page. One handler follows one device for
// as long as the radio hears it; it is fed the device's broadcasts and the outcome
// of the acknowledged pages it asked to send, and nothing else.
class AntMessageHandler : public QObject {
    Q_OBJECT

public:
    // The first request and two re-requests after failures; a device that does not
    // take three requests will not take a fourth.
    static constexpr int maximumDataPageRequests = 3;

    explicit AntMessageHandler(const ChannelId& channelId, QObject* parent = nullptr,
                               const util::time::Clock& clock = util::time::currentClock());

    const ChannelId& channelId() const { return m_channelId; }
    int deviceNumber() const { return m_channelId.deviceNumber(); }
    AntSensorType deviceType() const { return AntSensorType(m_channelId.deviceType()); }
    const ProductInformation& productInformation() const { return m_productInformation; }

signals:
    // Once per handler: the first valid product information is final.
    void productInformationReceived(velorin::ant::ChannelId channelId,
                                    velorin::ant::ProductInformation productInformation);
    void sendAcknowledgedMessage(velorin::ant::ChannelId channelId, QByteArray byteArray);

public slots:
    // One broadcast of the device and the moment it was heard.
    virtual void handleBroadcastMessage(const velorin::ant::AntBroadcastMessage& message,
                                        velorin::util::time::TimestampType receiveTime);
    // The same, heard now.
    void handleBroadcastMessage(const velorin::ant::AntBroadcastMessage& message);
    virtual void onAcknowledgedMessageTransmitted(const velorin::ant::ExtendedAcknowledgedMessage& msg);
    virtual void onAcknowledgedMessageFailed(const velorin::ant::ExtendedAcknowledgedMessage& msg);

protected:
    const util::time::Clock& clock() const { return m_clock; }

    // Asks the device for a page, once in the handler's life whatever page is asked
    // for later: the profiles ask on every broadcast and rely on this to send one.
    void requestDataPage(std::uint8_t pageNumber);
    // True when the broadcast was a common page (80 or 81), which the caller then drops.
    bool handleCommonPage(const AntBroadcastMessage& message);
    // The legacy manufacturer page of the heart-rate, speed and cadence profiles.
    void handleBackgroundPage(const AntBroadcastMessage& message);
    void setProductInformation(const ProductInformation& productInformation);

private:
    int m_dataPageRequests = 0;
    const ChannelId m_channelId;
    ProductInformation m_productInformation;
    const util::time::Clock& m_clock;
};

} // namespace velorin::ant
