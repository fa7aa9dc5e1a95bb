/*
 * Checks TCX writing and reading from both ends. Writing tests turn a ride into text with tcxOf
 * and look at the whole document, its schema problems, or single figures picked out by textsOf.
 * Reading tests put XML together from inActivity, lap and trackpoint and look at segments, sample
 * times, values and logged warnings; roundTrip joins the two directions. Tests that depend on the
 * log start their LogCapture before the call that should write to it, and tests of file names and
 * files create a TempEnvironment first.
 */
#include "activityfixtures.h"

#include "buildsettings.h"
#include "core/buildversion.h"
#include "core/velorinsettings.h"
#include "importer/ridefilewriter.h"
#include "importer/tcxfilereader.h"
#include "tcxschema.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <algorithm>

using velorin::importer::readTcxActivity;
using velorin::importer::readTcxActivityElement;
using velorin::importer::readTcxRideFile;
using velorin::importer::RideFileWriter;
using velorin::model::ActivitySample;
using velorin::test::activityOf;
using velorin::test::checkTcxSchema;
using velorin::test::hourRideWithLap;
using velorin::test::LogCapture;
using velorin::test::movingActivity;
using velorin::test::movingSample;
using velorin::test::referenceSample;
using velorin::test::rideStart;
using velorin::test::sampleCounts;
using velorin::test::sampleTimes;
using velorin::test::standingSample;
using velorin::test::TempEnvironment;

namespace {

// A failed write comes back as an empty string, which schema() tests for before it checks the
// document.
QString tcxOf(const ActivityFile& activity)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!RideFileWriter::writeTcx(activity, &buffer))
        return QString();
    return QString::fromUtf8(bytes);
}

// The texts of every element of that name, in document order.
QStringList textsOf(const QString& document, const QString& name)
{
    // Matches the local name at any depth. An element's whole text is consumed on the match, so
    // nested elements of the same name would end up inside the outer one's text and not as entries
    // of their own.
    QStringList texts;
    QXmlStreamReader reader(document);
    // atEnd() is also true after a parse error, so a damaged document ends the loop with the texts
    // found so far.
    while (!reader.atEnd()) {
        // Including child elements lets a parent be asked for directly: MaximumHeartRateBpm yields
        // "142" from the Value inside it, once the indentation is trimmed. Without that flag a
        // child element would be an error and end the reading.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

// The Id is fixed, and the warning about an activity without data is expected to quote it. No
// namespace is declared, so reading tests also cover documents without one.
QString inActivity(const QString& laps)
{
    return QStringLiteral("<?xml version=\"1.0\"?><TrainingCenterDatabase><Activities><Activity Sport=\"Biking\">"
                          "<Id>2024-05-01T10:00:00Z</Id>%1</Activity></Activities></TrainingCenterDatabase>")
        .arg(laps);
}

// Both texts go in with one arg call, so a percent sign in the time is not taken for the second
// placeholder.
QString trackpoint(const QString& time, const QString& more = QString())
{
    return QStringLiteral("<Trackpoint><Time>%1</Time>%2</Trackpoint>").arg(time, more);
}

// Each lap claims the same StartTime, whatever its trackpoints say. Sample times that move on from
// lap to lap must therefore come from the trackpoints.
QString lap(const QString& trackpoints, const QString& trigger = QStringLiteral("Location"))
{
    return QStringLiteral("<Lap StartTime=\"2024-05-01T10:00:00Z\"><TriggerMethod>%1</TriggerMethod>"
                          "<Track>%2</Track></Lap>")
        .arg(trigger, trackpoints);
}

// One segment without samples is what a read that found no activity returns. It differs from an
// activity with no segments, which laps without trackpoints give; reading_data tells them apart as
// {0} and {}.
bool isEmptyActivity(const ActivityFile& activity)
{
    return activity.segmentCount() == 1 && activity.segments().front().samples.empty();
}

} // namespace

class TcxFileTest : public QObject {
    Q_OBJECT

private slots:
    void documentAsWritten();
    void schema_data();
    void schema();
    void lapsAndFigures();
    void lapsAddUp();
    void numberForms_data();
    void numberForms();
    void times();
    void fileName_data();
    void fileName();
    void fileNameOfALongRouteIsBounded_data();
    void fileNameOfALongRouteIsBounded();
    void fileNameFolder();
    void roundTrip();
    void reading_data();
    void reading();
    void trackpointValues();
    void readingsBeyondAnyRiderAreNone_data();
    void readingsBeyondAnyRiderAreNone();
    void trackpointsOutOfAllReasonAreLeftOut_data();
    void trackpointsOutOfAllReasonAreLeftOut();
    void earlierDocuments();
    void filesOnDisk();
};

// Spells out the full document for two samples, so indentation, element order, number forms and
// left-out elements are all fixed by text rather than by another writer.
void TcxFileTest::documentAsWritten()
{
    ActivitySample first = referenceSample();
    // The second sample has no position and no heart rate, so its trackpoint lacks both elements,
    // while cadence and watts keep their 0 and are written. The lap's figures follow from the
    // pair: 20 - 12.34 = 7.66 m, a top speed of 10, and no calories, since even 250 W over all of
    // the 1.5 s is 375 J and rounds to 0 kJ.
    ActivitySample second = ActivitySample::atTime(1500);
    second.setHeartRate(-1).setDistanceTravelled(20.0).setSpeed(10.0);
    ActivityFile activity = activityOf({{first, second}});

    const BuildVersion& version = BuildVersion::current();
    // The four arg calls fill %1 to %4 and leave %5 standing for the indentation, which is put in
    // later because the block occurs at two depths. Its first line has no %5, as the surrounding
    // text already indents it.
    const QString versionElements = QStringLiteral("<VersionMajor>%1</VersionMajor>\n"
                                                   "%5<VersionMinor>%2</VersionMinor>\n"
                                                   "%5<BuildMajor>%3</BuildMajor>\n"
                                                   "%5<BuildMinor>%4</BuildMinor>\n")
                                        .arg(version.major())
                                        .arg(version.minor())
                                        .arg(version.patch())
                                        .arg(version.build());
    // The product name is written out here instead of being taken from the application's constant,
    // so changing that constant fails this test.
    const QString name = QStringLiteral("Velorinox ") + QString::fromUtf8(velorin::build::website);
    // The version lines need 20 spaces under Creator, which lies inside Activities and Activity,
    // and 16 under the author's Build. The inserted block ends with its own line break, so no \n
    // follows %2 and %3 in the text.
    const QString expected =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:schemaLocation=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2 "
            "http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd\">\n"
            "    <Activities>\n"
            "        <Activity Sport=\"Biking\">\n"
            "            <Id>2024-05-01T10:00:00Z</Id>\n"
            "            <Lap StartTime=\"2024-05-01T10:00:00Z\">\n"
            "                <TotalTimeSeconds>1.50</TotalTimeSeconds>\n"
            "                <DistanceMeters>7.66</DistanceMeters>\n"
            "                <MaximumSpeed>10</MaximumSpeed>\n"
            "                <Calories>0</Calories>\n"
            "                <MaximumHeartRateBpm>\n"
            "                    <Value>142</Value>\n"
            "                </MaximumHeartRateBpm>\n"
            "                <Intensity>Active</Intensity>\n"
            "                <TriggerMethod>Location</TriggerMethod>\n"
            "                <Track>\n"
            "                    <Trackpoint>\n"
            "                        <Time>2024-05-01T10:00:00.000Z</Time>\n"
            "                        <Position>\n"
            "                            <LatitudeDegrees>47.500000</LatitudeDegrees>\n"
            "                            <LongitudeDegrees>-122.250000</LongitudeDegrees>\n"
            "                        </Position>\n"
            "                        <AltitudeMeters>123.4</AltitudeMeters>\n"
            "                        <DistanceMeters>12.34</DistanceMeters>\n"
            "                        <HeartRateBpm xsi:type=\"HeartRateInBeatsPerMinute_t\">\n"
            "                            <Value>142</Value>\n"
            "                        </HeartRateBpm>\n"
            "                        <Cadence>91</Cadence>\n"
            "                        <Extensions>\n"
            "                            <TPX xmlns=\"http://www.garmin.com/xmlschemas/ActivityExtension/v2\">\n"
            "                                <Speed>9.876</Speed>\n"
            "                                <Watts>250</Watts>\n"
            "                            </TPX>\n"
            "                        </Extensions>\n"
            "                    </Trackpoint>\n"
            "                    <Trackpoint>\n"
            "                        <Time>2024-05-01T10:00:01.500Z</Time>\n"
            "                        <AltitudeMeters>0</AltitudeMeters>\n"
            "                        <DistanceMeters>20</DistanceMeters>\n"
            "                        <Cadence>0</Cadence>\n"
            "                        <Extensions>\n"
            "                            <TPX xmlns=\"http://www.garmin.com/xmlschemas/ActivityExtension/v2\">\n"
            "                                <Speed>10</Speed>\n"
            "                                <Watts>0</Watts>\n"
            "                            </TPX>\n"
            "                        </Extensions>\n"
            "                    </Trackpoint>\n"
            "                </Track>\n"
            "            </Lap>\n"
            "            <Creator xsi:type=\"Device_t\">\n"
            "                <Name>%1</Name>\n"
            "                <UnitId>42</UnitId>\n"
            "                <ProductID>42</ProductID>\n"
            "                <Version>\n"
            "                    %2"
            "                </Version>\n"
            "            </Creator>\n"
            "        </Activity>\n"
            "    </Activities>\n"
            "    <Author xsi:type=\"Application_t\">\n"
            "        <Name>%1</Name>\n"
            "        <Build>\n"
            "            <Version>\n"
            "                %3"
            "            </Version>\n"
            "            <Type>Release</Type>\n"
            "            <Builder>%1</Builder>\n"
            "        </Build>\n"
            "        <LangID>en</LangID>\n"
            "        <PartNumber>VLX-00001-00</PartNumber>\n"
            "    </Author>\n"
            "</TrainingCenterDatabase>\n")
            .arg(name, QString(versionElements).replace(QStringLiteral("%5"), QString(20, QLatin1Char(' '))),
                 QString(versionElements).replace(QStringLiteral("%5"), QString(16, QLatin1Char(' '))));
    QCOMPARE(tcxOf(activity), expected);
}

