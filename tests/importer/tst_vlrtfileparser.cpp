/*
 * Seals hand-made control file bodies under a random key and checks each stage that opens them
 * again: the envelope, the header and body layout, the scaled points and surface sections, and the
 * finished route or track. The key is made once in initTestCase and shared by the tests, which
 * build their own parsers from it. Failures are checked through the returned value and through the
 * exact warnings, caught by a LogCapture that has to exist before the call under test. Fixtures
 * are built from integer fields, so expected values follow from the file's units.
 */
#include "importer/vlrtfileparser.h"

#include "buildsettings.h"
#include "tests/importer/controlfilebody.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QTest>

#include <sodium.h>

#include <cmath>

using velorin::importer::ControlFileBody;
using velorin::importer::VlrtFileParser;
using velorin::model::RoadSurface;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

namespace {

// The logging category the expected warnings must carry; a message logged under another one does
// not match.
const QString importer = QStringLiteral("velorinox.importer");

// Every test run seals its fixtures under a key of its own.
QByteArray generatedKey()
{
    // A negative result means failure; 1 means already initialised, which is fine here. The call
    // has to come before the random bytes are drawn, and the empty key returned on failure is
    // caught by the length check in initTestCase.
    if (sodium_init() < 0)
        return {};
    // The array can stay uninitialised because the next call overwrites every byte of it.
    QByteArray key(VlrtFileParser::keyLength, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    return key;
}

using Point = velorin::test::ControlFilePoint;
using Section = velorin::test::ControlFileSection;

// What the bytes the reader passes over hold.
constexpr char unread = '\xEE';

// The defaults give a header that is accepted, so a test names only the field it wants wrong. The
// counts are written as given, with no points or sections behind them, which lets a test claim
// more than the file holds.
QByteArray header(quint32 points, quint32 sections, quint8 version = 1, quint32 magic = VlrtFileParser::magic)
{
    return velorin::test::controlFileHeader(points, sections, unread, version, magic);
}

// A body takes 20 bytes of header and 12 for each point and section, so 2 points and 1 section
// make 56.
QByteArray body(const QList<Point>& points, const QList<Section>& sections = {})
{
    return velorin::test::controlFileBody(points, sections, unread);
}

// A straight road heading north, about 11 m between points.
QList<Point> northboundTrack(int count)
{
    QList<Point> points;
    // Units are 1e-7 degree and centimetres: the track starts at 45.5 degrees north, 6 degrees
    // east and 100 m, and each point lies 0.0001 degree further north and 10 cm higher.
    for (int i = 0; i < count; ++i)
        points.append({455000000 + i * 1000, 60000000, 10000 + i * 10});
    return points;
}

// The URL appears word for word in the warnings the failure tests expect, so the two must change
// together.
RideInformation webRideInformation(int bikeKind = 0)
{
    RideInformation information(QStringLiteral("https://cdn.invalid/vlrt/Stelvio.vlrt"), QStringLiteral("Stelvio"),
                                QString(), RideTypeWeb);
    // The section rows use 0 for a road bike, 1 for a mountain bike and 2 for a gravel bike. The
    // kind decides the default rolling resistance of a surface.
    information.bikeKind = bikeKind;
    return information;
}

// The frame rate matters to the route test: with one track point a second, every step of the track
// covers 30 frames.
std::vector<VideoInformation> thirtyFpsVideo()
{
    return {VideoInformation::fromUrlRateAndSize(QUrl(QStringLiteral("https://cdn.invalid/Stelvio.mp4")), 30.0,
                                                 1000)};
}

} // namespace

// If initTestCase fails, Qt Test runs none of the other slots, so they can rely on a key of full
// length.
class VlrtFileParserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sealAndOpenRoundTrip_data();
    void sealAndOpenRoundTrip();
    void everyFlippedBitIsRejected();
    void shortEnvelopes_data();
    void shortEnvelopes();
    void otherKeyCannotOpen();
    void parserWithoutKeyAnswersNothing();
    void parserOfThisBuildUsesItsKeySetting();
    void keyFromHex_data();
    void keyFromHex();

