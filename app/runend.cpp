/*
 * Ends a run by removing the database connection before closing the log.
 */
#include "app/runend.h"

#include "app/logfile.h"

#include "core/databasemanager.h"

namespace velorin::maingui {

void finishRun()
{
    util::DatabaseManager::removeConnection();
    closeLog();
}

} // namespace velorin::maingui
