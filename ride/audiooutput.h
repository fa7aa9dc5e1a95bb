#pragma once

#include <QAudio>
#include <QAudioFormat>
#include <QObject>
#include <QString>

class QIODevice;

namespace velorin::ride {

// One stream to an audio output device that pulls its samples from a QIODevice. It
// belongs to the thread that made it: start, stop and read it there, and its state
// changes are reported there.
class AudioOutput : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QString deviceDescription() const = 0;
    // Whether the device says it plays the format the output was made with.
    virtual bool isFormatSupported() const = 0;
    // Starts pulling from the source, which must be open for reading.
    virtual void start(QIODevice* source) = 0;
    virtual void stop() = 0;
    virtual QAudio::State state() const = 0;
    virtual QAudio::Error error() const = 0;
    // The buffer the device actually took, in bytes.
    virtual qsizetype bufferSize() const = 0;

signals:
    void stateChanged(QAudio::State state);
};

// The platform's audio outputs.
class AudioOutputProvider {
public:
    virtual ~AudioOutputProvider() = default;

    // An output on the default output device for the format with a buffer of the given
    // size, owned by the parent; nullptr when the system has no output device.
    virtual AudioOutput* openDefaultOutput(const QAudioFormat& format, qsizetype bufferSize,
                                           QObject* parent) const = 0;
};

// The system's outputs through Qt Multimedia.
const AudioOutputProvider& systemAudioOutputs();

} // namespace velorin::ride
