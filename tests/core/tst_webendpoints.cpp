/*
 * Checks the addresses, OAuth settings, fixed texts and link rule that the program uses towards
 * web services. Expected addresses are put together here from the same build settings through
 * host() and withPath(), so the tests hold whatever hosts a build is given, while paths, scopes
 * and keys are spelled out. Most checks run over tables: QTest calls the slot with the _data
 * suffix first, then its namesake once for each row. The link rule also depends on an environment
 * variable, which its test sets and clears around each call.
 */
#include "core/webendpoints.h"

#include "buildsettings.h"

#include <QTest>
#include <QTextDocument>

namespace net = velorin::network;
namespace build = velorin::build;

namespace {
// The host part a build setting stands for, whatever its value in this build.
QUrl host(const char* setting)
{
    QString text = QString::fromUtf8(setting);
    // Trailing slashes go, however many, because the paths joined later start with one: a setting
    // ending in "/" plus "/v3/file" would otherwise hold "//v3/file". An empty setting ends the
    // loop at once.
    while (text.endsWith('/'))
        text.chop(1);
    return QUrl(text);
}

QUrl withPath(const char* setting, const QString& path)
{
    QUrl url = host(setting);
    // setPath() replaces the whole path, so a path already in the setting is put in front: "/base"
    // and "/v3/file" give "/base/v3/file".
    url.setPath(url.path() + path);
    return url;
}
} // namespace

class WebEndpointsTest : public QObject {
    Q_OBJECT

private slots:
    void addressesJoinHostSettingsAndPaths_data();
    void addressesJoinHostSettingsAndPaths();
    void oauthClientSettings();
    void apiPathsAndKeysAreTheServicesTexts();
    void integrationsPaneTexts_data();
    void integrationsPaneTexts();
    void followsOutsideAddressesOnlyOverTheWebAndToOwnHosts_data();
    void followsOutsideAddressesOnlyOverTheWebAndToOwnHosts();
};

void WebEndpointsTest::addressesJoinHostSettingsAndPaths_data()
{
    QTest::addColumn<QUrl>("actual");
    QTest::addColumn<QUrl>("expected");

    QTest::newRow("production API") << net::productionApiBaseUrl() << host(build::apiHost);
    QTest::newRow("staging API") << net::stagingApiBaseUrl() << host(build::stagingApiHost);
    // The feed of the builds for the system the program was built for.
#ifdef Q_OS_WIN
    QTest::newRow("update feed") << net::updateFeedUrl()
                                 << withPath(build::downloadStorageHost, "/download/appcast-win-qt6.xml");
#else
    QTest::newRow("update feed") << net::updateFeedUrl()
                                 << withPath(build::downloadStorageHost, "/download/appcast-linux-qt6.xml");
#endif
    QTest::newRow("Strava upload") << net::stravaUploadUrl() << withPath(build::stravaWebHost, "/api/v3/uploads");
    QTest::newRow("TrainingPeaks upload") << net::trainingPeaksUploadUrl()
                                          << withPath(build::trainingPeaksApiHost, "/v3/file");
    // This address and the next are converted to QUrl to fit the column, so they are compared as
    // parsed addresses like the others.
    QTest::newRow("intervals.icu athlete") << QUrl(net::intervalsIcuAthleteUrl())
                                           << withPath(build::intervalsIcuHost, "/api/v1/athlete/0");
    QTest::newRow("intervals.icu activities") << QUrl(net::intervalsIcuActivitiesUrl())
                                              << withPath(build::intervalsIcuHost, "/api/v1/athlete/0/activities");
}

void WebEndpointsTest::addressesJoinHostSettingsAndPaths()
{
    QFETCH(QUrl, actual);
    QFETCH(QUrl, expected);
    QCOMPARE(actual, expected);
}

