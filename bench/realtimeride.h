#pragma once

#include <QByteArray>

namespace velorin::bench {

// What the real-time ride programs set before their application object: the FFmpeg media
// back end, offscreen, and the given logging rules, each unless the environment already
// says otherwise.
inline void setUpRealTimeRide(const char* loggingRules)
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", loggingRules);
}

} // namespace velorin::bench
