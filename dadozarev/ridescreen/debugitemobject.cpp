#include "dadozarev/ridescreen/debugitemobject.h"

namespace velorin::dadozarev {

namespace {

template<typename Signal>
void storeIfChanged(DebugItemObject* object, int& field, int value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(object->*changed)(value);
}

} // namespace

DebugItemObject::DebugItemObject(QObject* parent)
    : RideViewDebugValues(parent)
{
}

void DebugItemObject::setCodec(const QString& codec)
{
    m_codec = codec;
    emit codecChanged();
}

void DebugItemObject::setServerName(const QString& serverName)
{
    m_serverName = serverName;
    emit serverNameChanged();
}

void DebugItemObject::setDownloadBuffer(int percent)
{
    storeIfChanged(this, m_downloadBuffer, percent, &DebugItemObject::downloadBufferChanged);
}

void DebugItemObject::setFrameBuffer(int percent)
{
    storeIfChanged(this, m_frameBuffer, percent, &DebugItemObject::frameBufferChanged);
}

void DebugItemObject::setFrameRate(int framesPerSecond)
{
    storeIfChanged(this, m_frameRate, framesPerSecond, &DebugItemObject::frameRateChanged);
}

void DebugItemObject::setPlayingKbps(int kbps)
{
    storeIfChanged(this, m_playingKbps, kbps, &DebugItemObject::playingKbpsChanged);
}

void DebugItemObject::setDownloadKbps(int kbps)
{
    storeIfChanged(this, m_downloadKbps, kbps, &DebugItemObject::downloadKbpsChanged);
}

void DebugItemObject::setSaturation(double saturation)
{
    m_saturation = saturation;
    emit saturationChanged(saturation);
}

void DebugItemObject::setRoadSurface(const QString& roadSurface)
{
    if (m_roadSurface == roadSurface)
        return;
    m_roadSurface = roadSurface;
    emit roadSurfaceChanged(roadSurface);
}

} // namespace velorin::dadozarev

#include "moc_debugitemobject.cpp"
