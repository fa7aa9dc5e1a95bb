#include "sensors/ant/antlibrary.h"

namespace velorin::ant {

AntLibrary& programAntLibrary()
{
    // No stick driver is built into this program yet: it keeps looking for a stick
    // as it does while none is plugged in.
    static NullAntLibrary library;
    return library;
}

} // namespace velorin::ant
