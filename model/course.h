#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace velorin::model {

// A part of a route to ride. Courses not from the web service have id -1.
class Course {
public:
    enum Type {
        NoCourse = 0,
        WholeRoute = 1,
        RoutePart = 2,
        LocalCustom = 3,
        WebCustom = 4,
        ResumeUnfinishedRide = 5,
    };

    // The name the program gives the whole of a route it reads from a file. It stays as it is in
    // the stored rides and files; the pages show it in the rider's language (shownName).
    static constexpr char wholeRouteName[] = "Complete Distance";

    Course() = default;
    Course(int id, QString name, int type, double startDistance, double endDistance, bool isPrivate);

    static Course named(const QString& name, double endDistance);
    static Course part(double startDistance, double endDistance);
    static Course part(const QString& name, double startDistance, double endDistance);
    static Course localCustom(const QString& name, double startDistance, double endDistance);
    static Course webCustom(const QString& name, double startDistance, double endDistance);
    static Course webCustom(int id, const QString& name, double startDistance, double endDistance,
                            bool isPrivate);
    static Course resumeUnfinishedRide(double startDistance, double endDistance);
    static Course ofType(const QString& name, int type, double startDistance, double endDistance);

    int id() const { return m_id; }
    const QString& name() const { return m_name; }
    // The name as the pages show it: the program's own name of a whole route in the rider's
    // language, any other name as it came (a custom course is its rider's, a route's part the
    // service's).
    QString shownName() const;
    int type() const { return m_type; }
    double startDistance() const { return m_startDistance; }
    double endDistance() const { return m_endDistance; }
    bool isPrivate() const { return m_isPrivate; }

    bool isCustom() const { return m_type == LocalCustom || m_type == WebCustom; }
    bool isLocalCustom() const { return m_type == LocalCustom; }
    bool isWebCustom() const { return m_type == WebCustom; }
    bool isResume() const { return m_type == ResumeUnfinishedRide; }

    // The body the web service expects when a custom course is saved; the service only
    // accepts private courses from the program.
    QJsonObject toJson() const;

    // The private flag is not part of a course's identity.
    friend bool operator==(const Course& a, const Course& b);
    friend bool operator!=(const Course& a, const Course& b) { return !(a == b); }
    // Type first, then start, then name: the whole route, its parts, local custom courses,
    // web custom courses and the resume course, each in route order.
    friend bool operator<(const Course& a, const Course& b);

private:
    int m_id = -1;
    QString m_name;
    int m_type = NoCourse;
    double m_startDistance = 0.0;
    double m_endDistance = 0.0;
    bool m_isPrivate = true;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::Course)
