/*
 * Drives the demo service the way the program would: some tests hold a DemoService in process,
 * others start its executable or the start scripts, and the answers are mostly read with the
 * program's own client, parsers and page backends. The helpers in the unnamed namespace do the
 * HTTP exchanges with bounded waits and stop what was started. No two tests share a service or a
 * home folder, so uploads, courses and downloads made in one cannot show in another. Within a test
 * the service has to listen before its addresses are used, and the ApiPointedAt object has to live
 * as long as the client that relies on it. Tests that start a process need the
 * VELORINOX_DEMO_SERVICE_PROGRAM macro, and the script tests also the VELORINOX_SOURCE_DIR
 * environment variable.
 */
#include "tools/demo-service/demoservice.h"

#include "core/boundedpicture.h"
#include "core/loguploader.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "core/webendpoints.h"
#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/challenges/challengerecords.h"
#include "dadozarev/common/backendservices.h"
#include "dadozarev/home/homerecords.h"
#include "dadozarev/endofride/postridesummary.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "dadozarev/settings/downloadtestdialogbackend.h"
#include "dadozarev/shell/shellpages.h"
#include "importer/ridedescriptionimporter.h"
#include "importer/rideetaestimator.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/activitiesforridereply.h"
#include "services/activityreplies.h"
#include "services/cataloguereplies.h"
#include "services/googleidtoken.h"
#include "services/googleoauthhandler.h"
#include "services/jsonreplies.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/generatedroute.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/tools/demorideraccount.h"
#include "video/videoprober.h"
#include "video/videosegmenthashchecker.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRandomGenerator>
#include <QSet>
#include <QGeoCoordinate>
#include <QHash>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include <signal.h>

using velorin::demo::DemoService;
using velorin::test::ScriptedBrowser;

namespace {

// Waits (timeoutMs of real time at most) for the whole answer; whether it came.
bool waitForReply(QNetworkReply* reply, int timeoutMs)
{
    // A nested event loop rather than a blocking wait: the reply itself moves forward by events of
    // this thread, and so does whatever answers it from the same thread.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so a timer still pending when the function returns
    // is dropped with it and cannot call quit on a destroyed loop. Running out of time ends the
    // wait but does not abort the reply.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A reply that finished earlier will not signal again. Entering the loop for it would sit out
    // the whole timeout.
    if (!reply->isFinished())
        loop.exec();
    // The loop ends the same way for an answer and for the timeout, so the reply is asked which of
    // the two it was.
    return reply->isFinished();
}

// Posts a form and waits (a few real seconds at most) for the whole answer.
std::pair<int, QByteArray> postForm(const QUrl& url, const QUrlQuery& form)
{
    // The manager is declared before the reply so that it is destroyed after it. The manager is
    // the parent of its replies: destroyed first, it would delete the reply and the unique_ptr
    // would delete it a second time.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    // QUrlQuery leaves a literal plus sign as it is, and form decoding reads that as a space.
    // Callers therefore percent-encode values that may hold one before they add them to the form.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, form.toString(QUrl::FullyEncoded).toLatin1()));
    // Status 0 stands for no answer in time. A reply that finished without any HTTP status, such
    // as a refused connection, comes out as 0 as well, because the missing attribute converts to
    // 0.
    if (!waitForReply(reply.get(), 5000))
        return {0, {}};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// Starts the service's own program on a free port; the address it prints, invalid when it
// printed none within a few real seconds.
QUrl startProgram(QProcess& program)
{
    // With port 0 the number is not known beforehand, so the caller has to work with the printed
    // address and cannot assume one.
    program.start(QStringLiteral(VELORINOX_DEMO_SERVICE_PROGRAM), {QStringLiteral("--port"), QStringLiteral("0")});
    if (!program.waitForStarted(10000))
        return {};
    QUrl base;
    // One deadline for the whole start. Other lines the program prints first use up this time and
    // do not extend it.
    QDeadlineTimer deadline(30000);
    // Besides the address and the deadline, the end of the program ends the loop, so a program
    // that exits at once does not cost the full 30 seconds.
    while (!base.isValid() && !deadline.hasExpired() && program.state() == QProcess::Running) {
        // Lines already buffered are taken before waiting, since one read may bring several and no
        // new readyRead would come for those. When the wait brings nothing, the loop conditions
        // are simply looked at again.
        if (!program.canReadLine() && !program.waitForReadyRead(int(deadline.remainingTime())))
            continue;
        // Trimming takes off the line's end, which would otherwise become part of the address.
        const QByteArray line = program.readLine().trimmed();
        if (line.startsWith("VELORINOX_API_URL="))
            base = QUrl(QString::fromUtf8(line.mid(int(qstrlen("VELORINOX_API_URL=")))));
    }
    return base;
}

// Stops the program by its pid.
void stopProgram(QProcess& program)
{
    // A QProcess that is not running reports process id 0, and kill with pid 0 signals the
    // caller's whole process group. Without this check the test would end itself.
    if (program.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(program.processId()), SIGTERM);
    // Ten seconds for an orderly end after SIGTERM, then SIGKILL, which a process cannot ignore.
    if (!program.waitForFinished(10000))
        ::kill(pid_t(program.processId()), SIGKILL);
    // Collects the process after a SIGKILL, so that the QProcess is not destroyed while its
    // program still runs. For a program that has ended already this returns at once.
    program.waitForFinished(5000);
}

// Gives another key on each call. A test that opens sealed control files has to keep the key and
// hand the same one to the service and to the importer; the others may pass the result straight
// on. The length is the parser's own, so a change there carries over to here.
QByteArray randomKey()
{
    // The bytes start out uninitialised because generate writes each of them on the next line.
    QByteArray key(velorin::importer::VlrtFileParser::keyLength, Qt::Uninitialized);
    QRandomGenerator::global()->generate(key.begin(), key.end());
    return key;
}

// The program's import of the demo catalogue for the signed-in rider: the routes as the
// program reads them from what the service serves; empty when it failed.
std::vector<RealLifeVideo> importedRoutes(const DemoService& service, const QByteArray& controlFileKey,
                                          velorin::test::DemoRiderAccount& account, VelorinSettings& settings,
                                          const velorin::util::time::Clock& clock, const QString& cacheHome)
{
    // Runs a real import against the service: the account supplies the signed-in client, the
    // options point the importer at this service's description archive, and the key opens the
    // control files the service sealed. The service must be listening, the account signed in and
    // the API address pointed at the service before the call.
    velorin::network::NetworkAccessManager manager(nullptr, clock);
    velorin::importer::WebRideImporter::Options options;
    // The path begins with a slash, so resolving it replaces whatever path the base address has
    // and keeps its host and port.
    options.descriptionsArchiveUrl = service.baseUrl().resolved(QUrl(QStringLiteral("/desc_data.zip")));
    options.controlFileKey = controlFileKey;
    velorin::importer::WebRideImporter importer(account.handler(), account.client(), settings, &manager,
                                                cacheHome + QStringLiteral("/velorinox"), options, nullptr, clock);
    // Both spies exist before the import starts, because a spy records nothing that was emitted
    // before it was made.
    QSignalSpy imported(&importer, &velorin::importer::WebRideImporter::allRlvsImported);
    QSignalSpy failed(&importer, &velorin::importer::WebRideImporter::error);
    importer.startImport();
    // The wait is for the end of the import alone. An error does not cut it short, but one
    // recorded by the time the import ends still turns the result into an empty list, so a partly
    // failed import is not taken for a smaller catalogue.
    if (!imported.wait(60000) || !failed.isEmpty())
        return {};
    // The routes are copied out of the recorded signal argument here, before the spy and the
    // importer go out of scope.
    return imported.first().first().value<std::vector<RealLifeVideo>>();
}

// Sends a request to the service at that address and waits (a few real seconds at most) for
// the answer: its status and body. A null body makes it a GET.
std::pair<int, QByteArray> exchangeAt(const QUrl& base, const QString& path, const QByteArray& body = {},
                                      const QByteArray& type = "application/json")
{
    // Null and empty bodies differ: QByteArray() sends a GET, while QByteArray("") is not null and
    // would send a POST without content. That is why callers that post an empty JSON object spell
    // it out as "{}".
    QNetworkAccessManager manager;
    QNetworkRequest request(base.resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    std::unique_ptr<QNetworkReply> reply(body.isNull() ? manager.get(request) : manager.post(request, body));
    // As in postForm, status 0 means that no HTTP answer came, and comparing it with an expected
    // status fails the test at the caller.
    if (!waitForReply(reply.get(), 10000))
        return {0, {}};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The same exchange for a service in this process. It has to be listening already, since its
// address is asked for at the moment of the call.
std::pair<int, QByteArray> exchange(const DemoService& service, const QString& path, const QByteArray& body = {},
                                    const QByteArray& type = "application/json")
{
    return exchangeAt(service.baseUrl(), path, body, type);
}

// A whole file; empty when there is none.
QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened reads the same as an empty one, so a comparison with non-empty
    // bytes is what shows that the file is there.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stops a service started in the background by its pid: asked first, then killed.
void stopByPid(pid_t pid)
{
    // Pid 0 or a negative one never names a single process: kill would signal a process group, or
    // with -1 whatever the user may signal. The value 0 is also how RunCommandService says that
    // nothing runs, so a call for it does nothing.
    if (pid <= 0 || ::kill(pid, SIGTERM) != 0)
        return;
    // The service was started by a script and is no child of a QProcess here, so there is nothing
    // to wait on. Signal 0 sends nothing and merely tells whether the pid still exists; it is
    // asked every 20 ms for ten seconds at most.
    QDeadlineTimer deadline(10000);
    while (::kill(pid, 0) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
    // The loop above also ends on its deadline, so existence is asked once more before the hard
    // kill.
    if (::kill(pid, 0) == 0)
        ::kill(pid, SIGKILL);
}

// The demo service as the run command starts it: in the background by scripts/demo-service-up,
// its port file and log in a build folder; stopped by its pid.
struct RunCommandService {
    // The three names follow from the build folder, so two objects made for the same folder share
    // port file, log and state file. That is how a second start meets what the first one left. The
    // state file is not passed to the script: the tests count on the service using this name in
    // that folder.
    explicit RunCommandService(const QString& buildFolder)
        : keptFile(buildFolder + QStringLiteral("/demo-service-port"))
        , log(buildFolder + QStringLiteral("/demo-service.log"))
        , stateFile(buildFolder + QStringLiteral("/demo-service-state.json"))
    {
    }
    // A failed QVERIFY returns from the test function at once. Stopping the service here keeps it
    // from outliving the test on that path too.
    ~RunCommandService() { stopByPid(pid); }

    // False, with what the script said in error, when the service did not come up.
    bool start()
    {
        // Runs the script to its end and learns from its output which service it left in the
        // background. The service lives on after this returns; stop() or the destructor ends it.
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A port set in the developer's own shell would override the kept one, and the tests would
        // no longer be about the port file.
        environment.remove(QStringLiteral("VELORINOX_DEMO_SERVICE_PORT"));
        script.setProcessEnvironment(environment);
        script.start(qEnvironmentVariable("VELORINOX_SOURCE_DIR") + QStringLiteral("/scripts/demo-service-up"),
                     {QStringLiteral(VELORINOX_DEMO_SERVICE_PROGRAM), keptFile, log});
        // Sixty seconds at most. A script that takes longer makes the start count as failed,
        // whatever it has printed.
        const bool finished = script.waitForFinished(60000);
        const QList<QByteArray> printed = script.readAllStandardOutput().trimmed().split(' ');
        if (printed.size() == 2) {
            // Stored before the exit code is judged, so that a service which came up although its
            // script failed is still stopped by the destructor.
            pid = pid_t(printed.at(0).toInt());
            base = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(printed.at(1).toUInt()));
        }
        error = QString::fromUtf8(script.readAllStandardError());
        return finished && script.exitCode() == 0 && pid > 0;
    }
    void stop()
    {
        // The pid is cleared after the stop because the system may give the number to another
        // process, which the destructor would otherwise signal.
        stopByPid(pid);
        pid = 0;
    }
    // Reads the file anew on each call, so the text is as far as the log has got by then. A test
    // that checks for a request has to make it first.
    QString logText() const { return QString::fromUtf8(fileBytes(log)); }

    QString keptFile;
    QString log;
    QString stateFile;
    // 0 while no service of this object is known to run.
    pid_t pid = 0;
    // Stays an invalid address until a start has printed its port.
    QUrl base;
    QString error;
};

// A port nobody listens on, for a run command's first start.
bool keepAFreePort(const QString& keptFile)
{
    // Listening on port 0 makes the system pick a port that is free now. The listener is still
    // open while the number is written and lets go of the port when the function returns, so the
    // service can take it afterwards.
    QTcpServer had;
    if (!had.listen(QHostAddress::LocalHost, 0) || !QDir().mkpath(QFileInfo(keptFile).path()))
        return false;
    QFile kept(keptFile);
    // The number goes in as a line of text, the form the start scripts read back from the port
    // file.
    return kept.open(QIODevice::WriteOnly) && kept.write(QByteArray::number(had.serverPort()) + '\n') > 0;
}

// A demo service on 127.0.0.1 and the program's web-API client of the signed-in demo rider
// pointed at it, in a home of their own.
struct DemoRig {
    // The client is given a function that returns the rider by reference, and that function
    // captures this object. The rig therefore has to stay where it was built; copied or moved, the
    // client would still read the old one.
    DemoRig()
        : client(
              false, settings, [this]() -> const velorin::services::FullUserProfile& { return rider; }, nullptr, clock,
              QStringLiteral("DemoKeyForTestOnly"))
    {
    }

    // The members depend on their order of declaration, which is the order they are built in. The
    // temporary home comes before the settings, the service listens before the API address is
    // pointed at it, and the rider and settings exist before the client that refers to them.
    // Destruction runs the other way, so the client goes first.
    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    // The key is not kept, so tests on this rig cannot open the control files the service seals.
    DemoService service{randomKey()};
    // A constructor cannot fail a test, so the result is kept and a test using the rig checks it
    // before anything else. It also has to be set before the next member, which takes the
    // service's address.
    const bool listening = service.listen();
    const velorin::test::ApiPointedAt restore { service };
    VelorinSettings settings;
    const velorin::services::FullUserProfile rider{
        velorin::services::ApiUserProfile(DemoService::riderId, QString::fromLatin1(DemoService::riderName), {}, true, false, {}, 1, 200, 1,
                                          false, 3, false),
        velorin::services::SavedUserProfile()};
    velorin::network::VelorinApiClient client;
};

} // namespace

// Qt Test calls each private slot as a test, except those ending in _data, which fill the table
// for the slot of the same name; that slot then runs once per row. Since each test builds its own
// service and home, the slots can be run singly or in another order.
class DemoServiceTest : public QObject {
    Q_OBJECT

private slots:
    void consentReturnsCodeAndStateToTheLoopback();
    void tokenEndpointSignsInTheDemoRiderForTheAskingClient();
    void googleSignInOfTheProgramGetsTheDemoRider();
    void importOfTheCatalogueGetsEveryDemoRide();
    void servesGeneratedMapTiles_data();
    void servesGeneratedMapTiles();
    void answersTheCataloguePicturesWithPictures();
    void drawsTheFlagsInTheirCountriesColours_data();
    void drawsTheFlagsInTheirCountriesColours();
    void answersTheDescriptionsAndTheCustomCourses();
    void answersTheHomeAndChallengesPages();
    void everyFigureItServesIsItsRoutes();
    void countsAnUploadedRideWhereverTheRidersRidesCount_data();
    void countsAnUploadedRideWhereverTheRidersRidesCount();
    void keepsAnUploadedRideAndListsItAfterwards_data();
    void keepsAnUploadedRideAndListsItAfterwards();
    void programPrintsItsAddressAndAnswers();
    void programRefusesATakenPort();
    void startScriptChoosesAFreePortBeforeTheBuild_data();
    void startScriptChoosesAFreePortBeforeTheBuild();
    void twoStartsAtOnceBothComeUp();
    void restartedAsTheRunCommandStartsItKeepsWhatTheRiderDid();
    void startsAsNewBesideAStateFileItCannotRead_data();
    void startsAsNewBesideAStateFileItCannotRead();
    void videoSettingsTestRunsAgainstTheProgram();
    void makesEachVideoOnceAndStreamsItInSegments();
    void keepsTheRidesTheRiderPreDownloads();
    void listsThePointsOfInterestOfItsRide();
};

// Plays the browser's part of a sign-in: opens the consent address and reads where the service
// redirects to. Nothing here listens on port 53917, as the redirect's address is all that is
// looked at.
void DemoServiceTest::consentReturnsCodeAndStateToTheLoopback()
{
    DemoService service;
    QVERIFY(service.listen());
    QUrl consent = service.authorizationUrl();
    // The slash, the space and the plus sign are the characters that get lost when a value is
    // encoded or decoded once too often or too seldom.
    const QString state = QStringLiteral("st/4 te+x");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), QStringLiteral("demo-client"));
    query.addQueryItem(QStringLiteral("redirect_uri"), QStringLiteral("http://127.0.0.1:53917/callback"));
    // Added in percent-encoded form, here "st%2F4%20te%2Bx". Added plainly, the plus sign would
    // travel as it is and could arrive as a space, and the comparison of the returned state would
    // fail.
    query.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(state)));
    consent.setQuery(query);

    const QUrl target = ScriptedBrowser::followRedirect(consent);
    QCOMPARE(target.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(target.port(), 53917);
    QCOMPARE(target.path(), QStringLiteral("/callback"));
    const QUrlQuery answer(target);
    // Decoded fully before the comparison, so the check is on the state's value and not on the way
    // the service chose to encode it.
    QCOMPARE(answer.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded), state);
    QVERIFY(!answer.queryItemValue(QStringLiteral("code")).isEmpty());
    QVERIFY(!answer.hasQueryItem(QStringLiteral("error")));
}

