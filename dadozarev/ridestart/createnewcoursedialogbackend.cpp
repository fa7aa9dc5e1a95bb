/*
 * Each setter stores a handle's position or the name, emits that value's signal, rebuilds the
 * texts if the range moved, and then lets updateCanSave check whether canSave has flipped. The
 * profile points are computed once, in the constructor. The start frame arrives by two paths, the
 * thumbnailer's immediate answer and its later signal, which meet in setScreenshot.
 * runCreateNewCourseDialogQml reads the result from the backend once the window has closed, so
 * accept must settle the range before it emits shouldClose.
 */
#include "dadozarev/ridestart/createnewcoursedialogbackend.h"

#include "core/numbertext.h"
#include "dadozarev/common/dialogwindow.h"
#include "model/quantities.h"
#include "model/quantityprinter.h"
#include "video/thumbnailer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QQuickView>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using velorin::model::quantities::Quantity;

namespace velorin::dadozarev {

namespace {

constexpr QSize minimumWindowSize(920, 460);
constexpr int defaultWindowWidth = 1040;
constexpr int defaultWindowHeight = 520;

} // namespace

// m_endDistance starts from m_totalDistance, which the class declares earlier and so initialises
// first; the range thus opens as the whole route. When wholeNumber yields no value the total is 0,
// start and end coincide, and there is no stretch to save.
CreateNewCourseDialogBackend::CreateNewCourseDialogBackend(const RealLifeVideo& route, Thumbnailer* thumbnailer,
                                                           QObject* parent)
    : QObject(parent)
    , m_route(route)
    , m_thumbnailer(thumbnailer)
    , m_totalDistance(util::wholeNumber<int>(route.totalDistance(), 0).value_or(0))
    , m_altitudeSamples(altitudeSamplesOf(route))
    , m_endDistance(m_totalDistance)
{
    updateRangeTexts();
    m_canSave = canSave();
    if (m_thumbnailer)
        connect(m_thumbnailer, &Thumbnailer::previewPixmapUpdated, this,
                &CreateNewCourseDialogBackend::handlePreviewPixmapUpdated);
    refreshScreenshot();
}

void CreateNewCourseDialogBackend::setStartDistanceMeters(int metres)
{
    if (metres == m_startDistance)
        return;
    m_startDistance = metres;
    emit startDistanceChanged();
    updateRangeTexts();
    updateCanSave();
}

void CreateNewCourseDialogBackend::setEndDistanceMeters(int metres)
{
    if (metres == m_endDistance)
        return;
    m_endDistance = metres;
    emit endDistanceChanged();
    updateRangeTexts();
    updateCanSave();
}

void CreateNewCourseDialogBackend::setCourseName(const QString& name)
{
    if (name == m_courseName)
        return;
    m_courseName = name;
    emit courseNameChanged();
    updateCanSave();
}

bool CreateNewCourseDialogBackend::canSave() const
{
    // Blanks are ignored in this test only: a name with blanks around it passes, and is stored and
    // handed back with them.
    return !m_courseName.trimmed().isEmpty() && hasLength();
}

// m_canSave is the last announced answer, kept to emit only on a flip; readers of the property get
// a fresh canSave().
void CreateNewCourseDialogBackend::updateCanSave()
{
    const bool can = canSave();
    if (can == m_canSave)
        return;
    m_canSave = can;
    emit canSaveChanged();
}

void CreateNewCourseDialogBackend::updateRangeTexts()
{
    // Crossed handles show a length of 0: start 8000 and end 3000 give -5000, raised to 0, until
    // accept swaps them.
    const double length = std::max(m_endDistance - m_startDistance, 0);
    m_distanceText = QStringLiteral("%1 %2").arg(
        QuantityPrinter::distanceValueString(length, QuantityPrinter::LargeUnit, 5),
        QuantityPrinter::unitString(Quantity::Distance, QuantityPrinter::LargeUnit));
    const double gain = m_route.profile().elevationGainBetween(m_startDistance, m_endDistance);
    m_elevationGainText = QStringLiteral("%1 %2").arg(
        QuantityPrinter::valueString(gain, Quantity::Altitude, QuantityPrinter::LargeUnit, 0),
        QuantityPrinter::unitString(Quantity::Altitude));
    emit rangeTextChanged();
}

QVariantList CreateNewCourseDialogBackend::altitudeSamplesOf(const RealLifeVideo& route)
{
    QVariantList samples;
    const double total = route.totalDistance();
    if (!(total > 0.0))
        return samples;
    constexpr int steps = altitudeSampleCount - 1;
    std::vector<std::pair<double, double>> points;
    points.reserve(altitudeSampleCount);
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= steps; ++i) {
        // 256 steps between 257 points put a sample on both ends: a route of 25600 m is sampled
        // every 100 m, from 0 to 25600.
        const double distance = i * total / steps;
        const double altitude = route.profile().altitudeAt(distance);
        highest = std::max(highest, altitude);
        lowest = std::min(lowest, altitude);
        points.emplace_back(distance, altitude);
    }
    // The first loop has to finish before this is known. With altitudes from 100 to 300 the span
    // is 200, and 150 gets y = 1 - 50 / 200 = 0.75. A flat route takes 1.0 instead of dividing by
    // zero, and its points get y = 1.
    const double span = highest > lowest ? highest - lowest : 1.0;
    samples.reserve(altitudeSampleCount);
    for (int i = 0; i <= steps; ++i) {
        const auto& [distance, altitude] = points[std::size_t(i)];
        samples.append(QVariantMap{{QStringLiteral("x"), double(i) / steps},
                                   {QStringLiteral("y"), 1.0 - (altitude - lowest) / span},
                                   {QStringLiteral("dist"), distance},
                                   {QStringLiteral("alt"), altitude}});
    }
    return samples;
}

