/*
 * Runs WebRideImporter against a fake HTTP server, a temporary cache folder and a manual clock,
 * and checks what it emits, stores and requests. The first tests hand JSON to the parsing
 * functions; the next ones read, damage and patch the encrypted search answer on disk; the rest
 * drive whole imports through startImport(). Such an import shows the cached rides first when it
 * can (Phase 1) and then revalidates them with the live answer, so many tests run one importer to
 * fill the cache and a second one to use it. The fixture is rebuilt by init() and taken down by
 * cleanup() around each test row, while makeImporter() may replace the importer within one test.
 */
#include "importer/webrideimporter.h"

#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "importer/vlrtfileparser.h"
#include "services/velorinaccounthandler.h"
#include "tests/importer/controlfilebody.h"
#include "tests/importer/webridelines.h"
#include "tests/support/accountfixture.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/filelisting.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/predownloadmanager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <map>
#include <memory>

using velorin::importer::VlrtFileParser;
using velorin::importer::WebRideImporter;
using velorin::network::NetworkAccessManager;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::webRideLines;

namespace {

// The account for tests that need just one rider. The number also ends up in the name of the
// search cache file, so tests with several riders use other ids and get separate files.
constexpr int rider = 4711;
constexpr char searchPath[] = "/api/ride/search";
constexpr char controlFilesPath[] = "/api/ride/controlfiles";

// The buffer starts uninitialised because generate() overwrites it from begin to end. A fresh key
// on each call means no expectation can rest on fixed cipher bytes, and the control-file key and
// the cache key differ in practice.
QByteArray randomKey()
{
    QByteArray key(VlrtFileParser::keyLength, Qt::Uninitialized);
    QRandomGenerator::global()->generate(key.begin(), key.end());
    return key;
}

// VlrtFileParser wants a way to look up a video. The parsers built in these tests just encrypt and
// decrypt, so an empty answer is enough.
VideoInformation noVideo(const QUrl&) { return {}; }

// The host lies under the reserved .invalid domain and cannot resolve. What counts is the last
// path segment: downloads are expected at /store/ride3.vlrt on the fake server for ride 3, not at
// this address.
QString controlFileUrlOf(int rideId)
{
    return QStringLiteral("https://store.invalid/cf/ride%1.vlrt").arg(rideId);
}

// Builds one record as the search service lists it. The values follow from the id so that a test
// can recompute them: rideJson(3) is named "Ride 3", has video file 30 and control file
// ride3.vlrt. Its size of 900 is in kB, which the parser turns into 900000 bytes.
QJsonObject rideJson(int rideId, int favorite = 0, const QString& name = {})
{
    const QJsonObject video{{QStringLiteral("fileID"), rideId * 10},
                            {QStringLiteral("resolution"), 1280},
                            {QStringLiteral("effectiveBitRate"), 4000},
                            {QStringLiteral("formatName"), QStringLiteral("h264")},
                            {QStringLiteral("size"), 900}};
    return QJsonObject{{QStringLiteral("rideID"), rideId},
                       {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("Ride %1").arg(rideId) : name},
                       {QStringLiteral("favorite"), favorite},
                       {QStringLiteral("videoFrameRate"), 30},
                       {QStringLiteral("controlFileUrl"), controlFileUrlOf(rideId)},
                       {QStringLiteral("videoFiles"), QJsonArray{video}}};
}

// The same three points serve for all rides, so tests tell routes apart by id and not by their
// track.
QByteArray trackBody()
{
    return velorin::test::controlFileBody({{473000000, 85000000, 40000},
                                           {473009000, 85000000, 41000},
                                           {473018000, 85000000, 42500}});
}

// Keeps the order and any duplicates of the list. Tests that do not care about the order sort the
// result themselves before comparing.
std::vector<int> idsOf(const std::vector<RealLifeVideo>& routes)
{
    std::vector<int> ids;
    for (const RealLifeVideo& route : routes)
        ids.push_back(route.id());
    return ids;
}

} // namespace

// Qt Test calls the private slots one by one on a single object and pairs each test with the
// function of the same name ending in _data, if there is one. State therefore survives from test
// to test unless init() replaces it.
class WebRideImporterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parseRide_data();
    void parseRide();
    void parseRidesKeepsOrderAndSkipsNonObjects();
    void parseRidesOfALongAnswer();
    void parseRidesKeepsEachRecordsTexts();
    void routeInformationOfRecord();

    void searchCacheFile();
    void searchCacheDamage();
    void cachedSearchReadsAsItsDocument_data();
    void cachedSearchReadsAsItsDocument();
    void storedAnswerChoosesTheFirstPhase_data();
    void storedAnswerChoosesTheFirstPhase();
    void cacheFlagSlots();

    void coldImportThenWarmRevalidation();
    void liveAnswerDuringPhase1IsQueued();
    void videoSizeOfTheLiveAnswerWins_data();
    void videoSizeOfTheLiveAnswerWins();
    void demotionWhenNoCachedRouteIsOnDisk();
    void listFailures_data();
    void listFailures();
    void notLoggedIn();
    void staleWorkOfAnotherRiderIsDropped();
    void routeBuilding();
    void importGuardAndRevalidationTimer();
    void baseUrlUnavailable_data();
    void baseUrlUnavailable();
    void baseUrlAnswerOfAnOvertakenImport();
    void aListAnsweredAfterASignOutImportsNothing_data();
    void aListAnsweredAfterASignOutImportsNothing();

private:
    WebRideImporter& makeImporter();
    // makeImporter() hands this same folder to the importer, so the path helpers below look where
    // the importer writes.
    QString cacheDir() const { return m_environment->cacheHome() + QStringLiteral("/velorinox"); }
    // Spells the expected path out instead of asking the importer, so that searchCacheFile() can
    // compare the two independently.
    QString searchCacheFile(int userId) const
    {
        return cacheDir() + QStringLiteral("/rides_search_response_%1.vlj").arg(userId);
    }
    // The built route, from which Phase 1 shows a ride without its control file. Deleting it while
    // keeping the file of vlrtOf() forces a rebuild without a download.
    QString rlvdatOf(int rideId) const { return cacheDir() + QStringLiteral("/rlv/vl-ride%1.vlrt.rlvdat").arg(rideId); }
    // The downloaded control file, kept under the name the store uses. Tests delete or damage it
    // separately from the built route.
    QString vlrtOf(int rideId) const { return cacheDir() + QStringLiteral("/controlfiles/ride%1.vlrt").arg(rideId); }
    void serveCatalogue(const QJsonArray& rides, bool held = false);
    // Encrypts the track with m_controlKey, the key makeImporter() also gives the importer. It
    // must not be called before init() has set that key, or the importer could not read the
    // result.
    QByteArray sealedControlFile() const
    {
        return VlrtFileParser(m_controlKey, {}, noVideo).encrypt(trackBody());
    }
    // Counts since init(), across all importers of the test, because the server belongs to the
    // account fixture. Tests that reuse the cache of an earlier importer therefore note the count
    // first and compare with the difference.
    int requestCount(const char* path) const
    {
        return int(m_account->api().requests("POST", QString::fromLatin1(path)).size());
    }
    // Signs the rider in and seals the text as the rider's stored search answer.
    bool storeSearchAnswer(WebRideImporter& importer, const QByteArray& json)
    {
        // The order matters: searchCachePath() is empty until a rider is signed in, so the path
        // may be asked for only after signIn() succeeded.
        return m_account->signIn(rider)
               && velorin::test::writeFileAt(importer.searchCachePath(),
                                             VlrtFileParser(m_cacheKey, {}, noVideo).encrypt(json));
    }
    // Runs one import to its first list and returns it.
    std::vector<RealLifeVideo> importOnce(WebRideImporter& importer);

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<AccountFixture> m_account;
    std::unique_ptr<NetworkAccessManager> m_manager;
    std::unique_ptr<WebRideImporter> m_importer;
    // Encrypts control files, while m_cacheKey encrypts the stored search answer. They are
    // separate so that a mix-up of the two shows as a failed decryption.
    QByteArray m_controlKey;
    QByteArray m_cacheKey;
    std::map<QString, QByteArray> m_store;   // control-file name -> body served
    QString m_slowControlFile;                // answered late, after the others
};

