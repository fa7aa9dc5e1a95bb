/*
 * Keeps a sensor light lit while data keeps arriving: keepAlive() stamps the time and lights it,
 * and one single-shot timer puts it out and empties its text after silenceLimitMs of silence.
 */
#include "dadozarev/shell/sensorlightindicator.h"

namespace velorin::dadozarev {

SensorLightIndicator::SensorLightIndicator(const QString& kind, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
    , m_kind(kind)
    , m_silenceTimer(clock.createTimer(this))
{
    m_silenceTimer->setSingleShot(true);
    connect(m_silenceTimer, &util::time::Timer::timeout, this, &SensorLightIndicator::onSilenceTimerExpired);
}

void SensorLightIndicator::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void SensorLightIndicator::setValueText(const QString& text)
{
    if (m_valueText == text)
        return;
    m_valueText = text;
    emit valueTextChanged();
}

// Switching on starts no timer, so without keepAlive() the light stays lit until switched off.
void SensorLightIndicator::setActive(bool active)
{
    if (!active)
        m_silenceTimer->stop();
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

void SensorLightIndicator::keepAlive()
{
    m_lastData = m_clock.steadyNow();
    // A running timer is left alone; the fresh stamp is enough, as expiry measures from it.
    if (!m_silenceTimer->isActive())
        m_silenceTimer->start(util::time::fromMilliseconds(silenceLimitMs));
    if (!m_active) {
        m_active = true;
        emit activeChanged();
    }
}

void SensorLightIndicator::onSilenceTimerExpired()
{
    const util::time::DurationType silent = m_clock.steadyNow() - m_lastData;
    const util::time::DurationType limit = util::time::fromMilliseconds(silenceLimitMs);
    // Data arriving 300 ms after the timer started leaves 300 ms to wait here.
    if (silent < limit) {
        m_silenceTimer->start(limit - silent);
        return;
    }
    setActive(false);
    setValueText(QString());
}

} // namespace velorin::dadozarev

#include "moc_sensorlightindicator.cpp"
