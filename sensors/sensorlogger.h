#pragma once

#include "core/clock.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QMutex>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QFile;

namespace velorin::sensor {

// The raw frames of both radios, one line each, in "sensor.log" beside the program's
// log, for diagnosing sensors and trainers after a ride. Commands and manufacturer
// pages are always written; the steady stream of measurements is cut down per source
// to its first frames and a heartbeat. Any thread may write: one mutex covers the
// file, the throttle and every line.
class SensorLogger {
public:
    enum class FrameKind {
        EVENT = 0,
        COMMAND = 1,
        MANUFACTURER_INFO = 2,
        ERROR = 3,
        STEADY_STATE = 4,
    };

    static constexpr int framesBeforeThrottle = 10;
    static constexpr std::int64_t heartbeatMs = 5000;

    explicit SensorLogger(const util::time::Clock& clock = util::time::systemClock());
    ~SensorLogger();
    SensorLogger(const SensorLogger&) = delete;
    SensorLogger& operator=(const SensorLogger&) = delete;

    // The process-wide log, created on first use and closed at exit.
    static SensorLogger& instance();

    void logAntFrame(bool outgoing, std::uint8_t channelNumber, FrameKind kind, const QByteArray& bytes);
    void logBleFrame(bool outgoing, const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                     FrameKind kind, const QByteArray& bytes);
    // Never throttled.
    void logEvent(const QString& text);
    // The source's next frames are written again as if it had just appeared.
    void resetThrottle(const QString& source);

    // A Bluetooth UUID as it appears in the log: the four digits of a 16-bit one,
    // else the first eight of its text.
    static QString shortUuid(const QBluetoothUuid& uuid);
    static QString antSource(std::uint8_t channelNumber);
    static QString bleSource(const QBluetoothUuid& service, const QBluetoothUuid& characteristic);

private:
    struct SourceThrottle {
        // Set by each of the first frames, so it is known once the throttle applies.
        util::time::DurationType lastLogged{};
        int count = 0;
    };
    enum class OpenFailure { None, FolderMissing, FileUnopenable };

    bool ensureOpen();
    bool shouldLog(const QString& source, FrameKind kind);
    void writeLine(const QString& line);
    QString timeStamp() const;

    const util::time::Clock& m_clock;
    QMutex m_mutex;
    std::unique_ptr<QFile> m_file;
    std::map<QString, SourceThrottle> m_throttle;
    // The failure of the current streak, warned about once: a missing folder would
    // otherwise write a warning for every one of dozens of frames a second.
    OpenFailure m_failure = OpenFailure::None;
};

} // namespace velorin::sensor
