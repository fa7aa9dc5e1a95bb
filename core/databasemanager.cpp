#include "core/databasemanager.h"

#include "core/appidentity.h"
#include "core/clock.h"
#include "core/logging.h"
#include "core/sqlscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// The scripts live in a static library, whose resource initialiser the linker would
// drop unless something refers to it; the macro has to be used outside any namespace.
static void registerDatabaseResources()
{
    Q_INIT_RESOURCE(database);
}

namespace velorin::util {

namespace {

constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

QString connectionName()
{
    return QString::fromLatin1(config::databaseConnectionName);
}

// SQLite's side files belong to the database file they sit next to.
constexpr const char* sideFileSuffixes[] = {"-journal", "-wal", "-shm"};

} // namespace

DatabaseManager::DatabaseManager(QObject* parent)
    : DatabaseManager(defaultDatabasePath(), defaultBusyTimeout, parent)
{
}

DatabaseManager::DatabaseManager(const QString& databasePath, QObject* parent)
    : DatabaseManager(databasePath, defaultBusyTimeout, parent)
{
}

DatabaseManager::DatabaseManager(const QString& databasePath, std::chrono::milliseconds busyTimeout,
                                 QObject* parent)
    : QObject(parent)
{
    openAndMigrate(databasePath, busyTimeout);
}

DatabaseManager::~DatabaseManager()
{
    m_database.close();
}

QString DatabaseManager::defaultDatabasePath()
{
    ensureDataDirectory();
    return QDir(config::documentsFolder()).filePath(QString::fromLatin1(config::databaseFileName));
}

void DatabaseManager::ensureDataDirectory()
{
    const QString folder = config::documentsFolder();
    if (QDir(folder).exists())
        return;
    if (!QDir().mkpath(folder))
        qCDebug(lcDb) << "Unable to create directory" << QFileInfo(folder).absoluteFilePath();
}

void DatabaseManager::removeConnection()
{
    QSqlDatabase::removeDatabase(connectionName());
}

void DatabaseManager::transaction()
{
    m_database.transaction();
}

void DatabaseManager::commit()
{
    m_database.commit();
}

void DatabaseManager::rollback()
{
    m_database.rollback();
}

void DatabaseManager::openAndMigrate(const QString& path, std::chrono::milliseconds busyTimeout)
{
    registerDatabaseResources();

    if (QSqlDatabase::contains(connectionName())) {
        m_database = QSqlDatabase::database(connectionName(), true);
    } else {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        m_database.setDatabaseName(path);
        m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count()));
    }
    // A connection that is open already has been checked and migrated by whoever
    // opened it.
    if (m_database.isOpen())
        return;

    if (!m_database.open()) {
        qCWarning(lcDb) << "Unable to open database at" << path;
        return;
    }
    qCDebug(lcDb) << "Database" << path << "opened";

    switch (quickCheck()) {
    case CheckResult::Ok:
        break;
    case CheckResult::Damaged:
        if (!moveCorruptDatabaseAside(path)) {
            qCCritical(lcDb) << "Database at" << path
                             << "is corrupt and could not be replaced -- running without local ride history";
            m_database.close();
            return;
        }
        break;
    case CheckResult::Unusable:
        // Most likely another program holds a lock; the file itself may be fine, so
        // it is left exactly as it is.
        qCCritical(lcDb) << "Database at" << path
                         << "is not usable right now (locked or unreadable) -- running without local ride "
                            "history this session";
        m_database.close();
        return;
    }

    executeSqlFile(QString::fromLatin1(initialScript));
    runMigrations();
}

DatabaseManager::CheckResult DatabaseManager::quickCheck()
{
    QSqlQuery query(m_database);
    if (query.exec(QStringLiteral("PRAGMA quick_check"))) {
        const QString answer = query.next() ? query.value(0).toString() : QString();
        if (answer == QLatin1String("ok"))
            return CheckResult::Ok;
        qCWarning(lcDb) << "Database check reports damage:" << answer.left(200);
        return CheckResult::Damaged;
    }

    const QSqlError error = query.lastError();
    const QString code = error.nativeErrorCode();
    qCWarning(lcDb) << "Database check failed:" << error.text() << "(SQLite code" << code << ")";
    // Extended result codes keep the primary code in their low byte.
    const int primaryCode = code.toInt() & 0xff;
    if (primaryCode == sqliteCorrupt || primaryCode == sqliteNotADatabase)
        return CheckResult::Damaged;
    return CheckResult::Unusable;
}

