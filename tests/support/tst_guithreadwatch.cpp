#include "tests/support/guithreadwatch.h"

#include <QTest>

#include <atomic>
#include <thread>

using velorin::test::GuiThreadWatch;
using namespace std::chrono_literals;

class GuiThreadWatchTest : public QObject {
    Q_OBJECT

private slots:
    void debuggerTimeIsNoHang();
};

// The watch measures real time, so this test holds the GUI thread for real, under a second. The
// debugger stops the process while it reads the stack: here it takes longer than the hang limit,
// and the GUI thread, held a little longer still, answers soon after. That is a slow answer, told
// once, not a hang (which would end the test with an abort).
void GuiThreadWatchTest::debuggerTimeIsNoHang()
{
    GuiThreadWatch::Bounds bounds;
    bounds.answer = 50ms;
    bounds.hang = 400ms;
    bounds.tick = 5ms;
    std::atomic<int> told = 0;
    GuiThreadWatch watch(bounds, [&told](const QString&) {
        ++told;
        std::this_thread::sleep_for(800ms);
    });
    watch.setStep(QStringLiteral("held"));
    watch.start();
    std::this_thread::sleep_for(900ms);
    QTest::qWait(50);
    watch.stop();

    QCOMPARE(told.load(), 1);
    const QList<GuiThreadWatch::SlowAnswer> slow = watch.slowAnswers();
    QCOMPARE(slow.size(), 1);
    QCOMPARE(slow.first().step, QStringLiteral("held"));
    QVERIFY2(slow.first().ms >= 800, qPrintable(QString::number(slow.first().ms)));
}

QTEST_GUILESS_MAIN(GuiThreadWatchTest)
#include "tst_guithreadwatch.moc"
