/*
 * Takes the sign-in dialog's backend through its sign-ins with scripted Google and Apple flows, a
 * test server for the account and picture requests, and a clock moved by hand. A press makes the
 * account handler ask the factory in init() for a flow; the test then emits that flow's answer,
 * and the handler passes the result on to the backend, whose status text, buttons and signals are
 * checked. Waits and the closing delay pass only when the test advances m_clock, while server
 * replies need the real event loop, hence the QTRY macros and wait(). After each test, cleanup()
 * looks through the captured log for the rider's address.
 */
#include "dadozarev/onboarding/logindialogbackend.h"
#include "services/profilesettings.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/accountfixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::LoginDialogBackend;
using velorin::services::GoogleUserProfile;
using velorin::services::SavedUserProfile;
using velorin::services::SignInHandlerFactory;
using velorin::services::VelorinAccountHandler;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::ScriptedAppleSignIn;
using velorin::test::ScriptedGoogleSignIn;
using velorin::test::TempEnvironment;

namespace {

// The texts are repeated here instead of being asked of the backend, so a changed wording makes a
// test fail. Some tests also use them as the name of a state: googleText means that the page is
// still waiting, doneText that it is about to close.
const QString googleText = QStringLiteral("Performing sign in a web browser window.");
const QString appleText = QStringLiteral("Signing in with Apple\u2026");
const QString failedText = QStringLiteral("Error authenticating.");
const QString fetchingText = QStringLiteral("Signing in completed successfully, getting profile picture.");
const QString doneText = QStringLiteral("Signing in complete, this dialog will close automatically.");
const QString timedOutText
    = QStringLiteral("Sign-in didn't complete. You can try again, or close this window and sign in later.");
const QString riderEmail = QStringLiteral("rider@example.org");
const QString noBrowserText = QStringLiteral(
    "Your web browser could not be opened. To sign in, open this address in a web browser on this computer:");

// What happens to a sign-in after the press, in the test's words.
enum class Outcome { Nothing, GoogleFails, AppleFails, AccountError, Unknown, Disabled, BadAddress, TimeOut, AlmostTimeOut };

// Encodes a picture as the server would send it. PNG loses nothing, so the stored picture can be
// compared with the original pixel by pixel.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage smallPicture()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 10));
    // One odd pixel away from the middle makes a mirrored or turned picture unequal to this one; a
    // plain fill would look the same either way.
    image.setPixelColor(1, 2, QColor(0, 90, 255));
    return image;
}

} // namespace

// Lets Qt Test hold an Outcome as a column value for addColumn() and QFETCH. It stands at global
// scope because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(Outcome)

class LoginDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signInStates_data();
    void signInStates();
    void secondPressIsImpossibleWhileSigningIn();
    void completionFetchesGooglePicture_data();
    void completionFetchesGooglePicture();
    void completionWithoutGoogleSubjectClosesWithoutDownload();
    void googlePictureOnlyForItsOwnAccount_data();
    void googlePictureOnlyForItsOwnAccount();
    void aPictureLandingAfterASignOutIsDropped();
    void addressToOpenByHandUntilTheSignInEnds_data();
    void addressToOpenByHandUntilTheSignInEnds();

private:
    void record(LoginDialogBackend& backend);

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<LogCapture> m_logs;
    // The fixture and the backends run on this clock, so it is created before the fixture and
    // released after it.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<AccountFixture> m_account;
    // Pointers that only watch: a flow belongs to the parent it was created with, and its entry
    // turns null when the flow is deleted. The length of the list is the number of flows started,
    // which the tests use to count sign-ins.
    QList<QPointer<ScriptedGoogleSignIn>> m_googleFlows;
    QList<QPointer<ScriptedAppleSignIn>> m_appleFlows;
    // Signals in order of arrival, as text, so that one comparison checks which came, how often
    // and in what order.
    QStringList m_events;
};

void LoginDialogBackendTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_logs = std::make_unique<LogCapture>();
    m_clock = std::make_unique<ManualClock>();
    SignInHandlerFactory factory;
    // The handler calls this whenever it needs a Google flow, so a second press appends a second
    // flow and first() remains the one of the first try.
    factory.google = [this](QObject* parent) {
        m_googleFlows.append(new ScriptedGoogleSignIn(parent));
        return m_googleFlows.last().data();
    };
    factory.apple = [this](QObject* parent) {
        m_appleFlows.append(new ScriptedAppleSignIn(parent));
        return m_appleFlows.last().data();
    };
    // Built last, since it takes both the factory and the clock.
    m_account = std::make_unique<AccountFixture>(factory, *m_clock);
    QVERIFY(m_account->isValid());
}

void LoginDialogBackendTest::cleanup()
{
    // The account goes first, so that anything it logs while it is being destroyed is already
    // captured when the entries are searched.
    m_account.reset();
    m_googleFlows.clear();
    m_appleFlows.clear();
    m_events.clear();
    // No log message may contain the rider's address, whatever the test did; the check here covers
    // every test without a line of its own in any of them.
    for (const LogCapture::Entry& entry : m_logs->entries())
        QVERIFY2(!entry.message.contains(riderEmail), qPrintable(entry.message));
    m_logs.reset();
    m_clock.reset();
    m_environment.reset();
}

// Writes the backend's signals into m_events, with their argument where they have one. The tests
// that compare whole sequences call it before the press.
void LoginDialogBackendTest::record(LoginDialogBackend& backend)
{
    connect(&backend, &LoginDialogBackend::statusTextChanged, this, [this] { m_events << QStringLiteral("statusTextChanged"); });
    connect(&backend, &LoginDialogBackend::accountDisabled, this,
            [this](const QString& email) { m_events << QStringLiteral("accountDisabled ") + email; });
    connect(&backend, &LoginDialogBackend::accountBadIp, this,
            [this](const QString& email) { m_events << QStringLiteral("accountBadIp ") + email; });
    connect(&backend, &LoginDialogBackend::accountUnknown, this,
            [this](const QString& email) { m_events << QStringLiteral("accountUnknown ") + email; });
    connect(&backend, &LoginDialogBackend::errorAuthenticating, this,
            [this](const QString& reason) { m_events << QStringLiteral("errorAuthenticating [%1]").arg(reason); });
    connect(&backend, &LoginDialogBackend::shouldClose, this, [this] { m_events << QStringLiteral("shouldClose"); });
    // The status text is noted at the moment of the signal, which lets a test prove that the
    // window is raised while the page still shows its signing-in text.
    connect(&backend, &LoginDialogBackend::bringToFront, this,
            [this, &backend] { m_events << QStringLiteral("bringToFront while: ") + backend.statusText(); });
}

// signInEnabled and okEnabled are the buttons after the outcome, and hostSignal is the one further
// signal expected, or empty for none.
void LoginDialogBackendTest::signInStates_data()
{
    QTest::addColumn<bool>("apple");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("signInEnabled");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("hostSignal");

    QTest::newRow("Google, signing in") << false << Outcome::Nothing << googleText << false << false << QString();
    QTest::newRow("Apple, signing in") << true << Outcome::Nothing << appleText << false << false << QString();
    QTest::newRow("Google refused") << false << Outcome::GoogleFails << failedText << true << true
                                    << "errorAuthenticating [Google: access_denied -- no]";
    // An empty reason is still passed on: the host gets its signal, with nothing between the
    // brackets.
    QTest::newRow("Apple failed, empty reason") << true << Outcome::AppleFails << failedText << true << true
                                                << "errorAuthenticating []";
    QTest::newRow("account handler error") << false << Outcome::AccountError << failedText << true << true
                                           << "errorAuthenticating [Unable to get user profile from API]";
    QTest::newRow("account unknown") << false << Outcome::Unknown << "Account unknown." << true << true
                                     << "accountUnknown " + riderEmail;
    QTest::newRow("account disabled") << false << Outcome::Disabled << "Account disabled." << true << true
                                      << "accountDisabled " + riderEmail;
    QTest::newRow("refused address") << true << Outcome::BadAddress << "Login not successful." << true << true
                                     << "accountBadIp " + riderEmail;
    QTest::newRow("just before the time-out") << false << Outcome::AlmostTimeOut << googleText << false << false
                                              << QString();
    // A time-out differs from a failure: the sign-in button comes back, but OK stays disabled and
    // the host is told nothing besides the new text.
    QTest::newRow("timed out") << false << Outcome::TimeOut << timedOutText << true << false << QString();
}

