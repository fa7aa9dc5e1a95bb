// A short ride against the real media back end: the picture on screen stays on the
// rider while the power varies, the rider stops and the route's scale changes.
#include "tests/support/videosync.h"

#include <QTemporaryDir>
#include <QTest>

class VideoSyncTest : public QObject {
    Q_OBJECT

private slots:
    void pictureFollowsTheRider();
};

void VideoSyncTest::pictureFollowsTheRider()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    velorin::test::VideoSyncOptions options;
    options.videoPath = dir.filePath(QStringLiteral("numbered.mp4"));
    options.videoSeconds = 60;
    options.rideSeconds = 20;
    QVERIFY(velorin::test::makeNumberedVideo(options.videoPath, options.videoSeconds));
    const velorin::test::VideoSyncResult result = velorin::test::runVideoSyncRide(options);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    qInfo("samples %d, mean lag %.3f s, max lag %.3f s, growth %.3f s per 10 min, stops %d", result.samples,
          result.meanLagSeconds, result.maxLagSeconds, result.growthPerTenMinutes, result.stops);
    QVERIFY(result.samples > 50);
    QCOMPARE(result.stops, 1);
    QVERIFY2(result.meanLagSeconds < 0.5, qPrintable(QString::number(result.meanLagSeconds)));
}

QTEST_MAIN(VideoSyncTest)
#include "tst_videosync.moc"
