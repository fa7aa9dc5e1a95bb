#include "dadozarev/profile/profilepainter.h"

#include "tests/support/paintrecorder.h"
#include "tests/support/unithome.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cmath>

using velorin::dadozarev::ProfilePainter;
using velorin::test::PaintRecorder;
using velorin::test::UnitHome;

namespace {

const QColor base(255, 255, 255);
const QColor text(0, 0, 0);

// Four kilometres in four stretches of known slope: +2 %, flat, +6 %, -12 %; 40 m to 160 m.
Profile fourStretches()
{
    return Profile(1, {ProfileEntry(0.0, 2.0, 80.0), ProfileEntry(1000.0, 0.0, 100.0),
                       ProfileEntry(2000.0, 6.0, 100.0), ProfileEntry(3000.0, -12.0, 160.0),
                       ProfileEntry(4000.0, 0.0, 40.0)});
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Dark pixels come only from the black markers and labels: every slope colour has one channel
// at full strength, and the background is white.
bool isDark(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

int darkPixelsIn(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            dark += isDark(image.pixel(x, y)) ? 1 : 0;
    return dark;
}

} // namespace

class ProfilePainterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void slopeColours_data();
    void slopeColours();
    void distanceSteps_data();
    void distanceSteps();
    void altitudeSteps_data();
    void altitudeSteps();
    void distanceMarkersAndLabels_data();
    void distanceMarkersAndLabels();
    void altitudeMarkersAndLabels_data();
    void altitudeMarkersAndLabels();
    void damagedRoutesKeepFewMarkers_data();
    void damagedRoutesKeepFewMarkers();
    void distanceLabelsNeverCoverEachOther_data();
    void distanceLabelsNeverCoverEachOther();

    void silhouetteColoursEachStretch_data();
    void silhouetteColoursEachStretch();
    void backgroundAboveTheSilhouette();
    void markersInTheTextColour();
    void highlightTintsItsStretchOnly();
    void degenerateProfiles_data();
    void degenerateProfiles();
};

void ProfilePainterTest::initTestCase()
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    QGuiApplication::setPalette(palette);
}

void ProfilePainterTest::slopeColours_data()
{
    QTest::addColumn<double>("slope");
    QTest::addColumn<int>("hue");
    QTest::newRow("steep descent held at the band") << -30.0 << 240;
    QTest::newRow("band's lower end") << -12.0 << 240;
    QTest::newRow("cyan") << -6.0 << 180;
    QTest::newRow("flat") << 0.0 << 120;
    QTest::newRow("yellow") << 6.0 << 60;
    QTest::newRow("red") << 12.0 << 0;
    QTest::newRow("wraps into magenta") << 12.06 << 359;
    QTest::newRow("magenta") << 16.0 << 320;
    QTest::newRow("band's upper end") << 20.0 << 280;
    QTest::newRow("steep climb held at the band") << 25.0 << 280;
    QTest::newRow("half a degree rounds away from zero") << 0.05 << 120;
}

void ProfilePainterTest::slopeColours()
{
    QFETCH(double, slope);
    QFETCH(int, hue);
    const QColor colour = ProfilePainter::slopeColor(slope);
    QCOMPARE(colour.hue(), hue);
    QCOMPARE(colour.rgba(), QColor::fromHsv(hue, 255, 255, 255).rgba());
}

