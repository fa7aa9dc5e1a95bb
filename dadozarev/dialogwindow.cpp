/*
 * Builds the dialog windows and looks after their size, place and lifetime. A window is made with
 * its backend, then given its page; only then can its height follow the page, and it must be
 * showing before runUntilClosed can wait for it. Stored geometry goes through QSettings under one
 * key per dialog.
 */
#include "dadozarev/dialogwindow.h"

#include "core/logging.h"
#include "dadozarev/dialogplacement.h"
#include "dadozarev/queuesummarydialogbackend.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace velorin::dadozarev {

namespace {

// Reading and storing both take their key from here, so they cannot drift apart.
QString geometryKey(const QString& dialogName)
{
    return QStringLiteral("geometry/") + dialogName;
}

} // namespace

QUrl uiDocument(const QString& fileName)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/") + fileName);
}

std::unique_ptr<QQuickView> makeDialogWindow(const QString& title, const QSize& minimumSize,
                                             const QString& contextName, QObject* backend)
{
    auto window = std::make_unique<QQuickView>();
    window->setTitle(title);
    window->setFlags(Qt::Dialog);
    window->setModality(Qt::ApplicationModal);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->setMinimumSize(minimumSize);
    // Set before a page is loaded, so the page's bindings find the backend from the start. The
    // context does not own the backend, which must outlive the page's use of it.
    window->rootContext()->setContextProperty(contextName, backend);
    return window;
}

bool loadDialogPageOrWarn(QQuickView& window, const QUrl& page)
{
    const QString errors = loadDialogPage(window, page);
    if (errors.isEmpty())
        return true;
    qCWarning(lcGui).noquote() << "[dialog]" << window.title() << "-- the page" << page.toString()
                               << "could not be loaded, so the window does not open:" << errors;
    return false;
}

void keepPageHeightInWindow(QQuickView& window)
{
    // Without a loaded page there is no height to follow, so this has to come after loading.
    QQuickItem* page = window.rootObject();
    if (!page)
        return;
    // The page's height is known once its layouts have settled, which reports it again: the
    // window follows every report, never below the minimum it was made with.
    const int floor = window.minimumHeight();
    const auto fit = [&window, page, floor] {
        const QScreen* screen = window.screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        int height = std::max(floor, int(std::ceil(page->implicitHeight())));
        if (area.isValid())
            height = std::min(height, area.height());
        if (height == window.height() && height == window.minimumHeight())
            return;
        window.setMinimumHeight(height);
        window.resize(window.width(), height);
        // Grown downwards past the screen's free area, it moves up into it.
        if (area.isValid() && window.y() + height > area.y() + area.height())
            window.setY(std::max(area.y(), area.y() + area.height() - height));
    };
    fit();
    QObject::connect(page, &QQuickItem::implicitHeightChanged, &window, fit);
}

void runUntilClosed(QQuickView& window)
{
    // The loop ends only when the window reports that it was hidden, which a window not showing
    // would not do.
    if (!window.isVisible())
        return;
    QEventLoop loop;
    // Closed by the page's own buttons or by the title bar alike, the window hides.
    QObject::connect(&window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    loop.exec();
}

void keepWithinScreen(QWindow& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room = roomFor(area);
    // The least size shrinks first, so that it no longer asks for more than the room when the
    // window is resized.
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));
    const QRect geometry = window.geometry();
    // Only the position is taken from the centred rectangle; the size stays as settled above.
    if (!area.contains(geometry))
        window.setPosition(centredWindowGeometry(area, true, geometry.size()).topLeft());
}

std::optional<QRect> storedDialogGeometry(const QString& dialogName, const QSize& minimumSize)
{
    // Collected at each call, since screens may have come or gone since the geometry was stored.
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return usableStoredGeometry(QSettings().value(geometryKey(dialogName)), minimumSize, areas);
}

void storeDialogGeometry(const QString& dialogName, const QRect& geometry)
{
    QSettings().setValue(geometryKey(dialogName), geometry);
}

} // namespace velorin::dadozarev
