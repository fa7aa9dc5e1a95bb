#include "dadozarev/profile/profilepainter.h"

#include "model/quantityprinter.h"
#include "model/unitconverter.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace velorin::dadozarev {

namespace {

// The silhouette's top stays this share of the plot's height below its top edge.
constexpr double freeTop = 0.1;
constexpr double silhouetteShare = 1.0 - freeTop;

constexpr std::array<double, 10> distanceSteps{0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0};
constexpr std::array<double, 9> altitudeSteps{1.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0};
// About ten distance markers per this many pixels of width.
constexpr double pixelsPerTenMarkers = 1440.0;
constexpr double altitudeMarkers = 5.0;

bool isFinite(Range range)
{
    return std::isfinite(range.minimum()) && std::isfinite(range.maximum());
}

// A flat route has no altitude span to scale by; one metre below it turns the line into a
// full band, which is how a flat road looks next to a hilly one.
Range drawnAltitudes(Range range)
{
    if (range.length() > 0.0)
        return range;
    return Range(range.maximum(), range.maximum()).extendedBelow(1.0);
}

QPen markerPen(Qt::PenStyle style)
{
    return QPen(ProfilePainter::markerColor(), 1.0, style, Qt::SquareCap, Qt::BevelJoin);
}

// The altitude of the silhouette's top edge at x on the stretch from a to b.
double edgeAltitude(const ProfileEntry& a, const ProfileEntry& b, double x)
{
    const double span = b.distance - a.distance;
    if (!(span > 0.0))
        return std::max(a.altitude, b.altitude);
    const double t = std::clamp((x - a.distance) / span, 0.0, 1.0);
    return a.altitude + t * (b.altitude - a.altitude);
}

// Indices of the first and the last entry the silhouette draws for the distance range: the
// entries at or before its two ends, and the successor of the last one where it has one.
std::pair<std::size_t, std::size_t> drawnEntries(const Profile& profile, Range distanceRange)
{
    const auto& entries = profile.entries();
    const auto first = static_cast<std::size_t>(entries.entryAt(distanceRange.minimum()) - entries.begin());
    const auto last = static_cast<std::size_t>(entries.entryAt(distanceRange.maximum()) - entries.begin());
    return {first, std::min(last + 1, entries.size() - 1)};
}

// In metres, the smallest of the round steps (given in the unit) that reaches the target,
// or a rounder one beyond them.
double roundStep(double target, std::span<const double> steps, DistanceUnit unit)
{
    for (const double candidate : steps) {
        const double metres = UnitConverter::toMetres(candidate, unit);
        if (metres >= target)
            return metres;
    }
    return roundStepBeyond(steps.back(), target, UnitConverter::toMetres(1.0, unit));
}

// A label whose box has its top left at the point, on one line.
void drawLabel(QPainter* painter, QPointF topLeft, const QString& label, double ascent)
{
    painter->drawText(QPointF(topLeft.x(), topLeft.y() + ascent), label);
}

struct DistanceMarker {
    double x = 0.0;
    QString label;
    // Where the label's box starts, at the rectangle's top, and the width of its letters; an
    // empty label is drawn as none.
    double labelX = 0.0;
    double inkEnd = 0.0;
};

// The distance markers over the rectangle with their labels. A label sits right of its line;
// one that would pass the rectangle's right edge hangs left of it instead, as the in-ride
// profile's do: cut at the edge, the last label read "20." on a route of 20.98 km. Hung left
// it may reach back over the label before it, when a label is nearly as wide as a step (seven
// digits of kilometres): its line then stands without it, as two labels over each other read
// as neither. A marker before the range's start, its line outside, goes with its label, which
// read "00 km".
std::vector<DistanceMarker> distanceMarkersIn(const QFontMetricsF& metrics, const QRectF& rect, double minimum,
                                            double maximum, double courseStart)
{
    std::vector<DistanceMarker> markers;
    const Range range(minimum, maximum);
    if (!hasPositiveFiniteLength(range) || !std::isfinite(courseStart))
        return markers;
    const double step = ProfilePainter::distanceStep(range.length(), rect.width());
    const double firstMarker = courseStart + std::trunc((minimum - courseStart) / step) * step;
    for (int i = 0;; ++i) {
        const double distance = firstMarker + i * step;
        if (!(distance < maximum))
            break;
        DistanceMarker marker;
        marker.x = ProfilePainter::distanceToX(rect.size(), minimum, range.length(), distance);
        if (marker.x < rect.left())
            continue;
        marker.label = QStringLiteral("%1 %2 ").arg(
            QuantityPrinter::distanceValueString(distance - courseStart, QuantityPrinter::LargeUnit, 5),
            QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit));
        marker.labelX = marker.x + 2.0;
        // The blank that ends the label shows nothing and may pass the edge.
        const double inkEnd = metrics.horizontalAdvance(marker.label.chopped(1));
        if (marker.labelX + inkEnd > rect.right() && marker.x - 2.0 - inkEnd >= rect.left()) {
            marker.labelX = marker.x - 2.0 - inkEnd;
            if (!markers.empty() && !markers.back().label.isEmpty()
                && marker.labelX < markers.back().labelX + markers.back().inkEnd)
                marker.label.clear();
        }
        marker.inkEnd = marker.label.isEmpty() ? 0.0 : inkEnd;
        markers.push_back(marker);
    }
    return markers;
}