    void bodySize_data();
    void bodySize();
    void rejectsBadHeader_data();
    void rejectsBadHeader();
    void decodesSignedScaledPoints();
    void sectionFieldsAndDefaults_data();
    void sectionFieldsAndDefaults();

    void controlFileBuildsRoute();
    void controlFileFailures_data();
    void controlFileFailures();
    void rehydratesPositionsWithBearings();
    void rehydrationFailures_data();
    void rehydrationFailures();
    void localControlFileFindsItsVideo();
    void localControlFileFailures();

private:
    // Written once in initTestCase and only read after that; a test that needs a different key
    // changes a copy.
    QByteArray m_key;
};

void VlrtFileParserTest::initTestCase()
{
    m_key = generatedKey();
    // This also catches a failed sodium_init, which leaves the key empty.
    QCOMPARE(m_key.size(), VlrtFileParser::keyLength);
    VlrtFileParser parser(m_key, {}, {});
    QVERIFY(parser.isReady());
}

void VlrtFileParserTest::sealAndOpenRoundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("json") << QByteArray(R"({"rides":[{"id":1,"name":"Stelvio"}]})");
    QTest::newRow("control file body") << body(northboundTrack(500), {{0, 7, 0, 0}});
}

void VlrtFileParserTest::sealAndOpenRoundTrip()
{
    QFETCH(QByteArray, plain);
    VlrtFileParser parser(m_key, {}, {});
    const QByteArray first = parser.encrypt(plain);
    const QByteArray second = parser.encrypt(plain);
    // An envelope adds 40 bytes to the plain text, a nonce of 24 and an authenticator of 16, so an
    // empty text still gives a full envelope.
    QCOMPARE(first.size(), plain.size() + VlrtFileParser::minimumEnvelopeLength);
    QVERIFY2(first != second, "every envelope has a fresh nonce");
    QCOMPARE(parser.decrypt(first), plain);
    QCOMPARE(parser.decrypt(second), plain);
    // Another parser of the same key opens it too: nothing but the key is shared.
    QCOMPARE(VlrtFileParser(m_key, {}, {}).decrypt(first), plain);
}

void VlrtFileParserTest::everyFlippedBitIsRejected()
{
    VlrtFileParser parser(m_key, {}, {});
    // One point makes a body of 32 bytes and an envelope of 72, so the loop tries 576 bits and
    // reaches the nonce, the authenticator and the encrypted bytes.
    const QByteArray envelope = parser.encrypt(body(northboundTrack(1)));
    const int bits = int(envelope.size()) * 8;

    LogCapture log;
    int opened = 0;
    for (int bit = 0; bit < bits; ++bit) {
        // Each round starts from the intact envelope. Changes that piled up would test many
        // altered bits at once and not each one alone.
        QByteArray altered = envelope;
        // Bit 13, for example, is bit 5 of byte 1. The operator works on int, hence the cast back
        // to char.
        altered[bit / 8] = char(altered[bit / 8] ^ (1 << (bit % 8)));
        if (!parser.decrypt(altered).isEmpty())
            ++opened;
    }
    QCOMPARE(opened, 0);
    // One warning per altered envelope shows that each one got as far as the authenticator check
    // and was refused there.
    QCOMPARE(log.count(QtWarningMsg, importer,
                       QStringLiteral("vlrt: crypto_secretbox_open_easy failed -- key mismatch or file tampered")),
             bits);
}

void VlrtFileParserTest::shortEnvelopes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    const QString tooShort = QStringLiteral("vlrt: cipher too short (%1 bytes, need >= 40)");
    const QString tampered = QStringLiteral("vlrt: crypto_secretbox_open_easy failed -- key mismatch or file tampered");
    QTest::newRow("nothing") << 0 << tooShort.arg(0);
    QTest::newRow("nonce only") << 24 << tooShort.arg(24);
    QTest::newRow("one short of the minimum") << 39 << tooShort.arg(39);
    // From 40 bytes on the length check passes, so the refusal has to come from the authenticator,
    // with the other message.
    QTest::newRow("authenticator cut") << 40 << tampered;
    QTest::newRow("last byte cut") << 40 + 19 << tampered;
}

