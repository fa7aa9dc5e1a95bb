#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QObject;
class QQuickView;
class QWindow;

namespace velorin::dadozarev {

// The address of one of the UI module's documents.
QUrl uiDocument(const QString& fileName);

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
