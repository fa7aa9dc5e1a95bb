// Draws the program's window icon: a wheel in the brand's teal with a bold "V" of two
// strokes, on a transparent square. Made at build time, so the picture is code of ours.
//   velorinox_makelogo <output.png> <size>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output.png> <size>\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "size must lie between 16 and 1024\n");
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);

    // The disc: a teal that lightens towards the top left, like a lit tyre wall.
    QRadialGradient disc(QPointF(100, 90), 170);
    disc.setColorAt(0.0, QColor(0x2b, 0xb6, 0xa8));
    disc.setColorAt(1.0, QColor(0x0d, 0x5c, 0x63));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(8, 8, 240, 240));

    // The rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 10));
    painter.drawEllipse(QRectF(30, 30, 196, 196));

    // The "V": two strokes meeting at the bottom of the wheel, the right one longer, as if
    // leaning into a climb.
    QPainterPath v;
    v.moveTo(72, 70);
    v.lineTo(128, 190);
    v.lineTo(196, 52);
    painter.setPen(QPen(Qt::white, 28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(v);

    // The hub.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf2, 0xa5, 0x3a));
    painter.drawEllipse(QPointF(128, 128), 14, 14);
    painter.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
