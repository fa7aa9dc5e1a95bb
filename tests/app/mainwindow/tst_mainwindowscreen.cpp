// The program's window on a laptop's screen of 1366 x 768 with no window manager to size it,
// as the display launcher's virtual display has none: maximized it fills the screen, as it does
// full screen; windowed it has its own size, as much of it as the screen holds.
#include "app/mainwindow.h"
#include "core/windowstatesizes.h"
#include "tests/app/mainwindow/mainwindowrig.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

class MainWindowScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowFillsTheScreenNoWindowManagerSizes();
};

void MainWindowScreenTest::theWindowFillsTheScreenNoWindowManagerSizes()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("runs on the display launcher's X11 display");
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->size(), QSize(1366, 768));
    QVERIFY(!velorin::ui::platformSizesWindowStates());

    velorin::test::MainWindowRig rig;
    rig.openWindow();
    auto* shell = qobject_cast<QWindow*>(rig.root());
    QVERIFY(shell);
    QCOMPARE(shell->visibility(), QWindow::Maximized);
    QTRY_COMPARE(shell->geometry(), screen->availableGeometry());

    // The rider's full screen, and back.
    shell->setProperty("userFullScreen", true);
    QCOMPARE(shell->visibility(), QWindow::FullScreen);
    QTRY_COMPARE(shell->geometry(), screen->geometry());
    shell->setProperty("userFullScreen", false);
    QTRY_COMPARE(shell->geometry(), screen->availableGeometry());

    // Between two rides of a queue ridden in a window: the window's own 1280 px, the screen's
    // height.
    shell->setProperty("rideFullScreen", false);
    shell->setProperty("queueAdvancing", true);
    QCOMPARE(shell->visibility(), QWindow::Windowed);
    QTRY_COMPARE(shell->size(), QSize(1280, 768));
    shell->setProperty("queueAdvancing", false);
    QTRY_COMPARE(shell->geometry(), screen->availableGeometry());
}

QTEST_MAIN(MainWindowScreenTest)
#include "tst_mainwindowscreen.moc"
