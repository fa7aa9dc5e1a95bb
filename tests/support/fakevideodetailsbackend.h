#pragma once

#include "dadozarev/catalogue/videodetailsbackend.h"
#include "model/reallifevideo.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QAbstractItemModelTester;

namespace velorin::test {

// The details pane's backend as the pane knows it, for its page tests and screenshot
// scenes: the real one's members with the same names, types and change signals, over the
// real course list (with a model tester on it: a fault it finds is a warning, which fails a
// page test). A test shows a ride made from a few fields (showRide) and sets every other
// value as the backend would announce it (put, putAll: the member's own change signal
// follows); every call of the pane and every write it makes is recorded in order. Of what
// the real one does on a call it does only what is immediate: Select ride asks for the ride
// (playRequested) while selectRideEnabled is set, and the chosen course's stretch and whether
// it may be removed follow the index.
class FakeVideoDetailsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(RealLifeVideo rlv READ rlv NOTIFY rlvChanged)
    Q_PROPERTY(int currentCourseIndex READ currentCourseIndex WRITE setCurrentCourseIndex NOTIFY currentCourseIndexChanged)
    Q_PROPERTY(double currentCourseStartDistance MEMBER m_currentCourseStartDistance NOTIFY currentCourseIndexChanged)
    Q_PROPERTY(double currentCourseEndDistance MEMBER m_currentCourseEndDistance NOTIFY currentCourseIndexChanged)
    Q_PROPERTY(QString heroImageSource MEMBER m_heroImageSource NOTIFY heroImageSourceChanged)
    Q_PROPERTY(QAbstractItemModel* coursesModel READ coursesModel CONSTANT)
    Q_PROPERTY(QString distanceText MEMBER m_distanceText NOTIFY rlvChanged)
    Q_PROPERTY(QString elevationGainText MEMBER m_elevationGainText NOTIFY rlvChanged)
    Q_PROPERTY(QString estimatedRideTimeText MEMBER m_estimatedRideTimeText NOTIFY rlvChanged)
    Q_PROPERTY(QString difficultyText MEMBER m_difficultyText NOTIFY rlvChanged)
    Q_PROPERTY(QString difficultyColor MEMBER m_difficultyColor NOTIFY rlvChanged)
    Q_PROPERTY(QString descriptionHtml MEMBER m_descriptionHtml NOTIFY rlvChanged)
    Q_PROPERTY(bool hasDescription MEMBER m_hasDescription NOTIFY rlvChanged)
    Q_PROPERTY(bool difficultyVisible MEMBER m_difficultyVisible NOTIFY rlvChanged)
    Q_PROPERTY(bool selectRideEnabled MEMBER m_selectRideEnabled NOTIFY rlvChanged)
    Q_PROPERTY(bool createNewCourseEnabled MEMBER m_createNewCourseEnabled NOTIFY rlvChanged)
    Q_PROPERTY(bool removeCourseEnabled MEMBER m_removeCourseEnabled NOTIFY removeCourseEnabledChanged)
    Q_PROPERTY(bool videoPreviewEnabled MEMBER m_videoPreviewEnabled NOTIFY rlvChanged)
    Q_PROPERTY(bool flagsVisible MEMBER m_flagsVisible NOTIFY flagsChanged)
    Q_PROPERTY(bool isFavorite MEMBER m_isFavorite NOTIFY flagsChanged)
    Q_PROPERTY(bool isScheduled MEMBER m_isScheduled NOTIFY flagsChanged)

