/*
 * Checks that CredentialStore keeps each rider's credentials in the desktop keyring when one
 * answers and in a sealed file when none does, without leaving a secret readable on disk or in the
 * log. Tests that need no keyring run in the test process itself, each on its own temporary
 * folder. For the others the test starts a private session bus and runs this same program again as
 * a child, which main() sends to one of three functions by its mode. The bus address and the
 * folder reach the child through environment variables, and its exit code carries the verdict
 * back.
 */
#include "core/appidentity.h"
#include "services/credentialstore.h"
#include "services/keyringclient.h"
#include "services/profilesettings.h"
#include "services/sealedcredentialfile.h"
#include "tests/support/childprocess.h"
#include "tests/support/logcapture.h"
#include "tests/support/privatesessionbus.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace velorin::services;
using velorin::test::ChildProcess;
using velorin::test::LogCapture;
using velorin::test::PrivateSessionBus;
using velorin::test::TempEnvironment;

namespace {

// These texts must match the names ProfileSettings stores under: the keyring child saves a whole
// profile and then looks up single entries with these keys.
const QString stravaKey = QStringLiteral("stravaRefreshToken");
const QString trainingPeaksKey = QStringLiteral("trainingPeaksRefreshToken");
const QString intervalsKey = QStringLiteral("intervalsIcuApiKey");
const QString rider = QStringLiteral("rider@example.org");
const QString otherRider = QStringLiteral("other@example.org");
// Dummy secrets, searched for in every file and log line afterwards.
const QString stravaSecret = QStringLiteral("StravaDummySecret4711");
// The secrets all differ, so a match also tells which credential was found, and a value filed
// under the wrong key cannot pass for the right one.
const QString trainingPeaksSecret = QStringLiteral("PeaksDummySecret0815");
const QString intervalsSecret = QStringLiteral("IntervalsDummyKey2024");
const QString movedSecret = QStringLiteral("WaitingDummySecret1234");

// The child never runs init(), so the parent hands it the credential folder through this variable.
const char folderVariable[] = "VELORINOX_TEST_CREDENTIAL_FOLDER";

// Every file below the folder that holds one of the texts in the clear.
QStringList filesHolding(const QString& folder, const QStringList& secrets)
{
    // Each hit is listed as path and secret, so one file holding two secrets appears twice. An
    // empty list is the good result.
    QStringList found;
    // Hidden is needed because the credential folder lies below .config; without it the search
    // would pass over the very files it is meant to check.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        for (const QString& secret : secrets) {
            if (content.contains(secret.toUtf8()))
                found.append(path + QLatin1Char(':') + secret);
        }
    }
    return found;
}

// A message is listed once for each secret it holds, so a failing comparison shows the offending
// lines themselves.
QStringList linesHolding(const LogCapture& capture, const QStringList& secrets)
{
    QStringList found;
    for (const LogCapture::Entry& entry : capture.entries()) {
        for (const QString& secret : secrets) {
            if (entry.message.contains(secret))
                found.append(entry.message);
        }
    }
    return found;
}

