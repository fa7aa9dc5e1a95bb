#include "tests/support/hostilefiles.h"

#include "tests/importer/blockfilewriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace velorin::test::hostile {

namespace {

constexpr int millionPoints = 1'000'000;
constexpr int longText = 100'000;
constexpr float floatNan = std::numeric_limits<float>::quiet_NaN();
constexpr float floatInfinity = std::numeric_limits<float>::infinity();
constexpr float floatMax = std::numeric_limits<float>::max();

// Numbers as a file's text may write them: the edges of a double and of the integer
// types, forms that are no number at all, and 0.
const QStringList edgeNumbers{
    QStringLiteral("0"),          QStringLiteral("-0"),         QStringLiteral("-1"),
    QStringLiteral("1000000"),    QStringLiteral("-1000000"),   QStringLiteral("1000000000"),
    QStringLiteral("2147483647"), QStringLiteral("-2147483648"), QStringLiteral("4294967296"),
    QStringLiteral("9007199254740992"), QStringLiteral("1e308"), QStringLiteral("-1e308"),
    QStringLiteral("1e999"),      QStringLiteral("4.9e-324"),   QStringLiteral("NaN"),
    QStringLiteral("nan"),        QStringLiteral("inf"),        QStringLiteral("-Infinity"),
    QStringLiteral(""),           QStringLiteral("abc"),        QStringLiteral("0x10"),
    QStringLiteral("1,5"),        QStringLiteral(" 12 "),       QStringLiteral("18446744073709551616")};

// Pieces of the long texts: markup of several kinds, addresses of other schemes, path
// tricks, right-to-left and invisible characters, a character outside the basic plane.
const QStringList textPieces{
    QStringLiteral("<b>bold</b>"),
    QStringLiteral("<img src=\"file:///etc/passwd\">"),
    QStringLiteral("<a href=\"javascript:alert(1)\">link</a>"),
    QStringLiteral("<style>*{font-size:500px}</style>"),
    QStringLiteral("&amp;&lt;&#0;"),
    QStringLiteral("%1%2%n"),
    QStringLiteral("../..\\..\\"),
    QStringLiteral("data:text/html,<script>x</script>"),
    QStringLiteral("ftp://example.invalid/"),
    QString(QChar(0x202e)) + QStringLiteral("txet"),
    QString(QChar(0x200b)) + QString(QChar(0xfeff)),
    QStringLiteral("\t\r\n"),
    QStringLiteral("Ü\u0308\u0308\u0308"),
    QString::fromUcs4(U"\U0001F6B2"),
    QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
};

// The values of one run, picked in a fixed order so a seed repeats its files.
class Picker {
public:
    explicit Picker(quint32 seed) : m_random(seed) {}

    template <typename T>
    T pick(std::initializer_list<T> values)
    {
        return *(values.begin() + m_random.bounded(int(values.size())));
    }
    QString pick(const QStringList& values) { return values.at(m_random.bounded(int(values.size()))); }
    int below(int bound) { return int(m_random.bounded(bound)); }

    QString number() { return pick(edgeNumbers); }
    QString altitude()
    {
        return pick({QStringLiteral("1000000"), QStringLiteral("-1000000"), QStringLiteral("NaN"),
                     QStringLiteral("1e308"), QStringLiteral("-430"), QStringLiteral("inf"), QStringLiteral("0")});
    }
    QString length()
    {
        return pick({QStringLiteral("0"), QStringLiteral("1000000000"), QStringLiteral("-1"), QStringLiteral("NaN"),
                     QStringLiteral("1e308"), QStringLiteral("4294967296")});
    }
    float binaryAltitudeSlope()
    {
        return pick({100.0f, -100.0f, 1.0e6f, -1.0e6f, floatNan, floatInfinity, -floatInfinity, floatMax, 0.0f});
    }
    float binaryLength() { return pick({0.0f, 1.0e9f, -1.0f, floatNan, floatInfinity, floatMax, 1.0e-45f}); }
    qint32 count()
    {
        return pick({qint32(0), qint32(-1), std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(),
                     qint32(0x10000)});
    }

    // A text of the given length built from the pieces, in the seed's order.
    QString text(int length)
    {
        QString text;
        text.reserve(length + 64);
        while (text.size() < length)
            text += pick(textPieces);
        text.truncate(length);
        // A cut through a surrogate pair would leave half a character.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
        return text;
    }

private:
    QRandomGenerator m_random;
};

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The folder's file, written whole; its path is added to the list.
class Files {
public:
    explicit Files(const QString& folder) : m_folder(folder) { QDir().mkpath(folder); }

    QString path(const QString& name) const { return QDir(m_folder).filePath(name); }

    void write(const QString& name, const QByteArray& bytes)
    {
        const QString filePath = path(name);
        QDir().mkpath(QFileInfo(filePath).absolutePath());
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
            m_written.append(filePath);
        else
            qWarning("hostile files: cannot write %s: %s", qPrintable(filePath), qPrintable(file.errorString()));
    }
    void write(const QString& name, const QString& text) { write(name, text.toUtf8()); }

    // A file written piece by piece: the pieces of a million points need not all be held.
    template <typename Pieces>
    void writeInPieces(const QString& name, Pieces pieces)
    {
        const QString filePath = path(name);
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning("hostile files: cannot write %s: %s", qPrintable(filePath), qPrintable(file.errorString()));
            return;
        }
        bool ok = true;
        pieces([&file, &ok](const QByteArray& piece) { ok = ok && file.write(piece) == piece.size(); });
        if (ok)
            m_written.append(filePath);
        else
            qWarning("hostile files: cannot write %s: %s", qPrintable(filePath), qPrintable(file.errorString()));
    }

