/*
 * Checks how ProfileSettings stores rider profiles in QSettings and their credentials in
 * CredentialStore, using a fresh temporary environment for each test run. Tests either save
 * profiles through the class or first write a raw INI file, and then construct ProfileSettings,
 * which is when migration and tidying take place. Results are read back through the class, through
 * the credential store and as raw bytes of the settings file, since a credential must end up in
 * the store and not in the file. A raw file therefore has to be written before ProfileSettings is
 * constructed.
 */
#include "core/usersimulationsettings.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace velorin::services;
using velorin::config::UserSimulationSettings;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

namespace {

// The logging category under which the captured messages are looked up.
const QString config = QStringLiteral("velorinox.config");
// The three values differ, so a mix-up between two credentials fails a comparison. They consist of
// letters and digits, which the INI format writes unescaped, so a byte search of the settings file
// finds them if they are there.
const QString stravaSecret = QStringLiteral("StravaDummySecret4711");
const QString peaksSecret = QStringLiteral("PeaksDummySecret0815");
const QString intervalsSecret = QStringLiteral("IntervalsDummyKey2024");

// The last two constructor arguments stay empty; a test that needs more chains with... calls onto
// the result.
SavedUserProfile profile(const QString& email, const QString& subject, const QString& strava = {})
{
    return SavedUserProfile(email, subject, strava, {}, {});
}

// Reads the bytes on disk instead of asking QSettings, because the tests care about what is really
// in the file. A file that cannot be opened reads as empty.
QByteArray settingsFileContent()
{
    QSettings settings;
    // QSettings delays its writes. Objects on the same file share their pending changes within a
    // process, so syncing this one also flushes what others have set.
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings file as an older installation left it, written before anything opens it.
void writeSettingsFile(const QByteArray& content)
{
    const QString path = QSettings().fileName();
    // QFile creates a missing file but not a missing directory.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failing QVERIFY leaves this helper only: the failure is recorded, but the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class ProfileSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void profileKeyName_data();
    void profileKeyName();
    void savesListsAndRemovesProfiles();
    void emptyCredentialRemovesTheStoredOne();
    void emptyEmailIsRefused();
    void hasCurrentUserProfile_data();
    void hasCurrentUserProfile();
    void migratesLegacyProfileOnce();
    void removesEmptyNameGroupOnly();
    void clearTextCredentialsMoveOut();

private:
    // Declared before the store, so that even without cleanup() the store would be destroyed
    // first.
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<CredentialStore> m_credentials;
};

// Runs before every test function and every data row, so nothing saved by one is seen by the next.
// The environment comes first because the default folder is to be asked for inside it.
void ProfileSettingsTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_credentials = std::make_unique<CredentialStore>(CredentialStore::defaultFolder());
}

// Reverse order of init(): the store goes while its environment still exists.
void ProfileSettingsTest::cleanup()
{
    m_credentials.reset();
    m_environment.reset();
}

// Valid positions run from 0 to 5. The neighbours on both sides, -1 and 6, must give an empty name
// rather than read outside the range.
void ProfileSettingsTest::profileKeyName_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "email";
    QTest::newRow("picture") << 2 << "picture";
    QTest::newRow("last") << 5 << "intervalsIcuApiKey";
    QTest::newRow("past the end") << 6 << "";
    QTest::newRow("negative") << -1 << "";
}

void ProfileSettingsTest::profileKeyName()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QCOMPARE(ProfileSettings::profileKeyName(position), name);
}

