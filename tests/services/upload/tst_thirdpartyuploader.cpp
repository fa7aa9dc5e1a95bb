/*
 * Runs ThirdPartyUploader with a scripted client, a test database and a manual clock, and checks
 * the signals it emits, the tries it sends and the row it leaves for an activity and a target. A
 * test scripts the client's answers, starts an upload and usually lets runUntilEnded() turn the
 * event loop and move the clock until a closing signal arrives. Waits and the watchdog pass only
 * when the clock is advanced, so no test sits through them. Stored FIT bytes go out within the
 * upload() call, whereas a recorded ride is first encoded on the global thread pool, so such tests
 * must wait for the pool as well as for events.
 */
#include "services/upload/thirdpartyuploader.h"
#include "tests/services/upload/uploaderrig.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <functional>

using velorin::network::ThirdPartyUploader;
using velorin::test::recordedRide;
using velorin::test::ScriptedAnswer;
using velorin::test::ScriptedUploadClient;
using velorin::test::UploaderRig;

using Answers = std::vector<ScriptedAnswer>;
// A type must be known to QMetaType before it can be a test data column and be read with QFETCH.
Q_DECLARE_METATYPE(Answers)

namespace {

const QDateTime rideStart(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);

// The signals of one uploader, and the test's way of running it on the manual clock.
struct Watch {
    // A spy records only what is emitted after it is connected, so a Watch must exist before
    // upload() is called: with an unconfigured client the upload finishes inside that very call.
    explicit Watch(ThirdPartyUploader& uploader)
        : finished(&uploader, &ThirdPartyUploader::activityUploadFinished),
          failed(&uploader, &ThirdPartyUploader::activityUploadFailed),
          givenUp(&uploader, &ThirdPartyUploader::activityUploadGivenUp),
          progress(&uploader, &ThirdPartyUploader::uploadProgress)
    {
    }

    // givenUp is left out on purpose of the test's logic: it comes in addition to failed and does
    // not end an upload by itself.
    bool ended() const { return !finished.isEmpty() || !failed.isEmpty(); }
    QList<int> progressValues() const
    {
        QList<int> values;
        for (const QList<QVariant>& signal : progress)
            values.append(signal.at(0).toInt());
        return values;
    }

    QSignalSpy finished;
    QSignalSpy failed;
    QSignalSpy givenUp;
    QSignalSpy progress;
};

// One uploader on a scripted client, its signals watched.
struct Uploading {
    // The members are built in the order they are declared, which this relies on: the uploader
    // takes a pointer to the client, and the watch connects to the uploader. Destruction runs the
    // other way, so the client outlives the uploader.
    Uploading(UploaderRig& rig, UploadTarget target)
        : client(target, rig.clock), uploader(&client, rig.database, nullptr, rig.clock), watch(uploader)
    {
    }

    ScriptedUploadClient client;
    ThirdPartyUploader uploader;
    Watch watch;
};

// Lets the FIT encoding and the replies finish, and moves the clock a second at a time
// until the upload has ended or the seconds are used up.
bool runUntilEnded(UploaderRig& rig, const Watch& watch, int maxSeconds)
{
    // The bound is inclusive: with maxSeconds 0 there is still one round at the current time,
    // which lets a test demand that an upload ends without any waiting. If the upload does not
    // end, the clock has moved maxSeconds + 1 seconds.
    for (int second = 0; second <= maxSeconds; ++second) {
        // One step leads to the next only over several turns: the finished encoding is delivered
        // as an event, that event sends a try, and the try's answer arrives in a later turn.
        for (int turn = 0; turn < 20 && !watch.ended(); ++turn) {
            // Waiting for the pool first means that the result of a finished encoding is already
            // on its way when the events are processed.
            QThreadPool::globalInstance()->waitForDone(5000);
            QCoreApplication::processEvents();
        }
        if (watch.ended())
            return true;
        // The clock moves only after the turns at this second have brought no end. Retries that
        // need no wait therefore go out at the same clock time as the try before them.
        rig.clock.advanceMs(1000);
    }
    return false;
}

} // namespace

class ThirdPartyUploaderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clientWithoutTokenCountsAsDone();
    void triesAndRuns_data();
    void triesAndRuns();
    void watchdogEndsTheRunAndIgnoresTheLateAnswer();
    void anotherRiderSignedInBeforeATryKeepsTheUploadForItsOwn_data();
    void anotherRiderSignedInBeforeATryKeepsTheUploadForItsOwn();
    void progressOfOddTotals_data();
    void progressOfOddTotals();
    void activityWithoutFitDataIsGivenUpAtOnce();
    void storedFileGoesOutUnchanged();
    void pendingAndMergedRowsOnlyForAConfiguredClient_data();
    void pendingAndMergedRowsOnlyForAConfiguredClient();
    void pendingRowsKeptWhileNobodyIsSignedIn_data();
    void pendingRowsKeptWhileNobodyIsSignedIn();
    void unsavedActivityGetsNoRows();
    void aDisconnectEndsTheUpload_data();
    void aDisconnectEndsTheUpload();
    void aWatchdogGivesUpOnlyATryStillOpen_data();
    void aWatchdogGivesUpOnlyATryStillOpen();

private:
    std::unique_ptr<UploaderRig> m_rig;
};

void ThirdPartyUploaderTest::init()
{
    m_rig = std::make_unique<UploaderRig>();
}

void ThirdPartyUploaderTest::cleanup()
{
    // A failed check leaves a test early and may leave an encoding running. Waiting here, with no
    // time limit, keeps it from running on into the teardown or the next test.
    QThreadPool::globalInstance()->waitForDone();
    m_rig.reset();
}

// For a client that is not configured there is nothing to do, so the upload finishes at once with
// its flag false for "not sent". A ride without a row gets none, while one with a pending row is
// set to OK so that it does not stay pending.
void ThirdPartyUploaderTest::clientWithoutTokenCountsAsDone()
{
    Uploading up(*m_rig, UploadTarget::STRAVA);
    up.client.configured = false;
    const ActivitySummary fresh = m_rig->storeActivity(recordedRide(rideStart));
    const ActivitySummary earlier = m_rig->storeActivity(recordedRide(rideStart.addDays(-1)));
    m_rig->database->saveActivityUploadStatus(earlier.id(), UploadTarget::STRAVA, UploadStatus::INITIAL);

    up.uploader.upload(fresh, {}, recordedRide(rideStart));
    // No events are processed before this check: the signal must come from within upload() itself.
    QCOMPARE(up.watch.finished.size(), 1);
    QCOMPARE(up.watch.finished.at(0).at(1).toBool(), false);
    up.uploader.upload(earlier, {}, recordedRide(rideStart));

    QCOMPARE(up.watch.finished.size(), 2);
    QCOMPARE(m_rig->row(fresh.id(), UploadTarget::STRAVA).first, QString());
    QCOMPARE(m_rig->row(earlier.id(), UploadTarget::STRAVA).first, QStringLiteral("OK"));
    QVERIFY(up.watch.progress.isEmpty());
    QVERIFY(up.client.sentBytes.isEmpty());
}

