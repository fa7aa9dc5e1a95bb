#pragma once

#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace velorin::dadozarev {

// The one way the pages open a link (the UI module's singleton "LinkOpener"): the program's
// own "velorinox:" links go to the main window's handler, a "file:" link of a folder that
// exists (the ride files, the logs: folders the program itself points to) to the services'
// opener as it is, and every other link through openOutsideLink's check. A "file:" link of
// anything but a folder is refused: opening a file could run it.
//
// Every page of every window shares one rule, so it reads what the main window installs at
// the shell's launch; until then, and after the main window has gone, links open with the
// system's browser alone and in-app links have nobody to go to (logged).
//
// A link the desktop could not open (no browser installed, no desktop to start one on) is not
// lost in the log: the last such address is held for every window's notice (the control kit's
// UnopenedLinkNotice) to show with a copy button, until the rider closes it. A link the check
// refused is never offered that way.
class LinkOpener : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString unopenedAddress READ unopenedAddress NOTIFY unopenedChanged)
    Q_PROPERTY(bool unopenedIsFolder READ unopenedIsFolder NOTIFY unopenedChanged)
    Q_PROPERTY(bool unopenedAddressCopied READ unopenedAddressCopied NOTIFY unopenedChanged)

public:
    using AppLinkHandler = std::function<void(const QUrl& url)>;

    explicit LinkOpener(QObject* parent = nullptr);

    // The record and the handler stay the installer's: it uninstalls them before they go.
    static void install(const BackendServices& services, AppLinkHandler appLinks);
    static void uninstall();

    // The rule above, for C++ callers too. True when the link was handed on.
    static bool openLink(const QUrl& url);

    // A link as the pages have it: a text (a label's activated link) or a url.
    Q_INVOKABLE bool open(const QString& url) const;

    // Holds an address the desktop could not open for the notices; the openers call it.
    static void reportUnopened(const QUrl& url);
    // The rider closed the notice: nothing is held any more.
    static void clearUnopened();
    // The link was used some other way (the rider opened it by hand): held, it goes; another
    // address held since stays.
    static void forgetUnopened(const QUrl& url);

    // The held address as the rider types it (a folder as its path); empty when none is held.
    QString unopenedAddress() const;
    bool unopenedIsFolder() const;
    bool unopenedAddressCopied() const;
    // Puts the held address on the clipboard.
    Q_INVOKABLE void copyUnopenedAddress();
    Q_INVOKABLE void dismissUnopened() { clearUnopened(); }

signals:
    void unopenedChanged();
};

} // namespace velorin::dadozarev