// True only for an exact read and write for the owner, mode 0600 in Unix terms. Qt reports the
// owner bits and the current user's bits separately, and both pairs are set when the caller owns
// the file. One further bit, such as group read, makes the comparison fail.
bool isPrivate(const QString& path)
{
    return QFileInfo(path).permissions()
        == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// A file that cannot be loaded gives no entries object at all and counts as not empty, so damage
// is not mistaken for a completed move to the keyring.
bool sealedFileIsEmpty(const QString& folder)
{
    const std::optional<SealedCredentialFile::Entries> entries = SealedCredentialFile(folder).load();
    return entries && entries->empty();
}

// The child's side of the real keyring test: the bus is in DBUS_SESSION_BUS_ADDRESS.
// Prints what failed and returns 1, or returns 0.
int runKeyringChild()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    const QString folder = qEnvironmentVariable(folderVariable);
    QStringList failures;
    // Failures are collected instead of ending the run, so one child run reports every check that
    // went wrong.
    auto check = [&failures](bool condition, const QString& what) {
        if (!condition)
            failures.append(what);
    };
    LogCapture capture;
    const KeyringClient keyring(QString::fromLatin1(velorin::config::applicationName));
    const auto keyringValue = [&keyring](const QString& email, const QString& key) {
        return keyring.read(email + QLatin1Char('/') + key);
    };
    {
        // The inner block destroys the store and the profiles before the log is searched, so lines
        // written during their teardown are searched too.
        CredentialStore store(folder);
        // Written by the test while no keyring answered: it moves over at the first read.
        check(store.read(rider, stravaKey) == movedSecret, QStringLiteral("waiting entry not read"));
        check(keyringValue(rider, stravaKey).value == movedSecret, QStringLiteral("waiting entry not in keyring"));
        // Moving means both halves: the value has arrived in the keyring and its sealed copy is
        // gone.
        check(sealedFileIsEmpty(folder), QStringLiteral("waiting entry left in the sealed file"));

        ProfileSettings profiles(store);
        const SavedUserProfile saved = SavedUserProfile(otherRider, QStringLiteral("sub-2"), stravaSecret, {}, {})
                                           .withTrainingPeaksRefreshToken(trainingPeaksSecret)
                                           .withIntervalsIcuApiKey(intervalsSecret);
        profiles.saveUserProfile(saved);
        // A second ProfileSettings does the reading, so the values cannot come from the object
        // that saved them.
        const SavedUserProfile read = ProfileSettings(store).readUserProfile(otherRider);
        check(read.stravaRefreshToken() == stravaSecret && read.trainingPeaksRefreshToken() == trainingPeaksSecret
                  && read.intervalsIcuApiKey() == intervalsSecret,
              QStringLiteral("profile credentials did not round-trip"));
        const KeyringClient::Answer inKeyring = keyringValue(otherRider, intervalsKey);
        check(inKeyring.outcome == KeyringClient::Outcome::Done && inKeyring.value == intervalsSecret,
              QStringLiteral("API key not in the keyring: ") + inKeyring.reason);
        check(sealedFileIsEmpty(folder),
              QStringLiteral("keyring writes reached the sealed file"));

        profiles.removeUserProfile(saved);
        // NotFound is asked for by name, because a keyring that failed to answer would also give
        // no value and would prove nothing about the removal.
        check(keyringValue(otherRider, stravaKey).outcome == KeyringClient::Outcome::NotFound,
              QStringLiteral("removed profile's token still in the keyring"));
        check(ProfileSettings(store).readUserProfile(otherRider).stravaRefreshToken().isEmpty(),
              QStringLiteral("removed profile still has a token"));
        // After a time-out the process leaves the keyring alone and the sealed file takes over, so
        // the checks above would no longer be about the keyring.
        check(!KeyringClient::hasTimedOut(), QStringLiteral("the keyring timed out"));
    }
    check(linesHolding(capture, {stravaSecret, trainingPeaksSecret, intervalsSecret, movedSecret}).isEmpty(),
          QStringLiteral("a secret reached the log"));
    // The parent adds this error output to its own failure message; the exit code alone would not
    // say which check failed.
    for (const QString& failure : failures)
        std::fprintf(stderr, "keyring child: %s\n", qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}

// The child's side of a keyring that is away while the profile is read and back when it is
// saved: the bus is the test's, the keyring the child's own, so it can come and go in one run.
int runKeyringReturnsChild()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    const QString folder = qEnvironmentVariable(folderVariable);
    // The child attaches to the bus its parent started and runs only the keyring itself. That lets
    // it stop the keyring while the bus stays up.
    PrivateSessionBus bus(folder + QStringLiteral("/bus"));
    bus.attach(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    const QString password = QStringLiteral("test-keyring-password");
    if (!bus.startKeyring(password)) {
        std::fprintf(stderr, "keyring child: %s\n", qPrintable(bus.errorText()));
        return 2;
    }
    CredentialStore store(folder);
    ProfileSettings profiles(store);
    // The keyring is up at this point, so the token goes into it and not into the sealed file.
    profiles.saveUserProfile(SavedUserProfile(rider, QStringLiteral("sub-1"), stravaSecret, {}, {}));

    bus.stopKeyring();
    const SavedUserProfile read = profiles.currentUserProfile();
    // This guards the scenario: the profile saved further down must lack the token, or saving it
    // would simply write the token again. Code 3 sets this apart from a keyring that would not
    // start, which gives 2.
    if (read.hasStravaRefreshToken()) {
        std::fprintf(stderr, "keyring child: the token was read while the keyring was away\n");
        return 3;
    }
    if (!bus.startKeyring(password)) {
        std::fprintf(stderr, "keyring child: %s\n", qPrintable(bus.errorText()));
        return 2;
    }
    // What every sign-in and token refresh does with the profile it holds.
    profiles.saveUserProfile(read);
    // Zero only says that the sequence ran to its end. Whether the token outlived the save is for
    // the keyringholds child to find out.
    return 0;
}

// A fresh process with the keyring up again: exits 0 when the rider's token is still there.
int runKeyringHoldsChild()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    PrivateSessionBus bus(qEnvironmentVariable(folderVariable) + QStringLiteral("/bus"));
    bus.attach(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    if (!bus.startKeyring(QStringLiteral("test-keyring-password"))) {
        std::fprintf(stderr, "keyring child: %s\n", qPrintable(bus.errorText()));
        return 2;
    }
    // The keyring is read without a CredentialStore, so neither the sealed file nor a move between
    // the two can supply the answer.
    const KeyringClient::Answer kept =
        KeyringClient(QString::fromLatin1(velorin::config::applicationName)).read(rider + QLatin1Char('/') + stravaKey);
    std::fprintf(stderr, "keyring child: the keyring holds %s (%s)\n", kept.value == stravaSecret ? "the token" : "no token",
                 kept.outcome == KeyringClient::Outcome::NotFound ? "not found" : qPrintable(kept.reason));
    return kept.value == stravaSecret ? 0 : 1;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each data row. New tests belong above the time-out test, since whatever runs after it in this
// process no longer reaches a keyring.
class CredentialStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sealedFileHoldsCredentialsWithoutKeyring();
    void unreadableSealedFileReadsNothing_data();
    void unreadableSealedFileReadsNothing();
    void entryListToleratesOddEntries_data();
    void entryListToleratesOddEntries();
    void realKeyringHoldsCredentials();
    void keyringAwayAtReadKeepsItsCredentials();
    // Last: a time-out holds for the rest of the process.
    void keyringTimeOutLeavesItForTheRun();

private:
    std::unique_ptr<TempEnvironment> m_environment;
    QString m_folder;
};

void CredentialStoreTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    // The folder is remade for each row, so no test finds a sealed file or a key file left by
    // another.
    m_folder = m_environment->filePath(QStringLiteral("home/.config/credentials"));
    QDir().mkpath(m_folder);
}

