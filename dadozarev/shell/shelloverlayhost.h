#pragma once

#include "core/shelloverlay.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace velorin::dadozarev {

// The shell's side of the in-window cards: which engine compiles them, which item of the
// shell window they are mounted on ("overlayContent"), and the close functions of the cards
// open now, innermost last. The main window owns one, fills it once the shell document has
// loaded and installs it as the program's shell host for as long as its engine lives.
class ShellOverlayHost : public ui::ShellOverlayHost {
public:
    using Closer = std::function<void()>;

    // Both are watched: once either is destroyed the host is no longer ready.
    void setShell(QQmlEngine* engine, QQuickItem* overlay);
    bool isReady() const;
    QQmlEngine* engine() const;
    QQuickItem* overlay() const;

    // Closes the innermost open card; false when none is open.
    bool closeTop();
    int openCards() const { return int(m_closers.size()); }

    // Mounts the document as a card over the shell and waits, in a nested event loop, until
    // it has been closed (true); false at once when the host is not ready or the document
    // gives no visual item. The guard handed to onCreated is the card's context: it dies
    // right after the card, and with it every connection made with it as receiver.
    bool runModalInShell(const QString& url, ui::OverlaySizing sizing, const Setup& setup,
                         const OnCreated& onCreated) override;
    // True while the shell window says a ride runs or a ride queue passes to its next ride.
    bool isBusyWithRide() const override;

private:
    void pushCloser(Closer close);
    void popCloser();

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_overlay;
    std::vector<Closer> m_closers;
};

// Runs a card through the installed shell host; false when none is installed or it could
// not show the card, and the caller then uses a window of its own.
bool runModalInShell(const QString& url, ui::OverlaySizing sizing, const ui::ShellOverlayHost::Setup& setup,
                     const ui::ShellOverlayHost::OnCreated& onCreated);

} // namespace velorin::dadozarev
