/*
 * Drives the account pane's backend against a test home that holds saved accounts, a signed-in
 * rider, a scripted HTTP service and a clock the test advances. A test puts its state in through
 * the home, calls the backend as the pane would, then checks the getters, the signals and the
 * requests the service recorded. Held or hanging replies let a test act while a request is still
 * running. Spies and routes are set up before the call they observe, since a spy sees only later
 * emissions.
 */
#include "core/appidentity.h"
#include "core/webendpoints.h"
#include "dadozarev/settings/accountpanebackend.h"
#include "services/profilesettings.h"
#include "tests/support/panehome.h"
#include "tests/support/signalorder.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using velorin::dadozarev::AccountPaneBackend;
using velorin::services::SavedUserProfile;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;
using velorin::test::PaneHome;
using velorin::test::SignalOrder;

namespace {

const QString riderEmail = QStringLiteral("rider@example.org");
const QString savePath = QString::fromLatin1(velorin::network::apipath::saveUserInformation);
const QString userPath = QString::fromLatin1(AccountFixture::userPath);

SavedUserProfile savedAccount(const QString& email)
{
    return SavedUserProfile(email, QStringLiteral("subject-") + email, {}, {}, {});
}

// The sides differ and the middle pixel stands out from the fill, so swapped sides, a plain fill
// or a lossy encoding would fail an exact comparison.
QImage smallPicture()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(QColor(20, 140, 200));
    image.setPixelColor(2, 1, QColor(250, 10, 10));
    return image;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every row
// gets a new home and a new backend.
class AccountPaneBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signedOutWithSavedAccounts();
    void noSavedAccount();
    void signedInWithAndWithoutPicture();
    void currentIndexIsCaseSensitive();
    void selectProfileIgnoresWhatIsNoSwitch_data();
    void selectProfileIgnoresWhatIsNoSwitch();
    void selectProfileSignsInThroughTheService_data();
    void selectProfileSignsInThroughTheService();
    void signOutForgetsTheAccount();
    void sharing_data();
    void sharing();
    void sharingRequestThatHangsEndsAfterTwoSeconds();
    void sharingSendsNothingWithoutAChange();
    void togglesDuringARequestEndOnTheLastChoice_data();
    void togglesDuringARequestEndOnTheLastChoice();
    void sharingAnswerAfterASwitchLeavesTheNewRiderAlone_data();
    void sharingAnswerAfterASwitchLeavesTheNewRiderAlone();

private:
    std::unique_ptr<PaneHome> m_home;
    std::unique_ptr<AccountPaneBackend> m_backend;
};

void AccountPaneBackendTest::init()
{
    m_home = std::make_unique<PaneHome>();
    // A failure here returns before the backend exists. Qt Test then skips the test function, so
    // no test runs on a null backend.
    QVERIFY(m_home->isValid());
    m_backend = std::make_unique<AccountPaneBackend>(m_home->services());
}

void AccountPaneBackendTest::cleanup()
{
    // The backend was built on the home's services, so it goes before the home does.
    m_backend.reset();
    m_home.reset();
}

void AccountPaneBackendTest::signedOutWithSavedAccounts()
{
    m_home->account.profiles().saveUserProfile(savedAccount(QStringLiteral("a@example.org")));
    m_home->account.profiles().saveUserProfile(savedAccount(QStringLiteral("b@example.org")));
    QVERIFY(!m_backend->isLoggedIn());
    QVERIFY(m_backend->userEmail().isEmpty());
    QVERIFY(m_backend->userName().isEmpty());
    QVERIFY(m_backend->userPictureDataUrl().isEmpty());
    QCOMPARE(m_backend->signInButtonText(), QStringLiteral("Sign In"));
    QVERIFY(!m_backend->signOutVisible());
    // The comparison is exact: one map per account with the address as its only key, in this
    // order.
    QCOMPARE(m_backend->availableProfiles(),
             QVariantList({QVariantMap{{"email", "a@example.org"}}, QVariantMap{{"email", "b@example.org"}}}));
    // With nobody signed in the index is -1, yet the picker stays enabled because there are
    // accounts to choose from.
    QCOMPARE(m_backend->indexOfCurrentProfile(), -1);
    QVERIFY(m_backend->profilePickerEnabled());
}

