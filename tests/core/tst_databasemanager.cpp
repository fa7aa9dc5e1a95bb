/*
 * Runs DatabaseManager against real SQLite files in a temporary home folder and checks creation,
 * migration, recovery from damage and behaviour under a lock. init() builds the environment, a
 * manual clock and a log capture; a test then starts a manager on a path and inspects the tables,
 * the migration records, the files on disk and the log. FixtureConnection prepares or locks a file
 * from outside the manager. To start a second time a test must call stop() first, because manager
 * and connection have to be gone before the next one opens.
 */
#include "core/databasemanager.h"
#include "core/sqlscript.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::DatabaseManager;
namespace ut = velorin::util::time;

namespace {

const QString db = QStringLiteral("velorinox.db");

// In the order they must run. The tests pick steps by position, and one expects a count of 5, so a
// new script belongs at the end and that count changes with it.
const QStringList migrationScripts = {
    QStringLiteral(":/database/migrations/sql/V_20190223_01_initial_tables.sql"),
    QStringLiteral(":/database/migrations/sql/V_20190827_01_app_version.sql"),
    QStringLiteral(":/database/migrations/sql/V_20250312_01_alter_activity_meta_data.sql"),
    QStringLiteral(":/database/migrations/sql/V_20260911_01_activity_upload_attempts.sql"),
    QStringLiteral(":/database/migrations/sql/V_20261016_01_activity_training_session.sql"),
};

// Gives the first column of each row as text. A failing query logs a warning and gives an empty
// list, so a comparison with expected rows fails instead of stopping the run.
QStringList values(const QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql))
        qWarning() << "test query failed:" << sql << query.lastError().text();
    QStringList result;
    while (query.next())
        result.append(query.value(0).toString());
    return result;
}

// Names starting with sqlite_ are left out because SQLite adds tables of its own, such as
// sqlite_sequence for AUTOINCREMENT columns.
QStringList userTables(const QSqlDatabase& database)
{
    return values(database, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                           "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
}

// Sorted by id, so the result also shows the order in which the steps were recorded.
QStringList recordedMigrations(const QSqlDatabase& database)
{
    return values(database, QStringLiteral("SELECT filename FROM migration ORDER BY id"));
}

// Each column of a table as its name and declaration, split at the top-level commas
// of the stored CREATE TABLE text; the blanks that align names and declarations in
// the scripts become one.
QStringList columnDefinitions(const QSqlDatabase& database, const QString& table)
{
    const QStringList sql = values(database, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' "
                                                            "AND name = '%1'").arg(table));
    // A missing table gives an empty list, which no expected declaration matches.
    if (sql.size() != 1)
        return {};
    const QString text = sql.first();
    // Takes what lies between the first opening and the last closing parenthesis, so inner ones as
    // in REFERENCES rider(id) stay part of the text.
    const QString body = text.mid(text.indexOf(QLatin1Char('(')) + 1,
                                  text.lastIndexOf(QLatin1Char(')')) - text.indexOf(QLatin1Char('(')) - 1);
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        // One step past the end a comma is supplied, so the last column is added by the same
        // branch as the others. Commas at depth 1 do not split: PRIMARY KEY(activity_id, target)
        // stays one part.
        const QChar c = i < body.size() ? body.at(i) : QLatin1Char(',');
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            const QString part = body.mid(start, i - start).trimmed();
            const qsizetype blank = part.indexOf(QRegularExpression(QStringLiteral("\\s")));
            // Only the blanks after the first word are reduced to one. Those further on stay,
            // which is why a row expects "filename TEXT     NOT NULL UNIQUE" with its wide gap.
            parts.append(part.left(blank) + QLatin1Char(' ') + part.mid(blank).trimmed());
            start = i + 1;
        }
    }
    return parts;
}

