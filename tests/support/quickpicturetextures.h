#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWindow>

namespace velorin::test {

// Qt Quick keeps a texture for each picture of its pixmap cache; when the cache is purged as a
// window goes, after its scene graph's last frame, those textures are never freed and the leak
// check reports them. Purging while the windows still render, and rendering once more, frees
// them: call this while the test's Qt Quick windows are still there.
inline void releaseQuickPictureTextures()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quickWindow = qobject_cast<QQuickWindow*>(window);
        if (!quickWindow)
            continue;
        quickWindow->releaseResources();
        quickWindow->grabWindow();
    }
}

} // namespace velorin::test
