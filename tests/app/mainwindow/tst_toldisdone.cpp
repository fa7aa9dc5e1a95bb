// What the program says was done (saved, uploaded, sent, connected) is said only once it is
// known to have happened, and only when it did. One group per backend that says it, as the
// program builds them, on the fake services; each row an outcome that reaches the message:
// nobody signed in, the store refusing, the service refusing or not answering, the try given
// up, the account changed meanwhile, the service disconnected meanwhile, and the control row
// where it happened.
#include "app/mainwindow.h"

#include "dadozarev/endofride/saveridedialogbackend.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "dadozarev/shell/shellstatusbackend.h"
#include "services/upload/stravaapiclient.h"
#include "services/upload/trainingpeaksclient.h"
#include "services/upload/uploadmanager.h"
#include "tests/app/mainwindow/outsideservicesrig.h"
#include "tests/support/generatedroute.h"
#include "tests/support/undeletablefile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::network::ThirdPartyUploader;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::OutsideService;
using velorin::test::OutsideServicesRig;
namespace apipath = velorin::network::apipath;

namespace {

// Upper limit for the QTRY waits, which return as soon as their condition holds, so a passing row
// doesn't spend these ten seconds.
constexpr int waitMs = 10000;
// These texts are compared with what the program shows, by start or by fragment, so a change of
// the program's wording must be repeated here. A row that expects a text to be absent would go on
// passing with an outdated one; the control rows are what notice it.
const QString allUploaded = QStringLiteral("All pending activities have been uploaded successfully.");
const QString stillWaiting = QStringLiteral("Some activities still could not be uploaded.");
const QString noneWaits = QStringLiteral("No ride is waiting for an upload any more.");
const QString keySaved = QStringLiteral("API key saved.");
const QString connectionOk = QStringLiteral("Connection OK.");
const QString logsUploadedText = QStringLiteral("Logs uploaded successfully. Support will be in touch.");
const QString descriptionSent = QStringLiteral("Logs uploaded — your problem description was sent with them.");

// Takes the reply by value, so the caller's reply stays as it was and only the copy is marked. The
// tests then wait for heldReplyCount() to reach 1, change something while the request is under
// way, and let the answer go.
HttpReply held(HttpReply reply)
{
    reply.held = true;
    return reply;
}

// The settings folder takes no file while it lives, when asked: the settings file and the
// credentials' sealed file are refused.
velorin::test::OptionalReadOnlyFolder settingsFolderRefusing(bool refusing)
{
    // The path comes from the settings in force at the time of the call, so the tests build their
    // rig first. The result has to be kept in a named variable: the refusal lasts as long as the
    // object, and a discarded temporary would end it at once.
    return velorin::test::OptionalReadOnlyFolder(QFileInfo(QSettings().fileName()).absolutePath(), refusing);
}

// The texts of the boxes opened from the given one on, each "title: text".
QStringList boxesFrom(const velorin::test::MainWindowRig& rig, qsizetype from)
{
    // With two boxes counted before the action and three now, from is 2 and just the third is
    // listed. Start-up and sign-in boxes are left out this way. If nothing opened since, the list
    // is empty.
    QStringList shown;
    for (qsizetype index = from; index < rig.boxes.size(); ++index)
        shown.append(rig.boxes.at(index).title + QStringLiteral(": ") + rig.boxes.at(index).text);
    return shown;
}

bool anyContains(const QStringList& texts, const QString& fragment)
{
    // An empty list gives false, so a row that expects no message passes when no box opened at
    // all.
    return std::any_of(texts.cbegin(), texts.cend(), [&fragment](const QString& text) { return text.contains(fragment); });
}

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row. Each
// run builds its own rig, so rows share no state and can be run singly. The rows carry the outcome
// as a word that the slot compares literally, so a word misspelt in the table picks none of its
// branches.
class ToldIsDoneTest : public QObject {
    Q_OBJECT

private slots:
    // The shell status: "All pending activities have been uploaded successfully." after the
    // rider's retry; the main window: "Uploads completed", "Activities that failed to upload
    // have now been uploaded".
    void retryOfTheUploads_data();
    void retryOfTheUploads();
    // The Integrations pane: "API key saved.".
    void intervalsKeySaved_data();
    void intervalsKeySaved();
    // The Integrations pane: "Connection OK." and the rides "will be uploaded to Intervals.icu".
    void intervalsConnectionTested_data();
    void intervalsConnectionTested();
    // The settings host: "Connected to Strava", "Velorinox is now connected to Strava." (and
    // TrainingPeaks), and the pane's "Connected with Strava, your activities will be uploaded".
    void serviceConnected_data();
    void serviceConnected();
    // The General pane: "Logs uploaded successfully." and "your problem description was sent".
    void logsUploaded_data();
    void logsUploaded();
    // The save window: "FIT file saved", "Activity uploaded to Strava" (and TrainingPeaks),
    // "Ride has been saved successfully", with the program's ride saver and uploaders.
    void rideSaved_data();
    void rideSaved();
};

// A failed retry and a finished one are told in different boxes, hence two expectations. When the
// ride is taken, "Uploads completed" speaks and the retry's own box stays away; when nothing was
// waiting, it's the other way round.
void ToldIsDoneTest::retryOfTheUploads_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("retryBox");   // the text the retry's box starts with; empty: none
    QTest::addColumn<bool>("completed");     // "Uploads completed" lists the ride
    QTest::newRow("control: nothing waits any more") << "nothing waits" << allUploaded << false;
    QTest::newRow("control: the service takes the ride") << "taken" << QString() << true;
    QTest::newRow("nobody signed in") << "signed out" << QString() << false;
    QTest::newRow("the service answers an error") << "refused" << stillWaiting << false;
    QTest::newRow("the service answers nothing, the try is given up") << "given up" << stillWaiting << false;
    QTest::newRow("the account changed meanwhile") << "account changed" << QString() << false;
    QTest::newRow("the service was disconnected meanwhile") << "disconnected" << noneWaits << false;
    QTest::newRow("a ride's own upload fails while the retry runs") << "saver failed" << QString() << true;
}

