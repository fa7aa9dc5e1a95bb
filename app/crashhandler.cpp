#include "app/crashhandler.h"

#include "app/logfile.h"
#include "core/appidentity.h"
#include "core/buildversion.h"
#include "core/clock.h"
#include "core/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace velorin::maingui {

namespace {

constexpr char notWrittenText[] =
    "CRASHED -- MINIDUMP NOT WRITTEN, the .dmp was deleted. MiniDumpWriteDump GetLastError=";

// Filled while arming, read by the dump writer. Plain zero-initialised storage: the
// writer may run while the heap or the loader lock is in any state.
struct PreparedCrash {
    char dumpPath[crashPathBufferSize];
    char logPath[crashPathBufferSize];
    char crashLine[256];
    char notWrittenLine[128];
    char dumpHeader[2048];
};
PreparedCrash prepared;

struct CaughtSignal {
    int number;
    const char* name;
};
constexpr CaughtSignal caughtSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"},
};
constexpr int caughtSignalCount = int(std::size(caughtSignals));

struct sigaction previousActions[caughtSignalCount];
bool actionsInstalled = false;

// The handler runs here, so a stack overflow of the thread that armed it (the GUI
// thread) still leaves room to write; other threads' faults run on their own stacks.
constexpr std::size_t alternateStackSize = 64 * 1024;
alignas(16) char alternateStack[alternateStackSize];

// The thread that writes the dump; 0 until a crash.
std::atomic<pid_t> crashingThread{0};

template <std::size_t N>
void copyTerminated(char (&target)[N], const QByteArray& text)
{
    const std::size_t size = std::min<std::size_t>(std::size_t(text.size()), N - 1);
    std::memcpy(target, text.constData(), size);
    target[size] = '\0';
}

// Everything below runs inside the signal handler: only async-signal-safe calls,
// no allocation, no lock.

std::size_t textLength(const char* text)
{
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (done == 0) {
            errno = EIO;
            return false;
        }
        data += done;
        size -= std::size_t(done);
    }
    return true;
}

// One line of the dump, built on the stack.
class SafeLine {
public:
    void add(const char* text)
    {
        while (*text != '\0' && m_size < sizeof m_bytes)
            m_bytes[m_size++] = *text++;
    }
    void addDecimal(std::uint64_t number)
    {
        char digits[20];
        int count = 0;
        do {
            digits[count++] = char('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count > 0 && m_size < sizeof m_bytes)
            m_bytes[m_size++] = digits[--count];
    }
    void addHex(std::uintptr_t number)
    {
        add("0x");
        for (int shift = int(sizeof number * 8) - 4; shift >= 0 && m_size < sizeof m_bytes; shift -= 4)
            m_bytes[m_size++] = "0123456789abcdef"[(number >> shift) & 0xf];
    }
    bool writeTo(int fd) const { return writeAll(fd, m_bytes, m_size); }

private:
    char m_bytes[256];
    std::size_t m_size = 0;
};

const char* signalName(int signalNumber)
{
    for (const CaughtSignal& caught : caughtSignals) {
        if (caught.number == signalNumber)
            return caught.name;
    }
    return "unknown";
}

bool copyMemoryMap(int fd)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return writeAll(fd, "(unreadable)\n", 13);
    char chunk[4096];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(maps, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (!writeAll(fd, chunk, std::size_t(got))) {
            ok = false;
            break;
        }
    }
    const int savedErrno = errno;
    ::close(maps);
    errno = savedErrno;
    return ok;
}

// Returns 0 when the dump is complete, else the errno of the write that failed.
int writeDumpContents(int fd, int signalNumber, const siginfo_t* info, pid_t thread)
{
    if (!writeAll(fd, prepared.dumpHeader, textLength(prepared.dumpHeader)))
        return errno;

    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    SafeLine facts;
    facts.add("Crashed: ");
    facts.addDecimal(std::uint64_t(now.tv_sec));
    facts.add(" s since 1970\nSignal: ");
    facts.addDecimal(std::uint64_t(signalNumber));
    facts.add(" ");
    facts.add(signalName(signalNumber));
    // A positive code means the kernel raised the signal for an instruction; for a
    // signal sent by a process (abort, kill) there is no fault address.
    if (info && info->si_code > 0) {
        facts.add("\nFault address: ");
        facts.addHex(reinterpret_cast<std::uintptr_t>(info->si_addr));
    } else {
        facts.add("\nFault address: none (sent by process ");
        facts.addDecimal(info ? std::uint64_t(info->si_pid) : 0);
        facts.add(")");
    }
    facts.add("\nProcess: ");
    facts.addDecimal(std::uint64_t(::getpid()));
    facts.add("\nThread: ");
    facts.addDecimal(std::uint64_t(thread));
    facts.add("\nBacktrace:\n");
    if (!facts.writeTo(fd))
        return errno;

    void* frames[64];
    const int frameCount = ::backtrace(frames, int(std::size(frames)));
    ::backtrace_symbols_fd(frames, frameCount, fd);

    if (!writeAll(fd, "Memory map:\n", 12) || !copyMemoryMap(fd))
        return errno;
    return 0;
}

void raiseWithDefaultAction(int signalNumber)
{
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signalNumber, &fallback, nullptr);
    // The signal stays blocked until the handler returns; then the default action
    // ends the process with it, so the parent sees the real cause.
    ::raise(signalNumber);
}

