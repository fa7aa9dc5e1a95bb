#include "dadozarev/ridescreen/rideguicontrol.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/pagetest.h"
#include "tests/support/picturefixtures.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSet>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace {

// What the home images asked of the "rides" provider; the provider answers with a picture
// only for the addresses made warm, like the real one once a fetch has landed.
class RideImageRequests : public QObject {
    Q_OBJECT

public:
    // Returns a copy taken under the lock, so a list already handed out does not change when more
    // requests come in.
    Q_INVOKABLE QVariantList requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    // Forgets the requests but not the warm addresses: a picture made warm stays warm for the rest
    // of the run.
    Q_INVOKABLE void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_requests.clear();
    }
    // Takes the decoded address, the form in which answer() looks it up, and not the encoded id.
    Q_INVOKABLE void warm(const QString& url)
    {
        QMutexLocker lock(&m_mutex);
        m_warm.insert(url);
    }

    // Qt may call an image provider from several threads, so the whole look-up runs under the
    // mutex. An id of a%20b.jpg is recorded as it came and also as the url a b.jpg.
    QPixmap answer(const QString& id, const QSize& requestedSize)
    {
        const QString url = QUrl::fromPercentEncoding(id.toUtf8());
        QMutexLocker lock(&m_mutex);
        m_requests.append(QVariantMap{{QStringLiteral("id"), id},
                                      {QStringLiteral("url"), url},
                                      {QStringLiteral("width"), requestedSize.width()},
                                      {QStringLiteral("height"), requestedSize.height()}});
        // The request is already recorded here, so tests also see the ones that get no picture.
        if (!m_warm.contains(url))
            return {};
        // An unset or zero side becomes 1, since a pixmap without width or height would be null
        // and look like a cold address; 200 x 0 gives 200 x 1.
        QPixmap picture(qMax(1, requestedSize.width()), qMax(1, requestedSize.height()));
        picture.fill(Qt::darkCyan);
        return picture;
    }

private:
    // Mutable so that the const requests() can lock it too.
    mutable QMutex m_mutex;
    QVariantList m_requests;
    QSet<QString> m_warm;
};

class CountingRideImageProvider : public QQuickImageProvider {
public:
    explicit CountingRideImageProvider(RideImageRequests& requests)
        : QQuickImageProvider(QQuickImageProvider::Pixmap)
        , m_requests(requests)
    {
    }

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        const QPixmap picture = m_requests.answer(id, requestedSize);
        if (size)
            *size = picture.size();
        return picture;
    }

private:
    // Not owned: the record has to outlive every provider that refers to it.
    RideImageRequests& m_requests;
};

// The shell's home backend as the home images hear it: one for every page, as in the program.
class FakeHomeBackend : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void announce(const QUrl& url) { emit imageReady(url); }

signals:
    void imageReady(const QUrl& url);
};

// The image host of full-size pictures, on 127.0.0.1: every path answers with a picture.
class PictureHost : public QObject {
    Q_OBJECT

public:
    PictureHost()
    {
        // The picture is encoded afresh for each request, whatever its path or method.
        m_server.setFallback([](const velorin::test::HttpRequestRecord&) {
            return velorin::test::HttpReply::file(velorin::test::encodedPicture(QSize(640, 360), "PNG", Qt::darkCyan),
                                                  "image/png");
        });
        // Kept for the tests to check first, because url() is of use only once the server listens.
        m_listening = m_server.listen();
    }

    Q_INVOKABLE QString url(const QString& path) const { return m_server.url(path).toString(); }
    Q_INVOKABLE bool listening() const { return m_listening; }
    // How often the path was fetched.
    Q_INVOKABLE int fetches(const QString& path) const
    {
        // Counts exact matches of the path as the server recorded it.
        int count = 0;
        for (const auto& request : m_server.requests()) {
            if (request.path == path)
                ++count;
        }
        return count;
    }

private:
    velorin::test::FakeHttpServer m_server;
    bool m_listening = false;
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_pages, [](velorin::test::PageHarness& harness) {
    auto* requests = new RideImageRequests;
    auto* home = new FakeHomeBackend;
    auto* host = new PictureHost;
    // The application owns the three helpers, so they are there for every engine that is set up
    // later. It must exist by now, or they would have no parent.
    requests->setParent(QCoreApplication::instance());
    home->setParent(QCoreApplication::instance());
    host->setParent(QCoreApplication::instance());
    harness.addEngineSetup([requests](QQmlEngine& engine) {
        // The engine takes ownership of the provider, so each setup creates a new one; all of them
        // write to the same record.
        engine.addImageProvider(QStringLiteral("rides"), new CountingRideImageProvider(*requests));
    });
    // Passed as a plain QObject pointer, which is enough for QML to find the invokable methods and
    // signals by name.
    harness.addValue(QStringLiteral("rideImages"), QVariant::fromValue<QObject*>(requests));
    harness.addValue(QStringLiteral("homeBackend"), QVariant::fromValue<QObject*>(home));
    harness.addValue(QStringLiteral("pictureHost"), QVariant::fromValue<QObject*>(host));
    // The ride view's controller, which the ride screen's components take by default.
    harness.addFake(QStringLiteral("rideGuiControl"),
                    [](QObject* parent) { return new velorin::dadozarev::RideGuiControl(parent); });
})

#include "main.moc"
