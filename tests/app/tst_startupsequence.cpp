/*
 * Drives the whole start-up, from the terms through sign-in and account check to the ride
 * catalogue, against a local account service and a clock moved by hand. Messages, step windows,
 * boxes and the final signal all go into m_events, and most tests compare that list with the road
 * they expect. Each test first scripts its box answers and window actions, then starts the
 * sequence and lets expectEnd wait for its last message. Network replies need the real event loop,
 * while delays pass only when the clock is advanced, so the order of waiting and advancing
 * matters.
 */
#include "app/startupsequence.h"
#include "app/uiregistrations.h"
#include "app/velorinwebsite.h"

#include "core/messagedialogs.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"
#include "importer/ridemanager.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/userloginresult.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/accountfixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/quickpicturetextures.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using velorin::dadozarev::LoginDialogBackend;
using velorin::dadozarev::TermsAndConditionsDialogBackend;
using velorin::importer::WebRideImporter;
using velorin::maingui::StartupSequence;
using velorin::maingui::StartupServices;
using velorin::network::NetworkAccessManager;
using velorin::services::SavedUserProfile;
using velorin::services::SignInHandlerFactory;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::ScriptedGoogleSignIn;
using velorin::test::TempEnvironment;
using velorin::util::RideManager;

namespace {

// A saved rider needs both this address and the subject below; signInWindowClosed shows that the
// address alone is not enough to skip the sign-in window.
const QString riderEmail = QStringLiteral("rider@example.org");
const QString riderSubject = QStringLiteral("subject-rider");
constexpr char searchPath[] = "/api/ride/search";
// Part of the importer's log line after a failed first try. The tests wait for it to know that the
// retry is pending and the clock may be advanced.
constexpr char retryWarning[] = "retrying silently";

// The prefixes "message: ", "window: " and "box: " keep the kinds of events apart within one list,
// so their order against each other is checked as well.
const QString termsMessage = QStringLiteral("message: Checking Terms & Conditions");
const QString signInMessage = QStringLiteral("message: Signing in\u2026");
const QString verifyMessage = QStringLiteral("message: Verifying your account\u2026");
const QString catalogueMessage = QStringLiteral("message: Loading ride catalog\u2026");
const QString readyMessage = QStringLiteral("message: Ready");
const QString importFailedMessage = QStringLiteral("message: Unable to import rides list");
const QString okMessage = QStringLiteral("message: Startup OK");
const QString abortMessage = QStringLiteral("message: Startup aborted");
const QString termsWindow = QStringLiteral("window: Terms & Conditions 620x720 min 520x600");
// As wide as its first size; as high as its page, which it holds whole.
const QString loginWindow = QStringLiteral("window: Log in 460 wide min 440, its page whole");

// Starts from the fixture's valid answer for user 42 and changes just the two fields that decide
// the outcome, so that a refusal can come from nothing else.
QByteArray accountBody(bool enabled, int blockedAddress)
{
    QJsonDocument document = QJsonDocument::fromJson(AccountFixture::userBody(42));
    QJsonObject root = document.object();
    QJsonArray users = root.value(QStringLiteral("user")).toArray();
    QJsonObject user = users.first().toObject();
    user.insert(QStringLiteral("enabled"), enabled);
    user.insert(QStringLiteral("BID"), blockedAddress);
    // Qt's JSON values are copies, so a change to the user shows only once the user is put back
    // into the array and the array into the root.
    users.replace(0, user);
    root.insert(QStringLiteral("user"), users);
    return QJsonDocument(root).toJson();
}

// One ride is enough for success, but there must be one: serveCatalogue uses an empty list as the
// failure.
QJsonArray oneRide()
{
    return QJsonArray{QJsonObject{{QStringLiteral("rideID"), 1},
                                  {QStringLiteral("name"), QStringLiteral("Ride 1")},
                                  {QStringLiteral("controlFileUrl"), QStringLiteral("https://store.invalid/cf/ride1.vlrt")}}};
}

// Qt's software scene graph frees a picture's texture only on a frame after its image let go
// of it, and a step window's last frame comes before the step ends it: the sign-in page lets
// go of the Google button's picture while its window is up and renders once more, so that the
// leak check sees what is ours.
// The window is as high as its page wants at least, and cannot be made lower.
bool holdsItsPage(const QQuickView& view)
{
    // Rounded up, so a page that wants 340.2 pixels needs a window of 341. Without a root item the
    // result is 0, which the next line takes as a failure, not as a page that fits.
    const int wanted = int(std::ceil(view.rootObject() ? view.rootObject()->implicitHeight() : 0));
    return wanted > 0 && view.height() >= wanted && view.minimumHeight() >= wanted;
}

void releaseSignInArtwork(QQuickView& view)
{
    // Called for every step window; a page without this picture, such as the terms, is left as it
    // is.
    QObject* artwork = view.rootObject() ? view.rootObject()->findChild<QObject*>(QStringLiteral("googleArtwork")) : nullptr;
    if (!artwork)
        return;
    // The source is cleared before the frame is rendered, as the texture can be freed only once
    // the image has let go of it.
    artwork->setProperty("source", QUrl());
    velorin::test::releaseQuickPictureTextures();
}

// Presses a button of a page the way the rider's click does.
bool press(QQuickView& view, const char* objectName)
{
    // Gives false for a page not loaded, a button not found or one switched off, so callers can
    // also use it to show that a button cannot be pressed yet.
    QObject* button = view.rootObject() ? view.rootObject()->findChild<QObject*>(QLatin1String(objectName)) : nullptr;
    if (!button || !button->property("enabled").toBool())
        return false;
    // Raises the button's signal directly, so the page's handlers, and a box they open, are done
    // when this returns.
    return QMetaObject::invokeMethod(button, "clicked");
}

} // namespace

