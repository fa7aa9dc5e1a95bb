#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QObject;
class QQuickView;
class QWidget;
class QWindow;

namespace velorin::dadozarev {

// The address of one of the UI module's documents.
QUrl uiDocument(const QString& fileName);

// Where a window of that size goes on a screen with that available area: centred, then
// pulled inside the area so that at least its top-left corner shows. Without a screen the
// window is centred on a 1920 x 1080 area and left as it falls.
QRect centredWindowGeometry(const QRect& available, bool hasScreen, const QSize& size);

// Loads the page into a dialog window's view: an empty text when it is up, else what went
// wrong, for the log.
QString loadDialogPage(QQuickView& view, const QUrl& page);

// Sizes, places and shows a dialog window: centred on its parent's screen (the parent
// becomes its transient parent when it is shown), else on the screen of the largest other
// visible window, else on its own or the primary screen. The window, and its least size, are
// no larger than that screen's available area nor than the parent or that other window.
void showWindowCentered(QWindow* window, QWidget* parent, int width, int height);
// Gives a dialog window its place and size before it shows, its page following it: a view that
// sizes its page to itself hears nothing of a size set before it shows, and its page would keep
// the size it was written with.
void placeDialogWindow(QWindow& window, const QRect& geometry);

// A window of its own for a dialog page: a dialog, modal to the whole application, its page
// following the window's size, with the backend as the page's one context property.
std::unique_ptr<QQuickView> makeDialogWindow(const QString& title, const QSize& minimumSize,
                                             const QString& contextName, QObject* backend);
// Loads the page into the window (loadDialogPage); false, with a warning naming the window,
// the page and what went wrong, when it cannot be loaded (the window then never shows).
bool loadDialogPageOrWarn(QQuickView& window, const QUrl& page);
// Keeps the loaded page's whole height in the window: the window is as high as the page (a
// status note, an address that wraps make it higher), never lower than the minimum it was made
// with nor higher than the screen's free area, and cannot be made lower than the page, so no
// button of the page is ever cut off.
void keepPageHeightInWindow(QQuickView& window);
// Runs a local event loop until the window is closed, by its own close control or because
// its page asked; returns at once when the window is not showing.
void runUntilClosed(QQuickView& window);

// A window larger than the available area of its screen takes the area's size, and its least
// size shrinks with it; one that hangs over the area's edge moves inside.
void keepWithinScreen(QWindow& window);

// Where a dialog stored its window under "geometry/" and its name when it last closed, when
// the window may take it again (usableStoredGeometry) on the screens there are now.
std::optional<QRect> storedDialogGeometry(const QString& dialogName, const QSize& minimumSize);
void storeDialogGeometry(const QString& dialogName, const QRect& geometry);

} // namespace velorin::dadozarev
