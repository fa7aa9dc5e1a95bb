#pragma once

#include <QObject>

namespace velorin::util::time {
class Timer;
}

namespace velorin::test {

// A timer on the program's clock seam for QML tests, as "SeamTimer" of the module
// "velorinox.test": it stands for a backend's timer beside the page's own QML Timers, and
// fires when the manual clock passes its interval.
class SeamTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    explicit SeamTimer(QObject* parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    bool repeat() const { return m_repeat; }
    void setRepeat(bool repeat);
    bool running() const;
    void setRunning(bool running);

signals:
    void intervalChanged();
    void repeatChanged();
    void runningChanged();
    void triggered();

private:
    util::time::Timer* m_timer;
    int m_interval = 1000;
    bool m_repeat = false;
};

} // namespace velorin::test
