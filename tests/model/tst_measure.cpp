/*
 * Feeds readings to a Measure under a clock moved by hand and checks what it displays and
 * averages. A reading goes two ways: into a sliding time window, whose mean is displayed at a
 * limited rate, and into running averages for the ride and the lap. The average signals for
 * readings go out with a display update, so a getter can be ahead of the last signal. The clock is
 * shared by the test functions and not set back, so they rely on time differences alone.
 */
#include "model/measure.h"

#include "tests/support/manualclock.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using velorin::model::Measure;
using velorin::model::TimeWindowAverage;
using velorin::model::quantities::Quantity;
using velorin::test::ManualClock;
namespace ut = velorin::util::time;

class MeasureTest : public QObject {
    Q_OBJECT

private slots:
    void newMeasureShowsNoValue();
    void missingReadingsAreIgnored_data();
    void missingReadingsAreIgnored();
    void displayShowsWindowMeanAtMostOncePerInterval();
    void zeroWindowAndIntervalShowEveryReading();
    void windowAverageIsNeverNegative();
    void disabledAveragesStayAtZero();
    void lapResetKeepsRideAverageAndShowsNextReadingAtOnce();
    void rideResetClearsBothAverages();

private:
    // Declared before the override, which is built from it, so it is constructed first and
    // destroyed last.
    ManualClock m_clock;
    ut::ClockOverride m_override{m_clock};
};

void MeasureTest::newMeasureShowsNoValue()
{
    const Measure pageMeasure;
    QCOMPARE(pageMeasure.quantity(), Quantity::None);
    QCOMPARE(pageMeasure.currentValue(), -1.0);
    QCOMPARE(pageMeasure.averageValue(), 0.0);
    QCOMPARE(pageMeasure.lapAverageValue(), 0.0);
}

void MeasureTest::missingReadingsAreIgnored_data()
{
    QTest::addColumn<double>("reading");
    QTest::newRow("missing") << -1.0;
    QTest::newRow("below missing") << -3.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    // Kept, it would hold the window and the averages at infinity or NaN for the whole ride.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
}

void MeasureTest::missingReadingsAreIgnored()
{
    QFETCH(double, reading);
    Measure m(Quantity::HeartRate, false, 1000, 1000);
    QSignalSpy current(&m, &Measure::currentValueChanged);
    QSignalSpy average(&m, &Measure::averageValueChanged);

    // An ignored reading must not use up the display interval either: the 0 that follows at the
    // same instant is shown at once.
    m.setCurrentValue(reading);
    QCOMPARE(m.currentValue(), -1.0);
    QCOMPARE(current.count(), 0);
    QCOMPARE(average.count(), 0);

    // A reading of 0 is a real value, not a missing one.
    m.setCurrentValue(0.0);
    QCOMPARE(m.currentValue(), 0.0);
    QCOMPARE(current.count(), 1);
}

void MeasureTest::displayShowsWindowMeanAtMostOncePerInterval()
{
    Measure m(Quantity::Power, false, 1000, 1000);
    QSignalSpy current(&m, &Measure::currentValueChanged);
    QSignalSpy average(&m, &Measure::averageValueChanged);
    QSignalSpy lapAverage(&m, &Measure::lapAverageValueChanged);

    m.setCurrentValue(100.0);
    QCOMPARE(m.currentValue(), 100.0);
    QCOMPARE(current.count(), 1);
    m_clock.advanceMs(100);
    m.setCurrentValue(200.0);
    m_clock.advanceMs(100);
    m.setCurrentValue(300.0);
    QCOMPARE(m.currentValue(), 100.0);
    QCOMPARE(current.count(), 1);
    QCOMPARE(average.count(), 1);
    // Counted, though not yet published.
    QCOMPARE(m.averageValue(), 200.0);

    // Exactly one interval after the update is still too early.
    m_clock.advanceMs(800);
    m.setCurrentValue(300.0);
    QCOMPARE(current.count(), 1);

    // 1100 ms after the first reading it has left the window: 200, 300, 300 and 400 remain.
    m_clock.advanceMs(100);
    // The mean is 1200 / 4 = 300. The 200 is exactly 1000 ms old and still counts.
    m.setCurrentValue(400.0);
    QCOMPARE(current.count(), 2);
    QCOMPARE(m.currentValue(), 300.0);
    QCOMPARE(current.last().at(0).toDouble(), 300.0);
    QCOMPARE(average.count(), 2);
    // The ride average has no window and weighs readings, not time: (100 + 200 + 300 + 300 + 400)
    // / 5 = 260.
    QCOMPARE(average.last().at(0).toDouble(), 260.0);
    QCOMPARE(lapAverage.last().at(0).toDouble(), 260.0);
}

