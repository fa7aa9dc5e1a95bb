#pragma once

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickView>
#include <QString>
#include <QWindow>

namespace velorin::test {

// The dialog window of that title while it shows, for tests that act in it from a timer
// while its runner waits; null when none is open.
inline QQuickView* openDialogWindow(const QString& title)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* view = qobject_cast<QQuickView*>(window); view && view->isVisible() && view->title() == title)
            return view;
    }
    return nullptr;
}

// The backend a dialog window hands its page under that name; null when it is not one.
template <typename Backend>
Backend* dialogBackend(QQuickView* window, const QString& name)
{
    return window ? qobject_cast<Backend*>(window->rootContext()->contextProperty(name).value<QObject*>()) : nullptr;
}

} // namespace velorin::test
