#include "antpagefixtures.h"
#include "antusbstickfixture.h"

#include "sensors/ant/antcommonpages.h"
#include "sensors/ant/fecpages.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

using velorin::ant::AntSensorType;
using velorin::ant::ChannelId;
using velorin::ant::ContinuousScanningAntCentralDispatch;
using velorin::model::crr;
using velorin::test::SimulatedAntStick;
using velorin::test::UsbDispatchFixture;
using velorin::util::time::DurationType;
using velorin::util::time::fromMilliseconds;

namespace {

const ChannelId trainer(3333, 17, 5);
constexpr int trainerDevice = 3333;
constexpr double riderKilograms = 82;
constexpr double bikeKilograms = 9;

constexpr std::int64_t stepMs = 250;
constexpr std::int64_t rideMs = 4LL * 3600 * 1000;
constexpr std::int64_t commandEveryMs = 5000;
constexpr std::int64_t readyWithinMs = 10'000;

// When the stick is pulled out, and for how long: a step after a command, while
// its page waits for the trainer's acknowledgement.
struct Unplug {
    std::int64_t atMs;
    std::int64_t forMs;
};
const Unplug unplugs[] = {{3'600'250, 35'000}, {9'000'250, 47'000}};

struct Command {
    DurationType at;
    QByteArray page;
};

QString seconds(DurationType duration)
{
    return QString::number(double(velorin::util::time::toMilliseconds(duration)) / 1000.0, 'f', 2) + " s";
}

} // namespace

class AntStickReliabilityTest : public QObject {
    Q_OBJECT

private slots:
    void fourHourRideThroughTwoReplugs();
};

