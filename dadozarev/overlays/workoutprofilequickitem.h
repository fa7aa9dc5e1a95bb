#pragma once

#include "ride/workoutplayer.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSGGeometry>

#include <utility>
#include <vector>

namespace velorin::dadozarev {

// The workout strip of the ride screen: one coloured block per interval, as wide as the
// interval's share of the workout and as high as its target power, in the colour of the
// power's training zone; ramps rise or fall in steps, free-ride intervals are low grey
// blocks and intervals already ridden are faded. The page lays its labels, the FTP line
// and the rider's power trace over the blocks with the queries below.
class WorkoutProfileQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(velorin::ride::WorkoutPlayer* workoutPlayer READ workoutPlayer WRITE setWorkoutPlayer
                   NOTIFY workoutPlayerChanged)
    Q_PROPERTY(double ftpMultiplier READ ftpMultiplier WRITE setFtpMultiplier NOTIFY ftpMultiplierChanged)
    Q_PROPERTY(double yForFtp READ yForFtp NOTIFY yForFtpChanged)
    // The interval being ridden; the ones before it are faded. -1: none.
    Q_PROPERTY(int currentInterval READ currentInterval WRITE setCurrentInterval NOTIFY currentIntervalChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    // Pixels of the lighter band along each block's top; 0: none, and flat fills.
    Q_PROPERTY(double edgeWidth READ edgeWidth WRITE setEdgeWidth NOTIFY edgeWidthChanged)
    // Counts changes of player and multiplier, for the page's bindings to the queries.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    using Vertex = QSGGeometry::ColoredPoint2D;

    // A colour with components as fractions, before premultiplication.
    struct Shade {
        double red = 0.0;
        double green = 0.0;
        double blue = 0.0;
        double alpha = 1.0;
    };

    explicit WorkoutProfileQuickItem(QQuickItem* parent = nullptr);

    ride::WorkoutPlayer* workoutPlayer() const { return m_player; }
    double ftpMultiplier() const { return m_ftpMultiplier; }
    double yForFtp() const;
    int currentInterval() const { return m_currentInterval; }
    QColor backgroundColor() const { return m_backgroundColor; }
    double edgeWidth() const { return m_edgeWidth; }
    int revision() const { return m_revision; }

    void setCurrentInterval(int interval);
    void setBackgroundColor(const QColor& colour);
    void setEdgeWidth(double width);

    Q_INVOKABLE int intervalCount() const;
    // Seconds from the workout's start; 0 for an index outside the intervals.
    Q_INVOKABLE double intervalStartSeconds(int index) const;
    Q_INVOKABLE double intervalSeconds(int index) const;
    // Watts at the interval's start or end for the effective FTP, the slope in percent
    // for a free-ride interval; 0 outside.
    Q_INVOKABLE double intervalWatts(int index, bool atEnd) const;
    Q_INVOKABLE bool intervalIsFree(int index) const;
    Q_INVOKABLE double totalSeconds() const;
    // The y of a power on the strip, kept between the bottom and a little above the top.
    Q_INVOKABLE double yForWatts(double watts) const;

    // The triangles of the whole strip, premultiplied, in interval order; empty without a
    // player or for a workout without length.
    std::vector<Vertex> buildVertices() const;

    // The zone colour of a power as a fraction of the FTP, opaque.
    static QColor powerZoneColor(double fractionOfFtp);

public slots:
    void setWorkoutPlayer(velorin::ride::WorkoutPlayer* player);
    void setFtpMultiplier(double multiplier);

signals:
    void revisionChanged();
    void currentIntervalChanged();
    void backgroundColorChanged();
    void edgeWidthChanged();
    void workoutPlayerChanged();
    void ftpMultiplierChanged();
    void yForFtpChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    enum class Part { Fill, Edge };

    int effectiveFtp() const;
    std::pair<double, double> intervalWattsPair(const model::Interval& interval) const;
    double wattsScale() const;
    double xForMs(double milliseconds) const;
    double yOfPower(double watts) const;
    Shade shade(const QColor& colour, int interval, Part part) const;
    void appendBlock(std::vector<Vertex>& vertices, double xa, double xb, double ya, double yb,
                     const Shade& colour) const;
    void changed();

    QPointer<ride::WorkoutPlayer> m_player;
    double m_ftpMultiplier = 1.0;
    int m_currentInterval = -1;
    int m_revision = 0;
    QColor m_backgroundColor{8, 11, 16, 255};
    double m_edgeWidth = 0.0;
};

} // namespace velorin::dadozarev
