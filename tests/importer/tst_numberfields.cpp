// Every reader of outside text takes its numbers through one shared reader. The table
// puts the same texts into one number field of each reader and checks what the reader
// made of it: "nan", "inf", a number beyond a double and text that is no number must all
// read as the reader's "unreadable" (0, the default, or the item left out), never as NaN
// or infinity, and "-0" as a plain 0.
#include "core/customcoursesettings.h"
#include "importer/ergmrcworkoutreader.h"
#include "importer/gpxfileparser.h"
#include "importer/localcustomcourses.h"
#include "importer/rouvyhomemadefileparser.h"
#include "importer/tcxfilereader.h"
#include "importer/virtualtrainingfileparser.h"
#include "importer/zwoworkoutreader.h"
#include "tests/support/tempenvironment.h"

#include <QBuffer>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

using namespace velorin::importer;
using velorin::test::TempEnvironment;

// QTest keeps each table cell in a QVariant, so the optional type of the "expected" column has to
// be known to the meta-type system. The macro must stand outside any namespace and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Replaces &, <, > and the double quote with entities, so a text put into an attribute or element
// reaches the reader as a value and cannot end the markup early. The texts used now hold none of
// these characters and pass through unchanged.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Answers any URL with a rate of 25.0 without opening it. The parsers that need video details can
// then run although Route.mp4 holds five bytes and no video.
VideoInformationFunction videoAt25()
{
    return [](const QUrl& url) { return VideoInformation::fromUrlRateAndSize(url, 25.0, 1000); };
}

// Builds a flat 5000 m route in memory. The name is what ties it to its stored courses: it must be
// the same text that customCourseStart passes to routeGroup, or none would be found.
RealLifeVideo sampleRoute(const QString& name)
{
    const RideInformation information(QStringLiteral("%1.rlv").arg(name), name, QString(), RideTypeTacx);
    return RealLifeVideo(information, {VideoInformation::fromUrl(QUrl::fromLocalFile(QStringLiteral("/v/a.avi")))}, {},
                         {DistanceMappingEntry(0.0, 0, 0.2)},
                         Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(5000.0, 0.0, 100.0)}), {}, {}, {});
}

// One probe per reader: the text goes into one of its number fields, the value the reader
// took from it comes back, or nothing when the reader left the item out.
class Probes {
public:
    // The video lies in another folder than the route files written below. Those documents name it
    // only as "Route.mp4", and its URL reaches the parsers through the list they are constructed
    // with.
    Probes() { m_video = QUrl::fromLocalFile(m_environment.writeFile(QStringLiteral("v/Route.mp4"), "12345")); }

    // Puts the text into the start of the document's single surface element. A reader that falls
    // back to 0 must still keep the section: dropping it gives nullopt here, and the test then
    // fails on has_value.
    std::optional<double> gpxSurfaceStart(const QString& text)
    {
        QByteArray track;
        // Writes five points one second and 0.0001 degrees of latitude (about 11 m) apart, from
        // 45.0000000 to 45.0004000, so that the surface has a moving track to lie on. Only the
        // surface start varies between rows.
        for (int i = 0; i < 5; ++i) {
            const QString time = QDateTime(QDate(2024, 6, 1), QTime(8, 0, i), Qt::UTC).toString(Qt::ISODate);
            track += QStringLiteral("<trkpt lat=\"%1\" lon=\"6\"><ele>100</ele><time>%2</time></trkpt>")
                         .arg(45.0 + i * 0.0001, 0, 'f', 7)
                         .arg(time)
                         .toUtf8();
        }
        const QByteArray document = "<gpx><trk><trkseg>" + track + "</trkseg></trk><extensions><vlnx>"
            + QStringLiteral("<surface name=\"gravel\" start=\"%1\"/>").arg(escaped(text)).toUtf8()
            + "</vlnx></extensions></gpx>";
        const QString path = m_environment.writeFile(QStringLiteral("routes/Route.gpx"), document);
        const RealLifeVideo route = GpxFileParser({m_video}, videoAt25()).parse(QUrl::fromLocalFile(path));
        if (route.roadSurfaceSections().size() != 1)
            return std::nullopt;
        return route.roadSurfaceSections().front().startDistance;
    }

