#pragma once

#include "model/reallifevideo.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QVariantList>

class QWidget;
class Thumbnailer;

namespace velorin::dadozarev {

// The window where the rider cuts a course of their own out of a route: the route's profile
// with a two-handled range under it, the video frame at the start, the stretch's length and
// climbing, and a name. It hands the range and the name back; storing the course is its
// caller's business.
class CreateNewCourseDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int totalDistanceMeters READ totalDistanceMeters CONSTANT)
    Q_PROPERTY(QVariantList altitudeSamples READ altitudeSamples CONSTANT)
    Q_PROPERTY(RealLifeVideo rlv READ rlv CONSTANT)
    Q_PROPERTY(int startDistanceMeters READ startDistanceMeters WRITE setStartDistanceMeters NOTIFY startDistanceChanged)
    Q_PROPERTY(int endDistanceMeters READ endDistanceMeters WRITE setEndDistanceMeters NOTIFY endDistanceChanged)
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY rangeTextChanged)
    Q_PROPERTY(QString elevationGainText READ elevationGainText NOTIFY rangeTextChanged)
    Q_PROPERTY(QString courseName READ courseName WRITE setCourseName NOTIFY courseNameChanged)
    Q_PROPERTY(QString startScreenshot READ startScreenshot NOTIFY startScreenshotChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool hasLength READ hasLength NOTIFY rangeTextChanged)

public:
    // Points of the profile drawn above the range.
    static constexpr int altitudeSampleCount = 257;
    // A frame grabbed for a distance this close to the start is the start's frame.
    static constexpr double previewToleranceMetres = 1.0;

    // The thumbnailer is not owned and outlives the window; without one there is no frame.
    CreateNewCourseDialogBackend(const RealLifeVideo& route, Thumbnailer* thumbnailer, QObject* parent = nullptr);

    int totalDistanceMeters() const { return m_totalDistance; }
    QVariantList altitudeSamples() const { return m_altitudeSamples; }
    RealLifeVideo rlv() const { return m_route; }
    int startDistanceMeters() const { return m_startDistance; }
    // Stored as given while the handles move; accept puts the two in order.
    void setStartDistanceMeters(int metres);
    int endDistanceMeters() const { return m_endDistance; }
    void setEndDistanceMeters(int metres);
    QString distanceText() const { return m_distanceText; }
    QString elevationGainText() const { return m_elevationGainText; }
    QString courseName() const { return m_courseName; }
    void setCourseName(const QString& name);
    QString startScreenshot() const { return m_startScreenshot; }
    // A name that is more than blanks, and a stretch of some length.
    bool canSave() const;
    // A course whose end is its start would be over before the rider set off: it is not saved.
    bool hasLength() const { return m_startDistance != m_endDistance; }
    bool isAccepted() const { return m_accepted; }

    // The profile's points: "x" from 0 to 1 along the route, "y" from 0 at the highest to 1
    // at the lowest point, and the distance "dist" and altitude "alt" in metres.
    static QVariantList altitudeSamplesOf(const RealLifeVideo& route);
    // A picture as the page's image source: a PNG data address, empty for no picture.
    static QString pictureDataUrl(const QPixmap& pixmap);

    Q_INVOKABLE void refreshScreenshot();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();

signals:
    void startDistanceChanged();
    void endDistanceChanged();
    void rangeTextChanged();
    void courseNameChanged();
    void canSaveChanged();
    void startScreenshotChanged();
    void shouldClose();

private:
    void updateRangeTexts();
    void updateCanSave();
    void setScreenshot(const QPixmap& pixmap);
    void handlePreviewPixmapUpdated(const RealLifeVideo& rlv, double distance, const QPixmap& pixmap);

    RealLifeVideo m_route;
    Thumbnailer* m_thumbnailer;
    int m_totalDistance = 0;
    QVariantList m_altitudeSamples;
    int m_startDistance = 0;
    int m_endDistance = 0;
    QString m_courseName;
    QString m_distanceText;
    QString m_elevationGainText;
    QString m_startScreenshot;
    bool m_canSave = false;
    bool m_accepted = false;
};

// Runs the window until it closes; true when the rider saved, with the course's start and
// end (start below end) and its name as typed written into the outputs that were given.
bool runCreateNewCourseDialogQml(const RealLifeVideo& route, Thumbnailer* thumbnailer, QWidget* parent,
                                 int* startDistance = nullptr, int* endDistance = nullptr, QString* name = nullptr,
                                 const QUrl& page = {});

} // namespace velorin::dadozarev
