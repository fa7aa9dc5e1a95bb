/*
 * Checks the VideoInformation value type: its defaults, factories, validity, source kind, equality
 * and resolution classes. A fully populated record from one helper serves as the reference, and
 * the tests derive changed copies from it or build near-equal ones. Two rules run through the
 * cases: the with... methods return new records and leave the receiver alone, and equality looks
 * only at fields that affect playback, not at where the file came from.
 */
#include "model/videoinformation.h"

#include <QTest>

#include <limits>

namespace {

// The values differ from the defaults checked in defaultRecord, so a field dropped by a
// constructor or a copy shows up. The key is given an explicit length of 2, which keeps its size
// independent of a terminating zero.
VideoInformation full()
{
    return VideoInformation(QUrl("https://cdn.invalid/v/12.mp4"), QUrl("https://cdn.invalid/v/12.sha1"), 3, "Frankfurt",
                            29.97, "h264", 12, 5000, 8000, 123456, 110, QByteArray("\x01\x02", 2), true, 1920);
}

} // namespace

class VideoInformationTest : public QObject {
    Q_OBJECT

private slots:
    void defaultRecord();
    void factories();
    void validity_data();
    void validity();
    void sourceKind_data();
    void sourceKind();
    void withSourceKeepsTheFileFigures();
    void equalityComparesPlaybackFields_data();
    void equalityComparesPlaybackFields();
    void notANumberFrameRateIsNeverEqual();
    void resolutionClasses_data();
    void resolutionClasses();
    void travelsInVariants();
};

void VideoInformationTest::defaultRecord()
{
    const VideoInformation info;
    QVERIFY(!info.isValid());
    // An empty URL is not a local file, so a record without any source still reports Streaming.
    // Check isValid() before relying on the kind.
    QCOMPARE(info.sourceKind(), VideoInformation::Streaming);
    QCOMPARE(info.codecName(), QStringLiteral("UNKNOWN_CODEC"));
    // -1 marks an unknown width, file id or frame count, whereas saturation starts at 100 and the
    // server id at 0.
    QCOMPARE(info.resolution(), -1);
    QCOMPARE(info.videoFileId(), -1);
    QCOMPARE(info.frameCount(), qint64(-1));
    QCOMPARE(info.saturation(), 100);
    QCOMPARE(info.serverId(), 0);
    QVERIFY(!info.preDownloaded());
}

void VideoInformationTest::factories()
{
    const VideoInformation f = full();
    QCOMPARE(f.frameRate(), 29.97);
    QCOMPARE(f.codecName(), QStringLiteral("h264"));
    QCOMPARE(f.videoFileId(), 12);
    QCOMPARE(f.frameCount(), qint64(5000));
    QCOMPARE(f.bitRateKbps(), qint64(8000));
    QCOMPARE(f.fileSize(), qint64(123456));
    QCOMPARE(f.saturation(), 110);
    QCOMPARE(f.locationName(), QStringLiteral("Frankfurt"));

    // This factory takes neither codec nor frame count, so both keep their unknown markers.
    const VideoInformation rate = VideoInformation::fromUrlRateAndSize(QUrl::fromLocalFile("/v.avi"), 25.0, 99);
    QCOMPARE(rate.frameRate(), 25.0);
    QCOMPARE(rate.fileSize(), qint64(99));
    QCOMPARE(rate.codecName(), QStringLiteral("UNKNOWN_CODEC"));
    QCOMPARE(rate.frameCount(), qint64(-1));

    const VideoInformation details =
        VideoInformation::fromUrlAndDetails(QUrl::fromLocalFile("/v.avi"), 25.0, "mjpeg", 250, 99);
    QCOMPARE(details.codecName(), QStringLiteral("mjpeg"));
    QCOMPARE(details.frameCount(), qint64(250));

    // A record built from a file id has no URL yet; withSource can supply one later. The frame
    // count is not a parameter either and stays -1.
    const VideoInformation file = VideoInformation::fromVideoFile(7, 3840, "hevc", 30.0, 20000, 5, 120);
    QVERIFY(file.url().isEmpty());
    QCOMPARE(file.videoFileId(), 7);
    QCOMPARE(file.resolution(), 3840);
    QCOMPARE(file.saturation(), 120);
    QCOMPARE(file.frameCount(), qint64(-1));
}