// Runs before each test and each data row. The environment comes first because the cache paths
// depend on it, and the clock comes before the account and the network manager, which are given a
// reference to it.
void WebRideImporterTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_logs = std::make_unique<LogCapture>();
    m_clock = std::make_unique<ManualClock>();
    m_account = std::make_unique<AccountFixture>(velorin::services::SignInHandlerFactory{}, *m_clock);
    QVERIFY(m_account->isValid());
    m_manager = std::make_unique<NetworkAccessManager>(nullptr, *m_clock);
    m_controlKey = randomKey();
    m_cacheKey = randomKey();
    m_store.clear();
    // Both members live in the one test object, so what the previous test put there must be
    // cleared.
    m_slowControlFile.clear();
    // Rides 1 to 9 get a readable control file. Any other id is answered with 404 unless a test
    // adds it to the store.
    for (int id = 1; id <= 9; ++id)
        m_store[QStringLiteral("ride%1.vlrt").arg(id)] = sealedControlFile();
    auto& api = m_account->api();
    // Points the importer back at the fake server for control files. The text "sig=dummy" in the
    // key doubles as a marker: cleanup() searches the log for it.
    api.route("POST", QString::fromLatin1(controlFilesPath),
              HttpReply::json(QJsonDocument(QJsonObject{
                  {QStringLiteral("ControlFiles"),
                   QJsonArray{QJsonObject{{QStringLiteral("LocationURL"), api.url(QStringLiteral("/store/")).toString()},
                                          {QStringLiteral("SASKey"), QStringLiteral("?sig=dummy")}}}}})));
    // Serves what no route covers. The lambda reads m_store and m_slowControlFile at the time of
    // each request, so a test can change a body or pick a slow file after init().
    api.setFallback([this](const HttpRequestRecord& request) {
        const QString name = request.path.mid(request.path.lastIndexOf(QLatin1Char('/')) + 1);
        const auto found = m_store.find(name);
        // Anything outside /store/ gets 404 too. That includes the ride descriptions archive, so
        // ordinary tests import without descriptions.
        if (!request.path.startsWith(QStringLiteral("/store/")) || found == m_store.end())
            return HttpReply::withStatus(404);
        HttpReply reply = HttpReply::file(found->second);
        // A null array, not merely an empty one, makes the request hang without an answer.
        // importGuardAndRevalidationTimer() stores QByteArray() for this.
        reply.hang = found->second.isNull();
        reply.delayMs = name == m_slowControlFile ? 300 : 0;
        return reply;
    });
}

void WebRideImporterTest::cleanup()
{
    // The importer goes first since it was built on the manager, the account and the clock. The
    // clock and the environment go after everything that uses them.
    m_importer.reset();
    m_manager.reset();
    m_account.reset();
    // Collected before the capture is dropped but after importer, manager and account are gone, so
    // messages logged during their destruction are searched as well.
    QString leaked;
    for (const LogCapture::Entry& entry : m_logs->entries()) {
        if (entry.message.contains(QLatin1String("sig=dummy")))
            leaked = entry.message;
    }
    m_logs.reset();
    m_clock.reset();
    m_environment.reset();
    // Checked last because a failing QVERIFY2 returns from the function. Placed earlier, it would
    // skip the resets and leave old objects for the next test.
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked));
}

// Builds an importer over the same cache folder, keys, account and clock, which stands for the
// next start of the program. The reference returned by an earlier call dangles afterwards.
WebRideImporter& WebRideImporterTest::makeImporter()
{
    WebRideImporter::Options options;
    options.descriptionsArchiveUrl = m_account->api().url(QStringLiteral("/desc_data.zip"));
    options.controlFileKey = m_controlKey;
    options.cacheKey = m_cacheKey;
    // Without this the new importer would be constructed while the old one is still alive, and
    // both would work on the same cache folder for a moment.
    m_importer.reset();
    m_importer = std::make_unique<WebRideImporter>(m_account->handler(), m_account->client(), m_account->settings(),
                                                   m_manager.get(), cacheDir(), options, nullptr, *m_clock);
    return *m_importer;
}

// Sets the answer for later search requests; calling it again replaces it. With held set, the
// server receives the request but keeps the answer back until releaseHeldReplies(), which lets a
// test look at the state in between.
void WebRideImporterTest::serveCatalogue(const QJsonArray& rides, bool held)
{
    HttpReply reply = HttpReply::json(QJsonDocument(rides));
    reply.held = held;
    m_account->api().route("POST", QString::fromLatin1(searchPath), reply);
}

// Imports run on the thread pool and the fake server for real; under a loaded CI machine
// they can take far longer than usual, and a wait ends as soon as its signal arrives.
constexpr int realWorkBound = 60000;

std::vector<RealLifeVideo> WebRideImporterTest::importOnce(WebRideImporter& importer)
{
    // The spy must exist before startImport(), or a signal sent early would be missed.
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    importer.startImport();
    // A time-out gives an empty list, just like an import that found no route. Tests expecting an
    // empty list therefore check logs or requests as well.
    if (!imported.wait(realWorkBound))
        return {};
    // This is the first emission, so with a cached answer it is the Phase 1 list and not the live
    // one. A test that needs the later lists sets its own spies.
    return imported.first().first().value<std::vector<RealLifeVideo>>();
}

// ---- records -----------------------------------------------------------------------------

void WebRideImporterTest::parseRide_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("rideId");
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<int>("estimatedRideTime");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("fileId");       // of the first video file; -2 when there is none
    QTest::addColumn<qint64>("size");

    // Shows the defaults the other rows build on: flags and times are 0, the saturation is 120 and
    // there is no video file.
    QTest::newRow("only an id") << QByteArray(R"({"rideID":7})") << 7 << false << 0 << 0 << 120 << -2 << qint64(0);
    QTest::newRow("boolean is no integer") << QByteArray(R"({"favorite":true})") << 0 << false << 0 << 0 << 120 << -2
                                           << qint64(0);
    QTest::newRow("negative flag") << QByteArray(R"({"favorite":-1})") << 0 << false << 0 << 0 << 120 << -2 << qint64(0);
    QTest::newRow("flag set") << QByteArray(R"({"favorite":1})") << 0 << true << 0 << 0 << 120 << -2 << qint64(0);
    // An integer field must hold a whole number: 7.5 is neither rounded nor cut to 7 but read as
    // absent, giving 0. The same goes for the text "7" in the next row.
    QTest::newRow("fractional id") << QByteArray(R"({"rideID":7.5})") << 0 << false << 0 << 0 << 120 << -2 << qint64(0);
    QTest::newRow("text id") << QByteArray(R"({"rideID":"7"})") << 0 << false << 0 << 0 << 120 << -2 << qint64(0);
    // The ride time is treated differently from the id: 3599.9 is cut to 3599, not rejected and
    // not rounded up to 3600.
    QTest::newRow("nested ride data") << QByteArray(R"({"rideData":{"vlDifficulty":4,"estimatedRideTime":3599.9}})") << 0
                                      << false << 3599 << 4 << 120 << -2 << qint64(0);
    // The same two keys outside rideData are ignored, so both values stay 0.
    QTest::newRow("ride data at the top level") << QByteArray(R"({"vlDifficulty":4,"estimatedRideTime":60})") << 0
                                                << false << 0 << 0 << 120 << -2 << qint64(0);
    QTest::newRow("ride data not an object") << QByteArray(R"({"rideData":[4]})") << 0 << false << 0 << 0 << 120 << -2
                                             << qint64(0);
    // A fractional saturation falls back to the default of 120, not to 110 and not to 0.
    QTest::newRow("fractional saturation") << QByteArray(R"({"videoSaturation":110.5})") << 0 << false << 0 << 0 << 120
                                           << -2 << qint64(0);
    QTest::newRow("saturation") << QByteArray(R"({"videoSaturation":110})") << 0 << false << 0 << 0 << 110 << -2
                                << qint64(0);
    // The size is multiplied by 1000, not 1024: 2048 becomes 2048000. A missing fileID gives -1,
    // which differs from an unreadable one.
    QTest::newRow("file id absent, size in kB") << QByteArray(R"({"videoFiles":[{"size":2048}]})") << 0 << false << 0
                                                << 0 << 120 << -1 << qint64(2048000);
    // A text is accepted as a size but not as a file id: "2048" becomes 2048000 bytes, while "12"
    // gives id 0.
    QTest::newRow("file id text, size text") << QByteArray(R"({"videoFiles":[{"fileID":"12","size":"2048"}]})") << 0
                                             << false << 0 << 0 << 120 << 0 << qint64(2048000);
    QTest::newRow("size not a number") << QByteArray(R"({"videoFiles":[{"fileID":12,"size":"big"}]})") << 0 << false
                                       << 0 << 0 << 120 << 12 << qint64(0);
}

