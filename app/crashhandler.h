#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Crash reports: when the process dies of a fault or an abort, a dump of our own
// (text) is written beside the log and the log gets one line naming the version and
// the dump, so a log a rider sends in points to its dump. Everything the dump writer
// needs is prepared when it is armed, because at crash time the process may be in any
// state: the writer itself uses only fixed buffers and direct system calls.
namespace velorin::maingui {

inline constexpr int crashDumpsKept = 5;
// A path fits the prepared buffers when it has fewer UTF-16 code units than this.
inline constexpr int maximumCrashPathLength = 260;
// Room for the longest path that fits, in the local 8-bit encoding, and its terminator.
inline constexpr std::size_t crashPathBufferSize = maximumCrashPathLength * 3;

// "velorinox_crash_yyyyMMdd_hhmmss.dmp" for a local start time.
QString crashDumpFileName(const QDateTime& localStart);

// Chooses this run's dump name from the local start time, prepares the dump and log
// paths and the crash lines and catches SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL
// on an alternate stack. A dump path too long for the buffers leaves the process
// without a handler (and says so in the log).
void installCrashHandler(const QString& logFolder);

// The dumps in the folder ("velorinox_crash_*.dmp", plain files), newest first.
QStringList listCrashDumps(const QString& folder);
// Deletes every dump after the newest keep.
void pruneCrashDumps(const QString& folder, int keep);

// The path with native separators, in the local 8-bit encoding and terminated, when
// it fits; otherwise false and the buffer is left as it was.
bool toNativePath(const QString& path, char* buffer, std::size_t bufferSize);

// Writes the number in decimal and a line feed ("0\n" for zero) and returns the byte
// count. The buffer takes at least 11 bytes. Safe inside a signal handler.
std::size_t appendDecimalLine(std::uint32_t number, char* buffer);

namespace detail {
// Puts the signal actions back that were there before the handler was armed and
// forgets the prepared paths. Only tests call this: the program never disarms.
void disarmCrashHandler();
}

} // namespace velorin::maingui
