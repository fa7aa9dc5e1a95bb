#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

// The pipeline that turns error reports and log events into small JSON records for
// the maker's web service. It sends nothing itself: the web-API client registers its
// upload operations as sinks at start-up. One pipeline per process; any thread may
// report.
namespace velorin::util {

enum class ErrorCategory : int {
    Unknown = 0,
    Crash = 1,
    Database = 2,
    Cache = 3,
    ApiContract = 4,
    DataIntegrity = 5,
    Logic = 6,
    Upload = 7,
};

struct ErrorCategoryInfo {
    int errorNumber = 0;
    int errorSeverity = 16;
    const char* name = "Unknown";
};

// Number, severity and name of a category; anything outside 1 to 7 is Unknown.
ErrorCategoryInfo errorCategoryInfo(ErrorCategory category);

using ErrorReportSink = std::function<void(const QJsonObject&)>;
using LogEntryCallback = std::function<void(const QJsonObject&)>;
// The signed-in rider's account id, -1 while nobody is signed in. The core cannot
// see the account's profile type, so the application state hands in an accessor of
// the id alone.
using UserIdProvider = std::function<int()>;

struct LogEntrySink {
    // Receives events whose level is at most this.
    int threshold = 0;
    LogEntryCallback callback;
};

// Reports an error. The message is redacted and cut, written to the log and, unless
// the throttle holds it back, handed to the error sink outside the pipeline's lock.
// function is the caller's Q_FUNC_INFO (or null), state a small number of its choice.
void reportError(ErrorCategory category, const QString& message, const char* function, int line, int state);

// Log events are not redacted: callers keep private data out of the text.
void logEntry(const QString& message, int level, int rideId, int videoFileId);
void logEntry(const char* message, int level, int rideId, int videoFileId);
// A detail event (level 1) without ids.
void logEntry(const char* message);
void logEntry(const QString& message);
// Stamps the user id into the object and dispatches it at level 1.
void logEntryJson(const QJsonObject& object);

// Replaces the error sink.
void setErrorReportSink(ErrorReportSink sink);
// Sinks are only ever added, during start-up, before other threads log events.
void addLogEntrySink(int threshold, LogEntryCallback callback);
void setUserProfileProvider(UserIdProvider provider);

// Takes home folders, bearer tokens, Authorization headers, e-mail addresses and
// signed-URL signatures out of a text and cuts it at 2000 characters.
QString redactForLog(const QString& text);
// "rider@example.org" -> "r***@example.org", for log lines that name an account.
QString maskEmailAddress(const QString& address);

// Sends one report of each kind through the pipeline, for checking the wiring
// against the service by hand.
void smokeTestErrorPipeline();

namespace detail {
// Empties sinks, provider and throttle. Only tests call this: the program's
// pipeline lives from start to exit.
void resetErrorPipeline();
}

} // namespace velorin::util
