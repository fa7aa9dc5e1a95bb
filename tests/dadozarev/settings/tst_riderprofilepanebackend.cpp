/*
 * Checks how the backend turns a rider's stored simulation settings into displayed values and
 * back, in metric and imperial units. init() stores one rider with default settings and builds the
 * backend on the home's services; the tests then write through setters or properties and read the
 * stored settings from the home. A change announces its property, is stored, and later makes the
 * estimator send cleared(), which the tests count as the sign of a save. That last signal arrives
 * through the event loop, so a test has to run the loop before it counts.
 */
#include "dadozarev/settings/riderprofilepanebackend.h"
#include "model/unitconverter.h"
#include "tests/support/panehome.h"
#include "tests/support/signalorder.h"
#include "tests/support/unithome.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using velorin::config::UserSimulationSettings;
using velorin::dadozarev::RiderProfilePaneBackend;
using velorin::test::PaneHome;
using velorin::test::SignalOrder;

namespace {

// The saved e-mail of the stored rider. With an empty one in its place the backend treats nobody
// as signed in, whatever the account part holds.
const QString riderEmail = QStringLiteral("rider@example.org");

using FieldReader = std::function<QVariant(const UserSimulationSettings&)>;

} // namespace

// Lets a FieldReader travel in a test data column. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace and ahead of the first use of the type in addColumn() or
// QFETCH.
Q_DECLARE_METATYPE(FieldReader)

class RiderProfilePaneBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imperialWeightsAreStoredInKilograms();
    void minimumsAndSuffixFollowTheUnitSystem_data();
    void minimumsAndSuffixFollowTheUnitSystem();
    void equalWritesSaveNothing_data();
    void equalWritesSaveNothing();
    void eachChangeIsStoredAndClearsTheEstimates_data();
    void eachChangeIsStoredAndClearsTheEstimates();
    void overrideToggledTwiceSavesFourTimes();
    void slopeLabels_data();
    void slopeLabels();
    void derivedFtpOnlyForASignedInRider();
    void refreshesAnnounceInTheirOrder();

private:
    // Declared ahead of the backend so that it is destroyed after it; the backend works on the
    // services of this home.
    std::unique_ptr<PaneHome> m_home;
    std::unique_ptr<RiderProfilePaneBackend> m_backend;
};

void RiderProfilePaneBackendTest::init()
{
    m_home = std::make_unique<PaneHome>();
    QVERIFY(m_home->isValid());
    velorin::test::storeUnitSystem(false);
    // No simulation settings are passed, so the rider has the defaults. The equal-write test
    // relies on that when it compares the stored settings with a default-constructed object.
    m_home->putRider(PaneHome::accountOf(42, 250), riderEmail);
    m_backend = std::make_unique<RiderProfilePaneBackend>(m_home->services());
}

void RiderProfilePaneBackendTest::cleanup()
{
    m_backend.reset();
    m_home.reset();
    // The unit system belongs to the converter class, not to the home, so a test that chose pounds
    // would otherwise leave them to the next one.
    UnitConverter::resetUnitSystem();
}


// The setters take the displayed unit and the store holds kilograms: 165.3466965 lbs divided by
// 2.20462262 is 75 kg.
void RiderProfilePaneBackendTest::imperialWeightsAreStoredInKilograms()
{
    velorin::test::storeUnitSystem(true);
    m_backend->setUserWeight(165.3466965);
    QVERIFY(qAbs(m_home->storedSimulationSettings().userWeight() - 75.0) < 1e-6);
    m_backend->setRoadBikeWeight(22.0);
    // 22 lbs become about 9.979 kg. The narrow tolerance shows that the stored value is not
    // rounded, which is why reading it back gives 22 lbs again.
    QVERIFY(qAbs(m_home->storedSimulationSettings().roadBikeWeight() - 22.0 / 2.20462262) < 1e-9);
    QVERIFY(qAbs(m_backend->roadBikeWeight() - 22.0) < 1e-9);
}

