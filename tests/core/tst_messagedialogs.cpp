/*
 * Opens message boxes and answers them through a responder, with no user at the screen, and checks
 * the buttons, the result, where the box was shown and how its text is drawn. A responder gets the
 * open box and returns a button value, a negative number for escape or an empty Answer for a
 * closed window. FakeShell stands in for the UI shell once it is registered as overlay host; a box
 * it does not take gets a window of its own. cleanup() removes responder and host after each test,
 * so neither reaches the next one.
 */
#include "core/messagedialogs.h"
#include "core/shelloverlay.h"

#include <QApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>

#include <optional>

using velorin::ui::Icon;
using Answer = std::optional<int>;

Q_DECLARE_METATYPE(Answer)

namespace {

constexpr int closeWindow = -1000;   // in the tables: answer by closing the window

// The table column is an int and cannot hold an empty Answer, so one number far from the button
// values marks it. It differs from -1, which is the answer for escape.
Answer answerFrom(int tableValue)
{
    return tableValue == closeWindow ? Answer() : Answer(tableValue);
}

// The UI shell as far as message boxes use it: loads the page in its own engine and
// blocks until the card is closed.
class FakeShell : public velorin::ui::ShellOverlayHost {
public:
    bool canHost = true;
    bool busy = false;
    QStringList urls;
    QList<int> sizings;
    QString shownText;

    // Returning false means the shell did not show the box, and the box then gets a window of its
    // own. True is returned only after the page was closed.
    bool runModalInShell(const QString& url, velorin::ui::OverlaySizing sizing, const Setup& setup,
                         const OnCreated& onCreated) override
    {
        // Recorded before the refusal, so that ownWindowWhenTheShellCannot() can tell a shell that
        // was asked from one that was not.
        urls.append(url);
        sizings.append(int(sizing));
        if (!canHost)
            return false;
        // The context is filled before the page is created, because the page's bindings read it
        // while they are built. It has no parent and must be deleted here on every path.
        auto* context = new QQmlContext(m_engine.rootContext());
        setup(context);
        QQmlComponent component(&m_engine, QUrl(url));
        QObject* root = component.create(context);
        if (!root) {
            qWarning() << component.errorString();
            delete context;
            return false;
        }
        // Read before onCreated(), which may already answer and close the box.
        shownText = root->property("shownText").toString();
        QEventLoop loop;
        // A responder can answer inside onCreated(), before the loop runs. quit() has no effect on
        // a loop that has not started, so without this flag exec() would then wait forever.
        bool closed = false;
        onCreated(root, [&closed, &loop] {
            closed = true;
            loop.quit();
        });
        if (!closed)
            loop.exec();
        // The page goes before its context, which its bindings still use.
        delete root;
        delete context;
        return true;
    }

    bool isBusyWithRide() const override { return busy; }

private:
    QQmlEngine m_engine;
};

// Answers "Ja" for "Yes" in the framework's plain context, like the German catalogue.
class GermanButtons : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Yes") == 0)
            return QStringLiteral("Ja");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class MessageDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void standardButtonRows_data();
    void standardButtonRows();
    void captionsAreTranslated();
    void windowAnsweredThroughTheResponder_data();
    void windowAnsweredThroughTheResponder();
    void windowOfItsOwnIsFixedAndCentred();
    void customButtons_data();
    void customButtons();
    void shellHostsTheBox_data();
    void shellHostsTheBox();
    void ownWindowWhenTheShellCannot_data();
    void ownWindowWhenTheShellCannot();
    void boxOverAModalWindowGetsItsOwn();
    void outsidePartsShowAsWritten_data();
    void outsidePartsShowAsWritten();

private:
    // Copies of the boxes seen by the responder. The window is destroyed when the call returns, so
    // after that its pointer may be compared with null but not followed.
    QList<MessageDialogs::OpenBox> m_seen;
    FakeShell m_shell;
};

