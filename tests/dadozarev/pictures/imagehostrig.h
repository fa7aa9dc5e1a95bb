#pragma once

#include "core/webendpoints.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/picturefixtures.h"
#include "tests/support/tempenvironment.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

namespace velorin::test {

// A private home, a manual clock and the maker's static image host on the fake server:
// every flag path answers with flag, every route thumbnail path with thumbnail, anything
// else with 404. Routes set on the server come first. While it listens, its host is the
// service's own (the one plain http may go to).
struct ImageHostRig {
    TempEnvironment environment;
    ManualClock clock;
    FakeHttpServer server;
    QByteArray flag = encodedPicture(QSize(64, 48), "PNG", Qt::red);
    QByteArray thumbnail = encodedPicture(QSize(300, 200), "JPEG", Qt::darkCyan);

    ImageHostRig()
    {
        server.setFallback([this](const HttpRequestRecord& request) {
            if (request.path.startsWith(QLatin1String("/Images/Flags/")))
                return HttpReply::file(flag, "image/png");
            if (request.path.startsWith(QLatin1String("/Images/thumb/")))
                return HttpReply::file(thumbnail, "image/jpeg");
            return HttpReply::withStatus(404);
        });
    }

    ~ImageHostRig() { qunsetenv(network::apiBaseOverrideVariable); }

    bool listen()
    {
        const bool listening = server.listen();
        qputenv(network::apiBaseOverrideVariable, server.url(QString()).toString().toUtf8());
        return listening;
    }
    QUrl host() const { return server.url(QString()); }
    QString cacheFolder(const QString& name) const { return environment.filePath(QStringLiteral("cache/") + name); }
};

// Asks a picture source for a key, then waits until its loaded signal has carried the key.
template <typename Source, typename Key>
bool askAndWaitForLoaded(Source& source, void (Source::*loaded)(const Key&), const Key& key,
                         QPixmap (Source::*ask)(const Key&))
{
    QSignalSpy spy(&source, loaded);
    (source.*ask)(key);
    const auto seen = [&] {
        for (const auto& arguments : spy) {
            if (arguments.first().template value<Key>() == key)
                return true;
        }
        return false;
    };
    // Woken by each signal rather than polled: the budget tests wait for hundreds of them.
    const QDeadlineTimer deadline(5000);
    while (!seen()) {
        if (deadline.hasExpired() || !spy.wait(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    return true;
}

} // namespace velorin::test
