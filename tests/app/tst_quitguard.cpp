/*
 * Tests how the guard holds back or lets through a request to quit, whether it comes as a quit
 * event or as the window's close. Each test builds a Guarded, whose World answers the guard's
 * hooks from plain values and counts its calls, and whose observer counts the quits the guard lets
 * pass. Message boxes are answered by a responder, so none waits for a user. Tests in which the
 * application really quits run the event loop, with a timer that ends it with code 7 should the
 * quit not arrive.
 */
#include "app/quitguard.h"

#include "core/messagedialogs.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <utility>

using velorin::maingui::QuitGuard;
using velorin::test::LogCapture;
using velorin::test::ManualClock;

namespace {

// Counts the quit events that get past the guard. Installed before the guard, so the
// guard sees each event first.
class QuitObserver : public QObject {
public:
    int quits = 0;
    // True stops the event here, so the test application goes on running; with false the quit
    // reaches the application and ends exec().
    bool swallow = true;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Quit)
            return false;
        ++quits;
        return swallow;
    }
};

// What the main window hands the guard, as plain values the tests set and read.
struct World {
    bool modalOpen = false;
    bool rideActive = false;
    int stopPrompts = 0;
    QStringList downloading;
    int aborts = 0;
    int antReleases = 0;
    bool saving = false;
    int handOvers = 0;

    QuitGuard::Hooks hooks()
    {
        QuitGuard::Hooks h;
        // Reports whether a dialog was open and closes it in one step, so the next call returns
        // false unless a test opens another.
        h.closeTopModal = [this] { return std::exchange(modalOpen, false); };
        h.rideActive = [this] { return rideActive; };
        h.askStopRide = [this] { ++stopPrompts; };
        h.downloadsRunning = [this] { return !downloading.isEmpty(); };
        h.downloadingRideNamesHtml = [this] {
            QString list = QStringLiteral("<ul>");
            for (const QString& name : downloading)
                list += QStringLiteral("<li>") + name.toHtmlEscaped() + QStringLiteral("</li>");
            return list + QStringLiteral("</ul>");
        };
        // With the list emptied, downloadsRunning answers false from then on, so a quit after the
        // abort finds no download to ask about.
        h.abortAllDownloads = [this] {
            ++aborts;
            downloading.clear();
        };
        h.releaseAntStick = [this] { ++antReleases; };
        h.savesRunning = [this] { return saving; };
        h.handOverHeldUploads = [this] { ++handOvers; };
        return h;
    }
};

// The world, the observer and the guard on a manual clock. The observer is installed
// first, so the guard filters each event before it.
struct Guarded {
    // The hooks keep a pointer to this world and the guard is given this clock, so both are
    // declared before the guard and outlive it. For the same reason a Guarded must stay where it
    // was built: the hooks of a copy would still point to the first world.
    World world;
    ManualClock clock;
    QuitObserver observer;
    QuitGuard guard;
    Guarded()
        : guard(world.hooks(), nullptr, nullptr, clock)
    {
        qApp->installEventFilter(&observer);
        qApp->installEventFilter(&guard);
    }
};

void answerAndCount(int& boxes, QMessageBox::StandardButton answer)
{
    // The responder holds a reference to the caller's counter, so the counter must live for as
    // long as boxes may open; cleanup() takes the responder away after the test.
    MessageDialogs::setResponder([&boxes, answer](const MessageDialogs::OpenBox&) -> std::optional<int> {
        ++boxes;
        return int(answer);
    });
}

bool sendQuit()
{
    // sendEvent() runs the filters before it returns and does not take the event over, so the
    // event can live on the stack and the counts can be checked right after the call.
    QEvent quit(QEvent::Quit);
    return QCoreApplication::sendEvent(qApp, &quit);
}

} // namespace

class TestQuitGuard : public QObject {
    Q_OBJECT
private slots:
    // The responder is shared by the whole process. Left in place, it would answer the next test's
    // boxes through references to variables that are gone.
    void cleanup() { MessageDialogs::setResponder({}); }

