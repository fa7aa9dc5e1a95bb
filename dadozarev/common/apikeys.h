#pragma once

#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// The map-tile service's key for the pages that show maps: they declare one and put its key
// into the tile addresses. The key belongs to the installation: the system-wide setting
// keyKey, else the key the program was built with; empty when neither has one. It is never
// logged.
class ApiKeys : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString maptilerApiKey READ maptilerApiKey CONSTANT)

public:
    static constexpr char keyKey[] = "mapTiles/apiKey";

    explicit ApiKeys(QObject* parent = nullptr);

    QString maptilerApiKey() const { return m_maptilerApiKey; }

private:
    // Read once: the pages take the key as a constant.
    QString m_maptilerApiKey;
};

} // namespace velorin::dadozarev
