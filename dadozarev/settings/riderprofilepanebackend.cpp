/*
 * Serves the rider's weights, FTP choice and slope factor as properties that hold no copy of their
 * own. A getter takes a fresh settings snapshot from the account handler and converts weights to
 * the display unit. A setter converts back where needed, stops if the stored value already
 * matches, and otherwise passes a changed copy to store() before it emits its signal. Sign-in and
 * sign-out lead to refreshAll(), since the values then come from another profile. The account
 * handler must be non-null; the estimator may be null.
 */
#include "dadozarev/settings/riderprofilepanebackend.h"

#include "core/numbertext.h"
#include "dadozarev/common/ridersimulationsettings.h"
#include "importer/rideetaestimator.h"
#include "model/quantityprinter.h"
#include "model/unitconverter.h"
#include "services/velorinaccounthandler.h"

namespace velorin::dadozarev {

using config::UserSimulationSettings;

RiderProfilePaneBackend::RiderProfilePaneBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    // The parameter is also named services, but a name before :: is looked up only among
    // namespaces, types and templates, so this still means the namespace.
    connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this,
            &RiderProfilePaneBackend::refreshAll);
    connect(m_services.accountHandler, &services::VelorinAccountHandler::userLoggedOut, this,
            &RiderProfilePaneBackend::refreshAll);
}

UserSimulationSettings RiderProfilePaneBackend::settings() const
{
    return riderSimulationSettings(*m_services.accountHandler);
}

double RiderProfilePaneBackend::userWeight() const
{
    return UnitConverter::weightToDisplay(settings().userWeight());
}

double RiderProfilePaneBackend::roadBikeWeight() const
{
    return UnitConverter::weightToDisplay(settings().roadBikeWeight());
}

double RiderProfilePaneBackend::gravelBikeWeight() const
{
    return UnitConverter::weightToDisplay(settings().gravelBikeWeight());
}

double RiderProfilePaneBackend::mountainBikeWeight() const
{
    return UnitConverter::weightToDisplay(settings().mountainBikeWeight());
}

double RiderProfilePaneBackend::userWeightMin() const
{
    return UnitConverter::weightToDisplay(UserSimulationSettings::userWeightFloor);
}

double RiderProfilePaneBackend::roadBikeWeightMin() const
{
    return UnitConverter::weightToDisplay(UserSimulationSettings::roadBikeWeightFloor);
}

double RiderProfilePaneBackend::gravelBikeWeightMin() const
{
    return UnitConverter::weightToDisplay(UserSimulationSettings::gravelBikeWeightFloor);
}

double RiderProfilePaneBackend::mountainBikeWeightMin() const
{
    return UnitConverter::weightToDisplay(UserSimulationSettings::mountainBikeWeightFloor);
}

QString RiderProfilePaneBackend::weightUnitSuffix() const
{
    return QStringLiteral(" %1").arg(QuantityPrinter::weightUnitString());
}

int RiderProfilePaneBackend::derivedFtp() const
{
    const services::FullUserProfile& profile = m_services.accountHandler->userProfile();
    return profile.isLoggedIn() ? profile.apiUserProfile().ftp() : 0;
}

// Tells an account FTP of 0 from the 0 that derivedFtp() returns while nobody is signed in.
bool RiderProfilePaneBackend::derivedFtpValid() const
{
    return m_services.accountHandler->userProfile().isLoggedIn();
}

bool RiderProfilePaneBackend::useUserSuppliedFtp() const
{
    return settings().useUserSuppliedFtp();
}

int RiderProfilePaneBackend::userSuppliedFtp() const
{
    return settings().userSuppliedFtp();
}

// A factor of 1.3 gives 2.6 and so step 2. If no int can be made of the product, the result is 0,
// which the label words as no adjustment.
int RiderProfilePaneBackend::pacerSlopeSliderValue() const
{
    // Cut toward zero: a factor between two steps shows as the lower one.
    return util::wholeNumber<int>(settings().pacerSlopePowerFactor() * 2.0).value_or(0);
}

QString RiderProfilePaneBackend::pacerSlopeLabel() const
{
    const int step = pacerSlopeSliderValue();
    if (step == 0)
        return tr("no adjustment");
    if (step == 2)
        return tr("Slope multiplier: %1 time").arg(1);
    // The 'g' format drops trailing zeros: step 3 reads as 1.5 and step 4 as 2.
    return tr("Slope multiplier: %1 times").arg(QString::number(step * 0.5, 'g'));
}

