/*
 * Checks what the pane shows and announces for the sensor groups in the settings store: labels,
 * power texts, warnings about failing sensors, selection, deletion and the ANT channel group. The
 * helpers write groups and failure counts straight to the store behind the pane, and the pane has
 * to pick them up when asked. init() signs a rider in and connects the recorders that append to
 * m_signals, the one list in which the order of the pane's and the account handler's signals can
 * be compared. What the pane shows also depends on whether the rider may use fixed-power groups,
 * which signIn() switches.
 */
#include "dadozarev/settings/sensorspanebackend.h"

#include "app/translations.h"
#include "core/velorinsettings.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/productinformation.h"
#include "sensors/sensorconfiguration.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/accountfixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::ant::AntSensorType;
using velorin::dadozarev::BackendServices;
using velorin::dadozarev::SensorsPaneBackend;
using velorin::sensor::SensorConfiguration;
using velorin::sensor::SensorConfigurationGroup;
using velorin::sensor::SensorConfigurations;
using velorin::services::ApiUserProfile;
using velorin::services::FullUserProfile;
using velorin::services::SavedUserProfile;

namespace {

// Used to look at the stored selection directly, since the pane shows no name once the selected
// group is gone.
const QString selectionKey = QStringLiteral("Sensor_Configuration/selectedConfiguration");

// Builds a group without storing it. The sensors are keyed by their type, so a list should name
// each type once. By default the group uses setting 1, measured power; the fixed power shows in
// the pane's text with setting 0.
SensorConfigurationGroup makeGroup(const QString& name, std::initializer_list<SensorConfiguration> sensors,
                                   int simulationSetting = 1, int fixedPower = 0)
{
    SensorConfigurations map;
    for (const SensorConfiguration& sensor : sensors)
        map.insert(sensor.sensorType(), sensor);
    SensorConfigurationGroup group(name, map, simulationSetting);
    group.setFixedPower(fixedPower);
    return group;
}

// Bypasses the pane, so storing a group adds nothing to m_signals. Without select the stored
// selection stays as it was, which lets a test have a second group that is not the current one.
void store(const SensorConfigurationGroup& group, bool select = false)
{
    velorin::sensor::addNamedSensorConfigurationGroup(group);
    if (select)
        velorin::sensor::saveSelectedConfigurationGroup(group.name());
}

// Sets the failure count directly, in place of the rides that would lead to it.
void setFailedSessions(const QString& address, int count)
{
    QSettings health;
    SensorHealthSettings::setFailedSessions(health, address, count);
}

} // namespace

class SensorsPaneBackendTest : public QObject {
    Q_OBJECT
private slots:
    // The counted texts take their English forms from the program's catalogue, as in the program.
    void initTestCase()
    {
        velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    }
    void init();
    void cleanup();

    void sensorLabels_data();
    void sensorLabels();
    void powerSourceTexts_data();
    void powerSourceTexts();
    void emptyStoreShowsNothingSelected();
    void staleWarningNamesAndRemovesTheFirstOnly();
    void staleWarningKeepsToTheGroupShown();
    void channelGroupChangeAsksForOneRestart();
    void selectingTheSelectedGroupNotifiesNothing();
    void deletingKeepsTheSelectionKey();
    void fixedPowerGroupsNeedThePermission_data();
    void fixedPowerGroupsNeedThePermission();
    void requestsNameTheSelectedGroup();
    void refreshesAnnounceInOrder();

private:
    // The rider, with or without the permission to ride on a fixed power.
    void signIn(bool fixedPowerAllowed);

    // The order of these four is the order of construction: the account is built on the clock, and
    // the pane gets pointers into the account. Destruction runs the other way.
    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    std::unique_ptr<velorin::test::ManualClock> m_clock;
    std::unique_ptr<velorin::test::AccountFixture> m_account;
    std::unique_ptr<SensorsPaneBackend> m_pane;
    // Signals of the pane and of the account handler's sensor profile, in the order sent.
    QStringList m_signals;
};

void SensorsPaneBackendTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_clock = std::make_unique<velorin::test::ManualClock>();
    m_account = std::make_unique<velorin::test::AccountFixture>(velorin::services::SignInHandlerFactory{}, *m_clock);
    QVERIFY(m_account->isValid());
    // Signing in before the pane exists lets it start with a rider who may use fixed-power groups,
    // the case most tests assume.
    signIn(true);
    // The test object, and this list with it, lives through all the tests, so names left by the
    // previous one have to go.
    m_signals.clear();
    // Makes a slot that appends one fixed name. Capturing the bare pointer is enough because the
    // names passed are string literals, which live as long as the program. The slots take no
    // arguments, so they fit signals with any parameters.
    const auto note = [this](const char* name) { return [this, name] { m_signals << QString::fromLatin1(name); }; };
    // Before the pane's own connection: the notification shows ahead of the pane's answer to it.
    connect(&m_account->handler(), &velorin::services::VelorinAccountHandler::userAntProfileChanged, this,
            note("antProfile"));
    // Only the settings and the account handler are filled in; the pane gets the other services as
    // BackendServices leaves them.
    BackendServices services;
    services.settings = &m_account->settings();
    services.accountHandler = &m_account->handler();
    m_pane = std::make_unique<SensorsPaneBackend>(services);
    // These connections end with the pane in cleanup(), so names are not recorded twice in the
    // next test.
    connect(m_pane.get(), &SensorsPaneBackend::configurationsChanged, this, note("configurations"));
    connect(m_pane.get(), &SensorsPaneBackend::currentConfigurationChanged, this, note("current"));
    connect(m_pane.get(), &SensorsPaneBackend::antChannelGroupChanged, this, note("channel"));
    connect(m_pane.get(), &SensorsPaneBackend::antChannelGroupRestartRequired, this, note("restart"));
}

void SensorsPaneBackendTest::cleanup()
{
    // The pane holds pointers to the settings and the handler of the account, so it goes first;
    // the clock outlasts the account that was built on it.
    m_pane.reset();
    m_account.reset();
    m_clock.reset();
    m_environment.reset();
}

void SensorsPaneBackendTest::signIn(bool fixedPowerAllowed)
{
    // Level 0 grants the permission and 1 withholds it. The id and the e-mail stay the same, so
    // the riders of these tests differ in nothing but this level.
    const int accessLevel = fixedPowerAllowed ? 0 : 1;
    m_account->handler().replaceUserProfile(FullUserProfile(
        ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, accessLevel, false, 5, false),
        SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
}

void SensorsPaneBackendTest::sensorLabels_data()
{
    QTest::addColumn<SensorConfiguration>("sensor");
    QTest::addColumn<QString>("label");
    // The expected maker name is looked up as the program does it, so the row does not depend on
    // how the name is spelt.
    const QString tacx = velorin::ant::antVendorName(89);
    // The constructor used decides the kind of sensor: a text address makes a Bluetooth one, a
    // number an ANT+ one.
    QTest::newRow("Bluetooth with name")
        << SensorConfiguration(AntSensorType::HeartRate, QStringLiteral("AA:BB:CC:00:11:22"), QStringLiteral("Strap"))
        << "[BLE] Strap, AA:BB:CC:00:11:22";
    QTest::newRow("Bluetooth without name")
        << SensorConfiguration(AntSensorType::HeartRate, QStringLiteral("AA:BB:CC:00:11:22"), QString())
        << "[BLE] AA:BB:CC:00:11:22";
    // Empty product information adds no name and no comma, only the number after the tag.
    QTest::newRow("ANT+ without product name")
        << SensorConfiguration(AntSensorType::HeartRate, 12345, velorin::ant::ProductInformation()) << "[ANT+] 12345";
    QTest::newRow("ANT+ with product name")
        << SensorConfiguration(AntSensorType::HeartRate, 12345, velorin::ant::ProductInformation(89, 2))
        << tacx + ", [ANT+] 12345";
}

void SensorsPaneBackendTest::sensorLabels()
{
    QFETCH(SensorConfiguration, sensor);
    QFETCH(QString, label);
    // An empty maker name would turn the expected label of the last row into ", [ANT+] 12345", and
    // the row would no longer show that a name is put in front.
    QVERIFY(!velorin::ant::antVendorName(89).isEmpty());
    store(makeGroup(QStringLiteral("Bike"), {sensor}), true);
    // The group was stored after the pane was built and no refresh was called, so the label must
    // come from the present store.
    QCOMPARE(m_pane->heartRateSensorLabel(), label);
    // The other kinds of the group are not configured.
    QCOMPARE(m_pane->powerSensorLabel(), QStringLiteral("-"));
    QCOMPARE(m_pane->smartTrainerSensorLabel(), QStringLiteral("-"));
}

void SensorsPaneBackendTest::powerSourceTexts_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("text");
    // The 150 watts come from the group that the test stores; the other texts do not name a power.
    QTest::newRow("fixed power") << 0
                                 << "No power measurement. Power fixed to 150 watts.\nRoad Speed is calculated using "
                                    "this power.";
    QTest::newRow("measured power") << 1
                                    << "Power measured using power meter or smart trainer.\nRoad Speed is calculated "
                                       "using this power.";
    QTest::newRow("virtual power") << 2
                                   << "Power is estimated from your speed sensor and the trainer's power "
                                      "curve.\nRoad speed is calculated from this power.";
    // A setting outside the known three gives an empty text, not one of the others.
    QTest::newRow("unknown setting") << 7 << "";
}