// ---- the start frame

void CreateNewCourseDialogBackend::refreshScreenshot()
{
    // The thumbnailer answers with the stored frame, or with its placeholder while it grabs
    // the frame, which previewPixmapUpdated brings later.
    setScreenshot(m_thumbnailer ? m_thumbnailer->requestImage(m_route, double(m_startDistance)) : QPixmap());
}

void CreateNewCourseDialogBackend::handlePreviewPixmapUpdated(const RealLifeVideo& rlv, double distance,
                                                              const QPixmap& pixmap)
{
    // The signal may concern another route or an earlier start. With the start at 500, a frame for
    // 500.6 is taken and one for 501 is not; a NaN distance fails the comparison and is dropped
    // too.
    if (rlv != m_route || !(std::abs(distance - m_startDistance) < previewToleranceMetres) || pixmap.isNull())
        return;
    setScreenshot(pixmap);
}

void CreateNewCourseDialogBackend::setScreenshot(const QPixmap& pixmap)
{
    m_startScreenshot = pictureDataUrl(pixmap);
    emit startScreenshotChanged();
}

QString CreateNewCourseDialogBackend::pictureDataUrl(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!pixmap.save(&buffer, "PNG"))
        return QString();
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// ---- closing

void CreateNewCourseDialogBackend::accept()
{
    if (!canSave())
        return;
    // The handles may have crossed on the way: the course runs from the lower to the higher.
    if (m_startDistance > m_endDistance) {
        // Both members are swapped before either signal goes out, so a listener never reads a
        // half-swapped pair. hasLength, and with it canSave, is the same in either order.
        const int start = m_endDistance;
        const int end = m_startDistance;
        m_startDistance = start;
        m_endDistance = end;
        emit startDistanceChanged();
        emit endDistanceChanged();
        updateRangeTexts();
    }
    m_accepted = true;
    emit shouldClose();
}

void CreateNewCourseDialogBackend::reject()
{
    m_accepted = false;
    emit shouldClose();
}

bool runCreateNewCourseDialogQml(const RealLifeVideo& route, Thumbnailer* thumbnailer, QWidget* parent,
                                 int* startDistance, int* endDistance, QString* name, const QUrl& page)
{
    auto backend = std::make_unique<CreateNewCourseDialogBackend>(route, thumbnailer);
    std::unique_ptr<QQuickView> window =
        makeDialogWindow(QCoreApplication::translate("QObject", "Create new course"), minimumWindowSize,
                         QStringLiteral("cnc"), backend.get());
    QObject::connect(backend.get(), &CreateNewCourseDialogBackend::shouldClose, window.get(), &QWindow::close);
    if (!loadDialogPageOrWarn(*window, page.isEmpty() ? uiDocument(QStringLiteral("CreateNewCourseDialog.qml")) : page))
        return false;
    showWindowCentered(window.get(), parent, defaultWindowWidth, defaultWindowHeight);
    runUntilClosed(*window);

    // Closing the window by other means than accept leaves m_accepted false, and the outputs are
    // then left untouched.
    const bool accepted = backend->isAccepted();
    if (accepted) {
        if (startDistance)
            *startDistance = backend->startDistanceMeters();
        if (endDistance)
            *endDistance = backend->endDistanceMeters();
        if (name)
            *name = backend->courseName();
    }
    // The window was given the backend's pointer, so it is destroyed first; the early return above
    // keeps the same order, as locals are destroyed in reverse.
    window.reset();
    backend.reset();
    return accepted;
}

} // namespace velorin::dadozarev

#include "moc_createnewcoursedialogbackend.cpp"
