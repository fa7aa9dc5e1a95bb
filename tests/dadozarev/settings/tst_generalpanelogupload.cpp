/*
 * Runs GeneralPaneBackend against a fake HTTP service, with real log files on disk, and checks
 * what it sends, signals and shows. An upload posts the list of files to get links, puts one file
 * to each link, then posts a note to support; saving writes a zip to the desktop instead. A new
 * home and backend are built before every test or data row, and the tests change the fake
 * service's routes before they start an upload. Results are read from three places: the arguments
 * of uploadFinished, the status text, and the requests the service recorded. The subject, body and
 * link parsing tests call static or free functions and need no requests.
 */
#include "core/loguploader.h"
#include "core/webendpoints.h"
#include "dadozarev/common/linkopener.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "tests/support/logcapture.h"
#include "tests/support/panehome.h"
#include "tests/support/signalorder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <memory>
#include <utility>

using velorin::dadozarev::GeneralPaneBackend;
using velorin::dadozarev::LinkOpener;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::PaneHome;
using velorin::test::SignalOrder;
namespace apipath = velorin::network::apipath;

namespace {

// The two texts differ in length, 14 and 16 bytes, so both the size in the link request and the
// body of a PUT tell which file was meant.
const QByteArray mainLog = "main log line\n";
const QByteArray sensorLog = "sensor log line\n";
// Both paths come from the endpoint header, so the fake service's routes follow a change made
// there.
const QString linksPath = QString::fromLatin1(apipath::logUploadLinks);
const QString notePath = QString::fromLatin1(apipath::supportNote);

// A body that is not a JSON object yields an empty object, so a wrong request shows up as a failed
// comparison of empty values and not as a crash.
QJsonObject jsonOf(const HttpRequestRecord& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each data row, so helpers
// have to stay outside that section. A slot ending in _data fills the table for the slot of the
// same name.
class GeneralPaneLogUploadTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void uploadGoesToTheLinksAndTellsSupport();
    void linkReplies_data();
    void linkReplies();
    void noteSubject_data();
    void noteSubject();
    void noteBody_data();
    void noteBody();
    void noNoteWithoutAUserName();
    void failedNoteIsOnlyLogged();
    void savingEndsBeforeTheCallReturns();
    void savedBundleIsShownOnceWithoutAFileManager_data();
    void savedBundleIsShownOnceWithoutAFileManager();
    void requestsWhileBusyAreIgnored();
    void linkReaderKeepsTheTextsInOrder_data();
    void linkReaderKeepsTheTextsInOrder();

private:
    // Serves one PUT address per file on the fake service and accepts what is put there.
    void serveUploadLinks(int count);
    bool waitForEnd(QSignalSpy& finished);

    // The home is declared before the backend and so destroyed after it, since the backend is
    // built from the home's services.
    std::unique_ptr<PaneHome> m_home;
    std::unique_ptr<GeneralPaneBackend> m_backend;
};

// A failed QVERIFY here returns from init, and Qt Test then does not run the test function on a
// half-built home.
void GeneralPaneLogUploadTest::init()
{
    m_home = std::make_unique<PaneHome>();
    QVERIFY(m_home->isValid());
    const QString logFolder = m_home->environment.documents() + QStringLiteral("/Velo-Rin");
    QVERIFY(QDir().mkpath(logFolder));
    // The main log is written first, yet the upload test expects sensor.log first, so the order of
    // the upload does not follow the order of creation.
    for (const auto& [name, content] : {std::pair{QStringLiteral("velorinox.log"), mainLog},
                                        std::pair{QStringLiteral("sensor.log"), sensorLog}}) {
        // The file is closed when the loop body ends, which puts its content on disk before the
        // backend exists.
        QFile file(logFolder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Support is told of an upload only for a rider it can name. noNoteWithoutAUserName replaces
    // this one with an empty profile.
    m_home->putRider(PaneHome::accountOf(42), QStringLiteral("rider@example.org"));
    // By default the note is accepted; failedNoteIsOnlyLogged routes the same path to a 500.
    m_home->account.api().route("POST", notePath, HttpReply::withStatus(200));
    // Built last, so that the files, the rider and the route are in place before the backend first
    // runs.
    m_backend = std::make_unique<GeneralPaneBackend>(m_home->services());
}

// The backend goes first because it works with services the home supplied. The resets are explicit
// since the test object itself outlives the single tests.
void GeneralPaneLogUploadTest::cleanup()
{
    m_backend.reset();
    m_home.reset();
}

// For a count of 2 the links are /bucket/1 and /bucket/2, in that order. linkReplies and
// requestsWhileBusyAreIgnored use the same two paths, so they can replace the link reply and keep
// the PUT routes made here.
void GeneralPaneLogUploadTest::serveUploadLinks(int count)
{
    QJsonArray urls;
    for (int i = 1; i <= count; ++i) {
        const QString path = QStringLiteral("/bucket/%1").arg(i);
        urls.append(QJsonObject{{QStringLiteral("url"), m_home->account.api().url(path).toString()}});
        m_home->account.api().route("PUT", path, HttpReply::withStatus(200));
    }
    m_home->account.api().route("POST", linksPath,
                                HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("urls"), urls}})));
}