void VlrtFileParserTest::shortEnvelopes()
{
    QFETCH(int, length);
    QFETCH(QString, message);
    VlrtFileParser parser(m_key, {}, {});
    const QByteArray envelope = parser.encrypt(QByteArray(20, 'a'));   // 60 bytes
    LogCapture log;
    QVERIFY(parser.decrypt(envelope.left(length)).isEmpty());
    // Exactly one warning is expected: an envelope that is too short must be turned away before it
    // is opened, or a second message would follow.
    const auto warnings = log.matching(QtWarningMsg, importer, QStringLiteral("vlrt: "));
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().message, message);
}

void VlrtFileParserTest::otherKeyCannotOpen()
{
    const QByteArray envelope = VlrtFileParser(m_key, {}, {}).encrypt("secret");
    // The parser gets a key of the right length that differs in one bit of its last byte, so it is
    // ready and fails only when it opens the envelope.
    QByteArray otherKey = m_key;
    otherKey[31] = char(otherKey[31] ^ 0x01);
    LogCapture log;
    QVERIFY(VlrtFileParser(otherKey, {}, {}).decrypt(envelope).isEmpty());
    QVERIFY(log.contains(QtWarningMsg, importer, QStringLiteral("key mismatch or file tampered")));
}

void VlrtFileParserTest::parserWithoutKeyAnswersNothing()
{
    const QByteArray envelope = VlrtFileParser(m_key, {}, {}).encrypt(body(northboundTrack(3)));
    // A key one byte short is not padded or cut to fit; the parser is just not ready. The envelope
    // comes from a parser with the full key, so it is not the cause of the empty answers.
    VlrtFileParser parser(m_key.left(31), {}, {});
    QVERIFY(!parser.isReady());
    // Capturing starts after the parser is built, so only the four calls below have to be silent.
    LogCapture log;
    QVERIFY(parser.encrypt("anything").isEmpty());
    QVERIFY(parser.decrypt(envelope).isEmpty());
    QVERIFY(!parser.parseControlFile(webRideInformation(), envelope, thirtyFpsVideo()).isValid());
    QVERIFY(!parser.rehydrate(envelope, webRideInformation()));
    QCOMPARE(log.entries().size(), 0);
}

void VlrtFileParserTest::parserOfThisBuildUsesItsKeySetting()
{
    // Test builds normally carry no key; a build with one must be able to seal and open.
    const bool configured = velorin::importer::controlFileKeyFromHex(velorin::build::controlFileKey).has_value();
    // Without a key argument the parser takes the key of the build settings. If there is none,
    // sealing gives an empty array and opening that gives an empty array again, which is the
    // second outcome compared below.
    VlrtFileParser parser({}, {});
    QCOMPARE(parser.isReady(), configured);
    QCOMPARE(parser.decrypt(parser.encrypt("round trip")), configured ? QByteArray("round trip") : QByteArray());
}

void VlrtFileParserTest::keyFromHex_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    // 32 digits twice make 64, the text of a 32-byte key.
    const QByteArray hex = QByteArray("00112233445566778899aabbccddeeff").repeated(2);
    QTest::newRow("64 digits") << hex << true;
    QTest::newRow("upper case") << hex.toUpper() << true;
    // Blanks at either end are trimmed before the digits are counted, so a key read with its line
    // break still works.
    QTest::newRow("blanks around") << " " + hex + "\n" << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("63 digits") << hex.left(63) << false;
    QTest::newRow("65 digits") << hex + "0" << false;
    // QByteArray::fromHex skips characters that are no hex digits, so such text would become a
    // shorter key if the digits were not checked first.
    QTest::newRow("not hex") << "zz" + hex.mid(2) << false;
    // The blank takes the place of a digit, so the text still has 64 characters and its length
    // alone would not give it away.
    QTest::newRow("blank inside") << hex.left(30) + " " + hex.mid(31) << false;
}

