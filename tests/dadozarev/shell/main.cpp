#include "core/browseropener.h"
#include "core/messagedialogs.h"
#include "core/shelloverlay.h"
#include "dadozarev/common/backendservices.h"
#include "dadozarev/shell/shelloverlayhost.h"
#include "dadozarev/shell/shellstatusbackend.h"
#include "tests/support/cataloguescene.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

namespace {

// What the shell's tests need, as the singleton "ShellKit" of "velorinox.shelltest" of the program beyond fakes a document can make: the real shell
// status, whose Feedback pages go out through the one link check, and the main window's card
// host, which mounts the program's message boxes on the shell's overlay.
class ShellKit : public QObject {
    Q_OBJECT

public:
    // A status backend on no radios and no services, its links opened by the desktop's
    // browser (which the harness records); it belongs to the parent.
    Q_INVOKABLE QObject* statusBackend(QObject* parent)
    {
        velorin::dadozarev::BackendServices services;
        services.openBrowser = velorin::network::systemBrowser();
        auto* backend = new velorin::dadozarev::ShellStatusBackend(services, nullptr, nullptr, parent);
        QQmlEngine::setObjectOwnership(backend, QQmlEngine::JavaScriptOwnership);
        return backend;
    }

    // Shows an information box with the card host on the shell's overlay, as the program does,
    // answers it with its first button once it is open, and tells what the shell showed
    // meanwhile and afterwards.
    Q_INVOKABLE QVariantMap showBoxOver(QObject* shell, const QString& text)
    {
        QVariantMap seen;
        auto* overlay = shell ? shell->findChild<QQuickItem*>(QStringLiteral("overlayContent")) : nullptr;
        auto* scrim = shell ? shell->findChild<QQuickItem*>(QStringLiteral("overlayScrim")) : nullptr;
        QQmlEngine* engine = qmlEngine(shell);
        if (!overlay || !scrim || !engine)
            return seen;
        velorin::dadozarev::ShellOverlayHost host;
        host.setShell(engine, overlay);
        velorin::ui::setShellOverlayHost(&host);
        MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            seen.insert(QStringLiteral("title"), box.title);
            seen.insert(QStringLiteral("asCard"), box.window == nullptr);
            seen.insert(QStringLiteral("cardsWhileOpen"), int(overlay->childItems().size()));
            seen.insert(QStringLiteral("scrimWhileOpen"), scrim->isVisible());
            return box.buttons.first().toMap().value(QStringLiteral("value")).toInt();
        });
        seen.insert(QStringLiteral("answer"),
                    MessageDialogs::information(nullptr, QStringLiteral("Ride saved"), text));
        MessageDialogs::setResponder({});
        velorin::ui::setShellOverlayHost(nullptr);
        seen.insert(QStringLiteral("cardsAfter"), int(overlay->childItems().size()));
        seen.insert(QStringLiteral("scrimAfter"), scrim->isVisible());
        return seen;
    }

    // The web rides' catalogue backend of the rides page, recording its calls, over an empty
    // catalogue; it belongs to the owner.
    Q_INVOKABLE QObject* webCatalogue(QObject* owner) { return m_catalogue.tab(owner, true, QVariantList()); }
    // The rides page's details backend as its pane knows it; it belongs to the owner.
    Q_INVOKABLE QObject* detailsPane(QObject* owner) { return m_catalogue.fakeDetailsPane(owner); }

private:
    velorin::test::CatalogueScene m_catalogue;
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_shell, [](velorin::test::PageHarness&) {
    auto* kit = new ShellKit;
    kit->setParent(QCoreApplication::instance());
    qmlRegisterSingletonInstance("velorinox.shelltest", 1, 0, "ShellKit", kit);
})

#include "main.moc"
