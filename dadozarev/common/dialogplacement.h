#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <optional>

namespace velorin::dadozarev {

// Where a settings dialog that opens in a window of its own goes. Everything here is a
// function of the stored value and of the areas it is given, so the rules hold on any
// screen set-up.

// One settings dialog's window of its own.
struct DialogWindowSpec {
    // The page's file name in the dialogs' documents folder.
    const char* document = nullptr;
    // Untranslated; the settings host translates it.
    const char* title = nullptr;
    QSize minimum;
    QSize initial;
    // Where its geometry is kept in the settings; null: nowhere.
    const char* geometryKey = nullptr;
    // The least stored size that is used.
    QSize geometryBounds;
    // Without the shell's window: centred on the primary screen, else where the platform
    // puts it.
    bool centreOnScreen = true;
    // The window grows with its page's height (keepPageHeightInWindow): for a page whose
    // column grows with what it says and has no scroll area of its own.
    bool followsPageHeight = false;
};

// A stored rectangle counts as on a screen when some screen's available area overlaps it
// at least this much: enough of the title bar to grab it.
inline constexpr int minimumVisibleWidth = 120;
inline constexpr int minimumVisibleHeight = 60;

// The stored rectangle when a window may take it: a valid rectangle, at least the bounds
// in both directions, and on one of the screens' available areas. Anything else (another
// kind of value, a rectangle too small, one left on a screen since unplugged) is refused.
std::optional<QRect> usableStoredGeometry(const QVariant& stored, QSize bounds, const QList<QRect>& availableAreas);

// The top-left corner that centres a window of that size on the area.
QPoint centredTopLeft(const QRect& area, QSize windowSize);

// What a dialog window's placement starts from.
struct DialogPlacementInput {
    // The value under the dialog's geometry key; invalid when it keeps none.
    QVariant stored;
    // The least stored size that is used.
    QSize bounds;
    QSize windowSize;
    // The shell window's geometry, when the host has one.
    std::optional<QRect> hostGeometry;
    // The primary screen's available area, when the dialog may be centred on the screen
    // and there is one.
    std::optional<QRect> primaryArea;
    QList<QRect> availableAreas;
};

// Either a whole geometry (the stored one) or a top-left corner (centred); neither when
// the platform places the window.
struct DialogPlacement {
    std::optional<QRect> geometry;
    std::optional<QPoint> topLeft;

    friend bool operator==(const DialogPlacement&, const DialogPlacement&) = default;
};

DialogPlacement placeDialog(const DialogPlacementInput& input);

// The largest size a window may take: its screen's available area (none without one), and for
// a dialog the size of the program's window it belongs to as well.
QSize roomFor(const QRect& available, const std::optional<QSize>& ownerSize = std::nullopt);

} // namespace velorin::dadozarev