struct AltitudeMarker {
    double y = 0.0;
    QString label;
    // The label's boxes at the line's two ends.
    QRectF left;
    QRectF right;
};

std::vector<AltitudeMarker> altitudeMarkersIn(const QFontMetricsF& metrics, const QRectF& plotRect, Range altitudeRange)
{
    std::vector<AltitudeMarker> markers;
    if (!isFinite(altitudeRange))
        return markers;
    altitudeRange = drawnAltitudes(altitudeRange);
    const double step = ProfilePainter::altitudeStep(altitudeRange.length());
    const double firstMarker = std::floor(altitudeRange.minimum() / step) * step + step;
    for (int i = 0;; ++i) {
        const double altitude = firstMarker + i * step;
        if (!(altitude < altitudeRange.maximum()))
            break;
        AltitudeMarker marker;
        marker.y = plotRect.bottom()
            - ProfilePainter::altitudeToHeight(plotRect.size(), altitude - altitudeRange.minimum(), altitudeRange.length());
        marker.label = QStringLiteral("%1 %2").arg(QuantityPrinter::altitudeValueString(altitude),
                                                  QuantityPrinter::altitudeUnitString());
        QRectF box(2.0, 0.0, metrics.horizontalAdvance(marker.label) + 3.0, metrics.height());
        box.moveBottom(marker.y);
        marker.left = box;
        box.moveRight(plotRect.width() - 2.0);
        marker.right = box;
        markers.push_back(marker);
    }
    return markers;
}

// The letters of a label drawn from the point: without the blanks before and after them.
ProfilePainter::MarkerLabel inkOf(const QFontMetricsF& metrics, const QString& label, QPointF topLeft)
{
    const QString letters = label.trimmed();
    const double before = metrics.horizontalAdvance(label.left(label.indexOf(letters)));
    return {letters, QRectF(topLeft.x() + before, topLeft.y(), metrics.horizontalAdvance(letters), metrics.height())};
}

} // namespace

bool hasPositiveFiniteLength(Range range)
{
    return isFinite(range) && range.length() > 0.0;
}

double roundStepBeyond(double largestStep, double target, double metresPerUnit)
{
    if (!std::isfinite(target))
        return std::numeric_limits<double>::infinity();
    const double wanted = target / metresPerUnit;
    // Up to twice the table's reach its last step stands, as a long ride's profile has
    // always been drawn: a few more lines than aimed at, never thousands.
    if (wanted < 2.0 * largestStep)
        return largestStep * metresPerUnit;
    // A double's decades end near 10^308, so this ends within a few hundred candidates.
    for (double decade = std::pow(10.0, std::floor(std::log10(largestStep)));; decade *= 10.0) {
        for (const double multiple : {1.0, 2.0, 5.0}) {
            const double step = multiple * decade;
            if (step > largestStep && step >= wanted)
                return step * metresPerUnit;
        }
    }
}

ProfilePainter::ProfilePainter(QObject* parent)
    : QObject(parent)
{
}

QColor ProfilePainter::backgroundColor()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor ProfilePainter::markerColor()
{
    return QGuiApplication::palette().color(QPalette::Text);
}

QColor ProfilePainter::slopeColor(double slope)
{
    const double clamped = std::clamp(slope, -12.0, 20.0);
    int hue = static_cast<int>(std::round(240.0 - (clamped + 12.0) / 32.0 * 320.0));
    if (hue < 0)
        hue += 360;
    return QColor::fromHsv(hue, 255, 255, 255);
}

