/*
 * Turns a recorded ride into ready-made texts, flags and chart entries for a summary. The work
 * happens in the PostRideSummary constructor: it reads the activity's totals and samples, formats
 * the plain figures, then derives rings, pedal balance, work, training load, peak powers and time
 * in zones. Normalised power and best efforts run over samples stripped of missing power readings,
 * while time in zones takes the full list to see the real gaps. The sliding window behind the
 * first two expects samples in time order. A figure whose condition fails is not assigned, so its
 * member keeps its initial value.
 */
#include "dadozarev/endofride/postridesummary.h"

#include "core/groupednumber.h"
#include "core/numbertext.h"
#include "dadozarev/endofride/powerzone.h"
#include "model/activityfile.h"
#include "model/quantityprinter.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>

namespace velorin::dadozarev {

namespace {

using model::ActivitySample;
using model::quantities::Quantity;

constexpr std::int64_t normalizedPowerWindowMs = 30'000;
// A best effort counts once the samples cover its window but for this much: with one
// sample a second a window is never covered to the millisecond.
constexpr std::int64_t windowSlackMs = 1'500;
// Two samples further apart than this lie on either side of a pause.
constexpr std::int64_t longestSampleGapMs = 9'999;
// Climbing and distance together beyond this pace are no rider's own.
constexpr double fastestRingsPerHour = 100.0;
// Climbing this many metres counts like riding one kilometre: 600 m of ascent adds 20 rings.
constexpr double metresClimbedPerRing = 30.0;

struct EffortWindow {
    const char* label;
    std::int64_t lengthMs;
};

constexpr std::array<EffortWindow, 5> effortWindows{{
    {"5s", 5'000},
    {"30s", 30'000},
    {"1m", 60'000},
    {"5m", 300'000},
    {"20m", 1'200'000},
}};

// The name is only marked for translation in the table; the constructor translates it under the
// same context, so the two contexts must match. The key stays untranslated.
struct RideTier {
    double from;
    const char* key;
    const char* name;
    const char* color;
    const char* textColor;
};

// By the unrounded estimate, the largest tier first.
constexpr std::array<RideTier, 5> rideTiers{{
    {90.0, "Epic", QT_TRANSLATE_NOOP("StravaDescription", "Epic ride"), "mediumpurple", "#fff"},
    {60.0, "Huge", QT_TRANSLATE_NOOP("StravaDescription", "Huge ride"), "orangered", "#fff"},
    {40.0, "Big", QT_TRANSLATE_NOOP("StravaDescription", "Big ride"), "orange", "#5a2a00"},
    {25.0, "Solid", QT_TRANSLATE_NOOP("StravaDescription", "Solid ride"), "gold", "#5a4a00"},
    {-std::numeric_limits<double>::infinity(), "Short", QT_TRANSLATE_NOOP("StravaDescription", "Short ride"),
     "lightgreen", "#2a5a2a"},
}};

const RideTier& tierOf(double rings)
{
    // The search stops before the last tier and falls back to it, so every value gets a tier, NaN
    // included. An estimate of 59.6 is still "Big", though its whole count reads 60.
    return *std::find_if(rideTiers.begin(), rideTiers.end() - 1, [rings](const RideTier& tier) { return rings >= tier.from; });
}

// Half away from zero, as every whole figure of the summary.
qint64 rounded(double value)
{
    return util::wholeNumber<qint64>(std::round(value)).value_or(0);
}

QString withUnit(const QString& number, const QString& unit)
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside the number
    // cannot be taken for a place marker.
    return QStringLiteral("%1 %2").arg(number, unit);
}

QString withUnit(qint64 number, Quantity quantity)
{
    return withUnit(QString::number(number), QuantityPrinter::unitString(quantity));
}

// The samples of the last window behind the current one, with their power summed.
class PowerWindow {
public:
    explicit PowerWindow(std::int64_t lengthMs) : m_lengthMs(lengthMs) {}

    // Samples must come in time order, since only the front is checked for age. The new sample is
    // never older than the window's start, so the loop ends with at least one entry left. An entry
    // exactly one length old stays: at one sample a second, a 30 s window holds 31 samples.
    void add(const ActivitySample& sample)
    {
        m_samples.push_back({sample.timeMs(), sample.power()});
        m_sum += sample.power();
        const std::int64_t start = sample.timeMs() - m_lengthMs;
        while (m_samples.front().timeMs < start) {
            m_sum -= m_samples.front().power;
            m_samples.pop_front();
        }
    }

    // Valid only after an add(); an empty window would divide by zero. Each sample weighs the
    // same, whatever the time between them.
    double mean() const { return double(m_sum) / double(m_samples.size()); }
    std::int64_t span() const { return m_samples.back().timeMs - m_samples.front().timeMs; }

private:
    struct Entry {
        std::int64_t timeMs;
        int power;
    };

    std::int64_t m_lengthMs;
    std::deque<Entry> m_samples;
    // A whole number, so that adding and subtracting over a long ride leaves no rounding drift.
    std::int64_t m_sum = 0;
};

// A sample of a moment the power meter gave nothing for (none on the bike, or the meter
// lost) holds -1: it is no power of -1 W, nor of 0 W, and takes no part in the power figures.
bool hasPowerReading(const ActivitySample& sample)
{
    return sample.power() >= 0;
}

// Keeps the order. Left in, each -1 would pull a window's mean down.
std::vector<ActivitySample> powerReadings(const std::vector<ActivitySample>& samples)
{
    std::vector<ActivitySample> readings;
    readings.reserve(samples.size());
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(readings), hasPowerReading);
    return readings;
}

// The fourth root of the mean fourth power of the 30 s means, so hard stretches count for more
// than easy ones: means of 100 W and 300 W in equal number give about 253 W, not 200 W. The first
// samples use a window that is still filling.
double normalizedPower(const std::vector<ActivitySample>& samples)
{
    if (samples.empty())
        return 0.0;
    PowerWindow window(normalizedPowerWindowMs);
    double total = 0.0;
    for (const ActivitySample& sample : samples) {
        window.add(sample);
        total += std::pow(window.mean(), 4);
    }
    return std::pow(total / double(samples.size()), 0.25);
}

// The best mean power over a window, 0 when the samples never cover it.
double bestEffort(const std::vector<ActivitySample>& samples, std::int64_t lengthMs)
{
    PowerWindow window(lengthMs);
    double best = 0.0;
    for (const ActivitySample& sample : samples) {
        window.add(sample);
        // At one sample a second, the 5 s window first counts at its fifth sample: the span is
        // then 4000 ms, and 3500 ms is enough.
        if (window.span() >= lengthMs - windowSlackMs)
            best = std::max(best, window.mean());
    }
    return best;
}

QVariantList bestEfforts(const std::vector<ActivitySample>& samples)
{
    std::array<double, effortWindows.size()> bests{};
    for (std::size_t i = 0; i < effortWindows.size(); ++i)
        bests[i] = bestEffort(samples, effortWindows[i].lengthMs);
    const double largest = *std::max_element(bests.begin(), bests.end());

    QVariantList entries;
    for (std::size_t i = 0; i < effortWindows.size(); ++i) {
        // Windows the ride was too short for get no entry. This also keeps the division below from
        // a zero divisor: an entry that gets past here has a best above 0, so the largest is above
        // 0 too.
        if (bests[i] <= 0.0)
            continue;
        const qint64 watts = rounded(bests[i]);
        entries.append(QVariantMap{
            {QStringLiteral("label"), QString::fromLatin1(effortWindows[i].label)},
            {QStringLiteral("valueText"), withUnit(watts, Quantity::Power)},
            {QStringLiteral("fraction"), double(watts) / largest},
        });
    }
    return entries;
}

// Expects unfiltered samples. With the missing readings removed, a 5 s loss of the meter would
// look like one 5 s step and be credited to the last power before it.
QVariantList timeInZones(const std::vector<ActivitySample>& samples, int ftp)
{
    const std::vector<PowerZone> zones = trainingZones(ftp);
    std::vector<std::int64_t> times(zones.size(), 0);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const std::int64_t dt = samples[i].timeMs() - samples[i - 1].timeMs();
        // The time between two samples belongs to the earlier one's power, so it is that reading
        // which must exist. Repeated or backward times and pauses add nothing.
        if (dt < 1 || dt > longestSampleGapMs || !hasPowerReading(samples[i - 1]))
            continue;
        times[std::size_t(zoneOfPower(zones, samples[i - 1].power()))] += dt;
    }
    std::int64_t total = 0;
    std::int64_t longest = 0;
    for (const std::int64_t time : times) {
        total += time;
        longest = std::max(longest, time);
    }
    if (total == 0)
        return {};

    QVariantList entries;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        // Bars are scaled to the longest zone, percentages to the total. Each percentage is
        // rounded by itself, so three equal zones read 33% each and add up to 99%.
        entries.append(QVariantMap{
            {QStringLiteral("label"), QStringLiteral("Z%1").arg(i + 1)},
            {QStringLiteral("timeText"), summaryDuration(times[i] / 1000)},
            {QStringLiteral("fraction"), longest < 1 ? 0.0 : double(times[i]) / double(longest)},
            {QStringLiteral("color"), zones[i].colour.name()},
            {QStringLiteral("percentText"), QStringLiteral("%1%").arg(rounded(double(times[i]) * 100.0 / double(total)))},
        });
    }
    return entries;
}

} // namespace

// Kilometres plus climbing, less the descent beyond the ascent, but at least half the distance. 40
// km with 600 m up and down gives 40 + 20 - 0 = 60; 20 km with 600 m of pure descent gives 20 - 20
// = 0, raised to 10.
double ringsEstimate(double kilometres, double ascent, double descent, qint64 seconds)
{
    kilometres = std::max(kilometres, 0.0);
    ascent = std::max(ascent, 0.0);
    const double climbedKilometres = ascent / metresClimbedPerRing;
    // Descent plays no part in this pace. A ride without a duration skips the check, which also
    // avoids dividing by zero.
    if (seconds > 0 && (climbedKilometres + kilometres) / (double(seconds) / 3600.0) > fastestRingsPerHour)
        return 0.0;
    const double netDescent = std::max(0.0, descent - ascent) / metresClimbedPerRing;
    return std::max(kilometres * 0.5, kilometres + climbedKilometres - netDescent);
}

qint64 wholeRings(double rings)
{
    // nearbyint rounds halves to even in the default rounding mode: 24.5 gives 24 and 25.5 gives
    // 26, where rounded() would give 25 and 26.
    return util::wholeNumber<qint64>(std::nearbyint(rings)).value_or(0);
}

RingsTier ringsTierOf(double rings)
{
    const RideTier& tier = tierOf(rings);
    return {tier.key, tier.color, tier.textColor};
}

// 3725 s gives 1 hour, 62 - 60 = 2 minutes and 5 seconds, "1:02:05"; 754 s gives "12:34". A
// negative count reads "0:00".
QString summaryDuration(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - 60 * hours;
    const qint64 rest = seconds - 60 * (seconds / 60);
    const QString twoDigitRest = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(QString::number(hours), QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')),
                                              twoDigitRest);
    return QStringLiteral("%1:%2").arg(QString::number(minutes), twoDigitRest);
}

PostRideSummary::PostRideSummary(const ActivityFile& activity, int ftp, double weight, QObject* parent)
    : QObject(parent)
{
    const std::vector<ActivitySample> samples = activity.allSamples();
    const qint64 seconds = activity.duration() / 1000;
    const double distance = activity.totalDistance();
    const double ascent = activity.totalAscent();
    const double descent = activity.totalDescent();
    // A sensor that was never there reads -1 in the file; the rider reads 0.
    const int averagePower = std::max(activity.averagePower(), 0);
    const int maximumPower = std::max(activity.maximumPower(), 0);
    const int averageHeartRate = std::max(activity.averageHeartRate(), 0);
    const int maximumHeartRate = std::max(activity.maximumHeartRate(), 0);
    const int averageCadence = std::max(activity.averageCadence(), 0);
    const int maximumCadence = std::max(activity.maximumCadence(), 0);

    // Either figure is enough, since a brief effort can leave an average of 0 beside a higher
    // maximum. The clamping above makes an absent sensor false here.
    m_hasPower = averagePower > 0 || maximumPower > 0;
    m_hasHeartRate = averageHeartRate > 0 || maximumHeartRate > 0;
    m_hasCadence = averageCadence > 0 || maximumCadence > 0;

    m_distanceText = withUnit(QuantityPrinter::distanceValueString(distance, QuantityPrinter::LargeUnit, 5),
                              QuantityPrinter::unitString(Quantity::Distance, QuantityPrinter::LargeUnit, distance));
    m_durationText = summaryDuration(seconds);

    const QString speedUnit = QuantityPrinter::unitString(Quantity::Speed);
    m_avgSpeedText = withUnit(QuantityPrinter::speedValueString(seconds > 0 ? distance / double(seconds) : 0.0, 0),
                              speedUnit);
    double maximumSpeed = 0.0;
    for (const ActivitySample& sample : samples)
        maximumSpeed = std::max(maximumSpeed, sample.speed());
    m_maxSpeedText = withUnit(QuantityPrinter::speedValueString(maximumSpeed, 0), speedUnit);

    const QString altitudeUnit = QuantityPrinter::altitudeUnitString();
    m_elevationGainText = withUnit(QuantityPrinter::altitudeValueString(ascent), altitudeUnit);
    m_elevationLossText = withUnit(QuantityPrinter::altitudeValueString(descent), altitudeUnit);

    const double rings = ringsEstimate(distance / 1000.0, ascent, descent, seconds);
    // Halves to even, as the ride's description on the rider's profile counts them.
    const qint64 whole = wholeRings(rings);
    // An estimate of 0.5 or less rounds to 0 and shows no rings, as does a ride over the pace
    // limit.
    m_hasRings = whole > 0;
    if (m_hasRings) {
        m_ringsText = QStringLiteral("+%1").arg(util::groupedNumber(whole));
        // Capped so that the cast to int cannot overflow; the text keeps the full number.
        m_ringsCount = int(std::min<qint64>(whole, std::numeric_limits<int>::max()));
        const RideTier& tier = tierOf(rings);
        m_ringsTierText = QCoreApplication::translate("StravaDescription", tier.name);
        m_ringsColor = QString::fromLatin1(tier.color);
        m_ringsTextColor = QString::fromLatin1(tier.textColor);
    }

    m_avgPowerText = withUnit(averagePower, Quantity::Power);
    m_maxPowerText = withUnit(maximumPower, Quantity::Power);
    m_avgHeartRateText = withUnit(averageHeartRate, Quantity::HeartRate);
    m_maxHeartRateText = withUnit(maximumHeartRate, Quantity::HeartRate);
    m_avgCadenceText = withUnit(averageCadence, Quantity::Cadence);
    m_maxCadenceText = withUnit(maximumCadence, Quantity::Cadence);

    // A pedal that measured no balance reads -1; only measured samples count.
    qint64 balanceSum = 0;
    qint64 balanceCount = 0;
    for (const ActivitySample& sample : samples) {
        if (sample.pedalBalance() < 0 || sample.pedalBalance() > 100)
            continue;
        balanceSum += sample.pedalBalance();
        ++balanceCount;
    }
    m_hasBalance = balanceCount > 0;
    if (m_hasBalance) {
        const qint64 left = rounded(double(balanceSum) / double(balanceCount));
        // The second side is taken from the rounded first, so the two add up to 100: a mean of
        // 48.5 gives 49 and 51.
        m_avgBalanceText = QStringLiteral("%1%  /  %2%").arg(QString::number(left), QString::number(100 - left));
    }

    if (weight > 0.0 && averagePower > 0)
        m_avgWkgText = QStringLiteral("%1 w/kg").arg(double(averagePower) / weight, 0, 'f', 1);
    if (ftp > 0 && averagePower > 0)
        m_percentFtpText = QStringLiteral("%1 %").arg(rounded(double(averagePower) * 100.0 / ftp));

    // One kilojoule of work at the pedals is about one kilocalorie burnt.
    const QString work = QString::number(rounded(double(seconds) * averagePower / 1000.0));
    // An hour at 200 W is 3600 * 200 / 1000 = 720 kJ, and the same number serves as kilocalories.
    m_workText = QStringLiteral("%1 kJ").arg(work);
    m_caloriesText = QStringLiteral("%1 kcal").arg(work);

    const std::vector<ActivitySample> readings = powerReadings(samples);
    const double np = normalizedPower(readings);
    // The intensity and load below divide by the FTP, so none of the three texts is set without
    // one.
    m_hasTrainingLoad = ftp > 0 && np > 0.0 && seconds > 0;
    if (m_hasTrainingLoad) {
        m_normalizedPowerText = withUnit(rounded(np), Quantity::Power);
        m_intensityFactorText = QStringLiteral("%1").arg(np / ftp, 0, 'f', 2);
        // One hour at exactly the FTP scores 100. An hour at 200 W with an FTP of 250 has an
        // intensity of 0.80 and scores 64.
        m_tssText = QString::number(rounded(double(seconds) * np * (np / ftp) / (double(ftp) * 3600.0) * 100.0));
    }

    if (m_hasPower) {
        m_peakPowers = bestEfforts(readings);
        if (ftp > 0 && samples.size() >= 2)
            m_powerZones = timeInZones(samples, ftp);
    }
}

} // namespace velorin::dadozarev

#include "moc_postridesummary.cpp"
