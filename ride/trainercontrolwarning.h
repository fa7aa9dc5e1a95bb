#pragma once

#include "core/clock.h"

#include <QObject>

namespace velorin::ride {

class Actuators;
class RiderMessages;

// Tells the rider when the trainer refuses resistance commands: at once and every minute
// while the problem lasts, worded after the trainer's mode; and once more when it works
// again after such a warning.
class TrainerControlWarning : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t repeatMs = 60000;

    TrainerControlWarning(RiderMessages& messages, const Actuators& actuators, QObject* parent = nullptr,
                          const util::time::Clock& clock = util::time::currentClock());

    bool isRepeating() const { return m_repeat->isActive(); }

public slots:
    void onTrainerControlProblemChanged(bool problem);
    void showWarning();

private:
    RiderMessages& m_messages;
    const Actuators& m_actuators;
    util::time::Timer* m_repeat;
};

} // namespace velorin::ride
