/*
 * Drives a PreferencesQmlWindow through its panes, the way the settings page would, and checks
 * what comes out at the far ends: the boxes recorded, the folder picker's openings, the settings
 * store and the rider's account. Before each test, init() builds a new SettingsHostRig with a
 * rider signed in and three services connected. A test then makes the host, and with
 * ensurePaneBackends() the panes, which do not exist until then. Answers to boxes and pickers are
 * queued before the pane asks, because they are consumed during the call itself. The checks
 * afterwards read the rig's recorders, and where it matters the files on disk instead of the
 * objects in memory.
 */
#include "dadozarev/settingshost/preferencesqmlwindow.h"

#include "dadozarev/settings/accountpanebackend.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "dadozarev/settings/integrationspanebackend.h"
#include "dadozarev/settings/rideexperiencepanebackend.h"
#include "dadozarev/settings/riderprofilepanebackend.h"
#include "dadozarev/settings/sensorspanebackend.h"
#include "dadozarev/settings/trainerpanebackend.h"
#include "dadozarev/settings/videospanebackend.h"
#include "model/unitconverter.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "sensors/sensorconfiguration.h"
#include "tests/dadozarev/settingshost/settingshostrig.h"
#include "tests/support/logcapture.h"
#include "tests/support/undeletablefile.h"
#include "video/predownloadmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <optional>

using velorin::dadozarev::AccountPaneBackend;
using velorin::dadozarev::GeneralPaneBackend;
using velorin::dadozarev::IntegrationsPaneBackend;
using velorin::dadozarev::PreferencesQmlWindow;
using velorin::dadozarev::RideExperiencePaneBackend;
using velorin::dadozarev::RiderProfilePaneBackend;
using velorin::dadozarev::SensorsPaneBackend;
using velorin::dadozarev::TrainerPaneBackend;
using velorin::dadozarev::VideosPaneBackend;
using velorin::test::LogCapture;
using velorin::test::PaneHome;
using velorin::test::SettingsHostRig;
using Icon = velorin::ui::Icon;
using Box = MessageDialogs::OpenBox;

namespace {

// The sign-out question quotes this address, so the expected text in confirmations_data() has to
// change with it.
const QString riderEmail = QStringLiteral("rider@example.org");
// One value serves for every credential that init() stores. The tests only ask whether a
// credential is there or empty, so the services need no tokens of their own.
const QString dummyToken = QStringLiteral("dummyRefreshHost8");

// The folder a picker is expected to start in when the pane has no existing folder to offer. With
// no home location reported, value(0) gives an empty string instead of reading past the list.
QString home()
{
    return QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0);
}

// A box's buttons as their values, and the value of its default button (0 for none).
QList<int> buttonValues(const Box& box)
{
    // The order of the buttons is kept, so a comparison with this list also checks how they are
    // arranged, not only which ones are there.
    QList<int> values;
    for (const QVariant& button : box.buttons)
        values.append(button.toMap().value(QStringLiteral("value")).toInt());
    return values;
}

// Looks for the first button flagged as default. A result of 0 can't be mistaken for a button,
// since QMessageBox::NoButton has that value.
int defaultValue(const Box& box)
{
    for (const QVariant& button : box.buttons) {
        const QVariantMap map = button.toMap();
        if (map.value(QStringLiteral("isDefault")).toBool())
            return map.value(QStringLiteral("value")).toInt();
    }
    return 0;
}

// Sends the expected flags through the same conversion that the boxes use. Flags combined with |
// carry no order, so the list to compare with has to take its order from that conversion. NoButton
// is passed as the default because only the values are read here.
QList<int> valuesOf(QMessageBox::StandardButtons buttons)
{
    QList<int> values;
    for (const QVariant& button : MessageDialogs::standardButtonsToList(buttons, QMessageBox::NoButton))
        values.append(button.toMap().value(QStringLiteral("value")).toInt());
    return values;
}

// Hidden files are listed as well, so a leftover whose name starts with a dot would show up. A
// folder that does not exist also gives an empty list, so callers create the folder first.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for its namesake, which then runs once for each row, with init() and cleanup()
// around every row.
class PreferencesQmlWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row as well as before each test without rows, so no row sees the settings,
    // boxes or answers of the one before.
    void init();
    void cleanup();

    void makesThePanesOnceAndPublishesThemWithItself();
    void refreshesEveryPaneThatIsLeft_data();
    void refreshesEveryPaneThatIsLeft();
    void aUnitChangeReannouncesTheRidersWeights();
    void flushSettingsWritesTheStoreAndLogsOnce_data();
    void flushSettingsWritesTheStoreAndLogsOnce();
    void checkForUpdatesAsksTheUpdater();
    void addsTheChosenVideoFolder_data();
    void addsTheChosenVideoFolder();
    void showsTheRestartNoticeOncePerRequest();

    void confirmations_data();
    void confirmations();
    void aDisconnectTheStoreRefusesIsToldAndUndone_data();
    void aDisconnectTheStoreRefusesIsToldAndUndone();
    void aRemovalWithoutANameAsksNothing();
    void aSignOutReannouncesThePanesOfTheRiderWhoLeft();
    void aFolderChosenForAPaneThatWentIsDropped();
    void notices_data();
    void notices();
    void rideFileFolder_data();
    void rideFileFolder();
    void savedLogsAreToldAsASave_data();
    void savedLogsAreToldAsASave();
    void downloadLocationGoesToThePane_data();
    void downloadLocationGoesToThePane();

private:
    // Valid only once makeHost() has run, as m_rig->host is empty before that. The result is null
    // until the panes are made and again after the pane has been deleted.
    SensorsPaneBackend* sensors() const;
    // Takes the profile from the account handler in memory at each call, so it shows the rider as
    // the running program knows them. What the store holds can differ, and
    // aDisconnectTheStoreRefusesIsToldAndUndone() reads that separately.
    velorin::services::SavedUserProfile saved() const
    {
        return m_rig->home.account.handler().userProfile().savedUserProfile();
    }

    // Owns everything a test stands on. It is built in init() and not in the constructor, because
    // one object of this class serves the whole run.
    std::unique_ptr<SettingsHostRig> m_rig;
};

