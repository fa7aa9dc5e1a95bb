#include "tests/support/fitcheck.h"

#include <QAbstractButton>
#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QJSValue>
#include <QLabel>
#include <QQmlContext>
#include <QQmlListReference>
#include <QTextDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace velorin::test {

namespace {

// Below these an item shows nothing, and an edge this far over a border is rounding.
constexpr double unseenOpacity = 0.01;
constexpr double slack = 0.5;
// Two texts touch rather than overlap when they share less than this either way.
constexpr double overlapSlack = 1.0;
// A rectangle this opaque hides what lies beneath it.
constexpr double coveringOpacity = 0.95;

bool isText(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isTextEntry(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isControl(const QQuickItem* item)
{
    return item->inherits("QQuickControl");
}

bool isFlickable(const QQuickItem* item)
{
    return item->inherits("QQuickFlickable");
}

// How much of what lies beneath a rectangle its fill hides: its colour's alpha, or with a
// gradient, which is drawn in the colour's place, that of its most transparent stop. A named
// preset cannot be read here, and is taken as hiding nothing.
double fillAlpha(const QQuickItem& rectangle)
{
    const QJSValue gradient = rectangle.property("gradient").value<QJSValue>();
    if (gradient.isUndefined() || gradient.isNull())
        return rectangle.property("color").value<QColor>().alphaF();
    QObject* stops = gradient.toQObject();
    if (!stops)
        return 0.0;
    QQmlListReference list(stops, "stops");
    if (list.count() == 0)
        return 0.0;
    double least = 1.0;
    for (qsizetype i = 0; i < list.count(); ++i)
        least = std::min<double>(least, list.at(i)->property("color").value<QColor>().alphaF());
    return least;
}

// The document an item is written in, by its file's base name ("CatalogCard"); empty for one
// made from no file.
QString documentOf(const QQuickItem* item)
{
    const QQmlContext* context = qmlContext(item);
    return context ? QFileInfo(context->baseUrl().path()).completeBaseName() : QString();
}

// The controls a text must not lie over: those the rider presses, picks or drags.
bool isPressable(const QQuickItem* item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") || item->inherits("QQuickSlider")
        || item->inherits("QQuickRangeSlider") || item->inherits("QQuickSpinBox");
}

// Where a text's layout lies in its own coordinates. A Text reports its layout aligned in its
// whole box, as though it had no padding (Qt 6.4), and draws it inside the padding: a check
// box's label starts past its box.
QRectF paddedLayout(const QQuickItem& text)
{
    QRectF laidOut = text.boundingRect();
    // A one-line field shows the part of its text around the cursor and scrolls the rest
    // within itself, drawing nothing of it outside its box.
    if (text.inherits("QQuickTextInput"))
        return laidOut.intersected(QRectF(0, 0, text.width(), text.height()));
    if (!text.inherits("QQuickText"))
        return laidOut;
    const auto padding = [&text](const char* side) { return text.property(side).toReal(); };
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    const double left = padding("leftPadding");
    const double right = padding("rightPadding");
    const double top = padding("topPadding");
    const double bottom = padding("bottomPadding");
    const double dx = (horizontal & Qt::AlignRight) ? -right : (horizontal & Qt::AlignHCenter) ? (left - right) / 2 : left;
    const double dy = (vertical & Qt::AlignBottom) ? -bottom : (vertical & Qt::AlignVCenter) ? (top - bottom) / 2 : top;
    laidOut.translate(dx, dy);
    return laidOut;
}

// Where the letters of a text lie, in its own coordinates: for a plain line its ink (no blank
// before or after the letters, no line spacing), else the laid-out text.
QRectF inkOf(const QQuickItem& text)
{
    const QRectF laidOut = paddedLayout(text);
    if (!text.inherits("QQuickText") || text.property("truncated").toBool() || text.property("lineCount").toInt() != 1)
        return laidOut;
    const QString content = text.property("text").toString();
    constexpr int plainText = 0;
    constexpr int autoText = 2;
    const int format = text.property("textFormat").toInt();
    if (format != plainText && !(format == autoText && !Qt::mightBeRichText(content)))
        return laidOut;
    const QString letters = content.trimmed();
    if (letters.isEmpty())
        return laidOut;
    const QFontMetricsF metrics(text.property("font").value<QFont>());
    // A text that shrinks to its width is drawn smaller than its font says, by as much as its
    // layout is narrower than the font would set it.
    constexpr int fixedSize = 0;
    double scale = 1.0;
    if (text.property("fontSizeMode").toInt() != fixedSize) {
        const double natural = metrics.horizontalAdvance(content);
        if (natural > laidOut.width() && laidOut.width() > 0)
            scale = laidOut.width() / natural;
    }
    const double blanksBefore = metrics.horizontalAdvance(content.left(content.indexOf(letters)));
    const QRectF ink = metrics.tightBoundingRect(letters);
    return QRectF(laidOut.left() + (blanksBefore + ink.left()) * scale, text.baselineOffset() + ink.top() * scale,
                  ink.width() * scale, ink.height() * scale);
}

QString rectText(const QRectF& rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(rect.x(), 0, 'f', 0)
        .arg(rect.y(), 0, 'f', 0)
        .arg(rect.width(), 0, 'f', 0)
        .arg(rect.height(), 0, 'f', 0);
}

QString shortened(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.size() > 48 ? text.left(47) + QChar(0x2026) : text;
}

QString itemName(const QQuickItem* item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    const QString text = item->property("text").toString();
    if (!text.isEmpty())
        return QLatin1Char('"') + shortened(text) + QLatin1Char('"');
    return QString::fromLatin1(item->metaObject()->className());
}

QString windowName(const QWindow& window)
{
    if (!window.title().isEmpty())
        return window.title();
    if (!window.objectName().isEmpty())
        return window.objectName();
    return QString::fromLatin1(window.metaObject()->className());
}

bool within(const QRectF& outer, const QRectF& inner)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack
        && inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item)
{
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// The part of a scroll area's content the rider can scroll to, in the window's coordinates.
QRectF reachableContent(const QQuickItem& flickable)
{
    const auto* content = flickable.property("contentItem").value<QQuickItem*>();
    if (!content)
        return flickable.mapRectToScene(flickable.boundingRect());
    const QRectF extent(flickable.property("originX").toReal(), flickable.property("originY").toReal(),
                        std::max(flickable.property("contentWidth").toReal(), flickable.width()),
                        std::max(flickable.property("contentHeight").toReal(), flickable.height()));
    return content->mapRectToScene(extent);
}

// One item as the window draws it.
struct Drawn {
    QQuickItem* item = nullptr;
    // A text the item paints itself; empty for the item's own.
    QString painted;
    // Its place in the drawing order: later ones are drawn over earlier ones.
    int order = 0;
    // What of it shows, after every clip around it.
    QRectF shown;
    // Where all of it lies, clipped or not.
    QRectF whole;
    bool text = false;
    bool pressable = false;
    bool covers = false;
    // The layer opened over the page that it belongs to (a menu, a card, ...), or none.
    const QQuickItem* layer = nullptr;
};

class Walk {
public:
    // The items under the root, which must lie inside the bounds (in the window's
    // coordinates); "where" names the bounds in a breach.
    Walk(QQuickItem& root, const QRectF& bounds, QString where, QString windowName, const FitRules& rules)
        : m_root(root)
        , m_bounds(bounds)
        , m_where(std::move(where))
        , m_rules(rules)
        , m_windowName(std::move(windowName))
    {
    }

    QList<FitBreach> run()
    {
        std::vector<QQuickItem*> clips;
        visit(&m_root, 1.0, clips);
        findOverlaps();
        findCovered();
        return m_breaches;
    }

    // Only what is drawn, without judging one item against another.
    void collect()
    {
        std::vector<QQuickItem*> clips;
        visit(&m_root, 1.0, clips);
    }

    // After run or collect: the texts drawn, each once.
    QStringList texts() const
    {
        QStringList shown;
        for (const Drawn& drawn : m_drawn) {
            if (!drawn.text)
                continue;
            const QString text = drawn.painted.isEmpty() ? drawn.item->property("text").toString() : drawn.painted;
            if (!shown.contains(text))
                shown.append(text);
        }
        return shown;
    }

    // After run or collect: where the texts drawn lie, together.
    QRectF textBounds() const
    {
        QRectF bounds;
        for (const Drawn& drawn : m_drawn) {
            if (drawn.text)
                bounds |= drawn.shown;
        }
        return bounds;
    }

private:
    void visit(QQuickItem* item, double parentOpacity, std::vector<QQuickItem*>& clips)
    {
        if (!item || !item->isVisible() || m_pooled.count(item) > 0)
            return;
        if (item->inherits("QQuickItemView"))
            notePooledDelegates(*item);
        const double opacity = parentOpacity * item->opacity();
        if (opacity < unseenOpacity)
            return;
        QList<QQuickItem*> children = item->childItems();
        // The order Qt Quick draws them in: by z, in tree order where z is equal, those below
        // zero under their parent.
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        if (item->clip())
            clips.push_back(item);
        for (QQuickItem* child : children) {
            if (child->z() < 0)
                visit(child, opacity, clips);
        }
        look(item, opacity, clips);
        for (QQuickItem* child : children) {
            if (child->z() >= 0)
                visit(child, opacity, clips);
        }
        if (item->clip())
            clips.pop_back();
    }

    // A list keeps the delegates it does not show in a pool, where they stay "visible" but are
    // not drawn: every item of its content that is no row's, header's, footer's or highlight's.
    void notePooledDelegates(const QQuickItem& view)
    {
        const auto* content = view.property("contentItem").value<QQuickItem*>();
        if (!content)
            return;
        std::unordered_set<const QQuickItem*> live;
        for (const char* part : {"headerItem", "footerItem", "highlightItem"})
            live.insert(view.property(part).value<QQuickItem*>());
        const int rows = view.property("count").toInt();
        for (int row = 0; row < rows; ++row) {
            QQuickItem* delegate = nullptr;
            QMetaObject::invokeMethod(const_cast<QQuickItem*>(&view), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                                      Q_ARG(int, row));
            live.insert(delegate);
        }
        for (const QQuickItem* child : content->childItems()) {
            if (live.count(child) == 0)
                m_pooled.insert(child);
        }
    }

    void look(QQuickItem* item, double opacity, const std::vector<QQuickItem*>& clips)
    {
        Drawn drawn;
        drawn.item = item;
        drawn.order = m_order++;
        drawn.text = isText(item) && !item->property("text").toString().isEmpty()
            && item->property("color").value<QColor>().alpha() > 0;
        const bool control = !drawn.text && isControl(item);
        drawn.pressable = control && isPressable(item);
        drawn.covers = item->inherits("QQuickRectangle") && opacity >= coveringOpacity
            && fillAlpha(*item) >= coveringOpacity;
        drawn.layer = layerOf(item);
        if (const QVariantList painted = paintedTextsOf(*item); !painted.isEmpty())
            lookAtPaintedTexts(item, painted, clips);
        if (!drawn.text && !control && !drawn.covers)
            return;
        const QRectF own = drawn.text ? inkOf(*item) : QRectF(0, 0, item->width(), item->height());
        if (own.width() <= 0 || own.height() <= 0)
            return;
        const bool judged = drawn.text || control;
        drawn.whole = item->mapRectToScene(own);
        const std::optional<QRectF> shown = clipped(item, drawn.whole, clips, judged);
        if (!shown)
            return;
        drawn.shown = *shown;
        if (judged) {
            if (!within(m_bounds, drawn.shown))
                breach(item, drawn.shown, QStringLiteral("outside ") + m_where);
            if (drawn.text && item->property("truncated").toBool() && !mayElide(item) && !labelMayElide(item))
                breach(item, drawn.shown, QStringLiteral("elided: \"%1\"").arg(shortened(item->property("text").toString())));
            if (item->inherits("QQuickComboBox") && !mayElide(item))
                lookAtChoices(*item, drawn.shown);
        }
        m_drawn.push_back(drawn);
    }

    // A page's own painted texts come as a script array, an item's of C++ as a list.
    static QVariantList paintedTextsOf(const QQuickItem& item)
    {
        const QVariant texts = item.property("paintedTexts");
        if (texts.metaType() == QMetaType::fromType<QJSValue>())
            return texts.value<QJSValue>().toVariant().toList();
        return texts.toList();
    }

    bool mayElide(const QQuickItem* item) const
    {
        return !item->objectName().isEmpty()
            && m_rules.mayElide.contains(documentOf(item) + QLatin1Char('/') + item->objectName());
    }

    // A control named to cut its text (a drop-down of names, a button of the rider's words)
    // shortens its own label, in whatever document the control is written.
    bool labelMayElide(const QQuickItem* item) const
    {
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (isControl(up)) {
                const auto* label = up->property("contentItem").value<QQuickItem*>();
                return label && (label == item || isAncestor(label, item)) && mayElide(up);
            }
        }
        return false;
    }

    // A drop-down shows the picked choice in its label, which cuts what is longer than its room:
    // each of the other choices must fit there as well.
    void lookAtChoices(QQuickItem& combo, const QRectF& shown)
    {
        const auto* label = combo.property("contentItem").value<QQuickItem*>();
        if (!label || !isText(label) || combo.property("editable").toBool())
            return;
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        const double room
            = label->width() - label->property("leftPadding").toReal() - label->property("rightPadding").toReal();
        const int current = combo.property("currentIndex").toInt();
        const int count = combo.property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QString choice;
            QMetaObject::invokeMethod(&combo, "textAt", Q_RETURN_ARG(QString, choice), Q_ARG(int, row));
            const double needed = metrics.horizontalAdvance(choice);
            if (row != current && needed > room + slack)
                breach(&combo, shown,
                       QStringLiteral("its choice \"%1\" would be cut: %2 px in %3")
                           .arg(shortened(choice))
                           .arg(needed, 0, 'f', 0)
                           .arg(room, 0, 'f', 0));
        }
    }

    // The texts an item paints are cut at its edge, and by every clip around it.
    void lookAtPaintedTexts(QQuickItem* item, const QVariantList& texts, const std::vector<QQuickItem*>& clips)
    {
        const QRectF own(0, 0, item->width(), item->height());
        for (const QVariant& entry : texts) {
            const QVariantMap text = entry.toMap();
            Drawn drawn;
            drawn.item = item;
            drawn.order = m_order++;
            drawn.text = true;
            drawn.painted = text.value(QStringLiteral("text")).toString();
            const QRectF place(text.value(QStringLiteral("x")).toReal(), text.value(QStringLiteral("y")).toReal(),
                               text.value(QStringLiteral("width")).toReal(), text.value(QStringLiteral("height")).toReal());
            if (drawn.painted.isEmpty() || place.width() <= 0 || place.height() <= 0)
                continue;
            const QRectF inside = place & own;
            if (inside.width() < slack || inside.height() < slack)
                continue;
            if (!within(own, place))
                breach(drawn, item->mapRectToScene(place),
                       QStringLiteral("cut off by %1 at %2").arg(itemName(item), rectText(item->mapRectToScene(inside))));
            drawn.whole = item->mapRectToScene(inside);
            const std::optional<QRectF> shown = clipped(item, drawn.whole, clips, true);
            if (!shown)
                continue;
            drawn.shown = *shown;
            if (!within(m_bounds, drawn.shown))
                breach(drawn, drawn.shown, QStringLiteral("outside ") + m_where);
            m_drawn.push_back(drawn);
        }
    }

    // What of the rectangle shows through the clips, innermost first; nothing when none of it
    // does. A plain clip that cuts into an item, or a scroll area whose content cannot be
    // scrolled to all of it, is a breach.
    std::optional<QRectF> clipped(QQuickItem* item, QRectF shown, const std::vector<QQuickItem*>& clips, bool judged)
    {
        for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip) {
            QQuickItem* area = *clip;
            const QRectF inside = shown & area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
            if (inside.width() < slack || inside.height() < slack)
                return std::nullopt;
            if (judged) {
                if (const QQuickItem* scroller = scrollerWithin(item, area)) {
                    if (!within(reachableContent(*scroller), shown))
                        breach(item, shown, QStringLiteral("out of reach in the scroll area %1").arg(itemName(scroller)));
                } else if (!within(inside, shown) && !(area == item && isTextEntry(item))
                           && !slidesThrough(*item, *area, inside, shown)) {
                    breach(item, shown, QStringLiteral("cut off by %1 at %2").arg(itemName(area), rectText(inside)));
                }
            }
            shown = inside;
        }
        return shown;
    }