void LoginDialogBackendTest::signInStates()
{
    QFETCH(bool, apple);
    QFETCH(Outcome, outcome);
    QFETCH(QString, status);
    QFETCH(bool, signInEnabled);
    QFETCH(bool, okEnabled);
    QFETCH(QString, hostSignal);

    VelorinAccountHandler& handler = m_account->handler();
    LoginDialogBackend backend(&handler, nullptr, *m_clock);
    // Before the first press there is no text, signing in is possible and OK is not.
    QCOMPARE(backend.statusText(), QString());
    QVERIFY(backend.signInButtonEnabled());
    QVERIFY(!backend.okButtonEnabled());
    record(backend);

    apple ? backend.signInWithApple() : backend.signInWithGoogle();
    QCOMPARE(apple ? m_appleFlows.size() : m_googleFlows.size(), 1);
    const SavedUserProfile profile(riderEmail, QStringLiteral("sub-1"), {}, {}, {});
    // The two flow failures start at the scripted flow and so pass through the handler on their
    // way; the account outcomes are emitted as the handler's own signals, without a request to the
    // server.
    switch (outcome) {
    case Outcome::Nothing: break;
    case Outcome::GoogleFails: emit m_googleFlows.first()->error(QStringLiteral("Google: access_denied -- no")); break;
    case Outcome::AppleFails: emit m_appleFlows.first()->error(QString()); break;
    case Outcome::AccountError: emit handler.error(QStringLiteral("Unable to get user profile from API")); break;
    case Outcome::Unknown: emit handler.accountUnknown(profile); break;
    case Outcome::Disabled: emit handler.accountDisabled(profile); break;
    case Outcome::BadAddress: emit handler.loginFromBadIpAddress(profile); break;
    case Outcome::AlmostTimeOut: m_clock->advanceMs(LoginDialogBackend::signInWait.count() - 1); break;
    case Outcome::TimeOut: m_clock->advanceMs(LoginDialogBackend::signInWait.count()); break;
    }

    QCOMPARE(backend.statusText(), status);
    QCOMPARE(backend.signInButtonEnabled(), signInEnabled);
    QCOMPARE(backend.okButtonEnabled(), okEnabled);
    // The press changes the text once, and an outcome with another text changes it a second time,
    // before the host is told. A refused Google sign-in thus gives statusTextChanged twice and
    // then errorAuthenticating.
    QStringList expected{QStringLiteral("statusTextChanged")};
    if (status != googleText && status != appleText)
        expected << QStringLiteral("statusTextChanged");
    if (!hostSignal.isEmpty())
        expected << hostSignal;
    QCOMPARE(m_events, expected);

    // Nothing further happens by itself: a failure stopped the wait, and the same
    // failure again leaves the status line as it is.
    if (signInEnabled) {
        m_events.clear();
        // A wait still running after a failure would end here and replace the failure's text with
        // the one for a time-out.
        m_clock->advanceMs(LoginDialogBackend::signInWait.count());
        QCOMPARE(backend.statusText(), status);
        if (outcome == Outcome::GoogleFails)
            emit handler.googleSignInError(QStringLiteral("again"));
        // The host hears of the repeated failure, but no statusTextChanged goes with it, since the
        // text is the same.
        QCOMPARE(m_events, outcome == Outcome::GoogleFails ? QStringList{"errorAuthenticating [again]"} : QStringList());
    }
    // Closing on request works in whatever state the row ended, even with a sign-in still running.
    backend.requestClose();
    QCOMPARE(m_events.last(), QStringLiteral("shouldClose"));
}