// Follows the two steps of the code flow by hand: a code from the consent page, then the exchange
// of that code for tokens, checked with the program's own ID token rules.
void DemoServiceTest::tokenEndpointSignsInTheDemoRiderForTheAskingClient()
{
    DemoService service;
    QVERIFY(service.listen());
    QUrl consent = service.authorizationUrl();
    consent.setQuery(QStringLiteral("response_type=code&client_id=demo-client&state=s1"
                                    "&redirect_uri=http://127.0.0.1:53917/"));
    // The code is read in decoded form and encoded again when it goes into the form below, so it
    // reaches the token endpoint unchanged whatever characters it has.
    const QString code
        = QUrlQuery(ScriptedBrowser::followRedirect(consent)).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    QVERIFY(!code.isEmpty());

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    // Deliberately not the client_id the consent was asked with. The ID token has to be made out
    // to the client that asks at the token endpoint, which the two rejectionReason checks below
    // show from both sides.
    form.addQueryItem(QStringLiteral("client_id"), QStringLiteral("client-of-this-build"));
    form.addQueryItem(QStringLiteral("redirect_uri"), QStringLiteral("http://127.0.0.1:53917/"));
    form.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
    const auto [status, body] = postForm(service.tokenUrl(), form);
    QCOMPARE(status, 200);
    const QJsonObject tokens = QJsonDocument::fromJson(body).object();
    QVERIFY(!tokens.value(QStringLiteral("access_token")).toString().isEmpty());
    const auto claims = velorin::services::idtoken::decodePayload(tokens.value(QStringLiteral("id_token")).toString());
    QVERIFY(claims.has_value());
    // Real time, because this service was given no clock of the test's and the token's times are
    // judged against the present.
    const auto now = velorin::util::time::fromDateTime(QDateTime::currentDateTimeUtc());
    // An empty reason means that the token is accepted. The next check uses another client id, so
    // a rule that accepted any token could not pass both.
    QCOMPARE(velorin::services::idtoken::rejectionReason(*claims, QStringLiteral("client-of-this-build"), now), QString());
    QVERIFY(!velorin::services::idtoken::rejectionReason(*claims, QStringLiteral("another-client"), now).isEmpty());
    QCOMPARE(claims->value(QStringLiteral("email")).toString(), QString::fromLatin1(DemoService::riderEmail));
    // The rider's picture, which the sign-in page fetches for the saved profile, is there.
    const QUrl picture(claims->value(QStringLiteral("picture")).toString());
    QCOMPARE(picture.host(), QStringLiteral("127.0.0.1"));
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> pictureReply(manager.get(QNetworkRequest(picture)));
    QVERIFY(waitForReply(pictureReply.get(), 10000));
    // Decoding the bytes proves more than a status would: a page of text would give a null image,
    // whose size is not 96 by 96.
    QCOMPARE(QImage::fromData(pictureReply->readAll()).size(), QSize(96, 96));

    // A code the consent page never gave is refused.
    form.removeAllQueryItems(QStringLiteral("code"));
    // The old code has to be taken out of the form first. QUrlQuery allows a key twice, and the
    // form would otherwise carry the good code as well.
    form.addQueryItem(QStringLiteral("code"), QStringLiteral("made-up"));
    QCOMPARE(postForm(service.tokenUrl(), form).first, 400);
}

// The same flow as in the two tests above, this time run by the program's own handler from the
// consent address to the profile. The scripted browser takes the place of the real one through the
// opener it hands to the handler.
void DemoServiceTest::googleSignInOfTheProgramGetsTheDemoRider()
{
    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    DemoService service;
    QVERIFY(service.listen());
    ScriptedBrowser browser;
    const velorin::services::GoogleOAuthConfig config{service.authorizationUrl(), service.tokenUrl(),
                                                      QStringLiteral("127.0.0.1"), QStringLiteral("demo-client"),
                                                      QString()};
    velorin::services::GoogleOAuthHandler handler(nullptr, config, browser.opener(), clock);
    // Both spies are connected before the authorization starts, so neither outcome can slip by
    // unrecorded.
    QSignalSpy errors(&handler, &velorin::services::GoogleOAuthHandler::error);
    QSignalSpy loggedIn(&handler, &velorin::services::GoogleOAuthHandler::loggedIn);
    handler.performAuthorization();
    // Waiting for either outcome lets a refused sign-in fail at once with its own message in the
    // next check, where waiting for loggedIn alone would run into the 20 seconds and say nothing
    // of the reason.
    QTRY_VERIFY_WITH_TIMEOUT(!loggedIn.isEmpty() || !errors.isEmpty(), 20000);
    // The message may be put together even when the check passes, and first() must not be called
    // on an empty list. Hence the second look at isEmpty inside the message.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    const auto profile = loggedIn.first().first().value<velorin::services::GoogleUserProfile>();
    QCOMPARE(profile.email, QString::fromLatin1(DemoService::riderEmail));
    QCOMPARE(profile.subject, QString::fromLatin1(DemoService::riderSubject));
}

