// The fit check finds what a rider would see wrong on a window and stays quiet about what
// the rider cannot see: each case is a small window of items.

#include "tests/support/fitcheck.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <memory>

using velorin::test::FitBreach;
using velorin::test::FitRules;

// Each of the three tests feeds one entry point of the check: QML items go to itemFitBreaches,
// bare windows to windowFitBreaches and widgets to widgetFitBreaches. A row gives the fixture and
// the faults expected of it. An empty list is as much a test as a full one, since it pins down
// what the check must not report.
class FitCheckTest : public QObject {
    Q_OBJECT

private slots:
    void findsWhatTheRiderSeesWrong_data();
    void findsWhatTheRiderSeesWrong();
    void aWindowFitsItsScreenAndItsOwner_data();
    void aWindowFitsItsScreenAndItsOwner();
    void aWindowOfWidgetsFits_data();
    void aWindowOfWidgetsFits();

private:
    // Shared by all rows. The objects made from it are local to a test, so they are gone before
    // the engine is.
    QQmlEngine m_engine;
};

void FitCheckTest::findsWhatTheRiderSeesWrong_data()
{
    // QML placed inside a root Item of 200 x 100, the size of the window, so positions here are
    // also window positions.
    QTest::addColumn<QByteArray>("items");
    // "item: the start of its fault", one a breach, in the order found.
    QTest::addColumn<QStringList>("breaches");

    QTest::newRow("all in place") << QByteArray("Text { objectName: 'a'; text: 'Left' }"
                                                "Text { objectName: 'b'; x: 100; text: 'Right' }")
                                  << QStringList{};
    // At x 180 only 20 pixels are left before the window's edge at 200.
    QTest::newRow("a text past the window's edge")
        << QByteArray("Text { objectName: 'late'; x: 180; text: 'Far too far' }")
        << QStringList{"late: outside its window"};
    // The button and the text inside it are checked separately, so one misplaced button gives two
    // breaches, the control first.
    QTest::newRow("a button below the window")
        << QByteArray("Button { objectName: 'ok'; y: 90; text: 'OK' }")
        << QStringList{"ok: outside its window", "label: outside its window"};
    // A field shows the part of its text around the cursor and scrolls the rest within itself.
    QTest::newRow("a field's text longer than the field")
        << QByteArray("Text { objectName: 'label'; text: 'Rider' }"
                      "TextField { objectName: 'field'; x: 60; width: 90; text: 'A name far longer than the field shows at once' }")
        << QStringList{};
    // Scrolling within the field excuses its long text but not its own place: 150 + 90 = 240 is
    // past the edge at 200.
    QTest::newRow("a field that lies past the window")
        << QByteArray("TextInput { objectName: 'input'; x: 150; width: 90; text: 'A name far longer than the field shows at once' }")
        << QStringList{"input: outside its window"};
    // Of two texts that overlap, the one drawn later is reported and the earlier one is named as
    // what it lies on.
    QTest::newRow("two texts on one another")
        << QByteArray("Text { objectName: 'first'; text: 'Averages' }"
                      "Text { objectName: 'second'; x: 10; y: 2; text: 'Clock' }")
        << QStringList{"second: overlaps first"};
    // Between a text and a control, the text is the one reported, even though it is drawn first
    // here.
    QTest::newRow("a text under a button")
        << QByteArray("Text { objectName: 'hint'; text: 'Choose a workout' }"
                      "\nButton { objectName: 'choose'; x: 40; y: 5; text: 'Choose' }")
        << QStringList{"hint: overlaps the control choose"};
    // The value's box starts at x 0, on top of the name. Only its right-aligned digits may count,
    // or the leading blanks would be taken for an overlap.
    QTest::newRow("blanks before a figure take no room")
        << QByteArray("Text { objectName: 'name'; text: 'PWR' }"
                      "\nText { objectName: 'value'; width: 80; horizontalAlignment: Text.AlignRight; text: '        180' }")
        << QStringList{};
    // A check box's label leaves room for the box on its left with its padding.
    QTest::newRow("a text beside what its padding leaves room for")
        << QByteArray("Text { objectName: 'glyph'; x: 4; text: 'X' }"
                      "\nText { objectName: 'label'; leftPadding: 30; text: 'I agree' }")
        << QStringList{};
    // The counterpart of the row above: the padding ends at 30, so a glyph at 34 meets the label's
    // letters, where one at 4 lay in the empty padding.
    QTest::newRow("a padded text over another")
        << QByteArray("Text { objectName: 'glyph'; x: 34; text: 'X' }"
                      "\nText { objectName: 'label'; leftPadding: 30; text: 'I agree' }")
        << QStringList{"label: overlaps glyph"};
    // remove(2, 2) takes away the third and fourth rows, whose delegates go to the reuse pool.
    // Their long names would be elided at a width of 40, so a check that read pooled delegates
    // would report them.
    QTest::newRow("a list's pooled rows are not drawn")
        << QByteArray("ListView { width: 200; height: 100; clip: true; reuseItems: true"
                      "\n  model: ListModel { id: rows; ListElement { name: 'Ok' } ListElement { name: 'Ok' }"
                      "\n    ListElement { name: 'A long ride name' } ListElement { name: 'A long ride name' } }"
                      "\n  delegate: Text { objectName: 'row'; width: 40; elide: Text.ElideRight; text: name }"
                      "\n  Component.onCompleted: rows.remove(2, 2) }")
        << QStringList{};
    // The card's text also lies where the page's text is, but the panel between them hides the
    // page. The fault is therefore one covered text, not two overlapping ones. The card belongs to
    // the panel and is not hidden by it.
    QTest::newRow("a text under an opaque panel")
        << QByteArray("Text { objectName: 'page'; text: 'Underneath' }"
                      "Rectangle { objectName: 'panel'; width: 150; height: 60; color: 'white'\n"
                      "\n  Text { objectName: 'card'; text: 'On the card' } }")
        << QStringList{"page: covered by panel"};
    // A row of figures whose lower line a band drawn after it hides in part, as a profile
    // strip docked under a dial bar can: the text and the control it hides are named, the
    // band's own text and what it leaves clear are not.
    QTest::newRow("a row half under an opaque band")
        << QByteArray("Text { objectName: 'average'; y: 40; text: 'AVG 180' }"
                      "Button { objectName: 'lap'; x: 100; y: 40; text: 'Lap' }"
                      "Text { objectName: 'clear'; y: 10; text: 'PWR 180' }"
                      "Rectangle { objectName: 'band'; y: 50; width: 200; height: 50; color: '#ff202020'\n"
                      "  Text { objectName: 'onTheBand'; y: 20; color: 'white'; text: '0.00 km' } }")
        << QStringList{"average: covered by band", "lap: covered by band", "label: covered by band"};
    // One transparent stop makes the first rectangle count as see-through over its whole area,
    // even where it is nearly black. Both stops of the second are opaque, so it covers what lies
    // under it.
    QTest::newRow("a gradient hides as its most transparent stop")
        << QByteArray("Text { objectName: 'faded'; text: 'Under a fade' }"
                      "Rectangle { width: 200; height: 40; gradient: Gradient {"
                      "  GradientStop { position: 0; color: 'transparent' } GradientStop { position: 1; color: 'black' } } }"
                      "Text { objectName: 'hidden'; y: 50; text: 'Under a solid one' }"
                      "Rectangle { objectName: 'solid'; y: 50; width: 200; height: 40; gradient: Gradient {"
                      "  GradientStop { position: 0; color: 'navy' } GradientStop { position: 1; color: 'black' } } }")
        << QStringList{"hidden: covered by solid"};
    // The rider opened them: each card hides the page, and the cards under it, on purpose.
    QTest::newRow("cards opened over the page")
        << QByteArray("Text { objectName: 'page'; text: 'Underneath' }"
                      "Item { objectName: 'overlayContent'; anchors.fill: parent\n"
                      "  Rectangle { width: 150; height: 60; color: 'white'\n"
                      "    Text { objectName: 'first'; x: 10; y: 30; text: 'The first card' } }\n"
                      "  Rectangle { y: 20; width: 150; height: 60; color: 'white'\n"
                      "    Text { objectName: 'second'; y: 20; text: 'On the second' } } }")
        << QStringList{};
    // The menu can only open once the item is in a window, and the test puts it there after
    // creating it. Hence the wait for Window.window and the deferred popup. Without an enter
    // transition the menu is not caught half faded in.
    QTest::newRow("a menu opened over the page")
        << QByteArray("Text { objectName: 'page'; text: 'Underneath' }"
                      "Menu { id: menu; objectName: 'menu'; enter: null\n"
                      "  MenuItem { text: 'Stop ride' } }"
                      "property var shownIn: Window.window\n"
                      "onShownInChanged: if (shownIn) Qt.callLater(() => menu.popup(0, 0))")
        << QStringList{};
    // The background's alpha is 0x99, or 153 of 255, so the page shows through. An opened menu is
    // still taken as meant to lie there, and the page's text counts as neither covered nor
    // overlapped.
    QTest::newRow("a see-through menu opened over the page")
        << QByteArray("Text { objectName: 'page'; x: 8; y: 8; text: 'Underneath' }"
                      "Menu { id: menu; objectName: 'menu'; enter: null\n"
                      "  background: Rectangle { implicitWidth: 150; color: '#99353839' }\n"
                      "  MenuItem { text: 'Stop ride' } }"
                      "property var shownIn: Window.window\n"
                      "onShownInChanged: if (shownIn) Qt.callLater(() => menu.popup(0, 0))")
        << QStringList{};
    // A list's rows pass under what frames it while they scroll; a text that cannot scroll out
    // from under a bar stays hidden.
    QTest::newRow("rows scrolled under a list's frame")
        << QByteArray("Flickable { width: 200; height: 60; contentHeight: 400; contentY: 20\n"
                      "  Text { objectName: 'row'; y: 30; text: 'First ride' } }"
                      "Rectangle { objectName: 'header'; width: 200; height: 20; color: 'white' }"
                      "Flickable { y: 60; width: 200; height: 40; contentHeight: 40\n"
                      "  Text { objectName: 'stuck'; y: 10; text: 'Last ride' } }"
                      "Rectangle { objectName: 'footer'; y: 70; width: 200; height: 30; color: 'white' }")
        << QStringList{"stuck: covered by footer"};
    // A list that scrolls, at its end, under a bar over its last rows: they never come out.
    QTest::newRow("the last row under a bar over the list's end")
        << QByteArray("Flickable { width: 200; height: 100; clip: true; contentHeight: 150; contentY: 50\n"
                      "  Text { objectName: 'last'; y: 130; text: 'Last ride' } }"
                      "Rectangle { objectName: 'footer'; y: 80; width: 200; height: 20; color: 'white' }")
        << QStringList{"last: covered by footer"};
    // Without the margin the content stops at 150 - 100 = 50 and the text stays at 130 - 50 = 80,
    // right under the bar. The margin lets it scroll on to 70, which brings the text up to 60,
    // clear of the bar. What counts is where the text can get to, not where it is now.
    QTest::newRow("a list that leaves room for the bar over its end")
        << QByteArray("Flickable { width: 200; height: 100; clip: true; contentHeight: 150; contentY: 50;"
                      " bottomMargin: 20\n"
                      "  Text { objectName: 'last'; y: 130; text: 'Last ride' } }"
                      "Rectangle { objectName: 'footer'; y: 80; width: 200; height: 20; color: 'white' }")
        << QStringList{};
    // A control whose panel lies on another control: the lower one's label is named under the
    // control, and the lower one as covered by it.
    QTest::newRow("a control under another control's panel")
        << QByteArray("Button { objectName: 'resume'; text: 'Resume' }"
                      "Button { objectName: 'stop'; x: 20; y: 10; text: 'Stop' }")
        << QStringList{"label: overlaps the control stop", "resume: covered by the control stop"};
    // Half-transparent black does not cover, so the page's text is still visible and collides with
    // the card's text. The same layout with an opaque panel gives "covered by" instead.
    QTest::newRow("a text under a see-through scrim still shows")
        << QByteArray("Text { objectName: 'page'; text: 'Underneath' }"
                      "Rectangle { width: 150; height: 60; color: '#80000000'\n"
                      "\n  Text { objectName: 'card'; text: 'On the card' } }")
        << QStringList{"card: overlaps page"};
    // Everything here sits at x 300, past the window's edge at 200, so whatever the check took for
    // visible would show up as outside its window.
    QTest::newRow("hidden, transparent and empty items")
        << QByteArray("Text { x: 300; text: 'Hidden'; visible: false }"
                      "Text { x: 300; text: 'Transparent'; opacity: 0 }"
                      "Item { opacity: 0\n Text { x: 300; text: 'In a transparent parent' } }"
                      "Text { x: 300; text: 'No colour'; color: 'transparent' }"
                      "Text { x: 300; text: '' }"
                      "Button { x: 300; width: 0; height: 0 }")
        << QStringList{};
    // Wholly outside the 50 pixel view, but inside the content height of 400, so the rider can
    // scroll to it.
    QTest::newRow("a text scrolled away in a list")
        << QByteArray("Flickable { width: 200; height: 50; clip: true; contentHeight: 400"
                      "\n  Text { objectName: 'down'; y: 300; text: 'Far down' } }")
        << QStringList{};
    // The view's lower edge cuts the text at 50, but scrolling brings the rest in, so this clip is
    // no fault.
    QTest::newRow("a text half scrolled into a list")
        << QByteArray("Flickable { width: 200; height: 50; clip: true; contentHeight: 400"
                      "\n  Text { objectName: 'edge'; y: 45; text: 'At the edge' } }")
        << QStringList{};
    // The same text position as in the row before, but the content ends with the view at 50, so no
    // scrolling shows the text's lower part.
    QTest::newRow("a text past the end of a list's content")
        << QByteArray("Flickable { width: 200; height: 50; clip: true; contentHeight: 50"
                      "\n  Text { objectName: 'beyond'; y: 45; text: 'Past the end' } }")
        << QStringList{"beyond: out of reach in the scroll area"};
    // A plain Item clips without any means of scrolling, so what it cuts is lost.
    QTest::newRow("a text cut by a clip that does not scroll")
        << QByteArray("Item { objectName: 'box'; width: 40; height: 50; clip: true"
                      "\n  Text { objectName: 'wide'; text: 'Much wider than its box' } }")
        << QStringList{"wide: cut off by box"};
    // A window onto the course whose labels scroll through its sides as the ride goes on.
    QTest::newRow("labels sliding through a window's sides")
        << QByteArray("Item { objectName: 'window'; width: 120; height: 50; clip: true\n"
                      "  Text { objectName: 'passing'; x: 90; text: '9.80 km' }\n"
                      "  Text { objectName: 'passing'; x: -30; y: 20; text: '9.00 km' } }")
        << QStringList{};
    // The rule for sliding labels excuses a cut at the sides only. At y 42 the text runs past the
    // foot at 50.
    QTest::newRow("a sliding label cut at the window's foot")
        << QByteArray("Item { objectName: 'window'; width: 120; height: 50; clip: true\n"
                      "  Text { objectName: 'passing'; y: 42; text: '9.80 km' } }")
        << QStringList{"passing: cut off by window"};
    // Cut at the same side as a sliding label, but the rule lists only the text named passing.
    QTest::newRow("another text in the sliding window")
        << QByteArray("Item { objectName: 'window'; width: 120; height: 50; clip: true\n"
                      "  Text { objectName: 'altitude'; x: 90; text: '440 m and more' } }")
        << QStringList{"altitude: cut off by window"};
    // The rule names the clipping item along with the text, so the same label in another item is
    // held to the usual limits.
    QTest::newRow("a sliding label in a window that does not slide")
        << QByteArray("Item { objectName: 'still'; width: 120; height: 50; clip: true\n"
                      "  Text { objectName: 'passing'; x: 90; text: '9.80 km' } }")
        << QStringList{"passing: cut off by still"};
    // A text cut in part is a fault, but one with no part inside the clip draws nothing: it starts
    // at 60 and the clip ends at 40.
    QTest::newRow("a text wholly outside a clip is not seen")
        << QByteArray("Item { width: 40; height: 50; clip: true\n  Text { x: 60; text: 'Outside' } }") << QStringList{};
    // At its nominal 20 points the text would run under the opaque panel at x 90. The fit mode
    // shrinks it to a width of 80, and that drawn size is the one to measure.
    QTest::newRow("a text shrunk to its width is measured as drawn")
        << QByteArray("Text { objectName: 'label'; width: 80; fontSizeMode: Text.HorizontalFit; minimumPointSize: 4;"
                      " font.pointSize: 20; text: 'Actualizaciones' }"
                      "Rectangle { x: 90; width: 110; height: 100; color: 'white' }")
        << QStringList{};
    // This name is not in the rules' mayElide list; the next row has the same text and width under
    // a name that is.
    QTest::newRow("a text cut short")
        << QByteArray("Text { objectName: 'title'; width: 40; elide: Text.ElideRight; text: 'A long ride name' }")
        << QStringList{"title: elided"};
    QTest::newRow("a text that may be cut short")
        << QByteArray("Text { objectName: 'nameLabel'; width: 40; elide: Text.ElideRight; text: 'A long ride name' }")
        << QStringList{};
    // What may be cut is named with its document: a text of that name elsewhere may not.
    QTest::newRow("a text of that name in another document")
        << QByteArray("Item { Component.onCompleted: Qt.createQmlObject(\"import QtQuick; Text { objectName: 'nameLabel';"
                      " width: 40; elide: Text.ElideRight; text: 'A long ride name' }\", this, 'qrc:/fixture/Other.qml') }")
        << QStringList{"nameLabel: elided"};
    // A control that may cut its text shortens its own label, not one of another control.
    QTest::newRow("the labels of controls that may be cut")
        << QByteArray("ComboBox { objectName: 'devices'; width: 80; model: ['A sensor with a long name'] }"
                      "Button { objectName: 'longAction'; y: 50; width: 80; text: 'A label too long for its button' }")
        << QStringList{};
    // The button is not in mayElide, so its shortened label is reported, under the label's name
    // and not the button's.
    QTest::newRow("the label of a control held to its text")
        << QByteArray("Button { objectName: 'start'; width: 80; text: 'A label too long for its button' }")
        << QStringList{"label: elided"};
    // The current choice, Power, fits. The fault lies in a choice the rider has yet to pick, so
    // the check has to go through the whole model and not just the text on show.
    QTest::newRow("a drop-down whose other choice would be cut")
        << QByteArray("ComboBox { objectName: 'kind'; width: 120; model: ['Power', 'Speed and cadence of the wheel'] }")
        << QStringList{"kind: its choice \"Speed and cadence of the wheel\" would be cut"};
    QTest::newRow("a drop-down whose choices fit")
        << QByteArray("ComboBox { objectName: 'kind'; width: 120; model: ['Power', 'Speed'] }") << QStringList{};
    // Being in mayElide excuses the choices not on show as well as the current one.
    QTest::newRow("a drop-down of names that may be cut")
        << QByteArray("ComboBox { objectName: 'devices'; width: 120; model: ['HRM', 'A sensor with a long name'] }")
        << QStringList{};
    // Texts an item paints itself are no items the check could find, so the item lists them in
    // paintedTexts, in its own coordinates. The second ends at 100 + 56 = 156, within the width of
    // 160.
    QTest::newRow("painted labels inside their item")
        << QByteArray("Item { objectName: 'chart'; width: 160; height: 40\n"
                      "  property var paintedTexts: [{ text: '0.00 km', x: 2, y: 0, width: 50, height: 14 },"
                      " { text: '20.00 km', x: 100, y: 0, width: 56, height: 14 }] }")
        << QStringList{};
    // 130 + 56 = 186 is still inside the window but past the item's width of 160, so the item's
    // own bounds are the limit.
    QTest::newRow("a painted label past its item's edge")
        << QByteArray("Item { objectName: 'chart'; width: 160; height: 40\n"
                      "  property var paintedTexts: [{ text: '20.00 km', x: 130, y: 0, width: 56, height: 14 }] }")
        << QStringList{"chart painting \"20.00 km\": cut off by chart"};
    // The painted label spans x 2 to 42 and y 10 to 24, and the text starts at 10, 12, inside it.
    // Painted labels are compared with real text items as well.
    QTest::newRow("a painted label under a text")
        << QByteArray("Item { objectName: 'chart'; width: 160; height: 40\n"
                      "  property var paintedTexts: [{ text: '1500 m', x: 2, y: 10, width: 40, height: 14 }] }"
                      "Text { objectName: 'course'; x: 10; y: 12; text: 'Second quarter' }")
        << QStringList{"course: overlaps chart painting \"1500 m\""};
}

