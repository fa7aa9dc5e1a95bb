/*
 * Feeds small course files, built as bytes in memory, to the ERG/MRC reader and compares the
 * workout that comes back with the expected one. Most tests are driven by tables: Qt Test calls
 * the function with the _data suffix first, then runs its partner once for each row. The usual
 * path is from a header and data text through course() and read() into the reader, while
 * dataLines() calls the line parser directly. The last two tests also capture the log, so what
 * they check depends on warnings as well as on the result.
 */
#include "core/refusedvalues.h"
#include "importer/ergmrcworkoutreader.h"
#include "tests/importer/workoutfixtures.h"
#include "tests/support/logcapture.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

using namespace velorin::importer;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::model::WorkoutMessage;
using velorin::test::describeIntervals;
using velorin::test::LogCapture;

namespace {

// Copies the bytes because QBuffer needs a modifiable array, which must outlive the buffer; both
// live until the reader returns.
Workout read(const QByteArray& file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(bytes.size() / 2); // the reader starts from the top wherever the device stands
    return readErgMrcWorkout(buffer);
}

// Each non-empty part must end in a newline, or the closing bracket line would be glued to its
// last line and the section would not end. An empty text leaves the whole text section out.
QByteArray course(const QByteArray& header, const QByteArray& data, const QByteArray& text = {})
{
    QByteArray file = "[COURSE HEADER]\n" + header + "[END COURSE HEADER]\n[COURSE DATA]\n" + data + "[END COURSE DATA]\n";
    if (!text.isEmpty())
        file += "[COURSE TEXT]\n" + text + "[END COURSE TEXT]\n";
    return file;
}

// Two pairs of points, minutes then target: 0 to 5 at 100 and 5 to 10 at 200, so two intervals of
// 300 s. The repeated minute 5 is what makes the jump.
const QByteArray stepData = "0 100\n5 100\n5 200\n10 200\n";

} // namespace

// Qt Test finds the tests through the private slots, so a test declared elsewhere in the class
// would not run.
class ErgMrcWorkoutReaderTest : public QObject {
    Q_OBJECT

private slots:
    void intervals_data();
    void intervals();
    void names_data();
    void names();
    void sections_data();
    void sections();
    void dataLines();
    void courseTextsBecomeMessages();
    void byteOrderMarksAndLongLines();
    void longCoursesAreBounded_data();
    void longCoursesAreBounded();
    void whatNoRiderRidesIsHeld_data();
    void whatNoRiderRidesIsHeld();
};

