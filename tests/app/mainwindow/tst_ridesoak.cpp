#include "app/mainwindow.h"

#include "core/appstate/applicationstate.h"
#include "importer/fitfilereader.h"
#include "importer/tcxfilereader.h"
#include "model/activityfile.h"
#include "model/course.h"
#include "model/simulation.h"
#include "ride/quickvideowidget.h"
#include "ride/ridecontext.h"
#include "ride/ridesensors.h"
#include "ride/run.h"
#include "sensors/ant/antcommonpages.h"
#include "sensors/ant/fecpages.h"
#include "sensors/ble/gattuuids.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/userloginresult.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/sensors/ant/antpagefixtures.h"
#include "tests/sensors/ant/antstickfixture.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/logcapture.h"
#include "tests/support/logintokens.h"
#include "tests/support/simulatedantstick.h"
#include "video/videoplayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <deque>
#include <malloc.h>
#include <functional>
#include <optional>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELORINOX_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELORINOX_SOAK_ASAN 1
#endif
#ifdef VELORINOX_SOAK_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC 12 ships the runtime's allocator statistics without their header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

using namespace velorin;
using model::ActivitySample;
using ride::EndRunDialog;
using test::HttpReply;
using test::HttpRequestRecord;
using test::pressStart;

namespace {

constexpr int riderId = 7;
constexpr int trainerNumber = 3333;
const ant::ChannelId trainerChannel(trainerNumber, 17, 5);
const QString strapAddress = QStringLiteral("C0:FF:EE:00:00:07");
constexpr int riderWatts = 210;
constexpr int riderCadence = 88;
constexpr int riderHeartRate = 131;

constexpr std::int64_t stepMs = 250;
constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
// The four hours are ridden in two parts: the program is killed in the first, and in its
// next run the rider rides on from where the restored ride ends.
constexpr std::int64_t firstPartSeconds = 2 * hour + 30 * minute;
constexpr std::int64_t secondPartSeconds = 1 * hour + 30 * minute;
constexpr double routeMetres = 150000.0;

// Within this long of a sensor falling silent the ride may still hold its last reading.
constexpr std::int64_t heldAfterLossSeconds = ride::Sensors::lostAfterMs / 1000 + 2;
// What may pass between a sensor coming back and its readings in the ride.
constexpr std::int64_t antBackWithinSeconds = 20;
constexpr std::int64_t strapBackWithinSeconds = 45;
// Memory may grow this much per hour once the ride has settled.
constexpr double allowedGrowthPerHour = 4e6;
constexpr std::int64_t settledAfterSeconds = 30 * minute;

const QString metaDataPath = QStringLiteral("/api/user/ride/save");
const QString fitUploadPath = QStringLiteral("/api/activity/4242/fit");
const QString statsPath = QStringLiteral("/api/user/activity/4242/stats");
const QString intervalsPath = QStringLiteral("/api/v1/athlete/0/activities");
const QString intervalsKey = QStringLiteral("soakIntervalsKey9");
const QString riderEmail = QStringLiteral("rider@example.org");
const QString riderSubject = QStringLiteral("sub-7");

// A sensor's absence along a part of the ride, in seconds from the part's start.
struct Outage {
    enum Sensor { Trainer, Strap } sensor;
    std::int64_t from;
    std::int64_t to;
};

// What one fake service answers, in the order its requests arrive; the last answer
// stays once the others are used up.
class AnswerScript {
public:
    AnswerScript(std::initializer_list<HttpReply> answers) : m_answers(answers) { }

    void setAnswers(std::initializer_list<HttpReply> answers) { m_answers = answers; }

    HttpReply next()
    {
        ++m_requests;
        const HttpReply reply = m_answers.front();
        if (m_answers.size() > 1)
            m_answers.pop_front();
        if (!reply.hang && reply.status >= 200 && reply.status < 300)
            ++m_accepted;
        return reply;
    }

