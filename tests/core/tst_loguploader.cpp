/*
 * Runs LogUploader against a local HTTP server, a temporary home and a manual clock, and checks
 * what is sent, what the user is told and which bundle is left on disk. A test writes files with
 * logFile(), installs callbacks with provideLinks(), connects the signals with finish() and only
 * then starts an upload or a save. The callbacks and signals fill the member lists, which the test
 * compares afterwards. init() builds this state afresh for each test or data row, and cleanup()
 * takes it down.
 */
#include "core/appidentity.h"
#include "core/errorreporting.h"
#include "core/loguploader.h"
#include "core/webendpoints.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <optional>

using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::LogUploader;
namespace util = velorin::util;

namespace {

// Runs unzip on a saved bundle, waits at most 30 seconds and returns its standard output. When
// asked for, the exit code is -1 after a crash, so a crash cannot pass for unzip's own 0.
QByteArray run(const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("unzip"), arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

const QString support = QStringLiteral("support@velorin.invalid");

} // namespace

class LogUploaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void uploadsEveryFile_data();
    void uploadsEveryFile();
    void oneFailedFileSavesABundle();
    void linkProviderFailures_data();
    void linkProviderFailures();
    void fileWithoutAValidLinkFailsAlone();
    void uploadsOnlyToTheWebOrTheServicesOwnHost_data();
    void uploadsOnlyToTheWebOrTheServicesOwnHost();
    void stalledUploadEnds();
    void nothingToUpload_data();
    void nothingToUpload();
    void savesABundleOnRequest_data();
    void savesABundleOnRequest();
    void cannotSaveWithoutLogs();
    void sanitizesNames_data();
    void sanitizesNames();

private:
    QString logFile(const QString& name, const QByteArray& content);
    // Links into the fake server, one per file, each with a signature in its query.
    void provideLinks(LogUploader& uploader, std::optional<int> count = {}, const QString& error = {});
    void finish(LogUploader& uploader);

    // Optional, so that init() can build a new temporary home for each run and cleanup() can end
    // it before the next.
    std::optional<TempEnvironment> m_environment;
    std::optional<util::time::ClockOverride> m_clockOverride;
    ManualClock m_clock;
    FakeHttpServer* m_server = nullptr;
    QList<QJsonObject> m_events;
    QStringList m_revealed;
    QList<int> m_progress;
    QList<QPair<bool, QString>> m_finished;
    QJsonArray m_requestedFiles;
    QString m_requestedHost;
    // One entry for each call of uploadReporter, flattened to four strings: files uploaded,
    // description, status text, bundle path.
    QList<QStringList> m_reports;
};

// The version set here is the one savesABundleOnRequest() expects in the bundle's description.txt.
void LogUploaderTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Velorinox"));
    QCoreApplication::setApplicationVersion(QStringLiteral("8.0.1.300"));
}

void LogUploaderTest::init()
{
    m_environment.emplace();
    m_clockOverride.emplace(m_clock);
    util::detail::resetErrorPipeline();
    m_events.clear();
    util::addLogEntrySink(0, [this](const QJsonObject& event) { m_events.append(event); });
    m_server = new FakeHttpServer(this);
    // Listening comes first, since the base address exported next is read from the running server.
    QVERIFY(m_server->listen());
    // The links point at the service's own host, the one plain http may go to.
    qputenv(velorin::network::apiBaseOverrideVariable, m_server->url().toString().toUtf8());
    // Answers requests that have no route of their own: 200 for a PUT, 404 for the rest. A test
    // therefore only routes the uploads that should go wrong.
    m_server->setFallback([](const velorin::test::HttpRequestRecord& request) {
        return request.method == "PUT" ? HttpReply::withStatus(200) : HttpReply::withStatus(404);
    });
    m_revealed.clear();
    m_progress.clear();
    m_finished.clear();
    m_requestedFiles = {};
    m_requestedHost.clear();
    m_reports.clear();
}

void LogUploaderTest::cleanup()
{
    qunsetenv(velorin::network::apiBaseOverrideVariable);
    delete m_server;
    util::detail::resetErrorPipeline();
    m_clockOverride.reset();
    m_environment.reset();
}