void WebRideImporterTest::parseRide()
{
    QFETCH(QByteArray, json);
    const WebRideImporter::Ride ride = WebRideImporter::parseRide(QJsonDocument::fromJson(json).object());
    QTEST(int(ride.rideId), "rideId");
    QTEST(ride.favorite, "favorite");
    QTEST(int(ride.estimatedRideTime), "estimatedRideTime");
    QTEST(int(ride.difficulty), "difficulty");
    QTEST(int(ride.videoSaturation), "saturation");
    QFETCH(int, fileId);
    QFETCH(qint64, size);
    // The marker stands for "no video file" because -1 and 0 are real results for an absent and an
    // unreadable fileID.
    if (fileId == -2) {
        QVERIFY(ride.videoFiles.empty());
    } else {
        QCOMPARE(ride.videoFiles.size(), size_t(1));
        QCOMPARE(ride.videoFiles[0].videoFileId, fileId);
        QCOMPARE(ride.videoFiles[0].size, size);
    }
    // No row carries a name, so this demands that parseRide() leaves it empty instead of making
    // one up. Likewise no row has a release date, which must then be invalid.
    QVERIFY(ride.name.isEmpty() || json.contains("name"));
    QVERIFY(!ride.releaseDate.isValid());
}

void WebRideImporterTest::parseRidesKeepsOrderAndSkipsNonObjects()
{
    // Besides the number and the text, the empty object is dropped as well, so an element must be
    // an object with content to become a ride.
    const QJsonDocument document = QJsonDocument::fromJson(R"([{"rideID":3}, 5, "x", {}, {"rideID":9}, {"rideID":4}])");
    std::vector<int> ids;
    for (const WebRideImporter::Ride& ride : WebRideImporter::parseRides(document))
        ids.push_back(ride.rideId);
    QCOMPARE(ids, (std::vector<int>{3, 9, 4}));
    // A top-level object is not taken for a list of one, and a null document gives an empty list
    // instead of a failure.
    QVERIFY(WebRideImporter::parseRides(QJsonDocument::fromJson(R"({"rideID":3})")).empty());
    QVERIFY(WebRideImporter::parseRides(QJsonDocument()).empty());
}

void WebRideImporterTest::parseRidesOfALongAnswer()
{
    // A long answer whose skipped elements stand in runs of two, at its ends, and between
    // records read alike.
    constexpr qsizetype stretch = 256;
    // 785 elements, so three full stretches and a shorter rest. A length that is no multiple of
    // 256 also covers an unfinished last stretch.
    const qsizetype length = 3 * stretch + 17;
    QJsonArray answer;
    std::vector<int> expected;
    for (qsizetype i = 0; i < length; ++i) {
        const qsizetype offset = i % stretch;
        // Skips elements 0, 255, 256, 511, 512, 767, 768 and 784. The six in the middle form the
        // runs of two, and 777 records remain.
        if (i == length - 1 || offset == 0 || offset == stretch - 1) {
            // Alternates the two kinds of skipped element: in the run 255 and 256 the first is an
            // empty object and the second a number.
            answer.append(i % 2 ? QJsonValue(QJsonObject()) : QJsonValue(int(i)));
            continue;
        }
        // Spread ids make a shifted result visible: element 1 gets 100007 and element 2 gets
        // 100014, so neither can pass for its index or its neighbour.
        const int rideId = int(100000 + i * 7);
        answer.append(rideJson(rideId));
        expected.push_back(rideId);
    }
    const std::vector<WebRideImporter::Ride> rides = WebRideImporter::parseRides(QJsonDocument(answer));
    std::vector<int> ids;
    for (const WebRideImporter::Ride& ride : rides)
        ids.push_back(ride.rideId);
    QCOMPARE(ids, expected);
    // Right ids alone would not show texts taken from a neighbouring record. Name, address and
    // video file are recomputed from the id of the same ride.
    for (const WebRideImporter::Ride& ride : rides) {
        QCOMPARE(ride.name, QStringLiteral("Ride %1").arg(ride.rideId));
        QCOMPARE(ride.controlFileUrl, controlFileUrlOf(ride.rideId));
        QCOMPARE(ride.videoFiles.size(), size_t(1));
        QCOMPARE(ride.videoFiles[0].videoFileId, ride.rideId * 10);
    }
}

void WebRideImporterTest::parseRidesKeepsEachRecordsTexts()
{
    // Texts that records share, one that differs among them, and texts with what a stray
    // surrogate looks like once encoded ('?', U+FFFD) next to a real stray surrogate.
    const QString stray = QStringLiteral("Col ") + QChar(char16_t(0xd800)) + QStringLiteral(" du Galibier");
    const QJsonArray answer = QJsonDocument::fromJson(R"([
        {"rideID": 1, "name": "Alpe", "rideLocation": {"country": "CH"}, "releaseDate": "2024-03-01",
         "videoFiles": [{"fileID": 1, "formatName": "h264"}, {"fileID": 2, "formatName": "h265"}]},
        {"rideID": 2, "name": "Berg?", "rideLocation": {"country": "CH"}, "releaseDate": "2024-13-01",
         "thumbURL": "https://media.invalid/t.jpg?w=4", "videoFiles": [{"fileID": 3, "formatName": "h264"}]},
        {"rideID": 3, "name": "Côte \ufffd", "rideLocation": {"country": "FR"},
         "videoFiles": [{"fileID": 4, "formatName": "h26?"}, {"fileID": 5, "formatName": "h264"}]},
        {"rideID": 4, "name": "x", "rideLocation": {"country": "CH?"}, "videoFiles": [7, {"formatName": 264}]}
    ])").array();
    // The stray surrogate goes in through QJsonObject, so it reaches parseRides() as it stands,
    // with no JSON text or UTF-8 in between. The unchanged answer is kept for the comparison at
    // the end.
    QJsonArray withStray = answer;
    QJsonObject fourth = withStray.at(3).toObject();
    fourth.insert(QStringLiteral("name"), stray);
    withStray.replace(3, fourth);

    const std::vector<WebRideImporter::Ride> rides = WebRideImporter::parseRides(QJsonDocument(withStray));
    QCOMPARE(rides.size(), size_t(4));
    QStringList names, countries, formats;
    for (const WebRideImporter::Ride& ride : rides) {
        names << ride.name;
        countries << ride.country;
        for (const WebRideImporter::VideoFile& file : ride.videoFiles)
            formats << file.formatName;
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Alpe"), QStringLiteral("Berg?"), QStringLiteral("Côte \ufffd"), stray}));
    // "CH" and "CH?" must stay apart: a stray surrogate may encode to a question mark, so a text
    // with a real one must not be confused with such a result.
    QCOMPARE(countries, (QStringList{QStringLiteral("CH"), QStringLiteral("CH"), QStringLiteral("FR"), QStringLiteral("CH?")}));
    // The last two entries belong to ride 4. The number 7 among its video files is not skipped, as
    // it would be among the rides, but becomes a file with default values, and the number 264 is
    // no format name.
    QCOMPARE(formats, (QStringList{QStringLiteral("h264"), QStringLiteral("h265"), QStringLiteral("h264"),
                                   QStringLiteral("h26?"), QStringLiteral("h264"), QString(), QString()}));
    QCOMPARE(rides[0].releaseDate, QDate(2024, 3, 1));
    // Month 13 gives an invalid date and costs the ride nothing else.
    QVERIFY(!rides[1].releaseDate.isValid());
    QCOMPARE(rides[1].thumbUrl, QStringLiteral("https://media.invalid/t.jpg?w=4"));
    // This is the file made from the bare 7; it has no fileID, hence -1.
    QCOMPARE(rides[3].videoFiles[0].videoFileId, -1);
    // The same answer read again right after it, unchanged and changed: each reading is of its own document.
    QCOMPARE(WebRideImporter::parseRides(QJsonDocument(answer))[3].name, QStringLiteral("x"));
    // The two answers differ in one name only, so a result kept from the previous call would show
    // here.
    QCOMPARE(WebRideImporter::parseRides(QJsonDocument(withStray))[3].name, stray);
}

void WebRideImporterTest::routeInformationOfRecord()
{
    WebRideImporter& importer = makeImporter();
    const WebRideImporter::Ride ride = WebRideImporter::parseRide(QJsonDocument::fromJson(R"({
        "rideID": 9, "name": "Col", "ride_type": 2, "rating": 4.7, "releaseDate": "2024-05-06",
        "rideLocation": {"country": "FR"}, "videoFrameRate": 29.97, "videoSaturation": 105,
        "videoFiles": [{"fileID": 1, "resolution": 1920, "effectiveBitRate": 8000, "formatName": "h264"},
                       {"fileID": 2, "resolution": 3840, "videoFrameRate": 60}]})")
                                                                     .object());
    const RideInformation information = importer.routeInformation(ride);
    QCOMPARE(information.rideType, 5);
    // The record's ride_type of 2 arrives in bikeKind, while rideType is expected to be 5. Keep
    // the two apart when changing the mapping.
    QCOMPARE(information.bikeKind, 2);
    QCOMPARE(information.maxSpeed, 0.0);   // absent stays absent, not the route default
    // The rating is a float, so it is compared with 4.7f; the double 4.7 is a slightly different
    // number.
    QCOMPARE(information.rating, 4.7f);
    QCOMPARE(information.country, QStringLiteral("FR"));
    QCOMPARE(information.releaseDate, QDate(2024, 5, 6));
    QCOMPARE(information.sourceFile, QString());

    const std::vector<VideoInformation> videos = WebRideImporter::videoInformations(ride);
    QCOMPARE(videos.size(), size_t(2));
    QCOMPARE(videos[1].frameRate(), 29.97);   // the route's rate, whatever the file says
    // Index 0 is the file listed first, so the order of the record is kept. Its saturation of 105
    // comes from the ride, since the file has none of its own.
    QCOMPARE(videos[0].resolution(), 1920);
    QCOMPARE(videos[0].saturation(), 105);
    QVERIFY(videos[0].url().isEmpty());
}