void writeCrashDump(int signalNumber, siginfo_t* info, void* /*context*/)
{
    const pid_t self = ::gettid();
    pid_t expected = 0;
    if (!crashingThread.compare_exchange_strong(expected, self)) {
        if (expected == self) {
            // A fault inside the writer itself: give up on the dump.
            raiseWithDefaultAction(signalNumber);
            return;
        }
        // Another thread is writing; its signal ends the process shortly.
        for (;;) {
            timespec pause{0, 10'000'000};
            ::nanosleep(&pause, nullptr);
        }
    }

    bool written = false;
    int error = 0;
    if (prepared.dumpPath[0] != '\0') {
        const int fd = ::open(prepared.dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            error = writeDumpContents(fd, signalNumber, info, self);
            written = error == 0;
            ::close(fd);
            // Half a dump would only mislead whoever reads it.
            if (!written)
                ::unlink(prepared.dumpPath);
        } else {
            error = errno;
        }
    }

    if (prepared.logPath[0] != '\0' && prepared.crashLine[0] != '\0') {
        // The log stream keeps its own descriptor; appending behind its last flushed
        // line keeps the crash line last.
        const int log = ::open(prepared.logPath, O_WRONLY | O_APPEND | O_CLOEXEC);
        if (log >= 0) {
            writeAll(log, prepared.crashLine, textLength(prepared.crashLine));
            if (!written && prepared.notWrittenLine[0] != '\0') {
                char number[11];
                writeAll(log, prepared.notWrittenLine, textLength(prepared.notWrittenLine));
                writeAll(log, number, appendDecimalLine(std::uint32_t(error), number));
            }
            ::close(log);
        }
    }

    raiseWithDefaultAction(signalNumber);
}

QByteArray dumpHeader(const QDateTime& localStart)
{
    QByteArray header = QByteArrayLiteral("Velorinox crash dump\nProgram: ") + config::applicationName;
    if (QCoreApplication::instance())
        header += ' ' + QFile::encodeName(QCoreApplication::applicationFilePath());
    header += "\nVersion: " + BuildVersion::current().toString().toLatin1();
    header += "\nStarted: " + localStart.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1() + " local, "
        + QByteArray::number(localStart.toSecsSinceEpoch()) + " s since 1970\n";
    return header;
}