void LoginDialogBackendTest::secondPressIsImpossibleWhileSigningIn()
{
    LoginDialogBackend backend(&m_account->handler(), nullptr, *m_clock);
    QSignalSpy buttons(&backend, &LoginDialogBackend::signInButtonEnabledChanged);
    backend.signInWithGoogle();
    QVERIFY(!backend.signInButtonEnabled());
    // The button changes once for the press; more signals would mean that it flickered.
    QCOMPARE(buttons.size(), 1);

    // A failure gives the button back; the next press starts a new sign-in and a full wait.
    emit m_googleFlows.first()->error(QStringLiteral("closed"));
    QVERIFY(backend.signInButtonEnabled());
    // Lets a minute pass between the failure and the second press. A timer left over from the
    // first try would then fire before the second wait is over, and the check one millisecond
    // before its end would see the wrong text.
    m_clock->advanceMs(60000);
    backend.signInWithGoogle();
    QCOMPARE(m_googleFlows.size(), 2);
    QVERIFY(!backend.signInButtonEnabled());
    m_clock->advanceMs(LoginDialogBackend::signInWait.count() - 1);
    QCOMPARE(backend.statusText(), googleText);
    // The last millisecond of the second wait, counted from the second press.
    m_clock->advanceMs(1);
    QCOMPARE(backend.statusText(), timedOutText);
}

// fetched says whether the server may see a request for the picture, and a null picture means that
// none may be stored. The addresses file and elsewhere are only marks that the test replaces with
// real ones.
void LoginDialogBackendTest::completionFetchesGooglePicture_data()
{
    QTest::addColumn<QString>("pictureAddress");
    QTest::addColumn<HttpReply>("pictureReply");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<QImage>("picture");

    const QImage picture = smallPicture();
    QTest::newRow("picture") << "/photo=s96-c" << HttpReply::file(pngOf(picture), "image/png") << true
                             << picture.convertToFormat(QImage::Format_ARGB32);
    // A picture that cannot be read or found must not hold up the sign-in: these rows end with the
    // completed text too, only without a picture.
    QTest::newRow("undecodable data") << "/photo=s96-c" << HttpReply::file("<html>not a picture</html>") << true
                                      << QImage();
    QTest::newRow("not found") << "/photo=s96-c" << HttpReply::withStatus(404) << true << QImage();
    // A readable picture, but the address came from outside and names a local file.
    QTest::newRow("local file") << "file" << HttpReply::withStatus(500) << false << QImage();
    // The service's own server by another name: plain http to a host that is not the service's.
    QTest::newRow("plain http elsewhere") << "elsewhere" << HttpReply::file(pngOf(picture), "image/png") << false
                                          << QImage();
}