// ---- search cache ------------------------------------------------------------------------

void WebRideImporterTest::searchCacheFile()
{
    WebRideImporter& importer = makeImporter();
    // Without a rider there is no path, and persistSearchResponse() then writes nothing and logs
    // one warning instead of using a file without an owner.
    QVERIFY(importer.searchCachePath().isEmpty());
    importer.persistSearchResponse(QJsonDocument(QJsonArray{rideJson(1)}));
    QVERIFY(QDir(cacheDir()).entryList(QDir::Files).isEmpty());
    QVERIFY(m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("no user id")) == 1);

    QVERIFY(m_account->signIn(rider));
    QCOMPARE(importer.searchCachePath(), searchCacheFile(rider));
    // Three other file names for a stored answer, made for this rider and for rider 4712.
    // Persisting and loading must clear away this rider's files and leave the other's .json ones.
    for (const char* name : {"rides_search_response_%1_720.json", "rides_search_response_%1.json",
                             "rides_search_response_%1_4k.vlj"}) {
        for (int id : {rider, rider + 1}) {
            // QFile does not create missing folders, so the cache folder has to exist by now for
            // open() to succeed.
            QFile legacy(cacheDir() + QLatin1Char('/') + QString::fromLatin1(name).arg(id));
            QVERIFY(legacy.open(QIODevice::WriteOnly));
        }
    }
    const QJsonDocument answer(QJsonArray{rideJson(1), rideJson(2)});
    importer.persistSearchResponse(answer);
    QFile file(searchCacheFile(rider));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    // The stored file is the compact JSON plus 40 bytes. The first 24 of them differ from one
    // write to the next, as the second write below shows.
    QCOMPARE(first.size(), answer.toJson(QJsonDocument::Compact).size() + 40);
    QCOMPARE(VlrtFileParser(m_cacheKey, {}, noVideo).decrypt(first), answer.toJson(QJsonDocument::Compact));
    // A wrong key gives an empty result, not garbage. The importer can therefore tell an
    // unreadable file from a readable one.
    QVERIFY(VlrtFileParser(m_controlKey, {}, noVideo).decrypt(first).isEmpty());

    importer.persistSearchResponse(answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The answer is the same and yet the start of the file changes. cacheFlagSlots() relies on
    // this to detect a write by comparing bytes.
    QVERIFY(file.readAll().left(24) != first.left(24));
    file.close();

    QCOMPARE(importer.loadCachedSearchResponse(), answer);
    const QStringList left = QDir(cacheDir()).entryList(QDir::Files);
    // Looks for "4711_", which matches the _720.json and _4k.vlj names but not the current file.
    // The plain .json name has no underscore after the id and needs the check on the next line.
    QVERIFY2(!left.join(QLatin1Char(' ')).contains(QString::number(rider) + QLatin1Char('_')), qPrintable(left.join(' ')));
    QVERIFY(!left.contains(QStringLiteral("rides_search_response_%1.json").arg(rider)));
    QVERIFY(left.contains(QStringLiteral("rides_search_response_%1_720.json").arg(rider + 1)));
    QVERIFY(left.contains(QStringLiteral("rides_search_response_%1.json").arg(rider + 1)));
}

void WebRideImporterTest::searchCacheDamage()
{
    WebRideImporter& importer = makeImporter();
    QVERIFY(m_account->signIn(rider));
    const QString path = searchCacheFile(rider);
    // A failing QVERIFY in here leaves just the lambda, not the test. The file is flushed and
    // closed when the QFile goes out of scope, before the importer reads it.
    const auto writeFile = [&](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };

    importer.persistSearchResponse(QJsonDocument(QJsonArray{rideJson(1)}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // One position in the leading 24 bytes, one behind them and the very last byte. Flipping a
    // single bit in each place must be noticed, and the unreadable file must be deleted.
    for (qsizetype position : {qsizetype(3), qsizetype(30), bytes.size() - 1}) {
        QByteArray tampered = bytes;
        tampered[position] = char(tampered[position] ^ 0x01);
        writeFile(tampered);
        QVERIFY(importer.loadCachedSearchResponse().isNull());
        QVERIFY(!QFile::exists(path));
    }
    // One byte less than the 40 that encryption adds, so there cannot be a complete message in it.
    // The importer must reject it without reading past its end.
    writeFile(bytes.left(39));
    QVERIFY(importer.loadCachedSearchResponse().isNull());
    QVERIFY(!QFile::exists(path));
    // Three flipped bits and one cut file, with one warning each.
    QCOMPARE(m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("could not be decrypted")), 4);

    // Correctly encrypted but broken JSON is another case: it gives a null document and its own
    // warning, and the file stays on disk.
    writeFile(VlrtFileParser(m_cacheKey, {}, noVideo).encrypt("[{\"rideID\": 1,"));
    QVERIFY(importer.loadCachedSearchResponse().isNull());
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("JSON is malformed")), 1);
    const WebRideImporter::CachedSearch cached = importer.loadCachedSearch();
    // With both members empty, parseRides() has nothing to read and returns no rides. The damaged
    // text must not come through in either form.
    QVERIFY(cached.records.isEmpty() && cached.document.isNull());
    QVERIFY(WebRideImporter::parseRides(cached).empty());
    QCOMPARE(m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("JSON is malformed")), 2);
}

void WebRideImporterTest::cachedSearchReadsAsItsDocument_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("straight");   // read without the library's document

    QTest::newRow("every field") << QByteArray(R"([{"rideID":9,"name":"Col","ride_type":2,"rating":4.7,
        "releaseDate":"2024-05-06","rideLocation":{"country":"FR"},"videoFrameRate":29.97,"videoSaturation":105,
        "rideData":{"vlDifficulty":4,"estimatedRideTime":3599.9},"favorite":1,"popularity":77,"completed":1,
        "scheduled":0,"videoDemoUrl":"https://media.invalid/d.mp4","freeRide":1,"loop":1,"max_speed":61.5,
        "controlFileUrl":"https://store.invalid/c.vlrt","thumbURL":"https://media.invalid/t.jpg",
        "videoFiles":[{"fileID":1,"name":"a.mp4","resolution":1920,"effectiveBitRate":8000,"formatName":"h264",
        "size":"2048"},{"fileID":2,"resolution":3840,"size":900}]},5,{"rideID":10}])") << true;
    // Repeated keys occur at the top of a record and inside rideLocation, and the country is
    // partly written as an escape. A direct reader has to settle on the same value as
    // QJsonDocument in each place.
    QTest::newRow("escapes, question marks and repeated keys")
        << QByteArray(R"([{"rideID":1,"name":"C\u00f4te \"Nord\"\n?","name":"C\u00f4te\t\ud83d\udeb2?",
        "rideLocation":{"country":"CH?","country":"\u0046R"},"rideLocation":{"country":"\u00c9"},
        "thumbURL":"https://media.invalid/t.jpg?w=4&amp;h=\/3","videoFiles":[{"formatName":"h26?"}],
        "videoFiles":[{"fileID":3,"formatName":"\ufffd"},7]}])") << true;
    // Here and in the next row the direct reader must step back and leave the text to
    // QJsonDocument, which accepts it. That is what false stands for.
    QTest::newRow("a stray surrogate") << QByteArray(R"([{"rideID":2,"name":"Col \ud800 du Galibier"}])") << false;
    QTest::newRow("an escape the grammar lacks") << QByteArray(R"([{"rideID":3,"name":"\q"}])") << false;
}

void WebRideImporterTest::cachedSearchReadsAsItsDocument()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, straight);
    WebRideImporter& importer = makeImporter();
    QVERIFY(storeSearchAnswer(importer, json));

    const WebRideImporter::CachedSearch cached = importer.loadCachedSearch();
    // Exactly one form is filled: the records when the text was read directly, or else the
    // document. Code using CachedSearch has to handle both.
    QCOMPARE(!cached.records.isEmpty(), straight);
    QCOMPARE(cached.document.isNull(), straight);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Guards the comparison: if the library rejected the text, both sides could be empty and still
    // agree.
    QVERIFY(!document.isNull());
    // The expected lines come from the library's own reading instead of fixed texts, so the direct
    // reader is held to whatever QJsonDocument makes of odd input.
    const QStringList expected = webRideLines(WebRideImporter::parseRides(document));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(webRideLines(WebRideImporter::parseRides(cached)), expected);
}

