/*
 * Drives the ride manager by emitting the signals of its importers and its live session manager by
 * hand, then checks what it passes on and what it keeps. Each test starts with new objects from
 * init, which also writes the manager's signals to m_log as text, so that one list comparison
 * covers their number, order and arguments. The flag test follows a change further, into the route
 * copies held elsewhere and into the search answer cached on disk.
 */
#include "importer/ridemanager.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "importer/reallifevideoimporter.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/livesessionmanager.h"
#include "tests/support/accountfixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using velorin::importer::WebRideImporter;
using velorin::network::LiveSessionManager;
using velorin::network::NetworkAccessManager;
using velorin::test::AccountFixture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::RideManager;

namespace {

constexpr int rider = 4711;

RealLifeVideo route(int id, const QString& name = QStringLiteral("Ride"))
{
    // An id above 0 makes a web ride; 0 stands for a local one, which the flag test uses to check
    // that id 0 matches nothing.
    RideInformation information(QStringLiteral("ride%1.rlv").arg(id), name, {}, id > 0 ? RideTypeWeb : RideTypeTacx);
    information.id = id;
    return RealLifeVideo(information, {VideoInformation::fromVideoFile(9, 1920, "h264", 30.0, 8000, 1000, 100)}, {},
                         {DistanceMappingEntry(0.0, 0, 0.1)}, Profile(), {}, {}, {});
}

// Leaves out the completed, favorite and scheduled keys, so finding one in the cache later proves
// that the manager wrote it.
QJsonObject rideJson(int rideId)
{
    return QJsonObject{{QStringLiteral("rideID"), rideId}, {QStringLiteral("name"), QStringLiteral("Ride")}};
}

} // namespace

class RideManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_environment = std::make_unique<TempEnvironment>();
        m_clock = std::make_unique<ManualClock>();
        m_account = std::make_unique<AccountFixture>(velorin::services::SignInHandlerFactory{}, *m_clock);
        QVERIFY(m_account->isValid());
        m_network = std::make_unique<NetworkAccessManager>(nullptr, *m_clock);
        WebRideImporter::Options options;
        // Sized by the parser's own constant, so the key keeps the length the parser expects.
        options.cacheKey = QByteArray(velorin::importer::VlrtFileParser::keyLength, 'k');
        m_importer = std::make_unique<WebRideImporter>(m_account->handler(), m_account->client(),
                                                       m_account->settings(), m_network.get(), cacheDir(), options,
                                                       nullptr, *m_clock);
        m_live = std::make_unique<LiveSessionManager>(nullptr, nullptr, *m_clock);
        // Shares the cache folder with the importer. The last argument answers each video lookup
        // with an empty VideoInformation, so the tests need no video files.
        m_manager = std::make_unique<RideManager>(cacheDir(), m_importer.get(), &m_account->settings(), m_live.get(),
                                                  [](const QUrl&) { return VideoInformation(); });
        // The list's size is read when the signal arrives, so the log also shows passing states
        // such as the emptied list before an import.
        QObject::connect(m_manager.get(), &RideManager::webRidesChanged, [this] {
            m_log << QStringLiteral("webRidesChanged %1").arg(m_manager->webRides().size());
        });
        QObject::connect(m_manager.get(), &RideManager::webImportStarted, [this] { m_log << "webImportStarted"; });
        QObject::connect(m_manager.get(), &RideManager::webRidesSyncStarted, [this] { m_log << "webRidesSyncStarted"; });
        QObject::connect(m_manager.get(), &RideManager::webRidesSyncFinished,
                         [this](int gained) { m_log << QStringLiteral("webRidesSyncFinished %1").arg(gained); });
        QObject::connect(m_manager.get(), &RideManager::rideMarkedCompleted,
                         [this](int id) { m_log << QStringLiteral("rideMarkedCompleted %1").arg(id); });
        QObject::connect(m_manager.get(), &RideManager::rideFlagsChanged,
                         [this](int id) { m_log << QStringLiteral("rideFlagsChanged %1").arg(id); });
        // QTest runs all test functions on one object, so the log would otherwise still hold the
        // lines of the test before.
        m_log.clear();
    }

    void cleanup()
    {
        // Reverse order of creation: the manager holds plain pointers to the importer, the
        // settings and the live session manager, so it goes first.
        m_manager.reset();
        m_live.reset();
        m_importer.reset();
        m_network.reset();
        m_account.reset();
        m_clock.reset();
        m_environment.reset();
    }

    void importWebRidesEmptiesTheListOnlyForAnImportThatCanRun_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("left");
        // The first line comes from the two routes handed over by the test; the import then
        // empties the list before it announces its start.
        QTest::newRow("signed in: emptied, then imported")
            << true << QStringList{"webRidesChanged 2", "webRidesChanged 0", "webImportStarted"} << 0;
        QTest::newRow("nobody signed in: the list stays") << false << QStringList{"webRidesChanged 2"} << 2;
    }

    void importWebRidesEmptiesTheListOnlyForAnImportThatCanRun()
    {
        QFETCH(bool, signedIn);
        QFETCH(QStringList, log);
        QFETCH(int, left);
        // Signing in comes before the log's first expected line, so it must not cause a logged
        // signal itself.
        if (signedIn)
            QVERIFY(m_account->signIn(rider));
        // Stands in for a finished earlier import, so that there is a list to empty or to keep.
        emit m_importer->allRlvsImported({route(1), route(2)});
        m_manager->importWebRides();
        // Compared without returning to the event loop, so no answer to the import can change the
        // list first.
        QCOMPARE(m_log, log);
        QCOMPARE(int(m_manager->webRides().size()), left);
    }

    void liveCheck_data()
    {
        QTest::addColumn<int>("before");
        // -1 stands for a check that is abandoned and brings no list.
        QTest::addColumn<int>("after");
        // Routes gained, not below zero: from 2 to 5 gives 3, while from 4 to 2 gives 0 and not
        // -2.
        QTest::addColumn<int>("gained");
        QTest::newRow("routes gained") << 2 << 5 << 3;
        QTest::newRow("routes lost") << 4 << 2 << 0;
        QTest::newRow("abandoned") << 3 << -1 << 0;
    }

    void liveCheck()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, gained);
        std::vector<RealLifeVideo> old;
        for (int id = 1; id <= before; ++id)
            old.push_back(route(id));
        emit m_importer->allRlvsImported(old);
        // Drops the webRidesChanged line of the starting list, so that the log holds the check
        // alone.
        m_log.clear();

        emit m_importer->liveRevalidationStarted();
        if (after < 0) {
            emit m_importer->liveRevalidationAbandoned();
        } else {
            std::vector<RealLifeVideo> fresh;
            for (int id = 1; id <= after; ++id)
                fresh.push_back(route(id));
            emit m_importer->webRidesRevalidated(fresh);
        }
        // The new list must be in place before the finish is reported. An abandoned check skips
        // the change but still reports its finish with 0, so a listener that waits for the end is
        // released.
        QStringList expected{"webRidesSyncStarted"};
        if (after >= 0)
            expected << QStringLiteral("webRidesChanged %1").arg(after);
        expected << QStringLiteral("webRidesSyncFinished %1").arg(gained);
        QCOMPARE(m_log, expected);
        QCOMPARE(int(m_manager->webRides().size()), after < 0 ? before : after);
    }

    void flagsReachEveryCopyAndTheCache()
    {
        QVERIFY(m_account->signIn(rider));
        // Ride 2 is stored twice, to show which of two entries with one id a change reaches.
        m_importer->persistSearchResponse(QJsonDocument(QJsonArray{rideJson(1), rideJson(2), rideJson(2)}));
        const auto cacheBytes = [this] {
            QFile file(m_importer->searchCachePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray untouched = cacheBytes();
        // In memory as on disk, ride 2 is there twice, so the positions in both lists match.
        emit m_importer->allRlvsImported({route(1), route(2, "first"), route(2, "second")});
        RealLifeVideo local = route(0, "local");
        // The importer for local rides is a child of the manager and is reached by its type.
        emit m_manager->findChild<RealLifeVideoImporter*>()->importFinished({local});
        // Taken before any flag is set; the checks below use it to see whether a copy handed out
        // earlier learns of later changes. Of two rides with one id the first is found.
        const RealLifeVideo held = m_manager->findWebRide(2);
        QCOMPARE(held.name(), QStringLiteral("first"));
        QVERIFY(!m_manager->findWebRide(99).isValid());
        m_log.clear();

        m_manager->markRideAsCompleted(0);    // the local route's id
        m_manager->markRideAsCompleted(99);
        // The second argument picks the flag, true for scheduled and false for favorite; the third
        // is its new value.
        m_manager->setRideFlag(99, false, true);
        m_manager->setRideFlag(2, true, false);   // already unscheduled
        // Unknown ids and a value that is already set must cause neither a signal nor a change in
        // the cache.
        QCOMPARE(m_log, QStringList{});
        QCOMPARE(cacheBytes(), untouched);
        QVERIFY(!local.alreadyCompleted());

        // Five calls, three signals: the repeated favorite and the repeated completion change
        // nothing and stay silent.
        m_manager->setRideFlag(2, false, true);
        m_manager->setRideFlag(2, false, true);
        m_manager->setRideFlag(2, true, true);
        m_manager->markRideAsCompleted(1);
        m_manager->markRideAsCompleted(1);
        QCOMPARE(m_log, (QStringList{"rideFlagsChanged 2", "rideFlagsChanged 2", "rideMarkedCompleted 1"}));
        // The copy fetched earlier shows both flags, so it shares its state with the manager's
        // route.
        QVERIFY(held.isFavorite() && held.scheduled());
        // The second ride with the same id keeps its old state.
        QVERIFY(!m_manager->webRides()[2].isFavorite());
        QVERIFY(m_manager->findWebRide(1).alreadyCompleted());

        // Read back through the importer, in the stored order: ride 1, then the two entries of
        // ride 2. As in memory, only the first of the two is changed.
        const QJsonArray stored = m_importer->loadCachedSearchResponse().array();
        QVERIFY(stored.at(0).toObject().contains(QStringLiteral("completed")));
        QVERIFY(stored.at(1).toObject().value(QStringLiteral("favorite")).toInt() != 0);
        QVERIFY(stored.at(1).toObject().value(QStringLiteral("scheduled")).toInt() != 0);
        QVERIFY(!stored.at(2).toObject().contains(QStringLiteral("favorite")));
    }

    void liveRiderCountsStayAtZero()
    {
        emit m_live->nrOfSessionsForRideChanged(7, 2);
        // When the last session ends, the ride keeps its entry with a 0 instead of losing it, so 7
        // is still in the expected map.
        emit m_live->nrOfSessionsForRideChanged(7, 0);
        emit m_live->nrOfSessionsForRideChanged(8, 1);
        // Asking for an import must leave the counts alone, as they come from the live sessions
        // and not from the list of rides.
        m_manager->importWebRides();
        const std::unordered_map<int, int> expected{{7, 0}, {8, 1}};
        QVERIFY(m_manager->nrOfSessionsPerRide() == expected);
    }

private:
    // Needs m_environment, so init creates that first; the importer and the manager both get this
    // folder.
    QString cacheDir() const { return m_environment->cacheHome() + QStringLiteral("/velorinox"); }

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<AccountFixture> m_account;
    std::unique_ptr<NetworkAccessManager> m_network;
    std::unique_ptr<WebRideImporter> m_importer;
    std::unique_ptr<LiveSessionManager> m_live;
    std::unique_ptr<RideManager> m_manager;
    QStringList m_log;
};

QTEST_MAIN(RideManagerTest)
#include "tst_ridemanager.moc"