void ProfilePainterTest::distanceSteps_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("step");
    QTest::newRow("25 km, 400 px") << false << 25000.0 << 400.0 << 10000.0;
    QTest::newRow("25 km, 400 px, imperial") << true << 25000.0 << 400.0 << 16093.44;
    QTest::newRow("50 m still gets the smallest step") << false << 50.0 << 400.0 << 100.0;
    QTest::newRow("50 m, imperial") << true << 50.0 << 400.0 << 160.9344;
    QTest::newRow("quarter step") << false << 2400.0 << 1440.0 << 250.0;
    QTest::newRow("exactly on a step") << false << 20000.0 << 1440.0 << 2000.0;
    QTest::newRow("200 km, full width") << false << 200000.0 << 1920.0 << 20000.0;
    // Past the table's 50 units the steps go on in round decades, so a route of any length
    // keeps its few markers: a line per 50 km of 10^7 m would be 200 lines in 400 px.
    QTest::newRow("beyond the table") << false << 1e7 << 400.0 << 5e6;
    QTest::newRow("beyond the table, imperial") << true << 1e7 << 400.0 << 5000.0 * 1609.344;
    QTest::newRow("10^9 m") << false << 1e9 << 400.0 << 5e8;
    // Up to twice the table's reach its last step stands, as long rides were always drawn.
    QTest::newRow("just past the table") << false << 150000.0 << 400.0 << 50000.0;
    QTest::newRow("twice past the table") << false << 300000.0 << 400.0 << 200000.0;
}

void ProfilePainterTest::distanceSteps()
{
    QFETCH(bool, imperial);
    QFETCH(double, length);
    QFETCH(double, width);
    QFETCH(double, step);
    const UnitHome home(imperial);
    QCOMPARE(ProfilePainter::distanceStep(length, width), step);
}

void ProfilePainterTest::altitudeSteps_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("step");
    QTest::newRow("330 m") << false << 330.0 << 100.0;
    QTest::newRow("330 m, imperial") << true << 330.0 << 152.4;
    QTest::newRow("4 m") << false << 4.0 << 1.0;
    QTest::newRow("4 m, imperial") << true << 4.0 << 1.524;
    QTest::newRow("exactly five steps") << false << 250.0 << 50.0;
    QTest::newRow("on the table's last step") << false << 5000.0 << 1000.0;
    // Past the table's 1000 units in round decades: a line per 1000 m of two million metres
    // would be 2000 lines.
    QTest::newRow("beyond the table") << false << 10000.0 << 2000.0;
    QTest::newRow("beyond the table, imperial") << true << 10000.0 << 10000.0 / 3.2808399;
    QTest::newRow("two million metres") << false << 2e6 << 500000.0;
}

void ProfilePainterTest::altitudeSteps()
{
    QFETCH(bool, imperial);
    QFETCH(double, length);
    QFETCH(double, step);
    const UnitHome home(imperial);
    // Feet are converted with a factor of eight digits.
    const double actual = ProfilePainter::altitudeStep(length);
    QVERIFY2(std::abs(actual - step) < 1e-6, qPrintable(QString::number(actual, 'g', 12)));
}

void ProfilePainterTest::distanceMarkersAndLabels_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("courseStart");
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QStringList>("labels");
    // The label that hangs left of its line, for it would pass the right edge; -1 for none.
    QTest::addColumn<int>("hangingLeft");
    QTest::newRow("25 km") << false << 0.0 << 25000.0 << 0.0 << QList<double>{0.0, 160.0, 320.0}
                           << QStringList{" 0.00 km ", "10.00 km ", "20.00 km "} << -1;
    QTest::newRow("25 km, imperial") << true << 0.0 << 25000.0 << 0.0 << QList<double>{0.0, 257.49504}
                                     << QStringList{" 0.00 mi ", "10.00 mi "} << -1;
    QTest::newRow("50 m route") << false << 0.0 << 50.0 << 0.0 << QList<double>{0.0} << QStringList{" 0.00 km "} << -1;
    QTest::newRow("marker on the maximum is left out") << false << 0.0 << 20000.0 << 0.0
                                                       << QList<double>{0.0, 200.0} << QStringList{" 0.00 km ", "10.00 km "}
                                                       << -1;
    // The first marker is a whole number of steps from the course start, rounded towards it.
    QTest::newRow("counted from the course start") << false << 0.0 << 25000.0 << 5000.0
                                                   << QList<double>{80.0, 240.0}
                                                   << QStringList{" 0.00 km ", "10.00 km "} << -1;
    // The marker at 10 km lies left of the picture: its label, cut, would read "00 km".
    QTest::newRow("range starts after the course") << false << 12000.0 << 37000.0 << 0.0
                                                   << QList<double>{128.0, 288.0}
                                                   << QStringList{"20.00 km ", "30.00 km "} << -1;
    QTest::newRow("a last marker near the end") << false << 0.0 << 20980.0 << 0.0
                                                << QList<double>{0.0, 400.0 * 10000 / 20980, 400.0 * 20000 / 20980}
                                                << QStringList{" 0.00 km ", "10.00 km ", "20.00 km "} << 2;
}

