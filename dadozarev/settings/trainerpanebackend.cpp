/*
 * Exposes the rider's trainer settings as properties, each read from a fresh snapshot of the saved
 * profile. Most setters go through change(), which compares, stores a changed copy and then emits.
 * The gradient limits and the elevation correction have their own setters, the former because they
 * are compared as displayed, the latter because it also clears the ride-time estimates. The
 * airbrake indicator bypasses the profile and uses the settings object. The account handler and
 * the settings must be non-null; the estimator may be null.
 */
#include "dadozarev/settings/trainerpanebackend.h"

#include "core/numbertext.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/ridersimulationsettings.h"
#include "importer/rideetaestimator.h"
#include "services/velorinaccounthandler.h"

namespace velorin::dadozarev {

using config::UserSimulationSettings;

namespace {

// A gradient limit as the pane's whole-percent slider shows it, cut toward zero; the value
// comes from the settings file, so it may be anything.
int wholePercent(double percent)
{
    // 7.9 becomes 7 and -7.9 becomes -7; a value that yields no int becomes 0.
    return util::wholeNumber<int>(percent).value_or(0);
}

} // namespace

TrainerPaneBackend::TrainerPaneBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this,
            &TrainerPaneBackend::refreshAll);
    connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoggedOut, this,
            &TrainerPaneBackend::refreshAll);
}

UserSimulationSettings TrainerPaneBackend::settings() const
{
    return riderSimulationSettings(*m_services.accountHandler);
}

// Leaves the estimator alone, so a setter whose value enters the ride-time estimates must clear it
// itself, as setPowerForElevationCorrection() does.
void TrainerPaneBackend::store(const UserSimulationSettings& settings)
{
    storeRiderSimulationSettings(*m_services.accountHandler, settings);
}

// Value is deduced from the argument and from both member pointers, so the three types must agree
// exactly; here it is int or bool, for which a plain == is enough. The reader and the builder must
// name the same field, or the test would guard the wrong value.
template <typename Value>
void TrainerPaneBackend::change(Value wanted, Value (UserSimulationSettings::*read)() const,
                                UserSimulationSettings (UserSimulationSettings::*build)(Value) const,
                                void (TrainerPaneBackend::*changed)())
{
    const UserSimulationSettings current = settings();
    if ((current.*read)() == wanted)
        return;
    store((current.*build)(wanted));
    emit(this->*changed)();
}

int TrainerPaneBackend::maxUphill() const
{
    return wholePercent(settings().maximumUphillForSmartTrainer());
}

int TrainerPaneBackend::maxDownhill() const
{
    return wholePercent(settings().maximumDownhillForSmartTrainer());
}

int TrainerPaneBackend::difficultySetting() const
{
    return settings().difficultySetting();
}

int TrainerPaneBackend::derivedErgTargetPower() const
{
    const services::FullUserProfile& profile = m_services.accountHandler->userProfile();
    return profile.isLoggedIn() ? profile.calculatedDefaultTargetPower() : 0;
}

// Lets the page tell a calculated 0 from the 0 that stands for nobody signed in.
bool TrainerPaneBackend::derivedErgTargetPowerValid() const
{
    return m_services.accountHandler->userProfile().isLoggedIn();
}

bool TrainerPaneBackend::useUserSuppliedTargetPower() const
{
    return settings().useUserSuppliedTargetPower();
}

int TrainerPaneBackend::userSuppliedTargetPower() const
{
    return settings().userSuppliedDefaultTargetPower();
}

bool TrainerPaneBackend::tacxNeoRoadFeelEnabled() const
{
    return settings().tacxNeoRoadFeelEnabled();
}

// Follows the account, so refreshAll() announces it again at sign-in and sign-out.
bool TrainerPaneBackend::bikeStudioVisible() const
{
    return m_services.accountHandler->userProfile().fixedPowerAllowed();
}

bool TrainerPaneBackend::wattbikeAirbrakeIndicator() const
{
    return m_services.settings->bikeStudio().wattbikeShowIndicator();
}

int TrainerPaneBackend::powerForElevationCorrection() const
{
    return settings().powerForElevationCorrection();
}

