// Riders take their TCX and FIT files to other programs. This test hands files of the
// writers to gpsbabel (the Debian package, installed by scripts/install-deps), an outside
// reader of both formats, and compares every point it reads with the ride's samples.
#include "activityfixtures.h"

#include "importer/fitfilewriter.h"
#include "importer/ridefilewriter.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using velorin::importer::FitFileWriter;
using velorin::importer::RideFileWriter;
using velorin::model::ActivitySample;
using velorin::test::hourRideWithLap;
using velorin::test::rideStart;

namespace {

// The rows of gpsbabel's unicsv output, each a map from column name to text.
struct UnicsvTable {
    // Kept in header order, because parseUnicsv() matches cells to names by position.
    QStringList columns;
    QList<QHash<QString, QString>> rows;
};

// The first line that is not blank gives the column names and every later one a row. Cells are
// split at each comma with no regard for quotes, so this suits only output whose values hold no
// commas.
UnicsvTable parseUnicsv(const QByteArray& output)
{
    UnicsvTable table;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray& line : lines) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty())
            continue;
        const QStringList cells = text.split(QLatin1Char(','));
        if (table.columns.isEmpty()) {
            table.columns = cells;
            continue;
        }
        QHash<QString, QString> row;
        // A line shorter than the header gets empty strings for its missing cells, so each row has
        // an entry for every column.
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            row.insert(table.columns.at(i), i < cells.size() ? cells.at(i).trimmed() : QString());
        table.rows.append(row);
    }
    return table;
}

QDateTime timeOf(const QHash<QString, QString>& row)
{
    const QString text = row.value(QStringLiteral("Date")) + QLatin1Char(' ') + row.value(QStringLiteral("Time"));
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd HH:mm:ss.zzz"));
    // Text such as "2024/06/01 08:00:05" has no fraction, fails the first format and is read by
    // this one.
    if (!time.isValid())
        time = QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // The parsed text names no zone and Qt takes it as local time. Setting the spec keeps the
    // clock digits and marks them as UTC, whereas toUTC() would shift them by the machine's
    // offset.
    time.setTimeSpec(Qt::UTC);
    return time;
}

} // namespace

class GpsbabelReadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsOurFiles_data();
    void readsOurFiles();

private:
    QString m_gpsbabel;
    QTemporaryDir m_dir;
};

void GpsbabelReadingTest::initTestCase()
{
    m_gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    // A failure here ends the run before any test function, so a missing gpsbabel shows as a
    // failure and not as a skipped test.
    QVERIFY2(!m_gpsbabel.isEmpty(), "gpsbabel is not installed (scripts/install-deps installs it)");
    QVERIFY(m_dir.isValid());
}

void GpsbabelReadingTest::readsOurFiles_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");

    // The first cell is gpsbabel's own name for the format. The suffix names the file and also
    // picks the writer in readsOurFiles().
    QTest::newRow("TCX") << "gtrnctr" << "tcx";
    QTest::newRow("FIT") << "garmin_fit" << "fit";
}

void GpsbabelReadingTest::readsOurFiles()
{
    QFETCH(QString, format);
    QFETCH(QString, suffix);

    // An hour with a lap at 30 minutes and five minutes without a heart-rate strap.
    const ActivityFile activity = hourRideWithLap();
    const QString path = m_dir.filePath(QStringLiteral("ride.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(suffix == QLatin1String("tcx") ? RideFileWriter::writeTcx(activity, &file)
                                           : FitFileWriter::writeFit(activity, &file));
    // Closing writes out what QFile still buffers; gpsbabel opens the file by its path and could
    // otherwise meet a cut-off one.
    file.close();

    QProcess gpsbabel;
    // "-t" asks for tracks, and "-F -" sends the table to standard output, where parseUnicsv()
    // gets it.
    gpsbabel.start(m_gpsbabel, {QStringLiteral("-t"), QStringLiteral("-i"), format, QStringLiteral("-f"), path,
                                QStringLiteral("-o"), QStringLiteral("unicsv"), QStringLiteral("-F"),
                                QStringLiteral("-")});
    QVERIFY2(gpsbabel.waitForFinished(60'000), "gpsbabel did not finish within a minute");
    const QByteArray errors = gpsbabel.readAllStandardError();
    QVERIFY2(gpsbabel.exitStatus() == QProcess::NormalExit && gpsbabel.exitCode() == 0, errors.constData());
    // A zero exit code is not enough: a mere warning about the file fails the test too.
    QVERIFY2(errors.trimmed().isEmpty(), errors.constData());

    const UnicsvTable table = parseUnicsv(gpsbabel.readAllStandardOutput());
    for (const char* column : {"Latitude", "Longitude", "Altitude", "Speed", "Heartrate", "Cadence", "Power",
                               "Date", "Time"})
        QVERIFY2(table.columns.contains(QLatin1String(column)), column);

    const std::vector<ActivitySample> samples = activity.allSamples();
    // Equal counts let the loop pair row i with sample i and keep the index in range.
    QCOMPARE(table.rows.size(), qsizetype(samples.size()));
    int withoutHeartRate = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const ActivitySample& sample = samples[i];
        const QHash<QString, QString>& row = table.rows.at(qsizetype(i));
        const QByteArray where = QByteArray("point ") + QByteArray::number(qulonglong(i));
        QVERIFY2(timeOf(row) == rideStart().addMSecs(sample.timeMs()), where);
        QVERIFY2(std::abs(row.value(QStringLiteral("Latitude")).toDouble() - sample.geoPosition().latitude()) <= 1e-6,
                 where);
        QVERIFY2(std::abs(row.value(QStringLiteral("Longitude")).toDouble() - sample.geoPosition().longitude())
                     <= 1e-6,
                 where);
        // The FIT file holds altitude in fifths of a metre; gpsbabel prints tenths.
        QVERIFY2(std::abs(row.value(QStringLiteral("Altitude")).toDouble() - sample.altitude()) <= 0.15, where);
        // Fits a value rounded to two decimals, which is off by at most 0.005; the 1e-9 absorbs
        // binary rounding at that edge.
        QVERIFY2(std::abs(row.value(QStringLiteral("Speed")).toDouble() - sample.speed()) <= 0.005 + 1e-9, where);
        // A missing reading has to be an empty cell. The text is tested because toInt() gives 0
        // for an empty cell and for a written 0 alike.
        if (sample.heartRate() < 1) {
            QVERIFY2(row.value(QStringLiteral("Heartrate")).isEmpty(), where);
            ++withoutHeartRate;
        } else {
            QVERIFY2(row.value(QStringLiteral("Heartrate")).toInt() == sample.heartRate(), where);
        }
        QVERIFY2(row.value(QStringLiteral("Cadence")).toInt() == sample.cadence(), where);
        QVERIFY2(row.value(QStringLiteral("Power")).toDouble() == sample.power(), where);
    }
    // Makes sure the branch for a missing heart rate ran, and for as many points as the fixture
    // says.
    QCOMPARE(withoutHeartRate, velorin::test::hourRideStrapOffUntil - velorin::test::hourRideStrapOffFrom);
}

QTEST_GUILESS_MAIN(GpsbabelReadingTest)
#include "tst_gpsbabelreading.moc"
