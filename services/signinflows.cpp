#include "services/signinflows.h"

#include "moc_signinflows.cpp"
