#include "app/enteractivatesfocusedbutton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace velorin::maingui {

namespace {

// Every event of the application passes here, and which of them are key presses, and which
// keys, is no pattern a processor can foresee: a branch on either missed its prediction at
// nearly every key press, which cost more than the rest of the test. So the test takes no
// branch before its answer: an event that is no key press is read as a key press of no key,
// the one or the other picked by a conditional move.
bool isPlainEnter(const QEvent* event, const QKeyEvent& noKeyPress)
{
    const bool keyPress = event->type() == QEvent::KeyPress;
    const QKeyEvent* standIn = &noKeyPress;
    // With the stand-in's address in a register the compiler picks by a move; left to itself it
    // jumps over the address's computation, and that jump is the branch this test must not have.
    // (A pick by a mask took five steps between the type and the key, and measured 2.0 times
    // the bare call on one machine where this measures under 1.5.)
    asm("" : "+r"(standIn));
    const auto* key = keyPress ? static_cast<const QKeyEvent*>(event) : standIn;
    // Return and Enter are neighbours, 0 and 1 above Return; every modifier is a bit above
    // both. So one comparison tells a plain Return or Enter from every other key and from
    // Shift+Enter and Ctrl+Enter, which keep their own meanings (a new line, a shortcut). The
    // modifiers as delivered: the key event's own accessor adds nothing for these keys.
    static_assert(Qt::Key_Enter == Qt::Key_Return + 1 && Qt::ShiftModifier > 1);
    const unsigned enterOffset = unsigned(key->key()) - unsigned(Qt::Key_Return);
    const unsigned modifiers = unsigned(key->QInputEvent::modifiers() & ~Qt::KeypadModifier);
    return (enterOffset | modifiers) <= 1u;
}

// The declarative controls' buttons all have a clicked() signal and a checkable
// property; text fields, sliders and plain items lack one or the other.
bool isButton(const QQuickItem* item)
{
    const QMetaObject* meta = item->metaObject();
    return meta->indexOfSignal("clicked()") >= 0 && item->property("checkable").isValid();
}

// A page whose own rules say what Enter does (the first-run wizard: Enter never moves it
// on) says so with a property of that name set to false on an item around its buttons.
bool buttonsTakeEnterAt(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        const QVariant takes = item->property("enterPressesFocusedButton");
        if (takes.isValid() && !takes.toBool())
            return false;
    }
    return true;
}

// Kept out of the filter itself: its key events and saved registers would otherwise
// be set up for every event the application delivers, before the type test.
Q_NEVER_INLINE bool clickFocusedButton(QObject* watched)
{
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window)
        return false;
    QQuickItem* item = window->activeFocusItem();
    if (!item || !item->isEnabled() || !isButton(item) || !buttonsTakeEnterAt(item))
        return false;

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, 1);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, 1);
    QCoreApplication::sendEvent(window, &release);
    return true;
}

} // namespace

// On a line of its own, as the tool-tip filter: where a function of a few instructions starts
// decides how the processor fetches it.
[[gnu::aligned(64)]] bool EnterActivatesFocusedButton::eventFilter(QObject* watched, QEvent* event)
{
    // Runs for every event of the application: the type test comes first.
    return isPlainEnter(event, m_noKeyPress) && clickFocusedButton(watched);
}

} // namespace velorin::maingui

#include "moc_enteractivatesfocusedbutton.cpp"