    const QStringList& written() const { return m_written; }

private:
    QString m_folder;
    QStringList m_written;
};

// A video no player decodes: the header of a container, then nothing.
QByteArray placeholderVideo(const QString& name)
{
    return name.endsWith(QLatin1String(".avi")) ? QByteArray("RIFF\x04\x00\x00\x00" "AVI ", 12)
                                                : QByteArray("\x00\x00\x00\x08" "ftyp", 8);
}

// ---- RLV routes: the RLV file, its slope program, its video and its command list ----

struct RlvRoute {
    QString stem;
    std::vector<std::pair<float, float>> program; // length, slope
    std::vector<std::pair<quint32, float>> frames;
};

// Frames that make a route of the program's length mappable: a metre a frame.
std::vector<std::pair<quint32, float>> plainFrames()
{
    return {{0, 1.0f}, {1000, 1.0f}, {2000, 1.0f}};
}

void writeRlvRoute(Files& files, const RlvRoute& route, const QByteArray& rlv, const QByteArray& pgmf)
{
    files.write(route.stem + QStringLiteral(".rlv"), rlv);
    files.write(route.stem + QStringLiteral(".pgmf"), pgmf);
    files.write(route.stem + QStringLiteral(".avi"), placeholderVideo(QStringLiteral(".avi")));
}

QByteArray plainRlv(const RlvRoute& route)
{
    return BlockFileWriter::rlv()
        .rlvGeneral(route.stem + QStringLiteral(".avi"), 25.0f)
        .rlvFrames(route.frames)
        .bytes();
}

QByteArray plainPgmf(const RlvRoute& route)
{
    return BlockFileWriter::pgmf().pgmfProgram(route.program).bytes();
}

// Climbs and drops of a million metres, stretches of 0 and 10^9 m, and the seed's values
// in between.
void writeRlvHeights(Files& files, Picker& picker)
{
    RlvRoute route{QStringLiteral("Hostile Rlv Heights"), {}, plainFrames()};
    route.program = {{1.0e6f, 100.0f}, {2.0e6f, -100.0f}, {0.0f, 5.0f}, {1.0e9f, 0.001f}, {1.0e6f, 100.0f}};
    for (int i = 0; i < 20; ++i)
        route.program.emplace_back(picker.pick({1.0e9f, 1.0e6f, 0.0f, 100.0f}), picker.binaryAltitudeSlope());
    writeRlvRoute(files, route, plainRlv(route), plainPgmf(route));
}

// Lengths and slopes that are no numbers or infinite, among plain ones.
void writeRlvNotANumber(Files& files, Picker& picker)
{
    RlvRoute route{QStringLiteral("Hostile Rlv Not A Number"), {}, plainFrames()};
    route.program = {{100.0f, 2.0f}, {floatNan, 1.0f}, {100.0f, floatNan}, {floatInfinity, 1.0f},
                     {100.0f, -floatInfinity}, {-floatInfinity, 0.0f}, {100.0f, 3.0f}};
    for (int i = 0; i < 10; ++i)
        route.program.emplace_back(picker.binaryLength(), picker.binaryAltitudeSlope());
    route.frames = {{0, 1.0f}, {1000, floatNan}, {2000, floatInfinity}, {3000, 1.0f}};
    writeRlvRoute(files, route, plainRlv(route), plainPgmf(route));
}

// A million program records and a million frame records.
void writeRlvMillion(Files& files, Picker& picker)
{
    RlvRoute route{QStringLiteral("Hostile Rlv Million"), {}, {}};
    route.program.reserve(millionPoints);
    route.frames.reserve(millionPoints);
    const float length = picker.pick({1.0f, 0.5f, 1000.0f});
    for (int i = 0; i < millionPoints; ++i) {
        route.program.emplace_back(length, float((i % 41) - 20));
        route.frames.emplace_back(quint32(i) * 10u, 0.1f);
    }
    writeRlvRoute(files, route, plainRlv(route), plainPgmf(route));
}

// Counts that the data cannot hold or that overflow 32 bits once multiplied by the record
// size, and blocks of unknown kinds that ask to be skipped that way.
void writeRlvCounts(Files& files, Picker& picker)
{
    RlvRoute route{QStringLiteral("Hostile Rlv Counts"), {{100.0f, 1.0f}, {100.0f, -1.0f}}, plainFrames()};
    QByteArray program;
    for (const auto& [length, slope] : route.program) {
        BlockFileWriter::appendFloat(program, length);
        BlockFileWriter::appendFloat(program, slope);
        BlockFileWriter::appendInt32(program, 0);
    }
    const QByteArray pgmf = BlockFileWriter::pgmf()
                                .block(3000, 0x10000, 0x10001, QByteArray())
                                .block(1020, std::numeric_limits<qint32>::max(), 12, program)
                                .declaredBlockCount(picker.pick({std::numeric_limits<qint32>::max(), qint32(-1), 2}))
                                .bytes();
    QByteArray frames;
    for (const auto& [frame, metresPerFrame] : route.frames) {
        BlockFileWriter::appendUInt32(frames, frame);
        BlockFileWriter::appendFloat(frames, metresPerFrame);
    }
    const QByteArray rlv = BlockFileWriter::rlv()
                               .rlvGeneral(route.stem + QStringLiteral(".avi"), 25.0f, picker.count())
                               .block(2020, picker.count(), 8, frames)
                               .block(5000, 65536, 65537, QByteArray(16, '\x7f'))
                               .block(2030, std::numeric_limits<qint32>::max(), 8, QByteArray(8, '\0'))
                               .declaredBlockCount(std::numeric_limits<qint32>::max())
                               .bytes();
    writeRlvRoute(files, route, rlv, pgmf);

    // The same route with a block list that claims more blocks than a 32-bit count holds.
    RlvRoute wrapped{QStringLiteral("Hostile Rlv Wrapped Count"), route.program, route.frames};
    writeRlvRoute(files, wrapped,
                  BlockFileWriter::rlv()
                      .rlvGeneral(wrapped.stem + QStringLiteral(".avi"), 25.0f)
                      .rlvFrames(wrapped.frames)
                      .declaredBlockCount(std::numeric_limits<qint32>::min())
                      .bytes(),
                  BlockFileWriter::pgmf().pgmfProgram(wrapped.program).declaredBlockCount(-2).bytes());
}

