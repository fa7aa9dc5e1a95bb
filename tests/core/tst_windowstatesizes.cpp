// A window's maximized and full-screen states on an X11 display with no window manager, where
// the program sizes the window itself, beside one where a window manager has announced itself
// and the program leaves the window alone. Runs on the display launcher's virtual display.
#include "core/windowstatesizes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Every request sent has reached the display, and what it answered has been handled.
void roundTripToTheDisplay()
{
    xcb_connection_t* connection = x11Connection();
    xcb_flush(connection);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Shown in the state, as a window of Qt Quick is shown in the visibility it is given.
void showIn(QWindow& window, Qt::WindowState state)
{
    if (state == Qt::WindowMaximized)
        window.showMaximized();
    else
        window.showFullScreen();
}

// What a window manager writes when it starts: a window of its own named on the root window,
// naming itself; or, left behind by one that has gone, only the root's name of a window that
// says nothing. Taken back at the end.
class AnnouncedWindowManager {
public:
    explicit AnnouncedWindowManager(bool whole)
        : m_connection(x11Connection())
    {
        if (!m_connection)
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_check = atomNamed(m_connection, "_NET_SUPPORTING_WM_CHECK");
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (whole)
            name(m_window, m_window);
        name(m_root, m_window);
        roundTripToTheDisplay();
    }
    ~AnnouncedWindowManager()
    {
        if (!m_connection)
            return;
        xcb_delete_property(m_connection, m_root, m_check);
        xcb_destroy_window(m_connection, m_window);
        roundTripToTheDisplay();
    }

private:
    void name(xcb_window_t on, xcb_window_t named)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, on, m_check, XCB_ATOM_WINDOW, 32, 1, &named);
    }
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_check = XCB_ATOM_NONE;
};

} // namespace

class WindowStateSizesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aWindowTakesTheAreaOfItsState_data();
    void aWindowTakesTheAreaOfItsState();
    void aWindowManagerIsLeftToSizeTheWindow_data();
    void aWindowManagerIsLeftToSizeTheWindow();
};

void WindowStateSizesTest::initTestCase()
{
    if (!x11Connection())
        QSKIP("runs on an X11 display (tests/support/display-launcher)");
}

void WindowStateSizesTest::aWindowTakesTheAreaOfItsState_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximized") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// Shown in its state before it is looked after, as the program's window is, and in the other
// state afterwards: it fills the screen's area and, windowed, lies where it lay.
void WindowStateSizesTest::aWindowTakesTheAreaOfItsState()
{
    QFETCH(Qt::WindowState, state);
    QVERIFY(!velorin::ui::platformSizesWindowStates());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect windowed(screen->availableGeometry().topLeft() + QPoint(30, 20), QSize(640, 480));
    QWindow window;
    window.setGeometry(windowed);
    showIn(window, state);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    roundTripToTheDisplay();
    QCOMPARE(window.windowState(), state);
    QCOMPARE(window.geometry(), windowed);

    velorin::ui::sizeWindowStatesWhereNothingElseDoes(window);
    const auto areaOf = [screen](Qt::WindowState shown) {
        return shown == Qt::WindowMaximized ? screen->availableGeometry() : screen->geometry();
    };
    QTRY_COMPARE(window.geometry(), areaOf(state));
    const Qt::WindowState other = state == Qt::WindowMaximized ? Qt::WindowFullScreen : Qt::WindowMaximized;
    window.setWindowState(other);
    QTRY_COMPARE(window.geometry(), areaOf(other));
    window.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(window.geometry(), windowed);
    // Windowed, the rider's own size is the one the next windowed state comes back to.
    const QRect moved(windowed.topLeft() + QPoint(10, 10), QSize(700, 500));
    window.setGeometry(moved);
    QTRY_COMPARE(window.geometry(), moved);
    window.setWindowState(state);
    QTRY_COMPARE(window.geometry(), areaOf(state));
    window.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(window.geometry(), moved);
}

void WindowStateSizesTest::aWindowManagerIsLeftToSizeTheWindow_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("sized");
    QTest::newRow("one runs") << true << true;
    QTest::newRow("one has gone") << false << false;
}

// Where a window manager runs, the window keeps the size the program gave it until the window
// manager gives it another; a name left behind by one that has gone is not one.
void WindowStateSizesTest::aWindowManagerIsLeftToSizeTheWindow()
{
    QFETCH(bool, whole);
    QFETCH(bool, sized);
    const AnnouncedWindowManager announced(whole);
    QCOMPARE(velorin::ui::platformSizesWindowStates(), sized);
    if (!sized)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect windowed(screen->availableGeometry().topLeft() + QPoint(30, 20), QSize(640, 480));
    QWindow window;
    window.setGeometry(windowed);
    showIn(window, Qt::WindowMaximized);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    velorin::ui::sizeWindowStatesWhereNothingElseDoes(window);
    window.setWindowState(Qt::WindowFullScreen);
    roundTripToTheDisplay();
    QCOMPARE(window.geometry(), windowed);
}

QTEST_MAIN(WindowStateSizesTest)
#include "tst_windowstatesizes.moc"
