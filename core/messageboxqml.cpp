/*
 * Builds a message box from a title, texts and a button list, shows it, and blocks the caller
 * until it has a value to return. The static MessageDialogs calls turn their arguments into a
 * button list and an escape value and meet in runMessageDialog, which puts a MessageBoxModel on
 * its stack. The page writes the pressed value into that model, whose closeRequested signal ends
 * the shell's card or the window's nested loop. The result is read from the model after that. The
 * installed shell host and responder are global state shared by all boxes, with no locking.
 */
#include "core/messagedialogs.h"
#include "core/shelloverlay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

#include <array>
#include <utility>

namespace velorin::ui {

namespace {

// Not owned here: nothing in this code deletes the host, so whoever installs it has to set null
// before destroying it. While it is null, boxes open in their own window.
ShellOverlayHost* installedShellHost = nullptr;

}

void setShellOverlayHost(ShellOverlayHost* host)
{
    installedShellHost = host;
}

ShellOverlayHost* shellOverlayHost()
{
    return installedShellHost;
}

// What the page "MessageDialog" binds to as "msgbox". Constant for the life of one box.
class MessageBoxModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int iconType READ iconType CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString informativeText READ informativeText CONSTANT)
    Q_PROPERTY(bool richText READ richText CONSTANT)
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
public:
    // m_richText is computed from the members, because the parameters have been moved from by
    // then. Members are initialised in declaration order, so m_text and m_informativeText must
    // stay declared before m_richText.
    MessageBoxModel(Icon icon, QString title, QString text, QString informativeText, QVariantList buttons)
        : m_icon(icon)
        , m_title(std::move(title))
        , m_text(std::move(text))
        , m_informativeText(std::move(informativeText))
        , m_richText(Qt::mightBeRichText(m_text) || Qt::mightBeRichText(m_informativeText))
        , m_buttons(std::move(buttons))
    {
    }

    int iconType() const { return int(m_icon); }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString informativeText() const { return m_informativeText; }
    bool richText() const { return m_richText; }
    QVariantList buttons() const { return m_buttons; }
    int result() const { return m_result; }

    // The page passes the pressed button's value, or -1 for Escape and in-app links.
    Q_INVOKABLE void clicked(int value)
    {
        // Stored before the signal, because directly connected slots run inside the emit and may
        // already end the box's loop.
        m_result = value;
        emit closeRequested();
    }

signals:
    void closeRequested();

private:
    Icon m_icon;
    QString m_title;
    QString m_text;
    QString m_informativeText;
    bool m_richText;
    QVariantList m_buttons;
    // Stays -1 when the window is closed without a button, since clicked() is then never called;
    // runMessageDialog turns it into the escape value.
    int m_result = -1;
};

} // namespace velorin::ui

namespace {

using velorin::ui::Icon;
using velorin::ui::MessageBoxModel;

const QString pageUrl = QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/MessageDialog.qml");

MessageDialogs::Responder& responder()
{
    // Created on first use, so a responder can be installed before this file's other globals
    // exist. It starts empty, which leaves the answer to the rider.
    static MessageDialogs::Responder installed;
    return installed;
}

// The caption is the untranslated source text; standardButtonText translates it on each lookup, so
// it follows the translator installed at that moment.
struct ButtonCaption {
    QMessageBox::StandardButton button;
    const char* caption;
};

// The row order, whatever order the caller names the buttons in.
constexpr std::array<ButtonCaption, 10> buttonOrder{{
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("QObject", "OK")},
    {QMessageBox::Save, QT_TRANSLATE_NOOP("QObject", "Save")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("QObject", "Yes")},
    {QMessageBox::Retry, QT_TRANSLATE_NOOP("QObject", "Retry")},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("QObject", "Discard")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("QObject", "No")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("QObject", "Cancel")},
    {QMessageBox::Abort, QT_TRANSLATE_NOOP("QObject", "Abort")},
    {QMessageBox::Close, QT_TRANSLATE_NOOP("QObject", "Close")},
    {QMessageBox::Ignore, QT_TRANSLATE_NOOP("QObject", "Ignore")},
}};

// Standard and custom buttons both pass through here, so the page and a responder see the same
// three keys for either kind.
QVariantMap buttonMap(const QString& text, int value, bool isDefault)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("value"), value}, {QStringLiteral("isDefault"), isDefault}};
}

// Lets the responder answer once the box is open, from inside its event loop.
void answerWhenOpen(MessageBoxModel& model, const MessageDialogs::OpenBox& box, std::function<void()> close)
{
    if (!responder())
        return;
    // Queued, so the call returns at once and the answer arrives when an event loop runs. The
    // model is the receiver: if it is destroyed first, Qt drops the call and the captured
    // reference is not used. The box is copied for the same delay.
    QMetaObject::invokeMethod(
        &model,
        [&model, box, close = std::move(close)] {
            const std::optional<int> answer = responder()(box);
            if (answer)
                model.clicked(*answer);
            else
                close();
        },
        Qt::QueuedConnection);
}