// A route of no length: one program record, and a video whose frames cover no metre.
void writeRlvZero(Files& files, Picker& picker)
{
    RlvRoute route{QStringLiteral("Hostile Rlv Zero"), {{picker.pick({0.0f, 100.0f}), 0.0f}},
                   {{0, 0.0f}, {100, 0.0f}, {200, 0.0f}}};
    writeRlvRoute(files, route, plainRlv(route), plainPgmf(route));
    RlvRoute lengths{QStringLiteral("Hostile Rlv Zero Lengths"), {{0.0f, 5.0f}, {0.0f, -5.0f}, {0.0f, 0.0f}},
                     plainFrames()};
    writeRlvRoute(files, lengths, plainRlv(lengths), plainPgmf(lengths));
}

// Texts at their edges: segment names of control characters, a video name that climbs out
// of its folder, command lines of 100,000 characters, info boxes at the ends of their
// frame numbers and segments that end before they start or are no numbers.
void writeRlvTexts(Files& files, Picker& picker)
{
    RlvRoute route{QStringLiteral("Hostile Rlv Texts"), {{500.0f, 2.0f}, {500.0f, -2.0f}, {500.0f, 0.0f}},
                   plainFrames()};
    QString controls;
    for (char16_t unit = 1; unit < 34; ++unit)
        controls += QChar(unit);
    std::vector<BlockFileWriter::Segment> segments{
        {0.0f, 1000.0f, controls},
        {floatNan, 500.0f, picker.text(33)},
        {900.0f, 100.0f, QStringLiteral("..\\..\\..\\Windows")},
        {-floatInfinity, floatInfinity, QString()},
        {-1.0e9f, 1.0e9f, picker.text(33)},
    };
    const QByteArray rlv = BlockFileWriter::rlv()
                               .rlvGeneral(QStringLiteral("..\\..\\..\\") + route.stem + QStringLiteral(".avi"), floatNan)
                               .rlvFrames(route.frames)
                               .rlvInfoBoxes({std::numeric_limits<qint32>::min(), -1, 0, 500,
                                              std::numeric_limits<qint32>::max(), 1500})
                               .rlvSegments(segments)
                               .bytes();
    writeRlvRoute(files, route, rlv, plainPgmf(route));

    QString commands;
    commands += QStringLiteral("TEXT(\"") + picker.text(longText) + QStringLiteral("\")\n");
    commands += QStringLiteral("TEXT(\"<img src=\"../../../../etc/passwd\">\")\n");
    commands += QStringLiteral("TEXT(\"<img src=\"") + picker.text(longText) + QStringLiteral("\n");
    commands += QStringLiteral("TEXT(\")\n");
    commands += QStringLiteral("TEXT(\"") + controls + QStringLiteral("\")\n");
    for (int i = 0; i < 5000; ++i)
        commands += QStringLiteral("TEXT(\"%1\")\n").arg(picker.text(20));
    files.write(route.stem + QStringLiteral("/EN/CmdList.txt"), commands);
    files.write(route.stem + QStringLiteral("/Img/placeholder.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

// ---- GPX tracks and their videos ----

QByteArray gpxStart()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<gpx version=\"1.1\" creator=\"hostile\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                             "<trk><name>hostile</name><trkseg>\n");
}

QByteArray gpxEnd()
{
    return QByteArrayLiteral("</trkseg></trk>\n</gpx>\n");
}

QString gpxTime(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(Qt::ISODateWithMs);
}

QString gpxPoint(const QString& latitude, const QString& longitude, const QString& elevation, const QString& time,
                 const QString& speed = QString())
{
    QString point = QStringLiteral("<trkpt lat=\"%1\" lon=\"%2\">").arg(escaped(latitude), escaped(longitude));
    if (!elevation.isNull())
        point += QStringLiteral("<ele>%1</ele>").arg(escaped(elevation));
    if (!time.isNull())
        point += QStringLiteral("<time>%1</time>").arg(escaped(time));
    if (!speed.isNull())
        point += QStringLiteral("<extensions><speed>%1</speed></extensions>").arg(escaped(speed));
    return point + QStringLiteral("</trkpt>\n");
}

void writeGpx(Files& files, const QString& stem, const QString& points, const QString& extra = QString())
{
    files.write(stem + QStringLiteral(".gpx"), gpxStart() + points.toUtf8() + gpxEnd() + extra.toUtf8());
    files.write(stem + QStringLiteral(".mp4"), placeholderVideo(QStringLiteral(".mp4")));
}

constexpr qint64 gpxStartTime = 1'600'000'000'000;

// A climb to a million metres and a drop to a million below, a point a second.
void writeGpxHeights(Files& files, Picker& picker)
{
    QString points;
    const QStringList heights{QStringLiteral("100"), QStringLiteral("1000000"), QStringLiteral("-1000000"),
                              QStringLiteral("99999"), QStringLiteral("-99999"), QStringLiteral("-430")};
    for (int i = 0; i < 60; ++i) {
        const QString elevation = i < heights.size() ? heights.at(i) : picker.altitude();
        points += gpxPoint(QString::number(46.0 + i * 0.0001, 'f', 6), QStringLiteral("7.0"), elevation,
                           gpxTime(gpxStartTime + i * 1000));
    }
    writeGpx(files, QStringLiteral("Hostile Gpx Heights"), points);
}

// Every field of a point as a number that is none, or beyond its range.
void writeGpxNotANumber(Files& files, Picker& picker)
{
    QString points;
    for (int i = 0; i < 40; ++i) {
        points += gpxPoint(i % 4 == 0 ? picker.number() : QString::number(46.0 + i * 0.0001, 'f', 6),
                           i % 4 == 1 ? picker.number() : QStringLiteral("7.0"), picker.number(),
                           i % 4 == 2 ? picker.pick({QStringLiteral("NaN"), QStringLiteral("0000-00-00T00:00:00Z"),
                                                      QStringLiteral("9999-12-31T23:59:59.999Z"),
                                                      QStringLiteral("1970-01-01T00:00:00Z"), QString()})
                                      : gpxTime(gpxStartTime + i * 1000),
                           picker.number());
    }
    writeGpx(files, QStringLiteral("Hostile Gpx Not A Number"), points);
}

// A million points. Without times and heights they stay small on disk; the reader still
// builds a route of them, which then has no video times to be mapped by.
void writeGpxMillion(Files& files, Picker& picker)
{
    const QString stem = QStringLiteral("Hostile Gpx Million");
    const int columns = picker.pick({1000, 100000});
    files.writeInPieces(stem + QStringLiteral(".gpx"), [columns](const auto& write) {
        write(gpxStart());
        QByteArray piece;
        for (int i = 0; i < millionPoints; ++i) {
            piece += "<trkpt lat=\"" + QByteArray::number(45.0 + (i % columns) * 1e-5, 'f', 5) + "\" lon=\""
                + QByteArray::number(7.0 + (i / columns) * 1e-3, 'f', 3) + "\"/>\n";
            if (piece.size() > (1 << 20)) {
                write(piece);
                piece.clear();
            }
        }
        write(piece + gpxEnd());
    });
    files.write(stem + QStringLiteral(".mp4"), placeholderVideo(QStringLiteral(".mp4")));
}

// Points from one side of the globe to the other, so the track runs 10^9 m in a day, and
// ground speeds at the ends of a double.
void writeGpxFar(Files& files, Picker& picker)
{
    QString points;
    for (int i = 0; i < 50; ++i) {
        points += gpxPoint(i % 2 == 0 ? QStringLiteral("89.9") : QStringLiteral("-89.9"),
                           i % 2 == 0 ? QStringLiteral("0") : QStringLiteral("180"), QStringLiteral("100"),
                           gpxTime(gpxStartTime + i * 1000),
                           picker.pick({QStringLiteral("1e308"), QStringLiteral("999"), QStringLiteral("-5"),
                                        QStringLiteral("20000000")}));
    }
    writeGpx(files, QStringLiteral("Hostile Gpx Far"), points);
}

// A track that never moves: every point the same, or one point only.
void writeGpxZero(Files& files, Picker& picker)
{
    QString points;
    const int count = picker.pick({1, 2, 100});
    for (int i = 0; i < count; ++i)
        points += gpxPoint(QStringLiteral("46.0"), QStringLiteral("7.0"), QStringLiteral("500"),
                           gpxTime(gpxStartTime + i * 1000));
    writeGpx(files, QStringLiteral("Hostile Gpx Zero"), points);
}

// Road surfaces that start nowhere, roll with a resistance of 1e308 and have no speed.
void writeGpxSurfaces(Files& files, Picker& picker)
{
    QString points;
    for (int i = 0; i < 30; ++i)
        points += gpxPoint(QString::number(46.0 + i * 0.0002, 'f', 6), QStringLiteral("7.0"), QStringLiteral("500"),
                           gpxTime(gpxStartTime + i * 1000));
    QString surfaces = QStringLiteral("<vlnx>");
    for (int i = 0; i < 2000; ++i) {
        surfaces += QStringLiteral("<surface name=\"%1\" start=\"%2\" crr=\"%3\" max_speed=\"%4\"/>")
                        .arg(escaped(i % 500 == 0 ? picker.text(1000) : picker.pick({QStringLiteral("gravel"),
                                                                                      QStringLiteral("ASPHALT"),
                                                                                      QString()})),
                             picker.number(), picker.number(), picker.number());
    }
    surfaces += QStringLiteral("</vlnx>");
    const QString stem = QStringLiteral("Hostile Gpx Surfaces");
    files.write(stem + QStringLiteral(".gpx"),
                gpxStart() + points.toUtf8() + QByteArrayLiteral("</trkseg></trk>\n") + surfaces.toUtf8()
                    + QByteArrayLiteral("\n</gpx>\n"));
    files.write(stem + QStringLiteral(".mp4"), placeholderVideo(QStringLiteral(".mp4")));
}

// A name as long as a file system lets a file have, for every place that shows or stores it.
void writeGpxLongName(Files& files, Picker& picker)
{
    QString points;
    for (int i = 0; i < 10; ++i)
        points += gpxPoint(QString::number(46.0 + i * 0.0002, 'f', 6), QStringLiteral("7.0"),
                           QString::number(picker.below(3000)), gpxTime(gpxStartTime + i * 1000));
    writeGpx(files, QStringLiteral("Hostile Gpx ") + QString(200, QLatin1Char('W')), points);
}

// Bytes that are no XML at all where a track should be.
void writeGpxBroken(Files& files, Picker& picker)
{
    QByteArray bytes = gpxStart();
    bytes += gpxPoint(QStringLiteral("46"), QStringLiteral("7"), QStringLiteral("1"), gpxTime(gpxStartTime)).toUtf8();
    bytes += QByteArray("<trkpt lat=\"46\x01\x02\" lon=\"7\"><ele>\x00\x1f", 31);
    bytes += picker.text(1000).toUtf8();
    files.write(QStringLiteral("Hostile Gpx Broken.gpx"), bytes);
    files.write(QStringLiteral("Hostile Gpx Broken.mp4"), placeholderVideo(QStringLiteral(".mp4")));
}

// ---- TCX activities, as a competitor's ride is loaded from ----

QByteArray tcxStart(const QString& id)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TrainingCenterDatabase "
                          "xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">\n"
                          "<Activities><Activity Sport=\"Biking\"><Id>%1</Id>\n")
        .arg(escaped(id))
        .toUtf8();
}

