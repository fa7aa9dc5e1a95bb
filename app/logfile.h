#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QMessageLogContext;

// The run's log: every line the program logs, from any thread, ends in one handler
// that stamps it with UTC time and writes it whole to standard error and to
// "velorinox.log" in the Documents folder's "Velo-Rin" folder, flushed at once so the
// file is complete when the process dies.
namespace velorin::maingui {

inline constexpr char logFileName[] = "velorinox.log";
inline constexpr char logMessagePattern[] =
    "%{if-warning}>>> %{endif}%{if-critical}>>> %{endif}%{if-fatal}>>> %{endif}"
    "%{type} [%{category}] [t:%{threadid}] %{message}";

// Where this run's log is written.
QString logFilePath();

// Rotates the logs of earlier runs, clears the ANT logs, opens this run's log, installs
// the pattern and the handler, prunes old crash dumps and arms the crash handler.
// Without a writable folder the lines reach standard error only.
void setUpLogging();

// Keeps three warning streams that repeat at a high rate from flooding the file; a
// fatal message is reported as a crash and aborts the process. The addresses that Qt's and
// the libraries' own lines name (the browser launcher's among them) lose their queries.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

// Writes "Closing log." and closes the file; later lines reach standard error only.
void closeLog();

// The written form of one line without its line feed: the UTC stamp and the message
// laid out by the pattern.
QByteArray formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& text);

namespace detail {
// Closes the file without its closing line, puts the handler back that was there
// before and forgets the throttles. Only tests call this: the program's logging lives
// from start to exit.
void resetLogging();
}

} // namespace velorin::maingui
