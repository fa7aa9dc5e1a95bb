/*
 * Builds rides sample by sample and checks what PostRideSummary derives from them: formatted
 * texts, presence flags and the lists of best efforts and power zones. The helpers in the unnamed
 * namespace go both ways, some making rides of a known shape, others pulling one named field out
 * of the lists' map entries. Each test sets up a UnitHome first and then constructs the summary
 * from the ride, the rider's threshold power and the rider's weight, where 0 stands for a figure
 * that is not known. Tests with a table read their rows from the slot of the same name ending in
 * _data, which Qt Test runs before them.
 */
#include "dadozarev/endofride/postridesummary.h"

#include "model/activityfile.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/unithome.h"

#include <QLocale>
#include <QTest>

#include <functional>

using velorin::dadozarev::PostRideSummary;
using velorin::model::ActivitySample;
using velorin::test::MarkingTranslator;
using velorin::test::UnitHome;

namespace {

using Samples = std::vector<ActivitySample>;

// Turns each list of samples into one segment of type LOCATION, in the given order. The lists are
// moved out of the parameter, which the function owns because it is taken by value.
ActivityFile rideOf(std::vector<Samples> segments)
{
    ActivityFile ride(QStringLiteral("Ride"), QString(), true);
    std::vector<ActivitySegment> laps;
    for (Samples& samples : segments)
        laps.push_back(ActivitySegment{std::move(samples), ActivitySegment::LOCATION});
    ride.setSegments(std::move(laps));
    return ride;
}

// A ride with a single segment. Naming std::vector<Samples> in the call picks the other overload;
// passing the samples on as they are would call this one again without end.
ActivityFile rideOf(Samples samples)
{
    return rideOf(std::vector<Samples>{std::move(samples)});
}

// One sample a second from 0 to the last whole second before the end, and one at the end.
Samples steadyPower(std::int64_t endMs, int watts)
{
    Samples samples;
    // The bound is exclusive, so an end on a whole second is not added twice. An end of 3400 ms
    // gives samples at 0, 1000, 2000, 3000 and 3400 ms; an end of 120000 ms gives 121 samples, the
    // last at the end itself.
    for (std::int64_t ms = 0; ms < endMs; ms += 1000)
        samples.push_back(ActivitySample::atTime(ms).setPower(watts));
    samples.push_back(ActivitySample::atTime(endMs).setPower(watts));
    return samples;
}

// A ride that climbs and then descends, at a steady pace over its time.
ActivityFile climbingRide(double metres, double up, double down, std::int64_t seconds)
{
    // The ride starts at 1000 m so that a net descent stays above zero: 600 m down still ends at
    // 400 m.
    const double start = 1000.0;
    // Three samples are enough: the start, the top at half time and half distance, and the end.
    // Sample times are in milliseconds, so seconds * 500 is half the ride: for 1800 s the top
    // comes at 900000 ms and the end at 1800000 ms.
    return rideOf(Samples{
        ActivitySample::atTime(0).setAltitude(start),
        ActivitySample::atTime(seconds * 500).setAltitude(start + up).setDistanceTravelled(metres / 2),
        ActivitySample::atTime(seconds * 1000).setAltitude(start + up - down).setDistanceTravelled(metres),
    });
}

// An entry that is no map, or has no label, gives an empty string, so that a wrong key shows up as
// a failed comparison and the list keeps its length.
QStringList labelsOf(const QVariantList& entries)
{
    QStringList labels;
    for (const QVariant& entry : entries)
        labels << entry.toMap().value(QStringLiteral("label")).toString();
    return labels;
}

// Reads every value as a string under the given key, whatever type the entry holds. The key has to
// be plain Latin-1 text.
QStringList valuesOf(const QVariantList& entries, const char* key)
{
    QStringList values;
    for (const QVariant& entry : entries)
        values << entry.toMap().value(QString::fromLatin1(key)).toString();
    return values;
}

// An entry without a fraction reads as 0.0, the same as a zone in which no time was spent.
QList<double> fractionsOf(const QVariantList& entries)
{
    QList<double> fractions;
    for (const QVariant& entry : entries)
        fractions << entry.toMap().value(QStringLiteral("fraction")).toDouble();
    return fractions;
}

// Ten minutes with everything measured: 6 km at 36 km/h (45 km/h at the fastest), 60 m up
// and 30 m down, a steady 200 W at 90 rpm and 140 bpm, the pedals even.
ActivityFile fullRide()
{
    Samples samples;
    // Both ends are included, which makes 601 samples spanning exactly 600 s.
    for (int second = 0; second <= 600; ++second) {
        // The climb of 0.2 m a second reaches 60 m at 300 s; from there 0.1 m a second takes 30 m
        // off again, so the ride ends at 30 m.
        const double altitude = second <= 300 ? second * 0.2 : 60.0 - (second - 300) * 0.1;
        // Speed is in metres per second: 10.0 is 36 km/h, and the one sample at 123 s with 12.5 is
        // the maximum of 45 km/h. Ten metres a second also give the 6000 m of distance.
        samples.push_back(ActivitySample::atTime(second * 1000)
                              .setPower(200)
                              .setCadence(90)
                              .setHeartRate(140)
                              .setPedalBalance(50)
                              .setAltitude(altitude)
                              .setSpeed(second == 123 ? 12.5 : 10.0)
                              .setDistanceTravelled(second * 10.0));
    }
    return rideOf(std::move(samples));
}

} // namespace