void AccountPaneBackendTest::noSavedAccount()
{
    QVERIFY(m_backend->availableProfiles().isEmpty());
    QVERIFY(!m_backend->profilePickerEnabled());
    QSignalSpy signOut(m_backend.get(), &AccountPaneBackend::signOutConfirmRequested);
    SignalOrder announced(m_backend.get());
    m_backend->requestSignOut();
    m_backend->requestSignIn();
    QCOMPARE(signOut.count(), 1);
    // Signing out is still put to the user when nobody is signed in, with an empty address.
    QCOMPARE(signOut.at(0).at(0).toString(), QString());
    // The recorder was alive for both calls, yet its list holds only the sign-in signal; the
    // sign-out request is covered by the spy above.
    QCOMPARE(announced.take(), QStringList{"signInDialogRequested"});
}

void AccountPaneBackendTest::signedInWithAndWithoutPicture()
{
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    QVERIFY(m_backend->isLoggedIn());
    QCOMPARE(m_backend->userEmail(), riderEmail);
    QCOMPARE(m_backend->userName(), QStringLiteral("Rider 42"));
    QCOMPARE(m_backend->signInButtonText(), QStringLiteral("Sign in as different user"));
    QVERIFY(m_backend->signOutVisible());
    QVERIFY(m_backend->userPictureDataUrl().isEmpty());
    // Nothing was saved separately here, so index 0 shows that putRider also enters the rider in
    // the saved accounts.
    QCOMPARE(m_backend->indexOfCurrentProfile(), 0);

    // The same rider again, now with a picture: the existing backend has to pick it up without
    // being rebuilt.
    m_home->putRider(PaneHome::accountOf(42), riderEmail, {}, smallPicture());
    const QString url = m_backend->userPictureDataUrl();
    const QString prefix = QStringLiteral("data:image/png;base64,");
    QVERIFY(url.startsWith(prefix));
    const QByteArray png = QByteArray::fromBase64(url.mid(prefix.size()).toLatin1());
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "PNG"));
    // QImage's comparison takes the pixel format into account and the PNG reader picks its own, so
    // the decoded image is converted first.
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), smallPicture());
}

void AccountPaneBackendTest::currentIndexIsCaseSensitive()
{
    m_home->account.profiles().saveUserProfile(savedAccount(QStringLiteral("a@example.org")));
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    QCOMPARE(m_backend->indexOfCurrentProfile(), 1);
    // The same account saved under another letter case is another one.
    QSettings().setValue(QStringLiteral("%1/%2/email").arg(QString::fromLatin1(velorin::config::userProfilesGroup), riderEmail),
                         QStringLiteral("Rider@example.org"));
    // Only the stored value changed, while the group is still named after the old spelling. The
    // list therefore shows the value, read again on this call.
    QCOMPARE(m_backend->availableProfiles().at(1).toMap().value(QStringLiteral("email")).toString(),
             QStringLiteral("Rider@example.org"));
    QCOMPARE(m_backend->indexOfCurrentProfile(), -1);
}

void AccountPaneBackendTest::selectProfileIgnoresWhatIsNoSwitch_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("the count") << 2;
    QTest::newRow("the signed-in account") << 1;
}

void AccountPaneBackendTest::selectProfileIgnoresWhatIsNoSwitch()
{
    QFETCH(int, index);
    m_home->account.profiles().saveUserProfile(savedAccount(QStringLiteral("a@example.org")));
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    SignalOrder announced(m_backend.get());
    m_backend->selectProfile(index);
    // Lets already queued events run, so that a signal or request posted by selectProfile could
    // show up before the checks.
    QCoreApplication::processEvents();
    QVERIFY(announced.take().isEmpty());
    QVERIFY(!m_backend->userSwitchInProgress());
    QVERIFY(m_home->account.api().requests("POST", userPath).isEmpty());
}