void ProfileSettingsTest::savesListsAndRemovesProfiles()
{
    LogCapture capture;
    ProfileSettings profiles(*m_credentials);
    // Width and height differ, so swapped sides would not go unnoticed.
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const SavedUserProfile first = profile(QStringLiteral("first@example.org"), QStringLiteral("sub-1"), stravaSecret)
                                       .withTrainingPeaksRefreshToken(peaksSecret)
                                       .withIntervalsIcuApiKey(intervalsSecret)
                                       .withPicture(picture)
                                       .withUserSimulationSettings(UserSimulationSettings().withUserWeight(81.5));
    const SavedUserProfile second = profile(QStringLiteral("second@example.org"), QStringLiteral("sub-2"));
    profiles.saveUserProfile(first);
    profiles.saveUserProfile(second);

    // A second object on the same store, so the values have to come from what was saved and not
    // from the memory of the first.
    ProfileSettings reopened(*m_credentials);
    const QList<SavedUserProfile> saved = reopened.savedUserProfiles();
    QCOMPARE(saved.size(), 2);
    const SavedUserProfile& read = saved.at(0);
    QCOMPARE(read.email(), first.email());
    QCOMPARE(read.subject(), first.subject());
    QCOMPARE(read.stravaRefreshToken(), stravaSecret);
    QCOMPARE(read.trainingPeaksRefreshToken(), peaksSecret);
    QCOMPARE(read.intervalsIcuApiKey(), intervalsSecret);
    // Images of different formats do not compare equal, so the format is levelled before the
    // pixels are compared.
    QCOMPARE(read.picture().convertToFormat(QImage::Format_ARGB32), picture);
    QCOMPARE(read.userSimulationSettings().userWeight(), 81.5);
    QCOMPARE(saved.at(1).email(), second.email());
    // Saving a profile also makes it the current one, and the second was saved last.
    QCOMPARE(reopened.currentUserProfile().email(), second.email());
    QVERIFY(reopened.hasCurrentUserProfile());

    // Removing another rider leaves the current one; removing the current one leaves none.
    reopened.removeUserProfile(first);
    QCOMPARE(reopened.currentUserProfile().email(), second.email());
    // Removing the profile has to take its credential out of the store as well.
    QCOMPARE(m_credentials->read(first.email(), QStringLiteral("stravaRefreshToken")), QString());
    reopened.removeUserProfile(second);
    QVERIFY(!reopened.hasCurrentUserProfile());
    QVERIFY(reopened.savedUserProfiles().isEmpty());
    QCOMPARE(reopened.currentUserProfile().email(), QString());

    QVERIFY(!settingsFileContent().contains(stravaSecret.toUtf8()));
    // The capture began before the first save, so this covers the messages of saving, reading and
    // removing.
    for (const LogCapture::Entry& entry : capture.entries())
        QVERIFY2(!entry.message.contains(stravaSecret) && !entry.message.contains(intervalsSecret),
                 qPrintable(entry.message));
}

void ProfileSettingsTest::emptyCredentialRemovesTheStoredOne()
{
    ProfileSettings profiles(*m_credentials);
    const SavedUserProfile connected = profile(QStringLiteral("rider@example.org"), QStringLiteral("s"), stravaSecret);
    profiles.saveUserProfile(connected);
    // The same email is saved again without the token. Skipping an empty value here would leave
    // the old token in the store.
    profiles.saveUserProfile(connected.withoutStravaRefreshToken());
    QCOMPARE(m_credentials->read(connected.email(), QStringLiteral("stravaRefreshToken")), QString());
    QVERIFY(!profiles.currentUserProfile().hasStravaRefreshToken());
}

void ProfileSettingsTest::emptyEmailIsRefused()
{
    LogCapture capture;
    ProfileSettings profiles(*m_credentials);
    profiles.saveUserProfile(profile(QString(), QStringLiteral("s"), stravaSecret));
    profiles.removeUserProfile(profile(QString(), QStringLiteral("s")));
    QVERIFY(capture.contains(QtWarningMsg, config,
                             QStringLiteral("ProfileSettings::saveUserProfile: ignoring save for empty-email profile")));
    // Not a single key may exist, so constructing ProfileSettings on empty settings must leave
    // nothing behind either.
    QCOMPARE(QSettings().allKeys(), QStringList());
    QCOMPARE(m_credentials->read(QString(), QStringLiteral("stravaRefreshToken")), QString());
}

void ProfileSettingsTest::hasCurrentUserProfile_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("hasCurrent");
    QTest::newRow("no current") << QByteArray("[userProfiles]\na%40b.c\\subject=s\n") << false;
    QTest::newRow("current without subject") << QByteArray("[userProfiles]\ncurrent=a@b.c\na%40b.c\\email=a@b.c\n")
                                             << false;
    QTest::newRow("current with subject") << QByteArray("[userProfiles]\ncurrent=a@b.c\na%40b.c\\subject=s\n")
                                          << true;
}

void ProfileSettingsTest::hasCurrentUserProfile()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, hasCurrent);
    writeSettingsFile(settings);
    QCOMPARE(ProfileSettings(*m_credentials).hasCurrentUserProfile(), hasCurrent);
}