void VideoInformationTest::validity_data()
{
    QTest::addColumn<VideoInformation>("info");
    QTest::addColumn<bool>("valid");
    // Either source is enough: here the id is 1 and the URL is empty, and the next row has a URL
    // but no id.
    QTest::newRow("only a file id") << VideoInformation::fromVideoFile(1, 1280, "h264", 30, 0, 0, 100) << true;
    QTest::newRow("only a url") << VideoInformation::fromUrl(QUrl("https://cdn.invalid/a.mp4")) << true;
    QTest::newRow("neither") << VideoInformation() << false;
}

void VideoInformationTest::validity()
{
    QFETCH(VideoInformation, info);
    QFETCH(bool, valid);
    QCOMPARE(info.isValid(), valid);
}

void VideoInformationTest::sourceKind_data()
{
    QTest::addColumn<VideoInformation>("info");
    QTest::addColumn<int>("kind");
    const auto local = VideoInformation::fromUrl(QUrl::fromLocalFile("/videos/a.mp4"));
    const auto remote = VideoInformation::fromUrl(QUrl("https://cdn.invalid/a.mp4"));
    QTest::newRow("local") << local << 0;
    // Being local takes precedence over the pre-downloaded flag, so the kind stays 0. The same
    // flag on a remote URL changes the kind from 1 to 2.
    QTest::newRow("local stays local when pre-downloaded") << local.withPreDownloaded() << 0;
    QTest::newRow("streaming") << remote << 1;
    QTest::newRow("pre-downloaded") << remote.withPreDownloaded() << 2;
}

void VideoInformationTest::sourceKind()
{
    QFETCH(VideoInformation, info);
    QFETCH(int, kind);
    QCOMPARE(int(info.sourceKind()), kind);
}

void VideoInformationTest::withSourceKeepsTheFileFigures()
{
    // The starting record is marked pre-downloaded so that the test can see withSource clear that
    // flag: a download made from the old source says nothing about the new one.
    const VideoInformation before = full();
    const VideoInformation after = before.withSource(QUrl("https://cdn2.invalid/12.mp4"), 3840,
                                                     QUrl("https://cdn2.invalid/12.sha1"), 8, "Sydney",
                                                     QByteArray("key"));
    QVERIFY(!after.preDownloaded());
    QCOMPARE(after.url(), QUrl("https://cdn2.invalid/12.mp4"));
    // The width belongs to the source and is replaced, from 1920 to 3840, while codec, frame rate,
    // bit rate, size, frame count, file id and saturation are carried over.
    QCOMPARE(after.resolution(), 3840);
    QCOMPARE(after.hashFileUrl(), QUrl("https://cdn2.invalid/12.sha1"));
    QCOMPARE(after.serverId(), 8);
    QCOMPARE(after.locationName(), QStringLiteral("Sydney"));
    QCOMPARE(after.encryptionKey(), QByteArray("key"));
    QCOMPARE(after.codecName(), before.codecName());
    QCOMPARE(after.frameRate(), before.frameRate());
    QCOMPARE(after.bitRateKbps(), before.bitRateKbps());
    QCOMPARE(after.fileSize(), before.fileSize());
    QCOMPARE(after.frameCount(), before.frameCount());
    QCOMPARE(after.videoFileId(), before.videoFileId());
    QCOMPARE(after.saturation(), before.saturation());
    // The receiver itself is untouched.
    QVERIFY(before.preDownloaded());
    QCOMPARE(before.serverId(), 3);
}