void ErgMrcWorkoutReaderTest::intervals_data()
{
    // Column names and types must match the QFETCH calls in intervals(), and each row streams its
    // values in this order.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Interval>>("expected");

    using L = QList<Interval>;
    QTest::newRow("watts without ftp are absolute")
        << course("VERSION = 2\nUNITS = ENGLISH\nMINUTES WATTS\n", stepData)
        << L{Interval::steadyPower(300, 100, 0, 0), Interval::steadyPower(300, 200, 0, 0)};
    // With a usable FTP, watts turn into shares of it: 100 / 200 gives 0.5 and 200 / 200 gives
    // 1.0. The third argument is 1 for such shares and 0 for plain watts.
    QTest::newRow("watts with ftp are relative")
        << course("FTP = 200\nMINUTES WATTS\n", stepData)
        << L{Interval::steadyPower(300, 0.5, 1, 0), Interval::steadyPower(300, 1.0, 1, 0)};
    QTest::newRow("ftp without blanks") << course("FTP=200\nMINUTES WATTS\n", stepData)
                                        << L{Interval::steadyPower(300, 0.5, 1, 0), Interval::steadyPower(300, 1.0, 1, 0)};
    // A number with a fraction does not count as an FTP, so the targets stay in watts just as if
    // the line were absent.
    QTest::newRow("fractional ftp keeps watts")
        << course("FTP = 250.5\nMINUTES WATTS\n", stepData)
        << L{Interval::steadyPower(300, 100, 0, 0), Interval::steadyPower(300, 200, 0, 0)};
    QTest::newRow("ftp of words keeps watts")
        << course("FTP = abc\nMINUTES WATTS\n", stepData)
        << L{Interval::steadyPower(300, 100, 0, 0), Interval::steadyPower(300, 200, 0, 0)};
    QTest::newRow("ftp of zero keeps watts")
        << course("FTP = 0\nMINUTES WATTS\n", stepData)
        << L{Interval::steadyPower(300, 100, 0, 0), Interval::steadyPower(300, 200, 0, 0)};
    // Percent is divided by 100, and a pair whose two targets differ becomes a ramp: 50 and 75
    // give 0.5 to 0.75 over 600 s.
    QTest::newRow("percent ramp") << course("MINUTES PERCENT\n", "0 50\n10 75\n")
                                  << L{Interval::ramp(600, 0.5, 0.75, 1, 0)};
    QTest::newRow("unit line also a key line") << course("MINUTES = WATTS\n", "0 100\n1 100\n")
                                               << L{Interval::steadyPower(60, 100, 0, 0)};
    // Without a recognised unit line the numbers have no meaning, so even good data gives no
    // interval.
    QTest::newRow("no unit line") << course("FTP = 200\n", stepData) << L{};
    QTest::newRow("unit line in lower case") << course("minutes watts\n", stepData) << L{};
    // Points are taken two at a time, not as a running line. The third point has no partner and is
    // dropped, so there is no ramp from 50 to 80.
    QTest::newRow("three points give one interval") << course("MINUTES PERCENT\n", "0 50\n1 50\n2 80\n")
                                                    << L{Interval::steadyPower(60, 0.5, 1, 0)};
    QTest::newRow("one point gives none") << course("MINUTES PERCENT\n", "0 50\n") << L{};
    QTest::newRow("two zeros are steady") << course("MINUTES WATTS\n", "0 0\n1 0\n")
                                          << L{Interval::steadyPower(60, 0, 0, 0)};
    // The smallest difference from zero must still make a ramp, which guards against a tolerance
    // that treats a tiny value as equal to zero.
    QTest::newRow("zero and a hair is a ramp") << course("MINUTES WATTS\n", "0 0\n1 0.000001\n")
                                               << L{Interval::ramp(60, 0, 0.000001, 0, 0)};
    // 0.01 minutes is 0.6 s, which is cut to 0. The interval is kept with no length rather than
    // dropped.
    QTest::newRow("short pair truncated to zero seconds") << course("MINUTES WATTS\n", "0.25 100\n0.26 100\n")
                                                          << L{Interval::steadyPower(0, 100, 0, 0)};
    // The first pair runs from minute 5 back to 0 and is dropped whole. The next pair is still
    // read from its own first point, so pairing does not slip.
    QTest::newRow("backwards pair left out")
        << course("MINUTES WATTS\n", "5 100\n0 100\n0 150\n1 150\n") << L{Interval::steadyPower(60, 150, 0, 0)};
    QTest::newRow("no header section") << QByteArray("[COURSE DATA]\n0 100\n1 100\n[END COURSE DATA]\n") << L{};
    // The length is given because the data begins with a zero byte, where a plain string
    // constructor would stop.
    QTest::newRow("not a course at all") << QByteArray("\x00\x01\xff binary", 10) << L{};
    QTest::newRow("empty file") << QByteArray() << L{};
}

void ErgMrcWorkoutReaderTest::intervals()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Interval>, expected);

    const Workout workout = read(file);
    QCOMPARE(workout.intervals(), expected);
    QCOMPARE(workout.isEmpty(), expected.isEmpty());
    QVERIFY(!workout.isLibraryWorkout());
    for (const Interval& interval : workout.intervals()) {
        QCOMPARE(interval.cadence(), 0);
        QVERIFY(interval.messages().isEmpty());
    }
}

