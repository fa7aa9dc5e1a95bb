#pragma once

#include <QObject>
#include <QString>

// What the About pane shows of the program: its version.
class AboutDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)

public:
    explicit AboutDialogBackend(QObject* parent = nullptr);

    // The running build's four-part version text.
    QString appVersion() const;
};