// Makes the samples of one case of a table.
using SampleMaker = std::function<Samples()>;
// Qt Test looks up the type of a column in Qt's meta-type system, so the function type has to be
// declared there before it can be a column. The macro belongs outside any namespace.
Q_DECLARE_METATYPE(SampleMaker)

class PostRideSummaryTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests as private slots and runs them in the order of declaration. A slot
    // ending in _data has to keep the name of the test it feeds.
    void everyTextOfAFullRide_data();
    void everyTextOfAFullRide();
    void rideWithoutAPowerMeter();
    void noTrainingLoadWithoutAPowerReading();
    void powerFiguresLeaveOutASilentPowerMeter();
    void missingRiderFigures_data();
    void missingRiderFigures();
    void bestEffortsNeedTheirWindowCovered_data();
    void bestEffortsNeedTheirWindowCovered();
    void bestEffortValuesAndFractions();
    void trainingLoad_data();
    void trainingLoad();
    void rings_data();
    void rings();
    void pedalBalance_data();
    void pedalBalance();
    void timeInZones();
    void noZonesWithoutTimeBetweenSamples();
    void durations_data();
    void durations();
};

void PostRideSummaryTest::everyTextOfAFullRide_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QStringList>("unitTexts"); // distance, avg and max speed, gain, loss
    // The blank before 6.00 is part of the expected text: the distance is padded on the left, and
    // the comparison is exact.
    QTest::newRow("metric") << false << QStringList{" 6.00 km", "36.0 km/h", "45.0 km/h", "60 m", "30 m"};
    // The same ride converted: 6 km / 1.609344 = 3.73 mi, 36 km/h = 22.4 mph, 60 m x 3.28084 =
    // 196.9 ft and 30 m = 98.4 ft, both rounded to whole feet.
    QTest::newRow("imperial") << true << QStringList{" 3.73 mi", "22.4 mph", "28.0 mph", "197 ft", "98 ft"};
}

