#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>

#include <functional>

namespace velorin::dadozarev {

// Calls back when a window is closed, through its frame or by close(), and not when it is
// only hidden: a dialog window that hides while another one runs has not ended.
class WindowCloseWatch : public QObject {
public:
    WindowCloseWatch(QWindow* window, std::function<void()> onClose)
        : QObject(window)
        , m_onClose(std::move(onClose))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && m_onClose)
            m_onClose();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClose;
};

} // namespace velorin::dadozarev