    // A text the rules let slide through the clip's sides, cut at neither its top nor its bottom.
    bool slidesThrough(const QQuickItem& item, const QQuickItem& clip, const QRectF& inside, const QRectF& shown) const
    {
        if (!isText(&item) || item.objectName().isEmpty() || clip.objectName().isEmpty())
            return false;
        const QString document = documentOf(&item);
        if (document != documentOf(&clip)
            || !m_rules.slideThrough.contains(document + QLatin1Char('/') + clip.objectName() + QLatin1Char('/')
                                              + item.objectName()))
            return false;
        return shown.top() >= inside.top() - slack && shown.bottom() <= inside.bottom() + slack;
    }

    // The innermost scroll area between the item and a clip around it, the clip included:
    // its content moves under the clip.
    static const QQuickItem* scrollerWithin(const QQuickItem* item, const QQuickItem* clip)
    {
        for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (isFlickable(parent))
                return parent;
            if (parent == clip)
                break;
        }
        return nullptr;
    }

    // Two texts, or a text and a control it is no part of, over one another where nothing
    // opaque drawn between them hides the lower one.
    void findOverlaps()
    {
        std::vector<const Drawn*> shown;
        for (const Drawn& drawn : m_drawn) {
            if (drawn.text || drawn.pressable)
                shown.push_back(&drawn);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Drawn& below = *shown[i];
                const Drawn& above = *shown[j];
                if (!below.text && !above.text)
                    continue;
                const QRectF shared = below.shown & above.shown;
                if (shared.width() <= overlapSlack || shared.height() <= overlapSlack)
                    continue;
                if (isAncestor(below.item, above.item) || isAncestor(above.item, below.item) || covered(below, above, shared))
                    continue;
                // A layer opened over the page on purpose lies over what it opened on, even
                // where it lets it show through.
                if (above.layer && above.layer != below.layer)
                    continue;
                const Drawn& text = above.text ? above : below;
                const Drawn& other = above.text ? below : above;
                breach(text, text.shown,
                       QStringLiteral("overlaps %1%2 at %3 by %4")
                           .arg(other.text ? QString() : QStringLiteral("the control "), drawnName(other),
                                rectText(other.shown), rectText(shared)));
            }
        }
    }

    // Something opaque drawn between the two hides the lower one where they meet; a control's
    // own panel is the control itself lying over the text, and hides nothing of the breach.
    bool covered(const Drawn& below, const Drawn& above, const QRectF& shared) const
    {
        return std::any_of(m_drawn.begin(), m_drawn.end(), [&](const Drawn& drawn) {
            return drawn.covers && drawn.order > below.order && drawn.order < above.order
                && !isAncestor(drawn.item, below.item) && !(above.pressable && isAncestor(above.item, drawn.item))
                && within(drawn.shown, shared);
        });
    }

    // A text or a control that something opaque drawn later hides, in part or whole. Not
    // looked at: what a layer opened over it on purpose hides (a menu, a card, their scrim), a
    // scroll area's content that the rider can scroll out from under what frames it (its
    // header, what lies over its edge), an item's own parts or the panel it lies in, and a
    // text under a control's panel, which the overlaps name.
    void findCovered()
    {
        for (const Drawn& below : m_drawn) {
            if (!below.text && !below.pressable)
                continue;
            const std::vector<const QQuickItem*> scrollers = scrollingAreasOf(below.item);
            for (const Drawn& above : m_drawn) {
                if (!above.covers || above.order <= below.order)
                    continue;
                const QRectF shared = below.shown & above.shown;
                if (shared.width() <= overlapSlack || shared.height() <= overlapSlack)
                    continue;
                if (isAncestor(below.item, above.item) || isAncestor(above.item, below.item))
                    continue;
                const QQuickItem* control = pressableAround(above.item);
                if (control && (below.text || control == below.item || isAncestor(control, below.item)))
                    continue;
                if (above.layer && above.layer != below.item && !isAncestor(above.layer, below.item))
                    continue;
                if (std::any_of(scrollers.begin(), scrollers.end(), [&](const QQuickItem* scroller) {
                        return framesScrolledContent(*scroller, above.item) && scrollsClear(*scroller, below, above);
                    }))
                    continue;
                breach(below, below.shown,
                       QStringLiteral("covered by %1 at %2")
                           .arg(control ? QStringLiteral("the control ") + itemName(control) : itemName(above.item),
                                rectText(shared)));
                break;
            }
        }
    }

    // The control whose panel the item is part of, if any.
    static const QQuickItem* pressableAround(const QQuickItem* item)
    {
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (isPressable(up))
                return up;
        }
        return nullptr;
    }

    // The layer opened over the page that holds the item: a popup of Qt Quick Controls, or one
    // child of the window's popup layer or of a layer the rules name (each card its own).
    const QQuickItem* layerOf(const QQuickItem* item) const
    {
        const QQuickItem* inner = nullptr;
        for (const QQuickItem* up = item; up; inner = up, up = up->parentItem()) {
            if (up->inherits("QQuickPopupItem"))
                return up;
            if (up->inherits("QQuickOverlay") || (!up->objectName().isEmpty() && m_rules.openedOver.contains(up->objectName())))
                return inner ? inner : up;
        }
        return nullptr;
    }

    // The scroll areas around the item whose content can move, innermost first: a row of cards
    // that scrolls sideways in a page that scrolls down.
    static std::vector<const QQuickItem*> scrollingAreasOf(const QQuickItem* item)
    {
        std::vector<const QQuickItem*> areas;
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            const auto room = [up](const char* extent, const char* before, const char* after) {
                return up->property(extent).toReal() + up->property(before).toReal() + up->property(after).toReal();
            };
            if (isFlickable(up)
                && (room("contentHeight", "topMargin", "bottomMargin") > up->height() + slack
                    || room("contentWidth", "leftMargin", "rightMargin") > up->width() + slack))
                areas.push_back(up);
        }
        return areas;
    }

    // Whether the rider can scroll the item to a place in the scroll area that the cover
    // leaves free: all of it where it fits the area, else at least its hidden part. A list whose
    // last rows stay under a bar over its end cannot.
    static bool scrollsClear(const QQuickItem& scroller, const Drawn& below, const Drawn& above)
    {
        const QRectF area = scroller.mapRectToScene(QRectF(0, 0, scroller.width(), scroller.height()));
        const QRectF cover = above.shown;
        const QRectF hidden = below.whole & cover;
        QRectF item = below.whole;
        if (item.width() > area.width() + slack) {
            item.setLeft(hidden.left());
            item.setRight(hidden.right());
        }
        if (item.height() > area.height() + slack) {
            item.setTop(hidden.top());
            item.setBottom(hidden.bottom());
        }
        // How far the content, and the item with it, can move either way: from where it is
        // now to each end of the content, its margins included.
        const auto travel = [&scroller](const char* position, const char* origin, const char* extent,
                                        const char* before, const char* after, double viewport) {
            const double now = scroller.property(position).toReal();
            const double first = scroller.property(origin).toReal() - scroller.property(before).toReal();
            const double last = std::max(first, scroller.property(origin).toReal() + scroller.property(extent).toReal()
                                                    + scroller.property(after).toReal() - viewport);
            return std::pair{now - last, now - first};
        };
        auto [leftMost, rightMost] = travel("contentX", "originX", "contentWidth", "leftMargin", "rightMargin",
                                            scroller.width());
        auto [upMost, downMost] = travel("contentY", "originY", "contentHeight", "topMargin", "bottomMargin",
                                         scroller.height());
        // Only as far as the item stays inside the area.
        leftMost = std::max(leftMost, area.left() - item.left() - slack);
        rightMost = std::min(rightMost, area.right() - item.right() + slack);
        upMost = std::max(upMost, area.top() - item.top() - slack);
        downMost = std::min(downMost, area.bottom() - item.bottom() + slack);
        if (leftMost > rightMost || upMost > downMost)
            return false;
        // Then clear of the cover on one of its sides.
        return leftMost <= cover.left() + overlapSlack - item.right() || rightMost >= cover.right() - overlapSlack - item.left()
            || upMost <= cover.top() + overlapSlack - item.bottom() || downMost >= cover.bottom() - overlapSlack - item.top();
    }

    // What lies outside the scroll area, or is its list's header or footer, stays where it is
    // while the content moves under it.
    static bool framesScrolledContent(const QQuickItem& scroller, const QQuickItem* item)
    {
        if (!isAncestor(&scroller, item))
            return true;
        for (const char* part : {"headerItem", "footerItem"}) {
            const auto* frame = scroller.property(part).value<QQuickItem*>();
            if (frame && (frame == item || isAncestor(frame, item)))
                return true;
        }
        return false;
    }

    void breach(const QQuickItem* item, const QRectF& rect, const QString& fault)
    {
        m_breaches.append(FitBreach{m_windowName, itemName(item), rect, fault});
    }

    void breach(const Drawn& drawn, const QRectF& rect, const QString& fault)
    {
        m_breaches.append(FitBreach{m_windowName, drawnName(drawn), rect, fault});
    }

    static QString drawnName(const Drawn& drawn)
    {
        if (drawn.painted.isEmpty())
            return itemName(drawn.item);
        return itemName(drawn.item) + QStringLiteral(" painting \"") + shortened(drawn.painted) + QLatin1Char('"');
    }

    QQuickItem& m_root;
    QRectF m_bounds;
    QString m_where;
    const FitRules& m_rules;
    QString m_windowName;
    std::vector<Drawn> m_drawn;
    std::unordered_set<const QQuickItem*> m_pooled;
    QList<FitBreach> m_breaches;
    int m_order = 0;
};

} // namespace

