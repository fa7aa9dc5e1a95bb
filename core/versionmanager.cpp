/*
 * Keeps one row in the database that records the version and build time of the running program.
 * updateStoredVersion writes that row with an insert that turns into an update, and its result
 * tells whether the record changed; storedVersion reads the row back. The write replaces the old
 * values, so a caller that wants the previous version has to read it before updating. Both go
 * through the database manager's connection and need it to be open.
 */
#include "core/versionmanager.h"

#include "core/clock.h"
#include "core/databasemanager.h"
#include "core/logging.h"

#include <QSqlError>
#include <QSqlQuery>

namespace velorin::util {

VersionManager::VersionManager(DatabaseManager* databaseManager, QObject* parent)
    : QObject(parent)
    , m_databaseManager(databaseManager)
{
}

bool VersionManager::updateStoredVersion(const BuildVersion& version)
{
    QSqlDatabase& database = m_databaseManager->database();
    if (!database.isOpen())
        return false;

    // The WHERE clause leaves an identical row alone, its last_updated included, so
    // the number of changed rows tells whether the version is new.
    QSqlQuery query(database);
    // The fixed id 1 makes a second insert conflict with the first, so this statement never adds
    // another row. The same version with a new build time still counts as a change, because either
    // difference satisfies the WHERE clause.
    const bool prepared = query.prepare(QStringLiteral("INSERT INTO app_version (id, version, build_datetime, last_updated)\n"
                                 "VALUES (1, :version, :build_datetime, :last_updated)\n"
                                 "ON CONFLICT(id) DO UPDATE\n"
                                 "SET version = excluded.version,\n"
                                 "build_datetime = excluded.build_datetime,\n"
                                 "last_updated = excluded.last_updated\n"
                                 "WHERE version != excluded.version\n"
                                 "OR build_datetime != excluded.build_datetime"));
    if (!prepared) {
        // Without its table (its schema step failed) the statement cannot even be
        // prepared, and only this error names the reason.
        qCWarning(lcUtil) << "Unable to store the application version:" << query.lastError().text();
        return false;
    }
    query.bindValue(QStringLiteral(":version"), version.toString());
    // The build time is compared as text, and this format has whole seconds, so differences below
    // a second do not count as a new build.
    query.bindValue(QStringLiteral(":build_datetime"), version.buildDateTime().toString(Qt::ISODate));
    query.bindValue(QStringLiteral(":last_updated"), time::toDateTime(time::now()).toString(Qt::ISODate));
    if (!query.exec()) {
        qCWarning(lcUtil) << "Unable to store the application version:" << query.lastError().text();
        return false;
    }
    // One row is affected after an insert or a real update, none when the WHERE clause held the
    // update back.
    return query.numRowsAffected() > 0;
}

BuildVersion VersionManager::storedVersion() const
{
    QSqlDatabase& database = m_databaseManager->database();
    if (!database.isOpen())
        return {};
    QSqlQuery query(database);
    // A fresh result stands before its first row, so next() must succeed before a value can be
    // read; an empty table ends here too.
    if (!query.exec(QStringLiteral("SELECT version, build_datetime FROM app_version")) || !query.next())
        return {};
    // The format must match the one updateStoredVersion writes, or the date would come back
    // invalid.
    return BuildVersion(query.value(0).toString(),
                        QDateTime::fromString(query.value(1).toString(), Qt::ISODate));
}

} // namespace velorin::util

#include "moc_versionmanager.cpp"