void VideoInformationTest::equalityComparesPlaybackFields_data()
{
    QTest::addColumn<VideoInformation>("other");
    QTest::addColumn<bool>("equal");
    const VideoInformation f = full();
    QTest::newRow("same") << f << true;
    // Hash URL, server id, location, file id, file size, key and the pre-downloaded flag all
    // differ here, and the records are still equal.
    QTest::newRow("other server, key and flags")
        << VideoInformation(f.url(), QUrl("https://x.invalid/h"), 99, "Elsewhere", f.frameRate(), f.codecName(), 55,
                            f.frameCount(), f.bitRateKbps(), 1, f.saturation(), QByteArray("other"), false,
                            f.resolution())
        << true;
    // This row and the two after it also change fields that equality ignores, so the one named by
    // the row is what makes the records unequal.
    QTest::newRow("codec") << VideoInformation(f.url(), {}, 0, {}, f.frameRate(), "hevc", 12, f.frameCount(),
                                               f.bitRateKbps(), 0, f.saturation(), {}, false, f.resolution())
                           << false;
    QTest::newRow("saturation") << VideoInformation(f.url(), {}, 0, {}, f.frameRate(), f.codecName(), 12,
                                                    f.frameCount(), f.bitRateKbps(), 0, 100, {}, false,
                                                    f.resolution())
                                << false;
    QTest::newRow("url") << VideoInformation(QUrl("https://cdn.invalid/other.mp4"), {}, 0, {}, f.frameRate(),
                                             f.codecName(), 12, f.frameCount(), f.bitRateKbps(), 0, f.saturation(),
                                             {}, false, f.resolution())
                         << false;
    // withSource copies the other playback fields, leaving the width, 1280 against 1920, as the
    // only compared difference.
    QTest::newRow("resolution") << f.withSource(f.url(), 1280, {}, 0, {}, {}) << false;
}

void VideoInformationTest::equalityComparesPlaybackFields()
{
    QFETCH(VideoInformation, other);
    QFETCH(bool, equal);
    // full() builds a fresh record on each call, so this compares by value between separate
    // objects. The next check holds != to be the exact opposite of ==.
    QCOMPARE(full() == other, equal);
    QCOMPARE(full() != other, !equal);
}

void VideoInformationTest::notANumberFrameRateIsNeverEqual()
{
    const VideoInformation nan = VideoInformation::fromUrlRateAndSize(
        QUrl("https://cdn.invalid/a.mp4"), std::numeric_limits<double>::quiet_NaN(), 1);
    // NaN is unequal to itself, and the record follows that rule even when compared with the same
    // object. A shortcut on equal addresses in == would break this.
    QVERIFY(!(nan == nan));
}

void VideoInformationTest::resolutionClasses_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("belowFullHd");
    QTest::addColumn<bool>("fullHd");
    QTest::addColumn<bool>("uhd");
    // Exactly one class holds per row. Unknown width counts as below Full HD, and each limit
    // belongs to the upper class: 1920 is Full HD, 3839 still is, and 3840 is 4K.
    QTest::newRow("unknown") << -1 << true << false << false;
    QTest::newRow("1919") << 1919 << true << false << false;
    QTest::newRow("1920") << 1920 << false << true << false;
    QTest::newRow("3839") << 3839 << false << true << false;
    QTest::newRow("3840") << 3840 << false << false << true;
}

void VideoInformationTest::resolutionClasses()
{
    QFETCH(int, width);
    QFETCH(bool, belowFullHd);
    QFETCH(bool, fullHd);
    QFETCH(bool, uhd);
    const auto info = VideoInformation::fromVideoFile(1, width, "h264", 30, 0, 0, 100);
    QCOMPARE(info.isBelowFullHd(), belowFullHd);
    QCOMPARE(info.isFullHd(), fullHd);
    QCOMPARE(info.is4k(), uhd);
    for (bool hdAllowed : {false, true}) {
        for (bool uhdAllowed : {false, true}) {
            // Small videos pass whatever the flags are, and neither flag implies the other: with
            // only 4K allowed, 1920 is refused and 3840 accepted.
            const bool expected = belowFullHd || (hdAllowed && fullHd) || (uhdAllowed && uhd);
            QCOMPARE(info.matchesResolutionSettings(hdAllowed, uhdAllowed), expected);
        }
    }
}

void VideoInformationTest::travelsInVariants()
{
    const QVariant a = QVariant::fromValue(full());
    const QVariant b = QVariant::fromValue(full().withPreDownloaded());
    // The two records differ in the pre-downloaded flag, which equality ignores, so the variants
    // must be compared through the type's own == and not by address or bytes.
    QVERIFY(a == b);
    // The location is not part of equality either, so it is read back separately to show that it
    // survives the trip.
    QCOMPARE(a.value<VideoInformation>().locationName(), QStringLiteral("Frankfurt"));
}

QTEST_GUILESS_MAIN(VideoInformationTest)
#include "tst_videoinformation.moc"
