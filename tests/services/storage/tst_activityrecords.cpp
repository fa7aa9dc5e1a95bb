/*
 * Checks the texts stored for upload targets and upload states, and the defaults, setters and
 * clamping of ActivityMetaData. Qt Test runs each _data function before the test of the same name,
 * and the test body then runs once for each row. Enum values pass through the tables as int, so a
 * row can also hold a value that has no enumerator. The tests share no state and need no order.
 */
#include "services/storage/activitymetadata.h"
#include "services/storage/uploadstate.h"

#include <QTest>

using velorin::ant::ProductInformation;
using velorin::model::ActivityMetaData;

class ActivityRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void uploadTargetTexts_data();
    void uploadTargetTexts();
    void uploadStatusTexts_data();
    void uploadStatusTexts();
    void onlyOpenAndPlainFinalStatusesReadBack_data();
    void onlyOpenAndPlainFinalStatusesReadBack();
    void metaDataDefaults();
    void metaDataClampsSessionAndWorkoutTime_data();
    void metaDataClampsSessionAndWorkoutTime();
};

void ActivityRecordsTest::uploadTargetTexts_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("maker") << 0 << "Velorinox" << false;
    QTest::newRow("Strava") << 1 << "Strava" << false;
    QTest::newRow("TrainingPeaks") << 2 << "TrainingPeaks" << false;
    QTest::newRow("intervals.icu") << 3 << "Intervals.icu" << false;
    // The literal makes an empty but not null QString, and QCOMPARE takes an empty and a null one
    // as equal. The isNull column is what shows that an unknown target gives a null text.
    QTest::newRow("past the end") << 4 << "" << true;
    QTest::newRow("negative") << -1 << "" << true;
}

void ActivityRecordsTest::uploadTargetTexts()
{
    QFETCH(int, target);
    QFETCH(QString, text);
    QFETCH(bool, isNull);
    const QString stored = uploadTargetToString(UploadTarget(target));
    QCOMPARE(stored, text);
    QCOMPARE(stored.isNull(), isNull);
}

void ActivityRecordsTest::uploadStatusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("initial") << 0 << "INITIAL";
    QTest::newRow("prepared") << 1 << "PREPARED";
    QTest::newRow("ok") << 2 << "OK";
    QTest::newRow("fail") << 3 << "FAIL";
    QTest::newRow("merged") << 4 << "MERGED";
    // The expected text is itself null here, so text.isNull() does the work of a separate column.
    QTest::newRow("past the end") << 5 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void ActivityRecordsTest::uploadStatusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    const QString stored = uploadStatusToString(UploadStatus(status));
    QCOMPARE(stored, text);
    QCOMPARE(stored.isNull(), text.isNull());
}

void ActivityRecordsTest::onlyOpenAndPlainFinalStatusesReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");  // -1: no value
    QTest::newRow("INITIAL") << "INITIAL" << 0;
    QTest::newRow("PREPARED") << "PREPARED" << 1;
    QTest::newRow("OK") << "OK" << 2;
    QTest::newRow("FAIL") << "FAIL" << 3;
    // A merged activity reached the service inside another one's upload: it must read as
    // final, never as something to send again.
    QTest::newRow("MERGED") << "MERGED" << -1;
    // Matching is case-sensitive: OK reads back as 2, ok as no value.
    QTest::newRow("lower case") << "ok" << -1;
    QTest::newRow("empty") << "" << -1;
}

void ActivityRecordsTest::onlyOpenAndPlainFinalStatusesReadBack()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    const std::optional<UploadStatus> read = uploadStatusFromString(text);
    // Zero is a real status, so only a negative number stands for no value: INITIAL must give an
    // optional holding 0, MERGED an empty one.
    QCOMPARE(read.has_value(), status >= 0);
    if (read)
        QCOMPARE(int(*read), status);
}

void ActivityRecordsTest::metaDataDefaults()
{
    const ActivityMetaData metaData;
    QCOMPARE(metaData.riderId(), 0);
    QCOMPARE(metaData.courseId(), 0);
    QVERIFY(!metaData.favorite());
    QVERIFY(!metaData.virtualPower());
    QVERIFY(!metaData.fixedPower());
    QCOMPARE(metaData.trainer(), ProductInformation());
    QVERIFY(metaData.videoCodec().isNull());
    QCOMPARE(metaData.trainingSessionId(), 0);
    QCOMPARE(metaData.workoutSeconds(), 0);

    ActivityMetaData filled;
    // The trainer gets only the two numbers 89 and 2875, so the manufacturer name checked below
    // has to be derived from them.
    filled.setRiderId(7).setCourseId(31).setFavorite(true).setRating(4).setVirtualPower(true).setFixedPower(true)
        .setElevationCorrectionPercentage(60).setTrainer(ProductInformation(89, 2875)).setVideoCodec("h264")
        .setResolution(3840).setServerId(2).setTrainingSessionId(555).setWorkoutSeconds(1800);
    QCOMPARE(filled.trainer().manufacturerName(), QStringLiteral("Tacx"));
    QCOMPARE(filled.elevationCorrectionPercentage(), 60);
    QCOMPARE(filled.resolution(), 3840);
    QCOMPARE(filled.serverId(), 2);
    QCOMPARE(filled.trainingSessionId(), 555);
    QCOMPARE(filled.workoutSeconds(), 1800);
    QVERIFY(filled != metaData);
    // A trip through QVariant needs the type to be known to Qt's meta-type system and must keep
    // what operator== compares.
    QCOMPARE(QVariant::fromValue(filled).value<ActivityMetaData>(), filled);
}

void ActivityRecordsTest::metaDataClampsSessionAndWorkoutTime_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("positive") << 12 << 12;
}

void ActivityRecordsTest::metaDataClampsSessionAndWorkoutTime()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    ActivityMetaData metaData;
    // One value goes to both setters, so each must apply the same floor of 0: -1 is stored as 0,
    // 12 stays 12.
    metaData.setTrainingSessionId(value).setWorkoutSeconds(value);
    QCOMPARE(metaData.trainingSessionId(), stored);
    QCOMPARE(metaData.workoutSeconds(), stored);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ActivityRecordsTest)
#include "tst_activityrecords.moc"
