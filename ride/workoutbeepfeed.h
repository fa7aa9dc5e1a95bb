#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QString>

namespace velorin::ride {

// An endless stream of silence into which a beep is placed on request. The audio output
// pulls it on the beep thread while the GUI thread asks for beeps, so everything below
// is read and written under the mutex.
class WorkoutBeepFeed : public QIODevice {
    Q_OBJECT

public:
    enum class Beep { Low, High };

    static QString lowBeepPath();
    static QString highBeepPath();

    explicit WorkoutBeepFeed(QString lowBeepFile = lowBeepPath(), QString highBeepFile = highBeepPath(),
                             QObject* parent = nullptr);
    ~WorkoutBeepFeed() override;

    bool isSequential() const override { return true; }
    // The output never waits for data: there is always silence to read.
    qint64 bytesAvailable() const override;
    void close() override;

    // Reads both beeps unless they are loaded. A failed load is tried again next time.
    bool ensureLoaded();
    // The format of both beeps; invalid until they are loaded.
    QAudioFormat format() const;
    // The beep plays from its start, cutting off one that is still playing.
    void play(Beep beep);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    const QString m_lowBeepFile;
    const QString m_highBeepFile;

    mutable QMutex m_mutex;
    bool m_loaded = false;
    QAudioFormat m_format;
    QByteArray m_lowBeep;
    QByteArray m_highBeep;
    QByteArray m_playing;
    qint64 m_position = 0;
};

} // namespace velorin::ride
