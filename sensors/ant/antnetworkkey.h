#pragma once

#include "sensors/ant/antlibrary.h"

#include <QByteArrayView>

#include <optional>

namespace velorin::ant {

// The 8 bytes of a key written as 16 hexadecimal digits, nothing else.
std::optional<AntNetworkKey> parseAntNetworkKey(QByteArrayView hexDigits);
// The key of the ANT+ network from the build setting antNetworkKey; none when the
// setting is missing or malformed.
std::optional<AntNetworkKey> antNetworkKeyFromBuildSettings();

} // namespace velorin::ant
