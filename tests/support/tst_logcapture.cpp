/*
 * Checks that log captures record lines while they are open and still hand each line on to the
 * handler installed before them. A counting handler stands beneath the captures and takes the
 * place of the test runner's handler until the test puts that one back. One test nests captures on
 * a single thread, the other opens and closes them while a second thread writes.
 */
#include "tests/support/logcapture.h"

#include <QLoggingCategory>
#include <QTest>

#include <atomic>
#include <thread>

using velorin::test::LogCapture;

namespace {

Q_LOGGING_CATEGORY(lcOther, "test.other")

std::atomic<int> linesPassedOn{0};
QtMessageHandler testRunnersHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Lines of the test's own category are counted and go no further; the rest still reach the
    // test runner's handler.
    if (qstrcmp(context.category, "test.other") == 0)
        ++linesPassedOn;
    else if (testRunnersHandler)
        testRunnersHandler(type, context, message);
}

} // namespace

class LogCaptureTest : public QObject {
    Q_OBJECT

private slots:
    void nestedCapturesEachRecordAndPassOnOnce();
    void anotherThreadsLinesWhileCapturesOpenAndClose();
};

void LogCaptureTest::nestedCapturesEachRecordAndPassOnOnce()
{
    linesPassedOn = 0;
    testRunnersHandler = qInstallMessageHandler(&countingHandler);
    {
        LogCapture outer;
        qCWarning(lcOther) << "before";
        {
            LogCapture inner;
            qCWarning(lcOther) << "inside";
            QCOMPARE(inner.messages(QStringLiteral("test.other")), QStringList{QStringLiteral("inside")});
        }
        QCOMPARE(outer.messages(QStringLiteral("test.other")),
                 (QStringList{QStringLiteral("before"), QStringLiteral("inside")}));
    }
    qCWarning(lcOther) << "after";
    qInstallMessageHandler(testRunnersHandler);
    // One each for "before", "inside" and "after": the line seen by both captures counts once.
    QCOMPARE(linesPassedOn.load(), 3);
}

// Captures on the test's thread open and close while another thread writes: every line
// reaches the handler before them exactly once, and none is written into a closed
// capture (the sanitizers see that).
void LogCaptureTest::anotherThreadsLinesWhileCapturesOpenAndClose()
{
    constexpr int lines = 20000;
    linesPassedOn = 0;
    testRunnersHandler = qInstallMessageHandler(&countingHandler);
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (int i = 0; i < lines; ++i)
            qCInfo(lcOther) << "line" << i;
        writing = false;
    });
    int recorded = 0;
    while (writing) {
        LogCapture capture;
        QThread::yieldCurrentThread();
        recorded += int(capture.messages(QStringLiteral("test.other")).size());
    }
    writer.join();
    qInstallMessageHandler(testRunnersHandler);
    QCOMPARE(linesPassedOn.load(), lines);
    // Only an upper bound holds, since lines written between two captures are recorded by none.
    QVERIFY(recorded <= lines);
}

QTEST_GUILESS_MAIN(LogCaptureTest)
#include "tst_logcapture.moc"