// Writes into the folder of the temporary home where LogUploader looks for logs and returns the
// full path, which uploadsEveryFile() needs to set file times.
QString LogUploaderTest::logFile(const QString& name, const QByteArray& content)
{
    return m_environment->writeFile(QStringLiteral("home/Documents/Velo-Rin/") + name, content);
}

void LogUploaderTest::provideLinks(LogUploader& uploader, std::optional<int> count, const QString& error)
{
    // Answers within the call itself. With no count it gives one link per file; a count of 2 for
    // three files gives two, which is how a short answer is made. count and error are captured by
    // value because the callback runs after provideLinks() has returned.
    uploader.uploadLinkProvider = [this, count, error](const QString& host, const QJsonArray& files,
                                                       const LogUploader::UploadLinksReply& reply) {
        m_requestedHost = host;
        m_requestedFiles = files;
        QStringList links;
        for (int i = 0; i < count.value_or(int(files.size())); ++i) {
            const QString name = files.at(i).toObject().value("name").toString();
            // Both signature values contain the word secret, so one search of the summary finds
            // either of them.
            links.append(m_server->url("/bucket/" + name + "?X-Amz-Signature=topsecret&sig=alsosecret").toString());
        }
        reply(links, error);
    };
    uploader.uploadReporter = [this](int succeeded, const QString& description, const QString& status,
                                     const QString& bundle) {
        m_reports.append({QString::number(succeeded), description, status, bundle});
    };
    uploader.showInFileManager = [this](const QString& path) { m_revealed.append(path); };
}

// Must run before the upload or save starts: some calls emit finished() before they return, and a
// later connection would miss it.
void LogUploaderTest::finish(LogUploader& uploader)
{
    connect(&uploader, &LogUploader::progress, this, [this](int percent) { m_progress.append(percent); });
    connect(&uploader, &LogUploader::finished, this,
            [this](bool success, const QString& summary) { m_finished.append({success, summary}); });
}

void LogUploaderTest::uploadsEveryFile_data()
{
    QTest::addColumn<QString>("user");
    QTest::newRow("signed in") << "Anna Rider";
    QTest::newRow("nobody signed in") << "";
}

void LogUploaderTest::uploadsEveryFile()
{
    QFETCH(QString, user);
    logFile("velorinox.log", "live log\n");
    logFile("velorinox_1.log.gz", QByteArray(5000, 'z'));
    logFile("sensor.log", "frames\n");
    logFile("notes.txt", "not a log");
    // Five crash dumps: only the newest is sent, last.
    for (int i = 1; i <= 5; ++i) {
        // Names and times run in opposite directions: for i = 1 the date in the name ends in 05
        // and the file is 9 days old, for i = 5 it ends in 01 and the file is 5 days old. Picking
        // the newest by name would therefore send dump1 instead of dump5.
        const QString dump = logFile(QStringLiteral("velorinox_crash_2026010%1.dmp").arg(6 - i), "dump" + QByteArray::number(i));
        QFile file(dump);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(i - 10), QFileDevice::FileModificationTime));
    }

    LogUploader uploader;
    provideLinks(uploader);
    finish(uploader);
    uploader.uploadLogs(42, user, "video stutters");
    // The upload is asynchronous; QTRY_COMPARE runs the event loop until finished() arrives or its
    // time is up.
    QTRY_COMPARE(m_finished.size(), 1);

    QCOMPARE(m_finished.first(), qMakePair(true, QStringLiteral("Logs uploaded successfully. Support will be in touch.")));
    QCOMPARE(m_progress.last(), 100);
    // Progress may repeat a value but must not fall; the message lists the values seen.
    QVERIFY2(std::is_sorted(m_progress.begin(), m_progress.end()), qPrintable(QString::number(m_progress.size()) + ": " + QStringList([&] { QStringList l; for (int p : m_progress) l << QString::number(p); return l; }()).join(",")));
    // 100 is kept for the end: the value before the last may be 99 at most.
    QVERIFY(m_progress.size() == 1 || m_progress.at(m_progress.size() - 2) <= 99);

    // notes.txt and the four older dumps are missing from the list. The same list serves the link
    // request and the uploads, so both must keep this order.
    const QStringList names{"sensor.log", "velorinox.log", "velorinox_1.log.gz", "velorinox_crash_20260101.dmp"};
    QCOMPARE(m_requestedFiles.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(m_requestedFiles.at(i).toObject().value("name").toString(), names.at(i));
    QCOMPARE(m_requestedFiles.at(2).toObject().value("size").toInt(), 5000);
    // The host name goes through sanitizeName() before the provider gets it, unlike the one in the
    // bundle's description.
    QCOMPARE(m_requestedHost, LogUploader::sanitizeName(QSysInfo::machineHostName()));

    const auto puts = m_server->requests();
    QCOMPARE(puts.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(puts.at(i).method, QByteArray("PUT"));
        QCOMPARE(puts.at(i).path, "/bucket/" + names.at(i));
        QCOMPARE(puts.at(i).query.queryItemValue("X-Amz-Signature"), QStringLiteral("topsecret"));
        QCOMPARE(puts.at(i).header("content-type"), QByteArray("application/octet-stream"));
        QVERIFY(!puts.at(i).hasHeader("authorization"));
    }
    QCOMPARE(puts.at(1).body, QByteArray("live log\n"));
    // The content shows that the modification time chose the dump, not the date in its name.
    QCOMPARE(puts.at(3).body, QByteArray("dump5"));
    QVERIFY(m_revealed.isEmpty());

    // Without a user neither an event nor a report is made. With one, a full success is reported
    // with the count 4 and empty status and bundle fields.
    if (user.isEmpty()) {
        QVERIFY(m_events.isEmpty());
        QVERIFY(m_reports.isEmpty());
    } else {
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.first().value("logEntry").toString(), QStringLiteral("User Anna Rider uploaded logs to Wasabi"));
        QCOMPARE(m_reports, (QList<QStringList>{{"4", "video stutters", "", ""}}));
    }
}