// A file that cannot be opened reads as empty, so a comparison with known content fails for a
// missing file too.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A connection of the test's own to a database file, for making fixtures and for
// holding locks.
class FixtureConnection {
public:
    // Qt finds connections by name, and a second one under the same name would replace the first;
    // the counter keeps the names apart.
    explicit FixtureConnection(const QString& path)
        : m_name(QStringLiteral("fixture-%1").arg(++s_count))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        database.open();
    }
    // No QSqlDatabase handle is stored in the object, because removeDatabase expects that none is
    // left in use. The temporary handle used for closing is gone by the end of its statement.
    ~FixtureConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    // The false keeps Qt from opening the connection again if it was closed.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

    bool exec(const QString& sql) const
    {
        QSqlQuery query(database());
        if (query.exec(sql))
            return true;
        qWarning() << "fixture statement failed:" << sql << query.lastError().text();
        return false;
    }

    bool runScript(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        bool ok = true;
        // exec stands before the && so that the remaining statements still run after a failure,
        // while ok remembers that there was one.
        for (const QString& statement : velorin::util::splitSqlScript(QString::fromUtf8(file.readAll())))
            ok = exec(statement) && ok;
        return ok;
    }

    // runScript only changes the tables. This adds the row that makes the manager take the step as
    // done, so a fixture needs both calls.
    bool record(const QString& script) const
    {
        return exec(QStringLiteral("INSERT INTO migration (filename, success) VALUES ('%1', 1)").arg(script));
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

} // namespace

class DatabaseManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshInstallIsCreatedAndMigrated();
    void tablesHaveTheirDeclarations_data();
    void tablesHaveTheirDeclarations();
    void storedValuesFollowTheColumnRules_data();
    void storedValuesFollowTheColumnRules();
    void damagedFileIsMovedAsideWithItsSideFiles_data();
    void damagedFileIsMovedAsideWithItsSideFiles();
    void sideFileThatCannotMoveKeepsTheDatabaseClosed();
    void lockedDatabaseIsLeftAlone();
    void unopenableFileLeavesTheConnectionClosed();
    void blockedDataFolderLeavesTheConnectionClosed();
    void failingMigrationRollsBackAndStopsTheLaterOnes();
    void recordedLaterStepIsRunAgainAndRolledBack();
    void failingStatementRollsBackItsWholeScript();
    void literalEndingInBackslashKeepsTheNextStatement();

private:
    // Opens a manager on an explicit path. Assigning the result to m_manager destroys the old
    // manager only after the new one is built, hence the stop() before a restart.
    std::unique_ptr<DatabaseManager> start(const QString& path,
                                           std::chrono::milliseconds busyTimeout = DatabaseManager::defaultBusyTimeout);
    void stop();
    // The usual place, with its folder made.
    QString databasePath() const { return m_env->filePath(QStringLiteral("home/Documents/Velo-Rin/") + db); }

    std::unique_ptr<TempEnvironment> m_env;
    std::unique_ptr<ManualClock> m_clock;
    // Refers to *m_clock, so it must be reset before the clock is.
    std::unique_ptr<ut::ClockOverride> m_clockOverride;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<DatabaseManager> m_manager;
};

// Qt Test calls this before each test function and each data row, so no file, log entry or clock
// setting carries over from one to the next.
void DatabaseManagerTest::init()
{
    m_env = std::make_unique<TempEnvironment>();
    m_clock = std::make_unique<ManualClock>();
    m_clockOverride = std::make_unique<ut::ClockOverride>(*m_clock);
    m_log = std::make_unique<LogCapture>();
}

// Takes things down in the reverse order of init(): the manager closes its file first, and the
// temporary folder goes last.
void DatabaseManagerTest::cleanup()
{
    stop();
    m_log.reset();
    m_clockOverride.reset();
    m_clock.reset();
    m_env.reset();
}

std::unique_ptr<DatabaseManager> DatabaseManagerTest::start(const QString& path,
                                                            std::chrono::milliseconds busyTimeout)
{
    return std::make_unique<DatabaseManager>(path, busyTimeout, nullptr);
}

// The manager goes first because it holds a handle to the connection, and a connection must not be
// removed while a handle is in use. It does no harm without a manager, so cleanup() can call it
// after any test.
void DatabaseManagerTest::stop()
{
    m_manager.reset();
    DatabaseManager::removeConnection();
}