void ThirdPartyUploaderTest::triesAndRuns_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("earlierFailedRuns");
    QTest::addColumn<int>("expectedTries");
    QTest::addColumn<QString>("expectedStatus");
    QTest::addColumn<int>("expectedAttempts");
    QTest::addColumn<bool>("expectedSuccess");
    QTest::addColumn<bool>("expectedGivenUp");
    // Time on the manual clock between the first and the last try, so 0 means that the retries
    // followed without a wait.
    QTest::addColumn<int>("lastTryAfterSeconds");

    QTest::newRow("accepted") << Answers{ScriptedAnswer::ok()} << 0 << 1 << "OK" << 0 << true << false << 0;
    // Attempts count failed runs, not failed tries: the one from the earlier run stays at 1
    // although the first try of this run fails too.
    QTest::newRow("fail then succeed") << Answers{ScriptedAnswer::failure(), ScriptedAnswer::ok()} << 1 << 2 << "OK"
                                       << 1 << true << false << 0;
    // Three failed tries make up one failed run, so attempts go from 0 to 1, and INITIAL leaves
    // the ride open for another run.
    QTest::newRow("three failed tries") << Answers{ScriptedAnswer::failure(), ScriptedAnswer::failure(503),
                                                   ScriptedAnswer::failure(401)}
                                        << 0 << 3 << "INITIAL" << 1 << false << false << 0;
    // Two earlier failed runs and this one make three, which is the limit: the row turns to FAIL
    // and the ride is given up.
    QTest::newRow("third failed run") << Answers{ScriptedAnswer::failure(), ScriptedAnswer::failure(),
                                                 ScriptedAnswer::failure()}
                                      << 2 << 3 << "FAIL" << 3 << false << true << 0;
    // A wait of 30 seconds is kept within the run, so the second try goes out exactly 30 seconds
    // after the first.
    QTest::newRow("short wait asked, then accepted") << Answers{ScriptedAnswer::busy(30), ScriptedAnswer::ok()} << 0
                                                     << 2 << "OK" << 0 << true << false << 30;
    // A wait of 900 seconds is too long to sit out, so the run ends after a single try. It is not
    // counted: attempts stay at 2, where a counted failure would have been the third and given the
    // ride up.
    QTest::newRow("wait longer than a try") << Answers{ScriptedAnswer::busy(900)} << 2 << 1 << "INITIAL" << 2
                                            << false << false << 0;
    // The busy answer on the last try keeps the run from being counted, even though the two tries
    // before it were plain failures.
    QTest::newRow("wait asked on the last try") << Answers{ScriptedAnswer::failure(), ScriptedAnswer::failure(),
                                                           ScriptedAnswer::busy(900)}
                                                << 0 << 3 << "INITIAL" << 0 << false << false << 0;
}

void ThirdPartyUploaderTest::triesAndRuns()
{
    QFETCH(Answers, answers);
    QFETCH(int, earlierFailedRuns);
    QFETCH(int, expectedTries);
    QFETCH(QString, expectedStatus);
    QFETCH(int, expectedAttempts);
    QFETCH(bool, expectedSuccess);
    QFETCH(bool, expectedGivenUp);
    QFETCH(int, lastTryAfterSeconds);

    Uploading up(*m_rig, UploadTarget::STRAVA);
    up.client.answers.assign(answers.begin(), answers.end());
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));
    // The row starts as FAIL so that an expected INITIAL or OK can only have been written by the
    // upload under test.
    m_rig->database->saveActivityUploadStatus(summary.id(), UploadTarget::STRAVA, UploadStatus::FAIL);
    for (int run = 0; run < earlierFailedRuns; ++run)
        m_rig->database->incrementUploadAttempts(summary.id(), UploadTarget::STRAVA);

    up.uploader.upload(summary, QStringLiteral("Up the col"), recordedRide(rideStart));
    // 45 seconds cover the 30 second wait of one row but not the 900 seconds of others, which must
    // therefore end early.
    QVERIFY(runUntilEnded(*m_rig, up.watch, 45));
    // Nothing more comes once the upload has ended.
    m_rig->clock.advanceMs(ThirdPartyUploader::watchdogMs * 2);
    QCoreApplication::processEvents();

    QCOMPARE(up.client.sentBytes.size(), expectedTries);
    // A FIT file carries the text ".FIT" at bytes 8 to 11 of its header. Each retry must also send
    // exactly the bytes of the first try.
    for (const QByteArray& bytes : std::as_const(up.client.sentBytes)) {
        QCOMPARE(bytes.mid(8, 4), QByteArray(".FIT"));
        QCOMPARE(bytes, up.client.sentBytes.first());
    }
    QCOMPARE(up.client.sentAtMs.last() - up.client.sentAtMs.first(), qint64(lastTryAfterSeconds) * 1000);
    QCOMPARE(up.client.sentDescriptions.first(), QStringLiteral("Up the col"));
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::STRAVA), qMakePair(expectedStatus, expectedAttempts));
    // An upload ends with exactly one of the two signals, also after the clock has run well past
    // the watchdog.
    QCOMPARE(up.watch.finished.size(), expectedSuccess ? 1 : 0);
    QCOMPARE(up.watch.failed.size(), expectedSuccess ? 0 : 1);
    if (expectedSuccess)
        QCOMPARE(up.watch.finished.at(0).at(1).toBool(), true);
    QCOMPARE(up.watch.givenUp.size(), expectedGivenUp ? 1 : 0);
    if (expectedGivenUp) {
        // The second argument is the service's display name. The third is true here, where the
        // tries were used up, and false when there was no FIT data to send.
        QCOMPARE(up.watch.givenUp.at(0).at(1).toString(), QStringLiteral("Strava"));
        QCOMPARE(up.watch.givenUp.at(0).at(2).toBool(), true);
    }
    // Every try reports half its bytes sent; the end reports 100.
    QCOMPARE(up.watch.progressValues().last(), 100);
    QCOMPARE(up.watch.progressValues().count(50), expectedTries);
}

