#pragma once

#include "core/clock.h"

#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// One sensor light of the navigation rail: whether the rider has a sensor for the role,
// whether its data is flowing, and its latest value with the unit. Data that stops for
// silenceLimit puts the light out and clears its value.
class SensorLightIndicator : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY valueTextChanged)

public:
    static constexpr std::int64_t silenceLimitMs = 8000;

    SensorLightIndicator(const QString& kind, QObject* parent,
                         const util::time::Clock& clock = util::time::currentClock());

    bool isVisible() const { return m_visible; }
    const QString& kind() const { return m_kind; }
    bool isActive() const { return m_active; }
    const QString& valueText() const { return m_valueText; }

    void setVisible(bool visible);
    void setValueText(const QString& text);
    // Putting the light out also forgets the data it waited for.
    void setActive(bool active);
    // Data came: the light is on until silenceLimit passes without more.
    void keepAlive();

signals:
    void visibleChanged();
    void activeChanged();
    void valueTextChanged();

private:
    void onSilenceTimerExpired();

    const util::time::Clock& m_clock;
    QString m_kind;
    bool m_visible = false;
    bool m_active = false;
    QString m_valueText;
    // Armed once per silence period rather than restarted by every reading, which come many
    // times a second: when it runs out early it waits the rest from the latest reading.
    util::time::Timer* m_silenceTimer;
    util::time::DurationType m_lastData {};
};

} // namespace velorin::dadozarev