// The count is read first because wait() looks for a new emission and would time out if the upload
// had already ended. It needs a spy that has seen no earlier upload: a second signal makes the
// result false.
bool GeneralPaneLogUploadTest::waitForEnd(QSignalSpy& finished)
{
    return finished.count() == 1 || (finished.wait(10000) && finished.count() == 1);
}

void GeneralPaneLogUploadTest::uploadGoesToTheLinksAndTellsSupport()
{
    serveUploadLinks(2);
    QSignalSpy finished(m_backend.get(), &GeneralPaneBackend::uploadFinished);
    // The padding and the inner line break are there for the note: its subject folds them to
    // single spaces, while its body trims the ends and keeps the break.
    m_backend->uploadLogs(QStringLiteral("  Video stutters\n on climbs  "));
    // No event loop has run yet, so the busy state and the first status text must be set within
    // the call itself.
    QVERIFY(m_backend->uploadInProgress());
    QVERIFY(m_backend->uploadStatusText().startsWith(QStringLiteral("Uploading logs…")));
    QVERIFY(waitForEnd(finished));

    const QString summary = QStringLiteral("Logs uploaded successfully. Support will be in touch.");
    // The signal carries the success flag first and the text for the rider second.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toString(), summary);
    // The description is said to be sent once support has taken the note that carries it.
    QTRY_COMPARE(m_backend->uploadStatusText(),
                 QStringLiteral("Logs uploaded — your problem description was sent with them.\n") + summary);
    QVERIFY(!m_backend->uploadInProgress());

    // value(0) gives an empty record when no request came, so the comparisons below fail cleanly
    // where at(0) would assert.
    const QJsonObject linkRequest = jsonOf(m_home->account.api().requests("POST", linksPath).value(0));
    // The expected name goes through the uploader's own cleaning, which lets the test hold on a
    // machine of whatever name.
    QCOMPARE(linkRequest.value(QStringLiteral("host")).toString(),
             velorin::util::LogUploader::sanitizeName(QSysInfo::machineHostName()));
    // With the texts above the sizes are 16 for sensor.log and 14 for velorinox.log. The array
    // comparison fixes the order of the files as well.
    QCOMPARE(linkRequest.value(QStringLiteral("files")).toArray(),
             QJsonArray({QJsonObject{{"name", "sensor.log"}, {"size", sensorLog.size()}},
                         QJsonObject{{"name", "velorinox.log"}, {"size", mainLog.size()}}}));

    // Every file goes as it is, in the order of the links.
    const QList<HttpRequestRecord> puts = m_home->account.api().requests("PUT", QStringLiteral("/bucket/1"))
        + m_home->account.api().requests("PUT", QStringLiteral("/bucket/2"));
    // The list was joined by path, not by time of arrival, so index 0 is the first link and index
    // 1 the second. The size check also returns before at() could go out of range.
    QCOMPARE(puts.size(), 2);
    QCOMPARE(puts.at(0).body, sensorLog);
    QCOMPARE(puts.at(1).body, mainLog);
    for (const HttpRequestRecord& put : puts)
        QCOMPARE(put.header("content-type"), QByteArray("application/octet-stream"));

    // The note is sent before the rider hears the result.
    QTRY_COMPARE(m_home->account.api().requests("POST", notePath).size(), 1);
    const QList<HttpRequestRecord> notes = m_home->account.api().requests("POST", notePath);
    // The line break and the double spacing of the typed text are gone here, while the body
    // checked next still has "stutters\n on".
    QCOMPARE(jsonOf(notes.at(0)).value(QStringLiteral("subject")).toString(),
             QStringLiteral("log upload — Video stutters on climbs"));
    QVERIFY(jsonOf(notes.at(0)).value(QStringLiteral("body")).toString().contains(
        QStringLiteral("----- Issue described by the user -----\nVideo stutters\n on climbs\n")));
    QCOMPARE(notes.at(0).header("x-velorinox-api-key"), QByteArray(velorin::test::AccountFixture::apiKey));
}