SensorsPaneBackend* PreferencesQmlWindowTest::sensors() const
{
    return m_rig->host->sensorsPane();
}

void PreferencesQmlWindowTest::init()
{
    // The home comes first: the settings and the account used below belong to it.
    m_rig = std::make_unique<SettingsHostRig>();
    // A check that fails inside init() makes Qt Test skip the test function, so no test goes on
    // without its private home.
    QVERIFY(m_rig->home.isValid());
    // The unit system is static and outlives the rig. Without this, a test that switched to
    // Imperial would change the weights the next one reads.
    UnitConverter::resetUnitSystem();
    // Gives the rider the three connections that the disconnect tests later take away. Each
    // with... call returns a profile carrying one more credential, so the chain has to end in the
    // variable that is handed on.
    const velorin::services::SavedUserProfile savedProfile =
        velorin::services::SavedUserProfile(riderEmail, QStringLiteral("sub-7"), dummyToken, {}, {})
            .withTrainingPeaksRefreshToken(dummyToken)
            .withIntervalsIcuApiKey(dummyToken);
    // Signs the rider in before any host exists, so the panes made later find this rider at their
    // first reading.
    m_rig->home.account.handler().replaceUserProfile(
        velorin::services::FullUserProfile(PaneHome::accountOf(7), savedProfile));
}

void PreferencesQmlWindowTest::cleanup()
{
    // The rig's members are destroyed in reverse order of declaration. The host is declared last
    // and therefore goes first, while the updater, the radio and the folder script it was given
    // pointers to are still alive.
    m_rig.reset();
    UnitConverter::resetUnitSystem();
}

void PreferencesQmlWindowTest::makesThePanesOnceAndPublishesThemWithItself()
{
    // Making the host alone makes no panes. The checks below pin that down before the wizard is
    // opened.
    PreferencesQmlWindow& host = m_rig->makeHost();
    // True here because the rig's services carry an updater.
    QVERIFY(host.property("canCheckForUpdates").toBool());
    QVERIFY(!host.riderPane());
    QVERIFY(!host.sensorsPane());

    // The wizard makes them: the shell's later binding finds the same ones.
    host.launchSetupWizard();
    // The wizard is found by its window title, so this string has to match the title exactly, the
    // dash included.
    QQuickView* wizard = velorin::test::openQuickWindow(QStringLiteral("Velorinox — First Run Setup"));
    QVERIFY(wizard);
    wizard->close();
    // The order matters: the names further down are matched to these panes by index.
    const QList<QObject*> panes{host.riderPane(),    host.generalPane(),        host.accountPane(),
                                host.videosPane(),   host.trainerPane(),        host.rideExperiencePane(),
                                host.integrationsPane(), host.sensorsPane()};
    for (QObject* pane : panes) {
        QVERIFY(pane);
        // As children of the host the panes are deleted along with it, and findChildren() can
        // count them below.
        QCOMPARE(pane->parent(), &host);
    }
    // Asking again must keep the panes that are there. A second set would show as a count of 2 in
    // the checks that follow.
    host.ensurePaneBackends();
    QCOMPARE(host.findChildren<RiderProfilePaneBackend*>().size(), 1);
    QCOMPARE(host.findChildren<SensorsPaneBackend*>().size(), 1);

    // Context property names as the pages use them, in the same order as the panes above: index 3
    // is "videos" and host.videosPane().
    const QStringList names{QStringLiteral("rider"),   QStringLiteral("general"),        QStringLiteral("account"),
                            QStringLiteral("videos"),  QStringLiteral("trainer"),        QStringLiteral("rideExperience"),
                            QStringLiteral("integrations"), QStringLiteral("sensors")};
    QQmlEngine engine;
    // Each round binds a new context, as happens when a shell is loaded again. Both have to
    // receive the very same objects, so the panes keep their state from one binding to the next.
    for (int binding = 0; binding < 2; ++binding) {
        QQmlContext context(engine.rootContext());
        host.bindToShellContext(&context);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(context.contextProperty(names.at(i)).value<QObject*>(), panes.at(i));
        QCOMPARE(context.contextProperty(QStringLiteral("settingsHost")).value<QObject*>(), &host);
    }

    // A pane that went is published as nothing; the others stay.
    delete host.videosPane();
    // A new context is needed, since the ones from the loop are gone and held the pane while it
    // was still alive.
    QQmlContext context(engine.rootContext());
    host.bindToShellContext(&context);
    // Valid but null is the point of these two checks. A name that was never set gives an invalid
    // QVariant, and a page using it would fail with a ReferenceError, whereas a null value can be
    // tested for in QML.
    QVERIFY(context.contextProperty(QStringLiteral("videos")).isValid());
    QVERIFY(!context.contextProperty(QStringLiteral("videos")).value<QObject*>());
    QCOMPARE(context.contextProperty(QStringLiteral("sensors")).value<QObject*>(), host.sensorsPane());
    QVERIFY(host.property("canCheckForUpdates").toBool());
    // Binding does not make a new pane in place of the deleted one.
    QCOMPARE(host.findChildren<VideosPaneBackend*>().size(), 0);
}

void PreferencesQmlWindowTest::refreshesEveryPaneThatIsLeft_data()
{
    // "full" picks the kind of refresh. "gone" names a pane to delete beforehand, with an empty
    // string for none.
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("gone");
    QTest::newRow("from the page") << false << QString();
    QTest::newRow("after the wizard") << true << QString();
    QTest::newRow("videos pane gone") << false << QStringLiteral("videos");
    QTest::newRow("sensors pane gone, full") << true << QStringLiteral("sensors");
}