// Goes through what the program does with a signed-in account, in this order: sign-in, small
// posts, log upload, download list and finally the import of the whole catalogue. The checks after
// the import compare each imported route with the catalogue entry of the same id.
void DemoServiceTest::importOfTheCatalogueGetsEveryDemoRide()
{
    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    // One key for both sides. The service seals the control files with it and importedRoutes opens
    // them with it, so two calls of randomKey would leave the files unreadable.
    const QByteArray controlFileKey = randomKey();
    DemoService service(controlFileKey);
    // Asked first, so that a service unable to seal shows up here and not as an import that comes
    // back empty.
    QVERIFY(service.canSealControlFile());
    QVERIFY(service.listen());
    const velorin::test::ApiPointedAt restore(service);

    VelorinSettings settings;
    velorin::test::DemoRiderAccount account(settings, clock);
    velorin::network::VelorinApiClient& client = account.client();
    velorin::services::VelorinAccountHandler* handler = &account.handler();
    // Everything below needs the signed-in account: the profile checks read it and the client
    // makes its requests for it.
    QVERIFY(account.signIn(10000));
    QCOMPARE(handler->userProfile().userId(), DemoService::riderId);
    // An ordinary rider (no beta releases) whom the account lets ride with a fixed power.
    QVERIFY(handler->userProfile().hasFixedPower());
    QVERIFY(handler->userProfile().fixedPowerAllowed());
    QVERIFY(handler->userProfile().accessLevel() >= 2);
    // The rider may keep rides for riding offline.
    QVERIFY(handler->userProfile().downloadLimit() > 0);
    // One FTP from the account, which the training, rider profile and trainer pages all read,
    // and one name.
    QCOMPARE(handler->userProfile().ftp(), DemoService::riderFtp);
    QCOMPARE(handler->userProfile().apiUserProfile().userName(), QString::fromLatin1(DemoService::riderName));

    // The program's log lines go to the service while it runs, and the rider's hearts,
    // scheduled rides and queue ratings; the demo takes them.
    const QJsonObject event{{QStringLiteral("event"), 1}};
    const QJsonObject flag{{QStringLiteral("rideID"), DemoService::rideId}, {QStringLiteral("userID"), DemoService::riderId},
                           {QStringLiteral("favoriteFlag"), 1}};
    for (const auto& [path, body] : {std::pair{velorin::network::apipath::logEvent, event},
                                     std::pair{velorin::network::apipath::logError, event},
                                     std::pair{velorin::network::apipath::saveFavorite, flag},
                                     std::pair{velorin::network::apipath::saveScheduled, flag},
                                     std::pair{velorin::network::apipath::saveRating, event}}) {
        std::unique_ptr<QNetworkReply> logged(
            client.postJson(client.createRequest(QString::fromLatin1(path)), QJsonDocument(body), 0));
        QSignalSpy finished(logged.get(), &QNetworkReply::finished);
        // The spy was made after the request was sent. If the reply had finished before that, the
        // spy would never see the signal and the wait would run out, so the reply's own state is
        // asked first. The same pair recurs for the other replies below.
        QVERIFY(logged->isFinished() || finished.wait(10000));
        QCOMPARE(logged->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    }

    // The rider's log files: an upload link per file on the service itself, the files put
    // there taken, and the note to support accepted.
    const QJsonArray files{QJsonObject{{QStringLiteral("name"), QStringLiteral("velorinox.log")}, {QStringLiteral("size"), 3}},
                           QJsonObject{{QStringLiteral("name"), QStringLiteral("sensor.log")}, {QStringLiteral("size"), 2}}};
    std::unique_ptr<QNetworkReply> linksReply(client.postJson(
        client.createRequest(QString::fromLatin1(velorin::network::apipath::logUploadLinks)),
        QJsonDocument(QJsonObject{{QStringLiteral("host"), QStringLiteral("pc")}, {QStringLiteral("files"), files}}), 0));
    QSignalSpy linksFinished(linksReply.get(), &QNetworkReply::finished);
    QVERIFY(linksReply->isFinished() || linksFinished.wait(10000));
    const QStringList links = velorin::util::uploadLinksFromReply(linksReply->readAll());
    // One link for each of the two files named in the request. The loop below would pass without
    // doing anything on an empty list, so the count is checked before it.
    QCOMPARE(links.size(), 2);
    QNetworkAccessManager uploads;
    for (const QString& link : links) {
        const QUrl url(link, QUrl::StrictMode);
        // Host and port together show that the log goes to this very service and not to a fixed
        // address elsewhere.
        QCOMPARE(url.host(), service.baseUrl().host());
        QCOMPARE(url.port(), service.baseUrl().port());
        std::unique_ptr<QNetworkReply> put(uploads.put(QNetworkRequest(url), QByteArray("log")));
        QSignalSpy putFinished(put.get(), &QNetworkReply::finished);
        QVERIFY(put->isFinished() || putFinished.wait(10000));
        QCOMPARE(put->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    }
    std::unique_ptr<QNetworkReply> note(client.postJson(
        client.createRequest(QString::fromLatin1(velorin::network::apipath::supportNote)),
        QJsonDocument(QJsonObject{{QStringLiteral("subject"), QStringLiteral("log upload")}, {QStringLiteral("body"), QStringLiteral("x")}}), 0));
    QSignalSpy noteFinished(note.get(), &QNetworkReply::finished);
    QVERIFY(note->isFinished() || noteFinished.wait(10000));
    QCOMPARE(note->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

    // Its pre-download list is there and empty: the program then forgets none it knows.
    std::unique_ptr<velorin::network::DownloadsReply> downloads(client.requestPreDownloads());
    QSignalSpy downloadsFinished(downloads.get(), &velorin::network::NetworkReply::finished);
    QVERIFY(downloads->isFinished() || downloadsFinished.wait(10000));
    QVERIFY(downloads->isSuccessStatus());
    // Asked apart from the list being empty, because an answer without a list also yields no
    // downloads but means something else to the program.
    QVERIFY(downloads->hasPreDownloadList());
    QVERIFY(downloads->preDownloads().empty());

    QStringList served;
    // Connected only now, so the lines collected are those of the import; requests of the sign-in
    // and the posts above are not among them.
    connect(&service, &DemoService::requestServed, this, [&served](const QString& line) { served.append(line); });
    const std::vector<RealLifeVideo> routes
        = importedRoutes(service, controlFileKey, account, settings, clock, environment.cacheHome());
    QVERIFY(!routes.empty());
    // Every control file came in the one archive: none was fetched on its own.
    QVERIFY2(served.contains(QStringLiteral("GET /store/all_controlfiles_vlrt.zip 200")), qPrintable(served.join('\n')));
    // The filter finds lines containing this text, so a single control file fetched by itself
    // makes the list non-empty and fails the check.
    QVERIFY2(served.filter(QStringLiteral("GET /store/velorinox-demo-ride-")).isEmpty(), qPrintable(served.join('\n')));
    const QJsonArray catalogue = service.catalogue();
    // With equal counts and each catalogue entry found by id in the loop below, neither side has a
    // ride the other lacks, as long as the ids differ.
    QCOMPARE(routes.size(), std::size_t(catalogue.size()));
    QVERIFY(catalogue.size() >= 12);
    QSet<QString> countries;
    QSet<int> bikeKinds;
    QSet<int> levels;
    int loops = 0;
    int fourK = 0;
    int longNames = 0;
    for (const QJsonValue& entry : catalogue) {
        const QJsonObject ride = entry.toObject();
        const int id = ride.value(QStringLiteral("rideID")).toInt();
        // Looked up by id, since nothing here relies on the import keeping the catalogue's order.
        const auto route = std::find_if(routes.begin(), routes.end(), [id](const RealLifeVideo& r) { return r.id() == id; });
        QVERIFY2(route != routes.end(), qPrintable(QString::number(id)));
        QVERIFY2(route->isValid(), qPrintable(route->name()));
        QCOMPARE(route->name(), ride.value(QStringLiteral("name")).toString());
        QCOMPARE(route->imageUrl(), QUrl(ride.value(QStringLiteral("thumbURL")).toString()));
        // The sealed control file was opened and read: the track has its length, and a
        // loop ends where it starts.
        QVERIFY2(route->totalDistance() > 800.0, qPrintable(route->name()));
        QVERIFY(route->track().size() > 10);
        // The profile the pages draw climbs and comes down again (all but the flat sprint).
        double steepestClimb = 0.0;
        // Both extremes start at 0. A profile that is flat throughout leaves them there and fails
        // the check on the slopes, which is why the flat ride has to be let off by name.
        double steepestDescent = 0.0;
        for (const ProfileEntry& point : route->profile().entries().entries()) {
            steepestClimb = std::max(steepestClimb, point.slope);
            steepestDescent = std::min(steepestDescent, point.slope);
        }
        // The exception hangs on the ride's name as the catalogue writes it. Renaming that ride in
        // the catalogue means changing the text here too.
        if (ride.value(QStringLiteral("name")).toString() != QLatin1String("Short sprint")) {
            QVERIFY2(steepestClimb > 0.1 && steepestDescent < -0.1,
                     qPrintable(QStringLiteral("%1: %2 % up, %3 % down").arg(route->name()).arg(steepestClimb).arg(steepestDescent)));
        }
        // Every ride streams from the service's own video, which the rider's settings allow.
        QCOMPARE(route->videoInformations().front().frameRate(), double(velorin::demo::demoVideoFrameRate));
        if (route->isLoop()) {
            ++loops;
            // The first and the last track point may lie up to 100 metres apart, so a loop need
            // not close on the exact spot.
            const QGeoCoordinate start = route->track().entries().front().coordinate();
            QVERIFY(start.distanceTo(route->track().entries().back().coordinate()) < 100.0);
        }
        countries.insert(route->country());
        // These are counters and sets over the whole catalogue; they are judged after the loop,
        // because no single ride is expected to show all the cases.
        fourK += route->has4kVideo() ? 1 : 0;
        longNames += route->name().size() > 60 ? 1 : 0;
        bikeKinds.insert(route->bikeKind());
        levels.insert(route->difficultyLevel());
    }
    // The name with an accented letter and an apostrophe shows that such characters come through
    // the JSON and the import unharmed.
    QVERIFY(countries.contains(QStringLiteral("C\u00f4te d'Ivoire")) && countries.size() >= 5);
    // An exact set works in both directions: a kind that no ride has any more fails it, and so
    // does a new kind. The levels and the counts below are just as exact, so adding rides to the
    // demo can mean updating them.
    QCOMPARE(bikeKinds, (QSet<int>{0, 1, 2}));
    QCOMPARE(levels, (QSet<int>{0, 1, 2, 3, 4}));
    QCOMPARE(loops, 2);
    // The catalogue's cards show a 4K tag and a name cut short.
    QCOMPARE(fourK, 1);
    QCOMPARE(longNames, 1);
}

// Two addresses that name a tile and two that do not. The test reads the expected picture from the
// address itself, so a new row needs no colour.
void DemoServiceTest::servesGeneratedMapTiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");

    QTest::newRow("street tile") << QStringLiteral("/maps/streets-v2/256/3/5/2.png") << 200;
    QTest::newRow("outdoor tile") << QStringLiteral("/maps/outdoor-v2/256/15/17066/11591.png") << 200;
    // Level 3 has 2 to the power of 3, so 8 columns, numbered 0 to 7. Column 8 is the first one
    // past the edge; the row above with column 5 lies inside.
    QTest::newRow("column beyond the level") << QStringLiteral("/maps/streets-v2/256/3/8/2.png") << 404;
    QTest::newRow("not a tile") << QStringLiteral("/maps/streets-v2/256/3/5/2.jpg") << 404;
}

// Runs once per row of the table above, each time with a service of its own.
void DemoServiceTest::servesGeneratedMapTiles()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    DemoService service(randomKey());
    QVERIFY(service.listen());
    QNetworkAccessManager manager;
    // The key in the query is not part of the tile's address. The service has to find the tile
    // with it there, while the parser below is given the path without it.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(service.baseUrl().resolved(QUrl(path + "?key=k")))));
    QVERIFY(waitForReply(reply.get(), 5000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    // The rows that expect 404 end here, so the optional tile further down is dereferenced only
    // for addresses that were answered with 200.
    if (status != 200)
        return;
    // The tile the address names: its colour in the middle.
    const std::optional<velorin::test::TileAddress> tile = velorin::test::parseTileAddress(path);
    const QImage picture = QImage::fromData(reply->readAll(), "PNG");
    QCOMPARE(picture.size(), QSize(256, 256));
    // The middle of a 256 by 256 picture. The expected colour is worked out from level, column and
    // row, so a picture of some other tile is caught if its colour differs.
    QCOMPARE(picture.pixelColor(128, 128), velorin::test::generatedTileColor(tile->z, tile->x, tile->y));
}

// What the route cards show of the demo: the ride's picture in both its forms and its
// country's flag, each a picture the program's decoder takes.
void DemoServiceTest::answersTheCataloguePicturesWithPictures()
{
    // The three addresses are built as the program builds them: the picture's from the catalogue
    // entry, its thumbnail's from that address, and the flag's from the service's address and the
    // ride's country.
    DemoService service;
    QVERIFY(service.listen());
    const QJsonObject ride = service.catalogue().first().toObject();
    const QUrl picture(ride.value(QStringLiteral("thumbURL")).toString());
    // Settles the form of the picture's address before the thumbnail's address is derived from it.
    QVERIFY(picture.path().startsWith(QLatin1String("/Images/lowres/")));
    const QString country = ride.value(QStringLiteral("rideLocation")).toObject().value(QStringLiteral("country")).toString();
    QVERIFY(!country.isEmpty());

    QNetworkAccessManager manager;
    // Each address stands beside the size expected of it, so a failure in the loop belongs to one
    // pair.
    const QList<std::pair<QUrl, QSize>> expected{
        {picture, QSize(640, 360)},
        {velorin::util::RideImageProvider::thumbnailUrl(picture), QSize(640, 360)},
        {velorin::util::FlagProvider::urlFor(service.baseUrl(), country), QSize(60, 40)}};
    for (const auto& [url, size] : expected) {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        QVERIFY(waitForReply(reply.get(), 10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // Goes through the program's own decoder, which gives a reason when it refuses a picture.
        // An empty refusal means that the route card could show it.
        const auto decoded = velorin::util::decodePicture(reply->readAll());
        QVERIFY2(decoded.refusal.isEmpty(), qPrintable(url.toString() + QLatin1Char(' ') + decoded.refusal));
        QCOMPARE(decoded.image.size(), size);
    }
}

// Each row names two points and the colours that must be there. The pictures are 60 by 40, so the
// points have to lie inside 0 to 59 and 0 to 39.
void DemoServiceTest::drawsTheFlagsInTheirCountriesColours_data()
{
    QTest::addColumn<QString>("country");
    // With three bands down, each is 20 pixels wide: x = 5 falls in the first and x = 55 in the
    // last. With three bands across, each is about 13 high: y = 3 is in the first and y = 37 in
    // the last. Points well inside a band stay clear of any blending at its edges.
    QTest::addColumn<QPoint>("first");   // a point of the first band and its colour, then of the last
    QTest::addColumn<QColor>("firstColour");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<QColor>("lastColour");
    // Bands down for France and Italy, across for Austria and the Netherlands.
    QTest::newRow("France") << "France" << QPoint(5, 20) << QColor(0x00, 0x23, 0x95) << QPoint(55, 20)
                            << QColor(0xed, 0x29, 0x39);
    QTest::newRow("Italy") << "Italy" << QPoint(5, 20) << QColor(0x00, 0x92, 0x46) << QPoint(55, 20)
                           << QColor(0xce, 0x2b, 0x37);
    QTest::newRow("Netherlands") << "Netherlands" << QPoint(30, 3) << QColor(0xae, 0x1c, 0x28) << QPoint(30, 37)
                                 << QColor(0x21, 0x46, 0x8b);
    // No bands here: the corner point tests the red field and the centre (30, 20) the white cross.
    QTest::newRow("Switzerland") << "Switzerland" << QPoint(2, 2) << QColor(218, 41, 28) << QPoint(30, 20)
                                 << QColor(Qt::white);
}

void DemoServiceTest::drawsTheFlagsInTheirCountriesColours()
{
    QFETCH(QString, country);
    QFETCH(QPoint, first);
    QFETCH(QColor, firstColour);
    QFETCH(QPoint, last);
    QFETCH(QColor, lastColour);
    // Drawn directly by the static function, so no service has to listen for this test.
    const QImage flag = QImage::fromData(DemoService::flagPicture(country));
    QCOMPARE(flag.size(), QSize(60, 40));
    QCOMPARE(flag.pixelColor(first), firstColour);
    // Together with the first point this catches a flag drawn in one colour and one with its bands
    // in reverse order, which the first check alone would not tell apart from every other mistake.
    QCOMPARE(flag.pixelColor(last), lastColour);
}

// What the details pane shows of a demo ride: its description from the static host's
// archive, and its courses, one shared by everybody and those the rider saves.
void DemoServiceTest::answersTheDescriptionsAndTheCustomCourses()
{
    // Three parts in a row against one service: the archive of descriptions, the custom courses
    // from listing to saving to deleting, and the recorded rides. The deletion at the end of the
    // second part leaves the shared course alone again.
    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    DemoService service;
    QVERIFY(service.listen());

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> archive(
        manager.get(QNetworkRequest(service.baseUrl().resolved(QUrl(QStringLiteral("/desc_data.zip"))))));
    QVERIFY(waitForReply(archive.get(), 10000));
    QCOMPARE(archive->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const std::optional<QJsonArray> entries =
        velorin::importer::RideDescriptionImporter::descriptionsFromArchive(archive->readAll());
    // An archive that cannot be read gives no value at all; the next line dereferences it, so this
    // has to be checked first.
    QVERIFY(entries);
    const std::map<int, QString> descriptions = velorin::importer::RideDescriptionImporter::parseDescriptions(*entries);
    QCOMPARE(descriptions.size(), std::size_t(service.catalogue().size()));
    for (const QJsonValue& entry : service.catalogue()) {
        const QJsonObject ride = entry.toObject();
        // Throws when the id has no description. Equal counts alone would not show that the ids
        // are the same ones.
        const QString description = descriptions.at(ride.value(QStringLiteral("rideID")).toInt());
        QCOMPARE(description, DemoService::rideDescription(ride));
        // Guards against descriptions that are equal on both sides yet say nothing of their ride.
        QVERIFY(description.contains(ride.value(QStringLiteral("name")).toString()));
    }

    const velorin::test::ApiPointedAt restore(service);
    VelorinSettings settings;
    // A default profile will do here. It is captured by reference and has to outlive the client,
    // which is why it is declared before it.
    const velorin::services::FullUserProfile rider;
    velorin::network::VelorinApiClient client(
        false, settings, [&rider]() -> const velorin::services::FullUserProfile& { return rider; }, nullptr, clock,
        QStringLiteral("DemoKeyForTestOnly"));
    RideInformation information(QStringLiteral("demo.vlrt"), QStringLiteral("Demo Ride"), {}, RideTypeWeb);
    // The id is what ties this hand-made ride to the service's courses; the track and profile stay
    // empty.
    information.id = DemoService::rideId;
    const RealLifeVideo ride(information, {}, {}, {}, Profile(), {}, {}, {});
    // Asks the service afresh on each call, so the list is always its present state. A failed
    // request gives an empty list, which cannot meet the counts expected below.
    const auto courses = [&client, &ride]() {
        std::unique_ptr<velorin::network::CustomCourseGetReply> reply(client.requestCustomCourses(ride));
        QSignalSpy finished(reply.get(), &velorin::network::NetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(10000);
        return reply->hasFailed() ? std::vector<velorin::model::Course>() : reply->customCourses();
    };
    // Waits for the end of a request and says nothing of its success. Whether a save or a deletion
    // worked is seen from the list fetched after it.
    const auto finish = [](velorin::network::NetworkReply* reply) {
        QSignalSpy finished(reply, &velorin::network::NetworkReply::finished);
        return reply->isFinished() || finished.wait(10000);
    };

    const std::vector<velorin::model::Course> shared = courses();
    QCOMPARE(shared.size(), std::size_t(1));
    QCOMPARE(shared.front().type(), int(velorin::model::Course::WebCustom));
    QVERIFY(!shared.front().isPrivate());
    QVERIFY(shared.front().endDistance() > shared.front().startDistance());

    std::unique_ptr<velorin::network::CustomCoursePostReply> saved(client.saveCustomCourse(
        ride, velorin::model::Course::webCustom(QStringLiteral("Sprint"), 100, 300)));
    // The save has to be answered before the courses are listed again, or the list might be taken
    // without the new one.
    QVERIFY(finish(saved.get()));
    const std::vector<velorin::model::Course> withSaved = courses();
    QCOMPARE(withSaved.size(), std::size_t(2));
    const auto sprint = std::find_if(withSaved.begin(), withSaved.end(),
                                     [](const velorin::model::Course& course) { return course.name() == "Sprint"; });
    QVERIFY(sprint != withSaved.end());
    // The shared course checked above is not private and the saved one is, so the two can be told
    // apart by more than their names.
    QVERIFY(sprint->isPrivate());
    QCOMPARE(sprint->startDistance(), 100.0);
    // Different ids matter for the next step: the deletion goes by course, and an id in common
    // could take the shared one away.
    QVERIFY(sprint->id() != shared.front().id());

    std::unique_ptr<velorin::network::CustomCourseDeleteReply> removed(client.deleteCustomCourse(*sprint));
    QVERIFY(finish(removed.get()));
    QCOMPARE(courses().size(), std::size_t(1));

    // The recorded rides to race against, of the whole ride and of the shared course, the
    // demo rider's own among them.
    const RealLifeVideo demoRide(information, {}, {velorin::model::Course::named(QStringLiteral("Demo Ride"), 2000.0)},
                                 {}, Profile(), {}, {}, {});
    // The ride's own course covers the whole of it, and the shared course is a part of it. Both
    // have to be answered with the same number of recorded rides.
    for (const velorin::model::Course& course : {demoRide.courses().front(), shared.front()}) {
        std::unique_ptr<velorin::network::ActivitiesForRideReply> recorded(
            client.retrieveActivitiesForRide(demoRide, course, DemoService::riderId));
        QVERIFY(finish(recorded.get()));
        const std::vector<ActivitySummary> activities = recorded->activities();
        QCOMPARE(activities.size(), std::size_t(4));
        // One of the four is enough; the position of the rider's own ride in the list is not part
        // of the check.
        QVERIFY(std::any_of(activities.begin(), activities.end(),
                            [](const ActivitySummary& activity) { return activity.riderName() == DemoService::riderName; }));
    }
}

void DemoServiceTest::keepsAnUploadedRideAndListsItAfterwards_data()
{
    // Three columns: who sends the figures, whether the file follows, and whether the ride should
    // be listed afterwards. Only the row with the demo rider and a file expects it listed.
    QTest::addColumn<int>("userId");
    QTest::addColumn<bool>("withFit");
    QTest::addColumn<bool>("listed");
    QTest::newRow("figures and file") << int(DemoService::riderId) << true << true;
    QTest::newRow("figures without the file") << int(DemoService::riderId) << false << false;
    QTest::newRow("another rider's figures") << 4242 << true << false;
}

// The ride's figures get an activity id, its FIT file goes under that id, and from then on
// the ride's recorded rides and the home page's recent rides hold it; an upload that never
// got its file, or another rider's, is listed nowhere.
void DemoServiceTest::keepsAnUploadedRideAndListsItAfterwards()
{
    // The upload has two steps, figures first and file second, and the test checks the service's
    // state after each. Rows that stop early go through the same later checks with the opposite
    // expectation.
    QFETCH(int, userId);
    QFETCH(bool, withFit);
    QFETCH(bool, listed);
    velorin::test::TempEnvironment environment;
    DemoService service;
    QVERIFY(service.listen());
    QNetworkAccessManager manager;
    // Uses one network manager for all the requests of the test. As elsewhere, a null body means
    // GET and status 0 means no answer.
    const auto send = [&](const QString& path, const QByteArray& body, const QByteArray& type) {
        QNetworkRequest request(service.baseUrl().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        std::unique_ptr<QNetworkReply> reply(body.isNull() ? manager.get(request) : manager.post(request, body));
        if (!waitForReply(reply.get(), 10000))
            return std::pair<int, QByteArray>{0, {}};
        return std::pair<int, QByteArray>{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                          reply->readAll()};
    };
    const int rideId = service.catalogue().first().toObject().value(QStringLiteral("rideID")).toInt();
    const QJsonObject figures{{QStringLiteral("userID"), userId},
                              {QStringLiteral("rideID"), rideId},
                              {QStringLiteral("customCourseID"), 0},
                              {QStringLiteral("activityLocalTime"), QStringLiteral("2026-12-19T10:00:00")},
                              {QStringLiteral("rideTimeSec"), 60},
                              {QStringLiteral("startDistance"), 0},
                              {QStringLiteral("rideDistance"), 412.5},
                              {QStringLiteral("eleGain"), 30},
                              {QStringLiteral("avgPwr"), 180},
                              {QStringLiteral("weight"), 75}};
    const auto [saveStatus, saveBody] = send(QString::fromLatin1(velorin::network::apipath::saveActivityMetaData),
                                             QJsonDocument(figures).toJson(), "application/json");
    // The program's parser gives a positive id for accepted figures. For a refused upload the
    // value is not positive, and the steps below that need an id are skipped on that ground.
    const int activityId = velorin::network::SaveActivityMetaDataReply::parse(saveBody);
    if (userId != DemoService::riderId) {
        QCOMPARE(saveStatus, 400);
        // Refusing is not enough: the upload must not be kept either, or it could surface later in
        // a list.
        QVERIFY(service.uploads().isEmpty());
    } else {
        QCOMPARE(saveStatus, 200);
        QVERIFY(activityId > 0);
    }
    // A file for an id the service never handed out is refused.
    QCOMPARE(send(QString::fromLatin1(velorin::network::apipath::saveActivityFileFit).arg(activityId + 1),
                  QByteArray("fit"), "application/octet-stream").first, 404);
    // Made after the refused file above, so that one is not what the count of 1 below refers to.
    QSignalSpy uploaded(&service, &DemoService::rideUploaded);
    // The row of another rider also has withFit set, but no id was handed out for it, so there is
    // nothing to send a file to.
    if (withFit && activityId > 0) {
        QCOMPARE(send(QString::fromLatin1(velorin::network::apipath::saveActivityFileFit).arg(activityId),
                      QByteArray("fit bytes"), "application/octet-stream").first, 200);
        QCOMPARE(uploaded.size(), 1);
        // Compares the bytes themselves, so a file kept in part or changed on the way is noticed.
        QCOMPARE(service.uploadedRide(activityId)->fit, QByteArray("fit bytes"));
    }

    // The parser needs some route to build its summaries from. This generated one merely fills
    // that place and has nothing to do with the catalogue's first ride.
    const RealLifeVideo route = velorin::test::generatedRollingRoute(2000);
    const auto [listStatus, listBody]
        = send(QString::fromLatin1(velorin::network::apipath::rideActivities).arg(rideId), QByteArray(), QByteArray());
    QCOMPARE(listStatus, 200);
    const std::vector<ActivitySummary> recorded
        = velorin::network::ActivitiesForRideReply::parse(listBody, route, velorin::model::Course());
    const auto ours = std::find_if(recorded.begin(), recorded.end(), [&](const ActivitySummary& activity) {
        return activity.velorinoxActivityId() == activityId;
    });
    // Works both ways: a ride expected in the list must be found, and one that should not be there
    // must be missing. For the figures without a file this shows that having an id does not
    // suffice.
    QCOMPARE(ours != recorded.end(), listed);
    if (listed)
        QCOMPARE(ours->endDistance(), 412.5);

    const auto [feedStatus, feedBody] = send(QString::fromLatin1(velorin::network::apipath::home), QByteArray(), QByteArray());
    QCOMPARE(feedStatus, 200);
    const velorin::dadozarev::home::Feed feed
        = velorin::dadozarev::home::feedFrom(velorin::network::HomeReply::parse(feedBody));
    QVERIFY(!feed.recentRides.isEmpty());
    // The first row has to be the new ride when it is listed, so the feed is expected to put the
    // latest ride on top. When it is not listed, some older ride must stand there.
    QCOMPARE(feed.recentRides.first().toMap().value(QStringLiteral("recordID")).toInt() == activityId, listed);

    // The ride's stats once its figures are in (the FIT file need not be), as the uploader
    // reads them for the ride's description; the home feed's row holds the same Rings, and the
    // ride's page on the website.
    const auto [statsStatus, statsBody]
        = send(QStringLiteral("/api/user/activity/%1/stats").arg(activityId), QByteArray(), QByteArray());
    // The stats follow the figures and not the file, so the row without a file gets 200 here
    // although it is listed nowhere.
    QCOMPARE(statsStatus, activityId > 0 ? 200 : 404);
    // Without an id there are no stats to read. Leaving here is the expected end for the other
    // rider's row.
    if (activityId <= 0)
        return;
    const QJsonObject stats = velorin::network::ActivityStatsReply::parse(statsBody);
    // 412.5 m and 30 m up in a minute: 0.41 Rings for the distance and 1 for the climb.
    QCOMPARE(stats.value(QStringLiteral("rings")).toInt(), 1);
    // Only whole Rings are counted: 0.41 for the distance and 1 for the climb make 1.41, which
    // comes out as 1. The home row's text below therefore begins with "1 Ring".
    QCOMPARE(stats.value(QStringLiteral("ringsTier")).toString(), QStringLiteral("Short"));
    QVERIFY(stats.value(QStringLiteral("level")).toObject().contains(QStringLiteral("rings")));
    if (listed) {
        const QVariantMap row = feed.recentRides.first().toMap();
        QCOMPARE(row.value(QStringLiteral("activityUrl")).toString(),
                 velorin::network::siteUrl(QStringLiteral("/activity/%1").arg(activityId)));
        QVERIFY(row.value(QStringLiteral("ringsText")).toString().startsWith(QLatin1String("1 Ring")));
        QCOMPARE(row.value(QStringLiteral("ringsTierText")).toString(), QStringLiteral("Short ride"));
    }
}

// Reads the home feed, its articles and the challenges through the functions the pages use, so
// what is checked is what a page would get to show and not the raw JSON.
void DemoServiceTest::answersTheHomeAndChallengesPages()
{
    velorin::test::TempEnvironment environment;
    DemoService service;
    QVERIFY(service.listen());
    // The program's pages take pictures over plain http from the service's own host alone.
    const velorin::test::ApiPointedAt restore(service);
    QNetworkAccessManager manager;
    // Takes a path, not a whole address, and resolves it against this service. Full addresses from
    // an answer have to be cut down to their path before they are passed in.
    const auto get = [&](const QString& path) {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(service.baseUrl().resolved(QUrl(path)))));
        if (!waitForReply(reply.get(), 10000))
            return std::pair<int, QByteArray>{0, {}};
        return std::pair<int, QByteArray>{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                          reply->readAll()};
    };
    // The ids of the catalogue, against which rides named by the feed and the challenges are held.
    // A ride on a page that the catalogue lacks could not be opened.
    QSet<int> catalogue;
    for (const QJsonValue& ride : service.catalogue())
        catalogue.insert(ride.toObject().value(QStringLiteral("rideID")).toInt());

    // The feed: rides with their rings (and one from before rings), the live challenge, an
    // announcement of a ride of the catalogue, level and explorer.
    const auto [feedStatus, feedBody] = get(QString::fromLatin1(velorin::network::apipath::home));
    QCOMPARE(feedStatus, 200);
    const velorin::dadozarev::home::Feed feed
        = velorin::dadozarev::home::feedFrom(velorin::network::HomeReply::parse(feedBody));
    QVERIFY(feed.recentRides.size() >= 2);
    // The feed holds both kinds at its two ends: the newest ride carries Rings, the oldest has
    // none. Two rides at least are needed for first and last to be different ones.
    QVERIFY(feed.recentRides.first().toMap().contains(QStringLiteral("ringsText")));
    QVERIFY(!feed.recentRides.last().toMap().contains(QStringLiteral("ringsText")));
    for (const QVariant& ride : feed.recentRides)
        QVERIFY(catalogue.contains(ride.toMap().value(QStringLiteral("rideID")).toInt()));
    QCOMPARE(feed.challenges.size(), 1);
    QCOMPARE(feed.rideAnnouncements, 1);
    // Posts of several kinds stand in one list, and isRide marks an announcement. The count of one
    // checked just above is what makes it fine to dereference the result without comparing it with
    // the end.
    const auto announcement = std::find_if(feed.posts.cbegin(), feed.posts.cend(), [](const QVariant& post) {
        return post.toMap().value(QStringLiteral("isRide")).toBool();
    });
    QVERIFY(catalogue.contains(announcement->toMap().value(QStringLiteral("rideID")).toInt()));
    QVERIFY(!feed.level.isEmpty());
    QVERIFY(!feed.explorer.isEmpty());

    // The article of one of the posts, in Markdown, and one migrated from the older news store,
    // in HTML; no other post reads as one.
    const auto [postStatus, postBody] = get(QStringLiteral("/api/user/posts/") + QString::fromLatin1(DemoService::articleSlug));
    QCOMPARE(postStatus, 200);
    const QVariantMap article = velorin::dadozarev::home::articleMap(velorin::network::PostReply::parse(postBody));
    // The page picks its way of showing the body by this flag, so both values are covered: set for
    // this article, not set for the HTML one below.
    QVERIFY(article.value(QStringLiteral("isMarkdown")).toBool());
    QVERIFY(!article.value(QStringLiteral("body")).toString().isEmpty());
    // The article must also be reachable: a post of the feed has to carry the slug it was fetched
    // by.
    QVERIFY(std::any_of(feed.posts.cbegin(), feed.posts.cend(), [](const QVariant& post) {
        return post.toMap().value(QStringLiteral("slug")).toString() == QLatin1String(DemoService::articleSlug);
    }));
    const auto [htmlStatus, htmlBody] =
        get(QStringLiteral("/api/user/posts/") + QString::fromLatin1(DemoService::htmlArticleSlug));
    QCOMPARE(htmlStatus, 200);
    const QVariantMap legacy = velorin::dadozarev::home::articleMap(velorin::network::PostReply::parse(htmlBody));
    QVERIFY(!legacy.value(QStringLiteral("isMarkdown")).toBool());
    QVERIFY(legacy.value(QStringLiteral("body")).toString().startsWith(QLatin1String("<p>")));
    QVERIFY(std::any_of(feed.posts.cbegin(), feed.posts.cend(), [](const QVariant& post) {
        return post.toMap().value(QStringLiteral("slug")).toString() == QLatin1String(DemoService::htmlArticleSlug);
    }));
    // A slug without an article is answered with 404, so a page can tell that there is nothing to
    // open.
    QCOMPARE(get(QStringLiteral("/api/user/posts/new-ride-demo-ride")).first, 404);

    // The challenges: all three bands, the live one half way through today.
    const auto [listStatus, listBody] = get(QString::fromLatin1(velorin::network::apipath::challenges));
    QCOMPARE(listStatus, 200);
    const velorin::dadozarev::challenges::Bands bands = velorin::dadozarev::challenges::bandsFrom(
        velorin::network::JsonReply::parse(listBody).value(QStringLiteral("challenges")).toObject(),
        QDate::currentDate());
    // Exactly one challenge in each band. The loop further down takes the first of each without
    // asking whether there is one.
    QCOMPARE(bands.live.size(), 1);
    QCOMPARE(bands.upcoming.size(), 1);
    QCOMPARE(bands.past.size(), 1);
    // The share of a challenge's days that has passed: 15 of 31 is about 0.48. The literals are
    // doubles because 15 / 31 in whole numbers would be 0.
    QCOMPARE(bands.live.first().toMap().value(QStringLiteral("elapsed")).toDouble(), 15.0 / 31.0);

    // The live challenge: rides in the catalogue and one not yet, both boards, the rider on them.
    const auto [challengeStatus, challengeBody]
        = get(QString::fromLatin1(velorin::network::apipath::challenge).arg(DemoService::liveChallengeId));
    QCOMPARE(challengeStatus, 200);
    const velorin::dadozarev::challenges::Detail detail = velorin::dadozarev::challenges::detailFrom(
        velorin::network::JsonReply::parse(challengeBody).value(QStringLiteral("challenge")).toObject(),
        QDate::currentDate(), [&catalogue](int rideId) {
            // The lookup decides what counts as being in the catalogue: a known id gets some valid
            // route, an unknown one a default route that is not valid. The figures of the
            // generated route are not those of the ride.
            return catalogue.contains(rideId) ? velorin::test::generatedRollingRoute(1000) : RealLifeVideo();
        });
    QVERIFY(detail.rides.size() >= 3);
    int inCatalogue = 0;
    for (const QVariant& ride : detail.rides)
        inCatalogue += ride.toMap().value(QStringLiteral("inCatalogue")).toBool() ? 1 : 0;
    // Strictly between none and all, so that the page's two ways of showing a ride both occur in
    // this one challenge.
    QVERIFY(inCatalogue > 0 && inCatalogue < detail.rides.size());
    // The fastest rider has ridden every ride of it, the one not in the catalogue too: each has
    // riders and a rating, and their distances add up to that rider's.
    const QVariantMap leader = detail.fastest.value(QStringLiteral("entries")).toList().value(0).toMap();
    // The leader is read with value(0), which gives an empty map for an empty board. The
    // comparison then fails, as a challenge with at least three rides does not match 0.
    QCOMPARE(leader.value(QStringLiteral("rides")).toInt(), detail.rides.size());
    for (const QVariant& ride : detail.rides) {
        const QVariantMap entry = ride.toMap();
        const QByteArray name = entry.value(QStringLiteral("rideName")).toString().toUtf8();
        QVERIFY2(entry.value(QStringLiteral("popularity")).toInt() > 0, name.constData());
        QVERIFY2(entry.value(QStringLiteral("rating")).toDouble() > 0.0, name.constData());
    }
    // Both sides are the finished text, so the leader's total has to agree with the challenge's
    // total after rounding as a reader sees it.
    QCOMPARE(leader.value(QStringLiteral("distanceText")), detail.challenge.value(QStringLiteral("totalDistanceText")));
    QVERIFY(!detail.fastest.value(QStringLiteral("entries")).toList().isEmpty());
    QVERIFY(!detail.distance.value(QStringLiteral("entries")).toList().isEmpty());
    QVERIFY(detail.distance.value(QStringLiteral("you")).isValid());
    // An id none of the listed challenges has to answer to: an unknown challenge is refused and
    // not replaced by another.
    QCOMPARE(get(QString::fromLatin1(velorin::network::apipath::challenge).arg(99)).first, 404);

    // Every challenge of the list opens, with its logo: the upcoming one without riders yet,
    // the past one done with its badge and a board longer than a page, the rider on it.
    QHash<QString, velorin::dadozarev::challenges::Detail> details;
    // Pointers to the three lists avoid copying them. Opening each card by its own id ties the
    // list to the detail answers.
    for (const QVariantList* band : {&bands.live, &bands.upcoming, &bands.past}) {
        const QVariantMap card = band->first().toMap();
        const auto [status, body] = get(QString::fromLatin1(velorin::network::apipath::challenge)
                                            .arg(card.value(QStringLiteral("challengeID")).toInt()));
        QCOMPARE(status, 200);
        const QJsonObject object = velorin::network::JsonReply::parse(body).value(QStringLiteral("challenge")).toObject();
        QCOMPARE(object.value(QStringLiteral("name")).toString(), card.value(QStringLiteral("name")).toString());
        // Filed under the status the detail itself reports. Two challenges with the same status
        // would overwrite each other, and the count of three keys below would not be reached.
        details.insert(object.value(QStringLiteral("status")).toString(),
                       velorin::dadozarev::challenges::detailFrom(object, QDate::currentDate(), {}));
        // The picture's address is a full one; its path is taken because the get helper adds the
        // service's address itself.
        const auto [logoStatus, logo] = get(QUrl(card.value(QStringLiteral("imageUrl")).toString()).path());
        QCOMPARE(logoStatus, 200);
        QVERIFY(!QImage::fromData(logo, "PNG").isNull());
    }
    QCOMPARE(details.keys().size(), 3);
    const velorin::dadozarev::challenges::Detail upcoming = details.value(QStringLiteral("upcoming"));
    QVERIFY(!upcoming.rides.isEmpty());
    // No riders may stand on the board of a challenge that has not begun, although its rides are
    // listed already.
    QVERIFY(upcoming.fastest.value(QStringLiteral("entries")).toList().isEmpty());
    const velorin::dadozarev::challenges::Detail past = details.value(QStringLiteral("past"));
    QVERIFY(past.challenge.value(QStringLiteral("hasBadge")).toBool());
    for (const QVariant& ride : past.rides)
        QVERIFY(ride.toMap().value(QStringLiteral("completed")).toBool());
    const QVariantList fastest = past.fastest.value(QStringLiteral("entries")).toList();
    // More than 20 entries are needed here in their own right, and they also make the step to the
    // eleventh entry below a valid one.
    QVERIFY(fastest.size() > 20);
    // The number of riders is larger than the number of entries, so the answer carries only a part
    // of the board.
    QVERIFY(past.fastest.value(QStringLiteral("riders")).toInt() > fastest.size());
    // The search starts after ten entries, so the rider's own row has to lie beyond the first ten
    // and is not found by luck at the top.
    QVERIFY(std::any_of(fastest.cbegin() + 10, fastest.cend(),
                        [](const QVariant& row) { return row.toMap().value(QStringLiteral("isYou")).toBool(); }));
    QVERIFY(past.distance.value(QStringLiteral("you")).isValid());
}

// Whatever a page shows of a demo ride, on Home, in the news, in a challenge or on the start
// page, is what the program reads from the route the service serves, as the catalogue writes
// it: no page shows a figure of its own for the same ride.
void DemoServiceTest::everyFigureItServesIsItsRoutes()
{
    // The imported routes serve as the measure. They are built once from the service's control
    // files, and each figure on a page is then compared with the text the catalogue would show for
    // the route with that id.
    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    const QByteArray controlFileKey = randomKey();
    DemoService service(controlFileKey);
    QVERIFY(service.listen());
    const velorin::test::ApiPointedAt restore(service);
    VelorinSettings settings;
    velorin::test::DemoRiderAccount account(settings, clock);
    QVERIFY(account.signIn(10000));
    QHash<int, RealLifeVideo> routes;
    // Kept by id, so that a row of any page can be matched by its rideID. The count below fails if
    // the import came back empty or if two routes had one id.
    for (const RealLifeVideo& route : importedRoutes(service, controlFileKey, account, settings, clock,
                                                     environment.cacheHome()))
        routes.insert(route.id(), route);
    QCOMPARE(routes.size(), service.catalogue().size());
    // The catalogue's texts, whose numbers stand right-aligned in their column.
    const velorin::dadozarev::CatalogBackend catalogue(nullptr, nullptr, nullptr, true);
    // The catalogue pads its texts for alignment and the pages do not, so the padding is taken off
    // before texts are compared.
    const auto distanceOf = [&catalogue](const RealLifeVideo& route) { return catalogue.distanceTextFor(route).trimmed(); };
    const auto elevationOf = [&catalogue](const RealLifeVideo& route) { return catalogue.elevationTextFor(route).trimmed(); };
    // Compares the texts and not the numbers behind them, so a difference in rounding or in the
    // unit shows up as well.
    const auto sameFigures = [&](const QVariantMap& row, const RealLifeVideo& route) {
        return row.value(QStringLiteral("distanceText")).toString() == distanceOf(route)
            && row.value(QStringLiteral("elevationText")).toString() == elevationOf(route);
    };

    // The catalogue's ride time: the route's, for a rider the service knows nothing of.
    for (const QJsonValue& entry : service.catalogue()) {
        const QJsonObject ride = entry.toObject();
        const RealLifeVideo route = routes.value(ride.value(QStringLiteral("rideID")).toInt());
        // An average rider: the parameters keep their defaults except for the top speed, which
        // belongs to the route. The estimate covers the route from 0 to its full length at the
        // default power, and its seconds have to equal the catalogue's whole number.
        velorin::util::RideEtaEstimator::RideTimeCalculationParameters average;
        average.maximumSpeed = route.maxSpeed();
        QCOMPARE(ride.value(QStringLiteral("rideData")).toObject().value(QStringLiteral("estimatedRideTime")).toInt(),
                 int(velorin::util::RideEtaEstimator::estimate(
                         route, velorin::model::Course::part(0.0, route.totalDistance()), average,
                         velorin::util::RideEtaEstimator::defaultPower)
                         .count()));
    }

    // Home: the recent rides rode their routes whole; the announced ride is the catalogue's.
    const auto [feedStatus, feedBody] = exchange(service, QString::fromLatin1(velorin::network::apipath::home));
    QCOMPARE(feedStatus, 200);
    const velorin::dadozarev::home::Feed feed
        = velorin::dadozarev::home::feedFrom(velorin::network::HomeReply::parse(feedBody));
    QVERIFY(!feed.recentRides.isEmpty());
    for (const QVariant& ride : feed.recentRides) {
        const QVariantMap row = ride.toMap();
        // The ride's name goes into the message, so a failure in this loop says which row differs.
        QVERIFY2(sameFigures(row, routes.value(row.value(QStringLiteral("rideID")).toInt())),
                 qPrintable(row.value(QStringLiteral("rideName")).toString()));
    }
    for (const QVariant& post : feed.posts) {
        const QVariantMap row = post.toMap();
        // Posts that announce no ride have no route to be compared with.
        if (!row.value(QStringLiteral("isRide")).toBool())
            continue;
        const RealLifeVideo route = routes.value(row.value(QStringLiteral("rideID")).toInt());
        // The subtitle is rebuilt from the route with the program's own joining of facts. Country,
        // distance and climbing have to come in this order.
        QCOMPARE(row.value(QStringLiteral("subtitle")).toString(),
                 velorin::dadozarev::joinedFacts(
                     {route.country(), distanceOf(route), QStringLiteral("%1 climbing").arg(elevationOf(route))}));
    }

    // Each challenge: its rides of the catalogue, and the rider's row on its boards is the sum
    // of the rides the rider has done.
    for (const int id : {DemoService::liveChallengeId, DemoService::upcomingChallengeId, DemoService::pastChallengeId}) {
        const auto [status, body] = exchange(service, QString::fromLatin1(velorin::network::apipath::challenge).arg(id));
        QCOMPARE(status, 200);
        // The lookup hands out the imported routes, and a default one for an id the catalogue
        // lacks. Such a ride is then recognised below by its route not being valid.
        const velorin::dadozarev::challenges::Detail detail = velorin::dadozarev::challenges::detailFrom(
            velorin::network::JsonReply::parse(body).value(QStringLiteral("challenge")).toObject(), QDate::currentDate(),
            [&routes](int rideId) { return routes.value(rideId); });
        // Sums the lengths of the rides marked as completed, in kilometres, and counts them. The
        // sum is held against the rider's row on the board.
        double done = 0.0;
        int doneRides = 0;
        for (const QVariant& ride : detail.rides) {
            const QVariantMap row = ride.toMap();
            const RealLifeVideo route = routes.value(row.value(QStringLiteral("rideID")).toInt());
            // A ride that is not in the catalogue has no route to take figures from. It is left
            // out of the sum too, so the equality below also requires that the rider has not
            // completed it.
            if (!route.isValid())
                continue;
            QVERIFY2(sameFigures(row, route), qPrintable(row.value(QStringLiteral("rideName")).toString()));
            QCOMPARE(row.value(QStringLiteral("rideName")).toString(), route.name());
            QCOMPARE(row.value(QStringLiteral("difficulty")).toInt(), route.difficulty());
            if (row.value(QStringLiteral("completed")).toBool()) {
                done += route.totalDistance() / 1000.0;
                ++doneRides;
            }
        }
        QCOMPARE(detail.challenge.value(QStringLiteral("doneRides")).toInt(), doneRides);
        const QVariant you = detail.distance.value(QStringLiteral("you"));
        // The rider has no row on the boards of a challenge without riders, and then there is
        // nothing to compare.
        if (you.isValid()) {
            QCOMPARE(you.toMap().value(QStringLiteral("rides")).toInt(), doneRides);
            // The sum is formatted once at the end. Adding up the rounded texts of the single
            // rides could differ in the last digit.
            QCOMPARE(you.toMap().value(QStringLiteral("distanceText")).toString(), velorin::dadozarev::distanceText(done));
        }
    }

    // The rider's own recorded rides of a route, which the start page races against, went the
    // route's whole length.
    for (const QVariant& ride : feed.recentRides) {
        const RealLifeVideo route = routes.value(ride.toMap().value(QStringLiteral("rideID")).toInt());
        std::unique_ptr<velorin::network::ActivitiesForRideReply> recorded(
            account.client().retrieveActivitiesForRide(route, route.courses().front(), DemoService::riderId));
        QSignalSpy finished(recorded.get(), &velorin::network::NetworkReply::finished);
        QVERIFY(recorded->isFinished() || finished.wait(10000));
        const std::vector<ActivitySummary> activities = recorded->activities();
        // The rider's ride is found by name, since the list also holds those of others to race
        // against.
        const auto own = std::find_if(activities.begin(), activities.end(), [](const ActivitySummary& activity) {
            return activity.riderName() == QLatin1String(DemoService::riderName);
        });
        QVERIFY2(own != activities.end(), qPrintable(route.name()));
        // Metres turned into the catalogue's form with two decimals: 12345.6 m becomes 12.3456 and
        // then "12.35 km". The recorded ride may thus differ from the route by no more than the
        // rounding hides.
        QCOMPARE(distanceOf(route), QStringLiteral("%1 km").arg(own->endDistance() / 1000.0, 0, 'f', 2));
    }
}

void DemoServiceTest::countsAnUploadedRideWhereverTheRidersRidesCount_data()
{
    // The two gains are what an upload should add to the routes completed and to the rides done of
    // the live challenge.
    QTest::addColumn<int>("rideId");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("completedGain");
    QTest::addColumn<int>("challengeGain");
    // Ride 3 was completed before, so the number of completed routes stays, but the challenge
    // counts it now. Ride 4 is new, which adds one completed route, and it is not in the
    // challenge. A third of ride 4 completes nothing and so adds to neither.
    QTest::newRow("a climb of the live challenge, ridden before") << 3 << true << 0 << 1;
    QTest::newRow("a ride never ridden") << 4 << true << 1 << 0;
    QTest::newRow("part of a ride never ridden") << 4 << false << 0 << 0;
}

// A ride uploaded today counts as the service counts it: its Rings in the rider's total and
// this week's, a whole ride of a route among the routes completed, a challenge's ride among
// its rides done and on its boards, and the ride among the route's recorded rides.
void DemoServiceTest::countsAnUploadedRideWhereverTheRidersRidesCount()
{
    // Takes the figures before and after one upload and compares the differences. Working with
    // differences keeps the test independent of the rides the demo rider starts out with.
    QFETCH(int, rideId);
    QFETCH(bool, whole);
    QFETCH(int, completedGain);
    QFETCH(int, challengeGain);
    velorin::test::TempEnvironment environment;
    DemoService service;
    QVERIFY(service.listen());
    const auto figures = [&service] {
        const auto [status, body] = exchange(service, QString::fromLatin1(velorin::network::apipath::home));
        return velorin::network::HomeReply::parse(body);
    };
    const auto challenge = [&service] {
        const auto [status, body] = exchange(
            service, QString::fromLatin1(velorin::network::apipath::challenge).arg(DemoService::liveChallengeId));
        return velorin::network::JsonReply::parse(body).value(QStringLiteral("challenge")).toObject();
    };
    // Asks the service object directly and not over HTTP. The result -1 means that the catalogue
    // has no such ride, which a real count cannot be.
    const auto completed = [&service, rideId] {
        for (const QJsonValue& entry : service.catalogue()) {
            if (entry.toObject().value(QStringLiteral("rideID")).toInt() == rideId)
                return entry.toObject().value(QStringLiteral("completed")).toInt();
        }
        return -1;
    };
    // Counts the rider's own rows among the ride's recorded rides; rows of other riders are left
    // out, so they cannot hide a missing upload.
    const auto riderRows = [&service, rideId] {
        const QJsonArray rows = service.recordedActivities(QStringLiteral("/api/ride/%1/activities").arg(rideId));
        return int(std::count_if(rows.begin(), rows.end(), [](const QJsonValue& row) {
            return row.toObject().value(QStringLiteral("userID")).toInt() == DemoService::riderId;
        }));
    };
    // All four values are taken before the upload. Asked for later, they would already contain the
    // ride.
    const QJsonObject before = figures();
    const QJsonObject challengeBefore = challenge();
    const int completedBefore = completed();
    const int rowsBefore = riderRows();

    const RealLifeVideo route = DemoService::route(rideId);
    // Part of the ride means its first third, and the climb below is measured over the same
    // stretch, so distance and climb belong together.
    const double end = whole ? route.totalDistance() : route.totalDistance() / 3.0;
    const double climb = route.profile().elevationGainBetween(0.0, end);
    // The ride is dated five past midnight today, which puts it on today's date and so into this
    // week's total and the running challenge. Distance, climb and the 2400 seconds are also the
    // inputs of the Rings worked out further down.
    const QJsonObject sent{{QStringLiteral("userID"), DemoService::riderId},
                           {QStringLiteral("rideID"), rideId},
                           {QStringLiteral("customCourseID"), 0},
                           {QStringLiteral("activityLocalTime"),
                            QDateTime(QDate::currentDate(), QTime(0, 5)).toString(Qt::ISODate)},
                           {QStringLiteral("rideTimeSec"), 2400},
                           {QStringLiteral("startDistance"), 0},
                           {QStringLiteral("rideDistance"), end},
                           {QStringLiteral("fullRide"), whole ? 1 : 0},
                           {QStringLiteral("eleGain"), climb},
                           {QStringLiteral("eleLoss"), 0},
                           {QStringLiteral("avgPwr"), 190},
                           {QStringLiteral("weight"), 72}};
    const auto [saveStatus, saveBody]
        = exchange(service, QString::fromLatin1(velorin::network::apipath::saveActivityMetaData), QJsonDocument(sent).toJson());
    QCOMPARE(saveStatus, 200);
    const int activityId = velorin::network::SaveActivityMetaDataReply::parse(saveBody);
    // Not before its file has come.
    QCOMPARE(figures().value(QStringLiteral("level")), before.value(QStringLiteral("level")));
    // From here on the ride counts: its file has arrived under the id given to its figures.
    QCOMPARE(exchange(service, QString::fromLatin1(velorin::network::apipath::saveActivityFileFit).arg(activityId),
                      QByteArray("fit"), "application/octet-stream")
                 .first,
             200);

    // The expected Rings come from the program's own estimate, fed with the kilometres, climb and
    // seconds that were sent. The service has to arrive at the same whole number.
    const qint64 rings = velorin::dadozarev::wholeRings(velorin::dadozarev::ringsEstimate(end / 1000.0, climb, 0.0, 2400));
    // With 0 Rings the two sums below would hold even if the service ignored the upload.
    QVERIFY(rings > 0);
    const QJsonObject after = figures();
    // A part or key that is absent reads as 0. The Rings check after it would notice, because the
    // value before plus a positive number is expected.
    const auto number = [](const QJsonObject& feed, const char* part, const char* key) {
        return feed.value(QLatin1String(part)).toObject().value(QLatin1String(key)).toInteger();
    };
    QCOMPARE(number(after, "level", "rings"), number(before, "level", "rings") + rings);
    QCOMPARE(number(after, "level", "thisWeek"), number(before, "level", "thisWeek") + rings);
    QCOMPARE(number(after, "explorer", "completed"), number(before, "explorer", "completed") + completedGain);
    QCOMPARE(completed(), completedBefore + completedGain);
    // The new ride has to stand first among the recent ones, found by the id the upload was given.
    QCOMPARE(after.value(QStringLiteral("recentRides")).toArray().first().toObject().value(QStringLiteral("recordID")).toInt(),
             activityId);
    // The stats of the ride say what the feed says.
    const auto [statsStatus, statsBody] = exchange(service, QStringLiteral("/api/user/activity/%1/stats").arg(activityId));
    QCOMPARE(statsStatus, 200);
    const QJsonObject stats = velorin::network::ActivityStatsReply::parse(statsBody);
    QCOMPARE(stats.value(QStringLiteral("rings")).toInteger(), rings);
    // The whole level object is compared, so the uploader's view of the rider's level and the home
    // page's are the same down to each key.
    QCOMPARE(stats.value(QStringLiteral("level")), after.value(QStringLiteral("level")));

    const QJsonObject challengeAfter = challenge();
    QCOMPARE(challengeAfter.value(QStringLiteral("doneRides")).toInt(),
             challengeBefore.value(QStringLiteral("doneRides")).toInt() + challengeGain);
    // The rider's number of rides on the distance board, read from the raw answer. When the board
    // has no such row this is 0.
    const auto riderOnTheBoard = [](const QJsonObject& challenge) {
        return challenge.value(QStringLiteral("leaderboards")).toObject().value(QStringLiteral("distance")).toObject()
            .value(QStringLiteral("you")).toObject().value(QStringLiteral("rides")).toInt();
    };
    QCOMPARE(riderOnTheBoard(challengeAfter), riderOnTheBoard(challengeBefore) + challengeGain);
    // One more row in each of the three cases: a part of a ride is recorded too, even though it
    // completes nothing.
    QCOMPARE(riderRows(), rowsBefore + 1);
}

// A first look at the executable itself, from the printed address to a working consent page. The
// details of the answers are covered by the tests that hold the service in process.
void DemoServiceTest::programPrintsItsAddressAndAnswers()
{
    QProcess program;
    // A failing check returns from the function, and the guard then still stops the program. It is
    // declared after the process, so it runs while the process object exists.
    auto stop = qScopeGuard([&program] { stopProgram(program); });
    const QUrl base = startProgram(program);
    // When no address came, the program's error output becomes the failure's message.
    QVERIFY2(base.isValid(), program.readAllStandardError().constData());
    QCOMPARE(base.host(), QStringLiteral("127.0.0.1"));
    QVERIFY(base.port() > 0);

    QUrl consent = base.resolved(QUrl(QString::fromLatin1(DemoService::authorizationPath)));
    consent.setQuery(QStringLiteral("client_id=c&state=from-the-program&redirect_uri=http://127.0.0.1:40001/"));
    const QUrl target = ScriptedBrowser::followRedirect(consent);
    // The port comes from the redirect address in the request, and nothing listens there: the
    // redirect is read, not followed into the callback.
    QCOMPARE(target.port(), 40001);
    QCOMPARE(QUrlQuery(target).queryItemValue(QStringLiteral("state")), QStringLiteral("from-the-program"));
    QVERIFY(QUrlQuery(target).hasQueryItem(QStringLiteral("code")));
}

void DemoServiceTest::programRefusesATakenPort()
{
    // This listener stays open until the end of the test, so the port is taken for as long as the
    // program tries it.
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    QProcess program;
    program.start(QStringLiteral(VELORINOX_DEMO_SERVICE_PROGRAM),
                  {QStringLiteral("--port"), QString::number(taken.serverPort())});
    // A program that came up after all would go on running, and the wait would fail after 30
    // seconds.
    QVERIFY(program.waitForFinished(30000));
    // A crash also ends the process, and its exit code means nothing. The way it ended is checked
    // before the code is.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardError().contains("Cannot listen"));
}

// The words in the table stand for ports that exist only once the test runs; the test's portOf
// turns them into numbers. An empty variable leaves the environment variable unset.
void DemoServiceTest::startScriptChoosesAFreePortBeforeTheBuild_data()
{
    QTest::addColumn<QString>("kept");        // the port the last run kept: "free", "taken", "held" or none
    QTest::addColumn<QString>("variable");    // VELORINOX_DEMO_SERVICE_PORT: "free", "taken" or unset
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("port");        // what it prints: "kept", "variable" or "another"

    // The ordinary case: the next run gets the same port as the last one.
    QTest::newRow("kept port free") << "free" << QString() << 0 << "kept";
    // Something else listens there: the script takes a free port and keeps it for next time.
    QTest::newRow("kept port taken") << "taken" << QString() << 0 << "another";
    // An outgoing connection's own port: nothing answers there, yet nothing could listen.
    QTest::newRow("kept port held by a connection") << "held" << QString() << 0 << "another";
    // The kept port is taken here on purpose: the variable wins over the port file, so its state
    // must not matter.
    QTest::newRow("asked-for port free") << "taken" << "free" << 0 << "variable";
    // The rider asked for that port: nothing is built, and the message names the variable.
    QTest::newRow("asked-for port taken") << "free" << "taken" << 1 << QString();
}

// Sets up one port of each kind, writes the port file, runs the script with or without the
// variable and judges the printed port. The listeners and the connection stay open throughout,
// since they are what makes the ports taken or held.
void DemoServiceTest::startScriptChoosesAFreePortBeforeTheBuild()
{
    QFETCH(QString, kept);
    QFETCH(QString, variable);
    QFETCH(int, exitCode);
    QFETCH(QString, port);

    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    // A port nobody listens on: had and let go.
    QTcpServer had;
    QVERIFY(had.listen(QHostAddress::LocalHost, 0));
    const quint16 free = had.serverPort();
    had.close();
    QTcpSocket connection;
    // Connects to the listener to obtain an outgoing connection. Its local port was given by the
    // system and belongs to it while the connection lasts.
    connection.connectToHost(QHostAddress::LocalHost, taken.serverPort());
    QVERIFY(connection.waitForConnected(5000));
    const quint16 held = connection.localPort();
    // Any word other than "held" and "taken" gives the free port, so a misspelt word in the table
    // would quietly mean "free".
    const auto portOf = [&](const QString& which) {
        if (which == QLatin1String("held"))
            return held;
        return which == QLatin1String("taken") ? taken.serverPort() : free;
    };

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // In a subfolder, as a build folder would hold it. The folder is created only when there is a
    // kept port to write.
    const QString keptFile = folder.filePath(QStringLiteral("build/demo-service-port"));
    if (!kept.isEmpty()) {
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("build"))));
        QFile file(keptFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(portOf(kept)) + '\n');
    }
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first in each case, so a value from the surrounding shell cannot take the place of
    // an unset one.
    environment.remove(QStringLiteral("VELORINOX_DEMO_SERVICE_PORT"));
    if (!variable.isEmpty())
        environment.insert(QStringLiteral("VELORINOX_DEMO_SERVICE_PORT"), QString::number(portOf(variable)));
    script.setProcessEnvironment(environment);
    script.start(qEnvironmentVariable("VELORINOX_SOURCE_DIR") + QStringLiteral("/scripts/demo-service-port"), {keptFile});
    QVERIFY(script.waitForFinished(30000));
    // Compared before the output is read as a port, because a refusal has no port to offer.
    QCOMPARE(script.exitCode(), exitCode);
    const QString errors = QString::fromUtf8(script.readAllStandardError());
    if (exitCode != 0) {
        QVERIFY2(errors.contains(QLatin1String("VELORINOX_DEMO_SERVICE_PORT")), qPrintable(errors));
        // After a refusal neither the printed port nor the port file has anything to be checked
        // against.
        return;
    }
    const quint16 printed = quint16(script.readAllStandardOutput().trimmed().toUInt());
    if (port == QLatin1String("another")) {
        // Neither port that could not be listened on may come back, and the message in the next
        // check has to tell the rider the number that was chosen instead.
        QVERIFY(printed != taken.serverPort());
        QVERIFY(printed != held);
        QVERIFY2(errors.contains(QString::number(printed)), qPrintable(errors));
        // Free indeed: the demo service could listen there.
        QTcpServer service;
        // Actually listening is the test that counts: a port held by a connection refuses it,
        // though nothing answers there.
        QVERIFY(service.listen(QHostAddress::LocalHost, printed));
    } else {
        QCOMPARE(printed, portOf(port == QLatin1String("kept") ? kept : variable));
    }
    // The next run finds the port kept, unless the rider named one.
    QFile file(keptFile);
    // When the variable named the port, the file's content is left unchecked; the row makes no
    // claim about it.
    if (variable.isEmpty()) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().trimmed().toUInt(), uint(printed));
    }
}

// Two first starts on one machine at once: both chose the same port before their builds, and
// each start's service still comes up, on a port of its own that the next run keeps.
void DemoServiceTest::twoStartsAtOnceBothComeUp()
{
    // Builds two separate build folders whose port files hold the same number, starts both scripts
    // together and then looks at the pair. The port is let go before the scripts run, so either
    // service may get it.
    QTcpServer had;
    QVERIFY(had.listen(QHostAddress::LocalHost, 0));
    const quint16 chosen = had.serverPort();
    had.close();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("VELORINOX_DEMO_SERVICE_PORT"));

    // What belongs to one of the two starts. The service's pid and port stay 0 until its script
    // has printed them.
    struct Start {
        QString keptFile;
        QString log;
        QProcess script;
        bool finished = false;
        pid_t service = 0;
        quint16 port = 0;
    };
    // An array built in place, because a QProcess can be neither copied nor moved, as a growing
    // vector would require.
    std::array<Start, 2> starts;
    // Stops whichever services are known when the test ends, passed or failed. Pid 0 is skipped,
    // and a pid that cannot be signalled is taken as gone. The wait keeps the services from
    // running on after the temporary folder is removed.
    auto stop = qScopeGuard([&starts] {
        for (const Start& start : starts) {
            if (start.service <= 0 || ::kill(start.service, SIGTERM) != 0)
                continue;
            QDeadlineTimer deadline(10000);
            while (::kill(start.service, 0) == 0 && !deadline.hasExpired())
                QThread::msleep(20);
        }
    });
    // Prepares both folders completely before either script starts, so that the starts lie as
    // close together as possible.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Start& start = starts[i];
        const QString build = folder.filePath(QStringLiteral("build-%1").arg(i));
        QVERIFY(QDir().mkpath(build));
        start.keptFile = build + QStringLiteral("/demo-service-port");
        start.log = build + QStringLiteral("/demo-service.log");
        QFile kept(start.keptFile);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write(QByteArray::number(chosen) + '\n');
        // Closing writes the buffered number to disk. The script is another process and would read
        // an empty file before that.
        kept.close();
        start.script.setProcessEnvironment(environment);
    }
    // A loop of its own: start() does not wait for the script, so both run at the same time.
    // Waiting inside this loop would turn the race into two starts one after the other.
    for (Start& start : starts) {
        start.script.start(qEnvironmentVariable("VELORINOX_SOURCE_DIR") + QStringLiteral("/scripts/demo-service-up"),
                           {QStringLiteral(VELORINOX_DEMO_SERVICE_PROGRAM), start.keptFile, start.log});
    }
    // Both services' pids before any check, so that both are stopped whatever a check finds.
    for (Start& start : starts) {
        start.finished = start.script.waitForFinished(60000);
        const QList<QByteArray> printed = start.script.readAllStandardOutput().trimmed().split(' ');
        if (printed.size() == 2) {
            start.service = pid_t(printed.at(0).toInt());
            start.port = quint16(printed.at(1).toUInt());
        }
    }
    for (Start& start : starts) {
        // The checks begin only now, with both pids stored. A failure here returns through the
        // guard, which then knows both services.
        QVERIFY(start.finished);
        QVERIFY2(start.script.exitCode() == 0, start.script.readAllStandardError().constData());
        QVERIFY(start.service > 0);
    }

    // Each on its own port, the chosen one or one after it (another program of this machine may
    // have taken the chosen one too).
    QVERIFY(starts[0].port != starts[1].port);
    // With 40100 chosen, one service would have 40100 and the other 40101. If another program has
    // taken 40100 meanwhile, both lie above it, which this allows.
    QVERIFY(starts[0].port >= chosen && starts[1].port >= chosen);
    for (Start& start : starts) {
        QFile kept(start.keptFile);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The script has to write back the port that was really used. Otherwise the next run would
        // begin with the chosen one, which may belong to the other service.
        QCOMPARE(kept.readAll().trimmed().toUInt(), uint(start.port));
        // Each answers the sign-in of the program built for its port.
        QUrl consent(QStringLiteral("http://127.0.0.1:%1").arg(start.port));
        consent.setPath(QString::fromLatin1(DemoService::authorizationPath));
        consent.setQuery(QStringLiteral("client_id=c&state=s&redirect_uri=http://127.0.0.1:40001/"));
        QCOMPARE(ScriptedBrowser::followRedirect(consent).port(), 40001);
    }
}

