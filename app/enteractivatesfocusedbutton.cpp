#include "app/enteractivatesfocusedbutton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace velorin::maingui {

namespace {

bool isPlainEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Return and Enter are neighbours: one comparison tells both from every other key.
    static_assert(Qt::Key_Enter == Qt::Key_Return + 1);
    if (unsigned(key->key()) - unsigned(Qt::Key_Return) > 1u)
        return false;
    // Shift+Enter and Ctrl+Enter keep their own meanings (a new line, a shortcut). The
    // modifiers as delivered: the key event's own accessor adds nothing for these keys.
    return (key->QInputEvent::modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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

bool EnterActivatesFocusedButton::eventFilter(QObject* watched, QEvent* event)
{
    // Runs for every event of the application: the type test comes first.
    return isPlainEnter(event) && clickFocusedButton(watched);
}

} // namespace velorin::maingui

#include "moc_enteractivatesfocusedbutton.cpp"