void LoginDialogBackendTest::completionFetchesGooglePicture()
{
    QFETCH(QString, pictureAddress);
    QFETCH(HttpReply, pictureReply);
    QFETCH(bool, fetched);
    QFETCH(QImage, picture);

    m_account->api().route("GET", QStringLiteral("/photo=s96-c"), pictureReply);
    QUrl pictureUrl = m_account->api().url(pictureAddress);
    if (pictureAddress == QLatin1String("file")) {
        const QString path = m_environment->root() + QStringLiteral("/photo.png");
        // The file really exists and can be read, so if no picture is stored the reason is its
        // address and not a missing file.
        QVERIFY(smallPicture().save(path, "PNG"));
        pictureUrl = QUrl::fromLocalFile(path);
    }
    if (pictureAddress == QLatin1String("elsewhere")) {
        pictureUrl = m_account->api().url(QStringLiteral("/photo=s96-c"));
        // The same server and path under another host name: the route would answer, so a count of
        // zero requests shows that the backend did not ask.
        pictureUrl.setHost(QStringLiteral("localhost"));
    }
    VelorinAccountHandler& handler = m_account->handler();
    LoginDialogBackend backend(&handler, nullptr, *m_clock);
    record(backend);
    backend.signInWithGoogle();
    emit m_googleFlows.first()->loggedIn(GoogleUserProfile{riderEmail, QStringLiteral("google-sub"), pictureUrl});
    // The account request and the picture request both run through the event loop, so the final
    // text has to be waited for.
    QTRY_COMPARE(backend.statusText(), doneText);

    // Only the start is compared: the press sets the text, the completed login raises the window
    // while that text still stands, and then the text moves on.
    QCOMPARE(m_events.mid(0, 3), (QStringList{"statusTextChanged", "bringToFront while: " + googleText, "statusTextChanged"}));
    QCOMPARE(m_account->api().requests("GET", QStringLiteral("/photo=s96-c")).size(), fetched ? 1 : 0);
    QVERIFY(backend.okButtonEnabled());
    // After a completed sign-in the button stays disabled, unlike after a failure: the page is
    // about to close, and OK only lets the rider close it sooner.
    QVERIFY(!backend.signInButtonEnabled());
    QCOMPARE(handler.userProfile().savedUserProfile().email(), riderEmail);
    const QImage stored = handler.userProfile().savedUserProfile().picture();
    QCOMPARE(stored.isNull(), picture.isNull());
    // Equality of two QImages includes their format, and a decoded PNG may come in another one, so
    // both sides are brought to ARGB32.
    if (!picture.isNull())
        QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32), picture);
    // The handler's profile and the profile store must agree on whether there is a picture.
    QCOMPARE(m_account->profiles().currentUserProfile().picture().isNull(), picture.isNull());

    // One millisecond short of the delay the page is still open, and the next one closes it.
    m_clock->advanceMs(LoginDialogBackend::closeDelay.count() - 1);
    QVERIFY(!m_events.contains(QStringLiteral("shouldClose")));
    m_clock->advanceMs(1);
    QCOMPARE(m_events.last(), QStringLiteral("shouldClose"));
    // The wait of the sign-in ended with it.
    m_clock->advanceMs(LoginDialogBackend::signInWait.count());
    QCOMPARE(backend.statusText(), doneText);
}

void LoginDialogBackendTest::completionWithoutGoogleSubjectClosesWithoutDownload()
{
    // A sign-in that was not Google's, or a token refresh while the page is open.
    LoginDialogBackend backend(&m_account->handler(), nullptr, *m_clock);
    record(backend);
    backend.signInWithApple();
    // Calls the handler directly, as a token refresh would, with a profile that brings no Google
    // identity or picture address. The returned result is given to the test object, which deletes
    // it in the end.
    m_account->handler().login(SavedUserProfile(riderEmail, QStringLiteral("apple-sub"), {}, {}, {}))->setParent(this);
    QTRY_COMPARE(backend.statusText(), doneText);
    QVERIFY(backend.okButtonEnabled());
    // The one request is the account lookup; a second would be a picture download that nobody
    // asked for.
    QCOMPARE(m_account->api().requests().size(), 1);
    QVERIFY(m_events.contains("bringToFront while: " + appleText));
    m_clock->advanceMs(LoginDialogBackend::closeDelay.count());
    QCOMPARE(m_events.last(), QStringLiteral("shouldClose"));
}

// pictureRequests counts the downloads over the whole row, and status is the text the page must
// end with. With doneText the page closes, with googleText it goes on waiting, and with the other
// texts it stays open with the sign-in button enabled.
void LoginDialogBackendTest::googlePictureOnlyForItsOwnAccount_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("pictureRequests");
    QTest::addColumn<QString>("status");
    // Rider 8 is signed in; the page, opened from the settings, runs a Google sign-in for
    // another account. Rider 8's next sign-in (a token refresh) completes while the page
    // is open, or the picture of the Google account arrives after rider 8 signed in again.
    // Rider 8's refresh is not the page's sign-in: a page whose own sign-in failed keeps
    // saying so, stays open and lets the rider try again.
    QTest::newRow("Google account refused, then rider 8 refreshed") << "refused" << 0 << "Account unknown.";
    QTest::newRow("Google sign-in failed, then rider 8 refreshed") << "Google failed" << 0 << failedText;
    QTest::newRow("picture answered after rider 8 signed in again") << "late picture" << 1 << doneText;
    // Before Google's answer nothing names the page's account, yet the page is waiting:
    // rider 8's refresh then is not its sign-in either, and the browser's flow goes on.
    QTest::newRow("rider 8 refreshed while Google's answer is awaited") << "awaited" << 0 << googleText;
    // Nor does the identity of an earlier try: rider 8's own Google sign-in failed at the
    // service, the rider pressed again, and the refresh comes before Google's new answer.
    QTest::newRow("rider 8 refreshed while a second try is awaited") << "pressed again" << 0 << googleText;
}