void DatabaseManagerTest::freshInstallIsCreatedAndMigrated()
{
    // The folder must not exist yet, or the test would not show that the manager makes it.
    QVERIFY(!QFileInfo::exists(m_env->documents() + QStringLiteral("/Velo-Rin")));
    const QString path = m_env->documents() + QStringLiteral("/Velo-Rin/") + db;
    QVERIFY(QFile::exists(QString::fromLatin1(DatabaseManager::initialScript)));
    // The initial script is not part of this list: it creates the migration table in which the
    // listed steps are recorded.
    QCOMPARE(DatabaseManager::listMigrationFiles(), migrationScripts);

    // Without arguments the manager chooses the path itself; the check of databaseName below shows
    // that it is the one in the documents folder.
    m_manager = std::make_unique<DatabaseManager>();
    QVERIFY(m_manager->database().isOpen());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(m_manager->database().databaseName(), path);

    QCOMPARE(recordedMigrations(m_manager->database()), migrationScripts);
    // DISTINCT folds the rows into one, so a single "1" means that no step was recorded as failed.
    QCOMPARE(values(m_manager->database(), QStringLiteral("SELECT DISTINCT success FROM migration")),
             QStringList{QStringLiteral("1")});
    QCOMPARE(userTables(m_manager->database()),
             (QStringList{"activity", "activity_meta_data", "activity_metrics", "activity_upload", "app_version",
                          "migration", "ride", "rider"}));
    QStringList executed;
    // section takes the text between the first and the second quotation mark, which is the
    // script's path as logged, and so gives the order in which the steps ran.
    for (const LogCapture::Entry& entry : m_log->matching(QtDebugMsg, "velorinox.db", "Executing database migration"))
        executed.append(entry.message.section(QLatin1Char('"'), 1, 1));
    QCOMPARE(executed, migrationScripts);
    QVERIFY(!m_log->contains(QtWarningMsg, "velorinox.db", ""));
    QVERIFY(!m_log->contains(QtDebugMsg, "velorinox.db", "Database is up to date"));

    // The second start finds the finished file. It must log that nothing is to do and leave the
    // records as they are.
    stop();
    m_log->clear();
    m_manager = std::make_unique<DatabaseManager>();
    QVERIFY(m_manager->database().isOpen());
    QVERIFY(m_log->contains(QtDebugMsg, "velorinox.db", "Database is up to date"));
    QVERIFY(!m_log->contains(QtDebugMsg, "velorinox.db", "Executing database migration"));
    QCOMPARE(recordedMigrations(m_manager->database()), migrationScripts);
}