void LogUploaderTest::oneFailedFileSavesABundle()
{
    logFile("sensor.log", "frames\n");
    logFile("velorinox.log", "live log\n");
    logFile("velorinox_1.log.gz", "older\n");
    // This route takes the place of the fallback for one path, so the other two uploads still get
    // 200.
    m_server->route("PUT", "/bucket/velorinox.log", HttpReply::withStatus(500, "broken"));

    LogUploader uploader;
    provideLinks(uploader);
    finish(uploader);
    uploader.uploadLogs(42, "anna@example.org", "no power readings");
    QTRY_COMPARE(m_finished.size(), 1);

    // One request per file: the failure neither stops the files after it nor causes a second try.
    QCOMPARE(m_server->requests().size(), 3);
    const QString bundle = m_revealed.value(0);
    QVERIFY(bundle.startsWith(m_environment->desktop() + "/Velorinox-logs-"));
    QVERIFY(bundle.endsWith(".zip"));
    const auto [success, summary] = m_finished.first();
    QVERIFY(!success);
    const QString prefix = "Log upload partially failed (2 of 3 succeeded): velorinox.log: ";
    QVERIFY2(summary.startsWith(prefix), qPrintable(summary));
    QVERIFY2(summary.endsWith("\n\nA copy of your logs was saved to:\n" + bundle + "\n\nPlease email that file to "
                              + support + "."),
             qPrintable(summary));
    // Qt's network error texts can quote the whole URL, and the link's query holds the signature
    // values.
    QVERIFY2(!summary.contains("secret"), qPrintable(summary));

    int exitCode = -1;
    const QByteArray test = run({"-t", bundle}, &exitCode);
    QVERIFY2(exitCode == 0, test.constData());
    // The bundle holds all three logs, also the two that were uploaded, with the description
    // first.
    QCOMPARE(run({"-Z1", bundle}), QByteArray("description.txt\nsensor.log\nvelorinox.log\nvelorinox_1.log.gz\n"));
    QCOMPARE(run({"-p", bundle, "velorinox.log"}), QByteArray("live log\n"));

    // The rider's label reaches the service only redacted.
    QCOMPARE(m_events.size(), 1);
    const QString event = m_events.first().value("logEntry").toString();
    QVERIFY2(event.startsWith("User ***@*** log upload FAILED (2 of 3 succeeded): velorinox.log: "), qPrintable(event));
    QCOMPARE(m_reports.size(), 1);
    QCOMPARE(m_reports.first().value(0), QStringLiteral("2"));
    QVERIFY(m_reports.first().value(2).startsWith("2 of 3 file(s) uploaded. velorinox.log: "));
    QCOMPARE(m_reports.first().value(3), bundle);
}

