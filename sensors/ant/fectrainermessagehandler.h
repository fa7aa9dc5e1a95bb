#pragma once

#include "model/cyclingphysics.h"
#include "sensors/ant/antmessagehandler.h"

#include <cstdint>
#include <optional>
#include <set>

namespace velorin::ant {

// One ANT+ FE-C smart trainer: its power and cadence, and the ride's settings and
// resistance sent to it as acknowledged pages. In simulation mode the trainer gets
// the rider's and bicycle's weight, the wind resistance and the track resistance
// (grade and rolling resistance); in target-power mode the power to hold; trainers
// of the two makers that know it also get the road surface. A trainer forgets
// nothing we do not send again, so every failed page is sent anew with the values
// of now, and a trainer heard again after a silence is configured afresh.
class FeCTrainerMessageHandler : public AntMessageHandler {
    Q_OBJECT

public:
    static constexpr std::int64_t resendIntervalMs = 10001;
    static constexpr std::int64_t resistanceRefreshMs = 10000;
    static constexpr std::int64_t capabilitiesWaitMs = 2000;
    // A trainer answers a request three times; answers within this span are one.
    static constexpr std::int64_t capabilitiesRepeatMs = 10000;
    static constexpr std::int64_t roadSurfaceRefreshMs = 30000;
    static constexpr std::int64_t silenceMs = 5000;
    static constexpr double defaultUserWeight = 75.0;
    static constexpr double defaultBikeWeight = 8.0;
    static constexpr double defaultFrontalArea = 0.58;
    static constexpr int tacxManufacturerId = 89;
    static constexpr int garminManufacturerId = 1;

    explicit FeCTrainerMessageHandler(const ChannelId& channelId, QObject* parent = nullptr,
                                      const util::time::Clock& clock = util::time::currentClock());

    bool isPaired() const { return m_paired; }
    bool hasCapabilities() const { return m_capabilitiesReceived; }
    bool supportsRoadSurface() const;
    // Nothing more goes out and no timer runs: for a handler being forgotten.
    void stop();

    using AntMessageHandler::handleBroadcastMessage;
    void handleBroadcastMessage(const AntBroadcastMessage& message, util::time::TimestampType receiveTime) override;
    void onAcknowledgedMessageTransmitted(const ExtendedAcknowledgedMessage& msg) override;
    void onAcknowledgedMessageFailed(const ExtendedAcknowledgedMessage& msg) override;

signals:
    void powerReceived(int deviceNumber, velorin::ant::AntSensorType antSensorType, int powerWatts);
    void cadenceReceived(int deviceNumber, velorin::ant::AntSensorType antSensorType, int cadence);

public slots:
    void startPairing();
    void unpair();
    void setWeight(double cyclistWeightInKilograms, double bikeWeightInKilograms);
    void setSlope(double slope, velorin::model::crr rollingResistanceCoefficient, double frontalArea);
    void setRoadSurface(velorin::model::RoadSurface roadSurface);
    void setTargetPower(double targetPower);
    void onResendResistanceTimeout();
    void onCapabilitiesRequestTimeout();
    void onProductInformationReceived(velorin::ant::ChannelId channelId,
                                      velorin::ant::ProductInformation productInformation);

private:
    util::time::DurationType now() const { return clock().steadyNow(); }
    void send(const QByteArray& page);
    void requestCapabilities();
    void sendInitialConfiguration();
    void sendTargetPower();
    void sendTrackResistance();
    void sendUserConfiguration();
    void sendRoadSurface();
    void renewPairing();
    void onTrainerMessage();
    void handleTrainerData(const AntBroadcastMessage& message);
    void onCapabilitiesReceived(const AntBroadcastMessage& message);
    void logUnhandledPage(std::uint8_t pageNumber);

    bool m_paired = false;
    util::time::Timer* m_resendTimer;
    util::time::DurationType m_lastResistanceTime;
    util::time::Timer* m_capabilitiesTimer;
    bool m_capabilitiesReceived = false;
    // Empty: never. A steady clock may start near zero, where a zero time would
    // read as "just now" and swallow the first answer or road surface.
    std::optional<util::time::DurationType> m_lastCapabilitiesTime;
    util::time::DurationType m_lastMessageTime;
    std::optional<util::time::DurationType> m_lastRoadSurfaceTime;
    bool m_targetPowerMode = false;
    double m_userWeight = defaultUserWeight;
    double m_bikeWeight = defaultBikeWeight;
    double m_slope = 0.0;
    model::crr m_rollingResistance = model::defaultCrr();
    double m_frontalArea = defaultFrontalArea;
    model::RoadSurface m_roadSurface = model::RoadSurface::ASPHALT;
    double m_targetPower = 0.0;
    int m_consecutiveFailures = 0;
    std::set<std::uint8_t> m_loggedUnhandledPages;
    bool m_stopped = false;
};

} // namespace velorin::ant
