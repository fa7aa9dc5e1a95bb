#pragma once

#include "model/profile.h"
#include "model/quantities.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QBrush;
class QPaintDevice;
class QPainter;

namespace velorin::dadozarev {

// Whether the range spans a positive length between finite ends: only such a range can be
// scaled onto pixels.
bool hasPositiveFiniteLength(Range range);

// In metres, the step for a target that a table of round steps cannot reach: the table's
// largest step while the target is under twice it, else the first of 1, 2 and 5 times a power
// of ten of the unit above the table's largest step that reaches it.
// The tables end at their largest step, and a damaged route of 10^9 m or a million metres
// up then got a line per step: tens of thousands of them, drawn for seconds into a picture a
// few hundred pixels wide. Beyond the table the lines keep the spacing the table aims at.
// Infinite for a target that is not finite, which leaves no line at all.
double roundStepBeyond(double largestStep, double target, double metresPerUnit);

// Draws a route's elevation profile onto any paint device: a silhouette coloured by the
// slope, an optional plain background, vertical distance markers labelled along a text band
// at the top and dashed altitude lines labelled at both ends. The silhouette fills the lower
// nine tenths of its rectangle, so the top tenth stays free for whatever a page lays over it.
//
// Colours come from the application palette at the time of drawing: Base behind, Text for the
// markers. Every operation leaves the painter's state as it found it, except paint, which
// sets the font it is given and fills the background on the caller's painter.
class ProfilePainter : public QObject {
    Q_OBJECT

public:
    explicit ProfilePainter(QObject* parent = nullptr);

    bool drawBackground() const { return m_drawBackground; }
    void setDrawBackground(bool drawBackground) { m_drawBackground = drawBackground; }

    static QColor backgroundColor();
    static QColor markerColor();
    // Slopes in percent, held to -12 ... +20: blue for descents, green on the flat, red at
    // +12 % and on through magenta to violet for the steepest climbs.
    static QColor slopeColor(double slope);

    // The whole route with its markers, labels in the painter's font.
    void paintFullProfile(QPainter* painter, const Profile& profile, const QRectF& rect) const;
    // The whole route as a bare silhouette over the whole rectangle.
    void paintProfileOnly(QPainter* painter, const Profile& profile, const QRectF& rect) const;
    // The full profile with the stretch from start to end tinted with the brush's colour at
    // half opacity, text band included.
    void paintFullProfileWithHighlight(QPainter* painter, const Profile& profile, double startDistance,
                                       double endDistance, const QRectF& rect, const QBrush& brush) const;
    // The general form: the distances of the range fill the width, distance labels count
    // from the course start, and the altitudes of the altitude range fill nine tenths of the
    // plot's height.
    void paint(QPainter* painter, const Profile& profile, const QRectF& rect, Range distanceRange,
               double courseStart, Range altitudeRange, const std::optional<QFont>& font) const;

    void drawProfile(QPainter* painter, const QRectF& plotRect, const Profile& profile, Range distanceRange,
                     Range altitudeRange) const;
    void drawMarkers(QPainter* painter, const QRectF& rect, Range distanceRange, double courseStart,
                     Range altitudeRange, const std::optional<QFont>& font) const;
    void drawDistanceMarkers(QPainter* painter, const QRectF& rect, double minimum, double maximum,
                             double courseStart) const;
    void drawAltitudeMarkers(QPainter* painter, const QRectF& plotRect, Range altitudeRange) const;

    // A marker's label as drawn: its letters and where they lie, in the painter's coordinates.
    struct MarkerLabel {
        QString text;
        QRectF box;
    };
    // The labels that paint draws over the rectangle with the font on the device, in drawing
    // order: the distance labels, then each altitude line's two.
    static QList<MarkerLabel> markerLabels(const QFont& font, QPaintDevice* device, const QRectF& rect,
                                           Range distanceRange, double courseStart, Range altitudeRange);

    // Metres between distance markers: about ten per 1440 pixels, on round steps of the
    // rider's large distance unit.
    static double distanceStep(double length, double width);
    // Metres between altitude lines: about five, on round steps of the altitude unit.
    static double altitudeStep(double length);
    // The rectangle less the text band of the distance labels, when markers are drawn.
    static QRectF plotRect(const QRectF& rect, bool withMarkers, const QPainter* painter);
    static double distanceToX(QSizeF size, double minimum, double length, double distance);
    static double altitudeToHeight(QSizeF size, double altitudeAboveMinimum, double length);

private:
    // The rectangle less the text band of distance labels measured by these metrics.
    static QRectF plotRect(const QRectF& rect, const QFontMetricsF& markerMetrics);
    void drawSilhouette(QPainter* painter, const QRectF& plotRect, const Profile& profile, Range distanceRange,
                        Range altitudeRange) const;
    void fillColumns(QPainter* painter, const QRectF& plotRect, const Profile& profile, Range distanceRange,
                     Range altitudeRange) const;
    void fillSegments(QPainter* painter, const QRectF& plotRect, const Profile& profile, Range distanceRange,
                      Range altitudeRange) const;

    bool m_drawBackground = true;
};

} // namespace velorin::dadozarev