// The row names are the table names: the test looks up the table by its current data tag, so
// renaming a row changes what is checked.
void DatabaseManagerTest::tablesHaveTheirDeclarations_data()
{
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("migration") << QStringList{
        "id INTEGER PRIMARY KEY AUTOINCREMENT",
        "installed_on DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP",
        "filename TEXT     NOT NULL UNIQUE",
        "success TINYINT  NOT NULL",
    };
    QTest::newRow("rider") << QStringList{
        "id INTEGER PRIMARY KEY",
        "vlnx_id INTEGER NULL UNIQUE",
        "name TEXT NOT NULL UNIQUE",
    };
    QTest::newRow("ride") << QStringList{
        "id INTEGER PRIMARY KEY AUTOINCREMENT",
        "vlnx_id INTEGER NULL UNIQUE",
        "local_ride TINYINT NOT NULL",
        "name TEXT NOT NULL",
    };
    QTest::newRow("activity") << QStringList{
        "id INTEGER PRIMARY KEY AUTOINCREMENT",
        "vlnx_id INTEGER NULL",
        "rider_id INTEGER NOT NULL REFERENCES rider(id)",
        "ride_id INTEGER NOT NULL REFERENCES ride(id)",
        "course_id INTEGER NOT NULL",
        "course_name TEXT NOT NULL",
        "workout_name TEXT NULL",
        "start_time DATETIME NOT NULL",
        "ride_duration_seconds INTEGER NOT NULL",
        "start_distance REAL NOT NULL",
        "end_distance REAL NOT NULL",
        "completion_type TEXT NOT NULL",
        "activity_file_path TEXT",
    };
    QTest::newRow("activity_metrics") << QStringList{
        "id INTEGER PRIMARY KEY AUTOINCREMENT",
        "activity_id INTEGER NOT NULL REFERENCES activity(id)",
        "avg_cadence INTEGER DEFAULT 0",
        "max_cadence INTEGER DEFAULT 0",
        "avg_heart_rate INTEGER DEFAULT 0",
        "max_heart_rate INTEGER DEFAULT 0",
        "avg_power INTEGER DEFAULT 0",
        "max_power INTEGER DEFAULT 0",
        "rider_weight REAL DEFAULT 10",
        "elevation_gain REAL DEFAULT 0",
        "elevation_loss REAL DEFAULT 0",
    };
    // SQLite appends the text of an added column to the stored CREATE TABLE statement, so columns
    // brought in by a migration stand at the end of the list.
    QTest::newRow("activity_meta_data") << QStringList{
        "id INTEGER PRIMARY KEY AUTOINCREMENT",
        "activity_id INTEGER NOT NULL REFERENCES activity(id)",
        "favorite TINYINT NOT NULL",
        "rating INTEGER NOT NULL",
        "virtual_power TINYINT NOT NULL",
        "fixed_power TINYINT NOT NULL",
        "elevation_correction_percentage INTEGER NOT NULL",
        "trainer_vendor_id INTEGER NOT NULL DEFAULT 0",
        "trainer_model_id INTEGER NOT NULL DEFAULT 0",
        "video_codec TEXT INTEGER NOT NULL",
        "server_id INTEGER NOT NULL",
        "resolution INTEGER NOT NULL DEFAULT 0",
        "training_session_id INTEGER NOT NULL DEFAULT 0",
    };
    // The last entry is not a column but the table's key, which columnDefinitions returns as one
    // more part.
    QTest::newRow("activity_upload") << QStringList{
        "activity_id INTEGER NOT NULL REFERENCES activity(id)",
        "target TEXT NOT NULL",
        "status TEXT NOT NULL",
        "attempts INTEGER NOT NULL DEFAULT 0",
        "PRIMARY KEY(activity_id, target)",
    };
    QTest::newRow("app_version") << QStringList{
        "id INTEGER PRIMARY KEY",
        "version TEXT NOT NULL",
        "build_datetime datetime NOT NULL",
        "last_updated datetime default current_timestamp",
    };
}

void DatabaseManagerTest::tablesHaveTheirDeclarations()
{
    QFETCH(QStringList, columns);
    m_manager = start(databasePath());
    QCOMPARE(columnDefinitions(m_manager->database(), QString::fromLatin1(QTest::currentDataTag())), columns);
}