// Each row pairs a document with part of the problem the check must report; no problem text means
// that the document must pass. The first rows are real output, the later ones are real output
// damaged in one place.
void TcxFileTest::schema_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("problem");

    QTest::newRow("an hour with a lap and the strap off") << tcxOf(hourRideWithLap()) << QString();

    std::vector<ActivitySample> bare;
    // The heart rates run -1, 0, 1, so the first two samples write none and the third writes the
    // smallest allowed value. Without cadence and power as well, the trackpoints are as bare as
    // the writer makes them.
    for (int second = 0; second < 3; ++second)
        bare.push_back(standingSample(second).setHeartRate(second - 1).setCadence(-1).setPower(-1));
    QTest::newRow("no sensors, no position") << tcxOf(activityOf({bare, bare})) << QString();

    // The writer has to hold these to 255, 254 and 65535, or the check would report them.
    ActivitySample glitch = referenceSample();
    glitch.setHeartRate(300).setCadence(300).setPower(70000);
    QTest::newRow("readings beyond the ranges") << tcxOf(activityOf({{glitch}})) << QString();

    // The check itself catches what earlier versions wrote.
    ActivitySample noStrap = referenceSample();
    // Leaves the second trackpoint without a heart rate, so its distance is followed directly by
    // its cadence. The row that slips in a heart rate of -1 looks for just that sequence.
    noStrap.setTimeMs(1000).setHeartRate(-1);
    const QString written = tcxOf(activityOf({{referenceSample(), noStrap}}));
    // Works on a copy, so each row starts from the intact document. If a pattern finds nothing,
    // the document stays valid, no problem is reported and the row fails, so a stale pattern does
    // not go unnoticed.
    const auto changed = [&written](const QString& pattern, const QString& replacement) {
        return QString(written).replace(QRegularExpression(pattern), replacement);
    };
    // Swaps the two elements and keeps the white space between them, so order is the only thing
    // that changes.
    QTest::newRow("cadence before heart rate")
        << changed(QStringLiteral("(<HeartRateBpm[^>]*>\\s*<Value>142</Value>\\s*</HeartRateBpm>)(\\s*)(<Cadence>91</Cadence>)"),
                   QStringLiteral("\\3\\2\\1"))
        << "Trackpoint/HeartRateBpm is out of the order";
    // The match can only be in the second trackpoint, as the first has its heart rate between
    // distance and cadence. The element goes to its proper place, so its value is what the check
    // must object to.
    QTest::newRow("heart rate -1")
        << changed(QStringLiteral("(<DistanceMeters>12.34</DistanceMeters>)(\\s*)(<Cadence>91</Cadence>)"),
                   QStringLiteral("\\1\\2<HeartRateBpm><Value>-1</Value></HeartRateBpm>\\2\\3"))
        << "HeartRateBpm/Value: \"-1\" is not a whole number from 1 to 255";
    // The check names both the missing element and the one found in its place, here the lap's
    // maximum heart rate.
    QTest::newRow("no calories") << changed(QStringLiteral("<Calories>0</Calories>"), QString())
                                 << "Lap lacks Calories where MaximumHeartRateBpm stands";
    QTest::newRow("no intensity") << changed(QStringLiteral("<Intensity>Active</Intensity>"), QString())
                                  << "Lap lacks Intensity where TriggerMethod stands";
    // Both the start and the end tag match, so the document stays well-formed and the fault is the
    // name's letter case alone.
    QTest::newRow("product id in lower case") << changed(QStringLiteral("ProductID"), QStringLiteral("ProductId"))
                                              << "Creator lacks ProductID where ProductId stands";
    QTest::newRow("author without language")
        << changed(QStringLiteral("<LangID>en</LangID>"), QString()) << "Author lacks LangID where PartNumber stands";
    // PartNumber is the author's last element, so nothing stands in its place and the message ends
    // after the name. The pattern stays on one line, because a dot does not match a line break.
    QTest::newRow("author without part number")
        << changed(QStringLiteral("<PartNumber>.*</PartNumber>"), QString()) << "Author lacks PartNumber";
    QTest::newRow("part number out of pattern")
        << changed(QStringLiteral("<PartNumber>.*</PartNumber>"), QStringLiteral("<PartNumber>vlx-1</PartNumber>"))
        << "\"vlx-1\" is not a part number";
}

