#pragma once

#include "core/clock.h"
#include "dadozarev/common/backendservices.h"
#include "dadozarev/endofride/postridesummary.h"
#include "model/activitysummary.h"
#include "model/reallifevideo.h"
#include "ride/endrundialog.h"
#include "services/storage/activitymetadata.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace velorin::ride {
class ActivityDatabase;
}
namespace velorin::network {
class ActivitiesForRideReply;
}

namespace velorin::dadozarev {

// What the end-of-ride page shows around a stopped ride's figures, and the rider's
// decision: the title and the choices offered for the ride's phase, where the ride file
// goes, the stretch of the route that was ridden, the summary figures, the rating and the
// favourite, and where this ride stands among the earlier rides of its course.
//
// It also composes the ride's meta data, for the save and for the background save of a
// queue segment, which makes one without a window. The inputs and the database belong to
// the caller and outlive the backend.
class EndRunDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString savePath READ savePath CONSTANT)
    Q_PROPERTY(bool showFeedback READ showFeedback CONSTANT)
    Q_PROPERTY(bool showCoolDown READ showCoolDown CONSTANT)
    Q_PROPERTY(bool showCancel READ showCancel CONSTANT)
    Q_PROPERTY(QString favoriteLabel READ favoriteLabel CONSTANT)
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(velorin::dadozarev::PostRideSummary* summary READ summary CONSTANT)
    Q_PROPERTY(QString summaryNote READ summaryNote CONSTANT)
    Q_PROPERTY(RealLifeVideo rlv READ rlv CONSTANT)
    Q_PROPERTY(double courseStartDistance READ courseStartDistance CONSTANT)
    Q_PROPERTY(double courseEndDistance READ courseEndDistance CONSTANT)
    Q_PROPERTY(bool hasLeaderboard READ hasLeaderboard NOTIFY leaderboardChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY leaderboardChanged)
    Q_PROPERTY(QString gapText READ gapText NOTIFY leaderboardChanged)
    Q_PROPERTY(bool isPersonalBest READ isPersonalBest NOTIFY leaderboardChanged)
    Q_PROPERTY(bool hasStandingsList READ hasStandingsList NOTIFY leaderboardChanged)
    Q_PROPERTY(QVariantList standings READ standings NOTIFY leaderboardChanged)

public:
    // CANCEL is there for the page; nothing here sets it.
    enum class Result : int {
        CANCEL = static_cast<int>(ride::EndRunDialog::Result::CANCEL),
        SAVE = static_cast<int>(ride::EndRunDialog::Result::SAVE),
        DISCARD = static_cast<int>(ride::EndRunDialog::Result::DISCARD),
        CONTINUE = static_cast<int>(ride::EndRunDialog::Result::CONTINUE),
        SKIP_TO_COOLING_DOWN = static_cast<int>(ride::EndRunDialog::Result::SKIP_TO_COOLING_DOWN),
    };
    Q_ENUM(Result)

    // A catalogue ride discarded after this many seconds still sends its rating and favourite.
    static constexpr std::int64_t feedbackMinimumSeconds = 5;
    // How many of the leading rows the standings always show.
    static constexpr int standingsLeaders = 5;

    // The phase of the inputs decides the title and the choices; a phase other than 1
    // (riding) or 2 (after the ride) counts as before the ride.
    EndRunDialogBackend(const ride::EndRunDialog::Inputs& inputs, ride::ActivityDatabase* database,
                        QObject* parent = nullptr);
    ~EndRunDialogBackend() override;
    EndRunDialogBackend(const EndRunDialogBackend&) = delete;
    EndRunDialogBackend& operator=(const EndRunDialogBackend&) = delete;

    QString title() const { return m_title; }
    // Where the ride's files go: the FIT file, and the TCX file's name beside it when the rider
    // keeps both.
    QString savePath() const { return m_savePath; }
    bool showFeedback() const { return m_showFeedback; }
    bool showCoolDown() const { return m_showCoolDown; }
    bool showCancel() const { return m_showCancel; }
    QString favoriteLabel() const;
    int rating() const { return m_rating; }
    void setRating(int rating);
    bool favorite() const { return m_favorite; }
    void setFavorite(bool favorite);
    PostRideSummary* summary() const { return m_summary; }
    QString summaryNote() const { return m_summaryNote; }
    RealLifeVideo rlv() const;
    double courseStartDistance() const { return m_courseStartDistance; }
    double courseEndDistance() const { return m_courseEndDistance; }

    bool hasLeaderboard() const { return m_hasLeaderboard; }
    QString positionText() const { return m_positionText; }
    QString gapText() const { return m_gapText; }
    bool isPersonalBest() const { return m_isPersonalBest; }
    bool hasStandingsList() const { return m_hasStandingsList; }
    QVariantList standings() const { return m_standings; }

    Result result() const { return m_result; }
    // A negative count is kept as 0.
    void setWorkoutSeconds(int seconds);
    int workoutSeconds() const { return m_workoutSeconds; }
    // The rider's answer to the discard question.
    void confirmDiscard(bool confirmed);
    // With the session: the training-plan session and the workout seconds, else both 0.
    model::ActivityMetaData buildActivityMetaData(bool withSession) const;
    const ActivityFile& activityFile() const;
    const RideStartModel& rideStartModel() const;

    // Waits for the service's earlier rides of this ride's course. The reply becomes the
    // backend's, so that it is aborted and goes when the backend goes; one for another
    // route is dropped unread.
    void followLeaderboardReply(network::ActivitiesForRideReply* reply);

    // "1:02:05" from an hour on, else "12:34"; a negative count reads as 0.
    static QString formatLeaderboardTime(std::int64_t seconds);

    Q_INVOKABLE void requestSave();
    // The result stays as it is: the window asks the rider first.
    Q_INVOKABLE void requestDiscard();
    Q_INVOKABLE void requestContinue();
    Q_INVOKABLE void requestCoolDown();