void ToldIsDoneTest::retryOfTheUploads()
{
    // The outcome "refused" has no branch below: it relies on the 503 route set up before the
    // sign-in still being in place when the retry runs.
    QFETCH(QString, outcome);
    QFETCH(QString, retryBox);
    QFETCH(bool, completed);
    OutsideServicesRig rig(OutsideService::named(QStringLiteral("Intervals.icu")));
    QVERIFY(rig.storeWaitingRide());
    const QString uploads = rig.service.uploadPath;
    // The sign-in's own retry is refused: the ride waits and Home offers the retry.
    rig.rig.api.route("POST", uploads, HttpReply::withStatus(503));
    velorin::maingui::MainWindow& window = rig.openWindow();
    velorin::dadozarev::ShellStatusBackend& status = *window.shellStatus();
    velorin::util::UploadManager& manager = *rig.rig.state->uploadManager();
    rig.signIn();
    // Both conditions are needed: the sign-in's recovery has ended, and its failure has made the
    // retry available. The short wait after it lets boxes still on their way open before they are
    // counted.
    QTRY_VERIFY_WITH_TIMEOUT(!manager.recoveryActive() && status.retryUploadsVisible(), waitMs);
    QTest::qWait(50);
    // Counted only now, so that boxes from the window's start and from the failed first try don't
    // count as the retry's.
    const qsizetype boxesBefore = rig.rig.boxes.size();

    if (outcome == QLatin1String("nothing waits")) {
        // The ride went out on another way meanwhile (its own save's upload).
        QVERIFY(rig.rig.state->activityDatabase()->saveActivityUploadStatus(rig.stored.id(), rig.service.target,
                                                                           UploadStatus::OK));
    } else if (outcome == QLatin1String("taken")) {
        // Replaces the 503 given for the same path above, so the first try fails and the rider's
        // retry succeeds.
        rig.rig.api.route("POST", uploads, HttpReply::withStatus(201, "{}"));
    } else if (outcome == QLatin1String("signed out")) {
        QVERIFY(rig.rig.signOutThroughSettings());
    } else if (outcome == QLatin1String("disconnected")) {
        // Disconnected before the retry starts, so the retry finds no ride waiting. That must be
        // told as "no ride is waiting", not as everything having been uploaded.
        QVERIFY(rig.disconnect());
    } else if (outcome == QLatin1String("given up") || outcome == QLatin1String("account changed")
               || outcome == QLatin1String("saver failed")) {
        // The answer would be a success, but it's held back. These three rows can therefore act
        // while the upload is under way, and a message that appears too early can't be excused by
        // an answer already received.
        rig.rig.api.route("POST", uploads, held(HttpReply::withStatus(201, "{}")));
    }
    status.retryFailedUploads();
    // The request leaves through the event loop, so these rows wait until the server holds it.
    // Acting sooner would test a retry that hasn't sent anything yet.
    if (rig.rig.api.heldReplyCount() == 0 && (outcome == QLatin1String("given up")
                                              || outcome == QLatin1String("account changed")
                                              || outcome == QLatin1String("saver failed")))
        QTRY_COMPARE_WITH_TIMEOUT(rig.rig.api.heldReplyCount(), 1, waitMs);
    if (outcome == QLatin1String("given up")) {
        // Moves the rig's clock by the uploader's full watchdog time, so the try is given up
        // without waiting for real. The transfer count falling to 0 shows that it was, before the
        // late answer is let go.
        rig.rig.clock.advanceMs(ThirdPartyUploader::watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.transfersRunning(), 0, waitMs);
    } else if (outcome == QLatin1String("account changed")) {
        // The answer still held belongs to the first rider's upload. Once it lands, neither a
        // retry box nor "Uploads completed" may be shown to the rider now signed in.
        rig.signInAnotherRider();
    } else if (outcome == QLatin1String("saver failed")) {
        // Reports a failure to the manager directly while the retry's request is still held. No
        // box may open at this point, as the retry hasn't ended; its later success must still be
        // told by "Uploads completed".
        manager.setUploadFailed();
        QTest::qWait(50);
        QVERIFY2(boxesFrom(rig.rig, boxesBefore).isEmpty(), qPrintable(boxesFrom(rig.rig, boxesBefore).join('\n')));
    }
    rig.settle();
    // The checks below include boxes that must not appear, so they wait for the recovery to end
    // and then a little longer, to give a wrong box the time to open.
    QTRY_VERIFY_WITH_TIMEOUT(!manager.recoveryActive(), waitMs);
    QTest::qWait(50);

    const QStringList shown = boxesFrom(rig.rig, boxesBefore);
    const QString context = shown.join(QLatin1Char('\n'));
    QStringList retryBoxes;
    for (const QString& box : shown) {
        // The 14 characters cut off are "Retry upload: ", the title with the separator that
        // boxesFrom puts in, which leaves the text alone for startsWith.
        if (box.startsWith(QStringLiteral("Retry upload: ")))
            retryBoxes.append(box.mid(14));
    }
    QCOMPARE(retryBoxes.size(), retryBox.isEmpty() ? 0 : 1);
    if (!retryBox.isEmpty())
        QVERIFY2(retryBoxes.constFirst().startsWith(retryBox), qPrintable(context));
    // Comparing the two truths checks both directions: the text has to be there in the control row
    // and must be missing in the others, even under another title.
    QVERIFY2(anyContains(shown, allUploaded) == (retryBox == allUploaded), qPrintable(context));
    QVERIFY2(anyContains(shown, QStringLiteral("Uploads completed: Activities that failed to upload have now been "
                                               "uploaded"))
                 == completed,
             qPrintable(context));
}