QByteArray tcxEnd()
{
    return QByteArrayLiteral("</Activity></Activities></TrainingCenterDatabase>\n");
}

QString tcxPoint(Picker& picker, const QString& time, bool hostile)
{
    const auto value = [&picker, hostile](const QString& plain) { return hostile ? picker.number() : plain; };
    return QStringLiteral("<Trackpoint><Time>%1</Time><Position><LatitudeDegrees>%2</LatitudeDegrees>"
                          "<LongitudeDegrees>%3</LongitudeDegrees></Position><AltitudeMeters>%4</AltitudeMeters>"
                          "<DistanceMeters>%5</DistanceMeters><HeartRateBpm><Value>%6</Value></HeartRateBpm>"
                          "<Cadence>%7</Cadence><Extensions><TPX><Speed>%8</Speed><Watts>%9</Watts></TPX>"
                          "</Extensions></Trackpoint>\n")
        .arg(escaped(time), escaped(value(QStringLiteral("46.1"))), escaped(value(QStringLiteral("7.1"))),
             escaped(hostile ? picker.altitude() : QStringLiteral("500")),
             escaped(hostile ? picker.length() : QStringLiteral("100")), escaped(value(QStringLiteral("140"))),
             escaped(value(QStringLiteral("90"))), escaped(value(QStringLiteral("8.5"))),
             escaped(value(QStringLiteral("200"))));
}

