#include "tests/support/guithreadwatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace velorin::test {

namespace {

// A field of /proc/self/status in bytes ("VmRSS:    1234 kB").
qint64 statusField(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

void say(const QString& why)
{
    std::fprintf(stderr, "gui thread watch: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
}

// What the GUI thread is doing, on the error stream, where a debugger can be had to read it.
// Walks run side by side: one debugger at a time on the machine, since several reading the
// sanitized program's symbols at once took minutes and the machine's memory. The lock is the
// debugger's own file, which every walk sees (each has a temporary folder of its own) and none
// writes.
void tellStackByDebugger(const QString& why)
{
    say(why);
    const QByteArray command = "gdb=\"$(command -v gdb)\" && flock \"$gdb\" \"$gdb\" -batch -nx -ex 'thread 1' -ex 'bt 40' -p "
        + QByteArray::number(getpid()) + " 2>/dev/null | grep '^#' 1>&2";
    [[maybe_unused]] const int status = std::system(command.constData());
}

} // namespace

// Said and ended from the watch's thread: the GUI thread cannot say it.
void GuiThreadWatch::giveUp(const QString& why, bool withStack) const
{
    if (withStack)
        m_tellStack(why);
    else
        say(why);
    std::abort();
}

GuiThreadWatch::GuiThreadWatch(Bounds bounds) : GuiThreadWatch(bounds, tellStackByDebugger) {}

GuiThreadWatch::GuiThreadWatch(Bounds bounds, StackTeller tellStack)
    : m_bounds(bounds), m_tellStack(std::move(tellStack))
{
}

GuiThreadWatch::~GuiThreadWatch()
{
    stop();
}

qint64 GuiThreadWatch::residentBytes()
{
    return statusField("VmRSS");
}

qint64 GuiThreadWatch::peakResidentBytes()
{
    return statusField("VmHWM");
}

void GuiThreadWatch::start()
{
    if (m_thread.joinable())
        return;
    // The answers are run where the GUI thread runs its events.
    m_receiver = std::make_unique<QObject>();
    {
        const std::lock_guard lock(m_mutex);
        m_running = true;
    }
    m_thread = std::thread([this] { watch(); });
}

void GuiThreadWatch::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    {
        const std::lock_guard lock(m_mutex);
        settle(std::chrono::steady_clock::now());
    }
    // A question still out is dropped with its receiver.
    m_receiver.reset();
}

void GuiThreadWatch::setStep(const QString& step)
{
    const std::lock_guard lock(m_mutex);
    m_step = step;
}

void GuiThreadWatch::pause()
{
    const std::lock_guard lock(m_mutex);
    // The GUI thread runs this: a question still out waited that long behind what it did.
    settle(std::chrono::steady_clock::now());
    m_paused = true;
}

void GuiThreadWatch::resume()
{
    const std::lock_guard lock(m_mutex);
    m_paused = false;
}

void GuiThreadWatch::answered(quint64 question)
{
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(m_mutex);
    if (question == m_asked) {
        m_answered = question;
        m_answeredAt = now;
    }
}

void GuiThreadWatch::settle(std::chrono::steady_clock::time_point now)
{
    using namespace std::chrono;
    if (m_asked == 0 || m_spoiled)
        return;
    const auto until = m_asked == m_answered ? m_answeredAt : now;
    const qint64 ms = duration_cast<milliseconds>(until - m_askedAt).count();
    if (ms > m_longestMs) {
        m_longestMs = ms;
        m_longestStep = m_askedStep;
    }
    if (ms > m_bounds.answer.count())
        m_slow.append({m_askedStep, ms});
    // Counted once; a question still out is not counted again when its answer comes.
    m_spoiled = true;
}

void GuiThreadWatch::watch()
{
    using namespace std::chrono;
    std::unique_lock lock(m_mutex);
    while (m_running) {
        const auto now = steady_clock::now();
        const bool out = m_asked != m_answered;
        if (!out)
            settle(now);
        // A slow answer says what keeps the GUI thread, once (the time the debugger takes then
        // counts into the answer, which is too slow already, but not into the hang: the
        // debugger stops the process, and on a busy machine it took longer than the limit).
        if (out && !m_paused && !m_spoiled && !m_stackTold && now - m_askedAt > m_bounds.answer) {
            m_stackTold = true;
            const QString why = QStringLiteral("the GUI thread has not answered for %1 ms, at the step %2; it is at")
                                    .arg(duration_cast<milliseconds>(now - m_askedAt).count())
                                    .arg(m_askedStep);
            // Unlocked: the GUI thread takes the lock to answer, and would stand at it.
            lock.unlock();
            m_tellStack(why);
            lock.lock();
            m_telling += steady_clock::now() - now;
            // The GUI thread has its time to answer once it runs again.
            continue;
        }
        if (out && !m_paused && !m_spoiled && now - m_askedAt - m_telling > m_bounds.hang) {
            giveUp(QStringLiteral("the GUI thread has not answered for %1 s, at the step %2")
                       .arg(duration_cast<seconds>(now - m_askedAt - m_telling).count())
                       .arg(m_askedStep),
                   true);
        }
        if ((!out || m_spoiled) && !m_paused) {
            const quint64 question = ++m_asked;
            m_askedAt = now;
            m_askedStep = m_step;
            m_spoiled = false;
            m_stackTold = false;
            m_telling = {};
            QMetaObject::invokeMethod(
                m_receiver.get(), [this, question] { answered(question); }, Qt::QueuedConnection);
        }
        const qint64 resident = residentBytes();
        if (resident > m_peakBytes) {
            m_peakBytes = resident;
            m_peakStep = m_step;
        }
        if (m_bounds.memoryBytes > 0 && resident > 2 * m_bounds.memoryBytes) {
            giveUp(QStringLiteral("the process holds %1 MiB, twice its bound of %2 MiB, at the step %3")
                       .arg(resident >> 20)
                       .arg(m_bounds.memoryBytes >> 20)
                       .arg(m_step),
                   false);
        }
        m_wake.wait_for(lock, m_bounds.tick);
    }
}

QList<GuiThreadWatch::SlowAnswer> GuiThreadWatch::slowAnswers() const
{
    const std::lock_guard lock(m_mutex);
    return m_slow;
}

qint64 GuiThreadWatch::longestAnswerMs() const
{
    const std::lock_guard lock(m_mutex);
    return m_longestMs;
}

QString GuiThreadWatch::longestAnswerStep() const
{
    const std::lock_guard lock(m_mutex);
    return m_longestStep;
}

qint64 GuiThreadWatch::peakMemoryBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_peakBytes;
}

QString GuiThreadWatch::peakMemoryStep() const
{
    const std::lock_guard lock(m_mutex);
    return m_peakStep;
}

} // namespace velorin::test
