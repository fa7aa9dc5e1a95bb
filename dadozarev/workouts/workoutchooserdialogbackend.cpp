/*
 * Lets the rider pick a workout for a ride from a filtered and sorted view of the workout table,
 * and warns when the workout would outlast the ride. Each selection passes through
 * selectSourceRow, which redraws the power graph and starts the ride-time check; off a loop, that
 * check runs as a future whose result comes back through a watcher. The choice is held by the
 * workout's number, because table rows move while the dialog is open. runWorkoutChooserDialogQml
 * puts the object in a window, asks the rider to confirm when requested, and returns once the
 * window has closed.
 */
#include "dadozarev/workouts/workoutchooserdialogbackend.h"

#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/numbertext.h"
#include "dadozarev/common/dialogwindow.h"
#include "dadozarev/workouts/workoutfacts.h"
#include "importer/workoutitemmodel.h"
#include "importer/workoutmanager.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QJsonValue>
#include <QQuickView>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velorin::dadozarev {

namespace {

const QString windowGeometryName = QStringLiteral("WorkoutChooserDialog");
constexpr QSize minimumWindowSize(1100, 680);
constexpr int defaultWindowWidth = 1280;
constexpr int defaultWindowHeight = 820;

// A workout outlasts the ride when 90 % of the ride's time is less than the workout's.
bool outlasts(std::int64_t workoutSeconds, std::int64_t rideSeconds)
{
    // In whole numbers, so nothing is rounded: for a ride of 3600 s a workout of 3240 s passes
    // (32400 is not above 32400) and one of 3241 s outlasts it.
    return workoutSeconds * 10 > rideSeconds * 9;
}

// The key's number of a table row: "c:" and a decimal number of digits alone (no sign, no blanks).
std::optional<int> rowNumberOfKey(const QString& key)
{
    if (!key.startsWith(QLatin1String("c:")))
        return std::nullopt;
    const QStringView digits = QStringView(key).mid(2);
    // The test for emptiness is needed beside all_of, which is true for an empty range and would
    // let a bare "c:" through.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    return util::wholeNumberFromText<int>(digits, 0);
}

QString workoutWebsite()
{
    const QString configured = QString::fromUtf8(build::workoutWebsite);
    return configured.isEmpty() ? QString::fromUtf8(build::website) : configured;
}

} // namespace

// The body may select a workout, which starts an estimate, so the route, the course, the FTP and
// the estimator must already be set by the initialisers. Without an estimator from the caller, the
// work goes to the shared thread pool.
WorkoutChooserDialogBackend::WorkoutChooserDialogBackend(const RealLifeVideo& route, const model::Course& course,
                                                         const QStringList& tags, util::WorkoutItemModel* source,
                                                         const QString& workoutsFolder, int ftp,
                                                         util::WorkoutManager* workoutManager, QObject* parent,
                                                         RideTimeEstimate estimate)
    : QObject(parent)
    , m_route(route)
    , m_course(course)
    , m_source(source)
    , m_proxy(new QSortFilterProxyModel(this))
    , m_ftp(ftp)
    , m_availableTags(tags)
    , m_explanation(explanation(workoutsFolder))
    , m_workoutManager(workoutManager)
    , m_workoutsFolder(workoutsFolder)
    , m_estimate(estimate ? std::move(estimate) : RideTimeEstimate(&WorkoutChooserDialogBackend::estimateOnSharedPool))
{
    // Without a source the proxy has no rows, so nothing is selected below.
    m_proxy->setSourceModel(m_source);
    m_proxy->setSortRole(util::WorkoutItemModel::SortRole);
    m_proxy->sort(0, Qt::AscendingOrder);
    // Selected after sorting, so this is the first workout as shown and not the first of the
    // source.
    if (m_proxy->rowCount() > 0)
        setSelectedProxyRow(0);
    if (m_source) {
        // A workout changed in the library is read again, so the chooser never hands back
        // the version it showed before.
        connect(m_source, &QAbstractItemModel::dataChanged, this, &WorkoutChooserDialogBackend::reselectChosenWorkout);
    }
    rebuildWorkoutRows();
    if (m_source) {
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &WorkoutChooserDialogBackend::scheduleRowsRebuild);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, &WorkoutChooserDialogBackend::scheduleRowsRebuild);
        connect(m_source, &QAbstractItemModel::dataChanged, this, &WorkoutChooserDialogBackend::scheduleRowsRebuild);
        connect(m_source, &QAbstractItemModel::modelReset, this, &WorkoutChooserDialogBackend::scheduleRowsRebuild);
    }
    if (m_workoutManager) {
        // The type, summary and figures in the rows come from the manager, so they can change with
        // a loaded library even when the table itself reports nothing.
        connect(m_workoutManager, &util::WorkoutManager::trainingLibraryFinished, this, [this](bool ok) {
            if (ok)
                scheduleRowsRebuild();
        });
    }
}