void ThirdPartyUploaderTest::watchdogEndsTheRunAndIgnoresTheLateAnswer()
{
    Uploading up(*m_rig, UploadTarget::TRAINING_PEAKS);
    up.client.answers = {ScriptedAnswer::noAnswer()};
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));

    // Stored bytes need no encoding, so the try goes out inside upload() and its reply can be used
    // on the next line.
    up.uploader.upload(summary, {}, {}, QByteArray("stored fit"));
    QCOMPARE(up.client.replies.size(), 1);
    // Zero of zero bytes must be reported as 0 percent and not lead to a division by zero.
    up.client.replies.first()->setUploadProgress(0, 0);
    QCOMPARE(up.watch.progressValues(), QList<int>{0});
    // One millisecond short of the limit nothing may happen; the single millisecond added below
    // must then end the run.
    m_rig->clock.advanceMs(ThirdPartyUploader::watchdogMs - 1);
    QCoreApplication::processEvents();
    QVERIFY(!up.watch.ended());

    m_rig->clock.advanceMs(1);
    // No events are processed in between, so the watchdog must fire from within advanceMs().
    // Unlike a long wait asked by the service, a timeout counts as a failed run.
    QCOMPARE(up.watch.failed.size(), 1);
    QCOMPARE(m_rig->logCount(QStringLiteral("upload watchdog timed out")), 1);
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::TRAINING_PEAKS), qMakePair(QStringLiteral("INITIAL"), 1));

    // The answer that comes after the watchdog finds nobody listening.
    if (up.client.replies.first())
        up.client.replies.first()->setStatusCode(201);
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletions here, so they are sent by hand. The
    // null pointer checked next shows that the abandoned reply was really freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(up.client.replies.first().isNull());
    QCOMPARE(up.watch.finished.size(), 0);
    QCOMPARE(up.client.sentBytes.size(), 1);
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::TRAINING_PEAKS), qMakePair(QStringLiteral("INITIAL"), 1));
    // The progress ends at 100 after a failure as well, so whatever shows it does not stay stuck
    // partway.
    QCOMPARE(up.watch.progressValues().last(), 100);
}

void ThirdPartyUploaderTest::anotherRiderSignedInBeforeATryKeepsTheUploadForItsOwn_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("triesBeforeTheSwitch");
    // While the FIT file is made, and while the service's short wait runs.
    QTest::newRow("during the encoding") << Answers{} << 0;
    QTest::newRow("during a wait the service asked for") << Answers{ScriptedAnswer::busy(30)} << 1;
}

