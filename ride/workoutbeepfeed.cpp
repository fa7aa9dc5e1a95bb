#include "ride/workoutbeepfeed.h"

#include "core/logging.h"
#include "ride/beepsound.h"

#include <algorithm>
#include <cstring>

// The beep sounds are compiled into this library; a program that links it statically
// registers them only when asked to.
static void initialiseBeepResources()
{
    Q_INIT_RESOURCE(workoutbeeps);
}

namespace velorin::ride {

namespace {

constexpr qint64 alwaysAvailable = 1024 * 1024;

bool sameFormat(const QAudioFormat& a, const QAudioFormat& b)
{
    return a.sampleRate() == b.sampleRate() && a.channelCount() == b.channelCount()
        && a.sampleFormat() == b.sampleFormat();
}

} // namespace

QString WorkoutBeepFeed::lowBeepPath()
{
    return QStringLiteral(":/qt/qml/velorinox/dadozarev/low-beep.wav");
}

QString WorkoutBeepFeed::highBeepPath()
{
    return QStringLiteral(":/qt/qml/velorinox/dadozarev/high-beep.wav");
}

WorkoutBeepFeed::WorkoutBeepFeed(QString lowBeepFile, QString highBeepFile, QObject* parent)
    : QIODevice(parent)
    , m_lowBeepFile(std::move(lowBeepFile))
    , m_highBeepFile(std::move(highBeepFile))
{
    initialiseBeepResources();
}

WorkoutBeepFeed::~WorkoutBeepFeed() = default;

qint64 WorkoutBeepFeed::bytesAvailable() const
{
    return QIODevice::bytesAvailable() + alwaysAvailable;
}

bool WorkoutBeepFeed::ensureLoaded()
{
    QMutexLocker locker(&m_mutex);
    if (m_loaded)
        return true;
    const std::optional<BeepSound> low = readWaveFile(m_lowBeepFile);
    const std::optional<BeepSound> high = readWaveFile(m_highBeepFile);
    if (!low || !high)
        return false;
    if (!sameFormat(low->format, high->format)) {
        qCWarning(lcQml) << "BEEP-SINK beeps have different formats:" << low->format << high->format;
        return false;
    }
    m_format = low->format;
    m_lowBeep = low->pcm;
    m_highBeep = high->pcm;
    m_loaded = true;
    return true;
}

// Closed with the output: the rest of a beep cut off then must not sound when the beeps
// are turned on again.
void WorkoutBeepFeed::close()
{
    {
        QMutexLocker locker(&m_mutex);
        m_playing.clear();
        m_position = 0;
    }
    QIODevice::close();
}

QAudioFormat WorkoutBeepFeed::format() const
{
    QMutexLocker locker(&m_mutex);
    return m_format;
}

void WorkoutBeepFeed::play(Beep beep)
{
    QMutexLocker locker(&m_mutex);
    m_playing = beep == Beep::Low ? m_lowBeep : m_highBeep;
    m_position = 0;
}

// Only whole frames go out: a frame split across two reads would swap the channels or
// the bytes of a sample for the rest of the ride.
qint64 WorkoutBeepFeed::readData(char* data, qint64 maxSize)
{
    QMutexLocker locker(&m_mutex);
    const qint64 frameSize = m_format.isValid() ? m_format.bytesPerFrame() : 1;
    const qint64 size = maxSize - maxSize % frameSize;
    if (size < 1)
        return 0;
    const qint64 beepBytes = std::clamp<qint64>(m_playing.size() - m_position, 0, size);
    if (beepBytes > 0) {
        std::memcpy(data, m_playing.constData() + m_position, size_t(beepBytes));
        m_position += beepBytes;
    }
    std::memset(data + beepBytes, 0, size_t(size - beepBytes));
    return size;
}

qint64 WorkoutBeepFeed::writeData(const char*, qint64)
{
    return -1;
}

} // namespace velorin::ride

#include "moc_workoutbeepfeed.cpp"
