#include "services/videourlchooserreply.h"

#include "core/logging.h"

namespace velorin::network {

VideoUrlChooserReply::VideoUrlChooserReply(RealLifeVideo rlv, QObject* parent)
    : QObject(parent)
    , m_rlv(std::move(rlv))
{
}

bool VideoUrlChooserReply::finish()
{
    if (m_finished) {
        qCWarning(lcNetwork) << "Video source answer for" << m_rlv.name() << "arrived twice; the second is ignored";
        return false;
    }
    m_finished = true;
    return true;
}

void VideoUrlChooserReply::setVideoInformation(const VideoInformation& videoInformation)
{
    if (!finish())
        return;
    m_videoInformation = videoInformation;
    emit finished();
}

void VideoUrlChooserReply::setError(const QString& errorString)
{
    if (!finish())
        return;
    m_errorString = errorString;
    emit finished();
}

} // namespace velorin::network

#include "moc_videourlchooserreply.cpp"