    void quitOutsideRideAndDownloadsPasses()
    {
        Guarded fixture;
        QuitObserver& observer = fixture.observer;
        QuitGuard& guard = fixture.guard;
        int boxes = 0;
        answerAndCount(boxes, QMessageBox::Yes);
        LogCapture log;
        sendQuit();
        QCOMPARE(observer.quits, 1);
        // A box would have been answered and counted, so zero means that nothing was asked.
        QCOMPARE(boxes, 0);
        QVERIFY(log.contains(
            QtInfoMsg, "velorinox.gui", "MainWindow: quit guard -- rideActive=false anyCurrentDownloads=false"));
        // Other events pass untouched.
        QEvent other(QEvent::User);
        QVERIFY(!guard.eventFilter(qApp, &other));
    }

    void quitInRideAsksTheRideToStop()
    {
        Guarded fixture;
        World& world = fixture.world;
        world.rideActive = true;
        // A download runs as well, to show that the ride comes first: its stop prompt appears,
        // with no question about downloads and no abort.
        world.downloading = { "Alpe" };
        QuitObserver& observer = fixture.observer;
        QuitGuard& guard = fixture.guard;
        int boxes = 0;
        answerAndCount(boxes, QMessageBox::Yes);
        LogCapture log;
        sendQuit();
        QCOMPARE(observer.quits, 0);
        QCOMPARE(world.stopPrompts, 1);
        QCOMPARE(boxes, 0);
        QCOMPARE(world.aborts, 0);
        QVERIFY(log.contains(QtInfoMsg, "velorinox.gui", "rideActive=true anyCurrentDownloads=true"));
        QVERIFY(log.contains(QtInfoMsg, "velorinox.gui", "MainWindow: app-level quit guard cancelled the quit"));

        // The close button does the same and keeps the ANT+ stick.
        guard.handleShellCloseRequest();
        // Gives a quit that was only queued the chance to arrive before the observer's count is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(world.stopPrompts, 2);
        QCOMPARE(world.antReleases, 0);
        QCOMPARE(observer.quits, 0);
    }

    void openDialogIsClosedFirst()
    {
        Guarded fixture;
        World& world = fixture.world;
        world.downloading = { "Alpe" };
        QuitObserver& observer = fixture.observer;
        QuitGuard& guard = fixture.guard;
        int boxes = 0;
        answerAndCount(boxes, QMessageBox::No);
        LogCapture log;
        // Closing the dialog uses up the quit: the running download would otherwise bring up a
        // question, and boxes stays at 0.
        world.modalOpen = true;
        sendQuit();
        QCOMPARE(observer.quits, 0);
        QCOMPARE(boxes, 0);
        QVERIFY(log.contains(QtInfoMsg, "velorinox.gui", "MainWindow: quit closed the open in-window dialog first"));

        // The first quit closed the dialog through closeTopModal, so it is opened anew for the
        // close button.
        world.modalOpen = true;
        guard.handleShellCloseRequest();
        QCOMPARE(boxes, 0);
        QVERIFY(!world.modalOpen);
        QCOMPARE(world.antReleases, 0);
    }

