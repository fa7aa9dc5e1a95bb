/*
 * Shows QML documents as modal cards inside the shell window, keeping the caller in a nested event
 * loop until the card is closed. A run builds a context, creates the item, gives it a parent, a
 * size and the focus, then hands the caller a close function that also goes on the stack closeTop
 * reads. A card opened while another is up runs inside the earlier card's loop, so runs end in
 * reverse order and the back of the stack belongs to the innermost card. Like other Qt Quick work,
 * this belongs on the GUI thread.
 */
#include "dadozarev/shell/shelloverlayhost.h"

#include <QDebug>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace velorin::dadozarev {

namespace {

// Sizes and centres a card on its overlay by the sizing rule.
void applyOverlaySizing(QQuickItem* card, QQuickItem* overlay, ui::OverlaySizing sizing)
{
    const qreal overlayWidth = overlay->width();
    const qreal overlayHeight = overlay->height();
    if (sizing == ui::OverlaySizing::Fill) {
        card->setPosition(QPointF(0, 0));
        card->setSize(QSizeF(overlayWidth, overlayHeight));
        return;
    }
    const qreal implicitWidth = card->implicitWidth();
    const qreal implicitHeight = card->implicitHeight();
    qreal width = 0;
    qreal height = 0;
    // On a 1000 by 700 overlay a card without implicit sizes gets min(952, 560) = 560 by min(652,
    // 640) = 640, placed at (220, 30). On an overlay 220 wide the limit is max(200, 172) = 200, so
    // the card is 200 wide.
    if (sizing == ui::OverlaySizing::Card) {
        // A card never outgrows the shell less a margin, but stays usable on a tiny window.
        width = std::min(std::max<qreal>(200, overlayWidth - 48), implicitWidth > 0 ? implicitWidth : 560);
        height = std::min(std::max<qreal>(200, overlayHeight - 48), implicitHeight > 0 ? implicitHeight : 640);
    } else {
        width = implicitWidth > 0 ? implicitWidth : card->width();
        height = implicitHeight > 0 ? implicitHeight : card->height();
    }
    card->setSize(QSizeF(width, height));
    card->setPosition(QPointF((overlayWidth - width) * 0.5, (overlayHeight - height) * 0.5));
}

// What re-sizes one card; copied into each of its re-sizing connections.
struct SizingRecord {
    QPointer<QQuickItem> card;
    QPointer<QQuickItem> overlay;
    ui::OverlaySizing sizing;

    void apply() const
    {
        if (card && overlay)
            applyOverlaySizing(card, overlay, sizing);
    }
};

// One card's waiting: the close function outlives nothing it refers to, even if a caller
// kept it past the card.
struct CardWait {
    bool closed = false;
    QPointer<QEventLoop> loop;
};

} // namespace

void ShellOverlayHost::setShell(QQmlEngine* engine, QQuickItem* overlay)
{
    m_engine = engine;
    m_overlay = overlay;
}

QQmlEngine* ShellOverlayHost::engine() const
{
    return m_engine;
}

QQuickItem* ShellOverlayHost::overlay() const
{
    return m_overlay;
}

bool ShellOverlayHost::isReady() const
{
    return m_engine && m_overlay;
}

void ShellOverlayHost::pushCloser(Closer close)
{
    m_closers.push_back(std::move(close));
}

void ShellOverlayHost::popCloser()
{
    if (!m_closers.empty())
        m_closers.pop_back();
}

bool ShellOverlayHost::closeTop()
{
    if (m_closers.empty())
        return false;
    // A copy: closing may end the card's call, which pops the entry.
    const Closer close = m_closers.back();
    close();
    return true;
}

bool ShellOverlayHost::isBusyWithRide() const
{
    QQuickWindow* window = m_overlay ? m_overlay->window() : nullptr;
    if (!window)
        return false;
    return window->property("rideActive").toBool() || window->property("queueAdvancing").toBool();
}

bool ShellOverlayHost::runModalInShell(const QString& url, ui::OverlaySizing sizing, const Setup& setup,
                                       const OnCreated& onCreated)
{
    if (!isReady())
        return false;
    QQmlEngine* engine = m_engine;
    const QPointer<QQuickItem> overlay = m_overlay;

    std::unique_ptr<QQmlContext> context = std::make_unique<QQmlContext>(engine->rootContext());
    // Runs before the document is created, so what it puts into the context is there when the
    // card's bindings are first evaluated.
    setup(context.get());

    const QUrl source(url, QUrl::TolerantMode);
    QQmlComponent component(engine, source);
    // A document that is still loading is refused like a broken one, since nothing here waits for
    // it.
    if (!component.isReady()) {
        qWarning() << "runModalInShell: failed to load" << source.toString() << component.errorString();
        return false;
    }
    QObject* created = component.create(context.get());
    const QPointer<QQuickItem> card = qobject_cast<QQuickItem*>(created);
    if (!card) {
        qWarning() << "runModalInShell: root of" << source.toString() << "is not a QQuickItem";
        delete created;
        return false;
    }

    // Read before the card takes the focus, and watched because that item may be destroyed while
    // the card is open.
    QPointer<QQuickItem> previousFocus;
    if (QQuickWindow* window = overlay->window())
        previousFocus = window->activeFocusItem();

    // A later card is a later child, so it lies above an earlier one.
    card->setParentItem(overlay);
    card->setZ(1);
    const SizingRecord record {card, overlay, sizing};
    record.apply();
    const auto reapply = [record] { record.apply(); };
    // The card is the receiver of these connections, so they end with it although the overlay
    // lives on. Its own implicit size is followed too, because content that grows later must be
    // centred again.
    QObject::connect(overlay, &QQuickItem::widthChanged, card, reapply);
    QObject::connect(overlay, &QQuickItem::heightChanged, card, reapply);
    QObject::connect(card, &QQuickItem::implicitWidthChanged, card, reapply);
    QObject::connect(card, &QQuickItem::implicitHeightChanged, card, reapply);
    card->forceActiveFocus();

    QEventLoop loop;
    auto wait = std::make_shared<CardWait>();
    wait->loop = &loop;
    const Closer close = [wait] {
        if (wait->closed)
            return;
        wait->closed = true;
        if (wait->loop)
            wait->loop->quit();
    };
    onCreated(context.get(), close);
    pushCloser(close);
    // onCreated may already have closed the card. QEventLoop::quit does nothing to a loop that is
    // not running yet, so entering it then would wait for a close that has already happened.
    if (!wait->closed)
        loop.exec();
    popCloser();

    if (card) {
        // The parent item is only the visual parent and does not own the card, so it is deleted
        // here, unless something destroyed it during the loop. It goes before its context, which
        // its bindings still use.
        card->setParentItem(nullptr);
        delete card.data();
    }
    // Cuts every connection the caller made with the card's context as receiver.
    context.reset();
    if (previousFocus)
        previousFocus->forceActiveFocus();
    return true;
}

bool runModalInShell(const QString& url, ui::OverlaySizing sizing, const ui::ShellOverlayHost::Setup& setup,
                     const ui::ShellOverlayHost::OnCreated& onCreated)
{
    ui::ShellOverlayHost* host = ui::shellOverlayHost();
    return host && host->runModalInShell(url, sizing, setup, onCreated);
}

} // namespace velorin::dadozarev