void ThirdPartyUploaderTest::anotherRiderSignedInBeforeATryKeepsTheUploadForItsOwn()
{
    QFETCH(Answers, answers);
    QFETCH(int, triesBeforeTheSwitch);
    Uploading up(*m_rig, UploadTarget::INTERVALS_ICU);
    up.client.answers.assign(answers.begin(), answers.end());
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));

    up.uploader.upload(summary, {}, recordedRide(rideStart));
    // With no try expected the switch comes straight after upload(), before any event could
    // deliver the encoded file. Otherwise this waits for the first try; it turns the event loop
    // but not the manual clock, so the 30 second wait is still open afterwards.
    if (triesBeforeTheSwitch > 0)
        QTRY_COMPARE(int(up.client.sentBytes.size()), triesBeforeTheSwitch);
    // The client sends with the credentials of whoever is signed in when a try starts.
    up.client.rider = QStringLiteral("ben@example.org");
    QVERIFY(runUntilEnded(*m_rig, up.watch, 45));

    // No further try goes out under the other rider's credentials. The upload ends as failed, but
    // the row stays INITIAL with no attempt counted, so the ride's own rider loses nothing.
    QCOMPARE(int(up.client.sentBytes.size()), triesBeforeTheSwitch);
    QCOMPARE(up.watch.finished.size(), 0);
    QCOMPARE(up.watch.failed.size(), 1);
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::INTERVALS_ICU), qMakePair(QStringLiteral("INITIAL"), 0));
}

void ThirdPartyUploaderTest::progressOfOddTotals_data()
{
    QTest::addColumn<qlonglong>("sent");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<int>("expected");

    // A total of -1 must give 0, not a negative percentage.
    QTest::newRow("unknown total") << 150LL << -1LL << 0;
    // 29 of 87 is 33.3 percent, reported as 33.
    QTest::newRow("a third") << 29LL << 87LL << 33;
    // Guards the order of the arithmetic: 29 / 100 * 100 in floating point comes to just under 29
    // and would be cut to 28, while 29 * 100 / 100 in integers is exact.
    QTest::newRow("exact hundredths") << 29LL << 100LL << 29;
}

void ThirdPartyUploaderTest::progressOfOddTotals()
{
    QFETCH(qlonglong, sent);
    QFETCH(qlonglong, total);
    QFETCH(int, expected);
    Uploading up(*m_rig, UploadTarget::TRAINING_PEAKS);
    // The reply stays open, so the only progress reported is the one set by hand below.
    up.client.answers = {ScriptedAnswer::noAnswer()};
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));

    up.uploader.upload(summary, {}, {}, QByteArray("stored fit"));
    QCOMPARE(up.client.replies.size(), 1);
    up.client.replies.first()->setUploadProgress(sent, total);
    QCOMPARE(up.watch.progressValues(), QList<int>{expected});
}

// A ride with nothing to encode cannot succeed on a later run either, so it goes straight to FAIL.
// The attempt count stays at the 1 set up here, which shows that this path does not go through the
// count of failed runs.
void ThirdPartyUploaderTest::activityWithoutFitDataIsGivenUpAtOnce()
{
    Uploading up(*m_rig, UploadTarget::INTERVALS_ICU);
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));
    m_rig->database->saveActivityUploadStatus(summary.id(), UploadTarget::INTERVALS_ICU, UploadStatus::INITIAL);
    m_rig->database->incrementUploadAttempts(summary.id(), UploadTarget::INTERVALS_ICU);

    up.uploader.upload(summary, {}, ActivityFile(QStringLiteral("empty"), {}, rideStart, true));
    QVERIFY(runUntilEnded(*m_rig, up.watch, 0));

    QVERIFY(up.client.sentBytes.isEmpty());
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::INTERVALS_ICU), qMakePair(QStringLiteral("FAIL"), 1));
    // No try is made, so the progress goes directly to 100 without the 50 that a try reports.
    QCOMPARE(up.watch.progressValues(), QList<int>{100});
    QCOMPARE(up.watch.failed.size(), 1);
    QCOMPARE(up.watch.givenUp.size(), 1);
    QCOMPARE(up.watch.givenUp.at(0).at(1).toString(), QStringLiteral("Intervals.icu"));
    QCOMPARE(up.watch.givenUp.at(0).at(2).toBool(), false);
}