// Everything the sequence works with is built anew by init and torn down by cleanup, so no test
// sees another's rider, settings or events. The tests steer it through two queues, one for boxes
// and one for step windows, and read m_events afterwards.
class StartupSequenceTest : public QObject {
    Q_OBJECT

public:
    using BoxAnswer = std::function<std::optional<int>(const MessageDialogs::OpenBox&)>;
    using WindowAction = std::function<void(QQuickView&)>;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainRoad();
    void storedAcceptanceSkipsTheTerms();
    void termsWindowClosedAborts();
    void disagreeing_data();
    void disagreeing();
    void signInWindowClosed();
    void signInWindowGrowsWithItsPage();
    void accountCheckOutcomes_data();
    void accountCheckOutcomes();
    void catalogueFailuresThenSuccess();
    void catalogueFailureCancelled();
    void noRiderSignedIn();
    void outcomeWithoutPendingCheck();
    void signInNoticesEscapeOutsideText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<StartupSequence> makeSequence();
    void rememberAcceptance(const QDateTime& accepted) { VelorinSettings().setTermsAndConditionsAcceptedDateTime(accepted); }
    void rememberRider()
    {
        // Puts a complete saved profile in place without any request, so the sign-in step passes
        // without its window and the account check has a rider to sign in again.
        m_account->handler().replaceSavedUserProfile(SavedUserProfile(riderEmail, riderSubject, {}, {}, {}));
    }
    // Failure here is a well-formed answer with no rides in it, not a refused request: the
    // importer treats an empty list as a failed one. A later call replaces the route, so the
    // service can recover in the middle of a test.
    void serveCatalogue(bool succeed)
    {
        m_account->api().route("POST", QString::fromLatin1(searchPath),
                               succeed ? HttpReply::json(QJsonDocument(oneRide())) : HttpReply::json(QByteArray("[]")));
    }
    // Waits until the sequence has said its last word, then lets the clock run to the signal.
    void expectEnd(const QString& lastMessage, std::chrono::milliseconds delay);
    // Replaces the whole queue, so it belongs before the sequence starts; tests that need an
    // answer of their own kind append to m_boxAnswers instead.
    void answerBoxes(QList<BoxAnswer> answers) { m_boxAnswers = std::move(answers); }
    static BoxAnswer answer(int value)
    {
        return [value](const MessageDialogs::OpenBox&) { return std::optional<int>(value); };
    }
    WindowAction acceptTerms();
    WindowAction signIn();

    // Later members use earlier ones: the ride manager holds the importer, and the importer the
    // network and the account. C++ destroys members in reverse, so this order also fits a test
    // object that goes away without cleanup.
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<AccountFixture> m_account;
    std::unique_ptr<NetworkAccessManager> m_network;
    std::unique_ptr<WebRideImporter> m_importer;
    std::unique_ptr<RideManager> m_rides;
    QStringList m_events;
    // The boxes in full, for checks on text, icon and buttons; m_events holds just their titles.
    QList<MessageDialogs::OpenBox> m_boxes;
    QList<BoxAnswer> m_boxAnswers;
    // Used up from the front, one for each step window shown. A window that finds the queue empty
    // is closed, as if the rider had closed it.
    QList<WindowAction> m_windowActions;
};

void StartupSequenceTest::initTestCase()
{
    // What the program's entry registers before the first page.
    velorin::maingui::registerUiSingletons();
}

void StartupSequenceTest::init()
{
    // As the program does before the start-up: its message boxes are the UI module's page.
    velorin::maingui::registerUiSingletons();
    m_environment = std::make_unique<TempEnvironment>();
    m_logs = std::make_unique<LogCapture>();
    m_clock = std::make_unique<ManualClock>();
    SignInHandlerFactory flows;
    // Replaces the browser sign-in. The flow becomes a child of the account handler, which is how
    // signIn finds it later and speaks for the browser.
    flows.google = [](QObject* parent) { return new ScriptedGoogleSignIn(parent); };
    m_account = std::make_unique<AccountFixture>(flows, *m_clock);
    QVERIFY(m_account->isValid());
    m_network = std::make_unique<NetworkAccessManager>(nullptr, *m_clock);
    WebRideImporter::Options options;
    options.descriptionsArchiveUrl = m_account->api().url(QStringLiteral("/desc_data.zip"));
    options.controlFileKey = QByteArray(velorin::importer::VlrtFileParser::keyLength, 'c');
    options.cacheKey = QByteArray(velorin::importer::VlrtFileParser::keyLength, 'k');
    const QString cacheDir = m_environment->cacheHome() + QStringLiteral("/velorinox");
    m_importer = std::make_unique<WebRideImporter>(m_account->handler(), m_account->client(), m_account->settings(),
                                                   m_network.get(), cacheDir, options, nullptr, *m_clock);
    // The last argument gives empty video information, so a local scan does not have to open any
    // video file.
    m_rides = std::make_unique<RideManager>(cacheDir, m_importer.get(), &m_account->settings(), nullptr,
                                            [](const QUrl&) { return VideoInformation(); });
    // Success is the default; tests about failures change the route after init and before they
    // start the sequence.
    serveCatalogue(true);

    MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        // Written down before the answer is worked out, so events caused by the answer come after
        // the box in the list.
        m_events << QStringLiteral("box: ") + box.title;
        m_boxes << box;
        // The program's own page draws the box.
        auto* view = qobject_cast<QQuickView*>(box.window);
        if (!view || view->status() != QQuickView::Ready)
            m_events << QStringLiteral("box page not loaded");
        // A box that no test expected is recorded and closed without a button. The extra entry
        // makes the comparison fail, where a real box would wait for a click for ever.
        if (m_boxAnswers.isEmpty()) {
            m_events << QStringLiteral("box unanswered");
            return std::nullopt;
        }
        // The answer leaves the queue before it runs, and it gets the box itself, so it can check
        // the question or change what the service replies before the sequence goes on.
        return m_boxAnswers.takeFirst()(box);
    });
    // Installed on the application, as the sequence creates its step windows itself and the tests
    // get hold of them only when they are shown.
    qApp->installEventFilter(this);
}

