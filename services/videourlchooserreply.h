#pragma once

#include "model/reallifevideo.h"
#include "model/videoinformation.h"

#include <QObject>
#include <QString>

namespace velorin::network {

// The answer of a video source chooser about one route: the video file to play and
// where it lies, or why there is none. It is handed out at once and filled later; the
// asker owns it and deletes it (later) once it has read the answer.
class VideoUrlChooserReply : public QObject {
    Q_OBJECT
public:
    explicit VideoUrlChooserReply(RealLifeVideo rlv, QObject* parent = nullptr);

    const RealLifeVideo& rlv() const { return m_rlv; }
    // A default, invalid record until the answer has come.
    const VideoInformation& videoInformation() const { return m_videoInformation; }
    // Empty until an error has been set, and also when the chooser found no video file at all.
    const QString& errorString() const { return m_errorString; }
    bool hasVideoInformation() const { return m_videoInformation.isValid(); }
    bool isFinished() const { return m_finished; }

    // Each setter ends the reply; a reply ends once, so whatever comes after the first is
    // ignored.
    void setVideoInformation(const VideoInformation& videoInformation);
    void setError(const QString& errorString);

signals:
    void finished();

private:
    bool finish();

    RealLifeVideo m_rlv;
    VideoInformation m_videoInformation;
    QString m_errorString;
    bool m_finished = false;
};

} // namespace velorin::network