void ThirdPartyUploaderTest::storedFileGoesOutUnchanged()
{
    Uploading up(*m_rig, UploadTarget::STRAVA);
    up.client.answers = {ScriptedAnswer::failure(), ScriptedAnswer::ok()};
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));
    // Made to differ from what encoding the ride passed to upload() would give: it starts five
    // seconds earlier and ends in extra bytes. A fresh encoding or a trimmed file would therefore
    // show up in the comparison.
    const QByteArray stored = ThirdPartyUploader::activityToFitBytes(recordedRide(rideStart.addSecs(-5), 7)) + "tail";

    up.uploader.upload(summary, {}, recordedRide(rideStart), stored);
    QVERIFY(runUntilEnded(*m_rig, up.watch, 0));

    QCOMPARE(up.client.sentBytes, (QList<QByteArray>{stored, stored}));
    QCOMPARE(up.watch.finished.size(), 1);
}

void ThirdPartyUploaderTest::pendingAndMergedRowsOnlyForAConfiguredClient_data()
{
    QTest::addColumn<bool>("leftForRetry");
    // The flag picks between deferToMergedQueue() and leaveForRetry(), which must leave the same
    // rows behind.
    QTest::newRow("deferred to a merged queue activity") << false;
    QTest::newRow("left to the next start's retries") << true;
}

void ThirdPartyUploaderTest::pendingAndMergedRowsOnlyForAConfiguredClient()
{
    QFETCH(bool, leftForRetry);
    // Both uploaders work on the same ride and database and differ in their target and in whether
    // the client is configured.
    Uploading strava(*m_rig, UploadTarget::STRAVA);
    Uploading trainingPeaks(*m_rig, UploadTarget::TRAINING_PEAKS);
    trainingPeaks.client.configured = false;
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));

    for (ThirdPartyUploader* uploader : {&strava.uploader, &trainingPeaks.uploader}) {
        if (leftForRetry)
            uploader->leaveForRetry(summary);
        else
            uploader->deferToMergedQueue(summary);
    }
    // Checked before markMerged() runs, because that call replaces the pending status.
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::STRAVA), qMakePair(QStringLiteral("INITIAL"), 0));
    strava.uploader.markMerged(summary);
    trainingPeaks.uploader.markMerged(summary);

    QCOMPARE(m_rig->row(summary.id(), UploadTarget::STRAVA), qMakePair(QStringLiteral("MERGED"), 0));
    // Neither the pending call nor markMerged() may write a row or a log line for a service the
    // rider does not use.
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::TRAINING_PEAKS).first, QString());
    QCOMPARE(m_rig->logCount(QStringLiteral("TrainingPeaks")), 0);
    // Changing the row to MERGED is bookkeeping only: it sends nothing and reports no end of an
    // upload.
    QVERIFY(!strava.watch.ended());
    QVERIFY(strava.client.sentBytes.isEmpty());
}

void ThirdPartyUploaderTest::pendingRowsKeptWhileNobodyIsSignedIn_data()
{
    // Borrows the rows of the test above, so a row added there runs here too and must use the same
    // column.
    pendingAndMergedRowsOnlyForAConfiguredClient_data();
}

// A client that is not configured says nothing of the ride's own rider once nobody is
// signed in: the ride's row must stay pending for that rider's next sign-in.
void ThirdPartyUploaderTest::pendingRowsKeptWhileNobodyIsSignedIn()
{
    QFETCH(bool, leftForRetry);
    Uploading up(*m_rig, UploadTarget::STRAVA);
    up.client.configured = false;
    // This is what sets the case apart from the test above: there the client is merely not
    // configured and gets no row, here nobody is signed in either and the pending row is written.
    up.client.riderSignedIn = false;
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));

    if (leftForRetry)
        up.uploader.leaveForRetry(summary);
    else
        up.uploader.deferToMergedQueue(summary);

    QCOMPARE(m_rig->row(summary.id(), UploadTarget::STRAVA), qMakePair(QStringLiteral("INITIAL"), 0));
    QVERIFY(up.client.sentBytes.isEmpty());
}

