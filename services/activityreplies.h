#pragma once

#include "core/networkreply.h"
#include "model/activitysample.h"
#include "model/activitysummary.h"

#include <QJsonObject>

#include <vector>

// Replies about the rider's activities stored on the service.
namespace velorin::network {

// The trace of one stored activity, to race against it.
class ActivityReply : public NetworkReply {
    Q_OBJECT
public:
    ActivityReply(ActivitySummary summary, QNetworkReply* reply);

    std::vector<model::ActivitySample> samples() const { return m_samples; }

    // Faster than this is a glitch of the recording, not a rider.
    static constexpr double maximumSpeed = 17.777777778;   // m/s, 64 km/h

    static std::vector<model::ActivitySample> parse(const QByteArray& body, double startDistance);

protected:
    void handleSuccess() override;

private:
    ActivitySummary m_summary;
    std::vector<model::ActivitySample> m_samples;
};

// The id the service gave a saved activity: -1 until an answer came, 0 when the answer
// named none.
class SaveActivityMetaDataReply : public NetworkReply {
    Q_OBJECT
public:
    explicit SaveActivityMetaDataReply(QNetworkReply* reply);

    int activityId() const { return m_activityId; }

    // -1 when the body is no JSON object.
    static int parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    int m_activityId = -1;
};

// The upload of an activity file; only its progress is of interest.
class SaveActivityDataReply : public NetworkReply {
    Q_OBJECT
public:
    explicit SaveActivityDataReply(QNetworkReply* reply);

signals:
    void uploadProgress(qlonglong bytesSent, qlonglong bytesTotal);
};

// The statistics of an uploaded activity, as the service computed them.
class ActivityStatsReply : public NetworkReply {
    Q_OBJECT
public:
    explicit ActivityStatsReply(QNetworkReply* reply);

    QJsonObject stats() const { return m_stats; }

    static QJsonObject parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    QJsonObject m_stats;
};

} // namespace velorin::network
