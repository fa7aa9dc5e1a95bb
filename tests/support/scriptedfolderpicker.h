#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velorin::test {

// Stands in for the rider at the program's folder pickers (the settings host's
// dadozarev::FolderPicker): each opening is recorded with its caption and start folder and
// answered with the next scripted folder; an empty answer, or none left, is a cancelled
// picker.
struct ScriptedFolderPicker {
    struct Opening {
        QString caption;
        QString startFolder;
    };

    std::function<QString(const QString& caption, const QString& startFolder)> picker()
    {
        return [this](const QString& caption, const QString& startFolder) {
            openings.append({caption, startFolder});
            if (whileOpen)
                whileOpen();
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }

    QList<Opening> openings;
    QStringList answers;
    // Runs while the picker is open, as the rest of the program does.
    std::function<void()> whileOpen;
};

} // namespace velorin::test