void WebRideImporterTest::storedAnswerChoosesTheFirstPhase_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("phase1");   // the cached rides first, the live answer beside them
    QTest::addColumn<QString>("logged");

    const QString none = QStringLiteral("no cached /api/ride/search response -- live fetch is Phase 1");
    // Two objects are logged as two rides, and the import starts from the cache.
    QTest::newRow("rides") << QByteArray(R"([{"rideID":1},{"rideID":2}])") << true
                           << QStringLiteral("response found ( 2 rides)");
    // The count in the log is that of the array elements. The 5 and the empty object are included,
    // so it says 3 although parseRides() would keep one ride.
    QTest::newRow("rides the library reads") << QByteArray(R"([{"rideID":1,"name":"\ud800"},5,{}])") << true
                                             << QStringLiteral("response found ( 3 rides)");
    // An empty array or object counts as no stored answer at all, even though the file exists and
    // is valid JSON.
    QTest::newRow("an empty array") << QByteArray("[]") << false << none;
    QTest::newRow("an empty object") << QByteArray(" { } ") << false << none;
    // An object with content is reported separately from a missing answer, but it too leaves the
    // first phase to the live fetch.
    QTest::newRow("an object") << QByteArray(R"({"rideID":1})") << false
                               << QStringLiteral("cached response present but empty/malformed");
    QTest::newRow("no JSON") << QByteArray(R"([{"rideID":)") << false << none;
}

void WebRideImporterTest::storedAnswerChoosesTheFirstPhase()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, phase1);
    QFETCH(QString, logged);
    WebRideImporter& importer = makeImporter();
    QVERIFY(storeSearchAnswer(importer, json));

    QSignalSpy revalidationStarted(&importer, &WebRideImporter::liveRevalidationStarted);
    importer.startImport();
    // Checked right after the call, before the event loop runs. liveRevalidationStarted must
    // therefore be emitted by startImport() itself and not later by a reply.
    QCOMPARE(revalidationStarted.size(), phase1 ? 1 : 0);
    QVERIFY2(m_logs->contains(QtDebugMsg, QStringLiteral("velorinox.importer"), logged), qPrintable(logged));
}

