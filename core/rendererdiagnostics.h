#pragma once

#include <QSGRendererInterface>
#include <QString>

class QQuickWindow;

// One log line per process naming the graphics interface the UI is drawn with.
namespace velorin::util {

// Reports once the window's scene graph is first initialised; a null window is ignored.
void installRendererDiagnostics(QQuickWindow* window, const QString& windowLabel);
// Writes the line for that window unless an earlier report of this process has.
void logRendererInfo(QQuickWindow* window, const QString& windowLabel);
QString graphicsApiName(QSGRendererInterface::GraphicsApi api);

} // namespace velorin::util
