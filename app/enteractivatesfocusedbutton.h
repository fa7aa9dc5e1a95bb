#pragma once

#include <QKeyEvent>
#include <QObject>

// Riders expect Enter to press the button that has the keyboard focus, as it does in
// the platform's own dialogs; the declarative controls answer only Space. Installed on
// the application, it turns an Enter aimed at a focused, enabled button of a Qt Quick
// window into a press and release of Space, so the button clicks (and a checkable one
// toggles) through its own key handling. A page that keeps Enter from its buttons holds a
// property enterPressesFocusedButton set to false on an item around them.
namespace velorin::maingui {

class EnterActivatesFocusedButton : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the Enter was turned into a click and must go no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key press of no key, which the filter reads in place of an event that is no key press
    // (made with the filter, once the application has its input devices).
    const QKeyEvent m_noKeyPress{QEvent::KeyPress, 0, Qt::NoModifier};
};

} // namespace velorin::maingui
