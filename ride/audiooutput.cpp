/*
 * Implements the audio output interfaces on Qt Multimedia: the provider looks up the default
 * device and wraps it with a QAudioSink, to which the output passes its calls and whose state
 * changes it forwards.
 */
#include "ride/audiooutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace velorin::ride {

namespace {

class SystemAudioOutput final : public AudioOutput {
public:
    SystemAudioOutput(const QAudioDevice& device, const QAudioFormat& format, qsizetype bufferSize,
                      QObject* parent)
        : AudioOutput(parent)
        , m_device(device)
        , m_format(format)
        , m_sink(new QAudioSink(device, format, this))
    {
        // Has to come before start(), since the sink ignores a size set later. The size is a
        // request, so bufferSize() asks the sink.
        m_sink->setBufferSize(bufferSize);
        connect(m_sink, &QAudioSink::stateChanged, this, &AudioOutput::stateChanged);
    }

    QString deviceDescription() const override { return m_device.description(); }
    bool isFormatSupported() const override { return m_device.isFormatSupported(m_format); }
    void start(QIODevice* source) override { m_sink->start(source); }
    void stop() override { m_sink->stop(); }
    QAudio::State state() const override { return m_sink->state(); }
    QAudio::Error error() const override { return m_sink->error(); }
    qsizetype bufferSize() const override { return m_sink->bufferSize(); }

private:
    QAudioDevice m_device;
    QAudioFormat m_format;
    QAudioSink* m_sink;
};

class SystemAudioOutputProvider final : public AudioOutputProvider {
public:
    AudioOutput* openDefaultOutput(const QAudioFormat& format, qsizetype bufferSize,
                                   QObject* parent) const override
    {
        // Looked up on each call, so a new output follows a changed system default while one
        // already open keeps its device.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return nullptr;
        return new SystemAudioOutput(device, format, bufferSize, parent);
    }
};

} // namespace

const AudioOutputProvider& systemAudioOutputs()
{
    // Made on the first call and kept until the program ends, so callers may hold the reference.
    static const SystemAudioOutputProvider provider;
    return provider;
}

} // namespace velorin::ride

#include "moc_audiooutput.cpp"