void WebEndpointsTest::oauthClientSettings()
{
    const net::OAuthClientSettings strava = net::stravaOAuthClientSettings();
    QCOMPARE(strava.serviceNumber, 1);
    QCOMPARE(strava.clientId, QString::fromUtf8(build::stravaClientId));
    QCOMPARE(strava.clientSecret, QString::fromUtf8(build::stravaClientSecret));
    QCOMPARE(strava.scope, QStringLiteral("activity:write,activity:read,read,profile:read_all"));
    QCOMPARE(strava.authorizationUrl, withPath(build::stravaWebHost, "/oauth/authorize"));
    QCOMPARE(strava.tokenUrl, withPath(build::stravaWebHost, "/oauth/token"));
    QCOMPARE(strava.replyPage, QStringLiteral(":/network/strava_auth_ready.html"));
    // The redirect is taken apart because its scheme is built from a setting: a domain of
    // "example" must give "example.velorinox.app". QUrl reports schemes in lower case, so the
    // comparison below also needs the domain setting to be in lower case.
    const QUrl redirect(strava.applicationRedirectUrl);
    QCOMPARE(redirect.scheme(), QString::fromUtf8(build::organisationDomain) + ".velorinox.app");
    QCOMPARE(redirect.host(), QStringLiteral("localhost"));
    QCOMPARE(redirect.path(), QStringLiteral("/strava"));
    QCOMPARE(strava.mobileAuthorizationUrl, withPath(build::stravaWebHost, "/oauth/mobile/authorize"));

    const net::OAuthClientSettings trainingPeaks = net::trainingPeaksOAuthClientSettings();
    QCOMPARE(trainingPeaks.serviceNumber, 2);
    QCOMPARE(trainingPeaks.clientId, QString::fromUtf8(build::trainingPeaksClientId));
    QCOMPARE(trainingPeaks.clientSecret, QString::fromUtf8(build::trainingPeaksClientSecret));
    QCOMPARE(trainingPeaks.scope, QStringLiteral("file:write"));
    // Paths compare with their letter case, and the two differ here: "/OAuth/Authorize" but
    // "/oauth/token".
    QCOMPARE(trainingPeaks.authorizationUrl, withPath(build::trainingPeaksOAuthHost, "/OAuth/Authorize"));
    QCOMPARE(trainingPeaks.tokenUrl, withPath(build::trainingPeaksOAuthHost, "/oauth/token"));
    QCOMPARE(trainingPeaks.replyPage, QStringLiteral(":/network/trainingpeaks_auth_ready.html"));
    // Unlike Strava, this service has neither an application redirect nor a mobile page; the first
    // is an empty text and the second an invalid QUrl.
    QVERIFY(trainingPeaks.applicationRedirectUrl.isEmpty());
    QVERIFY(!trainingPeaks.mobileAuthorizationUrl.isValid());
}

void WebEndpointsTest::apiPathsAndKeysAreTheServicesTexts()
{
    // Both sides are made QByteArray so that QCOMPARE gets one type and compares the characters.
    QCOMPARE(QByteArray(net::apiKeyHeaderName), QByteArray("X-Velorinox-Api-Key"));
    QCOMPARE(QByteArray(net::authorizationHeaderName), QByteArray("Authorization"));
    QCOMPARE(net::apiKey(), QString::fromUtf8(build::apiKey));
    // Letter case is part of the text: this path starts with "/API", the two below with "/api".
    QCOMPARE(QByteArray(net::apipath::logError), QByteArray("/API/error/save"));
    // The constant holds a place for the number, filled here by arg(): 42 gives
    // "/api/download/42/delete". Were the place marker lost, arg() would leave the text as it is
    // and the comparison would fail.
    QCOMPARE(QString::fromLatin1(net::apipath::removeDownload).arg(42), QStringLiteral("/api/download/42/delete"));
    QCOMPARE(QString::fromLatin1(net::apipath::trainingSessionOutdoors).arg(7),
             QStringLiteral("/api/user/training/sessions/7/outdoors"));
    QCOMPARE(QByteArray(net::accountkey::jwtToken), QByteArray("jwt_token"));
    QCOMPARE(QByteArray(net::accountkey::blockedAddress), QByteArray("BID"));
    QCOMPARE(QByteArray(net::downloadTestFilePath), QByteArray("/downloadvideotest/100MB.bin"));
    QCOMPARE(QByteArray(net::decodingTestFilePath), QByteArray("/downloadvideotest/decodingtest.mp4"));
}

void WebEndpointsTest::integrationsPaneTexts_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plainText");
    QTest::addColumn<QString>("mustContain");

    // The address as the texts show it, without a trailing slash. It is expected both in the words
    // the rider reads and, where not connected, as the link's target.
    const QString strava = host(build::stravaWebHost).toString();
    const QString trainingPeaks = host(build::trainingPeaksWebHost).toString();

    // The last column holds a piece of markup, such as a colour, a bold label or a link target,
    // that the plain text cannot show.
    QTest::newRow("no key") << net::intervalsIcuNoKeyText() << "Paste your API key into the field first."
                            << "color:#a83a3a;";
    QTest::newRow("key saved") << net::intervalsIcuKeySavedText()
                               << "API key saved. Click Test Connection to verify it works."
                               << "<b>Test Connection</b>";
    QTest::newRow("tested") << net::intervalsIcuConnectionTestedText()
                            << "Connection OK. Rides will be uploaded to Intervals.icu automatically."
                            << "color:#3a8a3a;";
    QTest::newRow("Strava connected")
        << net::stravaConnectedText()
        << "Connected with Strava, your activities will be uploaded to " + strava + " automatically."
        << "<head/>";
    QTest::newRow("Strava not connected")
        << net::stravaNotConnectedText()
        << "Connect with Strava to have your activities upload to " + strava + " automatically."
        << "href=\"" + strava + "\"";
    QTest::newRow("TrainingPeaks connected")
        << net::trainingPeaksConnectedText()
        << "Connected with TrainingPeaks, your activities will be uploaded to " + trainingPeaks + " automatically."
        << "text-decoration: underline;";
    QTest::newRow("TrainingPeaks not connected")
        << net::trainingPeaksNotConnectedText()
        << "Connect with TrainingPeaks to have your activities upload to " + trainingPeaks + " automatically."
        << "href=\"" + trainingPeaks + "\"";
}

