/*
 * Checks how cards are shown over the shell: runModalInShell() loads a QML document, sizes and
 * places its root item on the overlay, and does not return until the card is closed. Because that
 * call blocks, the tests act inside its second callback, which gets a guard object and a close
 * function while the card is up, or from timers that fire during the wait. What they see there is
 * kept in locals and mostly compared after the call has returned. The last test takes the way of
 * the message boxes, which reach the host through setShellOverlayHost().
 */
#include "dadozarev/shell/shelloverlayhost.h"

#include "app/uiregistrations.h"
#include "core/messagedialogs.h"
#include "core/shelloverlay.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using velorin::dadozarev::ShellOverlayHost;
using velorin::test::LogCapture;
using velorin::ui::OverlaySizing;

namespace {

// A card of a given implicit size (0 for none) and a start size of 100 x 50.
QByteArray cardDocument(qreal implicitWidth, qreal implicitHeight)
{
    // The start size differs from the implicit size on purpose: a card that ends up 100 x 50 shows
    // that the host left it alone, any other size shows which rule it applied. Fractions such as
    // 181.5 pass through arg() with a decimal point, as QML needs.
    return QStringLiteral("import QtQuick\nItem { objectName: \"card\"; width: 100; height: 50; "
                          "implicitWidth: %1; implicitHeight: %2 }\n")
        .arg(implicitWidth)
        .arg(implicitHeight)
        .toUtf8();
}

// The shell as far as the cards see it: an engine and a window with its overlay item.
struct Shell {
    Shell()
    {
        overlay.setObjectName(QStringLiteral("overlayContent"));
        overlay.setParentItem(window.contentItem());
        overlay.setSize(QSizeF(1280, 800));
        // The host gets plain pointers to both members, so a Shell must stay where it was built;
        // the tests keep it as a local.
        host.setShell(&engine, &overlay);
    }

    // Counts whatever lies on the overlay, so nothing but cards may be parented to it. The list
    // follows the order in which the items were added: the first card opened is at 0, the
    // innermost one last.
    QList<QQuickItem*> cards() const { return overlay.childItems(); }

