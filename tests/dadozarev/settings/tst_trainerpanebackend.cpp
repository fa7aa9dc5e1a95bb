/*
 * Drives the trainer pane's backend against a PaneHome, which supplies the account, the stored
 * settings and the ride time estimator. Tests put a rider with chosen settings into the home and
 * read the result through the backend, or change a value at the backend and look for it in the
 * stored profile. SignalOrder records which change signals the backend emits, and in which order;
 * taking the record empties it, so each check sees just what came since the last one. The backend
 * is built once per test row and must follow later changes of rider.
 */
#include "dadozarev/settings/trainerpanebackend.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/panehome.h"
#include "tests/support/signalorder.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::config::UserSimulationSettings;
using velorin::dadozarev::TrainerPaneBackend;
using velorin::services::VelorinAccountHandler;
using velorin::test::PaneHome;
using velorin::test::SignalOrder;

namespace {

const QString riderEmail = QStringLiteral("rider@example.org");

} // namespace

class TrainerPaneBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gradientLimitsReadTruncated_data();
    void gradientLimitsReadTruncated();
    void ergTargetOnTheFiveWattGrid_data();
    void ergTargetOnTheFiveWattGrid();
    void changesAreStoredAndOnlyElevationCorrectionClearsEstimates_data();
    void changesAreStoredAndOnlyElevationCorrectionClearsEstimates();
    void bikeStudio();
    void refreshAnnouncesEveryValueInOrder();

private:
    std::unique_ptr<PaneHome> m_home;
    std::unique_ptr<TrainerPaneBackend> m_backend;
};

// Runs before each row, so settings stored by one row don't reach the next. The rider has an FTP
// of 250 W, and tests needing another rider call putRider again on the same home.
void TrainerPaneBackendTest::init()
{
    m_home = std::make_unique<PaneHome>();
    QVERIFY(m_home->isValid());
    m_home->putRider(PaneHome::accountOf(42, 250), riderEmail);
    m_backend = std::make_unique<TrainerPaneBackend>(m_home->services());
}

void TrainerPaneBackendTest::cleanup()
{
    // The backend was built from the home's services, so it goes first and never outlives them.
    m_backend.reset();
    m_home.reset();
}


void TrainerPaneBackendTest::gradientLimitsReadTruncated_data()
{
    QTest::addColumn<double>("uphill");
    QTest::addColumn<double>("downhill");
    QTest::addColumn<int>("uphillRead");
    QTest::addColumn<int>("downhillRead");

    QTest::newRow("defaults") << 25.0 << -25.0 << 25 << -25;
    // Truncation goes toward zero on both sides: 24.7 reads as 24, and -12.9 reads as -12, where
    // rounding down would give -13.
    QTest::newRow("fractions toward zero") << 24.7 << -12.9 << 24 << -12;
}

void TrainerPaneBackendTest::gradientLimitsReadTruncated()
{
    QFETCH(double, uphill);
    QFETCH(double, downhill);
    QFETCH(int, uphillRead);
    QFETCH(int, downhillRead);
    const UserSimulationSettings stored
        = UserSimulationSettings().withMaximumUphillForSmartTrainer(uphill).withMaximumDownhillForSmartTrainer(downhill);
    // The backend already exists here, so the reads below also show that it takes the limits from
    // the current profile and not from one kept since its construction.
    m_home->putRider(PaneHome::accountOf(42, 250), riderEmail, stored);
    QCOMPARE(m_backend->maxUphill(), uphillRead);
    QCOMPARE(m_backend->maxDownhill(), downhillRead);

    // What the slider shows is no change: the stored fraction stays.
    SignalOrder announced(m_backend.get());
    // The setter has to compare with the truncated value. With 24.7 stored the slider shows 24;
    // comparing 24 with 24.7 would count as a change and overwrite the fraction.
    m_backend->setMaxUphill(uphillRead);
    m_backend->setMaxDownhill(downhillRead);
    QVERIFY(announced.take().isEmpty());
    QCOMPARE(m_home->storedSimulationSettings().maximumUphillForSmartTrainer(), uphill);
    QCOMPARE(m_home->storedSimulationSettings().maximumDownhillForSmartTrainer(), downhill);
}

void TrainerPaneBackendTest::ergTargetOnTheFiveWattGrid_data()
{
    QTest::addColumn<int>("ftp");
    QTest::addColumn<bool>("ownFtp");
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("valid");

    // The target is 80 % of the FTP, rounded to the nearest 5 W. For 263 W that is 210.4 W, or
    // 42.08 fives, so 42 fives and 210 W; for 259 W it is 207.2 W, so 41 fives and 205 W.
    QTest::newRow("250 W") << 250 << false << riderEmail << 200 << true;
    QTest::newRow("263 W rounds down") << 263 << false << riderEmail << 210 << true;
    QTest::newRow("259 W rounds down") << 259 << false << riderEmail << 205 << true;
    // The half step of the grid lies between 259 W (41.44 fives) and 260 W (41.6 fives).
    QTest::newRow("rider's own 260 W rounds up") << 260 << true << riderEmail << 210 << true;
    // The account still carries 250 W in this row, yet the target is 0 and marked as not valid.
    QTest::newRow("nobody signed in") << 250 << false << QString() << 0 << false;
}

