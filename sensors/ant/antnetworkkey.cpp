/*
 * Turns the hexadecimal text of a network key into its bytes, or into nothing if the length or any
 * digit is wrong, so a caller never sees a partly filled key.
 */
#include "sensors/ant/antnetworkkey.h"

#include "buildsettings.h"

namespace velorin::ant {

namespace {

int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

} // namespace

std::optional<AntNetworkKey> parseAntNetworkKey(QByteArrayView hexDigits)
{
    AntNetworkKey key{};
    if (hexDigits.size() != qsizetype(key.size() * 2))
        return std::nullopt;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int high = hexValue(hexDigits[qsizetype(2 * i)]);
        const int low = hexValue(hexDigits[qsizetype(2 * i + 1)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit of a pair is the high half: "a5" gives 10 << 4 | 5 = 165.
        key[i] = std::uint8_t(high << 4 | low);
    }
    return key;
}

std::optional<AntNetworkKey> antNetworkKeyFromBuildSettings()
{
    return parseAntNetworkKey(QByteArrayView(build::antNetworkKey));
}

} // namespace velorin::ant
