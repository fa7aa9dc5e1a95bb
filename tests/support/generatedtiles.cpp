#include "tests/support/generatedtiles.h"
#include "tests/support/picturefixtures.h"

#include <QPainter>
#include <QRegularExpression>

#include <array>

namespace velorin::test {

namespace {

// Digits of three by five blocks, a row per string, so the tiles need no font (the demo
// service runs without a GUI).
constexpr std::array<std::array<const char*, 5>, 10> digitRows{{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

void drawNumber(QPainter& painter, int number, int left, int top, int block)
{
    const QString digits = QString::number(number);
    for (int i = 0; i < digits.size(); ++i) {
        const auto& rows = digitRows[size_t(digits[i].digitValue())];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (rows[size_t(row)][column] == '#')
                    painter.fillRect(left + (i * 4 + column) * block, top + row * block, block, block, Qt::black);
            }
        }
    }
}

} // namespace

QColor generatedTileColor(int z, int x, int y)
{
    // Neighbouring tiles get clearly different hues. Kept to eight bits a channel, as a decoded
    // picture gives it back, so that the two compare equal.
    const int hue = int((unsigned(x) * 67u + unsigned(y) * 151u + unsigned(z) * 29u) % 360u);
    return QColor(QColor::fromHsv(hue, 90, 230).rgb());
}

QImage generatedTile(int z, int x, int y)
{
    QImage tile(256, 256, QImage::Format_RGB32);
    const QColor colour = generatedTileColor(z, x, y);
    tile.fill(colour);
    QPainter painter(&tile);
    painter.setPen(QPen(colour.darker(160), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(1, 1, 254, 254));
    drawNumber(painter, z, 8, 8, 3);
    drawNumber(painter, x, 8, 28, 3);
    drawNumber(painter, y, 8, 48, 3);
    return tile;
}

QByteArray generatedTilePng(int z, int x, int y)
{
    return encodedImage(generatedTile(z, x, y), "PNG");
}

std::optional<TileAddress> parseTileAddress(const QString& path)
{
    static const QRegularExpression pattern(QStringLiteral("^/maps/([^/]+)/256/(\\d+)/(\\d+)/(\\d+)\\.png$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    TileAddress address{match.captured(1), match.captured(2).toInt(), match.captured(3).toInt(),
                        match.captured(4).toInt()};
    const int count = address.z <= 30 ? 1 << address.z : 0;
    if (address.z > 22 || address.x >= count || address.y >= count)
        return std::nullopt;
    return address;
}

} // namespace velorin::test