void ProfilePainterTest::distanceMarkersAndLabels()
{
    QFETCH(bool, imperial);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, courseStart);
    QFETCH(QList<double>, xs);
    QFETCH(QStringList, labels);
    QFETCH(int, hangingLeft);
    const UnitHome home(imperial);

    PaintRecorder recorder(QSize(400, 100));
    QPainter painter(&recorder);
    const QFontMetricsF metrics(painter.font(), &recorder);
    ProfilePainter().drawDistanceMarkers(&painter, QRectF(0, 0, 400, 100), minimum, maximum, courseStart);
    painter.end();

    QCOMPARE(recorder.lines().size(), std::size_t(xs.size()));
    QCOMPARE(recorder.texts().size(), std::size_t(labels.size()));
    for (qsizetype i = 0; i < xs.size(); ++i) {
        const PaintRecorder::Line& line = recorder.lines()[std::size_t(i)];
        QVERIFY2(std::abs(line.line.x1() - xs[i]) < 1e-6, qPrintable(QString::number(line.line.x1())));
        QCOMPARE(line.line.x2(), line.line.x1());
        QCOMPARE(line.line.y1(), 0.0);
        QCOMPARE(line.line.y2(), 100.0);
        QCOMPARE(line.color, text);
        QCOMPARE(line.style, Qt::SolidLine);
        const PaintRecorder::Text& label = recorder.texts()[std::size_t(i)];
        QCOMPARE(label.text, labels[i]);
        const double start = i == hangingLeft ? xs[i] - 2.0 - metrics.horizontalAdvance(labels[i].chopped(1)) : xs[i] + 2.0;
        QVERIFY2(std::abs(label.position.x() - start) < 1.0, qPrintable(QString::number(label.position.x())));
        QVERIFY(label.position.y() > 0.0 && label.position.y() < 30.0);
    }
}

void ProfilePainterTest::altitudeMarkersAndLabels_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QList<double>>("altitudes");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("100 m to 430 m") << false << 100.0 << 430.0 << QList<double>{200.0, 300.0, 400.0}
                                    << QStringList{"200 m", "300 m", "400 m"};
    QTest::newRow("100 m to 430 m, imperial") << true << 100.0 << 430.0 << QList<double>{152.4, 304.8}
                                              << QStringList{"500 ft", "1000 ft"};
    QTest::newRow("the floor itself is not marked") << false << 100.0 << 350.0 << QList<double>{150.0, 200.0, 250.0, 300.0}
                                                    << QStringList{"150 m", "200 m", "250 m", "300 m"};
    // A flat road is drawn as a band one metre deep under its altitude.
    QTest::newRow("flat") << false << 100.5 << 100.5 << QList<double>{100.0} << QStringList{"100 m"};
}