void CredentialStoreTest::cleanup()
{
    // Without this the next init() would build the new environment while the old one still
    // existed, as the old one is only released on assignment.
    m_environment.reset();
}

void CredentialStoreTest::sealedFileHoldsCredentialsWithoutKeyring()
{
    LogCapture capture;
    CredentialStore store(m_folder);
    QVERIFY(store.write(rider, stravaKey, stravaSecret));
    QVERIFY(store.write(rider, intervalsKey, intervalsSecret));
    QVERIFY(store.write(otherRider, stravaKey, trainingPeaksSecret));

    // A second store on the same folder has only the files to go by, so these reads show that the
    // entries really were written out.
    CredentialStore later(m_folder);
    QCOMPARE(later.read(rider, stravaKey), stravaSecret);
    QCOMPARE(later.read(rider, intervalsKey), intervalsSecret);
    QCOMPARE(later.read(otherRider, stravaKey), trainingPeaksSecret);
    // A credential that was never stored reads as an empty string. That differs from std::nullopt,
    // which the damaged-file test expects when the store cannot tell.
    QCOMPARE(later.read(rider, trainingPeaksKey), QString());

    QVERIFY(later.remove(rider, stravaKey));
    // Writing an empty value has to leave the same result for a reader as remove().
    QVERIFY(later.write(rider, intervalsKey, QString()));
    // The older store must see what the newer one changed, so a store may not answer from entries
    // it remembered earlier. The other rider's entry under the same key has to survive both
    // deletions.
    QCOMPARE(store.read(rider, stravaKey), QString());
    QCOMPARE(store.read(rider, intervalsKey), QString());
    QCOMPARE(store.read(otherRider, stravaKey), trainingPeaksSecret);

    QVERIFY(isPrivate(store.sealedFile().sealedFilePath()));
    QVERIFY(isPrivate(store.sealedFile().keyFilePath()));
    const QStringList secrets{stravaSecret, intervalsSecret, trainingPeaksSecret};
    // The search starts at the environment's root and not at m_folder, so a copy dropped elsewhere
    // in the environment is found as well.
    QCOMPARE(filesHolding(m_environment->root(), secrets), QStringList());
    QCOMPARE(linesHolding(capture, secrets), QStringList());
}

