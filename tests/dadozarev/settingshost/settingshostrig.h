#pragma once

// What the settings host stands on in a test: the panes' private home (settings, the
// account on the fake service, the ride-time estimator, the manual clock), an updater that
// counts, the fake Bluetooth radio, a folder picker answered from a script, the message
// boxes answered by a recorder, and the stand-in dialog pages under "qrc:/settingshost/".
// Cards open over a shell of the test's own (CardShell).

#include "core/autoupdater.h"
#include "core/velorinsettings.h"
#include "dadozarev/settingshost/preferencesqmlwindow.h"
#include "dadozarev/shell/shelloverlayhost.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/messageboxrecorder.h"
#include "tests/support/panehome.h"
#include "tests/support/riderscript.h"
#include "tests/support/scriptedfolderpicker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>

#include <functional>
#include <memory>

namespace velorin::test {

inline const QString standInDocuments = QStringLiteral("qrc:/settingshost/");

// An updater that counts the checks asked of it.
class CountingUpdater : public util::AutoUpdater {
public:
    void checkForUpdates() override { ++checks; }
    void checkForUpdatesInBackground() override { ++backgroundChecks; }

    int checks = 0;
    int backgroundChecks = 0;
};

// The shell as far as the cards see it: an engine and a window with its overlay item. Each
// card that opens is recorded by its root's object name and gets the test's next action, run
// from inside the card's own wait; with no action left it is closed from outside.
class CardShell {
public:
    using Action = std::function<void(QQuickItem* card)>;

    CardShell()
    {
        window.resize(1280, 800);
        overlay.setObjectName(QStringLiteral("overlayContent"));
        overlay.setParentItem(window.contentItem());
        overlay.setSize(QSizeF(1280, 800));
        host.setShell(&engine, &overlay);
        QObject::connect(&overlay, &QQuickItem::childrenChanged, &m_context, [this] { onChildrenChanged(); });
    }

    // The backend a card's page was handed.
    template <typename Backend>
    static Backend* backendOf(QObject* card)
    {
        return qobject_cast<Backend*>(card->property("backend").value<QObject*>());
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem overlay;
    dadozarev::ShellOverlayHost host;
    QStringList opened;
    QList<Action> actions;

private:
    void onChildrenChanged()
    {
        const QList<QQuickItem*> cards = overlay.childItems();
        m_seen.removeIf([&cards](QQuickItem* card) { return !cards.contains(card); });
        for (QQuickItem* card : cards) {
            if (m_seen.contains(card))
                continue;
            m_seen.append(card);
            opened.append(card->objectName());
            const Action action = actions.isEmpty() ? Action() : actions.takeFirst();
            const QPointer<QQuickItem> guarded(card);
            QTimer::singleShot(0, &m_context, [this, action, guarded] {
                if (!guarded)
                    return;
                if (action)
                    action(guarded);
                else
                    host.closeTop();
            });
        }
    }

    QObject m_context;
    QList<QQuickItem*> m_seen;
};

// Asks a dialog's page to close, as its own buttons do.
inline void askToClose(QObject* backend)
{
    QMetaObject::invokeMethod(backend, "shouldClose");
}

// Runs the deferred deletions of closed dialogs.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SettingsHostRig {
public:
    SettingsHostRig() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    dadozarev::BackendServices services()
    {
        dadozarev::BackendServices record = home.services();
        record.autoUpdater = &updater;
        return record;
    }

    // The host; its dialogs open as cards over the shell when one is given.
    dadozarev::PreferencesQmlWindow& makeHost(CardShell* shell = nullptr, dadozarev::BackendServices record = {},
                                              ant::ContinuousScanningAntCentralDispatch* dispatch = nullptr)
    {
        dadozarev::PreferencesHostParts parts;
        parts.cardHost = shell ? &shell->host : nullptr;
        parts.bleFactory = &bluetooth;
        parts.bluetoothPermission = &permission;
        parts.pickFolder = folders.picker();
        parts.documentBase = documentBase;
        host = std::make_unique<dadozarev::PreferencesQmlWindow>(record.settings ? record : services(), dispatch,
                                                                 nullptr, std::move(parts));
        return *host;
    }

    VelorinSettings& settings() { return home.account.settings(); }

    PaneHome home;
    CountingUpdater updater;
    FakeBluetooth bluetooth{home.clock};
    FakeBluetoothPermission permission;
    ScriptedFolderPicker folders;
    MessageBoxRecorder boxes;
    QString documentBase = standInDocuments;
    std::unique_ptr<dadozarev::PreferencesQmlWindow> host;
};

} // namespace velorin::test
