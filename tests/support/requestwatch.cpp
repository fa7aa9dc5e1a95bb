/*
 * Records the network replies and web sockets of the whole process through Qt's signal spy, then
 * judges the record. heardSignal() picks out the three signals that matter and passes each event
 * to the current watch, which adds the running step and two time stamps. breaches() tests the
 * recorded addresses against rules, while storms() and busiest() build on counts(), which finds
 * how often a request repeated within a time window. A request is heard when its reply finishes,
 * not when it is sent. Signals come on the emitting thread, so mutexes guard the current watch and
 * its record.
 */
#include "tests/support/requestwatch.h"

#include "core/clock.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QMetaMethod>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

#include <algorithm>
#include <atomic>

// Qt's signal spy: called for every signal of the process, on the emitting thread, before its
// connections run (QtCore exports it for Qt Test's signal dumper).
struct QSignalSpyCallbackSet {
    using BeginCallback = void (*)(QObject* caller, int signalOrMethodIndex, void** argv);
    using EndCallback = void (*)(QObject* caller, int signalOrMethodIndex);
    // QtCore reads this struct through a pointer, so the order and types of the fields must match
    // its own declaration.
    BeginCallback signal_begin_callback;
    BeginCallback slot_begin_callback;
    EndCallback signal_end_callback;
    EndCallback slot_end_callback;
};
void Q_CORE_EXPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callbackSet);

