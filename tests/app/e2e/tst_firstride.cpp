// A newcomer's first ride, end to end through the built program's pages, against the demo
// service: the stored ride must have gone as far as the fixed power takes a rider up the
// route, its FIT file must decode without a fault in the FIT SDK's own decoder, and the
// service must hold the upload.

#include "tests/app/e2e/firstride.h"

#include "model/cyclingphysics.h"
#include "services/upload/ridesaver.h"
#include "tests/support/logcapture.h"
#include "tests/support/requestwatch.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

using velorin::test::FirstRide;

namespace {

// The distance a rider of that mass covers in that time at a steady power, from standing
// still at the start distance, by the equation of motion of rider and bike (drive, air,
// gradient and rolling), integrated in small steps with the classical Runge-Kutta rule.
// The route gives the gradient, the bike kind the frontal area and rolling resistance.
double distanceAtSteadyPower(const RealLifeVideo& route, double startDistance, double seconds, double watts,
                             double mass)
{
    constexpr double gravity = 9.81;
    constexpr double airDensity = 1.226;
    constexpr double dragCoefficient = 0.63;
    // Below walking pace the drive is the push off, not power over speed.
    constexpr double pushOffSpeed = 1.0;
    const double area = velorin::model::frontalAreaFor(route.bikeKind());
    const double rolling = velorin::model::rollingResistanceFor(route.bikeKind(), velorin::model::RoadSurface::ASPHALT).value();
    const auto acceleration = [&](double position, double speed) {
        const double drive = speed > pushOffSpeed ? watts / speed : watts / pushOffSpeed;
        const double air = 0.5 * airDensity * dragCoefficient * area * speed * speed;
        const double climb = mass * gravity * route.slopeAt(position) / 100.0;
        return (drive - air - climb - mass * gravity * rolling) / mass;
    };
    constexpr double step = 0.01;
    double position = startDistance;
    double speed = 0.0;
    for (double time = 0.0; time < seconds - step / 2; time += step) {
        const double k1v = acceleration(position, speed);
        const double k1x = speed;
        const double k2v = acceleration(position + k1x * step / 2, speed + k1v * step / 2);
        const double k2x = speed + k1v * step / 2;
        const double k3v = acceleration(position + k2x * step / 2, speed + k2v * step / 2);
        const double k3x = speed + k2v * step / 2;
        const double k4v = acceleration(position + k3x * step, speed + k3v * step);
        const double k4x = speed + k3v * step;
        position += step / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        speed += step / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
    }
    return position - startDistance;
}

} // namespace

class FirstRideTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aNewcomerRidesTheDemoAndTheServiceHasTheRide();

private:
    // The FIT SDK's reading of a file: its JSON line, or empty when node could not run.
    QJsonObject decodeFit(const QString& path) const;

    QString m_node;
    QString m_fitDecoder;
};

void FirstRideTest::initTestCase()
{
    // As the program's entry does, for the pages' faces.
    velorin::maingui::registerFonts();
    m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (m_node.isEmpty())
        m_node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    QVERIFY2(!m_node.isEmpty(), "Node.js is missing: scripts/install-deps installs it for the FIT SDK's decoder");
    const QString source = qEnvironmentVariable("VELORINOX_SOURCE_DIR");
    QVERIFY2(!source.isEmpty(), "VELORINOX_SOURCE_DIR is not set; run the test through ctest");
    const QDir tools(source + QStringLiteral("/tests/tools"));
    m_fitDecoder = tools.filePath(QStringLiteral("fitdecode.mjs"));
    QVERIFY2(QFile::exists(tools.filePath(QStringLiteral("node_modules/@garmin/fitsdk/package.json"))),
             "The FIT SDK is not installed in tests/tools/node_modules (scripts/test runs npm ci there)");
}