void WebRideImporterTest::cacheFlagSlots()
{
    WebRideImporter& importer = makeImporter();
    importer.setRideFlagInCache(1, QStringLiteral("favorite"), true);   // no rider: nothing at all
    QVERIFY(m_account->signIn(rider));
    // Ride 2 stands in the list twice, and only the first copy is marked completed. This shows
    // which copy the slots look at.
    QJsonObject twice = rideJson(2, 2);
    twice.insert(QStringLiteral("completed"), 1);
    importer.persistSearchResponse(QJsonDocument(QJsonArray{rideJson(1), twice, rideJson(2, 2)}));
    const auto fileBytes = [&] {
        QFile file(searchCacheFile(rider));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = fileBytes();
    // Clearing a flag the record does not have changes nothing. Nor does completing ride 2, whose
    // first copy already has the mark, or naming ride 99, which is not in the list.
    importer.setRideFlagInCache(2, QStringLiteral("scheduled"), false);
    importer.markRideCompletedInCache(2);
    importer.markRideCompletedInCache(99);
    importer.setRideFlagInCache(99, QStringLiteral("favorite"), true);
    QCOMPARE(fileBytes(), before);   // no change, no write: the nonce would differ

    importer.setRideFlagInCache(2, QStringLiteral("favorite"), true);   // 2 is not 1
    importer.markRideCompletedInCache(1);
    const QJsonArray stored = importer.loadCachedSearchResponse().array();
    // The first copy goes from 2 to 1 while the second keeps its 2: the search stops at the first
    // record with the id.
    QCOMPARE(stored.at(1).toObject().value(QStringLiteral("favorite")), QJsonValue(1));
    QCOMPARE(stored.at(2).toObject().value(QStringLiteral("favorite")), QJsonValue(2));
    QCOMPARE(stored.at(0).toObject().value(QStringLiteral("completed")), QJsonValue(1));
    const QByteArray after = fileBytes();
    // The flag is now exactly 1, so setting it again must not rewrite the file.
    importer.setRideFlagInCache(2, QStringLiteral("favorite"), true);
    QCOMPARE(fileBytes(), after);
}

// ---- imports -----------------------------------------------------------------------------

void WebRideImporterTest::coldImportThenWarmRevalidation()
{
    QVERIFY(m_account->signIn(rider));
    serveCatalogue(QJsonArray{rideJson(1), rideJson(2), rideJson(4), rideJson(5)});
    {
        WebRideImporter& importer = makeImporter();
        QSignalSpy revalidationStarted(&importer, &WebRideImporter::liveRevalidationStarted);
        QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
        const std::vector<RealLifeVideo> cold = importOnce(importer);
        QCOMPARE(idsOf(cold).size(), size_t(4));
        QVERIFY(cold.front().isValid());
        QVERIFY(cold.front().isWebRide());
        // With no stored answer the live list is the first phase itself, so there is nothing to
        // revalidate.
        QVERIFY(revalidationStarted.isEmpty());
        QVERIFY(revalidated.isEmpty());
        // Control files reach the disk on the pool after the import has them in memory.
        QThreadPool::globalInstance()->waitForDone();
        for (int id : {1, 2, 4, 5}) {
            QVERIFY(QFile::exists(rlvdatOf(id)));
            QVERIFY(QFile::exists(vlrtOf(id)));
        }
        QVERIFY(QFile::exists(searchCacheFile(rider)));
    }

    // The next run: ride 1 became a favourite, ride 2 left, ride 3 is new, ride 4's route
    // cache was deleted by hand before the start and ride 5's after Phase 1 showed it. The
    // live answer waits until then.
    QVERIFY(QFile::remove(rlvdatOf(4)));
    // The hold keeps the live answer away until Phase 1 has been examined. Without it the two
    // could overlap and ride 5's file could not be removed in between.
    serveCatalogue(QJsonArray{rideJson(1, 1), rideJson(3), rideJson(4), rideJson(5)}, true);
    WebRideImporter& importer = makeImporter();
    QSignalSpy revalidationStarted(&importer, &WebRideImporter::liveRevalidationStarted);
    QSignalSpy updated(&importer, &WebRideImporter::rlvUpdated);
    QSignalSpy removed(&importer, &WebRideImporter::rlvRemoved);
    QSignalSpy downloaded(&importer, &WebRideImporter::rlvDownloaded);
    QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
    const std::vector<RealLifeVideo> warm = importOnce(importer);
    QCOMPARE(idsOf(warm), (std::vector<int>{1, 2, 5}));   // 4 is a miss left to the live answer
    QCOMPARE(revalidationStarted.size(), 1);
    // Phase 1 still shows the marks of the stored answer; the new favourite is known only to the
    // held one.
    QVERIFY(!warm.front().isFavorite());
    QVERIFY(QFile::remove(rlvdatOf(5)));

    // Phase 1 does not wait for the live request, which may not have reached the server yet.
    QTRY_COMPARE_WITH_TIMEOUT(m_account->api().heldReplyCount(), 1, realWorkBound);
    m_account->api().releaseHeldReplies();
    QVERIFY(revalidated.wait(realWorkBound));
    QCOMPARE(updated.size(), 1);
    QVERIFY(updated.first().first().value<RealLifeVideo>().isFavorite());
    // Ride 4 is missing here although it is built again too: Phase 1 never showed it, so there was
    // nothing to take back.
    QCOMPARE(removed.size(), 2);
    QCOMPARE(removed.at(0).first().toInt(), 2);
    QCOMPARE(removed.at(1).first().toInt(), 5);   // to be built again
    // Files are written and deleted on the thread pool, so the disk is examined only after the
    // pool is idle.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QFile::exists(vlrtOf(5)));
    QVERIFY(!QFile::exists(rlvdatOf(2)));
    QVERIFY(!QFile::exists(vlrtOf(2)));
    const std::vector<RealLifeVideo> list = revalidated.first().first().value<std::vector<RealLifeVideo>>();
    std::vector<int> ids = idsOf(list);
    // Routes that are built again may finish in any order, so the ids are sorted before comparing.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (std::vector<int>{1, 3, 4, 5}));
    QVERIFY(list.front().isFavorite());
    for (int id : {4, 5})
        QVERIFY(QFile::exists(rlvdatOf(id)));   // built again from the cached control file
    // Ride 3 needed its control file from the store; ride 4 still had its own.
    const auto storeRequests = [&](int id) {
        return m_account->api().requests("GET", QStringLiteral("/store/ride%1.vlrt").arg(id)).size();
    };
    QCOMPARE(storeRequests(3), 1);
    QCOMPARE(storeRequests(4), 1);   // from the cold run only
    QCOMPARE(storeRequests(5), 1);
}

void WebRideImporterTest::liveAnswerDuringPhase1IsQueued()
{
    QVERIFY(m_account->signIn(rider));
    serveCatalogue(QJsonArray{rideJson(1)});
    QCOMPARE(importOnce(makeImporter()).size(), size_t(1));

    // The answer is handed in before Phase 1 ran: it waits, and only the last one counts.
    WebRideImporter& importer = makeImporter();
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
    QSignalSpy updated(&importer, &WebRideImporter::rlvUpdated);
    // Held, so that the server's own answer cannot compete with the two that are handed in below.
    serveCatalogue(QJsonArray{rideJson(1)}, true);
    importer.startImport();
    // The two answers differ in the favourite flag only: 0 in the first, 1 in the second. If both
    // were worked through there could be two revalidations; if the first won, the route would not
    // be a favourite.
    importer.handleListRidesReply(1, QJsonDocument(QJsonArray{rideJson(1, 0)}));
    importer.handleListRidesReply(1, QJsonDocument(QJsonArray{rideJson(1, 1)}));
    // No event loop has run since startImport(), so Phase 1 cannot have finished and the answers
    // must still be waiting.
    QVERIFY(revalidated.isEmpty());
    QVERIFY(revalidated.wait(realWorkBound));
    QCOMPARE(imported.size(), 1);
    QCOMPARE(updated.size(), 1);
    QVERIFY(revalidated.first().first().value<std::vector<RealLifeVideo>>().front().isFavorite());
    m_account->api().releaseHeldReplies();
}

void WebRideImporterTest::videoSizeOfTheLiveAnswerWins_data()
{
    // Sizes in kB of 1000 bytes, as the service lists them; the segments are of 1 MiB.
    QTest::addColumn<int>("previousKb");   // what the service said at the previous start
    QTest::addColumn<int>("liveKb");
    QTest::addColumn<int>("segments");     // of the live size
    // 5242 kB are 5242000 bytes, just under the 5242880 of 5 MiB, so five segments hold them.
    // Counting a kB as 1024 bytes would give 5367808 and a sixth segment.
    QTest::newRow("unchanged, just below 5 MiB") << 5242 << 5242 << 5;
    // 4194000 bytes fit into the 4194304 of 4 MiB, but 4195000 do not and need a fifth segment.
    // The next row goes the other way, so a stale size would be wrong in both directions.
    QTest::newRow("re-encoded over the 4 MiB mark") << 4194 << 4195 << 5;
    QTest::newRow("re-encoded under the 4 MiB mark") << 4195 << 4194 << 4;
}

void WebRideImporterTest::videoSizeOfTheLiveAnswerWins()
{
    QFETCH(int, previousKb);
    QFETCH(int, liveKb);
    QFETCH(int, segments);
    // Qt's JSON values are copies, so the changed video has to be put back into the ride; editing
    // it alone would have no effect.
    const auto rideOfSize = [](int kilobytes) {
        QJsonObject ride = rideJson(1);
        QJsonObject video = ride.value(QStringLiteral("videoFiles")).toArray().first().toObject();
        video.insert(QStringLiteral("size"), kilobytes);
        ride.insert(QStringLiteral("videoFiles"), QJsonArray{video});
        return QJsonArray{ride};
    };
    const auto videoOf = [](const std::vector<RealLifeVideo>& routes) {
        // A list without exactly one route gives an empty VideoInformation, so the size comparison
        // fails instead of front() being called on an empty vector.
        return routes.size() == 1 ? routes.front().videoInformations().front() : VideoInformation();
    };
    QVERIFY(m_account->signIn(rider));
    serveCatalogue(rideOfSize(previousKb));
    QCOMPARE(videoOf(importOnce(makeImporter())).fileSize(), qint64(previousKb) * 1000);
    // The next importer reads what this one stored, so its pool writes must be finished first.
    QThreadPool::globalInstance()->waitForDone();

    // The next start shows the previous answer at once, and the live one puts the
    // service's present size in its place.
    serveCatalogue(rideOfSize(liveKb), true);
    {
        WebRideImporter& importer = makeImporter();
        QSignalSpy updated(&importer, &WebRideImporter::rlvUpdated);
        QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
        QCOMPARE(videoOf(importOnce(importer)).fileSize(), qint64(previousKb) * 1000);
        QTRY_COMPARE_WITH_TIMEOUT(m_account->api().heldReplyCount(), 1, realWorkBound);
        m_account->api().releaseHeldReplies();
        QVERIFY(revalidated.wait(realWorkBound));
        const VideoInformation revalidatedVideo = videoOf(revalidated.first().first().value<std::vector<RealLifeVideo>>());
        QCOMPARE(revalidatedVideo.fileSize(), qint64(liveKb) * 1000);
        QCOMPARE(velorin::video::PreDownloadManager::numberOfSegments(revalidatedVideo), segments);
        // rlvUpdated is sent only when something changed: a size that stays the same must not
        // announce the ride again.
        QCOMPARE(updated.size(), previousKb == liveKb ? 0 : 1);
        if (!updated.isEmpty())
            QCOMPARE(videoOf({updated.first().first().value<RealLifeVideo>()}).fileSize(), qint64(liveKb) * 1000);
    }

    // A start after that, from the cache alone, gives what the service gave.
    serveCatalogue(rideOfSize(liveKb), true);
    // The live answer is held once more, so this size can come only from what the previous run
    // stored.
    const VideoInformation fromCache = videoOf(importOnce(makeImporter()));
    QCOMPARE(fromCache.fileSize(), qint64(liveKb) * 1000);
    QCOMPARE(velorin::video::PreDownloadManager::numberOfSegments(fromCache), segments);
    m_account->api().releaseHeldReplies();
}

void WebRideImporterTest::demotionWhenNoCachedRouteIsOnDisk()
{
    QVERIFY(m_account->signIn(rider));
    serveCatalogue(QJsonArray{rideJson(1), rideJson(2)});
    QCOMPARE(importOnce(makeImporter()).size(), size_t(2));
    // The stored search answer stays, but none of its rides has a built route left. Phase 1 then
    // has nothing to show.
    QVERIFY(QDir(cacheDir() + QStringLiteral("/rlv")).removeRecursively());

    WebRideImporter& importer = makeImporter();
    QSignalSpy abandoned(&importer, &WebRideImporter::liveRevalidationAbandoned);
    QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
    const std::vector<RealLifeVideo> routes = importOnce(importer);
    // The revalidation is announced as abandoned, and the live list arrives through
    // allRlvsImported instead of webRidesRevalidated. Whoever shows a running check can end it on
    // this signal.
    QCOMPARE(abandoned.size(), 1);
    QCOMPARE(routes.size(), size_t(2));   // the live answer, imported the cold way
    QVERIFY(revalidated.isEmpty());
}

void WebRideImporterTest::listFailures_data()
{
    QTest::addColumn<bool>("withCache");
    QTest::addColumn<bool>("secondSucceeds");
    QTest::newRow("no cache, both fail") << false << false;
    QTest::newRow("no cache, retry succeeds") << false << true;
    QTest::newRow("cached list, both fail") << true << false;
}

void WebRideImporterTest::listFailures()
{
    QFETCH(bool, withCache);
    QFETCH(bool, secondSucceeds);
    QVERIFY(m_account->signIn(rider));
    if (withCache) {
        serveCatalogue(QJsonArray{rideJson(1)});
        QCOMPARE(importOnce(makeImporter()).size(), size_t(1));
    }
    // An empty array counts as a failure just as an HTTP error does.
    m_account->api().route("POST", QString::fromLatin1(searchPath), HttpReply::json(QByteArray("[]")));
    WebRideImporter& importer = makeImporter();
    QSignalSpy errors(&importer, &WebRideImporter::error);
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    QSignalSpy abandoned(&importer, &WebRideImporter::liveRevalidationAbandoned);
    QSignalSpy failed(&importer, &WebRideImporter::liveRevalidationFailed);
    QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
    // The row with a cached list has already made one request to fill the cache, so the checks
    // count from here.
    const int before = requestCount(searchPath);
    importer.startImport();
    // The warning marks the point where the first failure has been handled and the retry is
    // scheduled. Changing the route or the clock before that could affect the wrong request.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("retrying silently")), 1, 5000);
    QCOMPARE(requestCount(searchPath), before + 1);   // the retry waits for the clock
    // The second answer must be in place before the clock moves, because advancing it sends the
    // retry.
    if (secondSucceeds)
        serveCatalogue(QJsonArray{rideJson(1)});
    else
        m_account->api().route("POST", QString::fromLatin1(searchPath), HttpReply::withStatus(500));
    m_clock->advanceMs(WebRideImporter::listRetryDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(requestCount(searchPath), before + 2, 5000);
    if (secondSucceeds || withCache)
        QTRY_COMPARE_WITH_TIMEOUT(imported.size(), 1, 5000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 5000);
    // A counted request is not yet an answered one. With a cached list, allRlvsImported may have
    // come long before, so the loop gets some time to deliver the second failure.
    QTest::qWait(50);
    // Another full delay passes without a third request: there is one retry per import.
    m_clock->advanceMs(WebRideImporter::listRetryDelayMs);
    QCOMPARE(requestCount(searchPath), before + 2);
    QCOMPARE(errors.size(), (!secondSucceeds && !withCache) ? 1 : 0);
    if (!errors.isEmpty())
        QCOMPARE(errors.first().first().value<WebRideImporter::Error>(), WebRideImporter::DownloadFailed);
    // Only a list that could not be had at all, with none cached, leaves the catalogue empty.
    QCOMPARE(importer.importFailed(), !secondSucceeds && !withCache);
    QVERIFY(abandoned.isEmpty());
    QVERIFY(revalidated.isEmpty());
    // The check the cached list was shown with ends, once.
    QCOMPARE(failed.size(), (withCache && !secondSucceeds) ? 1 : 0);
}

void WebRideImporterTest::notLoggedIn()
{
    WebRideImporter& importer = makeImporter();
    QStringList events;
    // Both signals write into one list, because two separate spies would not show which came
    // first. The import is announced as started before it reports the missing login.
    connect(&importer, &WebRideImporter::importStarted, this, [&] { events << QStringLiteral("started"); });
    connect(&importer, &WebRideImporter::error, this, [&](WebRideImporter::Error error) {
        events << (error == WebRideImporter::NotLoggedIn ? QStringLiteral("not logged in") : QStringLiteral("other"));
    });
    importer.startImport();
    QTest::qWait(50);
    QCOMPARE(events, (QStringList{QStringLiteral("started"), QStringLiteral("not logged in")}));
    // Without a rider the search service is not even asked.
    QCOMPARE(requestCount(searchPath), 0);
}

void WebRideImporterTest::staleWorkOfAnotherRiderIsDropped()
{
    // Rider 42 leaves a cached catalogue; then rider 42's import is overtaken by rider 43's
    // while both wait for the ride descriptions.
    QVERIFY(m_account->signIn(42));
    serveCatalogue(QJsonArray{rideJson(1), rideJson(2)});
    QCOMPARE(importOnce(makeImporter()).size(), size_t(2));

    int descriptionRequests = 0;
    // Holds the first request for the descriptions and answers later ones at once. Both imports
    // depend on it, which keeps the work of rider 42 pending until after the change of rider.
    m_account->api().route("GET", QStringLiteral("/desc_data.zip"), [&](const HttpRequestRecord&) {
        HttpReply reply = HttpReply::withStatus(404);
        reply.held = descriptionRequests++ == 0;
        return reply;
    });
    WebRideImporter& importer = makeImporter();
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    serveCatalogue(QJsonArray{rideJson(1), rideJson(2)}, true);
    importer.startImport();   // Phase 1 of rider 42 is posted, its live answer held
    QVERIFY(m_account->signIn(43));
    serveCatalogue(QJsonArray{rideJson(3)});
    // Counted after the first import has started, and the new request has to be seen before the
    // test goes on, so that the second import is really under way.
    const int before = requestCount(searchPath);
    importer.startImport();
    QTRY_COMPARE_WITH_TIMEOUT(requestCount(searchPath), before + 1, 5000);
    // Gives a list time to appear too early: rider 43's rides may already be answered, but nothing
    // may be emitted before the descriptions are.
    QTest::qWait(100);
    QVERIFY(imported.isEmpty());
    // Releases the descriptions and rider 42's search answer together, so outdated results of both
    // kinds meet the import of rider 43.
    m_account->api().releaseHeldReplies();
    QVERIFY(imported.wait(realWorkBound));
    // The wanted list may arrive before the outdated work does. The extra wait gives a second,
    // wrong list the chance to show itself.
    QTest::qWait(200);
    QCOMPARE(imported.size(), 1);
    QCOMPARE(idsOf(imported.first().first().value<std::vector<RealLifeVideo>>()), (std::vector<int>{3}));
    // Rider 43's cache holds rider 43's answer only.
    QCOMPARE(importer.loadCachedSearchResponse(), QJsonDocument(QJsonArray{rideJson(3)}));
}

void WebRideImporterTest::routeBuilding()
{
    QVERIFY(m_account->signIn(rider));
    // A damaged cached control file, two rides of the same name (the second one's control
    // file comes last), and a ride the rider's video settings cannot play (4K only, 4K off).
    m_slowControlFile = QStringLiteral("ride3.vlrt");
    // The folder is made by hand because no import has run yet, and QFile cannot create it.
    QDir().mkpath(cacheDir() + QStringLiteral("/controlfiles"));
    {
        QFile damaged(vlrtOf(1));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(64, 'x'));
    }
    // Replaces the usual 1280 video with a single one of 3840, so no other resolution is left to
    // fall back on.
    QJsonObject unplayable = rideJson(5);
    unplayable.insert(QStringLiteral("videoFiles"),
                      QJsonArray{QJsonObject{{QStringLiteral("fileID"), 50}, {QStringLiteral("resolution"), 3840}}});
    serveCatalogue(QJsonArray{rideJson(1), rideJson(2, 0, QStringLiteral("Twin")), rideJson(3, 0, QStringLiteral("Twin")),
                              unplayable});
    WebRideImporter& importer = makeImporter();
    const std::vector<RealLifeVideo> routes = importOnce(importer);
    std::vector<int> ids = idsOf(routes);
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (std::vector<int>{1, 2, 3}));
    const auto gets = [&](int id) {
        return m_account->api().requests("GET", QStringLiteral("/store/ride%1.vlrt").arg(id)).size();
    };
    QCOMPARE(gets(1), 1);   // the damaged copy replaced by one fresh download
    // An unplayable ride is sorted out before the download, not after it.
    QCOMPARE(gets(5), 0);
    QCOMPARE(m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("Cached route file for")), 1);
    // One request for the store's address serves all downloads of the import.
    QCOMPARE(requestCount(controlFilesPath), 1);

    // A store copy that is damaged too is not fetched a third time; the base URL is not asked again.
    QVERIFY(QFile::remove(rlvdatOf(1)));
    QThreadPool::globalInstance()->waitForDone();   // the fresh copy's write is done first
    {
        QFile damaged(vlrtOf(1));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(64, 'x'));
    }
    // 'y' instead of 'x' tells the damaged store copy from the damaged cached copy. Neither can be
    // decrypted, so ride 1 fails from both sources.
    m_store[QStringLiteral("ride1.vlrt")] = QByteArray(64, 'y');
    // The second run shows rides 2 and 3 from the cache, then revalidates: ride 1 fails
    // again and ride 5 stays unplayable, so the tracking counts down to nothing and its
    // timer hands over the list.
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
    importer.startImport();
    // The first list is the one from the cache, the second follows the live answer. Both hold two
    // routes, as ride 1 fails again.
    QTRY_COMPARE_WITH_TIMEOUT(imported.size(), 2, realWorkBound);
    QCOMPARE(imported.at(0).first().value<std::vector<RealLifeVideo>>().size(), size_t(2));
    QCOMPARE(imported.at(1).first().value<std::vector<RealLifeVideo>>().size(), size_t(2));
    // One download from the first run and one from this run. The second damaged file does not
    // start a further attempt.
    QCOMPARE(gets(1), 2);
    // Stops one millisecond short of the limit and then crosses it, which pins the timer to the
    // exact value and to a single emission.
    m_clock->advanceMs(WebRideImporter::revalidationGuardMs - 1);
    QVERIFY(revalidated.isEmpty());
    m_clock->advanceMs(1);
    QCOMPARE(revalidated.size(), 1);
    QCOMPARE(revalidated.first().first().value<std::vector<RealLifeVideo>>().size(), size_t(2));
    // Still the one request of the first run: an importer keeps the address once it has it.
    QCOMPARE(requestCount(controlFilesPath), 1);
    QCOMPARE(m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"), QStringLiteral("Unable to download ride Ride 1")),
             1);
}

