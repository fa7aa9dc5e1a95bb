/*
 * Measures the peak of heap bytes held at one moment, as opposed to the sum of all allocations, by
 * filling 8 MiB blocks first in turn and then together. Each peak may exceed the expected figure
 * by less than half a block, which leaves room for small allocations.
 */
#include "tests/support/heaphighwater.h"

#include <QByteArray>
#include <QTest>

using velorin::test::HeapHighWater;

class HeapHighWaterTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheMostHeldAtOnce();
};

// Two blocks one after the other peak at one of them, two held together at both.
void HeapHighWaterTest::keepsTheMostHeldAtOnce()
{
    constexpr qsizetype block = 8 * 1024 * 1024;
    qint64 oneAfterTheOther = 0;
    {
        HeapHighWater meter;
        if (!meter.isValid())
            QSKIP("this build has no allocation hooks to count with");
        for (int i = 0; i < 2; ++i) {
            QByteArray bytes(block, char(i));
            QVERIFY(bytes.at(block - 1) == char(i));
        }
        oneAfterTheOther = meter.peakBytes();
    }
    // A new meter starts here, after the loop's blocks are freed.
    HeapHighWater meter;
    QByteArray first(block, 'a');
    QByteArray second(block, 'b');
    const qint64 together = meter.peakBytes();

    QVERIFY2(oneAfterTheOther >= block && oneAfterTheOther < block + block / 2, qPrintable(QString::number(oneAfterTheOther)));
    QVERIFY2(together >= 2 * block && together < 2 * block + block / 2, qPrintable(QString::number(together)));
}

QTEST_GUILESS_MAIN(HeapHighWaterTest)
#include "tst_heaphighwater.moc"
