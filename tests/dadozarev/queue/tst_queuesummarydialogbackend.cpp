/*
 * Checks the summary shown when a ride queue ends: first the backend object by itself, then the
 * real window it drives, then the shared helpers that size and place dialogs. The window tests go
 * through runSummary, which queues the rider's actions on a timer and then makes the blocking
 * dialog call, so those actions run while the window is open and must end by closing it. Results
 * come back through a ratings list and a favourite callback that the test owns. Settings are
 * process-wide, so every data row starts with a new temporary environment and metric units.
 */
#include "dadozarev/queue/queuesummarydialogbackend.h"

#include "dadozarev/common/dialogplacement.h"
#include "dadozarev/common/dialogwindow.h"
#include "model/unitconverter.h"
#include "tests/support/logcapture.h"
#include "tests/support/riderscript.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <limits>
#include <optional>

using velorin::dadozarev::QueueSummaryDialogBackend;
using velorin::dadozarev::QueueSummaryRide;

namespace {

using Ratings = QList<QPair<int, int>>;

// The ids differ from the row numbers, so a row passed where an id belongs shows up in the
// results. Only the middle ride starts as a favourite, so its first toggle turns the heart off
// while the others turn it on.
const QList<QueueSummaryRide> threeRides{{1012, QStringLiteral("Col"), false},
                                         {1013, QStringLiteral("Lake"), true},
                                         {1014, QStringLiteral("Pass"), false}};

// Ids count up from 2000 and no ride is a favourite; a count of 0 gives an empty list, the case of
// a queue with nothing to rate.
QList<QueueSummaryRide> ridesOf(int count)
{
    QList<QueueSummaryRide> rides;
    for (int i = 0; i < count; ++i)
        rides.append({2000 + i, QStringLiteral("Ride %1").arg(i), false});
    return rides;
}

// The index must name an existing row, as at() does no recovery. The map is a snapshot: call this
// again after a change to see the new state.
QVariantMap row(const QueueSummaryDialogBackend& backend, int index)
{
    return backend.rides().at(index).toMap();
}

// The summary window while it is open.
QQuickView* openSummary()
{
    // A null result means no such window is open. runSummary reports that as a failure to open,
    // and other tests use it to prove the window has gone.
    return velorin::test::openQuickWindow(QStringLiteral("Queue complete"));
}

// Reaches the live backend through the window's root context, so a test acts on the same object
// the context offers the page. The cast gives null if qsum is absent or is another type.
QueueSummaryDialogBackend* backendOf(QQuickView* view)
{
    return qobject_cast<QueueSummaryDialogBackend*>(
        view->rootContext()->contextProperty(QStringLiteral("qsum")).value<QObject*>());
}

// Runs the window with the rider's doings, done once it is open; they end by closing it.
// False when the window never opened.
bool runSummary(const QList<QueueSummaryRide>& rides, const std::function<void(QQuickView*)>& rider,
                Ratings* ratings, const velorin::dadozarev::QueueFavouriteCallback& favourite = {},
                QWidget* parent = nullptr)
{
    bool opened = false;
    // Queued before the dialog call because that call does not return until the window closes. The
    // lambda then runs from the dialog's own event loop, while the locals it captures by reference
    // are still alive.
    QTimer::singleShot(0, [&] {
        QQuickView* view = openSummary();
        opened = view != nullptr;
        if (view)
            rider(view);
    });
    // The fixed figures are 2 segments with none unsaved, 5000 m, 120 m, 1800 s and 360 of work;
    // windowSize relies on the 1800 s reading as 30:00.
    velorin::dadozarev::runQueueSummaryDialog(2, 0, 5000.0, 120.0, 1800, 360.0, parent, rides, favourite, ratings);
    return opened;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test it
// is named after, and init and cleanup run around each row of that table, not once per function.
class QueueSummaryDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void ratings_data();
    void ratings();
    void favouriteCarriesTheWantedState();
    void windowSize_data();
    void windowSize();
    void ratingsComeBackHoweverTheWindowCloses_data();
    void ratingsComeBackHoweverTheWindowCloses();
    void aPageThatDoesNotLoadShowsNothing();
    void placement_data();
    void placement();
    void showsOnTheParentOrTheLargestWindow();
    void roomOfAWindow_data();
    void roomOfAWindow();
    void aWindowLargerThanItsScreenTakesTheScreensSize();
    void aDialogsPageTakesTheWindowsSize();

private:
    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
};

// The setting is written before the unit system is reset, the same order texts uses for its
// imperial row. Each row thus begins in metric whatever the previous one chose.
void QueueSummaryDialogBackendTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    QSettings().setValue(QStringLiteral("units"), QStringLiteral("Metric"));
    UnitConverter::resetUnitSystem();
}

