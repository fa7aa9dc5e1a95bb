#include "core/boundedpicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>

using velorin::util::decodePicture;

namespace {

QByteArray encoded(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void putBigEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// A valid PNG of one pixel whose header (with a correct checksum) claims width x height.
QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    QByteArray bytes = encoded(QSize(1, 1), "PNG");
    // The IHDR chunk: type at 12, width and height at 16 and 20, its checksum at 29.
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    putBigEndian(bytes, 29, pngCrc(bytes.mid(12, 17)));
    return bytes;
}

} // namespace

class BoundedPictureTest : public QObject {
    Q_OBJECT

private slots:
    void decodesQtsOwnKinds_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QByteArray("PNG");
        QTest::newRow("jpeg") << QByteArray("JPEG");
    }
    void decodesQtsOwnKinds()
    {
        QFETCH(QByteArray, format);
        const auto picture = decodePicture(encoded(QSize(40, 30), format.constData()));
        QVERIFY2(picture.refusal.isEmpty(), qPrintable(picture.refusal));
        QCOMPARE(picture.image.size(), QSize(40, 30));
    }

    void refusesWhatItMustNotDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("<html>not found</html>");
        QTest::newRow("bitmap kind") << encoded(QSize(4, 4), "BMP");
        QTest::newRow("huge header") << pngHeaderClaiming(20000, 20000);
        QTest::newRow("cut short") << encoded(QSize(64, 64), "PNG").left(40);
    }
    void refusesWhatItMustNotDecode()
    {
        QFETCH(QByteArray, bytes);
        const auto picture = decodePicture(bytes);
        QVERIFY(picture.image.isNull());
        QVERIFY(!picture.refusal.isEmpty());
    }

    // The size check must come from the header, before any pixel is allocated.
    void hugeHeaderIsRefusedForItsSize()
    {
        const auto picture = decodePicture(pngHeaderClaiming(20000, 20000));
        QCOMPARE(picture.refusal, QStringLiteral("20000 x 20000 pixels is too large"));
        QVERIFY(!decodePicture(pngHeaderClaiming(4000, 4000)).refusal.contains(QLatin1String("too large")));
    }

    void pixelLimitIsInclusive()
    {
        const QByteArray bytes = encoded(QSize(100, 10), "PNG");
        QVERIFY(!decodePicture(bytes, 1000).image.isNull());
        QVERIFY(decodePicture(bytes, 999).image.isNull());
    }
};

QTEST_GUILESS_MAIN(BoundedPictureTest)
#include "tst_boundedpicture.moc"