void PreferencesQmlWindowTest::refreshesEveryPaneThatIsLeft()
{
    QFETCH(bool, full);
    QFETCH(QString, gone);
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    // The pane is deleted before the spies are made, because a spy needs a living sender.
    if (gone == QLatin1String("videos"))
        delete host.videosPane();
    if (gone == QLatin1String("sensors"))
        delete host.sensorsPane();

    // One notice of each pane's that only a full announcement sends.
    QSignalSpy rider(host.riderPane(), &RiderProfilePaneBackend::derivedFtpChanged);
    QSignalSpy general(host.generalPane(), &GeneralPaneBackend::startScreenChanged);
    QSignalSpy account(host.accountPane(), &AccountPaneBackend::profilesChanged);
    QSignalSpy trainer(host.trainerPane(), &TrainerPaneBackend::maxUphillChanged);
    QSignalSpy rideExperience(host.rideExperiencePane(), &RideExperiencePaneBackend::poiEnabledChanged);
    QSignalSpy integrations(host.integrationsPane(), &IntegrationsPaneBackend::stateChanged);
    // The general pane's unit notice reaches the rider pane too.
    QSignalSpy riderUnit(host.riderPane(), &RiderProfilePaneBackend::unitChanged);
    // Taking the sensor configuration up again goes through the account handler.
    QSignalSpy sensorProfile(&m_rig->home.account.handler(),
                             &velorin::services::VelorinAccountHandler::userAntProfileChanged);
    // Held by pointer so that the spy can be left out when its pane is gone. An empty pointer also
    // switches off the matching check below.
    std::unique_ptr<QSignalSpy> videos;
    if (host.videosPane())
        videos = std::make_unique<QSignalSpy>(host.videosPane(), &VideosPaneBackend::localVideoFoldersChanged);
    std::unique_ptr<QSignalSpy> sensorsShown;
    if (host.sensorsPane())
        sensorsShown = std::make_unique<QSignalSpy>(host.sensorsPane(), &SensorsPaneBackend::configurationsChanged);

    // The page calls refreshPanes by name and without an argument, which has to mean the lighter
    // refresh. invokeMethod() returns false if the method can't be called that way, so the QVERIFY
    // also guards its being invokable.
    if (full)
        host.refreshPanes(true);
    else
        QVERIFY(QMetaObject::invokeMethod(&host, "refreshPanes"));

    // Exactly one each in every row: a missing pane neither stops the refresh of the others nor
    // makes them announce twice.
    for (const QSignalSpy* spy : {&rider, &general, &account, &trainer, &rideExperience, &integrations})
        QCOMPARE(spy->size(), 1);
    // One comes from the rider pane's own announcement and one is passed on from the general pane.
    QCOMPARE(riderUnit.size(), 2);
    if (videos)
        QCOMPARE(videos->size(), 1);
    // A full refresh is also heard back from the account, which the pane follows.
    if (sensorsShown)
        QCOMPARE(sensorsShown->size(), full ? 2 : 1);
    // Only a full refresh takes the sensor configuration up again, and only through a living pane.
    // "after the wizard" therefore gives 1, while "sensors pane gone, full" and both lighter rows
    // give 0.
    QCOMPARE(sensorProfile.size(), full && host.sensorsPane() ? 1 : 0);
}

void PreferencesQmlWindowTest::aUnitChangeReannouncesTheRidersWeights()
{
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    RiderProfilePaneBackend* rider = host.riderPane();
    // Read before the switch, while the unit system is still the one that init() reset to.
    const double kilograms = rider->userWeight();
    QSignalSpy weight(rider, &RiderProfilePaneBackend::userWeightChanged);
    QSignalSpy unit(rider, &RiderProfilePaneBackend::unitChanged);

    // The change is made on the general pane and watched on the rider pane, so it is the host's
    // link between the two that is tested.
    host.generalPane()->setUnitSystem(QStringLiteral("Imperial"));
    QCOMPARE(weight.size(), 1);
    QCOMPARE(unit.size(), 1);
    QCOMPARE(rider->weightUnitSuffix(), QStringLiteral(" lbs"));
    // The weight is compared within a margin because it passes through a floating-point
    // conversion: 70 kg should read about 154.32, and anything less than 0.01 away passes.
    QVERIFY(qAbs(rider->userWeight() - kilograms * 2.20462262) < 0.01);

    // No change, no announcement.
    host.generalPane()->setUnitSystem(QStringLiteral("Imperial"));
    // Still the 1 from the first switch, so setting the same unit again is not announced.
    QCOMPARE(weight.size(), 1);
}

void PreferencesQmlWindowTest::flushSettingsWritesTheStoreAndLogsOnce_data()
{
    // Whether the folder of the settings file accepts writes during the flush under test.
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("a folder that takes the file") << true;
    QTest::newRow("a folder that takes no file") << false;
}

// A store that cannot be written is told to the rider, once per leaving of the page, and
// the next leaving after the folder takes files again writes what was kept.
void PreferencesQmlWindowTest::flushSettingsWritesTheStoreAndLogsOnce()
{
    QFETCH(bool, folderWritable);
    PreferencesQmlWindow& host = m_rig->makeHost();
    // A default QSettings names the file that the application's settings go to. The test needs the
    // path to lock its folder and to read the file directly.
    const QString file = QSettings().fileName();
    // A flush while the folder is still writable settles whatever was pending and must show no
    // box. After it, the start screen set below is the change that the next flush has to write.
    QVERIFY(QMetaObject::invokeMethod(&host, "flushSettings"));
    QCOMPARE(m_rig->boxes.shown.size(), 0);
    // Locks the folder only in the second row. The object is not const because the lock is lifted
    // by hand further down.
    velorin::test::OptionalReadOnlyFolder readOnly(QFileInfo(file).absolutePath(), !folderWritable);
    // An account with administrator rights may write in spite of the permissions. The failure
    // could not be produced there, so the row is skipped instead of failing.
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");
    // Capturing starts after the first flush, so that flush's own log line is not counted below.
    LogCapture logs;
    m_rig->settings().setStartScreen(QStringLiteral("training"));

    QVERIFY(QMetaObject::invokeMethod(&host, "flushSettings"));
    // Checked before the rows part ways: one line is logged whether the write worked or not.
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("default"), QStringLiteral("SETTINGSDIAG: sync() status=")), 1);
    // Reads the file itself. Asking a QSettings object would prove nothing, since it also returns
    // values that it holds in memory but could not write. A file that can't be opened counts as
    // not written.
    const auto written = [&file] {
        QFile stored(file);
        return stored.open(QIODevice::ReadOnly) && stored.readAll().contains("startScreen=training");
    };
    QCOMPARE(written(), folderWritable);
    // The writable row ends here. What follows is about the failed write.
    if (folderWritable) {
        QCOMPARE(m_rig->boxes.shown.size(), 0);
        return;
    }
    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const Box box = m_rig->boxes.shown.first();
    QCOMPARE(int(box.icon), int(Icon::Warning));
    QCOMPARE(box.title, QStringLiteral("Settings not saved"));
    // The box names the file, so the rider can find the folder that refuses it.
    QVERIFY2(box.text.contains(file), qPrintable(box.text));
    QCOMPARE(buttonValues(box), QList<int>{int(QMessageBox::Ok)});
    // What the rider changed still holds while the program runs.
    QCOMPARE(m_rig->settings().startScreen(), QStringLiteral("training"));

    // Gives the folder its permissions back. The setting is deliberately not set again: the next
    // flush has to write the value kept from before.
    readOnly.reset();
    QVERIFY(QMetaObject::invokeMethod(&host, "flushSettings"));
    QVERIFY(written());
    // Still the one box from the failed flush, as a flush that succeeds says nothing.
    QCOMPARE(m_rig->boxes.shown.size(), 1);
}