void ProfilePainterTest::altitudeMarkersAndLabels()
{
    QFETCH(bool, imperial);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QList<double>, altitudes);
    QFETCH(QStringList, labels);
    const UnitHome home(imperial);

    const QRectF plot(0, 20, 400, 100);
    PaintRecorder recorder(QSize(400, 120));
    QPainter painter(&recorder);
    ProfilePainter().drawAltitudeMarkers(&painter, plot, Range(minimum, maximum));
    painter.end();

    const Range drawn = maximum > minimum ? Range(minimum, maximum) : Range(maximum - 1.0, maximum);
    QCOMPARE(recorder.lines().size(), std::size_t(altitudes.size()));
    // Each line carries its label at both ends.
    QCOMPARE(recorder.texts().size(), std::size_t(2 * labels.size()));
    for (qsizetype i = 0; i < altitudes.size(); ++i) {
        const PaintRecorder::Line& line = recorder.lines()[std::size_t(i)];
        const double y = 120.0 - 100.0 * (altitudes[i] - drawn.minimum()) / drawn.length() * 0.9;
        QVERIFY2(std::abs(line.line.y1() - y) < 1e-6, qPrintable(QString::number(line.line.y1())));
        QCOMPARE(line.line.y2(), line.line.y1());
        QCOMPARE(line.line.x1(), 0.0);
        QCOMPARE(line.line.x2(), 400.0);
        QCOMPARE(line.color, text);
        QCOMPARE(line.style, Qt::DashLine);
        const PaintRecorder::Text& left = recorder.texts()[std::size_t(2 * i)];
        const PaintRecorder::Text& right = recorder.texts()[std::size_t(2 * i + 1)];
        QCOMPARE(left.text, labels[i]);
        QCOMPARE(right.text, labels[i]);
        QVERIFY(left.position.x() >= 2.0 && left.position.x() < 4.0);
        QVERIFY(right.position.x() > 300.0 && right.position.x() < 398.0);
        // Just above the line.
        QVERIFY(left.position.y() < y && left.position.y() > y - 30.0);
        QCOMPARE(right.position.y(), left.position.y());
    }
}

void ProfilePainterTest::damagedRoutesKeepFewMarkers_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("an ordinary 3 km route") << false << 3000.0 << 100.0 << 430.0;
    QTest::newRow("10^9 m long") << false << 1e9 << 100.0 << 430.0;
    QTest::newRow("a million metres up and down") << false << 3000.0 << -1e6 << 1e6;
    QTest::newRow("both") << false << 1e9 << -1e6 << 1e6;
    QTest::newRow("both, imperial") << true << 1e9 << -1e6 << 1e6;
    QTest::newRow("to the ends of a double") << false << 1e308 << -1e308 << 1e308;
}

void ProfilePainterTest::damagedRoutesKeepFewMarkers()
{
    QFETCH(bool, imperial);
    QFETCH(double, length);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const UnitHome home(imperial);
    const Profile profile(1, {ProfileEntry(0.0, 0.0, lowest), ProfileEntry(length / 2.0, 0.0, highest),
                              ProfileEntry(length, 0.0, lowest)});

    // About ten distance markers per 1440 px, about five altitude lines, however long or
    // high the road: 400 px show at most four of the one and five of the other.
    PaintRecorder recorder(QSize(400, 200));
    QPainter painter(&recorder);
    ProfilePainter().paintFullProfile(&painter, profile, QRectF(0, 0, 400, 200));
    const QList<ProfilePainter::MarkerLabel> labels = ProfilePainter::markerLabels(
        painter.font(), &recorder, QRectF(0, 0, 400, 200), Range(0.0, length), 0.0, profile.altitudeRange());
    painter.end();
    const auto linesOf = [&recorder](Qt::PenStyle style) {
        return std::count_if(recorder.lines().begin(), recorder.lines().end(),
                             [style](const PaintRecorder::Line& line) { return line.style == style; });
    };
    const auto distanceLines = linesOf(Qt::SolidLine);
    const auto altitudeLines = linesOf(Qt::DashLine);
    QVERIFY2(distanceLines >= 1 && distanceLines <= 4, qPrintable(QString::number(distanceLines)));
    QVERIFY2(altitudeLines <= 5, qPrintable(QString::number(altitudeLines)));
    QCOMPARE(std::size_t(recorder.texts().size()), std::size_t(distanceLines + 2 * altitudeLines));
    QCOMPARE(labels.size(), qsizetype(recorder.texts().size()));
    for (const PaintRecorder::Line& line : recorder.lines())
        QVERIFY2(std::isfinite(line.line.x1()) && std::isfinite(line.line.y1()),
                 qPrintable(QStringLiteral("%1 %2").arg(line.line.x1()).arg(line.line.y1())));
}