void ProfilePainter::paintFullProfile(QPainter* painter, const Profile& profile, const QRectF& rect) const
{
    paint(painter, profile, rect, Range(0.0, profile.totalDistance()), 0.0, profile.altitudeRange(), std::nullopt);
}

void ProfilePainter::paintProfileOnly(QPainter* painter, const Profile& profile, const QRectF& rect) const
{
    drawProfile(painter, rect, profile, Range(0.0, profile.totalDistance()), profile.altitudeRange());
}

void ProfilePainter::paintFullProfileWithHighlight(QPainter* painter, const Profile& profile, double startDistance,
                                                   double endDistance, const QRectF& rect, const QBrush& brush) const
{
    paintFullProfile(painter, profile, rect);
    const double total = profile.totalDistance();
    if (!(total > 0.0) || !std::isfinite(startDistance) || !std::isfinite(endDistance))
        return;
    const double x1 = rect.width() * startDistance / total;
    const double x2 = rect.width() * endDistance / total;
    QColor tint = brush.color();
    tint.setAlphaF(0.5);
    painter->save();
    painter->setBrush(tint);
    painter->drawRect(QRectF(x1, 0.0, x2 - x1, rect.height()));
    painter->restore();
}

void ProfilePainter::paint(QPainter* painter, const Profile& profile, const QRectF& rect, Range distanceRange,
                           double courseStart, Range altitudeRange, const std::optional<QFont>& font) const
{
    if (font)
        painter->setFont(*font);
    if (m_drawBackground)
        painter->fillRect(rect, backgroundColor());
    // The background is filled already: the silhouette alone.
    const QRectF plot = plotRect(rect, true, painter);
    painter->save();
    drawSilhouette(painter, plot, profile, distanceRange, altitudeRange);
    painter->restore();
    drawMarkers(painter, rect, distanceRange, courseStart, altitudeRange, font);
}

void ProfilePainter::drawProfile(QPainter* painter, const QRectF& plotRect, const Profile& profile,
                                 Range distanceRange, Range altitudeRange) const
{
    if (plotRect.isEmpty() || profile.entries().size() < 2)
        return;
    painter->save();
    if (m_drawBackground)
        painter->fillRect(plotRect, backgroundColor());
    drawSilhouette(painter, plotRect, profile, distanceRange, altitudeRange);
    painter->restore();
}

void ProfilePainter::drawSilhouette(QPainter* painter, const QRectF& plotRect, const Profile& profile,
                                    Range distanceRange, Range altitudeRange) const
{
    if (plotRect.isEmpty() || profile.entries().size() < 2)
        return;
    altitudeRange = drawnAltitudes(altitudeRange);
    if (!hasPositiveFiniteLength(distanceRange) || !hasPositiveFiniteLength(altitudeRange))
        return;
    // Drawn into a picture, one fill per pixel column gives the same silhouette at a fraction
    // of the cost of thousands of antialiased polygons; on any other device, or under a
    // transform that is more than a shift, the columns would not be pixels.
    if (painter->device()->devType() == QInternal::Image
        && painter->deviceTransform().type() <= QTransform::TxTranslate)
        fillColumns(painter, plotRect, profile, distanceRange, altitudeRange);
    else
        fillSegments(painter, plotRect, profile, distanceRange, altitudeRange);
}

