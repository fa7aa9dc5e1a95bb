#pragma once

#include "sensors/ant/antmessagehandler.h"
#include "tests/support/manualclock.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <utility>

// Data pages built in the tests from the ANT+ profiles' layouts, and a recorder that
// writes what a profile handler signalled as lines of text, so a table row can say
// in a few words what a sequence of pages must give.
namespace velorin::test {

inline ant::AntBroadcastMessage antPage(ant::ChannelId channelId, std::initializer_list<int> bytes)
{
    ant::AntBroadcastMessage::Payload payload{};
    std::size_t index = 0;
    for (const int byte : bytes)
        payload.at(index++) = std::uint8_t(byte);
    return {channelId, payload};
}

inline int lowByte(int value)
{
    return value & 0xff;
}

inline int highByte(int value)
{
    return (value >> 8) & 0xff;
}

// Common page 80.
inline ant::AntBroadcastMessage manufacturerPage(ant::ChannelId channelId, int manufacturerId, int modelNumber)
{
    return antPage(channelId, {80, 0xff, 0xff, 1, lowByte(manufacturerId), highByte(manufacturerId),
                               lowByte(modelNumber), highByte(modelNumber)});
}

// Heart-rate page 4 for the n-th beat, the beats one second (1024 ticks) apart, so
// each call is a new beat.
inline ant::AntBroadcastMessage heartBeatPage(ant::ChannelId monitor, int beat, int heartRate)
{
    const int time = beat * 1024;
    return antPage(monitor, {0x04, 0, 0, 0, lowByte(time), highByte(time), beat & 0xff, heartRate});
}

// FE-C page 25, trainer data: the cadence and the 12-bit power, flags in the power's
// top nibble.
inline ant::AntBroadcastMessage trainerDataPage(ant::ChannelId trainer, int power, int cadence = 88, int flags = 0)
{
    return antPage(trainer, {25, 1, cadence, 0, 0, lowByte(power), ((power >> 8) & 0x0f) | flags, 0});
}

// FE-C page 54, capabilities: the maximum resistance in newtons, every mode supported.
inline ant::AntBroadcastMessage capabilitiesPage(ant::ChannelId trainer, int maximumResistance = 2000)
{
    return antPage(trainer,
                   {54, 0xff, 0xff, 0xff, 0xff, lowByte(maximumResistance), highByte(maximumResistance), 0x07});
}

// A page of a sequence, heard this long after the one before it.
struct PageStep {
    std::int64_t afterMs = 0;
    ant::AntBroadcastMessage message;
};
using PageSteps = QList<PageStep>;

// Feeds the pages to the handler through the clock: each is received at the clock's
// time after the clock moved on.
inline void feed(ant::AntMessageHandler& handler, ManualClock& clock, const PageSteps& steps)
{
    for (const PageStep& step : steps) {
        clock.advanceMs(step.afterMs);
        handler.handleBroadcastMessage(step.message);
    }
}

inline QString hexBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// "power 11 250": the value signal's name, sensor type and value. A signal for
// another device number than the handler's says so at the end.
class HandlerRecorder {
public:
    enum class Requests { Recorded, Ignored };

    template<std::derived_from<ant::AntMessageHandler> Handler>
    explicit HandlerRecorder(Handler& handler, Requests requests = Requests::Recorded)
        : m_deviceNumber(handler.deviceNumber())
    {
        QObject::connect(&handler, &ant::AntMessageHandler::productInformationReceived, &handler,
                         [this, &handler](ant::ChannelId channelId, const ant::ProductInformation& information) {
                             m_events << QStringLiteral("product %1 %2%3")
                                             .arg(information.manufacturerId())
                                             .arg(information.modelNumber())
                                             .arg(channelId == handler.channelId() ? "" : " other channel");
                         });
        if (requests == Requests::Recorded) {
            QObject::connect(&handler, &ant::AntMessageHandler::sendAcknowledgedMessage, &handler,
                             [this, &handler](ant::ChannelId channelId, const QByteArray& bytes) {
                                 m_events << QStringLiteral("send %1%2").arg(
                                     hexBytes(bytes), channelId == handler.channelId() ? "" : " other channel");
                             });
        }
        if constexpr (requires { &Handler::heartRateReceived; })
            recordValues(handler, &Handler::heartRateReceived, "heartRate");
        if constexpr (requires { &Handler::rrIntervalReceived; })
            recordValues(handler, &Handler::rrIntervalReceived, "rr");
        if constexpr (requires { &Handler::powerReceived; })
            recordValues(handler, &Handler::powerReceived, "power");
        if constexpr (requires { &Handler::cadenceReceived; })
            recordValues(handler, &Handler::cadenceReceived, "cadence");
        if constexpr (requires { &Handler::pedalBalanceReceived; })
            recordValues(handler, &Handler::pedalBalanceReceived, "pedalBalance");
        if constexpr (requires { &Handler::wheelSpeedReceived; })
            recordValues(handler, &Handler::wheelSpeedReceived, "wheelSpeed");
        if constexpr (requires { &Handler::ctfOffsetChanged; }) {
            QObject::connect(&handler, &Handler::ctfOffsetChanged, &handler,
                             [this](ushort offset) { m_events << QStringLiteral("ctfOffset %1").arg(offset); });
        }
    }

    const QStringList& events() const { return m_events; }
    QStringList take() { return std::exchange(m_events, {}); }

private:
    template<typename Handler>
    void recordValues(Handler& handler, void (Handler::*signal)(int, ant::AntSensorType, int), const char* name)
    {
        QObject::connect(&handler, signal, &handler, [this, name](int deviceNumber, ant::AntSensorType type, int value) {
            m_events << QStringLiteral("%1 %2 %3%4")
                            .arg(QLatin1String(name))
                            .arg(int(type))
                            .arg(value)
                            .arg(deviceNumber == m_deviceNumber ? QString() : QStringLiteral(" device %1").arg(deviceNumber));
        });
    }

    int m_deviceNumber;
    QStringList m_events;
};

// What a fresh handler of the channel signals for the pages, fed through a clock of
// its own.
template<std::derived_from<ant::AntMessageHandler> Handler>
QStringList recordedEvents(const ant::ChannelId& channelId, const PageSteps& steps,
                           HandlerRecorder::Requests requests = HandlerRecorder::Requests::Recorded)
{
    ManualClock clock;
    Handler handler(channelId, nullptr, clock);
    const HandlerRecorder recorder(handler, requests);
    feed(handler, clock, steps);
    return recorder.events();
}

} // namespace velorin::test

Q_DECLARE_METATYPE(velorin::test::PageSteps)