void StartupSequenceTest::cleanup()
{
    // The filter and the responder go first, since both lead back into this object and its queues.
    // Then users are freed before what they use: rides, importer, network, account.
    qApp->removeEventFilter(this);
    MessageDialogs::setResponder({});
    m_rides.reset();
    m_importer.reset();
    m_network.reset();
    m_account.reset();
    // Checked after the account and the importer are gone, so lines logged while they shut down
    // count too. No log line of any test may hold the service key.
    for (const LogCapture::Entry& entry : m_logs->entries())
        QVERIFY2(!entry.message.contains(QLatin1String(AccountFixture::apiKey)), qPrintable(entry.message));
    m_logs.reset();
    m_clock.reset();
    m_environment.reset();
    m_events.clear();
    m_boxes.clear();
    m_boxAnswers.clear();
    m_windowActions.clear();
}

// Records each step window as it is shown and queues the scripted action for it. It returns false
// on every path, so the window still gets its event and nothing about its behaviour changes.
bool StartupSequenceTest::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QQuickView*>(watched);
    if (event->type() != QEvent::Show || !view)
        return false;
    QQmlContext* context = view->rootContext();
    // The step windows are told from others by what their pages are given: "tac" for the terms,
    // "loginDialog" for the sign-in. Message boxes are also QQuickViews but have neither, and are
    // left to the responder.
    if (!context->contextProperty(QStringLiteral("tac")).isValid()
        && !context->contextProperty(QStringLiteral("loginDialog")).isValid()) {
        return false;
    }
    const bool login = context->contextProperty(QStringLiteral("loginDialog")).isValid();
    // The sign-in window's height follows its page, so the record says whether the page fits and
    // not how high it is; the terms window has a fixed size, which is written out in full.
    QString record = login ? QStringLiteral("window: %1 %2 wide min %3, ")
                                 .arg(view->title())
                                 .arg(view->width())
                                 .arg(view->minimumWidth())
                                 .append(holdsItsPage(*view) ? QStringLiteral("its page whole")
                                                             : QStringLiteral("its page cut"))
                           : QStringLiteral("window: %1 %2x%3 min %4x%5")
                                 .arg(view->title())
                                 .arg(view->width())
                                 .arg(view->height())
                                 .arg(view->minimumWidth())
                                 .arg(view->minimumHeight());
    // Faults are appended to the record, so a wrong window shows up as a readable difference in
    // the event list and not as a failure inside the filter.
    if (view->modality() != Qt::ApplicationModal || !(view->flags() & Qt::Dialog))
        record += QStringLiteral(" not a modal dialog");
    if (view->status() != QQuickView::Ready)
        record += QStringLiteral(" page not loaded");
    // The sign-in window sits in the middle of the screen's free area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The integer division has to match the window's own placing. On a free area of 1920x1040 at
    // 0,0 a window of 460x340 belongs at 960 - 230 = 730 and 520 - 170 = 350.
    const QPoint centred(area.x() + area.width() / 2 - view->width() / 2, area.y() + area.height() / 2 - view->height() / 2);
    if (login && view->position() != centred)
        record += QStringLiteral(" off centre");
    m_events << record;
    // Taken now and not when the queued call runs, so windows and actions pair up in the order of
    // showing.
    WindowAction action = m_windowActions.isEmpty() ? WindowAction([](QQuickView& shown) { shown.close(); })
                                                    : m_windowActions.takeFirst();
    // Acts from inside the step's own event loop, once the window is up.
    QPointer<QQuickView> guarded(view);
    QMetaObject::invokeMethod(
        this,
        [guarded, action] {
            if (!guarded)
                return;
            // Before the action, because the action may close the window, and after that no
            // further frame frees the picture.
            releaseSignInArtwork(*guarded);
            action(*guarded);
        },
        Qt::QueuedConnection);
    return false;
}

