/*
 * Checks how the running build is stored in the app_version table and when a start counts as a
 * change. Before each test, init() puts a manual clock in place and opens a database; cleanup()
 * takes both down in reverse. The tests drive VersionManager through updateStoredVersion() and
 * storedVersion(), while storedRow() reads the table with its own SQL, so a mistake shared by the
 * manager's writing and reading would still show. Two tests take the database or its table away
 * and expect a plain "no change".
 */
#include "core/databasemanager.h"
#include "core/versionmanager.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::DatabaseManager;
using velorin::util::VersionManager;
namespace ut = velorin::util::time;

namespace {

// Whole seconds, since the stored text 2026-11-08T11:26:05Z has no fraction and the value read
// back must compare equal.
const QDateTime built(QDate(2026, 11, 8), QTime(11, 26, 5), Qt::UTC);

// The stored row as version, build date-time and last-updated texts.
QStringList storedRow(QSqlDatabase& database)
{
    QSqlQuery query(database);
    // Only the first row is read. A failed query or an empty table gives an empty list, which
    // never equals a row of three texts.
    if (!query.exec("SELECT version, build_datetime, last_updated FROM app_version") || !query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

} // namespace

class VersionManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartStoresTheVersion();
    void laterStartReportsOnlyADifferentBuild_data();
    void laterStartReportsOnlyADifferentBuild();
    void closedDatabaseReportsNoChangeSilently();
    void missingTableReportsNoChange();

private:
    std::unique_ptr<TempEnvironment> m_env;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ut::ClockOverride> m_clockOverride;
    std::unique_ptr<DatabaseManager> m_database;
};

void VersionManagerTest::init()
{
    m_env = std::make_unique<TempEnvironment>();
    m_clock = std::make_unique<ManualClock>(ut::fromDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC)));
    // The override is given the clock object itself, so m_clock must be made before it and outlive
    // it.
    m_clockOverride = std::make_unique<ut::ClockOverride>(*m_clock);
    m_database = std::make_unique<DatabaseManager>();
    QVERIFY(m_database->database().isOpen());
}

void VersionManagerTest::cleanup()
{
    // The manager goes first, because Qt wants no user of a connection left when the connection is
    // removed.
    m_database.reset();
    DatabaseManager::removeConnection();
    m_clockOverride.reset();
    m_clock.reset();
    m_env.reset();
}

void VersionManagerTest::firstStartStoresTheVersion()
{
    VersionManager versions(m_database.get());
    QCOMPARE(versions.storedVersion(), BuildVersion());

    const BuildVersion running(QStringLiteral("8.0.1.300"), built);
    QVERIFY(versions.updateStoredVersion(running));
    // The last text is the manual clock's 08:00 start, not the real time.
    QCOMPARE(storedRow(m_database->database()),
             (QStringList{"8.0.1.300", "2026-11-08T11:26:05Z", "2026-12-01T08:00:00Z"}));
    QCOMPARE(versions.storedVersion(), running);
    // QDateTime equality compares instants, so the same moment in local time would pass the line
    // above; the time spec needs its own check.
    QCOMPARE(versions.storedVersion().buildDateTime().timeSpec(), Qt::UTC);
}

void VersionManagerTest::laterStartReportsOnlyADifferentBuild_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QDateTime>("buildDateTime");
    QTest::addColumn<bool>("changed");

    QTest::newRow("same build") << "8.0.1.300" << built << false;
    // Same version number, built at 11:27:05 instead of 11:26:05: the date alone must count as a
    // change.
    QTest::newRow("new build date") << "8.0.1.300" << built.addSecs(60) << true;
    QTest::newRow("new version") << "8.0.2.301" << built << true;
}

void VersionManagerTest::laterStartReportsOnlyADifferentBuild()
{
    QFETCH(QString, version);
    QFETCH(QDateTime, buildDateTime);
    QFETCH(bool, changed);

    // Plays the first start with a temporary manager; the second start below uses a new one, so it
    // can know the earlier build only from the database.
    QVERIFY(VersionManager(m_database.get()).updateStoredVersion(BuildVersion(QStringLiteral("8.0.1.300"), built)));
    const QStringList first = storedRow(m_database->database());

    // 26 hours after 1 December 08:00 is 2 December 10:00, so a rewritten row shows a new date as
    // well as a new hour.
    m_clock->advance(std::chrono::hours(26));
    VersionManager versions(m_database.get());
    const BuildVersion running(version, buildDateTime);
    QCOMPARE(versions.updateStoredVersion(running), changed);
    if (changed) {
        QCOMPARE(storedRow(m_database->database()),
                 (QStringList{version, buildDateTime.toString(Qt::ISODate), "2026-12-02T10:00:00Z"}));
        QCOMPARE(versions.storedVersion(), running);
    } else {
        // The clock has moved, so an equal row proves that last_updated was not touched either.
        QCOMPARE(storedRow(m_database->database()), first);
    }
}

void VersionManagerTest::closedDatabaseReportsNoChangeSilently()
{
    m_database.reset();
    DatabaseManager::removeConnection();
    // The folders in this path do not exist, so the database cannot be opened. The earlier
    // connection had to be removed first to make way for this one.
    m_database = std::make_unique<DatabaseManager>(m_env->root() + QStringLiteral("/no/folder/velorinox.db"));
    QVERIFY(!m_database->database().isOpen());

    // Capturing starts after the failed opening, so only what VersionManager itself logs is
    // counted.
    LogCapture log;
    VersionManager versions(m_database.get());
    QVERIFY(!versions.updateStoredVersion(BuildVersion::current()));
    QCOMPARE(versions.storedVersion(), BuildVersion());
    QCOMPARE(log.entries().size(), 0);
}

void VersionManagerTest::missingTableReportsNoChange()
{
    QVERIFY(QSqlQuery(m_database->database()).exec("DROP TABLE app_version"));
    LogCapture log;
    VersionManager versions(m_database.get());
    QVERIFY(!versions.updateStoredVersion(BuildVersion::current()));
    QCOMPARE(log.count(QtWarningMsg, "velorinox.util", "app_version"), 1);
    // Together with the line above: one warning naming the table, and no other entry beside it.
    QCOMPARE(log.entries().size(), 1);
}

QTEST_GUILESS_MAIN(VersionManagerTest)
#include "tst_versionmanager.moc"
