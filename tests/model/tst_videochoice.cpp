/*
 * Checks which video of a list is picked under the HD and 4K settings, and whether the pick can be
 * played. The table drives the functions that take a plain list, and the last test drives the
 * forms that take a RealLifeVideo. In both, the flags are set on a VelorinSettings first and its
 * customCourses() is then passed to the functions under test.
 */
#include "model/videochoice.h"

#include "core/velorinsettings.h"
#include "tests/support/tempenvironment.h"

#include <QTest>

using velorin::model::hasVideo;
using velorin::model::videoInformationFor;
using velorin::test::TempEnvironment;

namespace {

// A streamed video of the given width and bit rate, told apart by its file id.
VideoInformation video(int fileId, int width, qint64 bitRateKbps)
{
    return VideoInformation::fromVideoFile(fileId, width, QStringLiteral("h264"), 30.0, bitRateKbps, 1000, 100);
}

// A video that names no source: neither a URL nor a file id.
VideoInformation sourceless(int width)
{
    // The file id of -1 and the empty URL make the record invalid, yet it still has a width and a
    // bit rate of 9000, so it can win the choice.
    return VideoInformation(QUrl(), QUrl(), 0, QString(), 30.0, QStringLiteral("h264"), -1, 100, 9000, 1000, 100,
                            QByteArray(), false, width);
}

} // namespace

class VideoChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choiceFollowsTheQualityKeys_data();
    void choiceFollowsTheQualityKeys();
    void routeFormsAskTheRoutesList();
};

void VideoChoiceTest::choiceFollowsTheQualityKeys_data()
{
    QTest::addColumn<bool>("hd");
    QTest::addColumn<bool>("uhd");
    QTest::addColumn<std::vector<VideoInformation>>("videos");
    QTest::addColumn<int>("chosen");   // the chosen file id; -1 for none

    const std::vector<VideoInformation> three{video(1, 1280, 4000), video(2, 1920, 8000), video(3, 3840, 20000)};
    // The 4K key works without the HD key: 3840 is allowed and, being widest, beats 1280.
    QTest::newRow("4K only on") << false << true << three << 3;
    QTest::newRow("both off") << false << false << three << 1;
    QTest::newRow("HD only on") << true << false << three << 2;
    QTest::newRow("both on") << true << true << three << 3;
    // With no permitted width there is no fallback to a larger video; the result is none.
    QTest::newRow("nothing allowed") << false << false
                                     << std::vector<VideoInformation>{video(2, 1920, 8000), video(3, 3840, 20000)} << -1;
    // Width decides before bit rate: the 1280 video loses despite its 9000 kbps, then 8000 beats
    // 6000 between the two at 1920.
    QTest::newRow("higher bit rate at one width")
        << true << false << std::vector<VideoInformation>{video(4, 1920, 6000), video(5, 1920, 8000), video(6, 1280, 9000)}
        << 5;
    // Width -1 is allowed with both keys off, while 2560 needs the HD key.
    QTest::newRow("unknown width counts as small")
        << false << false << std::vector<VideoInformation>{video(7, -1, 500), video(8, 2560, 9000)} << 7;
    QTest::newRow("just below 4K is HD")
        << true << false << std::vector<VideoInformation>{video(9, 3839, 100), video(10, 3840, 9000)} << 9;
    QTest::newRow("no videos") << true << true << std::vector<VideoInformation>{} << -1;
}

void VideoChoiceTest::choiceFollowsTheQualityKeys()
{
    QFETCH(bool, hd);
    QFETCH(bool, uhd);
    QFETCH(std::vector<VideoInformation>, videos);
    QFETCH(int, chosen);

    // Declared before the settings so that it outlives them; locals are destroyed in reverse
    // order.
    TempEnvironment environment;
    VelorinSettings settings;
    settings.setHdVideoEnabled(hd);
    settings.set4kVideoEnabled(uhd);
    const VideoInformation choice = videoInformationFor(settings.customCourses(), videos);
    // No choice shows up as file id -1 and an invalid record, and hasVideo must agree with both.
    QCOMPARE(choice.videoFileId(), chosen);
    QCOMPARE(choice.isValid(), chosen != -1);
    QCOMPARE(hasVideo(settings.customCourses(), videos), chosen != -1);
}

void VideoChoiceTest::routeFormsAskTheRoutesList()
{
    TempEnvironment environment;
    VelorinSettings settings;
    settings.setHdVideoEnabled(true);
    settings.set4kVideoEnabled(false);
    RideInformation info(QStringLiteral("r.vlrt"), QStringLiteral("R"), QString(), RideTypeWeb);
    const Profile profile(1, {ProfileEntry(0.0, 0.0, 0.0), ProfileEntry(100.0, 0.0, 0.0)});

    // The best allowed video has no source: the route has none, though a lesser one has.
    const RealLifeVideo lacking(info, {video(1, 1280, 4000), sourceless(1920)}, {}, {}, profile, {}, {}, {});
    QVERIFY(!hasVideo(settings.customCourses(), lacking));
    // The choice itself still returns the 1920 record, so a caller must check validity before
    // playing it.
    QCOMPARE(videoInformationFor(settings.customCourses(), lacking).resolution(), 1920);

    // Here the 1920 video has a source and wins over 1280 even at 100 kbps against 4000.
    const RealLifeVideo playable(info, {video(1, 1280, 4000), video(2, 1920, 100)}, {}, {}, profile, {}, {}, {});
    QVERIFY(hasVideo(settings.customCourses(), playable));
    QCOMPARE(videoInformationFor(settings.customCourses(), playable).videoFileId(), 2);
}

QTEST_GUILESS_MAIN(VideoChoiceTest)
#include "tst_videochoice.moc"
