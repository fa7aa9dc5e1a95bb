#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace velorin::maingui {

// The network managers a UI engine makes for its pages (pictures and documents by address):
// each gives up on a transfer that stops moving, which the framework's managers never do by
// themselves.
class TimedNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;
};

} // namespace velorin::maingui