// Takes the box by value because it fills in the window pointer for its own copy; the caller's
// stays null.
void runInOwnWindow(MessageBoxModel& model, QWidget* parent, MessageDialogs::OpenBox box)
{
    QQuickView view;
    view.setTitle(model.title());
    view.setFlags(Qt::Dialog);
    view.setModality(Qt::ApplicationModal);
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    // Must be set before setSource, as the page's bindings look up "msgbox" while it loads.
    view.rootContext()->setContextProperty(QStringLiteral("msgbox"), &model);

    // Declared after the view, so it is destroyed first. As the context of the connection below it
    // takes that connection with it, and the view's own destruction cannot call quit() on a dead
    // loop.
    QEventLoop loop;
    // A pressed button thus ends the box in steps: clicked() emits closeRequested, the window
    // closes and becomes hidden, and the hiding quits the loop.
    QObject::connect(&model, &MessageBoxModel::closeRequested, &view, &QWindow::close);
    // Any close (a button, Escape or the window's own close control) hides the window.
    QObject::connect(&view, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });

    view.setSource(QUrl(pageUrl));

    QScreen* screen = nullptr;
    QWindow* parentWindow = parent ? parent->window()->windowHandle() : nullptr;
    if (parentWindow) {
        view.setTransientParent(parentWindow);
        screen = parentWindow->screen() ? parentWindow->screen() : QGuiApplication::primaryScreen();
    } else {
        screen = QGuiApplication::primaryScreen();
    }
    // Used for centring when there is no screen at all.
    QRect area(0, 0, 1920, 1080);
    if (screen) {
        view.setScreen(screen);
        area = screen->availableGeometry();
    }
    // Fixed at the page's own size and centred; the page grows only to tell of a link no
    // browser opened, and the window follows it.
    const auto fitToPage = [&view, area] {
        if (QQuickItem* root = view.rootObject()) {
            const QSize size(int(root->implicitWidth()), int(root->implicitHeight()));
            // A page that reports no size yet leaves the window's size and limits alone; only the
            // position is set again.
            if (size.width() > 0 && size.height() > 0) {
                // The limits pin the window to its last size, so they are lifted before the resize
                // and set again after it. Growing from 400x200 to 400x240 would otherwise clash
                // with a maximum height of 200.
                view.setMinimumSize(QSize());
                view.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
                view.resize(size);
                view.setMinimumSize(size);
                view.setMaximumSize(size);
            }
        }
        // Half the area minus half the window, from the area's own corner: a 400x200 box in
        // 1920x1080 at 0,0 lands at 760,440.
        view.setPosition(area.x() + area.width() / 2 - view.width() / 2,
                         area.y() + area.height() / 2 - view.height() / 2);
    };
    fitToPage();
    // The root is null when the page failed to load, and there is then nothing to follow.
    if (QQuickItem* root = view.rootObject()) {
        QObject::connect(root, &QQuickItem::implicitWidthChanged, &view, fitToPage);
        QObject::connect(root, &QQuickItem::implicitHeightChanged, &view, fitToPage);
    }

    view.show();
    // Set before answerWhenOpen copies the box, or the responder would see a null window.
    box.window = &view;
    answerWhenOpen(model, box, [&view] { view.close(); });
    // A window that is already hidden sends no further visibility change, and a quit() before
    // exec() has no effect, so entering the loop then would wait forever.
    if (view.isVisible())
        loop.exec();
}

int runMessageDialog(Icon icon, QWidget* parent, const QString& title, const QString& text,
                     const QString& informativeText, const QVariantList& buttons, int escapeValue)
{
    MessageBoxModel model(icon, title, text, informativeText, buttons);
    const MessageDialogs::OpenBox box{icon, title, text, informativeText, model.richText(), buttons, escapeValue, nullptr};

    bool shown = false;
    velorin::ui::ShellOverlayHost* shell = velorin::ui::shellOverlayHost();
    // Behind a modal window or over a ride the shell's card would be hidden or blocked.
    if (shell && !QGuiApplication::modalWindow() && !shell->isBusyWithRide()) {
        // The callbacks refer to locals of this function, so the call has to block until the card
        // is gone. When it returns false, the same model is shown in a window instead.
        shown = shell->runModalInShell(
            pageUrl, velorin::ui::OverlaySizing::Natural,
            [&model](QQmlContext* context) { context->setContextProperty(QStringLiteral("msgbox"), &model); },
            [&model, &box](QObject*, std::function<void()> close) {
                QObject::connect(&model, &MessageBoxModel::closeRequested, &model, close);
                // A card has no window to close, so a responder without an answer is handled as
                // Escape: -1 is stored and closeRequested closes the card.
                answerWhenOpen(model, box, [&model] { model.clicked(-1); });
            });
    }
    if (!shown)
        runInOwnWindow(model, parent, box);
    // Zero counts as a real button value; only negatives are replaced. A dismissed Yes/No question
    // has -1 here and returns No, 65536.
    return model.result() >= 0 ? model.result() : escapeValue;
}

} // namespace

void MessageDialogs::setResponder(Responder answer)
{
    responder() = std::move(answer);
}

