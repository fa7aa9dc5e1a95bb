#include "app/logfile.h"

#include "app/crashhandler.h"
#include "core/appidentity.h"
#include "core/clock.h"
#include "core/errorreporting.h"
#include "core/logfilerotater.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace velorin::maingui {

namespace {

constexpr QLatin1StringView ffmpegMissingTimestamp("QFFmpeg::Demuxer received AVPacket with pts == AV_NOPTS_VALUE");
constexpr QLatin1StringView imageProviderMiss("Failed to get image from provider: image://");
constexpr QLatin1StringView touchPointWarning("point is not in activePoints");
constexpr QLatin1StringView imageProviderLabel("image provider cache misses (the picture loads in the background)");
constexpr QLatin1StringView touchPointLabel("Qt touch \"point is not in activePoints\" warnings");

// Created at first use and never torn down: lines are logged until the very end of
// the process, also while static objects of other units are being destroyed.
struct LogState {
    // Re-entrant: the crash report of a fatal message logs a line of its own through
    // the handler while the handler holds the lock.
    QRecursiveMutex mutex;
    std::FILE* file = nullptr;
    std::atomic<bool> ffmpegPtsWarningSeen{false};
    std::atomic<quint32> imageProviderMissCount{0};
    std::atomic<quint32> touchPointWarningCount{0};
    QtMessageHandler previousHandler = nullptr;
    bool handlerInstalled = false;
};

LogState& logState()
{
    static LogState* const state = new LogState;
    return *state;
}

// The text to write for a warning, or nothing when the line is dropped.
std::optional<QString> throttledWarning(const QString& text)
{
    LogState& state = logState();
    QString written = text;
    if (text.startsWith(ffmpegMissingTimestamp)) {
        if (state.ffmpegPtsWarningSeen.exchange(true))
            return std::nullopt;
        written += QLatin1StringView(" (repeats for every packet of this video -- no longer logged)");
    }

    std::atomic<quint32>* counter = nullptr;
    QLatin1StringView label;
    if (text.contains(imageProviderMiss)) {
        counter = &state.imageProviderMissCount;
        label = imageProviderLabel;
    } else if (text.startsWith(touchPointWarning)) {
        counter = &state.touchPointWarningCount;
        label = touchPointLabel;
    } else {
        return written;
    }

    const quint32 seen = counter->fetch_add(1) + 1;
    if (seen == 1)
        return written + QLatin1StringView("  [first of the session; from now on only every 100th is logged]");
    if (seen % 100 != 0)
        return std::nullopt;
    return QStringLiteral("%1 %2 so far this session (only every 100th is logged)").arg(QString::number(seen), label);
}

// Our own lines log addresses without their query (urlForLog); Qt's and the libraries' own
// lines name them whole, and a query can hold a sign-in's state or a service's key. Qt's
// link openers write the address decoded, blanks and quotes in its query included, so their
// lines are read by their known shapes; elsewhere an address ends at a blank, a quote or a
// bracket.
QString withoutAddressQueries(const QString& text)
{
    struct QuotedAddress {
        QLatin1StringView before;
        QLatin1StringView after;
    };
    static constexpr QuotedAddress openerLines[] = {
        {QLatin1StringView("Unable to detect a web browser to launch '"), QLatin1StringView("'")},
        {QLatin1StringView("This plugin does not support QPlatformServices::openUrl() for '"), QLatin1StringView("'.")},
    };
    for (const auto& [before, after] : openerLines) {
        if (text.startsWith(before) && text.endsWith(after)) {
            const QUrl address(text.sliced(before.size(), text.size() - before.size() - after.size()));
            return before + network::urlForLog(address) + after;
        }
    }
    static const QLatin1StringView launchFailed("Launch failed (");
    if (text.startsWith(launchFailed) && text.endsWith(QLatin1Char(')'))) {
        // The launcher, a blank and the address encoded, which holds no blank.
        const QString command = text.sliced(launchFailed.size()).chopped(1);
        const qsizetype blank = command.lastIndexOf(QLatin1Char(' '));
        return launchFailed + command.left(blank + 1) + network::urlForLog(QUrl(command.sliced(blank + 1)))
            + QLatin1Char(')');
    }
    if (!text.contains(QLatin1StringView("://")))
        return text;
    static const QRegularExpression query(
        QStringLiteral(R"(([A-Za-z][A-Za-z0-9+.-]*://[^\s?#'"()<>]*)[?#][^\s'"()<>]*)"));
    QString cut = text;
    return cut.replace(query, QStringLiteral("\\1"));
}

bool isOwnCategory(const QMessageLogContext& context)
{
    return context.category && std::strncmp(context.category, "velorinox.", 10) == 0;
}

const char* typeWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "";
}

// The kernel's id of the calling thread, the number the framework's pattern prints.
pid_t currentThreadId()
{
    thread_local const pid_t id = ::gettid();
    return id;
}

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

char* putDigits(char* out, std::int64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// "[yyyy-MM-ddTHH:mm:ss.zzzZ] " in UTC. Written by hand: this runs for every line on
// every thread, and the framework's date formatting costs microseconds.
void appendUtcStamp(QByteArray& line, util::time::TimestampType time)
{
    const std::int64_t milliseconds = floorDivide(util::time::toTicks(time), util::time::ticksPerMillisecond);
    const std::int64_t days = floorDivide(milliseconds, 86'400'000);
    std::int64_t ofDay = milliseconds - days * 86'400'000;

    // Civil date of a day count since 1970-01-01 (proleptic Gregorian calendar).
    const std::int64_t shifted = days + 719'468;
    const std::int64_t era = floorDivide(shifted, 146'097);
    const std::int64_t dayOfEra = shifted - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    char stamp[32];
    char* out = stamp;
    *out++ = '[';
    out = putDigits(out, std::clamp<std::int64_t>(year, 0, 9999), 4);
    *out++ = '-';
    out = putDigits(out, month, 2);
    *out++ = '-';
    out = putDigits(out, day, 2);
    *out++ = 'T';
    out = putDigits(out, ofDay / 3'600'000, 2);
    ofDay %= 3'600'000;
    *out++ = ':';
    out = putDigits(out, ofDay / 60'000, 2);
    ofDay %= 60'000;
    *out++ = ':';
    out = putDigits(out, ofDay / 1000, 2);
    *out++ = '.';
    out = putDigits(out, ofDay % 1000, 3);
    *out++ = 'Z';
    *out++ = ']';
    *out++ = ' ';
    line.append(stamp, out - stamp);
}

void openLogFile(const QString& path)
{
    // Not inherited by programs the application starts.
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "we");
    if (!file) {
        const int error = errno;
        qCWarning(lcGui, "Unable to open log file for writing. Error: %d, %s", error,
                  qUtf8Printable(qt_error_string(error)));
    }
    LogState& state = logState();
    QMutexLocker lock(&state.mutex);
    if (state.file)
        std::fclose(state.file);
    state.file = file;
}

void trimRateTrace(const QDir& folder, util::LogFileRotater& rotater)
{
    const QString trace = folder.filePath(QStringLiteral("rate-trim.csv"));
    if (QFileInfo(trace).size() <= 0)
        return;
    rotater.rotateLogFile(QStringLiteral("rate-trim"), QStringLiteral(".csv"));
    // The trace is only let go once its archive holds it.
    if (QFileInfo(folder.filePath(QStringLiteral("rate-trim_1.csv.gz"))).size() > 0)
        QFile::remove(trace);
}

void removeAntLogs(const QDir& folder)
{
    const QStringList antLogs = folder.entryList({QStringLiteral("ant.log"), QStringLiteral("ant_*.log.gz")},
                                                 QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    for (const QString& name : antLogs)
        QFile::remove(folder.filePath(name));
}

} // namespace

QByteArray formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The framework's pattern formatter would give the same bytes, but it serialises
    // every thread on one lock and costs several microseconds a line; the pattern is
    // still installed for output that does not pass through this handler.
    QByteArray line;
    line.reserve(96 + text.size() * 3);
    appendUtcStamp(line, util::time::now());
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        line.append(">>> ");
    line.append(typeWord(type));
    line.append(" [");
    if (context.category)
        line.append(context.category);
    line.append("] [t:");
    line.append(QByteArray::number(currentThreadId()));
    line.append("] ");
    // The framework's local 8-bit encoding is UTF-8 on this platform, so standard
    // error and the file take the same bytes.
    line.append(text.toUtf8());
    return line;
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString text = isOwnCategory(context) ? message : withoutAddressQueries(message);
    QByteArray line;
    if (type == QtWarningMsg) {
        const std::optional<QString> kept = throttledWarning(text);
        if (!kept)
            return;
        line = formatLogLine(type, context, *kept);
    } else {
        line = formatLogLine(type, context, text);
    }
    line.append('\n');

    LogState& state = logState();
    QMutexLocker lock(&state.mutex);
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    if (state.file) {
        std::fwrite(line.constData(), 1, std::size_t(line.size()), state.file);
        std::fflush(state.file);
    }
    if (type == QtFatalMsg) {
        util::reportError(util::ErrorCategory::Crash, text, context.function, context.line, 1);
        std::abort();
    }
}

QString logFilePath()
{
    return config::documentsFolder() + QLatin1Char('/') + QLatin1String(logFileName);
}

void setUpLogging()
{
    util::LogFileRotater rotater;
    rotater.rotateLogFile(QStringLiteral("velorinox"), QStringLiteral(".log"));
    rotater.rotateLogFile(QStringLiteral("sensor"), QStringLiteral(".log"));

    const QString folderPath = config::documentsFolder();
    QDir().mkpath(folderPath);
    const QDir folder(folderPath);
    trimRateTrace(folder, rotater);
    removeAntLogs(folder);
    openLogFile(logFilePath());

    qSetMessagePattern(QString::fromLatin1(logMessagePattern));
    LogState& state = logState();
    const QtMessageHandler previous = qInstallMessageHandler(&logMessageHandler);
    if (!state.handlerInstalled) {
        state.previousHandler = previous;
        state.handlerInstalled = true;
    }

    pruneCrashDumps(folderPath, crashDumpsKept);
    installCrashHandler(folderPath);
}

void closeLog()
{
    LogState& state = logState();
    QMutexLocker lock(&state.mutex);
    if (!state.file)
        return;
    std::fputs("Closing log.\n", state.file);
    std::fflush(state.file);
    std::fclose(state.file);
    state.file = nullptr;
}

namespace detail {

void resetLogging()
{
    detail::disarmCrashHandler();
    LogState& state = logState();
    {
        QMutexLocker lock(&state.mutex);
        if (state.file)
            std::fclose(state.file);
        state.file = nullptr;
    }
    if (state.handlerInstalled) {
        qInstallMessageHandler(state.previousHandler);
        state.previousHandler = nullptr;
        state.handlerInstalled = false;
    }
    qSetMessagePattern(QString());
    state.ffmpegPtsWarningSeen = false;
    state.imageProviderMissCount = 0;
    state.touchPointWarningCount = 0;
}

} // namespace detail

} // namespace velorin::maingui