// Estimates still running finish on the pool; their watchers go with this object, so
// nothing comes back.
WorkoutChooserDialogBackend::~WorkoutChooserDialogBackend() = default;

QAbstractItemModel* WorkoutChooserDialogBackend::workoutsModel() const
{
    return m_proxy;
}

QString WorkoutChooserDialogBackend::selectedAuthorLine() const
{
    if (m_selectedWorkout.author().isEmpty())
        return QString();
    return tr("Created by %1").arg(m_selectedWorkout.author());
}

int WorkoutChooserDialogBackend::workoutDurationSeconds() const
{
    // Capped before the cast, because a 64-bit duration may be larger than an int can hold.
    return int(std::min<std::int64_t>(m_selectedWorkout.duration(), std::numeric_limits<int>::max()));
}

// ---- filters and sorting

void WorkoutChooserDialogBackend::setFilterText(const QString& text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    m_proxy->setFilterKeyColumn(util::WorkoutItemModel::NameColumn);
    // Escaped, so that typed characters such as "." or "(" match themselves. An empty text matches
    // each name.
    m_proxy->setFilterRegularExpression(
        QRegularExpression(QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
    emit filterTextChanged();
    afterFilter();
}

void WorkoutChooserDialogBackend::toggleTag(const QString& tag, bool checked)
{
    if (checked)
        m_chosenTags.insert(tag);
    else
        m_chosenTags.erase(tag);
    // All chosen tags in the tags text, in their order; each one literally, so a tag such
    // as "c++" or "(z2)" matches itself.
    QStringList parts;
    for (const QString& chosen : m_chosenTags)
        parts.append(QRegularExpression::escape(chosen));
    m_proxy->setFilterKeyColumn(util::WorkoutItemModel::TagsColumn);
    // If the set yields a before b, the pattern is "a.*b": the tags text must contain both, with a
    // first. With no tag chosen the pattern is empty and lets the rows through.
    m_proxy->setFilterRegularExpression(
        QRegularExpression(parts.join(QStringLiteral(".*")), QRegularExpression::CaseInsensitiveOption));
    afterFilter();
}

void WorkoutChooserDialogBackend::afterFilter()
{
    // The first row left becomes the choice. When no row is left, the earlier workout stays chosen
    // although the table no longer shows it.
    if (m_proxy->rowCount() > 0)
        setSelectedProxyRow(0);
    emit filterApplied();
}

void WorkoutChooserDialogBackend::sortByColumn(int column)
{
    // The range test relies on the sortable columns being numbered without a gap from the name to
    // the duration.
    if (column < util::WorkoutItemModel::NameColumn || column > util::WorkoutItemModel::DurationColumn)
        return;
    // Choosing the same column again turns the direction round; another column starts ascending.
    if (column == m_sortColumn) {
        m_sortAscending = !m_sortAscending;
    } else {
        m_sortColumn = column;
        m_sortAscending = true;
    }
    m_proxy->sort(m_sortColumn, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortChanged();
    // Sorting moves the chosen workout but does not change the choice, so its new row is sent
    // along, or 0 when it has none.
    emit sortApplied(std::max(selectedProxyRow(), 0));
}

// ---- selection

int WorkoutChooserDialogBackend::selectedProxyRow() const
{
    // Goes from the number to the source row and from there to the shown row. The result is -1
    // when nothing is chosen, when the workout has left the table, or when the filter hides it.
    const int sourceRow = m_source && m_selectedNumber >= 0 ? m_source->rowOfNumber(m_selectedNumber) : -1;
    if (sourceRow < 0)
        return -1;
    const QModelIndex shown = m_proxy->mapFromSource(m_source->index(sourceRow, 0));
    return shown.isValid() ? shown.row() : -1;
}

void WorkoutChooserDialogBackend::setSelectedProxyRow(int row)
{
    if (row < 0 || row >= m_proxy->rowCount() || !m_source)
        return;
    // The view counts rows in its filtered and sorted order, so the row is translated before the
    // source is asked.
    selectSourceRow(m_proxy->mapToSource(m_proxy->index(row, 0)).row());
}

// Needs a source and a valid row, which the callers check. The number, the workout and its graph
// are replaced before selectedChanged goes out, so a listener sees them agree.
void WorkoutChooserDialogBackend::selectSourceRow(int sourceRow)
{
    m_selectedNumber = m_source->numberOfRow(sourceRow);
    m_selectedWorkout = m_source->workoutAt(m_source->index(sourceRow, 0));
    const WorkoutPowerGraph graph = perSecondPowerGraph(m_selectedWorkout, m_ftp);
    m_powerSamples = graph.samples;
    // At least 1 once there are samples, so a workout with 0 watts throughout still has a scale
    // above zero.
    m_maxPowerWatts = graph.samples.isEmpty() ? 0 : std::max(graph.maximumPower, 1);
    emit selectedChanged();
    recalculateRideTime();
}

// The choice is the workout's own number, never the row it stood in: workouts that arrive
// while the ride time is estimated or the rider is asked move the rows under it. A chosen
// workout that left the table stays chosen as the rider saw it.
void WorkoutChooserDialogBackend::reselectChosenWorkout()
{
    const int sourceRow = m_source && m_selectedNumber >= 0 ? m_source->rowOfNumber(m_selectedNumber) : -1;
    if (sourceRow < 0)
        return;
    // Compares contents: a change to some other workout neither redraws the graph nor starts
    // another estimate.
    if (const model::Workout* held = m_source->workoutOfRow(sourceRow); held && *held == m_selectedWorkout)
        return;
    selectSourceRow(sourceRow);
}

// ---- the ride-time check

void WorkoutChooserDialogBackend::recalculateRideTime()
{
    // On a loop the warning is settled before this returns, which rideWorkout relies on.
    if (m_route.isLoop()) {
        m_rideTimeEstimate = loopRideSeconds;
        setDurationWarning(outlasts(m_selectedWorkout.duration(), loopRideSeconds));
        return;
    }
    // The power function may run on another thread and outlast both this selection and this
    // object, so it gets its own copies instead of reading members.
    const model::Workout workout = m_selectedWorkout;
    const Parameters parameters{estimateRiderWeight, estimateBikeWeight, m_route.maxSpeed()};
    const int ftp = m_ftp;
    auto power = [workout, ftp](std::chrono::milliseconds elapsed) { return workout.effortAt(elapsed.count(), ftp); };
    auto* watcher = new QFutureWatcher<std::int64_t>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, workout] {
        watcher->deleteLater();
        // A future can finish without a result, for instance when cancelled, and result() must not
        // be called then. The last estimate and warning stay as they were.
        if (watcher->future().resultCount() == 0) {
            qCWarning(lcGui) << "Workout chooser: the ride-time estimate for" << workout.name() << "gave no result";
            return;
        }
        handleEstimateFinished(workout, watcher->result());
    });
    // Set after connecting, so that a future which finishes at once is still reported.
    watcher->setFuture(m_estimate(m_route, m_course, parameters, std::move(power)));
}

void WorkoutChooserDialogBackend::handleEstimateFinished(const model::Workout& workout, std::int64_t seconds)
{
    // The rider chose another workout meanwhile: this time is not about it.
    if (!(workout == m_selectedWorkout))
        return;
    m_rideTimeEstimate = seconds;
    setDurationWarning(outlasts(m_selectedWorkout.duration(), seconds));
    // rideWorkout left its request waiting for this estimate. The warning has just been brought up
    // to date, so requestAccept decides on this workout's time and not on that of the one before.
    if (m_acceptPending) {
        m_acceptPending = false;
        requestAccept();
    }
}

void WorkoutChooserDialogBackend::setDurationWarning(bool warning)
{
    if (warning == m_durationWarning)
        return;
    m_durationWarning = warning;
    emit durationWarningChanged();
}

QFuture<std::int64_t> WorkoutChooserDialogBackend::estimateOnSharedPool(const RealLifeVideo& route,
                                                                       const model::Course& course,
                                                                       const Parameters& parameters,
                                                                       util::RideEtaEstimator::PowerProfile power)
{
    // The inputs are captured by value because this function returns, and its references may end,
    // before the job runs.
    return QtConcurrent::run(QThreadPool::globalInstance(), [route, course, parameters, power = std::move(power)] {
        return std::int64_t(util::RideEtaEstimator::estimateWithPowerProfile(route, course, parameters, power).count());
    });
}

// ---- accepting

void WorkoutChooserDialogBackend::requestAccept()
{
    // Nothing is accepted yet here. The answer comes back through handleTooLongAnswer, which
    // accepts without looking at the warning again.
    if (m_durationWarning) {
        emit confirmTooLongRequested();
        return;
    }
    // Set before the signal, because shouldClose ends the window's loop and the runner then reads
    // this flag.
    m_accepted = true;
    emit shouldClose();
}

void WorkoutChooserDialogBackend::requestReject()
{
    m_accepted = false;
    emit shouldClose();
}

void WorkoutChooserDialogBackend::handleTooLongAnswer(bool yes)
{
    // After a No the dialog stays open with the workout still selected, and a later estimate must
    // not accept it by itself.
    m_acceptPending = false;
    if (!yes)
        return;
    m_accepted = true;
    emit shouldClose();
}

// Selects the row's workout and accepts it in one go. A key that is malformed, unknown or of a
// workout hidden by the filter changes nothing.
void WorkoutChooserDialogBackend::rideWorkout(const QString& key)
{
    const std::optional<int> number = rowNumberOfKey(key);
    const int row = number && m_source ? m_source->rowOfNumber(*number) : -1;
    if (row < 0)
        return;
    const QModelIndex shown = m_proxy->mapFromSource(m_source->index(row, 0));
    if (!shown.isValid())
        return;
    // Set before the selection starts an estimate, since the estimate's arrival completes the
    // request.
    m_acceptPending = true;
    selectSourceRow(row);
    // A loop's check needs no estimate: its answer is there already.
    if (m_route.isLoop()) {
        // Cleared first: the request is answered right here, and no estimate will come to clear
        // it.
        m_acceptPending = false;
        requestAccept();
    }
}

// ---- the rows of the workouts pane

WorkoutRow WorkoutChooserDialogBackend::workoutRow(int rowNumber, const model::Workout& workout, int ftp,
                                                   const QJsonObject& library, const RowTexts& texts)
{
    WorkoutRow row;
    fillWorkoutRow(row, rowNumber, workout, ftp, library, texts);
    return row;
}

// The workout's own facts are written first and the library's then replace those it has a usable
// value for, so the order matters. With an empty library object the type, summary, TSS and
// intensity keep the values the row came with.
void WorkoutChooserDialogBackend::fillWorkoutRow(WorkoutRow& row, int rowNumber, const model::Workout& workout,
                                                 int ftp, const QJsonObject& library, const RowTexts& texts)
{
    // Room for "c:" and the 11 characters of the longest int. No closing zero is needed, as the
    // length is passed on: 42 gives "c:42", which rowNumberOfKey reads back.
    char key[16] = {'c', ':'};
    const char* keyEnd = std::to_chars(key + 2, key + sizeof key, rowNumber).ptr;
    row.key = QString::fromLatin1(key, keyEnd - key);
    row.source = workout.isLibraryWorkout() ? QStringLiteral("velorinox") : QStringLiteral("mine");
    row.name = workout.name();
    row.author = workout.author();
    row.description = workout.description();
    row.durationSec = workout.duration();
    if (!library.isEmpty()) {
        row.typeName = library.value(QLatin1String("typeName")).toString();
        row.summary = library.value(QLatin1String("summary")).toString();
        if (const auto tss = libraryFigure(library.value(QLatin1String("tssAt100")), LibraryFigure::Tss))
            row.tss = *tss;
        if (const auto intensity =
                libraryFigure(library.value(QLatin1String("intensityFactor")), LibraryFigure::IntensityFactor))
            row.ifText = QString::number(*intensity, 'f', 2);
        const QJsonValue description = library.value(QLatin1String("description"));
        // An empty library text does not wipe out the workout's own description.
        if (description.isString() && !description.toString().isEmpty())
            row.description = description.toString();
        if (const auto duration = libraryFigure(library.value(QLatin1String("durationSec")), LibraryFigure::Seconds)) {
            // A figure that yields no whole number leaves the workout's own duration in place.
            if (const auto whole = util::wholeNumber<std::int64_t>(*duration, 0))
                row.durationSec = *whole;
        }
    }
    // Made after the library's duration was taken, so the text and the number agree.
    row.durationText = texts.durationText(row.durationSec);
    row.tags = texts.tags(workout);
    // Drawn from the workout itself, whatever duration the library states.
    setRowGraph(row, workout, ftp);
}

// Workouts without content are left out, so a position in this list is not a table row. That is
// why the key is made from the workout's number and not from the loop's index.
QVariantList WorkoutChooserDialogBackend::workoutRows(const util::WorkoutItemModel& source, int ftp,
                                                      const util::WorkoutManager* workoutManager)
{
    QVariantList rows;
    const int count = source.rowCount();
    rows.reserve(count);
    const RowTexts texts;
    for (int row = 0; row < count; ++row) {
        const model::Workout* found = source.workoutOfRow(row);
        if (!found || found->isEmpty())
            continue;
        const model::Workout& workout = *found;
        const QJsonObject library = workoutManager ? workoutManager->libraryJsonForWorkout(workout) : QJsonObject();
        // Made in its place in the list, not copied there.
        QVariant value(QMetaType::fromType<WorkoutRow>());
        // data() points at the row held inside the variant. The cast is valid because the variant
        // was created with this very type.
        fillWorkoutRow(*static_cast<WorkoutRow*>(value.data()), source.numberOfRow(row), workout, ftp, library,
                       texts);
        rows.append(std::move(value));
    }
    return rows;
}

// A library that loads adds its workouts one by one, all in one turn of the event loop: the
// rows are made again once for all of them, on the next turn.
void WorkoutChooserDialogBackend::scheduleRowsRebuild()
{
    // 300 insertions in one turn queue a single rebuild: the first sets the flag and the other 299
    // return here.
    if (m_rowsRebuildPending)
        return;
    m_rowsRebuildPending = true;
    // Bound to this object, so a call still queued when the object is destroyed is dropped.
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the rebuild, so a change made by a listener of workoutsChanged can queue
        // another one.
        m_rowsRebuildPending = false;
        rebuildWorkoutRows();
    }, Qt::QueuedConnection);
}