void PostRideSummaryTest::everyTextOfAFullRide()
{
    QFETCH(bool, imperial);
    QFETCH(QStringList, unitTexts);
    const UnitHome home(imperial);
    // A threshold of 250 W and a weight of 80 kg lead to the rider's figures below: 200 / 250 = 80
    // % and 200 / 80 = 2.5 w/kg.
    const PostRideSummary summary(fullRide(), 250, 80.0);

    QCOMPARE((QStringList{summary.distanceText(), summary.avgSpeedText(), summary.maxSpeedText(),
                          summary.elevationGainText(), summary.elevationLossText()}),
             unitTexts);
    QCOMPARE(summary.durationText(), "10:00");
    QCOMPARE(summary.avgPowerText(), "200 W");
    QCOMPARE(summary.maxPowerText(), "200 W");
    QCOMPARE(summary.avgWkgText(), "2.5 w/kg");
    QCOMPARE(summary.percentFtpText(), "80 %");
    QCOMPARE(summary.avgHeartRateText(), "140 bpm");
    QCOMPARE(summary.maxHeartRateText(), "140 bpm");
    QCOMPARE(summary.avgCadenceText(), "90 rpm");
    QCOMPARE(summary.maxCadenceText(), "90 rpm");
    QCOMPARE(summary.avgBalanceText(), "50%  /  50%");
    // 6 km and 60 m climbed (2 km) in ten minutes.
    QCOMPARE(summary.ringsText(), "+8");
    QCOMPARE(summary.ringsTierText(), "Short ride");
    // 200 W held for 600 s are 120000 J. The calories below carry the same number in kcal.
    QCOMPARE(summary.workText(), "120 kJ");
    QCOMPARE(summary.caloriesText(), "120 kcal");
    QCOMPARE(summary.normalizedPowerText(), "200 W");
    QCOMPARE(summary.intensityFactorText(), "0.80");
    // 600 s x 200 W x 0.8 / (250 W x 3600 s) x 100
    QCOMPARE(summary.tssText(), "11");
    // The ride measures everything and both rider figures are known, so no section of the summary
    // may report itself missing.
    for (const bool flag : {summary.hasPower(), summary.hasHeartRate(), summary.hasCadence(), summary.hasBalance(),
                            summary.hasRings(), summary.hasTrainingLoad(), summary.hasPeakPower(), summary.hasPowerZones()})
        QVERIFY(flag);

    // Ten minutes cover the windows up to five minutes; the 20 minute window has no entry at all
    // rather than an empty one.
    QCOMPARE(labelsOf(summary.peakPowers()), (QStringList{"5s", "30s", "1m", "5m"}));
    QCOMPARE(valuesOf(summary.peakPowers(), "valueText"), QStringList(4, QStringLiteral("200 W")));
    // 200 W lies in the tempo zone of 188 to 225 W.
    QCOMPARE(valuesOf(summary.powerZones(), "timeText"), (QStringList{"0:00", "0:00", "10:00", "0:00", "0:00", "0:00"}));
    QCOMPARE(valuesOf(summary.powerZones(), "percentText"), (QStringList{"0%", "0%", "100%", "0%", "0%", "0%"}));

    // The page reads them by name.
    QCOMPARE(summary.property("tssText").toString(), "11");
    // An undeclared property would come back as an invalid QVariant, which reads as false or as an
    // empty string, so these two comparisons also prove that the names exist.
    QCOMPARE(summary.property("hasPowerZones").toBool(), true);
}

void PostRideSummaryTest::rideWithoutAPowerMeter()
{
    const UnitHome home(false);
    // No strap and no cadence sensor either: the file holds -1 for them.
    Samples samples;
    // Power is never set on these samples, unlike in noTrainingLoadWithoutAPowerReading, where it
    // is set to -1. Both have to count as no power meter.
    for (int second = 0; second <= 120; ++second)
        samples.push_back(ActivitySample::atTime(second * 1000).setHeartRate(-1).setCadence(-1).setSpeed(8.0));
    const PostRideSummary summary(rideOf(std::move(samples)), 250, 75.0);

    QVERIFY(!summary.hasPower());
    QVERIFY(!summary.hasHeartRate());
    QVERIFY(!summary.hasCadence());
    QVERIFY(!summary.hasTrainingLoad());
    QVERIFY(!summary.hasPeakPower());
    QVERIFY(!summary.hasPowerZones());
    // Averages, maxima and sums fall back to a zero with its unit, and a stored -1 must not come
    // through as a reading.
    QCOMPARE(summary.avgPowerText(), "0 W");
    QCOMPARE(summary.maxPowerText(), "0 W");
    QCOMPARE(summary.avgHeartRateText(), "0 bpm");
    QCOMPARE(summary.maxCadenceText(), "0 rpm");
    QCOMPARE(summary.workText(), "0 kJ");
    QCOMPARE(summary.caloriesText(), "0 kcal");
    // Figures that set the power against a rider figure are left empty instead, although weight
    // and threshold are both known here.
    QCOMPARE(summary.avgWkgText(), QString());
    QCOMPARE(summary.percentFtpText(), QString());
    QCOMPARE(summary.normalizedPowerText(), QString());
    QCOMPARE(summary.tssText(), QString());
    // 8 m/s x 3.6 = 28.8 km/h: what was measured is still shown.
    QCOMPARE(summary.maxSpeedText(), "28.8 km/h");
}

