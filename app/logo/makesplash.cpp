// Draws the splash screen's three pictures into a folder, at the sizes the splash page lays
// them out at: the mountain road behind the panel ("splash-screen.jpg", PNG data: the image
// loader goes by the content, not the name), the white wordmark on a transparent ground
// ("velorin-full-logo-white.png") and the 4K Ultra HD badge ("symbols/4kuhd.png"). The
// letters are strokes of our own, so the build needs no font. Made at build time, like the
// window icon, so the pictures are code of ours.
//   velorinox_makesplash <output folder>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A ridge line across the picture: a sum of waves, the same on every build.
double ridge(double x, double base, double amplitude, double seed)
{
    return base - amplitude
        * (0.55 * std::sin(x * 0.011 + seed) + 0.30 * std::sin(x * 0.027 + 2.1 * seed)
           + 0.15 * std::sin(x * 0.061 + 3.7 * seed));
}

QPainterPath ridgePath(double width, double height, double base, double amplitude, double seed)
{
    QPainterPath path;
    path.moveTo(0, height);
    for (double x = 0; x <= width; x += 4)
        path.lineTo(x, ridge(x, base, amplitude, seed));
    path.lineTo(width, height);
    path.closeSubpath();
    return path;
}

// A transparent picture with an alpha channel, which every picture here keeps.
QImage clearPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage photograph()
{
    constexpr int width = 760;
    constexpr int height = 508;
    QImage image = clearPicture(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A clear evening: deep blue overhead, warm at the horizon.
    QLinearGradient sky(0, 0, 0, height * 0.62);
    sky.setColorAt(0.0, QColor(0x1b, 0x2a, 0x4a));
    sky.setColorAt(0.55, QColor(0x5a, 0x6f, 0x9c));
    sky.setColorAt(0.85, QColor(0xe8, 0x9f, 0x71));
    sky.setColorAt(1.0, QColor(0xf7, 0xd0, 0x8a));
    painter.fillRect(image.rect(), sky);

    // The low sun and its glow, behind the far range.
    const QPointF sun(width * 0.64, height * 0.50);
    QRadialGradient glow(sun, height * 0.42);
    glow.setColorAt(0.0, QColor(255, 236, 190, 220));
    glow.setColorAt(0.25, QColor(255, 205, 140, 110));
    glow.setColorAt(1.0, QColor(255, 190, 120, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(sun, height * 0.42, height * 0.42);
    painter.setBrush(QColor(255, 244, 214));
    painter.drawEllipse(sun, 17, 17);

    // Three ranges, paler with distance; snow on the farthest.
    const QPainterPath far = ridgePath(width, height, height * 0.48, 62, 0.7);
    painter.setBrush(QColor(0x8d, 0x8f, 0xb5));
    painter.drawPath(far);
    // Snow on the peaks, thinning out down the slopes.
    QLinearGradient snow(0, height * 0.48 - 62, 0, height * 0.48 - 62 * 0.25);
    snow.setColorAt(0.0, QColor(238, 238, 246, 235));
    snow.setColorAt(0.5, QColor(238, 238, 246, 150));
    snow.setColorAt(1.0, QColor(238, 238, 246, 0));
    painter.setBrush(snow);
    painter.drawPath(far);
    painter.setBrush(QColor(0x5b, 0x5f, 0x8a));
    painter.drawPath(ridgePath(width, height, height * 0.58, 40, 2.3));
    painter.setBrush(QColor(0x2f, 0x46, 0x4a));
    painter.drawPath(ridgePath(width, height, height * 0.68, 24, 4.1));

    // The meadow in front, darker towards the camera.
    QLinearGradient meadow(0, height * 0.66, 0, height);
    meadow.setColorAt(0.0, QColor(0x3c, 0x5e, 0x3a));
    meadow.setColorAt(1.0, QColor(0x1d, 0x33, 0x22));
    painter.setBrush(meadow);
    painter.drawPath(ridgePath(width, height, height * 0.74, 10, 5.3));

    // The road, laid on the ground and seen from a rider's eye height: it leaves the bottom
    // edge, swings left and right and narrows into the hills below the sun.
    const double horizon = height * 0.70;
    const double eye = 1.5;
    constexpr double nearest = 1.6;
    const double focal = (height + 10 - horizon) * nearest / eye;
    const double centreX = width * 0.55;
    const auto lateral = [](double z) { return 2.4 * std::sin(z * 0.11 + 0.9) - 2.4 * std::sin(nearest * 0.11 + 0.9) - 0.4; };
    const auto onScreen = [&](double x, double z) { return QPointF(centreX + focal * x / z, horizon + focal * eye / z); };
    constexpr double halfRoad = 1.0;
    QPainterPath road;
    constexpr int steps = 240;
    const auto depth = [](int i) { return nearest * std::pow(34.0 / nearest, double(i) / steps); };
    road.moveTo(onScreen(lateral(depth(0)) - halfRoad, depth(0)));
    for (int i = 1; i <= steps; ++i)
        road.lineTo(onScreen(lateral(depth(i)) - halfRoad, depth(i)));
    for (int i = steps; i >= 0; --i)
        road.lineTo(onScreen(lateral(depth(i)) + halfRoad, depth(i)));
    road.closeSubpath();
    QLinearGradient tarmac(0, height, 0, horizon);
    tarmac.setColorAt(0.0, QColor(0x3a, 0x3d, 0x42));
    tarmac.setColorAt(1.0, QColor(0x7a, 0x76, 0x7c));
    painter.setBrush(tarmac);
    painter.drawPath(road);

    // The dashed centre line, thinner with distance.
    for (double z = nearest; z < 30.0; z += 2.4) {
        QPainterPath dash;
        const double end = z + 1.1;
        dash.moveTo(onScreen(lateral(z), z));
        for (double along = z; along <= end; along += 0.05)
            dash.lineTo(onScreen(lateral(along), along));
        painter.setPen(QPen(QColor(250, 244, 220, 230), std::max(0.6, focal * 0.06 / z), Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(dash);
    }

    // Pines on the near meadow, smaller further off.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x15, 0x26, 0x1a));
    const double pines[][3] = {{0.05, 0.93, 58}, {0.11, 0.90, 44}, {0.86, 0.92, 62}, {0.93, 0.88, 48},
                               {0.80, 0.83, 30}, {0.30, 0.80, 22}, {0.36, 0.78, 18}, {0.72, 0.765, 16}};
    for (const auto& pine : pines) {
        const double x = width * pine[0];
        const double y = height * pine[1];
        const double size = pine[2];
        QPainterPath tree;
        tree.moveTo(x, y - size);
        tree.lineTo(x + size * 0.28, y);
        tree.lineTo(x - size * 0.28, y);
        tree.closeSubpath();
        painter.drawPath(tree);
    }
    painter.end();
    return image;
}

// One letter of the stroke alphabet, drawn in a box of its width and the cap height, its
// top left corner at the origin.
struct Glyph {
    double width;
    std::function<void(QPainterPath&, double w, double h)> draw;
};

Glyph glyph(char letter)
{
    switch (letter) {
    case 'V':
        return {0.78, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(w / 2, h);
                    p.lineTo(w, 0);
                }};
    case 'E':
        return {0.58, [](QPainterPath& p, double w, double h) {
                    p.moveTo(w, 0);
                    p.lineTo(0, 0);
                    p.lineTo(0, h);
                    p.lineTo(w, h);
                    p.moveTo(0, h / 2);
                    p.lineTo(w * 0.82, h / 2);
                }};
    case 'L':
        return {0.54, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(0, h);
                    p.lineTo(w, h);
                }};
    case 'O':
        return {0.92, [](QPainterPath& p, double w, double h) { p.addEllipse(QRectF(0, 0, w, h)); }};
    case 'R':
        return {0.66, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, h);
                    p.lineTo(0, 0);
                    p.lineTo(w * 0.5, 0);
                    p.cubicTo(w * 1.06, 0, w * 1.06, h * 0.54, w * 0.5, h * 0.54);
                    p.lineTo(0, h * 0.54);
                    p.moveTo(w * 0.48, h * 0.54);
                    p.lineTo(w, h);
                }};
    case 'I':
        return {0.0, [](QPainterPath& p, double, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(0, h);
                }};
    case 'N':
        return {0.74, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, h);
                    p.lineTo(0, 0);
                    p.lineTo(w, h);
                    p.lineTo(w, 0);
                }};
    case 'X':
        return {0.76, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(w, h);
                    p.moveTo(w, 0);
                    p.lineTo(0, h);
                }};
    case 'K':
        return {0.66, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(0, h);
                    p.moveTo(w, 0);
                    p.lineTo(w * 0.04, h * 0.56);
                    p.moveTo(w * 0.34, h * 0.36);
                    p.lineTo(w, h);
                }};
    case '4':
        return {0.70, [](QPainterPath& p, double w, double h) {
                    p.moveTo(w * 0.72, h);
                    p.lineTo(w * 0.72, 0);
                    p.lineTo(0, h * 0.66);
                    p.lineTo(w, h * 0.66);
                }};
    case 'U':
        return {0.66, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(0, h * 0.6);
                    p.cubicTo(0, h * 1.1, w, h * 1.1, w, h * 0.6);
                    p.lineTo(w, 0);
                }};
    case 'H':
        return {0.66, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(0, h);
                    p.moveTo(w, 0);
                    p.lineTo(w, h);
                    p.moveTo(0, h / 2);
                    p.lineTo(w, h / 2);
                }};
    case 'D':
        return {0.70, [](QPainterPath& p, double w, double h) {
                    p.moveTo(0, 0);
                    p.lineTo(0, h);
                    p.lineTo(w * 0.42, h);
                    p.cubicTo(w * 1.14, h, w * 1.14, 0, w * 0.42, 0);
                    p.closeSubpath();
                }};
    default:
        return {0.5, [](QPainterPath&, double, double) {}};
    }
}

