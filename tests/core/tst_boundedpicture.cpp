/*
 * Checks that decodePicture gives back either an image with an empty refusal or a null image with
 * a reason in the refusal. The input is built by the picture fixtures: real encoded images, or a
 * PNG header that claims a size without carrying the pixels.
 */
#include "core/boundedpicture.h"
#include "tests/support/picturefixtures.h"

#include <QImage>
#include <QtTest>

using velorin::test::encodedPicture;
using velorin::test::pngHeaderClaiming;
using velorin::util::decodePicture;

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
        const auto picture = decodePicture(encodedPicture(QSize(40, 30), format.constData()));
        QVERIFY2(picture.refusal.isEmpty(), qPrintable(picture.refusal));
        QCOMPARE(picture.image.size(), QSize(40, 30));
    }

    void refusesWhatItMustNotDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("<html>not found</html>");
        QTest::newRow("bitmap kind") << encodedPicture(QSize(4, 4), "BMP");
        // 20000 x 20000 is 400 million pixels, about 1.6 GB at four bytes each.
        QTest::newRow("huge header") << pngHeaderClaiming(20000, 20000);
        // Forty bytes cover the 8-byte signature and the 25-byte header chunk, so the size is
        // readable but the pixel data is missing.
        QTest::newRow("cut short") << encodedPicture(QSize(64, 64), "PNG").left(40);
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
        // This header may still be refused for another reason, so only the wording is checked.
        QVERIFY(!decodePicture(pngHeaderClaiming(4000, 4000)).refusal.contains(QLatin1String("too large")));
    }

    void pixelLimitIsInclusive()
    {
        // 100 x 10 is 1000 pixels: a limit of 1000 accepts it and 999 refuses it.
        const QByteArray bytes = encodedPicture(QSize(100, 10), "PNG");
        QVERIFY(!decodePicture(bytes, 1000).image.isNull());
        QVERIFY(decodePicture(bytes, 999).image.isNull());
    }
};

QTEST_GUILESS_MAIN(BoundedPictureTest)
#include "tst_boundedpicture.moc"