    void twoDownloadsAskOnceNamingBoth()
    {
        Guarded fixture;
        World& world = fixture.world;
        // The signs <, > and & would break the rich text if they got into it unescaped.
        world.downloading = { "Col du <Galibier>", "Stelvio & Gavia" };
        QuitObserver& observer = fixture.observer;
        QuitGuard& guard = fixture.guard;
        QList<MessageDialogs::OpenBox> shown;
        // Stays at -1 if the responder never runs, which tells that case from a count of zero
        // quits.
        int quitsWhileAsking = -1;
        bool askingWhileOpen = false;
        MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            shown.append(box);
            // A second quit while the question is open goes nowhere and asks nothing.
            askingWhileOpen = guard.isAsking();
            // This comes back into the guard while its first question is still waiting for the
            // answer. Were it to ask again, the responder would be called once more and shown
            // would hold more than one box.
            sendQuit();
            quitsWhileAsking = observer.quits;
            return int(QMessageBox::No);
        });
        LogCapture log;
        sendQuit();
        QCOMPARE(shown.size(), 1);
        QVERIFY(askingWhileOpen);
        QCOMPARE(quitsWhileAsking, 0);
        QCOMPARE(observer.quits, 0);
        QCOMPARE(world.aborts, 0);
        QCOMPARE(world.downloading.size(), 2);
        const MessageDialogs::OpenBox& box = shown.first();
        QCOMPARE(box.title, QStringLiteral("Exit while pre-download is busy"));
        QCOMPARE(box.icon, velorin::ui::Icon::Question);
        QVERIFY(box.richText);
        QCOMPARE(box.text,
            QStringLiteral("You are currently downloading video(s) for:<b><ul><li>Col du &lt;Galibier&gt;</li>"
                           "<li>Stelvio &amp; Gavia</li></ul></b><p>Do you really want to quit?</p>"));
        QStringList buttons;
        for (const QVariant& button : box.buttons)
            buttons.append(button.toMap().value("text").toString());
        QCOMPARE(buttons.size(), 2);
        QVERIFY(
            log.contains(QtInfoMsg, "velorinox.gui", "MainWindow: showing quit-while-downloading confirmation for:"));
        // The log gives the buttons as numbers: QMessageBox::Yes is 0x4000, or 16384, and the No
        // returned here is 65536.
        QVERIFY(log.contains(QtInfoMsg, "velorinox.gui",
            QStringLiteral("MainWindow: quit-while-downloading dialog returned %1 (Yes=16384)")
                .arg(int(QMessageBox::No))));
        QVERIFY(!guard.isAsking());
    }

    void closeWhileDownloadingConfirmedQuitsOnce()
    {
        Guarded fixture;
        World& world = fixture.world;
        world.downloading = { "Alpe", "Ventoux" };
        fixture.observer.swallow = false;
        QuitObserver& observer = fixture.observer;
        QuitGuard& guard = fixture.guard;
        int questions = 0;
        MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            ++questions;
            // Yes only if both rides are named. With one missing the answer is No, the quit does
            // not come and exec() ends with 7.
            return box.text.contains("Ventoux") && box.text.contains("Alpe") ? int(QMessageBox::Yes)
                                                                             : int(QMessageBox::No);
        });
        // The confirmed close ends the event loop through the application's quit; the
        // bounded fallback only fires when the quit was swallowed.
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        fallback.start(5000);
        // Queued, because exec() has to be running when the quit comes; a quit before it would not
        // end the loop that starts afterwards.
        QMetaObject::invokeMethod(&guard, &QuitGuard::handleShellCloseRequest, Qt::QueuedConnection);
        const int code = QCoreApplication::exec();
        QCOMPARE(code, 0);
        QCOMPARE(questions, 1);
        QCOMPARE(world.aborts, 1);
        QCOMPARE(world.antReleases, 1);
        // The platform may deliver the one quit more than once; each passes without a question.
        QVERIFY(observer.quits >= 1);
    }

    void closeWhileDownloadingRefusedKeepsEverything()
    {
        Guarded fixture;
        World& world = fixture.world;
        world.downloading = { "Alpe", "Ventoux" };
        QuitObserver& observer = fixture.observer;
        QuitGuard& guard = fixture.guard;
        MessageDialogs::setResponder([](const MessageDialogs::OpenBox&) -> std::optional<int> {
            // No value stands for a box closed without a button, and the guard must take it as a
            // refusal.
            return std::nullopt; // the window's close control
        });
        guard.handleShellCloseRequest();
        QCoreApplication::processEvents();
        QCOMPARE(world.aborts, 0);
        QCOMPARE(world.antReleases, 0);
        QCOMPARE(world.downloading.size(), 2);
        QCOMPARE(observer.quits, 0);
    }
    void quitWaitsForTheRideBeingSaved_data()
    {
        // fromShell picks the window's close over a plain quit event; saveEnds picks whether the
        // save finishes or the time limit ends the wait.
        QTest::addColumn<bool>("fromShell");
        QTest::addColumn<bool>("saveEnds");
        QTest::newRow("quit, the save ends") << false << true;
        QTest::newRow("quit, the save outlasts the wait") << false << false;
        QTest::newRow("window close, the save ends") << true << true;
    }

    void quitWaitsForTheRideBeingSaved()
    {
        QFETCH(bool, fromShell);
        QFETCH(bool, saveEnds);
        Guarded fixture;
        World& world = fixture.world;
        world.saving = true;
        fixture.observer.swallow = false;
        QuitGuard& guard = fixture.guard;
        LogCapture log;
        if (fromShell)
            guard.handleShellCloseRequest();
        else
            sendQuit();
        QVERIFY(guard.isWaitingForSaves());
        QCOMPARE(fixture.observer.quits, 0);
        QVERIFY(guard.savingNotice() && guard.savingNotice()->isVisible());
        QCOMPARE(guard.savingNotice()->text(), QStringLiteral("Saving your ride..."));
        // Held uploads are not handed over while the save still runs; the count is checked again
        // once the quit has gone through.
        QCOMPARE(world.handOvers, 0);
        QVERIFY(log.contains(QtInfoMsg, "velorinox.gui", "MainWindow: a ride is still being saved -- the quit waits for it"));

        // Another quit meanwhile is held back too, and starts no second wait.
        fixture.clock.advance(QuitGuard::saveWaitLimit - std::chrono::milliseconds(1));
        sendQuit();
        QCOMPARE(fixture.observer.quits, 0);
        QVERIFY(guard.isWaitingForSaves());
        // Still a single timer, so the second quit did not start a wait of its own beside the
        // first.
        QCOMPARE(fixture.clock.activeTimerCount(), 1);

        // The save ends, or the wait runs out, while the event loop runs: the quit goes on
        // by itself. The fallback only ends a quit that was swallowed.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                if (saveEnds) {
                    // The flag drops before the guard is told, so savesRunning already answers
                    // false if the guard asks again.
                    world.saving = false;
                    guard.onSavesFinished();
                } else {
                    // The clock was left 1 ms short of saveWaitLimit, so this step reaches the
                    // limit exactly and fires the timer.
                    fixture.clock.advance(std::chrono::milliseconds(1));
                }
            },
            Qt::QueuedConnection);
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        fallback.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!guard.isWaitingForSaves());
        QVERIFY(!guard.savingNotice()->isVisible());
        // The ANT+ stick is released on the window's close; a plain quit event leaves it alone.
        QCOMPARE(world.antReleases, fromShell ? 1 : 0);
        QCOMPARE(log.contains(QtWarningMsg, "velorinox.gui", "MainWindow: the ride's save did not end within 30 s"),
            !saveEnds);
        // The platform may deliver the one quit more than once; each passes.
        QVERIFY(fixture.observer.quits >= 1);
        // What was not sent is left to the next start's retries.
        QVERIFY(world.handOvers >= 1);

        // A save running out its wait does not hold a later quit again.
        if (!saveEnds) {
            const int quits = fixture.observer.quits;
            // No event loop runs any more, so the observer stops this quit. World still reports a
            // running save here, yet the quit must pass at once: exactly one more is counted and
            // no new wait begins.
            fixture.observer.swallow = true;
            sendQuit();
            QCOMPARE(fixture.observer.quits, quits + 1);
            QVERIFY(!guard.isWaitingForSaves());
        }
    }
};

QTEST_MAIN(TestQuitGuard)
#include "tst_quitguard.moc"
