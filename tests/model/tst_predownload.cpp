/*
 * Checks the values a PreDownload row starts with, the values it hands back, and which rows count
 * as valid.
 */
#include "model/predownload.h"

#include <QTest>

using velorin::model::PreDownload;

class PreDownloadTest : public QObject {
    Q_OBJECT

private slots:
    void defaultRowIsInvalid();
    void rowOfTheService();
};

void PreDownloadTest::defaultRowIsInvalid()
{
    const PreDownload row;
    // -1 marks an id that was not set; 0 is a value a row may hold, as the end of the next test
    // shows.
    QCOMPARE(row.downloadedRideId(), -1);
    QCOMPARE(row.rideId(), -1);
    QCOMPARE(row.videoFileId(), -1);
    QVERIFY(!row.isShared());
    QVERIFY(row.rideName().isEmpty());
    QVERIFY(row.computerId().isEmpty());
    QVERIFY(!row.isValid());
}

void PreDownloadTest::rowOfTheService()
{
    const PreDownload row(31, 123, QStringLiteral("Alpe"), 1234, true, QStringLiteral("abc"));
    QCOMPARE(row.downloadedRideId(), 31);
    QCOMPARE(row.rideId(), 123);
    QCOMPARE(row.rideName(), QStringLiteral("Alpe"));
    QCOMPARE(row.videoFileId(), 1234);
    QVERIFY(row.isShared());
    QCOMPARE(row.computerId(), QStringLiteral("abc"));
    // The folder is named after the video file id 1234, not after ride id 123 or downloaded ride
    // id 31.
    QCOMPARE(row.folderPath(QStringLiteral("D:/Rides")), QStringLiteral("D:/Rides/1234"));
    // A row the service sent without a ride id still counts.
    QVERIFY(PreDownload(0, 0, {}, 0, false, {}).isValid());
}

QTEST_GUILESS_MAIN(PreDownloadTest)
#include "tst_predownload.moc"