namespace velorin::test {

namespace {

// The index the spy names a signal by: its place among the signals of its class and those
// above it.
int signalIndexOf(const QMetaMethod& signal)
{
    // methodIndex() also counts slots and other methods, which the spy leaves out. A signal at
    // method index 7 with two slots before it has signal index 5.
    const QMetaObject* meta = signal.enclosingMetaObject();
    int index = 0;
    for (int method = 0; method < signal.methodIndex(); ++method) {
        if (meta->method(method).methodType() == QMetaMethod::Signal)
            ++index;
    }
    return index;
}

// Guards currentWatch. heard() takes the watch's own m_mutex while this one is held, so code
// holding m_mutex must not ask for this one.
std::mutex watchMutex;
RequestWatch* currentWatch = nullptr;
int replyFinished = -1;
int socketConnected = -1;
int socketFailed = -1;

QString methodOf(const QNetworkReply* reply)
{
    switch (reply->operation()) {
    case QNetworkAccessManager::HeadOperation:
        return QStringLiteral("HEAD");
    case QNetworkAccessManager::GetOperation:
        return QStringLiteral("GET");
    case QNetworkAccessManager::PutOperation:
        return QStringLiteral("PUT");
    case QNetworkAccessManager::PostOperation:
        return QStringLiteral("POST");
    case QNetworkAccessManager::DeleteOperation:
        return QStringLiteral("DELETE");
    case QNetworkAccessManager::CustomOperation:
        return QString::fromLatin1(reply->request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray());
    case QNetworkAccessManager::UnknownOperation:
        break;
    }
    return QStringLiteral("?");
}

bool sendsData(const QString& method)
{
    // Unlisted methods count as sending data, so PUT, POST, a custom verb and the unknown "?" are
    // all held to the service hosts.
    return method != QLatin1String("GET") && method != QLatin1String("HEAD") && method != QLatin1String("DELETE")
        && method != QLatin1String("OPTIONS");
}

void heardSignal(QObject* caller, int signal, void**)
{
    // This runs for each signal of the process, so the cheap number test comes before the lock.
    // The numbers are not unique to a class, hence the inherits() tests below.
    if (signal != replyFinished && signal != socketConnected && signal != socketFailed)
        return;
    const std::lock_guard lock(watchMutex);
    if (!currentWatch)
        return;
    if (signal == replyFinished && caller->metaObject()->inherits(&QNetworkReply::staticMetaObject)) {
        const auto* reply = static_cast<QNetworkReply*>(caller);
        const QString method = methodOf(reply);
        // Read once, so the asked address and a redirect's final address are filed under the same
        // step.
        const QString step = currentWatch->step();
        const QByteArray range = reply->request().rawHeader("Range");
        currentWatch->heard({reply->request().url(), method, step, sendsData(method), range});
        // Where a redirect took it.
        if (reply->url() != reply->request().url())
            currentWatch->heard({reply->url(), method, step, sendsData(method), range});
    } else if ((signal == socketConnected || signal == socketFailed)
               && caller->metaObject()->inherits(&QWebSocket::staticMetaObject)) {
        // A failed attempt is heard like a connection. Sockets are marked as sending data, so
        // their host must be a service host.
        const auto* socket = static_cast<QWebSocket*>(caller);
        currentWatch->heard({socket->requestUrl(), QStringLiteral("WEBSOCKET"), currentWatch->step(), true});
    }
}

QSignalSpyCallbackSet spies{heardSignal, nullptr, nullptr, nullptr};
QSignalSpyCallbackSet noSpies{nullptr, nullptr, nullptr, nullptr};

// A web socket's scheme read as the HTTP scheme it upgrades.
QString httpScheme(const QString& scheme)
{
    if (scheme == QLatin1String("ws"))
        return QStringLiteral("http");
    if (scheme == QLatin1String("wss"))
        return QStringLiteral("https");
    return scheme;
}

QString hostOf(const QUrl& url)
{
    // The port is always written out: a wss address on host "rides" gives "rides:443", the form
    // that serviceHosts must use.
    const int defaultPort = httpScheme(url.scheme()) == QLatin1String("https") ? 443 : 80;
    return QStringLiteral("%1:%2").arg(url.host()).arg(url.port(defaultPort));
}

QString shown(const QUrl& url)
{
    // A long address (a data: picture) is named by its start.
    constexpr int shownLength = 160;
    // Query, user name and password stay out of messages. Addresses that differ only in the query
    // also become one request in counts().
    const QString text = url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    return text.size() > shownLength ? text.left(shownLength) + QStringLiteral("...") : text;
}

} // namespace

// Returns an empty string for an allowed address, otherwise the reason it is not.
QString addressBreach(const QUrl& address, const AddressRules& rules)
{
    if (address.isEmpty())
        return {};
    const QString scheme = httpScheme(address.scheme().toLower());
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("qrc")
        || scheme == QLatin1String("image"))
        return {};
    // A picture the program holds in memory, handed to a page whole: it asks nothing of anyone.
    if (scheme == QLatin1String("data") && address.path().startsWith(QLatin1String("image/")))
        return {};
    if (scheme == QLatin1String("file")) {
        // Its folders as the file system has them: ".." and links walk out of a folder.
        const QString path = QFileInfo(address.toLocalFile()).absoluteFilePath();
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath() is empty for a file that does not exist; its path is then only
        // cleaned of ".." without following links.
        const QString real = canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
        for (const QString& folder : rules.ownFolders) {
            const QString own = QFileInfo(folder).canonicalFilePath();
            // The added slash keeps a sibling out: "/tmp/app" does not cover "/tmp/app2/x". An own
            // folder that does not exist covers nothing.
            if (!own.isEmpty() && (real == own || real.startsWith(own + QLatin1Char('/'))))
                return {};
        }
        return QStringLiteral("a file outside the program's folders");
    }
    return address.scheme().isEmpty() ? QStringLiteral("an address without a scheme")
                                      : QStringLiteral("the scheme %1").arg(address.scheme());
}

RequestWatch::RequestWatch(const util::time::Clock* programClock)
    : m_programClock(programClock)
{
    const std::lock_guard lock(watchMutex);
    if (replyFinished < 0) {
        replyFinished = signalIndexOf(QMetaMethod::fromSignal(&QNetworkReply::finished));
        socketConnected = signalIndexOf(QMetaMethod::fromSignal(&QWebSocket::connected));
        // QWebSocket also has a getter named error(), so the overload must be chosen.
        socketFailed = signalIndexOf(QMetaMethod::fromSignal(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error)));
    }
    // One watch is current at a time: a second would take over from the first. It is set before
    // registering, so the first callback finds it.
    currentWatch = this;
    qt_register_signal_spy_callbacks(&spies);
}