    // The order of these members matters: they are destroyed from the bottom up, so the host goes
    // while its overlay and engine still exist, and the overlay leaves the window before the
    // window goes.
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem overlay;
    ShellOverlayHost host;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and fills a test's table from
// the slot of the same name ending in _data. Apart from the file store, tests share state through
// the installed overlay host and the message box responder, which cleanup() resets.
class ShellOverlayHostTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void anUnreadyHostShowsNothing();
    void aDocumentThatGivesNoCardLeavesNothing_data();
    void aDocumentThatGivesNoCardLeavesNothing();
    void sizesAndCentresTheCard_data();
    void sizesAndCentresTheCard();
    void followsTheShellAndTheCardsSize();
    void closeTopClosesOnlyTheInnermostCard();
    void aCardClosedWhileBeingCreatedNeverWaits();
    void givesTheFocusBack();
    void cutsTheCardsConnections();
    void knowsWhenARideOwnsTheShell_data();
    void knowsWhenARideOwnsTheShell();
    void showsAMessageBoxAsACardButNotDuringARide();

private:
    // Keeps the QML documents the tests write. It lives as long as the test object, so their file
    // URLs stay good while cards load.
    velorin::test::TempEnvironment m_files;
};

void ShellOverlayHostTest::initTestCase()
{
    // The message boxes' page reads the UI module's singletons, as in the program.
    velorin::maingui::registerUiSingletons();
    // Must come before the first window is rendered, since the graphics API can't be changed after
    // that. The software renderer needs no GPU on the machine that runs the tests.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Runs after each test and each data row, also when a check has ended the test early. The host and
// the responder refer to locals of the test that set them, so leaving either in place would let
// the next test reach objects that are gone.
void ShellOverlayHostTest::cleanup()
{
    velorin::ui::setShellOverlayHost(nullptr);
    MessageDialogs::setResponder({});
}

// Goes through the ways a host can be unable to show a card: none installed, one never given a
// shell, and one whose engine has been deleted. Each attempt has to return false at once, since
// nothing here could close a card and end the wait.
void ShellOverlayHostTest::anUnreadyHostShowsNothing()
{
    LogCapture logs;
    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Card.qml"), cardDocument(10, 10))).toString();
    int calls = 0;
    const auto setup = [&calls](QQmlContext*) { ++calls; };
    const auto created = [&calls](QObject*, const std::function<void()>&) { ++calls; };

    // No host installed at all.
    QVERIFY(!velorin::dadozarev::runModalInShell(url, OverlaySizing::Card, setup, created));

    // A host whose shell is gone.
    ShellOverlayHost host;
    QVERIFY(!host.isReady());
    velorin::ui::setShellOverlayHost(&host);
    QVERIFY(!velorin::dadozarev::runModalInShell(url, OverlaySizing::Card, setup, created));
    {
        auto* engine = new QQmlEngine;
        QQuickItem overlay;
        host.setShell(engine, &overlay);
        QVERIFY(host.isReady());
        // The engine goes while the overlay still exists, which shows that losing one of the two
        // is enough to make the host unready. It also has to notice this by itself, as nobody
        // calls setShell() again.
        delete engine;
        QVERIFY(!host.isReady());
        QVERIFY(!host.engine());
        QVERIFY(!host.runModalInShell(url, OverlaySizing::Card, setup, created));
    }
    // The overlay was a local of the block above, so by now it is destroyed too and the host must
    // have forgotten its address.
    QVERIFY(!host.overlay());
    // Both callbacks count into the same variable, so zero means that neither setup nor created
    // ran in any attempt. No log entry either: being unready is an ordinary answer to the caller,
    // not a failure to report.
    QCOMPARE(calls, 0);
    QCOMPARE(logs.entries().size(), 0);
}

void ShellOverlayHostTest::aDocumentThatGivesNoCardLeavesNothing_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("warning");
    QTest::newRow("does not compile") << QByteArray("import QtQuick\nNoSuchType {}\n")
                                      << QStringLiteral("runModalInShell: failed to load");
    QTest::newRow("no visual root") << QByteArray("import QtQml\nQtObject { objectName: \"plain\" }\n")
                                    << QStringLiteral("is not a QQuickItem");
}

// A failed load must leave no trace: no call to created, no context, no item on the overlay and no
// entry in the count of open cards. A leftover entry would make closeTop() believe there is
// something to close.
void ShellOverlayHostTest::aDocumentThatGivesNoCardLeavesNothing()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, warning);
    Shell shell;
    LogCapture logs;
    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Bad.qml"), document)).toString();
    // A weak pointer, so it turns null when the host deletes the context it handed to setup. It is
    // null as well if setup was never called, and the test accepts both.
    QPointer<QQmlContext> context;
    bool created = false;
    QVERIFY(!shell.host.runModalInShell(
        url, OverlaySizing::Card, [&context](QQmlContext* made) { context = made; },
        [&created](QObject*, const std::function<void()>&) { created = true; }));

    QVERIFY(!created);
    QVERIFY(context.isNull());
    QVERIFY(shell.cards().isEmpty());
    QCOMPARE(shell.host.openCards(), 0);
    const QList<LogCapture::Entry> lines = logs.matching(QtWarningMsg, QStringLiteral("default"), warning);
    QCOMPARE(lines.size(), 1);
    // The quoted URL has to be in the one warning, so that the log tells which document failed.
    QVERIFY(lines.first().message.contains(QLatin1Char('"') + url + QLatin1Char('"')));
}