// The failure column holds just the part that follows "Log upload failed: ", and only its
// beginning, as the message goes on with where the logs were kept.
void GeneralPaneLogUploadTest::linkReplies_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("failure");

    // The links are relative because this function runs before init: there is no m_home yet, and
    // so no service address to put in front of them.
    const auto links = [](const QJsonArray& urls) {
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("urls"), urls}}));
    };
    // Three entries with one empty leave two links for two files, so the upload goes through.
    // Counting the empty one would shift the files onto the wrong links.
    QTest::newRow("an empty url entry is left out")
        << links({QJsonObject{{"url", ""}}, QJsonObject{{"url", "/bucket/1"}}, QJsonObject{{"url", "/bucket/2"}}})
        << true << QString();
    // The reply is valid JSON without the expected key; the next row has the key with a value of
    // the wrong type. Both end in the same message.
    QTest::newRow("no urls") << HttpReply::json(QByteArray("{\"links\": []}")) << false
                             << "could not get upload links from Velorinox (no links in the reply)";
    QTest::newRow("urls not an array") << HttpReply::json(QByteArray("{\"urls\": \"x\"}")) << false
                                       << "could not get upload links from Velorinox (no links in the reply)";
    QTest::newRow("forbidden") << HttpReply::withStatus(403) << false
                               << "could not get upload links from Velorinox (HTTP 403)";
    HttpReply dropped;
    dropped.drop = true;
    // Without a status the network layer's own words name the failure.
    QTest::newRow("no status") << dropped << false << "could not get upload links from Velorinox (";
    // Too few links refuse the whole upload: 1 of 2 is reported as a failure to get links, not as
    // a partly finished upload.
    QTest::newRow("one link for two files") << links({QJsonObject{{"url", "/bucket/1"}}}) << false
                                            << "could not get upload links from Velorinox (1 of 2)";
}

void GeneralPaneLogUploadTest::linkReplies()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, success);
    QFETCH(QString, failure);
    serveUploadLinks(2);
    // Relative links become the fake service's.
    QByteArray body = reply.body;
    // Turns "/bucket/1" into the service's address followed by /bucket/1. The search includes the
    // opening quote, so a body without such a link, like the 403 one, passes through unchanged.
    body.replace("\"/bucket/", "\"" + m_home->account.api().url(QString()).toString().toUtf8() + "/bucket/");
    reply.body = body;
    // Replaces the link reply from serveUploadLinks, which was called for its PUT routes.
    m_home->account.api().route("POST", linksPath, reply);

    QSignalSpy finished(m_backend.get(), &GeneralPaneBackend::uploadFinished);
    m_backend->uploadLogs();
    QVERIFY(waitForEnd(finished));
    QCOMPARE(finished.at(0).at(0).toBool(), success);
    if (!success) {
        QVERIFY2(finished.at(0).at(1).toString().startsWith(QStringLiteral("Log upload failed: ") + failure),
                 qPrintable(finished.at(0).at(1).toString()));
        // Guards the dropped reply: having no HTTP status must not be told to the rider as status
        // 0.
        QVERIFY(!finished.at(0).at(1).toString().contains(QStringLiteral("(HTTP 0")));
        // The logs were kept for the rider to send.
        QVERIFY(finished.at(0).at(1).toString().contains(m_home->environment.desktop()));
    }
}