// Builds the row's items in a real window, runs the check with one fixed set of rules for all
// rows, and compares the breaches as "item: fault" strings in the order found. A name added to the
// rules here changes what every row using that name may do.
void FitCheckTest::findsWhatTheRiderSeesWrong()
{
    QFETCH(QByteArray, items);
    QFETCH(QStringList, breaches);

    QQuickWindow window;
    window.setTitle(QStringLiteral("fixture"));
    window.resize(200, 100);
    QQmlComponent component(&m_engine);
    // The URL gives the document its name: Fixture.qml is what the "Fixture/" at the start of the
    // rules below refers to. A change to one needs the other changed too.
    component.setData("import QtQuick\nimport QtQuick.Controls\nItem { width: 200; height: 100\n" + items + "\n}",
                      QUrl(QStringLiteral("qrc:/fixture/Fixture.qml")));
    // Declared after the window and so destroyed before it, which takes the items out while the
    // window still exists.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // A created item has no visual parent and would not be drawn. This also sets the Window.window
    // that the menu rows wait for.
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.show();
    // The wait runs the event loop, which the popups deferred with Qt.callLater depend on.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    FitRules rules;
    // Each entry is the document's name and an objectName. For a control it covers the label
    // inside it, as with devices and longAction.
    rules.mayElide = QStringList{QStringLiteral("Fixture/nameLabel"), QStringLiteral("Fixture/devices"),
                                 QStringLiteral("Fixture/longAction")};
    rules.openedOver = QStringList{QStringLiteral("overlayContent")};
    // Names three levels: the document, the clipping item and the text that may slide through its
    // sides.
    rules.slideThrough = QStringList{QStringLiteral("Fixture/window/passing")};
    const QList<FitBreach> found = velorin::test::itemFitBreaches(window, rules);
    QStringList seen;
    for (const FitBreach& breach : found) {
        QCOMPARE(breach.window, QStringLiteral("fixture"));
        seen.append(breach.item + QStringLiteral(": ") + breach.fault);
    }
    // The counts are compared first so that the index below stays in range. On failure the message
    // lists all the breaches found, not just the first that differs.
    QVERIFY2(seen.size() == breaches.size(), qPrintable(seen.join(QLatin1Char('\n'))));
    // Only the start has to match, so a fault may go on with details such as measurements that
    // depend on the font.
    for (qsizetype i = 0; i < breaches.size(); ++i)
        QVERIFY2(seen[i].startsWith(breaches[i]), qPrintable(seen.join(QLatin1Char('\n'))));
}

