/*
 * Checks which outside links may be opened and what happens when the services to open them or to
 * show a window are not set. Each address row goes through isOpenableOutsideLink for both kinds of
 * site, then through openOutsideLink with a scripted browser, so the verdict, the pages opened and
 * the warnings logged must agree. The second test starts from an empty BackendServices and then
 * fills in a single window.
 */
#include "dadozarev/common/backendservices.h"

#include "services/velorinapiclient.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/logcapture.h"

#include <QTest>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::LinkSite;
using velorin::test::LogCapture;

class BackendServicesTest : public QObject {
    Q_OBJECT

private slots:
    void outsideLinksPassOneCheck_data();
    void outsideLinksPassOneCheck();
    void missingWindowsReadAsCancelled();
};

void BackendServicesTest::outsideLinksPassOneCheck_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("anyPage");
    QTest::addColumn<bool>("makerWebsite");

    const QString website = velorin::network::siteUrl(QString());
    const QString host = QUrl(website).host();
    QTest::newRow("the website") << website + "/ride/3/Italy_Giau" << true << true;
    QTest::newRow("plain http") << QStringLiteral("http://%1/ride/3").arg(host) << true << true;
    QTest::newRow("a sub-domain") << QStringLiteral("https://shop.%1/").arg(host) << true << true;
    // QUrl lowers the case of scheme and host while parsing, so this row must give the same
    // verdict as the plain address.
    QTest::newRow("letter case") << QStringLiteral("HTTPS://%1/ride/3").arg(host.toUpper()) << true << true;
    QTest::newRow("another site") << "https://www.youtube.com/watch?v=abc" << true << false;
    // This host begins with the website's name but belongs to evil.example, so comparing only the
    // start would let it through. The next row catches a comparison of the end that does not ask
    // for a dot before the name.
    QTest::newRow("look-alike, longer") << QStringLiteral("https://%1.evil.example/").arg(host) << true << false;
    QTest::newRow("look-alike, prefixed") << QStringLiteral("https://evil%1/").arg(host) << true << false;
    // Whatever stands before the @ is user info, so the host here is evil.example. The row after
    // it has the right host and is refused all the same, for carrying user info at all.
    QTest::newRow("user info before the host") << QStringLiteral("https://%1@evil.example/").arg(host) << false << false;
    QTest::newRow("user info on the website") << QStringLiteral("https://rider:secret@%1/").arg(host) << false << false;
    QTest::newRow("file") << "file:///home/rider/.ssh/id_rsa" << false << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://%1/pub").arg(host) << false << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
    QTest::newRow("no host") << "https:///ride/3" << false << false;
}

void BackendServicesTest::outsideLinksPassOneCheck()
{
    QFETCH(QString, address);
    QFETCH(bool, anyPage);
    QFETCH(bool, makerWebsite);

    const QUrl url(address);
    QCOMPARE(velorin::dadozarev::isOpenableOutsideLink(url, LinkSite::AnyWebPage), anyPage);
    QCOMPARE(velorin::dadozarev::isOpenableOutsideLink(url, LinkSite::MakerWebsite), makerWebsite);

    velorin::test::ScriptedBrowser browser;
    browser.setLoadsOpenedPages(false);
    BackendServices services;
    services.openBrowser = browser.opener();
    LogCapture log;
    QCOMPARE(velorin::dadozarev::openOutsideLink(services, url, LinkSite::MakerWebsite), makerWebsite);
    QCOMPARE(browser.opened(), makerWebsite ? QList<QUrl>{url} : QList<QUrl>{});
    // A refusal logs exactly one warning, also for an address that passes as AnyWebPage: the
    // YouTube row is true there, yet counts 1 here because the link was opened as MakerWebsite.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("Outside link refused")),
             makerWebsite ? 0 : 1);
    // The refusal names the address without what it carries for its host.
    QVERIFY(!log.warnings().join(QLatin1Char('\n')).contains(QLatin1String("secret")));
}

void BackendServicesTest::missingWindowsReadAsCancelled()
{
    BackendServices services;
    LogCapture log;
    QVERIFY(!velorin::dadozarev::runCourseWindow(services, RealLifeVideo()));
    QVERIFY(!velorin::dadozarev::runWorkoutChooser(services, {}));
    velorin::dadozarev::runCompetitorFile(services, RealLifeVideo(), {});
    // One info message for each of the three calls above, so a window that is not set still leaves
    // a trace.
    QCOMPARE(log.messages(QtInfoMsg, QStringLiteral("velorinox.gui")).size(), 3);
    // Nothing to open with: refused, never a crash.
    QVERIFY(!velorin::dadozarev::openOutsideLink(services, QUrl(QStringLiteral("https://www.youtube.com/"))));

    int courseWindows = 0;
    services.runCourseWindow = [&courseWindows](const RealLifeVideo&, Thumbnailer*) {
        ++courseWindows;
        return std::optional<velorin::dadozarev::NewCourse>({10, 20, QStringLiteral("Sprint")});
    };
    const auto created = velorin::dadozarev::runCourseWindow(services, RealLifeVideo());
    QCOMPARE(courseWindows, 1);
    // The values 10, 20 and "Sprint" come back as the window returned them, and the counter shows
    // it was asked just once.
    QCOMPARE(created, std::optional<velorin::dadozarev::NewCourse>({10, 20, QStringLiteral("Sprint")}));
}

QTEST_MAIN(BackendServicesTest)
#include "tst_backendservices.moc"