// The graphics API has to be chosen before the first Quick window is set up, so this runs once
// ahead of all tests.
void MessageDialogsTest::initTestCase()
{
    // The offscreen platform has no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void MessageDialogsTest::cleanup()
{
    // Responders capture local variables of the test by reference, so none may stay installed
    // after it returns.
    MessageDialogs::setResponder({});
    velorin::ui::setShellOverlayHost(nullptr);
    m_seen.clear();
    m_shell.canHost = true;
    m_shell.busy = false;
    m_shell.urls.clear();
    m_shell.sizings.clear();
}

void MessageDialogsTest::standardButtonRows_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QList<int>>("row");
    QTest::addColumn<int>("defaultIndex");
    // The value that escape or closing gives, 0 when no button can stand for it.
    QTest::addColumn<int>("escape");
    using B = QMessageBox;
    QTest::newRow("yes/no, first is default") << int(B::Yes | B::No) << int(B::NoButton)
                                              << QList<int>{B::Yes, B::No} << 0 << int(B::No);
    // Yes is not among the buttons, so the default falls back to the first, Ok.
    QTest::newRow("default not in the set") << int(B::Ok | B::Cancel) << int(B::Yes)
                                            << QList<int>{B::Ok, B::Cancel} << 0 << int(B::Cancel);
    QTest::newRow("explicit default") << int(B::Yes | B::Cancel) << int(B::Cancel)
                                      << QList<int>{B::Yes, B::Cancel} << 1 << int(B::Cancel);
    // Abort has the lower flag value, yet Retry comes first: the row follows a fixed order, not
    // the flags.
    QTest::newRow("retry before abort") << int(B::Abort | B::Retry) << int(B::NoButton)
                                        << QList<int>{B::Retry, B::Abort} << 0 << int(B::Abort);
    QTest::newRow("discard before cancel") << int(B::Cancel | B::Discard) << int(B::NoButton)
                                           << QList<int>{B::Discard, B::Cancel} << 0 << int(B::Cancel);
    // Ok is not an escape button, so a caller can tell a press from a closed box.
    QTest::newRow("ok alone escapes with 0") << int(B::Ok) << int(B::NoButton) << QList<int>{B::Ok} << 0 << 0;
    // Open, Apply and Help have no caption and are dropped. The named default, Open, goes with
    // them, and Save at index 0 takes its place.
    QTest::newRow("captionless flags ignored") << int(B::Open | B::Apply | B::Help | B::Save) << int(B::Open)
                                               << QList<int>{B::Save} << 0 << 0;
    QTest::newRow("no buttons") << int(B::NoButton) << int(B::NoButton) << QList<int>{} << -1 << 0;
    // The default, Close, sits at index 8, counted in the fixed order and not in the order of the
    // flags given. No, Abort and Close are there too, but Cancel is the escape.
    QTest::newRow("all ten in the fixed order")
        << int(B::Ignore | B::Close | B::Abort | B::Cancel | B::No | B::Discard | B::Retry | B::Yes | B::Save | B::Ok)
        << int(B::Close)
        << QList<int>{B::Ok, B::Save, B::Yes, B::Retry, B::Discard, B::No, B::Cancel, B::Abort, B::Close, B::Ignore}
        << 8 << int(B::Cancel);
    QTest::newRow("close is the last escape") << int(B::Close | B::Save) << int(B::NoButton)
                                              << QList<int>{B::Save, B::Close} << 0 << int(B::Close);
}

void MessageDialogsTest::standardButtonRows()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QList<int>, row);
    QFETCH(int, defaultIndex);
    QFETCH(int, escape);
    const QVariantList list = MessageDialogs::standardButtonsToList(
        MessageDialogs::StandardButtons(buttons), MessageDialogs::StandardButton(defaultButton));
    QList<int> values;
    QList<int> defaults;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QVariantMap button = list.at(i).toMap();
        values.append(button.value("value").toInt());
        if (button.value("isDefault").toBool())
            defaults.append(int(i));
        QCOMPARE(button.value("text").toString(),
                 MessageDialogs::standardButtonText(MessageDialogs::StandardButton(values.last())));
        QVERIFY(!button.value("text").toString().isEmpty());
    }
    QCOMPARE(values, row);
    QCOMPARE(defaults, defaultIndex < 0 ? QList<int>{} : QList<int>{defaultIndex});
    QCOMPARE(MessageDialogs::escapeButton(MessageDialogs::StandardButtons(buttons)), escape);
}

void MessageDialogsTest::captionsAreTranslated()
{
    QCOMPARE(MessageDialogs::standardButtonText(QMessageBox::Ok), QStringLiteral("OK"));
    QCOMPARE(MessageDialogs::standardButtonText(QMessageBox::Help), QString());
    GermanButtons german;
    // Captions must be looked up at each call: one kept from before the translator was installed
    // would still be English. If a check fails and returns early, the destructor of QTranslator
    // removes it.
    QCoreApplication::installTranslator(&german);
    QCOMPARE(MessageDialogs::standardButtonText(QMessageBox::Yes), QStringLiteral("Ja"));
    QCOMPARE(MessageDialogs::standardButtonsToList(QMessageBox::Yes, QMessageBox::NoButton)
                 .first().toMap().value("text").toString(),
             QStringLiteral("Ja"));
    QCoreApplication::removeTranslator(&german);
}