// Builds the sequence on the test's clock and joins its three signals to m_events. This is done
// before start, so that the very first message is recorded too.
std::unique_ptr<StartupSequence> StartupSequenceTest::makeSequence()
{
    auto sequence = std::make_unique<StartupSequence>(
        StartupServices{&m_account->handler(), m_importer.get(), m_rides.get()}, nullptr, *m_clock);
    connect(sequence.get(), &StartupSequence::messageChanged, this,
            [this](const QString& message) { m_events << QStringLiteral("message: ") + message; });
    connect(sequence.get(), &StartupSequence::startupReady, this, [this] { m_events << QStringLiteral("ready"); });
    connect(sequence.get(), &StartupSequence::startupAborted, this, [this] { m_events << QStringLiteral("aborted"); });
    return sequence;
}

void StartupSequenceTest::expectEnd(const QString& lastMessage, std::chrono::milliseconds delay)
{
    // Real time passes here for windows and replies, up to ten seconds, while the manual clock
    // stands still. The final signal therefore cannot come before the last message has been seen.
    QTRY_VERIFY_WITH_TIMEOUT(!m_events.isEmpty() && m_events.last() == lastMessage, 10000);
    // One millisecond short of the delay nothing may have happened yet, and the next one must
    // bring the signal. With a delay of 1000 the signal may not come at 999 and has to come at
    // 1000.
    m_clock->advanceMs(delay.count() - 1);
    QCOMPARE(m_events.last(), lastMessage);
    m_clock->advanceMs(1);
    // A road ends in one of two ways: "Startup OK" leads to ready, and any other last message has
    // to lead to aborted.
    QCOMPARE(m_events.last(), lastMessage == okMessage ? QStringLiteral("ready") : QStringLiteral("aborted"));
}

StartupSequenceTest::WindowAction StartupSequenceTest::acceptTerms()
{
    // Runs inside the terms step's own event loop. Mistakes are noted in m_events, so they surface
    // when the test compares its list.
    return [this](QQuickView& view) {
        auto* backend = qobject_cast<TermsAndConditionsDialogBackend*>(
            view.rootContext()->contextProperty(QStringLiteral("tac")).value<QObject*>());
        // OK stays off until the rider ticks the box.
        if (press(view, "ok") || !backend)
            m_events << QStringLiteral("OK pressed before agreeing");
        QObject* agree = view.rootObject()->findChild<QObject*>(QStringLiteral("agree"));
        agree->setProperty("checked", true);
        // Setting the property from code is not a click by the rider, so the signal the page
        // listens to is raised by hand; without it the backend would not learn of the tick.
        QMetaObject::invokeMethod(agree, "toggled");
        if (!backend->agreed() || !press(view, "ok"))
            m_events << QStringLiteral("could not accept");
    };
}

StartupSequenceTest::WindowAction StartupSequenceTest::signIn()
{
    // Plays the rider and the browser in turn: presses the Google button, finds the flow that this
    // created, and lets it report the rider's identity.
    return [this](QQuickView& view) {
        auto* backend = qobject_cast<LoginDialogBackend*>(
            view.rootContext()->contextProperty(QStringLiteral("loginDialog")).value<QObject*>());
        // Connected before the button is pressed, so the window's call to the front after the
        // browser's answer is not missed.
        connect(backend, &LoginDialogBackend::bringToFront, this, [this] { m_events << QStringLiteral("brought to front"); });
        if (!press(view, "google"))
            m_events << QStringLiteral("no sign-in button");
        // The browser sign-in brings the rider's identity back, and the service accepts it.
        if (auto* flow = m_account->handler().findChild<ScriptedGoogleSignIn*>())
            emit flow->loggedIn(velorin::services::GoogleUserProfile{riderEmail, riderSubject, {}});
        else
            m_events << QStringLiteral("no Google sign-in");
        QTRY_VERIFY(backend->okButtonEnabled());
        // The window closes itself a while after success, on the manual clock. Without this step
        // it would stay open and the sign-in step would never return.
        m_clock->advanceMs(LoginDialogBackend::closeDelay.count());
    };
}

// ---- the whole road --------------------------------------------------------------------------

void StartupSequenceTest::mainRoad()
{
    // In the order the windows come: a new rider sees the terms first and then the sign-in.
    m_windowActions = {acceptTerms(), signIn()};
    // Read before the start. The clock does not move until the sign-in window is up, so the stored
    // time of acceptance has to equal this to the millisecond.
    const QDateTime startedAt = velorin::util::time::toDateTime(m_clock->now());
    QSignalSpy localScans(m_rides.get(), &RideManager::localImportStarted);
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    QVERIFY(m_events.isEmpty());   // the first step runs from the event loop
    expectEnd(okMessage, StartupSequence::readyDelay);
    QCOMPARE(m_events, (QStringList{termsMessage, termsWindow, signInMessage, loginWindow, "brought to front",
                                    verifyMessage, catalogueMessage, readyMessage, okMessage, "ready"}));

    const QDateTime accepted = VelorinSettings().termsAndConditionsAcceptedDateTime();
    QCOMPARE(accepted, startedAt);
    QCOMPARE(accepted.timeSpec(), Qt::UTC);
    // The account check signed in again for the saved rider.
    QCOMPARE(m_account->api().requests("POST", QString::fromLatin1(AccountFixture::userPath)).size(), 2);
    QVERIFY(m_account->handler().isLoggedIn());
    // The identity that the browser flow reported is now the saved one, which is what lets the
    // next start skip the sign-in window.
    QCOMPARE(m_account->handler().userProfile().savedUserProfile().email(), riderEmail);
    QVERIFY(m_boxes.isEmpty());
    // The local rides are scanned once, although the web catalogue was loaded as well.
    QCOMPARE(localScans.size(), 1);
    // Neither step window outlives its step.
    QVERIFY(!QGuiApplication::modalWindow());
    QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
}