void PreferencesQmlWindowTest::checkForUpdatesAsksTheUpdater()
{
    PreferencesQmlWindow& host = m_rig->makeHost();
    // Called by name, as a page does it. Two requests must give two checks: neither is swallowed,
    // and neither turns into a background check.
    QVERIFY(QMetaObject::invokeMethod(&host, "checkForUpdates"));
    QVERIFY(QMetaObject::invokeMethod(&host, "checkForUpdates"));
    QCOMPARE(m_rig->updater.checks, 2);
    QCOMPARE(m_rig->updater.backgroundChecks, 0);
}

void PreferencesQmlWindowTest::addsTheChosenVideoFolder_data()
{
    // Folder names that the picker answers with, one per request. An empty list stands for a
    // cancelled picker. Each expected warning is written as "title|text".
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("chosen") << QStringList{QStringLiteral("Videos2")} << true << QStringList();
    QTest::newRow("cancelled") << QStringList() << false << QStringList();
    // "added" is true here too: the second request is refused with a warning, but the folder from
    // the first one stays.
    QTest::newRow("already there")
        << QStringList{QStringLiteral("Videos2"), QStringLiteral("Videos2")} << true
        << QStringList{QStringLiteral("Unable to add folder|Folder is already configured as Video Folder")};
}

void PreferencesQmlWindowTest::addsTheChosenVideoFolder()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, added);
    QFETCH(QStringList, warnings);
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    // The folder has to exist on disk, as a picker would only return one that does.
    const QString folder = m_rig->home.environment.filePath(QStringLiteral("Videos2"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& answer : answers)
        m_rig->folders.answers.append(m_rig->home.environment.filePath(answer));

    // One request for each answer, and still one when there is no answer. Cancelled gives qMax(1,
    // 0) = 1 opening, and "already there" gives 2.
    const int requests = qMax(1, int(answers.size()));
    for (int i = 0; i < requests; ++i)
        host.videosPane()->addVideoFolder();

    QCOMPARE(m_rig->folders.openings.size(), requests);
    QCOMPARE(m_rig->folders.openings.first().caption, QStringLiteral("Open RLV Directory"));
    QCOMPARE(m_rig->folders.openings.first().startFolder, home());
    QCOMPARE(m_rig->settings().videoFolders().contains(folder), added);
    // Title and text are joined so that a single comparison covers the number, the order and the
    // wording of the boxes. An empty list means that no box was shown.
    QStringList shown;
    for (const Box& box : m_rig->boxes.shown) {
        QCOMPARE(box.icon, Icon::Warning);
        shown.append(box.title + QLatin1Char('|') + box.text);
    }
    QCOMPARE(shown, warnings);
}

void PreferencesQmlWindowTest::showsTheRestartNoticeOncePerRequest()
{
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    // A value that differs from the one in force is what raises the request. The box is already
    // recorded when the call returns.
    host.sensorsPane()->setAntChannelGroup(QStringLiteral("alt1"));
    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const Box notice = m_rig->boxes.shown.first();
    QCOMPARE(notice.icon, Icon::Information);
    QCOMPARE(notice.title, QStringLiteral("Restart required"));
    QCOMPARE(notice.text,
             QStringLiteral("The change of the ANT channel group will only take effect after a restart of the application."));
    QCOMPARE(buttonValues(notice), QList<int>{int(QMessageBox::Ok)});
    // The same group again is no change and no request.
    host.sensorsPane()->setAntChannelGroup(QStringLiteral("alt1"));
    QCOMPARE(m_rig->boxes.shown.size(), 1);
    // A further real change asks again, so the notice is tied to the change and not shown once per
    // run.
    host.sensorsPane()->setAntChannelGroup(QStringLiteral("alt2"));
    QCOMPARE(m_rig->boxes.shown.size(), 2);
}