void VlrtFileParserTest::keyFromHex()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    const auto key = velorin::importer::controlFileKeyFromHex(text);
    QCOMPARE(key.has_value(), accepted);
    if (accepted)
        QCOMPARE(*key, QByteArray::fromHex(text.trimmed()));
}

void VlrtFileParserTest::bodySize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    const QByteArray twoAndOne = body(northboundTrack(2), {{0, 0, 0, 0}});
    QTest::newRow("2 points, 1 section, 56 bytes") << twoAndOne << true << QString();
    QTest::newRow("55 bytes") << twoAndOne.chopped(1) << false
                              << "vlrt: body size mismatch -- got 55 bytes, need 56 (points=2, sections=1)";
    QTest::newRow("57 bytes") << twoAndOne + '\0' << false
                              << "vlrt: body size mismatch -- got 57 bytes, need 56 (points=2, sections=1)";
    // A body with no points is a valid body. It is parseControlFile and rehydrate that refuse it,
    // because they need a track.
    QTest::newRow("header alone") << header(0, 0) << true << QString();
    // Fewer than 20 bytes hold no complete header to take counts from, so the body is refused
    // without a size mismatch being reported.
    QTest::newRow("header cut short") << header(0, 0).left(19) << false << QString();
    QTest::newRow("empty") << QByteArray() << false << QString();
    // 12 x (2^32 - 1) x 2 + 20 does not fit in 32 bits; summed narrower it would wrap.
    QTest::newRow("counts at the 32-bit limit")
        << header(0xFFFFFFFFu, 0xFFFFFFFFu) << false
        << "vlrt: body size mismatch -- got 20 bytes, need 103079215100 (points=4294967295, sections=4294967295)";
}

void VlrtFileParserTest::bodySize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    LogCapture log;
    QCOMPARE(VlrtFileParser::parseBody(bytes, webRideInformation()).has_value(), accepted);
    const auto warnings = log.matching(QtWarningMsg, importer, QStringLiteral("vlrt: "));
    // An empty message stands for no warning at all, both for accepted bodies and for those
    // refused in silence.
    QCOMPARE(warnings.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(warnings.first().message, message);
}

void VlrtFileParserTest::rejectsBadHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("version 2") << header(0, 0, 2)
                               << "vlrt: unsupported version 2 (this build understands 1)";
    QTest::newRow("version 0") << header(0, 0, 0)
                               << "vlrt: unsupported version 0 (this build understands 1)";
    // The same four bytes in reverse order. The fields are little-endian, so a writer that uses
    // the other order is found out at the first one.
    QTest::newRow("magic written big-endian") << header(0, 0, 1, 0x564C5254)
                                              << "vlrt: bad magic 0x564c5254 (expected 0x54524c56)";
    // The bytes 50 4B 03 04 read as little-endian give 0x04034b50. The zeros fill the array to 20
    // bytes, so it is the magic that gets it refused and not the length.
    QTest::newRow("zip archive") << QByteArray("PK\x03\x04").append(16, '\0')
                                 << "vlrt: bad magic 0x04034b50 (expected 0x54524c56)";
}

void VlrtFileParserTest::rejectsBadHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    LogCapture log;
    QVERIFY(!VlrtFileParser::isValidVlrtHeader(bytes.constData(), bytes.size()));
    QVERIFY(!VlrtFileParser::parseBody(bytes, webRideInformation()));
    const auto warnings = log.matching(QtWarningMsg, importer, QStringLiteral("vlrt: "));
    // Both calls above check the header and each logs once; a count of 1 would mean that one of
    // them refused without saying why.
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings.first().message, message);
}

