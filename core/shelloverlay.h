#pragma once

#include <QString>

#include <functional>

class QObject;
class QQmlContext;

namespace velorin::ui {

// How a page shown inside the shell's overlay is sized.
enum class OverlaySizing {
    // The page fills the overlay.
    Fill = 0,
    // The page keeps its implicit size and is centred.
    Natural = 1,
    // A card: the implicit size (560 x 640 when none), at most the overlay less 48, centred.
    Card = 2,
};

// The UI shell as the core sees it: it can show a page as a card over its window and
// block until the card is closed. The shell installs itself once it has its window;
// until then (and in tests) there is none and boxes get a window of their own.
class ShellOverlayHost {
public:
    using Setup = std::function<void(QQmlContext* context)>;
    using OnCreated = std::function<void(QObject* root, std::function<void()> close)>;

    virtual ~ShellOverlayHost() = default;

    // Shows the page at url over the shell and returns once it has been closed (true),
    // or returns false at once when the shell cannot host it.
    virtual bool runModalInShell(const QString& url, OverlaySizing sizing, const Setup& setup,
                                 const OnCreated& onCreated) = 0;
    // True while a ride or a queue transition owns the shell's window.
    virtual bool isBusyWithRide() const = 0;
};

// The shell installs itself here and removes itself (nullptr) before it goes.
void setShellOverlayHost(ShellOverlayHost* host);
ShellOverlayHost* shellOverlayHost();

} // namespace velorin::ui