void MessageDialogsTest::windowAnsweredThroughTheResponder_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    using B = QMessageBox;
    QTest::newRow("yes pressed") << int(B::Yes | B::No) << int(B::Yes) << int(B::Yes);
    QTest::newRow("escape on yes/no") << int(B::Yes | B::No) << -1 << int(B::No);
    // Closing gives the same result as escape, in this row 0 and not Ok.
    QTest::newRow("ok alone, window closed") << int(B::Ok) << closeWindow << 0;
    QTest::newRow("ok alone, escape") << int(B::Ok) << -1 << 0;
    QTest::newRow("abort/retry, window closed") << int(B::Abort | B::Retry) << closeWindow << int(B::Abort);
    QTest::newRow("no buttons, escape") << int(B::NoButton) << -1 << 0;
}

void MessageDialogsTest::windowAnsweredThroughTheResponder()
{
    QFETCH(int, buttons);
    QFETCH(int, answer);
    QFETCH(int, result);
    bool visible = false;
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        m_seen.append(box);
        visible = box.window && box.window->isVisible();
        return answerFrom(answer);
    });
    const int pressed = MessageDialogs::question(nullptr, "Stop the queue?", "The next ride will not start.",
                                                 MessageDialogs::StandardButtons(buttons));
    QCOMPARE(pressed, result);
    QCOMPARE(m_seen.size(), 1);
    QVERIFY(visible);
    QCOMPARE(m_seen.first().icon, Icon::Question);
    QCOMPARE(m_seen.first().title, QStringLiteral("Stop the queue?"));
    QCOMPARE(m_seen.first().buttons.size(), qsizetype(MessageDialogs::standardButtonsToList(
                                                MessageDialogs::StandardButtons(buttons), QMessageBox::NoButton)
                                                .size()));
    // Nothing of the box outlives the call.
    QTRY_VERIFY(QGuiApplication::topLevelWindows().isEmpty());
}

void MessageDialogsTest::windowOfItsOwnIsFixedAndCentred()
{
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    // The parent needs a native window before the box opens, or windowHandle() would be null and
    // there would be nothing to be transient for.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QSize size;
    QSize minimum;
    QSize maximum;
    QPoint position;
    QWindow* transientParent = nullptr;
    QString windowTitle;
    QString shownText;
    Qt::WindowModality modality = Qt::NonModal;
    // The page grows (to tell of a link no browser opened): the window follows, still fixed
    // and centred.
    QSize grown;
    QSize grownMinimum;
    QSize grownMaximum;
    QPoint grownPosition;
    // Copies everything out while the window exists; the comparisons run after it is destroyed.
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        size = box.window->size();
        minimum = box.window->minimumSize();
        maximum = box.window->maximumSize();
        position = box.window->position();
        transientParent = box.window->transientParent();
        windowTitle = box.window->title();
        modality = box.window->modality();
        QQuickItem* page = qobject_cast<QQuickView*>(box.window)->rootObject();
        shownText = page->property("shownText").toString();
        // The new size is read straight after this line, so the window has to follow the page at
        // once, without the event loop.
        page->setImplicitHeight(300);
        grown = box.window->size();
        grownMinimum = box.window->minimumSize();
        grownMaximum = box.window->maximumSize();
        grownPosition = box.window->position();
        return Answer(QMessageBox::Ok);
    });
    QCOMPARE(MessageDialogs::warning(&parent, "A sensor is not connecting", "Heart rate strap 1234"),
             int(QMessageBox::Ok));

    QCOMPARE(size, QSize(460, 180));
    QCOMPARE(minimum, size);
    QCOMPARE(maximum, size);
    const QRect area = parent.windowHandle()->screen()->availableGeometry();
    // Half of 460 by 180 is 230 by 90. On a free area of 1920 by 1040 at 0,0 the window would sit
    // at 730,430. The centre is that of the screen's available area, not of the parent.
    QCOMPARE(position, QPoint(area.x() + area.width() / 2 - 230, area.y() + area.height() / 2 - 90));
    QCOMPARE(grown, QSize(460, 300));
    QCOMPARE(grownMinimum, grown);
    QCOMPARE(grownMaximum, grown);
    // x stays and y moves up by 60, half of the 120 added: 370 in the same example.
    QCOMPARE(grownPosition, QPoint(area.x() + area.width() / 2 - 230, area.y() + area.height() / 2 - 150));
    QCOMPARE(transientParent, parent.windowHandle());
    QCOMPARE(windowTitle, QStringLiteral("A sensor is not connecting"));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(shownText, QStringLiteral("Heart rate strap 1234"));
}