    int requests() const { return m_requests; }
    int accepted() const { return m_accepted; }

private:
    std::deque<HttpReply> m_answers;
    int m_requests = 0;
    int m_accepted = 0;
};

HttpReply hanging()
{
    HttpReply reply;
    reply.hang = true;
    return reply;
}

HttpReply busy(int seconds)
{
    return HttpReply::withStatus(429).withHeader("Retry-After", QByteArray::number(seconds));
}

// The answer to "/api/user": the rider, sharing the activity live, with a token that runs
// out at the given time.
HttpReply riderAnswer(const QDateTime& tokenExpiry)
{
    const QString token = test::loginTokenWithClaims(
        QJsonDocument(QJsonObject { { QStringLiteral("exp"), tokenExpiry.toSecsSinceEpoch() } }).toJson());
    const QJsonObject user { { QStringLiteral("userID"), riderId }, { QStringLiteral("userName"), QStringLiteral("Rider") },
        { QStringLiteral("jwt_token"), token }, { QStringLiteral("enabled"), true }, { QStringLiteral("BID"), 0 },
        { QStringLiteral("region"), 1 }, { QStringLiteral("activity_sharing"), 1 } };
    return HttpReply::json(QJsonDocument(QJsonObject { { QStringLiteral("user"), QJsonArray { user } } }).toJson());
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

// Live heap bytes. Under AddressSanitizer the resident size also holds the freed memory it
// keeps in quarantine, which says nothing about the program, so the heap is judged there.
qint64 heapBytes()
{
#ifdef VELORINOX_SOAK_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

QString clockText(std::int64_t seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// What the simulation did in one part of the ride.
struct Part {
    std::int64_t rideStartMs = -1;   // on the part's clock, when riding began
    double startOnTrack = 0.0;
    double endOnTrack = 0.0;
    double distance = 0.0;           // travelled in the part
    std::int64_t rideTimeMs = 0;
    std::vector<Outage> outages;
};

// The readings of one sample as the file holds them.
struct Reading {
    const char* name;
    int value;
    int expected;
    Outage::Sensor sensor;
    bool gap;   // the file shows no reading
};

// Checks the samples of one part against the simulation and the sensors' absences: a
// sample every second, each reading the sensor's own unless the sensor was gone, and then
// a gap, never a zero or a made-up value. Counts the gap samples.
QStringList checkedSamples(const ActivityFile& file, const Part& part, int& gapSamples)
{
    QStringList faults;
    const std::vector<ActivitySample> samples = file.allSamples();
    if (samples.empty())
        return { QStringLiteral("no samples") };
    std::int64_t previousMs = -1;
    for (const ActivitySample& sample : samples) {
        const std::int64_t partSecond = (part.rideStartMs + sample.timeMs()) / 1000;
        if (previousMs >= 0 && sample.timeMs() - previousMs > 1000)
            faults.append(QStringLiteral("%1: no sample for %2 ms").arg(clockText(partSecond)).arg(sample.timeMs() - previousMs));
        previousMs = sample.timeMs();
        const Reading readings[] = {
            { "power", sample.power(), riderWatts, Outage::Trainer, sample.power() < 0 },
            { "cadence", sample.cadence(), riderCadence, Outage::Trainer, sample.cadence() < 0 },
            { "heart rate", sample.heartRate(), riderHeartRate, Outage::Strap, sample.heartRate() <= 0 },
        };
        bool anyGap = false;
        for (const Reading& reading : readings) {
            enum { Present, HeldOrGap, Gap, BackOrGap } expected = Present;
            for (const Outage& outage : part.outages) {
                if (outage.sensor != reading.sensor)
                    continue;
                const std::int64_t backWithin = outage.sensor == Outage::Trainer ? antBackWithinSeconds : strapBackWithinSeconds;
                if (partSecond >= outage.from && partSecond < outage.from + heldAfterLossSeconds)
                    expected = HeldOrGap;
                else if (partSecond >= outage.from + heldAfterLossSeconds && partSecond <= outage.to)
                    expected = Gap;
                else if (partSecond > outage.to && partSecond <= outage.to + backWithin)
                    expected = BackOrGap;
            }
            anyGap |= reading.gap;
            const bool right = reading.value == reading.expected;
            const bool ok = expected == Present ? right : expected == Gap ? reading.gap : right || reading.gap;
            if (!ok && faults.size() < 12)
                faults.append(QStringLiteral("%1: %2 %3").arg(clockText(partSecond), QLatin1String(reading.name)).arg(reading.value));
        }
        gapSamples += anyGap ? 1 : 0;
    }
    const ActivitySample& last = samples.back();
    if (std::abs(last.distanceTravelled() - part.distance) > 0.5)
        faults.append(QStringLiteral("distance %1 m, the simulation rode %2 m").arg(last.distanceTravelled()).arg(part.distance));
    if (std::abs(last.timeMs() - part.rideTimeMs) > 1000)
        faults.append(QStringLiteral("time %1 ms, the simulation rode %2 ms").arg(last.timeMs()).arg(part.rideTimeMs));
    return faults;
}

// The samples of a file read back against those stored, field by field, to the file's
// precision. A FIT record's time is a whole second: of the samples of one second (the ride's
// first, taken as it starts, and the one of the second's tick) the file keeps the first. Its
// distance is kept to the centimetre; a TCX file writes six significant digits.
QStringList differences(const ActivityFile& stored, const ActivityFile& readBack, const char* format)
{
    QStringList faults;
    std::vector<ActivitySample> expected = stored.allSamples();
    const bool fit = QLatin1String(format) == QLatin1String("FIT");
    if (fit) {
        const qint64 start = stored.startTime().toMSecsSinceEpoch();
        qint64 previousSecond = -1;
        std::erase_if(expected, [&](const ActivitySample& sample) {
            const qint64 second = (start + sample.timeMs()) / 1000;
            const bool same = second == previousSecond;
            previousSecond = second;
            return same;
        });
    }
    const std::vector<ActivitySample> actual = readBack.allSamples();
    if (expected.size() != actual.size())
        return { QStringLiteral("%1: %2 samples, stored %3").arg(QLatin1String(format)).arg(actual.size()).arg(expected.size()) };
    for (std::size_t i = 0; i < expected.size() && faults.size() < 12; ++i) {
        const ActivitySample& e = expected[i];
        const ActivitySample& a = actual[i];
        const double distance = fit ? std::round(e.distanceTravelled() * 100.0) / 100.0
                                    : QString::number(e.distanceTravelled(), 'g', 6).toDouble();
        const bool same = std::abs(e.timeMs() - a.timeMs()) < 1000 && std::abs(distance - a.distanceTravelled()) < 0.006
            && e.power() == a.power() && e.cadence() == a.cadence() && std::max(0, e.heartRate()) == std::max(0, a.heartRate());
        if (!same)
            faults.append(QStringLiteral("%1 sample %2: %3 ms %4 m %5 W %6 rpm %7 bpm, stored %8 ms %9 m %10 W %11 rpm %12 bpm")
                              .arg(QLatin1String(format))
                              .arg(i)
                              .arg(a.timeMs())
                              .arg(a.distanceTravelled())
                              .arg(a.power())
                              .arg(a.cadence())
                              .arg(a.heartRate())
                              .arg(e.timeMs())
                              .arg(e.distanceTravelled())
                              .arg(e.power())
                              .arg(e.cadence())
                              .arg(e.heartRate()));
    }
    return faults;
}

// The least-squares growth of memory per hour over the samples after the first half hour
// of a part.
struct MemorySample {
    int part;
    std::int64_t partSeconds;
    qint64 resident;
    qint64 heap;
};

double growthPerHour(const QList<MemorySample>& memory, int part, bool heap)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const MemorySample& sample : memory) {
        if (sample.part != part || sample.partSeconds < settledAfterSeconds)
            continue;
        const double x = double(sample.partSeconds) / double(hour);
        const double y = double(heap ? sample.heap : sample.resident);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    if (n < 2)
        return 0.0;
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The main window riding on the simulated ANT stick with an FE-C trainer, a Bluetooth
// heart-rate strap, the fake media player and the fake services, all on the manual clock.
class SoakRig : public test::RideRig {
public:
    SoakRig()
    {
        videoAnswer = { routeVideo(), {}, {}, false };
        settings().setSaveTcxAlongsideFit(true);
        sensor::SensorConfigurations sensors;
        sensors.insert(ant::AntSensorType::SmartTrainer,
            sensor::SensorConfiguration(ant::AntSensorType::SmartTrainer, trainerNumber, {}));
        sensors.insert(ant::AntSensorType::HeartRate,
            sensor::SensorConfiguration(ant::AntSensorType::HeartRate, strapAddress, QStringLiteral("Strap")));
        sensor::addNamedSensorConfigurationGroup(sensor::SensorConfigurationGroup(QStringLiteral("Soak"), sensors, 1));
        sensor::saveSelectedConfigurationGroup(QStringLiteral("Soak"));

        api.route("POST", QString::fromLatin1(test::AccountFixture::userPath),
            [this](const HttpRequestRecord& request) { return answer(request, &logins); });
        api.route("POST", metaDataPath, [this](const HttpRequestRecord& request) { return answer(request, &metaData); });
        api.route("POST", fitUploadPath, [this](const HttpRequestRecord& request) { return answer(request, &fitUpload); });
        api.route("GET", statsPath, [this](const HttpRequestRecord& request) { return answer(request, &stats); });
        api.route("POST", intervalsPath, [this](const HttpRequestRecord& request) { return answer(request, &intervals); });
        api.setFallback([this](const HttpRequestRecord& request) { return answer(request, nullptr); });
        QObject::connect(&live, &test::FakeLiveServer::textMessageReceived, &live, [this](const QString& text) {
            const QJsonObject payload
                = QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("payload")).toObject();
            const QString type = payload.value(QStringLiteral("type")).toString();
            if (type == QLatin1String("sample")) {
                ++liveSamples;
                lastLiveSampleMs = partMs;
            } else if (type == QLatin1String("activityStarted")) {
                liveStarts.append(partMs);
            }
        });
    }

    ~SoakRig() { endProgram(); }

    // One run of the program: its services, its window, and the rider signed in as the
    // start-up does it.
    [[nodiscard]] bool startProgram()
    {
        endProgram();
        appstate::ApplicationStateOptions options = stateOptions();
        options.intervalsIcuBaseUrl = api.url(QStringLiteral("/api/v1")).toString();
        buildState(options);
        maingui::MainWindowParts parts = rideParts();
        parts.antLibrary = &usb;
        parts.antNetworkKey = test::dummyNetworkKey();
        openWindow(false, std::move(parts));
        services::VelorinAccountHandler* account = state->accountHandler();
        account->replaceSavedUserProfile(
            services::SavedUserProfile(riderEmail, riderSubject, {}, {}, {}).withIntervalsIcuApiKey(intervalsKey));
        QSignalSpy completed(account, &services::VelorinAccountHandler::userLoginCompleted);
        std::unique_ptr<services::UserLoginResult> login(account->verifyUserProfile(riderEmail, riderSubject));
        return completed.wait(5000) && account->userProfile().isLoggedIn() && stick.settle();
    }

    // Starts the ride and lets the ride view's video come up, as the ride scene asks for it;
    // the rider pedals while it loads.
    [[nodiscard]] Run* startRide(const RideStartModel& model, Part& part, int partNumber)
    {
        partMs = 0;
        partStart = clock.steadyNow();
        players.clear();
        pressStart(*window, model);
        ride::RideContext* context = window->rideContext();
        if (!context || !context->run())
            return nullptr;
        Run* run = context->run();
        QObject::connect(run->simulation(), &model::Simulation::rideStarted, run,
            [this, &part] { part.rideStartMs = partMs; });
        if (!QTest::qWaitFor([this] { return !players.isEmpty() && !players.last()->source().isEmpty(); }, 5000))
            return nullptr;
        if (!rideUntil(2, partNumber))
            return nullptr;
        test::FakeMediaPlayer* media = players.last();
        media->setDuration(5 * hour * 1000);
        // As the media back end reports a file it has opened, and then buffered.
        media->setMediaStatus(QMediaPlayer::LoadedMedia);
        media->setBufferProgress(1.0f, false);
        media->setMediaStatus(QMediaPlayer::BufferedMedia);
        part.startOnTrack = run->simulation()->cyclist().distanceOnTrack();
        // The next reading starts the ride.
        if (!rideUntil(3, partNumber) || part.rideStartMs < 0)
            return nullptr;
        return run;
    }

    static VideoInformation routeVideo()
    {
        return VideoInformation(QUrl::fromLocalFile(QStringLiteral("/videos/route.mp4")), QUrl(), 3,
            QStringLiteral("eu-west"), 30.0, QStringLiteral("h264"), 77, 5 * hour * 30, 4000, 50 * 1048576, 100,
            QByteArray(), false, 1920);
    }

    // The maker's service and intervals.icu: each request is answered by its path's script.
    HttpReply answer(const HttpRequestRecord& request, AnswerScript* script)
    {
        HttpReply reply = HttpReply::withStatus(404);
        if (script) {
            reply = script->next();
        } else if (request.path == QLatin1String("/api/user/log/save")
            || request.path == QLatin1String("/API/error/save")) {
            reply = HttpReply::withStatus(200);
        }
        served.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(clockText(partSeconds()), QString::fromLatin1(request.method), request.path,
                              reply.hang ? QStringLiteral("no answer") : QString::number(reply.status)));
        return reply;
    }

    // The trainer sends its data four times a second, and its capabilities when asked.
    void trainerSpeaks()
    {
        bool asked = false;
        for (const test::SimulatedAntStick::Page& sent : stick.pages(pagesSeen)) {
            asked |= std::uint8_t(sent.page.at(0)) == ant::dataPageRequestPage
                && std::uint8_t(sent.page.at(6)) == ant::feCapabilitiesPage;
            ++pagesSeen;
        }
        stick.broadcast(asked ? test::capabilitiesPage(trainerChannel)
                              : test::trainerDataPage(trainerChannel, riderWatts, riderCadence));
    }

    std::int64_t partSeconds() const { return partMs / 1000; }

    // Rides on in quarter seconds up to the given second of the part, doing what falls due.
    [[nodiscard]] bool rideUntil(std::int64_t seconds, int part)
    {
        while (partMs < seconds * 1000) {
            for (const auto& [at, fault] : faults) {
                if (at * 1000 == partMs)
                    fault();
            }
            trainerSpeaks();
            if (partMs % 1000 == 0 && strapBeats)
                strap.notify(ble::uuids::heartRateMeasurement, QByteArray::fromHex("00") + char(riderHeartRate));
            if (partMs % (10 * minute * 1000) == 0) {
                // What the fakes keep of four hours is the test's memory, not the program's.
                live.clearTextMessages();
                stick.clearWrites();
                for (const QPointer<test::FakeMediaPlayer>& player : players) {
                    if (player)
                        player->clearCalls();
                }
                memory.append({ part, partSeconds(), residentBytes(), heapBytes() });
            }
            clock.advanceMs(stepMs);
            partMs += stepMs;
            if (!stick.settle())
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

    // Lets the services answer and the clock run, half a second at a time, until the
    // condition holds.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition, std::int64_t limitSeconds)
    {
        for (std::int64_t waited = 0; waited < limitSeconds * 1000; waited += 500) {
            if (condition())
                return true;
            QTest::qWait(5);
            clock.advanceMs(500);
            partMs += 500;
            if (!stick.settle())
                return false;
        }
        return condition();
    }

    test::SimulatedAntStick stick { clock };
    ant::AntUsbLibrary usb { stick, clock };
    test::FakePeripheral& strap = test::addProfileServices(
        bluetooth.addPeripheral(QStringLiteral("Strap"), strapAddress), test::SensorProfile::HeartRate);
    bool strapBeats = true;
    std::size_t pagesSeen = 0;

    std::int64_t partMs = 0;
    util::time::DurationType partStart {};
    std::vector<std::pair<std::int64_t, std::function<void()>>> faults;

    AnswerScript logins { riderAnswer(QDateTime(QDate(2038, 1, 1), QTime(0, 0), Qt::UTC)) };
    AnswerScript metaData { HttpReply::json(QByteArray("{\"ActivityID\": 4242}")) };
    AnswerScript fitUpload { HttpReply::withStatus(200) };
    AnswerScript stats { HttpReply::json(QByteArray("{}")) };
    AnswerScript intervals { HttpReply::withStatus(201) };
    QStringList served;
    // What the live server heard of the ride.
    int liveSamples = 0;
    std::int64_t lastLiveSampleMs = -1;
    QList<std::int64_t> liveStarts;
    QList<MemorySample> memory;
};

} // namespace

class RideSoakTest : public QObject {
    Q_OBJECT

private slots:
    void fourHoursSurviveEverything();
};

// Four hours on a web ride with the live session on, through the objects the main window
// builds for a ride. Along the way the ANT stick is pulled out twice and freezes once, the
// strap drops out, the trainer refuses its commands, the disk fills up, the maker's service
// fails in every way it can, and the program is killed. Nothing the rider rode may be lost.
void RideSoakTest::fourHoursSurviveEverything()
{
    QElapsedTimer runTime;
    runTime.start();
    // Four hours of the sensors' and the ride's own lines would bury a failure.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*.debug=false\nvelorinox.ant.info=false\n"
                                                    "velorinox.ble.info=false\nvelorinox.video.info=false"));
    SoakRig rig;
    test::LogCapture logs;
    const RealLifeVideo route = test::generatedRollingRoute(routeMetres);
    const QString autoSavePath = appstate::ApplicationState::dataDirectory().absoluteFilePath()
        + QStringLiteral("/activity-autosave.dat");

    // Part one, in the first run of the program.
    Part first;
    first.outages = { { Outage::Trainer, 10 * minute, 10 * minute + 40 }, { Outage::Strap, 25 * minute, 26 * minute } };
    std::optional<test::FileSizeLimit> diskFull;
    qint64 autoSaveWhenFull = 0;
    rig.faults = {
        { 10 * minute, [&] { rig.stick.unplug(); } },
        { 10 * minute + 40, [&] { rig.stick.replug(); } },
        { 25 * minute, [&] { rig.strapBeats = false; rig.strap.ignoreConnections(); rig.strap.dropLink(); } },
        { 26 * minute, [&] { rig.strapBeats = true; rig.strap.acceptConnections(); } },
        { 40 * minute, [&] { rig.stick.setAcknowledging(false); } },
        { 40 * minute + 30, [&] { rig.stick.setAcknowledging(true); } },
        { 55 * minute, [&] { autoSaveWhenFull = QFileInfo(autoSavePath).size(); diskFull.emplace(rlim_t(autoSaveWhenFull)); } },
        { 58 * minute, [&] { diskFull.reset(); } },
        // The live link goes for two minutes.
        { 75 * minute, [&] { rig.live.shutDown(); } },
        { 77 * minute, [&] { rig.live.listen(rig.live.port()); } },
    };
    // The rider's login runs out at 1:20 into the ride. The refresh, tried every minute from
    // ten minutes before, meets the maker's service failing in three ways first.
    rig.logins.setAnswers({ riderAnswer(QDateTime(QDate(2026, 1, 1), QTime(1, 20), Qt::UTC)),
        HttpReply::withStatus(500), busy(120), hanging(),
        riderAnswer(QDateTime(QDate(2038, 1, 1), QTime(0, 0), Qt::UTC)) });
    QVERIFY(rig.startProgram());
    Run* run = rig.startRide(RideStartModel(route, {}, {}, false, 0, false), first, 1);
    QVERIFY(run);
    QVERIFY(rig.rideUntil((first.rideStartMs + 999) / 1000 + firstPartSeconds, 1));
    // The full disk cut the crash-safe copy's writes short until it had room again.
    QVERIFY(autoSaveWhenFull > 0);
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("Cannot write auto save file")), 1);
    QCOMPARE(logs.count(QtInfoMsg, QStringLiteral("velorinox.ride"), QStringLiteral("is written again")), 1);
    const Cyclist& firstRider = run->simulation()->cyclist();
    first.endOnTrack = firstRider.distanceOnTrack();
    first.distance = firstRider.distanceTravelled();
    first.rideTimeMs = util::time::toMilliseconds(run->simulation()->rideTime());
    // The login was renewed before it ran out, and the live server heard the ride through:
    // the ride announced again with its history once the link was back, and its samples to the end.
    QCOMPARE(rig.state->accountHandler()->userProfile().loginToken().expiresAt.date().year(), 2038);
    QCOMPARE(rig.logins.requests(), 5);
    QVERIFY(!rig.liveStarts.isEmpty() && rig.liveStarts.last() > 77 * minute * 1000);
    QVERIFY(rig.lastLiveSampleMs > (firstPartSeconds - 5) * 1000);
    // The trainer refused its commands for half a minute and had its resistance again after.
    const auto trackPagesWritten = [&](std::int64_t from, std::int64_t to, bool acknowledged) {
        int count = 0;
        for (const test::SimulatedAntStick::Page& page : rig.stick.pages()) {
            const std::int64_t second = util::time::toMilliseconds(page.writtenAt - rig.partStart) / 1000;
            count += std::uint8_t(page.page.at(0)) == ant::feTrackResistancePage && second >= from && second < to
                    && page.acknowledgedAt.has_value() == acknowledged
                ? 1
                : 0;
        }
        return count;
    };
    QVERIFY(trackPagesWritten(40 * minute, 40 * minute + 30, false) > 0);
    QVERIFY(trackPagesWritten(40 * minute + 30, 40 * minute + 40, true) > 0);
    QVERIFY(rig.stick.refusedPages().empty());

    // The program is killed: the ride goes without its end, and only its crash-safe copy stays.
    rig.endProgram();
    QVERIFY(QFileInfo::exists(autoSavePath));

    // The next run restores it.
    QVERIFY2(rig.startProgram(), qPrintable(rig.served.join(QLatin1Char('\n'))));
    QSignalSpy restored(rig.state.get(), &appstate::ApplicationState::autoSaveFileSavedToTcx);
    rig.state->onStartupReady();
    QVERIFY(restored.wait(5000));
    const QString restoredPath = restored.first().first().toString();
    QFile restoredFile(restoredPath);
    QVERIFY(restoredFile.open(QIODevice::ReadOnly));
    const ActivityFile firstRide = importer::readTcxActivityBytes(restoredFile.readAll(), 0.0);
    int firstGaps = 0;
    const QStringList firstFaults = checkedSamples(firstRide, first, firstGaps);
    QVERIFY2(firstFaults.isEmpty(), qPrintable(firstFaults.join(QLatin1Char('\n'))));

    // Part two: the rider rides on from where the restored ride ends.
    Part second;
    second.outages = { { Outage::Trainer, 10 * minute, 10 * minute + 5 }, { Outage::Trainer, 40 * minute, 40 * minute + 35 } };
    rig.faults = {
        { 10 * minute, [&] { rig.stick.freeze(); } },
        { 40 * minute, [&] { rig.stick.unplug(); } },
        { 40 * minute + 35, [&] { rig.stick.replug(); } },
    };
    run = rig.startRide(RideStartModel(route, model::Course::resumeUnfinishedRide(first.endOnTrack, routeMetres), {},
                            false, 0, false),
        second, 2);
    QVERIFY(run);
    QVERIFY(rig.rideUntil((second.rideStartMs + 999) / 1000 + secondPartSeconds, 2));
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.ant"), QStringLiteral("USB stick lost: it stopped answering")),
        1);
    const Cyclist& secondRider = run->simulation()->cyclist();
    second.endOnTrack = secondRider.distanceOnTrack();
    second.distance = secondRider.distanceTravelled();
    second.rideTimeMs = util::time::toMilliseconds(run->simulation()->rideTime());

    // The rider saves the ride; the services fail its uploads before they take them.
    rig.metaData.setAnswers({ HttpReply::withStatus(500), HttpReply::withStatus(401), busy(30), hanging(),
        HttpReply::json(QByteArray("{\"ActivityID\": 4242}")) });
    rig.fitUpload.setAnswers({ HttpReply::withStatus(500), HttpReply::withStatus(200) });
    rig.intervals.setAnswers({ HttpReply::withStatus(500), busy(20), hanging(), HttpReply::withStatus(201) });
    rig.dialog.result = EndRunDialog::Result::SAVE;
    rig.window->rideContext()->askStopQueue();
    QCOMPARE(rig.dialog.shownInputs.size(), std::size_t(1));
    QVERIFY(rig.dialog.lastSaver);
    QVERIFY(rig.waitFor([&] { return rig.dialog.lastSaver.isNull(); }, 10 * minute));
    ride::ActivityDatabase* database = rig.state->activityDatabase();
    const std::vector<ActivitySummary> saved = database->findActivitySummariesForRide(route);
    QCOMPARE(saved.size(), std::size_t(1));
    const int activityId = saved.front().id();
    QCOMPARE(database->activityUploadStatusForTarget(activityId, UploadTarget::VELORINOX), UploadStatus::INITIAL);
    QCOMPARE(database->activityUploadStatusForTarget(activityId, UploadTarget::INTERVALS_ICU), UploadStatus::INITIAL);

    // The next start of the program takes the uploads up again.
    QVERIFY(rig.startProgram());
    database = rig.state->activityDatabase();
    const auto uploaded = [&] {
        return database->activityUploadStatusForTarget(activityId, UploadTarget::VELORINOX) == UploadStatus::OK
            && database->activityUploadStatusForTarget(activityId, UploadTarget::INTERVALS_ICU) == UploadStatus::OK;
    };
    QVERIFY2(rig.waitFor(uploaded, 30 * minute), qPrintable(rig.served.join(QLatin1Char('\n'))));
    // Long enough for any second copy to turn up.
    QVERIFY(!rig.waitFor([] { return false; }, 10 * minute));

    const ActivitySummary summary = database->findActivitySummariesForRide(route).front();
    const ActivityFile stored = rig.dialog.shownInputs.front().activityFile.ridingSamplesRebased();
    int secondGaps = 0;
    const QStringList secondFaults = checkedSamples(stored, second, secondGaps);
    QVERIFY2(secondFaults.isEmpty(), qPrintable(secondFaults.join(QLatin1Char('\n'))));
    QFile fitFile(util::RideSaver::fitPathFor(summary.activityFilePath()));
    QVERIFY(fitFile.open(QIODevice::ReadOnly));
    const ActivityFile fitRide = importer::fitActivityFromBytes(fitFile.readAll(), fitFile.fileName(),
        summary.startDistance(), summary.rideName(), summary.courseName());
    QFile tcxFile(summary.activityFilePath());
    QVERIFY(tcxFile.open(QIODevice::ReadOnly));
    const ActivityFile tcxRide = importer::readTcxActivityBytes(tcxFile.readAll(), summary.startDistance());
    const QStringList fitFaults = differences(stored, fitRide, "FIT");
    QVERIFY2(fitFaults.isEmpty(), qPrintable(fitFaults.join(QLatin1Char('\n'))));
    const QStringList tcxFaults = differences(stored, tcxRide, "TCX");
    QVERIFY2(tcxFaults.isEmpty(), qPrintable(tcxFaults.join(QLatin1Char('\n'))));

    // The four hours add up.
    QVERIFY(std::abs(first.rideTimeMs + second.rideTimeMs - 4 * hour * 1000) < 2000);
    QVERIFY(std::abs(second.startOnTrack - first.endOnTrack) < 0.01);

    // Every upload reached its service exactly once.
    QCOMPARE(rig.metaData.accepted(), 1);
    QCOMPARE(rig.fitUpload.accepted(), 1);
    QCOMPARE(rig.intervals.accepted(), 1);

    const double residentGrowth1 = growthPerHour(rig.memory, 1, false);
    const double residentGrowth2 = growthPerHour(rig.memory, 2, false);
    const double heapGrowth1 = growthPerHour(rig.memory, 1, true);
    const double heapGrowth2 = growthPerHour(rig.memory, 2, true);

    qInfo().noquote() << QStringLiteral("part 1: %1 samples, %2 with a gap, %3 m in %4; part 2: %5 samples, %6 with a gap, %7 m in %8")
                             .arg(firstRide.allSamples().size())
                             .arg(firstGaps)
                             .arg(first.distance, 0, 'f', 1)
                             .arg(clockText(first.rideTimeMs / 1000))
                             .arg(stored.allSamples().size())
                             .arg(secondGaps)
                             .arg(second.distance, 0, 'f', 1)
                             .arg(clockText(second.rideTimeMs / 1000));
    qInfo().noquote() << QStringLiteral("uploads: ride record %1 of %2 requests taken, FIT %3 of %4, stats %5 of %6, intervals.icu %7 of %8; logins %9; live samples %10, ride announced %11 times")
                             .arg(rig.metaData.accepted())
                             .arg(rig.metaData.requests())
                             .arg(rig.fitUpload.accepted())
                             .arg(rig.fitUpload.requests())
                             .arg(rig.stats.accepted())
                             .arg(rig.stats.requests())
                             .arg(rig.intervals.accepted())
                             .arg(rig.intervals.requests())
                             .arg(rig.logins.requests())
                             .arg(rig.liveSamples)
                             .arg(rig.liveStarts.size());
    for (const QString& line : rig.served)
        qInfo().noquote() << line;
    for (const MemorySample& sample : rig.memory)
        qInfo().noquote() << QStringLiteral("memory part %1 %2: resident %3 MB, heap %4 MB")
                                 .arg(sample.part)
                                 .arg(clockText(sample.partSeconds))
                                 .arg(double(sample.resident) / 1e6, 0, 'f', 1)
                                 .arg(double(sample.heap) / 1e6, 0, 'f', 1);
    qInfo().noquote() << QStringLiteral("memory growth per hour after the first half hour: resident %1 / %2 MB, heap %3 / %4 MB; soak took %5 s")
                             .arg(residentGrowth1 / 1e6, 0, 'f', 2)
                             .arg(residentGrowth2 / 1e6, 0, 'f', 2)
                             .arg(heapGrowth1 / 1e6, 0, 'f', 2)
                             .arg(heapGrowth2 / 1e6, 0, 'f', 2)
                             .arg(double(runTime.elapsed()) / 1000.0, 0, 'f', 1);
#ifdef VELORINOX_SOAK_ASAN
    QVERIFY(heapGrowth1 < allowedGrowthPerHour && heapGrowth2 < allowedGrowthPerHour);
#else
    QVERIFY(residentGrowth1 < allowedGrowthPerHour && residentGrowth2 < allowedGrowthPerHour);
#endif
}

QTEST_MAIN(RideSoakTest)
#include "tst_ridesoak.moc"