    // Here the frame rate comes from the route document itself, so this parser is given no video
    // function, unlike the GPX and home-made course probes.
    std::optional<double> virtualTrainingFrameRate(const QString& text)
    {
        const QByteArray document = "<ride><name>Route</name><video-file-path>Route.mp4</video-file-path><framerate>"
            + escaped(text).toUtf8() + "</framerate></ride>";
        const QString path = m_environment.writeFile(QStringLiteral("routes/Route.xml"), document);
        const RealLifeVideo route = VirtualTrainingFileParser({m_video}).parse(QUrl::fromLocalFile(path));
        if (route.videoInformations().empty())
            return std::nullopt;
        return route.videoInformations().front().frameRate();
    }

    // The text is the latitude of the first of two altitude points; the second is always valid.
    // The result is read from the front of the track, so a reader that dropped the bad point would
    // return 45 from the second one and fail the comparison with 0.
    std::optional<double> homeMadeLatitude(const QString& text)
    {
        const QByteArray document = "<RouvyCourse><Video>Route.mp4</Video><AltitudePoints>"
            + QStringLiteral("<AltitudePoint Distance=\"0\" Alt=\"100\" Lat=\"%1\" Lng=\"6\"/>")
                  .arg(escaped(text))
                  .toUtf8()
            + "<AltitudePoint Distance=\"100\" Alt=\"101\" Lat=\"45\" Lng=\"6\"/></AltitudePoints></RouvyCourse>";
        const QString path = m_environment.writeFile(QStringLiteral("routes/Course.xml"), document);
        const RealLifeVideo route = RouvyHomeMadeFileParser({m_video}, videoAt25()).parse(QUrl::fromLocalFile(path));
        if (route.track().entries().empty())
            return std::nullopt;
        return route.track().entries().front().latitude();
    }

    // The reader takes the document as a string, so no file or member is needed and the probe can
    // be static. The one trackpoint has a valid time and must give exactly one sample, even when
    // its altitude cannot be read.
    static std::optional<double> tcxAltitude(const QString& text)
    {
        const QString document = QStringLiteral(
                                     "<TrainingCenterDatabase><Activities><Activity><Id>2024-05-01T10:00:00Z</Id>"
                                     "<Lap><Track><Trackpoint><Time>2024-05-01T10:00:00Z</Time>"
                                     "<AltitudeMeters>%1</AltitudeMeters></Trackpoint></Track></Lap>"
                                     "</Activity></Activities></TrainingCenterDatabase>")
                                     .arg(escaped(text));
        const std::vector<velorin::model::ActivitySample> samples = readTcxActivityElement(document, 0.0).allSamples();
        if (samples.size() != 1)
            return std::nullopt;
        return samples.front().altitude();
    }

    static std::optional<double> zwoPower(const QString& text)
    {
        QByteArray document = "<workout_file><workout>"
            + QStringLiteral("<SteadyState Duration=\"60\" Power=\"%1\"/>").arg(escaped(text)).toUtf8()
            + "</workout></workout_file>";
        // The buffer works on the byte array through a pointer, so the array has to outlive it,
        // and it must be open before the reader gets it.
        QBuffer buffer(&document);
        buffer.open(QIODevice::ReadOnly);
        const velorin::model::Workout workout = readZwoWorkout(buffer);
        if (workout.intervals().size() != 1)
            return std::nullopt;
        return workout.intervals().front().startPower();
    }

    // The data line has two columns, and the text is the second: "12" gives "0.5 12", while the
    // empty text leaves "0.5 " with a single column. An unreadable value must drop the whole
    // point, hence the size check.
    static std::optional<double> ergMrcWatts(const QString& text)
    {
        const QList<ErgMrcPoint> points = readErgMrcData({QStringLiteral("0.5 %1").arg(text)});
        if (points.size() != 1)
            return std::nullopt;
        return points.front().value;
    }