// Each column is filled from the highest point of the silhouette's top edge within it down
// to the plot's bottom, the topmost pixel only by the share of it the edge covers. It takes
// the colour of the last stretch that starts in it, which is what a stretch drawn over its
// predecessor leaves on top. The columns are written into a picture of their own and drawn
// in one go: a fill call per column would cost more than the pixels.
void ProfilePainter::fillColumns(QPainter* painter, const QRectF& plotRect, const Profile& profile,
                                 Range distanceRange, Range altitudeRange) const
{
    const std::vector<ProfileEntry>& entries = profile.entries().entries();
    const auto [first, end] = drawnEntries(profile, distanceRange);
    if (first >= end)
        return;

    const double width = plotRect.width();
    const double metresPerColumn = distanceRange.length() / width;
    const double topOfAltitudes = plotRect.top() + freeTop * plotRect.height();
    const double pixelsPerMetre = silhouetteShare * plotRect.height() / altitudeRange.length();
    const double bottom = plotRect.bottom();
    const double startDistance = entries[first].distance;
    const double endDistance = entries[end].distance;
    const int columns = static_cast<int>(std::ceil(width));
    const int firstRow = static_cast<int>(std::floor(plotRect.top()));
    const int rows = static_cast<int>(std::ceil(bottom)) - firstRow;
    if (columns <= 0 || rows <= 0)
        return;

    // Cleared in one go, then each column written from its edge down: only the silhouette's
    // own pixels are touched one by one.
    QImage silhouette(columns, rows, QImage::Format_ARGB32_Premultiplied);
    if (silhouette.isNull())
        return;
    silhouette.fill(Qt::transparent);
    auto* pixels = reinterpret_cast<QRgb*>(silhouette.bits());
    const qsizetype stride = silhouette.bytesPerLine() / qsizetype(sizeof(QRgb));

    std::size_t stretch = first;  // the stretch under the column's left edge
    std::size_t coloured = first; // the last stretch starting before the column's right edge
    // Neighbouring columns mostly lie on one stretch: its colour is looked up once.
    std::size_t colourOf = end;
    QRgb colour = 0;
    for (int column = 0; column < columns; ++column) {
        const double left = distanceRange.minimum() + column * metresPerColumn;
        const double right = left + metresPerColumn;
        const double from = std::max(left, startDistance);
        const double to = std::min(right, endDistance);
        if (from > to)
            continue;

        while (stretch + 1 < end && entries[stretch + 1].distance <= from)
            ++stretch;
        double highest = edgeAltitude(entries[stretch], entries[stretch + 1], from);
        std::size_t next = stretch + 1;
        while (next <= end && entries[next].distance <= to)
            highest = std::max(highest, entries[next++].altitude);
        if (next <= end)
            highest = std::max(highest, edgeAltitude(entries[next - 1], entries[next], to));

        while (coloured + 1 < end && entries[coloured + 1].distance < right)
            ++coloured;

        const double top = topOfAltitudes + (altitudeRange.maximum() - highest) * pixelsPerMetre;
        if (!(top < bottom))
            continue;
        if (coloured != colourOf) {
            colourOf = coloured;
            colour = slopeColor(entries[coloured].slope).rgba();
        }
        // The first row filled whole; below the plot's bottom never, as the top lies above it.
        const double whole = std::ceil(top);
        const int wholeFrom = static_cast<int>(whole) - firstRow;
        QRgb* pixel = pixels + column;
        if (whole > top && wholeFrom >= 1) {
            const int alpha = static_cast<int>(std::lround((whole - top) * 255.0));
            pixel[(wholeFrom - 1) * stride] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
        }
        for (int row = std::max(wholeFrom, 0); row < rows; ++row)
            pixel[row * stride] = colour;
    }
    painter->drawImage(QPointF(plotRect.left(), firstRow), silhouette);
}

// One quadrilateral per stretch, reaching a pixel's worth of metres into the next so that
// no seam shows between them.
void ProfilePainter::fillSegments(QPainter* painter, const QRectF& plotRect, const Profile& profile,
                                  Range distanceRange, Range altitudeRange) const
{
    const std::vector<ProfileEntry>& entries = profile.entries().entries();
    const auto [first, end] = drawnEntries(profile, distanceRange);
    const double distanceLength = distanceRange.length();
    const double altitudeLength = altitudeRange.length();
    const double minimum = distanceRange.minimum();
    const double highest = altitudeRange.maximum();

    painter->translate(plotRect.topLeft());
    painter->translate(0.0, freeTop * plotRect.height());
    painter->scale(plotRect.width() / distanceLength, plotRect.height() / altitudeLength * silhouetteShare);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    const double pad = std::max(plotRect.width() > 0.0 ? distanceLength / plotRect.width() : 0.1, 0.1);
    QPolygonF quad(4);
    for (std::size_t i = first; i < end; ++i) {
        const ProfileEntry& e = entries[i];
        const ProfileEntry& n = entries[i + 1];
        quad[0] = QPointF(e.distance - minimum, altitudeLength);
        quad[1] = QPointF(e.distance - minimum, highest - e.altitude);
        quad[2] = QPointF(n.distance - minimum + pad, highest - n.altitude);
        quad[3] = QPointF(n.distance - minimum + pad, altitudeLength);
        painter->setBrush(slopeColor(e.slope));
        painter->drawPolygon(quad, Qt::OddEvenFill);
    }
}

