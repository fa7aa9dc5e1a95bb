#include "core/wholesavefile.h"

#include <QSaveFile>

namespace velorin::util {

bool commitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace velorin::util
