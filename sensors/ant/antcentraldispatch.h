#pragma once

#include "core/clock.h"
#include "model/cyclingphysics.h"
#include "sensors/ant/antlibrary.h"
#include "sensors/ant/antnetworkkey.h"
#include "sensors/antmessages.h"
#include "sensors/isensorhub.h"
#include "sensors/productinformation.h"
#include "sensors/readingbounds.h"
#include "sensors/sensorlogger.h"
#include "sensors/trainercontrol.h"

#include <QByteArray>
#include <QMap>

#include <cstdint>
#include <optional>
#include <set>

class SensorConfigurationSettings;

namespace velorin::ant {

class AntContinuousScanningChannelHandler;
class AntMessageDemuxer;
class AntSdkWrapper;
class ContinuousScanningSendChannel;

// The ANT+ side of the sensor hub.
class AbstractAntCentralDispatch : public sensor::AntTrainerControl {
    Q_OBJECT

public:
    explicit AbstractAntCentralDispatch(QObject* parent = nullptr);
};

// The whole ANT+ stack for the program's run: the stick, one scanning channel that
// hears every device, two send channels (one cued by every device, one by the paired
// trainer alone) and the demultiplexer with a handler per device. It keeps looking
// for a stick while none answers, sets the channels up whenever a stick is ready,
// relays the readings as hub signals, and takes the ride's trainer commands.
class ContinuousScanningAntCentralDispatch : public AbstractAntCentralDispatch {
    Q_OBJECT

public:
    static constexpr std::int64_t initializeRetryMs = 1000;

    // The channel numbers are read once, here, from the settings.
    explicit ContinuousScanningAntCentralDispatch(
        const SensorConfigurationSettings& settings, AntLibrary& library = programAntLibrary(),
        std::optional<AntNetworkKey> networkKey = antNetworkKeyFromBuildSettings(),
        sensor::SensorLogger& sensorLog = sensor::SensorLogger::instance(),
        const util::time::Clock& clock = util::time::currentClock(), QObject* parent = nullptr);
    ~ContinuousScanningAntCentralDispatch() override;

    bool isAntAdapterPresent() const;
    bool reannounceKnownSensors();
    bool hasFeCDevice(int deviceNumber) const override;

    // The trainer commands go here; the empty id while none is paired.
    const ChannelId& pairedChannelId() const { return m_pairedChannelId; }
    int initializationAttempts() const { return m_initializationAttempts; }
    std::uint8_t sendChannelNumber() const;
    std::uint8_t secondSendChannelNumber() const;

signals:
    void antAdapterPresentChanged();
    void feCDevicePairingFailure(int deviceNumber);
    void productInformationReceived(velorin::ant::ChannelId channelId,
                                    velorin::ant::ProductInformation productInformation);

public slots:
    void initialize();
    bool openScanningChannel();
    void closeAllChannels();
    void close();
    void pairWithDevice(int deviceNumber) override;
    void unpairFromDevice(int deviceNumber) override;
    void setWeight(int deviceNumber, double cyclistWeightInKilograms, double bikeWeightInKilograms) override;
    void setSlope(int deviceNumber, double slopeInPercent, velorin::model::crr rollingResistanceCoefficient,
                  double frontalArea) override;
    void setRoadSurface(int deviceNumber, velorin::model::RoadSurface roadSurface) override;
    void setTargetPower(int deviceNumber, double powerInWatts) override;
    void onAntSdkWrapperStateChanged();
    void onBroadcastMessageReceived(const velorin::ant::AntBroadcastMessage& message);
    void onExtendedAcknowledgedMessageToSend(velorin::ant::ChannelId channelId, QByteArray bytes);

private:
    struct Weights {
        double cyclist = 0.0;
        double bike = 0.0;
    };

    void onScanningChannelClosedPrematurely();
    void onSensorFound(int deviceNumber, velorin::ant::AntSensorType sensorType);
    void resetSendChannels();
    void pairIfNothingPaired(int deviceNumber);

    AntSdkWrapper* m_sdkWrapper;
    AntContinuousScanningChannelHandler* m_scanningChannelHandler;
    ContinuousScanningSendChannel* m_sendChannel;
    ContinuousScanningSendChannel* m_secondSendChannel;
    ChannelId m_pairedChannelId;
    AntMessageDemuxer* m_demuxer;
    sensor::ReadingGate m_readingGate;
    int m_initializationAttempts = 0;
    util::time::Timer* m_retryTimer;
    bool m_closed = false;
    // The last weights sent to each trainer: a trainer's handler made anew after the
    // devices were forgotten gets them, since the ride sends them only at its start.
    QMap<std::uint16_t, Weights> m_forwardedWeights;
    std::set<std::uint16_t> m_weightsToHandOver;
};

} // namespace velorin::ant