void StartupSequenceTest::storedAcceptanceSkipsTheTerms()
{
    const QDateTime before(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // With the acceptance and the rider both in place, neither step needs its window. The step
    // messages still appear, so the road is the main one without its two windows.
    rememberAcceptance(before);
    rememberRider();
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    expectEnd(okMessage, StartupSequence::readyDelay);
    QCOMPARE(m_events, (QStringList{termsMessage, signInMessage, verifyMessage, catalogueMessage, readyMessage,
                                    okMessage, "ready"}));
    // Passing the terms must not write a new time: the stored moment stays the one at which the
    // rider agreed.
    QCOMPARE(VelorinSettings().termsAndConditionsAcceptedDateTime(), before);
}

// ---- terms and conditions --------------------------------------------------------------------

void StartupSequenceTest::termsWindowClosedAborts()
{
    // The same as the default action, spelled out here since closing the window is what this test
    // is about.
    m_windowActions = {[](QQuickView& view) { view.close(); }};
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    expectEnd(abortMessage, StartupSequence::abortDelay);
    QCOMPARE(m_events, (QStringList{termsMessage, termsWindow, abortMessage, "aborted"}));
    // An aborted start leaves no acceptance behind, so the next start asks again.
    QVERIFY(!VelorinSettings().termsAndConditionsAcceptedDateTime().isValid());
}

void StartupSequenceTest::disagreeing_data()
{
    QTest::addColumn<QList<int>>("answers");   // -1: the box closed without a button
    QTest::addColumn<QStringList>("expected");

    const QString box = QStringLiteral("box: Really disagree?");
    QTest::newRow("I Disagree") << QList<int>{1} << QStringList{termsMessage, termsWindow, box, abortMessage, "aborted"};
    // "Reconsider" brings the rider back to the same window, hence no second window entry; what
    // ends this row is the window being closed.
    QTest::newRow("Reconsider, then close") << QList<int>{0}
                                            << QStringList{termsMessage, termsWindow, box, "still open", abortMessage,
                                                           "aborted"};
    QTest::newRow("box closed, then close") << QList<int>{-1}
                                            << QStringList{termsMessage, termsWindow, box, "still open", abortMessage,
                                                           "aborted"};
    // The question comes anew each time Disagree is pressed, and the second answer counts for
    // itself.
    QTest::newRow("Reconsider, then Disagree") << QList<int>{0, 1}
                                               << QStringList{termsMessage, termsWindow, box, "still open", box,
                                                              abortMessage, "aborted"};
}

void StartupSequenceTest::disagreeing()
{
    QFETCH(QList<int>, answers);
    for (const int value : answers) {
        // The box is checked at the moment it asks, with its text, buttons and default. A box that
        // differs in any of them gets 99, which is the value of neither button.
        m_boxAnswers << [value](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            const bool asked = box.icon == velorin::ui::Icon::Warning && box.text == QStringLiteral("Really disagree?")
                && box.informativeText
                       == QStringLiteral("If you disagree with these terms and conditions you will not be allowed "
                                         "to use Velorinox")
                && box.escapeValue == 0
                && box.buttons
                       == QVariantList{QVariantMap{{"text", "I Disagree"}, {"value", 1}, {"isDefault", false}},
                                       QVariantMap{{"text", "Reconsider"}, {"value", 0}, {"isDefault", true}}};
            if (!asked)
                return 99;
            // A negative value in the row becomes no value at all, the way a box closed without a
            // button reports itself.
            return value < 0 ? std::nullopt : std::optional<int>(value);
        };
    }
    // Presses Disagree once for each answer. For {0, 1} the first press is answered with 0 and
    // notes "still open"; the second is answered with 1, the window goes, and nothing more is
    // noted.
    m_windowActions = {[this, count = answers.size()](QQuickView& view) {
        for (qsizetype i = 0; i < count; ++i) {
            press(view, "cancel");
            if (view.isVisible())
                m_events << QStringLiteral("still open");
        }
        // Rows that end on Reconsider leave the window up, so it is closed here, which aborts
        // without asking again.
        if (view.isVisible())
            view.close();
    }};
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    expectEnd(abortMessage, StartupSequence::abortDelay);
    QTEST(m_events, "expected");
    QVERIFY(!VelorinSettings().termsAndConditionsAcceptedDateTime().isValid());
}

// ---- sign-in ---------------------------------------------------------------------------------

// No browser could be opened: the note and the address to open by hand make the page higher,
// and the window grows with it, its buttons inside it.
void StartupSequenceTest::signInWindowGrowsWithItsPage()
{
    m_windowActions = {[this](QQuickView& view) {
        if (!press(view, "google"))
            m_events << QStringLiteral("no sign-in button");
        auto* flow = m_account->handler().findChild<ScriptedGoogleSignIn*>();
        if (!flow)
            return;
        // The long client id makes an address of well over 200 characters, which cannot fit on one
        // line of the page and so makes it clearly higher.
        emit flow->browserOpenFailed(QUrl(QStringLiteral("https://accounts.example.com/o/oauth2/v2/auth?client_id=")
                                          + QString(200, QLatin1Char('c')) + QStringLiteral("&state=s")));
        QQuickItem* address = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("signInAddressBlock"));
        QTRY_VERIFY(address && address->isVisible() && address->height() > 0);
        // Higher than the window's first size, and the window with it.
        QTRY_VERIFY(view.rootObject()->implicitHeight() > 340 && holdsItsPage(view));
        m_events << (holdsItsPage(view) ? QStringLiteral("grown, its page whole") : QStringLiteral("grown, its page cut"));
        QQuickItem* cancel = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("cancel"));
        const QPointF bottom = cancel->mapToScene(QPointF(0, cancel->height()));
        if (!cancel->isVisible() || bottom.y() > view.height())
            m_events << QStringLiteral("Cancel outside the window");
        view.close();
    }};
    rememberAcceptance(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    // Closing the window brings the question whether to try again; No ends the sequence, while Yes
    // would open the window once more.
    answerBoxes({answer(QMessageBox::No)});
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    expectEnd(abortMessage, StartupSequence::abortDelay);
    QCOMPARE(m_events.mid(0, 4), (QStringList{termsMessage, signInMessage, loginWindow, "grown, its page whole"}));
}