void ProfileSettingsTest::migratesLegacyProfileOnce()
{
    // Two settings appear twice with different values: weight 83 at the top level against 60 in
    // the group, difficulty 70 against 40. The checks below thus show which place was read.
    writeSettingsFile("[General]\nuser.weight=83\nbike.weight=9.5\n"
                      "[userProfile]\nemail=old@example.org\nsubject=sub-old\nstravaRefreshToken="
                      + stravaSecret.toUtf8() + "\nuser.weight=60\nsimulation\\difficultySetting=40\n"
                      "[simulation]\ndifficultySetting=70\n");
    LogCapture capture;
    ProfileSettings profiles(*m_credentials);
    QVERIFY(capture.contains(QtDebugMsg, config, QStringLiteral("Migrating profile settings")));

    const SavedUserProfile migrated = profiles.currentUserProfile();
    QCOMPARE(migrated.email(), QStringLiteral("old@example.org"));
    QCOMPARE(migrated.subject(), QStringLiteral("sub-old"));
    QCOMPARE(migrated.stravaRefreshToken(), stravaSecret);
    // The rider settings of the old layout lived at the top level.
    QCOMPARE(migrated.userSimulationSettings().userWeight(), 83.0);
    QCOMPARE(migrated.userSimulationSettings().roadBikeWeight(), 9.5);
    QCOMPARE(migrated.userSimulationSettings().difficultySetting(), 70);

    QSettings settings;
    // Migration copies: the old group keeps its subject and loses only the credential.
    QCOMPARE(settings.value(QStringLiteral("userProfile/subject")).toString(), QStringLiteral("sub-old"));
    QVERIFY(!settings.contains(QStringLiteral("userProfile/stravaRefreshToken")));
    QVERIFY(!settingsFileContent().contains(stravaSecret.toUtf8()));

    // "userProfiles" exists now: a changed legacy group is not carried over again.
    settings.setValue(QStringLiteral("userProfile/email"), QStringLiteral("again@example.org"));
    // Without this the message of the first migration would still be found.
    capture.clear();
    ProfileSettings again(*m_credentials);
    QVERIFY(!capture.contains(QtDebugMsg, config, QStringLiteral("Migrating profile settings")));
    QCOMPARE(again.savedUserProfiles().size(), 1);
}

void ProfileSettingsTest::removesEmptyNameGroupOnly()
{
    writeSettingsFile("[userProfiles]\ncurrent=a@b.c\n%2Femail=\n%2Fsubject=stale\n"
                      "a%40b.c\\email=a@b.c\na%40b.c\\subject=s\n");
    LogCapture capture;
    ProfileSettings profiles(*m_credentials);
    QVERIFY(capture.contains(QtDebugMsg, config,
                             QStringLiteral("ProfileSettings::initialize: removed stale empty-email profile group")));
    QSettings settings;
    settings.beginGroup(QStringLiteral("userProfiles"));
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("a@b.c")});
    QVERIFY(profiles.hasCurrentUserProfile());
    QCOMPARE(profiles.currentUserProfile().subject(), QStringLiteral("s"));
}

void ProfileSettingsTest::clearTextCredentialsMoveOut()
{
    writeSettingsFile("[userProfiles]\ncurrent=a@b.c\na%40b.c\\email=a@b.c\na%40b.c\\subject=s\n"
                      "a%40b.c\\intervalsIcuApiKey="
                      + intervalsSecret.toUtf8() + "\n");
    ProfileSettings profiles(*m_credentials);
    QCOMPARE(profiles.currentUserProfile().intervalsIcuApiKey(), intervalsSecret);
    QVERIFY(!settingsFileContent().contains(intervalsSecret.toUtf8()));
    QCOMPARE(m_credentials->read(QStringLiteral("a@b.c"), QStringLiteral("intervalsIcuApiKey")), intervalsSecret);
    // Read once more after the file is known to be free of the key, so the value can only come
    // from elsewhere than the file.
    QCOMPARE(profiles.currentUserProfile().intervalsIcuApiKey(), intervalsSecret);
}

// A core application is enough, as QImage needs no GUI one. The moc include must follow because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(ProfileSettingsTest)
#include "tst_profilesettings.moc"
