#pragma once

#include <QString>
#include <QThreadPool>

namespace velorin::util {

// A pool of a fixed size whose threads carry its name, so that a profile, a debugger or a
// crash dump tells its work apart from every other pool's.
class NamedThreadPool : public QThreadPool {
public:
    NamedThreadPool(const QString& name, int threads)
    {
        setObjectName(name);
        setMaxThreadCount(threads);
    }
};

} // namespace velorin::util