void MeasureTest::zeroWindowAndIntervalShowEveryReading()
{
    Measure m(Quantity::Power, false, 0, 0);
    QSignalSpy current(&m, &Measure::currentValueChanged);
    for (const double reading : {120.0, 80.0, 300.0}) {
        // The clock has to move: as an update needs more than one interval to pass, a second
        // reading at the same instant would come too early even with an interval of 0.
        m_clock.advanceMs(1);
        m.setCurrentValue(reading);
        QCOMPARE(m.currentValue(), reading);
    }
    QCOMPARE(current.count(), 3);
}

void MeasureTest::windowAverageIsNeverNegative()
{
    TimeWindowAverage window(1000);
    QCOMPARE(window.average(), 0.0);
    // Times are in nanoseconds here. The mean would be -0.375 and is raised to 0.
    window.add(0, -0.5);
    window.add(1, -0.25);
    QCOMPARE(window.average(), 0.0);
    // Two seconds later both have left the window.
    window.add(2'000'000'000, 6.0);
    QCOMPARE(window.average(), 6.0);
}

void MeasureTest::disabledAveragesStayAtZero()
{
    // The true switches off the averages built from readings; they can still be set from outside,
    // as below.
    Measure m(Quantity::Speed, true, 1000, 1000);
    QSignalSpy average(&m, &Measure::averageValueChanged);
    QSignalSpy lapAverage(&m, &Measure::lapAverageValueChanged);

    m.setCurrentValue(8.0);
    m_clock.advanceMs(2000);
    m.setCurrentValue(9.0);
    // After 2000 ms the 8 has left the window, so the display shows 9 and not 8.5.
    QCOMPARE(m.currentValue(), 9.0);
    QCOMPARE(m.averageValue(), 0.0);
    QCOMPARE(average.count(), 0);

    m.setAverageValue(7.5);
    QCOMPARE(m.averageValue(), 7.5);
    QCOMPARE(average.count(), 1);
    QCOMPARE(average.last().at(0).toDouble(), 7.5);
    m.setLapAverageValue(6.5);
    QCOMPARE(m.lapAverageValue(), 6.5);
    QCOMPARE(lapAverage.count(), 1);

    // A reset with averages off does not force the display: the throttle still holds.
    m.resetLapAverage();
    QCOMPARE(m.lapAverageValue(), 0.0);
    m_clock.advanceMs(10);
    // Just 10 ms after the last update, so the 9 stays on display; the window mean would be 6.
    m.setCurrentValue(3.0);
    QCOMPARE(m.currentValue(), 9.0);
}

void MeasureTest::lapResetKeepsRideAverageAndShowsNextReadingAtOnce()
{
    Measure m(Quantity::Cadence, false, 1000, 1000);
    m.setCurrentValue(80.0);
    m_clock.advanceMs(100);
    m.setCurrentValue(100.0);
    QCOMPARE(m.averageValue(), 90.0);

    QSignalSpy current(&m, &Measure::currentValueChanged);
    QSignalSpy lapAverage(&m, &Measure::lapAverageValueChanged);
    // Clears the lap average alone and lets the next reading skip the wait. The window is kept.
    m.resetLapAverage();
    QCOMPARE(m.lapAverageValue(), 0.0);
    QCOMPARE(m.averageValue(), 90.0);
    QCOMPARE(current.count(), 0);

    m_clock.advanceMs(100);
    m.setCurrentValue(60.0);
    // 80 was on display before too, so the signal is what proves the update. It is the mean of 80,
    // 100 and 60; the ride average covers the same readings, the lap average just the 60.
    QCOMPARE(current.count(), 1);
    QCOMPARE(m.currentValue(), 80.0);
    QCOMPARE(m.averageValue(), 80.0);
    QCOMPARE(lapAverage.last().at(0).toDouble(), 60.0);
}

void MeasureTest::rideResetClearsBothAverages()
{
    Measure m(Quantity::HeartRate, false, 1000, 1000);
    m.setCurrentValue(150.0);
    m.resetAverages();
    QCOMPARE(m.averageValue(), 0.0);
    QCOMPARE(m.lapAverageValue(), 0.0);
    // The value on display is not reset: it stays until the next update.
    QCOMPARE(m.currentValue(), 150.0);

    m_clock.advanceMs(10);
    m.setCurrentValue(130.0);
    QCOMPARE(m.averageValue(), 130.0);
    QCOMPARE(m.lapAverageValue(), 130.0);
    // The window survives the reset, so the old 150 still counts: (150 + 130) / 2 = 140. It is
    // shown after only 10 ms because the reset lifted the wait.
    QCOMPARE(m.currentValue(), 140.0);
}

QTEST_GUILESS_MAIN(MeasureTest)
#include "tst_measure.moc"
