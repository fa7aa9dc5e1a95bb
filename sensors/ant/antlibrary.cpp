#include "sensors/ant/antlibrary.h"

#include "sensors/ant/antusblibrary.h"
#include "sensors/ant/libusbtransport.h"

namespace velorin::ant {

AntLibrary& programAntLibrary()
{
    // The stick is driven over USB through libusb; the driver's threads end when the
    // wrapper closes it, before the program's static objects go.
    static LibUsbTransport transport;
    static AntUsbLibrary library(transport);
    return library;
}

} // namespace velorin::ant
