#include "sensors/ble/devicescanner.h"

#include "moc_devicescanner.cpp"
