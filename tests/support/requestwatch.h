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

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <mutex>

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
    };

    // Listens from now on; one watch at a time.
    RequestWatch();
    ~RequestWatch();
    RequestWatch(const RequestWatch&) = delete;
    RequestWatch& operator=(const RequestWatch&) = delete;

    void setStep(const QString& step);
    QList<Request> requests() const;

    // One line per request that breaks the rules: its method, address (without its query),
    // step and why.
    QStringList breaches(const AddressRules& rules) const;

    // Heard through the signal spy, on the thread that emitted it.
    void heard(const Request& request);
    QString step() const;

private:
    mutable std::mutex m_mutex;
    QString m_step;
    QList<Request> m_requests;
};

} // namespace velorin::test