void VlrtFileParserTest::decodesSignedScaledPoints()
{
    // The points cover all sign combinations that need care, and the last one holds the largest
    // altitude a signed 32-bit field can carry, which would turn negative if it were narrowed.
    const QList<Point> points{
        {473769000, 85417000, 40800},       // Zurich, 408 m
        {-339249000, 184241000, 1250},      // Cape Town
        {-228000000, -432000000, -350},     // Rio, 3.5 m below sea level
        {0, 0, 0},
        {900000000, -1800000000, 2147483647},
    };
    const auto decoded = VlrtFileParser::parseBody(body(points), webRideInformation());
    QVERIFY(decoded);
    QCOMPARE(decoded->trackPoints.size(), std::size_t(points.size()));
    QVERIFY(decoded->surfaceSections.empty());
    for (int i = 0; i < points.size(); ++i) {
        const QGeoPositionInfo& info = decoded->trackPoints[std::size_t(i)];
        // Degrees are the field divided by 1e7 and metres the field divided by 100: 473769000
        // becomes 47.3769 and 40800 becomes 408.
        QCOMPARE(info.coordinate().latitude(), points[i].latitude / 1e7);
        QCOMPARE(info.coordinate().longitude(), points[i].longitude / 1e7);
        QCOMPARE(info.coordinate().altitude(), points[i].altitude / 100.0);
        // The file stores no times. Point i is placed i seconds after the start of 1970 in UTC,
        // and the route later gets its video frames from this pace of one point a second.
        QCOMPARE(info.timestamp(), QDateTime(QDate(1970, 1, 1), QTime(0, 0, i), Qt::UTC));
        QVERIFY(!info.hasAttribute(QGeoPositionInfo::GroundSpeed));
    }
}

void VlrtFileParserTest::sectionFieldsAndDefaults_data()
{
    QTest::addColumn<int>("bikeKind");
    QTest::addColumn<int>("surface");
    QTest::addColumn<int>("crrField");
    QTest::addColumn<int>("speedField");
    QTest::addColumn<double>("crr");
    QTest::addColumn<double>("maxSpeed");
    // 64 km/h in metres per second, about 17.78; the default limit for a surface that has no lower
    // one.
    const double cap = 64 / 3.6;
    // Rolling resistance is stored in steps of 0.00001 and speed in tenths of a metre per second:
    // 400 becomes 0.004 and 150 becomes 15. A field of 0 means not given and takes the default.
    QTest::newRow("fields given") << 0 << int(RoadSurface::ASPHALT) << 400 << 150 << 0.004 << 15.0;
    // Both fields use all 16 bits without a sign; read as signed they would come out as -1.
    QTest::newRow("largest fields") << 0 << int(RoadSurface::ASPHALT) << 65535 << 65535 << 0.65535 << 6553.5;
    QTest::newRow("road bike on gravel, defaults") << 0 << int(RoadSurface::GRAVEL) << 0 << 0 << 0.025 << 15.0;
    // Same surface as the row above but another bike: the default resistance falls from 0.025 to
    // 0.014 while the speed limit stays at 15.
    QTest::newRow("mountain bike on gravel, defaults") << 1 << int(RoadSurface::GRAVEL) << 0 << 0 << 0.014 << 15.0;
    QTest::newRow("gravel bike on bricks, defaults") << 2 << int(RoadSurface::BRICK_ROAD) << 0 << 0 << 0.0008 << cap;
    // The two fields fall back separately: here the resistance is a default while the speed comes
    // from the file, and in the next row it is the other way round.
    QTest::newRow("default crr, given speed") << 0 << int(RoadSurface::ICE) << 0 << 80 << 0.0075 << 8.0;
    QTest::newRow("given crr, default speed") << 1 << int(RoadSurface::COBBLESTONES_HARD) << 1234 << 0 << 0.01234 << 15.0;
}

void VlrtFileParserTest::sectionFieldsAndDefaults()
{
    QFETCH(int, bikeKind);
    QFETCH(int, surface);
    QFETCH(int, crrField);
    QFETCH(int, speedField);
    QFETCH(double, crr);
    QFETCH(double, maxSpeed);
    // Starts are signed centimetres, so -250 gives -2.5 m and is not held at 0. The second
    // section, with all other fields 0, shows that surface 0 is asphalt.
    const QList<Section> sections{
        {-250, quint8(surface), quint16(crrField), quint16(speedField)},
        {123456, 0, 0, 0},
    };
    const auto decoded = VlrtFileParser::parseBody(body(northboundTrack(1), sections), webRideInformation(bikeKind));
    QVERIFY(decoded);
    QCOMPARE(decoded->surfaceSections.size(), std::size_t(2));
    const RoadSurfaceSection& first = decoded->surfaceSections[0];
    QCOMPARE(first.startDistance, -2.5);
    QCOMPARE(int(first.surface), surface);
    QCOMPARE(first.rollingResistance.value(), crr);
    QCOMPARE(first.speedLimit, maxSpeed);
    // The file's order stays, even where the starts do not ascend.
    QCOMPARE(decoded->surfaceSections[1].startDistance, 1234.56);
    QCOMPARE(decoded->surfaceSections[1].surface, RoadSurface::ASPHALT);
}

