#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace velorin::test {

// Map tiles drawn for the tests and the demo service: each tile is filled with a colour of its
// own and shows its level, column and row in small block digits in its top-left corner, with
// a darker edge, so a picture of a map tells which tile landed where. The middle of a tile
// is its plain colour.
QColor generatedTileColor(int z, int x, int y);
QImage generatedTile(int z, int x, int y);
QByteArray generatedTilePng(int z, int x, int y);

// Level, column and row of a map-tile address path "/maps/<style>/256/<z>/<x>/<y>.png".
struct TileAddress {
    QString style;
    int z = 0;
    int x = 0;
    int y = 0;
};
std::optional<TileAddress> parseTileAddress(const QString& path);

} // namespace velorin::test