void LoginDialogBackendTest::googlePictureOnlyForItsOwnAccount()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, pictureRequests);
    QFETCH(QString, status);

    QVERIFY(m_account->signIn(8));
    // A copy of rider 8's profile, kept for the later refresh and for finding that rider among the
    // saved profiles.
    const SavedUserProfile rider8 = m_account->handler().userProfile().savedUserProfile();
    HttpReply picture = HttpReply::file(pngOf(smallPicture()), "image/png");
    // A held reply stays on the server until releaseHeldReplies(), so the test decides what
    // happens while the picture is on its way.
    picture.held = true;
    m_account->api().route("GET", QStringLiteral("/photo=s96-c"), picture);
    // The answer to the account request decides how the page's own sign-in ends: an empty user
    // list means an unknown account, a 500 an error, and user 42 an account other than rider 8's.
    if (meanwhile == QLatin1String("refused"))
        m_account->api().route(
            "POST", QString::fromLatin1(AccountFixture::userPath), HttpReply::json(R"({"user": []})"));
    else if (meanwhile == QLatin1String("pressed again"))
        m_account->api().route("POST", QString::fromLatin1(AccountFixture::userPath), HttpReply::withStatus(500));
    else
        m_account->api().route(
            "POST", QString::fromLatin1(AccountFixture::userPath), HttpReply::json(AccountFixture::userBody(42)));

    VelorinAccountHandler& handler = m_account->handler();
    LoginDialogBackend backend(&handler, nullptr, *m_clock);
    backend.signInWithGoogle();
    // The spies are attached before the flow answers, so none of the signals waited for below can
    // be missed.
    QSignalSpy refused(&handler, &VelorinAccountHandler::accountUnknown);
    QSignalSpy completed(&handler, &VelorinAccountHandler::userLoginCompleted);
    QSignalSpy closed(&backend, &LoginDialogBackend::shouldClose);
    if (meanwhile == QLatin1String("Google failed")) {
        emit m_googleFlows.first()->error(QStringLiteral("Google: access_denied -- no"));
    } else if (meanwhile == QLatin1String("pressed again")) {
        QSignalSpy failed(&handler, &VelorinAccountHandler::error);
        // This first try carries rider 8's own address and subject. If the backend still went by
        // them after the second press, it would take the coming refresh for its own sign-in.
        emit m_googleFlows.first()->loggedIn(GoogleUserProfile{
            rider8.email(), rider8.subject(), m_account->api().url(QStringLiteral("/photo=s96-c"))});
        QVERIFY(failed.wait(5000));
        QCOMPARE(backend.statusText(), failedText);
        backend.signInWithGoogle();
        QCOMPARE(m_googleFlows.size(), 2);
    } else if (meanwhile != QLatin1String("awaited")) {
        emit m_googleFlows.first()->loggedIn(GoogleUserProfile{
            riderEmail, QStringLiteral("google-sub"), m_account->api().url(QStringLiteral("/photo=s96-c"))});
    }
    if (meanwhile == QLatin1String("refused")) {
        QVERIFY(refused.wait(5000));
    } else if (meanwhile == QLatin1String("late picture")) {
        QVERIFY(completed.wait(5000));
        // Waits until the picture request has reached the server; only then does rider 8 sign in
        // again, which puts the refresh between request and picture.
        QTRY_COMPARE(m_account->api().heldReplyCount(), 1);
    }

    // From here on the account request is answered with user 8, whatever the page's own sign-in
    // was given.
    m_account->api().route(
        "POST", QString::fromLatin1(AccountFixture::userPath), HttpReply::json(AccountFixture::userBody(8)));
    // Rider 8's refresh goes straight to the handler, past the page, and the result object belongs
    // to the test.
    std::unique_ptr<velorin::services::UserLoginResult> again(handler.login(rider8));
    QSignalSpy ended(again.get(), &velorin::services::UserLoginResult::finished);
    QVERIFY(ended.wait(5000));
    QCOMPARE(handler.userProfile().userId(), 8);
    if (meanwhile == QLatin1String("late picture")) {
        // Either the page has finished already or the picture is still held; the release after it
        // is what lets a waiting page go on.
        QTRY_VERIFY(backend.statusText() == doneText || m_account->api().heldReplyCount() > 0);
        m_account->api().releaseHeldReplies();
    }
    QTRY_COMPARE(backend.statusText(), status);
    // The checks that follow are about things that must not happen, so late signals and requests
    // get a moment to arrive first.
    QTest::qWait(50);
    m_clock->advanceMs(LoginDialogBackend::closeDelay.count());
    // In the late-picture row the page completes and closes although the picture is dropped; in
    // the other rows the delay passes without closing anything.
    QCOMPARE(closed.size(), status == doneText ? 1 : 0);
    const bool waiting = status == googleText;
    QCOMPARE(backend.signInButtonEnabled(), status != doneText && !waiting);
    // A failed first try gave the OK button for good.
    QCOMPARE(backend.okButtonEnabled(), meanwhile != QLatin1String("awaited"));

    // The other account's face never lands in rider 8's profile, in memory or on disk.
    QVERIFY(handler.userProfile().savedUserProfile().picture().isNull());
    // The saved profiles are searched by address, since the store may hold more than rider 8's.
    for (const SavedUserProfile& saved : m_account->profiles().savedUserProfiles()) {
        if (saved.email() == rider8.email())
            QVERIFY(saved.picture().isNull());
    }
    // In the late-picture row the request was made and its answer thrown away; in the others the
    // picture was never asked for.
    QCOMPARE(m_account->api().requests("GET", QStringLiteral("/photo=s96-c")).size(), pictureRequests);
}