void ErgMrcWorkoutReaderTest::names_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // The name is what follows the last slash or backslash, up to the first dot after it.
    QTest::newRow("windows path") << QByteArray("FILE NAME = C:\\Workouts\\Sweet spot.erg\nDESCRIPTION = SST\n")
                                  << "Sweet spot" << "SST";
    QTest::newRow("first dot ends the name") << QByteArray("FILE NAME = Tempo.final test\n") << "Tempo" << "";
    QTest::newRow("unix path") << QByteArray("FILE NAME = /home/r/vo2.mrc\n") << "vo2" << "";
    QTest::newRow("description stands in") << QByteArray("DESCRIPTION = Over-unders\n") << "Over-unders"
                                           << "Over-unders";
    // The second line holds two equals signs and is skipped, so the earlier description survives.
    // With no file name, it also serves as the name.
    QTest::newRow("two equals signs are no key line")
        << QByteArray("DESCRIPTION = easy\nDESCRIPTION = 2x20 = hard\n") << "easy" << "easy";
    QTest::newRow("later key wins, keys are case-sensitive")
        << QByteArray("FILE NAME = a.erg\nFILE NAME = b.erg\nfile name = c.erg\n") << "b" << "";
}

void ErgMrcWorkoutReaderTest::names()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // The unit line is added here so that every row yields a real workout, and each header row
    // must therefore end in a newline.
    const Workout workout = read(course(header + "MINUTES WATTS\n", stepData));
    QCOMPARE(workout.name(), name);
    QCOMPARE(workout.description(), description);
    QVERIFY(workout.author().isEmpty());
    QVERIFY(workout.tags().empty());
}

void ErgMrcWorkoutReaderTest::sections_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<int>("messages");

    QTest::newRow("usual order") << course("MINUTES WATTS\n", stepData, "1\tGo\t10\n") << qint64(600) << 1;
    // Sections are found by their name, not their place, so units that come last still apply to
    // data that came first.
    QTest::newRow("reverse order")
        << QByteArray("[COURSE TEXT]\n1\tGo\t10\n[END COURSE TEXT]\n[COURSE DATA]\n" + stepData
                      + "[END COURSE DATA]\n[COURSE HEADER]\nMINUTES WATTS\n[END COURSE HEADER]\n")
        << qint64(600) << 1;
    QTest::newRow("crlf and blanks around brackets")
        << QByteArray("  [COURSE HEADER]  \r\nMINUTES WATTS\r\n[END COURSE HEADER]\r\n\t[COURSE DATA]\r\n0 100\r\n1 100\r\n"
                      "[END COURSE DATA]\r\n")
        << qint64(60) << 0;
    QTest::newRow("lower-case section name does not open")
        << QByteArray("[COURSE HEADER]\nMINUTES WATTS\n[END COURSE HEADER]\n[course data]\n0 100\n1 100\n[END course data]\n")
        << qint64(0) << 0;
    QTest::newRow("blanks inside brackets do not open")
        << QByteArray("[COURSE HEADER]\nMINUTES WATTS\n[END COURSE HEADER]\n[ COURSE DATA ]\n0 100\n1 100\n")
        << qint64(0) << 0;
    // The second data section would last 540 s; a result of 60 shows that it neither replaces the
    // first nor adds to it.
    QTest::newRow("first of two sections counts")
        << QByteArray("[COURSE HEADER]\nMINUTES WATTS\n[END COURSE HEADER]\n[COURSE DATA]\n0 100\n1 100\n"
                      "[END COURSE DATA]\n[COURSE DATA]\n0 100\n9 100\n[END COURSE DATA]\n")
        << qint64(60) << 0;
    // The open data section swallows the text section. Its bracket lines are not numbers and drop
    // out, leaving the pairs 0 to 1 and 1 to 3, so 60 + 120 = 180 s and no message.
    QTest::newRow("data without end takes the following lines")
        << QByteArray("[COURSE HEADER]\nMINUTES WATTS\n[END COURSE HEADER]\n[COURSE DATA]\n0 100\n1 100\n"
                      "[COURSE TEXT]\n1 200\n3 200\n[END COURSE TEXT]\n")
        << qint64(180) << 0;
    QTest::newRow("lines outside sections ignored")
        << QByteArray("2 100\n4 100\n[COURSE HEADER]\nMINUTES WATTS\n[END COURSE HEADER]\n5 5\n6 5\n") << qint64(0) << 0;
}

