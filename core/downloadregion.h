#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>

namespace velorin::model {

// The content-server region of route videos and control files. The number itself is
// what the settings store keeps and what the web API receives; 0 means the rider has
// not chosen one yet, and any other unknown number still travels unchanged.
enum class DownloadRegion : std::int32_t {
    None = 0,
    Europe = 1,
    NorthAmerica = 2,
    AustraliaNewZealand = 3,
};

inline constexpr std::int32_t enumToInt(DownloadRegion region) { return static_cast<std::int32_t>(region); }
inline constexpr DownloadRegion downloadRegionFromInt(std::int32_t number) { return static_cast<DownloadRegion>(number); }

// "Europe", "North America", "Australia/NZ"; "Unknown" for any other number. The program's own
// name of the region, as the log writes it.
QString downloadRegionName(DownloadRegion region);
// The same name in the rider's language, as the pages show it.
QString shownDownloadRegionName(DownloadRegion region);
// "eu", "us", "au"; a region without servers of its own is served from "eu".
QString downloadRegionCode(DownloadRegion region);

// The regions whose download speed the download test measures, in this order.
inline constexpr std::array<DownloadRegion, 2> testedDownloadRegions{DownloadRegion::Europe,
                                                                  DownloadRegion::NorthAmerica};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::DownloadRegion)
