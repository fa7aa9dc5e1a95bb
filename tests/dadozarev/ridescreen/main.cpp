#include "core/velorinsettings.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/ridescreen/userwrapper.h"
#include "model/activitymetrics.h"
#include "tests/support/pagetest.h"
#include "tests/support/tilehost.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QSettings>
#include <QVariant>
#include <QVariantMap>

namespace {

// The ride's video player as the page sees it: every output handed to it, in order.
class RecordingVideoPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int outputCount READ outputCount NOTIFY outputChanged)
    Q_PROPERTY(QObject* output READ output NOTIFY outputChanged)

public:
    using QObject::QObject;

    int outputCount() const { return m_count; }
    QObject* output() const { return m_output; }

    Q_INVOKABLE void setVideoOutput(QObject* output)
    {
        ++m_count;
        m_output = output;
        emit outputChanged();
    }

signals:
    void outputChanged();

private:
    int m_count = 0;
    QPointer<QObject> m_output;
};

// The rider's display settings as the controller reads them when it is made, and the page's
// context as a host changes it while the page lives.
class RideScreenRig : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Keys: "below" (bool), "vertical" (bool), "keep" (bool: the whole video shown), "view",
    // "map" ("off" or "street"), "mapSize", "theme"; what is absent takes the settings' defaults.
    Q_INVOKABLE void configure(const QVariantMap& display)
    {
        VelorinSettings settings;
        settings.setRideControlsPlacement(display.value(QStringLiteral("below")).toBool()
                                              ? RideControlsPlacement::BELOW_VIDEO
                                              : RideControlsPlacement::OVER_VIDEO);
        settings.setIsMetricsBarVertical(display.value(QStringLiteral("vertical")).toBool());
        settings.setAspectRatioMode(display.value(QStringLiteral("keep")).toBool() ? Qt::KeepAspectRatio
                                                                                   : Qt::KeepAspectRatioByExpanding);
        const QString view = display.value(QStringLiteral("view"), QStringLiteral("all")).toString();
        settings.setMainViewMode(view == QLatin1String("allProfileOnTop")   ? MainViewMode::ALL_PROFILE_ON_TOP
                                 : view == QLatin1String("profileAndVideo") ? MainViewMode::VIDEO_AND_PROFILE
                                 : view == QLatin1String("dialsAndVideo")   ? MainViewMode::VIDEO_AND_METRICS
                                 : view == QLatin1String("onlyVideo")       ? MainViewMode::VIDEO_ONLY
                                                                            : MainViewMode::ALL);
        settings.setMapMode(display.value(QStringLiteral("map")).toString() == QLatin1String("street") ? MapMode::STREET
                                                                                                      : MapMode::OFF);
        settings.setRideMapSize(display.value(QStringLiteral("mapSize"), QStringLiteral("small")).toString());
        if (display.contains(QStringLiteral("theme")))
            settings.setRideHudTheme(display.value(QStringLiteral("theme")).toString());
        else
            QSettings().remove(QStringLiteral("display/rideHudTheme"));
    }
    // A controller made now, from the settings as they stand.
    Q_INVOKABLE QObject* controller(QObject* owner) { return new velorin::dadozarev::RideGuiControl(owner); }
    // What a host does when its object arrives after the page was made.
    Q_INVOKABLE void putOnContext(QObject* page, const QString& name, QObject* value)
    {
        // The page's own context is the document's; the host's objects are in its parent.
        QQmlContext* context = page ? qmlContext(page) : nullptr;
        if (context && context->parentContext())
            context->parentContext()->setContextProperty(name, value);
    }
    // The ride queue's figures as the ride session reports them on a queue segment.
    Q_INVOKABLE void startQueue(QObject* metrics)
    {
        if (auto* activity = qobject_cast<velorin::model::ActivityMetrics*>(metrics))
            activity->setQueueFigures(velorin::model::QueueFigures{});
    }
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_ridescreen, [](velorin::test::PageHarness& harness) {
    // The test machines have no audio device: the workout overlay's beeps stay off.
    QSettings().setValue(QStringLiteral("workouts/playBeeps"), false);
    auto* rig = new RideScreenRig(QCoreApplication::instance());
    qmlRegisterSingletonInstance("velorinox.test.ridescreen", 1, 0, "RideScreenRig", rig);
    // The map of a ride on a track draws the tile service's tiles from 127.0.0.1.
    auto* tiles = new velorin::test::TileHost(harness, QCoreApplication::instance());
    harness.addEngineSetup([tiles](QQmlEngine& engine) { tiles->setEngine(&engine); });
    harness.addFake(QStringLiteral("rideGuiControl"),
                    [](QObject* parent) { return new velorin::dadozarev::RideGuiControl(parent); });
    harness.addFake(QStringLiteral("metrics"), [](QObject* parent) { return new velorin::model::ActivityMetrics(parent); });
    harness.addFake(QStringLiteral("rideWrapper"), [](QObject* parent) { return new velorin::dadozarev::RideWrapper(parent); });
    harness.addFake(QStringLiteral("raceCompetitors"),
                    [](QObject* parent) { return new velorin::dadozarev::RaceCompetitors(parent); });
    harness.addFake(QStringLiteral("userWrapper"), [](QObject* parent) { return new velorin::dadozarev::UserWrapper(parent); });
    harness.addFake(QStringLiteral("videoPlayer"), [](QObject* parent) { return new RecordingVideoPlayer(parent); });
    harness.addValue(QStringLiteral("workoutPlayerProperty"), QVariant::fromValue<QObject*>(nullptr));
})

#include "main.moc"