// The statements of a row run in order. All but the last must succeed, lastSucceeds tells how the
// last one ends, and the check query then shows what was stored.
void DatabaseManagerTest::storedValuesFollowTheColumnRules_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("lastSucceeds");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("expected");

    // Leaves out resolution and training_session_id so that their defaults apply. These rows name
    // activity 1, which no statement creates, so they can be stored only while SQLite's foreign
    // key checks are off.
    const QString metaData = QStringLiteral(
        "INSERT INTO activity_meta_data (activity_id, favorite, rating, virtual_power, fixed_power, "
        "elevation_correction_percentage, video_codec, server_id) VALUES (1, 0, 3, 0, 0, 100, '%1', 2)");
    const QString upload = QStringLiteral("INSERT INTO activity_upload (activity_id, target, status) "
                                          "VALUES (1, '%1', 'INITIAL')");
    // The first placeholder has no quotation marks, so it can take the word NULL as well as a
    // number.
    const QString rider = QStringLiteral("INSERT INTO rider (vlnx_id, name) VALUES (%1, '%2')");

    QTest::newRow("later columns read as 0")
        << QStringList{metaData.arg("h264")} << true
        << "SELECT resolution || ',' || training_session_id FROM activity_meta_data" << QStringList{"0,0"};
    QTest::newRow("upload attempts start at 0")
        << QStringList{upload.arg("Strava")} << true << "SELECT attempts FROM activity_upload" << QStringList{"0"};
    // The column is REAL, so the default 10 is stored as a floating-point value and prints as
    // 10.0.
    QTest::newRow("rider weight defaults to 10")
        << QStringList{"INSERT INTO activity_metrics (activity_id) VALUES (1)"} << true
        << "SELECT typeof(rider_weight) || ':' || rider_weight FROM activity_metrics" << QStringList{"real:10.0"};
    // SQLite gives a column integer affinity when its declared type contains INT, as "TEXT
    // INTEGER" does. "265" is therefore stored as a number, while "hevc 4K" cannot be converted
    // and stays text.
    QTest::newRow("digit-only codec is an integer")
        << QStringList{metaData.arg("265"), metaData.arg("hevc 4K")} << true
        << "SELECT typeof(video_codec) FROM activity_meta_data ORDER BY id" << QStringList{"integer", "text"};
    // The primary key covers activity and target together, so the same pair fails a second time
    // and another target, in the next row, does not.
    QTest::newRow("one upload row per target")
        << QStringList{upload.arg("Strava"), upload.arg("Strava")} << false
        << "SELECT count(*) FROM activity_upload" << QStringList{"1"};
    QTest::newRow("other targets of the same activity")
        << QStringList{upload.arg("Strava"), upload.arg("Velorinox")} << true
        << "SELECT count(*) FROM activity_upload" << QStringList{"2"};
    QTest::newRow("rider names are unique")
        << QStringList{rider.arg("NULL", "Ann"), rider.arg("NULL", "Ann")} << false
        << "SELECT count(*) FROM rider" << QStringList{"1"};
    QTest::newRow("account ids are unique")
        << QStringList{rider.arg("7", "Ann"), rider.arg("7", "Bob")} << false
        << "SELECT count(*) FROM rider" << QStringList{"1"};
    // A UNIQUE column may hold NULL many times, because SQLite treats NULLs as different from each
    // other.
    QTest::newRow("many riders without an account")
        << QStringList{rider.arg("NULL", "Ann"), rider.arg("NULL", "Bob")} << true
        << "SELECT count(*) FROM rider" << QStringList{"2"};
}

void DatabaseManagerTest::storedValuesFollowTheColumnRules()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, lastSucceeds);
    QFETCH(QString, check);
    QFETCH(QStringList, expected);

    m_manager = start(databasePath());
    QSqlDatabase& database = m_manager->database();
    for (qsizetype i = 0; i < statements.size(); ++i) {
        QSqlQuery query(database);
        const bool ok = query.exec(statements.at(i));
        // With two statements, i = 0 gives 1 < 2 and must succeed; i = 1 gives 2 < 2, which is
        // false, so lastSucceeds decides.
        QCOMPARE(ok, i + 1 < statements.size() || lastSucceeds);
    }
    QCOMPARE(values(database, check), expected);
}

// Two kinds of damage: a file without a valid header, and one with a good header and a broken page
// further in, which merely opening the file does not reveal.
void DatabaseManagerTest::damagedFileIsMovedAsideWithItsSideFiles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("damaged page") << "page";
}