void ProfilePainterTest::distanceLabelsNeverCoverEachOther_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    // Labels a step apart that each fit their room, the last one hung left of its line.
    QTest::newRow("20.98 km, 400 px") << 20980.0 << 400.0;
    // Seven-digit kilometres, a step about 1.6 labels wide: the last one, hung left of its line
    // near the right edge, reached back over the one before ("1500000.2000000.00 km").
    QTest::newRow("2^31 - 1 m, 627 px") << 2147483647.0 << 627.0;
    QTest::newRow("2^31 - 1 m, 600 px") << 2147483647.0 << 600.0;
    QTest::newRow("10^9 m, 627 px") << 1e9 << 627.0;
}

void ProfilePainterTest::distanceLabelsNeverCoverEachOther()
{
    QFETCH(double, length);
    QFETCH(double, width);
    PaintRecorder recorder(QSize(int(width), 100));
    QPainter painter(&recorder);
    const QRectF rect(0, 0, width, 100);
    ProfilePainter().drawDistanceMarkers(&painter, rect, 0.0, length, 0.0);
    const QList<ProfilePainter::MarkerLabel> labels = ProfilePainter::markerLabels(
        painter.font(), &recorder, rect, Range(0.0, length), 0.0, Range(qQNaN(), qQNaN()));
    painter.end();
    QVERIFY(labels.size() >= 2);
    QCOMPARE(std::size_t(labels.size()), recorder.texts().size());
    for (qsizetype i = 1; i < labels.size(); ++i) {
        QVERIFY2(labels[i].box.left() >= labels[i - 1].box.right(),
                 qPrintable(QStringLiteral("\"%1\" at %2 covers \"%3\", which ends at %4")
                                .arg(labels[i].text).arg(labels[i].box.left())
                                .arg(labels[i - 1].text).arg(labels[i - 1].box.right())));
        QVERIFY(labels[i].box.right() <= width);
    }
    // The first label, at the start, is always there.
    QVERIFY(labels.first().text.startsWith(QLatin1String("0.00")));
}

void ProfilePainterTest::silhouetteColoursEachStretch_data()
{
    QTest::addColumn<bool>("pixmap");
    QTest::newRow("image") << false;
    // Any other device takes one polygon per stretch.
    QTest::newRow("pixmap") << true;
}

