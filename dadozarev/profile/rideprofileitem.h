#pragma once

#include "model/reallifevideo.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariantList>

namespace velorin::dadozarev {

class ProfilePainter;

// The static elevation profile of a whole route as the pages show it outside the ride: the
// silhouette on the catalogue cards, the profile with its markers and the chosen course
// tinted in the route details, under the create-course slider and in the end-of-ride dialog.
//
// The catalogue shows many cards at once and recycles them while scrolling, so the finished
// picture is kept in one cache shared by every item, under a key of everything that changes
// it: route, size, markers, highlight, background and the application palette. A card that
// comes back for the same route at the same size costs one texture upload.
class RideProfileItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(RealLifeVideo rlv READ rlv WRITE setRlv NOTIFY rlvChanged)
    Q_PROPERTY(bool showMarkers READ showMarkers WRITE setShowMarkers NOTIFY showMarkersChanged)
    Q_PROPERTY(double highlightStartDistance READ highlightStartDistance WRITE setHighlightStartDistance
                   NOTIFY highlightChanged)
    Q_PROPERTY(double highlightEndDistance READ highlightEndDistance WRITE setHighlightEndDistance
                   NOTIFY highlightChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightChanged)
    // Never read while painting: a page binds it to a palette colour so that a theme change
    // repaints the item, and the palette, part of the picture's key, then finds or makes the
    // picture in the new colours.
    Q_PROPERTY(QColor themeColor READ themeColor WRITE setThemeColor NOTIFY themeColorChanged)
    Q_PROPERTY(bool transparentBackground READ transparentBackground WRITE setTransparentBackground
                   NOTIFY transparentBackgroundChanged)
    // The marker labels the picture carries, each a map of "text", "x", "y", "width" and
    // "height" in the item's coordinates: read by the fit check, which cannot see into pixels.
    Q_PROPERTY(QVariantList paintedTexts READ paintedTexts)

public:
    // The cache's limit in bytes; a picture larger than that alone is drawn but never kept.
    static constexpr qsizetype imageCacheLimit = 96 * 1024 * 1024;

    explicit RideProfileItem(QQuickItem* parent = nullptr);

    RealLifeVideo rlv() const { return m_rlv; }
    void setRlv(const RealLifeVideo& rlv);
    bool showMarkers() const { return m_showMarkers; }
    void setShowMarkers(bool showMarkers);
    double highlightStartDistance() const { return m_highlightStartDistance; }
    void setHighlightStartDistance(double distance);
    double highlightEndDistance() const { return m_highlightEndDistance; }
    void setHighlightEndDistance(double distance);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    QColor themeColor() const { return m_themeColor; }
    void setThemeColor(const QColor& color);
    bool transparentBackground() const { return m_transparentBackground; }
    void setTransparentBackground(bool transparent);

    void paint(QPainter* painter) override;

    QVariantList paintedTexts() const;

    // What the profile shows under x (0 at the left edge, the width at the right): distance,
    // altitude and slope in the rider's units; empty outside the item or without a route.
    Q_INVOKABLE QString tooltipForX(double x) const;

    // The key the current picture is cached under; empty when the item paints nothing.
    QString imageKey() const;
    // The pictures of every item, created on first use.
    static QCache<QString, QImage>& imageCache();

signals:
    void rlvChanged();
    void showMarkersChanged();
    void highlightChanged();
    void themeColorChanged();
    void transparentBackgroundChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    bool highlights() const;
    QImage render(int width, int height) const;
    // The cached picture under the key, drawn and kept first when it is not there.
    QImage picture(const QString& key) const;

    RealLifeVideo m_rlv;
    QString m_routeKey;   // of m_rlv, made once: a local route's is worked out from its profile
    bool m_showMarkers = false;
    double m_highlightStartDistance = -1.0;
    double m_highlightEndDistance = -1.0;
    QColor m_highlightColor;
    QColor m_themeColor;
    bool m_transparentBackground = false;
    ProfilePainter* m_painter;
    // The key of the picture the item's node shows; read and written while the scene is
    // synchronised, when the GUI thread waits.
    QString m_shownKey;
};

} // namespace velorin::dadozarev
