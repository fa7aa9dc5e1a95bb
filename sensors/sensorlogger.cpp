/*
 * Writes the raw sensor frames of both radios and free event texts as timestamped lines to one log
 * file. A frame takes the same path from either radio: the public method locks the mutex, opens
 * the file if needed, asks the throttle about its source and then writes one line. The private
 * helpers take no lock themselves, because the mutex is not recursive and their callers already
 * hold it. Two clock readings are used: wall time for the stamps, steady time for the throttle.
 */
#include "sensors/sensorlogger.h"

#include "core/appidentity.h"
#include "core/logging.h"
#include "core/timeformat.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

namespace velorin::sensor {

namespace {

// Each tag is four characters wide, the blank one of steady frames included, so the bytes after it
// start in the same column.
QString kindTag(SensorLogger::FrameKind kind)
{
    switch (kind) {
    case SensorLogger::FrameKind::EVENT:
        return QStringLiteral("EVT ");
    case SensorLogger::FrameKind::COMMAND:
        return QStringLiteral("CMD ");
    case SensorLogger::FrameKind::MANUFACTURER_INFO:
        return QStringLiteral("MFR ");
    case SensorLogger::FrameKind::ERROR:
        return QStringLiteral("ERR ");
    case SensorLogger::FrameKind::STEADY_STATE:
        break;
    }
    return QStringLiteral("    ");
}

QString direction(bool outgoing)
{
    return outgoing ? QStringLiteral("OUT") : QStringLiteral("IN ");
}

// The bytes 0x0A 0xFF become "[0a ff]"; an empty frame becomes "[]".
QString hexBytes(const QByteArray& bytes)
{
    return QLatin1Char('[') + QString::fromLatin1(bytes.toHex(' ')) + QLatin1Char(']');
}

} // namespace

SensorLogger::SensorLogger(const util::time::Clock& clock)
    : m_clock(clock)
{
}

// Defined here because the header only forward-declares QFile, and destroying the owned file needs
// the complete type.
SensorLogger::~SensorLogger()
{
    QMutexLocker lock(&m_mutex);
    if (m_file)
        m_file->close();
}

SensorLogger& SensorLogger::instance()
{
    // C++ initialises a local static once even when several threads arrive together, so the first
    // call needs no lock.
    static SensorLogger logger;
    return logger;
}

QString SensorLogger::shortUuid(const QBluetoothUuid& uuid)
{
    bool isShort = false;
    const quint16 value = uuid.toUInt16(&isShort);
    // Zero-padded to four digits: 0x180D gives "180D" and 0x0001 gives "0001".
    if (isShort)
        return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
    return uuid.toString(QUuid::WithoutBraces).left(8).toUpper();
}

// The text doubles as the throttle's key, so resetThrottle must be given exactly this spelling.
QString SensorLogger::antSource(std::uint8_t channelNumber)
{
    return QStringLiteral("ANT/ch=%1").arg(int(channelNumber));
}

QString SensorLogger::bleSource(const QBluetoothUuid& service, const QBluetoothUuid& characteristic)
{
    return QStringLiteral("BLE/%1:%2").arg(shortUuid(service), shortUuid(characteristic));
}

void SensorLogger::logAntFrame(bool outgoing, std::uint8_t channelNumber, FrameKind kind, const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    // The file is checked first, so frames that cannot be written do not use up the source's
    // unthrottled ones.
    if (!ensureOpen() || !shouldLog(antSource(channelNumber), kind))
        return;
    writeLine(QStringLiteral("%1  ANT  %2  ch=%3      %4 %5")
                  .arg(timeStamp(), direction(outgoing))
                  .arg(int(channelNumber))
                  .arg(kindTag(kind), hexBytes(bytes)));
}

void SensorLogger::logBleFrame(bool outgoing, const QBluetoothUuid& service, const QBluetoothUuid& characteristic,
                               FrameKind kind, const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    if (!ensureOpen() || !shouldLog(bleSource(service, characteristic), kind))
        return;
    const QString address = shortUuid(service) + QLatin1Char(':') + shortUuid(characteristic);
    writeLine(QStringLiteral("%1  BLE  %2  %3  %4 %5")
                  .arg(timeStamp(), direction(outgoing), address, kindTag(kind), hexBytes(bytes)));
}

void SensorLogger::logEvent(const QString& text)
{
    QMutexLocker lock(&m_mutex);
    if (!ensureOpen())
        return;
    // Both values go in through one arg call, so a "%1" inside the event text stays as it is.
    writeLine(QStringLiteral("%1  EVT  --   --                 %2").arg(timeStamp(), text));
}

void SensorLogger::resetThrottle(const QString& source)
{
    QMutexLocker lock(&m_mutex);
    // The next steady frame finds no entry and starts again from a count of zero.
    m_throttle.erase(source);
}

// Tried again for every line until it succeeds, so a folder created later still gets its log. The
// caller holds the mutex.
bool SensorLogger::ensureOpen()
{
    if (m_file)
        return true;

    const QString folder = config::documentsFolder();
    if (!QDir(folder).exists()) {
        if (m_failure != OpenFailure::FolderMissing)
            qCWarning(lcAnt) << "SensorLogger: Documents/Velo-Rin dir missing; sensor log disabled";
        m_failure = OpenFailure::FolderMissing;
        return false;
    }

    auto file = std::make_unique<QFile>(QDir(folder).filePath(QStringLiteral("sensor.log")));
    // Truncating drops the content of an earlier run.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (m_failure != OpenFailure::FileUnopenable)
            qCWarning(lcAnt).noquote() << "SensorLogger: unable to open sensor.log:" << file->errorString();
        m_failure = OpenFailure::FileUnopenable;
        return false;
    }
    m_failure = OpenFailure::None;
    // Set only after a successful open, so a non-null m_file means the file can be written.
    m_file = std::move(file);

    const QString header = QStringLiteral(
                               "# Velorinox sensor.log -- raw ANT+ + BLE frames.  Filter: events / commands /\n"
                               "# manufacturer-info / errors always logged; routine STEADY_STATE throttled to\n"
                               "# first %1 frames per source + one per %2 ms heartbeat.  Generated %3.\n"
                               "# Format: <ISO timestamp>  <protocol>  <IO>  <addressing>  <kind?>  <bytes>\n")
                               .arg(framesBeforeThrottle)
                               .arg(heartbeatMs)
                               .arg(timeStamp());
    m_file->write(header.toUtf8());
    m_file->flush();
    return true;
}

// Not a pure question: a yes to a steady frame updates the source's entry. With a frame every 250
// ms, those at 0 to 2250 ms are written, and the next one at 7250 ms.
bool SensorLogger::shouldLog(const QString& source, FrameKind kind)
{
    if (kind != FrameKind::STEADY_STATE)
        return true;
    // Steady time, so that a wall clock set back by an hour does not silence a
    // sensor for that hour.
    const util::time::DurationType now = m_clock.steadyNow();
    SourceThrottle& throttle = m_throttle[source];
    if (throttle.count < framesBeforeThrottle) {
        ++throttle.count;
        throttle.lastLogged = now;
        return true;
    }
    if (now - throttle.lastLogged < util::time::fromMilliseconds(heartbeatMs))
        return false;
    throttle.lastLogged = now;
    return true;
}

void SensorLogger::writeLine(const QString& line)
{
    m_file->write(line.toUtf8());
    m_file->write("\n", 1);
    // Flushed after each line, so a crash of the program does not take buffered lines with it.
    m_file->flush();
}

QString SensorLogger::timeStamp() const
{
    return util::time::ticksToIsoDateTimeString(m_clock.now());
}

} // namespace velorin::sensor
