#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickImageProvider>
#include <QStringList>

#include <map>

namespace velorin::test {

// A picture asked of the "held" provider, open until the test lets it land or fail.
class HeldPicture : public QQuickImageResponse {
    Q_OBJECT

public:
    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;
    // The engine no longer wants it; it still has to hear the end to let the response go.
    void cancel() override;

    // Once only; later answers are dropped.
    void finish(const QImage& picture, const QString& error);

private:
    mutable QMutex m_mutex;
    QImage m_picture;
    QString m_error;
    bool m_finished = false;
};

// The pictures of "image://held/<id>" (install with `install`), held until the test answers
// them, so a page shows its loading state as long as the test wants; those never answered
// stay loading until their page goes. Each id is answered once; what was asked is kept.
class PictureShelf : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Gives the engine the "held" provider over this shelf, which must outlive the engine's
    // requests.
    void install(QQmlEngine& engine);

    Q_INVOKABLE QStringList asked() const;
    // A 160 x 90 picture of one colour lands; false when nothing of that id is waiting.
    Q_INVOKABLE bool land(const QString& id);
    Q_INVOKABLE bool fail(const QString& id);

    // The provider's side, on the engine's picture thread.
    HeldPicture* hold(const QString& id);

private:
    bool answer(const QString& id, const QImage& picture, const QString& error);

    mutable QMutex m_mutex;
    QStringList m_asked;
    std::map<QString, QPointer<HeldPicture>> m_held;
};

} // namespace velorin::test
