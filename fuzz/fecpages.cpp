// FE-C pages: the trainer's pages decoded from any 8 bytes, and the command pages
// built from any double the ride could compute (not-a-number, infinities, huge and
// negative values included), which must stay inside their fields.
#include "fuzz/antpagesequence.h"
#include "sensors/ant/fecpages.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ant = velorin::ant;
using velorin::fuzz::check;

namespace {

// Cuts the input into 8-byte pages and uses each twice: as a received page for the decoders, and
// as the bits of a double for the page builders. The builders also get the previous page's double,
// so two unrelated values meet in one call. The helpers here read fields back out of a built page
// for the checks.
std::uint8_t byteOf(const QByteArray& page, int index)
{
    return std::uint8_t(page[index]);
}

int ushortOf(const QByteArray& page, int index)
{
    // Low byte first: 0x10 followed by 0x27 reads as 0x2710, which is 10000.
    return byteOf(page, index) | (byteOf(page, index + 1) << 8);
}

void decode(const ant::AntBroadcastMessage& message)
{
    const auto general = ant::decodeGeneralFeData(message);
    check(general.equipmentType < 32);
    const auto trainer = ant::decodeTrainerData(message);
    check(trainer.power <= ant::FeCTrainerData::powerNotAvailable);
    // The all-ones values 0xfff and 0xff mean that no reading is available, so the has-functions
    // must be false for exactly those.
    check(trainer.hasPower() == (trainer.power != 0xfff) && trainer.hasCadence() == (trainer.cadence != 0xff));
    const auto capabilities = ant::decodeCapabilities(message);
    check(capabilities.maximumResistance == message.ushortAt(5));
}

void encode(double first, double second, std::uint8_t surface)
{
    const QByteArray targetPower = ant::buildTargetPowerPage(first);
    check(targetPower.size() == 8 && byteOf(targetPower, 0) == 49);
    // Quarter watts: 250.3 W gives 1001.2 and must be stored as 1001. The bound keeps the rounded
    // value within 16 bits; outside it only size and page number are checked.
    if (std::isfinite(first) && first >= 0 && first * 4 < 65535)
        check(ushortOf(targetPower, 6) == int(std::round(first * 4)));

    const QByteArray wind = ant::buildWindResistancePage(first);
    check(wind.size() == 8 && byteOf(wind, 0) == 50 && byteOf(wind, 6) == 127 && byteOf(wind, 7) == 100);

    const QByteArray track = ant::buildTrackResistancePage(first, velorin::model::crr(second));
    check(track.size() == 8 && byteOf(track, 0) == 51);
    // The field runs from 0 to 40000, and an input that is not finite must land on the midpoint,
    // 20000.
    check(ushortOf(track, 5) <= 40000);
    if (!std::isfinite(first))
        check(ushortOf(track, 5) == 20000);
    // The coefficient must saturate, not wrap: 0.02 gives 400, which has to be stored as 255.
    if (std::isfinite(second) && second * 20000 >= 255)
        check(byteOf(track, 7) == 255);

    const QByteArray user = ant::buildUserConfigurationPage(first, second);
    check(user.size() == 8 && byteOf(user, 0) == 55 && (byteOf(user, 4) & 0x0f) == 0x0f && byteOf(user, 6) == 70);
    if (!std::isfinite(first) || first <= 0)
        check(ushortOf(user, 1) == 0);

    // The cast lets through bytes that may match no enumerator; the page must still carry the byte
    // unchanged.
    const QByteArray road = ant::buildRoadSurfacePage(velorin::model::RoadSurface(surface));
    check(road.size() == 8 && byteOf(road, 0) == 252 && byteOf(road, 5) == surface);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t pageSize = ant::AntBroadcastMessage::payloadSize;
    double previous = 0.0;
    // A tail shorter than a page is ignored: 20 bytes make two pages and leave four unused.
    for (std::size_t offset = 0; offset + pageSize <= size; offset += pageSize) {
        ant::AntBroadcastMessage::Payload payload{};
        std::memcpy(payload.data(), data + offset, pageSize);
        decode(ant::AntBroadcastMessage(ant::ChannelId(1, 17, 5), payload));
        double value = 0.0;
        // Copied rather than cast, since the input need not be aligned for a double.
        std::memcpy(&value, data + offset, sizeof value);
        encode(value, previous, payload[0]);
        previous = value;
    }
    return 0;
}