QString FitBreach::toString() const
{
    return QStringLiteral("%1: %2 at %3 %4").arg(window, item, rectText(rect), fault);
}

FitRules programFitRules()
{
    FitRules rules;
    rules.mayElide = QStringList{
        // A ride card's name, country and line of figures, on a narrow card.
        QStringLiteral("CatalogCard/nameLabel"), QStringLiteral("CatalogCard/subtitleLabel"),
        QStringLiteral("CatalogCard/metricsText"),
        // The recorded competitors' column titles and the short hint beside their chip.
        QStringLiteral("RecordedCompetitorsTable/sortTitle"), QStringLiteral("RecordedCompetitorsTable/shortLabel"),
        // Their cells, at the widths the columns share, and a narrow table's line of details.
        QStringLiteral("RecordedCompetitorsTable/cellText"), QStringLiteral("RecordedCompetitorsTable/detailLine"),
        // The hint over the catalogue while a queue is built, beside the tabs and switches.
        QStringLiteral("CatalogPage/queueHint"),
        // Where the ride's file goes, under the end-of-ride window's decision (in the middle).
        QStringLiteral("EndRunDialog/savePath"),
        // On the home page a challenge's name, a recent ride's name and its line of facts, each
        // one line cut at the right.
        QStringLiteral("HomeChallengesAndRides/challengeName"), QStringLiteral("HomeChallengesAndRides/recentName"),
        QStringLiteral("HomeChallengesAndRides/recentFacts"),
        // A device's name as it came in the sensor diagnostic's list, one row each.
        QStringLiteral("BleScanDialog/deviceRowText"),
        // A queued ride's name in the queue pane and in the window after the queue.
        QStringLiteral("QueueBuilder/rideName"), QStringLiteral("QueueSummaryDialog/rideName"),
        // A competitor's power and speed, on the ranking's second line beside the distance gap.
        QStringLiteral("Ranking/rankingPerformance"),
        // A workout's name, summary line and type in the workouts list.
        QStringLiteral("WorkoutsList/rowName"), QStringLiteral("WorkoutsList/rowSummary"),
        QStringLiteral("WorkoutsList/rowType"),
        // A theme's name in the rail's theme menu, beside its check slot and swatch.
        QStringLiteral("ThemeMenuItem/themeName"),
        // A route's name, in two lines over the route's details, in one over the ride start
        // page's course card and in the line of the competitor file's window, with its
        // course's name under it.
        QStringLiteral("VideoDetailsCard/rideName"), QStringLiteral("RideStartCourseCard/rideNameLabel"),
        QStringLiteral("LoadCompetitorFromTcxDialog/rideValue"), QStringLiteral("LoadCompetitorFromTcxDialog/courseValue"),
        // A course's name in the route details' list of courses, one row each.
        QStringLiteral("VideoDetailsCard/courseLabel"),
        // A challenge's name on its card in the list, in two lines at most, and its description
        // under it in three.
        QStringLiteral("ChallengeCard/cardName"), QStringLiteral("ChallengeCard/cardDescription"),
        // The home page's greeting with the rider's name, and a post's title and two lines of its
        // subtitle on its tile.
        QStringLiteral("HomePage/greeting"), QStringLiteral("HomePostTile/postTitle"),
        QStringLiteral("HomePostTile/postSubtitle"),
        // The hero ride's name on the home page, in one line set smaller before it is cut.
        QStringLiteral("HomeHero/heroName"),
        // A plan category's name on the tag of each of its plans' cards.
        QStringLiteral("TrainingPlanCard/categoryTag"),
        // A news post's title in the article's pinned header, beside the way back; the reading
        // column under it shows the whole title.
        QStringLiteral("ArticleView/headerTitle"),
        // The line of the rider's plan on the home page's training card, its name first.
        QStringLiteral("HomeTrainingCard/planLine"),
        // A plan category's name on its chip and over its band on the Plans tab, one line each.
        QStringLiteral("TrainingPlansCatalogue/chipName"), QStringLiteral("TrainingPlansCatalogue/categoryName"),
        // A workout's name in three lines at most in the detail panel, and its author on the
        // line under it.
        QStringLiteral("WorkoutsDetailPanel/detailName"), QStringLiteral("WorkoutsDetailPanel/authorLine"),
        // The route's name over the end of a ride, the rider's name in the account pane and a
        // session's name in a row of the rider's plan.
        QStringLiteral("EndRunHeadline/routeName"), QStringLiteral("SettingsAccountPane/nameText"),
        QStringLiteral("TrainingSessionRow/wideName")};
    rules.openedOver = QStringList{
        // The shell's cards (a message box, a dialog shown in the window) and the scrim under them.
        QStringLiteral("overlayContent"), QStringLiteral("overlayScrim"),
        // The card between two rides of a queue, over the ride's picture.
        QStringLiteral("queueBoundaryOverlay"),
        // The note that a link found no browser, over the bottom of the window the rider clicked
        // it in, until they close it.
        QStringLiteral("unopenedLinkNotice"),
        // The shell's word on what has just happened, over the top of the pages for a few
        // seconds until it goes or the rider closes it.
        QStringLiteral("shellNotice")};
    rules.slideThrough = QStringList{
        // The zoomed profile's distance labels hang right of their lines and never flip: each
        // scrolls in cut at the window's right edge and leaves cut at its left, the first one
        // naming a line already left of the window.
        QStringLiteral("RidersAndProfileItem/zoomedProfileChart/distanceLabel")};
    return rules;
}

