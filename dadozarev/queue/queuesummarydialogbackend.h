#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

class QWidget;

namespace velorin::dadozarev {

// A catalogue ride of a finished queue, offered for rating.
struct QueueSummaryRide {
    int rideId = 0;
    QString name;
    bool favourite = false;

    friend bool operator==(const QueueSummaryRide&, const QueueSummaryRide&) = default;
};

// Called when the rider flips a ride's heart: the ride and the state the rider now wants.
using QueueFavouriteCallback = std::function<void(int rideId, bool favourite)>;

// The "Queue complete" window's texts and rows: the totals over every segment ridden, how
// many of those segments could not be saved, and, per catalogue ride, the stars the rider
// gives (kept here until the window closes) and the favourite heart (handed on at once
// through the callback).
class QueueSummaryDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int segments READ segments CONSTANT)
    Q_PROPERTY(int unsavedSegments READ unsavedSegments CONSTANT)
    Q_PROPERTY(QString distanceText READ distanceText CONSTANT)
    Q_PROPERTY(QString elevationText READ elevationText CONSTANT)
    Q_PROPERTY(QString durationText READ durationText CONSTANT)
    Q_PROPERTY(QString caloriesText READ caloriesText CONSTANT)
    Q_PROPERTY(QString avgPowerText READ avgPowerText CONSTANT)
    Q_PROPERTY(bool hasPower READ hasPower CONSTANT)
    Q_PROPERTY(QVariantList rides READ rides NOTIFY ridesChanged)

public:
    static constexpr int maximumRating = 5;

    // Of the segments, unsavedSegments are those whose save failed or never began.
    QueueSummaryDialogBackend(int segments, int unsavedSegments, double distanceMetres, double elevationGainMetres,
                              qint64 seconds, double workKilojoules, const QList<QueueSummaryRide>& rides,
                              QueueFavouriteCallback favouriteChanged, QObject* parent = nullptr);

    int segments() const { return m_segments; }
    int unsavedSegments() const { return m_unsavedSegments; }
    QString distanceText() const { return m_distanceText; }
    QString elevationText() const { return m_elevationText; }
    QString durationText() const { return m_durationText; }
    QString caloriesText() const { return m_caloriesText; }
    QString avgPowerText() const { return m_avgPowerText; }
    bool hasPower() const { return m_hasPower; }
    QVariantList rides() const { return m_rides; }
    // (ride id, stars) of every row rated with one star or more, in row order.
    QList<QPair<int, int>> ratings() const;

    // A second click on the row's star clears it; anything above five counts as five.
    Q_INVOKABLE void setRating(int index, int rating);
    Q_INVOKABLE void toggleFavorite(int index);
    Q_INVOKABLE void requestClose();

signals:
    void shouldClose();
    void ridesChanged();

private:
    int m_segments;
    int m_unsavedSegments;
    QString m_distanceText;
    QString m_elevationText;
    QString m_durationText;
    QString m_caloriesText;
    QString m_avgPowerText;
    bool m_hasPower = false;
    QVariantList m_rides;
    QueueFavouriteCallback m_favouriteChanged;
};

inline constexpr char queueSummaryPageUrl[] = "qrc:/qt/qml/velorinox/dadozarev/QueueSummaryDialog.qml";

// The summary window's height for so many rated rides, and its least size.
int queueSummaryWindowHeight(int rideCount);
QSize queueSummaryMinimumSize(int rideCount);

// Shows the "Queue complete" window modally and returns once it has closed, with the
// ratings written to ratingsOut (when given). A page that does not load shows nothing and
// rates nothing.
void runQueueSummaryDialog(int segments, int unsavedSegments, double distanceMetres, double elevationGainMetres,
                           qint64 seconds, double workKilojoules, QWidget* parent, const QList<QueueSummaryRide>& rides,
                           const QueueFavouriteCallback& favouriteChanged, QList<QPair<int, int>>* ratingsOut);
// The same with the page at another address.
void runQueueSummaryDialog(const QUrl& page, int segments, int unsavedSegments, double distanceMetres,
                           double elevationGainMetres, qint64 seconds, double workKilojoules, QWidget* parent,
                           const QList<QueueSummaryRide>& rides, const QueueFavouriteCallback& favouriteChanged,
                           QList<QPair<int, int>>* ratingsOut);

} // namespace velorin::dadozarev