// Every value of a trackpoint at its edges.
void writeTcxValues(Files& files, Picker& picker)
{
    QByteArray bytes = tcxStart(QStringLiteral("2020-09-13T12:26:40Z"));
    bytes += "<Lap StartTime=\"2020-09-13T12:26:40Z\"><TriggerMethod>Manual</TriggerMethod><Track>\n";
    for (int i = 0; i < 200; ++i)
        bytes += tcxPoint(picker, gpxTime(gpxStartTime + i * 1000), i > 0).toUtf8();
    bytes += "</Track></Lap>\n" + tcxEnd();
    files.write(QStringLiteral("Hostile Tcx Values.tcx"), bytes);
}

// Times at the ends of the calendar, backwards, repeated and no times at all.
void writeTcxTimes(Files& files, Picker& picker)
{
    QByteArray bytes = tcxStart(picker.pick({QStringLiteral("0001-01-01T00:00:00Z"), QStringLiteral("NaN"),
                                             QStringLiteral("9999-12-31T23:59:59Z")}));
    bytes += "<Lap><Track>\n";
    const QStringList times{QStringLiteral("2020-09-13T12:26:40Z"), QStringLiteral("0001-01-01T00:00:00Z"),
                            QStringLiteral("9999-12-31T23:59:59.999Z"), QStringLiteral("2020-09-13T12:26:40Z"),
                            QStringLiteral("1970-01-01T00:00:00Z"), QStringLiteral("2020-02-30T25:61:61Z"),
                            QString(), QStringLiteral("-292275055-05-16T16:47:04Z")};
    for (int i = 0; i < 100; ++i)
        bytes += tcxPoint(picker, i < times.size() ? times.at(i) : picker.pick(times), false).toUtf8();
    bytes += "</Track></Lap>\n" + tcxEnd();
    files.write(QStringLiteral("Hostile Tcx Times.tcx"), bytes);
}