void ErgMrcWorkoutReaderTest::sections()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, duration);
    QFETCH(int, messages);

    const Workout workout = read(file);
    QCOMPARE(workout.duration(), duration);
    QCOMPARE(workout.messages().size(), messages);
}

void ErgMrcWorkoutReaderTest::dataLines()
{
    // Only the first two fields count, and a run of tabs separates like a single blank. A decimal
    // comma, a missing field, a word, nan or inf drops the line. The points keep file order, so 4
    // may follow 10, and a negative target passes here.
    const QList<ErgMrcPoint> points = readErgMrcData(
        {"0.5 100 extra words", "0,5 100", "1", "", "x 100", "1 y", "2\t\t150", "1e1 2.5E2", "3 nan", "inf 100", "4 -20"});
    const QList<ErgMrcPoint> expected{{0.5, 100}, {2, 150}, {10, 250}, {4, -20}};
    QCOMPARE(points, expected);
}

void ErgMrcWorkoutReaderTest::courseTextsBecomeMessages()
{
    // Fields are parted by tabs: minute, text, seconds. Runs of tabs count as one, but the two
    // blanks inside a text stay.
    const Workout workout = read(course("MINUTES WATTS\n", "0 100\n30 100\n",
                                        "10\tHello\t5\n"
                                        "12\tStay  seated\t\t7.9\textra\n"
                                        "two fields\tonly\n"
                                        "x\tnot a time\t5\n"
                                        "2\tEarly, listed late\t300\n"
                                        "13\tLong one\t600\n"
                                        "14\tLast\t-5\n"));
    // Messages are sorted by start. Seconds are cut to whole ones, 7.9 to 7, and a negative length
    // becomes 0. The 600 s text from 780 keeps only 60 s, ending at 840 where the next begins,
    // while the 300 s text from 120 ends well before 600 and stays whole.
    const QList<WorkoutMessage> expected{{120, 300, "Early, listed late"},
                                         {600, 5, "Hello"},
                                         {720, 7, "Stay  seated"},
                                         {780, 60, "Long one"},
                                         {840, 0, "Last"}};
    QCOMPARE(workout.messages(), expected);
    QCOMPARE(workout.duration(), qint64(1800));
}

void ErgMrcWorkoutReaderTest::byteOrderMarksAndLongLines()
{
    const QByteArray utf8 = course("DESCRIPTION = Übung\nMINUTES PERCENT\n", "0 50\n1 50\n");
    // A mark left in place would sit before the first bracket, so the header would not open and
    // the name would be empty.
    QCOMPARE(read("\xef\xbb\xbf" + utf8).name(), QString::fromUtf8("Übung"));

    QString text = QString::fromUtf8(utf8);
    QByteArray utf16("\xff\xfe");
    // The length is counted in bytes, two for each unit, and must be passed because plain letters
    // in UTF-16 contain zero bytes. The units come in the machine's own order, which fits the FF
    // FE mark on little-endian machines.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const Workout fromUtf16 = read(utf16);
    QCOMPARE(fromUtf16.name(), QString::fromUtf8("Übung"));
    QCOMPARE(fromUtf16.duration(), qint64(60));

    // A line beyond 1024 characters goes on as the next line.
    const QByteArray longLine = QByteArray(1024 - 4, ' ') + "0 50" + "1 50";
    // The blanks and "0 50" fill exactly 1024 characters, so "1 50" becomes a second point and
    // makes a pair. Unsplit, the line would read as the single point "0 501" and give no interval.
    const Workout cut = read(course("MINUTES PERCENT\n", longLine + "\n"));
    QCOMPARE(cut.intervals(), (QList<Interval>{Interval::steadyPower(60, 0.5, 1, 0)}));
}

void ErgMrcWorkoutReaderTest::longCoursesAreBounded_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("texts");
    QTest::addColumn<bool>("cut");
    const int most = int(velorin::model::maximumWorkoutIntervals);
    QTest::newRow("as many as a workout holds") << most << most << false;
    // Each of the next two rows passes the limit in one list only, so intervals and texts are
    // shown to be bounded separately.
    QTest::newRow("more intervals") << most + 1 << 1 << true;
    QTest::newRow("more texts") << 1 << most + 1 << true;
}

