#pragma once

#include "core/downloadtestserver.h"
#include "core/networkreply.h"
#include "model/pointofinterest.h"
#include "model/predownload.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"

#include <QJsonDocument>
#include <QUrl>

#include <vector>

// Replies of the catalogue, download, video and route-information requests. Each one
// reads its answer with a function of the body alone; a failed request or an answer of
// the wrong shape leaves the result at its initial value, and the caller tells the two
// apart by hasFailed().
namespace velorin::network {

// The ride search: the whole answer, read further by the catalogue import.
class WebRidesReply : public NetworkReply {
    Q_OBJECT
public:
    explicit WebRidesReply(QNetworkReply* reply);

    const QJsonDocument& json() const { return m_json; }
    // The import's sequence number the request carried; valid after a successful parse.
    int requestSequenceNumber() const { return m_requestSequenceNumber; }

    static QJsonDocument parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    QJsonDocument m_json;
    int m_requestSequenceNumber = -1;
};

// Where a download region keeps its control files, each with its signed access query.
class ControlFilesReply : public NetworkReply {
    Q_OBJECT
public:
    explicit ControlFilesReply(QNetworkReply* reply);

    std::vector<QUrl> controlFileUrls() const { return m_controlFileUrls; }

    static std::vector<QUrl> parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    std::vector<QUrl> m_controlFileUrls;
};

// The content servers, one download-test server per region.
class DownloadsServerReply : public NetworkReply {
    Q_OBJECT
public:
    explicit DownloadsServerReply(QNetworkReply* reply);

    std::vector<model::DownloadTestServer> servers() const { return m_servers; }

    static std::vector<model::DownloadTestServer> parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    std::vector<model::DownloadTestServer> m_servers;
};

// The account's registered pre-downloads.
class DownloadsReply : public NetworkReply {
    Q_OBJECT
public:
    struct Result {
        std::vector<model::PreDownload> preDownloads;
        // The answer held the list at all. An answer without it is no empty list: the
        // pre-download manager must not forget the rows it knows on the strength of it.
        bool hasList = false;
    };

    // The most rows a list can hold, far beyond the rides any account may keep.
    static constexpr qsizetype maximumPreDownloads = 1000;

    explicit DownloadsReply(QNetworkReply* reply);

    std::vector<model::PreDownload> preDownloads() const { return m_result.preDownloads; }
    bool hasPreDownloadList() const { return m_result.hasList; }

    static Result parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    Result m_result;
};

// Where the video file of a route lies for a region, with its hash list and key.
class VideoFileReply : public NetworkReply {
    Q_OBJECT
public:
    VideoFileReply(VideoInformation requested, QNetworkReply* reply);

    VideoInformation videoInformation() const { return m_videoInformation; }
    // The record the request was made for, unchanged, also when the request failed.
    const VideoInformation& requestedVideoInformation() const { return m_requested; }

    // The request's record with the answer's location put in; an invalid record when
    // the answer names no file.
    static VideoInformation parse(const QByteArray& body, const VideoInformation& requested);

protected:
    void handleSuccess() override;

private:
    VideoInformation m_requested;
    VideoInformation m_videoInformation;
};

// The rider's unfinished ride on a route, if it can be picked up again.
class ResumeRideReply : public NetworkReply {
    Q_OBJECT
public:
    struct Result {
        bool hasResumableRide = false;
        double endDistance = -1.0;
    };

    ResumeRideReply(const RealLifeVideo& route, QNetworkReply* reply);

    bool hasResumableRide() const { return m_result.hasResumableRide; }
    double endDistance() const { return m_result.endDistance; }

    static Result parse(const QByteArray& body, double routeTotalDistance);

protected:
    void handleSuccess() override;

private:
    double m_routeTotalDistance = 0.0;
    Result m_result;
};

// The points of interest of a route.
class PoiReply : public NetworkReply {
    Q_OBJECT
public:
    // The most points of a route that are read: each is a marker on its profile.
    static constexpr qsizetype maximumPoints = 1000;

    explicit PoiReply(QNetworkReply* reply);

    std::vector<model::PointOfInterest> pointsOfInterest() const { return m_pointsOfInterest; }

    static std::vector<model::PointOfInterest> parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    std::vector<model::PointOfInterest> m_pointsOfInterest;
};

} // namespace velorin::network