    // Stores a course under the route's settings group and lets the reader find it there. Its end
    // of 4000 is valid and lies inside the 5000 m route, so only the start can make the reader
    // leave the course out.
    static std::optional<double> customCourseStart(const QString& text)
    {
        {
            // The inner block destroys the store before the reader runs, which writes out pending
            // changes.
            QSettings store;
            // Clears what an earlier row left behind. It has to precede beginGroup, after which
            // the group's name would be taken relative to itself.
            store.remove(CustomCourseSettings::routeGroup(QStringLiteral("Numbers")));
            store.beginGroup(CustomCourseSettings::routeGroup(QStringLiteral("Numbers")));
            store.setValue(QStringLiteral("Mine"), text);
            store.setValue(QStringLiteral("Mine_end"), 4000);
        }
        const auto courses = localCustomCoursesFor(sampleRoute(QStringLiteral("Numbers")));
        if (courses.size() != 1)
            return std::nullopt;
        return courses.front().startDistance();
    }

private:
    // Declared before m_video because the constructor writes the video through it. It lives as
    // long as the probes, so the paths stay usable for every row.
    TempEnvironment m_environment;
    QUrl m_video;
};

} // namespace

// QtTest runs each slot once per row of its _data partner. The class is declared in a .cpp file,
// which is why the generated .moc file is included at the end.
class NumberFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void everyReaderRefusesWhatIsNoFiniteNumber_data();
    void everyReaderRefusesWhatIsNoFiniteNumber();
    void customCourseDistancesBeyondAnIntAreLeftOut_data();
    void customCourseDistancesBeyondAnIntAreLeftOut();

private:
    // Created once with the test object and shared by the rows; the file-based probes write their
    // document to the same path again for each text.
    Probes m_probes;
};

// Crosses seven readers with eight texts, 56 rows in all. The reader's name is also the key by
// which the test picks the probe, so both lists must spell it alike.
void NumberFieldsTest::everyReaderRefusesWhatIsNoFiniteNumber_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");

    // What each reader makes of a number it cannot read.
    const QList<QPair<QString, std::optional<double>>> readers = {
        {QStringLiteral("GPX surface start"), 0.0},
        {QStringLiteral("Virtual Training frame rate"), 0.0},
        {QStringLiteral("home-made course latitude"), 0.0},
        {QStringLiteral("TCX altitude"), 0.0},
        {QStringLiteral("ZWO power"), 0.0},
        {QStringLiteral("ERG/MRC watts"), std::nullopt},
        {QStringLiteral("local custom course start"), std::nullopt},
    };
    for (const auto& [reader, unreadable] : readers) {
        // The control: the field is read at all.
        QTest::addRow("%s: 12", qPrintable(reader)) << reader << QStringLiteral("12") << std::optional(12.0);
        // "-0" is a readable number, so 0 is expected even from the two readers that leave
        // unreadable items out.
        QTest::addRow("%s: -0", qPrintable(reader)) << reader << QStringLiteral("-0") << std::optional(0.0);
        // 1e999 exceeds the largest double, about 1.8e308, and "12abc" must not pass as its
        // leading 12.
        for (const char* text : {"nan", "inf", "-inf", "1e999", "12abc", ""})
            QTest::addRow("%s: \"%s\"", qPrintable(reader), text) << reader << QString::fromLatin1(text) << unreadable;
    }
}