void QueueSummaryDialogBackendTest::cleanup()
{
    // Without this, the assignment in the next init would construct a new environment while the
    // old one still existed.
    m_environment.reset();
    UnitConverter::resetUnitSystem();
}

void QueueSummaryDialogBackendTest::texts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<double>("work");
    QTest::addColumn<QStringList>("texts");   // distance, elevation, duration, calories, power
    QTest::addColumn<bool>("hasPower");
    // 3725 s is 1 h, 2 min and 5 s. Work counts as kilojoules for power, 745000 / 3725 = 200 W,
    // and is shown one to one as kilocalories. The distance text keeps its leading padding space.
    QTest::newRow("an hour and more") << false << qint64(3725) << 745.0
                                      << QStringList{" 5.00 km", "120 m", "1:02:05", "745 kcal", "200 W"} << true;
    QTest::newRow("under an hour") << false << qint64(605) << 121.0
                                   << QStringList{" 5.00 km", "120 m", "10:05", "121 kcal", "200 W"} << true;
    // With no time there is nothing to divide by, so power reads 0 W and hasPower is false. Work
    // of 0.5 rounds up to 1 kcal, where rounding halves to even would give 0.
    QTest::newRow("no time") << false << qint64(0) << 0.5
                             << QStringList{" 5.00 km", "120 m", "0:00", "1 kcal", "0 W"} << false;
    // A negative duration is treated like none: it reads 0:00 and yields no power rather than a
    // negative figure.
    QTest::newRow("halves away from zero") << false << qint64(-5) << 1.5
                                           << QStringList{" 5.00 km", "120 m", "0:00", "2 kcal", "0 W"} << false;
    // 5000 m is 3.107 miles and 120 m is 393.7 feet, hence 3.11 and 394. Calories and watts do not
    // change with the units.
    QTest::newRow("imperial") << true << qint64(60) << 6.0
                              << QStringList{" 3.11 mi", "394 ft", "1:00", "6 kcal", "100 W"} << true;
}

