#pragma once

#include "ride/audiooutput.h"

#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <functional>

// An audio output system for the beep tests. Each output it makes follows a script: the
// device is there or not, likes the format or not, and the stream starts or fails. What
// was made and started is counted under a mutex, since the outputs live on the beep
// thread while the test reads the counts.
class FakeAudioOutputs : public velorin::ride::AudioOutputProvider {
public:
    struct Script {
        bool hasDevice = true;
        bool formatSupported = true;
        // A failed start leaves the output stopped with an open error. Like Qt's own
        // outputs it reports no change of state then: it never left the stopped state.
        bool failOnStart = false;
        QString description = QStringLiteral("Fake speakers");
    };

    class Output : public velorin::ride::AudioOutput {
    public:
        Output(const FakeAudioOutputs& owner, const Script& script, qsizetype bufferSize, QObject* parent)
            : AudioOutput(parent), m_owner(owner), m_script(script), m_bufferSize(bufferSize)
        {
        }
        ~Output() override { m_owner.forget(this); }

        QString deviceDescription() const override { return m_script.description; }
        bool isFormatSupported() const override { return m_script.formatSupported; }
        void start(QIODevice* source) override
        {
            m_source = source;
            m_owner.countStart();
            if (m_script.failOnStart)
                setState(QAudio::StoppedState, QAudio::OpenError);
            else
                setState(QAudio::ActiveState, QAudio::NoError);
        }
        void stop() override
        {
            m_source = nullptr;
            setState(QAudio::StoppedState, QAudio::NoError);
        }
        QAudio::State state() const override { return m_state; }
        QAudio::Error error() const override { return m_error; }
        qsizetype bufferSize() const override { return m_bufferSize; }

        // The device failing while it plays.
        void fail() { setState(QAudio::StoppedState, QAudio::IOError); }
        // What the device would pull next; on the output's thread.
        QByteArray pull(qint64 size) { return m_source ? m_source->read(size) : QByteArray(); }

    private:
        void setState(QAudio::State state, QAudio::Error error)
        {
            m_error = error;
            if (state == m_state)
                return;
            m_state = state;
            emit stateChanged(state);
        }

        const FakeAudioOutputs& m_owner;
        Script m_script;
        qsizetype m_bufferSize;
        QIODevice* m_source = nullptr;
        QAudio::State m_state = QAudio::StoppedState;
        QAudio::Error m_error = QAudio::NoError;
    };

    void setScript(const Script& script)
    {
        QMutexLocker locker(&m_mutex);
        m_script = script;
    }

    velorin::ride::AudioOutput* openDefaultOutput(const QAudioFormat& format, qsizetype bufferSize,
                                                  QObject* parent) const override
    {
        QMutexLocker locker(&m_mutex);
        ++m_opened;
        m_lastFormat = format;
        if (!m_script.hasDevice)
            return nullptr;
        m_live = new Output(*this, m_script, bufferSize, parent);
        return m_live;
    }

    // Outputs made so far (an attempt without a device counts too).
    int opened() const { QMutexLocker locker(&m_mutex); return m_opened; }
    int started() const { QMutexLocker locker(&m_mutex); return m_started; }
    bool isLive() const { QMutexLocker locker(&m_mutex); return m_live != nullptr; }
    QAudioFormat lastFormat() const { QMutexLocker locker(&m_mutex); return m_lastFormat; }

    // Runs a function with the output that exists now, on its own thread, and waits.
    bool withLiveOutput(const std::function<void(Output&)>& function)
    {
        Output* output = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            output = m_live;
        }
        if (!output)
            return false;
        if (output->thread() == QThread::currentThread())
            function(*output);
        else
            QMetaObject::invokeMethod(output, [&] { function(*output); }, Qt::BlockingQueuedConnection);
        return true;
    }

private:
    void countStart() const { QMutexLocker locker(&m_mutex); ++m_started; }
    void forget(Output* output) const
    {
        QMutexLocker locker(&m_mutex);
        if (m_live == output)
            m_live = nullptr;
    }

    mutable QMutex m_mutex;
    Script m_script;
    mutable int m_opened = 0;
    mutable int m_started = 0;
    mutable Output* m_live = nullptr;
    mutable QAudioFormat m_lastFormat;
};
