#include "sensors/ant/antpowermessagehandler.h"

#include "core/logging.h"
#include "sensors/ant/antarithmetic.h"
#include "sensors/ant/antcommonpages.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace velorin::ant {

namespace {

using namespace std::chrono_literals;

// A page kind that has not been heard for this long no longer counts: the meter
// stopped sending it, and its counters are too old to difference.
constexpr util::time::DurationType pageLifetime = 15s;
// Zero-offset messages further apart than this belong to different calibrations.
constexpr util::time::DurationType calibrationSampleGap = 3s;
// After an accepted offset the meter goes on sending calibration messages for a
// while; they are not a new calibration.
constexpr util::time::DurationType calibrationQuietTime = 10s;
constexpr double ctfMaximumDeviationHz = 4.0;

constexpr std::uint8_t notAvailable = 0xff;
constexpr std::uint8_t rightPedalFlag = 0x80;
constexpr std::uint8_t pedalPercentMask = 0x7f;

constexpr double pi = 3.14159;
// Periods count 1/2048 s: revolutions per minute = n × 60 × 2048 / period.
constexpr double periodTicksPerMinute = 60.0 * 2048.0;
// Torque counts 1/32 N·m.
constexpr double torqueTicksPerNewtonMetre = 32.0;
// CTF time stamps count 1/2000 s.
constexpr double ctfSecondsPerTick = 0.0005;

std::uint16_t bigEndianAt(const AntBroadcastMessage& message, int index)
{
    return std::uint16_t((message.byteAt(index) << 8) | message.byteAt(index + 1));
}

bool eventCountChanged(const PowerPageRecord& record, const AntBroadcastMessage& message)
{
    return record.isHeld() && record.message.byteAt(1) != message.byteAt(1);
}

struct TorqueRevolutions {
    double revolutionsPerMinute = 0.0;
    double powerWatts = 0.0;
};

// Speed and power between two torque pages (wheel or crank); nothing when the period
// did not move, since then neither has a meaning.
std::optional<TorqueRevolutions> torqueRevolutions(const AntBroadcastMessage& previous,
                                                   const AntBroadcastMessage& message)
{
    const int events = rollingDifference(message.byteAt(1), previous.byteAt(1));
    const int periodTicks = rollingDifference(message.ushortAt(4), previous.ushortAt(4));
    const int torqueTicks = rollingDifference(message.ushortAt(6), previous.ushortAt(6));
    if (periodTicks == 0)
        return std::nullopt;
    const double speed = events * periodTicksPerMinute / periodTicks;
    const double power = torqueTicks / (events * torqueTicksPerNewtonMetre) * pi * speed / 30.0;
    return TorqueRevolutions{speed, power};
}

} // namespace

AntPowerMessageHandler::AntPowerMessageHandler(const ChannelId& channelId, QObject* parent,
                                               const util::time::Clock& clock)
    : AntMessageHandler(channelId, parent, clock)
{
}

void AntPowerMessageHandler::handleBroadcastMessage(const AntBroadcastMessage& message,
                                                    util::time::TimestampType receiveTime)
{
    requestDataPage(manufacturerInformationPage);
    if (!message.isValid()) {
        qCDebug(lcAnt) << "Received an invalid power message with power" << message.ushortAt(6) << "and cadence"
                       << int(message.byteAt(3));
        return;
    }
    forgetStalePages(receiveTime);
    switch (message.pageNumber()) {
    case powerOnlyPage:
        handlePowerOnlyPage(message, receiveTime);
        break;
    case wheelTorquePage:
        handleTorquePage(m_lastWheelTorquePage, message, receiveTime);
        break;
    case crankTorquePage:
        handleTorquePage(m_lastCrankTorquePage, message, receiveTime);
        break;
    case crankTorqueFrequencyPage:
        handleCtfPage(message, receiveTime);
        break;
    case calibrationPage:
        if (message.byteAt(1) == ctfDefinedCalibration && message.byteAt(2) == ctfZeroOffset)
            handleCtfCalibration(bigEndianAt(message, 6), receiveTime);
        break;
    default:
        handleCommonPage(message);
        break;
    }
}

void AntPowerMessageHandler::forgetStalePages(util::time::TimestampType receiveTime)
{
    for (PowerPageRecord* record : {&m_lastPowerOnlyPage, &m_lastWheelTorquePage, &m_lastCrankTorquePage, &m_lastCtfPage}) {
        if (record->isHeld() && record->receiveTime + pageLifetime < receiveTime)
            *record = PowerPageRecord{};
    }
}

bool AntPowerMessageHandler::hasTorquePages() const
{
    return m_lastWheelTorquePage.isHeld() || m_lastCrankTorquePage.isHeld();
}

