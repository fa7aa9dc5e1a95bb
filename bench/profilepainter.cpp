// A route's profile with its markers, as the details pane shows it: 200 km in 5,000 points
// drawn into a 1920 x 240 picture, against an antialiased one-pixel polyline through the same
// points into the same picture, which is about the least any drawing of the route can cost.
// The profile should stay within three times the line.
#include "dadozarev/profile/profilepainter.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <string>
#include <vector>

using velorin::dadozarev::ProfilePainter;

namespace {

constexpr char anchorName[] = "polylineAnchor";
constexpr double ratioTarget = 3.0;
constexpr int points = 5000;
constexpr double routeLength = 200000.0;
constexpr int width = 1920;
constexpr int height = 240;

// Rolling hills on long climbs, every point with a slope of its own.
const Profile& longRoute()
{
    static const Profile profile = [] {
        std::vector<ProfileEntry> entries;
        double altitude = 300.0;
        const double spacing = routeLength / (points - 1);
        for (int i = 0; i < points; ++i) {
            const double distance = i * spacing;
            const double slope = 6.0 * std::sin(distance / 9000.0) + 3.0 * std::sin(distance / 1300.0);
            entries.emplace_back(distance, slope, altitude);
            altitude += slope * 0.01 * spacing;
        }
        return Profile(1, std::move(entries));
    }();
    return profile;
}

QImage blankImage()
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void paintFullProfile(benchmark::State& state)
{
    const Profile& profile = longRoute();
    const ProfilePainter profilePainter;
    QImage image = blankImage();
    for (auto _ : state) {
        QPainter painter(&image);
        profilePainter.paintFullProfile(&painter, profile, QRectF(0, 0, width, height));
        painter.end();
        benchmark::ClobberMemory();
    }
    // The silhouette must reach the bottom edge across the whole width.
    for (const int x : {0, width / 2, width - 1}) {
        if (qAlpha(image.pixel(x, height - 1)) != 255) {
            state.SkipWithError("the profile left the bottom of the picture empty");
            return;
        }
    }
}
BENCHMARK(paintFullProfile)->Unit(benchmark::kMillisecond);

void polylineAnchor(benchmark::State& state)
{
    const Profile& profile = longRoute();
    const Range altitudes = profile.altitudeRange();
    QPolygonF line;
    for (const ProfileEntry& entry : profile.entries())
        line << QPointF(width * entry.distance / routeLength,
                        height - height * (entry.altitude - altitudes.minimum()) / altitudes.length());
    QImage image = blankImage();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::black, 1.0));
        painter.drawPolyline(line);
        painter.end();
        benchmark::ClobberMemory();
    }
    bool drawn = false;
    for (int y = 0; y < height && !drawn; ++y)
        drawn = qAlpha(image.pixel(width / 2, y)) != 0;
    if (!drawn)
        state.SkipWithError("the line drew nothing");
}
BENCHMARK(polylineAnchor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return velorin::bench::runWithRatioTarget<QGuiApplication>(argc, argv, anchorName, "per picture", ratioTarget);
}