void QueueSummaryDialogBackendTest::texts()
{
    QFETCH(bool, imperial);
    QFETCH(qint64, seconds);
    QFETCH(double, work);
    QFETCH(QStringList, texts);
    QFETCH(bool, hasPower);
    QSettings().setValue(QStringLiteral("units"), imperial ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
    UnitConverter::resetUnitSystem();
    const QueueSummaryDialogBackend backend(3, 1, 5000.0, 120.0, seconds, work, threeRides, {});
    QCOMPARE(backend.segments(), 3);
    QCOMPARE(backend.unsavedSegments(), 1);
    // The extra parentheses are required: the preprocessor does not treat braces as grouping, so
    // the commas in the list would otherwise split the macro's arguments.
    QCOMPARE((QStringList{backend.distanceText(), backend.elevationText(), backend.durationText(),
                          backend.caloriesText(), backend.avgPowerText()}),
             texts);
    QCOMPARE(backend.hasPower(), hasPower);
    // The whole map is compared, so a missing, renamed or additional key fails too. A rating of 0
    // means the ride is not rated.
    QCOMPARE(row(backend, 1),
             (QVariantMap{{"rideId", 1013}, {"name", "Lake"}, {"favorite", true}, {"rating", 0}}));
}

void QueueSummaryDialogBackendTest::ratings_data()
{
    QTest::addColumn<QList<int>>("clicks");   // stars clicked on the first row, in order
    QTest::addColumn<int>("rating");
    QTest::newRow("three") << QList<int>{3} << 3;
    // The second click equals the rating already held, so it clears it: 3, then 0. A different
    // star, as in the next row, simply replaces it.
    QTest::newRow("same star twice clears") << QList<int>{3, 3} << 0;
    QTest::newRow("another star replaces") << QList<int>{3, 4} << 4;
    // Values above the top star are held at 5, while zero and negative values both clear, as the
    // rows below show.
    QTest::newRow("above five") << QList<int>{7} << 5;
    QTest::newRow("zero clears") << QList<int>{2, 0} << 0;
    QTest::newRow("negative clears") << QList<int>{2, -2} << 0;
}

void QueueSummaryDialogBackendTest::ratings()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, rating);
    QueueSummaryDialogBackend backend(2, 0, 0.0, 0.0, 0, 0.0, threeRides, {});
    QSignalSpy changed(&backend, &QueueSummaryDialogBackend::ridesChanged);
    for (int stars : clicks)
        backend.setRating(0, stars);
    // Every click signals a change, clearing ones included: clicks 3, 3 give two signals although
    // the row ends where it began.
    QCOMPARE(changed.size(), clicks.size());
    QCOMPARE(row(backend, 0).value("rating").toInt(), rating);
    // Only rated rides are reported, as pairs of ride id and stars: a 4 on row 0 comes out as 1012
    // and 4, a cleared row not at all.
    QCOMPARE(backend.ratings(), (rating > 0 ? Ratings{{1012, rating}} : Ratings()));
    // Rows that are not there.
    changed.clear();
    // With three rides the valid rows are 0 to 2, so -1 and 3 are the nearest misses on either
    // side. Both setters must ignore them without a signal.
    backend.setRating(-1, 3);
    backend.setRating(3, 3);
    backend.toggleFavorite(-1);
    backend.toggleFavorite(3);
    QVERIFY(changed.isEmpty());
}

void QueueSummaryDialogBackendTest::favouriteCarriesTheWantedState()
{
    // Declared before the backend, whose callback refers to it, so that it outlives the backend.
    QList<QPair<int, bool>> wanted;
    QueueSummaryDialogBackend backend(2, 0, 0.0, 0.0, 0, 0.0, threeRides,
                                      [&wanted](int rideId, bool on) { wanted.append({rideId, on}); });
    QSignalSpy changed(&backend, &QueueSummaryDialogBackend::ridesChanged);
    backend.toggleFavorite(1);
    QCOMPARE(row(backend, 1).value("favorite").toBool(), false);
    backend.toggleFavorite(1);
    backend.toggleFavorite(0);
    // The callback receives the state after the flip. Row 1 starts on, so two toggles report false
    // then true; row 0 starts off and reports true.
    QCOMPARE(wanted, (QList<QPair<int, bool>>{{1013, false}, {1013, true}, {1012, true}}));
    QCOMPARE(row(backend, 1).value("favorite").toBool(), true);
    QCOMPARE(changed.size(), 3);
    // Without a callback the heart still flips.
    QueueSummaryDialogBackend alone(2, 0, 0.0, 0.0, 0, 0.0, threeRides, {});
    alone.toggleFavorite(2);
    QCOMPARE(row(alone, 2).value("favorite").toBool(), true);
}

void QueueSummaryDialogBackendTest::windowSize_data()
{
    QTest::addColumn<int>("rides");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("minimumHeight");
    // One ride adds 84 to the bare 340, and each further ride adds 40: four rides give 424 + 3 *
    // 40 = 544. Growth stops at 624, reached with six rides. The minimum follows the height but
    // stops at 520, so a longer list can be shrunk below its opening height.
    QTest::newRow("none") << 0 << 340 << 340;
    QTest::newRow("one") << 1 << 424 << 424;
    QTest::newRow("four") << 4 << 544 << 520;
    QTest::newRow("six") << 6 << 624 << 520;
    QTest::newRow("eight") << 8 << 624 << 520;
}