void ToldIsDoneTest::intervalsKeySaved_data()
{
    QTest::addColumn<QString>("rider");   // "signed in", "nobody" or "store refuses"
    QTest::addColumn<bool>("shown");
    QTest::newRow("control: signed in") << "signed in" << true;
    QTest::newRow("nobody signed in") << "nobody" << false;
    QTest::newRow("the store refuses") << "store refuses" << false;
}

void ToldIsDoneTest::intervalsKeySaved()
{
    // The message, the pane's connected state and the saved profiles must agree in each row, so a
    // message without a stored key fails just as a stored key without a message does.
    QFETCH(QString, rider);
    QFETCH(bool, shown);
    OutsideServicesRig rig(OutsideService::named(QStringLiteral("Intervals.icu")));
    rig.openWindow();
    rig.signIn(false);
    if (rider == QLatin1String("nobody"))
        QVERIFY(rig.rig.signOutThroughSettings());
    // Made after the sign-in and sign-out, so that only the key's saving is refused. Declared
    // after the rig, it's destroyed before it, and the folder takes files again by the time the
    // rig is taken down.
    const velorin::test::OptionalReadOnlyFolder readOnly = settingsFolderRefusing(rider == QLatin1String("store refuses"));
    // An account with administrator rights can write despite the folder's permissions. The store
    // would then not refuse, and the row would prove nothing, so it's skipped.
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");

    rig.integrations().setIntervalsIcuApiKey(OutsideServicesRig::intervalsKey);
    rig.integrations().saveIntervalsIcuApiKey();

    const QString status = rig.integrations().intervalsIcuStatusHtml();
    QVERIFY2(status.contains(keySaved) == shown, qPrintable(status));
    QCOMPARE(rig.integrations().intervalsIcuConnected(), shown);
    // Looks through all saved profiles and not just the current rider's, so with nobody signed in
    // the key must not have ended up in anybody's profile either.
    bool stored = false;
    for (const velorin::services::SavedUserProfile& saved : rig.rig.state->accountHandler()->savedUserProfiles())
        stored = stored || saved.intervalsIcuApiKey() == OutsideServicesRig::intervalsKey;
    QCOMPARE(stored, shown);
}

