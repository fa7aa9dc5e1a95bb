#include "core/browseropener.h"

#include <QDesktopServices>

namespace velorin::network {

BrowserOpener systemBrowser()
{
    // The desktop's own opener, never a shell command.
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

} // namespace velorin::network
