/*
 * Gives key and tooltip events to two event filters and checks what they consume, click or
 * rewrite. init builds a fresh QML window for each case and cleanup destroys it; the window counts
 * button clicks and accepted text in its own properties, which the tests read back. Some cases
 * call eventFilter by hand, so that only the filter can have caused the result, while others
 * install the filter on the application and let Qt deliver the events. Widget cases create their
 * own widgets next to that window.
 */
#include "app/enteractivatesfocusedbutton.h"
#include "app/plaintooltipwrapper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace maingui = velorin::maingui;

// A window of the declarative controls: a plain button, a checkable one, a disabled
// one, a text field and a button of a part that keeps Enter from its buttons, each
// counting what reaches it.
static const char pageSource[] = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 300; height: 200
    property int clicks: 0
    property int fieldAccepted: 0
    Column {
        Button { objectName: "plain"; text: "Go"; onClicked: clicks += 1 }
        Button { objectName: "checkable"; text: "Toggle"; checkable: true; onClicked: clicks += 1 }
        Button { objectName: "disabled"; text: "Off"; enabled: false; onClicked: clicks += 1 }
        TextField { objectName: "field"; onAccepted: fieldAccepted += 1 }
        Item {
            readonly property bool enterPressesFocusedButton: false
            width: 200; height: guarded.height
            Button { id: guarded; objectName: "guarded"; text: "Next"; onClicked: clicks += 1 }
        }
    }
}
)";

class EventFiltersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterOnQuickWindow_data();
    void enterOnQuickWindow();
    void enterInWidgetWindowIsLeftAlone();
    void filterSeesTheApplicationsKeys();

    void tooltips_data();
    void tooltips();
    void tooltipOfAnObjectThatIsNoWidget();

private:
    // Finds an item by its objectName at any depth, or returns null. It needs the window, so it
    // may be called only between init and cleanup.
    QQuickItem* child(const QString& name) const { return m_window->findChild<QQuickItem*>(name); }

    // Declared before the window: members are destroyed in reverse order, so the engine outlives
    // what it created.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void EventFiltersTest::init()
{
    QQmlComponent component(&m_engine);
    component.setData(pageSource, QUrl());
    // Null if the source does not load or its root is no window. The check below then fails, and
    // Qt Test skips the test function.
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    m_window->show();
    // The window has to be on screen before focus and key presses can be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void EventFiltersTest::cleanup()
{
    m_window.reset();
}

void EventFiltersTest::enterOnQuickWindow_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<int>("clicks");

    const int none = Qt::NoModifier;
    // "consumed" is the value the filter has to return for the press, "clicks" the window's
    // counter after it.
    QTest::newRow("Return on a button") << "plain" << int(Qt::Key_Return) << none << true << 1;
    QTest::newRow("keypad Enter on a button") << "plain" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
    QTest::newRow("Enter without keypad flag") << "plain" << int(Qt::Key_Enter) << none << true << 1;
    QTest::newRow("Return on a checkable button") << "checkable" << int(Qt::Key_Return) << none << true << 1;
    // Shift or Ctrl turns the press into something the filter leaves alone. The keypad flag by
    // itself does not count as such a modifier, as the row for keypad Enter shows.
    QTest::newRow("Shift+Return") << "plain" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << 0;
    QTest::newRow("Ctrl+keypad Enter") << "plain" << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier)
                                       << false << 0;
    // A button handles Space by itself, so the filter must not take it. The count stays 0 because
    // the event is given to the filter alone and never reaches the window.
    QTest::newRow("Space is no Enter") << "plain" << int(Qt::Key_Space) << none << false << 0;
    QTest::newRow("Return on a text field") << "field" << int(Qt::Key_Return) << none << false << 0;
    QTest::newRow("Return on a disabled button") << "disabled" << int(Qt::Key_Return) << none << false << 0;
    QTest::newRow("Return with nothing focused") << "" << int(Qt::Key_Return) << none << false << 0;
    // The item around this button sets enterPressesFocusedButton to false, and that is enough to
    // withhold the click although the button is enabled and focused.
    QTest::newRow("Return in a page that keeps it from its buttons")
        << "guarded" << int(Qt::Key_Return) << none << false << 0;
}

void EventFiltersTest::enterOnQuickWindow()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, consumed);
    QFETCH(int, clicks);

    // An empty name stands for the row in which no item is given focus.
    if (!focused.isEmpty()) {
        QQuickItem* item = child(focused);
        QVERIFY(item);
        item->forceActiveFocus();
    }
    const bool checkedBefore = child(QStringLiteral("checkable"))->property("checked").toBool();

    // Not installed anywhere; the event is handed over directly, so a counted click comes from the
    // filter and not from the button's own key handling.
    maingui::EnterActivatesFocusedButton filter;
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers),
                    key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
    QCOMPARE(filter.eventFilter(m_window.get(), &press), consumed);
    QCOMPARE(m_window->property("clicks").toInt(), clicks);
    const bool toggled = child(QStringLiteral("checkable"))->property("checked").toBool() != checkedBefore;
    // The checked state may change only in the row where the checkable button has focus and the
    // press is consumed. The filter's click therefore has to toggle the button as a real one does,
    // not just raise the counter.
    QCOMPARE(toggled, focused == QLatin1String("checkable") && consumed);

    // The release of the same key never counts: the click came from the press alone.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!filter.eventFilter(m_window.get(), &release));
    QCOMPARE(m_window->property("clicks").toInt(), clicks);
}