// A hundred thousand trackpoints, a lap each for the first ten thousand.
void writeTcxMany(Files& files, Picker& picker)
{
    files.writeInPieces(QStringLiteral("Hostile Tcx Many.tcx"), [&picker](const auto& write) {
        write(tcxStart(QStringLiteral("2020-09-13T12:26:40Z")));
        QByteArray piece;
        for (int i = 0; i < 100'000; ++i) {
            if (i <= 10'000)
                piece += i == 0 ? "<Lap><Track>\n" : "</Track></Lap>\n<Lap><Track>\n";
            piece += "<Trackpoint><Time>" + gpxTime(gpxStartTime + qint64(i) * 1000).toLatin1() + "</Time><DistanceMeters>"
                + QByteArray::number(i * picker.below(20)) + "</DistanceMeters></Trackpoint>\n";
            if (piece.size() > (1 << 20)) {
                write(piece);
                piece.clear();
            }
        }
        write(piece + "</Track></Lap>\n" + tcxEnd());
    });
}

// ---- The XML route formats ----

// A Virtual Training route whose every number is at an edge, with a text of 100,000
// characters among its informations.
void writeVirtualTraining(Files& files, Picker& picker, const QString& stem, int altitudes)
{
    const QString video = stem + QStringLiteral(".mp4");
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ride>\n<name>%1</name>\n"
                                 "<video-file-path>%2</video-file-path>\n<framerate>%3</framerate>\n<altitudes>\n")
                      .arg(escaped(picker.text(picker.pick({0, 300, longText}))), escaped(video),
                           escaped(picker.pick({QStringLiteral("25"), QStringLiteral("1e308"), QStringLiteral("0"),
                                                QStringLiteral("-1"), QStringLiteral("NaN"),
                                                QStringLiteral("4.9e-324")})));
    const QStringList edges{QStringLiteral("0"), QStringLiteral("1000000"), QStringLiteral("-1000000"),
                            QStringLiteral("1000000000"), QStringLiteral("NaN")};
    for (int i = 0; i < altitudes; ++i) {
        const QString distance = i < 5 ? QString::number(i * 100) : i % 97 == 0 ? picker.length()
                                                                                   : QString::number(i * 100);
        const QString height = i < edges.size() ? edges.at(i) : i % 89 == 0 ? picker.altitude()
                                                                             : QString::number(i % 500);
        xml += QStringLiteral("<altitude distance=\"%1\" height=\"%2\"/>\n").arg(escaped(distance), escaped(height));
    }
    xml += QStringLiteral("<altitude distance=\"1000000000\" height=\"1000000\"/>\n</altitudes>\n<segments>\n");
    for (int i = 0; i < 20; ++i)
        xml += QStringLiteral("<segment name=\"%1\" start=\"%2\" end=\"%3\"/>\n")
                   .arg(escaped(picker.text(40)), escaped(picker.number()), escaped(picker.number()));
    xml += QStringLiteral("</segments>\n<mappings>\n<mapping frame=\"0\" distance=\"0\"/>\n");
    const QStringList frames{QStringLiteral("4294967295"), QStringLiteral("4294967296"),
                             QStringLiteral("9007199254740992"), QStringLiteral("-1"), QStringLiteral("1e308"),
                             QStringLiteral("2500")};
    for (int i = 0; i < 30; ++i)
        xml += QStringLiteral("<mapping frame=\"%1\" distance=\"%2\"/>\n")
                   .arg(escaped(i < frames.size() ? frames.at(i) : picker.number()), escaped(picker.length()));
    xml += QStringLiteral("<mapping frame=\"5000\" distance=\"5000\"/>\n</mappings>\n<informations>\n");
    xml += QStringLiteral("<information distance=\"%1\" en=\"%2\"/>\n")
               .arg(escaped(picker.number()), escaped(picker.text(longText)));
    for (int i = 0; i < 20; ++i)
        xml += QStringLiteral("<information distance=\"%1\" en=\"%2\"/>\n")
                   .arg(escaped(picker.number()), escaped(picker.text(60)));
    xml += QStringLiteral("</informations>\n<positions>\n");
    for (int i = 0; i < 20; ++i)
        xml += QStringLiteral("<position distance=\"%1\" lat=\"%2\" lon=\"%3\"/>\n")
                   .arg(escaped(picker.number()), escaped(picker.number()), escaped(picker.number()));
    xml += QStringLiteral("</positions>\n</ride>\n");
    files.write(stem + QStringLiteral(".xml"), xml);
    files.write(video, placeholderVideo(video));
}

// An XML course whose points lie a million metres up or down, 10^9 m along, off the globe,
// and whose video times are at the ends of a double.
void writeXmlCourse(Files& files, Picker& picker)
{
    const QString stem = QStringLiteral("Hostile Course Values");
    const QString video = stem + QStringLiteral(".mp4");
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RouvyCourse>\n<Info><Name>%1</Name>"
                                 "</Info>\n<Description>%2</Description>\n<Video>%3</Video>\n<AltitudePoints>\n")
                      .arg(escaped(picker.text(200)), escaped(picker.text(longText)), escaped(video));
    const QStringList altitudes{QStringLiteral("100"), QStringLiteral("1000000"), QStringLiteral("-1000000"),
                                QStringLiteral("NaN"), QStringLiteral("1e308")};
    for (int i = 0; i < 200; ++i) {
        xml += QStringLiteral("<AltitudePoint Distance=\"%1\" Alt=\"%2\" Lat=\"%3\" Lng=\"%4\"/>\n")
                   .arg(escaped(i == 199 ? QStringLiteral("1000000000") : i % 50 == 49 ? picker.length()
                                                                                         : QString::number(i * 10)),
                        escaped(i < altitudes.size() ? altitudes.at(i) : i % 7 == 0 ? picker.altitude()
                                                                                    : QString::number(i)),
                        escaped(i % 11 == 0 ? picker.number() : QStringLiteral("45.1")),
                        escaped(i % 13 == 0 ? picker.number() : QStringLiteral("6.1")));
    }
    xml += QStringLiteral("</AltitudePoints>\n<VideoPoints>\n");
    const QStringList times{QStringLiteral("0"), QStringLiteral("1e308"), QStringLiteral("-1"), QStringLiteral("NaN"),
                            QStringLiteral("4294967296"), QStringLiteral("100")};
    for (int i = 0; i < 40; ++i)
        xml += QStringLiteral("<VideoPoint Distance=\"%1\" VideoTime=\"%2\"/>\n")
                   .arg(escaped(i % 3 == 0 ? picker.length() : QString::number(i * 50)),
                        escaped(i < times.size() ? times.at(i) : picker.number()));
    xml += QStringLiteral("</VideoPoints>\n</RouvyCourse>\n");
    files.write(stem + QStringLiteral(".xml"), xml);
    files.write(video, placeholderVideo(video));
}