void WebEndpointsTest::integrationsPaneTexts()
{
    QFETCH(QString, html);
    QFETCH(QString, plainText);
    QFETCH(QString, mustContain);

    QTextDocument document;
    document.setHtml(html);
    // Going through QTextDocument compares the words as displayed, free of tags; trimmed() drops
    // blank space at the ends that the markup may leave.
    QCOMPARE(document.toPlainText().trimmed(), plainText);
    // Searched in the raw HTML, since the conversion above discards it. On a failure the whole
    // HTML is printed.
    QVERIFY2(html.contains(mustContain), qPrintable(html));
}

void WebEndpointsTest::followsOutsideAddressesOnlyOverTheWebAndToOwnHosts_data()
{
    QTest::addColumn<QString>("override");
    QTest::addColumn<QUrl>("address");
    QTest::addColumn<bool>("followable");

    // Stands for a local service that replaces the API's address through the environment variable;
    // rows with an empty text run without one.
    const QString local = QStringLiteral("http://127.0.0.1:47800");
    QTest::newRow("https anywhere") << QString() << QUrl("https://elsewhere.invalid/a.png") << true;
    // Differs from the row above only in its scheme: https may go to a foreign host, http may not.
    QTest::newRow("http elsewhere") << QString() << QUrl("http://elsewhere.invalid/a.png") << false;
    QTest::newRow("http to the overriding service") << local << QUrl("http://127.0.0.1:47800/store/") << true;
    // Only the host has to match the override: port 9 is accepted although the override names
    // 47800.
    QTest::newRow("http to another port of its host") << local << QUrl("http://127.0.0.1:9/x") << true;
    QTest::newRow("http elsewhere beside an override") << local << QUrl("http://elsewhere.invalid/") << false;
    QTest::newRow("http to the map tiles' host")
        << QString() << QUrl(QStringLiteral("http://%1/maps/").arg(host(build::mapTileHost).host())) << true;
    QTest::newRow("http to the static content's host")
        << QString() << QUrl(QStringLiteral("http://%1/x.png").arg(host(build::staticContentHost).host())) << true;
    QTest::newRow("file") << local << QUrl("file:///tmp/x") << false;
    // The host is the override's own, so only the scheme can be the reason for refusing it.
    QTest::newRow("ftp") << local << QUrl("ftp://127.0.0.1/x") << false;
    QTest::newRow("data") << local << QUrl("data:text/html;base64,PHA+") << false;
    QTest::newRow("javascript") << local << QUrl("javascript:alert(1)") << false;
    QTest::newRow("relative") << local << QUrl("../relative/x") << false;
    // Names the overriding host and port but has no scheme, and nothing is assumed in its place.
    QTest::newRow("scheme-relative") << local << QUrl("//127.0.0.1:47800/x") << false;
    // What stands before the "@" is a user name; the host is elsewhere.invalid. The first row
    // accepts https to that same host, so here the user info is what makes the difference.
    QTest::newRow("user info") << QString() << QUrl("https://www.velorin.invalid@elsewhere.invalid/") << false;
    QTest::newRow("empty") << local << QUrl() << false;
}

void WebEndpointsTest::followsOutsideAddressesOnlyOverTheWebAndToOwnHosts()
{
    QFETCH(QString, override);
    QFETCH(QUrl, address);
    QFETCH(bool, followable);

    // Cleared rather than left alone, so that a value inherited from the shell cannot change the
    // rows that expect no override.
    if (override.isEmpty())
        qunsetenv(net::apiBaseOverrideVariable);
    else
        qputenv(net::apiBaseOverrideVariable, override.toUtf8());
    // The answer is kept and the variable cleared before comparing, because a failing QCOMPARE
    // returns from the function at once and would leave the override set for later rows.
    const bool followed = net::isFollowableAddress(address);
    qunsetenv(net::apiBaseOverrideVariable);
    QCOMPARE(followed, followable);
}

// QTextDocument belongs to Qt Gui, so this test needs the main that starts a GUI application.
QTEST_MAIN(WebEndpointsTest)
#include "tst_webendpoints.moc"