void RiderProfilePaneBackendTest::minimumsAndSuffixFollowTheUnitSystem_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("rider");
    QTest::addColumn<double>("road");
    QTest::addColumn<double>("gravel");
    QTest::addColumn<double>("mountain");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("userWeight");

    QTest::newRow("metric") << false << 45.0 << 6.8 << 7.5 << 7.5 << " kg" << 75.0;
    // The pound values are the kilogram ones times 2.20462262, to three decimals: 45 gives 99.208,
    // 6.8 gives 14.991, 7.5 gives 16.535 and 75 gives 165.347.
    QTest::newRow("imperial") << true << 99.208 << 14.991 << 16.535 << 16.535 << " lbs" << 165.347;
}

void RiderProfilePaneBackendTest::minimumsAndSuffixFollowTheUnitSystem()
{
    QFETCH(bool, imperial);
    // The unit changes after the backend was built, so its getters must ask for it when called.
    velorin::test::storeUnitSystem(imperial);
    QFETCH(double, rider);
    QFETCH(double, road);
    QFETCH(double, gravel);
    QFETCH(double, mountain);
    QFETCH(double, userWeight);
    // Scaling by 1000 and rounding compares three decimals: 99.20802 and the 99.208 of the table
    // both become 99208.
    QCOMPARE(qRound(m_backend->userWeightMin() * 1000), qRound(rider * 1000));
    QCOMPARE(qRound(m_backend->roadBikeWeightMin() * 1000), qRound(road * 1000));
    QCOMPARE(qRound(m_backend->gravelBikeWeightMin() * 1000), qRound(gravel * 1000));
    QCOMPARE(qRound(m_backend->mountainBikeWeightMin() * 1000), qRound(mountain * 1000));
    QCOMPARE(qRound(m_backend->userWeight() * 1000), qRound(userWeight * 1000));
    // QTEST fetches the expected column by its name, so "suffix" has no QFETCH above.
    QTEST(m_backend->weightUnitSuffix(), "suffix");
    // Hidden in both unit systems, although its minimum can be read and its weight can be written.
    QVERIFY(!m_backend->mountainBikeWeightVisible());
}

void RiderProfilePaneBackendTest::equalWritesSaveNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // Within the relative tolerance of the stored 75 kg.
    QTest::newRow("rider weight") << QByteArray("userWeight") << QVariant(75.0 * (1.0 + 1e-14));
    // This value and those in the rows below are the defaults of UserSimulationSettings. If a
    // default changes, its row must follow, or the write becomes a real change.
    QTest::newRow("road bike") << QByteArray("roadBikeWeight") << QVariant(8.0);
    QTest::newRow("own FTP") << QByteArray("userSuppliedFtp") << QVariant(220);
    QTest::newRow("override") << QByteArray("useUserSuppliedFtp") << QVariant(false);
    QTest::newRow("slope") << QByteArray("pacerSlopeSliderValue") << QVariant(0);
}

void RiderProfilePaneBackendTest::equalWritesSaveNothing()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QSignalSpy cleared(&m_home->estimator, &velorin::util::RideEtaEstimator::cleared);
    SignalOrder announced(m_backend.get());

    QVERIFY(m_backend->setProperty(property, value));
    // The clearing comes through the event loop, so a count of 0 means something only after the
    // pending events have run.
    QCoreApplication::processEvents();
    QVERIFY(announced.take().isEmpty());
    QCOMPARE(cleared.count(), 0);
    // Comparing the whole object shows that no other field moved either.
    QCOMPARE(m_home->storedSimulationSettings(), UserSimulationSettings());
}