// The expected text need only be part of the report, which may say more; a failure prints the
// report in full.
void TcxFileTest::schema()
{
    QFETCH(QString, document);
    QFETCH(QString, problem);
    QVERIFY(!document.isEmpty());
    const QString found = checkTcxSchema(document);
    if (problem.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

void TcxFileTest::lapsAndFigures()
{
    // Three segments of 3, 0 and 2 samples with the triggers 1, 1 and 0. The empty one makes no
    // lap, so only Location and Manual are left, and the second lap must take its trigger from the
    // third segment.
    const QString document = tcxOf(movingActivity({3, 0, 2}, {1, 1, 0}));
    QCOMPARE(textsOf(document, QStringLiteral("TriggerMethod")),
             (QStringList{QStringLiteral("Location"), QStringLiteral("Manual")}));
    // The first lap runs up to the second one's first sample.
    QCOMPARE(textsOf(document, QStringLiteral("TotalTimeSeconds")),
             (QStringList{QStringLiteral("3.00"), QStringLiteral("1.00")}));
    // Each lap's work is rounded on its own, so the short second lap shows 0 although it is ridden
    // too.
    QCOMPARE(textsOf(document, QStringLiteral("Calories")), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    QCOMPARE(textsOf(document, QStringLiteral("Intensity")),
             (QStringList{QStringLiteral("Active"), QStringLiteral("Active")}));
    // Both laps' trackpoints together: 3 + 2, with none added at the lap change although the first
    // lap's time reaches up to it.
    QCOMPARE(textsOf(document, QStringLiteral("Trackpoint")).size(), 5);
    // A ride whose only segment is empty still gives a document, but one without a Lap.
    QCOMPARE(textsOf(tcxOf(movingActivity({0})), QStringLiteral("Lap")).size(), 0);

    // Lap start times and the lap's maximum heart rate belong to that lap.
    QStringList starts;
    // textsOf returns element texts only, so the StartTime attributes need a reader of their own.
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Lap"))
            starts << reader.attributes().value(QLatin1String("StartTime")).toString();
    }
    QCOMPARE(starts, (QStringList{QStringLiteral("2024-05-01T10:00:00Z"), QStringLiteral("2024-05-01T10:00:03Z")}));
    // 124 is the maximum of the whole ride; finding 122 in the first lap shows that the figure is
    // taken per lap.
    QCOMPARE(textsOf(document, QStringLiteral("MaximumHeartRateBpm")),
             (QStringList{QStringLiteral("122"), QStringLiteral("124")}));
}

void TcxFileTest::lapsAddUp()
{
    // A ride of 3599 s and 28792 m: the two laps meet at the lap change, and a lap's
    // energy is its work in kJ.
    const QString document = tcxOf(hourRideWithLap());
    // DistanceMeters also occurs in each trackpoint, so textsOf would mix thousands of sample
    // distances with the two lap distances.
    QStringList lapDistances;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Lap")) {
            // Visits the lap's direct children and returns false at its end tag. Skipping the
            // others passes over Track as a whole, which keeps the trackpoints' distances out.
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("DistanceMeters"))
                    lapDistances << reader.readElementText();
                else
                    reader.skipCurrentElement();
            }
        }
    }
    QCOMPARE(textsOf(document, QStringLiteral("TotalTimeSeconds")),
             (QStringList{QStringLiteral("1800.00"), QStringLiteral("1799.00")}));
    // 14400 + 14392 = 28792 m, and the times above add up to 1800 + 1799 = 3599 s. A gap or an
    // overlap at the lap change would break one of the sums.
    QCOMPARE(lapDistances, (QStringList{QStringLiteral("14400"), QStringLiteral("14392")}));
    // 404 kJ over 1800 s is a mean of about 224 W. The number is kilojoules unconverted, not food
    // calories.
    QCOMPARE(textsOf(document, QStringLiteral("Calories")), (QStringList{QStringLiteral("404"), QStringLiteral("404")}));
    QCOMPARE(textsOf(document, QStringLiteral("MaximumHeartRateBpm")),
             (QStringList{QStringLiteral("139"), QStringLiteral("139")}));

    // Five minutes without a strap write no heart rate at all.
    QCOMPARE(textsOf(document, QStringLiteral("Trackpoint")).size(), 3600);
    // 3600 trackpoints less the 300 seconds without a strap. The name has to match in full, so the
    // laps' MaximumHeartRateBpm elements do not count.
    QCOMPARE(textsOf(document, QStringLiteral("HeartRateBpm")).size(), 3300);
    QVERIFY(!document.contains(QStringLiteral("<Value>-1</Value>")));
}

// The time column shows that hundredths are cut off and not rounded; the distance column shows the
// six significant digits.
void TcxFileTest::numberForms_data()
{
    QTest::addColumn<std::int64_t>("lastTime");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("totalTime");
    QTest::addColumn<QString>("distanceText");

    // 3723456 ms are 372345 whole hundredths, so the last 6 ms are dropped, where rounding would
    // give 3723.46.
    QTest::newRow("hundredths of a second") << std::int64_t(3723456) << 1234.5678 << "3723.45" << "1234.57";
    // 61005 ms leave 6100 hundredths, whose remainder of 0 must be written as two digits.
    QTest::newRow("leading zero hundredths") << std::int64_t(61005) << 123456.7 << "61.00" << "123457";
    // 999 ms stay below the full second. Seven digits before the point are too many for six
    // significant ones, so the distance turns to exponent form.
    QTest::newRow("exponent form") << std::int64_t(999) << 1234567.0 << "0.99" << "1.23457e+06";
}

// The ride is one lap from 0 to lastTime, so its total time is lastTime itself.
void TcxFileTest::numberForms()
{
    QFETCH(std::int64_t, lastTime);
    QFETCH(double, distance);
    QFETCH(QString, totalTime);
    QFETCH(QString, distanceText);
    const QString document =
        tcxOf(activityOf({{ActivitySample::atTime(0), ActivitySample::atTime(lastTime).setDistanceTravelled(distance)}}));
    QCOMPARE(textsOf(document, QStringLiteral("TotalTimeSeconds")), QStringList{totalTime});
    // The lap's own distance comes first in the document, then those of the two trackpoints, so
    // the last text is the distance that was set.
    QCOMPARE(textsOf(document, QStringLiteral("DistanceMeters")).last(), distanceText);
}