void StartupSequenceTest::signInWindowClosed()
{
    rememberAcceptance(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    // An e-mail without a sign-in subject is nothing to sign in with.
    m_account->handler().replaceSavedUserProfile(SavedUserProfile(riderEmail, QString(), {}, {}, {}));
    // Yes goes back to the sign-in step with a new window, No aborts. No window action is
    // scripted, so the event filter closes both windows.
    answerBoxes({answer(QMessageBox::Yes), answer(QMessageBox::No)});
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    expectEnd(abortMessage, StartupSequence::abortDelay);
    const QString question = QStringLiteral("box: Authentication aborted");
    // The second round repeats the message, the window and the question in full: trying again runs
    // the whole step anew, without going back to the terms.
    QCOMPARE(m_events, (QStringList{termsMessage, signInMessage, loginWindow, question, signInMessage, loginWindow,
                                    question, abortMessage, "aborted"}));
    QCOMPARE(m_boxes.first().text, QStringLiteral("If you do not authenticate, you cannot use Velorinox<br>Try again?"));
    QCOMPARE(m_boxes.first().escapeValue, int(QMessageBox::No));
    QCOMPARE(m_boxes.first().buttons.first().toMap().value("isDefault").toBool(), true);   // Yes
    // No identity was ever reported, so nothing may have been sent to the service.
    QVERIFY(m_account->api().requests("POST", QString::fromLatin1(AccountFixture::userPath)).isEmpty());
}

// ---- account check ---------------------------------------------------------------------------

void StartupSequenceTest::accountCheckOutcomes_data()
{
    QTest::addColumn<QByteArray>("reply");    // the service's answer to the sign-in; empty: it fails
    QTest::addColumn<int>("answer");          // to the first box
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("profileKept");

    // The common beginning: terms and rider are stored, so all rows reach the account check
    // without a window.
    const QStringList road{termsMessage, signInMessage, verifyMessage};
    const QString box = QStringLiteral("box: ");
    // The reset profile has no saved sign-in: the window comes, is closed, and No ends it.
    const QStringList signInAgain{signInMessage, loginWindow, "box: Authentication aborted", abortMessage, "aborted"};

    // The service knows the rider but has the account switched off. The rider may sign in with
    // another account, so the road goes back to the sign-in window.
    QTest::newRow("2 disabled") << accountBody(false, 0) << int(QMessageBox::Ok)
                                << road + QStringList{box + "Account Disabled"} + signInAgain << false;
    // A refused address would refuse another account too, so this row aborts right after the box,
    // without a new sign-in.
    QTest::newRow("3 refused address") << accountBody(true, 1) << int(QMessageBox::Ok)
                                       << road + QStringList{box + "Unable to login", abortMessage, "aborted"} << false;
    // A valid answer with no user in it means an unknown account, unlike an answer that fails,
    // which counts as a connection error.
    QTest::newRow("4 unknown") << QByteArray(R"({"user":[]})") << int(QMessageBox::Ok)
                               << road + QStringList{box + "Account Unknown"} + signInAgain << false;
    QTest::newRow("5 failed, OK checks again") << QByteArray() << int(QMessageBox::Ok)
                                               << road + QStringList{box + "Connection Error", verifyMessage,
                                                                     catalogueMessage, readyMessage, okMessage, "ready"}
                                               << true;
    // Going offline also skips the catalogue: "Startup OK" follows the box directly, and the saved
    // rider is kept for the next start.
    QTest::newRow("5 failed, Cancel goes offline") << QByteArray() << int(QMessageBox::Cancel)
                                                   << road + QStringList{box + "Connection Error", okMessage, "ready"}
                                                   << true;
}

void StartupSequenceTest::accountCheckOutcomes()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    rememberAcceptance(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    rememberRider();
    const QString userPath = QString::fromLatin1(AccountFixture::userPath);
    // Only the first check gets this reply. An empty one in the row becomes status 503, so the
    // service answers but the sign-in fails.
    m_account->api().route("POST", userPath, reply.isEmpty() ? HttpReply::withStatus(503) : HttpReply::json(reply));
    m_boxAnswers << [this, answer, userPath](const MessageDialogs::OpenBox&) -> std::optional<int> {
        // The service is back for the next check.
        m_account->api().route("POST", userPath, HttpReply::json(AccountFixture::userBody(42)));
        return answer;
    };
    // For the two rows that return to the sign-in window, which the filter closes: No stops the
    // sequence from asking for ever. In the other rows it is left over and cleanup drops it.
    m_boxAnswers << this->answer(QMessageBox::No);
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    // The last entry is the final signal and the one before it the last message, so the row itself
    // tells what to wait for and which delay applies.
    expectEnd(expected.at(expected.size() - 2), expected.last() == QLatin1String("ready")
                                                    ? StartupSequence::readyDelay
                                                    : StartupSequence::abortDelay);
    QCOMPARE(m_events, expected);
    QFETCH(bool, profileKept);
    // A refused account is forgotten, while a mere connection error keeps the rider signed in for
    // later.
    QCOMPARE(m_account->handler().userProfile().savedUserProfile().isValid(), profileKept);

    const MessageDialogs::OpenBox& box = m_boxes.first();
    // Two buttons where the rider has a choice, checking again or going offline; a refusal can
    // only be acknowledged.
    QCOMPARE(box.buttons.size(), reply.isEmpty() ? 2 : 1);
    QCOMPARE(box.icon, reply.isEmpty() ? velorin::ui::Icon::Critical : velorin::ui::Icon::Information);
    if (reply.isEmpty()) {
        QCOMPARE(box.text, QStringLiteral("Unable to sign in. Please check your internet connection. Press OK to "
                                          "check again, Cancel to ignore and continue in offline mode."));
    } else if (box.title == QLatin1String("Account Disabled")) {
        QCOMPARE(box.text, QStringLiteral("Account with email address rider@example.org is disabled."));
    } else if (box.title == QLatin1String("Account Unknown")) {
        QCOMPARE(box.text, QStringLiteral("Account with email address rider@example.org is unknown.<br>Please create "
                                          "an account on %1.")
                               .arg(velorin::maingui::websiteLink()));
    } else {
        QCOMPARE(box.text,
                 QStringLiteral("Logging in did not succeed.<br>Please visit %1 for details").arg(velorin::maingui::websiteLink()));
    }
}

// ---- ride catalogue --------------------------------------------------------------------------

void StartupSequenceTest::catalogueFailuresThenSuccess()
{
    rememberAcceptance(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    rememberRider();
    serveCatalogue(false);
    // The first OK leads into a second failure. The second answer repairs the service before it
    // returns, so the third import finds a ride and the sequence goes on.
    answerBoxes({answer(QMessageBox::Ok), [this](const MessageDialogs::OpenBox&) -> std::optional<int> {
                     serveCatalogue(true);
                     return QMessageBox::Ok;
                 }});
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    // Each import asks twice before it reports the failure.
    for (int failure = 1; failure <= 2; ++failure) {
        // The count runs over the whole log: 1 after the first import's first try, 2 after the
        // second import's. Waiting for it makes sure that the retry is due on the manual clock.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QString::fromLatin1(retryWarning)), failure,
            10000);
        // Starts the second try of this import, which fails as well and brings the box. Advanced
        // too early, the time would pass before the retry was set up, and the import would hang.
        m_clock->advanceMs(WebRideImporter::listRetryDelayMs);
    }
    expectEnd(okMessage, StartupSequence::readyDelay);
    const QString prompt = QStringLiteral("box: Connection Error");
    QCOMPARE(m_events, (QStringList{termsMessage, signInMessage, verifyMessage, catalogueMessage, importFailedMessage,
                                    prompt, catalogueMessage, importFailedMessage, prompt, catalogueMessage,
                                    readyMessage, okMessage, "ready"}));
    QCOMPARE(m_boxes.first().text, QStringLiteral("Unable download rides list. Press OK to try again, Cancel to ignore "
                                                  "and continue in offline mode."));
    // A later import (another rider, a refresh) is no concern of the start-up any more.
    m_importer->startImport();
    // Real time lets the replies of the extra import arrive, then the clock moves on for anything
    // still waiting on it. The counts below stay at 1 if the sequence has let go of the importer.
    QTest::qWait(100);
    m_clock->advanceMs(5000);
    QCOMPARE(m_events.count(QStringLiteral("ready")), 1);
    QCOMPARE(m_events.count(readyMessage), 1);
}

void StartupSequenceTest::catalogueFailureCancelled()
{
    rememberAcceptance(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    rememberRider();
    serveCatalogue(false);
    // The value belongs to no button. Anything but OK has to lead offline, so the start ends well
    // without a catalogue.
    answerBoxes({answer(-1)});   // closed without a button
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QString::fromLatin1(retryWarning)), 1, 10000);
    m_clock->advanceMs(WebRideImporter::listRetryDelayMs);
    expectEnd(okMessage, StartupSequence::readyDelay);
    QCOMPARE(m_events, (QStringList{termsMessage, signInMessage, verifyMessage, catalogueMessage, importFailedMessage,
                                    "box: Connection Error", okMessage, "ready"}));
    // Counted once the sequence is done. Ten more seconds on the clock and a short real wait must
    // add no request, so no retry goes on behind the offline start.
    const int searches = int(m_account->api().requests("POST", QString::fromLatin1(searchPath)).size());
    m_clock->advanceMs(10000);
    QTest::qWait(50);
    QCOMPARE(int(m_account->api().requests("POST", QString::fromLatin1(searchPath)).size()), searches);
}

