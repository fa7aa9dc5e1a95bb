// The screenshot tool's comparison of a run's pictures with an earlier run's: what differs in
// two pictures, and which pictures of two folders differ or lie on one side only.
#include "tools/screenshots/picturecomparison.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using velorin::screenshots::PictureComparison;
using velorin::screenshots::PictureDifference;

namespace {

// A page-like picture: one colour with a darker band, as the tool grabs it.
QImage page(QSize size = {40, 30})
{
    // The format is premultiplied while changedFrom() returns plain ARGB32, so the tests that use
    // both also compare across formats. The picture is opaque: fill() with an RGB colour sets
    // alpha to 255.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(200, 200, 196));
    // The band covers rows 10 to 13 at any size, so a picture has to be at least 14 rows high to
    // hold it. Inside it red is 30, outside it 200.
    for (int y = 10; y < 14; ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor(30, 30, 40));
    }
    return picture;
}

// The picture with some pixels changed by `change`: added to red, or taken from alpha.
QImage changedFrom(const QImage& from, const QList<QPoint>& pixels, int change, bool alpha = false)
{
    // Plain ARGB32 keeps colour and alpha apart. In the premultiplied format a lower alpha would
    // scale the stored red, green and blue as well, and a change meant for one channel would touch
    // all four.
    QImage picture = from.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint& at : pixels) {
        // The change must keep the channel within 0 to 255. Red outside the band is 200, so up to
        // 55 may be added there; alpha starts at 255.
        QColor colour = picture.pixelColor(at);
        if (alpha)
            colour.setAlpha(colour.alpha() - change);
        else
            colour.setRed(colour.red() + change);
        picture.setPixelColor(at, colour);
    }
    return picture;
}

QImage changed(const QList<QPoint>& pixels, int change, bool alpha = false)
{
    // Starts from a fresh page on each call. For changes of two different amounts, pass the result
    // on to changedFrom().
    return changedFrom(page(), pixels, change, alpha);
}

} // namespace

// The first test runs once for each row of its data function. The others build their own input,
// and the last one fills the comparison list by hand, so it checks the wording of the report
// without any folder.
class PictureComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void differenceBetweenTwoPictures_data();
    void differenceBetweenTwoPictures();
    void picturesOfDifferentSizes();
    void aRunAgainstAnEarlierRun();
    void theReportOfARunLikeTheEarlierOne();
};

void PictureComparisonTest::differenceBetweenTwoPictures_data()
{
    QTest::addColumn<QImage>("now");
    QTest::addColumn<qint64>("pixels");
    QTest::addColumn<int>("largestChannel");
    QTest::addColumn<QRect>("bounds");

    // No changed pixel means a null rectangle, not one of size 1x1 at 0,0.
    QTest::newRow("the same") << page() << qint64(0) << 0 << QRect();
    // The grab and the picture read back from its file come in other formats.
    QTest::newRow("the same in another format") << page().convertToFormat(QImage::Format_RGB32) << qint64(0)
                                                << 0 << QRect();
    // The last column and row of the 40x30 page with the smallest possible change: a scan that
    // stops one short, or one that allows a tolerance, would miss it.
    QTest::newRow("one pixel in a corner") << changed({{39, 29}}, 1) << qint64(1) << 1 << QRect(39, 29, 1, 1);
    // Each edge of the bounds comes from the outermost pixel on that side: left 3 from the first,
    // top 2 from the second, right 31 and bottom 25 from the third. QRect counts both corner
    // points in, so this is 29x24.
    QTest::newRow("pixels far apart") << changed({{3, 12}, {20, 2}, {31, 25}}, 12) << qint64(3) << 12
                                      << QRect(QPoint(3, 2), QPoint(31, 25));
    // Two changes of 5 and 30 give 30, neither their sum nor the first one found. Columns 0 to 10
    // and rows 0 to 20 make 11x21.
    QTest::newRow("the largest of the changes") << changedFrom(changed({{0, 0}}, 5), {{10, 20}}, 30) << qint64(2)
                                                << 30 << QRect(0, 0, 11, 21);
    // Alpha falls from 255 to 127 while red, green and blue stay, so a comparison of the three
    // colours alone would find nothing.
    QTest::newRow("only the alpha") << changed({{5, 11}}, 128, true) << qint64(1) << 128 << QRect(5, 11, 1, 1);
}

void PictureComparisonTest::differenceBetweenTwoPictures()
{
    QFETCH(QImage, now);
    QFETCH(qint64, pixels);
    QFETCH(int, largestChannel);
    QFETCH(QRect, bounds);

    const PictureDifference difference = velorin::screenshots::differenceBetween(page(), now);
    QCOMPARE(difference.pixels, pixels);
    QCOMPARE(difference.largestChannel, largestChannel);
    QCOMPARE(difference.bounds, bounds);
    // isEmpty() has to agree with the pixel count as long as the sizes are equal; with unequal
    // sizes it is false whatever the count, as picturesOfDifferentSizes() asks.
    QCOMPARE(difference.isEmpty(), pixels == 0);
    QVERIFY(!difference.sizeChanged());
}

void PictureComparisonTest::picturesOfDifferentSizes()
{
    // The 30 rows both pictures share are identical, so only the size can make this difference
    // non-empty. The earlier picture is the first argument.
    const PictureDifference difference = velorin::screenshots::differenceBetween(page({40, 30}), page({40, 32}));
    QVERIFY(difference.sizeChanged());
    QVERIFY(!difference.isEmpty());
    QCOMPARE(difference.earlierSize, QSize(40, 30));
    QCOMPARE(difference.size, QSize(40, 32));
}