void ToldIsDoneTest::intervalsConnectionTested_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("shown");
    QTest::newRow("control: the service knows the key") << "known" << true;
    QTest::newRow("the service answers an error") << "refused" << false;
    QTest::newRow("the key changed meanwhile") << "key changed" << false;
    QTest::newRow("the account changed meanwhile") << "account changed" << false;
    QTest::newRow("nobody signed in meanwhile") << "signed out" << false;
}

void ToldIsDoneTest::intervalsConnectionTested()
{
    QFETCH(QString, outcome);
    QFETCH(bool, shown);
    OutsideServicesRig rig(OutsideService::named(QStringLiteral("Intervals.icu")));
    const QString athlete = QStringLiteral("/intervals/api/v1/athlete/0");
    // The refusal is answered at once. The other rows hold a 200, so the key or the rider can
    // change between the question and a favourable answer that no longer applies.
    rig.rig.api.route("GET", athlete,
                      outcome == QLatin1String("refused") ? HttpReply::withStatus(401) : held(HttpReply::withStatus(200, "{}")));
    rig.openWindow();
    rig.signIn();
    rig.integrations().testIntervalsIcuConnection();
    // The refused row has no held reply, so waiting for one there would run into the time limit.
    if (outcome != QLatin1String("refused"))
        QTRY_COMPARE_WITH_TIMEOUT(rig.rig.api.heldReplyCount(), 1, waitMs);
    if (outcome == QLatin1String("key changed")) {
        rig.integrations().setIntervalsIcuApiKey(QStringLiteral("anotherKey2B7"));
        rig.integrations().saveIntervalsIcuApiKey();
    } else if (outcome == QLatin1String("account changed")) {
        rig.signInAnotherRider();
    } else if (outcome == QLatin1String("signed out")) {
        QVERIFY(rig.rig.signOutThroughSettings());
    }
    // The 200 for the old key lands only now, after the change. In the control row nothing
    // changed, and in the refused row there is nothing to release.
    rig.rig.api.releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.integrations().intervalsIcuTestInFlight(), waitMs);

    const QString status = rig.integrations().intervalsIcuStatusHtml();
    // In the three "meanwhile" rows the service did say yes, but to a key or for a rider no longer
    // current, so "Connection OK." must not appear.
    QVERIFY2(status.contains(connectionOk) == shown, qPrintable(status));
}

void ToldIsDoneTest::serviceConnected_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("shown");
    for (const QString& service : {QStringLiteral("Strava"), QStringLiteral("TrainingPeaks")}) {
        // Both texts are const char*, and here the outcome comes before the name, while the helper
        // in rideSaved_data takes the name first. Swapped arguments would compile and leave the
        // slot with an unknown outcome.
        const auto row = [&service](const char* outcome, const char* name, bool shown) {
            QTest::addRow("%s, %s", qPrintable(service), name) << service << QString::fromLatin1(outcome) << shown;
        };
        row("consented", "control: the rider consents", true);
        row("signed out", "nobody signed in", false);
        row("store refuses", "the store refuses", false);
        row("refused", "the service answers an error", false);
        row("account changed", "the account changed meanwhile", false);
        // An upload's token refresh answers while the connect still waits for the rider's consent.
        row("refresh answers", "an upload's refresh answers first", false);
    }
}