void FitCheckTest::aWindowFitsItsScreenAndItsOwner_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("ownerSize");
    QTest::addColumn<QStringList>("faults");

    // Sizes are derived from the screen the test runs on, as no fixed size would be too large for
    // every screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("inside both") << QRect(screen.topLeft(), QSize(300, 200)) << QSize(400, 300) << QStringList{};
    // An invalid owner size means the window has no owner, which leaves the screen as the only
    // limit.
    QTest::newRow("taller than the screen")
        << QRect(screen.topLeft(), QSize(300, screen.height() + 40)) << QSize() << QStringList{"does not fit the screen"};
    // The window starts 100 pixels before the screen's last column and is 300 wide, so its right
    // edge ends 199 pixels beyond it. Its size would fit; its position does not.
    QTest::newRow("hanging off the screen")
        << QRect(screen.right() - 100, screen.top(), 300, 200) << QSize() << QStringList{"does not fit the screen"};
    // One side is enough: 300 is narrower than the owner's 400, but 320 is taller than its 300.
    QTest::newRow("larger than its owner")
        << QRect(screen.topLeft(), QSize(300, 320)) << QSize(400, 300) << QStringList{"is larger than owner"};
}

// Neither window is shown. The check works on the geometry set here, so no window manager gets to
// move or shrink a window that is meant not to fit.
void FitCheckTest::aWindowFitsItsScreenAndItsOwner()
{
    QFETCH(QRect, geometry);
    QFETCH(QSize, ownerSize);
    QFETCH(QStringList, faults);

    QWindow window;
    window.setTitle(QStringLiteral("dialog"));
    window.setGeometry(geometry);
    QWindow owner;
    owner.setTitle(QStringLiteral("owner"));
    owner.resize(ownerSize);
    const QList<FitBreach> found = velorin::test::windowFitBreaches(window, ownerSize.isValid() ? &owner : nullptr);
    QCOMPARE(found.size(), faults.size());
    for (qsizetype i = 0; i < faults.size(); ++i) {
        // The breach carries the geometry of the window at fault, also when the fault is measured
        // against the owner.
        QCOMPARE(found[i].rect, QRectF(geometry));
        QVERIFY2(found[i].fault.startsWith(faults[i]), qPrintable(found[i].toString()));
    }
}