void StartupSequenceTest::noRiderSignedIn()
{
    QSignalSpy localScans(m_rides.get(), &RideManager::localImportStarted);
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    // Enters at the catalogue step, past terms and sign-in, with no rider saved.
    sequence->importRides();
    // Checked without running the event loop: with nobody signed in the step ends within the call
    // and does not even report that it is loading.
    QCOMPARE(m_events, QStringList{okMessage});
    m_clock->advanceMs(StartupSequence::readyDelay.count());
    QCOMPARE(m_events, (QStringList{okMessage, "ready"}));
    QTest::qWait(50);
    QVERIFY(m_account->api().requests("POST", QString::fromLatin1(searchPath)).isEmpty());
    // Neither the web list nor the local rides are read, yet the program still becomes ready.
    QVERIFY(localScans.isEmpty());
}

// The same four outcomes that accountCheckOutcomes gets from the service are delivered here while
// no check is running. They then belong to somebody else's sign-in, so no box opens, no message is
// sent and the saved rider stays.
void StartupSequenceTest::outcomeWithoutPendingCheck()
{
    rememberRider();
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    const SavedUserProfile saved(riderEmail, riderSubject, {}, {}, {});
    sequence->onAccountDisabled(saved);
    sequence->onAccountUnknown(saved);
    sequence->onBadIpAddress(saved);
    sequence->onAuthenticationError();
    // Waits in real time and then on the clock, so that a reaction put off to the event loop or to
    // a timer would show as well.
    QTest::qWait(50);
    m_clock->advanceMs(2000);
    QVERIFY(m_events.isEmpty());
    QVERIFY(m_account->handler().userProfile().savedUserProfile().isValid());
}

