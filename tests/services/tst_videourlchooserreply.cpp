/*
 * Checks that a reply accepts one answer and ignores whatever is set afterwards. Each data row
 * picks which setter runs first, and the test body then calls the other one too. The first call
 * must decide the stored information, the error text and the single finished signal, while the
 * route given at construction stays readable.
 */
#include "services/videourlchooserreply.h"

#include <QSignalSpy>
#include <QTest>

using velorin::network::VideoUrlChooserReply;

namespace {

RealLifeVideo route()
{
    // The name given here is compared again at the end of the test, so change both together.
    return RealLifeVideo(RideInformation(QStringLiteral("harbour.rlv"), QStringLiteral("Harbour ride"), {}, RideTypeWeb),
                         {VideoInformation::fromVideoFile(12, 1920, "h264", 30.0, 8000, 0, 100)}, {},
                         {DistanceMappingEntry(0.0, 0, 0.1)}, Profile(), {}, {}, {});
}

} // namespace

class VideoUrlChooserReplyTest : public QObject {
    Q_OBJECT

private slots:
    void answersOnceWithTheFirstSetter_data();
    void answersOnceWithTheFirstSetter();
};

void VideoUrlChooserReplyTest::answersOnceWithTheFirstSetter_data()
{
    QTest::addColumn<bool>("informationFirst");
    QTest::addColumn<VideoInformation>("information");
    QTest::addColumn<bool>("hasInformation");
    QTest::addColumn<QString>("errorString");

    const VideoInformation streamed = VideoInformation::fromUrl(QUrl(QStringLiteral("https://cdn.example.org/v.mp4")));
    const VideoInformation fileIdOnly = VideoInformation::fromVideoFile(12, 1920, "h264", 30.0, 8000, 0, 100);
    QTest::newRow("a url") << true << streamed << true << QString();
    QTest::newRow("a video file id alone") << true << fileIdOnly << true << QString();
    // A chooser that found no video file at all answers with an invalid record and no text.
    QTest::newRow("nothing found") << true << VideoInformation() << false << QString();
    // The information is usable, yet false is expected because the error has already closed the
    // reply.
    QTest::newRow("error first") << false << streamed << false << QStringLiteral("No valid video information found");
}

void VideoUrlChooserReplyTest::answersOnceWithTheFirstSetter()
{
    QFETCH(bool, informationFirst);
    QFETCH(VideoInformation, information);
    QFETCH(bool, hasInformation);
    QFETCH(QString, errorString);

    VideoUrlChooserReply reply(route());
    // Attached before either setter runs; no event loop spins here, so only signals emitted
    // directly inside the setters are counted.
    QSignalSpy finished(&reply, &VideoUrlChooserReply::finished);
    QVERIFY(!reply.hasVideoInformation());
    QVERIFY(!reply.isFinished());
    if (informationFirst) {
        reply.setVideoInformation(information);
        // Must leave no trace: even after an invalid record, the error string stays empty rather
        // than "late".
        reply.setError(QStringLiteral("late"));
    } else {
        // This text must match the errorString column of the error row.
        reply.setError(QStringLiteral("No valid video information found"));
        reply.setVideoInformation(information);
    }
    QCOMPARE(finished.size(), 1);
    QVERIFY(reply.isFinished());
    QCOMPARE(reply.hasVideoInformation(), hasInformation);
    QCOMPARE(reply.errorString(), errorString);
    QCOMPARE(reply.rlv().name(), QStringLiteral("Harbour ride"));
    if (hasInformation)
        QCOMPARE(reply.videoInformation().url(), information.url());
}

QTEST_GUILESS_MAIN(VideoUrlChooserReplyTest)
#include "tst_videourlchooserreply.moc"