void SensorsPaneBackendTest::powerSourceTexts()
{
    QFETCH(int, setting);
    QFETCH(QString, text);
    // The group has no sensors at all, so the text can depend only on the setting and the fixed
    // power.
    store(makeGroup(QStringLiteral("Bike"), {}, setting, 150), true);
    QCOMPARE(m_pane->simulationSettingLabel(), text);
}

void SensorsPaneBackendTest::emptyStoreShowsNothingSelected()
{
    QVERIFY(m_pane->availableConfigurations().isEmpty());
    QVERIFY(!m_pane->editDeleteEnabled());
    QVERIFY(m_pane->currentConfigurationName().isEmpty());
    QCOMPARE(m_pane->cadenceSensorLabel(), QStringLiteral("-"));
    // Without a group the text is still that of measured power, while the sensor labels fall back
    // to a dash.
    QVERIFY(m_pane->simulationSettingLabel().startsWith(QStringLiteral("Power measured")));
    QVERIFY(!m_pane->hasStaleSensor());
    QVERIFY(m_pane->staleSensorWarning().isEmpty());
    // Nothing has been stored for the channel group yet, so this is its default.
    QCOMPARE(m_pane->antChannelGroup(), QStringLiteral("default"));
}

void SensorsPaneBackendTest::staleWarningNamesAndRemovesTheFirstOnly()
{
    const QString meterAddress = QStringLiteral("AA:00:00:00:00:11");
    const QString strapAddress = QStringLiteral("AA:00:00:00:00:78");
    // One sensor without a name and one with a name, because the warning writes the two
    // differently.
    store(makeGroup(QStringLiteral("Bike"),
                    {SensorConfiguration(AntSensorType::Power, meterAddress, QString()),
                     SensorConfiguration(AntSensorType::HeartRate, strapAddress, QStringLiteral("Strap"))}),
          true);
    setFailedSessions(meterAddress, 12);
    setFailedSessions(strapAddress, 10);
    const std::vector<velorin::ble::StaleBleSensor> stale = velorin::ble::BleLiveSensorHub::staleBleSensors();
    // Both sensors have to count as failing first; with just one, the test could not show that the
    // warning picks a single sensor out of several. The list also supplies the kind name for the
    // expected text.
    QCOMPARE(stale.size(), size_t(2));

    QVERIFY(m_pane->hasStaleSensor());
    // The meter, first in kind order, has no name: its address alone.
    QCOMPARE(m_pane->staleSensorWarning(),
             stale.front().kindName + " — " + meterAddress
                 + " — has not connected for the last 12 rides, while your other sensors have. Velorinox keeps "
                   "looking for it every time you ride.");

    m_pane->removeStaleSensor();
    // Removing changes the stored group, which the handler announces. The pane answers with
    // "configurations" and "current", and the removal itself then adds the last "current".
    QCOMPARE(m_signals, (QStringList{"antProfile", "configurations", "current", "current"}));
    QCOMPARE(m_pane->powerSensorLabel(), QStringLiteral("-"));
    // The strap stays configured although it fails as well: one call removes one sensor, the one
    // the warning named.
    QCOMPARE(m_pane->heartRateSensorLabel(), "[BLE] Strap, " + strapAddress);
    // With the meter gone the warning moves on to the strap and its own count of 10. A sensor with
    // a name is written as the name with the address in brackets.
    QVERIFY(m_pane->staleSensorWarning().contains("Strap (" + strapAddress + ") — has not connected for the last 10"));
}