// ---- Workouts ----

QString zwoStart(Picker& picker, const QString& name)
{
    QString zwo = QStringLiteral("<workout_file>\n<author>%1</author>\n<name>%2</name>\n<description>%3</description>\n"
                                 "<sportType>bike</sportType>\n<tags>\n")
                      .arg(escaped(picker.text(200)), escaped(name), escaped(picker.text(longText)));
    for (int i = 0; i < 200; ++i)
        zwo += QStringLiteral("<tag name=\"%1\"/>\n").arg(escaped(picker.text(i == 0 ? 10'000 : 12)));
    return zwo + QStringLiteral("</tags>\n<workout>\n");
}

// Every attribute of every kind of interval at its edges, with text events of 100,000
// characters at offsets beyond any ride.
void writeZwoValues(Files& files, Picker& picker)
{
    QString zwo = zwoStart(picker, picker.text(picker.pick({0, 80, longText})));
    const QStringList kinds{QStringLiteral("SteadyState"), QStringLiteral("Warmup"), QStringLiteral("Cooldown"),
                            QStringLiteral("Ramp"), QStringLiteral("FreeRide")};
    for (int i = 0; i < 100; ++i) {
        const QString kind = picker.pick(kinds);
        zwo += QStringLiteral("<%1 Duration=\"%2\" Power=\"%3\" PowerLow=\"%4\" PowerHigh=\"%5\" Cadence=\"%6\">")
                   .arg(kind, escaped(picker.number()), escaped(picker.number()), escaped(picker.number()),
                        escaped(picker.number()), escaped(picker.number()));
        zwo += QStringLiteral("<textevent timeoffset=\"%1\" message=\"%2\"/>")
                   .arg(escaped(picker.number()), escaped(picker.text(i == 0 ? longText : 30)));
        zwo += QStringLiteral("</%1>\n").arg(kind);
    }
    // Plain intervals after them, so the file still holds a workout to ride.
    zwo += QStringLiteral("<SteadyState Duration=\"600\" Power=\"0.75\"/>\n<SteadyState Duration=\"1000000000\" "
                          "Power=\"1e308\"/>\n<SteadyState Duration=\"60\" Power=\"-1\"/>\n");
    zwo += QStringLiteral("<IntervalsT Repeat=\"%1\" OnDuration=\"%2\" OffDuration=\"%3\" OnPower=\"%4\" "
                          "OffPower=\"%5\" Cadence=\"%6\" CadenceResting=\"%7\"/>\n")
               .arg(escaped(picker.number()), escaped(picker.number()), escaped(picker.number()),
                    escaped(picker.number()), escaped(picker.number()), escaped(picker.number()),
                    escaped(picker.number()));
    zwo += QStringLiteral("</workout>\n</workout_file>\n");
    files.write(QStringLiteral("hostile-values.zwo"), zwo);
}

// Repeats of 2^31 - 1, 2^32 and a million times, nested, which would ask for more intervals
// than any memory holds.
void writeZwoRepeats(Files& files, Picker& picker)
{
    QString zwo = zwoStart(picker, QStringLiteral("Hostile Repeats"));
    zwo += QStringLiteral("<Repeat repetitions=\"%1\"><Repeat repetitions=\"1000000\"><SteadyState Duration=\"1\" "
                          "Power=\"0.5\"/><SteadyState Duration=\"1\" Power=\"1\"/></Repeat></Repeat>\n")
               .arg(picker.pick({QStringLiteral("2147483647"), QStringLiteral("4294967296"),
                                 QStringLiteral("1000000")}));
    zwo += QStringLiteral("<IntervalsT Repeat=\"2147483647\" OnDuration=\"30\" OffDuration=\"30\" OnPower=\"1.2\" "
                          "OffPower=\"0.5\"/>\n<IntervalsT Repeat=\"1000000\" OnDuration=\"1000000000\" "
                          "OffDuration=\"1000000000\" OnPower=\"1\" OffPower=\"1\"/>\n");
    zwo += QStringLiteral("</workout>\n</workout_file>\n");
    files.write(QStringLiteral("hostile-repeats.zwo"), zwo);
}

// Repeats nested ten thousand deep.
void writeZwoNesting(Files& files, Picker& picker)
{
    const int depth = 10'000;
    QString zwo = zwoStart(picker, QStringLiteral("Hostile Nesting"));
    for (int i = 0; i < depth; ++i)
        zwo += QStringLiteral("<Repeat repetitions=\"2\">");
    zwo += QStringLiteral("<SteadyState Duration=\"1\" Power=\"0.5\"/>");
    for (int i = 0; i < depth; ++i)
        zwo += QStringLiteral("</Repeat>");
    zwo += QStringLiteral("\n</workout>\n</workout_file>\n");
    files.write(QStringLiteral("hostile-nesting.zwo"), zwo);
}

// A workout cut off in the middle of an attribute, with control characters in it.
void writeZwoBroken(Files& files, Picker& picker)
{
    QByteArray bytes = zwoStart(picker, QStringLiteral("Hostile Broken")).toUtf8();
    bytes += "<SteadyState Duration=\"300\" Power=\"0.6\"/>\n<SteadyState Duration=\"3";
    bytes += QByteArray("\x00\x01\x02\x1b[2J", 7);
    files.write(QStringLiteral("hostile-broken.zwo"), bytes);
}

QString ergHeader(const QString& units, const QString& ftp, const QString& name, const QString& description)
{
    return QStringLiteral("[COURSE HEADER]\nVERSION = 2\nUNITS = ENGLISH\nDESCRIPTION = %1\nFILE NAME = %2\n"
                          "FTP = %3\n%4\n[END COURSE HEADER]\n")
        .arg(description, name, ftp, units);
}

// A million data lines: half a million intervals.
void writeErgMillion(Files& files, Picker& picker)
{
    const QString ftp = picker.pick({QStringLiteral("250"), QStringLiteral("0")});
    files.writeInPieces(QStringLiteral("hostile-million.erg"), [&ftp](const auto& write) {
        write(ergHeader(QStringLiteral("MINUTES WATTS"), ftp, QStringLiteral("Hostile Million"),
                        QStringLiteral("A million points"))
                  .toUtf8()
              + "[COURSE DATA]\n");
        QByteArray piece;
        for (int i = 0; i < millionPoints; ++i) {
            piece += QByteArray::number(i / 2 * 0.01, 'f', 2) + ' ' + QByteArray::number(100 + i % 300) + '\n';
            if (piece.size() > (1 << 20)) {
                write(piece);
                piece.clear();
            }
        }
        write(piece + "[END COURSE DATA]\n");
    });
}

// Minutes and watts at their edges, an FTP that is none, and texts that run for ever.
void writeErgValues(Files& files, Picker& picker)
{
    QString erg = ergHeader(QStringLiteral("MINUTES WATTS"),
                            picker.pick({QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("4294967296"),
                                         QStringLiteral("NaN"), QStringLiteral("2147483647")}),
                            QStringLiteral("..\\..\\") + picker.text(300), picker.text(longText));
    erg += QStringLiteral("[COURSE DATA]\n0 100\n10 100\n");
    for (int i = 0; i < 100; ++i)
        erg += QStringLiteral("%1 %2\n").arg(picker.number(), picker.number());
    erg += QStringLiteral("1e308 1e308\n-1e308 -1\n1000000000 250\n") + picker.text(longText)
        + QStringLiteral("\n[END COURSE DATA]\n[COURSE TEXT]\n");
    for (int i = 0; i < 50; ++i)
        erg += QStringLiteral("%1\t%2\t%3\n").arg(picker.number(), picker.text(i == 0 ? longText : 40), picker.number());
    erg += QStringLiteral("[END COURSE TEXT]\n");
    files.write(QStringLiteral("hostile-values.erg"), erg);
}

// Shares of the FTP at their edges, and a header with no end.
void writeMrc(Files& files, Picker& picker)
{
    QString mrc = ergHeader(QStringLiteral("MINUTES PERCENT"), picker.number(), QStringLiteral("Hostile Percent"),
                            picker.text(200));
    mrc += QStringLiteral("[COURSE DATA]\n");
    for (int i = 0; i < 200; ++i)
        mrc += QStringLiteral("%1\t%2\n").arg(i % 5 == 0 ? picker.number() : QString::number(i * 0.5),
                                             i % 3 == 0 ? picker.number() : QString::number(50 + i % 70));
    mrc += QStringLiteral("[END COURSE DATA]\n");
    files.write(QStringLiteral("hostile-values.mrc"), mrc);
    files.write(QStringLiteral("hostile-unended.mrc"),
                QStringLiteral("[COURSE HEADER]\nMINUTES PERCENT\n[COURSE DATA]\n0 50\n") + picker.text(longText));
}

} // namespace

QStringList writeRouteFiles(const QString& folder, quint32 seed)
{
    Files files(folder);
    Picker picker(seed);
    writeRlvHeights(files, picker);
    writeRlvNotANumber(files, picker);
    writeRlvMillion(files, picker);
    writeRlvCounts(files, picker);
    writeRlvZero(files, picker);
    writeRlvTexts(files, picker);
    writeGpxHeights(files, picker);
    writeGpxNotANumber(files, picker);
    writeGpxMillion(files, picker);
    writeGpxFar(files, picker);
    writeGpxZero(files, picker);
    writeGpxSurfaces(files, picker);
    writeGpxLongName(files, picker);
    writeGpxBroken(files, picker);
    writeTcxValues(files, picker);
    writeTcxTimes(files, picker);
    writeTcxMany(files, picker);
    writeVirtualTraining(files, picker, QStringLiteral("Hostile Vt Values"), 300);
    writeVirtualTraining(files, picker, QStringLiteral("Hostile Vt Many"), 100'000);
    writeXmlCourse(files, picker);
    return files.written();
}

QStringList writeWorkoutFiles(const QString& folder, quint32 seed)
{
    Files files(folder);
    Picker picker(seed);
    writeZwoValues(files, picker);
    writeZwoRepeats(files, picker);
    writeZwoNesting(files, picker);
    writeZwoBroken(files, picker);
    writeErgMillion(files, picker);
    writeErgValues(files, picker);
    writeMrc(files, picker);
    return files.written();
}

} // namespace velorin::test::hostile