void TcxFileTest::times()
{
    // A start off the full second separates the two forms: Id drops the 250 ms, while the
    // trackpoint times carry them along.
    const QDateTime start = rideStart().addMSecs(250);
    const QString document = tcxOf(activityOf({{ActivitySample::atTime(0), ActivitySample::atTime(1000)}}, start));
    QCOMPARE(textsOf(document, QStringLiteral("Id")), QStringList{QStringLiteral("2024-05-01T10:00:00Z")});
    QCOMPARE(textsOf(document, QStringLiteral("Time")),
             (QStringList{QStringLiteral("2024-05-01T10:00:00.250Z"), QStringLiteral("2024-05-01T10:00:01.250Z")}));

    // A time held in another zone is written as UTC.
    const QDateTime local(QDate(2024, 5, 1), QTime(12, 0), QTimeZone(7200));
    // Noon at 7200 s east of UTC is 10:00 UTC; the flag only decides whether ".000" is added.
    QCOMPARE(RideFileWriter::formatTime(local, false), QStringLiteral("2024-05-01T10:00:00Z"));
    QCOMPARE(RideFileWriter::formatTime(local, true), QStringLiteral("2024-05-01T10:00:00.000Z"));
}

// The expected names also fix the pattern: product, cleaned ride name and start time, joined by
// hyphens.
void TcxFileTest::fileName_data()
{
    QTest::addColumn<QString>("rideName");
    QTest::addColumn<QString>("fileName");

    // White space at the ends goes, and a run of it inside becomes a single underscore.
    QTest::newRow("white space") << " Mont  Ventoux " << "Velorinox-Mont_Ventoux-2024_05_01_10_00_00.tcx";
    // Only the slashes are replaced. The dots may stay, as without a separator they no longer lead
    // to a parent folder.
    QTest::newRow("slashes") << "../../etc/passwd" << "Velorinox-.._.._etc_passwd-2024_05_01_10_00_00.tcx";
    QTest::newRow("backslashes") << "..\\..\\Windows\\x" << "Velorinox-.._.._Windows_x-2024_05_01_10_00_00.tcx";
    QTest::newRow("reserved characters") << "A:B*C?D\"E<F>G|H" << "Velorinox-A_B_C_D_E_F_G_H-2024_05_01_10_00_00.tcx";
    // A tab and a control character each become one underscore, the same as a blank or a slash.
    QTest::newRow("control character") << "Tour\tde\x01Suisse" << "Velorinox-Tour_de_Suisse-2024_05_01_10_00_00.tcx";
    QTest::newRow("accents stay") << "Col de l'Iseran – Nord" << "Velorinox-Col_de_l'Iseran_–_Nord-2024_05_01_10_00_00.tcx";
    // An empty ride name leaves its place empty, hence the two hyphens in a row; no other text is
    // put in.
    QTest::newRow("empty name") << "" << "Velorinox--2024_05_01_10_00_00.tcx";
}

// The folder is taken from the same settings the writer uses, so the row states the bare file name
// and the path is checked as a whole.
void TcxFileTest::fileName()
{
    QFETCH(QString, rideName);
    QFETCH(QString, fileName);
    TempEnvironment environment;
    const QString folder = VelorinSettings().tcxSaveFolder();
    const QString path = RideFileWriter::tcxFileName(rideName, rideStart());
    QCOMPARE(path, QDir(folder).filePath(fileName));
    // Whatever the name holds, the file lies directly in the ride folder.
    QCOMPARE(QFileInfo(path).absoluteDir(), QDir(folder));
}

// File systems commonly limit a name by bytes, not letters. Each row therefore has 300 bytes in
// UTF-8, made of 300, 150, 100 and 75 letters of one to four bytes.
void TcxFileTest::fileNameOfALongRouteIsBounded_data()
{
    QTest::addColumn<QString>("rideName");
    QTest::newRow("300 bytes, Latin") << QString(300, QLatin1Char('a'));
    QTest::newRow("300 bytes, Cyrillic") << QString(150, QChar(0x0416));
    QTest::newRow("300 bytes, CJK") << QString(100, QChar(0x5C71));
    // Four bytes a letter, two UTF-16 units each: no cut between the two halves.
    QTest::newRow("300 bytes, outside the basic plane") << QString::fromUtf8(QByteArray(75, 'x').replace("x", "\xF0\x9D\x90\x80"));
}

void TcxFileTest::fileNameOfALongRouteIsBounded()
{
    QFETCH(QString, rideName);
    TempEnvironment environment;
    const QString path = RideFileWriter::tcxFileName(rideName, rideStart());
    const QString fileName = QFileInfo(path).fileName();
    // Room to spare for a numbered or temporary name beside it.
    QVERIFY2(QFile::encodeName(fileName).size() <= 200, qPrintable(fileName));
    // The cut must spare the beginning of the ride name. In the four-byte row, 20 UTF-16 units are
    // ten whole letters, so left(20) does not split a pair itself.
    QVERIFY(fileName.startsWith(QStringLiteral("Velorinox-") + rideName.left(20)));
    // The time and the extension have to survive the cut, or rides on the same long route would
    // share a name and lose their type.
    QVERIFY(fileName.endsWith(QStringLiteral("-2024_05_01_10_00_00.tcx")));
    // Half a surrogate pair has no UTF-8 form and would come back as a replacement character, so
    // equality shows that the cut fell between letters.
    QCOMPARE(QString::fromUtf8(fileName.toUtf8()), fileName);
    // Opening the file shows that the file system takes the name. It also leaves a file there, and
    // the last check still expects the same path for it, not a numbered one.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    // The same ride, the same name.
    QCOMPARE(RideFileWriter::tcxFileName(rideName, rideStart()), path);
}

void TcxFileTest::fileNameFolder()
{
    TempEnvironment environment;
    // Neither level of this path exists yet, so the whole chain has to be made. The blank in the
    // folder name must stay, as the cleaning is for the ride name only.
    const QString folder = environment.filePath(QStringLiteral("elsewhere")) + QStringLiteral("/my rides");
    VelorinSettings().setTcxSaveFolder(folder);
    // Storing the setting does not create the folder; asking for a file name does, as the check
    // after the call shows.
    QVERIFY(!QDir(folder).exists());
    const QString path = RideFileWriter::tcxFileName(QStringLiteral("Ride"), rideStart());
    QVERIFY(QDir(folder).exists());
    QCOMPARE(path, folder + QStringLiteral("/Velorinox-Ride-2024_05_01_10_00_00.tcx"));

    // A file where the folder should be: the name still comes back, writing fails later.
    const QString blocked = environment.writeFile(QStringLiteral("blocked"), "x") + QStringLiteral("/rides");
    // The path runs through a regular file, so no folder can be made there.
    VelorinSettings().setTcxSaveFolder(blocked);
    LogCapture log;
    QCOMPARE(RideFileWriter::tcxFileName(QStringLiteral("Ride"), rideStart()),
             blocked + QStringLiteral("/Velorinox-Ride-2024_05_01_10_00_00.tcx"));
    // The failure is logged as a debug message, not a warning, and the caller gets no other sign
    // of it here.
    QVERIFY(log.contains(QtDebugMsg, QStringLiteral("velorinox.ride"), QStringLiteral("Unable to create directory")));
}

