#include "model/activitymetrics.h"
#include "ride/workoutplayer.h"
#include "tests/support/madeworkouts.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>
#include <QHash>
#include <QQmlEngine>
#include <QTranslator>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace {

using velorin::model::ActivityMetrics;
using velorin::model::QueueFigures;
using velorin::ride::WorkoutPlayer;

// German as the dial cells' labels read in it, made for the tests from the cells' own texts.
class GermanDials : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const QHash<QString, QString> shared{
            {QStringLiteral("AVG"), QStringLiteral("Ø")},
            {QStringLiteral("LAP"), QStringLiteral("RUNDE")},
            {QStringLiteral("Q AVG"), QStringLiteral("Σ Ø")},
        };
        static const QHash<QString, QHash<QString, QString>> byContext{
            {QStringLiteral("MeasureDialItem"), {{QStringLiteral("TGT"), QStringLiteral("ZIEL")}}},
            {QStringLiteral("BalanceDialItem"), {{QStringLiteral("L/R"), QStringLiteral("L/R")}}},
            {QStringLiteral("TimeDialItem"),
             {{QStringLiteral("LAP"), QStringLiteral("RUNDE")},
              {QStringLiteral("LEFT"), QStringLiteral("REST")},
              {QStringLiteral("Q"), QStringLiteral("Σ")}}},
            {QStringLiteral("WorkoutOverviewDialItem"),
             {{QStringLiteral("%1 OF %2"), QStringLiteral("%1 VON %2")},
              {QStringLiteral("INT"), QStringLiteral("INT")},
              {QStringLiteral("NEXT INT"), QStringLiteral("NÄCHSTES INT")}}},
            {QStringLiteral("WorkoutTargetsDialItem"), {{QStringLiteral("FTP"), QStringLiteral("FTP")}}},
        };
        const QString ctx = QString::fromLatin1(context);
        const QString source = QString::fromUtf8(sourceText);
        const auto own = byContext.value(ctx);
        if (own.contains(source))
            return own.value(source);
        if (ctx == u"MeasureDialItem" || ctx == u"BalanceDialItem")
            return shared.value(source);
        return {};
    }
};

// What the dial tests need beyond the pages' own types: workout players on a made workout,
// the ride's queue figures, the rider's display settings and a language switch.
class DialRig : public QObject {
    Q_OBJECT

public:
    // A player over intervals given as maps (see workoutPlayerOf); the rig keeps it.
    Q_INVOKABLE QObject* player(const QVariantList& intervals, int ftp)
    {
        return velorin::test::workoutPlayerOf(intervals, ftp, this);
    }

    Q_INVOKABLE void rideTo(QObject* player, int second)
    {
        if (auto* workoutPlayer = qobject_cast<WorkoutPlayer*>(player))
            velorin::test::rideWorkoutTo(*workoutPlayer, second);
    }

    // The other segments of the ride's queue: "distance", "distanceToGo", "elevationGain",
    // "elevationToGo", "seconds" and the segments' average "power" over "seconds".
    Q_INVOKABLE void setQueueFigures(QObject* metrics, const QVariantMap& figures)
    {
        auto* activityMetrics = qobject_cast<ActivityMetrics*>(metrics);
        if (!activityMetrics)
            return;
        QueueFigures queue;
        queue.distanceTravelled = figures.value(QStringLiteral("distance")).toDouble();
        queue.distanceToGo = figures.value(QStringLiteral("distanceToGo")).toDouble();
        queue.elevationGain = figures.value(QStringLiteral("elevationGain")).toDouble();
        queue.elevationToGo = figures.value(QStringLiteral("elevationToGo")).toDouble();
        queue.durationMs = figures.value(QStringLiteral("seconds")).toLongLong() * 1000;
        queue.powerTimeMs = queue.durationMs;
        queue.powerSum = figures.value(QStringLiteral("power")).toDouble() * double(queue.powerTimeMs);
        activityMetrics->setQueueFigures(queue);
    }

    // The rider's display settings, read by every RideGuiControl made after the call.
    Q_INVOKABLE void setDisplaySettings(const QVariantMap& settings) { velorin::test::storeDisplaySettings(settings); }

    Q_INVOKABLE void speakGerman(bool german)
    {
        if (german && !m_german) {
            m_german = std::make_unique<GermanDials>();
            QCoreApplication::installTranslator(m_german.get());
        } else if (!german && m_german) {
            QCoreApplication::removeTranslator(m_german.get());
            m_german.reset();
        }
        if (m_engine)
            m_engine->retranslate();
    }

    void setEngine(QQmlEngine* engine) { m_engine = engine; }

private:
    std::unique_ptr<GermanDials> m_german;
    QQmlEngine* m_engine = nullptr;
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_dials, [](velorin::test::PageHarness& harness) {
    auto* rig = new DialRig;
    rig->setParent(QCoreApplication::instance());
    harness.addEngineSetup([rig](QQmlEngine& engine) { rig->setEngine(&engine); });
    harness.addValue(QStringLiteral("dialRig"), QVariant::fromValue<QObject*>(rig));
})

#include "main.moc"