// The rider uploads a ride, saves a course, changes a setting and skips a session; the run
// command's next start finds them all, and the totals and this week they came to, unchanged,
// and the log still holds the first start's requests.
void DemoServiceTest::restartedAsTheRunCommandStartsItKeepsWhatTheRiderDid()
{
    // Two starts in one folder with the rider's actions in between. The answers to the same
    // questions are collected just before the first service stops and again after the second has
    // come up, and are compared as text.
    velorin::test::TempEnvironment environment;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RunCommandService first(folder.path());
    QVERIFY(keepAFreePort(first.keptFile));
    QVERIFY2(first.start(), qPrintable(first.error + first.logText()));
    // The program's reading of the home feed at a given address. The address is a parameter
    // because the two starts need not have the same port.
    const auto home = [](const QUrl& base) {
        return velorin::network::HomeReply::parse(exchangeAt(base, QString::fromLatin1(velorin::network::apipath::home)).second);
    };
    // The state before anything is uploaded, needed to show that this week's total has moved at
    // all.
    const QJsonObject before = home(first.base);

    // Ride 4 is uploaded with its own full length and climb, so it counts as a whole ride and not
    // as a part.
    const RealLifeVideo route = DemoService::route(4);
    const QJsonObject sent{{QStringLiteral("userID"), DemoService::riderId},
                           {QStringLiteral("rideID"), 4},
                           {QStringLiteral("customCourseID"), 0},
                           {QStringLiteral("activityLocalTime"),
                            QDateTime(QDate::currentDate(), QTime(0, 5)).toString(Qt::ISODate)},
                           {QStringLiteral("rideTimeSec"), 2400},
                           {QStringLiteral("startDistance"), 0},
                           {QStringLiteral("rideDistance"), route.totalDistance()},
                           {QStringLiteral("fullRide"), 1},
                           {QStringLiteral("eleGain"), route.profile().totalElevationGain()},
                           {QStringLiteral("avgPwr"), 190},
                           {QStringLiteral("weight"), 72}};
    const auto [saveStatus, saveBody] = exchangeAt(
        first.base, QString::fromLatin1(velorin::network::apipath::saveActivityMetaData), QJsonDocument(sent).toJson());
    QCOMPARE(saveStatus, 200);
    const int activityId = velorin::network::SaveActivityMetaDataReply::parse(saveBody);
    const QString fitPath = QString::fromLatin1(velorin::network::apipath::saveActivityFileFit).arg(activityId);
    // The file completes the upload. Its path is kept in a variable because the log is searched
    // for this very request at the end.
    QCOMPARE(exchangeAt(first.base, fitPath, QByteArray("fit bytes"), "application/octet-stream").first, 200);
    const QJsonObject uploaded = home(first.base);
    QCOMPARE(uploaded.value(QStringLiteral("recentRides")).toArray().first().toObject().value(QStringLiteral("recordID")).toInt(),
             activityId);
    // Makes sure there is something to keep. Without a change here, equal answers after the
    // restart would prove nothing about the totals.
    QVERIFY(uploaded.value(QStringLiteral("level")).toObject().value(QStringLiteral("thisWeek")).toInteger()
            > before.value(QStringLiteral("level")).toObject().value(QStringLiteral("thisWeek")).toInteger());

    const QJsonObject course{{QStringLiteral("rideID"), DemoService::rideId},
                             {QStringLiteral("courseName"), QStringLiteral("Kept course")},
                             {QStringLiteral("startDistance"), 100},
                             {QStringLiteral("endDistance"), 900}};
    QCOMPARE(exchangeAt(first.base, QString::fromLatin1(velorin::network::apipath::customCourses),
                        QJsonDocument(course).toJson()).first, 200);
    const QJsonObject sharing{{QStringLiteral("userID"), DemoService::riderId}, {QStringLiteral("activity_sharing"), 1}};
    QCOMPARE(exchangeAt(first.base, QString::fromLatin1(velorin::network::apipath::saveUserInformation),
                        QJsonDocument(sharing).toJson()).first, 200);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The day is part of the address, so the same question can be put to both starts with the same
    // words.
    const QString trainingPath = QString::fromLatin1(velorin::network::apipath::training) + QStringLiteral("?today=") + today;
    // The answer is not looked at here; the same address is asked again below, when the answers of
    // both starts are collected.
    exchangeAt(first.base, trainingPath);
    // A session planned a week on: week 3, a Tuesday, of the plan begun the week before last.
    QCOMPARE(exchangeAt(first.base, QString::fromLatin1(velorin::network::apipath::trainingSessionSkip).arg(32),
                        QJsonDocument(QJsonObject{{QStringLiteral("today"), today}}).toJson()).first, 200);

    // The rider's heart on the first ride and off the second, the bell on the third, and a
    // discarded ride's feedback with a heart on the fifth: its figures without a session, and
    // no file after them.
    const auto flag = [&first](const char* path, int ride, bool on) {
        // The hearts and the bell are sent in one form to two different paths. The bell goes out
        // under the key favoriteFlag as well.
        const QJsonObject body{{QStringLiteral("rideID"), ride}, {QStringLiteral("userID"), DemoService::riderId},
                               {QStringLiteral("favoriteFlag"), on ? 1 : 0}};
        return exchangeAt(first.base, QString::fromLatin1(path), QJsonDocument(body).toJson()).first;
    };
    QCOMPARE(flag(velorin::network::apipath::saveFavorite, 1, true), 200);
    QCOMPARE(flag(velorin::network::apipath::saveFavorite, 2, false), 200);
    QCOMPARE(flag(velorin::network::apipath::saveScheduled, 3, true), 200);
    // Starts from the figures of the uploaded ride and changes what makes it a discarded one:
    // another ride, one minute, not ridden whole, and a rating and a heart along with it.
    QJsonObject feedback = sent;
    feedback.insert(QStringLiteral("rideID"), 5);
    feedback.insert(QStringLiteral("rideTimeSec"), 60);
    feedback.insert(QStringLiteral("fullRide"), 0);
    feedback.insert(QStringLiteral("rideRating"), 4);
    feedback.insert(QStringLiteral("favoriteFlag"), 1);
    QCOMPARE(exchangeAt(first.base, QString::fromLatin1(velorin::network::apipath::saveActivityMetaData),
                        QJsonDocument(feedback).toJson()).first, 200);
    // The catalogue's marks of the first five rides: "F" for a heart, "S" for the bell.
    const auto marks = [](const QByteArray& search) {
        // Turns the answer of the catalogue search into a short line, one word per ride: its
        // number followed by its marks. Ride 1 with a heart gives "1F", ride 3 with the bell "3S"
        // and a ride with neither just its number.
        QStringList shown;
        for (const QJsonValue& ride : QJsonDocument::fromJson(search).array()) {
            const QJsonObject object = ride.toObject();
            if (object.value(QStringLiteral("rideID")).toInt() > 5)
                continue;
            shown.append(QStringLiteral("%1%2%3").arg(object.value(QStringLiteral("rideID")).toInt())
                             .arg(object.value(QStringLiteral("favorite")).toInt() ? QStringLiteral("F") : QString())
                             .arg(object.value(QStringLiteral("scheduled")).toInt() ? QStringLiteral("S") : QString()));
        }
        return shown.join(QLatin1Char(' '));
    };
    const QString search = QString::fromLatin1(velorin::network::apipath::rideSearch);
    // Ride 2 stands without a mark after its heart was taken off, and ride 5 got its heart through
    // the feedback. The same line is expected from the second start.
    QCOMPARE(marks(exchangeAt(first.base, search, QByteArray("{}")).second), QStringLiteral("1F 2 3S 4 5F"));

    // What the pages ask, answered by the first start and by the next one.
    const QStringList asked{QString::fromLatin1(velorin::network::apipath::home),
                            QStringLiteral("/api/customcourse/%1").arg(DemoService::rideId),
                            QStringLiteral("/api/ride/4/activities"),
                            QStringLiteral("/api/user/checkride/5/%1").arg(DemoService::riderId),
                            trainingPath};
    const auto answers = [&asked, &search](const QUrl& base) {
        // The list holds the answers to the asked paths in their order, then the catalogue search,
        // then the sharing setting as a number. The checks below pick them by these positions, so
        // a new question changes the indices.
        QStringList answered;
        for (const QString& path : asked)
            answered.append(QString::fromUtf8(exchangeAt(base, path).second).replace(base.toString(), QStringLiteral("<service>")));
        answered.append(QString::fromUtf8(exchangeAt(base, search, QByteArray("{}")).second)
                            .replace(base.toString(), QStringLiteral("<service>")));
        const QJsonObject account = QJsonDocument::fromJson(exchangeAt(base, QString::fromLatin1(velorin::network::apipath::login),
                                                                       QByteArray("{}")).second).object();
        answered.append(QString::number(account.value(QStringLiteral("user")).toArray().first().toObject()
                                            .value(QStringLiteral("activity_sharing")).toInt()));
        return answered;
    };
    // Collected while the first service still runs, and after the last action, so it is the state
    // the second start has to bring back.
    const QStringList firstAnswers = answers(first.base);
    // Position 1 is the list of custom courses. Seen here, the course is known to have been saved
    // before the restart is judged.
    QVERIFY(firstAnswers.at(1).contains(QLatin1String("Kept course")));
    // The discarded ride leaves nothing to resume.
    QCOMPARE(QJsonDocument::fromJson(firstAnswers.at(3).toUtf8()).object().value(QStringLiteral("Ride")).toArray(),
             QJsonArray());
    QCOMPARE(firstAnswers.last(), QStringLiteral("1"));
    // The first service has to be gone before the next start: both use the same state file, log
    // and kept port.
    first.stop();

    // Made for the same folder, so the script finds the port file of the first start and the
    // service finds its state.
    RunCommandService second(folder.path());
    QVERIFY2(second.start(), qPrintable(second.error + second.logText()));
    const QStringList secondAnswers = answers(second.base);
    for (qsizetype i = 0; i < firstAnswers.size(); ++i)
        QVERIFY2(secondAnswers.at(i) == firstAnswers.at(i),
                 qPrintable(QStringLiteral("%1 was\n%2\nand is\n%3")
                                .arg(i < asked.size()    ? asked.at(i)
                                     : i == asked.size() ? search
                                                         : QStringLiteral("the account"),
                                     firstAnswers.at(i).left(3000), secondAnswers.at(i).left(3000))));

    // Checked apart from the comparison above, so that a search answer which is equal but marks
    // nothing cannot pass.
    QCOMPARE(marks(secondAnswers.at(asked.size()).toUtf8()), QStringLiteral("1F 2 3S 4 5F"));

    // Both starts in the log, the first one's upload among its lines; the second took back the
    // one ride uploaded and the discarded one's feedback.
    const QString log = second.logText();
    // One address line for each start: the second start adds to the log and does not begin it
    // anew.
    QCOMPARE(log.count(QLatin1String("VELORINOX_API_URL=")), 2);
    QVERIFY2(log.contains(QLatin1String("(uploaded rides taken back: 1, feedback of discarded rides: 1)")),
             qPrintable(log));
    // The request was made to the first service. Finding it through the second one's log shows
    // that the earlier lines are still there.
    QVERIFY2(log.contains(QStringLiteral("POST ") + fitPath + QStringLiteral(" 200")), qPrintable(log));
}