void PreferencesQmlWindowTest::confirmations_data()
{
    // "which" is the key that confirmations() uses to pick the pane's request, so the names here
    // and there have to agree.
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("answer");   // 0: closed without a button
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");

    // One question with its expected look, and the buttons that accept and refuse it. The loop
    // below turns each one into three rows.
    struct Question {
        const char* which;
        Icon icon;
        const char* title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton accept;
        QMessageBox::StandardButton refuse;
        QMessageBox::StandardButton defaultButton;
    };
    // Only the removal of a sensor configuration has the accepting button as its default. The
    // other four default to the button that refuses, so pressing Enter by reflex does not sign out
    // or disconnect.
    const QList<Question> questions{
        {"remove", Icon::Warning, "Remove Sensor Configuration?",
         QStringLiteral("Sensor Configuration Home will be removed.\nAre you sure?"),
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Ok},
        {"sign out", Icon::Question, "Sign Out",
         QStringLiteral("Sign out from rider@example.org?\n\nThis computer then forgets your rider profile: your "
                        "weights, your trainer settings and the services you connected. You can sign back in at any "
                        "time."),
         QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel, QMessageBox::Cancel},
        {"Strava", Icon::Question, "Disconnect from Strava",
         QStringLiteral("Disconnect from Strava?<br>Your rides will no longer upload to Strava."),
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, QMessageBox::No},
        {"TrainingPeaks", Icon::Question, "Disconnect from TrainingPeaks",
         QStringLiteral("Disconnect from TrainingPeaks?<br>Your rides will no longer upload to TrainingPeaks."),
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, QMessageBox::No},
        {"Intervals.icu", Icon::Question, "Disconnect from Intervals.icu",
         QStringLiteral("Clear your saved Intervals.icu API key?<br>Rides will not be uploaded to Intervals.icu "
                        "anymore."),
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, QMessageBox::No},
    };
    for (const Question& question : questions) {
        // Adds a row such as "Strava, refused". Icon and buttons travel as ints; confirmations()
        // turns the buttons back into flags. The reference to the question holds because the
        // lambda is used only within the same pass of the loop.
        const auto row = [&question](const char* how, int answer, bool done) {
            QTest::addRow("%s, %s", question.which, how)
                << QString::fromLatin1(question.which) << answer << done << int(question.icon)
                << QString::fromUtf8(question.title) << question.text << int(question.buttons)
                << int(question.defaultButton);
        };
        row("accepted", int(question.accept), true);
        row("refused", int(question.refuse), false);
        // Closing the box without a button has to count as a refusal. It is a separate row because
        // no button value arrives at all, which the host could otherwise take for consent.
        row("dismissed", 0, false);
    }
}

void PreferencesQmlWindowTest::confirmations()
{
    QFETCH(QString, which);
    QFETCH(int, answer);
    QFETCH(bool, done);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    // The "remove" rows need a configuration called Home to exist. It is added before the host is
    // made, so the sensors pane can know it from the start.
    velorin::sensor::addNamedSensorConfigurationGroup(
        velorin::sensor::SensorConfigurationGroup(QStringLiteral("Home"), {}, 1));
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    // Queued before the pane asks, since the box is answered inside the request. An empty optional
    // stands for a box closed without a button, where 0 would look like a button's value.
    m_rig->boxes.answers.append(answer == 0 ? std::nullopt : std::optional<int>(answer));

    // Each as its pane asks.
    std::function<bool()> stillThere;
    if (which == QLatin1String("remove")) {
        // The signal is emitted directly, so this row tests the host's answer to it without the
        // steps the pane takes before asking. The other cases go through the pane's own methods.
        emit sensors()->deleteConfigurationConfirmRequested(QStringLiteral("Home"));
        stillThere = [] { return velorin::sensor::loadSensorConfigurationGroups(true).contains(QStringLiteral("Home")); };
    } else if (which == QLatin1String("sign out")) {
        host.accountPane()->requestSignOut();
        stillThere = [this] { return m_rig->home.account.handler().userProfile().isLoggedIn(); };
    } else if (which == QLatin1String("Strava")) {
        host.integrationsPane()->disconnectStrava();
        stillThere = [this] { return saved().hasStravaRefreshToken(); };
    } else if (which == QLatin1String("TrainingPeaks")) {
        host.integrationsPane()->disconnectTrainingPeaks();
        stillThere = [this] { return saved().hasTrainingPeaksRefreshToken(); };
    } else {
        // Every name not matched above ends up here, so a new question in the table needs its own
        // branch or it would disconnect Intervals.icu.
        host.integrationsPane()->disconnectIntervalsIcu();
        stillThere = [this] { return saved().hasIntervalsIcuApiKey(); };
    }

    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const Box box = m_rig->boxes.shown.first();
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    // The flags are expanded by the same conversion as the box's buttons, so the order is compared
    // as well.
    QCOMPARE(buttonValues(box), valuesOf(QMessageBox::StandardButtons(buttons)));
    QCOMPARE(defaultValue(box), defaultButton);
    // Accepted has to mean gone. Refused and dismissed have to leave the configuration, the
    // sign-in or the credential in place.
    QCOMPARE(stillThere(), !done);
}

void PreferencesQmlWindowTest::aDisconnectTheStoreRefusesIsToldAndUndone_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("refuses");
    // Three services with two outcomes each make six rows. The names are also the keys that the
    // test below branches on.
    for (const char* service : {"Strava", "TrainingPeaks", "Intervals.icu"}) {
        QTest::addRow("%s, the store takes it", service) << QString::fromLatin1(service) << false;
        QTest::addRow("%s, the store refuses", service) << QString::fromLatin1(service) << true;
    }
}