void TrainerPaneBackendTest::ergTargetOnTheFiveWattGrid()
{
    QFETCH(int, ftp);
    QFETCH(bool, ownFtp);
    QFETCH(QString, email);
    const UserSimulationSettings simulation = UserSimulationSettings().withUseUserSuppliedFtp(ownFtp).withUserSuppliedFtp(ftp);
    // When the rider's own FTP counts, the account gets 100 W instead. That would lead to 80 W, so
    // the expected 210 W can come only from the rider's 260 W.
    m_home->putRider(PaneHome::accountOf(42, ownFtp ? 100 : ftp), email, simulation);
    QTEST(m_backend->derivedErgTargetPower(), "target");
    QTEST(m_backend->derivedErgTargetPowerValid(), "valid");
}

void TrainerPaneBackendTest::changesAreStoredAndOnlyElevationCorrectionClearsEstimates_data()
{
    // The property goes by name, and the expected signal is that name with "Changed" added, as in
    // maxUphill and maxUphillChanged. Each value must differ from what the fresh rider has, or the
    // setter announces nothing and the row fails.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("clearsEstimates");

    QTest::newRow("uphill") << QByteArray("maxUphill") << QVariant(12) << false;
    QTest::newRow("downhill") << QByteArray("maxDownhill") << QVariant(-8) << false;
    QTest::newRow("difficulty") << QByteArray("difficultySetting") << QVariant(60) << false;
    QTest::newRow("own target on") << QByteArray("useUserSuppliedTargetPower") << QVariant(true) << false;
    QTest::newRow("own target") << QByteArray("userSuppliedTargetPower") << QVariant(185) << false;
    QTest::newRow("road feel") << QByteArray("tacxNeoRoadFeelEnabled") << QVariant(false) << false;
    QTest::newRow("elevation correction") << QByteArray("powerForElevationCorrection") << QVariant(7) << true;
}

void TrainerPaneBackendTest::changesAreStoredAndOnlyElevationCorrectionClearsEstimates()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, clearsEstimates);
    QSignalSpy cleared(&m_home->estimator, &velorin::util::RideEtaEstimator::cleared);
    SignalOrder announced(m_backend.get());

    QVERIFY(m_backend->setProperty(property, value));
    // The whole list is compared, so a setter that also announced a second property would fail
    // here.
    QCOMPARE(announced.take(), QStringList{QString::fromLatin1(property + "Changed")});
    // Queued calls run before the count, so a late clearing of the estimates is seen in the rows
    // that expect none as well.
    QCoreApplication::processEvents();
    QCOMPARE(cleared.count(), clearsEstimates ? 1 : 0);
    QCOMPARE(m_backend->property(property), value);

    // A handler that reads the profile from the disk sees the change.
    VelorinAccountHandler fresh(m_home->account.client(), m_home->account.profiles(), m_home->account.settings(), {},
                                nullptr, m_home->clock);
    // A copy of the services with just the account handler exchanged. The handler is declared
    // before the second backend and therefore outlives it.
    velorin::dadozarev::BackendServices services = m_home->services();
    services.accountHandler = &fresh;
    TrainerPaneBackend fromDisk(services);
    QCOMPARE(fromDisk.property(property), value);

    // The same value again is no change.
    QVERIFY(m_backend->setProperty(property, value));
    QVERIFY(announced.take().isEmpty());
}

void TrainerPaneBackendTest::bikeStudio()
{
    QVERIFY(!m_backend->bikeStudioVisible());
    // Without the permission the indicator still reads and writes.
    SignalOrder announced(m_backend.get());
    // The second call repeats the value, so two calls must lead to one announcement.
    m_backend->setWattbikeAirbrakeIndicator(true);
    m_backend->setWattbikeAirbrakeIndicator(true);
    QCOMPARE(announced.take(), QStringList{"wattbikeAirbrakeIndicatorChanged"});
    QVERIFY(m_backend->wattbikeAirbrakeIndicator());
    // The indicator is looked up directly in QSettings, under its own key, and not in the rider's
    // simulation settings.
    QVERIFY(QSettings().value(QStringLiteral("bikeStudio/wattbikeShowIndicator")).toBool());

    // The last argument grants the permission. The same backend then shows the studio without
    // being rebuilt.
    m_home->putRider(PaneHome::accountOf(42, 250, true), riderEmail);
    QVERIFY(m_backend->bikeStudioVisible());
}

void TrainerPaneBackendTest::refreshAnnouncesEveryValueInOrder()
{
    SignalOrder announced(m_backend.get());
    const QStringList order{"maxUphillChanged",
                            "maxDownhillChanged",
                            "difficultySettingChanged",
                            "derivedErgTargetPowerChanged",
                            "useUserSuppliedTargetPowerChanged",
                            "userSuppliedTargetPowerChanged",
                            "tacxNeoRoadFeelEnabledChanged",
                            "bikeStudioVisibleChanged",
                            "wattbikeAirbrakeIndicatorChanged",
                            "powerForElevationCorrectionChanged"};
    // The order is part of what is tested: a signal added to or moved within refreshAll needs the
    // same change in this list.
    m_backend->refreshAll();
    QCOMPARE(announced.take(), order);
    // A sign-in has to lead to exactly one full refresh. Two refreshes would give the list twice
    // and fail the comparison.
    QVERIFY(m_home->account.signIn(7));
    QCOMPARE(announced.take(), order);
}

QTEST_GUILESS_MAIN(TrainerPaneBackendTest)
#include "tst_trainerpanebackend.moc"
