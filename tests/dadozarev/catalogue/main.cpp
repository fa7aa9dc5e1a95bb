#include "app/translations.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "tests/support/cataloguescene.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/pagetest.h"
#include "tests/support/tilehost.h"

#include <QColor>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QNativeGestureEvent>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QQmlEngine>
#include <QStringList>
#include <QQuickImageProvider>
#include <QSet>
#include <QSettings>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace {

// What the cards asked of the "rides" and "flags" providers, by photo address or country. Like the real stores, a
// provider answers with a picture only for what has landed (made warm here); until then it
// answers with an empty one.
class PictureRequests : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QVariantList requests(const QString& provider) const
    {
        QMutexLocker lock(&m_mutex);
        QVariantList made;
        for (const QVariant& request : m_requests) {
            if (request.toMap().value(QStringLiteral("provider")) == provider)
                made.append(request);
        }
        return made;
    }
    Q_INVOKABLE void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_requests.clear();
    }
    // A picture of that size lands for the provider's key.
    Q_INVOKABLE void warm(const QString& provider, const QString& id, int width, int height)
    {
        QMutexLocker lock(&m_mutex);
        m_warm.insert(provider + QLatin1Char('/') + id, QSize(width, height));
    }

    QPixmap answer(const QString& provider, const QString& id, const QSize& requestedSize)
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(QVariantMap{{QStringLiteral("provider"), provider},
                                      {QStringLiteral("id"), id},
                                      {QStringLiteral("width"), requestedSize.width()},
                                      {QStringLiteral("height"), requestedSize.height()}});
        const auto found = m_warm.constFind(provider + QLatin1Char('/') + id);
        if (found == m_warm.constEnd())
            return {};
        QSize size = *found;
        if (requestedSize.width() > 0 && requestedSize.height() > 0)
            size = size.scaled(requestedSize, Qt::KeepAspectRatio);
        QPixmap picture(size);
        picture.fill(provider == QLatin1String("flags") ? QColor(Qt::darkRed) : QColor(Qt::darkCyan));
        return picture;
    }

private:
    mutable QMutex m_mutex;
    QVariantList m_requests;
    QHash<QString, QSize> m_warm;
};

class RecordingProvider : public QQuickImageProvider {
public:
    RecordingProvider(QString name, PictureRequests& requests)
        : QQuickImageProvider(QQuickImageProvider::Pixmap)
        , m_name(std::move(name))
        , m_requests(requests)
    {
    }

    // A photo's key is its address, percent-encoded as the real provider reads it.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        const QString key = m_name == QLatin1String("rides") ? QUrl::fromPercentEncoding(id.toUtf8()) : id;
        const QPixmap picture = m_requests.answer(m_name, key, requestedSize);
        if (size)
            *size = picture.size();
        return picture;
    }

private:
    QString m_name;
    PictureRequests& m_requests;
};

// The rider's settings store as the pages keep their choices in it.
class Store : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Undefined when the key holds nothing.
    Q_INVOKABLE QVariant value(const QString& key) const { return QSettings().value(key); }
    Q_INVOKABLE void remove(const QString& key)
    {
        QSettings store;
        store.remove(key);
        store.sync();
    }
};

// Marks every text of the named contexts as "<text>" on the engine of the item, until
// unmarked: a test sees which texts go through the translation, in which context.
class TextMarks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void mark(QObject* item, const QStringList& contexts)
    {
        QByteArrayList names;
        for (const QString& context : contexts)
            names.append(context.toUtf8());
        m_translator = std::make_unique<velorin::test::MarkingTranslator>(names);
        if (QQmlEngine* engine = qmlEngine(item))
            engine->retranslate();
    }
    Q_INVOKABLE void unmark(QObject* item)
    {
        m_translator.reset();
        if (QQmlEngine* engine = qmlEngine(item))
            engine->retranslate();
    }

private:
    std::unique_ptr<velorin::test::MarkingTranslator> m_translator;
};

// A touchpad's pinch, as the platform reports it: the begin, one zoom step by `value` (a
// share of the scale) and the end of a native gesture at a point of an item.
class Touchpad : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void pinch(QQuickItem* item, const QPointF& at, qreal value)
    {
        static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
        QWindow* window = item->window();
        const QPointF scene = item->mapToScene(at);
        const QPointF global = window->mapToGlobal(scene);
        const auto send = [&](Qt::NativeGestureType type, qreal step) {
            QNativeGestureEvent event(type, device, 2, scene, scene, global, step, QPointF());
            QCoreApplication::sendEvent(window, &event);
        };
        send(Qt::BeginNativeGesture, 0.0);
        send(Qt::ZoomNativeGesture, value);
        send(Qt::EndNativeGesture, 0.0);
    }
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_catalogue_pages, [](velorin::test::PageHarness& harness) {
    // The counted texts take their English forms from the program's catalogue.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    auto* requests = new PictureRequests;
    auto* catalogue = new velorin::test::CatalogueScene;
    requests->setParent(QCoreApplication::instance());
    catalogue->setParent(QCoreApplication::instance());
    harness.addEngineSetup([requests](QQmlEngine& engine) {
        engine.addImageProvider(QStringLiteral("rides"), new RecordingProvider(QStringLiteral("rides"), *requests));
        engine.addImageProvider(QStringLiteral("flags"), new RecordingProvider(QStringLiteral("flags"), *requests));
        engine.addImageProvider(QStringLiteral("mappin"), new velorin::dadozarev::MapPinQmlProvider);
    });
    auto* tiles = new velorin::test::TileHost(harness, QCoreApplication::instance());
    harness.addEngineSetup([tiles](QQmlEngine& engine) { tiles->setEngine(&engine); });
    harness.addValue(QStringLiteral("tiles"), QVariant::fromValue<QObject*>(tiles));
    harness.addValue(QStringLiteral("store"), QVariant::fromValue<QObject*>(new Store(QCoreApplication::instance())));
    harness.addValue(QStringLiteral("pictures"), QVariant::fromValue<QObject*>(requests));
    harness.addValue(QStringLiteral("catalogue"), QVariant::fromValue<QObject*>(catalogue));
    harness.addValue(QStringLiteral("textMarks"), QVariant::fromValue<QObject*>(new TextMarks(QCoreApplication::instance())));
    harness.addValue(QStringLiteral("touchpad"), QVariant::fromValue<QObject*>(new Touchpad(QCoreApplication::instance())));
})

#include "main.moc"