void ToldIsDoneTest::serviceConnected()
{
    QFETCH(QString, service);
    QFETCH(QString, outcome);
    QFETCH(bool, shown);
    OutsideServicesRig rig(OutsideService::named(service));
    const bool strava = rig.service.target == UploadTarget::STRAVA;
    rig.openWindow();
    // True only for the refresh row, the one row that uploads to the service and disconnects it
    // before the connect is tried. The others start from a rider who has yet to connect.
    rig.signIn(outcome == QLatin1String("refresh answers"));
    if (outcome == QLatin1String("signed out"))
        QVERIFY(rig.rig.signOutThroughSettings());
    // Set up once the sign-in has been stored, so the refusal meets the connect's own saving.
    const velorin::test::OptionalReadOnlyFolder readOnly = settingsFolderRefusing(outcome == QLatin1String("store refuses"));
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");
    if (outcome == QLatin1String("refused"))
        rig.oauth().setTokenReply(HttpReply::json(QByteArray("{\"message\":\"Bad Request\"}"), 400));
    // Holding the token answer leaves a gap between the rider's consent and the stored connection,
    // in which another rider signs in.
    if (outcome == QLatin1String("account changed"))
        rig.oauth().setTokenReply(held(OutsideServicesRig::tokenAnswer()));
    // Owned here and kept beyond the connect, because the test later asks this upload whether it
    // has ended. Outside the refresh row it stays null and isn't touched.
    std::unique_ptr<velorin::network::ThirdPartyActivityUploadReply> upload;
    if (outcome == QLatin1String("refresh answers")) {
        // The ride's upload asks for a new access token; meanwhile the rider disconnects and
        // connects again, and has not consented yet when the refresh's answer lands.
        rig.oauth().setTokenReply(held(OutsideServicesRig::tokenAnswer()));
        // The two clients are different types, so one arm is cast to their common base for the
        // conditional to have a type; the other arm then converts by itself.
        velorin::network::ThirdPartyUploadClient* client =
            strava ? static_cast<velorin::network::ThirdPartyUploadClient*>(rig.rig.state->stravaApiClient())
                   : rig.rig.state->trainingPeaksClient();
        upload.reset(client->uploadRide(ActivitySummary().setRideName(QStringLiteral("Home loop")), {}, QByteArray("fit")));
        // The held request is the upload's token refresh. Only when it's under way does the rider
        // disconnect, and the browser then stops loading pages, so the new connect stays without
        // consent.
        QTRY_COMPARE_WITH_TIMEOUT(rig.rig.api.heldReplyCount(), 1, waitMs);
        QVERIFY(rig.disconnect());
        rig.browser.setLoadsOpenedPages(false);
    }
    // The start-up notices have had their turn.
    QTest::qWait(50);
    const qsizetype boxesBefore = rig.rig.boxes.size();
    // True for either ending, success or failure, so the wait below stops as soon as the rider is
    // told something and the checks decide whether it was right. It looks only at boxes opened
    // after the count.
    const auto ended = [&rig, boxesBefore] {
        for (qsizetype index = boxesBefore; index < rig.rig.boxes.size(); ++index) {
            const QString title = rig.rig.boxes.at(index).title;
            if (title.startsWith(QStringLiteral("Connected to")) || title.startsWith(QStringLiteral("Unable to connect")))
                return true;
        }
        return false;
    };

    if (strava)
        rig.integrations().connectStrava();
    else
        rig.integrations().connectTrainingPeaks();
    if (outcome == QLatin1String("account changed")) {
        // Waits until the token request has reached the server; changing the rider earlier would
        // test a connect that had not got that far.
        QTRY_COMPARE_WITH_TIMEOUT(rig.rig.api.heldReplyCount(), 1, waitMs);
        rig.signInAnotherRider();
    }
    rig.rig.api.releaseHeldReplies();
    if (outcome == QLatin1String("refresh answers")) {
        // The refresh's answer lands and its upload ends; the rider's consent is still to come.
        QTRY_VERIFY_WITH_TIMEOUT(upload->hasOutcome(), waitMs);
        // No event marks a box that stays away, so this leaves a wrong "Connected to" box time to
        // open before the checks.
        QTest::qWait(100);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(ended(), waitMs);
    }

    const QStringList boxes = boxesFrom(rig.rig, boxesBefore);
    const QString context = boxes.join(QLatin1Char('\n'));
    const QString name = strava ? QStringLiteral("Strava") : QStringLiteral("TrainingPeaks");
    // Both %1 are filled by the one arg call, giving "Connected to Strava: Velorinox is now
    // connected to Strava." in the Strava rows. Title and text are thus checked together.
    QVERIFY2(anyContains(boxes, QStringLiteral("Connected to %1: Velorinox is now connected to %1.").arg(name)) == shown,
             qPrintable(context));
    const QString paneStatus = strava ? rig.integrations().stravaStatusHtml() : rig.integrations().trainingPeaksStatusHtml();
    QVERIFY2(paneStatus.contains(QStringLiteral("Connected with %1").arg(name)) == shown, qPrintable(paneStatus));
    QCOMPARE(rig.connectedOnPane(), shown);
    // Where nothing was connected, the rider is told why, unless the consent is still to come.
    if (!shown && outcome != QLatin1String("refresh answers"))
        QVERIFY2(anyContains(boxes, QStringLiteral("Unable to connect to")), qPrintable(context));
    // Stricter than the check on the success text: while the consent is outstanding the connect
    // has neither worked nor failed, so no box of either kind may have opened.
    if (outcome == QLatin1String("refresh answers"))
        QVERIFY2(boxes.isEmpty(), qPrintable(context));
}