void GeneralPaneLogUploadTest::noteSubject_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("subject");

    // The closing b marks the sixtieth character, so a cut one place too early would lose it and
    // show up in the comparison.
    const QString sixty = QString(59, QLatin1Char('a')) + QLatin1Char('b');
    // White space alone counts as no description, so the subject ends without a dash. The same
    // goes for the empty text in the next row.
    QTest::newRow("blank") << QStringLiteral("  \n ") << true << "log upload";
    QTest::newRow("failed, blank") << QString() << false << "log upload FAILED";
    QTest::newRow("collapsed") << QStringLiteral(" one\n\ntwo\tthree ") << true << "log upload — one two three";
    QTest::newRow("sixty stand whole") << sixty << false << "log upload FAILED — " + sixty;
    // Sixty-one characters keep the first sixty and gain an ellipsis in place of the c; exactly
    // sixty, in the row before, gain nothing.
    QTest::newRow("sixty-one are cut") << sixty + QLatin1Char('c') << true << "log upload — " + sixty + "…";
    // The raw text has 2 + 30 + 3 + 29 = 64 characters, but 30 + 1 + 29 = 60 after folding. It
    // stands whole because the length is measured after the white space is folded.
    QTest::newRow("sixty after collapsing") << QStringLiteral("  ") + QString(30, 'x') + QStringLiteral("   ")
                                                   + QString(29, 'y')
                                            << true << "log upload — " + QString(30, 'x') + " " + QString(29, 'y');
}

void GeneralPaneLogUploadTest::noteSubject()
{
    QFETCH(QString, description);
    QFETCH(bool, success);
    // QTEST compares the result with the column of the given name in the current row.
    QTEST(GeneralPaneBackend::supportNoteSubject(description, success), "subject");
}

// An empty error stands for a successful upload, and an empty bundle for a local copy that could
// not be written, so the two columns select among three openings of the note.
void GeneralPaneLogUploadTest::noteBody_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("body");

    // This closing block is the same in every row; %1 takes the trimmed description or the words
    // that replace a missing one.
    const QString issue = QStringLiteral("----- Issue described by the user -----\n%1\n"
                                         "---------------------------------------\n");
    const QString failed = QStringLiteral("The rider tried to upload their logs, but the upload to Wasabi FAILED -- "
                                          "usually an antivirus or network filter on their side blocking our log "
                                          "storage.\n\nError: 0 of 2 file(s) uploaded. x\n\n");
    // The ends are trimmed but the line break stays, unlike in the subject, so support reads the
    // text as the rider laid it out.
    QTest::newRow("uploaded")
        << QString() << QString() << QStringLiteral(" slow\nvideo ")
        << QStringLiteral("Uploaded 2 log file(s) to Wasabi -- check the velorinlogs bucket under their user folder.\n\n")
               + issue.arg(QStringLiteral("slow\nvideo"));
    QTest::newRow("failed without a copy")
        << QStringLiteral("0 of 2 file(s) uploaded. x") << QString() << QString()
        << failed
               + QStringLiteral("The app could not save a local copy either -- ask them to zip the log files in "
                                "Documents\\Velo-Rin and email them.\n\n")
               + issue.arg(QStringLiteral("(the user did not provide a description)"));
    QTest::newRow("failed with a copy")
        << QStringLiteral("0 of 2 file(s) uploaded. x") << QStringLiteral("/home/r/Desktop/b.zip") << QStringLiteral("x")
        << failed + QStringLiteral("The app saved a copy on their computer instead:\n/home/r/Desktop/b.zip\nAsk them to "
                                   "email that zip file to ")
               + velorin::util::LogUploader::supportAddress() + QStringLiteral(".\n\n") + issue.arg(QStringLiteral("x"));
}

void GeneralPaneLogUploadTest::noteBody()
{
    QFETCH(QString, error);
    QFETCH(QString, bundle);
    QFETCH(QString, description);
    // The count 2 shows in the "uploaded" row as "Uploaded 2 log file(s)". In the failed rows the
    // "0 of 2" comes from the error text.
    QTEST(GeneralPaneBackend::supportNoteBody(2, description, error, bundle), "body");
}