QList<FitBreach> itemFitBreaches(QQuickWindow& window, const FitRules& rules)
{
    return Walk(*window.contentItem(), QRectF(0, 0, window.width(), window.height()),
                QStringLiteral("its window (%1 x %2)").arg(window.width()).arg(window.height()), windowName(window), rules)
        .run();
}

QList<FitBreach> itemFitBreaches(QQuickItem& frame, const FitRules& rules)
{
    const QString window = frame.window() ? windowName(*frame.window()) : QString();
    return Walk(frame, frame.mapRectToScene(QRectF(0, 0, frame.width(), frame.height())),
                QStringLiteral("its frame %1 (%2 x %3)").arg(itemName(&frame)).arg(frame.width()).arg(frame.height()),
                window, rules)
        .run();
}

namespace {

void checkOnScreen(const QString& name, const QRect& geometry, const QScreen* screen, QList<FitBreach>& breaches)
{
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    if (!area.contains(geometry))
        breaches.append(FitBreach{name, QStringLiteral("the window"), geometry,
                                  QStringLiteral("does not fit the screen's area %1").arg(rectText(area))});
}

QString widgetName(const QWidget& widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return QLatin1Char('"') + shortened(label->text()) + QLatin1Char('"');
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return QLatin1Char('"') + shortened(button->text()) + QLatin1Char('"');
    return QString::fromLatin1(widget.metaObject()->className());
}

} // namespace