// Each row is the content of a state file and the ending under which it is to be set aside.
// Unreadable content and content of an unknown version get different endings.
void DemoServiceTest::startsAsNewBesideAStateFileItCannotRead_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("setAsideAs");
    // Broken off in the middle of a key, so it is not valid JSON. The two rows after it are valid
    // JSON of the wrong shape: a list where an object is expected, and a text where the uploads
    // should be a list.
    QTest::newRow("cut short") << QByteArray(R"({"version":1,"uploads":[{"activityID":70001,"metaD)") << "damaged";
    QTest::newRow("no object") << QByteArray("[70001]") << "damaged";
    QTest::newRow("another shape") << QByteArray(R"({"version":1,"uploads":"none"})") << "damaged";
    // The only row whose ending differs: the version is judged by itself, and the file counts as
    // one of another kind and not as a damaged one.
    QTest::newRow("unknown version") << QByteArray(R"({"version":2,"uploads":[]})") << "unknown-version";
    // Whole but for the id of an upload, which is one of the rider's rides from before.
    QTest::newRow("an id of the service's own")
        << QByteArray(R"({"version":1,"uploads":[{"activityID":9001,"metaData":{"userID":1001,"rideID":2},"fit":""}],)"
                      R"("nextActivityID":70002,"savedCourses":[],"nextCourseID":6001,"preDownloads":[],)"
                      R"("nextDownloadID":701,"training":{"defaultEnrolmentMade":false,"userPlanID":501,)"
                      R"("sessionStates":{},"sessionRides":{}}})")
        << "damaged";
}