// Three rows damage the sealed file and two its key, since either one alone is enough to make the
// entries unreadable.
void CredentialStoreTest::unreadableSealedFileReadsNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("flipped byte") << "flip";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("another key") << "rekey";
    QTest::newRow("key file gone") << "nokey";
    QTest::newRow("not a sealed file") << "garbage";
}

// A good file is written first and then damaged, so the damage is the only reason for the failed
// read. The store must answer with std::nullopt, warn once and still accept new credentials.
void CredentialStoreTest::unreadableSealedFileReadsNothing()
{
    QFETCH(QString, damage);
    CredentialStore store(m_folder);
    QVERIFY(store.write(rider, stravaKey, stravaSecret));
    const QString sealedPath = store.sealedFile().sealedFilePath();
    const QString keyPath = store.sealedFile().keyFilePath();
    QFile sealed(sealedPath);
    QVERIFY(sealed.open(QIODevice::ReadOnly));
    QByteArray bytes = sealed.readAll();
    sealed.close();
    if (damage == QLatin1String("flip"))
        bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x40);
    else if (damage == QLatin1String("cut"))
        bytes.chop(20);
    else if (damage == QLatin1String("garbage"))
        bytes = QByteArray("stravaRefreshToken=plain");
    // The key cases leave the sealed bytes as they were; the final else writes back the bytes
    // changed above. The replacement key has the right length, so only its content is wrong.
    if (damage == QLatin1String("rekey"))
        QVERIFY(writePrivateFile(keyPath, QByteArray(SealedCredentialFile::keySize, 'k')));
    else if (damage == QLatin1String("nokey"))
        QVERIFY(QFile::remove(keyPath));
    else
        QVERIFY(writePrivateFile(sealedPath, bytes));

    // Capturing starts after the damage is done, so the count below holds only what the reader
    // logs. Two reads must give one warning, not one each.
    LogCapture capture;
    CredentialStore reader(m_folder);
    QCOMPARE(reader.read(rider, stravaKey), std::nullopt);
    QCOMPARE(reader.read(rider, stravaKey), std::nullopt);
    QCOMPARE(capture.count(QtWarningMsg, QStringLiteral("velorinox.config"), QStringLiteral("cannot be read")), 1);
    QCOMPARE(linesHolding(capture, {stravaSecret}), QStringList());

    // A new credential still finds a home; the damaged file is kept aside, not overwritten.
    QVERIFY(reader.write(rider, intervalsKey, intervalsSecret));
    // Another fresh store proves that the new sealed file opens again with the key now in place.
    QCOMPARE(CredentialStore(m_folder).read(rider, intervalsKey), intervalsSecret);
    QVERIFY(QFile::exists(sealedPath + QStringLiteral(".unreadable")));
}

void CredentialStoreTest::entryListToleratesOddEntries_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("entries");
    QTest::newRow("two entries") << QByteArray(R"({"entries":[{"email":"a@b","key":"k","value":"v"},)"
                                               R"({"email":"c@d","key":"k","value":""}]})")
                                 << true << 2;
    // A number as value and a bare 3 in the list cost only themselves, not the whole list: of four
    // elements, one is left.
    QTest::newRow("odd entries skipped")
        << QByteArray(R"({"entries":[{"email":"a@b","key":"k","value":7},{"email":"","key":"k","value":"v"},)"
                      R"(3,{"email":"a@b","key":"k2","value":"v"}]})")
        << true << 1;
    // Here entries is an object instead of an array, so the whole text is refused rather than
    // taken as a list of none.
    QTest::newRow("no list") << QByteArray(R"({"entries":{}})") << false << 0;
    QTest::newRow("not JSON") << QByteArray("entries") << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
}

void CredentialStoreTest::entryListToleratesOddEntries()
{
    QFETCH(QByteArray, plain);
    QFETCH(bool, readable);
    QFETCH(int, entries);
    const std::optional<SealedCredentialFile::Entries> decoded = SealedCredentialFile::decodeEntries(plain);
    QCOMPARE(decoded.has_value(), readable);
    if (decoded) {
        QCOMPARE(int(decoded->size()), entries);
        const QByteArray key(SealedCredentialFile::keySize, 'x');
        // Whatever was decoded must come back equal after sealing and opening with the same key,
        // which ties the two directions together.
        QCOMPARE(SealedCredentialFile::open(SealedCredentialFile::seal(*decoded, key), key), decoded);
    }
}

