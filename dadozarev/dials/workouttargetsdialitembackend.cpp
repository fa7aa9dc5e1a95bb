/*
 * Turns the effort a workout player asks for into the dial's texts and grades how far the rider's
 * cadence strays from it. A new player or a changed effort runs updateTarget() and then
 * updateCadenceWarning(), which needs the fresh m_target; a new cadence runs just the latter.
 */
#include "dadozarev/dials/workouttargetsdialitembackend.h"

#include "dadozarev/ridescreen/workoutplayerlink.h"

#include <cmath>

namespace velorin::dadozarev {

namespace {

using model::quantities::Quantity;

constexpr double cadenceDeviationWarning = 0.1;
constexpr double cadenceDeviationAlarm = 0.15;

} // namespace

WorkoutTargetsDialItemBackend::WorkoutTargetsDialItemBackend(QObject* parent)
    : DialBackend(parent)
{
}

void WorkoutTargetsDialItemBackend::setWorkoutPlayer(ride::WorkoutPlayer* player)
{
    if (!replaceWorkoutPlayer(m_player, player, this))
        return;
    if (m_player) {
        connect(m_player, &ride::WorkoutPlayer::targetEffortChanged, this, [this] {
            updateTarget();
            updateCadenceWarning();
        });
        updateTarget();
        updateCadenceWarning();
    }
    emit workoutPlayerChanged(m_player);
}

void WorkoutTargetsDialItemBackend::setCadence(double cadence)
{
    m_cadence = cadence;
    emit cadenceChanged(m_cadence);
    updateCadenceWarning();
}

void WorkoutTargetsDialItemBackend::updateTarget()
{
    m_target = m_player->targetEffort();
    const double watts = m_target.isSlope ? 0.0 : m_target.value;
    const int cadence = m_target.cadence < 1 ? 0 : m_target.cadence;
    // qFuzzyCompare is of no use against 0, which a slope target gives, so both sides are moved up
    // by 1.
    if (!qFuzzyCompare(watts + 1.0, m_targetWatts + 1.0) || cadence != m_targetCadence) {
        m_targetWatts = watts;
        m_targetCadence = cadence;
        emit targetWattsChanged();
    }

    if (m_target.isSlope) {
        // The quantity goes first: setting it puts its abbreviation in the name, which the next
        // line replaces, and the value's texts are made with the quantity set by then.
        setPrimaryQuantity(Quantity::Grade);
        setPrimaryName(tr("FREE RIDE"));
    } else {
        setPrimaryQuantity(Quantity::Power);
        setPrimaryName(tr("TARGET"));
    }
    setPrimaryValue(m_target.value);

    if (m_target.cadence > 0) {
        setSecondaryQuantity(Quantity::Cadence);
        setSecondaryValue(m_target.cadence);
    } else {
        setSecondaryUnit(QString());
        setSecondaryValueString(tr("FREE"));
    }
}

void WorkoutTargetsDialItemBackend::updateCadenceWarning()
{
    int warning = 0;
    const int target = m_target.cadence;
    if (target > 0 && m_cadence > 0.0) {
        // Relative to the target: at 80 rpm, 70 is 0.125 off and gives 1, 66 is 0.175 off and
        // gives 2. A cadence of 0 gives no warning.
        const double deviation = std::abs(target - m_cadence) / target;
        if (deviation > cadenceDeviationAlarm)
            warning = 2;
        else if (deviation > cadenceDeviationWarning)
            warning = 1;
    }
    if (warning != m_cadenceWarning) {
        m_cadenceWarning = warning;
        emit cadenceWarningChanged(m_cadenceWarning);
    }
}

} // namespace velorin::dadozarev

#include "moc_workouttargetsdialitembackend.cpp"
