#include "dadozarev/common/linkopener.h"

#include "core/browseropener.h"
#include "core/logging.h"

#include <QFileInfo>

namespace velorin::dadozarev {

namespace {

constexpr char appLinkScheme[] = "velorinox";

struct Installed {
    BackendServices services;
    LinkOpener::AppLinkHandler appLinks;
};

// Before the main window hands its own over: the system's browser, nobody for in-app links.
Installed defaults()
{
    Installed installed;
    installed.services.openBrowser = network::systemBrowser();
    return installed;
}

Installed& installed()
{
    static Installed current = defaults();
    return current;
}

} // namespace

LinkOpener::LinkOpener(QObject* parent)
    : QObject(parent)
{ }

void LinkOpener::install(const BackendServices& services, AppLinkHandler appLinks)
{
    installed() = {services, std::move(appLinks)};
}

void LinkOpener::uninstall()
{
    installed() = defaults();
}

bool LinkOpener::openLink(const QUrl& url)
{
    // Copied: a handler may close the window whose page asked, or install anew.
    const Installed current = installed();
    if (url.scheme() == QLatin1String(appLinkScheme)) {
        if (!current.appLinks) {
            qCWarning(lcGui).noquote() << "LinkOpener: no main window for the in-app link" << url.toString();
            return false;
        }
        current.appLinks(url);
        return true;
    }
    if (url.isLocalFile()) {
        if (!QFileInfo(url.toLocalFile()).isDir()) {
            qCWarning(lcGui).noquote() << "LinkOpener: only folders open from a page, not" << url.toLocalFile();
            return false;
        }
        if (!current.services.openBrowser) {
            qCWarning(lcGui).noquote() << "LinkOpener: nothing to open the folder" << url.toLocalFile() << "with";
            return false;
        }
        return current.services.openBrowser(url);
    }
    return openOutsideLink(current.services, url);
}

bool LinkOpener::open(const QString& url) const
{
    return openLink(QUrl(url));
}

} // namespace velorin::dadozarev

#include "moc_linkopener.cpp"