int MessageDialogs::information(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
                                StandardButton defaultButton)
{
    return show(Icon::Information, parent, title, text, buttons, defaultButton);
}

int MessageDialogs::warning(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
                            StandardButton defaultButton)
{
    return show(Icon::Warning, parent, title, text, buttons, defaultButton);
}

int MessageDialogs::critical(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
                             StandardButton defaultButton)
{
    return show(Icon::Critical, parent, title, text, buttons, defaultButton);
}

int MessageDialogs::question(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
                             StandardButton defaultButton)
{
    return show(Icon::Question, parent, title, text, buttons, defaultButton);
}

int MessageDialogs::show(Icon icon, QWidget* parent, const QString& title, const QString& text,
                         StandardButtons buttons, StandardButton defaultButton, const QString& informativeText)
{
    return runMessageDialog(icon, parent, title, text, informativeText, standardButtonsToList(buttons, defaultButton),
                            escapeButton(buttons));
}

int MessageDialogs::showCustom(Icon icon, QWidget* parent, const QString& title, const QString& text,
                               const QList<CustomButton>& customButtons, int defaultValue, int escapeValue,
                               const QString& informativeText)
{
    QVariantList buttons;
    // Custom buttons keep the caller's order. A defaultValue that matches no button leaves none
    // marked as default.
    for (const CustomButton& button : customButtons)
        buttons.append(buttonMap(button.text, button.value, button.value == defaultValue));
    return runMessageDialog(icon, parent, title, text, informativeText, buttons, escapeValue);
}

namespace {

// The message with each %1 to %9 replaced by its part in one pass, so a part's own "%2" stays.
QString filled(const QString& message, const QStringList& parts)
{
    QString result;
    result.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        // The digit after the current character, less one: "%1" gives 0, while "%0", a non-digit
        // or the end of the text gives a negative index and the character is copied as it is. Only
        // one digit is read, so "%10" is part one followed by "0".
        const qsizetype index = i + 1 < message.size() ? message.at(i + 1).digitValue() - 1 : -1;
        if (c == u'%' && index >= 0 && index < parts.size()) {
            result += parts.at(index);
            // Skips the digit as well. Inserted text is not scanned again: "%1 of %2" with parts
            // "%2" and "b" gives "%2 of b".
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

QString richLines(const QString& plain)
{
    // Escaping comes first; the other way round the inserted break tags would be escaped too and
    // show as text.
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

} // namespace

QString MessageDialogs::textWithOutsideParts(const QString& message, const QStringList& parts)
{
    const bool richMessage = Qt::mightBeRichText(message);
    // A trial filling: even a plain message can look rich once a part brings a tag with it, and
    // then the escaped form below is needed.
    const QString plain = filled(message, parts);
    // The box reads a text as rich when it looks rich (as Qt's own boxes do).
    if (!richMessage && !Qt::mightBeRichText(plain))
        return plain;
    QStringList escaped;
    escaped.reserve(parts.size());
    for (const QString& part : parts)
        escaped.append(richLines(part));
    // A plain message is escaped before filling, which leaves its %1 to %9 intact and keeps the
    // parts from being escaped twice. A rich message keeps its own markup.
    const QString rich = filled(richMessage ? message : richLines(message), escaped);
    // Escaped parts can hide every sign of markup from that reading ("&amp;lt;").
    return Qt::mightBeRichText(rich) ? rich : QStringLiteral("<qt>%1</qt>").arg(rich);
}

QVariantList MessageDialogs::standardButtonsToList(StandardButtons buttons, StandardButton defaultButton)
{
    // Also true for a flag of 0, which is why NoButton is ruled out separately below.
    const auto contains = [buttons](int flag) { return (int(buttons) & flag) == flag; };
    // A default without a caption (Open, Help, ...) produces no button, so it cannot be
    // the default either: the first shown button takes its place.
    const bool defaultValid = defaultButton != QMessageBox::NoButton && contains(defaultButton)
                              && !standardButtonText(defaultButton).isEmpty();
    QVariantList list;
    for (const ButtonCaption& entry : buttonOrder) {
        if (!contains(entry.button))
            continue;
        // Without a valid default the list is empty only for the first button added: Yes and No
        // with NoButton marks Yes.
        const bool isDefault = defaultValid ? entry.button == defaultButton : list.isEmpty();
        list.append(buttonMap(standardButtonText(entry.button), int(entry.button), isDefault));
    }
    return list;
}

QString MessageDialogs::standardButtonText(StandardButton button)
{
    for (const ButtonCaption& entry : buttonOrder) {
        if (entry.button == button)
            return QCoreApplication::translate("QObject", entry.caption);
    }
    return {};
}

int MessageDialogs::escapeButton(StandardButtons buttons)
{
    for (const StandardButton button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Close}) {
        if (buttons.testFlag(button))
            return int(button);
    }
    // Equals NoButton, so dismissing a box with just OK returns 0 and not OK's 1024; callers can
    // tell the two apart.
    return 0;
}

#include "messageboxqml.moc"
