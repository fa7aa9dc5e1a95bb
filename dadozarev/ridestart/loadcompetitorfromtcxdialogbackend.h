#pragma once

#include "model/activityfile.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "services/userprofile.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;
class VelorinSettings;

namespace velorin::ride {
class ActivityDatabase;
}

namespace velorin::dadozarev {

// The window that adds a ride recorded elsewhere (a FIT or TCX file) as a competitor of a
// route and course: it reads the chosen file, checks that it was ridden on this course
// (from the course's start, at least its whole length) and not stored already, and on OK
// stores it under the rider name the rider gave, where the start page finds it among the
// recorded rides.
class LoadCompetitorFromTcxDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString rideName READ rideName CONSTANT)
    Q_PROPERTY(QString courseName READ courseName CONSTANT)
    Q_PROPERTY(QString riderName READ riderName WRITE setRiderName NOTIFY riderNameChanged)
    Q_PROPERTY(bool okEnabled READ okEnabled NOTIFY okEnabledChanged)
    Q_PROPERTY(int longestRiderName READ longestRiderNameLength CONSTANT)

public:
    // The longest name a competitor is stored under: room for any rider's full name. A longer
    // one (the service's name for the rider, a text pasted into the field) is cut there, as
    // every ranking the competitor races in shows it.
    static constexpr qsizetype longestRiderName = 80;
    // A recording's first position farther than this from the course's start on the route
    // was ridden somewhere else.
    static constexpr double startToleranceMetres = 10.0;
    // What a competitor read from a file is stored with: its weight is not in the file.
    static constexpr double riderWeightKg = 75.0;

    // Settings and database are not owned and outlive the window; the database may be null.
    LoadCompetitorFromTcxDialogBackend(const RealLifeVideo& route, const model::Course& course,
                                       VelorinSettings* settings, const services::FullUserProfile& profile,
                                       ride::ActivityDatabase* database, QObject* parent = nullptr);

    QString rideName() const { return m_route.name(); }
    QString courseName() const { return m_course.shownName(); }
    QString riderName() const { return m_riderName; }
    void setRiderName(const QString& name);
    bool okEnabled() const { return m_okEnabled; }
    static int longestRiderNameLength() { return int(longestRiderName); }

    // The accepted file and what was read of it; empty until a file fitted.
    QString fileName() const { return m_fileName; }
    const ActivityFile& activity() const { return m_activity; }

    // Reads and checks a chosen file; a file that fits makes OK possible, any other gives a
    // warning saying why.
    void loadActivityFile(const QString& path);

    Q_INVOKABLE void requestChooseFile();
    Q_INVOKABLE void requestAccept();
    Q_INVOKABLE void requestReject();

signals:
    void riderNameChanged();
    void okEnabledChanged();
    void chooseFileRequested(const QString& folder);
    void warning(const QString& title, const QString& text);
    void information(const QString& title, const QString& text);
    void shouldClose();

private:
    // Whether the recording was ridden on this route and course.
    bool fitsCourse(const ActivityFile& activity) const;
    void setOkEnabled(bool enabled);

    RealLifeVideo m_route;
    model::Course m_course;
    VelorinSettings* m_settings;
    ride::ActivityDatabase* m_database;
    QString m_riderName;
    QString m_fileName;
    ActivityFile m_activity;
    bool m_okEnabled = false;
};

// Asks the rider for a file to open: the parent window, the caption, the start folder and
// the name filter; the path, or empty when the rider cancelled.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                                              const QString& filter)>;
// The platform's open-file dialog.
QString chooseFileWithPlatformDialog(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter);

// Runs the window until it closes. The start page reloads its recorded rides afterwards, so
// nothing is handed back. Without a chooser the platform's open-file dialog asks.
void runLoadCompetitorFromTcxDialogQml(const RealLifeVideo& route, const model::Course& course,
                                       VelorinSettings* settings, const services::FullUserProfile& profile,
                                       ride::ActivityDatabase* database, QWidget* parent,
                                       const OpenFileChooser& chooseFile = {}, const QUrl& page = {});

} // namespace velorin::dadozarev