void ErgMrcWorkoutReaderTest::longCoursesAreBounded()
{
    QFETCH(int, pairs);
    QFETCH(int, texts);
    QFETCH(bool, cut);
    // Pairs of a sixteenth of a minute (3 s, cut to whole seconds), so that as many as a
    // workout holds still fit the longest ride.
    QByteArray data;
    // Sixteenths are exact in four decimals, so no rounding creeps in. The second pair runs from
    // 3.75 s to 7.5 s; expecting 3 s for it means that the difference is cut, not the two ends,
    // which would give 7 - 3 = 4.
    for (int i = 0; i < pairs; ++i)
        data += QByteArray::number(i / 16.0, 'f', 4) + " 100\n" + QByteArray::number((i + 1) / 16.0, 'f', 4) + " 100\n";
    QByteArray text;
    // One text a minute puts nearly all of them past the end of the ride, and they must still be
    // kept up to the limit.
    for (int i = 0; i < texts; ++i)
        text += QByteArray::number(i) + "\tGo\t10\n";
    // Has to exist before the read, as the warning is logged while reading.
    const LogCapture log;
    const Workout workout = read(course("MINUTES WATTS\n", data, text));
    const qsizetype most = velorin::model::maximumWorkoutIntervals;
    QCOMPARE(workout.intervals().size(), std::min<qsizetype>(pairs, most));
    QCOMPARE(workout.messages().size(), std::min<qsizetype>(texts, most));
    QCOMPARE(workout.duration(), std::min<qint64>(pairs, most) * 3);
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.util"), QStringLiteral("beyond the limit")), cut ? 1 : 0);
}

void ErgMrcWorkoutReaderTest::whatNoRiderRidesIsHeld_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("refused");

    using S = QStringList;
    QTest::newRow("watts of a sprint, at the highest a rider gives")
        << course("MINUTES WATTS\n", "0 2048\n0.5 2048\n") << S{"steady 30s 2048W"} << false;
    // 1e308 is still finite, so the line is read and the target then held at 2048 W. The -100 is
    // held at 0, which makes the second pair a ramp from 0 to 50.
    QTest::newRow("watts beyond any rider")
        << course("MINUTES WATTS\n", "0 1e308\n0.5 1e308\n0.5 -100\n1 50\n") << S{"steady 30s 2048W", "ramp 30s 0-50W"}
        << true;
    // 350 percent is 3.5 and passes unchanged; only the second pair is held at the highest share,
    // 81.92.
    QTest::newRow("percent beyond any rider")
        << course("MINUTES PERCENT\n", "0 350\n1 350\n1 1e300\n2 1e300\n") << S{"steady 60s 3.5", "steady 60s 81.92"}
        << true;
    // Watts of the file's own FTP become shares of it: an FTP of 1 W makes 2000 W a share of 2000.
    QTest::newRow("watts of an FTP no rider has")
        << course("FTP = 1\nMINUTES WATTS\n", "0 2000\n1 2000\n") << S{"steady 60s 81.92"} << true;
    // 48 hours, the longest ride, and a minute more.
    QTest::newRow("a course longer than any ride ends before it")
        << course("MINUTES WATTS\n", "0 100\n2880 100\n2880 200\n2881 200\n") << S{"steady 172800s 100W"} << true;
}

void ErgMrcWorkoutReaderTest::whatNoRiderRidesIsHeld()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QFETCH(bool, refused);
    // This state is shared by the whole process, so it is cleared for each row; otherwise an
    // earlier refusal could affect the count checked below.
    velorin::util::detail::resetRefusedOnce();
    LogCapture logs;
    QCOMPARE(describeIntervals(read(file)), expected);
    // One warning is expected for a file however many of its values were held, as in the row with
    // 1e308 twice and -100.
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.util"), QStringLiteral("Refused workout")),
             refused ? 1 : 0);
}

// Runs the tests with a core application, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ErgMrcWorkoutReaderTest)
#include "tst_ergmrcworkoutreader.moc"
