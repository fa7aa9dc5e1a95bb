#include "app/timednetworkfactory.h"

#include "core/networkaccessmanager.h"

#include <QNetworkAccessManager>

namespace velorin::maingui {

QNetworkAccessManager* TimedNetworkAccessManagerFactory::create(QObject* parent)
{
    // Called on the engine's loader threads as well; the manager lives where it is made.
    auto* manager = new QNetworkAccessManager(parent);
    manager->setTransferTimeout(network::NetworkAccessManager::transferTimeoutMs);
    return manager;
}

} // namespace velorin::maingui