// The service never refuses to start over its own file: it names the file in its log, sets it
// aside whole and answers as a new service.
void DemoServiceTest::startsAsNewBesideAStateFileItCannotRead()
{
    // Writes the unreadable state before the first start, then compares the running service with a
    // fresh one and looks for the file under its new name.
    QFETCH(QByteArray, kept);
    QFETCH(QString, setAsideAs);
    velorin::test::TempEnvironment environment;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RunCommandService service(folder.path());
    QVERIFY(keepAFreePort(service.keptFile));
    {
        // The inner block closes the file before the service starts, so the content is on disk
        // when it is read.
        QFile state(service.stateFile);
        QVERIFY(state.open(QIODevice::WriteOnly));
        state.write(kept);
    }
    QVERIFY2(service.start(), qPrintable(service.error + service.logText()));

    // The ending is added to the full name: demo-service-state.json becomes
    // demo-service-state.json.damaged, for example.
    const QString aside = service.stateFile + QLatin1Char('.') + setAsideAs;
    const QString log = service.logText();
    QVERIFY2(log.contains(service.stateFile) && log.contains(aside), qPrintable(log));
    // Byte for byte the same, so nothing of the rider's file is lost by setting it aside, not even
    // what follows the place where reading failed.
    QCOMPARE(fileBytes(aside), kept);
    const QJsonObject home = velorin::network::HomeReply::parse(
        exchangeAt(service.base, QString::fromLatin1(velorin::network::apipath::home)).second);
    // A service made in this process without a state gives the expected values, so they need not
    // be written down here.
    const QJsonObject fresh = DemoService().homeFeed().value(QStringLiteral("home")).toObject();
    QCOMPARE(home.value(QStringLiteral("level")), fresh.value(QStringLiteral("level")));
    QCOMPARE(home.value(QStringLiteral("recentRides")).toArray().size(),
             fresh.value(QStringLiteral("recentRides")).toArray().size());
}

