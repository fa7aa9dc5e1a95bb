// The FIT files riders upload to other services must decode there without a single error.
// This test hands files of the writer to the FIT SDK's own JavaScript decoder, which the
// test command installs with npm into tests/tools/node_modules.
#include "activityfixtures.h"

#include "importer/fitfilewriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using velorin::importer::FitFileWriter;
using velorin::model::ActivitySample;
using velorin::test::activityOf;
using velorin::test::hourRideWithLap;
using velorin::test::hourRideStrapOffFrom;
using velorin::test::hourRideStrapOffUntil;
using velorin::test::movingActivity;
using velorin::test::referenceSample;
using velorin::test::standingSample;


// Each ride is written to a file of its own, a Node.js process decodes it and prints a JSON
// summary, and the tests compare that summary with the ride. The node and script paths are set
// once in initTestCase(), which Qt Test runs before the other slots.
class FitSdkDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesWithoutErrors_data();
    void decodesWithoutErrors();
    void sdkReadsOurValues();
    void lapsAddUpToTheSession();

private:
    QJsonObject decode(const ActivityFile& activity);

    QString m_node;
    QString m_script;
    // Removed together with the written files when the test object is destroyed.
    QTemporaryDir m_dir;
    // Numbers the files, so that no decode() call overwrites an earlier ride.
    int m_files = 0;
};

// A skip or failure here keeps the remaining tests from running, so decode() can rely on both
// paths being set.
void FitSdkDecoderTest::initTestCase()
{
    // Some systems install the program under the name nodejs, hence the second lookup.
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (m_node.isEmpty())
        m_node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    if (m_node.isEmpty())
        QSKIP("Node.js is not installed, so the FIT SDK's decoder cannot check the written files "
              "(scripts/install-deps installs nodejs and npm)");

    const QString source = qEnvironmentVariable("VELORINOX_SOURCE_DIR");
    QVERIFY2(!source.isEmpty(), "VELORINOX_SOURCE_DIR is not set; run the test through ctest");
    const QDir tools(source + QStringLiteral("/tests/tools"));
    m_script = tools.filePath(QStringLiteral("fitdecode.mjs"));
    // Missing Node.js only skips the tests, but a missing decoder package fails them.
    QVERIFY2(QFile::exists(tools.filePath(QStringLiteral("node_modules/@garmin/fitsdk/package.json"))),
             qPrintable(QStringLiteral("The FIT SDK is not installed in %1/node_modules; scripts/test installs it "
                                       "with npm (npm ci in tests/tools)")
                            .arg(tools.path())));
    QVERIFY(m_dir.isValid());
}