// The credential is stored before the bus exists, so it waits in the sealed file. The child then
// finds a keyring and must move it over. The work is done in a child because only there does
// DBUS_SESSION_BUS_ADDRESS name the private bus from the start.
void CredentialStoreTest::realKeyringHoldsCredentials()
{
    // Stored while no keyring answered (this process has no bus).
    QVERIFY(CredentialStore(m_folder).write(rider, stravaKey, movedSecret));

    PrivateSessionBus bus(m_environment->filePath(QStringLiteral("bus")));
    QVERIFY2(bus.start(), qPrintable(bus.errorText()));
    QVERIFY2(bus.startKeyring(QStringLiteral("test-keyring-password")), qPrintable(bus.errorText()));

    ChildProcess child(QStringLiteral("keyring"));
    child.setEnvironmentVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    child.setEnvironmentVariable(QString::fromLatin1(folderVariable), m_folder);
    QVERIFY2(child.run({}, 120000), qPrintable(child.description()));
    // The crash test comes first, as an exit code means nothing for a process that crashed.
    QVERIFY2(!child.crashed() && child.exitCode() == 0,
             qPrintable(child.description() + QString::fromLocal8Bit(child.standardError())));
    bus.stop();

    QCOMPARE(filesHolding(m_environment->root(), {stravaSecret, trainingPeaksSecret, intervalsSecret, movedSecret}),
             QStringList());
}

// Two children run one after the other on one bus. The first saves a token, reads the profile
// while the keyring is away and saves that tokenless profile once it is back; the second looks
// whether the token is still there. A failed read must not be taken for a rider without a token.
void CredentialStoreTest::keyringAwayAtReadKeepsItsCredentials()
{
    PrivateSessionBus bus(m_environment->filePath(QStringLiteral("bus")));
    QVERIFY2(bus.start(), qPrintable(bus.errorText()));
    ChildProcess child(QStringLiteral("keyringreturns"));
    child.setEnvironmentVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    child.setEnvironmentVariable(QString::fromLatin1(folderVariable), m_folder);
    QVERIFY2(child.run({}, 120000), qPrintable(child.description()));
    QVERIFY2(!child.crashed() && child.exitCode() == 0, qPrintable(child.description()));
    // A separate process looks, so nothing the first child held in memory can influence the
    // answer.
    ChildProcess check(QStringLiteral("keyringholds"));
    check.setEnvironmentVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    check.setEnvironmentVariable(QString::fromLatin1(folderVariable), m_folder);
    QVERIFY2(check.run({}, 120000), qPrintable(check.description()));
    QVERIFY2(!check.crashed() && check.exitCode() == 0, qPrintable(check.description()));
    bus.stop();
}

void CredentialStoreTest::keyringTimeOutLeavesItForTheRun()
{
    LogCapture capture;
    // No keyring can answer before a wait of nothing has run out.
    CredentialStore impatient(m_folder, nullptr, std::chrono::milliseconds(0));
    // The write succeeds although the keyring ran out of time, because the sealed file takes the
    // credential instead.
    QVERIFY(impatient.write(rider, stravaKey, stravaSecret));
    QVERIFY(KeyringClient::hasTimedOut());
    // This store is given no short wait, yet it too must use the sealed file: the time-out is
    // remembered for the process, not for one store. Hence one warning for both stores, and both
    // entries in the file.
    CredentialStore later(m_folder);
    QVERIFY(later.write(rider, intervalsKey, intervalsSecret));
    QCOMPARE(later.read(rider, stravaKey), stravaSecret);
    QCOMPARE(capture.count(QtWarningMsg, QStringLiteral("velorinox.config"), QStringLiteral("did not answer within")),
             1);
    QCOMPARE(SealedCredentialFile(m_folder).load()->size(), std::size_t(2));
}

// A main() of its own stands in for QTEST_MAIN because the program doubles as its own child. The
// mode is looked at before a test object exists, so a child runs its one function and returns its
// code without entering Qt Test.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (ChildProcess::currentMode() == QLatin1String("keyring"))
        return runKeyringChild();
    if (ChildProcess::currentMode() == QLatin1String("keyringreturns"))
        return runKeyringReturnsChild();
    if (ChildProcess::currentMode() == QLatin1String("keyringholds"))
        return runKeyringHoldsChild();
    CredentialStoreTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_credentialstore.moc"