QJsonObject FirstRideTest::decodeFit(const QString& path) const
{
    QProcess node;
    node.start(m_node, {m_fitDecoder, path});
    if (!node.waitForFinished(60000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

void FirstRideTest::aNewcomerRidesTheDemoAndTheServiceHasTheRide()
{
    velorin::test::TempEnvironment environment;
    QVERIFY(environment.isValid());
    FirstRide ride;
    QVERIFY(ride.isValid());
    velorin::test::LogCapture log;
    velorin::test::RequestWatch requests(&ride.clock());

    QCOMPARE(ride.run([&requests](const QString& step, QQuickWindow*) { requests.setStep(step); }), 0);

    const QStringList walked{"terms", "sign-in", "sign-in-without-a-browser", "signed-in", "start-up",
                             "wizard-welcome", "wizard-profile", "wizard-sensors", "sensor-configuration",
                             "wizard-sensors-set-up", "wizard-page-4", "wizard-page-5", "wizard-done", "home",
                             "catalogue", "catalogue-filtered", "catalogue-sort-choices", "catalogue-sorted", "details",
                             "ride-start", "warm-up", "riding", "ride-view-all", "ride-view-allProfileOnTop",
                             "ride-view-profileAndVideo", "ride-view-dialsAndVideo", "ride-view-onlyVideo",
                             "ride-docked-all", "ride-docked-allProfileOnTop", "ride-docked-profileAndVideo",
                             "ride-docked-dialsAndVideo", "ride-profile-onlyZoomed", "ride-profile-onlyComplete",
                             "ride-map-street", "ride-map-medium", "ride-map-large", "ride-ranking",
                             "end-of-ride", "message-box", "saved", "after-the-ride", "home-recent-ride",
                             "challenges", "challenge-view", "training-mine", "training-plans", "training-workouts",
                             "settings-general", "settings-rideExperience", "settings-account", "settings-rider",
                             "settings-videos", "settings-sensors", "settings-trainer", "settings-integrations",
                             "settings-about"};
    QVERIFY2(!ride.timedOut, qPrintable(QStringLiteral("stuck after: ") + ride.steps.join(QStringLiteral(", "))));
    QCOMPARE(ride.steps, walked);
    // The rider thought of discarding the ride, and kept it when asked.
    QCOMPARE(ride.boxes, QStringList{QStringLiteral("Really discard?")});

    // The demo service answered every request of the whole first ride, and the program had
    // nothing to warn about.
    QVERIFY(!ride.served.isEmpty());
    const QStringList unanswered = ride.served.filter(QRegularExpression(QStringLiteral(" [45]\\d\\d$")));
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(QLatin1Char('\n'))));
    // Nothing was asked over and over.
    const velorin::test::RequestWatch::Busiest busiest = requests.busiest();
    qInfo().noquote() << "the busiest request:" << busiest.request << busiest.times << "times within 10 s, at"
                      << busiest.step;
    const QStringList storms = requests.storms();
    QVERIFY2(storms.isEmpty(), qPrintable(storms.join(QLatin1Char('\n'))));
    // What a demo build warns of whatever the service answers: that its address is not the
    // maker's, and that it carries no ANT+ network key; and Qt's word for a picture the page
    // asks for while it is still on its way (the page asks again once it has come).
    const QStringList expected{QStringLiteral("API ENDPOINT OVERRIDDEN by VELORINOX_API_URL"),
                               QStringLiteral("the build setting antNetworkKey is missing"),
                               QStringLiteral("Failed to get image from provider")};
    QStringList warnings = log.warnings();
    warnings.removeIf([&expected](const QString& line) {
        return std::any_of(expected.begin(), expected.end(), [&line](const QString& text) { return line.contains(text); });
    });
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    // No browser could be started: the dialog showed the consent page's address, copied it,
    // and that address, opened by hand, signed the rider in.
    QVERIFY2(ride.signInAddress.startsWith(ride.service().authorizationUrl().toString()), qPrintable(ride.signInAddress));
    QCOMPARE(ride.copiedAddress, ride.signInAddress);
    // No radio on this machine: the sensor dialog said so.
    QVERIFY(ride.noRadioText.contains(QLatin1String("neither an ANT+ USB stick nor a Bluetooth adapter")));
    // The rider keeps the FIT file alone: the end-of-ride window names it and nothing else.
    QVERIFY2(ride.endOfRideFiles.endsWith(QLatin1String(".fit")), qPrintable(ride.endOfRideFiles));
    QVERIFY(!ride.endOfRideFiles.contains(QLatin1String(".tcx")));
    // The warm-up ended at once, so the course is the whole file and no note speaks of it;
    // any note would name the FIT file alone.
    QVERIFY2(!ride.endOfRideNote.contains(QLatin1String(".tcx")), qPrintable(ride.endOfRideNote));
    // After the save: saved and uploaded, in the save window's words.
    QCOMPARE(ride.savedNotice, QStringLiteral("Ride has been saved successfully\nActivity uploaded to Velorinox"));
    QVERIFY(ride.wasRiding);
    QVERIFY(ride.firstPictureAsked);
    QVERIFY(ride.storedRide.has_value());
    const ActivitySummary& stored = *ride.storedRide;

    // The wizard's weights reached the rider's settings; the ride went as far as the fixed
    // power takes that rider up this route in the time ridden.
    QCOMPARE(ride.simulationSettings.userWeight(), FirstRide::riderWeightKg);
    const double mass = ride.simulationSettings.totalWeight(ride.route.bikeKind());
    QVERIFY(stored.rideDuration() >= FirstRide::rideSeconds - 2 && stored.rideDuration() <= FirstRide::rideSeconds + 1);
    // The ride's time is kept in whole seconds, cut short: the distance lies between what the
    // physics gives for that time and for a second more.
    const double least = distanceAtSteadyPower(ride.route, stored.startDistance(), double(stored.rideDuration()),
                                               FirstRide::fixedPowerWatts, mass);
    const double most = distanceAtSteadyPower(ride.route, stored.startDistance(), double(stored.rideDuration() + 1),
                                              FirstRide::fixedPowerWatts, mass);
    qInfo("ridden %.1f m in %lld s from %.1f m, the physics says %.1f to %.1f m", stored.distanceRidden(),
          qlonglong(stored.rideDuration()), stored.startDistance(), least, most);
    QVERIFY2(stored.distanceRidden() >= 0.99 * least && stored.distanceRidden() <= 1.01 * most,
             qPrintable(QStringLiteral("ridden %1 m in %2 s, the physics says %3 to %4 m")
                            .arg(stored.distanceRidden())
                            .arg(stored.rideDuration())
                            .arg(least)
                            .arg(most)));

    // The service has the upload, the program's figures with it and the very file it wrote.
    QCOMPARE(ride.service().uploads().size(), 1);
    const velorin::demo::DemoService::UploadedRide upload = ride.service().uploads().constFirst();
    QCOMPARE(stored.velorinoxActivityId(), upload.activityId);
    QCOMPARE(upload.metaData.value(QStringLiteral("rideID")).toInt(), ride.route.id());
    QCOMPARE(upload.metaData.value(QStringLiteral("avgPwr")).toInt(), FirstRide::fixedPowerWatts);
    QCOMPARE(upload.metaData.value(QStringLiteral("realPower")).toInt(), 0);
    // Home shows the ride as the website has it, with its Rings and its page there.
    QCOMPARE(ride.recentRideName, ride.route.name());
    QVERIFY(ride.recentRideOnTheWebsite);
    const qint64 rings = ride.service().activityStats(upload.activityId).value(QStringLiteral("rings")).toInteger();
    QVERIFY(rings > 0);
    QVERIFY2(ride.recentRideRings.startsWith(QString::number(rings) + QLatin1Char(' ')), qPrintable(ride.recentRideRings));
    const QString fitPath = velorin::util::RideSaver::fitPathFor(stored.activityFilePath());
    QCOMPARE(ride.endOfRideFiles, fitPath);
    QFile fit(fitPath);
    QVERIFY(fit.open(QIODevice::ReadOnly));
    QCOMPARE(upload.fit, fit.readAll());
    QVERIFY(!ride.service().uploadedActivities(ride.route.id()).isEmpty());

    // The FIT SDK reads the file whole, one record a second, with the ride's distance.
    const QJsonObject decoded = decodeFit(fitPath);
    QVERIFY2(!decoded.isEmpty(), "the FIT SDK's decoder did not run");
    QCOMPARE(decoded.value(QStringLiteral("errors")).toArray(), QJsonArray());
    QVERIFY(decoded.value(QStringLiteral("isFit")).toBool());
    QVERIFY(decoded.value(QStringLiteral("integrity")).toBool());
    QCOMPARE(decoded.value(QStringLiteral("sessions")).toInt(), 1);
    const int records = decoded.value(QStringLiteral("records")).toInt();
    QVERIFY2(std::abs(records - int(stored.rideDuration())) <= 2, qPrintable(QString::number(records)));
    const QJsonObject session = decoded.value(QStringLiteral("session")).toObject();
    QVERIFY2(std::abs(session.value(QStringLiteral("totalDistance")).toDouble() - stored.distanceRidden()) <= 1.0,
             qPrintable(QJsonDocument(session).toJson(QJsonDocument::Compact)));
    QCOMPARE(session.value(QStringLiteral("avgPower")).toInt(), FirstRide::fixedPowerWatts);
}

QTEST_MAIN(FirstRideTest)
#include "tst_firstride.moc"