void PostRideSummaryTest::noTrainingLoadWithoutAPowerReading()
{
    const UnitHome home(false);
    // As the sampler records a ride without a power meter: no reading reads -1.
    Samples samples;
    // 121 readings of -1. Averaged as if they were watts they would yield a power, and with the
    // known threshold of 250 W a training load.
    for (int second = 0; second <= 120; ++second)
        samples.push_back(ActivitySample::atTime(second * 1000).setPower(-1).setSpeed(8.0));
    const PostRideSummary summary(rideOf(std::move(samples)), 250, 75.0);

    QVERIFY(!summary.hasPower());
    QVERIFY(!summary.hasTrainingLoad());
    QCOMPARE(summary.normalizedPowerText(), QString());
    QCOMPARE(summary.intensityFactorText(), QString());
    QCOMPARE(summary.tssText(), QString());
    QVERIFY(!summary.hasPeakPower());
    QVERIFY(!summary.hasPowerZones());
}

void PostRideSummaryTest::powerFiguresLeaveOutASilentPowerMeter()
{
    const UnitHome home(false);
    // Ten minutes at a steady 200 W, but the power meter gave nothing from 2 to 8 minutes:
    // those samples hold -1. What was not measured is in no zone and in no effort.
    Samples samples = steadyPower(600'000, 200);
    for (ActivitySample& sample : samples) {
        // The range is half open: samples from 120 to 479 s lose their reading, the one at 480 s
        // keeps it. Measured are 0 to 119 s and 480 to 600 s.
        if (sample.timeMs() >= 120'000 && sample.timeMs() < 480'000)
            sample.setPower(-1);
    }
    const PostRideSummary summary(rideOf(std::move(samples)), 250, 75.0);

    // The 360 samples of -1 leave the average at 200 W; counted as zero or as -1 they would pull
    // it well down.
    QCOMPARE(summary.avgPowerText(), "200 W");
    QVERIFY(summary.hasTrainingLoad());
    QCOMPARE(summary.normalizedPowerText(), "200 W");
    QCOMPARE(summary.intensityFactorText(), "0.80");
    // No five minutes were measured on end.
    QCOMPARE(labelsOf(summary.peakPowers()), (QStringList{"5s", "30s", "1m"}));
    // Both measured stretches are about two minutes long, enough for the one minute window, and no
    // effort is joined across the gap.
    QCOMPARE(valuesOf(summary.peakPowers(), "valueText"), QStringList(3, QStringLiteral("200 W")));
    // The four measured minutes, all in the tempo zone of 188 to 225 W.
    QCOMPARE(valuesOf(summary.powerZones(), "timeText"), (QStringList{"0:00", "0:00", "4:00", "0:00", "0:00", "0:00"}));
    QCOMPARE(valuesOf(summary.powerZones(), "percentText"), (QStringList{"0%", "0%", "100%", "0%", "0%", "0%"}));
}

void PostRideSummaryTest::missingRiderFigures_data()
{
    // A 0 marks the figure as unknown. Each rider figure takes away only what is computed from it:
    // the threshold goes with the percentage, the training load and the zones, the weight with the
    // watts per kilogram alone.
    QTest::addColumn<int>("ftp");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("wkg");
    QTest::addColumn<QString>("percentFtp");
    QTest::addColumn<bool>("trainingLoad");
    QTest::addColumn<bool>("zones");
    // 200 W / 75 kg = 2.67, shown as 2.7, and 200 W / 250 W = 80 %.
    QTest::newRow("both known") << 250 << 75.0 << "2.7 w/kg" << "80 %" << true << true;
    QTest::newRow("no FTP") << 0 << 75.0 << "2.7 w/kg" << "" << false << false;
    QTest::newRow("no weight") << 250 << 0.0 << "" << "80 %" << true << true;
}

void PostRideSummaryTest::missingRiderFigures()
{
    QFETCH(int, ftp);
    QFETCH(double, weight);
    const UnitHome home(false);
    // Two minutes at 200 W: long enough for the one minute effort, too short for the five minute
    // one.
    const PostRideSummary summary(rideOf(steadyPower(120'000, 200)), ftp, weight);
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(summary.avgWkgText(), "wkg");
    QTEST(summary.percentFtpText(), "percentFtp");
    QTEST(summary.hasTrainingLoad(), "trainingLoad");
    QTEST(summary.hasPowerZones(), "zones");
    // Best efforts need no rider figures.
    QCOMPARE(labelsOf(summary.peakPowers()), (QStringList{"5s", "30s", "1m"}));
}

void PostRideSummaryTest::bestEffortsNeedTheirWindowCovered_data()
{
    // The rows wrap their numbers in qint64 because Qt Test insists that a value has exactly the
    // type of its column; a plain int would be refused.
    QTest::addColumn<qint64>("spanMs");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("shorter than 5 s by more than 1.5 s") << qint64(3'400) << QStringList{};
    // A window counts as covered when the ride falls short of it by no more than 1.5 s: 5000 -
    // 1500 = 3500 ms. The other edges follow in the same way, up to 1200000 - 1500 = 1198500 ms
    // for 20 minutes.
    QTest::newRow("5 s at its edge") << qint64(3'500) << QStringList{"5s"};
    QTest::newRow("19 s") << qint64(19'000) << QStringList{"5s"};
    QTest::newRow("30 s just short") << qint64(28'400) << QStringList{"5s"};
    QTest::newRow("30 s at its edge") << qint64(28'500) << QStringList{"5s", "30s"};
    QTest::newRow("1 min just short") << qint64(58'400) << QStringList{"5s", "30s"};
    QTest::newRow("1 min at its edge") << qint64(58'500) << QStringList{"5s", "30s", "1m"};
    QTest::newRow("5 min just short") << qint64(298'400) << QStringList{"5s", "30s", "1m"};
    QTest::newRow("5 min at its edge") << qint64(298'500) << QStringList{"5s", "30s", "1m", "5m"};
    QTest::newRow("20 min just short") << qint64(1'198'400) << QStringList{"5s", "30s", "1m", "5m"};
    QTest::newRow("20 min at its edge") << qint64(1'198'500) << QStringList{"5s", "30s", "1m", "5m", "20m"};
}

void PostRideSummaryTest::bestEffortsNeedTheirWindowCovered()
{
    QFETCH(qint64, spanMs);
    QFETCH(QStringList, labels);
    const UnitHome home(false);
    // Threshold and weight are both left unknown, since best efforts come from the measured power
    // alone.
    const PostRideSummary summary(rideOf(steadyPower(spanMs, 180)), 0, 0.0);
    QCOMPARE(labelsOf(summary.peakPowers()), labels);
    QCOMPARE(summary.hasPeakPower(), !labels.isEmpty());
    // At a steady power every effort has the same value, so one text is repeated for as many
    // labels as the row expects, which is none in the first row.
    QCOMPARE(valuesOf(summary.peakPowers(), "valueText"), QStringList(labels.size(), QStringLiteral("180 W")));
}

void PostRideSummaryTest::bestEffortValuesAndFractions()
{
    const UnitHome home(false);
    // 100 W, with a burst of 300 W on the six samples from 10 s to 15 s; the last sample
    // at 28.5 s just covers the 30 s window.
    Samples samples = steadyPower(28'500, 100);
    // The loop takes references because it changes the readings in place. The single 301 makes the
    // means fractional, so that rounding can be told from exact values.
    for (ActivitySample& sample : samples) {
        if (sample.timeMs() >= 10'000 && sample.timeMs() <= 15'000)
            sample.setPower(sample.timeMs() == 15'000 ? 301 : 300);
    }
    const PostRideSummary summary(rideOf(std::move(samples)), 0, 0.0);

    // 5 s: (5 x 300 + 301) / 6 = 300.17; 30 s: all 30 samples, (24 x 100 + 5 x 300 + 301) / 30 = 140.03.
    QCOMPARE(labelsOf(summary.peakPowers()), (QStringList{"5s", "30s"}));
    QCOMPARE(valuesOf(summary.peakPowers(), "valueText"), (QStringList{"300 W", "140 W"}));
    const QList<double> fractions = fractionsOf(summary.peakPowers());
    // A fraction sets the rounded watts of an entry against the unrounded best effort of 1801 / 6
    // = 300.17 W. The best entry is therefore just under 1 (0.9994), and the 30 s entry is 140 /
    // 300.17 = 0.466.
    QCOMPARE(fractions.at(0), 300.0 / (1801.0 / 6.0));
    QCOMPARE(fractions.at(1), 140.0 / (1801.0 / 6.0));
}

void PostRideSummaryTest::trainingLoad_data()
{
    // The column holds a function rather than the samples, so a row's samples, over 3600 of them
    // for an hour, are made when that row runs and not while the table is built.
    QTest::addColumn<SampleMaker>("samples");
    QTest::addColumn<int>("ftp");
    QTest::addColumn<QString>("normalizedPower");
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<QString>("tss");

    // Every 10 s: 100, 100, 100, 300, 300, 300 W. The 30 s means (older samples leave the
    // window once more than 30 s behind) are 100, 100, 100, 150, 200 and 250 W; the fourth
    // root of the mean of their fourth powers is 180.0995 W. Over 50 s: 50 x 180.0995 x
    // 1.800995 / (100 x 3600) x 100 = 4.5.
    const auto steps = [] {
        Samples samples;
        for (int i = 0; i < 6; ++i)
            samples.push_back(ActivitySample::atTime(i * 10'000).setPower(i < 3 ? 100 : 300));
        return samples;
    };
    // The lambda is wrapped because its own type would not match the column. The load of 4.5046
    // rounds up to 5, and the intensity of 1.801 is shown with two decimals.
    QTest::newRow("a step up") << SampleMaker(steps) << 100 << "180 W" << "1.80" << "5";
    // The reference point of the scale: one hour at exactly the threshold is an intensity of 1.00
    // and a load of 100.
    QTest::newRow("an hour at FTP") << SampleMaker([] { return steadyPower(3'600'000, 250); }) << 250
                                    << "250 W" << "1.00" << "100";
    // The intensity counts twice, once in the power and once as a factor: 0.8 x 0.8 x 100 = 64.
    QTest::newRow("an hour below FTP") << SampleMaker([] { return steadyPower(3'600'000, 200); }) << 250
                                       << "200 W" << "0.80" << "64";
}

void PostRideSummaryTest::trainingLoad()
{
    QFETCH(SampleMaker, samples);
    QFETCH(int, ftp);
    const UnitHome home(false);
    // The call to samples() runs the row's maker. The weight has no part in the figures compared
    // here.
    const PostRideSummary summary(rideOf(samples()), ftp, 70.0);
    QVERIFY(summary.hasTrainingLoad());
    QTEST(summary.normalizedPowerText(), "normalizedPower");
    QTEST(summary.intensityFactorText(), "intensity");
    QTEST(summary.tssText(), "tss");
}

void PostRideSummaryTest::rings_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("up");
    QTest::addColumn<double>("down");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("rings");
    QTest::addColumn<QString>("tier");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("textColor");

    // Rings are kilometres plus one for every 30 m climbed: 10 + 300 / 30 = 20.
    QTest::newRow("10 km, 300 m up and down") << 10'000.0 << 300.0 << 300.0 << qint64(1800) << "+20"
                                              << "Short ride" << "lightgreen" << "#2a5a2a";
    // 60 km in half an hour is 120 km/h, which earns no rings, and then tier and colours are empty
    // too. The same distance in an hour does count, in the row for 60 rings.
    QTest::newRow("too fast on the flat") << 60'000.0 << 0.0 << 0.0 << qint64(1800) << "" << "" << "" << "";
    // The ride ends 600 m below its start, so its 20 km count for 10.
    QTest::newRow("net descent, half the distance") << 20'000.0 << 0.0 << 600.0 << qint64(3600) << "+10"
                                                    << "Short ride" << "lightgreen" << "#2a5a2a";
    // A half goes to the even neighbour, so 24.5 is shown as 24 and not as 25.
    QTest::newRow("24.5 to even") << 24'500.0 << 0.0 << 0.0 << qint64(7200) << "+24" << "Short ride"
                                  << "lightgreen" << "#2a5a2a";
    QTest::newRow("25 is solid") << 25'000.0 << 0.0 << 0.0 << qint64(7200) << "+25" << "Solid ride" << "gold"
                                 << "#5a4a00";
    // The tier follows the exact value and the text the rounded one: 39.99 reads +40 but is still
    // a solid ride, while an exact 40 is a big one.
    QTest::newRow("just below 40") << 39'990.0 << 0.0 << 0.0 << qint64(7200) << "+40" << "Solid ride" << "gold"
                                   << "#5a4a00";
    QTest::newRow("40 is big") << 40'000.0 << 0.0 << 0.0 << qint64(7200) << "+40" << "Big ride" << "orange"
                               << "#5a2a00";
    QTest::newRow("60 is huge") << 60'000.0 << 0.0 << 0.0 << qint64(3600) << "+60" << "Huge ride" << "orangered"
                                << "#fff";
    // Distance and climb add up across a tier's limit: 60 km + 900 m / 30 = 90.
    QTest::newRow("90 is epic") << 60'000.0 << 900.0 << 0.0 << qint64(3600) << "+90" << "Epic ride"
                                << "mediumpurple" << "#fff";
    // 2000 km in 30 hours is 66.7 km/h, below what is too fast. The German locale groups thousands
    // with a point.
    QTest::newRow("grouped by the locale") << 2'000'000.0 << 0.0 << 0.0 << qint64(30 * 3600) << "+2.000"
                                           << "Epic ride" << "mediumpurple" << "#fff";
}

void PostRideSummaryTest::rings()
{
    QFETCH(double, metres);
    QFETCH(double, up);
    QFETCH(double, down);
    QFETCH(qint64, seconds);
    QFETCH(QString, rings);
    const UnitHome home(false);
    // A default constructed QLocale is the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const PostRideSummary summary(climbingRide(metres, up, down, seconds), 0, 0.0);
    // The locale is restored before the first comparison, because a failing QCOMPARE leaves the
    // function at once and would hand the German locale on to later tests. The text compared below
    // still has German grouping, so the summary has to format it while it is constructed.
    QLocale::setDefault(before);

    QCOMPARE(summary.hasRings(), !rings.isEmpty());
    QCOMPARE(summary.ringsText(), rings);
    QTEST(summary.ringsTierText(), "tier");
    QTEST(summary.ringsColor(), "color");
    QTEST(summary.ringsTextColor(), "textColor");

    if (summary.hasRings()) {
        // The translator has to be alive while the second summary is built. Its tier name must
        // come out marked, which shows that it is looked up in the context StravaDescription. A
        // ride without rings has no tier to look up.
        const MarkingTranslator translation({"StravaDescription"});
        const PostRideSummary translated(climbingRide(metres, up, down, seconds), 0, 0.0);
        QCOMPARE(translated.ringsTierText(), MarkingTranslator::marked(summary.ringsTierText()));
    }
}

void PostRideSummaryTest::pedalBalance_data()
{
    QTest::addColumn<QList<int>>("balances");
    QTest::addColumn<QString>("text");
    QTest::newRow("never measured") << QList<int>{-1, -1, -1} << "";
    // The mean of 52 and 53 is 52.5 and rounds to 53; the other side is 100 minus that. Rounding
    // both sides on their own would give 53 and 48.
    QTest::newRow("52.5 rounds up") << QList<int>{52, 53} << "53%  /  47%";
    // Readings outside 0 to 100 are dropped before averaging: (50 + 60) / 2 = 55.
    QTest::newRow("out of range skipped") << QList<int>{50, 101, -1, 60} << "55%  /  45%";
    // 0 and 100 are valid readings: (0 + 100 + 100) / 3 = 66.7.
    QTest::newRow("both ends count") << QList<int>{0, 100, 100} << "67%  /  33%";
}

void PostRideSummaryTest::pedalBalance()
{
    QFETCH(QList<int>, balances);
    QFETCH(QString, text);
    Samples samples;
    for (int i = 0; i < balances.size(); ++i)
        samples.push_back(ActivitySample::atTime(i * 1000).setPedalBalance(balances.at(i)));
    const UnitHome home(false);
    const PostRideSummary summary(rideOf(std::move(samples)), 0, 0.0);
    QCOMPARE(summary.hasBalance(), !text.isEmpty());
    QCOMPARE(summary.avgBalanceText(), text);
}

void PostRideSummaryTest::timeInZones()
{
    const UnitHome home(false);
    // The zones of 200 W end at 110, 150, 180, 210, 242 and 20000 W. Each sample's power
    // holds until the next sample; a 20 s gap is a pause and counts nowhere, and so do two
    // samples of the same moment.
    const PostRideSummary summary(
        rideOf(std::vector<Samples>{
            {
                ActivitySample::atTime(0).setPower(110),        // zone 1, 1 s
                ActivitySample::atTime(1'000).setPower(111),    // zone 2, 1 s
                ActivitySample::atTime(2'000).setPower(242),    // zone 5, 2 s
                ActivitySample::atTime(4'000).setPower(243),    // paused
                ActivitySample::atTime(24'000).setPower(180),   // zone 3, 4 s
                ActivitySample::atTime(28'000).setPower(20001), // zone 6, 1 s
            },
            {
                ActivitySample::atTime(29'000).setPower(0),
                ActivitySample::atTime(29'000).setPower(0),
            }}),
        200, 70.0);

    QCOMPARE(labelsOf(summary.powerZones()), (QStringList{"Z1", "Z2", "Z3", "Z4", "Z5", "Z6"}));
    // The second for zone 6 runs from 28 s to 29 s, where the second segment starts: time counts
    // across segments. The 20001 W lie above the last bound and still belong to the last zone. The
    // 243 W would too, but their 20 s are a pause.
    QCOMPARE(valuesOf(summary.powerZones(), "timeText"), (QStringList{"0:01", "0:01", "0:04", "0:00", "0:02", "0:01"}));
    // Shares of the 9 s counted: 1 / 9 = 11 %, 2 / 9 = 22 %, 4 / 9 = 44 %. They are rounded one by
    // one, so they add up to 99 here.
    QCOMPARE(valuesOf(summary.powerZones(), "percentText"), (QStringList{"11%", "11%", "44%", "0%", "22%", "11%"}));
    // Fractions are relative to the longest zone, not to the total: with 4 s as the full length, 1
    // s is 0.25 and 2 s are 0.5.
    QCOMPARE(fractionsOf(summary.powerZones()), (QList<double>{0.25, 0.25, 1.0, 0.0, 0.5, 0.25}));
    QCOMPARE(valuesOf(summary.powerZones(), "color"),
             (QStringList{"#328bff", "#59c057", "#ffcc3f", "#ff6738", "#ff3111", "#800080"}));
}

void PostRideSummaryTest::noZonesWithoutTimeBetweenSamples()
{
    const UnitHome home(false);
    // Every sample 20 s after the one before: nothing but pauses.
    Samples samples;
    for (int i = 0; i < 5; ++i)
        samples.push_back(ActivitySample::atTime(i * 20'000).setPower(200));
    const PostRideSummary apart(rideOf(std::move(samples)), 200, 70.0);
    // Power was measured, so hasPower holds, yet with no time to share out there are no zones. The
    // two flags have to be told apart.
    QVERIFY(apart.hasPower());
    QVERIFY(!apart.hasPowerZones());

    // A lone sample has no following one that would end its time, so it counts for nothing either.
    const PostRideSummary single(rideOf(Samples{ActivitySample::atTime(0).setPower(200)}), 200, 70.0);
    QVERIFY(single.hasPower());
    QVERIFY(!single.hasPowerZones());
}

void PostRideSummaryTest::durations_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<QString>("text");
    // Started seconds are cut off, not rounded: 59.999 s read as 0:59.
    QTest::newRow("under a minute") << qint64(59'999) << "0:59";
    QTest::newRow("minutes") << qint64(307'000) << "5:07";
    QTest::newRow("a second short of an hour") << qint64(3'599'000) << "59:59";
    QTest::newRow("an hour") << qint64(3'600'000) << "1:00:00";
    // 3725 s = 1 h 2 min 5 s. Minutes get a leading zero only once there is an hour in front of
    // them; the hours never do.
    QTest::newRow("over an hour") << qint64(3'725'000) << "1:02:05";
    QTest::newRow("many hours") << qint64(36'061'000) << "10:01:01";
}

void PostRideSummaryTest::durations()
{
    QFETCH(qint64, durationMs);
    const UnitHome home(false);
    // The duration is the time between the first and the last sample, so two samples without any
    // reading are enough.
    const PostRideSummary summary(rideOf(Samples{ActivitySample::atTime(0), ActivitySample::atTime(durationMs)}), 0, 0.0);
    QTEST(summary.durationText(), "text");
}

// The tests need no window, so the main function sets up a QCoreApplication only. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(PostRideSummaryTest)
#include "tst_postridesummary.moc"
