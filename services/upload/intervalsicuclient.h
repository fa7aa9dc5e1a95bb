#pragma once

#include "services/upload/apikeyuploadclient.h"

namespace velorin::network {

// intervals.icu: the plain FIT file as a multipart form, and a connection test the
// integrations pane runs once the rider has saved a key.
class IntervalsIcuClient : public ApiKeyUploadClient {
    Q_OBJECT
public:
    // The service's own address.
    IntervalsIcuClient(NetworkAccessManager* networkAccessManager, services::VelorinAccountHandler* accountHandler,
                       QObject* parent = nullptr);
    // baseUrl is the API base ("<host>/api/v1"), without a trailing "/".
    IntervalsIcuClient(NetworkAccessManager* networkAccessManager, services::VelorinAccountHandler* accountHandler,
                       QString baseUrl, QObject* parent = nullptr,
                       const util::time::Clock& clock = util::time::currentClock());

    QString athleteUrl() const { return QStringLiteral("%1/athlete/0").arg(m_baseUrl); }
    QString activitiesUrl() const { return QStringLiteral("%1/athlete/0/activities").arg(m_baseUrl); }

signals:
    void testConnectionSucceeded();
    void testConnectionFailed(const QString& errorMessage);

public slots:
    // Tests the key stored in the current profile; one of the two signals answers.
    void testConnection();

protected:
    void buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary, const QString& title,
                     const QString& description, const QByteArray& fileBytes) override;
    QString apiKey(const services::SavedUserProfile& profile) const override;
    services::SavedUserProfile withApiKey(const services::SavedUserProfile& profile,
                                          const QString& key) const override;

private:
    QString m_baseUrl;
};

} // namespace velorin::network
