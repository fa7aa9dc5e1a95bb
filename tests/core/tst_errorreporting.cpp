#include "core/errorreporting.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QJsonObject>
#include <QStringList>
#include <QTest>
#include <QtConcurrent>

#include <numeric>
#include <optional>

namespace util = velorin::util;
using util::ErrorCategory;
using velorin::test::LogCapture;
using velorin::test::ManualClock;

class ErrorReportingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void redactsPrivateData_data();
    void redactsPrivateData();
    void masksEmailAddresses_data();
    void masksEmailAddresses();

    void buildsTheErrorRecord();
    void unknownCategories_data();
    void unknownCategories();
    void logsEveryReportButSendsRepeatsOnce();
    void duplicatesAreNumberAndRedactedText();
    void admitsARepeatOnceTheWindowHasPassed();
    void stopsSendingAfterFiftyReports();
    void reportsBeforeTheSinkUseTheBudget();
    void sinkMayReportAgain();
    void concurrentReportsRespectTheBudget();
    void smokeTestFiresEveryRule();

    void logEventsCarryOnlyPositiveIds();
    void sinksChosenByThreshold();
    void userIdComesFromTheProvider();

private:
    // The critical lines of "velorinox.util" since the test began: one per report.
    QStringList criticalLines() const;

    QList<QJsonObject> m_records;
    ManualClock m_clock;
    std::optional<velorin::util::time::ClockOverride> m_clockOverride;
    std::optional<LogCapture> m_log;
};

QStringList ErrorReportingTest::criticalLines() const
{
    return m_log->messages(QtCriticalMsg, QStringLiteral("velorinox.util"));
}

void ErrorReportingTest::init()
{
    util::detail::resetErrorPipeline();
    m_records.clear();
    m_clockOverride.emplace(m_clock);
    m_log.emplace();
}

void ErrorReportingTest::cleanup()
{
    m_log.reset();
    m_clockOverride.reset();
    util::detail::resetErrorPipeline();
}

void ErrorReportingTest::redactsPrivateData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("windows home, backslashes")
        << R"(C:\Users\rider\Documents\velorinox.log)" << R"(~\Documents\velorinox.log)";
    QTest::newRow("windows home, slashes") << "C:/Users/rider/x" << "~/x";
    QTest::newRow("windows home without drive") << R"(open Users\rider\AppData failed)" << R"(open ~\AppData failed)";
    QTest::newRow("unix home") << "/home/rider/x" << "~/x";
    QTest::newRow("mac home keeps its slash") << "/Users/rider/x" << "/~/x";
    QTest::newRow("drive only directly before Users") << R"(D:\Data\Users\rider)" << R"(D:\Data\~)";
    QTest::newRow("name ends at a quote") << R"(path "/home/rider" gone)" << R"(path "~" gone)";
    QTest::newRow("lower-case users untouched") << "/users/rider/x" << "/users/rider/x";
    QTest::newRow("authorization header with bearer")
        << "Authorization: Bearer eyJhbGciOi.J9-x_y" << "Authorization: *** ***";
    QTest::newRow("lower-case bearer") << "token=bearer abc/def+=" << "token=Bearer ***";
    QTest::newRow("capital BEARER untouched") << "BEARER abc123" << "BEARER abc123";
    QTest::newRow("header name in any case") << "AUTHORIZATION:secret next" << "Authorization: *** next";
    QTest::newRow("header in mixed case") << "authorization:\tabc123" << "Authorization: ***";
    QTest::newRow("e-mail address") << "sign-in of rider.one+bike@mail.example.org failed"
                                    << "sign-in of ***@*** failed";
    QTest::newRow("signature of a signed URL")
        << "GET https://store.invalid/v.mp4?sv=1&sig=abc%2Fdef&sp=r" << "GET https://store.invalid/v.mp4?sv=1&sig=***&sp=r";
    QTest::newRow("2000 characters kept whole") << QString(2000, QLatin1Char('a')) << QString(2000, QLatin1Char('a'));
    QTest::newRow("2001 characters cut")
        << QString(2001, QLatin1Char('a')) << QString(2000, QLatin1Char('a')) + QStringLiteral(" [truncated]");
    QTest::newRow("cut after redaction")
        << QStringLiteral("rider@example.org ") + QString(1990, QLatin1Char('b'))
        << QStringLiteral("***@*** ") + QString(1990, QLatin1Char('b'));
}

