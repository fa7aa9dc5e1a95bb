#pragma once

#include "core/clock.h"

// The first lines of every run's log: which version started, on which system and at
// what local time, so a log a rider sends in can be matched with what they remember.
namespace velorin::maingui {

void logStartLines(const util::time::Clock& clock = util::time::currentClock());

} // namespace velorin::maingui
