#include "dadozarev/common/linkopener.h"

#include "core/browseropener.h"
#include "core/logging.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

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

// The one address every window's notice shows. Each engine has its own LinkOpener, so the
// address lives here and every opener hears of its changes.
class Unopened : public QObject {
    Q_OBJECT

public:
    QString address;
    bool folder = false;
    bool copied = false;

    void set(const QString& text, bool isFolder, bool isCopied)
    {
        if (text == address && isFolder == folder && isCopied == copied)
            return;
        address = text;
        folder = isFolder;
        copied = isCopied;
        emit changed();
    }

signals:
    void changed();
};

Unopened& unopened()
{
    static Unopened held;
    return held;
}

// The rider opens it by hand, so the whole address, its query too; a folder as its path.
QString shownAddress(const QUrl& url)
{
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString(QUrl::FullyEncoded);
}

} // namespace

LinkOpener::LinkOpener(QObject* parent)
    : QObject(parent)
{
    connect(&unopened(), &Unopened::changed, this, &LinkOpener::unopenedChanged);
}

void LinkOpener::reportUnopened(const QUrl& url)
{
    const bool folder = url.isLocalFile();
    // Told to the rider, not a fault of the program: the log only notes it.
    qCInfo(lcGui).noquote() << "LinkOpener: the desktop could not open"
                            << (folder ? url.toLocalFile() : url.toDisplayString(QUrl::RemoveQuery))
                            << "-- its address is shown to the rider";
    unopened().set(shownAddress(url), folder, false);
}

void LinkOpener::clearUnopened()
{
    unopened().set(QString(), false, false);
}

void LinkOpener::forgetUnopened(const QUrl& url)
{
    if (!url.isEmpty() && unopened().address == shownAddress(url))
        clearUnopened();
}

QString LinkOpener::unopenedAddress() const
{
    return unopened().address;
}

bool LinkOpener::unopenedIsFolder() const
{
    return unopened().folder;
}

bool LinkOpener::unopenedAddressCopied() const
{
    return unopened().copied;
}

void LinkOpener::copyUnopenedAddress()
{
    Unopened& held = unopened();
    if (held.address.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(held.address);
    held.set(held.address, held.folder, true);
}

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
            reportUnopened(url);
            return false;
        }
        if (!current.services.openBrowser(url)) {
            reportUnopened(url);
            return false;
        }
        return true;
    }
    return openOutsideLink(current.services, url);
}

bool LinkOpener::open(const QString& url) const
{
    return openLink(QUrl(url));
}

} // namespace velorin::dadozarev

#include "linkopener.moc"
#include "moc_linkopener.cpp"