// The rider disconnects a service while the store refuses to forget its credential: shown
// as disconnected, the service would be connected again at the next start and the rides go
// to it. The pane shows what the store holds, and the rider is told the disconnect did not
// happen.
void PreferencesQmlWindowTest::aDisconnectTheStoreRefusesIsToldAndUndone()
{
    QFETCH(QString, service);
    QFETCH(bool, refuses);
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    IntegrationsPaneBackend& pane = *host.integrationsPane();
    // Picks the credential of the service under test out of any profile, so the same question can
    // be put to the profile in memory and to the one read back from the store.
    const auto credentialIn = [&service](const velorin::services::SavedUserProfile& profile) {
        return service == QLatin1String("Strava")          ? profile.stravaRefreshToken()
            : service == QLatin1String("TrainingPeaks") ? profile.trainingPeaksRefreshToken()
                                                        : profile.intervalsIcuApiKey();
    };
    // The rider agrees in every row, so a connection that survives can only be the store's doing.
    m_rig->boxes.answers.append(int(QMessageBox::Yes));
    {
        // The folder is locked just for this block. At its closing brace the permissions come
        // back, so the reading below is not disturbed by the lock.
        const velorin::test::OptionalReadOnlyFolder readOnly(QFileInfo(QSettings().fileName()).absolutePath(),
                                                             refuses);
        if (!readOnly.isValid())
            QSKIP("this account can write in any folder");
        if (service == QLatin1String("Strava"))
            pane.disconnectStrava();
        else if (service == QLatin1String("TrainingPeaks"))
            pane.disconnectTrainingPeaks();
        else
            pane.disconnectIntervalsIcu();
    }

    // What the next start reads from the store.
    velorin::services::CredentialStore credentials(velorin::services::CredentialStore::defaultFolder());
    // A second ProfileSettings built over the store's folder, independent of the account handler,
    // so a credential dropped only in memory would still be found here.
    velorin::services::ProfileSettings nextStart(credentials);
    QCOMPARE(credentialIn(nextStart.currentUserProfile()).isEmpty(), !refuses);
    // The memory has to agree with the store: both empty after a disconnect that worked, and both
    // still holding the credential after one that was refused.
    QCOMPARE(credentialIn(saved()).isEmpty(), !refuses);
    const bool shownConnected = service == QLatin1String("Strava") ? pane.stravaConnected()
        : service == QLatin1String("TrainingPeaks")                ? pane.trainingPeaksConnected()
                                                                   : pane.intervalsIcuConnected();
    // A refused disconnect leaves the pane showing the service as connected.
    QCOMPARE(shownConnected, refuses);
    // The question always comes first. The refusal adds the warning, which makes two.
    QCOMPARE(m_rig->boxes.shown.size(), refuses ? 2 : 1);
    if (refuses) {
        const Box told = m_rig->boxes.shown.last();
        QCOMPARE(told.icon, Icon::Warning);
        QCOMPARE(told.title, QStringLiteral("Disconnect from %1").arg(service));
        // Only the opening of the text is fixed, so what follows it may change without breaking
        // the test.
        QVERIFY2(told.text.startsWith(QStringLiteral("Velorinox could not remove the connection from this computer, "
                                                     "so nothing was disconnected.")),
                 qPrintable(told.text));
    }
}

void PreferencesQmlWindowTest::aRemovalWithoutANameAsksNothing()
{
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    // An empty name leaves nothing to remove. No answer is queued, and none is needed if the host
    // keeps silent.
    emit sensors()->deleteConfigurationConfirmRequested(QString());
    QVERIFY(m_rig->boxes.shown.isEmpty());
}

void PreferencesQmlWindowTest::aSignOutReannouncesThePanesOfTheRiderWhoLeft()
{
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    // The rider's panes, shown once already: they read the rider again only when told.
    RiderProfilePaneBackend* rider = host.riderPane();
    // This reading also matters for the result: the pane now holds the rider's figure, so without
    // an announcement it would go on showing it after the sign-out.
    QVERIFY(rider->derivedFtpValid());
    QSignalSpy ftp(rider, &RiderProfilePaneBackend::derivedFtpChanged);
    QSignalSpy weight(rider, &RiderProfilePaneBackend::userWeightChanged);
    QSignalSpy connections(host.integrationsPane(), &IntegrationsPaneBackend::stateChanged);
    QSignalSpy sensorGroup(sensors(), &SensorsPaneBackend::currentConfigurationChanged);
    QSignalSpy sensorProfile(&m_rig->home.account.handler(),
                             &velorin::services::VelorinAccountHandler::userAntProfileChanged);

    // Yes is the accepting button of this question. The default, Cancel, would keep the rider
    // signed in.
    m_rig->boxes.answers.append(int(QMessageBox::Yes));
    host.accountPane()->requestSignOut();
    QVERIFY(!m_rig->home.account.handler().userProfile().isLoggedIn());

    // Nobody's figures now, on every pane that showed the rider's.
    QCOMPARE(ftp.size(), 1);
    // The figure itself is checked besides the signal, as an announcement alone would not show
    // that the pane let go of the old rider.
    QVERIFY(!rider->derivedFtpValid());
    // For these three only the fact of an announcement counts. Signing out may cause more than
    // one, so no number is fixed.
    QVERIFY(!weight.isEmpty());
    QVERIFY(!connections.isEmpty());
    QVERIFY(!sensorGroup.isEmpty());
    // Shown again, not taken up again: the sensors are not restarted for it.
    QCOMPARE(sensorProfile.size(), 0);
}

void PreferencesQmlWindowTest::aFolderChosenForAPaneThatWentIsDropped()
{
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    const QString folder = m_rig->home.environment.filePath(QStringLiteral("Videos2"));
    QVERIFY(QDir().mkpath(folder));
    // Two answers for two requests: the first for the videos pane, the second for the general
    // pane. Both are real folders, so nothing but the missing pane can keep them from being
    // stored.
    m_rig->folders.answers = {folder, folder};
    // Runs while the picker is open, so the pane is deleted between the request and the answer.
    // Whatever handles the answer must not reach for the pane it started from without checking
    // that it still exists.
    m_rig->folders.whileOpen = [&host] { delete host.videosPane(); };
    const QStringList before = m_rig->settings().videoFolders();
    // As the page asks; the pane goes inside its own request.
    emit host.videosPane()->requestAddVideoFolder();
    QVERIFY(!host.videosPane());
    // The picker did return a folder, so an unchanged list means that the answer was dropped.
    QCOMPARE(m_rig->settings().videoFolders(), before);

    // The same for the ride file folder, with the general pane going this time.
    m_rig->folders.whileOpen = [&host] { delete host.generalPane(); };
    const QString rides = m_rig->settings().tcxSaveFolder();
    emit host.generalPane()->pickTcxFolderRequested();
    QCOMPARE(m_rig->settings().tcxSaveFolder(), rides);
    // The dropped folders are not reported either: with its pane gone, neither request has
    // anything to tell the rider.
    QVERIFY(m_rig->boxes.shown.isEmpty());
}