void VlrtFileParserTest::controlFileBuildsRoute()
{
    VlrtFileParser parser(m_key, {}, {});
    // The second section starts at 5000 cm, which is 50 m, with surface 7, read back below as
    // gravel.
    const QByteArray envelope = parser.encrypt(body(northboundTrack(20), {{0, 0, 0, 0}, {5000, 7, 0, 0}}));
    const RideInformation information = webRideInformation();

    const RealLifeVideo route = parser.parseControlFile(information, envelope, thirtyFpsVideo());
    QVERIFY(route.isValid());
    QCOMPARE(route.name(), QStringLiteral("Stelvio"));
    QCOMPARE(route.sourceFile(), information.sourceFile);
    QCOMPARE(route.rideType(), int(RideTypeWeb));
    QCOMPARE(route.videoInformations().size(), std::size_t(1));
    QCOMPARE(route.roadSurfaceSections().size(), std::size_t(2));
    QCOMPARE(route.roadSurfaceSections()[1].surface, RoadSurface::GRAVEL);
    // The control file holds no courses, so the route gets one over its complete distance.
    QCOMPARE(route.courses().size(), std::size_t(1));
    QCOMPARE(route.courses().front().name(), QStringLiteral("Complete Distance"));
    // 19 steps of 0.0001 degree of latitude, about 11.1 m each.
    QVERIFY2(std::abs(route.totalDistance() - 211.3) < 1.0, qPrintable(QString::number(route.totalDistance())));
    // One point a second at 30 frames per second: frame 30 x 19 at the end.
    QCOMPARE(route.frameForDistance(route.totalDistance()), qint64(570));
    QCOMPARE(route.track().size(), std::size_t(20));
}

void VlrtFileParserTest::controlFileFailures_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("tamper");
    QTest::addColumn<QString>("message");
    const QString decryptFailed = QStringLiteral("vlrt: decrypt failed for [https://cdn.invalid/vlrt/Stelvio.vlrt]");
    QTest::newRow("altered envelope") << body(northboundTrack(5)) << true << decryptFailed;
    // An empty body is sealed and opened without error, but its result is the same empty array
    // that a failed opening gives, so it is reported as a failed decrypt.
    QTest::newRow("empty body") << QByteArray() << false << decryptFailed;
    // The body itself is valid and holds a section, yet without points there is no track to build
    // a route on.
    QTest::newRow("no track points") << body({}, {{0, 0, 0, 0}}) << false
                                     << "vlrt: no trackpoints in [https://cdn.invalid/vlrt/Stelvio.vlrt]";
    QTest::newRow("wrong version") << header(0, 0, 2) << false
                                   << "vlrt: unsupported version 2 (this build understands 1)";
}

void VlrtFileParserTest::controlFileFailures()
{
    QFETCH(QByteArray, plain);
    QFETCH(bool, tamper);
    QFETCH(QString, message);
    VlrtFileParser parser(m_key, {}, {});
    QByteArray envelope = parser.encrypt(plain);
    // One bit of the last byte is flipped, which is enough for the authenticator to refuse the
    // whole envelope.
    if (tamper)
        envelope[envelope.size() - 1] = char(envelope.back() ^ 0x80);
    LogCapture log;
    QVERIFY(!parser.parseControlFile(webRideInformation(), envelope, thirtyFpsVideo()).isValid());
    // Other warnings may stand beside this one: a failed decrypt, for instance, is logged once
    // where it happens and once with the file's address.
    QVERIFY2(log.contains(QtWarningMsg, importer, message), qPrintable(message));
}