void RiderProfilePaneBackendTest::eachChangeIsStoredAndClearsTheEstimates_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("signal");
    // Each row brings the function that picks its field out of the stored settings, so one test
    // body serves fields of different types.
    QTest::addColumn<FieldReader>("field");
    QTest::addColumn<QVariant>("stored");

    // init() chose metric units, so the weights written in these rows are stored unchanged.
    QTest::newRow("rider weight") << QByteArray("userWeight") << QVariant(68.5) << "userWeightChanged"
                                  << FieldReader([](const UserSimulationSettings& s) { return s.userWeight(); })
                                  << QVariant(68.5);
    QTest::newRow("road bike") << QByteArray("roadBikeWeight") << QVariant(7.2) << "roadBikeWeightChanged"
                               << FieldReader([](const UserSimulationSettings& s) { return s.roadBikeWeight(); })
                               << QVariant(7.2);
    QTest::newRow("gravel bike") << QByteArray("gravelBikeWeight") << QVariant(10.5) << "gravelBikeWeightChanged"
                                 << FieldReader([](const UserSimulationSettings& s) { return s.gravelBikeWeight(); })
                                 << QVariant(10.5);
    QTest::newRow("mountain bike") << QByteArray("mountainBikeWeight") << QVariant(13.0) << "mountainBikeWeightChanged"
                                   << FieldReader([](const UserSimulationSettings& s) { return s.mountainBikeWeight(); })
                                   << QVariant(13.0);
    QTest::newRow("override") << QByteArray("useUserSuppliedFtp") << QVariant(true) << "useUserSuppliedFtpChanged"
                              << FieldReader([](const UserSimulationSettings& s) { return s.useUserSuppliedFtp(); })
                              << QVariant(true);
    QTest::newRow("own FTP") << QByteArray("userSuppliedFtp") << QVariant(265) << "userSuppliedFtpChanged"
                             << FieldReader([](const UserSimulationSettings& s) { return s.userSuppliedFtp(); })
                             << QVariant(265);
    // One slider step is half a unit of the factor, so 3 is stored as 1.5.
    QTest::newRow("slope") << QByteArray("pacerSlopeSliderValue") << QVariant(3) << "pacerSlopeSliderValueChanged"
                           << FieldReader([](const UserSimulationSettings& s) { return s.pacerSlopePowerFactor(); })
                           << QVariant(1.5);
}

void RiderProfilePaneBackendTest::eachChangeIsStoredAndClearsTheEstimates()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(FieldReader, field);
    QSignalSpy cleared(&m_home->estimator, &velorin::util::RideEtaEstimator::cleared);
    SignalOrder announced(m_backend.get());

    QVERIFY(m_backend->setProperty(property, value));
    // The joined text equals one signal name only if exactly one signal came; a second would add a
    // comma and its own name.
    QTEST(announced.take().join(QLatin1Char(',')), "signal");
    // wait() counts only signals that arrive while it runs. The estimates therefore have to be
    // cleared after the setter has returned, not within it.
    QVERIFY(cleared.wait(1000));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(m_backend->property(property), value);
    QTEST(field(m_home->storedSimulationSettings()), "stored");
    // The account part stays as the service gave it.
    QCOMPARE(m_home->account.handler().userProfile().userId(), 42);
}

// Toggling back to the old value is a change like any other: two rounds of two writes make four
// savings. Running the events after each write gives each its own clearing and lets the stored
// flag be checked before the next write.
void RiderProfilePaneBackendTest::overrideToggledTwiceSavesFourTimes()
{
    QSignalSpy cleared(&m_home->estimator, &velorin::util::RideEtaEstimator::cleared);
    for (int round = 0; round < 2; ++round) {
        m_backend->setUseUserSuppliedFtp(true);
        QCoreApplication::processEvents();
        QVERIFY(m_home->storedSimulationSettings().useUserSuppliedFtp());
        m_backend->setUseUserSuppliedFtp(false);
        QCoreApplication::processEvents();
        QVERIFY(!m_home->storedSimulationSettings().useUserSuppliedFtp());
    }
    QCOMPARE(cleared.count(), 4);
}