// Compares with the limit as the slider shows it. With 7.5 stored the slider shows 7, and setting
// 7 again changes nothing, so the fraction survives until the rider picks another whole percent.
void TrainerPaneBackend::setMaxUphill(int value)
{
    const UserSimulationSettings current = settings();
    if (wholePercent(current.maximumUphillForSmartTrainer()) == value)
        return;
    store(current.withMaximumUphillForSmartTrainer(value));
    emit maxUphillChanged();
}

// Follows the same rule as setMaxUphill(): a stored fraction is kept while the displayed whole
// percent stays the same.
void TrainerPaneBackend::setMaxDownhill(int value)
{
    const UserSimulationSettings current = settings();
    if (wholePercent(current.maximumDownhillForSmartTrainer()) == value)
        return;
    store(current.withMaximumDownhillForSmartTrainer(value));
    emit maxDownhillChanged();
}

void TrainerPaneBackend::setDifficultySetting(int value)
{
    change(value, &UserSimulationSettings::difficultySetting, &UserSimulationSettings::withDifficultySetting,
           &TrainerPaneBackend::difficultySettingChanged);
}

void TrainerPaneBackend::setUseUserSuppliedTargetPower(bool use)
{
    change(use, &UserSimulationSettings::useUserSuppliedTargetPower, &UserSimulationSettings::withUseUserSuppliedTargetPower,
           &TrainerPaneBackend::useUserSuppliedTargetPowerChanged);
}

// Changes only the watts; whether they are used is the separate flag set by
// setUseUserSuppliedTargetPower().
void TrainerPaneBackend::setUserSuppliedTargetPower(int watts)
{
    change(watts, &UserSimulationSettings::userSuppliedDefaultTargetPower, &UserSimulationSettings::withUserSuppliedDefaultTargetPower,
           &TrainerPaneBackend::userSuppliedTargetPowerChanged);
}

void TrainerPaneBackend::setTacxNeoRoadFeelEnabled(bool enabled)
{
    change(enabled, &UserSimulationSettings::tacxNeoRoadFeelEnabled, &UserSimulationSettings::withTacxNeoRoadFeelEnabled,
           &TrainerPaneBackend::tacxNeoRoadFeelEnabledChanged);
}

// Cannot go through change(), which reads and builds profile settings, so the comparison and the
// write are spelled out here.
void TrainerPaneBackend::setWattbikeAirbrakeIndicator(bool enabled)
{
    if (wattbikeAirbrakeIndicator() == enabled)
        return;
    m_services.settings->bikeStudio().setWattbikeShowIndicator(enabled);
    emit wattbikeAirbrakeIndicatorChanged();
}

void TrainerPaneBackend::setPowerForElevationCorrection(int correctionPercent)
{
    const UserSimulationSettings current = settings();
    if (current.powerForElevationCorrection() == correctionPercent)
        return;
    // Saved and cleared before the signal below, so a listener that asks for estimates on it does
    // not meet those made with the old correction.
    store(current.withPowerForElevationCorrection(correctionPercent));
    // The ride-time estimates ride with the corrected power; the other values here do not
    // enter them.
    if (m_services.estimator)
        m_services.estimator->clear();
    emit powerForElevationCorrectionChanged();
}

// Emits for each property without comparing. derivedErgTargetPowerChanged is emitted only here and
// also covers derivedErgTargetPowerValid, so a new property that depends on the account needs its
// signal added to this list.
void TrainerPaneBackend::refreshAll()
{
    emit maxUphillChanged();
    emit maxDownhillChanged();
    emit difficultySettingChanged();
    emit derivedErgTargetPowerChanged();
    emit useUserSuppliedTargetPowerChanged();
    emit userSuppliedTargetPowerChanged();
    emit tacxNeoRoadFeelEnabledChanged();
    emit bikeStudioVisibleChanged();
    emit wattbikeAirbrakeIndicatorChanged();
    emit powerForElevationCorrectionChanged();
}

} // namespace velorin::dadozarev

#include "moc_trainerpanebackend.cpp"
