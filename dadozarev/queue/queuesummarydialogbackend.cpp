/*
 * Turns the totals of a finished queue into display texts once, in the constructor, and holds the
 * ride rows as variant maps that are read and changed by index. runQueueSummaryDialog ties this
 * together: it creates the backend and a view, hands the backend to the page as qsum, and blocks
 * in a local event loop until the window hides. Star ratings stay in the rows and are collected
 * after the loop ends, whereas a heart click goes to the callback while the window is still open.
 */
#include "dadozarev/queue/queuesummarydialogbackend.h"

#include "core/logging.h"
#include "dadozarev/common/dialogwindow.h"
#include "dadozarev/endofride/postridesummary.h"
#include "model/quantityprinter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlContext>
#include <QQuickView>
#include <QVariantMap>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velorin::dadozarev {

using model::quantities::Quantity;

namespace {

// The constructor writes each row under these keys and the methods below look them up again; the
// page receives the maps unchanged through the rides property, so the key names are part of what
// it sees.
const QString rideIdKey = QStringLiteral("rideId");
const QString nameKey = QStringLiteral("name");
const QString favoriteKey = QStringLiteral("favorite");
const QString ratingKey = QStringLiteral("rating");

constexpr int windowWidth = 480;
constexpr int minimumWidth = 440;
constexpr int maximumMinimumHeight = 520;
constexpr int mostRowsShown = 6;
QString withUnit(const QString& number, const QString& unit)
{
    return QStringLiteral("%1 %2").arg(number, unit);
}

} // namespace

QueueSummaryDialogBackend::QueueSummaryDialogBackend(int segments, int unsavedSegments, double distanceMetres,
                                                     double elevationGainMetres, qint64 seconds, double workKilojoules,
                                                     const QList<QueueSummaryRide>& rides,
                                                     QueueFavouriteCallback favouriteChanged, QObject* parent)
    : QObject(parent)
    , m_segments(segments)
    , m_unsavedSegments(unsavedSegments)
    , m_favouriteChanged(std::move(favouriteChanged))
{
    m_distanceText = withUnit(QuantityPrinter::distanceValueString(distanceMetres, QuantityPrinter::LargeUnit, 5),
                              QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit));
    m_elevationText = withUnit(QuantityPrinter::altitudeValueString(elevationGainMetres),
                               QuantityPrinter::altitudeUnitString());
    m_durationText = summaryDuration(seconds);
    // One kilojoule of work at the pedals is about one kilocalorie burnt.
    m_caloriesText = QStringLiteral("%1 kcal").arg(std::llround(workKilojoules));
    // Kilojoules times 1000 over seconds gives watts: 540 kJ in 3600 s is 150 W. Below one second
    // the average is set to 0, which also keeps a zero duration out of the division.
    const qint64 averagePower = seconds >= 1 ? std::llround(workKilojoules * 1000.0 / double(seconds)) : 0;
    m_avgPowerText = withUnit(QString::number(averagePower), QuantityPrinter::unitString(Quantity::Power));
    // Tests the rounded figure, so an average of 0.4 W counts as no power.
    m_hasPower = averagePower > 0;
    for (const QueueSummaryRide& ride : rides) {
        // A rating of 0 means not rated; ratings() leaves such rows out.
        m_rides.append(QVariantMap{{rideIdKey, ride.rideId}, {nameKey, ride.name},
                                   {favoriteKey, ride.favourite}, {ratingKey, 0}});
    }
}

QList<QPair<int, int>> QueueSummaryDialogBackend::ratings() const
{
    QList<QPair<int, int>> rated;
    for (const QVariant& row : m_rides) {
        const QVariantMap map = row.toMap();
        const int rating = map.value(ratingKey).toInt();
        if (rating > 0)
            rated.append({map.value(rideIdKey).toInt(), rating});
    }
    return rated;
}

void QueueSummaryDialogBackend::setRating(int index, int rating)
{
    if (index < 0 || index >= m_rides.size())
        return;
    // The map taken from the list is a copy, so the changed row has to be stored back before
    // ridesChanged makes readers fetch the list again.
    QVariantMap row = m_rides.at(index).toMap();
    const int current = row.value(ratingKey).toInt();
    // On a row holding 3 stars, a click on 3 gives 0 and a click on 4 gives 4; 7 is cut to 5, and
    // 0 or less clears the row.
    row.insert(ratingKey, rating == current || rating <= 0 ? 0 : std::min(rating, maximumRating));
    m_rides[index] = row;
    emit ridesChanged();
}