void DatabaseManagerTest::damagedFileIsMovedAsideWithItsSideFiles()
{
    QFETCH(QString, damage);
    const QString path = databasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());

    if (damage == QLatin1String("garbage")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, '\x5a'));
    } else {
        {
            // The block closes the connection before the bytes are overwritten, so SQLite has
            // written the rows and released the file by then.
            FixtureConnection fixture(path);
            QVERIFY(fixture.exec("CREATE TABLE rides (name TEXT)"));
            // 300 rows of 400 digits are about 120 KB, enough for many pages of 4096 bytes.
            QVERIFY(fixture.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                 "INSERT INTO rides SELECT printf('%.400d', i) FROM n"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 3 * 4096);
        // Overwrites bytes 8192 to 12287, the third page. The first page, with the header and the
        // list of tables, stays intact.
        file.seek(2 * 4096);
        file.write(QByteArray(4096, '\xff'));
    }
    const QByteArray damaged = readFile(path);
    // A write-ahead log would stay behind on its own if only the main file moved. Only
    // the shared-memory index is sure to survive SQLite's own look at the damaged file.
    const QByteArray sideContent("left over from the damaged file");
    m_env->writeFile(QDir(m_env->root()).relativeFilePath(path + "-shm"), sideContent);

    m_clock->setNow(ut::fromDateTime(QDateTime(QDate(2026, 3, 15), QTime(12, 25, 30), Qt::UTC)));
    const QByteArray savedZone = qgetenv("TZ");
    // POSIX zone strings count westwards, so XYZ-2 lies two hours east of UTC. The clock's
    // 12:25:30 UTC becomes 14:25:30 local time, the 142530 in the expected file name.
    qputenv("TZ", "XYZ-2");
    m_manager = start(path);
    qputenv("TZ", savedZone);

    const QString target = path + QStringLiteral(".corrupt-20260315-142530");
    // The file is kept byte for byte under its new name, so its content is still there for a
    // rescue.
    QCOMPARE(readFile(target), damaged);
    QCOMPARE(readFile(target + "-shm"), sideContent);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QVERIFY2(!QFileInfo::exists(path + suffix), suffix);
    QVERIFY(m_log->contains(QtWarningMsg, "velorinox.db", "Corrupt database moved aside to \"" + target + "\""));

    // A new database takes the old one's place: all migrations are recorded, and the rides table
    // of the damaged file is not in it.
    QVERIFY(m_manager->database().isOpen());
    QCOMPARE(recordedMigrations(m_manager->database()), migrationScripts);
    QVERIFY(!userTables(m_manager->database()).contains("rides"));
}

// The main file can be moved but its -shm companion cannot. The manager must then stay closed and
// not create a new database beside the leftover.
void DatabaseManagerTest::sideFileThatCannotMoveKeepsTheDatabaseClosed()
{
    const QString path = m_env->writeFile("home/Documents/Velo-Rin/velorinox.db", QByteArray(4096, '\x5a'));
    m_clock->setNow(ut::fromDateTime(QDateTime(QDate(2026, 3, 15), QTime(12, 25, 30), Qt::UTC)));
    // Worked out from the manual clock in the machine's own zone, since this test does not set TZ.
    const QString target = path + ".corrupt-" +
        ut::toDateTime(m_clock->now()).toLocalTime().toString("yyyyMMdd-HHmmss");
    // Folders can be neither renamed onto an existing target nor removed as files.
    m_env->writeFile(QDir(m_env->root()).relativeFilePath(path + "-shm/inside"), "x");
    m_env->writeFile(QDir(m_env->root()).relativeFilePath(target + "-shm/inside"), "x");

    m_manager = start(path);
    QVERIFY(!m_manager->database().isOpen());
    // Only the side file failed: the main file already bears its new name, and no new one has
    // appeared at the old path.
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(m_log->contains(QtCriticalMsg, "velorinox.db", "is corrupt and could not be replaced"));
}

void DatabaseManagerTest::lockedDatabaseIsLeftAlone()
{
    const QString path = databasePath();
    // The first start makes a sound, fully migrated file, so the only trouble at the second start
    // is the lock.
    m_manager = start(path);
    QVERIFY(m_manager->database().isOpen());
    stop();
    const QByteArray before = readFile(path);

    FixtureConnection holder(path);
    // An exclusive transaction keeps other connections from reading as well as writing, so even
    // the manager's check of the file fails.
    QVERIFY(holder.exec("BEGIN EXCLUSIVE"));
    m_log->clear();
    // A short timeout, so the test does not wait out the default one for a lock that is not going
    // to be released.
    m_manager = start(path, std::chrono::milliseconds(50));

    QVERIFY(!m_manager->database().isOpen());
    QVERIFY(m_log->contains(QtWarningMsg, "velorinox.db", "Database check failed:"));
    QVERIFY(m_log->contains(QtCriticalMsg, "velorinox.db", "is not usable right now"));
    QVERIFY(!m_log->contains(QtWarningMsg, "velorinox.db", "Corrupt database moved aside"));
    // Being busy must not be taken for damage: nothing is moved aside, and the bytes compared at
    // the end are unchanged.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({"*.corrupt-*"}, QDir::Files), QStringList());
    QVERIFY(holder.exec("ROLLBACK"));
    QCOMPARE(readFile(path), before);
}

