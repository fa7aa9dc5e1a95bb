#pragma once

#include "core/buildversion.h"

#include <QObject>

namespace velorin::util {

class DatabaseManager;

// Remembers in the activity database which program version last ran on this
// computer, so that start-up can tell when a new build replaced it and caches that
// depend on the program's own formats must be emptied.
class VersionManager : public QObject {
    Q_OBJECT

public:
    // The database manager outlives this object.
    explicit VersionManager(DatabaseManager* databaseManager, QObject* parent = nullptr);

    // Stores the running version; true when the stored record was created or changed.
    // A closed database or a failing statement reports false, as if nothing changed.
    bool updateStoredVersion(const BuildVersion& version);
    // The stored record; an empty version when there is none or the database is closed.
    BuildVersion storedVersion() const;

private:
    DatabaseManager* m_databaseManager;
};

} // namespace velorin::util