// The two texts are separate claims. Logs can arrive without the description, as in the last two
// rows, but no row expects the description without the logs.
void ToldIsDoneTest::logsUploaded_data()
{
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("uploaded");    // "Logs uploaded successfully." is shown
    QTest::addColumn<bool>("described");   // "your problem description was sent with them" is shown
    QTest::newRow("control: support takes the logs and the note") << "taken" << true << true;
    QTest::newRow("the storage refuses a file") << "file refused" << false << false;
    QTest::newRow("nobody signed in, so no note goes") << "signed out" << true << false;
    QTest::newRow("the service refuses the note") << "note refused" << true << false;
}

void ToldIsDoneTest::logsUploaded()
{
    QFETCH(QString, outcome);
    QFETCH(bool, uploaded);
    QFETCH(bool, described);
    OutsideServicesRig rig(OutsideService::named(QStringLiteral("Intervals.icu")));
    velorin::test::FakeHttpServer& api = rig.rig.api;
    const QString logFolder = rig.rig.environment.documents() + QStringLiteral("/Velo-Rin");
    QVERIFY(QDir().mkpath(logFolder));
    // Gives the program at least one log to list. Append mode keeps whatever the file already
    // holds.
    QFile log(logFolder + QStringLiteral("/velorinox.log"));
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Append));
    log.write("a log line\n");
    log.close();
    // One address to put each file the program lists to.
    api.route("POST", QString::fromLatin1(apipath::logUploadLinks), [&api](const HttpRequestRecord& request) {
        QJsonArray urls;
        const qsizetype files = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("files")).toArray().size();
        for (qsizetype index = 1; index <= files; ++index)
            urls.append(QJsonObject{{QStringLiteral("url"), api.url(QStringLiteral("/bucket/%1").arg(index)).toString()}});
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("urls"), urls}}));
    });
    // The numbering starts at 1 to match the addresses handed out above. Those aren't capped, so
    // if the program ever lists more than 16 files, this range has to grow with them.
    for (int index = 1; index <= 16; ++index)
        api.route("PUT", QStringLiteral("/bucket/%1").arg(index),
                  HttpReply::withStatus(outcome == QLatin1String("file refused") ? 500 : 200));
    api.route("POST", QString::fromLatin1(apipath::supportNote),
              HttpReply::withStatus(outcome == QLatin1String("note refused") ? 500 : 200));
    velorin::maingui::MainWindow& window = rig.openWindow();
    rig.signIn();
    // Signing out stops only the note: this row still expects the logs to be reported as uploaded.
    if (outcome == QLatin1String("signed out"))
        QVERIFY(rig.rig.signOutThroughSettings());
    velorin::dadozarev::GeneralPaneBackend& pane = *window.settingsHost()->generalPane();

    pane.uploadLogs(QStringLiteral("The video stutters on climbs"));
    QTRY_VERIFY_WITH_TIMEOUT(!pane.uploadInProgress(), waitMs);
    // What is said of the description settles once the note's answer is in, or at once when
    // no note went.
    if (uploaded) {
        // In the rows where the note fails or isn't sent, waiting for the opposite text makes sure
        // the status is final before the description's success is checked to be absent.
        const QString settled = described ? descriptionSent : QStringLiteral("could not be sent with them");
        QTRY_VERIFY_WITH_TIMEOUT(pane.uploadStatusText().contains(settled), waitMs);
    }

    const QString status = pane.uploadStatusText();
    QVERIFY2(status.contains(logsUploadedText) == uploaded, qPrintable(status));
    QVERIFY2(status.contains(descriptionSent) == described, qPrintable(status));
}