void ShellOverlayHostTest::sizesAndCentresTheCard_data()
{
    QTest::addColumn<int>("sizing");
    QTest::addColumn<QSizeF>("overlaySize");
    QTest::addColumn<QSizeF>("implicitSize");
    QTest::addColumn<QRectF>("geometry");
    // Centred by halving what is left over: (1280 - 480) / 2 = 400 and (800 - 440) / 2 = 180.
    QTest::newRow("card, its own size") << int(OverlaySizing::Card) << QSizeF(1280, 800) << QSizeF(480, 440)
                                        << QRectF(400, 180, 480, 440);
    // Without an implicit size a card becomes 560 x 640 and its start size of 100 x 50 is ignored.
    QTest::newRow("card, no size of its own") << int(OverlaySizing::Card) << QSizeF(1280, 800) << QSizeF(0, 0)
                                              << QRectF(360, 80, 560, 640);
    // A margin of 24 is kept on every side, so the most a card gets is 1280 - 48 = 1232 by 800 -
    // 48 = 752.
    QTest::newRow("card, too large") << int(OverlaySizing::Card) << QSizeF(1280, 800) << QSizeF(2000, 900)
                                     << QRectF(24, 24, 1232, 752);
    // The width follows the margins, 300 - 48 = 252. The height would be 200 - 48 = 152, but a
    // card is not made smaller than 200, so it fills the overlay from top to bottom.
    QTest::newRow("card, small overlay") << int(OverlaySizing::Card) << QSizeF(300, 200) << QSizeF(0, 0)
                                         << QRectF(24, 0, 252, 200);
    // The lower limit wins over the margins in both directions. A 200 x 200 card stays centred on
    // a 100 x 120 overlay and sticks out of it: (100 - 200) / 2 = -50 and (120 - 200) / 2 = -40.
    QTest::newRow("card, tiny overlay") << int(OverlaySizing::Card) << QSizeF(100, 120) << QSizeF(480, 440)
                                        << QRectF(-50, -40, 200, 200);
    QTest::newRow("natural, its own size") << int(OverlaySizing::Natural) << QSizeF(1280, 800)
                                           << QSizeF(460, 181.5) << QRectF(410, 309.25, 460, 181.5);
    // Here the start size does count: with no implicit size the item keeps its 100 x 50 and is
    // only centred.
    QTest::newRow("natural, no size of its own")
        << int(OverlaySizing::Natural) << QSizeF(1280, 800) << QSizeF(0, 0) << QRectF(590, 375, 100, 50);
    // The value 7 names no sizing. Width and height are also decided separately: the implicit 460
    // is taken, while the height without an implicit value stays at 50.
    QTest::newRow("unknown sizing is natural") << 7 << QSizeF(1280, 800) << QSizeF(460, 0)
                                               << QRectF(410, 375, 460, 50);
    QTest::newRow("fill") << int(OverlaySizing::Fill) << QSizeF(1280, 800) << QSizeF(480, 440)
                          << QRectF(0, 0, 1280, 800);
}

void ShellOverlayHostTest::sizesAndCentresTheCard()
{
    QFETCH(int, sizing);
    QFETCH(QSizeF, overlaySize);
    QFETCH(QSizeF, implicitSize);
    QFETCH(QRectF, geometry);
    // Rows write different sizes under the same file name. A new Shell brings a new engine, whose
    // component cache does not hold the document of an earlier row.
    Shell shell;
    shell.overlay.setSize(overlaySize);
    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Card.qml"),
                                                              cardDocument(implicitSize.width(), implicitSize.height())))
                            .toString();
    QRectF shown;
    QVERIFY(shell.host.runModalInShell(url, OverlaySizing(sizing), [](QQmlContext*) {},
                                       [&shell, &shown](QObject*, const std::function<void()>& close) {
                                           // The geometry is read inside the callback because the
                                           // card is destroyed before runModalInShell() returns.
                                           // It must therefore be final by the time created is
                                           // called.
                                           QQuickItem* card = shell.cards().value(0);
                                           shown = QRectF(card->position(), card->size());
                                           close();
                                       }));
    QCOMPARE(shown, geometry);
}

// Changes the overlay and then the card's implicit size while the card is open, reading the
// geometry straight after each step. No event loop runs in between, so the host has to adjust the
// card directly from the change signals.
void ShellOverlayHostTest::followsTheShellAndTheCardsSize()
{
    Shell shell;
    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Card.qml"), cardDocument(480, 440))).toString();
    QList<QRectF> shown;
    QVERIFY(shell.host.runModalInShell(url, OverlaySizing::Card, [](QQmlContext*) {},
                                       [&](QObject*, const std::function<void()>& close) {
                                           QQuickItem* card = shell.cards().value(0);
                                           shell.overlay.setWidth(1000);
                                           shown.append(QRectF(card->position(), card->size()));
                                           // The height now hits the margin: 400 - 48 = 352, at y
                                           // = 24. Once the implicit height drops to 100 further
                                           // down, the card shrinks again and moves to (400 - 100)
                                           // / 2 = 150.
                                           shell.overlay.setHeight(400);
                                           shown.append(QRectF(card->position(), card->size()));
                                           card->setImplicitWidth(600);
                                           shown.append(QRectF(card->position(), card->size()));
                                           card->setImplicitHeight(100);
                                           shown.append(QRectF(card->position(), card->size()));
                                           close();
                                       }));
    const QList<QRectF> expected {QRectF(260, 180, 480, 440), QRectF(260, 24, 480, 352), QRectF(200, 24, 600, 352),
                                  QRectF(200, 150, 600, 100)};
    QCOMPARE(shown, expected);
    // The card is gone, and with it its re-sizing.
    QVERIFY(shell.cards().isEmpty());
    // If the host were still connected to the overlay's size, this change would reach a deleted
    // card.
    shell.overlay.setWidth(500);
}

