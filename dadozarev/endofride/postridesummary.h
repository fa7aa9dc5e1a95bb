#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class ActivityFile;

namespace velorin::dadozarev {

// A ride's length for the summaries: "h:mm:ss" from one hour on, else "m:ss"; a negative
// count reads as 0.
QString summaryDuration(qint64 seconds);

// The Rings a ride earns, as the service counts them: one per kilometre and one per 30 m
// climbed, less one per 30 m of net descent but never below half the kilometres; none for a
// pace no rider makes. Whole Rings round half to even.
double ringsEstimate(double kilometres, double ascent, double descent, qint64 seconds);
qint64 wholeRings(double rings);
// The size of a ride by its unrounded Rings, as the service names it ("Short", "Solid", "Big",
// "Huge", "Epic"), with the colours its label is drawn in.
struct RingsTier {
    const char* key;
    const char* color;
    const char* textColor;
};
RingsTier ringsTierOf(double rings);

// A finished ride summed up for the end-of-ride dialog: ready-made texts in the rider's
// unit system, flags for what was measured, the best efforts over five windows and the
// time spent in each power zone. Everything is worked out once, when it is made, from the
// riding samples (times and distances counted from the first of them), the rider's FTP and
// weight; afterwards it only answers.
class PostRideSummary : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "anonymous")
    Q_PROPERTY(QString distanceText READ distanceText CONSTANT)
    Q_PROPERTY(QString durationText READ durationText CONSTANT)
    Q_PROPERTY(QString avgSpeedText READ avgSpeedText CONSTANT)
    Q_PROPERTY(QString maxSpeedText READ maxSpeedText CONSTANT)
    Q_PROPERTY(QString elevationGainText READ elevationGainText CONSTANT)
    Q_PROPERTY(QString elevationLossText READ elevationLossText CONSTANT)
    Q_PROPERTY(QString avgPowerText READ avgPowerText CONSTANT)
    Q_PROPERTY(QString maxPowerText READ maxPowerText CONSTANT)
    Q_PROPERTY(QString avgWkgText READ avgWkgText CONSTANT)
    Q_PROPERTY(QString percentFtpText READ percentFtpText CONSTANT)
    Q_PROPERTY(QString avgHeartRateText READ avgHeartRateText CONSTANT)
    Q_PROPERTY(QString maxHeartRateText READ maxHeartRateText CONSTANT)
    Q_PROPERTY(QString avgCadenceText READ avgCadenceText CONSTANT)
    Q_PROPERTY(QString maxCadenceText READ maxCadenceText CONSTANT)
    Q_PROPERTY(QString avgBalanceText READ avgBalanceText CONSTANT)
    Q_PROPERTY(QString ringsText READ ringsText CONSTANT)
    // The whole Rings, for the texts that count them (0 without any).
    Q_PROPERTY(int ringsCount READ ringsCount CONSTANT)
    Q_PROPERTY(QString ringsTierText READ ringsTierText CONSTANT)
    Q_PROPERTY(QString ringsColor READ ringsColor CONSTANT)
    Q_PROPERTY(QString ringsTextColor READ ringsTextColor CONSTANT)
    Q_PROPERTY(bool hasRings READ hasRings CONSTANT)
    Q_PROPERTY(QString caloriesText READ caloriesText CONSTANT)
    Q_PROPERTY(QString workText READ workText CONSTANT)
    Q_PROPERTY(QString normalizedPowerText READ normalizedPowerText CONSTANT)
    Q_PROPERTY(QString intensityFactorText READ intensityFactorText CONSTANT)
    Q_PROPERTY(QString tssText READ tssText CONSTANT)
    // Of maps {"label", "valueText", "fraction"}, the windows from 5 s to 20 min.
    Q_PROPERTY(QVariantList peakPowers READ peakPowers CONSTANT)
    // Of maps {"label", "timeText", "fraction", "color", "percentText"}, zones 1 to 6.
    Q_PROPERTY(QVariantList powerZones READ powerZones CONSTANT)
    Q_PROPERTY(bool hasPower READ hasPower CONSTANT)
    Q_PROPERTY(bool hasHeartRate READ hasHeartRate CONSTANT)
    Q_PROPERTY(bool hasCadence READ hasCadence CONSTANT)
    Q_PROPERTY(bool hasBalance READ hasBalance CONSTANT)
    Q_PROPERTY(bool hasTrainingLoad READ hasTrainingLoad CONSTANT)
    Q_PROPERTY(bool hasPeakPower READ hasPeakPower CONSTANT)
    Q_PROPERTY(bool hasPowerZones READ hasPowerZones CONSTANT)