void WorkoutChooserDialogBackend::rebuildWorkoutRows()
{
    m_workoutRows = m_source ? workoutRows(*m_source, m_ftp, m_workoutManager) : QVariantList();
    emit workoutsChanged();
}

QString WorkoutChooserDialogBackend::explanation(const QString& workoutsFolder)
{
    const QUrl website(workoutWebsite());
    // The four texts go in through one arg() call, which replaces the markers in a single pass.
    // Chained calls would take a "%20" from the encoded folder for a marker. Each text is also
    // HTML-escaped, so a folder name with "&" or a quote cannot break the link.
    return QStringLiteral("Add workouts to Velorinox by adding .zwo, .erg or .mrc files in the folder "
                          "<a href=\"%1\">%2</a>.<br>Create or download your own workouts on websites like "
                          "<a href=\"%3\">%4</a>.")
        .arg(QUrl::fromLocalFile(workoutsFolder).toString(QUrl::FullyEncoded).toHtmlEscaped(),
             workoutsFolder.toHtmlEscaped(), website.toString(QUrl::FullyEncoded).toHtmlEscaped(),
             website.host().toHtmlEscaped());
}

// ---- the window

bool runWorkoutChooserDialogQml(const RealLifeVideo& route, const model::Course& course, const QStringList& tags,
                                util::WorkoutItemModel* source, const QString& workoutsFolder, int ftp,
                                QWidget* parent, model::Workout* chosen, util::WorkoutManager* workoutManager,
                                const QUrl& page)
{
    // The backend is created before the window, which is given a pointer to it. If the function
    // returns early, the window is therefore destroyed first as well.
    auto backend = std::make_unique<WorkoutChooserDialogBackend>(route, course, tags, source, workoutsFolder, ftp,
                                                                 workoutManager);
    std::unique_ptr<QQuickView> window =
        makeDialogWindow(QCoreApplication::translate("QObject", "Choose Workout"), minimumWindowSize,
                         QStringLiteral("wcd"), backend.get());
    const std::optional<QRect> stored = storedDialogGeometry(windowGeometryName, minimumWindowSize);
    if (stored)
        window->setGeometry(*stored);
    WorkoutChooserDialogBackend* chooser = backend.get();
    // The question blocks until it is answered, and the answer goes straight back to the backend.
    // No is the default button, so the dialog then stays open.
    QObject::connect(chooser, &WorkoutChooserDialogBackend::confirmTooLongRequested, chooser, [chooser, parent] {
        const QString text = QCoreApplication::translate("QObject",
                                                         "This workout will take longer than it will take to finish the ride.")
            + QStringLiteral("<br> ") + QCoreApplication::translate("QObject", "Are you sure you want to continue?");
        const int answer = MessageDialogs::warning(parent, QCoreApplication::translate("QObject", "Workout too long"),
                                                   text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        chooser->handleTooLongAnswer(answer == QMessageBox::Yes);
    });
    QObject::connect(chooser, &WorkoutChooserDialogBackend::shouldClose, window.get(), &QWindow::close);
    // Without a page there is no choice to make: the result is the same as for a cancelled dialog,
    // and chosen is left untouched.
    if (!loadDialogPageOrWarn(*window, page.isEmpty() ? uiDocument(QStringLiteral("WorkoutChooserDialog.qml")) : page))
        return false;
    // A stored geometry was applied above, so the window only needs showing; otherwise it gets the
    // default size, centred.
    if (stored)
        window->show();
    else
        showWindowCentered(window.get(), parent, defaultWindowWidth, defaultWindowHeight);
    runUntilClosed(*window);
    // Kept whether or not a workout was accepted.
    storeDialogGeometry(windowGeometryName, window->geometry());

    const bool accepted = chooser->isAccepted();
    // Copied while the backend still exists. The caller may pass null when only the answer
    // matters.
    if (accepted && chosen)
        *chosen = chooser->selectedWorkout();
    // The window goes first, because its page is bound to the backend.
    window.reset();
    backend.reset();
    return accepted;
}

} // namespace velorin::dadozarev

#include "moc_workoutchooserdialogbackend.cpp"
