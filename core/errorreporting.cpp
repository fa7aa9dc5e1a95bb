/*
 * Redacts and logs error reports, then passes those a throttle admits to one error sink as JSON;
 * log events go to a list of sinks chosen by level. Both paths share one process-wide state that
 * holds the sinks, the source of the user id and the throttle's memory. An error is redacted
 * first, logged second and throttled third, so the log shows repeats that the sink does not get.
 * Log events pass neither redaction nor throttle. Without a sink errors are still logged, and
 * without a provider the user id is -1.
 */
#include "core/errorreporting.h"

#include "core/clock.h"
#include "core/logging.h"

#include <QList>
#include <QMutex>
#include <QRegularExpression>

#include <utility>

namespace velorin::util {

namespace {

// Limits admitted reports, not calls: repeats held back by the window do not use it up.
constexpr int maximumReportsPerRun = 50;
constexpr auto duplicateWindow = std::chrono::seconds(60);
constexpr qsizetype maximumMessageLength = 2000;

struct SentErrorReport {
    int errorNumber = 0;
    QString message;
    time::DurationType sentAt;
};

// Created at load, never torn down: reports may arrive while static objects of
// other units are being destroyed.
struct Pipeline {
    QMutex mutex;
    ErrorReportSink errorSink;
    QList<LogEntrySink> logSinks;
    UserIdProvider userIdProvider;
    bool providerInstalled = false;
    QList<SentErrorReport> sentReports;
    // Kept apart from the list's size, which shrinks as entries expire; this count goes down only
    // on a reset.
    int admittedReports = 0;
};

// The first call creates the state, and C++ runs a local static's initialization once even when
// threads race for it.
Pipeline& pipeline()
{
    static Pipeline* const instance = new Pipeline;
    return *instance;
}

// reportError calls this with the mutex held, so a provider must not report an error itself:
// QMutex is not recursive and the thread would deadlock.
int currentUserId(const Pipeline& state)
{
    if (!state.providerInstalled || !state.userIdProvider)
        return -1;
    return state.userIdProvider();
}

// Called with the mutex held. The window runs on the steady clock so that a change
// of the wall clock neither floods the service nor silences it.
bool shouldSendErrorReport(Pipeline& state, int errorNumber, const QString& message)
{
    if (state.admittedReports >= maximumReportsPerRun)
        return false;
    const time::DurationType now = time::steadyNow();
    const time::DurationType windowStart = now - std::chrono::duration_cast<time::DurationType>(duplicateWindow);
    bool duplicate = false;
    // Expired entries are removed on the way, so the loop runs to the end even after a match.
    // Held-back repeats are not recorded and do not extend the window: a report sent at 0 s holds
    // back the same number and text up to and including 60 s, and at 61 s it is sent again.
    for (auto it = state.sentReports.begin(); it != state.sentReports.end();) {
        if (it->sentAt < windowStart) {
            it = state.sentReports.erase(it);
            continue;
        }
        if (it->errorNumber == errorNumber && it->message == message)
            duplicate = true;
        ++it;
    }
    if (duplicate)
        return false;
    state.sentReports.append({errorNumber, message, now});
    ++state.admittedReports;
    return true;
}

struct Redaction {
    QRegularExpression pattern;
    QString replacement;
};

const QList<Redaction>& redactions()
{
    // Order matters: the Windows rule takes "Users/name" before the Unix rule can
    // take its leading slash, and the bearer rule runs before the header rule so a
    // header ends as "Authorization: ***" whatever followed it.
    static const QList<Redaction> list{
        {QRegularExpression(QStringLiteral(R"(([A-Za-z]:[\\/])?Users[\\/][^\\/\s"']+)")), QStringLiteral("~")},
        {QRegularExpression(QStringLiteral(R"(/(?:Users|home)/[^/\s"']+)")), QStringLiteral("~")},
        {QRegularExpression(QStringLiteral(R"([Bb]earer\s+[A-Za-z0-9._~+/=\-]+)")), QStringLiteral("Bearer ***")},
        {QRegularExpression(QStringLiteral(R"(Authorization:\s*\S+)"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("Authorization: ***")},
        {QRegularExpression(QStringLiteral(R"([\w.+\-]+@[\w.\-]+\.\w+)")), QStringLiteral("***@***")},
        {QRegularExpression(QStringLiteral(R"(sig=[^&\s"']+)")), QStringLiteral("sig=***")},
    };
    return list;
}

// Ids of zero or below are left out of the event, while userID is present even when it is -1.
QJsonObject logEvent(const QString& message, int userId, int rideId, int videoFileId)
{
    QJsonObject event{{QStringLiteral("logEntry"), message}, {QStringLiteral("userID"), userId}};
    if (rideId > 0)
        event.insert(QStringLiteral("rideID"), rideId);
    if (videoFileId > 0)
        event.insert(QStringLiteral("videoFileID"), videoFileId);
    return event;
}

// Sinks run one after another on the calling thread. A sink with threshold 1 gets levels 0 and 1
// but not 2. The list is walked without the mutex, so a callback must not add a sink.
void dispatchLogEvent(const QJsonObject& event, int level)
{
    for (const LogEntrySink& sink : std::as_const(pipeline().logSinks)) {
        if (sink.threshold >= level && sink.callback)
            sink.callback(event);
    }
}

} // namespace

ErrorCategoryInfo errorCategoryInfo(ErrorCategory category)
{
    // There is no default case: a number cast from outside the enum leaves the switch as Unknown
    // does and gets error number 0 and severity 16.
    switch (category) {
    case ErrorCategory::Crash: return {1, 20, "Crash"};
    case ErrorCategory::Database: return {2, 17, "Database"};
    case ErrorCategory::Cache: return {3, 16, "Cache"};
    case ErrorCategory::ApiContract: return {4, 16, "ApiContract"};
    case ErrorCategory::DataIntegrity: return {5, 18, "DataIntegrity"};
    case ErrorCategory::Logic: return {6, 18, "Logic"};
    case ErrorCategory::Upload: return {7, 16, "Upload"};
    case ErrorCategory::Unknown: break;
    }
    return {0, 16, "Unknown"};
}

QString redactForLog(const QString& text)
{
    QString result = text;
    for (const Redaction& redaction : redactions())
        result.replace(redaction.pattern, redaction.replacement);
    // The cut comes after the redaction, because a cut made first could split an e-mail address so
    // that its rule no longer matches what is left. The suffix is added on top, so a shortened
    // text has 2012 characters.
    if (result.size() > maximumMessageLength) {
        result.truncate(maximumMessageLength);
        result += QStringLiteral(" [truncated]");
    }
    return result;
}

QString maskEmailAddress(const QString& address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // Without an @, or with nothing before it, the whole text is hidden.
    if (at <= 0)
        return QStringLiteral("***");
    const QString domain = address.mid(at);
    if (at > 1)
        return address.left(1) + QStringLiteral("***") + domain;
    return QStringLiteral("***") + domain;
}

void reportError(ErrorCategory category, const QString& message, const char* function, int line, int state)
{
    const ErrorCategoryInfo info = errorCategoryInfo(category);
    const QString redacted = redactForLog(message);
    const QString functionText = function ? QString::fromLatin1(function) : QString();
    const QString location = function ? QStringLiteral(" at %1:%2").arg(functionText).arg(line) : QString();
    qCCritical(lcUtil).nospace() << "reportError[" << info.name << "/" << info.errorNumber << "] " << redacted
                                 << location;

    Pipeline& shared = pipeline();
    QMutexLocker locker(&shared.mutex);
    // The throttle is asked first and records what it admits, so a report made while no sink is
    // set still counts towards the 50. It compares redacted text: messages that differ only in a
    // masked part are repeats of each other.
    if (!shouldSendErrorReport(shared, info.errorNumber, redacted) || !shared.errorSink)
        return;
    const QJsonObject record{
        {QStringLiteral("errorSource"), QString::fromLatin1(info.name)},
        {QStringLiteral("errorNumber"), info.errorNumber},
        {QStringLiteral("errorSeverity"), info.errorSeverity},
        {QStringLiteral("errorState"), state},
        {QStringLiteral("errorFunction"), functionText.isNull() ? QStringLiteral("") : functionText},
        {QStringLiteral("errorLine"), line},
        {QStringLiteral("userID"), currentUserId(shared)},
        {QStringLiteral("errorMessage"), redacted},
    };
    // The sink may log or report in turn; it must never run under the lock.
    const ErrorReportSink sink = shared.errorSink;
    locker.unlock();
    sink(record);
}

void logEntry(const QString& message, int level, int rideId, int videoFileId)
{
    dispatchLogEvent(logEvent(message, currentUserId(pipeline()), rideId, videoFileId), level);
}

void logEntry(const char* message, int level, int rideId, int videoFileId)
{
    logEntry(QString::fromUtf8(message), level, rideId, videoFileId);
}

void logEntry(const char* message)
{
    logEntry(QString::fromUtf8(message), 1, 0, 0);
}

void logEntry(const QString& message)
{
    logEntry(message, 1, 0, 0);
}

void logEntryJson(const QJsonObject& object)
{
    // The copy leaves the caller's object alone; the insert replaces a userID the caller may have
    // put in.
    QJsonObject event = object;
    event.insert(QStringLiteral("userID"), currentUserId(pipeline()));
    dispatchLogEvent(event, 1);
}

// An empty sink stops the sending while logging goes on. The mutex keeps the swap apart from a
// thread that is copying the sink in reportError.
void setErrorReportSink(ErrorReportSink sink)
{
    Pipeline& shared = pipeline();
    QMutexLocker locker(&shared.mutex);
    shared.errorSink = std::move(sink);
}

void addLogEntrySink(int threshold, LogEntryCallback callback)
{
    pipeline().logSinks.append({threshold, std::move(callback)});
}

void setUserProfileProvider(UserIdProvider provider)
{
    Pipeline& shared = pipeline();
    shared.userIdProvider = std::move(provider);
    shared.providerInstalled = true;
}

// On a fresh pipeline with a sink, six reports go out: five with texts of their own and one of the
// three equal ones. The first exercises the redaction rules; its C:\Users\smoketest\Documents, for
// instance, turns into ~\Documents.
void smokeTestErrorPipeline()
{
    const char* const function = Q_FUNC_INFO;
    reportError(ErrorCategory::Crash,
                QStringLiteral("smoke#1 crash tier: C:\\Users\\smoketest\\Documents\\Velo-Rin\\velorinox.log, "
                               "Authorization: Bearer abc.def-ghi, contact smoke.test@example.org, "
                               "https://storage.invalid/blob?sv=1&sig=c21va2U%3D&sp=r"),
                function, __LINE__, 1);
    reportError(ErrorCategory::Database, QStringLiteral("smoke#2 database tier"), function, __LINE__, 1);
    reportError(ErrorCategory::Cache, QStringLiteral("smoke#3 cache tier"), function, __LINE__, 1);
    reportError(ErrorCategory::ApiContract, QStringLiteral("smoke#4 api-contract tier"), function, __LINE__, 1);
    reportError(ErrorCategory::Logic, QStringLiteral("smoke#5 logic tier"), function, __LINE__, 1);
    for (int i = 0; i < 3; ++i) {
        reportError(ErrorCategory::Upload,
                    QStringLiteral("smoke#6 throttle test -- should appear in log thrice, on wire once"), function,
                    __LINE__, 1);
    }
}

namespace detail {

// The count has to be cleared along with the list, or the next test would start with part of its
// 50 reports used up.
void resetErrorPipeline()
{
    Pipeline& shared = pipeline();
    QMutexLocker locker(&shared.mutex);
    shared.errorSink = {};
    shared.logSinks.clear();
    shared.userIdProvider = {};
    shared.providerInstalled = false;
    shared.sentReports.clear();
    shared.admittedReports = 0;
}

} // namespace detail

} // namespace velorin::util