// Writes a ride of five segments, reads it back and compares what a TCX document can carry,
// allowing for the digits lost on the way. Segment triggers, sample types and track distances are
// checked as well.
void TcxFileTest::roundTrip()
{
    std::vector<ActivitySample> warmUp, riding, lap, coolDown;
    // One counter runs through all segments, so the times keep rising: 0 to 2, 3 to 6, 207 and
    // 208, then 209 and 210.
    int second = 0;
    for (int i = 0; i < 3; ++i)
        warmUp.push_back(standingSample(second++));
    for (int i = 0; i < 4; ++i)
        riding.push_back(movingSample(second++));
    // The lap lies 123 km on, a few minutes later: as far as a ride can go in the time between.
    second += 200;
    // The distance and the altitude have more than six digits, so they show the rounding. Between
    // seconds 6 and 207 lie 201 s, which at the reader's limit of 1000 m a second allows the 123
    // km.
    for (int i = 0; i < 2; ++i)
        lap.push_back(movingSample(second++).setDistanceTravelled(123456.7 + i).setAltitude(1234.5678));
    for (int i = 0; i < 2; ++i)
        coolDown.push_back(standingSample(second++));
    ActivityFile activity = activityOf({warmUp, riding, {}, lap, coolDown}, rideStart().addMSecs(250));
    // A copy is changed and set back as a whole. Index 3 is the lap, because the empty segment
    // before it counts here.
    auto segments = activity.segments();
    segments[3].trigger = ActivitySegment::MANUAL;
    activity.setSegments(segments);

    const ActivityFile read = readTcxActivityElement(tcxOf(activity), 1000.0);
    // The empty segment is not written and so does not come back: the lap is now the third of
    // four, and its trigger 0 stands third in the list below.
    QCOMPARE(sampleCounts(read), (std::vector<int>{3, 4, 2, 2}));
    std::vector<int> triggers;
    std::vector<int> types;
    for (const ActivitySegment& segment : read.segments()) {
        triggers.push_back(segment.trigger);
        for (const ActivitySample& sample : segment.samples)
            types.push_back(sample.type());
    }
    QCOMPARE(triggers, (std::vector<int>{1, 1, 0, 1}));
    // The document has no element for the sample type, so the reader has to work it out: standing
    // before the first movement gives 0, moving gives 1, and standing afterwards gives 2.
    QCOMPARE(types, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2}));
    // The start comes back without its 250 ms, as the Id holds whole seconds. The sample times
    // still agree, because they count from the first trackpoint.
    QCOMPARE(read.startTime(), rideStart());
    QCOMPARE(sampleTimes(read), sampleTimes(activity));

    const auto written = activity.allSamples();
    const auto samples = read.allSamples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const ActivitySample& in = written[i];
        const ActivitySample& out = samples[i];
        QCOMPARE(out.heartRate(), in.heartRate());
        QCOMPARE(out.cadence(), in.cadence());
        QCOMPARE(out.power(), in.power());
        // The original is sent through the same six digits before comparing, so 1234.5678 is
        // expected back as 1234.57 and the match can be exact.
        QCOMPARE(out.speed(), QString::number(in.speed(), 'g', 6).toDouble());
        QCOMPARE(out.altitude(), QString::number(in.altitude(), 'g', 6).toDouble());
        QCOMPARE(out.distanceTravelled(), QString::number(in.distanceTravelled(), 'g', 6).toDouble());
        // The second argument of the read is where the ride began on the track; it is added to the
        // distance on track but not to the distance travelled.
        QCOMPARE(out.distanceOnTrack(), out.distanceTravelled() + 1000.0);
        // The document has no place for the pedal balance, so it comes back as no reading.
        QCOMPARE(out.pedalBalance(), -1);
        QCOMPARE(out.geoPosition().isValid(), in.geoPosition().isValid());
        if (in.geoPosition().isValid()) {
            // Six decimals put a coordinate at most half a unit of the last one away, which is
            // 5e-7 degrees.
            QVERIFY(qAbs(out.geoPosition().latitude() - in.geoPosition().latitude()) <= 5e-7);
            QVERIFY(qAbs(out.geoPosition().longitude() - in.geoPosition().longitude()) <= 5e-7);
        }
    }
    // Index 8 is the second sample of the lap, after 3 + 4 + 1 others: 123457.7 is written as
    // 123458.
    QCOMPARE(samples[8].distanceTravelled(), 123458.0); // six significant digits
}

