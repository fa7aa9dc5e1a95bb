#pragma once

#include "core/messagedialogs.h"

#include <QList>
#include <QMessageBox>

#include <functional>
#include <optional>

namespace velorin::test {

// Stands in for the rider at every message box while it lives: each box is recorded as it
// opens and answered with the next scripted answer, or with the box's first button once the
// script has run out (OK for an information box, Yes for a question).
class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            shown.append(box);
            if (whileOpen)
                whileOpen(box);
            if (!answers.isEmpty())
                return answers.takeFirst();
            if (box.buttons.isEmpty())
                return std::nullopt;
            return box.buttons.first().toMap().value(QStringLiteral("value")).toInt();
        });
    }
    ~MessageBoxRecorder() { MessageDialogs::setResponder({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // The boxes shown so far, in order.
    QList<MessageDialogs::OpenBox> shown;
    // Button values (or nothing, for a box closed by its window's control), taken in order.
    QList<std::optional<int>> answers;
    // What happens elsewhere while a box waits for its answer (the rider signs out, a reply
    // lands), run as each box opens.
    std::function<void(const MessageDialogs::OpenBox&)> whileOpen;
};

} // namespace velorin::test