void MessageDialogsTest::customButtons_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("pressed") << 1 << 1;
    QTest::newRow("pressed zero") << 0 << 0;
    QTest::newRow("escape") << -1 << 9;
    QTest::newRow("window closed") << closeWindow << 9;
    // -5 is also the value of the button Odd, so a negative value on a button cannot be told from
    // escape.
    QTest::newRow("negative value reads as escape") << -5 << 9;
}

void MessageDialogsTest::customButtons()
{
    QFETCH(int, answer);
    QFETCH(int, result);
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        m_seen.append(box);
        return answerFrom(answer);
    });
    const QList<MessageDialogs::CustomButton> buttons{{"Later", 0}, {"Ride now", 1}, {"Odd", -5}};
    // 9 is the escape value. 7 matches no button, and no button is then marked as default, where a
    // standard row would fall back to its first.
    QCOMPARE(MessageDialogs::showCustom(Icon::Information, nullptr, "Update", "A new version is ready.", buttons,
                                        7, 9, "It takes a minute."),
             result);
    const MessageDialogs::OpenBox& box = m_seen.first();
    QCOMPARE(box.informativeText, QStringLiteral("It takes a minute."));
    QCOMPARE(box.escapeValue, 9);
    QStringList texts;
    for (const QVariant& button : box.buttons) {
        texts.append(button.toMap().value("text").toString());
        QVERIFY(!button.toMap().value("isDefault").toBool());
    }
    QCOMPARE(texts, (QStringList{"Later", "Ride now", "Odd"}));
}

void MessageDialogsTest::shellHostsTheBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informativeText");
    QTest::addColumn<bool>("richText");
    QTest::newRow("plain with line breaks") << "Line one\nline two" << "" << false;
    QTest::newRow("tags in the text") << "Ride with <b>Anna</b>?" << "" << true;
    // Tags in either text make the whole box rich text.
    QTest::newRow("tags in the informative text") << "Ride?" << "<i>Tomorrow</i>" << true;
}

void MessageDialogsTest::shellHostsTheBox()
{
    QFETCH(QString, text);
    QFETCH(QString, informativeText);
    QFETCH(bool, richText);
    velorin::ui::setShellOverlayHost(&m_shell);
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        m_seen.append(box);
        return Answer(QMessageBox::No);
    });
    QCOMPARE(MessageDialogs::show(Icon::Question, nullptr, "Really disagree?", text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::NoButton, informativeText),
             int(QMessageBox::No));
    QCOMPARE(m_shell.urls, QStringList{"qrc:/qt/qml/velorinox/dadozarev/MessageDialog.qml"});
    QCOMPARE(m_shell.sizings, QList<int>{1});
    QCOMPARE(m_shell.shownText, text);
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().window, nullptr);
    QCOMPARE(m_seen.first().richText, richText);
}

void MessageDialogsTest::ownWindowWhenTheShellCannot_data()
{
    QTest::addColumn<bool>("canHost");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("shellCalls");
    QTest::newRow("page cannot be hosted") << false << false << 1;
    // A busy shell is not asked at all, although it could host the page.
    QTest::newRow("ride owns the shell") << true << true << 0;
}

void MessageDialogsTest::ownWindowWhenTheShellCannot()
{
    QFETCH(bool, canHost);
    QFETCH(bool, busy);
    QFETCH(int, shellCalls);
    m_shell.canHost = canHost;
    m_shell.busy = busy;
    velorin::ui::setShellOverlayHost(&m_shell);
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        m_seen.append(box);
        return Answer(-1);
    });
    QCOMPARE(MessageDialogs::critical(nullptr, "Saving failed", "Disk full", QMessageBox::Ok | QMessageBox::Cancel),
             int(QMessageBox::Cancel));
    QCOMPARE(m_shell.urls.size(), shellCalls);
    QCOMPARE(m_seen.size(), 1);
    QVERIFY(m_seen.first().window != nullptr);
}