void ThirdPartyUploaderTest::unsavedActivityGetsNoRows()
{
    Uploading up(*m_rig, UploadTarget::STRAVA);
    up.client.answers = {ScriptedAnswer::failure(), ScriptedAnswer::failure(), ScriptedAnswer::failure()};
    // A summary that was never stored has no activity for a row to belong to.
    const ActivitySummary unsaved;

    up.uploader.deferToMergedQueue(unsaved);
    up.uploader.upload(unsaved, {}, recordedRide(rideStart));
    QVERIFY(runUntilEnded(*m_rig, up.watch, 0));

    // The missing row does not stop the upload itself: all three tries are made. The failed run
    // cannot be counted, though, so it is logged once and the ride is not given up.
    QCOMPARE(up.client.sentBytes.size(), 3);
    QCOMPARE(up.watch.failed.size(), 1);
    QCOMPARE(up.watch.givenUp.size(), 0);
    QCOMPARE(m_rig->logCount(QStringLiteral("attempt count unavailable")), 1);
    // Counts the whole table, so a row written under any id would be noticed.
    QSqlQuery rows(m_rig->store.manager->database());
    QVERIFY(rows.exec(QStringLiteral("SELECT COUNT(*) FROM activity_upload")) && rows.next());
    QCOMPARE(rows.value(0).toInt(), 0);
}

void ThirdPartyUploaderTest::aDisconnectEndsTheUpload_data()
{
    // Each stage comes as a pair that differs only in the disconnect. The connected row shows that
    // one more request would have followed at that stage, which gives the lower count of the other
    // row its meaning.
    QTest::addColumn<QString>("stage");   // where the upload is when the rider disconnects
    QTest::addColumn<bool>("disconnects");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("attempts");
    // The service asked to wait 5 s before the next try.
    QTest::newRow("waiting to retry") << "waiting to retry" << true << 1 << "INITIAL" << 0;
    QTest::newRow("waiting to retry, staying connected") << "waiting to retry" << false << 2 << "OK" << 0;
    // The service's refusal is on its way; a second try would follow.
    QTest::newRow("answer on its way") << "answer on its way" << true << 1 << "INITIAL" << 0;
    QTest::newRow("answer on its way, staying connected") << "answer on its way" << false << 2 << "OK" << 0;
    QTest::newRow("FIT being made") << "FIT being made" << true << 0 << "INITIAL" << 0;
    QTest::newRow("FIT being made, staying connected") << "FIT being made" << false << 1 << "OK" << 0;
}

// A disconnect is as final as a sign-out for the service: nothing more goes out for it, the
// failure is none of the ride's, and the ride is not said to be uploaded.
void ThirdPartyUploaderTest::aDisconnectEndsTheUpload()
{
    QFETCH(QString, stage);
    QFETCH(bool, disconnects);
    QFETCH(int, requests);
    QFETCH(QString, row);
    QFETCH(int, attempts);
    Uploading up(*m_rig, UploadTarget::STRAVA);
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));
    // The encoding stage scripts no answer, and its connected row still expects OK: a client
    // without a script accepts.
    if (stage == QLatin1String("waiting to retry"))
        up.client.answers = {ScriptedAnswer::busy(5), ScriptedAnswer::ok()};
    else if (stage == QLatin1String("answer on its way"))
        up.client.answers = {ScriptedAnswer::failure(503), ScriptedAnswer::ok()};

    // Only a recorded ride passes through the encoding; with stored bytes the first request is
    // already out when upload() returns.
    if (stage == QLatin1String("FIT being made"))
        up.uploader.upload(summary, {}, recordedRide(rideStart));
    else
        up.uploader.upload(summary, {}, {}, QByteArray("stored fit"));
    // The service's wish to wait arrives; the next try is due in 5 s.
    if (stage == QLatin1String("waiting to retry")) {
        // These turns deliver the busy answer while the clock stands still, so the upload is
        // caught inside its five second wait.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(up.client.sentBytes.size(), 1);
        QVERIFY(!up.watch.ended());
    }
    // In the other two stages no event has been processed since upload(), so the refusal or the
    // encoded file is still undelivered when the rider disconnects.
    up.client.configured = !disconnects;
    QVERIFY(runUntilEnded(*m_rig, up.watch, 10));
    // Goes well past the five second wait once more, so a retry that was still scheduled would
    // show in the request count.
    m_rig->clock.advanceMs(10000);
    QCoreApplication::processEvents();

    QCOMPARE(up.client.sentBytes.size(), requests);
    QCOMPARE(up.watch.failed.size(), 0);
    // A disconnect ends like a client that was not configured from the start: finished with its
    // flag false, rather than failed.
    QCOMPARE(up.watch.finished.size(), 1);
    QCOMPARE(up.watch.finished.first().at(1).toBool(), !disconnects);
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::STRAVA), qMakePair(row, attempts));
}