bool DatabaseManager::moveCorruptDatabaseAside(const QString& path)
{
    m_database.close();

    const QString stamp = time::toDateTime(time::now()).toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString target = path + QStringLiteral(".corrupt-") + stamp;
    if (!QFile::rename(path, target)) {
        qCCritical(lcDb) << "Could not move the corrupt database" << path << "aside to" << target;
        return false;
    }

    // A journal or write-ahead log left behind would be read as belonging to the
    // fresh file at the same path; moved along, it keeps the old file complete for
    // anyone who tries to rescue it.
    for (const char* suffix : sideFileSuffixes) {
        const QString sideFile = path + QLatin1String(suffix);
        if (!QFileInfo::exists(sideFile))
            continue;
        const QString sideTarget = target + QLatin1String(suffix);
        if (QFile::rename(sideFile, sideTarget))
            continue;
        if (QFile::remove(sideFile)) {
            qCWarning(lcDb) << "Could not move" << sideFile << "aside to" << sideTarget << "-- removed it";
            continue;
        }
        qCCritical(lcDb) << "Could not move or remove" << sideFile
                         << "-- not starting a fresh database next to it";
        return false;
    }

    qCWarning(lcDb) << "Corrupt database moved aside to" << target
                    << "-- starting a fresh one (local ride history starts over; rides already uploaded are "
                       "unaffected)";
    if (!m_database.open()) {
        qCCritical(lcDb) << "Unable to open a fresh database at" << path;
        return false;
    }
    return true;
}

bool DatabaseManager::executeSqlFile(const QString& scriptPath)
{
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Every script is compiled into the program, so only a broken build gets here.
        qFatal("Unable to open database migration file: %s", qPrintable(scriptPath));
    }
    const QString script = QString::fromUtf8(file.readAll());
    if (script.isEmpty())
        return true;

    bool allSucceeded = true;
    for (const QString& statement : splitSqlScript(script)) {
        QSqlQuery query(m_database);
        if (!query.exec(statement)) {
            qCWarning(lcDb) << "SQL statement failed in" << scriptPath << ":" << statement.trimmed()
                            << "\nReason:" << query.lastError().text();
            allSucceeded = false;
        }
    }
    return allSucceeded;
}

void DatabaseManager::runMigrations()
{
    const QStringList scripts = listMigrationFiles();
    const std::optional<QSet<QString>> performed = listPerformedMigrations();
    if (!performed) {
        qCCritical(lcDb) << "Skipping database migrations: the list of applied migrations could not be read";
        return;
    }

    const auto firstMissing = std::find_if(scripts.cbegin(), scripts.cend(),
                                           [&](const QString& script) { return !performed->contains(script); });
    if (firstMissing == scripts.cend()) {
        qCDebug(lcDb) << "Database is up to date";
        return;
    }
    // Everything from the first gap on runs again, even a later step that is recorded
    // already: recording it a second time breaks the unique file name, so such a step
    // rolls back and the run stops there until the next start.
    for (auto it = firstMissing; it != scripts.cend(); ++it) {
        if (!doMigration(*it)) {
            qCCritical(lcDb) << "Stopping database migrations at" << *it;
            return;
        }
    }
}

QStringList DatabaseManager::listMigrationFiles()
{
    registerDatabaseResources();
    const QDir folder(QString::fromLatin1(migrationFolder));
    QStringList paths;
    for (const QString& name : folder.entryList(QDir::Files, QDir::NoSort))
        paths.append(folder.path() + QLatin1Char('/') + name);
    // Plain code-unit order: the names start with their date, so this is date order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<QSet<QString>> DatabaseManager::listPerformedMigrations()
{
    if (!m_database.isOpen()) {
        qCWarning(lcDb) << "listPerformedMigrations DB not open!";
        return std::nullopt;
    }
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("SELECT filename FROM migration"))) {
        qCCritical(lcDb) << "Unable to list applied database migrations:" << query.lastError().text();
        return std::nullopt;
    }
    QSet<QString> performed;
    while (query.next())
        performed.insert(query.value(0).toString());
    return performed;
}

bool DatabaseManager::doMigration(const QString& scriptPath)
{
    if (!m_database.isOpen()) {
        qCWarning(lcDb) << "doMigration DB not open!" << scriptPath;
        return false;
    }
    // Without a transaction a failing statement would leave the script half applied.
    if (!m_database.transaction()) {
        qCWarning(lcDb) << "Unable to begin a transaction for database migration" << scriptPath << ":"
                        << m_database.lastError().text();
        return false;
    }
    qCDebug(lcDb) << "Executing database migration" << scriptPath;

    if (!executeSqlFile(scriptPath)) {
        m_database.rollback();
        qCWarning(lcDb) << "Database migration" << scriptPath << "failed -- rolled back, will retry at the next start";
        return false;
    }

    {
        QSqlQuery record(m_database);
        record.prepare(QStringLiteral("INSERT INTO migration (filename, success) VALUES (:filename, 1)"));
        record.bindValue(QStringLiteral(":filename"), scriptPath);
        if (!record.exec()) {
            qCWarning(lcDb) << "Unable to record database migration" << scriptPath
                            << "-- rolled back:" << record.lastError().text();
            record.finish();
            m_database.rollback();
            return false;
        }
    }
    if (!m_database.commit()) {
        qCWarning(lcDb) << "Unable to commit database migration" << scriptPath << "-- rolled back:"
                        << m_database.lastError().text();
        m_database.rollback();
        return false;
    }
    return true;
}

} // namespace velorin::util

#include "moc_databasemanager.cpp"