void VlrtFileParserTest::rehydratesPositionsWithBearings()
{
    VlrtFileParser parser(m_key, {}, {});
    // North-east then due east: three points far enough apart to survive pruning.
    const QList<Point> points{{450000000, 60000000, 20000}, {450010000, 60010000, 20100}, {450010000, 60030000, 20200}};
    const auto track = parser.rehydrate(parser.encrypt(body(points, {{0, 3, 0, 0}})), webRideInformation(2));
    QVERIFY(track);
    QCOMPARE(track->positions.size(), std::size_t(3));
    // The same points in degrees and metres. Expected distances and bearings come from Qt's own
    // geodesy, so the test compares the way they are combined and not the earth model.
    const QGeoCoordinate a(45.0, 6.0, 200.0), b(45.001, 6.001, 201.0), c(45.001, 6.003, 202.0);
    QCOMPARE(track->positions[0].distance(), 0.0);
    QCOMPARE(track->positions[0].bearing(), a.azimuthTo(b));
    // Distances add up along the track, and each bearing points from a position to the next one.
    QCOMPARE(track->positions[1].distance(), a.distanceTo(b));
    QCOMPARE(track->positions[1].bearing(), b.azimuthTo(c));
    QCOMPARE(track->positions[2].distance(), a.distanceTo(b) + b.distanceTo(c));
    // The last position has no next one and takes over the bearing of the position before it.
    QCOMPARE(track->positions[2].bearing(), track->positions[1].bearing());
    QCOMPARE(track->positions[2].altitude(), 202.0);
    QCOMPARE(track->surfaceSections.size(), std::size_t(1));
    QCOMPARE(track->surfaceSections[0].rollingResistance.value(), 0.008);   // gravel bike, hard cobbles

    // With a single point there is no bearing to take over either, so it stays 0.
    const auto single = parser.rehydrate(parser.encrypt(body(points.mid(0, 1))), webRideInformation());
    QVERIFY(single);
    QCOMPARE(single->positions.size(), std::size_t(1));
    QCOMPARE(single->positions[0].bearing(), 0.0);

    // The second of two points 1 cm apart is pruned; the first keeps bearing 0.
    const auto pruned = parser.rehydrate(parser.encrypt(body({points[0], {points[0].latitude + 1, points[0].longitude,
                                                                          points[0].altitude}})),
                                         webRideInformation());
    QVERIFY(pruned);
    QCOMPARE(pruned->positions.size(), std::size_t(1));
    QCOMPARE(pruned->positions[0].bearing(), 0.0);
}

void VlrtFileParserTest::rehydrationFailures_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("tamper");
    QTest::addColumn<QString>("message");
    QTest::newRow("altered envelope")
        << body(northboundTrack(5)) << true
        << "vlrt: rehydration decrypt failed for [https://cdn.invalid/vlrt/Stelvio.vlrt]";
    // Unlike parseControlFile, rehydrate gives no warning for a body without points; it just
    // returns nothing.
    QTest::newRow("no track points") << body({}, {{0, 0, 0, 0}}) << false << QString();
    // One point is announced and 12 bytes follow, so the size is right and only the magic is
    // wrong.
    QTest::newRow("bad magic") << header(1, 0, 1, 0x11223344) + QByteArray(12, '\0') << false
                               << "vlrt: bad magic 0x11223344 (expected 0x54524c56)";
}

void VlrtFileParserTest::rehydrationFailures()
{
    QFETCH(QByteArray, plain);
    QFETCH(bool, tamper);
    QFETCH(QString, message);
    VlrtFileParser parser(m_key, {}, {});
    QByteArray envelope = parser.encrypt(plain);
    if (tamper)
        envelope[0] = char(envelope[0] ^ 0x01);
    LogCapture log;
    QVERIFY(!parser.rehydrate(envelope, webRideInformation()));
    const auto warnings = log.matching(QtWarningMsg, importer, QStringLiteral("vlrt: "));
    if (message.isEmpty()) {
        QCOMPARE(warnings.size(), 0);
    } else {
        QVERIFY(!warnings.isEmpty());
        // The last warning is the one compared, because decrypt logs its own before rehydrate adds
        // the one that names the file.
        QCOMPARE(warnings.last().message, message);
    }
}