void ProfilePainterTest::silhouetteColoursEachStretch()
{
    QFETCH(bool, pixmap);
    ProfilePainter profilePainter;
    profilePainter.setDrawBackground(false);
    QImage image = transparentImage(400, 100);
    if (pixmap) {
        QPixmap device(400, 100);
        device.fill(Qt::transparent);
        QPainter painter(&device);
        profilePainter.paintProfileOnly(&painter, fourStretches(), QRectF(0, 0, 400, 100));
        painter.end();
        image = device.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        QPainter painter(&image);
        profilePainter.paintProfileOnly(&painter, fourStretches(), QRectF(0, 0, 400, 100));
    }

    // Ten metres to the pixel; 0.75 pixels to the metre of altitude, 160 m at row 10.
    const struct {
        QPoint pixel;
        double slope;
    } inside[] = {{{50, 90}, 2.0}, {{99, 95}, 2.0}, {{150, 90}, 0.0}, {{250, 90}, 6.0}, {{350, 90}, -12.0}};
    for (const auto& [pixel, slope] : inside)
        QCOMPARE(image.pixel(pixel), ProfilePainter::slopeColor(slope).rgba());
    if (!pixmap) {
        // Each column takes the stretch that starts in it.
        QCOMPARE(image.pixel(100, 95), ProfilePainter::slopeColor(0.0).rgba());
        // The summit at 3 km reaches exactly the top of the lower nine tenths.
        QCOMPARE(image.pixel(300, 10), ProfilePainter::slopeColor(-12.0).rgba());
        // The flat stretch at 100 m tops out at row 55.
        QCOMPARE(image.pixel(150, 55), ProfilePainter::slopeColor(0.0).rgba());
        QCOMPARE(qAlpha(image.pixel(150, 54)), 0);
        // A column's topmost pixel is covered by the share of it the edge leaves: the climb's
        // first column reaches 80.2 m, row 69.85, so row 69 is 0.15 covered.
        QCOMPARE(image.pixel(0, 70), ProfilePainter::slopeColor(2.0).rgba());
        QCOMPARE(qAlpha(image.pixel(0, 69)), 38);
        QCOMPARE(qAlpha(image.pixel(0, 68)), 0);
        // Near the end of the descent a column is one whole pixel high under its edge.
        QCOMPARE(image.pixel(398, 99), ProfilePainter::slopeColor(-12.0).rgba());
        QCOMPARE(qAlpha(image.pixel(398, 98)), 204);
        QCOMPARE(qAlpha(image.pixel(398, 97)), 0);
    }
    // The top tenth stays free.
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 10; ++y)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void ProfilePainterTest::backgroundAboveTheSilhouette()
{
    ProfilePainter profilePainter;
    QCOMPARE(profilePainter.drawBackground(), true);
    for (const bool background : {false, true}) {
        profilePainter.setDrawBackground(background);
        QImage image = transparentImage(400, 100);
        QPainter painter(&image);
        profilePainter.paintProfileOnly(&painter, fourStretches(), QRectF(0, 0, 400, 100));
        painter.end();
        for (const QPoint above : {QPoint(150, 30), QPoint(50, 5), QPoint(399, 0)}) {
            if (background)
                QCOMPARE(image.pixelColor(above), base);
            else
                QCOMPARE(image.pixel(above), qRgba(0, 0, 0, 0));
        }
    }
}

void ProfilePainterTest::markersInTheTextColour()
{
    const UnitHome home(false);
    ProfilePainter profilePainter;
    QImage image = transparentImage(400, 200);
    QPainter painter(&image);
    profilePainter.paintFullProfile(&painter, fourStretches(), QRectF(0, 0, 400, 200));
    const QRectF plot = ProfilePainter::plotRect(QRectF(0, 0, 400, 200), true, &painter);
    painter.end();
    QVERIFY(plot.top() > 5.0 && plot.top() < 40.0);

    // 4 km in 400 pixels: markers every 2 km, the one at 2 km from the top edge to the bottom,
    // over the silhouette as well.
    for (const int y : {int(plot.top()) + 5, 120, 199})
        QVERIFY2(isDark(image.pixel(200, y)), qPrintable(QString::number(y)));
    QVERIFY(!isDark(image.pixel(150, 199)));
    // Its label sits in the text band to the right of the line.
    QVERIFY(darkPixelsIn(image, QRect(202, 0, 60, int(plot.top()))) > 5);
    QCOMPARE(darkPixelsIn(image, QRect(120, 0, 60, int(plot.top()))), 0);

    // 40 m to 160 m: altitude lines every 50 m, at 50, 100 and 150 m.
    const double y100 = plot.bottom() - plot.height() * (60.0 / 120.0) * 0.9;
    const int row = int(std::floor(y100));
    int dashes = 0;
    for (int x = 100; x < 300; ++x)
        dashes += isDark(image.pixel(x, row)) || isDark(image.pixel(x, row + 1)) ? 1 : 0;
    QVERIFY2(dashes > 80 && dashes < 200, qPrintable(QString::number(dashes))); // dashed, not solid
    // Labelled just above the line at both ends, and nowhere between.
    QVERIFY(darkPixelsIn(image, QRect(2, row - 14, 40, 14)) > 5);
    QVERIFY(darkPixelsIn(image, QRect(358, row - 14, 40, 14)) > 5);
    QCOMPARE(darkPixelsIn(image, QRect(120, row - 14, 60, 12)), 0);
}