void EventFiltersTest::enterInWidgetWindowIsLeftAlone()
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();

    maingui::EnterActivatesFocusedButton filter;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The same press is tried on the widget window, on the button and on the QWindow behind them.
    // The last one is a window but no QQuickWindow, so a filter that accepted every QWindow would
    // fail here.
    QVERIFY(!filter.eventFilter(&window, &press));
    QVERIFY(!filter.eventFilter(button, &press));
    QVERIFY(!filter.eventFilter(window.windowHandle(), &press));
    QCOMPARE(clicks, 0);
}

// Installed on the application as the program does, the filter must see the key before
// the window does, and the text field must still get its own Enter.
void EventFiltersTest::filterSeesTheApplicationsKeys()
{
    auto* filter = new maingui::EnterActivatesFocusedButton(qApp);
    qApp->installEventFilter(filter);
    // Deleting the filter also takes it off the application. The guard does so even when a failed
    // check leaves the function early, so later cases do not run with this filter installed.
    const auto removeFilter = qScopeGuard([filter] { delete filter; });

    child(QStringLiteral("plain"))->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::keyClick(m_window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    // One click for each key; if a release or the button's own handling counted as well, there
    // would be more than two.
    QCOMPARE(m_window->property("clicks").toInt(), 2);

    child(QStringLiteral("field"))->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(m_window->property("fieldAccepted").toInt(), 1);
    // Still 2: Enter in the field was accepted there and pressed no button.
    QCOMPARE(m_window->property("clicks").toInt(), 2);
}

void EventFiltersTest::tooltips_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain text") << "Pedal to start" << "<html><head/><body><p>Pedal to start</p></body></html>";
    // The characters of a plain tip are meant literally, so <b> becomes &lt;b&gt; and & becomes
    // &amp; before the text is put between the paragraph tags.
    QTest::newRow("tags inside are escaped")
        << "Use <b>50 & more</b> rpm" << "<html><head/><body><p>Use &lt;b&gt;50 &amp; more&lt;/b&gt; rpm</p></body></html>";
    QTest::newRow("quotes are escaped") << "\"FTP\"" << "<html><head/><body><p>&quot;FTP&quot;</p></body></html>";
    // A single blank in front makes the tip count as plain text, so its tags are escaped; the
    // blank itself is kept.
    QTest::newRow("blank before a tag") << " <i>x</i>" << "<html><head/><body><p> &lt;i&gt;x&lt;/i&gt;</p></body></html>";
    QTest::newRow("starts with a tag") << "<b>Bold</b> tip" << "<b>Bold</b> tip";
    // An empty tip has to stay empty, since a wrapped one would no longer count as having no
    // tooltip.
    QTest::newRow("empty") << "" << "";
}

void EventFiltersTest::tooltips()
{
    QFETCH(QString, tip);
    QFETCH(QString, shown);

    auto* filter = new maingui::PlainTooltipWrapper(qApp);
    qApp->installEventFilter(filter);
    const auto removeFilter = qScopeGuard([filter] { delete filter; });

    QLineEdit widget;
    widget.setToolTip(tip);
    // setToolTip sends its change event before it returns, so the filter has already replaced the
    // text here. Setting the wrapped text sends the event again; that text starts with a tag and
    // is left as it is, which ends the chain.
    QCOMPARE(widget.toolTip(), shown);

    // A tip set again is wrapped once, never twice.
    widget.setToolTip(tip);
    QCOMPARE(widget.toolTip(), shown);
}

void EventFiltersTest::tooltipOfAnObjectThatIsNoWidget()
{
    // Not installed, so the tips set below stay untouched until the filter is called by hand.
    maingui::PlainTooltipWrapper filter;
    QObject plain;
    QEvent change(QEvent::ToolTipChange);
    // Both receivers get the right kind of event but have no tooltip of the widget sort, so the
    // filter has to check the type before it reads one.
    QVERIFY(!filter.eventFilter(&plain, &change));
    QVERIFY(!filter.eventFilter(m_window.get(), &change));

    // Other events of a widget leave its tip alone, and nothing is ever consumed.
    QWidget widget;
    widget.setToolTip(QStringLiteral("plain"));
    QEvent other(QEvent::Show);
    QVERIFY(!filter.eventFilter(&widget, &other));
    QCOMPARE(widget.toolTip(), QStringLiteral("plain"));
    // Returns false although the tip was rewritten, so the widget still receives the event.
    QVERIFY(!filter.eventFilter(&widget, &change));
    QVERIFY(widget.toolTip().startsWith(QLatin1String("<html>")));
}

// With Qt Widgets in use this macro creates a QApplication, which the widget cases need; the QML
// window runs under it too.
QTEST_MAIN(EventFiltersTest)
#include "tst_eventfilters.moc"