void SensorsPaneBackendTest::staleWarningKeepsToTheGroupShown()
{
    // A studio's fixed-power group, chosen by a rider who may ride on a fixed power, with a
    // strap that keeps failing.
    const QString strapAddress = QStringLiteral("AA:00:00:00:00:78");
    // Setting 0 makes this a fixed-power group, the kind that depends on the permission.
    store(makeGroup(QStringLiteral("Studio"),
                    {SensorConfiguration(AntSensorType::HeartRate, strapAddress, QStringLiteral("Strap"))}, 0, 150),
          true);
    setFailedSessions(strapAddress, 10);
    QVERIFY(m_pane->hasStaleSensor());

    // Another rider, without that permission, is shown no group at all: nothing of it is
    // warned of, and its sensors are not the pane's to remove.
    signIn(false);
    QVERIFY(m_pane->currentConfigurationName().isEmpty());
    QVERIFY(!m_pane->hasStaleSensor());
    QVERIFY(m_pane->staleSensorWarning().isEmpty());
    // The change of rider may have left names here; from now on only the removal is listened to.
    m_signals.clear();
    m_pane->removeStaleSensor();
    QVERIFY(m_signals.isEmpty());
    // Passing true asks for fixed-power groups as well, whatever the present rider may use, so the
    // strap can be seen to be still stored.
    const SensorConfigurationGroup kept = velorin::sensor::loadSelectedSensorConfigurationGroup(true);
    QCOMPARE(kept.sensor(AntSensorType::HeartRate).bleAddress(), strapAddress);

    signIn(true);
    // The warning comes back unchanged, since neither the group nor the failure count was touched
    // in between.
    QVERIFY(m_pane->staleSensorWarning().contains("Strap (" + strapAddress + ") — has not connected for the last 10"));
}

void SensorsPaneBackendTest::channelGroupChangeAsksForOneRestart()
{
    // The default is what the pane already shows with nothing stored, so setting it is no change
    // and must not ask for a restart.
    m_pane->setAntChannelGroup(QStringLiteral("default"));
    QVERIFY(m_signals.isEmpty());

    m_pane->setAntChannelGroup(QStringLiteral("alt1"));
    m_pane->setAntChannelGroup(QStringLiteral("alt1"));
    // The second identical write is silent. The new value is announced before the restart is asked
    // for, so a listener to the request can already read it.
    QCOMPARE(m_signals, (QStringList{"channel", "restart"}));
    QCOMPARE(m_pane->antChannelGroup(), QStringLiteral("alt1"));
    QCOMPARE(m_account->settings().sensorConfiguration().antChannelSegment(), QStringLiteral("alt1"));

    // A stored empty text reads as the default group.
    m_account->settings().sensorConfiguration().setAntChannelSegment(QString());
    // The pane turns the empty text into "default", so its users need not handle an empty group
    // name.
    QCOMPARE(m_pane->antChannelGroup(), QStringLiteral("default"));
    QCOMPARE(m_pane->antChannelGroupOptions().size(), 3);
    QCOMPARE(m_pane->antChannelGroupOptions().at(2).toMap().value("id").toString(), QStringLiteral("alt2"));
}

void SensorsPaneBackendTest::selectingTheSelectedGroupNotifiesNothing()
{
    store(makeGroup(QStringLiteral("Bike"), {}), true);
    store(makeGroup(QStringLiteral("Trainer"), {}));

    m_pane->setCurrentConfigurationName(QStringLiteral("Bike"));
    // An empty name is ignored; it neither clears the selection nor notifies.
    m_pane->setCurrentConfigurationName(QString());
    QVERIFY(m_signals.isEmpty());

    m_pane->setCurrentConfigurationName(QStringLiteral("Trainer"));
    // The same sequence as when a sensor is removed: the handler's signal, the pane's answer of
    // two, then the "current" of the selection itself.
    QCOMPARE(m_signals, (QStringList{"antProfile", "configurations", "current", "current"}));
    QCOMPARE(m_pane->currentConfigurationName(), QStringLiteral("Trainer"));
    QCOMPARE(QSettings().value(selectionKey).toString(), QStringLiteral("Trainer"));
}

void SensorsPaneBackendTest::deletingKeepsTheSelectionKey()
{
    store(makeGroup(QStringLiteral("Bike"), {SensorConfiguration(AntSensorType::Cadence, 77, {})}), true);
    store(makeGroup(QStringLiteral("Trainer"), {}));
    QCOMPARE(m_pane->cadenceSensorLabel(), QStringLiteral("[ANT+] 77"));

    // An empty name deletes nothing, so a confirmation that carries no name does no harm to the
    // two groups.
    m_pane->confirmDeleteConfiguration(QString());
    QCOMPARE(m_pane->availableConfigurations().size(), 2);
    m_pane->confirmDeleteConfiguration(QStringLiteral("Bike"));
    QCOMPARE(m_pane->availableConfigurations(), QStringList{QStringLiteral("Trainer")});
    // Deleting leaves the selection alone, so the key now names a group that is gone. The pane
    // then shows an empty name and dashes, and does not move on to the group that is left.
    QCOMPARE(QSettings().value(selectionKey).toString(), QStringLiteral("Bike"));
    QVERIFY(m_pane->currentConfigurationName().isEmpty());
    QCOMPARE(m_pane->cadenceSensorLabel(), QStringLiteral("-"));
    // Editing stays enabled with nothing selected: the flag follows whether there are groups to
    // show, not the selection.
    QVERIFY(m_pane->editDeleteEnabled());
}

