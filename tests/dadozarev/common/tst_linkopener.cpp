/*
 * Sends links through LinkOpener, as its static function, its instances and its QML singleton, and
 * checks where each one lands. Before each test init() installs two lambdas that record what they
 * are handed, one for the browser and one for in-app links; cleanup() uninstalls them. That
 * installation belongs to the process, not to an instance, so a test that needs another set-up
 * removes or replaces it itself. The last test follows a link the browser did not open into the
 * state that LinkOpener instances share.
 */
#include "dadozarev/common/linkopener.h"

#include "app/uiregistrations.h"
#include "services/velorinapiclient.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::LinkOpener;
using velorin::test::LogCapture;

namespace {

// What the system's opener would have been asked to open, by scheme.
class SystemOpener : public QObject {
    Q_OBJECT

public:
    // Handlers set with QDesktopServices apply to the whole process. While this object lives, a
    // desktop request for one of the schemes is recorded in opened and starts no real program.
    SystemOpener()
    {
        for (const char* scheme : schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The handlers are taken back scheme by scheme, so that later tests do not find this object's
    // registrations.
    ~SystemOpener() override
    {
        for (const char* scheme : schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> opened;

public slots:
    // Called by its name, the "open" given to setUrlHandler, so it has to stay a slot that takes
    // one QUrl.
    void open(const QUrl& url) { opened.append(url); }

private:
    // "velorinox" is listed so that an in-app link handed to the desktop would show up in opened
    // and fail the comparison there.
    static constexpr const char* schemes[] = {"http", "https", "file", "velorinox", "mailto", "ftp"};
};

} // namespace

// The pages' one way out: in-app links to the main window, folders of ours to the opener as
// they are, everything else through the outside link's check.
class LinkOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linksGoWhereTheirKindSays_data();
    void linksGoWhereTheirKindSays();
    void beforeTheMainWindowOnlyTheSystemBrowser();
    void pagesOpenThroughTheSingleton();
    void unopenedLinksAreShownToTheRider_data();
    void unopenedLinksAreShownToTheRider();

private:
    std::unique_ptr<velorin::test::TempEnvironment> m_home;
    // What openBrowser was asked to open, in order. Folders arrive here as well as web pages.
    QList<QUrl> m_browser;
    QList<QUrl> m_appLinks;
};

// Runs before every data row too, so the recorded lists hold the links of one row only.
void LinkOpenerTest::init()
{
    m_home = std::make_unique<velorin::test::TempEnvironment>();
    m_browser.clear();
    m_appLinks.clear();
    BackendServices services;
    // Answering true means the browser started, so these tests leave no unopened link behind.
    services.openBrowser = [this](const QUrl& url) {
        m_browser.append(url);
        return true;
    };
    LinkOpener::install(services, [this](const QUrl& url) { m_appLinks.append(url); });
}

void LinkOpenerTest::cleanup()
{
    // Also runs after the test that has already uninstalled the opener, so uninstalling twice has
    // to do no harm.
    LinkOpener::uninstall();
    m_home.reset();
}

void LinkOpenerTest::linksGoWhereTheirKindSays_data()
{
    // "folder", "file" and "missing" are not addresses: the test turns them into file URLs,
    // because the temporary home does not exist yet when the rows are made.
    QTest::addColumn<QString>("address");
    // "browser", "app" or "refused".
    QTest::addColumn<QString>("goesTo");

    const QString host = QUrl(velorin::network::siteUrl(QString())).host();
    QTest::newRow("https") << QStringLiteral("https://%1/ride/3").arg(host) << "browser";
    QTest::newRow("http, another site") << "http://example.org/partners" << "browser";
    // What stands before the '@' is user information, so the host here is evil.example. A check
    // that only looked at how the address begins would take it for the site.
    QTest::newRow("look-alike: the site's name as a user") << QStringLiteral("https://%1@evil.example/").arg(host)
                                                             << "refused";
    // One letter longer than the in-app scheme, so comparing only the beginning of the scheme
    // would let it through.
    QTest::newRow("look-alike of the in-app scheme") << "velorinoxx:settings/sensors" << "refused";
    QTest::newRow("file: our folder") << "folder" << "browser";
    QTest::newRow("file: a file in it") << "file" << "refused";
    QTest::newRow("file: a folder that is not there") << "missing" << "refused";
    QTest::newRow("in-app") << "velorinox:settings/sensors" << "app";
    // QUrl puts the scheme in lower case while parsing, so the link received still equals
    // QUrl(address).
    QTest::newRow("in-app, scheme in capitals") << "VELORINOX:settings/integrations" << "app";
    QTest::newRow("mailto") << "mailto:rider@example.org" << "refused";
    QTest::newRow("javascript") << "javascript:alert(1)" << "refused";
    QTest::newRow("ftp") << "ftp://example.org/pub" << "refused";
    QTest::newRow("empty") << "" << "refused";
}

void LinkOpenerTest::linksGoWhereTheirKindSays()
{
    QFETCH(QString, address);
    QFETCH(QString, goesTo);

    const QString folder = m_home->root() + QStringLiteral("/Rides");
    QVERIFY(QDir().mkpath(folder));
    const QString file = m_home->writeFile(QStringLiteral("Rides/ride.tcx"), "<TrainingCenterDatabase/>");
    if (address == QLatin1String("folder"))
        address = QUrl::fromLocalFile(folder).toString();
    else if (address == QLatin1String("file"))
        address = QUrl::fromLocalFile(file).toString();
    else if (address == QLatin1String("missing"))
        address = QUrl::fromLocalFile(folder + QStringLiteral("/gone")).toString();

    // Started after the files are made, so that only what openLink logs is counted.
    LogCapture log;
    const bool opened = LinkOpener::openLink(QUrl(address));
    QCOMPARE(opened, goesTo != QLatin1String("refused"));
    // Both lists are compared for every row. A link that went to two places, or twice to one,
    // fails as much as one that went nowhere.
    QCOMPARE(m_browser, goesTo == QLatin1String("browser") ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
    QCOMPARE(m_appLinks, goesTo == QLatin1String("app") ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
    // A refusal says so; nothing else warns.
    QCOMPARE(log.warnings().size(), goesTo == QLatin1String("refused") ? 1 : 0);
}

void LinkOpenerTest::beforeTheMainWindowOnlyTheSystemBrowser()
{
    // Undoes what init() installed: the opener is now as it is before there is a main window.
    LinkOpener::uninstall();
    // Has to be there before the first openLink, or the web link would start the real browser.
    SystemOpener system;
    LogCapture log;

    QVERIFY(LinkOpener::openLink(QUrl(QStringLiteral("https://example.org/news"))));
    // The check still holds.
    QVERIFY(!LinkOpener::openLink(QUrl(QStringLiteral("javascript:alert(1)"))));
    // Nobody to take an in-app link: said, and never handed to the desktop.
    QVERIFY(!LinkOpener::openLink(QUrl(QStringLiteral("velorinox:settings/sensors"))));
    QCOMPARE(system.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/news"))});
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("no main window")), 1);
    // The lambdas of init() got nothing, so uninstall() really let go of them.
    QVERIFY(m_browser.isEmpty());
    QVERIFY(m_appLinks.isEmpty());
}

void LinkOpenerTest::pagesOpenThroughTheSingleton()
{
    // The import in the page below can find LinkOpener only once the singletons are registered.
    velorin::maingui::registerUiSingletons();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each property opens its link in its binding, so creating the object is what opens the three
    // links.
    component.setData(R"qml(
        import QtQml
        import velorinox 1.0
        QtObject {
            property bool web: LinkOpener.open("https://example.org/")
            property bool inApp: LinkOpener.open("velorinox:settings/sensors")
            property bool refused: LinkOpener.open("javascript:alert(1)")
        })qml",
                      QUrl(QStringLiteral("qrc:/page.qml")));
    LogCapture log;
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    QVERIFY(page->property("web").toBool());
    QVERIFY(page->property("inApp").toBool());
    QVERIFY(!page->property("refused").toBool());
    QCOMPARE(m_browser, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    QCOMPARE(m_appLinks, QList<QUrl>{QUrl(QStringLiteral("velorinox:settings/sensors"))});
}

void LinkOpenerTest::unopenedLinksAreShownToTheRider_data()
{
    QTest::addColumn<QString>("address");
    // "page" (a page's link, through the singleton's rule) or "backend" (a backend's own link).
    QTest::addColumn<QString>("from");
    // What openBrowser answers, and also what opening the link has to return. The refused row has
    // false although the browser is never asked.
    QTest::addColumn<bool>("browserStarts");
    // What every window's notice shows; empty: nothing.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("folder");

    // Carries a query, which the notice has to show whole.
    const QString site = velorin::network::siteUrl(QStringLiteral("/feedback?from=app"));
    QTest::newRow("no browser: the whole address") << "https://example.org/help?topic=ant" << "page" << false
                                                   << "https://example.org/help?topic=ant" << false;
    QTest::newRow("the browser started") << "https://example.org/help" << "page" << true << "" << false;
    QTest::newRow("no file manager: the folder's path") << "folder" << "page" << false << "folder" << true;
    // A link the check refused is never offered to be opened by hand.
    QTest::newRow("refused") << "javascript:alert(1)" << "page" << false << "" << false;
    QTest::newRow("a backend's link, no browser") << site << "backend" << false << site << false;
}

// A link no browser could be opened at is held for the windows' notices, the same for every
// window, copied on request and let go when the rider closes the notice.
void LinkOpenerTest::unopenedLinksAreShownToTheRider()
{
    QFETCH(QString, address);
    QFETCH(QString, from);
    QFETCH(bool, browserStarts);
    QFETCH(QString, shown);
    QFETCH(bool, folder);
    // The folder link is a file URL, but the notice shows the plain path with the platform's own
    // separators.
    const QString rides = m_home->root() + QStringLiteral("/Rides");
    QVERIFY(QDir().mkpath(rides));
    if (address == QLatin1String("folder"))
        address = QUrl::fromLocalFile(rides).toString();
    if (shown == QLatin1String("folder"))
        shown = QDir::toNativeSeparators(rides);
    BackendServices services;
    services.openBrowser = [this, browserStarts](const QUrl& url) {
        m_browser.append(url);
        return browserStarts;
    };
    // Replaces what init() installed. No in-app handler is given, as no row has an in-app link.
    LinkOpener::install(services, {});
    // Two instances, as two windows would have: a link opened through one has to show up in the
    // other.
    const LinkOpener onePage;
    LinkOpener otherWindow;
    QSignalSpy changed(&otherWindow, &LinkOpener::unopenedChanged);
    // The unopened link outlives both instances. Clearing it in a guard also covers a failed
    // check, which returns early and would leave the link to the next row.
    auto forget = qScopeGuard([] { LinkOpener::clearUnopened(); });

    LogCapture log;
    // A backend's link goes through openOutsideLink and no LinkOpener instance, yet has to end up
    // in the same notice. The function is found through the namespace of its BackendServices
    // argument.
    const bool opened = from == QLatin1String("backend")
                            ? openOutsideLink(services, QUrl(address), velorin::dadozarev::LinkSite::MakerWebsite)
                            : onePage.open(address);
    QCOMPARE(opened, browserStarts);
    QCOMPARE(onePage.unopenedAddress(), shown);
    QCOMPARE(otherWindow.unopenedAddress(), shown);
    QCOMPARE(otherWindow.unopenedIsFolder(), folder);
    // A held link is announced once; with nothing to show there is no signal at all.
    QCOMPARE(changed.count(), shown.isEmpty() ? 0 : 1);
    if (shown.isEmpty())
        return;
    // The log keeps the address without its query; the rider's notice has it whole.
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("could not open")), 1);
    QVERIFY(!log.messages(QtInfoMsg, QStringLiteral("velorinox.gui")).join(QLatin1Char(' ')).contains(
        QLatin1String("topic=ant")));

    QVERIFY(!otherWindow.unopenedAddressCopied());
    otherWindow.copyUnopenedAddress();
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    // Copied through one instance, seen through the other: the flag is shared like the address.
    QVERIFY(onePage.unopenedAddressCopied());
    otherWindow.dismissUnopened();
    QCOMPARE(onePage.unopenedAddress(), QString());
    QVERIFY(!onePage.unopenedAddressCopied());
    // One signal each for the link held, the address copied and the notice dismissed.
    QCOMPARE(changed.count(), 3);
}

// The clipboard needs a GUI application, so a main without one would not do.
QTEST_MAIN(LinkOpenerTest)
#include "tst_linkopener.moc"