void MessageDialogsTest::boxOverAModalWindowGetsItsOwn()
{
    // The first box goes to a window (busy shell); while it is up, the second must not
    // go into the shell even though the shell would take it.
    m_shell.busy = true;
    velorin::ui::setShellOverlayHost(&m_shell);
    // No button or escape gives -2, so the comparison below shows that the inner call ran.
    int inner = -2;
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        m_seen.append(box);
        // The responder is entered again for the inner box, inside the outer one's answer. The box
        // is appended first, so a size of 1 marks the outer call.
        if (m_seen.size() == 1) {
            // From here on the shell would take a box, so only the open outer window keeps the
            // inner box out of it.
            m_shell.busy = false;
            inner = MessageDialogs::information(nullptr, "Inner", "Second box");
            return Answer(QMessageBox::Yes);
        }
        return Answer(QMessageBox::Ok);
    });
    QCOMPARE(MessageDialogs::question(nullptr, "Outer", "First box"), int(QMessageBox::Yes));
    QCOMPARE(inner, int(QMessageBox::Ok));
    QCOMPARE(m_seen.size(), 2);
    QVERIFY(m_seen.at(1).window != nullptr);
    QVERIFY(m_shell.urls.isEmpty());
}

void MessageDialogsTest::outsidePartsShowAsWritten_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("shown");
    // Holds tags, an entity and an image. Read as rich text, the tags would vanish and the image
    // could be fetched.
    const QString markup = QStringLiteral("<b>Home</b> &amp; <img src=\"http://127.0.0.1:9/x.png\">");
    QTest::newRow("plain part") << "Sensor Configuration %1 will be removed.\nAre you sure?" << QStringList{"Home"}
                                << "Sensor Configuration Home will be removed.\nAre you sure?";
    QTest::newRow("markup in the first line") << "Sensor Configuration %1 will be removed.\nAre you sure?"
                                              << QStringList{markup}
                                              << "Sensor Configuration " + markup + " will be removed.\nAre you sure?";
    QTest::newRow("markup after the first line") << "Sign out from\n%1?\n\nYour profile is kept." << QStringList{markup}
                                                 << "Sign out from\n" + markup + "?\n\nYour profile is kept.";
    // With no tag around, the entity must still show as written and not as a lone ampersand.
    QTest::newRow("an entity alone") << "Unable to write in folder %1." << QStringList{"Tom &amp; Jerry"}
                                     << "Unable to write in folder Tom &amp; Jerry.";
    QTest::newRow("an escaped tag") << "Unable to write in folder %1." << QStringList{"a &lt;b&gt;"}
                                    << "Unable to write in folder a &lt;b&gt;.";
    // The message's own markup still works: the line break and the link are rendered, while the
    // part shows its tags.
    QTest::newRow("rich words") << "Account %1 is disabled.<br>Please visit <a href=\"https://example.org\">us</a>."
                                << QStringList{markup}
                                << "Account " + markup + " is disabled.\nPlease visit us.";
    QTest::newRow("a part of several lines") << "%1" << QStringList{"Log directory <i>not</i> found at\n/home/ann"}
                                             << "Log directory <i>not</i> found at\n/home/ann";
    // Chained arg() calls would go wrong here: the first puts another %2 into the text, and the
    // second then replaces both, giving B inside the tags. The parts have to go in together.
    QTest::newRow("a part holding a placeholder") << "Copy %1 to %2?" << QStringList{"<b>%2</b>", "B"}
                                                  << "Copy <b>%2</b> to B?";
}

void MessageDialogsTest::outsidePartsShowAsWritten()
{
    QFETCH(QString, message);
    QFETCH(QStringList, parts);
    QFETCH(QString, shown);
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        m_seen.append(box);
        return Answer(QMessageBox::Ok);
    });
    MessageDialogs::information(nullptr, "Notice", MessageDialogs::textWithOutsideParts(message, parts));
    QCOMPARE(m_seen.size(), 1);
    const MessageDialogs::OpenBox& box = m_seen.first();
    // What the box draws: its text as it stands, or rendered as rich text.
    QTextDocument document;
    document.setHtml(box.text);
    // Plain text is compared directly. Rich text is rendered first, which turns a br tag into a
    // line break and an escaped tag into visible characters.
    QCOMPARE(box.richText ? document.toPlainText() : box.text, shown);
    // In a rich box the part's image must be escaped, or drawing the text could load it.
    QVERIFY(!box.richText || !box.text.contains(QStringLiteral("<img")));
}

QTEST_MAIN(MessageDialogsTest)
#include "tst_messagedialogs.moc"