void ProfilePainter::drawMarkers(QPainter* painter, const QRectF& rect, Range distanceRange, double courseStart,
                                 Range altitudeRange, const std::optional<QFont>& font) const
{
    painter->save();
    if (font)
        painter->setFont(*font);
    drawDistanceMarkers(painter, rect, distanceRange.minimum(), distanceRange.maximum(), courseStart);
    drawAltitudeMarkers(painter, plotRect(rect, true, painter), altitudeRange);
    painter->restore();
}

void ProfilePainter::drawDistanceMarkers(QPainter* painter, const QRectF& rect, double minimum, double maximum,
                                         double courseStart) const
{
    painter->save();
    painter->setPen(markerPen(Qt::SolidLine));
    const QFontMetricsF metrics(painter->font(), painter->device());
    for (const DistanceMarker& marker : distanceMarkersIn(metrics, rect, minimum, maximum, courseStart)) {
        painter->drawLine(QPointF(marker.x, rect.top()), QPointF(marker.x, rect.bottom()));
        // On one line from the box's top left: a box as wide as the ink would wrap the unit
        // onto a line of its own below the text band.
        if (!marker.label.isEmpty())
            drawLabel(painter, QPointF(marker.labelX, rect.top()), marker.label, metrics.ascent());
    }
    painter->restore();
}

void ProfilePainter::drawAltitudeMarkers(QPainter* painter, const QRectF& plotRect, Range altitudeRange) const
{
    painter->save();
    painter->setPen(markerPen(Qt::DashLine));
    const QFontMetricsF metrics(painter->font());
    for (const AltitudeMarker& marker : altitudeMarkersIn(metrics, plotRect, altitudeRange)) {
        painter->drawLine(QPointF(0.0, marker.y), QPointF(plotRect.width(), marker.y));
        drawLabel(painter, marker.left.topLeft(), marker.label, metrics.ascent());
        drawLabel(painter, marker.right.topLeft(), marker.label, metrics.ascent());
    }
    painter->restore();
}

QList<ProfilePainter::MarkerLabel> ProfilePainter::markerLabels(const QFont& font, QPaintDevice* device,
                                                                const QRectF& rect, Range distanceRange,
                                                                double courseStart, Range altitudeRange)
{
    QList<MarkerLabel> labels;
    const QFontMetricsF onDevice(font, device);
    for (const DistanceMarker& marker :
         distanceMarkersIn(onDevice, rect, distanceRange.minimum(), distanceRange.maximum(), courseStart)) {
        if (!marker.label.isEmpty())
            labels.append(inkOf(onDevice, marker.label, QPointF(marker.labelX, rect.top())));
    }
    const QFontMetricsF metrics(font);
    const QRectF plot = plotRect(rect, onDevice);
    for (const AltitudeMarker& marker : altitudeMarkersIn(metrics, plot, altitudeRange)) {
        labels.append(inkOf(metrics, marker.label, marker.left.topLeft()));
        labels.append(inkOf(metrics, marker.label, marker.right.topLeft()));
    }
    return labels;
}

double ProfilePainter::distanceStep(double length, double width)
{
    return roundStep(length / (width / pixelsPerTenMarkers * 10.0), distanceSteps, UnitConverter::distanceUnit());
}

double ProfilePainter::altitudeStep(double length)
{
    return roundStep(length / altitudeMarkers, altitudeSteps, UnitConverter::altitudeUnit());
}

QRectF ProfilePainter::plotRect(const QRectF& rect, bool withMarkers, const QPainter* painter)
{
    if (!withMarkers)
        return rect;
    return plotRect(rect, QFontMetricsF(painter->font(), painter->device()));
}

QRectF ProfilePainter::plotRect(const QRectF& rect, const QFontMetricsF& markerMetrics)
{
    return rect.adjusted(0.0, markerMetrics.height(), 0.0, 0.0);
}

double ProfilePainter::distanceToX(QSizeF size, double minimum, double length, double distance)
{
    // The share of the length first: the width times a distance near the end of a double
    // would be infinite.
    return size.width() * ((distance - minimum) / length);
}

double ProfilePainter::altitudeToHeight(QSizeF size, double altitudeAboveMinimum, double length)
{
    return size.height() * (altitudeAboveMinimum / length) * silhouetteShare;
}

} // namespace velorin::dadozarev

#include "moc_profilepainter.cpp"
