/*
 * Holds the look of the ride's head-up display and offers it to the UI pages as read-only
 * properties. The constructor takes a name, preset turns it into a Values set, and the getters
 * hand out single fields of that set. The set never changes after construction and there are no
 * change signals, so another look needs another object. A new value has to be added in step to
 * Values, to the builders behind preset, and as a getter with its property.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// The look of the ride's head-up display: fonts, colours, borders and scales of the
// metrics panel and the route profile. Fixed for a ride; a theme chosen in the settings
// shows from the next ride on.
class RideHudTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString metricsFontFamily READ metricsFontFamily CONSTANT)
    Q_PROPERTY(QString metricsLabelFontFamily READ metricsLabelFontFamily CONSTANT)
    Q_PROPERTY(QColor metricsTextColor READ metricsTextColor CONSTANT)
    Q_PROPERTY(bool metricsTextOutlined READ metricsTextOutlined CONSTANT)
    Q_PROPERTY(QColor metricsOutlineColor READ metricsOutlineColor CONSTANT)
    Q_PROPERTY(int metricsPanelRadius READ metricsPanelRadius CONSTANT)
    Q_PROPERTY(QColor metricsSeparatorColor READ metricsSeparatorColor CONSTANT)
    Q_PROPERTY(bool metricsCellBoxed READ metricsCellBoxed CONSTANT)
    Q_PROPERTY(QColor metricsCellBorderColor READ metricsCellBorderColor CONSTANT)
    Q_PROPERTY(int metricsCellBorderWidth READ metricsCellBorderWidth CONSTANT)
    Q_PROPERTY(int metricsLabelInset READ metricsLabelInset CONSTANT)
    Q_PROPERTY(double metricsValueColumnRatio READ metricsValueColumnRatio CONSTANT)
    Q_PROPERTY(QColor metricsCellGroundColor READ metricsCellGroundColor CONSTANT)
    Q_PROPERTY(QColor metricsPanelTintColor READ metricsPanelTintColor CONSTANT)
    Q_PROPERTY(bool metricsPanelOpaqueWhenDocked READ metricsPanelOpaqueWhenDocked CONSTANT)
    Q_PROPERTY(double metricsFontScale READ metricsFontScale CONSTANT)
    Q_PROPERTY(QColor profileGroundColor READ profileGroundColor CONSTANT)
    Q_PROPERTY(QColor profileBorderColor READ profileBorderColor CONSTANT)
    Q_PROPERTY(int profileBorderWidth READ profileBorderWidth CONSTANT)
    Q_PROPERTY(int profileInset READ profileInset CONSTANT)
    Q_PROPERTY(QColor profileLabelColor READ profileLabelColor CONSTANT)
    Q_PROPERTY(QString profileLabelFontFamily READ profileLabelFontFamily CONSTANT)
    Q_PROPERTY(QString profileLabelFontStyleName READ profileLabelFontStyleName CONSTANT)
    Q_PROPERTY(double profileLabelFontScale READ profileLabelFontScale CONSTANT)
    Q_PROPERTY(QColor profileGridlineColor READ profileGridlineColor CONSTANT)
    Q_PROPERTY(QColor profileMinorGridlineColor READ profileMinorGridlineColor CONSTANT)
    Q_PROPERTY(bool profileMarkerOutlineDark READ profileMarkerOutlineDark CONSTANT)
    Q_PROPERTY(QColor riderMarkerColor READ riderMarkerColor CONSTANT)

public:
    // One theme's complete set as a plain struct, so that a builder can copy another theme's set
    // and change parts of it. A default-constructed QColor is invalid, not transparent, so a
    // builder has to assign the colours, while the numbers and flags start with defined values.
    struct Values {
        QString id;
        QString metricsFontFamily;
        QString metricsLabelFontFamily;
        QColor metricsTextColor;
        bool metricsTextOutlined = false;
        // Set in every theme, also where metricsTextOutlined is false; the flag, not this colour,
        // tells whether an outline is wanted.
        QColor metricsOutlineColor;
        int metricsPanelRadius = 0;
        QColor metricsSeparatorColor;
        bool metricsCellBoxed = false;
        QColor metricsCellBorderColor;
        // 3 in classic; 0 in the two themes with metricsCellBoxed false, which also have a
        // transparent border colour.
        int metricsCellBorderWidth = 0;
        int metricsLabelInset = 0;
        // A fraction, not a size: 1.0 / 1.618, about 0.618, in classic and 0.5 in modern and
        // daylight.
        double metricsValueColumnRatio = 0.5;
        QColor metricsCellGroundColor;
        QColor metricsPanelTintColor;
        // True only in daylight.
        bool metricsPanelOpaqueWhenDocked = false;
        // Classic sets 0.72; modern and daylight use the neutral 1.0.
        double metricsFontScale = 1.0;
        QColor profileGroundColor;
        QColor profileBorderColor;
        int profileBorderWidth = 0;
        // Equal to profileBorderWidth in each theme, 2 in classic and 8 in modern and daylight;
        // change the two together to keep that.
        int profileInset = 0;
        QColor profileLabelColor;
        QString profileLabelFontFamily;
        // Goes with profileLabelFontFamily, since style names belong to a family: daylight pairs
        // Bold with Roboto Mono, the others pair Medium with Roboto.
        QString profileLabelFontStyleName;
        double profileLabelFontScale = 1.0;
        QColor profileGridlineColor;
        // Separate from profileGridlineColor because classic makes that one transparent and still
        // gives this one a colour.
        QColor profileMinorGridlineColor;
        // False only in modern.
        bool profileMarkerOutlineDark = false;
        QColor riderMarkerColor = Qt::black;
    };

    // Any name but "classic" and "daylight" gives the modern theme.
    explicit RideHudTheme(const QString& name, QObject* parent = nullptr);

    // The theme a name stands for, compared case-sensitively: "classic", "daylight", or
    // "modern" for every other text.
    static QString normalizedId(const QString& name);
    // The values of the theme a name stands for.
    static Values preset(const QString& name);

    // Refers to this object's own member, so the reference is valid only while the theme lives;
    // copy the struct to keep the values longer.
    const Values& values() const { return m_values; }

    // The getters return by value. QString is implicitly shared and QColor is small, so reading a
    // property copies no text.
    QString id() const { return m_values.id; }
    QString metricsFontFamily() const { return m_values.metricsFontFamily; }
    QString metricsLabelFontFamily() const { return m_values.metricsLabelFontFamily; }
    QColor metricsTextColor() const { return m_values.metricsTextColor; }
    bool metricsTextOutlined() const { return m_values.metricsTextOutlined; }
    QColor metricsOutlineColor() const { return m_values.metricsOutlineColor; }
    int metricsPanelRadius() const { return m_values.metricsPanelRadius; }
    QColor metricsSeparatorColor() const { return m_values.metricsSeparatorColor; }
    bool metricsCellBoxed() const { return m_values.metricsCellBoxed; }
    QColor metricsCellBorderColor() const { return m_values.metricsCellBorderColor; }
    int metricsCellBorderWidth() const { return m_values.metricsCellBorderWidth; }
    int metricsLabelInset() const { return m_values.metricsLabelInset; }
    double metricsValueColumnRatio() const { return m_values.metricsValueColumnRatio; }
    QColor metricsCellGroundColor() const { return m_values.metricsCellGroundColor; }
    QColor metricsPanelTintColor() const { return m_values.metricsPanelTintColor; }
    bool metricsPanelOpaqueWhenDocked() const { return m_values.metricsPanelOpaqueWhenDocked; }
    double metricsFontScale() const { return m_values.metricsFontScale; }
    QColor profileGroundColor() const { return m_values.profileGroundColor; }
    QColor profileBorderColor() const { return m_values.profileBorderColor; }
    int profileBorderWidth() const { return m_values.profileBorderWidth; }
    int profileInset() const { return m_values.profileInset; }
    QColor profileLabelColor() const { return m_values.profileLabelColor; }
    QString profileLabelFontFamily() const { return m_values.profileLabelFontFamily; }
    QString profileLabelFontStyleName() const { return m_values.profileLabelFontStyleName; }
    double profileLabelFontScale() const { return m_values.profileLabelFontScale; }
    QColor profileGridlineColor() const { return m_values.profileGridlineColor; }
    QColor profileMinorGridlineColor() const { return m_values.profileMinorGridlineColor; }
    bool profileMarkerOutlineDark() const { return m_values.profileMarkerOutlineDark; }
    QColor riderMarkerColor() const { return m_values.riderMarkerColor; }

private:
    // Const, so it can be filled only in the constructor's initialiser list. The CONSTANT
    // properties rely on this: a binding gets no signal for them, so a page would go on showing
    // the old value after a change.
    const Values m_values;
};

} // namespace velorin::dadozarev
