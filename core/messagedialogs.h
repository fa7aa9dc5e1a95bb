#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace velorin::ui {

enum class Icon : int {
    NoIcon = 0,
    Information = 1,
    Warning = 2,
    Critical = 3,
    Question = 4,
};

}

// The program's message boxes and questions. Each call blocks its caller in a nested
// event loop (timers, replies and signals go on) and returns the value of the pressed
// button, or the escape value when the box is dismissed. The box is a card inside the
// shell, or an application-modal window of its own while a ride or another modal
// window is up or when there is no shell.
class MessageDialogs {
public:
    using StandardButton = QMessageBox::StandardButton;
    using StandardButtons = QMessageBox::StandardButtons;

    struct CustomButton {
        QString text;   // already translated by the caller
        int value = 0;  // 0 or greater; a negative value reads as the escape value
    };

    // What a responder sees of a box that is open.
    struct OpenBox {
        velorin::ui::Icon icon = velorin::ui::Icon::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        bool richText = false;
        // Maps of "text", "value" and "isDefault", in row order.
        QVariantList buttons;
        int escapeValue = 0;
        // The box's own window; null when it is a card inside the shell.
        QWindow* window = nullptr;
    };

    // Answers every box in place of the rider, once the box is open: a button's value,
    // -1 for Escape, or nothing to close the box the way its window's close control
    // does. Only tests install one; the program never does.
    using Responder = std::function<std::optional<int>(const OpenBox& box)>;
    static void setResponder(Responder responder);

    static int information(QWidget* parent, const QString& title, const QString& text,
                           StandardButtons buttons = QMessageBox::Ok, StandardButton defaultButton = QMessageBox::NoButton);
    static int warning(QWidget* parent, const QString& title, const QString& text,
                       StandardButtons buttons = QMessageBox::Ok, StandardButton defaultButton = QMessageBox::NoButton);
    static int critical(QWidget* parent, const QString& title, const QString& text,
                        StandardButtons buttons = QMessageBox::Ok, StandardButton defaultButton = QMessageBox::NoButton);
    static int question(QWidget* parent, const QString& title, const QString& text,
                        StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                        StandardButton defaultButton = QMessageBox::NoButton);
    static int show(velorin::ui::Icon icon, QWidget* parent, const QString& title, const QString& text,
                    StandardButtons buttons, StandardButton defaultButton, const QString& informativeText = {});
    static int showCustom(velorin::ui::Icon icon, QWidget* parent, const QString& title, const QString& text,
                          const QList<CustomButton>& customButtons, int defaultValue, int escapeValue,
                          const QString& informativeText = {});

    // A box's text made of the program's words (a translated text with %1 to %9, plain or
    // rich) and outside parts (a name, an e-mail address, a folder, a service's message): the
    // parts show as they are written and the words keep their line breaks, whatever the parts
    // hold. Plain while plain shows it so; otherwise rich, every part escaped and every line
    // break of a plain text written as one.
    static QString textWithOutsideParts(const QString& message, const QStringList& parts);

    // The standard buttons of the set in the fixed row order (OK, Save, Yes, Retry,
    // Discard, No, Cancel, Abort, Close, Ignore), exactly one of them the default.
    static QVariantList standardButtonsToList(StandardButtons buttons, StandardButton defaultButton);
    // The translated caption; empty for a button without one.
    static QString standardButtonText(StandardButton button);
    // What a dismissed box reports: the first of Cancel, No, Abort, Close in the set, else 0.
    static int escapeButton(StandardButtons buttons);
};
