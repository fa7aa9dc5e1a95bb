/*
 * Keeps just the scheme, host and port of a server's address and builds full addresses by setting
 * a path on a copy.
 */
#include "core/downloadtestserver.h"

namespace velorin::model {

DownloadTestServer::DownloadTestServer(std::int32_t region, QString locationName, const QString& url)
    : m_region(downloadRegionFromInt(region))
    , m_locationName(std::move(locationName))
{
    const QUrl parsed(url);
    m_baseUrl.setScheme(parsed.scheme());
    m_baseUrl.setHost(parsed.host(QUrl::FullyDecoded));
    m_baseUrl.setPort(parsed.port());
}

QUrl DownloadTestServer::urlWithPath(const QString& path) const
{
    QUrl url = m_baseUrl;
    // With a host set, the path must begin with a slash.
    url.setPath(m_baseUrl.path() + path, QUrl::DecodedMode);
    return url;
}

} // namespace velorin::model
