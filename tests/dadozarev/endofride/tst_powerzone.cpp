/*
 * Checks that zoneOfPower picks the first zone whose upper bound, as trainingZones derives it from
 * the threshold, is not exceeded, counting from 0 and giving the last zone whatever lies above
 * every bound.
 */
#include "dadozarev/endofride/powerzone.h"

#include <QTest>

using velorin::dadozarev::trainingZones;
using velorin::dadozarev::zoneOfPower;

class PowerZoneTest : public QObject {
    Q_OBJECT

private slots:
    void zoneOfAPower_data();
    void zoneOfAPower();
};

void PowerZoneTest::zoneOfAPower_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("watts");
    QTest::addColumn<int>("zone");
    QTest::newRow("on the first bound") << 200 << 110 << 0;
    QTest::newRow("a watt above") << 200 << 111 << 1;
    QTest::newRow("on the fifth bound") << 200 << 242 << 4;
    QTest::newRow("above the fifth") << 200 << 243 << 5;
    QTest::newRow("above every bound") << 200 << 20001 << 5;
    // 257 W x 0.55 = 141.35 becomes a bound of 141, so 142 W already lies in the next zone.
    QTest::newRow("bounds rounded down") << 257 << 141 << 0;
    QTest::newRow("above a rounded bound") << 257 << 142 << 1;
    QTest::newRow("nothing without a threshold") << 0 << 0 << 0;
    QTest::newRow("anything without a threshold") << 0 << 1 << 5;
}

void PowerZoneTest::zoneOfAPower()
{
    QFETCH(int, threshold);
    QFETCH(int, watts);
    QTEST(zoneOfPower(trainingZones(threshold), watts), "zone");
}

QTEST_GUILESS_MAIN(PowerZoneTest)
#include "tst_powerzone.moc"