void VlrtFileParserTest::localControlFileFindsItsVideo()
{
    TempEnvironment environment;
    VlrtFileParser sealer(m_key, {}, {});
    const QString path = environment.writeFile(QStringLiteral("Videos/Alpe.d.Huez.vlrt"),
                                               sealer.encrypt(body(northboundTrack(10))));

    // Records each video the parser asks about. It is declared before the parser that holds a
    // reference to it, so it outlives the callback.
    QList<QUrl> asked;
    // The first entry has the right folder but the wrong case, the second another folder and type,
    // the third would fit as well. The second is taken, so neither folder nor extension counts and
    // the first match in the list wins.
    const std::vector<QUrl> videos{QUrl::fromLocalFile(environment.filePath(QStringLiteral("Videos/alpe.mp4"))),
                                   QUrl::fromLocalFile(environment.filePath(QStringLiteral("Other/Alpe.avi"))),
                                   QUrl::fromLocalFile(environment.filePath(QStringLiteral("Videos/Alpe.mp4")))};
    VlrtFileParser parser(m_key, videos, [&asked](const QUrl& url) {
        asked.append(url);
        return VideoInformation::fromUrlRateAndSize(url, 25.0, 1000);
    });
    const RealLifeVideo route = parser.parseLocalVlrtFile(QUrl::fromLocalFile(path));
    QVERIFY(route.isValid());
    // The base name is the part before the first dot, compared with case.
    QCOMPARE(asked, QList<QUrl>{videos[1]});
    QCOMPARE(route.sourceFile(), QStringLiteral("Alpe.d.Huez.vlrt"));
    // The route's name loses only the last suffix, while the lookup of the video cuts at the first
    // dot: the file is named Alpe.d.Huez but searches for Alpe.
    QCOMPARE(route.name(), QStringLiteral("Alpe.d.Huez"));
    QCOMPARE(route.description(), QString());
    QCOMPARE(route.rideType(), int(RideTypeControlFileOnly));
    QCOMPARE(route.videoInformations().front().url(), videos[1]);

    // Without a matching video the route is built but has no video, so it is not valid.
    const QString lonely = environment.writeFile(QStringLiteral("Videos/Galibier.vlrt"),
                                                 sealer.encrypt(body(northboundTrack(10))));
    // Emptied so that the check below sees only what the second parse asks for, which must be
    // nothing when no video matches.
    asked.clear();
    const RealLifeVideo withoutVideo = parser.parseLocalVlrtFile(QUrl::fromLocalFile(lonely));
    QVERIFY(!withoutVideo.isValid());
    QVERIFY(asked.isEmpty());
}

void VlrtFileParserTest::localControlFileFailures()
{
    TempEnvironment environment;
    VlrtFileParser parser(m_key, {}, {});
    LogCapture log;
    // A URL that is not local is refused with a warning that names it, before the parser tries to
    // open a file.
    QVERIFY(!parser.parseLocalVlrtFile(QUrl(QStringLiteral("https://cdn.invalid/a.vlrt"))).isValid());
    QVERIFY(log.contains(QtWarningMsg, importer,
                         QStringLiteral("vlrt: parseLocalVlrtFile called with non-local URL: https://cdn.invalid/a.vlrt")));

    const QString missing = environment.filePath(QStringLiteral("missing.vlrt"));
    QVERIFY(!parser.parseLocalVlrtFile(QUrl::fromLocalFile(missing)).isValid());
    // The text compared stops at the colon, because the reason that follows comes from the system
    // and can differ between platforms.
    QVERIFY(log.contains(QtWarningMsg, importer, QStringLiteral("vlrt: cannot open %1: ").arg(missing)));
}

// The tests need no window, so a QCoreApplication is enough. The moc include must stay at the end,
// after the class it belongs to.
QTEST_GUILESS_MAIN(VlrtFileParserTest)
#include "tst_vlrtfileparser.moc"