void ErrorReportingTest::redactsPrivateData()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(util::redactForLog(text), expected);
}

void ErrorReportingTest::masksEmailAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("masked");
    QTest::newRow("long local part") << "rider@example.org" << "r***@example.org";
    QTest::newRow("four letters") << "anna@example.org" << "a***@example.org";
    QTest::newRow("one letter") << "a@example.org" << "***@example.org";
    QTest::newRow("starts with @") << "@example.org" << "***";
    QTest::newRow("no @") << "rider" << "***";
    QTest::newRow("empty") << "" << "***";
}

void ErrorReportingTest::masksEmailAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, masked);
    QCOMPARE(util::maskEmailAddress(address), masked);
}

void ErrorReportingTest::buildsTheErrorRecord()
{
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });
    util::setUserProfileProvider([] { return 4711; });
    util::reportError(ErrorCategory::Database, QStringLiteral("save of /home/rider/ride.fit failed"),
                      "bool ActivityDatabase::save(const Activity&)", 120, 1);
    util::reportError(ErrorCategory::Logic, QStringLiteral("encoder gave no data"), nullptr, 7, 3);

    QCOMPARE(m_records.size(), 2);
    const QJsonObject expected{
        {"errorSource", "Database"},
        {"errorNumber", 2},
        {"errorSeverity", 17},
        {"errorState", 1},
        {"errorFunction", "bool ActivityDatabase::save(const Activity&)"},
        {"errorLine", 120},
        {"userID", 4711},
        {"errorMessage", "save of ~/ride.fit failed"},
    };
    QCOMPARE(m_records.at(0), expected);
    QCOMPARE(m_records.at(1).value("errorFunction"), QJsonValue(""));
    QCOMPARE(m_records.at(1).value("errorState"), QJsonValue(3));
    QCOMPARE(m_records.at(1).value("errorSeverity"), QJsonValue(18));

    QCOMPARE(criticalLines(), (QStringList{
        R"(reportError[Database/2] "save of ~/ride.fit failed"" at bool ActivityDatabase::save(const Activity&):120")",
        R"(reportError[Logic/6] "encoder gave no data""")",
    }));
}

void ErrorReportingTest::unknownCategories_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("name");
    QTest::newRow("crash") << 1 << 1 << 20 << "Crash";
    QTest::newRow("cache") << 3 << 3 << 16 << "Cache";
    QTest::newRow("data integrity") << 5 << 5 << 18 << "DataIntegrity";
    QTest::newRow("upload") << 7 << 7 << 16 << "Upload";
    QTest::newRow("zero") << 0 << 0 << 16 << "Unknown";
    QTest::newRow("eight") << 8 << 0 << 16 << "Unknown";
    QTest::newRow("negative") << -1 << 0 << 16 << "Unknown";
}

void ErrorReportingTest::unknownCategories()
{
    QFETCH(int, value);
    QFETCH(int, number);
    QFETCH(int, severity);
    QFETCH(QString, name);
    const util::ErrorCategoryInfo info = util::errorCategoryInfo(static_cast<ErrorCategory>(value));
    QCOMPARE(info.errorNumber, number);
    QCOMPARE(info.errorSeverity, severity);
    QCOMPARE(QString::fromLatin1(info.name), name);
}

void ErrorReportingTest::logsEveryReportButSendsRepeatsOnce()
{
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });
    for (int i = 0; i < 3; ++i) {
        util::reportError(ErrorCategory::Cache, QStringLiteral("hash list unreadable"), nullptr, 1, 1);
        m_clock.advanceMs(300);
    }
    QCOMPARE(criticalLines().size(), 3);
    QCOMPARE(m_records.size(), 1);
    // The same text under another category is another report.
    util::reportError(ErrorCategory::Database, QStringLiteral("hash list unreadable"), nullptr, 1, 1);
    QCOMPARE(m_records.size(), 2);
}

void ErrorReportingTest::duplicatesAreNumberAndRedactedText()
{
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });
    util::reportError(ErrorCategory::ApiContract, QStringLiteral("profile of anna@example.org lacks userID"),
                      nullptr, 1, 1);
    util::reportError(ErrorCategory::ApiContract, QStringLiteral("profile of bert@example.com lacks userID"),
                      nullptr, 1, 1);
    QCOMPARE(m_records.size(), 1);
}

void ErrorReportingTest::admitsARepeatOnceTheWindowHasPassed()
{
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });
    const auto report = [] { util::reportError(ErrorCategory::Cache, QStringLiteral("segment hash"), nullptr, 1, 1); };
    report();
    m_clock.advanceMs(30'000);
    report();   // refused; the window still counts from the first one
    m_clock.advanceMs(30'000);
    report();   // exactly 60 s after the admitted one: still inside the window
    QCOMPARE(m_records.size(), 1);
    m_clock.advanceMs(1);
    report();
    QCOMPARE(m_records.size(), 2);
    m_clock.advanceMs(59'999);
    report();
    QCOMPARE(m_records.size(), 2);
    m_clock.advanceMs(61'000);
    report();
    QCOMPARE(m_records.size(), 3);
}

void ErrorReportingTest::stopsSendingAfterFiftyReports()
{
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });
    for (int i = 1; i <= 50; ++i)
        util::reportError(ErrorCategory::Logic, QStringLiteral("distinct %1").arg(i), nullptr, i, 1);
    QCOMPARE(m_records.size(), 50);

    util::reportError(ErrorCategory::Logic, QStringLiteral("distinct 51"), nullptr, 51, 1);
    QCOMPARE(m_records.size(), 50);
    QCOMPARE(criticalLines().size(), 51);

    // The budget is for the whole run, not per window.
    m_clock.advanceMs(3'600'000);
    util::reportError(ErrorCategory::Crash, QStringLiteral("later"), nullptr, 1, 1);
    QCOMPARE(m_records.size(), 50);
    QCOMPARE(criticalLines().size(), 52);
}

void ErrorReportingTest::reportsBeforeTheSinkUseTheBudget()
{
    for (int i = 1; i <= 48; ++i)
        util::reportError(ErrorCategory::Logic, QStringLiteral("early %1").arg(i), nullptr, i, 1);
    util::reportError(ErrorCategory::Cache, QStringLiteral("early duplicate"), nullptr, 1, 1);
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });

    // Nothing made before the sink is delivered later, and its window is open.
    util::reportError(ErrorCategory::Cache, QStringLiteral("early duplicate"), nullptr, 1, 1);
    QCOMPARE(m_records.size(), 0);
    util::reportError(ErrorCategory::Cache, QStringLiteral("the fiftieth"), nullptr, 1, 1);
    util::reportError(ErrorCategory::Cache, QStringLiteral("the fifty-first"), nullptr, 1, 1);
    QCOMPARE(m_records.size(), 1);
    QCOMPARE(m_records.first().value("errorMessage"), QJsonValue("the fiftieth"));
}

void ErrorReportingTest::sinkMayReportAgain()
{
    // The sink runs after the lock is released, so a sink that reports (or replaces
    // itself) does not deadlock.
    int calls = 0;
    util::setErrorReportSink([&calls](const QJsonObject&) {
        if (++calls == 1) {
            util::reportError(ErrorCategory::Upload, QStringLiteral("sending the report failed"), nullptr, 1, 1);
            util::setErrorReportSink([&calls](const QJsonObject&) { ++calls; });
        }
    });
    util::reportError(ErrorCategory::Crash, QStringLiteral("first"), nullptr, 1, 1);
    QCOMPARE(calls, 2);
    util::reportError(ErrorCategory::Crash, QStringLiteral("second"), nullptr, 1, 1);
    QCOMPARE(calls, 3);
}

void ErrorReportingTest::concurrentReportsRespectTheBudget()
{
    QAtomicInt delivered;
    util::setErrorReportSink([&delivered](const QJsonObject&) { delivered.fetchAndAddOrdered(1); });
    QList<int> numbers(400);
    std::iota(numbers.begin(), numbers.end(), 0);
    QtConcurrent::blockingMap(numbers, [](int n) {
        // Each message twice: half the calls are duplicates of a concurrent one.
        util::reportError(ErrorCategory::Logic, QStringLiteral("worker %1").arg(n / 2), nullptr, n, 1);
    });
    QCOMPARE(delivered.loadAcquire(), 50);
    QCOMPARE(criticalLines().size(), 400);
}

void ErrorReportingTest::smokeTestFiresEveryRule()
{
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });
    util::smokeTestErrorPipeline();
    QCOMPARE(criticalLines().size(), 8);
    QStringList sources;
    for (const QJsonObject& record : std::as_const(m_records))
        sources.append(record.value("errorSource").toString());
    QCOMPARE(sources, (QStringList{"Crash", "Database", "Cache", "ApiContract", "Logic", "Upload"}));
    const QString crash = m_records.first().value("errorMessage").toString();
    for (const char* privateText : {"smoketest", "abc.def", "example.org", "c21va2U"})
        QVERIFY2(!crash.contains(QLatin1String(privateText)), qPrintable(crash));
    for (const char* mask : {"~", "Authorization: ***", "***@***", "sig=***"})
        QVERIFY2(crash.contains(QLatin1String(mask)), qPrintable(crash));
}

void ErrorReportingTest::logEventsCarryOnlyPositiveIds()
{
    QList<QJsonObject> events;
    util::addLogEntrySink(0, [&events](const QJsonObject& event) { events.append(event); });
    util::logEntry(QStringLiteral("video failed to play"), 0, 0, -5);
    util::logEntry("ride ended by the rider", 0, 1234, 56);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0), (QJsonObject{{"logEntry", "video failed to play"}, {"userID", -1}}));
    QCOMPARE(events.at(1), (QJsonObject{{"logEntry", "ride ended by the rider"}, {"userID", -1},
                                        {"rideID", 1234}, {"videoFileID", 56}}));
}

void ErrorReportingTest::sinksChosenByThreshold()
{
    QStringList webService;
    QStringList detail;
    util::addLogEntrySink(0, [&webService](const QJsonObject& event) {
        webService.append(event.value("logEntry").toString());
    });
    util::addLogEntrySink(1, [&detail](const QJsonObject& event) { detail.append(event.value("logEntry").toString()); });

    util::logEntry(QStringLiteral("pre-download registered"), 0, 0, 0);
    util::logEntry("App started");
    util::logEntry(QStringLiteral("Imported 12 rides"));
    util::logEntryJson(QJsonObject{{"logEntry", "as object"}});

    QCOMPARE(webService, QStringList{"pre-download registered"});
    QCOMPARE(detail, (QStringList{"pre-download registered", "App started", "Imported 12 rides", "as object"}));
}

void ErrorReportingTest::userIdComesFromTheProvider()
{
    QList<QJsonObject> events;
    util::addLogEntrySink(1, [&events](const QJsonObject& event) { events.append(event); });
    util::setErrorReportSink([this](const QJsonObject& record) { m_records.append(record); });

    util::logEntry("before sign-in");
    util::reportError(ErrorCategory::Cache, QStringLiteral("before"), nullptr, 1, 1);
    int userId = -1;
    util::setUserProfileProvider([&userId] { return userId; });
    userId = 77;
    util::logEntry("after sign-in");
    util::logEntryJson(QJsonObject{{"logEntry", "json"}, {"userID", 5}});
    util::reportError(ErrorCategory::Cache, QStringLiteral("after"), nullptr, 1, 1);

    QCOMPARE(events.at(0).value("userID"), QJsonValue(-1));
    QCOMPARE(events.at(1).value("userID"), QJsonValue(77));
    QCOMPARE(events.at(2).value("userID"), QJsonValue(77));
    QCOMPARE(m_records.at(0).value("userID"), QJsonValue(-1));
    QCOMPARE(m_records.at(1).value("userID"), QJsonValue(77));
}

QTEST_GUILESS_MAIN(ErrorReportingTest)
#include "tst_errorreporting.moc"
