#include "tests/support/heldpictures.h"

#include <QMutexLocker>
#include <QQmlEngine>

namespace velorin::test {

namespace {

class HeldPictureProvider : public QQuickAsyncImageProvider {
public:
    explicit HeldPictureProvider(PictureShelf* shelf) : m_shelf(shelf) {}

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize&) override { return m_shelf->hold(id); }

private:
    PictureShelf* m_shelf;
};

} // namespace

QQuickTextureFactory* HeldPicture::textureFactory() const
{
    QMutexLocker lock(&m_mutex);
    return m_picture.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_picture);
}

QString HeldPicture::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

void HeldPicture::cancel()
{
    finish({}, QStringLiteral("cancelled"));
}

void HeldPicture::finish(const QImage& picture, const QString& error)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_finished)
            return;
        m_finished = true;
        m_picture = picture;
        m_error = error;
    }
    emit finished();
}

void PictureShelf::install(QQmlEngine& engine)
{
    engine.addImageProvider(QStringLiteral("held"), new HeldPictureProvider(this));
}

QStringList PictureShelf::asked() const
{
    QMutexLocker lock(&m_mutex);
    return m_asked;
}

bool PictureShelf::land(const QString& id)
{
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return answer(id, picture, {});
}

bool PictureShelf::fail(const QString& id)
{
    return answer(id, {}, QStringLiteral("no such picture"));
}

HeldPicture* PictureShelf::hold(const QString& id)
{
    auto* response = new HeldPicture;
    QMutexLocker lock(&m_mutex);
    m_asked.append(id);
    m_held[id] = response;
    return response;
}

bool PictureShelf::answer(const QString& id, const QImage& picture, const QString& error)
{
    QPointer<HeldPicture> response;
    {
        QMutexLocker lock(&m_mutex);
        const auto held = m_held.find(id);
        if (held == m_held.end())
            return false;
        response = held->second;
        m_held.erase(held);
    }
    if (!response)
        return false;
    response->finish(picture, error);
    return true;
}

} // namespace velorin::test

#include "moc_heldpictures.cpp"
