#pragma once

#include "services/upload/uploadclient.h"
#include "services/userprofile.h"

class QNetworkRequest;

namespace velorin::services {
class VelorinAccountHandler;
}

namespace velorin::network {

class NetworkAccessManager;

// An outside service that accepts a personal API key sent as HTTP basic authentication.
// The key is read from the rider's current profile on every request, so a key changed
// in the settings applies to the next upload.
class ApiKeyUploadClient : public UploadClient {
    Q_OBJECT
public:
    ApiKeyUploadClient(NetworkAccessManager* networkAccessManager, services::VelorinAccountHandler* accountHandler,
                       UploadTarget target, QObject* parent = nullptr,
                       const util::time::Clock& clock = util::time::currentClock());

    UploadTarget target() const override { return m_target; }
    bool isConfigured() const override;
    bool hasRider() const override;
    QString signedInRider() const override;

    static QString activityTitle(const ActivitySummary& summary) { return uploadActivityTitle(summary); }

public slots:
    velorin::network::ThirdPartyActivityUploadReply* uploadRide(const ActivitySummary& activitySummary,
                                                               const QString& rlvDescription,
                                                               const QByteArray& tcxBytes) override;

protected:
    virtual void buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary,
                             const QString& title, const QString& description, const QByteArray& fileBytes) = 0;
    virtual QString apiKey(const services::SavedUserProfile& profile) const = 0;
    virtual services::SavedUserProfile withApiKey(const services::SavedUserProfile& profile,
                                                  const QString& key) const = 0;

    // "Authorization: Basic " + Base64 of "API_KEY:<key>".
    void addAuthorization(QNetworkRequest& request) const;
    QString currentApiKey() const;

    NetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }

private:
    NetworkAccessManager* m_networkAccessManager;
    services::VelorinAccountHandler* m_accountHandler;
    UploadTarget m_target;
};

} // namespace velorin::network