void ProfilePainterTest::highlightTintsItsStretchOnly()
{
    const UnitHome home(false);
    ProfilePainter profilePainter;
    QImage plain = transparentImage(400, 200);
    QImage tinted = transparentImage(400, 200);
    {
        QPainter painter(&plain);
        profilePainter.paintFullProfile(&painter, fourStretches(), QRectF(0, 0, 400, 200));
    }
    {
        QPainter painter(&tinted);
        profilePainter.paintFullProfileWithHighlight(&painter, fourStretches(), 1000.0, 2000.0, QRectF(0, 0, 400, 200),
                                                     QBrush(QColor(255, 0, 0)));
    }
    // Half-transparent red over white and over the green flat stretch.
    const QColor overBase = tinted.pixelColor(150, 60);
    QCOMPARE(overBase.red(), 255);
    QVERIFY(std::abs(overBase.green() - 127) <= 2 && std::abs(overBase.blue() - 127) <= 2);
    const QColor overGreen = tinted.pixelColor(150, 190);
    QVERIFY(std::abs(overGreen.red() - 127) <= 2 && std::abs(overGreen.green() - 127) <= 2 && overGreen.blue() == 0);
    // The tint reaches into the text band.
    QCOMPARE(tinted.pixelColor(150, 2), overBase);
    // Nothing beside the stretch changes.
    for (int y = 0; y < 200; y += 3) {
        for (const int x : {50, 97, 203, 250, 350})
            QVERIFY2(tinted.pixel(x, y) == plain.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void ProfilePainterTest::degenerateProfiles_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<bool>("band");
    QTest::newRow("flat route") << Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(1000.0, 0.0, 100.0)}) << true;
    QTest::newRow("one point") << Profile(1, {ProfileEntry(0.0, 0.0, 100.0)}) << false;
    QTest::newRow("no length") << Profile(1, {ProfileEntry(0.0, 3.0, 100.0), ProfileEntry(0.0, 3.0, 120.0)}) << false;
    QTest::newRow("empty") << Profile() << false;
}

void ProfilePainterTest::degenerateProfiles()
{
    QFETCH(Profile, profile);
    QFETCH(bool, band);
    const UnitHome home(false);
    ProfilePainter profilePainter;
    profilePainter.setDrawBackground(false);

    QImage bare = transparentImage(200, 100);
    QPainter painter(&bare);
    profilePainter.paintProfileOnly(&painter, profile, QRectF(0, 0, 200, 100));
    painter.end();
    if (band) {
        // A flat road fills the lower nine tenths.
        for (const int x : {0, 100, 199}) {
            QCOMPARE(bare.pixel(x, 10), ProfilePainter::slopeColor(0.0).rgba());
            QCOMPARE(bare.pixel(x, 99), ProfilePainter::slopeColor(0.0).rgba());
            QCOMPARE(qAlpha(bare.pixel(x, 9)), 0);
        }
    } else {
        QCOMPARE(bare, transparentImage(200, 100));
    }

    // With markers: no distance marker without a length, and never a silhouette coloured by
    // a number that is none.
    PaintRecorder recorder(QSize(200, 100));
    QPainter recording(&recorder);
    profilePainter.paintFullProfile(&recording, profile, QRectF(0, 0, 200, 100));
    recording.end();
    for (const PaintRecorder::Line& line : recorder.lines()) {
        QVERIFY(std::isfinite(line.line.x1()) && std::isfinite(line.line.y1()));
        QVERIFY(std::isfinite(line.line.x2()) && std::isfinite(line.line.y2()));
        if (line.style == Qt::SolidLine)
            QVERIFY(profile.totalDistance() > 0.0);
    }
    if (profile.totalDistance() <= 0.0)
        QCOMPARE(recorder.fills(), 0);
}

QTEST_MAIN(ProfilePainterTest)
#include "tst_profilepainter.moc"
