#pragma once

#include "tests/support/manualclock.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace velorin::test {

// The clock of the QML animations, Timers and transitions, driven by hand together with a
// ManualClock: advance(ms) moves both in steps of at most a frame (16 ms), so a page's
// five-second Timer, a 500 ms fade and a backend's clock-seam timer all run in milliseconds and
// in the order they fall due. Installed while it exists.
//
// A QML Timer follows an animation driver only while some animation runs; the clock keeps one
// of its own running for that. The window's render loop must be the basic one
// (QSG_RENDER_LOOP=basic, which the page harness sets), or a window shown later installs its
// own driver over this one.
class ManualAnimationClock : public QAnimationDriver {
public:
    static constexpr qint64 frameMs = 16;

    explicit ManualAnimationClock(ManualClock& clock, QObject* parent = nullptr);
    ~ManualAnimationClock() override;

    qint64 elapsed() const override { return m_elapsed; }
    ManualClock& clock() { return m_clock; }

    // Moves both clocks forward by that many milliseconds, firing what falls due, and
    // delivers the events the QML Timers post when they fire.
    void advance(qint64 milliseconds);
    using QAnimationDriver::advance;

private:
    ManualClock& m_clock;
    qint64 m_elapsed = 0;
    QVariantAnimation m_keepAlive;
};

} // namespace velorin::test
