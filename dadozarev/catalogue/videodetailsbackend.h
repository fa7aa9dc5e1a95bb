#pragma once

#include "dadozarev/common/backendservices.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "model/course.h"
#include "model/reallifevideo.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <vector>

namespace velorin::util::time {
class Timer;
}

namespace velorin::dadozarev {

// The courses of the route in the details pane, for its course list.
class CourseListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        IsResumableRole,
        IsCustomCourseRole,
        IsPrivateRole,
    };

    explicit CourseListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The route's courses; none for an invalid route.
    void setCourses(const RealLifeVideo& rlv);
    // The default course (no course) for a row outside the list.
    model::Course courseAt(int row) const;

private:
    std::vector<model::Course> m_courses;
};

// The right-hand pane of the catalogue page: the selected route's picture, figures,
// description, courses and flags, its pre-download row, its preview and website links, and
// "Select ride", which asks for the ride start page.
class VideoDetailsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(RealLifeVideo rlv READ rlv NOTIFY rlvChanged)
    Q_PROPERTY(int currentCourseIndex READ currentCourseIndex WRITE setCurrentCourseIndex NOTIFY currentCourseIndexChanged)
    Q_PROPERTY(double currentCourseStartDistance READ currentCourseStartDistance NOTIFY currentCourseIndexChanged)
    Q_PROPERTY(double currentCourseEndDistance READ currentCourseEndDistance NOTIFY currentCourseIndexChanged)
    Q_PROPERTY(QString heroImageSource READ heroImageSource NOTIFY heroImageSourceChanged)
    Q_PROPERTY(QAbstractItemModel* coursesModel READ coursesModel CONSTANT)
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY rlvChanged)
    Q_PROPERTY(QString elevationGainText READ elevationGainText NOTIFY rlvChanged)
    Q_PROPERTY(QString estimatedRideTimeText READ estimatedRideTimeText NOTIFY rlvChanged)
    Q_PROPERTY(QString difficultyText READ difficultyText NOTIFY rlvChanged)
    Q_PROPERTY(QString difficultyColor READ difficultyColor NOTIFY rlvChanged)
    Q_PROPERTY(QString descriptionHtml READ descriptionHtml NOTIFY rlvChanged)
    Q_PROPERTY(bool hasDescription READ hasDescription NOTIFY rlvChanged)
    Q_PROPERTY(bool difficultyVisible READ isValidWebRide NOTIFY rlvChanged)
    Q_PROPERTY(bool selectRideEnabled READ isValidRoute NOTIFY rlvChanged)
    Q_PROPERTY(bool createNewCourseEnabled READ isValidRoute NOTIFY rlvChanged)
    Q_PROPERTY(bool removeCourseEnabled READ removeCourseEnabled NOTIFY removeCourseEnabledChanged)
    Q_PROPERTY(bool videoPreviewEnabled READ videoPreviewEnabled NOTIFY rlvChanged)
    Q_PROPERTY(bool flagsVisible READ isValidWebRide NOTIFY flagsChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY flagsChanged)
    Q_PROPERTY(bool isScheduled READ isScheduled NOTIFY flagsChanged)

    // The pre-download row.
    Q_PROPERTY(bool downloadRowVisible READ downloadRowVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(QString downloadStateText READ downloadStateText NOTIFY downloadStateChanged)
    Q_PROPERTY(bool downloadButtonVisible READ downloadButtonVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(bool downloadButtonEnabled READ downloadButtonEnabled NOTIFY downloadStateChanged)
    Q_PROPERTY(QString downloadButtonTooltip READ downloadButtonTooltip NOTIFY downloadStateChanged)
    Q_PROPERTY(bool deleteDownloadVisible READ deleteDownloadVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(bool deleteDownloadEnabled READ deleteDownloadEnabled NOTIFY downloadStateChanged)
    Q_PROPERTY(QString deleteDownloadTooltip READ deleteDownloadTooltip NOTIFY downloadStateChanged)
    Q_PROPERTY(bool pauseResumeVisible READ pauseResumeVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(bool pauseResumeEnabled READ pauseResumeEnabled NOTIFY downloadStateChanged)
    Q_PROPERTY(QString pauseResumeText READ pauseResumeText NOTIFY downloadStateChanged)
    Q_PROPERTY(bool progressBarVisible READ pauseResumeVisible NOTIFY downloadStateChanged)
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)

public:
    static constexpr int livePositionsDelayMs = 1000;
    static constexpr int courseRefreshDelayMs = 10;

    // The services are reached through the record alone; none is owned.
    explicit VideoDetailsBackend(const BackendServices& services, QObject* parent = nullptr);

    RealLifeVideo rlv() const { return m_rlv; }
    int currentCourseIndex() const { return m_currentCourseIndex; }
    // The course chosen in the list, else the route's first course, else no course.
    model::Course currentCourse() const;
    double currentCourseStartDistance() const;
    double currentCourseEndDistance() const;
    QString heroImageSource() const { return m_heroImageSource; }
    QAbstractItemModel* coursesModel() const;

    QString distanceText() const;
    QString elevationGainText() const;
    QString estimatedRideTimeText() const;
    QString difficultyText() const;
    QString difficultyColor() const;
    QString descriptionHtml() const;
    bool hasDescription() const;
    bool isValidRoute() const { return m_rlv.isValid(); }
    bool isValidWebRide() const { return m_rlv.isValid() && m_rlv.isWebRide(); }
    bool removeCourseEnabled() const;
    bool videoPreviewEnabled() const;
    bool isFavorite() const { return isValidWebRide() && m_rlv.isFavorite(); }
    bool isScheduled() const { return isValidWebRide() && m_rlv.scheduled(); }

    bool downloadRowVisible() const;
    QString downloadStateText() const;
    bool downloadButtonVisible() const;
    bool downloadButtonEnabled() const;
    QString downloadButtonTooltip() const;
    bool deleteDownloadVisible() const;
    bool deleteDownloadEnabled() const;
    QString deleteDownloadTooltip() const;
    bool pauseResumeVisible() const;
    bool pauseResumeEnabled() const;
    QString pauseResumeText() const;
    int progressValue() const { return m_progress.value; }
    int progressMaximum() const { return m_progress.maximum; }
    QString progressText() const { return m_progress.text; }

    // The provider that serves "image://hero/..." to the pane; the engine owns it.
    void setHeroImageProvider(HeroImageQmlProvider* provider);

    // "~h:mm" of an estimate, rounded to whole minutes, halves up.
    static QString rideTimeText(int seconds);
    // The YouTube watch page of an embedded player's address; the address itself when it
    // embeds nothing.
    static QUrl previewPageUrl(const QUrl& previewUrl);
    // The bar's figures for a report of a segment (an index) of the total.
    struct Progress {
        int value = 0;
        int maximum = 100;
        QString text;
    };
    static Progress progressFor(int segment, int totalSegments, qint64 secondsRemaining);

signals:
    void rlvChanged();
    void flagsChanged();
    void rideFlagToggleRequested(int rideId, bool scheduled);
    void currentCourseIndexChanged();
    void removeCourseEnabledChanged();
    void downloadStateChanged();
    void progressChanged();
    void heroImageSourceChanged();
    // The route's courses changed; the catalogue lists take the route again.
    void rlvDataChanged(const RealLifeVideo& rlv);
    void playRequested(const RealLifeVideo& rlv, int courseNr);

public slots:
    void setRlv(const RealLifeVideo& rlv);
    void refreshCourses();
    void setCurrentCourseIndex(int index);
    void selectRide();
    void openVideoPreview();
    void createNewCourse();
    void removeCurrentCourse();
    void onDownloadButtonClicked();
    void onPauseResumeClicked();
    void onDeleteDownloadClicked();
    void toggleFavorite();
    void toggleScheduled();
    void openOnWebsite();
    void onRideFlagsChanged(int rideId);
    void onCustomCoursesChanged(const RealLifeVideo& rlv);
    void onThumbnailerPreviewReady(const RealLifeVideo& rlv, double distance, const QPixmap& pixmap);
    void onThumbnailerTitleImageReady(const RealLifeVideo& rlv, const QPixmap& pixmap);
    void onPreDownloadFinished(const RealLifeVideo& rlv, bool downloadCompleted);
    void onPreDownloadVideoSizeTooBig(const RealLifeVideo& rlv, qlonglong videoSizeInBytes, qlonglong sizeAvailable);
    void onPreDownloadFailed(const RealLifeVideo& rlv, const QString& errorMessage);
    void onPreDownloadRemoved(int rlvId);
    void onPreDownloadUnableToRemove(int rlvId);
    void requestCurrentLivePositions();

private:
    static model::Course courseAtIndex(const RealLifeVideo& rlv, int index);
    void followChosenCourse();
    // The rider signed in now (0: nobody). The same one again only reads the ride time anew;
    // another one, or nobody, also gets the route's courses and flags as they hold them now,
    // the last rider's own courses and unfinished ride gone from the list.
    void followRider(int riderId);
    // The catalogue holds a new copy of the web ride shown (a sync that changed it, or the
    // catalogue loaded again): the pane shows that copy, whose marks and videos are the
    // service's word and whose marks the rider's toggles change.
    void followListedCopy();
    void updateHeroImage();
    void updateDownloadProgress(int segment, int totalSegments, qint64 secondsRemaining);
    void refreshDownloadProgress();
    void setProgress(const Progress& progress);
    void showDownloadBusy();
    bool hasEntry() const;
    bool isShared() const;
    bool isPlayable() const;
    bool isDownloading() const;
    bool isQueued() const;
    bool isDownloadLimitReached() const;

    BackendServices m_services;
    RealLifeVideo m_rlv;
    // The route whose courses are to be asked for once the delay has passed; none when no ask
    // waits.
    RealLifeVideo m_courseRefreshFor;
    // The flags as they were when the route was shown: another copy of the route handed in
    // with other flags is shown anew.
    bool m_shownFavorite = false;
    bool m_shownScheduled = false;
    int m_riderId = 0;
    int m_currentCourseIndex = 0;
    // The course the index names (none when it names none), which the index follows when
    // the route's list changes.
    model::Course m_chosenCourse;
    CourseListModel* m_courses;
    util::time::Timer* m_livePositionsTimer;
    Progress m_progress;
    QString m_heroImageSource;
    QPointer<HeroImageQmlProvider> m_heroProvider;
};

} // namespace velorin::dadozarev
