/*
 * Runs ScreenSaverBlocker against a fake org.freedesktop.ScreenSaver service on a private bus
 * daemon, so the desktop's own service is not involved. The blocker talks through the process's
 * session bus, the fake sits on a second, named connection to the same daemon, and both are served
 * by the test's event loop. Each test gets a fresh fake, reads its lists of held and withdrawn
 * cookies, and counts log lines. The bus address has to be in the environment before the session
 * bus is first used.
 */
#include "ride/screensaverblocker.h"

#include "tests/support/logcapture.h"
#include "tests/support/privatesessionbus.h"
#include "tests/support/tempenvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <memory>

using velorin::ride::ScreenSaverBlocker;
using velorin::test::LogCapture;
using velorin::test::PrivateSessionBus;
using velorin::test::TempEnvironment;

namespace {

const QString rideCategory = QStringLiteral("velorinox.ride");
const QString unavailableLine = QStringLiteral("Screen saver cannot be held off");
// A real wait on another process (the bus daemon), bounded.
constexpr int busAnswerMs = 10000;

// The desktop's screen-saver service as the test plays it: hands out cookies and keeps the
// requests that have not been withdrawn.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QList<uint> active;
    QList<uint> released;
    QStringList applications;
    int unknownReleases = 0;

public slots:
    // Exported by ExportAllSlots, so the slot's name and types are what a D-Bus caller sees, and
    // the return value travels back as the reply.
    uint Inhibit(const QString& applicationName, const QString& reason)
    {
        applications << applicationName + QLatin1Char('/') + reason;
        const uint cookie = m_nextCookie++;
        active << cookie;
        return cookie;
    }
    // Each call lands in released, even one with a cookie that is not held; such a call also
    // raises unknownReleases, so a double release shows up in two places.
    void UnInhibit(uint cookie)
    {
        if (!active.removeOne(cookie))
            ++unknownReleases;
        released << cookie;
    }

private:
    // Counts up from one request to the next, 4711 then 4712, so a test can tell two requests
    // apart.
    uint m_nextCookie = 4711;
};

} // namespace

class ScreenSaverBlockerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void inhibitsUntilDestroyed();
    void windowsInARowLeaveNoRequest();
    void destroyedBeforeTheAnswerStillReleases();
    void withoutTheServiceOnlyOneLogLine();
    void withoutABusOnlyOneLogLine();

private:
    // Looks up the connection that initTestCase() opened under this name; it does not open one
    // itself.
    QDBusConnection serviceBus() const { return QDBusConnection(QStringLiteral("fake-screensaver")); }

    // Members are destroyed in reverse order, so the bus goes before the environment whose path it
    // was given.
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<FakeScreenSaver> m_service;
};

void ScreenSaverBlockerTest::initTestCase()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_bus = std::make_unique<PrivateSessionBus>(m_environment->filePath(QStringLiteral("bus")));
    QVERIFY2(m_bus->start(), qPrintable(m_bus->errorText()));
    // Read when the session bus is first used, below.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toLocal8Bit());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // A connection of its own for the fake, so requests and replies pass through the daemon as
    // they would between two programs.
    QVERIFY(QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("fake-screensaver")).isConnected());
}

void ScreenSaverBlockerTest::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-screensaver"));
    m_bus.reset();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void ScreenSaverBlockerTest::init()
{
    m_service = std::make_unique<FakeScreenSaver>();
    // The fake is still created here, only not put on the bus, so the test can check that no
    // request reached it.
    if (QByteArray(QTest::currentTestFunction()) == "withoutTheServiceOnlyOneLogLine")
        return;
    QDBusConnection bus = serviceBus();
    // The object is exported before the name is claimed: whoever sees the name on the bus also
    // finds the object behind it.
    QVERIFY(bus.registerObject(QString::fromLatin1(ScreenSaverBlocker::objectPath), m_service.get(),
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QString::fromLatin1(ScreenSaverBlocker::serviceName)));
}

void ScreenSaverBlockerTest::cleanup()
{
    // Taken off the bus before the fake is destroyed. After the test that registered nothing, both
    // calls have no effect.
    QDBusConnection bus = serviceBus();
    bus.unregisterService(QString::fromLatin1(ScreenSaverBlocker::serviceName));
    bus.unregisterObject(QString::fromLatin1(ScreenSaverBlocker::objectPath));
    m_service.reset();
}