// The columns hold the samples per segment, the sample times in ms from the first trackpoint, and
// part of the expected warning. Note {} against {0}: laps without trackpoints leave no segment,
// while finding no activity leaves a single empty one.
void TcxFileTest::reading_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<std::vector<int>>("counts");
    QTest::addColumn<std::vector<std::int64_t>>("times");
    QTest::addColumn<QString>("warning");

    // One time with .000, one without a fraction and one at half a second, since files come with
    // either form.
    const QString t0 = QStringLiteral("2024-05-01T10:00:00.000Z");
    const QString t1 = QStringLiteral("2024-05-01T10:00:01Z");
    const QString t2 = QStringLiteral("2024-05-01T10:00:02.500Z");

    // The first trackpoint is at 10:00:01, so it becomes 0 and 10:00:04 becomes 3000, although
    // both laps claim to start at 10:00:00.
    QTest::newRow("two laps, times from the first trackpoint")
        << inActivity(lap(trackpoint(t1) + trackpoint(t2)) + lap(trackpoint(QStringLiteral("2024-05-01T10:00:04Z"))))
        << std::vector<int>{2, 1} << std::vector<std::int64_t>{0, 1500, 3000} << QString();
    // Of two trackpoints with equal times within a lap only one is kept, so times rise strictly
    // there.
    QTest::newRow("same time twice") << inActivity(lap(trackpoint(t0) + trackpoint(t0) + trackpoint(t1)))
                                     << std::vector<int>{2} << std::vector<std::int64_t>{0, 1000} << QString();
    // t0 lies before t1 and is left out alone; t2 follows at 1500 ms after t1.
    QTest::newRow("backward time dropped") << inActivity(lap(trackpoint(t1) + trackpoint(t0) + trackpoint(t2)))
                                           << std::vector<int>{2} << std::vector<std::int64_t>{0, 1500} << QString();
    // With an offset the times give no progress: all count as 0, so the first lap's second
    // trackpoint falls out as a repeat. The second lap still keeps its first one, which shows that
    // a repeat is judged within the lap.
    QTest::newRow("zone offsets are not read")
        << inActivity(lap(trackpoint(QStringLiteral("2024-05-01T12:00:00+02:00"))
                          + trackpoint(QStringLiteral("2024-05-01T12:00:01+02:00")))
                      + lap(trackpoint(QStringLiteral("2024-05-01T12:00:02+02:00"))))
        << std::vector<int>{1, 1} << std::vector<std::int64_t>{0, 0} << QString();
    // Trackpoint must be written with its capital, unlike Lap and Activity: the lower-case one is
    // passed over, and t2 becomes the start.
    QTest::newRow("lower-case trackpoint and time")
        << inActivity(lap(QStringLiteral("<trackpoint><time>%1</time></trackpoint>").arg(t1) + trackpoint(t2)))
        << std::vector<int>{1} << std::vector<std::int64_t>{0} << QString();
    // A lap ends at the end tag it was opened with, whatever its letter case; waiting for
    // "Lap" would run every later trackpoint into the first lap.
    QTest::newRow("lower-case laps")
        << inActivity(lap(trackpoint(t0) + trackpoint(t1)).replace(QStringLiteral("Lap"), QStringLiteral("lap"))
                      + lap(trackpoint(t2)).replace(QStringLiteral("Lap"), QStringLiteral("lap")))
        << std::vector<int>{2, 1} << std::vector<std::int64_t>{0, 1000, 2500} << QString();
    // replace changes start and end tag alike, so each lap is well-formed in its own spelling.
    QTest::newRow("laps in capitals and as written")
        << inActivity(lap(trackpoint(t0)).replace(QStringLiteral("Lap"), QStringLiteral("LAP")) + lap(trackpoint(t1))
                      + lap(trackpoint(t2)).replace(QStringLiteral("Lap"), QStringLiteral("lAp")))
        << std::vector<int>{1, 1, 1} << std::vector<std::int64_t>{0, 1000, 2500} << QString();
    // The second activity holds more trackpoints than the first, so reading on would show in the
    // counts. The trackpoints also stand directly in the lap, without a Track around them.
    QTest::newRow("only the first lower-case activity")
        << QStringLiteral("<a><activities><activity><lap>%1</lap></activity><activity><lap>%2%3</lap></activity>"
                          "</activities></a>")
               .arg(trackpoint(t0), trackpoint(t1), trackpoint(t2))
        << std::vector<int>{1} << std::vector<std::int64_t>{0} << QString();
    // The activity is found, so the warning can name it by its Id.
    QTest::newRow("laps without trackpoints")
        << inActivity(lap(QString()) + lap(QString())) << std::vector<int>{} << std::vector<std::int64_t>{}
        << QStringLiteral("Activity file for activity 2024-05-01T10:00:00Z does not contain any data");
    QTest::newRow("no activity") << QStringLiteral("<TrainingCenterDatabase><Courses/></TrainingCenterDatabase>")
                                 << std::vector<int>{0} << std::vector<std::int64_t>{}
                                 << QStringLiteral("Could not find Activity in xml file.");
    // With nothing to read at all, the warning is a different one from that for a document without
    // an activity.
    QTest::newRow("empty document") << QString() << std::vector<int>{0} << std::vector<std::int64_t>{}
                                    << QStringLiteral("TCX at end when openend. Error is");
    QTest::newRow("not XML") << QStringLiteral("FIT") << std::vector<int>{0} << std::vector<std::int64_t>{}
                             << QStringLiteral("Could not find Activity in xml file.");
    // The error comes inside the third lap entry's last trackpoint. Complete trackpoints before it
    // are kept, also the one in the lap that was still open, and no warning is logged.
    QTest::newRow("broken XML keeps what was read")
        << inActivity(lap(trackpoint(t0) + trackpoint(t1)) + QStringLiteral("<Lap><Track>") + trackpoint(t2)
                      + QStringLiteral("<Trackpoint><Time>oops</Trackpoint>"))
        << std::vector<int>{2, 1} << std::vector<std::int64_t>{0, 1000, 2500} << QString();
    // The text of a time may not contain an element. The sound trackpoint behind it is lost too,
    // since reading stops there and does not skip ahead.
    QTest::newRow("an element inside a time ends the reading")
        << inActivity(lap(trackpoint(t0) + trackpoint(QStringLiteral("<b>x</b>")) + trackpoint(t1)))
        << std::vector<int>{1} << std::vector<std::int64_t>{0} << QString();
    QTest::newRow("only the first activity")
        << QStringLiteral("<a><Activities><Activity><Lap>%1</Lap></Activity><Activity><Lap>%2%3</Lap></Activity></Activities></a>")
               .arg(trackpoint(t0), trackpoint(t1), trackpoint(t2))
        << std::vector<int>{1} << std::vector<std::int64_t>{0} << QString();
}

