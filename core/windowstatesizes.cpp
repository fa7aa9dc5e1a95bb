#include "core/windowstatesizes.h"

#include <QGuiApplication>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace velorin::ui {

namespace {

// The atom of that name, or none when no client ever made it.
xcb_atom_t existingAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window a window property names, or none.
xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        std::memcpy(&named, xcb_get_property_value(reply), sizeof named);
    std::free(reply);
    return named;
}

// A window manager names a window of its own on the root window, which names itself: a name
// left behind by one that has gone names a window no longer there.
bool windowManagerRuns(xcb_connection_t* connection)
{
    const xcb_atom_t check = existingAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    for (xcb_screen_iterator_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)); root.rem;
         xcb_screen_next(&root)) {
        const xcb_window_t announced = windowProperty(connection, root.data->root, check);
        if (announced != XCB_WINDOW_NONE && windowProperty(connection, announced, check) == announced)
            return true;
    }
    return false;
}

// Gives the window the area of its state, and gives the windowed one back its own.
class WindowStateSizer : public QObject {
public:
    explicit WindowStateSizer(QWindow& window)
        : QObject(&window)
        , m_window(window)
    {
        connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState) { follow(); });
        connect(&window, &QWindow::screenChanged, this, [this](QScreen*) { follow(); });
        follow();
    }

private:
    void follow()
    {
        const QScreen* screen = m_window.screen();
        const Qt::WindowState state = m_window.windowState();
        if (!screen || state == Qt::WindowMinimized)
            return;
        if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
            if (!m_windowedGeometry)
                m_windowedGeometry = m_window.geometry();
            m_window.setGeometry(state == Qt::WindowMaximized ? screen->availableGeometry() : screen->geometry());
        } else if (m_windowedGeometry) {
            m_window.setGeometry(*std::exchange(m_windowedGeometry, std::nullopt));
        }
    }

    QWindow& m_window;
    // Where the window lay while windowed, until it is windowed again.
    std::optional<QRect> m_windowedGeometry;
};

} // namespace

bool platformSizesWindowStates()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true;
    return windowManagerRuns(x11->connection());
}

void sizeWindowStatesWhereNothingElseDoes(QWindow& window)
{
    if (!platformSizesWindowStates())
        new WindowStateSizer(window);
}

} // namespace velorin::ui
