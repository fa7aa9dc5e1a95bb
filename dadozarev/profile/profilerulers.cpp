#include "dadozarev/profile/profilerulers.h"

#include "dadozarev/profile/profilepainter.h"
#include "model/fuzzycompare.h"
#include "model/quantityprinter.h"
#include "model/unitconverter.h"

#include <algorithm>
#include <cmath>

namespace velorin::dadozarev {

using model::quantities::Quantity;

namespace {

// One mile in metres: the imperial steps of the moving profile are tenths and twentieths of it.
constexpr double metresPerMile = 1609.344;

// Metres of each step from the least to the greatest that is not below the target; a
// rounder one of the unit beyond them when none is.
template <std::size_t N>
double smallestStepNotBelow(const std::array<double, N>& steps, double target, double metresPerUnit)
{
    const auto found = std::find_if(steps.begin(), steps.end(), [target](double step) { return step >= target; });
    return found == steps.end() ? roundStepBeyond(steps.back() / metresPerUnit, target, metresPerUnit) : *found;
}

// The lines from the multiple of the step at the first value (towards zero) on, below the
// last. A range that is not finite or a step that is not positive gives none.
std::vector<double> markersFrom(double first, double last, double step)
{
    std::vector<double> markers;
    if (!std::isfinite(first) || !std::isfinite(last) || !(step > 0.0) || !std::isfinite(step))
        return markers;
    // Counted rather than summed, so a tenth of a mile does not drift over a long window.
    const double start = first - std::fmod(first, step);
    for (double marker = start, i = 1.0; marker < last; marker = start + i * step, i += 1.0)
        markers.push_back(marker);
    return markers;
}

} // namespace

ProfileRulerTextModel::ProfileRulerTextModel(Quantity quantity, QObject* parent)
    : InPlaceListRows(parent), m_quantity(quantity)
{
}

QVariant ProfileRulerTextModel::data(const QModelIndex& index, int role) const
{
    const ProfileRulerText* shown = row(index);
    if (!shown)
        return {};
    switch (role) {
    case DistanceRole:
        return shown->value;
    case PosRole:
        return shown->pos;
    case TextRole:
    case Qt::DisplayRole:
        return text(shown->value);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileRulerTextModel::roleNames() const
{
    return {{DistanceRole, "distance"}, {PosRole, "pos"}, {TextRole, "text"}};
}

QString ProfileRulerTextModel::text(double value) const
{
    return QStringLiteral("%1 %2 ").arg(QuantityPrinter::valueString(value, m_quantity, QuantityPrinter::LargeUnit, 5),
                                         QuantityPrinter::unitString(m_quantity, QuantityPrinter::LargeUnit));
}

void ProfileRulerTextModel::setTexts(const std::vector<ProfileRulerText>& texts)
{
    // Fuzzy both: a label that moved by rounding alone has not moved.
    setRows(
        texts, PosRole,
        [](const ProfileRulerText& shown, const ProfileRulerText& next) {
            return model::fuzzyEqual(shown.value, next.value);
        },
        [](const ProfileRulerText& shown, const ProfileRulerText& next) { return shown.pos == next.pos; });
}

ProfileRulersItem::ProfileRulersItem(QObject* parent)
    : ProfileRulersItem([](double, const Range& range, double) { return float(range.minimum()); },
                        [](double, const Range& range, double) { return float(range.minimum()); }, parent)
{
}

ProfileRulersItem::ProfileRulersItem(DistanceToX distanceToX, AltitudeToY altitudeToY, QObject* parent)
    : QObject(parent), m_distanceTextModel(new ProfileRulerTextModel(Quantity::Distance, this)),
      m_altitudeTextModel(new ProfileRulerTextModel(Quantity::Altitude, this)), m_distanceToX(distanceToX),
      m_altitudeToY(altitudeToY)
{
    const std::array<double, 14> displaySteps{1, 5, 10, 20, 25, 40, 50, 75, 100, 150, 200, 500, 1000, 2500};
    std::transform(displaySteps.begin(), displaySteps.end(), m_altitudeSteps.begin(),
                   [](double step) { return UnitConverter::altitudeFromDisplay(step); });
}

double ProfileRulersItem::distanceStep() const
{
    const bool imperial = UnitConverter::isImperial();
    if (m_moving) {
        const double step = imperial ? 0.1 * metresPerMile : 200.0;
        const double moving = m_fullWidth ? step / 2.0 : step;
        // The window of a ride is a kilometre or two; a longer range (the whole route, handed
        // over before the window is) takes the steps of a still profile, where the moving one's
        // would count its lines by the million.
        constexpr double mostMovingLines = 100.0;
        if (!(m_distanceRange.length() / moving > mostMovingLines))
            return moving;
    }
    static constexpr std::array<double, 9> units{0.1, 0.25, 0.5, 1, 2, 5, 10, 20, 50};
    const double metresPerUnit = UnitConverter::toMetres(1.0, UnitConverter::distanceUnit());
    std::array<double, 9> steps;
    std::transform(units.begin(), units.end(), steps.begin(), [metresPerUnit](double step) { return step * metresPerUnit; });
    return smallestStepNotBelow(steps, m_distanceRange.length() / (m_fullWidth ? 12.0 : 6.0), metresPerUnit);
}

double ProfileRulersItem::altitudeStep()
{
    const double target = 0.25 * m_altitudeRange.length();
    const double metresPerUnit = UnitConverter::altitudeFromDisplay(1.0);
    if (!m_moving)
        return smallestStepNotBelow(m_altitudeSteps, target, metresPerUnit);
    if (m_lastAltitudeStep > 0.0 && std::abs(target - m_lastAltitudeTarget) / target < 0.1)
        return m_lastAltitudeStep;
    m_lastAltitudeStep = smallestStepNotBelow(m_altitudeSteps, target, metresPerUnit);
    m_lastAltitudeTarget = target;
    return m_lastAltitudeStep;
}

void ProfileRulersItem::setDistanceRange(Range distanceRange)
{
    if (distanceRange == m_distanceRange)
        return;
    m_distanceRange = distanceRange;
    determineMarkerDistances();
}

void ProfileRulersItem::setCourseStartDistance(double courseStartDistance)
{
    m_courseStartDistance = courseStartDistance;
    determineMarkerDistances();
}

void ProfileRulersItem::setAltitudeRange(Range altitudeRange)
{
    if (altitudeRange == m_altitudeRange)
        return;
    m_altitudeRange = altitudeRange;
    determineMarkerAltitudes();
}

void ProfileRulersItem::setProfileHeight(double profileHeight)
{
    m_profileHeight = profileHeight;
    determineMarkerAltitudes();
}

void ProfileRulersItem::setMoving(bool moving)
{
    m_moving = moving;
    determineMarkerDistances();
}

void ProfileRulersItem::setTotalSize(QSizeF size)
{
    m_totalSize = size;
    determineMarkerDistances();
    determineMarkerAltitudes();
}

void ProfileRulersItem::setFullWidth(bool fullWidth)
{
    m_fullWidth = fullWidth;
    determineMarkerDistances();
}

void ProfileRulersItem::determineMarkerDistances()
{
    const std::vector<double> markers = markersFrom(m_distanceRange.minimum() - m_courseStartDistance,
                                                    m_distanceRange.maximum() - m_courseStartDistance, distanceStep());
    std::vector<ProfileRulerText> rows;
    rows.reserve(markers.size());
    for (double marker : markers) {
        const float x = m_distanceToX(marker + m_courseStartDistance, m_distanceRange, m_totalSize.width());
        rows.push_back({marker, QPointF(x, 0.0)});
    }
    m_distanceTextModel->setTexts(rows);
}

void ProfileRulersItem::determineMarkerAltitudes()
{
    const std::vector<double> markers =
        markersFrom(m_altitudeRange.minimum(), m_altitudeRange.maximum(), altitudeStep());
    std::vector<ProfileRulerText> rows;
    rows.reserve(markers.size());
    const double bandTop = m_totalSize.height() - m_profileHeight;
    for (double marker : markers)
        rows.push_back({marker, QPointF(0.0, bandTop + m_altitudeToY(marker, m_altitudeRange, m_profileHeight))});
    m_altitudeTextModel->setTexts(rows);
}

} // namespace velorin::dadozarev

#include "moc_profilerulers.cpp"