// Opens a card from within another card's wait, so two calls of runModalInShell() are nested. The
// inner one has to return first, and the recorded events prove that order.
void ShellOverlayHostTest::closeTopClosesOnlyTheInnermostCard()
{
    Shell shell;
    QVERIFY(!shell.host.closeTop());
    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Card.qml"), cardDocument(300, 200))).toString();
    QStringList events;
    int cardsWhileInner = 0;
    bool innerShown = false;
    const bool outerShown = shell.host.runModalInShell(
        url, OverlaySizing::Card, [](QQmlContext*) {},
        [&](QObject* outerGuard, const std::function<void()>&) {
            // Something that runs while the outer card waits opens a second one.
            QTimer::singleShot(0, outerGuard, [&] {
                // Blocks inside the timer's slot until the inner card closes. The outer call can't
                // return before this slot has ended, even if its own card were closed.
                innerShown = shell.host.runModalInShell(
                    url, OverlaySizing::Card, [](QQmlContext*) {},
                    [&](QObject* innerGuard, const std::function<void()>&) {
                        cardsWhileInner = int(shell.cards().size());
                        // The later card lies above the earlier one.
                        QCOMPARE(shell.cards().last()->z(), 1.0);
                        // Deferred so that closeTop() is called during the inner card's wait and
                        // not while the card is still being created, a case that has its own test.
                        QTimer::singleShot(0, innerGuard, [&] { events.append(shell.host.closeTop() ? "closed" : "none"); });
                    });
                events.append(QStringLiteral("inner returned, %1 open").arg(shell.host.openCards()));
                // Tied to the overlay, which outlives both cards. This second call finds the outer
                // card on top and so ends the outer wait.
                QTimer::singleShot(0, &shell.overlay, [&] { events.append(shell.host.closeTop() ? "closed" : "none"); });
            });
        });
    QVERIFY(outerShown);
    QVERIFY(innerShown);
    QCOMPARE(cardsWhileInner, 2);
    QCOMPARE(events, QStringList({"closed", "inner returned, 1 open", "closed"}));
    QCOMPARE(shell.host.openCards(), 0);
    QVERIFY(shell.cards().isEmpty());
    QVERIFY(!shell.host.closeTop());
}

// The close function is called before the wait has begun. The host must remember that and skip the
// wait; nothing else closes this card, so otherwise the call would never return.
void ShellOverlayHostTest::aCardClosedWhileBeingCreatedNeverWaits()
{
    Shell shell;
    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Card.qml"), cardDocument(300, 200))).toString();
    QPointer<QObject> guard;
    QPointer<QQuickItem> card;
    std::function<void()> kept;
    QVERIFY(shell.host.runModalInShell(url, OverlaySizing::Card,
                                       [](QQmlContext* context) {
                                           context->setContextProperty(QStringLiteral("label"), QStringLiteral("x"));
                                       },
                                       [&](QObject* cardGuard, const std::function<void()>& close) {
                                           guard = cardGuard;
                                           card = shell.cards().value(0);
                                           close();
                                           // A second close of the same card has to be harmless.
                                           close();
                                           kept = close;
                                       }));
    QVERIFY(guard.isNull());
    QVERIFY(card.isNull());
    QCOMPARE(shell.host.openCards(), 0);
    // A close function kept past its card does nothing.
    kept();
}

// An opened card takes the active focus and hands it back on closing, provided the item that had
// it still exists.
void ShellOverlayHostTest::givesTheFocusBack()
{
    Shell shell;
    QQuickItem field(shell.window.contentItem());
    shell.window.resize(640, 480);
    shell.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell.window));
    shell.window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&shell.window));
    field.forceActiveFocus();
    QCOMPARE(shell.window.activeFocusItem(), &field);

    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Card.qml"), cardDocument(300, 200))).toString();
    QQuickItem* focusedWhileOpen = nullptr;
    QQuickItem* cardItem = nullptr;
    QVERIFY(shell.host.runModalInShell(url, OverlaySizing::Card, [](QQmlContext*) {},
                                       [&](QObject*, const std::function<void()>& close) {
                                           cardItem = shell.cards().value(0);
                                           focusedWhileOpen = shell.window.activeFocusItem();
                                           close();
                                       }));
    QCOMPARE(focusedWhileOpen, cardItem);
    QCOMPARE(shell.window.activeFocusItem(), &field);

    // The item that had the focus went while the card was open: nothing to give it back to.
    auto* gone = new QQuickItem(shell.window.contentItem());
    gone->forceActiveFocus();
    QVERIFY(shell.host.runModalInShell(url, OverlaySizing::Card, [](QQmlContext*) {},
                                       [&](QObject*, const std::function<void()>& close) {
                                           // Deletes the item the host would return the focus to,
                                           // so the host must not use a stale pointer when the
                                           // card closes.
                                           delete gone;
                                           close();
                                       }));
    QVERIFY(shell.window.activeFocusItem() != cardItem);
}