// Puts the settings page's download and decoding test in front of the running executable. The
// services object is filled by hand with the two functions the dialog needs, and both share the
// server list of this function.
void DemoServiceTest::videoSettingsTestRunsAgainstTheProgram()
{
    velorin::test::TempEnvironment environment;
    QProcess program;
    // Passes the program's error output on to the test's own, so it can be read beside a failure.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto stop = qScopeGuard([&program] { stopProgram(program); });
    const QUrl base = startProgram(program);
    QVERIFY(base.isValid());
    const velorin::test::ApiPointedAt restore(base);

    // The services as the program fills them: the service's server list, fetched once.
    VelorinSettings settings;
    const velorin::services::FullUserProfile rider;
    velorin::network::VelorinApiClient client(
        false, settings, [&rider]() -> const velorin::services::FullUserProfile& { return rider; }, nullptr,
        velorin::util::time::currentClock(), QStringLiteral("DemoKeyForTestOnly"));
    // The functions below capture this list by reference. It is declared before the dialog and so
    // is still there when the dialog goes.
    std::vector<velorin::model::DownloadTestServer> servers;
    velorin::dadozarev::BackendServices services;
    services.settings = &settings;
    services.requestDownloadServers = [&client, &servers](QObject* context, std::function<void(bool)> done) {
        velorin::network::DownloadsServerReply* reply = client.retrieveDownloadServers();
        // The list is filled before done is called, because done lets the dialog go on and look
        // servers up. The reply is given to deleteLater since it is still emitting this very
        // signal.
        QObject::connect(reply, &velorin::network::NetworkReply::finished, context, [reply, &servers, done] {
            servers = reply->servers();
            reply->deleteLater();
            done(!servers.empty());
        });
    };
    // As the program looks a region's server up: its own, else the first.
    services.downloadServer = [&servers](int regionId) {
        for (const velorin::model::DownloadTestServer& server : servers) {
            if (int(server.region()) == regionId)
                return server;
        }
        // With no servers known a default one is returned, so the caller gets an object in each
        // case.
        return servers.empty() ? velorin::model::DownloadTestServer() : servers.front();
    };

    // Declared after the services, the client and the list, so it is destroyed before the things
    // it uses.
    velorin::dadozarev::DownloadTestDialogBackend dialog(services);
    dialog.startTest();
    // Two real downloads of the test file and a real decoding of the generated video.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.startButtonEnabled(), 90000);
    // The start button comes back when the test is over, whatever its result. The accept button
    // being usable is what shows that it succeeded, and the message gives both status texts if it
    // did not.
    QVERIFY2(dialog.okButtonEnabled(), qPrintable(dialog.currentSpeedText() + " / " + dialog.decodingStatusText()));
    QCOMPARE(servers.size(), std::size_t(2));
    QCOMPARE(servers.front().baseUrl(), base);
    // Both regions measured: the service stands for each.
    QVERIFY2(dialog.europeSpeedText().endsWith(QLatin1String(" kb/s")), qPrintable(dialog.europeSpeedText()));
    QVERIFY2(dialog.northAmericaSpeedText().endsWith(QLatin1String(" kb/s")), qPrintable(dialog.northAmericaSpeedText()));
    // Both regions are served by the same program, so either may come out faster. The test takes
    // the winner from the text and expects the saved region to match it.
    const bool europeBest = dialog.bestDownloadRegionText().startsWith(QLatin1String("<b>Europe @ "));
    QVERIFY2(europeBest || dialog.bestDownloadRegionText().startsWith(QLatin1String("<b>North America @ ")),
             qPrintable(dialog.bestDownloadRegionText()));
    QCOMPARE(dialog.decodingStatusText(), QStringLiteral("Ready"));
    dialog.acceptDialog();
    // Nothing is read from the settings before acceptDialog, which is the step that has to store
    // the region.
    QCOMPARE(settings.downloadRegion(), velorin::model::DownloadRegion(europeBest ? DemoService::downloadTestRegion
                                                                                : DemoService::secondDownloadTestRegion));
}