void armSignalHandlers()
{
    // The first call of backtrace() loads the unwinder, which allocates; do it now.
    void* frame[1];
    ::backtrace(frame, 1);

    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = alternateStackSize;
        ::sigaltstack(&stack, nullptr);
    }

    struct sigaction action {};
    action.sa_sigaction = &writeCrashDump;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < caughtSignalCount; ++i)
        ::sigaction(caughtSignals[i].number, &action, actionsInstalled ? nullptr : &previousActions[i]);
    actionsInstalled = true;
}

} // namespace

QString crashDumpFileName(const QDateTime& localStart)
{
    return QStringLiteral("velorinox_crash_%1.dmp").arg(localStart.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

bool toNativePath(const QString& path, char* buffer, std::size_t bufferSize)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() >= maximumCrashPathLength)
        return false;
    const QByteArray encoded = QFile::encodeName(native);
    if (std::size_t(encoded.size()) >= bufferSize)
        return false;
    std::memcpy(buffer, encoded.constData(), std::size_t(encoded.size()));
    buffer[encoded.size()] = '\0';
    return true;
}

std::size_t appendDecimalLine(std::uint32_t number, char* buffer)
{
    char digits[10];
    std::size_t count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
    std::size_t size = 0;
    while (count > 0)
        buffer[size++] = digits[--count];
    buffer[size++] = '\n';
    return size;
}

void installCrashHandler(const QString& logFolder)
{
    const QDir folder(logFolder);
    const QDateTime start = util::time::toDateTime(util::time::now()).toLocalTime();
    const QString dumpName = crashDumpFileName(start);
    const QString dumpPath = folder.filePath(dumpName);
    if (!toNativePath(dumpPath, prepared.dumpPath, sizeof prepared.dumpPath)) {
        qCWarning(lcGui, "Crash handler NOT installed: dump path too long (%s)",
                  qUtf8Printable(QDir::toNativeSeparators(dumpPath)));
        return;
    }
    if (!toNativePath(folder.filePath(QString::fromLatin1(logFileName)), prepared.logPath, sizeof prepared.logPath))
        prepared.logPath[0] = '\0';

    copyTerminated(prepared.crashLine, "CRASHED -- unhandled exception. Version "
                                           + BuildVersion::current().toString().toLatin1() + ". Minidump: "
                                           + dumpName.toLatin1() + '\n');
    copyTerminated(prepared.notWrittenLine, QByteArray(notWrittenText));
    copyTerminated(prepared.dumpHeader, dumpHeader(start));
    armSignalHandlers();

    qCInfo(lcGui, "Crash handler armed; a crash writes %s next to the log", qUtf8Printable(dumpName));
}

QStringList listCrashDumps(const QString& folder)
{
    QFileInfoList dumps = QDir(folder).entryInfoList({QStringLiteral("velorinox_crash_*.dmp")},
                                                     QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    // The name carries the start time, so it orders dumps of equal age.
    std::sort(dumps.begin(), dumps.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime aTime = a.lastModified();
        const QDateTime bTime = b.lastModified();
        return aTime != bTime ? aTime > bTime : a.fileName() > b.fileName();
    });
    QStringList paths;
    for (const QFileInfo& dump : std::as_const(dumps))
        paths.append(dump.absoluteFilePath());
    return paths;
}

void pruneCrashDumps(const QString& folder, int keep)
{
    const QStringList dumps = listCrashDumps(folder);
    for (qsizetype i = std::max(keep, 0); i < dumps.size(); ++i) {
        if (!QFile::remove(dumps.at(i)))
            qCWarning(lcGui, "Unable to delete old crash dump %s", qUtf8Printable(dumps.at(i)));
    }
}

namespace detail {

void disarmCrashHandler()
{
    if (actionsInstalled) {
        for (int i = 0; i < caughtSignalCount; ++i)
            ::sigaction(caughtSignals[i].number, &previousActions[i], nullptr);
        actionsInstalled = false;
    }
    prepared = PreparedCrash{};
}

} // namespace detail

} // namespace velorin::maingui