void ThirdPartyUploaderTest::aWatchdogGivesUpOnlyATryStillOpen_data()
{
    QTest::addColumn<QString>("accepted");   // when the service's acceptance is in
    QTest::addColumn<bool>("disconnects");   // the rider disconnects the service while the transfer runs
    QTest::addColumn<QString>("ending");     // "failed", "uploaded" or "nothing sent"
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("attempts");
    QTest::newRow("no answer: given up") << "never" << false << "failed" << "INITIAL" << 1;
    QTest::newRow("accepted a turn before the watchdog falls due") << "a turn before" << false << "uploaded" << "OK"
                                                                   << 0;
    // The reply has its outcome and tells its end on the next turn: the ride was taken, and
    // counted as not sent it would go to the service a second time at the next start.
    QTest::newRow("accepted in the turn the watchdog falls due") << "in the watchdog's turn" << false << "uploaded"
                                                                 << "OK" << 0;
    // As a refusal after a disconnect, the give-up is none of the ride's: counted, three such
    // runs would give the ride up for good for a service it may go to again.
    QTest::newRow("no answer, disconnected meanwhile") << "never" << true << "nothing sent" << "INITIAL" << 0;
}

// The watchdog ends a try that is still open, and only that: one whose answer is in is left
// to its answer, and one given up after a disconnect counts nothing against the ride.
void ThirdPartyUploaderTest::aWatchdogGivesUpOnlyATryStillOpen()
{
    QFETCH(QString, accepted);
    QFETCH(bool, disconnects);
    QFETCH(QString, ending);
    QFETCH(QString, row);
    QFETCH(int, attempts);
    Uploading up(*m_rig, UploadTarget::STRAVA);
    up.client.answers = {ScriptedAnswer::noAnswer()};
    const ActivitySummary summary = m_rig->storeActivity(recordedRide(rideStart));

    up.uploader.upload(summary, {}, {}, QByteArray("stored fit"));
    QCOMPARE(up.client.sentBytes.size(), 1);
    up.client.configured = !disconnects;
    // Stops one millisecond short of the limit, so that the acceptance can be placed just before
    // the watchdog falls due.
    m_rig->clock.advanceMs(ThirdPartyUploader::watchdogMs - 1);
    if (accepted != QLatin1String("never"))
        up.client.replies.first()->setStatusCode(201);
    // This turn lets the reply announce its end before the deadline. Without it the status is set
    // but not yet announced when the watchdog fires, which is the case the "in the watchdog's
    // turn" row needs.
    if (accepted == QLatin1String("a turn before"))
        QCoreApplication::processEvents();
    m_rig->clock.advanceMs(1);
    QCoreApplication::processEvents();

    QCOMPARE(up.client.sentBytes.size(), 1);
    QCOMPARE(up.watch.failed.size(), ending == QLatin1String("failed") ? 1 : 0);
    QCOMPARE(up.watch.finished.size(), ending == QLatin1String("failed") ? 0 : 1);
    // "uploaded" and "nothing sent" both end in the finished signal; only its flag tells them
    // apart.
    if (ending != QLatin1String("failed"))
        QCOMPARE(up.watch.finished.first().at(1).toBool(), ending == QLatin1String("uploaded"));
    QCOMPARE(m_rig->row(summary.id(), UploadTarget::STRAVA), qMakePair(row, attempts));
}

QTEST_GUILESS_MAIN(ThirdPartyUploaderTest)
#include "tst_thirdpartyuploader.moc"
