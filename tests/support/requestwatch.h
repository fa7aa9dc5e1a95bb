#pragma once

// Every request the process sends and every address it hands on, judged by where it goes.
//
// The process's network access managers are many (the program's client, the pages' engines,
// the picture fetcher, the sign-in's), and a test cannot reach all of them; but every reply of
// every manager, whatever its scheme, ends with its finished signal, and Qt's signal spy hears
// every signal of the process. So the watch hears each reply as it ends, on whichever thread,
// and keeps its address and method; the same for each web socket the process opens. The
// addresses a page shows (an image's source) and those handed to the browser are judged by the
// same rule through addressBreach.
//
// The rule: an address is http or https (a web socket's ws and wss are their upgrades), or the
// program's own (its resources, its image providers, a picture it holds in memory as a data
// address, a file in one of the folders it may use);
// whatever the program sends of the rider's (a request with a body, a web socket's messages)
// goes only to the service's own hosts, each a host and port.
//
// And no storm: one request to a host (its method, address without the query, and the part of
// the file it asks for) is not asked more than a few times within a few seconds, of the
// machine's time and of the program's alike (a run whose program clock moves faster than the
// machine's asks a rule of once a second many times a second of the machine's).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <mutex>

namespace velorin::util::time {
class Clock;
}

namespace velorin::test {

struct AddressRules {
    // "127.0.0.1:47800": where the rider's data may go.
    QStringList serviceHosts;
    // Folders whose files the program may read by a file address: its own and the rider's.
    QStringList ownFolders;
};

// Why the address breaks the rule (its scheme, or a file outside the folders); empty when it
// keeps it. An empty address keeps it.
QString addressBreach(const QUrl& address, const AddressRules& rules);

class RequestWatch {
public:
    struct Request {
        QUrl url;
        // "GET", "POST", ...; "WEBSOCKET" for a web socket.
        QString method;
        // The walk's step when the request ended.
        QString step;
        // It sent a body (POST, PUT, a custom verb but DELETE) or is a web socket.
        bool sendsData = false;
        // The part of the file it asked for ("bytes=0-1023"); empty for the whole.
        QByteArray range{};
        // When it ended, by the machine's steady clock and by the program's.
        std::chrono::steady_clock::time_point heardAt{};
        std::chrono::milliseconds programTime{0};
    };

    // More than this many times within the window is a storm.
    static constexpr int stormMost = 20;
    static constexpr std::chrono::milliseconds stormWindow{10000};

    // The address asked most often within the window, and how often; for a run's report.
    struct Busiest {
        QString request;
        int times = 0;
        QString step;
    };

    // Listens from now on; one watch at a time. The program's clock (none: the machine's time
    // alone) must outlive the watch and may be read from any thread.
    explicit RequestWatch(const util::time::Clock* programClock = nullptr);
    ~RequestWatch();
    RequestWatch(const RequestWatch&) = delete;
    RequestWatch& operator=(const RequestWatch&) = delete;

    void setStep(const QString& step);
    QList<Request> requests() const;

    // One line per request that breaks the rules: its method, address (without its query),
    // step and why.
    QStringList breaches(const AddressRules& rules) const;
    // One line per request asked more than `most` times within the window: its method,
    // address (without its query), how often and at which step.
    QStringList storms(int most = stormMost, std::chrono::milliseconds window = stormWindow) const;
    Busiest busiest(std::chrono::milliseconds window = stormWindow) const;

    // Heard through the signal spy, on the thread that emitted it; stamped with both times now.
    void heard(Request request);
    QString step() const;

private:
    // Per request, the most times it was asked within the window, with the step at which it
    // reached that count, busiest first.
    QList<Busiest> counts(std::chrono::milliseconds window) const;

    const util::time::Clock* m_programClock;
    mutable std::mutex m_mutex;
    QString m_step;
    QList<Request> m_requests;
};

} // namespace velorin::test