QList<FitBreach> windowFitBreaches(const QWindow& window, const QWindow* owner)
{
    QList<FitBreach> breaches;
    const QRect geometry = window.geometry();
    checkOnScreen(windowName(window), geometry, window.screen(), breaches);
    if (owner && (geometry.width() > owner->width() || geometry.height() > owner->height()))
        breaches.append(FitBreach{windowName(window), QStringLiteral("the window"), geometry,
                                  QStringLiteral("is larger than %1 (%2 x %3)")
                                      .arg(windowName(*owner))
                                      .arg(owner->width())
                                      .arg(owner->height())});
    return breaches;
}

QList<FitBreach> fitBreaches(QQuickWindow& window, const QWindow* owner, const FitRules& rules)
{
    return windowFitBreaches(window, owner) + itemFitBreaches(window, rules);
}

QList<FitBreach> widgetFitBreaches(const QWidget& window)
{
    QList<FitBreach> breaches;
    const QString name = window.windowTitle().isEmpty() ? widgetName(window) : window.windowTitle();
    checkOnScreen(name, window.geometry(), window.screen(), breaches);
    // The window itself may be the label (a notice of one line).
    QList<const QWidget*> texts;
    if (qobject_cast<const QLabel*>(&window) || qobject_cast<const QAbstractButton*>(&window))
        texts.append(&window);
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if ((qobject_cast<const QLabel*>(child) || qobject_cast<const QAbstractButton*>(child)) && child->isVisible())
            texts.append(child);
    }
    const QRect inside(QPoint(0, 0), window.size());
    QList<QRect> places;
    for (const QWidget* text : texts) {
        const QRect place(text->mapTo(&window, QPoint(0, 0)), text->size());
        places.append(place);
        if (!inside.contains(place))
            breaches.append(FitBreach{name, widgetName(*text), place, QStringLiteral("outside its window")});
        const QSize needed = text->minimumSizeHint().expandedTo(text->sizeHint());
        const auto* label = qobject_cast<const QLabel*>(text);
        // A label that wraps may trade width for height.
        const bool cut = label && label->wordWrap() ? text->height() < text->heightForWidth(text->width())
                                                    : text->width() < needed.width() || text->height() < needed.height();
        if (cut)
            breaches.append(FitBreach{name, widgetName(*text), place,
                                      QStringLiteral("cut off: it needs %1 x %2").arg(needed.width()).arg(needed.height())});
    }
    for (qsizetype i = 0; i < places.size(); ++i) {
        for (qsizetype j = i + 1; j < places.size(); ++j) {
            if (texts[i] == &window || texts[j] == &window || texts[i]->isAncestorOf(texts[j])
                || texts[j]->isAncestorOf(texts[i]))
                continue;
            if (places[i].intersects(places[j]))
                breaches.append(FitBreach{name, widgetName(*texts[j]), places[j],
                                          QStringLiteral("overlaps %1").arg(widgetName(*texts[i]))});
        }
    }
    return breaches;
}

QStringList shownTexts(QQuickWindow& window)
{
    const FitRules rules = programFitRules();
    Walk walk(*window.contentItem(), QRectF(0, 0, window.width(), window.height()), QString(), windowName(window), rules);
    walk.collect();
    return walk.texts();
}

QRectF shownTextBounds(QQuickItem& root)
{
    const FitRules rules = programFitRules();
    Walk walk(root, root.mapRectToScene(QRectF(0, 0, root.width(), root.height())), QString(), QString(), rules);
    walk.collect();
    return walk.textBounds();
}

QString describeBreaches(const QList<FitBreach>& breaches)
{
    QStringList lines;
    for (const FitBreach& breach : breaches)
        lines.append(breach.toString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace velorin::test
