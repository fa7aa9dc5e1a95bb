#include "app/translations.h"
#include "tests/support/pagetest.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSet>
#include <QStringList>

namespace {

// The flags the "flags" provider holds, as its store holds them once fetched: "Switzerland"
// from the start, others once a test has them land (warm). What it asked for is kept.
class FlagShelf : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void warm(const QString& country)
    {
        QMutexLocker lock(&m_mutex);
        m_held.insert(country);
    }
    Q_INVOKABLE int requestsOf(const QString& country) const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_requests.count(country));
    }

    QImage answer(const QString& country)
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(country);
        if (!m_held.contains(country))
            return {};
        QImage flag(30, 20, QImage::Format_RGB32);
        flag.fill(Qt::red);
        return flag;
    }

private:
    mutable QMutex m_mutex;
    QSet<QString> m_held{QStringLiteral("Switzerland"), QStringLiteral("Italy")};
    QStringList m_requests;
};

// The catalogue's "flags" and "rides" providers as they answer once their stores hold the
// pictures: the shelf's flags, and a thumbnail for every ride picture.
class PictureProvider : public QQuickImageProvider {
public:
    explicit PictureProvider(FlagShelf* flags) : QQuickImageProvider(QQuickImageProvider::Image), m_flags(flags) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage picture;
        if (m_flags) {
            picture = m_flags->answer(id);
        } else {
            picture = QImage(qMax(1, requestedSize.width()), qMax(1, requestedSize.height()), QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
        }
        if (size)
            *size = picture.size();
        return picture;
    }

private:
    FlagShelf* m_flags;
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_home_pages, [](velorin::test::PageHarness& harness) {
    // The English catalogue: the texts with a count take their singular and plural from it.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    auto* shelf = new FlagShelf;
    shelf->setParent(QCoreApplication::instance());
    harness.addValue(QStringLiteral("flagShelf"), QVariant::fromValue<QObject*>(shelf));
    harness.addEngineSetup([shelf](QQmlEngine& engine) {
        engine.addImageProvider(QStringLiteral("flags"), new PictureProvider(shelf));
        engine.addImageProvider(QStringLiteral("rides"), new PictureProvider(nullptr));
    });
})

#include "main.moc"