void SensorsPaneBackendTest::fixedPowerGroupsNeedThePermission_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("a rider without it signs in") << false;
    // The profile left behind has no access level of its own: it grants nothing.
    QTest::newRow("the rider who has it signs out") << true;
}

void SensorsPaneBackendTest::fixedPowerGroupsNeedThePermission()
{
    QFETCH(bool, signsOut);
    // A selected fixed-power group beside one of measured power, so that both the list and the
    // selection have something to lose.
    store(makeGroup(QStringLiteral("Commute"), {SensorConfiguration(AntSensorType::Speed, 5, {})}, 0, 120), true);
    store(makeGroup(QStringLiteral("Trainer"), {}));
    QCOMPARE(m_pane->availableConfigurations(), (QStringList{"Commute", "Trainer"}));
    QCOMPARE(m_pane->currentConfigurationName(), QStringLiteral("Commute"));

    // Both ways of losing the permission must end in the same state, so the checks below are
    // shared.
    if (signsOut)
        m_account->handler().logout();
    else
        signIn(false);
    QCOMPARE(m_pane->availableConfigurations(), QStringList{QStringLiteral("Trainer")});
    // The selected group is hidden, and the pane does not choose the remaining one in its place.
    QVERIFY(m_pane->currentConfigurationName().isEmpty());
    QCOMPARE(m_pane->speedSensorLabel(), QStringLiteral("-"));
    // Still stored, for a rider who has the permission.
    QCOMPARE(velorin::sensor::loadSensorConfigurationGroups(true).size(), 2);
}

void SensorsPaneBackendTest::requestsNameTheSelectedGroup()
{
    QSignalSpy edit(m_pane.get(), &SensorsPaneBackend::editConfigurationRequested);
    QSignalSpy remove(m_pane.get(), &SensorsPaneBackend::deleteConfigurationConfirmRequested);
    // With no group selected there is no name to send, so both requests are dropped.
    m_pane->editConfiguration();
    m_pane->deleteConfiguration();
    QVERIFY(edit.isEmpty());
    QVERIFY(remove.isEmpty());

    store(makeGroup(QStringLiteral("Bike"), {}), true);
    m_pane->editConfiguration();
    // This call only asks for confirmation by a signal; confirmDeleteConfiguration() does the
    // deleting.
    m_pane->deleteConfiguration();
    QCOMPARE(edit.size(), 1);
    QCOMPARE(edit.front().front().toString(), QStringLiteral("Bike"));
    QCOMPARE(remove.size(), 1);
    QCOMPARE(remove.front().front().toString(), QStringLiteral("Bike"));
}

void SensorsPaneBackendTest::refreshesAnnounceInOrder()
{
    m_pane->refreshDisplay();
    // A display refresh stays within the pane: nothing comes from the account handler.
    QCOMPARE(m_signals, (QStringList{"configurations", "current", "channel"}));
    m_signals.clear();
    m_pane->refreshAll();
    // The full refresh starts with the same three names and then has the handler announce the
    // sensor profile, which the pane answers like any other change of it. "configurations" and
    // "current" therefore appear twice.
    QCOMPARE(m_signals, (QStringList{"configurations", "current", "channel", "antProfile", "configurations", "current"}));
    m_signals.clear();
    // Another rider signs in: the groups are read again.
    emit m_account->handler().userLoginCompleted(m_account->handler().userProfile());
    // Sending the handler's signal by hand shows the pane's answer alone: groups and selection,
    // but not the channel group, which belongs to the settings and not to the rider.
    QCOMPARE(m_signals, (QStringList{"configurations", "current"}));
}

// The pane needs no window here, only the QCoreApplication whose instance initTestCase() hands to
// the translations.
QTEST_GUILESS_MAIN(SensorsPaneBackendTest)
#include "tst_sensorspanebackend.moc"