void GeneralPaneLogUploadTest::noNoteWithoutAUserName()
{
    serveUploadLinks(2);
    // The rider changes after init has built the backend, so the test relies on the backend
    // looking at the account when it uploads and not when it is made.
    m_home->putRider(velorin::services::ApiUserProfile(), QString());
    QSignalSpy finished(m_backend.get(), &GeneralPaneBackend::uploadFinished);
    m_backend->uploadLogs(QStringLiteral("help"));
    QVERIFY(waitForEnd(finished));
    QVERIFY(finished.at(0).at(0).toBool());
    // The files still go out; a missing rider costs the note alone.
    QCOMPARE(m_home->account.api().requests("POST", linksPath).size(), 1);
    QVERIFY(m_home->account.api().requests("POST", notePath).isEmpty());
    // The description went nowhere, and the rider hears so.
    QCOMPARE(m_backend->uploadStatusText(), QStringLiteral("Logs uploaded successfully. Support will be in touch.\n"
                                                           "Your problem description could not be sent with them."));
}

void GeneralPaneLogUploadTest::failedNoteIsOnlyLogged()
{
    serveUploadLinks(2);
    m_home->account.api().route("POST", notePath, HttpReply::withStatus(500));
    // Capturing starts before the upload, so the warning cannot slip by before the test listens.
    LogCapture log;
    QSignalSpy finished(m_backend.get(), &GeneralPaneBackend::uploadFinished);
    m_backend->uploadLogs();
    QVERIFY(waitForEnd(finished));
    QVERIFY(finished.at(0).at(0).toBool());
    QCOMPARE(m_backend->uploadStatusText(), QStringLiteral("Logs uploaded successfully. Support will be in touch."));
    // The answer to the note may come after uploadFinished, hence the retry. Exactly one line must
    // match.
    QTRY_VERIFY(log.messages(QtWarningMsg, QStringLiteral("velorinox.network"))
                    .filter(QStringLiteral("Log upload: support notification failed (HTTP 500 ):"))
                    .size()
                == 1);
    // Checked a second time now that the failure is known to have been handled: without a
    // description, nothing of the rider's was lost and the text stays as it was.
    QCOMPARE(m_backend->uploadStatusText(), QStringLiteral("Logs uploaded successfully. Support will be in touch."));

    // With a description the note carried, the rider hears that it did not go.
    m_backend->uploadLogs(QStringLiteral("help"));
    // waitForEnd cannot be used here, because the spy still holds the first upload's signal and
    // its count would reach 2.
    QVERIFY(finished.wait(10000));
    QTRY_COMPARE(m_backend->uploadStatusText(), QStringLiteral("Logs uploaded successfully. Support will be in touch.\n"
                                                               "Your problem description could not be sent with them."));
    QVERIFY(!m_backend->uploadStatusText().contains(QStringLiteral("was sent")));
}

void GeneralPaneLogUploadTest::savingEndsBeforeTheCallReturns()
{
    SignalOrder announced(m_backend.get());
    QSignalSpy finished(m_backend.get(), &GeneralPaneBackend::uploadFinished);
    m_backend->saveLogsToFile(QStringLiteral("saved"));
    // The event loop has not run since the call, so a save that finished later would leave the
    // count at 0.
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toBool());
    QVERIFY(!m_backend->uploadInProgress());
    QCOMPARE(m_backend->uploadStatusText(), finished.at(0).at(1).toString());
    // Busy is raised first and lowered last, with the final text set in between. A listener that
    // reacts to the end of the work therefore finds the result already in the status text.
    QCOMPARE(announced.take(), QStringList({"uploadInProgressChanged", "uploadStatusTextChanged",
                                            "uploadStatusTextChanged", "uploadInProgressChanged"}));
    const QStringList bundles = QDir(m_home->environment.desktop()).entryList({QStringLiteral("Velorinox-logs-*.zip")});
    QCOMPARE(bundles.size(), 1);
    // Saving is local in full: neither links are asked for nor support told.
    QVERIFY(m_home->account.api().requests().isEmpty());
}

void GeneralPaneLogUploadTest::savedBundleIsShownOnceWithoutAFileManager_data()
{
    // The value is what the openBrowser callback returns, that is, whether the folder could be
    // shown.
    QTest::addColumn<bool>("fileManagerOpens");
    QTest::newRow("a file manager shows the folder") << true;
    QTest::newRow("nothing can show the folder") << false;
}