signals:
    void ratingChanged();
    void favoriteChanged();
    void shouldClose();
    void discardConfirmRequested();
    void saveRequested();
    void leaderboardChanged();
    // The rider changed the favourite of a catalogue ride, and it takes effect: the ride is
    // saved, or discarded with its feedback sent.
    void favoriteChosen(int rideId, bool favorite);

private:
    struct StandingRow {
        QString name;
        std::int64_t time = 0;
        bool isMe = false;
    };

    ActivitySummary rideSummary() const;
    // True when the feedback went out.
    bool sendDiscardFeedback();
    void announceFavoriteChoice();
    void loadLeaderboard();
    void onLeaderboardReplyFinished(network::ActivitiesForRideReply* reply);
    void updateLeaderboard(const std::vector<ActivitySummary>& summaries);
    QVariantMap standingMap(const StandingRow& row, int index, std::int64_t fastest) const;

    const ride::EndRunDialog::Inputs& m_inputs;
    ride::ActivityDatabase* m_database;
    ActivityFile m_riding;
    int m_workoutSeconds = 0;
    QString m_title;
    QString m_savePath;
    bool m_showFeedback = false;
    bool m_showCoolDown = false;
    bool m_showCancel = false;
    bool m_initialFavorite = false;
    double m_courseStartDistance = -1.0;
    double m_courseEndDistance = -1.0;
    int m_rating = 0;
    bool m_favorite = false;
    PostRideSummary* m_summary = nullptr;
    QString m_summaryNote;
    bool m_hasLeaderboard = false;
    bool m_isPersonalBest = false;
    bool m_hasStandingsList = false;
    QString m_positionText;
    QString m_gapText;
    QVariantList m_standings;
    Result m_result = Result::CONTINUE;
};

inline constexpr char endRunPageUrl[] = "qrc:/qt/qml/velorinox/dadozarev/EndRunDialog.qml";
inline constexpr char saveRidePageUrl[] = "qrc:/qt/qml/velorinox/dadozarev/SaveRideDialog.qml";
// The name under which the end-of-ride window keeps its place between rides.
inline constexpr char endRunGeometryName[] = "EndRunDialogV2";

// The pages the two windows of a ride's end show.
struct EndRunDialogPages {
    QUrl endRun = QUrl(QString::fromLatin1(endRunPageUrl));
    QUrl saveRide = QUrl(QString::fromLatin1(saveRidePageUrl));
};

// The end-of-ride window's least size, and its size when it has no place of its own: 94 % of
// the primary screen's available area (of 1920 x 1080 without a screen), at most 1180 x 860.
QSize endRunDialogMinimumSize();
QSize endRunDialogDefaultSize(const std::optional<QRect>& primaryAvailable);
// The rectangle moved (and shrunk where needed) into the available area it overlaps most
// (the primary one when it overlaps none), less a band of 32 px at the area's top. Without
// any area it is returned as it is; primaryIndex -1 means no primary screen.
QRect fitRectToScreens(const QRect& rect, const QList<QRect>& availableAreas, int primaryIndex);

// Asks the rider what becomes of a stopped ride, in a modal window of its own, and returns
// once it has closed: SAVE after the ride has gone through the save window, DISCARD after a
// confirmed discard, SKIP_TO_COOLING_DOWN, or CONTINUE (also when the window is closed
// through its frame). onSaveCommitted runs first when the rider saves. onFavoriteChosen hears
// of a catalogue ride's favourite the rider changed, as it takes effect. When the page does
// not load, the rider is asked with a message box instead.
using FavoriteChosen = std::function<void(int rideId, bool favorite)>;
EndRunDialogBackend::Result runEndRunDialogQml(const ride::EndRunDialog::Inputs& inputs,
                                               ride::ActivityDatabase* database, QWidget* parent,
                                               const std::function<void()>& onSaveCommitted, int workoutSeconds,
                                               const util::time::Clock& clock = util::time::currentClock(),
                                               const EndRunDialogPages& pages = {},
                                               const FavoriteChosen& onFavoriteChosen = {});

// The program's end-of-ride dialog: the two windows above on the activity database and the
// clock of the services it is made with (the rest comes with each ride's inputs). The
// favourites the rider changes go to onFavoriteChosen, the catalogue's keeper.
class QmlEndRunDialog final : public ride::EndRunDialog {
public:
    explicit QmlEndRunDialog(const BackendServices& services, EndRunDialogPages pages = {},
                             FavoriteChosen onFavoriteChosen = {});

    Result runEndRunDialogQml(const Inputs& inputs, QWidget* parent, std::function<void()> onSaveCommitted,
                              int workoutSeconds) override;
    model::ActivityMetaData activityMetaData(const Inputs& inputs, bool withSession) override;

private:
    ride::ActivityDatabase* m_database;
    const util::time::Clock& m_clock;
    EndRunDialogPages m_pages;
    FavoriteChosen m_onFavoriteChosen;
};

} // namespace velorin::dadozarev