void AntPowerMessageHandler::handlePowerOnlyPage(const AntBroadcastMessage& message,
                                                 util::time::TimestampType receiveTime)
{
    // A resting crank makes the meter repeat its last page: no new event, no value,
    // not even 0 W.
    if (eventCountChanged(m_lastPowerOnlyPage, message)) {
        const std::uint8_t pedalPower = message.byteAt(2);
        const int percent = pedalPower & pedalPercentMask;
        // Only a right-pedal share says anything about the left leg.
        if (pedalPower != notAvailable && (pedalPower & rightPedalFlag) != 0 && percent <= 100)
            emit pedalBalanceReceived(deviceNumber(), deviceType(), 100 - percent);
        if (!hasTorquePages()) {
            if (message.byteAt(3) != notAvailable)
                emit cadenceReceived(deviceNumber(), deviceType(), message.byteAt(3));
            emit powerReceived(deviceNumber(), deviceType(), message.ushortAt(6));
        }
    }
    m_lastPowerOnlyPage = {message, receiveTime};
}

void AntPowerMessageHandler::handleTorquePage(PowerPageRecord& lastPage, const AntBroadcastMessage& message,
                                              util::time::TimestampType receiveTime)
{
    if (eventCountChanged(lastPage, message)) {
        if (const auto revolutions = torqueRevolutions(lastPage.message, message)) {
            // Without an instantaneous cadence the crank's own period gives it; a
            // wheel's period is no cadence.
            const bool cadenceSent = message.byteAt(3) != notAvailable;
            const bool crank = message.pageNumber() == crankTorquePage;
            if (cadenceSent)
                emit cadenceReceived(deviceNumber(), deviceType(), message.byteAt(3));
            else if (const auto cadence = roundedToInt(revolutions->revolutionsPerMinute); crank && cadence)
                emit cadenceReceived(deviceNumber(), deviceType(), *cadence);
            if (const auto power = roundedToInt(revolutions->powerWatts))
                emit powerReceived(deviceNumber(), deviceType(), *power);
        }
    }
    lastPage = {message, receiveTime};
}

void AntPowerMessageHandler::handleCtfPage(const AntBroadcastMessage& message, util::time::TimestampType receiveTime)
{
    // A CTF meter that also sends power-only pages has computed the power itself.
    if (!m_lastPowerOnlyPage.isHeld() && eventCountChanged(m_lastCtfPage, message)) {
        const AntBroadcastMessage& previous = m_lastCtfPage.message;
        const int events = rollingDifference(message.byteAt(1), previous.byteAt(1));
        const int timeTicks = rollingDifference(bigEndianAt(message, 4), bigEndianAt(previous, 4));
        const int torqueTicks = rollingDifference(bigEndianAt(message, 6), bigEndianAt(previous, 6));
        const std::uint16_t slope = bigEndianAt(message, 2);
        // Without time between the pages, or without a slope, there is no torque.
        if (timeTicks != 0 && slope != 0) {
            const double elapsed = timeTicks * ctfSecondsPerTick;
            const std::optional<int> cadence = roundedToInt(60.0 / (elapsed / events));
            const double torqueFrequency = torqueTicks == 0 ? 0.0 : 1.0 / (elapsed / torqueTicks);
            const double torque = (torqueFrequency - m_ctfOffset) / (slope * 0.1);
            if (cadence) {
                if (const auto power = roundedToInt(std::max(0.0, torque) * *cadence * pi / 30.0))
                    emit powerReceived(deviceNumber(), AntSensorType::Power, *power);
                emit cadenceReceived(deviceNumber(), AntSensorType::Power, *cadence);
            }
        }
    }
    m_lastCtfPage = {message, receiveTime};
}

void AntPowerMessageHandler::handleCtfCalibration(std::uint16_t offset, util::time::TimestampType receiveTime)
{
    if (receiveTime - m_lastCtfCalibrationTime > calibrationSampleGap)
        m_ctfOffsetSamples.clear();
    m_lastCtfCalibrationTime = receiveTime;
    if (receiveTime - m_ctfOffsetAcceptedTime <= calibrationQuietTime)
        return;
    m_ctfOffsetSamples.enqueue(offset);
    if (m_ctfOffsetSamples.size() > ctfOffsetSampleCount)
        m_ctfOffsetSamples.dequeue();
    if (m_ctfOffsetSamples.size() == ctfOffsetSampleCount)
        evaluateCtfOffsetSamples(receiveTime);
}

void AntPowerMessageHandler::evaluateCtfOffsetSamples(util::time::TimestampType receiveTime)
{
    double sum = 0.0;
    for (const std::uint16_t sample : std::as_const(m_ctfOffsetSamples))
        sum += sample;
    const double mean = sum / ctfOffsetSampleCount;
    double squares = 0.0;
    for (const std::uint16_t sample : std::as_const(m_ctfOffsetSamples))
        squares += (sample - mean) * (sample - mean);
    const double deviation = std::sqrt(squares / ctfOffsetSampleCount);
    // A steady offset is a calibration; a scattered one waits for the next sample.
    if (deviation >= ctfMaximumDeviationHz)
        return;
    m_ctfOffset = std::uint16_t(std::round(mean));
    m_ctfOffsetSamples.clear();
    m_ctfOffsetAcceptedTime = receiveTime;
    emit ctfOffsetChanged(m_ctfOffset);
}

} // namespace velorin::ant

#include "moc_antpowermessagehandler.cpp"