void StartupSequenceTest::signInNoticesEscapeOutsideText()
{
    rememberAcceptance(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    const QString odd = QStringLiteral("a<b>c@example.org");
    // Five times OK for the five notices raised below, then No for the question that follows when
    // the window is closed.
    answerBoxes({answer(QMessageBox::Ok), answer(QMessageBox::Ok), answer(QMessageBox::Ok), answer(QMessageBox::Ok),
                 answer(QMessageBox::Ok), answer(QMessageBox::No)});
    // Raises the handler's signals while the sign-in window is open. Each box is answered inside
    // its emit, so they come in this order, and none of them may close the window.
    m_windowActions = {[this, odd](QQuickView& view) {
        velorin::services::VelorinAccountHandler& handler = m_account->handler();
        const SavedUserProfile profile(odd, riderSubject, {}, {}, {});
        emit handler.accountDisabled(profile);
        emit handler.accountUnknown(SavedUserProfile(riderEmail, riderSubject, {}, {}, {}));
        emit handler.loginFromBadIpAddress(profile);
        // An error without text leaves out the part with the details; the next one has text with
        // markup characters, which must appear there in escaped form.
        emit handler.error(QString());
        emit handler.error(QStringLiteral("HTTP <500> & more"));
        if (!view.isVisible())
            m_events << QStringLiteral("window gone");
        view.close();
    }};
    std::unique_ptr<StartupSequence> sequence = makeSequence();
    sequence->start();
    expectEnd(abortMessage, StartupSequence::abortDelay);
    // A refused address has another title here than in the account check, where it is "Unable to
    // login" and ends the start. While the window is up it is only a notice, and the rider can try
    // another account.
    QCOMPARE(m_events, (QStringList{termsMessage, signInMessage, loginWindow, "box: Account Disabled",
                                    "box: Account Unknown", "box: Login not successful", "box: Error authenticating",
                                    "box: Error authenticating", "box: Authentication aborted", abortMessage,
                                    "aborted"}));
    const QString link = velorin::maingui::websiteLink();
    const QStringList texts{
        QStringLiteral("Account with email address a&lt;b&gt;c@example.org is disabled."),
        QStringLiteral("Account with email address rider@example.org is unknown.<br>Please create an account on %1").arg(link),
        QStringLiteral("Account with email address a&lt;b&gt;c@example.org cannot login.<br>Please visit %1 for details")
            .arg(link),
        QStringLiteral("There was an error authenticating.<br>Please check your Internet connection."),
        QStringLiteral("There was an error authenticating.<br>Please check your Internet connection.<br><br>"
                       "<b>Details:</b> HTTP &lt;500&gt; &amp; more"),
    };
    // Covers the five notices. The sixth box is the question after closing, which has two answers
    // and is checked in signInWindowClosed.
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(m_boxes[i].text, texts[i]);
        // Shown as rich text, so the escaped address reads as it is.
        QVERIFY(m_boxes[i].richText);
        QCOMPARE(m_boxes[i].buttons.size(), 1);
        QCOMPARE(m_boxes[i].icon, velorin::ui::Icon::Information);
    }
}

QTEST_MAIN(StartupSequenceTest)
#include "tst_startupsequence.moc"