void ToldIsDoneTest::rideSaved_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("fileSaved");   // "FIT file saved"
    QTest::addColumn<bool>("uploaded");    // "Activity uploaded to" the service
    QTest::addColumn<bool>("success");     // "Ride has been saved successfully"
    for (const QString& service : {QStringLiteral("Strava"), QStringLiteral("TrainingPeaks")}) {
        // Takes the name before the outcome, unlike the helper in serviceConnected_data.
        const auto row = [&service](const char* name, const char* outcome, bool fileSaved, bool uploaded, bool success) {
            QTest::addRow("%s, %s", qPrintable(service), name)
                << service << QString::fromLatin1(outcome) << fileSaved << uploaded << success;
        };
        row("control: the service takes the ride", "taken", true, true, true);
        row("the service answers an error", "refused", true, false, false);
        row("the service answers nothing, the try is given up", "given up", true, false, false);
        // Nothing failed: the ride is stored and went everywhere the rider still wants it.
        row("the service was disconnected meanwhile", "disconnected", true, false, true);
        // Also the only row in which the other service is expected to get nothing: the last check
        // of rideSaved compares that service's message with fileSaved.
        row("the rides folder refuses the file", "folder refuses", false, false, false);
    }
}

void ToldIsDoneTest::rideSaved()
{
    QFETCH(QString, service);
    QFETCH(QString, outcome);
    QFETCH(bool, fileSaved);
    QFETCH(bool, uploaded);
    QFETCH(bool, success);
    OutsideServicesRig rig(OutsideService::named(service));
    const QString other = service == QLatin1String("Strava") ? QStringLiteral("TrainingPeaks") : QStringLiteral("Strava");
    velorin::test::FakeHttpServer& api = rig.rig.api;
    // The maker's service and the other two services take the ride.
    api.route("POST", QString::fromLatin1(apipath::saveActivityMetaData),
              HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), 4711}})));
    api.route("POST", QString::fromLatin1(apipath::saveActivityFileFit).arg(4711), HttpReply::withStatus(200));
    api.route("GET", QStringLiteral("/api/user/activity/4711/stats"), HttpReply::json(QByteArray("{}")));
    api.route("POST", QString::fromLatin1(OutsideService::stravaUploads), HttpReply::withStatus(201, "{}"));
    api.route("POST", QString::fromLatin1(OutsideService::trainingPeaksUploads), HttpReply::withStatus(201, "{}"));
    api.route("POST", QString::fromLatin1(velorin::test::MainWindowRig::intervalsIcuUploads),
              HttpReply::withStatus(201, "{}"));
    // The tested service's route is given again below, over the success set for both services
    // above. Only that service misbehaves, and the other shows that its trouble doesn't spread.
    const QString uploads = rig.service.uploadPath;
    if (outcome == QLatin1String("refused"))
        api.route("POST", uploads, HttpReply::withStatus(500));
    else if (outcome == QLatin1String("given up"))
        api.route("POST", uploads, held(HttpReply::withStatus(201, "{}")));
    else if (outcome == QLatin1String("disconnected"))
        api.route("POST", uploads, held(HttpReply::withStatus(503)));
    else
        api.route("POST", uploads, HttpReply::withStatus(201, "{}"));
    if (outcome == QLatin1String("folder refuses")) {
        // A file where the rides folder should be.
        const QString blocked = rig.rig.environment.root() + QStringLiteral("/blocked");
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        rig.rig.settings().setTcxSaveFolder(blocked + QStringLiteral("/Rides"));
    }
    rig.openWindow();
    rig.signIn();
    const RideStartModel model(velorin::test::generatedRollingRoute(7000, QStringLiteral("Passo")),
                               velorin::model::Course::part(QStringLiteral("Climb"), 0.0, 6000.0), {}, false, 0, false);
    // A fixed date in UTC keeps the recorded ride the same on any machine and in any time zone.
    const ActivityFile ride = velorin::test::recordedRide(QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC), 60);
    velorin::appstate::ApplicationState& state = *rig.rig.state;
    // The saver comes from the application state, so the real saving and uploading run. release()
    // gives up the unique_ptr's ownership, and the plain pointer is handed to the backend. The
    // rig, declared earlier, outlives the backend that uses its state and clock.
    velorin::dadozarev::SaveRideDialogBackend backend(
        model, velorin::model::ActivityMetaData().setRiderId(OutsideServicesRig::accountId), ride,
        [&state] { return state.createRideSaver().release(); }, nullptr, rig.rig.clock);
    // Each message is collected as it changes, because a later one takes the place of the one
    // before and a success told briefly would be missed at the end. The connections and the spy
    // are made before start() so that nothing said during that call is lost.
    QStringList said;
    connect(&backend, &velorin::dadozarev::SaveRideDialogBackend::messageChanged, this,
            [&said, &backend] { said.append(backend.message()); });
    connect(&backend, &velorin::dadozarev::SaveRideDialogBackend::warning, this,
            [&said](const QString& text) { said.append(text); });
    QSignalSpy closing(&backend, &velorin::dadozarev::SaveRideDialogBackend::shouldClose);

    backend.start();
    // Exactly one, since only the tested service's upload is held.
    if (outcome == QLatin1String("given up") || outcome == QLatin1String("disconnected"))
        QTRY_COMPARE_WITH_TIMEOUT(api.heldReplyCount(), 1, waitMs);
    if (outcome == QLatin1String("given up")) {
        // Ends the try by the watchdog while the success is still held, so the answer released
        // later comes too late to count as an upload.
        rig.rig.clock.advanceMs(ThirdPartyUploader::watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.transfersRunning(), 0, waitMs);
    } else if (outcome == QLatin1String("disconnected")) {
        QVERIFY(rig.disconnect());
    }
    // Runs until the window asks to close, for at most 100 steps: about 2 seconds of real waiting
    // and 100 seconds on the rig's clock, which moves on whatever is timed by it. Replies are
    // released in each step because a further request to a held route would be held again.
    for (int step = 0; step < 100 && closing.isEmpty(); ++step) {
        api.releaseHeldReplies();
        QTest::qWait(20);
        rig.rig.clock.advanceMs(1000);
    }
    QVERIFY(!closing.isEmpty());

    // A text may have been shown as a passing message or have stayed as a notice line, so the
    // checks search both.
    const QStringList shown = said + backend.noticeLines();
    const QString context = shown.join(QLatin1Char('\n'));
    QVERIFY2(anyContains(shown, QStringLiteral("FIT file saved")) == fileSaved, qPrintable(context));
    QVERIFY2(anyContains(shown, QStringLiteral("Activity uploaded to %1").arg(service)) == uploaded, qPrintable(context));
    QVERIFY2(anyContains(shown, QStringLiteral("Ride has been saved successfully")) == success, qPrintable(context));
    // The other services took it in every row.
    QVERIFY2(anyContains(shown, QStringLiteral("Activity uploaded to %1").arg(other)) == fileSaved, qPrintable(context));
}

// Supplies main() with the application object the windows need. The .moc include after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ToldIsDoneTest)
#include "tst_toldisdone.moc"