// The word's strokes with their top left corner at the origin; the stroke width and the gap
// between letters in units of the cap height.
QPainterPath strokedWord(const char* word, double capHeight, double gap, double* widthOut)
{
    QPainterPath path;
    double x = 0;
    for (const char* letter = word; *letter; ++letter) {
        const Glyph g = glyph(*letter);
        QPainterPath one;
        g.draw(one, g.width * capHeight, capHeight);
        path.addPath(one.translated(x, 0));
        x += g.width * capHeight + gap * capHeight;
    }
    if (widthOut)
        *widthOut = x - gap * capHeight;
    return path;
}

QImage wordmark()
{
    constexpr int width = 800;
    constexpr int height = 212;
    QImage image = clearPicture(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The letters fill the width but for a margin; the stroke is a fifth of the cap height.
    constexpr double gap = 0.26;
    double units = 0;
    strokedWord("VELORINOX", 1.0, gap, &units);
    const double capHeight = (width - 2 * 28) / (units + 0.2);
    const double stroke = capHeight * 0.2;
    double wordWidth = 0;
    const QPainterPath word = strokedWord("VELORINOX", capHeight, gap, &wordWidth);
    // Centred over a swept line like a road's edge.
    const double left = (width - wordWidth) / 2;
    const double top = (height - capHeight - 40) / 2;
    painter.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(word.translated(left, top));

    QPainterPath sweep;
    sweep.moveTo(left, top + capHeight + 36);
    sweep.cubicTo(left + wordWidth * 0.35, top + capHeight + 24, left + wordWidth * 0.65, top + capHeight + 46,
                  left + wordWidth, top + capHeight + 30);
    painter.setPen(QPen(QColor(255, 255, 255, 210), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(sweep);
    painter.end();
    return image;
}

QImage badge()
{
    // Drawn at four times the size and scaled down, so the thin strokes stay smooth.
    constexpr int scale = 4;
    constexpr int width = 56;
    constexpr int height = 50;
    QImage large = clearPicture(width * scale, height * scale);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    // A frame with a cut-out top line, "4K" large and "UHD" small below.
    painter.setPen(QPen(QColor(255, 255, 255, 235), 2.2));
    painter.setBrush(QColor(12, 20, 34, 150));
    painter.drawRoundedRect(QRectF(1.5, 1.5, width - 3, height - 3), 6, 6);

    double fourKWidth = 0;
    const QPainterPath fourK = strokedWord("4K", 20, 0.28, &fourKWidth);
    painter.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(fourK.translated((width - fourKWidth) / 2, 7));

    painter.setPen(QPen(QColor(255, 255, 255, 180), 1.0));
    painter.drawLine(QPointF(9, 32), QPointF(width - 9, 32));

    double uhdWidth = 0;
    const QPainterPath uhd = strokedWord("UHD", 8, 0.45, &uhdWidth);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(uhd.translated((width - uhdWidth) / 2, 36));
    painter.end();
    return large.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool save(const QImage& image, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written = save(photograph(), folder.filePath(QStringLiteral("splash-screen.jpg")))
        && save(wordmark(), folder.filePath(QStringLiteral("velorin-full-logo-white.png")))
        && save(badge(), folder.filePath(QStringLiteral("symbols/4kuhd.png")));
    return written ? 0 : 1;
}
