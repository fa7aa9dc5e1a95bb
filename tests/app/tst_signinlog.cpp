// The program's log after a Google sign-in whose browser cannot be opened, on the desktop's
// own link opener (the virtual display's, as on a rider's desktop): Qt names the address it
// could not open, and the query of that address (the client, the state, the code challenge)
// never reaches the log.
#include "app/logfile.h"

#include "core/browseropener.h"
#include "core/errorreporting.h"
#include "core/networkaccessmanager.h"
#include "services/googleoauthhandler.h"
#include "tests/app/runlog.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using velorin::services::GoogleOAuthConfig;
using velorin::services::GoogleOAuthHandler;
using velorin::test::FakeHttpServer;
using velorin::test::FakeOAuthServer;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
namespace maingui = velorin::maingui;

namespace {

// Long and distinctive, so finding it in the log can only mean that the query leaked, not that
// other text happened to match.
const QString clientId = QStringLiteral("velorinox-log-test.apps.example.org");

// A folder that PATH names alone, with the launchers the test puts there.
QString launcherFolder(const TempEnvironment& environment, const QByteArray& launcher)
{
    // The folder's path comes back even when no launcher is written into it. A PATH naming it then
    // leads to no program at all, which is what the row without a browser needs.
    const QString folder = environment.filePath(QStringLiteral("bin"));
    if (!launcher.isEmpty()) {
        const QString path = environment.writeFile(QStringLiteral("bin/xdg-open"), launcher);
        // Qt's search along PATH accepts only executable files. Without the owner's execute bit
        // this launcher would be passed over and the second row would behave like the first.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}

} // namespace

class SignInLogTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void signInWithoutABrowserLogsNoQuery_data();
    void signInWithoutABrowserLogsNoQuery();
};

// Runs after each data row, also after a failed one, so the next row sets up its logging and error
// reporting afresh.
void SignInLogTest::cleanup()
{
    maingui::detail::resetLogging();
    velorin::util::detail::resetErrorPipeline();
}

void SignInLogTest::signInWithoutABrowserLogsNoQuery_data()
{
    QTest::addColumn<QByteArray>("launcher");
    QTest::addColumn<QString>("qtLine");
    // Qt looks for a browser once and keeps what it found: the row without one comes first.
    QTest::newRow("no browser on the desktop") << QByteArray() << "Unable to detect a web browser to launch '%address'";
    // The launcher is found on PATH and is executable, but its first line names an interpreter
    // that does not exist, so starting it fails. That takes Qt past the search and into its other
    // warning, the one that names both launcher and address.
    QTest::newRow("browser that cannot start")
        << QByteArray("#!/nonexistent/interpreter\n") << "Launch failed (%launcher %address)";
}

void SignInLogTest::signInWithoutABrowserLogsNoQuery()
{
    QFETCH(QByteArray, launcher);
    QFETCH(QString, qtLine);
    TempEnvironment environment;
    const QByteArray path = qgetenv("PATH");
    const QString folder = launcherFolder(environment, launcher);
    // PATH is replaced as a whole, and the two variables below are removed, because Qt also takes
    // browser names from them. Otherwise a browser installed on the machine could really open.
    qputenv("PATH", QFile::encodeName(folder));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    // The log has to be open before the sign-in starts, or Qt's warning would not be in the file
    // read below.
    maingui::setUpLogging();

    FakeHttpServer http;
    QVERIFY(http.listen());
    FakeOAuthServer authorization(http, QStringLiteral("/o/oauth2/v2/auth"), QStringLiteral("/token"));
    ManualClock clock;
    QUrl opened;
    const velorin::network::BrowserOpener desktop = velorin::network::systemBrowser();
    auto* handler = new GoogleOAuthHandler(
        nullptr,
        GoogleOAuthConfig{authorization.authorizeUrl(), authorization.tokenUrl(), QStringLiteral("127.0.0.1"), clientId,
                          QStringLiteral("log-test-secret")},
        [&](const QUrl& url) {
            // Keeps the full address, query included, before handing it on. The later checks take
            // the values to search for from this copy.
            opened = url;
            return desktop(url);
        },
        clock);
    handler->performAuthorization();
    QVERIFY(opened.isValid());
    // The handler's opener refers to locals of this function, so the handler goes while they still
    // exist.
    delete handler;
    qputenv("PATH", path);

    const QStringList lines = velorin::test::logLines(environment);
    // The copy is needed because replace() changes the string in place. The row without a browser
    // has no %launcher, so that step leaves its text alone.
    const QString launched = QString(qtLine)
                                 .replace(QStringLiteral("%launcher"), folder + QStringLiteral("/xdg-open"))
                                 .replace(QStringLiteral("%address"), velorin::network::urlForLog(opened));
    // Compares only the end of each line, which leaves room for whatever the log writes ahead of
    // the message.
    QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.endsWith(launched); }),
             qPrintable(QStringLiteral("no line ends with %1 in:\n%2").arg(launched, lines.join(QLatin1Char('\n')))));
    const QString log = lines.join(QLatin1Char('\n'));
    const QUrlQuery query(opened);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        QVERIFY2(!log.contains(name + QLatin1Char('=')), qPrintable(name));
    // These four must be present in the address with a value, otherwise their absence from the log
    // would prove nothing.
    for (const char* secret : {"client_id", "state", "code_challenge", "redirect_uri"}) {
        const QString value = query.queryItemValue(QString::fromLatin1(secret), QUrl::FullyDecoded);
        QVERIFY2(!value.isEmpty(), secret);
        // A value may be written decoded or percent-encoded, a colon as %3A for instance, so both
        // spellings are searched for.
        QVERIFY2(!log.contains(value) && !log.contains(QString::fromLatin1(QUrl::toPercentEncoding(value))), secret);
    }
    QVERIFY(!log.contains(QStringLiteral("auth?")));
}

QTEST_MAIN(SignInLogTest)
#include "tst_signinlog.moc"