RequestWatch::~RequestWatch()
{
    // New callbacks stop first. Taking the lock then waits for one still using this watch, and a
    // late one finds null.
    qt_register_signal_spy_callbacks(&noSpies);
    const std::lock_guard lock(watchMutex);
    currentWatch = nullptr;
}

void RequestWatch::setStep(const QString& step)
{
    const std::lock_guard lock(m_mutex);
    m_step = step;
}

QString RequestWatch::step() const
{
    const std::lock_guard lock(m_mutex);
    return m_step;
}

void RequestWatch::heard(Request request)
{
    request.heardAt = std::chrono::steady_clock::now();
    if (m_programClock)
        request.programTime = std::chrono::milliseconds(util::time::toMilliseconds(m_programClock->steadyNow()));
    const std::lock_guard lock(m_mutex);
    m_requests.append(request);
}

QList<RequestWatch::Request> RequestWatch::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

QStringList RequestWatch::breaches(const AddressRules& rules) const
{
    QStringList found;
    for (const Request& request : requests()) {
        QString why = addressBreach(request.url, rules);
        // The data rule is tested only when the address itself is allowed, so a request gives one
        // reason.
        if (why.isEmpty() && request.sendsData && !rules.serviceHosts.contains(hostOf(request.url)))
            why = QStringLiteral("the rider's data sent to %1, not to the service").arg(hostOf(request.url));
        if (!why.isEmpty())
            found.append(QStringLiteral("%1 %2 at %3: %4").arg(request.method, shown(request.url), request.step, why));
    }
    found.removeDuplicates();
    return found;
}

QList<RequestWatch::Busiest> RequestWatch::counts(std::chrono::milliseconds window) const
{
    // In the order heard, which is the order of both clocks.
    QHash<QString, QList<Request>> byRequest;
    for (const Request& request : requests()) {
        // A picture held in memory or a file of the program's asks nobody.
        const QString scheme = httpScheme(request.url.scheme().toLower());
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            continue;
        QString key = request.method + QLatin1Char(' ') + shown(request.url);
        // Different byte ranges of one file are separate requests, not repeats.
        if (!request.range.isEmpty())
            key += QStringLiteral(" (%1)").arg(QString::fromLatin1(request.range));
        byRequest[key].append(request);
    }
    QList<Busiest> found;
    for (auto entry = byRequest.cbegin(); entry != byRequest.cend(); ++entry) {
        const QList<Request>& asked = entry.value();
        Busiest most{entry.key(), 0, {}};
        // A window slides over the times. For 10 s and requests at 0, 4, 9, 12 and 13 s, the one
        // at 12 drops the one at 0, and the one at 13 still reaches back to 4, giving 4. Both
        // clocks must fit, so a gap on either one moves first onward.
        qsizetype first = 0;
        for (qsizetype last = 0; last < asked.size(); ++last) {
            while (asked.at(last).heardAt - asked.at(first).heardAt > window
                   || asked.at(last).programTime - asked.at(first).programTime > window)
                ++first;
            const int times = int(last - first + 1);
            // On a tie the step of the earlier window stays.
            if (times > most.times) {
                most.times = times;
                most.step = asked.at(last).step;
            }
        }
        found.append(most);
    }
    // The hash has no fixed order, so ties are settled by text. The highest count comes first,
    // which busiest() relies on.
    std::sort(found.begin(), found.end(), [](const Busiest& a, const Busiest& b) {
        return a.times != b.times ? a.times > b.times : a.request < b.request;
    });
    return found;
}

QStringList RequestWatch::storms(int most, std::chrono::milliseconds window) const
{
    QStringList found;
    for (const Busiest& request : counts(window)) {
        // Reaching the limit is allowed: with most = 3, only a fourth request in the window is
        // reported.
        if (request.times > most)
            found.append(QStringLiteral("%1 asked %2 times within %3 s, at %4")
                             .arg(request.request)
                             .arg(request.times)
                             .arg(double(window.count()) / 1000.0)
                             .arg(request.step));
    }
    return found;
}

RequestWatch::Busiest RequestWatch::busiest(std::chrono::milliseconds window) const
{
    const QList<Busiest> found = counts(window);
    return found.isEmpty() ? Busiest() : found.first();
}

} // namespace velorin::test