void LogUploaderTest::linkProviderFailures_data()
{
    QTest::addColumn<bool>("installProvider");
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("copySaved");
    // The error text decides even though all three links come with it.
    QTest::newRow("error text") << true << 3 << "HTTP 500"
                                << "Log upload failed: could not get upload links from Velorinox (HTTP 500)" << true;
    // Two links for three files fail the whole upload; the two are not used.
    QTest::newRow("too few links") << true << 2 << ""
                                   << "Log upload failed: could not get upload links from Velorinox (2 of 3)" << true;
    // The 0 has no effect here, because the provider is removed after provideLinks().
    QTest::newRow("no provider") << false << 0 << "" << "Log upload failed: no upload URL provider" << true;
    // The copy cannot be written either: the rider reads why the upload failed and is
    // promised no copy.
    QTest::newRow("error text, no copy saved")
        << true << 3 << "HTTP 500" << "Log upload failed: could not get upload links from Velorinox (HTTP 500)"
        << false;
}

void LogUploaderTest::linkProviderFailures()
{
    QFETCH(bool, installProvider);
    QFETCH(int, links);
    QFETCH(QString, error);
    QFETCH(QString, reason);
    QFETCH(bool, copySaved);
    logFile("velorinox.log", "a");
    logFile("velorinox_1.log.gz", "b");
    logFile("sensor.log", "c");
    if (!copySaved) {
        // A folder where the copy's file would go.
        const QDateTime now = velorin::util::time::toDateTime(m_clock.now()).toLocalTime();
        // The bundle's name carries the manual clock's time to the second, so its path is known
        // beforehand. A folder of that name keeps a file from being written there.
        QVERIFY(QDir().mkpath(m_environment->desktop() + "/Velorinox-logs-" + now.toString("yyyy-MM-dd_HHmmss")
                              + ".zip"));
    }

    LogUploader uploader;
    provideLinks(uploader, links, error);
    if (!installProvider)
        uploader.uploadLinkProvider = nullptr;
    finish(uploader);
    uploader.uploadLogs(1, QString(), QString());
    QTRY_COMPARE(m_finished.size(), 1);

    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(m_revealed.size(), copySaved ? 1 : 0);
    QCOMPARE(m_finished.first().first, false);
    if (copySaved)
        QCOMPARE(m_finished.first().second, reason + "\n\nA copy of your logs was saved to:\n" + m_revealed.first()
                                                + "\n\nPlease email that file to " + support + ".");
    else
        QCOMPARE(m_finished.first().second, reason);
    // Even an upload that never starts reports 100, and just once.
    QCOMPARE(m_progress, QList<int>{100});
}

