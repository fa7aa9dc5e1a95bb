#pragma once

#include <QLoggingCategory>

// One category per area of the program. All start with every message type on,
// except "velorinox.perf", whose debug and info lines stay off unless a filter rule
// asks for them: the thumbnailer's chatter would otherwise swamp the log.
Q_DECLARE_LOGGING_CATEGORY(lcAnt)
Q_DECLARE_LOGGING_CATEGORY(lcBle)
Q_DECLARE_LOGGING_CATEGORY(lcConfig)
Q_DECLARE_LOGGING_CATEGORY(lcCrypto)
Q_DECLARE_LOGGING_CATEGORY(lcDb)
Q_DECLARE_LOGGING_CATEGORY(lcGui)
Q_DECLARE_LOGGING_CATEGORY(lcImporter)
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcNetworkOauth)
Q_DECLARE_LOGGING_CATEGORY(lcPerf)
Q_DECLARE_LOGGING_CATEGORY(lcQml)
Q_DECLARE_LOGGING_CATEGORY(lcRide)
Q_DECLARE_LOGGING_CATEGORY(lcNetworkUpload)
Q_DECLARE_LOGGING_CATEGORY(lcUtil)
Q_DECLARE_LOGGING_CATEGORY(lcVideo)
