#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace velorin::model {

class PointOfInterest {
public:
    enum Type {
        Climb = 0,
        ClimbBottom = 1,
        ClimbTop = 2,
        Geographical = 3,
        None = 4,
    };

    PointOfInterest() = default;
    PointOfInterest(int type, double distance, QString title, QString text, std::int64_t extra);
    PointOfInterest(const QString& type, double distance, QString title, QString text, std::int64_t extra);

    // The web service's type names; anything else is logged and read as None.
    static int typeFromString(const QString& type);

    int type() const { return m_type; }
    double distance() const { return m_distance; }
    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }
    // Seconds the point's message stays on screen.
    std::int64_t extra() const { return m_extra; }

    bool isEmpty() const { return m_title.isEmpty() && m_text.isEmpty(); }
    PointOfInterest withText(const QString& text) const;
    // Titles and texts come from route files and the web service, so they are escaped
    // before they go into rich text.
    QString toolTipHtml() const;

    friend bool operator==(const PointOfInterest& a, const PointOfInterest& b);
    friend bool operator!=(const PointOfInterest& a, const PointOfInterest& b) { return !(a == b); }

private:
    int m_type = None;
    double m_distance = 0.0;
    QString m_title;
    QString m_text;
    std::int64_t m_extra = 0;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::PointOfInterest)