void QueueSummaryDialogBackendTest::windowSize()
{
    QFETCH(int, rides);
    QFETCH(int, height);
    QFETCH(int, minimumHeight);
    QCOMPARE(velorin::dadozarev::queueSummaryWindowHeight(rides), height);
    QCOMPARE(velorin::dadozarev::queueSummaryMinimumSize(rides), QSize(440, minimumHeight));
    QSize shown;
    QSize minimum;
    QString duration;
    Qt::WindowModality modality = Qt::NonModal;
    // Starts with a made-up entry so the final check proves that the dialog replaces the list even
    // when nothing was rated.
    Ratings ratings{{1, 1}};
    // The values are copied into locals while the window is open, since the checks run only after
    // the dialog call has returned.
    QVERIFY(runSummary(ridesOf(rides), [&](QQuickView* view) {
        shown = view->size();
        minimum = view->minimumSize();
        modality = view->modality();
        // The items are found by object name. If either is missing the text stays empty, and the
        // duration check fails instead of a null pointer being read.
        const auto* time = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("timeTile"));
        const auto* value = time ? time->findChild<QQuickItem*>(QStringLiteral("tileValue")) : nullptr;
        duration = value ? value->property("text").toString() : QString();
        backendOf(view)->requestClose();
    }, &ratings));
    QCOMPARE(shown, QSize(480, height));
    QCOMPARE(minimum, QSize(440, minimumHeight));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(duration, QStringLiteral("30:00"));
    QCOMPARE(ratings, Ratings());
    QVERIFY(!openSummary());
}

void QueueSummaryDialogBackendTest::ratingsComeBackHoweverTheWindowCloses_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Done") << false;
    QTest::newRow("title bar") << true;
}

void QueueSummaryDialogBackendTest::ratingsComeBackHoweverTheWindowCloses()
{
    QFETCH(bool, titleBar);
    Ratings ratings;
    QList<QPair<int, bool>> wanted;
    QVERIFY(runSummary(threeRides, [&](QQuickView* view) {
        QueueSummaryDialogBackend* backend = backendOf(view);
        // Rows are rated out of order, and row 1 twice with 5, which clears it. The result must
        // therefore list 1012 before 1014, in row order, without 1013.
        backend->setRating(2, 4);
        backend->setRating(0, 2);
        backend->setRating(1, 5);
        backend->setRating(1, 5);
        backend->toggleFavorite(1);
        // Both ways out must deliver the same ratings: closing the window itself, as a title bar
        // does, and the backend's own close request.
        if (titleBar)
            view->close();
        else
            backend->requestClose();
    }, &ratings, [&wanted](int rideId, bool on) { wanted.append({rideId, on}); }));
    QCOMPARE(ratings, (Ratings{{1012, 2}, {1014, 4}}));
    QCOMPARE(wanted, (QList<QPair<int, bool>>{{1013, false}}));
    // Nobody asked for the ratings: the window runs all the same.
    QVERIFY(runSummary(threeRides, [](QQuickView* view) { view->close(); }, nullptr));
}

void QueueSummaryDialogBackendTest::aPageThatDoesNotLoadShowsNothing()
{
    velorin::test::LogCapture logs;
    // Prefilled for the same reason as in windowSize: a failed load must still empty the caller's
    // list, not leave old ratings in it.
    Ratings ratings{{1012, 3}};
    int windowsBefore = int(QGuiApplication::topLevelWindows().size());
    // This overload takes the page's address. No timer is queued to close a window here, so the
    // call has to return by itself once loading fails.
    velorin::dadozarev::runQueueSummaryDialog(QUrl(QStringLiteral("qrc:/nowhere/QueueSummaryDialog.qml")), 2, 0, 0.0,
                                              0.0, 60, 1.0, nullptr, threeRides, {}, &ratings);
    QCOMPARE(ratings, Ratings());
    QVERIFY(!openSummary());
    // Not an exact match, because a window left from an earlier test may be destroyed in the
    // meantime and lower the count.
    QVERIFY(int(QGuiApplication::topLevelWindows().size()) <= windowsBefore);
    QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
                          QStringLiteral("The queue summary page did not load -- no summary shown")));
}

