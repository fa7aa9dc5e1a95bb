#pragma once

// The first ride's program and rider against a hostile service and hostile files of the rider's
// own: every page, dialog and settings pane visited, a ride started on one of the rider's local
// routes. Whatever a page is handed, the rider looks at it and goes on: a step waits for its
// page to come, and for what the page loads to settle only so long, then is seen as it is.

#include "tests/app/e2e/firstride.h"

#include <QElapsedTimer>

#include <functional>

namespace velorin::test {

class HostileRide : public FirstRide {
public:
    explicit HostileRide(quint32 seed)
        : FirstRide(Start::Windowed)
        , m_seed(seed)
    {
    }

    quint32 seed() const { return m_seed; }

    // Where the program may send what is the rider's: the service, its sign-in and its live
    // sessions, each a host and port.
    QStringList serviceHosts() const
    {
        QStringList hosts;
        for (const QUrl& url : {m_service.baseUrl(), m_service.authorizationUrl(), m_service.tokenUrl(), m_live.url()})
            hosts.append(QStringLiteral("%1:%2").arg(url.host()).arg(url.port(80)));
        hosts.removeDuplicates();
        return hosts;
    }

    // A wrong thing done at the first step (until it says it is done), which is then seen again,
    // and the rider ends the program.
    void setPlant(std::function<bool(QQuickWindow*)> plant) { m_plant = std::move(plant); }

protected:
    void addSteps(RiderScript& rider) override
    {
        if (m_plant) {
            rider.then([this] {
                QQuickView* view = windowWith("tac");
                if (!view)
                    return false;
                see(QStringLiteral("terms"), view);
                return true;
            });
            rider.then([this] {
                QQuickView* view = windowWith("tac");
                if (!view || !m_plant(view))
                    return false;
                see(QStringLiteral("planted"), view);
                return true;
            });
        } else {
            addStartUp(rider);
            addFirstRide(rider);
            addPageVisits(rider);
        }
        rider.then([] {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return true;
        });
    }

private:
    quint32 m_seed;
    std::function<bool(QQuickWindow*)> m_plant;
};

} // namespace velorin::test
