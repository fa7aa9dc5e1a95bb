#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QObject;
class QQuickView;

namespace velorin::dadozarev {

// The address of one of the UI module's documents.
QUrl uiDocument(const QString& fileName);

// A window of its own for a dialog page: a dialog, modal to the whole application, its page
// following the window's size, with the backend as the page's one context property.
std::unique_ptr<QQuickView> makeDialogWindow(const QString& title, const QSize& minimumSize,
                                             const QString& contextName, QObject* backend);
// Loads the page into the window; false, with a warning naming the page and what went
// wrong, when it cannot be loaded (the window then never shows).
bool loadDialogPage(QQuickView& window, const QUrl& page);
// Runs a local event loop until the window is closed, by its own close control or because
// its page asked; returns at once when the window is not showing.
void runUntilClosed(QQuickView& window);

// Where a dialog stored its window when it last closed; a stored rectangle counts only when
// it is valid, at least the minimum size, and shares at least 120 x 60 pixels with one of
// the screens' available areas, so a window is never restored off every screen.
std::optional<QRect> usableDialogGeometry(const QRect& stored, const QSize& minimumSize,
                                          const QList<QRect>& availableAreas);
// The same for the rectangle stored under "geometry/" and the dialog's name, against the
// screens there are now.
std::optional<QRect> storedDialogGeometry(const QString& dialogName, const QSize& minimumSize);
void storeDialogGeometry(const QString& dialogName, const QRect& geometry);

} // namespace velorin::dadozarev