void NumberFieldsTest::everyReaderRefusesWhatIsNoFiniteNumber()
{
    QFETCH(QString, reader);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);

    const QHash<QString, std::function<std::optional<double>(const QString&)>> probes = {
        {QStringLiteral("GPX surface start"), [this](const QString& t) { return m_probes.gpxSurfaceStart(t); }},
        {QStringLiteral("Virtual Training frame rate"),
         [this](const QString& t) { return m_probes.virtualTrainingFrameRate(t); }},
        {QStringLiteral("home-made course latitude"),
         [this](const QString& t) { return m_probes.homeMadeLatitude(t); }},
        {QStringLiteral("TCX altitude"), &Probes::tcxAltitude},
        {QStringLiteral("ZWO power"), &Probes::zwoPower},
        {QStringLiteral("ERG/MRC watts"), &Probes::ergMrcWatts},
        {QStringLiteral("local custom course start"), &Probes::customCourseStart},
    };
    // A name missing from the map would yield an empty std::function, and calling that throws;
    // this check reports the mismatch instead.
    QVERIFY(probes.contains(reader));

    const std::optional<double> value = probes.value(reader)(text);
    // Compared first, so that past the early return both optionals hold a value and can be
    // dereferenced.
    QCOMPARE(value.has_value(), expected.has_value());
    if (!value)
        return;
    QVERIFY2(std::isfinite(*value), qPrintable(QString::number(*value)));
    QCOMPARE(*value, *expected);
    // 0.0 and -0.0 compare equal, so the comparison above lets a negative zero through; only the
    // sign bit shows it.
    QVERIFY(!std::signbit(*value));
}

// An int ends at 2147483647, so 3e9, -3e9, 1e10 and 1e12 all fall outside. An invalid QVariant as
// the end stands for a course stored without one, whose end is then the route length.
void NumberFieldsTest::customCourseDistancesBeyondAnIntAreLeftOut_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QVariant>("end");
    QTest::addColumn<double>("routeLength");
    QTest::addColumn<bool>("kept");

    // Fractions are cut, not rounded: 1200.9 becomes 1200 and 5400.5 becomes 5400. This end also
    // lies beyond the 5000 m route and is still kept.
    QTest::newRow("whole metres") << "1200.9" << QVariant(5400.5) << 5000.0 << true;
    QTest::newRow("start beyond an int") << "3e9" << QVariant(5400) << 5000.0 << false;
    QTest::newRow("start below an int") << "-3e9" << QVariant(5400) << 5000.0 << false;
    QTest::newRow("end beyond an int") << "1200" << QVariant(QStringLiteral("1e10")) << 5000.0 << false;
    QTest::newRow("end nan") << "1200" << QVariant(QStringLiteral("nan")) << 5000.0 << false;
    QTest::newRow("no end, route length beyond an int") << "1200" << QVariant() << 1e12 << false;
    QTest::newRow("no end, route length kept") << "1200" << QVariant() << 5000.0 << true;
}

void NumberFieldsTest::customCourseDistancesBeyondAnIntAreLeftOut()
{
    QFETCH(QString, start);
    QFETCH(QVariant, end);
    QFETCH(double, routeLength);
    QFETCH(bool, kept);

    const QString routeName = QStringLiteral("Long");
    {
        QSettings store;
        store.remove(CustomCourseSettings::routeGroup(routeName));
        store.beginGroup(CustomCourseSettings::routeGroup(routeName));
        store.setValue(QStringLiteral("Mine"), start);
        // Skipping the key, rather than storing an empty value, is what makes the reader fall back
        // to the route length.
        if (end.isValid())
            store.setValue(QStringLiteral("Mine_end"), end);
    }
    const RideInformation information(QStringLiteral("Long.rlv"), routeName, QString(), RideTypeTacx);
    // The last profile entry sets the route's length, which the "no end" rows rely on.
    const RealLifeVideo route(information, {VideoInformation::fromUrl(QUrl::fromLocalFile(QStringLiteral("/v/a.avi")))},
                              {}, {DistanceMappingEntry(0.0, 0, 0.2)},
                              Profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(routeLength, 0.0, 100.0)}), {},
                              {}, {});

    const std::vector<velorin::model::Course> courses = localCustomCoursesFor(route);
    QCOMPARE(courses.size(), kept ? std::size_t(1) : std::size_t(0));
    // Both kept rows start at 1200; the end is 5400 where one was stored and the route's 5000
    // otherwise.
    if (kept) {
        QCOMPARE(courses.front().startDistance(), 1200.0);
        QCOMPARE(courses.front().endDistance(), end.isValid() ? 5400.0 : 5000.0);
    }
}

QTEST_GUILESS_MAIN(NumberFieldsTest)
#include "tst_numberfields.moc"
