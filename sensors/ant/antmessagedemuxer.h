#pragma once

#include "core/clock.h"
#include "core/sensortables.h"
#include "model/cyclingphysics.h"
#include "sensors/antmessages.h"
#include "sensors/productinformation.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>

#include <cstdint>
#include <functional>
#include <set>

namespace velorin::ant {

class AntMessageHandler;
class AntHeartRateMessageHandler;
class AntPowerMessageHandler;
class AntSpeedAndCadenceMessageHandler;
class FeCTrainerMessageHandler;

// Keeps one profile handler for every ANT+ device heard on the scanning channel:
// made on the device's first broadcast, fed every later one, reached by the outcome
// of the pages it asked to send, and for trainers by the ride's commands. The
// handlers' signals come out under the demultiplexer's name, with the device number
// saying which device spoke; nothing is filtered or chosen among devices here.
class AntMessageDemuxer : public QObject {
    Q_OBJECT

public:
    explicit AntMessageDemuxer(QObject* parent = nullptr,
                               const util::time::Clock& clock = util::time::currentClock());

    bool pairWithFeCDevice(int deviceNumber);
    bool unpairFromFeCDevice(int deviceNumber);
    // The trainer's whole channel id; the empty id for a trainer not heard.
    ChannelId feCChannelId(int deviceNumber) const;
    bool hasFeCDevice(int deviceNumber) const;
    void reannounceKnownSensors();

signals:
    void productInformationReceived(velorin::ant::ChannelId channelId,
                                    velorin::ant::ProductInformation productInformation);
    void sendAcknowledgedMessage(velorin::ant::ChannelId channelId, QByteArray byteArray);
    void heartRateReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int heartRateBpm);
    void rrIntervalReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int rrMs);
    void powerReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int powerWatts);
    void cadenceReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int cadenceRpm);
    void pedalBalanceReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int leftPercent);
    void wheelSpeedReceived(int deviceNumber, velorin::ant::AntSensorType sensorType, int wheelSpeedRpm);
    void sensorFound(int deviceNumber, velorin::ant::AntSensorType sensorType);
    void sensorOfUnknownTypeFound(int deviceNumber, int sensorType);

public slots:
    // Forgets every device. The forgotten handlers are cut off, stopped and deleted:
    // none of them may go on commanding a trainer beside its successor.
    void reset();
    void onBroadcastMessageReceived(const velorin::ant::AntBroadcastMessage& message);
    void onAcknowledgedMessageTransmitted(velorin::ant::ChannelId channelId,
                                          velorin::ant::ExtendedAcknowledgedMessage message);
    void onAcknowledgedMessageFailed(velorin::ant::ChannelId channelId,
                                     velorin::ant::ExtendedAcknowledgedMessage message);
    void setFeCWeight(int deviceNumber, double cyclistWeightInKilograms, double bikeWeightInKilograms);
    void setFeCSlope(int deviceNumber, double slopeInPercent, velorin::model::crr rollingResistanceCoefficient,
                     double frontalArea);
    void setFeCTargetPower(int deviceNumber, double targetPower);
    void setFeCRoadSurface(int deviceNumber, velorin::model::RoadSurface roadSurface);
    void onSendAcknowledgedMessage(velorin::ant::ChannelId channelId, QByteArray byteArray);

private:
    template<typename Handler>
    Handler* handlerFor(QMap<std::uint16_t, Handler*>& family, const AntBroadcastMessage& message,
                        const char* detectedText);
    void adopt(AntMessageHandler* handler);
    void announce(int deviceNumber, std::uint8_t deviceType);
    void onUnknownType(const ChannelId& channelId);
    AntMessageHandler* handlerWithChannelId(const ChannelId& channelId) const;
    bool withFeCHandler(int deviceNumber, const std::function<void(FeCTrainerMessageHandler&)>& command);

    const util::time::Clock& m_clock;
    QMap<std::uint16_t, AntHeartRateMessageHandler*> m_heartRateHandlers;
    QMap<std::uint16_t, AntPowerMessageHandler*> m_powerHandlers;
    QMap<std::uint16_t, AntSpeedAndCadenceMessageHandler*> m_speedAndCadenceHandlers;
    QMap<std::uint16_t, FeCTrainerMessageHandler*> m_feCHandlers;
    std::set<ChannelId> m_unknownSensors;
    QList<AntMessageHandler*> m_handlers;
};

} // namespace velorin::ant
