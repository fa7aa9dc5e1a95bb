#pragma once

#include <QMetaType>
#include <QString>

// A stored activity as the activity storage knows it: where its files lie, what was
// ridden and where on the route the ride began. The activity files read a stored ride
// back through it.
class ActivitySummary {
public:
    ActivitySummary() = default;

    // The activity's TCX path; the FIT file lies beside it with ".fit" in place of ".tcx".
    const QString& activityFilePath() const { return m_activityFilePath; }
    ActivitySummary& setActivityFilePath(const QString& path);
    const QString& rideName() const { return m_rideName; }
    ActivitySummary& setRideName(const QString& name);
    const QString& courseName() const { return m_courseName; }
    ActivitySummary& setCourseName(const QString& name);
    // Metres along the route.
    double startDistance() const { return m_startDistance; }
    ActivitySummary& setStartDistance(double distance);

private:
    QString m_rideName;
    QString m_courseName;
    double m_startDistance = 0.0;
    QString m_activityFilePath;
};

Q_DECLARE_METATYPE(ActivitySummary)