void QueueSummaryDialogBackendTest::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("hasScreen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    // The centre of a QRect is rounded down: for 0 to 1919 it is 959, and 959 - 480 / 2 = 719, not
    // 720. Likewise 519 - 212 = 307 vertically.
    QTest::newRow("centred") << QRect(0, 0, 1920, 1040) << true << QSize(480, 424) << QRect(719, 307, 480, 424);
    QTest::newRow("odd halves") << QRect(100, 50, 1001, 801) << true << QSize(481, 401) << QRect(360, 250, 481, 401);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 984) << true << QSize(480, 340)
                                   << QRect(2319, 321, 480, 340);
    // Centring would give x = 399 - 520 = -121, left of the area. The position is held at the
    // area's top-left corner so the title end of the window stays reachable; the size is not
    // reduced here.
    QTest::newRow("oversized keeps its top-left corner")
        << QRect(0, 30, 800, 570) << true << QSize(1040, 820) << QRect(0, 30, 1040, 820);
    QTest::newRow("taller than the screen") << QRect(0, 0, 1920, 500) << true << QSize(480, 624)
                                            << QRect(719, 0, 480, 624);
    // Without a screen the centre is taken as (959, 539), that of a 1920 by 1080 area, and the
    // position is not held back: 959 - 1000 = -41. The next row shows an empty screen area using
    // the same centre.
    QTest::newRow("no screen") << QRect() << false << QSize(2000, 1200) << QRect(-41, -61, 2000, 1200);
    QTest::newRow("screen without an area") << QRect() << true << QSize(480, 340) << QRect(719, 369, 480, 340);
}

void QueueSummaryDialogBackendTest::placement()
{
    QFETCH(QRect, available);
    QFETCH(bool, hasScreen);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    QCOMPARE(velorin::dadozarev::centredWindowGeometry(available, hasScreen, size), placed);
}

void QueueSummaryDialogBackendTest::showsOnTheParentOrTheLargestWindow()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    const QRect area = primary->availableGeometry();

    // A shown parent becomes the window's transient parent; the dialog, and its least size,
    // grow no larger than the parent.
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    // The checks below read the parent's window handle and screen, so the parent has to be really
    // shown first.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWindow dialog;
    // The minimum is wider than the 300 wide parent. It has to shrink to 300 along with the
    // dialog, while its height of 150 already fits and stays.
    dialog.setMinimumSize(QSize(320, 150));
    velorin::dadozarev::showWindowCentered(&dialog, &parent, 400, 300);
    QCOMPARE(dialog.transientParent(), parent.windowHandle());
    QCOMPARE(dialog.screen(), parent.windowHandle()->screen());
    QCOMPARE(dialog.size(), QSize(300, 200));
    QCOMPARE(dialog.minimumSize(), QSize(300, 150));
    // The dialog is centred in the screen's available area, not over the parent.
    QCOMPARE(dialog.position(),
             velorin::dadozarev::centredWindowGeometry(area, true, QSize(300, 200)).topLeft());
    QVERIFY(dialog.isVisible());
    dialog.close();
    QWindow small;
    // A request that fits inside the parent is kept as it is; the parent only sets an upper limit.
    velorin::dadozarev::showWindowCentered(&small, &parent, 200, 100);
    QCOMPARE(small.size(), QSize(200, 100));
    small.close();

    // A hidden parent is no parent: the screen comes from another window.
    QWidget hidden;
    QWindow other;
    velorin::dadozarev::showWindowCentered(&other, &hidden, 200, 100);
    QCOMPARE(other.transientParent(), static_cast<QWindow*>(nullptr));
    QCOMPARE(other.screen(), parent.windowHandle()->screen());
    other.close();
    // Closed before the next case, which needs no other window to be on show.
    parent.close();

    // No parent and nothing else shown: its own screen, no transient parent, at most the
    // screen's size.
    QWindow lone;
    // Asks for 240 more than the screen's width, so only the width is cut back; the height of 520
    // is kept.
    velorin::dadozarev::showWindowCentered(&lone, nullptr, area.width() + 240, 520);
    QCOMPARE(lone.transientParent(), static_cast<QWindow*>(nullptr));
    QCOMPARE(lone.screen(), primary);
    QCOMPARE(lone.size(), QSize(area.width(), 520));
    QVERIFY(lone.isVisible());
    lone.close();
    // No check follows: a null window has to be ignored, and the test passes by getting past this
    // call.
    velorin::dadozarev::showWindowCentered(nullptr, nullptr, 10, 10);
}

