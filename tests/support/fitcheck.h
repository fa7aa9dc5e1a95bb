#pragma once

// What a rider would see wrong on a shown window, found from its item tree: a text or a
// control that lies outside its window, that a clip cuts off (or a scroll area holds out of
// reach), two texts over one another, a text or a control that something opaque of another part
// of the window hides, or a text cut short with an ellipsis where no ellipsis belongs, also a
// drop-down's choice that would be cut once picked. Items the rider cannot see are left alone:
// hidden, fully transparent or of no size, scrolled away inside a list, or lying under a menu, a
// card or a dialog opened over them. What frames a list hides nothing that the rider can scroll
// out from under it; a list's last rows that cannot leave a bar over its end are hidden.
//
// What hides: a Rectangle that is drawn at least 95% opaque, its colour (or each stop of its
// gradient) too, a control's panel among them. Nothing else hides what lies beneath it in this
// check: not an Image (however opaque its picture), the video, a Shape, a painted item, a shader
// effect or a layer; a text beneath those passes unseen.
//
// An item that paints texts of its own (a profile's labels) names them in a property
// "paintedTexts": a list of maps of "text", "x", "y", "width" and "height" in its own
// coordinates. They are judged as texts, and what passes the item's edge is cut there.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;
class QWidget;
class QWindow;

namespace velorin::test {

struct FitBreach {
    // The window's title (or its object name when it has none).
    QString window;
    // The item's object name, else its text, else its type.
    QString item;
    // Where the item lies, in the window's coordinates (for a window: on the screen).
    QRectF rect;
    // What is wrong, in words: "outside its window", "cut off by ...", "overlaps ...", ...
    QString fault;

    QString toString() const;
};

struct FitRules {
    // The texts that end in an ellipsis by design when their text is longer than their place
    // (a ride's name on its card, ...), and the drop-downs whose choices may be cut, each as
    // the document's name and the object name: "CatalogCard/nameLabel". An item of the same
    // name in another document is held to its text.
    QStringList mayElide;
    // Object names of the layers opened over a page on purpose (the shell's cards and their
    // scrim, ...): what they hide is hidden by the rider's choice. Menus, drop-downs, tool tips
    // and dialogs of Qt Quick Controls are such layers without being named.
    QStringList openedOver;
    // The texts that slide through a clip's sides as the ride goes on, each as the document's
    // name, the clip's object name and the text's, all of that document: "Doc/clip/text" (the
    // zoomed profile's distance labels, which scroll in at its right edge and out at its left).
    // Such a text may be cut at that clip's left or right edge, never at its top or bottom; the
    // same text in another clip, and another text in that clip, are held to the rule.
    QStringList slideThrough;
};

// The texts of the program that shorten themselves with an ellipsis when too long.
FitRules programFitRules();

// The breaches of the items of a shown window.
QList<FitBreach> itemFitBreaches(QQuickWindow& window, const FitRules& rules = programFitRules());
// The same for the items under one item, which they must lie inside (a page in a test's
// window, in place of the window of its own it has in the program).
QList<FitBreach> itemFitBreaches(QQuickItem& frame, const FitRules& rules = programFitRules());
// The breaches of the window itself: it must lie on the available area of its screen and be
// no larger than the window it belongs to (the owner, when given).
QList<FitBreach> windowFitBreaches(const QWindow& window, const QWindow* owner = nullptr);
// Both.
QList<FitBreach> fitBreaches(QQuickWindow& window, const QWindow* owner = nullptr,
                             const FitRules& rules = programFitRules());

// The same for a window of widgets: it lies on its screen's available area, and its labels
// and buttons lie inside it, each as large as its text needs and none over another.
QList<FitBreach> widgetFitBreaches(const QWidget& window);

// The texts a rider sees on the window, each once, in drawing order: those of its items the
// check looks at (shown, neither hidden, scrolled nor clipped away), the painted ones among them.
QStringList shownTexts(QQuickWindow& window);

// Where the letters of the texts shown under the item lie, all together, in the window's
// coordinates: each text's ink as the check judges it (its painted texts too), what the clips
// around it leave of it; an empty rectangle when it shows none.
QRectF shownTextBounds(QQuickItem& root);

// One line a breach.
QString describeBreaches(const QList<FitBreach>& breaches);

} // namespace velorin::test