void DemoServiceTest::makesEachVideoOnceAndStreamsItInSegments()
{
    // From the making of a video file to its streaming: the file is made and probed, made again
    // without effect, then served by range with its hash list, and finally made anew because its
    // picture changed. Later parts use the file the earlier ones left in the folder.
    DemoRig demo;
    QVERIFY(demo.listening);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Every ride has a video; six of them show a few minutes of road at a riding pace.
    const std::vector<velorin::demo::DemoVideo> videos = DemoService::videos();
    QCOMPARE(qsizetype(videos.size()), DemoService().catalogue().size());
    // The speeds of 5 to 15 metres per second are 18 to 54 km/h, and each of the counted videos
    // has to last at least two minutes.
    QVERIFY(std::count_if(videos.begin(), videos.end(), [](const velorin::demo::DemoVideo& video) {
                return video.seconds >= 120 && video.metresPerSecond > 5.0 && video.metresPerSecond < 15.0;
            }) >= 6);
    // The first ride's picture, cut to three seconds so the test stays short.
    velorin::demo::DemoVideo clip = videos.front();
    QCOMPARE(clip.rideId, DemoService::rideId);
    // The clip keeps its ride and file name, so the service still takes the short file for the
    // first ride's video.
    clip.seconds = 3;
    QString log;
    QTextStream logStream(&log);
    // The log is collected in a string and shown when making the video fails.
    QVERIFY2(velorin::demo::makeDemoVideos({clip}, folder.path(), 2, logStream), qPrintable(log));
    const QString path = QDir(folder.path()).filePath(clip.fileName);
    QFile made(path);
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray video = made.readAll();
    // Remembered for the second run, which must leave the time of the file as it is.
    const QDateTime madeAt = QFileInfo(path).lastModified();

    // A real video of the frame rate the catalogue gives, three seconds long.
    const VideoInformation probed = velorin::video::probeVideoFile(QUrl::fromLocalFile(path));
    QCOMPARE(probed.frameRate(), double(velorin::demo::demoVideoFrameRate));
    // Three seconds times the frame rate, give or take two frames, which leaves room for how the
    // frames are counted at the ends of a file.
    QVERIFY2(std::abs(probed.frameCount() - 3 * velorin::demo::demoVideoFrameRate) <= 2,
             qPrintable(QString::number(probed.frameCount())));
    // No partial file may stay beside the finished one.
    QVERIFY(QFileInfo(path + QStringLiteral(".part")).exists() == false);

    // Made once: a second run leaves it alone; another picture is made again.
    QVERIFY(velorin::demo::makeDemoVideos({clip}, folder.path(), 2, logStream));
    QCOMPARE(QFileInfo(path).lastModified(), madeAt);
    // With the time and the size unchanged the second run did not write the file again.
    QCOMPARE(QFileInfo(path).size(), qint64(video.size()));

    DemoService& service = demo.service;
    velorin::network::VelorinApiClient& client = demo.client;
    // Asks the service where a video can be streamed from, as the player would. The size, codec
    // and rates in the request only fill the description; the file id and the region come from the
    // demo.
    const auto locate = [&client](int videoFileId) {
        std::unique_ptr<velorin::network::VideoFileReply> reply(client.retrieveVideoFilesForVideo(
            VideoInformation::fromVideoFile(videoFileId, 1280, QStringLiteral("h264"), 25.0, 4000, 0, 100),
            velorin::model::DownloadRegion(DemoService::downloadTestRegion)));
        QSignalSpy finished(reply.get(), &velorin::network::NetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(10000);
        return reply->videoInformation();
    };
    // Taken from the catalogue before the folder is set, so the id is known even while there is no
    // file to stream.
    const int videoFileId = service.catalogue().first().toObject().value(QStringLiteral("videoFiles")).toArray()
                                .first().toObject().value(QStringLiteral("fileID")).toInt();
    // Without the folder there is nothing to stream.
    QVERIFY(!locate(videoFileId).url().isValid());

    service.setVideoFolder(folder.path());
    // The entry is read again after the folder has been set, because its size comes from the file
    // that is now there.
    const QJsonObject listed
        = service.catalogue().first().toObject().value(QStringLiteral("videoFiles")).toArray().first().toObject();
    // The catalogue gives sizes in thousands of bytes, rounded down: 1234567 bytes are listed as
    // 1234.
    QCOMPARE(listed.value(QStringLiteral("size")).toInteger(), qint64(video.size() / 1000));
    const VideoInformation located = locate(videoFileId);
    QCOMPARE(located.url().host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(located.url().port(), int(service.port()));

    // The segments the player asks for, by range, and the list it checks them against.
    QNetworkAccessManager manager;
    // An empty range asks for the whole file; otherwise the header is passed on as written.
    const auto get = [&manager](const QUrl& url, const QByteArray& range) {
        QNetworkRequest request(url);
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        if (!waitForReply(reply.get(), 10000))
            return std::pair<int, QByteArray>{0, {}};
        return std::pair<int, QByteArray>{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                          reply->readAll()};
    };
    const qint64 half = video.size() / 2;
    // A range without an end reaches to the last byte. With 1001 bytes half is 500, and the answer
    // has to be the 501 bytes from position 500 on.
    const auto [rangeStatus, tail] = get(located.url(), QStringLiteral("bytes=%1-").arg(half).toLatin1());
    // 206 is the status for a part of a file. A plain 200 would mean the range was ignored and the
    // whole file sent.
    QCOMPARE(rangeStatus, 206);
    QCOMPARE(tail, video.mid(half));
    const auto [hashStatus, hashDocument] = get(located.hashFileUrl(), {});
    QCOMPARE(hashStatus, 200);
    velorin::network::NetworkAccessManager checkerNetwork(nullptr, demo.clock);
    velorin::video::VideoSegmentHashChecker checker(&checkerNetwork, nullptr, demo.clock);
    QVERIFY(checker.loadHashes(hashDocument));
    // Rounds up, so a last segment that is not full has a hash too. With segments of 1000 bytes,
    // 2000 bytes give 2 hashes and 2001 bytes give 3.
    QCOMPARE(checker.hashCount(), int((video.size() + DemoService::videoSegmentBytes - 1) / DemoService::videoSegmentBytes));
    QVERIFY(checker.checkSegment(0, video.left(DemoService::videoSegmentBytes)));
    // The same segment cut to 100 bytes must fail, which shows that the checker compares the
    // content and does not accept just anything.
    QVERIFY(!checker.checkSegment(0, video.left(100)));

    // Only the catalogue's videos are served, never another file of the folder or beyond.
    QFile other(QDir(folder.path()).filePath(QStringLiteral("other.mp4")));
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("x") == 1);
    // The file has to be on disk before it is asked for: the refusal should come from its name,
    // not from its absence.
    other.close();
    for (const QString& path : {QStringLiteral("/videos/other.mp4"), QStringLiteral("/videos/../videos/other.mp4"),
                                QStringLiteral("/videos/velorinox-demo-ride-2.mp4")})
        QCOMPARE(get(service.baseUrl().resolved(QUrl(path)), {}).first, 404);

    // A changed picture is made again.
    const auto frames = [&path] { return velorin::video::probeVideoFile(QUrl::fromLocalFile(path)).frameCount(); };
    velorin::demo::DemoVideo shorter = clip;
    // The ride and the file name stay the same and only the length changes, so the same file has
    // to be replaced.
    shorter.seconds = 1;
    QVERIFY(velorin::demo::makeDemoVideos({shorter}, folder.path(), 2, logStream));
    // One second of video, again with two frames to spare. The file of three seconds would be far
    // above this.
    QVERIFY2(frames() <= velorin::demo::demoVideoFrameRate + 2, qPrintable(QString::number(frames())));
    QVERIFY(velorin::demo::makeDemoVideos({clip}, folder.path(), 2, logStream));
    QVERIFY2(frames() >= 3 * velorin::demo::demoVideoFrameRate - 2, qPrintable(QString::number(frames())));
    // A folder that cannot be made is a failure the log names.
    log.clear();
    // The path is that of the video file itself, so a folder inside it cannot be created.
    QVERIFY(!velorin::demo::makeDemoVideos({clip}, path + QStringLiteral("/inside"), 2, logStream));
    QVERIFY2(log.contains(QStringLiteral("Cannot make the video folder")), qPrintable(log));
}

// Adds a download, finds it in the list and removes it again, asking the service for the list
// after each step.
void DemoServiceTest::keepsTheRidesTheRiderPreDownloads()
{
    DemoRig demo;
    QVERIFY(demo.listening);
    const DemoService& service = demo.service;
    velorin::network::VelorinApiClient& client = demo.client;
    // Demands success as well as an end, unlike the helper of the same name in the courses test,
    // so a refused change fails at once.
    const auto finish = [](velorin::network::NetworkReply* reply) {
        QSignalSpy finished(reply, &velorin::network::NetworkReply::finished);
        return (reply->isFinished() || finished.wait(10000)) && reply->isSuccessStatus();
    };
    // A failed request also gives an empty list. The step in between, where one download is
    // expected, shows that the list can be read.
    const auto listed = [&] {
        std::unique_ptr<velorin::network::DownloadsReply> reply(client.requestPreDownloads());
        return finish(reply.get()) ? reply->preDownloads() : std::vector<velorin::model::PreDownload>{};
    };
    QVERIFY(listed().empty());
    // The fifth ride and not the first, so an answer that always named the first ride would be
    // noticed.
    const QJsonObject ride = service.catalogue().at(4).toObject();
    const int videoFileId
        = ride.value(QStringLiteral("videoFiles")).toArray().first().toObject().value(QStringLiteral("fileID")).toInt();
    std::unique_ptr<velorin::network::NetworkReply> added(client.addDownload(videoFileId));
    QVERIFY(finish(added.get()));
    const std::vector<velorin::model::PreDownload> kept = listed();
    QCOMPARE(kept.size(), std::size_t(1));
    // The request named a video file only; the service has to find the ride it belongs to.
    QCOMPARE(kept.front().rideId(), ride.value(QStringLiteral("rideID")).toInt());
    QCOMPARE(kept.front().videoFileId(), videoFileId);
    // The entry carries the id of this installation's settings, which tells on which computer the
    // ride is kept.
    QCOMPARE(kept.front().computerId(), demo.settings.clientId());
    // The removal goes by the entry's own id from the list and not by the ride or the video file.
    std::unique_ptr<velorin::network::NetworkReply> removed(client.removeDownload(kept.front().downloadedRideId()));
    QVERIFY(finish(removed.get()));
    QVERIFY(listed().empty());
}

// Asks for each ride of the catalogue in turn, because the rides without points matter too: they
// have to answer successfully with an empty list.
void DemoServiceTest::listsThePointsOfInterestOfItsRide()
{
    DemoRig demo;
    QVERIFY(demo.listening);
    const DemoService& service = demo.service;
    velorin::network::VelorinApiClient& client = demo.client;
    std::map<int, std::vector<velorin::model::PointOfInterest>> points;
    for (const QJsonValue& entry : service.catalogue()) {
        const int id = entry.toObject().value(QStringLiteral("rideID")).toInt();
        // The request needs a route with the right id. A flat profile of two points over 100
        // metres is enough for the rest.
        const RealLifeVideo route = velorin::test::routeWithProfile({ProfileEntry(0.0, 0.0, 0.0), ProfileEntry(100.0, 0.0, 0.0)}, id);
        std::unique_ptr<velorin::network::PoiReply> reply(client.requestPoisForRide(route));
        QSignalSpy finished(reply.get(), &velorin::network::NetworkReply::finished);
        QVERIFY(reply->isFinished() || finished.wait(10000));
        QVERIFY2(reply->isSuccessStatus(), qPrintable(QString::number(id)));
        // Only rides that have points get an entry, so the size of the map is the number of such
        // rides.
        if (!reply->pointsOfInterest().empty())
            points[id] = reply->pointsOfInterest();
    }
    // One ride has them, of every kind the ride screen tells apart, in order along the road.
    QCOMPARE(points.size(), std::size_t(1));
    // A set, so several points of one kind count once and the final number is that of the kinds.
    QSet<int> types;
    // Starting at 0 and asking for more each time means that no point may lie at the very start,
    // and that two points at one distance would fail.
    double previous = 0.0;
    for (const velorin::model::PointOfInterest& point : points.begin()->second) {
        types.insert(point.type());
        QVERIFY(point.distance() > previous);
        previous = point.distance();
        QVERIFY(!point.title().isEmpty() && !point.text().isEmpty());
    }
    // Exactly four kinds: leaving one out of the demo fails this, and so does adding a fifth.
    QCOMPARE(types.size(), 4);
}

// Supplies the main function with an application object, which event loops, timers and network
// requests need. The generated file included after it is necessary because the class with Q_OBJECT
// is declared in this source file and not in a header.
QTEST_MAIN(DemoServiceTest)
#include "tst_demoservice.moc"