void LogUploaderTest::fileWithoutAValidLinkFailsAlone()
{
    logFile("sensor.log", "c");
    logFile("velorinox.log", "a");
    LogUploader uploader;
    provideLinks(uploader);
    // Links are matched to files by position: the malformed first one belongs to sensor.log, the
    // second to velorinox.log.
    uploader.uploadLinkProvider = [this](const QString&, const QJsonArray&, const LogUploader::UploadLinksReply& reply) {
        reply({"http://exa mple.invalid/%%", m_server->url("/bucket/velorinox.log").toString()}, QString());
    };
    finish(uploader);
    uploader.uploadLogs(1, QString(), QString());
    QTRY_COMPARE(m_finished.size(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QVERIFY2(m_finished.first().second.startsWith("Log upload partially failed (1 of 2 succeeded): sensor.log: no upload link\n\n"),
             qPrintable(m_finished.first().second));
}

void LogUploaderTest::uploadsOnlyToTheWebOrTheServicesOwnHost_data()
{
    // The data function runs before init(), when neither the server nor the temporary home exists.
    // The words own and file are therefore turned into real links in the test itself.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("uploaded");

    // The placeholder stands for a file under the test's own home.
    QTest::newRow("the service's own host") << QStringLiteral("own") << true;
    QTest::newRow("a file of the rider's") << QStringLiteral("file") << false;
    // Plain http is refused for a foreign host although the same scheme is accepted for the
    // service's own.
    QTest::newRow("plain http elsewhere") << QStringLiteral("http://other-host.invalid/bucket/sensor.log") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("data") << QStringLiteral("data:text/plain,x") << false;
    QTest::newRow("relative") << QStringLiteral("../hostile/relative") << false;
}

void LogUploaderTest::uploadsOnlyToTheWebOrTheServicesOwnHost()
{
    QFETCH(QString, link);
    QFETCH(bool, uploaded);
    logFile("sensor.log", "frames");
    // QNetworkAccessManager can put to a file: URL, so an accepted file link would create this
    // file.
    const QString written = m_environment->filePath(QStringLiteral("written-by-the-upload.log"));
    if (link == QLatin1String("own"))
        link = m_server->url("/bucket/sensor.log").toString();
    else if (link == QLatin1String("file"))
        link = QUrl::fromLocalFile(written).toString();
    LogUploader uploader;
    provideLinks(uploader);
    uploader.uploadLinkProvider = [link](const QString&, const QJsonArray&, const LogUploader::UploadLinksReply& reply) {
        reply({link}, QString());
    };
    finish(uploader);
    uploader.uploadLogs(1, QString(), QString());
    QTRY_COMPARE(m_finished.size(), 1);

    QVERIFY(!QFile::exists(written));
    // For a refused link the server must see nothing. A link to another host would not reach this
    // server anyway, so the summary further down is what tells a refusal from a failed transfer.
    QCOMPARE(m_server->requests().size(), uploaded ? 1 : 0);
    QCOMPARE(m_finished.first().first, uploaded);
    // The rider hears why, and gets the bundle to send instead.
    if (!uploaded)
        QVERIFY2(m_finished.first().second.startsWith("Log upload failed: sensor.log: upload link refused\n\n"),
                 qPrintable(m_finished.first().second));
}

void LogUploaderTest::stalledUploadEnds()
{
    logFile("sensor.log", "c");
    logFile("velorinox.log", "a");
    // The reply never completes, so only the 300 ms transfer timeout can end this upload.
    HttpReply hanging;
    hanging.hang = true;
    m_server->route("PUT", "/bucket/sensor.log", hanging);
    LogUploader uploader;
    uploader.setTransferTimeoutMs(300);
    provideLinks(uploader);
    finish(uploader);
    uploader.uploadLogs(1, QString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(m_finished.size(), 1, 10000);
    // The file after the stalled one is still sent.
    QCOMPARE(m_server->requests().size(), 2);
    QVERIFY2(m_finished.first().second.startsWith("Log upload partially failed (1 of 2 succeeded): sensor.log: "),
             qPrintable(m_finished.first().second));
}

void LogUploaderTest::nothingToUpload_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("no folder") << false;
    QTest::newRow("no log files") << true;
}

void LogUploaderTest::nothingToUpload()
{
    QFETCH(bool, folderExists);
    const QString folder = velorin::config::documentsFolder();
    // Writing the file also creates the folder, so this row gets past the check for the directory.
    if (folderExists)
        logFile("notes.txt", "not a log");
    LogUploader uploader;
    provideLinks(uploader);
    finish(uploader);
    uploader.uploadLogs(1, "Anna", QString());
    // Compared without waiting: with nothing to send, finished() must come before uploadLogs()
    // returns.
    QCOMPARE(m_finished.size(), 1);
    const QString expected = folderExists ? "No log files found in " + folder : "Log directory not found at " + folder;
    QCOMPARE(m_finished.first(), qMakePair(false, expected));
    QVERIFY(m_revealed.isEmpty());
    QVERIFY(m_events.isEmpty());
}

void LogUploaderTest::savesABundleOnRequest_data()
{
    QTest::addColumn<QString>("desktopState");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("description");
    // Holds %1 and %2 for the host and system names, which differ between machines and are filled
    // in by the test.
    QTest::addColumn<QString>("expectedTail");
    QTest::newRow("desktop present") << "present" << "Anna" << "line one\nline two"
                                     << "User: Anna\nHost: %1\nOS: %2\n\nProblem description:\nline one\nline two\n";
    QTest::newRow("desktop missing is created") << "missing" << "" << ""
                                                << "User: (not logged in)\nHost: %1\nOS: %2\n\nProblem description:\n(none provided)\n";
    QTest::newRow("desktop blocked: home folder") << "blocked" << "" << "x"
                                                  << "User: (not logged in)\nHost: %1\nOS: %2\n\nProblem description:\nx\n";
}

void LogUploaderTest::savesABundleOnRequest()
{
    QFETCH(QString, desktopState);
    QFETCH(QString, user);
    QFETCH(QString, description);
    QFETCH(QString, expectedTail);
    logFile("velorinox.log", "live log\n");
    const QString desktop = m_environment->desktop();
    if (desktopState != "present")
        QVERIFY(QDir(desktop).removeRecursively());
    // A plain file at the folder's path keeps the folder from being created, so the bundle goes to
    // the home folder.
    if (desktopState == "blocked")
        m_environment->writeFile("home/Desktop", "a file where the folder should be");

    LogUploader uploader;
    provideLinks(uploader);
    finish(uploader);
    uploader.saveLogsToFile(1, user, description);
    QCOMPARE(m_finished.size(), 1);
    QCOMPARE(m_progress, QList<int>{100});

    // The manual clock gives the same time after the save as during it, so the file name and the
    // Saved line can be computed exactly.
    const QDateTime saved = velorin::util::time::toDateTime(m_clock.now()).toLocalTime();
    const QString folder = desktopState == "blocked" ? m_environment->home() : desktop;
    const QString bundle = folder + "/Velorinox-logs-" + saved.toString("yyyy-MM-dd_HHmmss") + ".zip";
    QCOMPARE(m_finished.first(), qMakePair(true, "Logs saved to:\n" + bundle + "\n\nPlease email that file to " + support + "."));
    QCOMPARE(m_revealed, QStringList{bundle});
    // The two-argument arg() fills both placeholders in one pass, so a percent sign in the host
    // name is not taken for a placeholder.
    QCOMPARE(QString::fromUtf8(run({"-p", bundle, "description.txt"})),
             "Velorinox log bundle\nSaved: " + saved.toString("yyyy-MM-ddTHH:mm:ss") + "\nApp version: 8.0.1.300\n"
                 + expectedTail.arg(QSysInfo::machineHostName(), QSysInfo::prettyProductName()));
}

void LogUploaderTest::cannotSaveWithoutLogs()
{
    logFile("notes.txt", "not a log");
    LogUploader uploader;
    provideLinks(uploader);
    finish(uploader);
    uploader.saveLogsToFile(1, QString(), QString());
    // The save is synchronous, so the result is there at once.
    QCOMPARE(m_finished.first(), qMakePair(false, QStringLiteral("Could not save the log bundle. Please check that your "
                                                                 "Velo-Rin folder exists and your Desktop is writable.")));
    QVERIFY(QDir(m_environment->desktop()).isEmpty());
}

void LogUploaderTest::sanitizesNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("safe");
    QTest::newRow("log name unchanged") << "velorinox_1.log.gz" << "velorinox_1.log.gz";
    // Characters are replaced one for one: the blank and the bracket before home give two
    // underscores.
    QTest::newRow("host with blanks") << "Anna's PC (home)" << "Anna_s_PC__home_";
    QTest::newRow("letters of any script") << QString::fromUtf8("Zürich-Rechner") << QString::fromUtf8("Zürich-Rechner");
    // Dots stay and slashes go, so the result is a single path component.
    QTest::newRow("path characters") << "../etc/passwd" << ".._etc_passwd";
}

void LogUploaderTest::sanitizesNames()
{
    QFETCH(QString, text);
    QFETCH(QString, safe);
    QCOMPARE(LogUploader::sanitizeName(text), safe);
}

QTEST_GUILESS_MAIN(LogUploaderTest)
#include "tst_loguploader.moc"
