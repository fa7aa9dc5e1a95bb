#pragma once

#include "services/upload/thirdpartyuploadclient.h"

#include <QJsonObject>

namespace velorin::network {

// TrainingPeaks: one JSON document carrying the gzip-compressed FIT file in Base64,
// with the title and the local day and start time of the ride.
class TrainingPeaksClient : public ThirdPartyUploadClient {
    Q_OBJECT
public:
    // TrainingPeaks' own addresses and the application's registration (build settings).
    TrainingPeaksClient(NetworkAccessManager* networkAccessManager, services::VelorinAccountHandler* accountHandler,
                        QObject* parent = nullptr);
    TrainingPeaksClient(NetworkAccessManager* networkAccessManager, services::VelorinAccountHandler* accountHandler,
                        OAuthClientConfig config, QUrl uploadUrl, QObject* parent = nullptr,
                        BrowserOpener openBrowser = systemBrowser(),
                        const util::time::Clock& clock = util::time::currentClock());

    // TrainingPeaks gives the token's lifetime in seconds from now.
    static TokenReply readTokenAnswer(const QJsonObject& answer, util::time::TimestampType now);
    static QJsonObject uploadDocument(const ActivitySummary& summary, const QString& title,
                                      const QByteArray& fileBytes);

protected:
    TokenReply parseTokenReply(const QJsonObject& answer) const override;
    void buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary, const QString& title,
                     const QString& description, const QByteArray& fileBytes) override;
    QString refreshToken(const services::SavedUserProfile& profile) const override;
    services::SavedUserProfile withRefreshToken(const services::SavedUserProfile& profile,
                                                const QString& token) const override;

private:
    QUrl m_uploadUrl;
};

} // namespace velorin::network