// The guard is the context object for whatever a caller connects while its card is open. It is
// destroyed before runModalInShell() returns, which drops those connections before the caller's
// locals go out of scope.
void ShellOverlayHostTest::cutsTheCardsConnections()
{
    Shell shell;
    const QString url = QUrl::fromLocalFile(m_files.writeFile(QStringLiteral("Card.qml"), cardDocument(300, 200))).toString();
    QTimer source;
    int heard = 0;
    bool guardGoneBeforeReturn = false;
    QPointer<QObject> guard;
    QVERIFY(shell.host.runModalInShell(url, OverlaySizing::Card, [](QQmlContext*) {},
                                       [&](QObject* cardGuard, const std::function<void()>& close) {
                                           guard = cardGuard;
                                           QObject::connect(&source, &QTimer::objectNameChanged, cardGuard,
                                                            [&heard] { ++heard; });
                                           QObject::connect(cardGuard, &QObject::destroyed,
                                                            [&guardGoneBeforeReturn] { guardGoneBeforeReturn = true; });
                                           source.setObjectName(QStringLiteral("while open"));
                                           close();
                                       }));
    QVERIFY(guardGoneBeforeReturn);
    // The first renaming happened with the card open and was heard; this one comes after the
    // guard's end, so the count has to stay at 1.
    source.setObjectName(QStringLiteral("after"));
    QCOMPARE(heard, 1);
}

void ShellOverlayHostTest::knowsWhenARideOwnsTheShell_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<QVariant>("rideActive");
    QTest::addColumn<QVariant>("queueAdvancing");
    QTest::addColumn<bool>("busy");
    // Both flags are set, yet the answer is false: the host finds the window through the overlay,
    // and an overlay without a window has nothing to ask.
    QTest::newRow("no window") << false << QVariant(true) << QVariant(true) << false;
    // Setting an invalid QVariant creates no dynamic property, so this row stands for a window
    // that knows neither name. That has to read as not riding.
    QTest::newRow("no properties") << true << QVariant() << QVariant() << false;
    QTest::newRow("idle") << true << QVariant(false) << QVariant(false) << false;
    QTest::newRow("riding") << true << QVariant(true) << QVariant(false) << true;
    QTest::newRow("queue advancing") << true << QVariant(false) << QVariant(true) << true;
}

void ShellOverlayHostTest::knowsWhenARideOwnsTheShell()
{
    QFETCH(bool, inWindow);
    QFETCH(QVariant, rideActive);
    QFETCH(QVariant, queueAdvancing);
    QFETCH(bool, busy);
    Shell shell;
    if (!inWindow)
        shell.overlay.setParentItem(nullptr);
    shell.window.setProperty("rideActive", rideActive);
    shell.window.setProperty("queueAdvancing", queueAdvancing);
    QCOMPARE(shell.host.isBusyWithRide(), busy);
}

// Shows the same box twice, idle and riding. When a ride owns the shell the box falls back to a
// window of its own, so nothing is put on the overlay.
void ShellOverlayHostTest::showsAMessageBoxAsACardButNotDuringARide()
{
    Shell shell;
    velorin::ui::setShellOverlayHost(&shell.host);
    QList<MessageDialogs::OpenBox> seen;
    // Starts at a value no count can have, so a responder that never ran can't pass for one that
    // saw no cards.
    int cardsWhileOpen = -1;
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        seen.append(box);
        cardsWhileOpen = int(shell.cards().size());
        return int(QMessageBox::Ok);
    });

    QCOMPARE(MessageDialogs::information(nullptr, QStringLiteral("Title"), QStringLiteral("Text")), int(QMessageBox::Ok));
    QCOMPARE(seen.size(), 1);
    QVERIFY(!seen.first().window);
    QCOMPARE(cardsWhileOpen, 1);
    QVERIFY(shell.cards().isEmpty());

    shell.window.setProperty("rideActive", true);
    QCOMPARE(MessageDialogs::information(nullptr, QStringLiteral("Title"), QStringLiteral("Text")), int(QMessageBox::Ok));
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen.last().window);
    QCOMPARE(cardsWhileOpen, 0);
}

QTEST_MAIN(ShellOverlayHostTest)
#include "tst_shelloverlayhost.moc"