void TcxFileTest::reading()
{
    QFETCH(QString, document);
    QFETCH(std::vector<int>, counts);
    QFETCH(std::vector<std::int64_t>, times);
    QFETCH(QString, warning);

    LogCapture log;
    const ActivityFile activity = readTcxActivityElement(document, 0.0);
    QCOMPARE(sampleCounts(activity), counts);
    QCOMPARE(sampleTimes(activity), times);
    // A row without a warning asks for silence in that category, so an unexpected warning fails it
    // as well.
    if (warning.isEmpty())
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.ride"), QString()), 0);
    else
        QVERIFY2(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"), warning), qPrintable(warning));
}

// Two trackpoints gather what foreign files may hold: partial, unreadable, nested, unknown and
// missing elements. Each value shows whether such an element counts as 0, as no reading, or is
// passed over.
void TcxFileTest::trackpointValues()
{
    // Speed counts only inside TPX, so the 99 under Foo must not show up. Elements after an
    // unknown or an empty one must still be read, as the second trackpoint shows with its distance
    // behind Extensions.
    const QString point =
        QStringLiteral("<Trackpoint>"
                       "<Time>2024-05-01T10:00:00Z</Time>"
                       "<Position><LatitudeDegrees>46.5</LatitudeDegrees></Position>"
                       "<AltitudeMeters>812.5</AltitudeMeters>"
                       "<DistanceMeters>not a number</DistanceMeters>"
                       "<Cadence>85.0</Cadence>"
                       "<HeartRateBpm><Other>1</Other><Value>151</Value></HeartRateBpm>"
                       "<Extensions><Foo><Speed>99</Speed></Foo><TPX><Speed>8.25</Speed><Watts>312</Watts></TPX>"
                       "</Extensions>"
                       "<Unknown><Deep><Deeper/></Deep></Unknown>"
                       "</Trackpoint>"
                       "<Trackpoint><Time>2024-05-01T10:00:01Z</Time><Extensions/><DistanceMeters>12.5</DistanceMeters>"
                       "<HeartRateBpm><value>99</value></HeartRateBpm></Trackpoint>");
    // The trigger is spelled in capitals to show that letter case does not matter for it.
    QString document = inActivity(lap(point, QStringLiteral("MANUAL")));
    const ActivityFile activity = readTcxActivityElement(document, 100.0);
    QCOMPARE(activity.segmentCount(), 1);
    QCOMPARE(activity.segments().front().trigger, int(ActivitySegment::MANUAL));
    const auto samples = activity.allSamples();
    QCOMPARE(samples.size(), 2u);
    QCOMPARE(samples[0].geoPosition().latitude(), 46.5);
    // A position with only one coordinate is kept, with 0 for the other.
    QCOMPARE(samples[0].geoPosition().longitude(), 0.0);
    QCOMPARE(samples[0].geoPosition().bearing(), -1.0);
    QCOMPARE(samples[0].altitude(), 812.5);
    // A distance that is no number counts as 0, so the distance on track is just the start
    // distance of 100.
    QCOMPARE(samples[0].distanceTravelled(), 0.0);
    QCOMPARE(samples[0].distanceOnTrack(), 100.0);
    // "85.0" is no whole number and gives 0, because the element is there. The second trackpoint
    // has no cadence element and gives -1.
    QCOMPARE(samples[0].cadence(), 0);
    QCOMPARE(samples[0].heartRate(), 151);
    QCOMPARE(samples[0].speed(), 8.25);
    QCOMPARE(samples[0].power(), 312);
    QCOMPARE(samples[0].type(), int(ActivitySample::RIDING));
    QCOMPARE(samples[1].speed(), 0.0);
    // The element name value in lower case is not recognised, so the 99 is not read.
    QCOMPARE(samples[1].heartRate(), 0);
    // No cadence or watts: no reading of them, as a ride records it, not a reading of 0.
    QCOMPARE(samples[1].cadence(), -1);
    QCOMPARE(samples[1].power(), -1);
    QCOMPARE(samples[1].distanceOnTrack(), 112.5);
    QVERIFY(!samples[1].geoPosition().isValid());

    // A trigger other than manual is read as Location, so "Distance" changes the result from the
    // one above.
    document.replace(QStringLiteral("MANUAL"), QStringLiteral("Distance"));
    QCOMPARE(readTcxActivityElement(document, 0.0).segments().front().trigger, int(ActivitySegment::LOCATION));
}

// The bounds are inclusive: 256 for heart rate and cadence, 2048 W and 1000 m a second. A refused
// value turns into each field's own form of no reading, 0 for heart rate and speed and -1 for
// cadence and power.
void TcxFileTest::readingsBeyondAnyRiderAreNone_data()
{
    QTest::addColumn<QStringList>("written"); // heart rate, cadence, watts, speed
    QTest::addColumn<QList<double>>("read");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a rider's") << QStringList{"151", "85", "312", "8.25"} << QList<double>{151, 85, 312, 8.25} << false;
    QTest::newRow("at the bounds") << QStringList{"256", "256", "2048", "1000"} << QList<double>{256, 256, 2048, 1000}
                                   << false;
    // What no rider gives is no reading, as a missing one: a competitor's 2^31 - 1 W would
    // stand in the ranking as written.
    QTest::newRow("just beyond") << QStringList{"257", "257", "2049", "1000.5"} << QList<double>{0, -1, -1, 0} << true;
    // These fit their types exactly, so it must be the range check that stops them and not a
    // failed conversion.
    QTest::newRow("the ends of an int") << QStringList{"2147483647", "-2147483648", "2147483647", "1e308"}
                                        << QList<double>{0, -1, -1, 0} << true;
    QTest::newRow("below nothing") << QStringList{"-5", "-3", "-7", "-1"} << QList<double>{0, -1, -1, 0} << true;
}

// The extension writes speed before watts, so %4 stands ahead of %3 while the list keeps its order
// of heart rate, cadence, watts, speed.
void TcxFileTest::readingsBeyondAnyRiderAreNone()
{
    QFETCH(QStringList, written);
    QFETCH(QList<double>, read);
    QFETCH(bool, refused);
    const QString points = QStringLiteral("<Trackpoint><Time>2024-05-01T10:00:00Z</Time>"
                                          "<HeartRateBpm><Value>%1</Value></HeartRateBpm><Cadence>%2</Cadence>"
                                          "<Extensions><TPX><Speed>%4</Speed><Watts>%3</Watts></TPX></Extensions>"
                                          "</Trackpoint>")
                               .arg(written[0], written[1], written[2], written[3])
        + QStringLiteral("<Trackpoint><Time>2024-05-01T10:00:01Z</Time>"
                         "<HeartRateBpm><Value>%1</Value></HeartRateBpm></Trackpoint>")
              .arg(written[0]);
    // The second trackpoint repeats the heart rate, so a refused row has five bad readings in two
    // trackpoints, and still one warning is expected.
    const LogCapture log;
    const auto samples = readTcxActivityElement(inActivity(lap(points)), 0.0).allSamples();
    QCOMPARE(samples.size(), 2u);
    QCOMPARE(samples[0].heartRate(), int(read[0]));
    QCOMPARE(samples[0].cadence(), int(read[1]));
    QCOMPARE(samples[0].power(), int(read[2]));
    QCOMPARE(samples[0].speed(), read[3]);
    QCOMPARE(samples[1].heartRate(), int(read[0]));
    // One line for the file, however many readings it refuses.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("refused")), refused ? 1 : 0);
}

using Trackpoints = QList<QStringList>; // seconds, altitude, distance; empty: not written

// A trackpoint with an impossible height or distance is dropped whole, unlike an impossible sensor
// reading, which only loses its value. The kept column lists the places of those that remain.
void TcxFileTest::trackpointsOutOfAllReasonAreLeftOut_data()
{
    QTest::addColumn<Trackpoints>("written");
    QTest::addColumn<QList<int>>("kept"); // the trackpoints read, by their place in the file
    QTest::addColumn<bool>("refused");

    using T = Trackpoints;
    using K = QList<int>;
    QTest::newRow("a ride's") << T{{"0", "500", "0"}, {"1", "501", "8"}, {"2", "-430", "16"}} << K{0, 1, 2} << false;
    // Heights of 100000 m either way still pass, and so do 1000 m in one second and 2000 m in the
    // next two, which is exactly 1000 m a second.
    QTest::newRow("at the bounds") << T{{"0", "100000", "0"}, {"1", "-100000", "1000"}, {"3", "0", "3000"}}
                                   << K{0, 1, 2} << false;
    // Distances are checked against the last one written, not against a trackpoint without.
    QTest::newRow("trackpoints without distance or height")
        << T{{"0", "500", "1000"}, {"1", "", ""}, {"2", "", "1010"}} << K{0, 1, 2} << false;
    // All three heights lie outside the bounds though their distances are fine, and the
    // trackpoints around them stay.
    QTest::newRow("a height of a million metres")
        << T{{"0", "500", "0"}, {"1", "1000000", "8"}, {"2", "-1000000", "16"}, {"3", "1e308", "24"}, {"4", "502", "32"}}
        << K{0, 4} << true;
    // One damaged distance far ahead is left out alone, and the ride goes on behind it.
    QTest::newRow("a distance far ahead") << T{{"0", "", "0"}, {"1", "", "8"}, {"2", "", "1e9"}, {"3", "", "24"}}
                                          << K{0, 1, 3} << true;
    // 1000.5 m in the first second is just over the limit. The last distance is measured against
    // the last one kept, 0 m at second 0, and not against the refused ones, so 24 m passes.
    QTest::newRow("faster than any ground speed")
        << T{{"0", "", "0"}, {"1", "", "1000.5"}, {"2", "", "1e308"}, {"3", "", "24"}} << K{0, 3} << true;
    QTest::newRow("below nothing") << T{{"0", "", "0"}, {"1", "", "-1"}, {"2", "", "16"}} << K{0, 2} << true;
    // With no distance before it to compare, the first one has to be refused by its size alone.
    // The following ones must then not be measured against it, or both would go too.
    QTest::newRow("the first of them out of all reason")
        << T{{"0", "", "4294967296"}, {"1", "", "8"}, {"2", "", "16"}} << K{1, 2} << true;
}

void TcxFileTest::trackpointsOutOfAllReasonAreLeftOut()
{
    QFETCH(Trackpoints, written);
    QFETCH(QList<int>, kept);
    QFETCH(bool, refused);
    QString points;
    for (const QStringList& point : written) {
        QString more;
        if (!point[1].isEmpty())
            more += QStringLiteral("<AltitudeMeters>%1</AltitudeMeters>").arg(point[1]);
        if (!point[2].isEmpty())
            more += QStringLiteral("<DistanceMeters>%1</DistanceMeters>").arg(point[2]);
        // The seconds are padded to two digits to form a valid time, so the rows must stay below
        // 60.
        points += trackpoint(QStringLiteral("2024-05-01T10:00:%1Z").arg(point[0].toInt(), 2, 10, QLatin1Char('0')), more);
    }
    const LogCapture log;
    const auto samples = readTcxActivityElement(inActivity(lap(points)), 100.0).allSamples();
    QList<int> read;
    for (const ActivitySample& sample : samples) {
        // Samples are matched to the rows by time, which must count from the file's first
        // trackpoint even when that one is left out: in the last row the kept samples stand at
        // 1000 and 2000 ms, not at 0 and 1000.
        const auto place = std::find_if(written.begin(), written.end(), [&sample](const QStringList& point) {
            return point[0].toInt() * 1000 == sample.timeMs();
        });
        QVERIFY(place != written.end());
        read.append(int(place - written.begin()));
        // An empty text converts to 0, so an altitude or distance that was not written is expected
        // to read as 0.
        QCOMPARE(sample.altitude(), place->at(1).toDouble());
        QCOMPARE(sample.distanceTravelled(), place->at(2).toDouble());
        // Without a written distance the distance on track is left unchecked.
        if (!place->at(2).isEmpty())
            QCOMPARE(sample.distanceOnTrack(), place->at(2).toDouble() + 100.0);
    }
    QCOMPARE(read, kept);
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("refused")), refused ? 1 : 0);
}