void ScreenSaverBlockerTest::inhibitsUntilDestroyed()
{
    LogCapture capture;
    auto window = std::make_unique<QObject>();
    auto* blocker = new ScreenSaverBlocker(window.get());
    // The cookie comes as a reply, so the wait has to run the event loop; the same loop runs the
    // fake's slot.
    QTRY_VERIFY_WITH_TIMEOUT(blocker->isInhibiting(), busAnswerMs);
    QCOMPARE(m_service->active.size(), 1);
    QCOMPARE(m_service->applications, QStringList{QStringLiteral("Velorinox/A ride is on screen")});
    const uint cookie = m_service->active.first();

    window.reset();   // the blocker goes with its window
    // Compares the whole list, so a missing release, a second one or a wrong cookie fails.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->released, QList<uint>{cookie}, busAnswerMs);
    QVERIFY(m_service->active.isEmpty());
    QCOMPARE(m_service->unknownReleases, 0);
    QCOMPARE(capture.count(QtInfoMsg, rideCategory, unavailableLine), 0);
}

void ScreenSaverBlockerTest::windowsInARowLeaveNoRequest()
{
    for (int ride = 0; ride < 2; ++ride) {
        ScreenSaverBlocker blocker;
        QTRY_VERIFY_WITH_TIMEOUT(blocker.isInhibiting(), busAnswerMs);
        // On the second turn this would be 2 if the first blocker had left its request behind.
        QCOMPARE(m_service->active.size(), 1);
    }
    // The second blocker is gone by now, but its release may still be on the way.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->released.size(), 2, busAnswerMs);
    QVERIFY(m_service->active.isEmpty());
    QVERIFY(m_service->released.at(0) != m_service->released.at(1));
    QCOMPARE(m_service->unknownReleases, 0);
}

void ScreenSaverBlockerTest::destroyedBeforeTheAnswerStillReleases()
{
    {
        ScreenSaverBlocker blocker;
        // Gone before the event loop could deliver the cookie.
        QVERIFY(!blocker.isInhibiting());
    }
    // The request was already sent, so its cookie still has to be given back after the blocker's
    // end, or the screen saver would stay held off.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->released.size(), 1, busAnswerMs);
    QCOMPARE(m_service->applications.size(), 1);
    QVERIFY(m_service->active.isEmpty());
    QCOMPARE(m_service->unknownReleases, 0);
}

void ScreenSaverBlockerTest::withoutTheServiceOnlyOneLogLine()
{
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QString::fromLatin1(ScreenSaverBlocker::serviceName)));
    LogCapture capture;
    {
        ScreenSaverBlocker blocker;
        QTRY_COMPARE_WITH_TIMEOUT(capture.count(QtInfoMsg, rideCategory, unavailableLine), 1, busAnswerMs);
        QVERIFY(!blocker.isInhibiting());
    }
    // Counted after the blocker's end and over all levels: destroying one that never got a cookie
    // adds no line.
    QCOMPARE(capture.messages(rideCategory).size(), 1);
    QVERIFY(capture.messages(QtWarningMsg, rideCategory).isEmpty());
    QVERIFY(m_service->applications.isEmpty());
}

void ScreenSaverBlockerTest::withoutABusOnlyOneLogLine()
{
    LogCapture capture;
    const QString name = QStringLiteral("no-bus");
    {
        // The failed connection still takes up its name in Qt, hence the disconnectFromBus()
        // below, after the block has ended the blocker and this handle.
        const QDBusConnection nowhere = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=") + m_environment->filePath(QStringLiteral("no-such-bus")), name);
        QVERIFY(!nowhere.isConnected());
        ScreenSaverBlocker blocker(nowhere, nullptr);
        // Checked without a wait: with no bus to ask, the line is there as soon as the constructor
        // returns.
        QCOMPARE(capture.count(QtInfoMsg, rideCategory, QStringLiteral("no session bus")), 1);
        QVERIFY(!blocker.isInhibiting());
    }
    QDBusConnection::disconnectFromBus(name);
    QCOMPARE(capture.messages(rideCategory).size(), 1);
    QVERIFY(m_service->applications.isEmpty());
}

// A QCoreApplication is enough: it gives the event loop that D-Bus needs, without a display.
QTEST_GUILESS_MAIN(ScreenSaverBlockerTest)
#include "tst_screensaverblocker.moc"