void PreferencesQmlWindowTest::notices_data()
{
    // "text" is what the pane sends and "shown" what the box has to display. Only the two upload
    // rows send their text. For the language and the user switch the wording comes from the host,
    // and "text" is not used.
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("language") << "language" << int(Icon::Information) << "Language change"
                              << "The new language will take effect the next time Velorinox starts."
                              << "The new language will take effect the next time Velorinox starts.";
    QTest::newRow("log upload sent") << "uploaded" << int(Icon::Information) << "Upload Logs"
                                     << "Logs saved to:\n/home/ann/Desktop/logs.zip\n\nPlease email that file."
                                     << "Logs saved to:\n/home/ann/Desktop/logs.zip\n\nPlease email that file.";
    // The summary names folders: a name that reads as markup is shown as written, its lines kept.
    QTest::newRow("log upload failed") << "upload failed" << int(Icon::Warning) << "Upload Logs"
                                       << "Log directory not found at /home/<b>ann</b>\nTry again."
                                       << "Log directory not found at /home/&lt;b&gt;ann&lt;/b&gt;<br>Try again.";
    QTest::newRow("user switch") << "user switch" << int(Icon::Warning) << "Velorinox"
                                 << "Unable to switch user account." << "Unable to switch user account.";
}

void PreferencesQmlWindowTest::notices()
{
    QFETCH(QString, which);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Each notice is raised by emitting the pane's signal, so no log is uploaded and no language
    // or user is switched.
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();
    if (which == QLatin1String("language"))
        emit host.generalPane()->languageChangeRequiresRestart();
    else if (which == QLatin1String("uploaded"))
        emit host.generalPane()->uploadFinished(true, text);
    else if (which == QLatin1String("upload failed"))
        emit host.generalPane()->uploadFinished(false, text);
    else
        emit host.accountPane()->userSwitchFailed();

    // Exactly one box per signal, so no notice is connected twice.
    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const Box box = m_rig->boxes.shown.first();
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, shown);
    QCOMPARE(buttonValues(box), QList<int>{int(QMessageBox::Ok)});
}

void PreferencesQmlWindowTest::savedLogsAreToldAsASave_data()
{
    // Whether the Desktop accepts the bundle. The icon tells the rider which way it went.
    QTest::addColumn<bool>("desktopWritable");
    QTest::addColumn<int>("icon");   // of the box that reports it

    QTest::newRow("saved on the Desktop") << true << int(Icon::Information);
    QTest::newRow("a Desktop that takes no file") << false << int(Icon::Warning);
}