void QueueSummaryDialogBackendTest::roomOfAWindow_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("owner");
    QTest::addColumn<QSize>("room");
    QTest::newRow("the screen") << QRect(0, 0, 1280, 690) << QSize() << QSize(1280, 690);
    QTest::newRow("a smaller program window") << QRect(0, 0, 1600, 960) << QSize(1280, 800) << QSize(1280, 800);
    // Each dimension takes the smaller limit on its own: width 1280 from the program window,
    // height 738 from the screen.
    QTest::newRow("a program window past the screen") << QRect(0, 30, 1366, 738) << QSize(1280, 800)
                                                      << QSize(1280, 738);
    // With neither screen nor program window there is no limit, expressed as the largest int so
    // that taking a minimum with it changes nothing.
    const int unbounded = std::numeric_limits<int>::max();
    QTest::newRow("no screen") << QRect() << QSize() << QSize(unbounded, unbounded);
    QTest::newRow("no screen, a program window") << QRect() << QSize(1024, 700) << QSize(1024, 700);
}

void QueueSummaryDialogBackendTest::roomOfAWindow()
{
    QFETCH(QRect, available);
    QFETCH(QSize, owner);
    QFETCH(QSize, room);
    // A default QSize is -1 by -1 and so not valid; the table uses it to say there is no program
    // window, which becomes an empty optional here.
    QCOMPARE(velorin::dadozarev::roomFor(available, owner.isValid() ? std::optional<QSize>(owner) : std::nullopt), room);
}

// The program's window on a screen smaller than its own size and least size: it takes the
// screen's area and moves onto it; one that fits stays as it is.
void QueueSummaryDialogBackendTest::aWindowLargerThanItsScreenTakesTheScreensSize()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    const QRect area = primary->availableGeometry();
    QWindow program;
    // The minimum is oversized as well as the window. On an area of 1000 by 700 it is 1100 by 800
    // and the window 1400 by 900, and both must come down to 1000 by 700.
    program.setMinimumSize(area.size() + QSize(100, 100));
    program.setGeometry(QRect(area.topLeft() + QPoint(50, 50), area.size() + QSize(400, 200)));
    velorin::dadozarev::keepWithinScreen(program);
    QCOMPARE(program.minimumSize(), area.size());
    QCOMPARE(program.geometry(), area);

    QWindow fitting;
    // Half the area, set slightly in from the corner, lies wholly inside it, so neither position
    // nor size may change.
    const QRect inside(area.topLeft() + QPoint(10, 20), area.size() / 2);
    fitting.setGeometry(inside);
    velorin::dadozarev::keepWithinScreen(fitting);
    QCOMPARE(fitting.geometry(), inside);
}

// A page written for a larger window than the screen gives: it takes the window's size, so its
// buttons at the bottom stay on screen.
void QueueSummaryDialogBackendTest::aDialogsPageTakesTheWindowsSize()
{
    QQuickView view;
    // This mode makes the root item follow the view; the other mode would let the page's own 1180
    // by 860 size the view.
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent page(view.engine());
    page.setData("import QtQuick\nRectangle { width: 1180; height: 860 }", QUrl());
    view.setContent(QUrl(), &page, page.create());
    QVERIFY(view.rootObject());
    // Before it shows: some window systems never tell the view of the size it was given.
    velorin::dadozarev::placeDialogWindow(view, QRect(40, 30, 600, 500));
    // Checked before the view is shown, so the page's size cannot depend on a resize event
    // arriving from the window system.
    QCOMPARE(view.rootObject()->size(), QSizeF(600, 500));
    velorin::dadozarev::showWindowCentered(&view, nullptr, 500, 400);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.size(), QSize(500, 400));
    QCOMPARE(view.rootObject()->size(), QSizeF(500, 400));
    view.close();
}

// Some tests build QWidgets, which need a QApplication rather than a QGuiApplication; QTEST_MAIN
// creates one when Qt Widgets is in use.
QTEST_MAIN(QueueSummaryDialogBackendTest)
#include "tst_queuesummarydialogbackend.moc"