void WebRideImporterTest::importGuardAndRevalidationTimer()
{
    QVERIFY(m_account->signIn(rider));
    serveCatalogue(QJsonArray{rideJson(1)});
    QCOMPARE(importOnce(makeImporter()).size(), size_t(1));

    // Ride 2 is new and its control file never comes: the revalidation list is emitted by
    // the guard instead of the countdown, and the late file is dropped.
    m_store[QStringLiteral("ride2.vlrt")] = QByteArray();
    serveCatalogue(QJsonArray{rideJson(1), rideJson(2)});
    WebRideImporter& importer = makeImporter();
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    QSignalSpy timedOut(&importer, &WebRideImporter::controlFilesImportTimedOut);
    QSignalSpy revalidated(&importer, &WebRideImporter::webRidesRevalidated);
    importer.startImport();
    QVERIFY(imported.wait(realWorkBound));
    // The download has to be under way before the clock moves, so that the guard runs out on a
    // request that is really pending.
    QTRY_COMPARE_WITH_TIMEOUT(m_account->api().requests("GET", QStringLiteral("/store/ride2.vlrt")).size(), 1, realWorkBound);
    m_clock->advanceMs(WebRideImporter::importGuardMs - 1);
    QVERIFY(timedOut.isEmpty());
    m_clock->advanceMs(1);
    QCOMPARE(timedOut.size(), 1);
    QCOMPARE(timedOut.first().at(0).toInt(), 1);
    QCOMPARE(timedOut.first().at(1).toInt(), 1);
    QVERIFY(importer.importTimedOut());
    // The list of Phase 1 and the one sent when the guard ran out.
    QCOMPARE(imported.size(), 2);
    // The guard ended the import, which silences the revalidation timer too; the download
    // that gives up later (its own time-out) is dropped.
    m_clock->advanceMs(WebRideImporter::revalidationGuardMs);
    QTest::qWait(100);
    QVERIFY(revalidated.isEmpty());
    QCOMPARE(imported.size(), 2);
}