// Failures come back as an object with a marker key instead of a test failure, because QVERIFY can
// only leave the function it stands in. The callers have to check the result.
QJsonObject FitSdkDecoderTest::decode(const ActivityFile& activity)
{
    const QString path = m_dir.filePath(QStringLiteral("ride-%1.fit").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !FitFileWriter::writeFit(activity, &file))
        return QJsonObject{{QStringLiteral("writeFailed"), true}};
    // Flushes buffered bytes to disk before the other process opens the file.
    file.close();

    QProcess node;
    // The arguments are passed as a list without a shell, so spaces in the paths need no quoting.
    node.start(m_node, {m_script, path});
    // Covers a process that did not start or took longer than 60 seconds, one that crashed, and
    // one that reported an error through its exit code.
    if (!node.waitForFinished(60'000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        qWarning().noquote() << "node failed:" << node.readAllStandardError();
        return QJsonObject{{QStringLiteral("nodeFailed"), true}};
    }
    // Output that is not a JSON object ends up as an empty object, which decodesWithoutErrors()
    // checks for.
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

void FitSdkDecoderTest::decodesWithoutErrors_data()
{
    QTest::addColumn<ActivityFile>("activity");
    QTest::addColumn<int>("rrIntervals");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("laps");
    QTest::addColumn<int>("hrvs");

    // The last column follows from five intervals per message: 7 intervals need 2 messages and
    // 3600 need 720.
    QTest::newRow("one sample") << movingActivity({1}) << 0 << 1 << 1 << 0;
    QTest::newRow("empty middle segment") << movingActivity({30, 0, 20}) << 0 << 50 << 2 << 0;
    QTest::newRow("heart-rate variability") << movingActivity({10}) << 7 << 10 << 1 << 2;
    QTest::newRow("an hour in laps") << movingActivity({1200, 1200, 1200}) << 3600 << 3600 << 3 << 720;

    // Warm-up without position or sensors: every field holds its invalid value.
    std::vector<ActivitySample> bare;
    // A negative cadence, power or balance and a heart rate of 0 all stand for a missing reading.
    for (int second = 0; second < 5; ++second) {
        bare.push_back(standingSample(second).setHeartRate(0).setCadence(-1).setPower(-1).setPedalBalance(-1));
    }
    QTest::newRow("no sensors, no position") << activityOf({bare}) << 0 << 5 << 1 << 0;
}

void FitSdkDecoderTest::decodesWithoutErrors()
{
    QFETCH(ActivityFile, activity);
    QFETCH(int, rrIntervals);
    QFETCH(int, records);
    QFETCH(int, laps);
    QFETCH(int, hrvs);

    // Cycles through 700 to 999 ms, so even an hour of intervals stays within a plausible range.
    for (int i = 0; i < rrIntervals; ++i)
        activity.addRrInterval(700 + i % 300);
    const QJsonObject decoded = decode(activity);
    QVERIFY2(!decoded.isEmpty() && !decoded.contains(QStringLiteral("nodeFailed")), "the decoder did not run");
    // A missing key also reads as an empty array, so an empty error list proves little alone; the
    // two flags below must be true as well.
    QCOMPARE(decoded.value(QStringLiteral("errors")).toArray(), QJsonArray());
    QVERIFY(decoded.value(QStringLiteral("isFit")).toBool());
    QVERIFY(decoded.value(QStringLiteral("integrity")).toBool());
    QCOMPARE(decoded.value(QStringLiteral("fileIds")).toInt(), 1);
    // The start and the stop of the ride.
    QCOMPARE(decoded.value(QStringLiteral("events")).toInt(), 2);
    QCOMPARE(decoded.value(QStringLiteral("records")).toInt(), records);
    QCOMPARE(decoded.value(QStringLiteral("laps")).toInt(), laps);
    QCOMPARE(decoded.value(QStringLiteral("sessions")).toInt(), 1);
    QCOMPARE(decoded.value(QStringLiteral("activities")).toInt(), 1);
    QCOMPARE(decoded.value(QStringLiteral("hrvs")).toInt(), hrvs);
}

void FitSdkDecoderTest::sdkReadsOurValues()
{
    ActivitySample first = referenceSample();
    ActivitySample second = first;
    // Two seconds, 20 m and 2 m of climbing after the first sample; the session figures below
    // follow from these differences.
    second.setTimeMs(2000).setDistanceTravelled(32.34).setAltitude(125.4);
    ActivityFile activity = activityOf({{first, second}});
    activity.addRrInterval(812);
    const QJsonObject decoded = decode(activity);
    QCOMPARE(decoded.value(QStringLiteral("errors")).toArray(), QJsonArray());

    const QJsonObject fileId = decoded.value(QStringLiteral("fileId")).toObject();
    QCOMPARE(fileId.value(QStringLiteral("type")).toString(), QStringLiteral("activity"));
    QCOMPARE(fileId.value(QStringLiteral("timeCreated")).toString(), QStringLiteral("2024-05-01T10:00:00.000Z"));

    const QJsonObject record = decoded.value(QStringLiteral("firstRecord")).toObject();
    QCOMPARE(record.value(QStringLiteral("timestamp")).toString(), QStringLiteral("2024-05-01T10:00:00.000Z"));
    // Positions are compared in the raw stored unit, while the decoder has already scaled
    // altitude, distance and speed back to metres and metres per second.
    QCOMPARE(record.value(QStringLiteral("positionLat")).toInt(), 566697074);
    QCOMPARE(record.value(QStringLiteral("positionLong")).toInt(), -1458499311);
    QCOMPARE(record.value(QStringLiteral("altitude")).toDouble(), 123.4);
    QCOMPARE(record.value(QStringLiteral("heartRate")).toInt(), 142);
    QCOMPARE(record.value(QStringLiteral("cadence")).toInt(), 91);
    QCOMPARE(record.value(QStringLiteral("distance")).toDouble(), 12.34);
    QCOMPARE(record.value(QStringLiteral("speed")).toDouble(), 9.876);
    QCOMPARE(record.value(QStringLiteral("power")).toInt(), 250);
    QCOMPARE(record.value(QStringLiteral("leftRightBalance")).toInt(), 0xB4);

    const QJsonObject session = decoded.value(QStringLiteral("session")).toObject();
    QCOMPARE(session.value(QStringLiteral("sport")).toString(), QStringLiteral("cycling"));
    QCOMPARE(session.value(QStringLiteral("totalElapsedTime")).toDouble(), 2.0);
    QCOMPARE(session.value(QStringLiteral("totalDistance")).toDouble(), 20.0);
    // 20 m in 2 s.
    QCOMPARE(session.value(QStringLiteral("avgSpeed")).toDouble(), 10.0);
    QCOMPARE(session.value(QStringLiteral("totalAscent")).toInt(), 2);
    QCOMPARE(session.value(QStringLiteral("numLaps")).toInt(), 1);
    // 0x8000 marks the right leg's share, and 0x1450 is 5200, meaning 52.00 %.
    QCOMPARE(session.value(QStringLiteral("leftRightBalance")).toInt(), 0x9450);
    // This longitude is what a balance written to the session's field 30 would be read as.
    QVERIFY(!session.contains(QStringLiteral("necLong")));

    const QJsonObject lap = decoded.value(QStringLiteral("firstLap")).toObject();
    QCOMPARE(lap.value(QStringLiteral("startTime")).toString(), QStringLiteral("2024-05-01T10:00:00.000Z"));
    // With no lap after it, the lap ends at the last sample.
    QCOMPARE(lap.value(QStringLiteral("timestamp")).toString(), QStringLiteral("2024-05-01T10:00:02.000Z"));

    const QJsonArray hrv = decoded.value(QStringLiteral("hrv")).toArray();
    QCOMPARE(hrv.size(), 1);
    const QJsonArray times = hrv.first().toObject().value(QStringLiteral("time")).toArray();
    // The 812 ms interval comes back in seconds. Only the first slot is checked, as the other four
    // are unused.
    QCOMPARE(times.first().toDouble(), 0.812);
}

void FitSdkDecoderTest::lapsAddUpToTheSession()
{
    // An hour with a lap at 30 minutes and five minutes without a strap.
    const QJsonObject decoded = decode(hourRideWithLap());
    QCOMPARE(decoded.value(QStringLiteral("errors")).toArray(), QJsonArray());
    QCOMPARE(decoded.value(QStringLiteral("records")).toInt(), 3600);
    // One sample per second makes the strap-off span in seconds equal to the number of records
    // without heart rate.
    QCOMPARE(decoded.value(QStringLiteral("recordsWithoutHeartRate")).toInt(),
             hourRideStrapOffUntil - hourRideStrapOffFrom);

    const QJsonObject session = decoded.value(QStringLiteral("session")).toObject();
    // 3600 samples a second apart span 3599 s, and at 8 m/s that is 28792 m.
    QCOMPARE(session.value(QStringLiteral("totalElapsedTime")).toDouble(), 3599.0);
    QCOMPARE(session.value(QStringLiteral("totalDistance")).toDouble(), 28792.0);
    QCOMPARE(session.value(QStringLiteral("numLaps")).toInt(), 2);

    const QJsonArray laps = decoded.value(QStringLiteral("lapSpans")).toArray();
    QCOMPARE(laps.size(), 2);
    const QJsonObject first = laps.at(0).toObject();
    const QJsonObject second = laps.at(1).toObject();
    // The first lap has to begin with the session, the second where the first ends, and the last
    // has to end with the session, leaving no gap or overlap.
    QCOMPARE(first.value(QStringLiteral("startTime")), session.value(QStringLiteral("startTime")));
    QCOMPARE(first.value(QStringLiteral("timestamp")).toString(), QStringLiteral("2024-05-01T10:30:00.000Z"));
    QCOMPARE(second.value(QStringLiteral("startTime")), first.value(QStringLiteral("timestamp")));
    QCOMPARE(second.value(QStringLiteral("timestamp")), session.value(QStringLiteral("timestamp")));
    // The first lap includes the second between its last sample and the next lap's first one, so
    // it lasts 1800 s and covers 14400 m. The second ends at its own last sample and is one second
    // and 8 m shorter.
    QCOMPARE(first.value(QStringLiteral("totalElapsedTime")).toDouble(), 1800.0);
    QCOMPARE(second.value(QStringLiteral("totalElapsedTime")).toDouble(), 1799.0);
    QCOMPARE(first.value(QStringLiteral("totalDistance")).toDouble(), 14400.0);
    QCOMPARE(second.value(QStringLiteral("totalDistance")).toDouble(), 14392.0);

    double elapsed = 0.0;
    double timer = 0.0;
    double distance = 0.0;
    for (const QJsonValue& lap : laps) {
        elapsed += lap.toObject().value(QStringLiteral("totalElapsedTime")).toDouble();
        timer += lap.toObject().value(QStringLiteral("totalTimerTime")).toDouble();
        distance += lap.toObject().value(QStringLiteral("totalDistance")).toDouble();
    }
    // QCOMPARE allows a tiny relative difference between doubles, so rounding in the sums does no
    // harm.
    QCOMPARE(elapsed, session.value(QStringLiteral("totalElapsedTime")).toDouble());
    QCOMPARE(timer, session.value(QStringLiteral("totalTimerTime")).toDouble());
    QCOMPARE(distance, session.value(QStringLiteral("totalDistance")).toDouble());
}

QTEST_GUILESS_MAIN(FitSdkDecoderTest)
#include "tst_fitsdkdecoder.moc"
