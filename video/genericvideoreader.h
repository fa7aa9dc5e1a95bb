#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The common base of the video readers that decode on a thread of their own. It only
// declares their signals; the readers emit them.
class GenericVideoReader : public QObject {
    Q_OBJECT

public:
    explicit GenericVideoReader(int mode, QObject* parent = nullptr);

    // Whether the reader holds an opened video; the base never does.
    virtual bool isOpened() const { return false; }
    int mode() const { return m_mode; }

signals:
    void unableToOpenFileError(const QUrl& videoUrl);
    void error(const QString& errorMessage);
    void seekReady(qlonglong frameNumber);

private:
    int m_mode;
};