public:
    PostRideSummary(const ActivityFile& activity, int ftp, double weight, QObject* parent = nullptr);

    QString distanceText() const { return m_distanceText; }
    QString durationText() const { return m_durationText; }
    QString avgSpeedText() const { return m_avgSpeedText; }
    QString maxSpeedText() const { return m_maxSpeedText; }
    QString elevationGainText() const { return m_elevationGainText; }
    QString elevationLossText() const { return m_elevationLossText; }
    QString avgPowerText() const { return m_avgPowerText; }
    QString maxPowerText() const { return m_maxPowerText; }
    QString avgWkgText() const { return m_avgWkgText; }
    QString percentFtpText() const { return m_percentFtpText; }
    QString avgHeartRateText() const { return m_avgHeartRateText; }
    QString maxHeartRateText() const { return m_maxHeartRateText; }
    QString avgCadenceText() const { return m_avgCadenceText; }
    QString maxCadenceText() const { return m_maxCadenceText; }
    QString avgBalanceText() const { return m_avgBalanceText; }
    QString ringsText() const { return m_ringsText; }
    int ringsCount() const { return m_ringsCount; }
    QString ringsTierText() const { return m_ringsTierText; }
    QString ringsColor() const { return m_ringsColor; }
    QString ringsTextColor() const { return m_ringsTextColor; }
    bool hasRings() const { return m_hasRings; }
    QString caloriesText() const { return m_caloriesText; }
    QString workText() const { return m_workText; }
    QString normalizedPowerText() const { return m_normalizedPowerText; }
    QString intensityFactorText() const { return m_intensityFactorText; }
    QString tssText() const { return m_tssText; }
    QVariantList peakPowers() const { return m_peakPowers; }
    QVariantList powerZones() const { return m_powerZones; }
    bool hasPower() const { return m_hasPower; }
    bool hasHeartRate() const { return m_hasHeartRate; }
    bool hasCadence() const { return m_hasCadence; }
    bool hasBalance() const { return m_hasBalance; }
    bool hasTrainingLoad() const { return m_hasTrainingLoad; }
    bool hasPeakPower() const { return !m_peakPowers.isEmpty(); }
    bool hasPowerZones() const { return !m_powerZones.isEmpty(); }

private:
    QString m_distanceText;
    QString m_durationText;
    QString m_avgSpeedText;
    QString m_maxSpeedText;
    QString m_elevationGainText;
    QString m_elevationLossText;
    QString m_avgPowerText;
    QString m_maxPowerText;
    QString m_avgWkgText;
    QString m_percentFtpText;
    QString m_avgHeartRateText;
    QString m_maxHeartRateText;
    QString m_avgCadenceText;
    QString m_maxCadenceText;
    QString m_avgBalanceText;
    QString m_ringsText;
    QString m_ringsTierText;
    QString m_ringsColor;
    QString m_ringsTextColor;
    QString m_caloriesText;
    QString m_workText;
    QString m_normalizedPowerText;
    QString m_intensityFactorText;
    QString m_tssText;
    int m_ringsCount = 0;
    bool m_hasRings = false;
    bool m_hasPower = false;
    bool m_hasHeartRate = false;
    bool m_hasCadence = false;
    bool m_hasBalance = false;
    bool m_hasTrainingLoad = false;
    QVariantList m_peakPowers;
    QVariantList m_powerZones;
};

} // namespace velorin::dadozarev
