#pragma once

#include "ride/rideviewbackends.h"

#include <QString>

namespace velorin::dadozarev {

// The values of the in-ride debug bar: the video's codec and size, its source, buffer fill
// levels, bit rates, frame rate, how far the playback rate is pushed and the road surface.
class DebugItemObject : public ride::RideViewDebugValues {
    Q_OBJECT
    Q_PROPERTY(QString codec READ codec WRITE setCodec NOTIFY codecChanged)
    Q_PROPERTY(QString serverName READ serverName WRITE setServerName NOTIFY serverNameChanged)
    Q_PROPERTY(int downloadBuffer READ downloadBuffer WRITE setDownloadBuffer NOTIFY downloadBufferChanged)
    Q_PROPERTY(int frameBuffer READ frameBuffer WRITE setFrameBuffer NOTIFY frameBufferChanged)
    Q_PROPERTY(int downloadKbps READ downloadKbps WRITE setDownloadKbps NOTIFY downloadKbpsChanged)
    Q_PROPERTY(int playingKbps READ playingKbps WRITE setPlayingKbps NOTIFY playingKbpsChanged)
    Q_PROPERTY(int frameRate READ frameRate WRITE setFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation NOTIFY saturationChanged)
    Q_PROPERTY(QString roadSurface READ roadSurface WRITE setRoadSurface NOTIFY roadSurfaceChanged)

public:
    explicit DebugItemObject(QObject* parent = nullptr);

    QString codec() const { return m_codec; }
    QString serverName() const { return m_serverName; }
    int downloadBuffer() const { return m_downloadBuffer; }
    int frameBuffer() const { return m_frameBuffer; }
    int frameRate() const { return m_frameRate; }
    int playingKbps() const { return m_playingKbps; }
    int downloadKbps() const { return m_downloadKbps; }
    double saturation() const { return m_saturation; }
    QString roadSurface() const { return m_roadSurface; }

signals:
    void codecChanged();
    void serverNameChanged();
    void downloadBufferChanged(int downloadBuffer);
    void frameBufferChanged(int frameBuffer);
    void frameRateChanged(int frameRate);
    void playingKbpsChanged(int playingKbps);
    void downloadKbpsChanged(int downloadKbps);
    void saturationChanged(double saturation);
    void roadSurfaceChanged(QString roadSurface);

public slots:
    // The texts and the saturation are announced on every call, the figures only when they
    // change.
    void setCodec(const QString& codec) override;
    void setServerName(const QString& serverName) override;
    void setDownloadBuffer(int percent) override;
    void setFrameBuffer(int percent) override;
    void setFrameRate(int framesPerSecond) override;
    void setPlayingKbps(int kbps) override;
    void setDownloadKbps(int kbps) override;
    void setSaturation(double saturation);
    void setRoadSurface(const QString& roadSurface) override;

private:
    QString m_codec = QStringLiteral("unknown 1920x1080");
    QString m_serverName = QStringLiteral("Velorinox_XX_Y");
    int m_downloadBuffer = 0;
    int m_frameBuffer = 0;
    int m_frameRate = 0;
    int m_playingKbps = 0;
    int m_downloadKbps = 0;
    double m_saturation = 1.0;
    QString m_roadSurface = QStringLiteral("UNKNOWN");
};

} // namespace velorin::dadozarev