// A four-hour ride on the simulated stick: a trainer paired, a new slope every five
// seconds, and the stick pulled out twice for more than half a minute. Everything is
// counted where the bytes leave the program, at the stick.
void AntStickReliabilityTest::fourHourRideThroughTwoReplugs()
{
    // Four hours of the stack's debug lines would bury the result.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.ant.debug=false"));
    QElapsedTimer runTime;
    runTime.start();
    UsbDispatchFixture ride;
    QVERIFY(ride.start());
    const DurationType rideStart = ride.clock.steadyNow();

    std::vector<Command> commands;
    const auto command = [&](std::int64_t number) {
        // Every slope differs from the ones before it, so a page names its command.
        const double slope = -5.0 + double(number % 1500) * 0.01;
        ride.dispatch->setSlope(trainerDevice, slope, crr(0.004), 0.5);
        commands.push_back({ride.clock.steadyNow(), velorin::ant::buildTrackResistancePage(slope, crr(0.004))});
    };
    bool trainerFound = false;
    QObject::connect(&*ride.dispatch, &ContinuousScanningAntCentralDispatch::sensorFound, &*ride.dispatch,
                     [&](int deviceNumber, AntSensorType type) {
                         trainerFound |= deviceNumber == trainerDevice && type == AntSensorType::SmartTrainer;
                     });

    // The trainer answers a request for its capabilities in its next message.
    std::size_t pagesSeen = 0;
    const auto trainerSpeaks = [&](int watts) {
        bool asked = false;
        for (const SimulatedAntStick::Page& sent : ride.stick.pages(pagesSeen)) {
            asked |= std::uint8_t(sent.page.at(0)) == velorin::ant::dataPageRequestPage
                && std::uint8_t(sent.page.at(6)) == velorin::ant::feCapabilitiesPage;
            ++pagesSeen;
        }
        ride.stick.broadcast(asked ? velorin::test::capabilitiesPage(trainer) : velorin::test::trainerDataPage(trainer, watts));
    };

    std::int64_t commandNumber = 0;
    bool started = false;
    for (std::int64_t elapsed = 0; elapsed < rideMs; elapsed += stepMs) {
        for (const Unplug& unplug : unplugs) {
            if (elapsed == unplug.atMs)
                ride.stick.unplug();
            if (elapsed == unplug.atMs + unplug.forMs)
                ride.stick.replug();
        }
        trainerSpeaks(150 + int(elapsed / 1000 % 100));
        if (!started && trainerFound) {
            ride.dispatch->pairWithDevice(trainerDevice);
            ride.dispatch->setWeight(trainerDevice, riderKilograms, bikeKilograms);
            started = true;
        }
        if (started && elapsed % commandEveryMs == 0)
            command(commandNumber++);
        ride.clock.advanceMs(stepMs);
        QVERIFY2(ride.stick.settle(), qPrintable(QStringLiteral("at %1 ms").arg(elapsed)));
    }
    QVERIFY(started);
    QCOMPARE(ride.stick.span(), 2);

    const auto pages = ride.stick.pages();
    QVERIFY2(ride.stick.refusedPages().empty(), "a page went to a channel the stick did not know");

    // Per plugged-in span, pages written and pages acknowledged differ only by the
    // last page of a channel, the one in flight when the stick was pulled out (or
    // when the ride ended).
    for (int span = 0; span <= ride.stick.span(); ++span) {
        std::map<int, std::size_t> lastOfChannel;
        int written = 0;
        int acknowledged = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].span != span)
                continue;
            ++written;
            acknowledged += pages[i].acknowledgedAt ? 1 : 0;
            lastOfChannel[pages[i].channelNumber] = i;
        }
        int inFlight = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].span != span || pages[i].acknowledgedAt)
                continue;
            QVERIFY2(lastOfChannel[pages[i].channelNumber] == i,
                     qPrintable(QStringLiteral("span %1: a page written at %2 was never acknowledged")
                                    .arg(span)
                                    .arg(seconds(pages[i].writtenAt - rideStart))));
            ++inFlight;
        }
        QVERIFY(written > 0);
        QCOMPARE(written - acknowledged, inFlight);
        qInfo("span %d: %d pages written, %d acknowledged, %d in flight at its end", span, written, acknowledged,
              inFlight);
    }

    // No command is lost: it, or a later one, reaches the trainer.
    const auto commandIndex = [&](const QByteArray& page) {
        for (std::size_t j = commands.size(); j-- > 0;) {
            if (commands[j].page == page)
                return std::optional<std::size_t>(j);
        }
        return std::optional<std::size_t>();
    };
    std::size_t nextUnconfirmed = 0;
    for (const SimulatedAntStick::Page& page : pages) {
        if (!page.acknowledgedAt || std::uint8_t(page.page.at(0)) != velorin::ant::feTrackResistancePage)
            continue;
        const std::optional<std::size_t> index = commandIndex(page.page);
        QVERIFY2(index, "the trainer was sent a slope the ride never asked for");
        // Acknowledging command j confirms every command up to j that was given before the page went out.
        while (nextUnconfirmed <= *index && commands[nextUnconfirmed].at <= page.writtenAt)
            ++nextUnconfirmed;
    }
    QVERIFY2(nextUnconfirmed >= commands.size() - 1,
             qPrintable(QStringLiteral("command %1 of %2, given at %3, never reached the trainer")
                            .arg(nextUnconfirmed)
                            .arg(commands.size())
                            .arg(seconds(commands[nextUnconfirmed].at - rideStart))));

    // After each replug, once the stick has taken the key, the current command and
    // the weights are acknowledged within ten seconds.
    const QByteArray weights = velorin::ant::buildUserConfigurationPage(riderKilograms, bikeKilograms);
    const auto keyTimes = ride.stick.keyAcceptedTimes();
    for (int span = 1; span <= ride.stick.span(); ++span) {
        const auto key = std::find_if(keyTimes.begin(), keyTimes.end(), [&](const auto& entry) {
            return entry.first == span;
        });
        QVERIFY(key != keyTimes.end());
        const DurationType ready = key->second;
        const DurationType deadline = ready + fromMilliseconds(readyWithinMs);
        std::optional<DurationType> weightsAt;
        std::optional<DurationType> commandAt;
        for (const SimulatedAntStick::Page& page : pages) {
            if (page.span != span || !page.acknowledgedAt || *page.acknowledgedAt > deadline)
                continue;
            if (page.page == weights && !weightsAt)
                weightsAt = *page.acknowledgedAt;
            const std::optional<std::size_t> index = commandIndex(page.page);
            // The command current when the page went out.
            if (index && !commandAt && (*index + 1 == commands.size() || commands[*index + 1].at > page.writtenAt))
                commandAt = *page.acknowledgedAt;
        }
        QVERIFY2(weightsAt, qPrintable(QStringLiteral("span %1: weights not acknowledged in time").arg(span)));
        QVERIFY2(commandAt, qPrintable(QStringLiteral("span %1: current command not acknowledged in time").arg(span)));
        qInfo("replug %d: weights acknowledged %s and the current command %s after the stick was ready", span,
              qPrintable(seconds(*weightsAt - ready)), qPrintable(seconds(*commandAt - ready)));
    }
    qInfo("four simulated hours in %.1f s", double(runTime.elapsed()) / 1000.0);
}

QTEST_GUILESS_MAIN(AntStickReliabilityTest)
#include "tst_antstickreliability.moc"