void RiderProfilePaneBackendTest::slopeLabels_data()
{
    QTest::addColumn<double>("storedFactor");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("label");

    // The factor 0 has a text of its own instead of "0 times".
    QTest::newRow("0") << 0.0 << 0 << "no adjustment";
    QTest::newRow("1") << 0.5 << 1 << "Slope multiplier: 0.5 times";
    // Only the factor 1, at slider value 2, takes the singular "time".
    QTest::newRow("2 is singular") << 1.0 << 2 << "Slope multiplier: 1 time";
    QTest::newRow("5") << 2.5 << 5 << "Slope multiplier: 2.5 times";
    QTest::newRow("10") << 5.0 << 10 << "Slope multiplier: 5 times";
    // 0.75 divided by 0.5 is 1.5, which is cut to step 1. The label follows that step and shows
    // 0.5, not the stored 0.75.
    QTest::newRow("off the grid shows the lower step") << 0.75 << 1 << "Slope multiplier: 0.5 times";
}

void RiderProfilePaneBackendTest::slopeLabels()
{
    QFETCH(double, storedFactor);
    // Replaces the rider under a living backend, so the slider value and the label must come from
    // the present settings.
    m_home->putRider(PaneHome::accountOf(42, 250), riderEmail,
                     UserSimulationSettings().withPacerSlopePowerFactor(storedFactor));
    QTEST(m_backend->pacerSlopeSliderValue(), "sliderValue");
    QTEST(m_backend->pacerSlopeLabel(), "label");
}

void RiderProfilePaneBackendTest::derivedFtpOnlyForASignedInRider()
{
    // 250 is the FTP given to accountOf() for this rider.
    QCOMPARE(m_backend->derivedFtp(), 250);
    QVERIFY(m_backend->derivedFtpValid());

    // The account part holds an FTP, but without a saved e-mail nobody is signed in.
    m_home->putRider(PaneHome::accountOf(42, 250), QString());
    // 0 is what the backend returns when there is no derived FTP; derivedFtpValid() tells it apart
    // from a real value.
    QCOMPARE(m_backend->derivedFtp(), 0);
    QVERIFY(!m_backend->derivedFtpValid());

    // The rider's own FTP is no derived one.
    m_home->putRider(PaneHome::accountOf(42, 250), riderEmail, UserSimulationSettings().withUseUserSuppliedFtp(true));
    QCOMPARE(m_backend->derivedFtp(), 250);
}

void RiderProfilePaneBackendTest::refreshesAnnounceInTheirOrder()
{
    SignalOrder announced(m_backend.get());
    m_backend->refreshAll();
    // All nine go out although nothing has changed, with the unit last, after the weights that are
    // shown in it.
    QCOMPARE(announced.take(), QStringList({"userWeightChanged", "roadBikeWeightChanged", "gravelBikeWeightChanged",
                                          "mountainBikeWeightChanged", "derivedFtpChanged", "useUserSuppliedFtpChanged",
                                          "userSuppliedFtpChanged", "pacerSlopeSliderValueChanged", "unitChanged"}));
    // Only the weights and the unit are announced; FTP and slope do not depend on the unit system.
    // take() has emptied the record, so the second list starts afresh.
    m_backend->refreshUnitDependent();
    QCOMPARE(announced.take(), QStringList({"userWeightChanged", "roadBikeWeightChanged", "gravelBikeWeightChanged",
                                          "mountainBikeWeightChanged", "unitChanged"}));

    // A completed sign-in shows the new rider's values.
    QVERIFY(m_home->account.signIn(7));
    // Nine is the size of the refreshAll() list above; only the count is compared here.
    QCOMPARE(announced.take().size(), 9);
}

// The backend is tested without any window, so a QCoreApplication will do.
QTEST_GUILESS_MAIN(RiderProfilePaneBackendTest)
#include "tst_riderprofilepanebackend.moc"
