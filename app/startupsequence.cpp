/*
 * Runs the start-up as a chain of steps: terms, sign-in, account check, ride catalogue, end. A
 * step posts its successor through handOver, so it has returned and its windows are gone before
 * the next begins. Two flags are shared: m_accountCheckPending lets one failed outcome of an
 * account check be handled, and m_ended lets the run end once, in startupReady or in
 * startupAborted. Refused terms, a declined sign-in and a login refused for its IP address abort;
 * connection failures offer a retry or the offline mode, which also ends in startupReady.
 * messageChanged reports the progress.
 */
#include "app/startupsequence.h"

#include "app/velorinwebsite.h"
#include "core/messagedialogs.h"
#include "dadozarev/common/dialogwindow.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"
#include "services/userloginresult.h"
#include "services/velorinaccounthandler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlContext>
#include <QQuickView>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace velorin::maingui {

namespace {

using services::UserLoginStatus;

// Looks the text up when the program runs. The literals are wrapped in QT_TRANSLATE_NOOP so that
// Qt's extraction tool finds them; the context named there has to agree with translationContext,
// or the lookup gives back the source text.
QString text(const char* source)
{
    return QCoreApplication::translate(StartupSequence::translationContext, source);
}

// Fills outside text (an e-mail address) into a message: shown as it stands.
QString withOutsideText(const QString& message, const QString& outside)
{
    return MessageDialogs::textWithOutsideParts(message, {outside});
}

// A message whose %1 is outside text and whose %2 is the link to the maker's website.
QString linkedMessage(const char* source, const QString& outside)
{
    // Filled in two rounds. arg() puts the link in for %2 and writes %1 back for %1 in the same
    // pass; then the outside text takes the %1 that is left. The outside text therefore enters
    // last, and a %2 inside it is not replaced by the link.
    return withOutsideText(websiteUrl(text(source).arg(QStringLiteral("%1"), websiteLink())), outside);
}

// A dialog window of its own for one start-up step; it blocks the step until it closes.
std::unique_ptr<QQuickView> stepWindow(const QString& title, QSize minimum, QSize initial)
{
    // The window has no parent and belongs to the caller. Its root item follows the window's size,
    // so the sizes given here decide the page's size.
    auto view = std::make_unique<QQuickView>();
    view->setTitle(title);
    view->setFlags(Qt::Dialog);
    view->setModality(Qt::ApplicationModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumSize(minimum);
    view->resize(initial);
    return view;
}

// Shows the window and returns once it has been closed, by its backend or its close box.
void showUntilClosed(QQuickView& view, const QString& documentUrl, const std::function<void()>& beforeShow = {})
{
    // Context properties have to be set before this call, because loading the document evaluates
    // its bindings. beforeShow runs between loading and showing, so it can work on the page and
    // place the window before the rider sees it.
    view.setSource(QUrl(documentUrl));
    if (beforeShow)
        beforeShow();
    view.show();
    dadozarev::runUntilClosed(view);
}

} // namespace

StartupSequence::StartupSequence(StartupServices services, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_services(services)
    , m_clock(clock)
{
}

StartupSequence::~StartupSequence() = default;

QWidget* StartupSequence::boxParent() const
{
    // Null when the sequence has no parent or one that is not a widget; the boxes then get no
    // parent.
    return qobject_cast<QWidget*>(parent());
}

void StartupSequence::handOver(void (StartupSequence::*step)())
{
    // The next step on a fresh turn of the event loop: a posted call, no timer.
    QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
}

void StartupSequence::start()
{
    // Only posts the first step, so a receiver connected right after start(), in the same turn,
    // still hears the first message.
    handOver(&StartupSequence::applyTermsAndConditions);
}

// ---- terms and conditions ----------------------------------------------------------------

void StartupSequence::applyTermsAndConditions()
{
    emit messageChanged(text(QT_TRANSLATE_NOOP("StartupSequence", "Checking Terms & Conditions")));
    if (m_settings.termsAndConditionsAcceptedDateTime().isValid()) {
        handOver(&StartupSequence::checkUserProfile);
        return;
    }

    auto backend = std::make_unique<dadozarev::TermsAndConditionsDialogBackend>();
    std::unique_ptr<QQuickView> view
        = stepWindow(text(QT_TRANSLATE_NOOP("StartupSequence", "Terms & Conditions")), {520, 600}, {620, 720});
    // The page reaches the backend through this name, and the context keeps a bare pointer: the
    // backend has to outlive the view. That is why it is created first and reset last.
    view->rootContext()->setContextProperty(QStringLiteral("tac"), backend.get());
    dadozarev::TermsAndConditionsDialogBackend* termsBackend = backend.get();
    connect(termsBackend, &dadozarev::TermsAndConditionsDialogBackend::confirmDisagreeRequested, view.get(),
            [this, termsBackend] { confirmDisagree(*termsBackend); });
    connect(termsBackend, &dadozarev::TermsAndConditionsDialogBackend::shouldClose, view.get(), &QWindow::close);
    showUntilClosed(*view, QString::fromLatin1(termsDocumentUrl));

    // Read while the backend still exists. The return of showUntilClosed alone does not tell
    // whether the window closed by consent or by its close box.
    const bool accepted = backend->accepted();
    view.reset();
    backend.reset();
    if (!accepted) {
        abortStartup();
        return;
    }
    // Stored only here, after the consent, so an aborted start asks again next time.
    m_settings.setTermsAndConditionsAcceptedDateTime(util::time::toDateTime(m_clock.now()));
    handOver(&StartupSequence::checkUserProfile);
}

void StartupSequence::confirmDisagree(dadozarev::TermsAndConditionsDialogBackend& backend)
{
    const QList<MessageDialogs::CustomButton> buttons{
        {text(QT_TRANSLATE_NOOP("StartupSequence", "I Disagree")), 1},
        {text(QT_TRANSLATE_NOOP("StartupSequence", "Reconsider")), 0},
    };
    const QString title = text(QT_TRANSLATE_NOOP("StartupSequence", "Really disagree?"));
    const int answer = MessageDialogs::showCustom(
        ui::Icon::Warning, boxParent(), title, title, buttons, 0, 0,
        text(QT_TRANSLATE_NOOP("StartupSequence",
                               "If you disagree with these terms and conditions you will not be allowed to use Velorinox")));
    // Only the answer 1, the "I Disagree" button, confirms the rejection; "Reconsider" and any
    // other number send the backend false.
    backend.confirmReject(answer == 1);
}

// ---- sign-in -------------------------------------------------------------------------------

void StartupSequence::checkUserProfile()
{
    emit messageChanged(text(QT_TRANSLATE_NOOP("StartupSequence", "Signing in\u2026")));
    services::VelorinAccountHandler* account = m_services.accountHandler;
    const services::FullUserProfile profile = account->userProfile();
    if (profile.savedUserProfile().isValid()) {
        handOver(&StartupSequence::checkUserProfileIsEnabled);
        return;
    }

    auto backend = std::make_unique<dadozarev::LoginDialogBackend>(account, nullptr, m_clock);
    std::unique_ptr<QQuickView> view = stepWindow(text(QT_TRANSLATE_NOOP("StartupSequence", "Log in")), {440, 320}, {460, 340});
    view->rootContext()->setContextProperty(QStringLiteral("loginDialog"), backend.get());

    // Notices over the open sign-in window; they have no parent.
    const auto notice = [](const QString& title, const QString& message) {
        MessageDialogs::information(nullptr, title, message, QMessageBox::Ok, QMessageBox::NoButton);
    };
    using dadozarev::LoginDialogBackend;
    QQuickView* window = view.get();
    connect(backend.get(), &LoginDialogBackend::accountDisabled, window, [notice](const QString& email) {
        notice(text(QT_TRANSLATE_NOOP("StartupSequence", "Account Disabled")),
               withOutsideText(text(QT_TRANSLATE_NOOP("StartupSequence", "Account with email address %1 is disabled.")),
                               email));
    });
    connect(backend.get(), &LoginDialogBackend::accountBadIp, window, [notice](const QString& email) {
        notice(text(QT_TRANSLATE_NOOP("StartupSequence", "Login not successful")),
               linkedMessage(QT_TRANSLATE_NOOP("StartupSequence", "Account with email address %1 cannot login.<br>"
                                                                  "Please visit %2 for details"),
                             email));
    });
    connect(backend.get(), &LoginDialogBackend::accountUnknown, window, [notice](const QString& email) {
        notice(text(QT_TRANSLATE_NOOP("StartupSequence", "Account Unknown")),
               linkedMessage(QT_TRANSLATE_NOOP("StartupSequence", "Account with email address %1 is unknown.<br>"
                                                                  "Please create an account on %2"),
                             email));
    });
    connect(backend.get(), &LoginDialogBackend::errorAuthenticating, window, [notice](const QString& reason) {
        const QString title = text(QT_TRANSLATE_NOOP("StartupSequence", "Error authenticating"));
        // An empty reason gets a text of its own, so the box has no Details line with nothing
        // after it. A reason is escaped because the message is markup.
        if (reason.isEmpty()) {
            notice(title, text(QT_TRANSLATE_NOOP("StartupSequence", "There was an error authenticating.<br>"
                                                                    "Please check your Internet connection.")));
            return;
        }
        notice(title, text(QT_TRANSLATE_NOOP("StartupSequence", "There was an error authenticating.<br>"
                                                                "Please check your Internet connection.<br><br>"
                                                                "<b>Details:</b> %1"))
                          .arg(reason.toHtmlEscaped()));
    });
    connect(backend.get(), &LoginDialogBackend::bringToFront, window, [window] {
        window->raise();
        window->requestActivate();
    });
    connect(backend.get(), &LoginDialogBackend::shouldClose, window, &QWindow::close);
    // The page is higher than the window's first size, and grows with its status note and an
    // address to open by hand: the window holds it whole, so its buttons are never cut off,
    // and opens in the middle of the screen at the page's height.
    showUntilClosed(*view, QString::fromLatin1(loginDocumentUrl), [window] {
        // The height is settled first because the centring below reads the window's size.
        dadozarev::keepPageHeightInWindow(*window);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // area.x() and area.y() count because the free area need not start at 0. With x 100,
            // width 1800 and a window 460 wide the left edge is 100 + 900 - 230 = 770.
            window->setPosition(area.x() + area.width() / 2 - window->width() / 2,
                                area.y() + area.height() / 2 - window->height() / 2);
        }
    });
    view.reset();
    backend.reset();

    // Asked anew, since profile above was read before the window opened. The window can also close
    // without a sign-in, so its closing proves nothing.
    if (account->userProfile().savedUserProfile().isValid()) {
        handOver(&StartupSequence::checkUserProfileIsEnabled);
        return;
    }
    const int answer = MessageDialogs::question(
        boxParent(), QStringLiteral("Authentication aborted"),
        text(QT_TRANSLATE_NOOP("StartupSequence", "If you do not authenticate, you cannot use Velorinox<br>Try again?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Only No ends the start; each other answer leads back to this step and opens a new sign-in
    // window.
    if (answer == QMessageBox::No) {
        abortStartup();
        return;
    }
    handOver(&StartupSequence::checkUserProfile);
}

// ---- account check -------------------------------------------------------------------------

void StartupSequence::checkUserProfileIsEnabled()
{
    emit messageChanged(text(QT_TRANSLATE_NOOP("StartupSequence", "Verifying your account\u2026")));
    // Set for every check, retries included. The handler of a failed outcome takes the flag, and
    // without it does nothing.
    m_accountCheckPending = true;
    services::UserLoginResult* result = m_services.accountHandler->loginForCurrentProfile();
    connect(result, &services::UserLoginResult::finished, this, [this, result] {
        // deleteLater() rather than delete, because the object is still emitting its signal; it
        // also stays readable for the line below.
        result->deleteLater();
        onUserLoginFinished(result->status(), result->savedUserProfile());
    });
}

void StartupSequence::onUserLoginFinished(int status, const services::SavedUserProfile& savedUserProfile)
{
    switch (UserLoginStatus(status)) {
    case UserLoginStatus::Success:
        m_accountCheckPending = false;
        handOver(&StartupSequence::importRides);
        break;
    case UserLoginStatus::AccountDisabled: onAccountDisabled(savedUserProfile); break;
    case UserLoginStatus::LoginFromBadIpAddress: onBadIpAddress(savedUserProfile); break;
    case UserLoginStatus::AccountUnknown: onAccountUnknown(savedUserProfile); break;
    case UserLoginStatus::RequestFailed: onAuthenticationError(); break;
    }
}

void StartupSequence::onAccountDisabled(const services::SavedUserProfile& savedUserProfile)
{
    // Reads and clears the flag in one step, before the box opens. A box runs its own event loop,
    // so a second report could come in while it is open; it finds false and returns.
    if (!std::exchange(m_accountCheckPending, false))
        return;
    dropAccount(text(QT_TRANSLATE_NOOP("StartupSequence", "Account Disabled")),
                withOutsideText(
                    text(QT_TRANSLATE_NOOP("StartupSequence", "Account with email address %1 is disabled.")),
                    savedUserProfile.email()),
                &StartupSequence::checkUserProfile);
}

void StartupSequence::onAccountUnknown(const services::SavedUserProfile& savedUserProfile)
{
    if (!std::exchange(m_accountCheckPending, false))
        return;
    dropAccount(text(QT_TRANSLATE_NOOP("StartupSequence", "Account Unknown")),
                linkedMessage(QT_TRANSLATE_NOOP("StartupSequence", "Account with email address %1 is unknown.<br>"
                                                                   "Please create an account on %2."),
                              savedUserProfile.email()),
                &StartupSequence::checkUserProfile);
}

// Differs from the other refusals in its next step: a new sign-in is not offered, the start is
// aborted once the box is closed. The account's e-mail address is not shown, so no outside text
// has to be filled into the message.
void StartupSequence::onBadIpAddress(const services::SavedUserProfile&)
{
    if (!std::exchange(m_accountCheckPending, false))
        return;
    dropAccount(text(QT_TRANSLATE_NOOP("StartupSequence", "Unable to login")),
                websiteUrl(text(QT_TRANSLATE_NOOP("StartupSequence",
                                                  "Logging in did not succeed.<br>Please visit %1 for details"))
                               .arg(websiteLink())),
                &StartupSequence::abortStartup);
}

void StartupSequence::dropAccount(const QString& title, const QString& message, void (StartupSequence::*next)())
{
    MessageDialogs::information(boxParent(), title, message, QMessageBox::Ok, QMessageBox::NoButton);
    // Has to come before the hand-over: checkUserProfile skips the sign-in window as long as a
    // valid saved profile exists, and would send the refused account straight back to the check.
    m_services.accountHandler->resetUserProfile();
    handOver(next);
}

void StartupSequence::onAuthenticationError()
{
    if (!std::exchange(m_accountCheckPending, false))
        return;
    // The profile is not reset, unlike in dropAccount, so a retry can check the same account
    // again.
    retryOrGoOffline(text(QT_TRANSLATE_NOOP("StartupSequence",
                                            "Unable to sign in. Please check your internet connection. Press OK to "
                                            "check again, Cancel to ignore and continue in offline mode.")),
                     &StartupSequence::checkUserProfileIsEnabled);
}

void StartupSequence::retryOrGoOffline(const QString& message, void (StartupSequence::*retry)())
{
    const int answer =
        MessageDialogs::critical(boxParent(), text(QT_TRANSLATE_NOOP("StartupSequence", "Connection Error")), message,
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    // Only OK repeats the step; any other answer goes on offline, which ends the start-up normally
    // through startupReady.
    if (answer == QMessageBox::Ok)
        handOver(retry);
    else
        finishStartup();
}

// ---- ride catalogue ------------------------------------------------------------------------

void StartupSequence::importRides()
{
    if (!m_services.accountHandler->isLoggedIn()) {
        finishStartup();
        return;
    }
    if (!m_catalogueHandlersAttached) {
        // Once only: a retry must not hear each outcome twice.
        m_catalogueHandlersAttached = true;
        connect(m_services.webRideImporter, &importer::WebRideImporter::error, this,
                &StartupSequence::onCatalogueFailed);
        connect(m_services.webRideImporter, &importer::WebRideImporter::allRlvsImported, this,
                &StartupSequence::onCatalogueImported);
    }
    emit messageChanged(text(QT_TRANSLATE_NOOP("StartupSequence", "Loading ride catalog\u2026")));
    m_services.webRideImporter->startImport();
    // The local rides do not wait for the web catalogue. A retry after a failure passes here again
    // and imports them once more.
    if (m_services.rideManager)
        m_services.rideManager->importLocalRides();
}

void StartupSequence::onCatalogueImported()
{
    // An outcome that comes after the end must not change the message or end the run again.
    if (m_ended)
        return;
    emit messageChanged(text(QT_TRANSLATE_NOOP("StartupSequence", "Ready")));
    finishStartup();
}

void StartupSequence::onCatalogueFailed()
{
    if (m_ended)
        return;
    emit messageChanged(QStringLiteral("Unable to import rides list"));
    retryOrGoOffline(text(QT_TRANSLATE_NOOP("StartupSequence", "Unable download rides list. Press OK to try again, "
                                                               "Cancel to ignore and continue in offline mode.")),
                     &StartupSequence::importRides);
}

// ---- the end -------------------------------------------------------------------------------

void StartupSequence::finishStartup()
{
    // Shared with abortStartup: whichever is called first decides the end, and later calls do
    // nothing, so startupReady and startupAborted cannot both be sent.
    if (std::exchange(m_ended, true))
        return;
    // The import the catalogue step started runs on; what it reports later is the
    // catalogue's business, not the start-up's.
    if (m_services.webRideImporter)
        disconnect(m_services.webRideImporter, nullptr, this, nullptr);
    emit messageChanged(QStringLiteral("Startup OK"));
    // A coarse timer may end the hold up to 5% late, a wait the rider has on top of it.
    m_clock.singleShot(util::time::fromMilliseconds(readyDelay.count()), this, [this] { emit startupReady(); },
                       util::time::TimerPrecision::Precise);
}

void StartupSequence::abortStartup()
{
    // No importer connections have to be cut here: the calls to this function come from the terms,
    // sign-in and account steps, which run before importRides attaches its handlers.
    if (std::exchange(m_ended, true))
        return;
    emit messageChanged(QStringLiteral("Startup aborted"));
    m_clock.singleShot(util::time::fromMilliseconds(abortDelay.count()), this, [this] { emit startupAborted(); });
}

} // namespace velorin::maingui

#include "moc_startupsequence.cpp"
