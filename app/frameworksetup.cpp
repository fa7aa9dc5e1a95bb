#include "app/frameworksetup.h"

#include "core/memoryallocator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickStyle>

namespace velorin::maingui {

void prepareFramework()
{
    // Before any thread starts: the allocator's settings hold for the whole process.
    util::configureMemoryAllocator();
    // The back end is chosen when the first media object is made; the GStreamer one that
    // would be chosen otherwise turns every playback-rate change into a seek.
    qputenv(mediaBackendVariable, mediaBackend);
    qputenv(hardwareDecodingVariable, hardwareDecodingTypes);
    // Fractional scales (1.25, 1.5) would blur the video frame and the painted items.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickStyle::setStyle(QString::fromLatin1(controlsStyle));
}

} // namespace velorin::maingui