void QueueSummaryDialogBackend::toggleFavorite(int index)
{
    if (index < 0 || index >= m_rides.size())
        return;
    QVariantMap row = m_rides.at(index).toMap();
    const bool wanted = !row.value(favoriteKey, false).toBool();
    row.insert(favoriteKey, wanted);
    m_rides[index] = row;
    emit ridesChanged();
    // Called last, when the row already holds the new state. The callback returns nothing, so the
    // heart keeps the wanted state whatever comes of the call; an empty std::function would throw
    // if called, hence the test.
    if (m_favouriteChanged)
        m_favouriteChanged(row.value(rideIdKey).toInt(), wanted);
}

void QueueSummaryDialogBackend::requestClose()
{
    emit shouldClose();
}

int queueSummaryWindowHeight(int rideCount)
{
    const int shown = std::min(rideCount, mostRowsShown);
    // Two rides give 464, six or more give 624, and none gives 340.
    return shown >= 1 ? 384 + 40 * shown : 340;
}

QSize queueSummaryMinimumSize(int rideCount)
{
    // Three rides give 504, the same as the opening height; from four on (544) the limit of 520
    // applies, so the window can be made smaller than it opened.
    return QSize(minimumWidth, std::min(queueSummaryWindowHeight(rideCount), maximumMinimumHeight));
}

void runQueueSummaryDialog(int segments, int unsavedSegments, double distanceMetres, double elevationGainMetres,
                           qint64 seconds, double workKilojoules, QWidget* parent, const QList<QueueSummaryRide>& rides,
                           const QueueFavouriteCallback& favouriteChanged, QList<QPair<int, int>>* ratingsOut)
{
    runQueueSummaryDialog(QUrl(QString::fromLatin1(queueSummaryPageUrl)), segments, unsavedSegments,
                          distanceMetres, elevationGainMetres, seconds, workKilojoules, parent, rides,
                          favouriteChanged, ratingsOut);
}

void runQueueSummaryDialog(const QUrl& page, int segments, int unsavedSegments, double distanceMetres,
                           double elevationGainMetres, qint64 seconds, double workKilojoules, QWidget* parent,
                           const QList<QueueSummaryRide>& rides, const QueueFavouriteCallback& favouriteChanged,
                           QList<QPair<int, int>>* ratingsOut)
{
    // Cleared up front so that the early return below leaves an empty list instead of the caller's
    // old entries.
    if (ratingsOut)
        ratingsOut->clear();
    auto backend = std::make_unique<QueueSummaryDialogBackend>(segments, unsavedSegments, distanceMetres,
                                                               elevationGainMetres, seconds, workKilojoules, rides,
                                                               favouriteChanged);
    auto view = std::make_unique<QQuickView>();
    view->setTitle(QCoreApplication::translate("QueueSummaryDialogBackend", "Queue complete"));
    view->setFlags(Qt::Dialog);
    view->setModality(Qt::ApplicationModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    const int height = queueSummaryWindowHeight(int(rides.size()));
    view->setMinimumSize(queueSummaryMinimumSize(int(rides.size())));
    // Set before the page loads, so its bindings find qsum when they are first evaluated. The
    // context holds a plain pointer; ownership stays with the unique_ptr.
    view->rootContext()->setContextProperty(QStringLiteral("qsum"), backend.get());

    QEventLoop loop;
    QObject::connect(backend.get(), &QueueSummaryDialogBackend::shouldClose, view.get(), &QWindow::close);
    // Closed by "Done" or by the title bar alike, the window hides.
    QObject::connect(view.get(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    if (const QString errors = loadDialogPage(*view, page); !errors.isEmpty()) {
        qCWarning(lcGui).noquote() << "The queue summary page did not load -- no summary shown:" << errors;
        return;
    }
    showWindowCentered(view.get(), parent, windowWidth, height);
    // If the window did not become visible, no later hide would quit the loop and exec() would not
    // return.
    if (view->isVisible())
        loop.exec();

    if (ratingsOut)
        *ratingsOut = backend->ratings();
    // The view goes first, because the page inside it may still refer to the backend through qsum.
    view.reset();
    backend.reset();
}

} // namespace velorin::dadozarev

#include "moc_queuesummarydialogbackend.cpp"