void WebRideImporterTest::baseUrlUnavailable_data()
{
    QTest::addColumn<bool>("regionChanges");
    QTest::newRow("no store address") << false;
    QTest::newRow("region changed meanwhile") << true;
}

void WebRideImporterTest::baseUrlUnavailable()
{
    QFETCH(bool, regionChanges);
    QVERIFY(m_account->signIn(rider));
    auto& api = m_account->api();
    const QString storeAnswer = QStringLiteral(R"({"ControlFiles":[{"LocationURL":"%1","SASKey":"sig=dummy"}]})")
                                    .arg(api.url(QStringLiteral("/store/")).toString());
    VelorinSettings& settings = m_account->settings();
    // Sets a known starting region, so that the switch inside the handler is a real change.
    settings.setDownloadRegion(velorin::model::DownloadRegion::Europe);
    // Both rows end without a usable address: one gets an empty list, the other a proper address
    // for a region that is no longer chosen. The second must be dropped although it would work.
    api.route("POST", QString::fromLatin1(controlFilesPath), [&](const HttpRequestRecord&) {
        if (!regionChanges)
            return HttpReply::json(QByteArray(R"({"ControlFiles":[]})"));
        // The rider picks another region while the request is under way.
        settings.setDownloadRegion(velorin::model::DownloadRegion::NorthAmerica);
        // The key comes without the leading question mark that init() puts there, and the last
        // import below must download with this form as well.
        return HttpReply::json(storeAnswer.toUtf8());
    });
    serveCatalogue(QJsonArray{rideJson(1)});
    WebRideImporter& importer = makeImporter();
    // An empty list alone could also mean a time-out in importOnce(), so the warning and the
    // missing download are checked too.
    QVERIFY(importOnce(importer).empty());
    QCOMPARE(m_logs->count(QtWarningMsg, QStringLiteral("velorinox.importer"),
                           QStringLiteral("Unable to fetch control files base URL -- 1 rides cannot be downloaded")),
             1);
    QCOMPARE(api.requests("GET", QStringLiteral("/store/ride1.vlrt")).size(), 0);

    // The next import asks again and, answered, downloads.
    api.route("POST", QString::fromLatin1(controlFilesPath), HttpReply::json(storeAnswer.toUtf8()));
    // The same importer is used again on purpose: a failed request must not be remembered as an
    // answer.
    const std::vector<RealLifeVideo> routes = importOnce(importer);
    QCOMPARE(routes.size(), size_t(1));
    QCOMPARE(requestCount(controlFilesPath), 2);
}

// The first import of a run asks for the store's address; another rider signs in before the
// answer, and the new import asks again. Each answer must drive the import that asked.
void WebRideImporterTest::baseUrlAnswerOfAnOvertakenImport()
{
    // A control file already in the folder: the bulk download is settled at once.
    QVERIFY(m_account->signIn(41));
    serveCatalogue(QJsonArray{rideJson(1)});
    QCOMPARE(importOnce(makeImporter()).size(), size_t(1));

    auto& api = m_account->api();
    HttpReply store = HttpReply::json(QJsonDocument(QJsonObject{
        {QStringLiteral("ControlFiles"),
         QJsonArray{QJsonObject{{QStringLiteral("LocationURL"), api.url(QStringLiteral("/store/")).toString()},
                                {QStringLiteral("SASKey"), QStringLiteral("?sig=dummy")}}}}}));
    // Both requests for the address stay open until the second import is waiting as well, and are
    // then answered together.
    store.held = true;
    api.route("POST", QString::fromLatin1(controlFilesPath), store);
    WebRideImporter& importer = makeImporter();
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    QSignalSpy announced(&importer, &WebRideImporter::rlvDownloaded);
    // The earlier importer has already asked once. The new one does not know that answer and has
    // to ask for itself.
    const int before = requestCount(controlFilesPath);
    QVERIFY(m_account->signIn(42));
    serveCatalogue(QJsonArray{rideJson(2)});
    importer.startImport();
    QTRY_COMPARE_WITH_TIMEOUT(requestCount(controlFilesPath), before + 1, realWorkBound);
    QVERIFY(m_account->signIn(43));
    serveCatalogue(QJsonArray{rideJson(3)});
    importer.startImport();
    QTRY_COMPARE_WITH_TIMEOUT(requestCount(controlFilesPath), before + 2, realWorkBound);

    api.releaseHeldReplies();
    QVERIFY(imported.wait(realWorkBound));
    QThreadPool::globalInstance()->waitForDone();
    // Leaves time for a second announcement or a second list caused by the answer to rider 42's
    // request.
    QTest::qWait(300);
    // Announced once: a revalidation counts these to know when its downloads are over.
    QCOMPARE(announced.size(), 1);
    // If both answers drove the current import, ride 3 would be fetched twice.
    QCOMPARE(api.requests("GET", QStringLiteral("/store/ride3.vlrt")).size(), 1);
    QCOMPARE(imported.size(), 1);
    QCOMPARE(idsOf(imported.last().first().value<std::vector<RealLifeVideo>>()), (std::vector<int>{3}));
}

void WebRideImporterTest::aListAnsweredAfterASignOutImportsNothing_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("the rider signs out") << true;
    QTest::newRow("the rider signs in again") << false;
}

// The list under way is the rider's, their marks in it: once they have signed out it lands
// in no catalogue. The same rider signing in again gets it.
void WebRideImporterTest::aListAnsweredAfterASignOutImportsNothing()
{
    QFETCH(bool, signsOut);
    QVERIFY(m_account->signIn(41));
    serveCatalogue(QJsonArray{rideJson(1, 1)});
    WebRideImporter& importer = makeImporter();
    QCOMPARE(importOnce(importer).size(), size_t(1));
    // No stored answer this time: the live list is the import's first.
    QVERIFY(QFile::remove(searchCacheFile(41)));
    serveCatalogue(QJsonArray{rideJson(1, 1)}, true);
    QSignalSpy imported(&importer, &WebRideImporter::allRlvsImported);
    importer.startImport();
    // The request must have reached the server before the rider changes, otherwise it would not be
    // a list under way.
    QTRY_COMPARE_WITH_TIMEOUT(m_account->api().heldReplyCount(), 1, realWorkBound);

    if (signsOut)
        m_account->handler().logout();
    else
        QVERIFY(m_account->signIn(41));
    m_account->api().releaseHeldReplies();
    // Only the rider who is signed in again has a signal to wait for. For the other row the fixed
    // wait below has to show that nothing comes.
    if (!signsOut)
        QVERIFY(imported.wait(realWorkBound));
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(300);
    QCOMPARE(imported.size(), signsOut ? 0 : 1);
}

// Starts a QCoreApplication without any GUI. An event loop is still needed, since the replies,
// signals and waits of these tests depend on it.
QTEST_GUILESS_MAIN(WebRideImporterTest)
#include "tst_webrideimporter.moc"