// With an explicit path the missing folders are not created, unlike the default place in the test
// of a fresh install.
void DatabaseManagerTest::unopenableFileLeavesTheConnectionClosed()
{
    const QString path = m_env->root() + QStringLiteral("/no/such/folder/velorinox.db");
    m_manager = start(path);
    QVERIFY(!m_manager->database().isOpen());
    QVERIFY(m_log->contains(QtWarningMsg, "velorinox.db", "Unable to open database at \"" + path + "\""));
    QVERIFY(!QFileInfo::exists(path));
}

void DatabaseManagerTest::blockedDataFolderLeavesTheConnectionClosed()
{
    // An ordinary file bears the folder's name, so the folder cannot be made. The manager logs
    // both failures and leaves that file's content alone.
    const QString folder = m_env->writeFile("home/Documents/Velo-Rin", "a file where the folder belongs");
    m_manager = std::make_unique<DatabaseManager>();
    QVERIFY(!m_manager->database().isOpen());
    QVERIFY(m_log->contains(QtDebugMsg, "velorinox.db", "Unable to create directory \"" + folder + "\""));
    QVERIFY(m_log->contains(QtWarningMsg, "velorinox.db", "Unable to open database at"));
    QCOMPARE(readFile(folder), QByteArray("a file where the folder belongs"));
}

void DatabaseManagerTest::failingMigrationRollsBackAndStopsTheLaterOnes()
{
    const QString path = databasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // A database one step along whose next step cannot apply: the table it
        // creates is in the way.
        FixtureConnection fixture(path);
        QVERIFY(fixture.runScript(DatabaseManager::initialScript));
        QVERIFY(fixture.runScript(migrationScripts.at(0)));
        QVERIFY(fixture.record(migrationScripts.at(0)));
        QVERIFY(fixture.exec("CREATE TABLE app_version (in_the_way TEXT)"));
    }

    m_manager = start(path);
    QSqlDatabase& database = m_manager->database();
    QVERIFY(database.isOpen());
    // Only step 0, recorded by the fixture, remains: the failed step leaves no record, so it
    // counts as still to be done.
    QCOMPARE(recordedMigrations(database), migrationScripts.mid(0, 1));
    QVERIFY(m_log->contains(QtWarningMsg, "velorinox.db", "SQL statement failed in \"" + migrationScripts.at(1)));
    QVERIFY(m_log->contains(QtCriticalMsg, "velorinox.db", "Stopping database migrations at \"" + migrationScripts.at(1)));
    // One attempt in the log means that the steps after the failing one were not tried. The
    // missing attempts column below confirms it in the table itself.
    QCOMPARE(m_log->count(QtDebugMsg, "velorinox.db", "Executing database migration"), 1);
    QVERIFY(!columnDefinitions(database, "activity_upload").join(',').contains("attempts"));

    // Once the obstacle is gone the next start carries on where this one stopped.
    QVERIFY(QSqlQuery(database).exec("DROP TABLE app_version"));
    // The database reference above belongs to the manager destroyed here, so the last check asks
    // the new manager for its own.
    stop();
    m_manager = start(path);
    QCOMPARE(recordedMigrations(m_manager->database()), migrationScripts);
}

