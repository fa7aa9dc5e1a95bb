#pragma once

#include "core/downloadregion.h"

#include <QMetaType>
#include <QString>
#include <QUrl>

namespace velorin::model {

// One region's download-test server as the service lists it. Only the origin of its
// address is kept: a path, query or user information the service sent along has no
// place in the test file's address.
class DownloadTestServer {
public:
    DownloadTestServer() = default;
    DownloadTestServer(std::int32_t region, QString locationName, const QString& url);

    DownloadRegion region() const { return m_region; }
    const QString& locationName() const { return m_locationName; }
    const QUrl& baseUrl() const { return m_baseUrl; }
    // The base address with the path put in (decoded form).
    QUrl urlWithPath(const QString& path) const;

    friend bool operator==(const DownloadTestServer&, const DownloadTestServer&) = default;

private:
    DownloadRegion m_region = DownloadRegion::None;
    QString m_locationName;
    QUrl m_baseUrl;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::DownloadTestServer)
