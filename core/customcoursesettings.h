#pragma once

#include <QSettings>
#include <QString>

class VelorinSettings;

// The custom-course part of the settings store: the lists of custom courses of local
// routes, kept per route name and shared by every rider of the installation, and the
// owner whose video-quality keys choose a route's video file. The store builds one beside
// its other parts; the custom-course component works on it.
class CustomCourseSettings {
public:
    explicit CustomCourseSettings(VelorinSettings* owner);
    CustomCourseSettings(const CustomCourseSettings&) = delete;
    CustomCourseSettings& operator=(const CustomCourseSettings&) = delete;

    // The store this part belongs to, for its video-quality keys.
    VelorinSettings* owner() { return m_owner; }
    const VelorinSettings* owner() const { return m_owner; }

    // Standing at the root of the store; operations enter a route's group and leave it.
    QSettings& store() { return m_store; }
    const QSettings& store() const { return m_store; }

    // The group that holds the custom courses of a local route, shared by every rider:
    // the route's name + ".custom_courses".
    static QString routeGroup(const QString& routeName);
    // In a route's group, the key that holds a course's start.
    static QString courseKey(const QString& courseName);
    // The course a start key stands for.
    static QString courseName(const QString& courseKey);
    // In a route's group, the key of a course's end; the course's own key holds its start.
    static QString endKey(const QString& courseKey);
    // Whether a key of a route's group is the end key of a course rather than a course.
    static bool isEndKey(const QString& key);

private:
    VelorinSettings* m_owner;
    QSettings m_store;
};
