#pragma once

#include "services/upload/thirdpartyuploadclient.h"

class QHttpMultiPart;

namespace velorin::network {

// Strava: the FIT file gzip-compressed in a multipart form, with a description that
// reports the ride's statistics from the maker's service and links to the ride there.
class StravaApiClient : public ThirdPartyUploadClient {
    Q_OBJECT
public:
    // Strava's own addresses and the application's registration (build settings).
    StravaApiClient(NetworkAccessManager* networkAccessManager, services::VelorinAccountHandler* accountHandler,
                    QObject* parent = nullptr);
    // websiteUrl is the maker's website that the description links to.
    StravaApiClient(NetworkAccessManager* networkAccessManager, services::VelorinAccountHandler* accountHandler,
                    OAuthClientConfig config, QUrl uploadUrl, QString websiteUrl, QObject* parent = nullptr,
                    BrowserOpener openBrowser = systemBrowser(),
                    const util::time::Clock& clock = util::time::currentClock());

    // Strava gives the expiry as seconds since 1970.
    static TokenReply readTokenAnswer(const QJsonObject& answer);
    // The statistics lines of the maker's statistics object; empty without "rings".
    static QString description(const QJsonObject& stats);
    // The description of a catalogue ride: the statistics lines, then the links.
    static QString activityLinks(const ActivitySummary& summary, const QString& websiteUrl);

protected:
    TokenReply parseTokenReply(const QJsonObject& answer) const override { return readTokenAnswer(answer); }
    void buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary, const QString& title,
                     const QString& description, const QByteArray& fileBytes) override;
    QString refreshToken(const services::SavedUserProfile& profile) const override;
    services::SavedUserProfile withRefreshToken(const services::SavedUserProfile& profile,
                                                const QString& token) const override;

private:
    static bool addGzippedFilePart(QHttpMultiPart* multiPart, const QByteArray& fileBytes);

    QUrl m_uploadUrl;
    QString m_websiteUrl;
};

} // namespace velorin::network