void FitCheckTest::aWindowOfWidgetsFits_data()
{
    QTest::addColumn<QSize>("noticeSize");
    QTest::addColumn<QPoint>("buttonAt");
    QTest::addColumn<QStringList>("faults");

    // An invalid size lets the label take its size hint, the room its text needs.
    QTest::newRow("as large as it needs") << QSize() << QPoint(0, 60) << QStringList{};
    QTest::newRow("too small for its text") << QSize(20, 10) << QPoint(0, 60) << QStringList{"cut off"};
    // The label is never moved from 0, 0, so a button placed there lies on its text.
    QTest::newRow("a button on the text") << QSize() << QPoint(0, 0) << QStringList{"overlaps"};
    QTest::newRow("a button outside") << QSize() << QPoint(0, 500) << QStringList{"outside its window"};
}

// A notice of one line with a button beneath, in a window of 300 x 100.
void FitCheckTest::aWindowOfWidgetsFits()
{
    QFETCH(QSize, noticeSize);
    QFETCH(QPoint, buttonAt);
    QFETCH(QStringList, faults);

    QWidget window;
    window.setWindowTitle(QStringLiteral("notice"));
    window.resize(300, 100);
    // The window owns the label and the button and deletes them when it goes out of scope. Both
    // are added before show(), which makes them visible along with it.
    auto* text = new QLabel(QStringLiteral("Saving your ride..."), &window);
    text->resize(noticeSize.isValid() ? noticeSize : text->sizeHint());
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->move(buttonAt);
    button->resize(button->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<FitBreach> found = velorin::test::widgetFitBreaches(window);
    QCOMPARE(found.size(), faults.size());
    for (qsizetype i = 0; i < faults.size(); ++i)
        QVERIFY2(found[i].fault.startsWith(faults[i]), qPrintable(found[i].toString()));
}

// Widgets need a QApplication, which this macro creates when the test is built with Qt Widgets.
QTEST_MAIN(FitCheckTest)
#include "tst_fitcheck.moc"