// The logs go to the Desktop, and the box that tells of it speaks of a save, not of an upload
// that never happened.
void PreferencesQmlWindowTest::savedLogsAreToldAsASave()
{
    QFETCH(bool, desktopWritable);
    QFETCH(int, icon);
    const velorin::test::TempEnvironment& environment = m_rig->home.environment;
    // There has to be a log to pack, so one is put into the folder below the documents before the
    // save is asked for.
    QVERIFY(QDir().mkpath(environment.documents() + QStringLiteral("/Velo-Rin")));
    QFile log(environment.documents() + QStringLiteral("/Velo-Rin/velorinox.log"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("a log line\n");
    log.close();
    // The Desktop is created before it is locked. A missing folder would be a different failure
    // from one that refuses the file.
    QVERIFY(QDir().mkpath(environment.desktop()));
    // Held until the end of the test, so the lock covers the whole save.
    const velorin::test::OptionalReadOnlyFolder readOnly(environment.desktop(), !desktopWritable);
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();

    host.generalPane()->saveLogsToFile(QStringLiteral("the trainer stops"));

    // Checked right after the call without running the event loop: the save has to be finished,
    // and the pane free again, by the time it returns.
    QVERIFY(!host.generalPane()->uploadInProgress());
    // The place is fixed, so the rider is not asked for a folder.
    QVERIFY(m_rig->folders.openings.isEmpty());
    // The middle part of the bundle's name varies, so it is matched by pattern. A refused save
    // must leave no partial bundle behind.
    const QStringList bundles = QDir(environment.desktop()).entryList({QStringLiteral("Velorinox-logs-*.zip")});
    QCOMPARE(bundles.size(), desktopWritable ? 1 : 0);
    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const Box box = m_rig->boxes.shown.first();
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.title, QStringLiteral("Save Logs"));
    // The box has to name the file that was really written, so the rider can find it.
    if (desktopWritable)
        QVERIFY2(box.text.contains(bundles.first()), qPrintable(box.text));
}

void PreferencesQmlWindowTest::rideFileFolder_data()
{
    // A folder that can't be written in is warned about and the picker opens again. In "read-only,
    // then cancelled" the first opening gives the warning, the second finds no answer left and
    // counts as cancelled: 1 warning, 2 openings, and the old folder stays.
    QTest::addColumn<QString>("saved");        // "" nothing stored, else a folder name (made unless "gone")
    QTest::addColumn<QStringList>("answers");  // folder names; "readonly" is made read-only
    QTest::addColumn<QString>("stored");       // expected folder name, "" for what was there
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("riderTestfile");   // the writable folder holds a file "testfile" of the rider's
    QTest::addColumn<int>("openings");
    QTest::newRow("writable") << "Rides" << QStringList{"Mine"} << "Mine" << 0 << false << 1;
    QTest::newRow("read-only, then writable") << "Rides" << QStringList{"readonly", "Mine"} << "Mine" << 1 << false << 2;
    QTest::newRow("read-only, then cancelled") << "Rides" << QStringList{"readonly"} << "" << 1 << false << 2;
    QTest::newRow("cancelled") << "Rides" << QStringList() << "" << 0 << false << 1;
    QTest::newRow("a testfile of the rider's") << "Rides" << QStringList{"Mine"} << "Mine" << 0 << true << 1;
    QTest::newRow("saved folder gone") << "gone" << QStringList{"Mine"} << "Mine" << 0 << false << 1;
}

void PreferencesQmlWindowTest::rideFileFolder()
{
    QFETCH(QString, saved);
    QFETCH(QStringList, answers);
    QFETCH(QString, stored);
    QFETCH(int, warnings);
    QFETCH(bool, riderTestfile);
    QFETCH(int, openings);
    const auto path = [this](const QString& name) { return m_rig->home.environment.filePath(name); };
    // The three folders are made for every row. "gone" is never made, which is what lets that row
    // stand for a saved folder that has disappeared.
    QVERIFY(QDir().mkpath(path(QStringLiteral("Rides"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Mine"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("readonly"))));
    m_rig->settings().setTcxSaveFolder(path(saved));
    // Read back through the settings instead of reusing the path, so the comparison at the end is
    // with what the settings really return.
    const QString before = m_rig->settings().tcxSaveFolder();
    if (riderTestfile)
        m_rig->home.environment.writeFile(QStringLiteral("Mine/testfile"), "the rider's own");
    // Locked only after it has been created, and kept locked until the end of the test.
    velorin::test::ReadOnlyFolder readOnly(path(QStringLiteral("readonly")));
    if (!readOnly.isValid())
        QSKIP("This file system can make no folder read-only.");
    for (const QString& answer : answers)
        m_rig->folders.answers.append(path(answer));
    PreferencesQmlWindow& host = m_rig->makeHost();
    host.ensurePaneBackends();

    host.generalPane()->pickTcxFolder();

    // Every opening starts where the first did.
    const QString start = saved == QLatin1String("gone") ? home() : path(saved);
    QCOMPARE(int(m_rig->folders.openings.size()), openings);
    // Checks every opening, so a second one that started in the folder just refused would be
    // caught.
    for (const auto& opening : m_rig->folders.openings) {
        QCOMPARE(opening.caption, QStringLiteral("Choose Ride File Directory"));
        QCOMPARE(opening.startFolder, start);
    }
    // An empty "stored" means that the setting must not have changed.
    QCOMPARE(m_rig->settings().tcxSaveFolder(), stored.isEmpty() ? before : path(stored));
    QCOMPARE(int(m_rig->boxes.shown.size()), warnings);
    // The warning has to name the folder that was refused, not the one saved before.
    for (const Box& box : m_rig->boxes.shown) {
        QCOMPARE(box.icon, Icon::Warning);
        QCOMPARE(box.title, QStringLiteral("Unable to write in folder"));
        QCOMPARE(box.text, QStringLiteral("Unable to write in folder %1, please choose another folder or adjust "
                                          "permissions.")
                               .arg(path(QStringLiteral("readonly"))));
    }
    // The write test leaves nothing behind, and nothing of the rider's goes.
    QCOMPARE(filesIn(path(QStringLiteral("Mine"))), riderTestfile ? QStringList{QStringLiteral("testfile")} : QStringList());
    // The name alone is not enough: a trial write to a file called "testfile" could empty the
    // rider's file and leave it in place, so the content is compared too.
    if (riderTestfile) {
        QFile kept(path(QStringLiteral("Mine/testfile")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the rider's own"));
    }
    // The refused folder must not have gained a file either.
    QVERIFY(filesIn(path(QStringLiteral("readonly"))).isEmpty());
}

void PreferencesQmlWindowTest::downloadLocationGoesToThePane_data()
{
    // Whether the stored download folder exists on disk, and whether the rider picks a folder or
    // cancels.
    QTest::addColumn<bool>("savedExists");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen") << true << true;
    QTest::newRow("cancelled") << true << false;
    QTest::newRow("saved folder gone") << false << true;
}

void PreferencesQmlWindowTest::downloadLocationGoesToThePane()
{
    QFETCH(bool, savedExists);
    QFETCH(bool, chosen);
    VelorinSettings& settings = m_rig->settings();
    const QString saved = m_rig->home.environment.filePath(QStringLiteral("Download"));
    const QString target = m_rig->home.environment.filePath(QStringLiteral("Disk2/Rides"));
    // Stored in every row, even when the folder is not made, so "saved folder gone" has a path
    // that leads nowhere.
    settings.preDownload().setDownloadFolder(saved);
    if (savedExists)
        QVERIFY(QDir().mkpath(saved));
    QVERIFY(QDir().mkpath(target));
    if (chosen)
        m_rig->folders.answers.append(target);

    // The real pre-download manager moves the (no) downloaded rides before the folder is stored.
    velorin::services::VelorinAccountHandler& account = m_rig->home.account.handler();
    // The callbacks report no rides and start no jobs, so nothing is downloaded or moved. The
    // first one spells out its return type because a lambda would otherwise return a copy of the
    // profile instead of a reference to it.
    velorin::video::PreDownloadManager downloads(
        m_rig->home.account.client(),
        [&account]() -> const velorin::services::FullUserProfile& { return account.userProfile(); },
        {[](int) { return RealLifeVideo(); }, [] { return std::vector<RealLifeVideo>(); }}, settings,
        [](const RealLifeVideo&, const QString&, QObject*) -> velorin::video::PreDownloadJob* { return nullptr; },
        nullptr, m_rig->home.clock);
    // The record is completed before the host is made. makeHost() uses it because its settings are
    // set; with an empty record it would build its own, without this manager.
    velorin::dadozarev::BackendServices services = m_rig->services();
    services.preDownloads = &downloads;
    PreferencesQmlWindow& host = m_rig->makeHost(nullptr, services);
    host.ensurePaneBackends();
    // Connected before the request, so no announcement can be missed.
    QSignalSpy moved(&downloads, &velorin::video::PreDownloadManager::downloadsMoveFinished);

    host.videosPane()->pickDownloadLocation();

    QCOMPARE(m_rig->folders.openings.size(), 1);
    QCOMPARE(m_rig->folders.openings.first().caption, QStringLiteral("Select download location"));
    // As with the ride files, a saved folder that no longer exists gives way to the home folder.
    QCOMPARE(m_rig->folders.openings.first().startFolder, savedExists ? saved : home());
    if (chosen) {
        // wait() counts only a signal that arrives after it was called, so the move has to finish
        // later, from the event loop. The stored folder is read only after that, because it
        // changes at the end of the move.
        QVERIFY(moved.wait(5000));
        QCOMPARE(settings.preDownload().downloadFolder(), target);
    } else {
        // Cancelling must not start a move, not even one to the same folder.
        QCOMPARE(moved.size(), 0);
        QCOMPARE(settings.preDownload().downloadFolder(), saved);
    }
    // The host holds a pointer to the local download manager, which is destroyed when this
    // function returns. The rig would keep the host until cleanup(), so it is taken down here
    // first.
    m_rig->host.reset();
}

// Supplies main() with an application object, which the windows and the event loop used above
// need. The moc output is included after it because the test class is declared in this source file
// and not in a header.
QTEST_MAIN(PreferencesQmlWindowTest)
#include "tst_preferencesqmlwindow.moc"