void AccountPaneBackendTest::selectProfileSignsInThroughTheService_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

void AccountPaneBackendTest::selectProfileSignsInThroughTheService()
{
    QFETCH(bool, accepted);
    m_home->account.profiles().saveUserProfile(savedAccount(QStringLiteral("a@example.org")));
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    m_home->account.api().route("POST", userPath,
                                accepted ? HttpReply::json(AccountFixture::userBody(7)) : HttpReply::withStatus(500));
    QSignalSpy switching(m_backend.get(), &AccountPaneBackend::userSwitchInProgressChanged);
    QSignalSpy failed(m_backend.get(), &AccountPaneBackend::userSwitchFailed);
    QSignalSpy profile(m_backend.get(), &AccountPaneBackend::profileChanged);

    m_backend->selectProfile(0);
    // The flag is up as soon as selectProfile returns, before the service has answered.
    QVERIFY(m_backend->userSwitchInProgress());
    QVERIFY(switching.wait(5000));
    QVERIFY(!m_backend->userSwitchInProgress());
    // One emission for the flag going up inside selectProfile and one for it going down. wait()
    // counts only emissions after its own start, so it ended on the second.
    QCOMPARE(switching.count(), 2);
    QCOMPARE(failed.count(), accepted ? 0 : 1);
    QVERIFY(profile.count() >= 1);
    // value(0) yields an empty record if no request was sent, so that case fails in the check
    // below instead of reading past the end.
    const QJsonObject sent = QJsonDocument::fromJson(m_home->account.api().requests("POST", userPath).value(0).body).object();
    // Searches the whole body, so the check does not depend on which field carries the address.
    QVERIFY(QString::fromUtf8(QJsonDocument(sent).toJson()).contains(QStringLiteral("a@example.org")));
    if (accepted) {
        QCOMPARE(m_backend->userEmail(), QStringLiteral("a@example.org"));
        QCOMPARE(m_backend->indexOfCurrentProfile(), 0);
    }
}

void AccountPaneBackendTest::signOutForgetsTheAccount()
{
    m_home->account.profiles().saveUserProfile(savedAccount(QStringLiteral("a@example.org")));
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    QSignalSpy signOut(m_backend.get(), &AccountPaneBackend::signOutConfirmRequested);
    m_backend->requestSignOut();
    // requestSignOut only asks, naming the account; the rider stays signed in until
    // confirmSignOut.
    QCOMPARE(signOut.at(0).at(0).toString(), riderEmail);

    // Created after requestSignOut, so the list below holds only what confirmSignOut emits, in
    // order.
    SignalOrder announced(m_backend.get());
    m_backend->confirmSignOut();
    QCOMPARE(announced.take(), QStringList({"profileChanged", "profilesChanged", "activitySharingChanged"}));
    QVERIFY(!m_backend->isLoggedIn());
    QVERIFY(m_backend->userEmail().isEmpty());
    // Signing out also removes the rider from the saved accounts, while the other account stays.
    QCOMPARE(m_backend->availableProfiles(), QVariantList({QVariantMap{{"email", "a@example.org"}}}));
    QCOMPARE(m_backend->indexOfCurrentProfile(), -1);
}

void AccountPaneBackendTest::sharing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shared");

    QTest::newRow("200") << 200 << true;
    QTest::newRow("204") << 204 << true;
    QTest::newRow("500") << 500 << false;
    QTest::newRow("404") << 404 << false;
}

