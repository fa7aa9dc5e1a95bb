#pragma once

#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// The shortcut keys the ride screen lists on request, as a rich-text fragment: a table of
// two columns of keys. Workout
// rides have keys of their own, so the page sets the workout flag before it reads the
// text, which it reads once.
class HelpMessage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool workoutActive READ workoutActive WRITE setWorkoutActive NOTIFY workoutActiveChanged)

public:
    explicit HelpMessage(QObject* parent = nullptr);

    QString text() const;
    bool workoutActive() const { return m_workoutActive; }

signals:
    void workoutActiveChanged(bool workoutActive);

public slots:
    void setWorkoutActive(bool workoutActive);

private:
    bool m_workoutActive = false;
};

} // namespace velorin::dadozarev