void RiderProfilePaneBackend::setUserWeight(double weight)
{
    setWeight(weight, &UserSimulationSettings::userWeight, &UserSimulationSettings::withUserWeight,
              &RiderProfilePaneBackend::userWeightChanged);
}

void RiderProfilePaneBackend::setRoadBikeWeight(double weight)
{
    setWeight(weight, &UserSimulationSettings::roadBikeWeight, &UserSimulationSettings::withRoadBikeWeight,
              &RiderProfilePaneBackend::roadBikeWeightChanged);
}

void RiderProfilePaneBackend::setGravelBikeWeight(double weight)
{
    setWeight(weight, &UserSimulationSettings::gravelBikeWeight, &UserSimulationSettings::withGravelBikeWeight,
              &RiderProfilePaneBackend::gravelBikeWeightChanged);
}

void RiderProfilePaneBackend::setMountainBikeWeight(double weight)
{
    setWeight(weight, &UserSimulationSettings::mountainBikeWeight, &UserSimulationSettings::withMountainBikeWeight,
              &RiderProfilePaneBackend::mountainBikeWeightChanged);
}

// Shared body of the four weight setters. The reader, the builder and the signal must all belong
// to the same weight, or the comparison would guard one field while another is written.
void RiderProfilePaneBackend::setWeight(double displayWeight, Reader read, Builder build,
                                        void (RiderProfilePaneBackend::*changed)())
{
    const double kilograms = UnitConverter::weightFromDisplay(displayWeight);
    const UserSimulationSettings current = settings();
    // The reader returns the stored kilograms, so the comparison has to follow the conversion. An
    // unchanged weight leaves the estimates alone.
    if (sameRiderValue(kilograms, (current.*read)()))
        return;
    store((current.*build)(kilograms));
    emit(this->*changed)();
}

void RiderProfilePaneBackend::setUseUserSuppliedFtp(bool use)
{
    const UserSimulationSettings current = settings();
    if (current.useUserSuppliedFtp() == use)
        return;
    store(current.withUseUserSuppliedFtp(use));
    emit useUserSuppliedFtpChanged();
}

// Independent of the flag: the number can be changed while useUserSuppliedFtp is false, and
// changing it does not turn the flag on.
void RiderProfilePaneBackend::setUserSuppliedFtp(int ftp)
{
    const UserSimulationSettings current = settings();
    if (current.userSuppliedFtp() == ftp)
        return;
    store(current.withUserSuppliedFtp(ftp));
    emit userSuppliedFtpChanged();
}

// Inverse of pacerSlopeSliderValue(): position 3 stores 1.5. The comparison is made on factors,
// not on slider positions.
void RiderProfilePaneBackend::setPacerSlopeSliderValue(int sliderValue)
{
    const double factor = sliderValue * 0.5;
    const UserSimulationSettings current = settings();
    if (sameRiderValue(factor, current.pacerSlopePowerFactor()))
        return;
    store(current.withPacerSlopePowerFactor(factor));
    emit pacerSlopeSliderValueChanged();
}

// Each setter here saves through this and emits only after it returns, so a page that re-reads on
// the signal finds the new value and no estimates from the old one.
void RiderProfilePaneBackend::store(const UserSimulationSettings& settings)
{
    storeRiderSimulationSettings(*m_services.accountHandler, settings);
    // Estimates made with the old weights or FTP would mislead the catalogue.
    if (m_services.estimator)
        m_services.estimator->clear();
}

// The stored kilograms stay as they are and only the displayed numbers change. unitChanged covers
// the four minimums and the suffix; FTP and slope involve no unit conversion and are left out.
void RiderProfilePaneBackend::refreshUnitDependent()
{
    emit userWeightChanged();
    emit roadBikeWeightChanged();
    emit gravelBikeWeightChanged();
    emit mountainBikeWeightChanged();
    emit unitChanged();
}

// Emits without comparing, since no earlier values are kept here to compare with.
// derivedFtpChanged is emitted nowhere else and also covers derivedFtpValid.
void RiderProfilePaneBackend::refreshAll()
{
    emit userWeightChanged();
    emit roadBikeWeightChanged();
    emit gravelBikeWeightChanged();
    emit mountainBikeWeightChanged();
    emit derivedFtpChanged();
    emit useUserSuppliedFtpChanged();
    emit userSuppliedFtpChanged();
    emit pacerSlopeSliderValueChanged();
    emit unitChanged();
}

} // namespace velorin::dadozarev

#include "moc_riderprofilepanebackend.cpp"