void AccountPaneBackendTest::sharing()
{
    QFETCH(int, status);
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    m_home->account.api().route("POST", savePath, HttpReply::withStatus(status));
    QSignalSpy changed(m_backend.get(), &AccountPaneBackend::activitySharingChanged);

    m_backend->setActivitySharing(true);
    QVERIFY(changed.wait(5000));
    // A refusal is announced once as well, although the value then stays false.
    QCOMPARE(changed.count(), 1);
    QTEST(m_backend->activitySharingEnabled(), "shared");
    const QList<velorin::test::HttpRequestRecord> sent = m_home->account.api().requests("POST", savePath);
    QCOMPARE(sent.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(sent.at(0).body).object();
    QCOMPARE(body.value(QStringLiteral("userID")).toInt(), 42);
    // Sent as the number 1: toInt() gives 0 for a JSON true, so a boolean would fail here.
    QCOMPARE(body.value(QStringLiteral("activity_sharing")).toInt(), 1);
}

void AccountPaneBackendTest::sharingRequestThatHangsEndsAfterTwoSeconds()
{
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    HttpReply hanging;
    hanging.hang = true;
    m_home->account.api().route("POST", savePath, hanging);
    QSignalSpy changed(m_backend.get(), &AccountPaneBackend::activitySharingChanged);

    m_backend->setActivitySharing(true);
    // The request has to be under way before the clock moves, otherwise the advance would not be
    // measured against it.
    QTRY_COMPARE(m_home->account.api().requests("POST", savePath).size(), 1);
    // One millisecond short of the limit nothing may happen; the next advance makes it exactly
    // 2000 ms. The clock belongs to the home, so no real two seconds pass.
    m_home->clock.advance(1999ms);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    m_home->clock.advance(1ms);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(!m_backend->activitySharingEnabled());
}

void AccountPaneBackendTest::sharingSendsNothingWithoutAChange()
{
    QSignalSpy changed(m_backend.get(), &AccountPaneBackend::activitySharingChanged);
    // Nobody signed in: no account to share for.
    m_backend->setActivitySharing(true);
    // This rider already shares, so asking for true again is no change and must send nothing.
    m_home->putRider(PaneHome::accountOf(42, 0, false, true), riderEmail);
    m_backend->setActivitySharing(true);
    // The event loop gets some time, so that a request sent by mistake could arrive before its
    // absence is checked.
    QTest::qWait(50);
    QVERIFY(m_home->account.api().requests("POST", savePath).isEmpty());
    QCOMPARE(changed.count(), 0);
}

// The rule behind the rows: when an answer arrives, the state it leaves is compared with the last
// choice, and a second request goes out only if the two differ.
void AccountPaneBackendTest::togglesDuringARequestEndOnTheLastChoice_data()
{
    QTest::addColumn<int>("firstStatus");
    QTest::addColumn<QList<bool>>("laterToggles");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("shared");

    // The first answer turns sharing on but the last choice is off, so a second request follows.
    QTest::newRow("back off while sending") << 200 << QList<bool>{false} << 2 << false;
    // The last choice equals what the first request achieved, so the toggles in between cost
    // nothing.
    QTest::newRow("off and on again while sending") << 200 << QList<bool>{false, true} << 1 << true;
    // The failure leaves sharing off, which is already what was chosen last.
    QTest::newRow("back off while a failing request runs") << 500 << QList<bool>{false} << 1 << false;
    // The failure leaves sharing off while the last choice is on, so it is asked for again and the
    // 200 grants it.
    QTest::newRow("on again after a failing request") << 500 << QList<bool>{false, true} << 2 << true;
}

void AccountPaneBackendTest::togglesDuringARequestEndOnTheLastChoice()
{
    QFETCH(int, firstStatus);
    QFETCH(QList<bool>, laterToggles);
    QFETCH(int, requests);
    m_home->putRider(PaneHome::accountOf(42), riderEmail);
    int answered = 0;
    // The counter lives across calls: only the first request gets firstStatus, later ones get 200.
    // Each reply is held, so the test decides when an answer lands.
    m_home->account.api().route("POST", savePath, [&answered, firstStatus](const velorin::test::HttpRequestRecord&) {
        HttpReply reply = HttpReply::withStatus(answered++ == 0 ? firstStatus : 200);
        reply.held = true;
        return reply;
    });
    QSignalSpy changed(m_backend.get(), &AccountPaneBackend::activitySharingChanged);

    m_backend->setActivitySharing(true);
    // The later toggles must fall while the first request is unanswered, so its held reply is
    // awaited first.
    QTRY_COMPARE(m_home->account.api().heldReplyCount(), 1);
    for (bool toggle : laterToggles)
        m_backend->setActivitySharing(toggle);
    // One request at a time.
    QCOMPARE(m_home->account.api().requestCount(), 1);
    // A follow-up request appears only once the previous answer is out. With two requests, the
    // first round releases the original answer and the second the follow-up's.
    for (int sent = 1; sent <= requests; ++sent) {
        QTRY_COMPARE(m_home->account.api().heldReplyCount(), 1);
        m_home->account.api().releaseHeldReplies();
    }
    QVERIFY(changed.wait(5000));
    // One announcement for the whole series: where two requests run, the first answer is not
    // announced separately.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_home->account.api().requests("POST", savePath).size(), requests);
    QTEST(m_backend->activitySharingEnabled(), "shared");
}

// In both rows the first rider turns sharing off. The second row adds a later choice of on, which
// would need another request if the rider stayed.
void AccountPaneBackendTest::sharingAnswerAfterASwitchLeavesTheNewRiderAlone_data()
{
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QList<bool>>("laterToggles");

    QTest::newRow("answer lands") << false << QList<bool>{};
    QTest::newRow("a later choice waits") << false << QList<bool>{true};
}

// The first rider changes the switch and moves to another saved account before the service
// answers: the answer and the first rider's later choice are about the first account only.
void AccountPaneBackendTest::sharingAnswerAfterASwitchLeavesTheNewRiderAlone()
{
    QFETCH(bool, asked);
    QFETCH(QList<bool>, laterToggles);
    // The rider starts with the opposite of what is asked, so the call below is a real change and
    // sends a request.
    m_home->putRider(PaneHome::accountOf(42, 0, false, !asked), riderEmail);
    int answered = 0;
    m_home->account.api().route("POST", savePath, [&answered](const velorin::test::HttpRequestRecord&) {
        HttpReply reply = HttpReply::withStatus(200);
        // True for the first request only, since the counter is 0 just once.
        reply.held = answered++ == 0;
        return reply;
    });
    QSignalSpy changed(m_backend.get(), &AccountPaneBackend::activitySharingChanged);

    m_backend->setActivitySharing(asked);
    QTRY_COMPARE(m_home->account.api().heldReplyCount(), 1);
    for (bool toggle : laterToggles)
        m_backend->setActivitySharing(toggle);
    // The new rider shares while the held answer is about turning sharing off, so applying it to
    // whoever is signed in would show. The switch must come before the release.
    m_home->putRider(PaneHome::accountOf(7, 0, false, true), QStringLiteral("b@example.org"));
    m_home->account.api().releaseHeldReplies();
    QTRY_VERIFY(changed.count() >= 1);
    // A request sent after the answer is answered at once.
    QTest::qWait(50);

    QVERIFY(m_backend->activitySharingEnabled());
    const QList<velorin::test::HttpRequestRecord> sent = m_home->account.api().requests("POST", savePath);
    // Still one request, and it names account 42: the later choice was dropped with the first
    // rider and not sent for account 7.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(sent.at(0).body).object().value(QStringLiteral("userID")).toInt(), 42);
}

// The waits and the HTTP exchange need an event loop, which QCoreApplication provides; QImage
// works without a GUI application.
QTEST_GUILESS_MAIN(AccountPaneBackendTest)
#include "tst_accountpanebackend.moc"