// The box and the pane's status line already name the bundle's path: a folder the desktop
// could not show must not bring a third notice of it over the pane.
void GeneralPaneLogUploadTest::savedBundleIsShownOnceWithoutAFileManager()
{
    QFETCH(bool, fileManagerOpens);
    QList<QUrl> handedOn;
    velorin::dadozarev::BackendServices services = m_home->services();
    // The list is captured by reference, so these services must not open an address after this
    // function has returned.
    services.openBrowser = [&handedOn, fileManagerOpens](const QUrl& url) {
        handedOn.append(url);
        return fileManagerOpens;
    };
    // Installed before the save, because LinkOpener is set through static calls and the address it
    // could not open is read from it afterwards.
    LinkOpener::install(services, {});
    m_backend = std::make_unique<GeneralPaneBackend>(services);
    QSignalSpy finished(m_backend.get(), &GeneralPaneBackend::uploadFinished);
    m_backend->saveLogsToFile(QString());
    LinkOpener opener;
    // Read before clearUnopened wipes it. The static state is put back ahead of the checks, since
    // a failing QCOMPARE returns at once and would leave it for the next row.
    const QString unopened = opener.unopenedAddress();
    LinkOpener::clearUnopened();
    LinkOpener::uninstall();

    QCOMPARE(finished.count(), 1);
    // The folder is handed on once, not the zip, whether or not it could be shown.
    QCOMPARE(handedOn, QList<QUrl>{QUrl::fromLocalFile(m_home->environment.desktop())});
    QVERIFY(finished.at(0).at(1).toString().contains(m_home->environment.desktop()));
    QCOMPARE(unopened, QString());
}

void GeneralPaneLogUploadTest::requestsWhileBusyAreIgnored()
{
    serveUploadLinks(2);
    // The same two links as in serveUploadLinks, built again because the reply that carries them
    // has to be held back.
    const QJsonArray urls{QJsonObject{{"url", m_home->account.api().url(QStringLiteral("/bucket/1")).toString()}},
                          QJsonObject{{"url", m_home->account.api().url(QStringLiteral("/bucket/2")).toString()}}};
    HttpReply held = HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("urls"), urls}}));
    held.held = true;
    m_home->account.api().route("POST", linksPath, held);

    QSignalSpy finished(m_backend.get(), &GeneralPaneBackend::uploadFinished);
    m_backend->uploadLogs();
    // Waits until the link request has reached the service, so the calls below surely come in the
    // middle of an upload.
    QTRY_COMPARE(m_home->account.api().heldReplyCount(), 1);
    // Created after the upload began, so that its opening signals are not recorded and an empty
    // list means the two further calls announced nothing.
    SignalOrder announced(m_backend.get());
    m_backend->uploadLogs(QStringLiteral("again"));
    m_backend->saveLogsToFile();
    QVERIFY(announced.take().isEmpty());
    QCOMPARE(finished.count(), 0);
    QVERIFY(QDir(m_home->environment.desktop()).entryList({QStringLiteral("*.zip")}).isEmpty());

    m_home->account.api().releaseHeldReplies();
    QVERIFY(waitForEnd(finished));
    QVERIFY(finished.at(0).at(0).toBool());
    // Still one request after the end: the second upload was dropped, not queued for later.
    QCOMPARE(m_home->account.api().requests("POST", linksPath).size(), 1);
}

void GeneralPaneLogUploadTest::linkReaderKeepsTheTextsInOrder_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("two") << QByteArray(R"({"urls":[{"url":"https://a/1"},{"url":"https://a/2"}]})")
                         << QStringList{"https://a/1", "https://a/2"};
    // Of five entries just the last survives: the first is empty, 3 is no object, 7 is no text,
    // and "link" is the wrong key. That "u" is kept shows the reader does not check whether a text
    // is a valid address.
    QTest::newRow("empty and odd entries") << QByteArray(R"({"urls":[{"url":""},3,{"url":7},{"link":"x"},{"url":"u"}]})")
                                           << QStringList{"u"};
    // A list at the top level has no "urls" to read, so it gives no links even though its entry
    // looks right. Text that is not JSON and an empty body end the same way.
    QTest::newRow("no object") << QByteArray(R"([{"url":"u"}])") << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void GeneralPaneLogUploadTest::linkReaderKeepsTheTextsInOrder()
{
    QFETCH(QByteArray, body);
    QTEST(velorin::util::uploadLinksFromReply(body), "links");
}

// Creates a QCoreApplication, which gives the requests and timed waits an event loop without
// needing a display.
QTEST_GUILESS_MAIN(GeneralPaneLogUploadTest)
#include "tst_generalpanelogupload.moc"
