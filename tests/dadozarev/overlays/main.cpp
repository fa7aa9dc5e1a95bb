#include "dadozarev/ridescreen/rideguicontrol.h"
#include "tests/support/pagetest.h"
#include "tests/support/tilehost.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QSettings>
#include <QVariant>

namespace {

// The workout's beeps as the overlay asks for them, counted: the test machines have no audio
// device. It stands in under the beep player's own name.
class CountingBeepPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int lows READ lows NOTIFY beeped)
    Q_PROPERTY(int highs READ highs NOTIFY beeped)
    Q_PROPERTY(bool everActive READ everActive NOTIFY activeChanged)

public:
    using QObject::QObject;

    bool active() const { return m_active; }
    void setActive(bool active)
    {
        if (active == m_active)
            return;
        m_active = active;
        m_everActive = m_everActive || active;
        emit activeChanged();
    }
    int lows() const { return m_lows; }
    int highs() const { return m_highs; }
    bool everActive() const { return m_everActive; }

    Q_INVOKABLE void playLow()
    {
        ++m_lows;
        emit beeped();
    }
    Q_INVOKABLE void playHigh()
    {
        ++m_highs;
        emit beeped();
    }

signals:
    void activeChanged();
    void beeped();

private:
    bool m_active = false;
    bool m_everActive = false;
    int m_lows = 0;
    int m_highs = 0;
};

// The rider's settings as the overlays read them at creation.
class OverlayRig : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // An absent value removes the key.
    Q_INVOKABLE void setSetting(const QString& key, const QVariant& value)
    {
        QSettings store;
        if (value.isValid() && !value.isNull())
            store.setValue(key, value);
        else
            store.remove(key);
        store.sync();
    }
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_overlays, [](velorin::test::PageHarness& harness) {
    auto* rig = new OverlayRig(QCoreApplication::instance());
    qmlRegisterSingletonInstance("velorinox.test.overlays", 1, 0, "OverlayRig", rig);
    auto* tiles = new velorin::test::TileHost(harness, QCoreApplication::instance());
    harness.addEngineSetup([tiles](QQmlEngine& engine) { tiles->setEngine(&engine); });
    qmlRegisterSingletonInstance("velorinox.test.overlays", 1, 0, "TileHost", tiles);
    // The ride view's controller, which the live map takes from its context.
    harness.addFake(QStringLiteral("rideGuiControl"),
                    [](QObject* parent) { return new velorin::dadozarev::RideGuiControl(parent); });
    // Registered after the program's types, so it takes the name over.
    qmlRegisterType<CountingBeepPlayer>("velorinox", 1, 0, "WorkoutBeepPlayer");
})

#include "main.moc"
