#pragma once

#include <QObject>

namespace velorin::ride {

class Actuators;

// The keys the ride scene passes on: pacer commands as signals, the trainer's mode and
// target power on the actuators. The actuators take a target power only in ERG mode, so Up
// and Down do nothing in SIM mode.
class RideViewKeys : public QObject {
    Q_OBJECT

public:
    static constexpr int targetPowerStep = 5;

    explicit RideViewKeys(Actuators& actuators, QObject* parent = nullptr);

public slots:
    // Keys without a meaning here are ignored.
    void handleKey(Qt::Key key);

signals:
    void coachToggled();
    void increasePacerPower();
    void decreasePacerPower();

private:
    Actuators& m_actuators;
};

} // namespace velorin::ride
