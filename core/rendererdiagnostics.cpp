#include "core/rendererdiagnostics.h"

#include "core/logging.h"

#include <QQuickWindow>

#include <atomic>

namespace velorin::util {

namespace {

std::atomic<int> reported{0};

} // namespace

QString graphicsApiName(QSGRendererInterface::GraphicsApi api)
{
    // By number: Qt 6.4 has no enumerator for Direct3D 12 yet.
    switch (int(api)) {
    case 1: return QStringLiteral("Software");
    case 2: return QStringLiteral("OpenVG");
    case 3: return QStringLiteral("OpenGL");
    case 4: return QStringLiteral("Direct3D11");
    case 5: return QStringLiteral("Vulkan");
    case 6: return QStringLiteral("Metal");
    case 7: return QStringLiteral("Null");
    case 8: return QStringLiteral("Direct3D12");
    default: return QStringLiteral("Unknown");
    }
}

void installRendererDiagnostics(QQuickWindow* window, const QString& windowLabel)
{
    if (!window)
        return;
    // Direct: the signal comes from the render thread, which may be busy long before
    // the GUI thread would get to a queued call.
    QObject::connect(window, &QQuickWindow::sceneGraphInitialized, window,
                     [window, windowLabel] { logRendererInfo(window, windowLabel); }, Qt::DirectConnection);
}

void logRendererInfo(QQuickWindow* window, const QString& windowLabel)
{
    int expected = 0;
    if (!reported.compare_exchange_strong(expected, 1))
        return;
    const QSGRendererInterface* renderer = window ? window->rendererInterface() : nullptr;
    if (!renderer) {
        qCInfo(lcGui).noquote() << QStringLiteral("Rendering on: (no renderer interface) [%1 window]").arg(windowLabel);
        return;
    }
    const QString name = graphicsApiName(renderer->graphicsApi());
    // Naming the adapter needs the Windows adapter list (DXGI), which this platform
    // does not have; the line says so rather than guessing from the driver.
    qCInfo(lcGui).noquote()
        << QStringLiteral("Rendering on: %1, GPU not identifiable [%2 window]").arg(name, windowLabel);
}

} // namespace velorin::util