// The page's sign-in is done, its picture still on the way, when the rider signs out: the
// picture is nobody's now and lands nowhere, and the page does not say it is complete.
void LoginDialogBackendTest::aPictureLandingAfterASignOutIsDropped()
{
    HttpReply picture = HttpReply::file(pngOf(smallPicture()), "image/png");
    // Held back so that the sign-out can be placed between the completed login and the arrival of
    // the picture.
    picture.held = true;
    m_account->api().route("GET", QStringLiteral("/photo=s96-c"), picture);
    m_account->api().route("POST", QString::fromLatin1(AccountFixture::userPath),
                           HttpReply::json(AccountFixture::userBody(42)));
    VelorinAccountHandler& handler = m_account->handler();
    LoginDialogBackend backend(&handler, nullptr, *m_clock);
    backend.signInWithGoogle();
    QSignalSpy completed(&handler, &VelorinAccountHandler::userLoginCompleted);
    emit m_googleFlows.first()->loggedIn(GoogleUserProfile{
        riderEmail, QStringLiteral("google-sub"), m_account->api().url(QStringLiteral("/photo=s96-c"))});
    QVERIFY(completed.wait(5000));
    // Signing out before the request has reached the server would test another case, one with no
    // picture under way.
    QTRY_COMPARE(m_account->api().heldReplyCount(), 1);

    QSignalSpy closed(&backend, &LoginDialogBackend::shouldClose);
    handler.logout();
    m_account->api().releaseHeldReplies();
    QTest::qWait(50);
    // The clock has not moved, so this text does not come from the wait running out: a sign-out in
    // the middle leaves the page in the same state as a time-out, ready for another try.
    QCOMPARE(backend.statusText(), timedOutText);
    QVERIFY(backend.signInButtonEnabled());
    // Had the arriving picture started the closing delay, the page would close here.
    m_clock->advanceMs(LoginDialogBackend::closeDelay.count());
    QCOMPARE(closed.size(), 0);
    QVERIFY(!handler.isLoggedIn());
    QVERIFY(handler.userProfile().savedUserProfile().picture().isNull());
    for (const SavedUserProfile& saved : m_account->profiles().savedUserProfiles())
        QVERIFY(saved.picture().isNull());
}

