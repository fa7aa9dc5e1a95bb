#pragma once

#include "dadozarev/common/inplacelistrows.h"
#include "model/quantities.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <array>
#include <vector>

namespace velorin::dadozarev {

// One gridline of the in-ride profile: its value (metres from the course start for a
// distance line, metres above sea level for an altitude line) and where it sits in the
// profile item's pixels, (x, 0) for a distance line and (0, y) for an altitude line.
struct ProfileRulerText {
    double value = 0.0;
    QPointF pos;
};

// The labels of one ruler of the in-ride profile. The page draws one text and one line per
// row; while the profile scrolls the rows keep their places and only move, so the page's
// label items are kept instead of made anew every frame.
class ProfileRulerTextModel : public InPlaceListRows<ProfileRulerText> {
    Q_OBJECT

public:
    enum Role { DistanceRole = Qt::UserRole + 1, PosRole, TextRole };

    ProfileRulerTextModel(model::quantities::Quantity quantity, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows both lists have are taken in place: a row of the same value at the same point
    // is not signalled, one of the same value at another point names only "pos", any other
    // change every role. A longer or shorter list adds or removes rows at the end.
    void setTexts(const std::vector<ProfileRulerText>& texts);

    // The label, in the rider's units with a blank after the unit: " 4.80 km ", "120 m ".
    QString text(double value) const;

private:
    model::quantities::Quantity m_quantity;
};

// Decides where the gridlines of the in-ride profile go and fills the two label models.
// Distance lines count from the course start, on round steps of the rider's large unit;
// altitude lines on round steps of the altitude unit. While the profile moves, the distance
// step is fixed and the altitude step holds until the visible altitude span changes by a
// tenth, so the labels do not jump between spacings as the rider rides.
class ProfileRulersItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::dadozarev::ProfileRulerTextModel* distanceTextModel READ distanceTextModel CONSTANT)
    Q_PROPERTY(velorin::dadozarev::ProfileRulerTextModel* altitudeTextModel READ altitudeTextModel CONSTANT)
    Q_PROPERTY(bool fullWidth READ fullWidth WRITE setFullWidth)

public:
    // distance to x over the distance range and a width; altitude to y over the altitude
    // range and a height.
    using DistanceToX = float (*)(double distance, const Range& range, double width);
    using AltitudeToY = float (*)(double altitude, const Range& range, double height);

    // Made by a page on its own it has no profile to map onto: every line sits at the
    // range's minimum.
    explicit ProfileRulersItem(QObject* parent = nullptr);
    ProfileRulersItem(DistanceToX distanceToX, AltitudeToY altitudeToY, QObject* parent = nullptr);

    ProfileRulerTextModel* distanceTextModel() const { return m_distanceTextModel; }
    ProfileRulerTextModel* altitudeTextModel() const { return m_altitudeTextModel; }
    bool fullWidth() const { return m_fullWidth; }

    // Metres between distance lines for the current range, moving state and width.
    double distanceStep() const;
    // Metres between altitude lines; while moving it remembers what it chose.
    double altitudeStep();

public slots:
    void setDistanceRange(Range distanceRange);
    void setCourseStartDistance(double courseStartDistance);
    void setAltitudeRange(Range altitudeRange);
    void setProfileHeight(double profileHeight);
    void setMoving(bool moving);
    void setTotalSize(QSizeF size);
    void setFullWidth(bool fullWidth);

private:
    void determineMarkerDistances();
    void determineMarkerAltitudes();

    ProfileRulerTextModel* m_distanceTextModel;
    ProfileRulerTextModel* m_altitudeTextModel;
    QSizeF m_totalSize;
    bool m_fullWidth = false;
    Range m_distanceRange;
    // Nothing is ridden until a ride says where its course begins.
    double m_courseStartDistance = 0.0;
    Range m_altitudeRange;
    double m_profileHeight = 0.0;
    double m_lastAltitudeStep = -1.0;
    double m_lastAltitudeTarget = -1.0;
    DistanceToX m_distanceToX;
    AltitudeToY m_altitudeToY;
    bool m_moving = false;
    std::array<double, 14> m_altitudeSteps;
};

} // namespace velorin::dadozarev