void DatabaseManagerTest::recordedLaterStepIsRunAgainAndRolledBack()
{
    const QString path = databasePath();
    m_manager = start(path);
    {
        // The inner block ends the query before stop(), since a live query would keep the
        // connection in use. Afterwards step 1 has neither table nor record, while the later steps
        // are still recorded.
        QSqlQuery query(m_manager->database());
        QVERIFY(query.exec("DROP TABLE app_version"));
        QVERIFY(query.exec(QStringLiteral("DELETE FROM migration WHERE filename = '%1'").arg(migrationScripts.at(1))));
    }
    stop();
    m_log->clear();

    m_manager = start(path);
    QSqlDatabase& database = m_manager->database();
    // Step 1 was run again and brought its table back. The manager then went on to step 2 although
    // it was recorded, and that step failed on a database that already had its changes.
    QVERIFY(userTables(database).contains("app_version"));
    QVERIFY(m_log->contains(QtCriticalMsg, "velorinox.db", "Stopping database migrations at \"" + migrationScripts.at(2)));
    // Four records were left after the deletion, and step 1 adds the fifth. The rollback of step 2
    // removes neither its old record nor its column.
    QCOMPARE(values(database, "SELECT count(*) FROM migration"), QStringList{"5"});
    QCOMPARE(columnDefinitions(database, "activity_meta_data").filter("resolution").size(), 1);

    stop();
    m_log->clear();
    // Now that no step lacks a record, the following start has nothing to run again.
    m_manager = start(path);
    QVERIFY(m_log->contains(QtDebugMsg, "velorinox.db", "Database is up to date"));
}

void DatabaseManagerTest::failingStatementRollsBackItsWholeScript()
{
    m_manager = start(databasePath());
    const QString script = m_env->writeFile("three.sql",
                                            "CREATE TABLE kept_out (x);\n"
                                            "INSERT INTO nowhere VALUES (1);\n"
                                            "INSERT INTO nowhere_either VALUES (2);\n");
    // Drops the messages of the normal start, so the counts below cover this script alone.
    m_log->clear();
    QVERIFY(!m_manager->doMigration(script));

    // The statement after the failing one still ran: it failed for a reason of its own.
    QCOMPARE(m_log->count(QtWarningMsg, "velorinox.db", "SQL statement failed in"), 2);
    QVERIFY(m_log->contains(QtWarningMsg, "velorinox.db", "nowhere_either"));
    QVERIFY(m_log->contains(QtWarningMsg, "velorinox.db", "failed -- rolled back, will retry at the next start"));
    // The CREATE TABLE had succeeded, but SQLite's transactions cover table changes too, so it is
    // undone together with the rest.
    QVERIFY(!userTables(m_manager->database()).contains("kept_out"));
    QCOMPARE(recordedMigrations(m_manager->database()), migrationScripts);

    // The comment after the last semicolon must not be run as a statement of its own that fails.
    const QString good = m_env->writeFile("good.sql", "CREATE TABLE kept_in (x);\n-- done\n");
    QVERIFY(m_manager->doMigration(good));
    QVERIFY(userTables(m_manager->database()).contains("kept_in"));
    // The record holds the path exactly as it was passed to doMigration.
    QCOMPARE(recordedMigrations(m_manager->database()).last(), good);
}

void DatabaseManagerTest::literalEndingInBackslashKeepsTheNextStatement()
{
    m_manager = start(databasePath());
    // In SQL a backslash is an ordinary character, so 'C:\Rides\' ends at the quotation mark after
    // it. Reading that as an escaped mark would join the next statement to this one. The second
    // value holds a doubled quotation mark, a semicolon and two dashes that must not split or cut
    // it, and the last statement has no semicolon.
    const QString script = m_env->writeFile("paths.sql",
                                            "CREATE TABLE folders (path TEXT);\n"
                                            "INSERT INTO folders VALUES ('C:\\Rides\\');\n"
                                            "INSERT INTO folders VALUES ('it''s; -- here');\n"
                                            "INSERT INTO folders VALUES ('last')");
    QVERIFY(m_manager->executeSqlFile(script));
    // rowid follows the order of insertion here, so the list shows that the three inserts ran
    // separately and in turn.
    QCOMPARE(values(m_manager->database(), "SELECT path FROM folders ORDER BY rowid"),
             (QStringList{"C:\\Rides\\", "it's; -- here", "last"}));
}

QTEST_GUILESS_MAIN(DatabaseManagerTest)
#include "tst_databasemanager.moc"
