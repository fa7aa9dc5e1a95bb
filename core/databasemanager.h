#pragma once

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace velorin::util {

// Owns the program's one connection to the local activity database. At start it
// opens the file, checks it, replaces a damaged file by a fresh one and brings the
// schema up to date from the scripts compiled into the program; afterwards it only
// hands the connection out. Every problem is logged and tolerated: the program always
// starts, at worst without its local ride history, and callers test whether the
// connection is open before each use.
class DatabaseManager : public QObject {
    Q_OBJECT

public:
    enum class CheckResult { Ok = 0, Damaged = 1, Unusable = 2 };

    // How long a statement waits for a lock another connection holds before it fails.
    static constexpr std::chrono::milliseconds defaultBusyTimeout{5000};

    explicit DatabaseManager(QObject* parent = nullptr);
    explicit DatabaseManager(const QString& databasePath, QObject* parent = nullptr);
    DatabaseManager(const QString& databasePath, std::chrono::milliseconds busyTimeout, QObject* parent);
    ~DatabaseManager() override;

    // The data folder (created when missing) joined with the database's file name.
    static QString defaultDatabasePath();
    static void ensureDataDirectory();
    // Drops the named connection from the process; called once after the last
    // manager has gone.
    static void removeConnection();

    // The shared handle; open only when the start-up sequence succeeded.
    QSqlDatabase& database() { return m_database; }

    void transaction();
    void commit();
    void rollback();

    static constexpr char initialScript[] = ":/database/sql/initial.sql";
    static constexpr char migrationFolder[] = ":/database/migrations/sql";

    // The schema steps in the order they run: full resource paths, sorted by name.
    static QStringList listMigrationFiles();
    // Runs every statement of a script, also after one has failed; true when all
    // succeeded. The start-up sequence runs compiled-in scripts only; a file path
    // works as well.
    bool executeSqlFile(const QString& scriptPath);
    // Applies one script in a transaction of its own and records it in the migration
    // table; a failing statement rolls back the whole script.
    bool doMigration(const QString& scriptPath);

private:
    void openAndMigrate(const QString& path, std::chrono::milliseconds busyTimeout);
    CheckResult quickCheck();
    bool moveCorruptDatabaseAside(const QString& path);
    void runMigrations();
    std::optional<QSet<QString>> listPerformedMigrations();

    QSqlDatabase m_database;
};

} // namespace velorin::util