void TcxFileTest::earlierDocuments()
{
    // Earlier versions wrote the cadence before the heart rate and -1 for a ride without
    // a strap: both still read, the -1 as no heart rate.
    const QString earlier = inActivity(lap(
        trackpoint(QStringLiteral("2024-05-01T10:00:00.000Z"),
                   QStringLiteral("<Cadence>91</Cadence><HeartRateBpm><Value>142</Value></HeartRateBpm>"))
        + trackpoint(QStringLiteral("2024-05-01T10:00:01.000Z"),
                     QStringLiteral("<Cadence>90</Cadence><HeartRateBpm><Value>-1</Value></HeartRateBpm>"))));
    // The reader takes a trackpoint's elements in either order, though the schema check rejects
    // this one.
    const auto samples = readTcxActivityElement(earlier, 0.0).allSamples();
    QCOMPARE(samples.size(), 2u);
    QCOMPARE(samples[0].cadence(), 91);
    QCOMPARE(samples[0].heartRate(), 142);
    QCOMPARE(samples[1].cadence(), 90);
    // Compared with a fresh sample, so the test follows whatever value a sample has when no heart
    // rate was set.
    QCOMPARE(samples[1].heartRate(), ActivitySample().heartRate());
}

// Goes through the readers that take a path: a good file, one without an activity, a missing one,
// and a folder in place of a file.
void TcxFileTest::filesOnDisk()
{
    TempEnvironment environment;
    const ActivityFile activity = movingActivity({3, 2});
    const QString document = tcxOf(activity);
    // Written as UTF-16 with its byte-order mark, whatever the declaration says.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The text still declares UTF-8 while the bytes are UTF-16, so the file can only be read by
    // its byte-order mark.
    const QString path = environment.writeFile(QStringLiteral("Rides/ride.tcx"), encoder.encode(document));

    ActivitySummary summary;
    // Everything the reader needs besides the file comes from the summary: the ride name becomes
    // the activity's name and the course name its description.
    summary.setActivityFilePath(path).setRideName(QStringLiteral("Col")).setCourseName(QStringLiteral("Full")).setStartDistance(5.0);
    const ActivityFile read = readTcxActivity(summary);
    QCOMPARE(sampleCounts(read), (std::vector<int>{3, 2}));
    QCOMPARE(read.name(), QStringLiteral("Col"));
    QCOMPARE(read.description(), QStringLiteral("Full"));

    // This reader gives the samples as one list, 3 + 2, without the laps. The first sample has
    // travelled 0 m, so it stands at the start distance of 5 m on the track.
    const velorin::importer::RideFileSamples ride = readTcxRideFile(path, 5.0);
    QCOMPARE(ride.startTime, rideStart());
    QCOMPARE(ride.samples.size(), 5u);
    QCOMPARE(ride.samples.front().distanceOnTrack(), 5.0);

    LogCapture log;
    // Well-formed XML that can be opened but holds no activity, which keeps this case apart from
    // the missing file below.
    const QString broken = environment.writeFile(QStringLiteral("Rides/broken.tcx"), "<TrainingCenterDatabase/>");
    summary.setActivityFilePath(broken);
    const ActivityFile noActivity = readTcxActivity(summary);
    QVERIFY(isEmptyActivity(noActivity));
    QCOMPARE(noActivity.name(), QStringLiteral("Col")); // named once the file could be opened

    const QString missing = environment.filePath(QStringLiteral("Rides/missing.tcx"));
    summary.setActivityFilePath(missing);
    const ActivityFile none = readTcxActivity(summary);
    QVERIFY(isEmptyActivity(none));
    // Without a file the activity is not even named, which lets a caller tell this result from one
    // of a file that opened but held nothing.
    QVERIFY(none.name().isEmpty());
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"),
                         QStringLiteral("TCX file [%1] does not exist.").arg(missing)));

    // A folder exists but cannot be opened for reading, so the warning is the one about opening
    // and not the one about a missing file.
    const QString folder = environment.filePath(QStringLiteral("Rides"));
    QVERIFY(readTcxRideFile(folder, 0.0).samples.empty());
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"),
                         QStringLiteral("Cannot open TCX file [%1] for reading.").arg(folder)));
}

QTEST_GUILESS_MAIN(TcxFileTest)
#include "tst_tcxfile.moc"