    Q_PROPERTY(bool downloadRowVisible MEMBER m_downloadRowVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(QString downloadStateText MEMBER m_downloadStateText NOTIFY downloadStateChanged)
    Q_PROPERTY(bool downloadButtonVisible MEMBER m_downloadButtonVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(bool downloadButtonEnabled MEMBER m_downloadButtonEnabled NOTIFY downloadStateChanged)
    Q_PROPERTY(QString downloadButtonTooltip MEMBER m_downloadButtonTooltip NOTIFY downloadStateChanged)
    Q_PROPERTY(bool deleteDownloadVisible MEMBER m_deleteDownloadVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(bool deleteDownloadEnabled MEMBER m_deleteDownloadEnabled NOTIFY downloadStateChanged)
    Q_PROPERTY(QString deleteDownloadTooltip MEMBER m_deleteDownloadTooltip NOTIFY downloadStateChanged)
    Q_PROPERTY(bool pauseResumeVisible MEMBER m_pauseResumeVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(bool pauseResumeEnabled MEMBER m_pauseResumeEnabled NOTIFY downloadStateChanged)
    Q_PROPERTY(QString pauseResumeText MEMBER m_pauseResumeText NOTIFY downloadStateChanged)
    Q_PROPERTY(bool progressBarVisible MEMBER m_progressBarVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(int progressValue MEMBER m_progressValue NOTIFY progressChanged)
    Q_PROPERTY(int progressMaximum MEMBER m_progressMaximum NOTIFY progressChanged)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY progressChanged)

public:
    explicit FakeVideoDetailsBackend(QObject* parent = nullptr);
    ~FakeVideoDetailsBackend() override;

    RealLifeVideo rlv() const { return m_rlv; }
    int currentCourseIndex() const { return m_currentCourseIndex; }
    void setCurrentCourseIndex(int index);
    QAbstractItemModel* coursesModel() const { return m_courses; }

    // A ride made from a few fields: "id", "name", "country", "web" (true unless false),
    // "length" and "elevationGain" in metres, and "courses", each a map of "name", "kind"
    // ("whole", "part", "custom", "webCustom" or "resume"), "start", "end" and "private"
    // (true unless false). The course list is refilled and the index goes to 0, announced
    // after the refill, as the real one does; the rider's other values stay as they were.
    Q_INVOKABLE void showRide(const QVariantMap& ride);
    // A whole route made elsewhere (the demo's, as the program imports it), its courses
    // listed; as showRide otherwise.
    Q_INVOKABLE void showRoute(const RealLifeVideo& route);
    // No ride shown, as before the first.
    Q_INVOKABLE void clearRide();
    // Changes a member as the backend does, unrecorded; its change signal follows when the
    // value differs. An unknown name is a warning.
    Q_INVOKABLE void put(const QString& name, const QVariant& value);
    Q_INVOKABLE void putAll(const QVariantMap& values);
    // Each call of the pane as "name()" and each write as "name=value", in order.
    Q_INVOKABLE QStringList record() const { return m_record; }
    Q_INVOKABLE void clearRecord() { m_record.clear(); }

public slots:
    // As the real one: a ride that can be ridden is asked for with the chosen course.
    void selectRide();
    void openVideoPreview() { recordCall(QStringLiteral("openVideoPreview()")); }
    void createNewCourse() { recordCall(QStringLiteral("createNewCourse()")); }
    void removeCurrentCourse() { recordCall(QStringLiteral("removeCurrentCourse()")); }
    void onDownloadButtonClicked() { recordCall(QStringLiteral("onDownloadButtonClicked()")); }
    void onPauseResumeClicked() { recordCall(QStringLiteral("onPauseResumeClicked()")); }
    void onDeleteDownloadClicked() { recordCall(QStringLiteral("onDeleteDownloadClicked()")); }
    void toggleFavorite() { recordCall(QStringLiteral("toggleFavorite()")); }
    void toggleScheduled() { recordCall(QStringLiteral("toggleScheduled()")); }
    void openOnWebsite() { recordCall(QStringLiteral("openOnWebsite()")); }

signals:
    void rlvChanged();
    void flagsChanged();
    void currentCourseIndexChanged();
    void removeCourseEnabledChanged();
    void downloadStateChanged();
    void progressChanged();
    void heroImageSourceChanged();
    void playRequested(const RealLifeVideo& rlv, int courseNr);

private:
    void recordCall(const QString& call) { m_record.append(call); }
    void storeIndex(int index);

    RealLifeVideo m_rlv;
    int m_currentCourseIndex = 0;
    dadozarev::CourseListModel* m_courses;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    QStringList m_record;

    double m_currentCourseStartDistance = -1.0;
    double m_currentCourseEndDistance = -1.0;
    QString m_heroImageSource;
    QString m_distanceText;
    QString m_elevationGainText;
    QString m_estimatedRideTimeText;
    QString m_difficultyText;
    QString m_difficultyColor;
    QString m_descriptionHtml;
    bool m_hasDescription = false;
    bool m_difficultyVisible = false;
    bool m_selectRideEnabled = false;
    bool m_createNewCourseEnabled = false;
    bool m_removeCourseEnabled = false;
    bool m_videoPreviewEnabled = false;
    bool m_flagsVisible = false;
    bool m_isFavorite = false;
    bool m_isScheduled = false;
    bool m_downloadRowVisible = false;
    QString m_downloadStateText;
    bool m_downloadButtonVisible = false;
    bool m_downloadButtonEnabled = false;
    QString m_downloadButtonTooltip;
    bool m_deleteDownloadVisible = false;
    bool m_deleteDownloadEnabled = false;
    QString m_deleteDownloadTooltip;
    bool m_pauseResumeVisible = false;
    bool m_pauseResumeEnabled = false;
    QString m_pauseResumeText;
    bool m_progressBarVisible = false;
    int m_progressValue = 0;
    int m_progressMaximum = 100;
    QString m_progressText;
};

} // namespace velorin::test