// Four ways in which the address must go away again; the last leaves a new sign-in running, which
// has not failed to open a browser.
void LoginDialogBackendTest::addressToOpenByHandUntilTheSignInEnds_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("status");
    QTest::newRow("signed in") << "signed in" << doneText;
    QTest::newRow("failed") << "failed" << failedText;
    QTest::newRow("timed out") << "timed out" << timedOutText;
    QTest::newRow("pressed again after a failure") << "pressed again" << googleText;
}

void LoginDialogBackendTest::addressToOpenByHandUntilTheSignInEnds()
{
    QFETCH(QString, end);
    QFETCH(QString, status);

    LoginDialogBackend backend(&m_account->handler(), nullptr, *m_clock);
    QSignalSpy addressChanges(&backend, &LoginDialogBackend::signInAddressChanged);
    backend.signInWithGoogle();
    // The state holds an escaped slash. The address is compared fully encoded, on the page and on
    // the clipboard, because a decoded one might not lead to the same place when pasted into a
    // browser.
    const QUrl consent(QStringLiteral("https://accounts.example.com/o/oauth2/auth?client_id=c&state=s%2Fx"
                                      "&redirect_uri=http://127.0.0.1:4711/"));
    emit m_googleFlows.first()->browserOpenFailed(consent);

    // Said at once; the rider may still sign in, so the wait and the buttons stay as they were.
    QCOMPARE(backend.statusText(), noBrowserText);
    QCOMPARE(backend.signInAddress(), consent.toString(QUrl::FullyEncoded));
    QVERIFY(!backend.signInAddressCopied());
    QVERIFY(!backend.signInButtonEnabled());
    QVERIFY(!backend.okButtonEnabled());
    QCOMPARE(addressChanges.size(), 1);

    backend.copySignInAddress();
    QCOMPARE(QGuiApplication::clipboard()->text(), consent.toString(QUrl::FullyEncoded));
    QVERIFY(backend.signInAddressCopied());
    // The copied mark shares its change signal with the address, so copying adds a second signal
    // although the address stays the same.
    QCOMPARE(addressChanges.size(), 2);

    if (end == QLatin1String("signed in")) {
        // Opened by hand, the consent page still answers through the page's own flow.
        emit m_googleFlows.first()->loggedIn(GoogleUserProfile{riderEmail, QStringLiteral("google-sub"), QUrl()});
        // With an empty picture address there is nothing to fetch. The status is compared without
        // waiting further down, which counts on the address not clearing before the final text is
        // set.
        QTRY_VERIFY(backend.signInAddress().isEmpty());
    } else if (end == QLatin1String("failed")) {
        emit m_googleFlows.first()->error(QStringLiteral("Google: access_denied -- no"));
    } else if (end == QLatin1String("timed out")) {
        m_clock->advanceMs(LoginDialogBackend::signInWait.count());
        // The flow is gone with the wait: a late word of it shows no address.
        emit m_account->handler().googleSignInBrowserOpenFailed(consent);
    } else {
        // The failure takes the address away, and the second press starts with none.
        emit m_googleFlows.first()->error(QStringLiteral("closed"));
        backend.signInWithGoogle();
    }
    QCOMPARE(backend.statusText(), status);
    QCOMPARE(backend.signInAddress(), QString());
    QVERIFY(!backend.signInAddressCopied());
    // Shown, copied and cleared make three. The second press in the last row adds no fourth, as
    // there is nothing left to clear.
    QCOMPARE(addressChanges.size(), 3);
}

// The clipboard needs a GUI application, which the guiless main would not create.
QTEST_MAIN(LoginDialogBackendTest)
#include "tst_logindialogbackend.moc"
