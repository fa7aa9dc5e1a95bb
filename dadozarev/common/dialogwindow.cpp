#include "dadozarev/common/dialogwindow.h"

#include "core/logging.h"
#include "dadozarev/common/dialogplacement.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace velorin::dadozarev {

namespace {

// Where no screen tells its size.
const QRect fallbackArea(0, 0, 1920, 1080);

QString geometryKey(const QString& dialogName)
{
    return QStringLiteral("geometry/") + dialogName;
}

} // namespace

QRect centredWindowGeometry(const QRect& available, bool hasScreen, const QSize& size)
{
    const QRect area = hasScreen && !available.isNull() ? available : fallbackArea;
    QRect placed(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                 size.height());
    if (!hasScreen)
        return placed;
    // Right and bottom first, so an oversized window keeps its top-left corner in view.
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

QString loadDialogPage(QQuickView& view, const QUrl& page)
{
    view.setSource(page);
    if (view.status() == QQuickView::Ready && view.rootObject())
        return {};
    QStringList errors;
    for (const QQmlError& error : view.errors())
        errors.append(error.toString());
    return errors.isEmpty() ? QStringLiteral("no page at %1").arg(page.toString()) : errors.join(QStringLiteral("; "));
}

void showWindowCentered(QWindow* window, QWidget* parent, int width, int height)
{
    if (!window)
        return;
    QWindow* parentWindow = nullptr;
    if (parent) {
        QWindow* candidate = parent->window()->windowHandle();
        if (candidate && candidate->isVisible() && !candidate->geometry().isEmpty())
            parentWindow = candidate;
    }
    QWindow* screenChooser = parentWindow;
    if (!screenChooser) {
        qint64 largestArea = -1;
        for (QWindow* other : QGuiApplication::topLevelWindows()) {
            if (other == window || !other->isVisible())
                continue;
            const qint64 area = qint64(other->width()) * other->height();
            if (area > largestArea) {
                largestArea = area;
                screenChooser = other;
            }
        }
    }

    if (parentWindow)
        window->setTransientParent(parentWindow);
    QScreen* screen = screenChooser ? screenChooser->screen() : nullptr;
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && window->screen() != screen)
        window->setScreen(screen);

    // The dialog fits the screen it opens on and the program's window it belongs to; where its
    // page needs more, the page scrolls.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QSize room = roomFor(area, screenChooser ? std::optional<QSize>(screenChooser->size()) : std::nullopt);
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    const QSize size = QSize(width, height).boundedTo(room);
    placeDialogWindow(*window, centredWindowGeometry(area, screen != nullptr, size));
    window->show();
}

void placeDialogWindow(QWindow& window, const QRect& geometry)
{
    window.setGeometry(geometry);
    auto* view = qobject_cast<QQuickView*>(&window);
    if (view && view->resizeMode() == QQuickView::SizeRootObjectToView && view->rootObject())
        view->rootObject()->setSize(geometry.size());
}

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
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));
    const QRect geometry = window.geometry();
    if (!area.contains(geometry))
        window.setPosition(centredWindowGeometry(area, true, geometry.size()).topLeft());
}

std::optional<QRect> storedDialogGeometry(const QString& dialogName, const QSize& minimumSize)
{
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
