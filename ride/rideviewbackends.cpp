#include "ride/rideviewbackends.h"

#include "moc_rideviewbackends.cpp"
