#pragma once

// How long the GUI thread takes to answer and how much memory the process holds, watched from
// a thread of its own while a walk drives the program. Every few milliseconds the watch posts a
// call to the GUI thread and measures, in real time (not the walk's manual clock), how long it
// waits to be run: the longest wait is the longest stretch the GUI thread was busy and could
// not answer the rider. At the same pace it reads the process's resident memory. The walk
// names the step it is at, so a slow answer and the memory's peak name the step they came at,
// and it pauses the watch while it judges what it sees, which is its own work, not the
// program's.
//
// A GUI thread that does not answer at all, or memory far beyond its bound, would stop the walk
// for good or take the machine's memory: past the hang limit, or past twice the memory bound,
// the watch says so on the error stream and ends the process (abort), so whoever runs it sees a
// crash with the reason before it. Where gdb is there to read it, the watch tells the GUI thread's
// stack when an answer is first late and when it gives up on a hang; the time the debugger holds
// the process stopped is not counted towards the hang limit.

#include <QList>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

namespace velorin::test {

class GuiThreadWatch {
public:
    struct Bounds {
        // An answer later than this is a slow one.
        std::chrono::milliseconds answer{2000};
        // No answer for this long: the GUI thread hangs.
        std::chrono::milliseconds hang{60000};
        // Resident memory above this is over the bound; 0: none.
        qint64 memoryBytes = 0;
        // How often the watch asks and reads the memory.
        std::chrono::milliseconds tick{10};
    };
    // One answer later than the bound: the step it was asked at and how long it took.
    struct SlowAnswer {
        QString step;
        qint64 ms = 0;
    };

    // Tells what keeps the GUI thread, under a reason; by default gdb's stack of it.
    using StackTeller = std::function<void(const QString& why)>;

    explicit GuiThreadWatch(Bounds bounds);
    GuiThreadWatch(Bounds bounds, StackTeller tellStack);
    ~GuiThreadWatch();
    GuiThreadWatch(const GuiThreadWatch&) = delete;
    GuiThreadWatch& operator=(const GuiThreadWatch&) = delete;

    // On the GUI thread.
    void start();
    void stop();
    void setStep(const QString& step);
    // While paused nothing is asked, and an answer asked for before is not counted.
    void pause();
    void resume();

    QList<SlowAnswer> slowAnswers() const;
    qint64 longestAnswerMs() const;
    QString longestAnswerStep() const;
    // The highest resident memory the watch read, and the step it read it at.
    qint64 peakMemoryBytes() const;
    QString peakMemoryStep() const;

    // The process's resident memory now, and its peak over its life as the system counts it
    // (VmRSS and VmHWM); 0 where the system does not tell.
    static qint64 residentBytes();
    static qint64 peakResidentBytes();

private:
    void watch();
    [[noreturn]] void giveUp(const QString& why, bool withStack) const;
    void answered(quint64 question);
    // Counts the question out (answered, or waiting until now) once; under the lock.
    void settle(std::chrono::steady_clock::time_point now);

    const Bounds m_bounds;
    const StackTeller m_tellStack;
    std::unique_ptr<QObject> m_receiver;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = false;
    bool m_paused = false;
    QString m_step;
    // The question out, when it was asked and at which step; its answer, once run.
    quint64 m_asked = 0;
    quint64 m_answered = 0;
    bool m_spoiled = false;
    bool m_stackTold = false;
    std::chrono::steady_clock::time_point m_askedAt;
    // How long the stack was told while the question was out: not the GUI thread's hang.
    std::chrono::steady_clock::duration m_telling{};
    std::chrono::steady_clock::time_point m_answeredAt;
    QString m_askedStep;
    QList<SlowAnswer> m_slow;
    qint64 m_longestMs = 0;
    QString m_longestStep;
    qint64 m_peakBytes = 0;
    QString m_peakStep;
};

} // namespace velorin::test