// Earlier: home, catalogue, a scene gone since, a corrupt file and another theme's picture.
// Now: home as it was, the catalogue changed, a new scene, and the settings picture this run
// failed to make (a file left by the earlier run into the same folder stands for nothing).
void PictureComparisonTest::aRunAgainstAnEarlierRun()
{
    QTemporaryDir earlier;
    QTemporaryDir now;
    QVERIFY(earlier.isValid() && now.isValid());
    // QVERIFY returns from the lambda only: a save that fails marks the test as failed, but the
    // steps after it still run.
    const auto save = [](const QTemporaryDir& folder, const QString& name, const QImage& picture) {
        QVERIFY(picture.save(folder.filePath(name)));
    };
    save(earlier, "home-light@1x.png", page());
    save(earlier, "catalogue-light@1x.png", page());
    save(earlier, "gone-light@1x.png", page());
    save(earlier, "settings-light@1x.png", page());
    // The name filter below turns this one away. Without the filter it would be a seventh entry,
    // found only in the earlier folder.
    save(earlier, "home-dark@1x.png", page());
    QFile corrupt(earlier.filePath("wizard-light@1x.png"));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("\x89PNG, cut short");
    // Closing writes the buffered bytes out before compareRuns() reads the folder.
    corrupt.close();
    save(now, "home-light@1x.png", page().convertToFormat(QImage::Format_RGB32));
    // Columns 7 to 9 and rows 8 to 20 are the "3x13 at 7,8" of the report.
    save(now, "catalogue-light@1x.png", changed({{7, 8}, {9, 20}}, 40));
    save(now, "new-light@1x.png", page());
    save(now, "settings-light@1x.png", page());
    save(now, "wizard-light@1x.png", page());
    // The settings picture is saved above but not named here, and this list decides what the run
    // counts as made. The names are unsorted, while the result is expected in name order.
    const QStringList made{"home-light@1x.png", "catalogue-light@1x.png", "new-light@1x.png", "wizard-light@1x.png"};

    const QList<PictureComparison> comparisons = velorin::screenshots::compareRuns(
        earlier.path(), now.path(), made, [](const QString& name) { return name.endsWith("-light@1x.png"); });

    // Name and outcome are joined into one string each, so a single comparison checks the entries,
    // their order and their outcomes.
    QStringList outcomes;
    for (const PictureComparison& comparison : comparisons)
        outcomes.append(comparison.name + ' ' + QString::number(int(comparison.outcome)));
    using Outcome = PictureComparison::Outcome;
    QCOMPARE(outcomes, (QStringList{
                           "catalogue-light@1x.png " + QString::number(int(Outcome::Differs)),
                           "gone-light@1x.png " + QString::number(int(Outcome::OnlyEarlier)),
                           "home-light@1x.png " + QString::number(int(Outcome::Same)),
                           "new-light@1x.png " + QString::number(int(Outcome::OnlyNow)),
                           "settings-light@1x.png " + QString::number(int(Outcome::OnlyEarlier)),
                           "wizard-light@1x.png " + QString::number(int(Outcome::Unreadable)),
                       }));

    QString report;
    QTextStream out(&report);
    // The returned number counts every outcome but Same: six entries less the unchanged home
    // picture.
    QCOMPARE(velorin::screenshots::reportComparisons(comparisons, "before", out), 5);
    // An unchanged picture gets no line of its own. Skipping empty parts drops the piece after the
    // final line break.
    QCOMPARE(report.split('\n', Qt::SkipEmptyParts),
             (QStringList{
                 "differs: catalogue-light@1x.png: 2 pixels, by up to 40, within 3x13 at 7,8",
                 "only in before: gone-light@1x.png",
                 "only in this run: new-light@1x.png",
                 "only in before: settings-light@1x.png",
                 "cannot be read: wizard-light@1x.png",
                 "compare: 5 of 6 pictures differ from before",
             }));
}

void PictureComparisonTest::theReportOfARunLikeTheEarlierOne()
{
    QList<PictureComparison> comparisons{{"home-light@1x.png", PictureComparison::Outcome::Same, {}},
                                         {"catalogue-light@1x.png", PictureComparison::Outcome::Same, {}}};
    QString report;
    QTextStream out(&report);
    QCOMPARE(velorin::screenshots::reportComparisons(comparisons, "before", out), 0);
    QCOMPARE(report, QString("compare: 2 pictures as in before\n"));

    comparisons.append({"catalogue-light@2x.png", PictureComparison::Outcome::Differs, {}});
    // With two sizes set, the line names them in place of the pixel count and bounds.
    comparisons.last().difference.earlierSize = {800, 600};
    comparisons.last().difference.size = {800, 640};
    // The stream goes on writing to the same string, so it is emptied to hold the second report
    // alone.
    report.clear();
    QCOMPARE(velorin::screenshots::reportComparisons(comparisons, "before", out), 1);
    QCOMPARE(report, QString("differs: catalogue-light@2x.png: 800x600 before, 800x640 now\n"
                             "compare: 1 of 3 pictures differ from before\n"));
}

// QImage works without a QGuiApplication, so the test needs no display.
QTEST_GUILESS_MAIN(PictureComparisonTest)
#include "tst_picturecomparison.moc"
