/*
 * Drives the end-of-ride window through whole rides with a scripted rider, and checks its
 * placement helpers on plain rectangles. A window test first queues script steps, and a
 * message-box responder where a box is expected, then calls run(), which returns only when the
 * dialog is finished; the steps play from the event loop meanwhile. What they record in locals is
 * compared after run() returns. The stored geometry is shared through QSettings, and each run gets
 * its inputs and clock from the rig that init() builds afresh.
 */
#include "dadozarev/endofride/endrundialogbackend.h"

#include "core/messagedialogs.h"
#include "dadozarev/common/dialogplacement.h"
#include "dadozarev/endofride/saveridedialogbackend.h"
#include "tests/dadozarev/endofride/endofriderig.h"
#include "tests/support/riderscript.h"

#include <QApplication>
#include <QQuickItem>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

using velorin::dadozarev::EndRunDialogBackend;
using velorin::dadozarev::SaveRideDialogBackend;
using velorin::test::contextObject;
using velorin::test::EndOfRideRig;
using velorin::test::LogCapture;
using velorin::test::openQuickWindow;
using velorin::test::rideOn;
using velorin::test::RiderScript;
using Result = EndRunDialogBackend::Result;

namespace {

// The titles are how script steps find a window, so they must match the dialogs' own titles
// exactly. The fallback message box carries this one too.
const QString endTitle = QStringLiteral("End Ride?");
const QString saveTitle = QStringLiteral("Saving Activity");
// Log category the dialog writes to; the log counts below filter on it.
const QString gui = QStringLiteral("velorinox.gui");

using Areas = QList<QRect>;

// Read at each call, since the primary screen exists only once the application object does.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Closes the window as its frame's close button does.
void closeByFrame(QQuickView* view)
{
    // Queued, so the script step that asks for it returns before the window begins to close.
    QMetaObject::invokeMethod(view, &QWindow::close, Qt::QueuedConnection);
}

// The page reaches its backend through the context property "ert"; the tests use the same object
// to act as the page's buttons would.
EndRunDialogBackend* endBackend(QQuickView* view)
{
    return contextObject<EndRunDialogBackend>(view, "ert");
}

} // namespace

// Qt Test runs each _data slot once to fill its table, then the slot of the same name once per
// row, with init() and cleanup() around every row.
class EndRunDialogWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fitRectToScreens_data();
    void fitRectToScreens();
    void defaultSizeFollowsThePrimaryScreen_data();
    void defaultSizeFollowsThePrimaryScreen();
    void rememberedGeometryMustFitAScreen_data();
    void rememberedGeometryMustFitAScreen();

    void aFrameCloseRidesOn_data();
    void aFrameCloseRidesOn();
    void discardAsksFirst_data();
    void discardAsksFirst();
    void savingGoesThroughTheSaveWindow();
    void rememberedGeometryOpensTheWindow_data();
    void rememberedGeometryOpensTheWindow();
    void aNewWindowKeepsToItsPagesHeight();
    void withoutItsPageTheRiderIsAskedInABox();
    void itsActivationIsLogged();

private:
    // Runs the window over the rig's local ride, while the test's rider script plays; the result.
    Result run(int phase = 1, const std::function<void()>& onSaveCommitted = {},
               int workoutSeconds = 0,
               const velorin::dadozarev::EndRunDialogPages& pages = velorin::test::standInEndOfRidePages(),
               const RealLifeVideo& route = EndOfRideRig::localRoute());

    // Declared before m_inputs, so that even plain destruction drops the inputs before the rig
    // they were made from.
    std::unique_ptr<EndOfRideRig> m_rig;
    // Empty until run() fills it, and replaced by each further run in the same test.
    std::optional<velorin::ride::EndRunDialog::Inputs> m_inputs;
};

void EndRunDialogWindowTest::init()
{
    m_rig = std::make_unique<EndOfRideRig>();
}

// Runs after a failed test as well, since a failing QCOMPARE or QVERIFY merely returns from the
// test function.
void EndRunDialogWindowTest::cleanup()
{
    // Responders capture locals of the test by reference, so none may stay installed once that
    // test has returned.
    MessageDialogs::setResponder({});
    // Inputs before rig, as they were made from it.
    m_inputs.reset();
    m_rig.reset();
}

// Blocks until the ride's end is decided, so scripts and responders must be in place before the
// call. The inputs live in a member and thus outlast the call.
Result EndRunDialogWindowTest::run(int phase, const std::function<void()>& onSaveCommitted,
                                   int workoutSeconds, const velorin::dadozarev::EndRunDialogPages& pages,
                                   const RealLifeVideo& route)
{
    m_inputs = m_rig->inputs(route, rideOn(EndOfRideRig::course(), 600, 30), phase);
    // Ridden as a session of the rider's plan.
    m_inputs->rideStartModel.setTrainingSessionId(812);
    // The rig's clock is handed over so that a script step can advance the dialog's time itself
    // instead of waiting for it.
    const Result result = velorin::dadozarev::runEndRunDialogQml(*m_inputs, m_rig->store->database.get(), nullptr,
                                                                 onSaveCommitted, workoutSeconds, m_rig->clock, pages);
    return result;
}

// Expected placement: pick the screen with the largest overlap, or the primary if there is none,
// shrink the rectangle to that screen, then move it inside, keeping its top at least 32 below the
// screen's top.
void EndRunDialogWindowTest::fitRectToScreens_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<Areas>("areas");
    QTest::addColumn<int>("primary");
    QTest::addColumn<QRect>("fitted");
    // An available area, 1040 high; less the top band of 32 it leaves 1008 for a window.
    const QRect screen(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 1024);
    QTest::newRow("inside stays") << QRect(100, 100, 800, 600) << Areas{screen} << 0 << QRect(100, 100, 800, 600);
    // Only the position changes: the right edge may reach 1920, so x becomes 1920 - 800 = 1120.
    QTest::newRow("half off the right edge moves in")
        << QRect(1500, 200, 800, 600) << Areas{screen} << 0 << QRect(1120, 200, 800, 600);
    // Both axes are corrected independently: x rises from -300 to 0, and y drops to 1040 - 600 =
    // 440.
    QTest::newRow("off the left and bottom")
        << QRect(-300, 700, 800, 600) << Areas{screen} << 0 << QRect(0, 440, 800, 600);
    // The width is cut to 1920 and the height to 1040 - 32 = 1008, so that the rectangle still
    // starts below the top band.
    QTest::newRow("larger than the screen shrinks")
        << QRect(-50, 10, 2500, 1500) << Areas{screen} << 0 << QRect(0, 32, 1920, 1008);
    QTest::newRow("inside the top band moves down")
        << QRect(100, 10, 800, 600) << Areas{screen} << 0 << QRect(100, 32, 800, 600);
    QTest::newRow("top band of the second screen")
        << QRect(2000, 5, 800, 600) << Areas{screen, right} << 0 << QRect(2000, 32, 800, 600);
    // From x 1700, 220 columns lie on the first screen and 580 on the second, so the second wins
    // and x moves up to its left edge, 1920.
    QTest::newRow("the screen it overlaps most")
        << QRect(1700, 100, 800, 600) << Areas{screen, right} << 0 << QRect(1920, 100, 800, 600);
    // 400 columns lie on each screen. The first in the list wins although the primary index is 1,
    // so the primary counts only when nothing overlaps.
    QTest::newRow("a tie goes to the first")
        << QRect(1520, 100, 800, 600) << Areas{screen, right} << 1 << QRect(1120, 100, 800, 600);
    // Pulled to the primary's nearest corner: x = 1920 + 1280 - 800 = 2400 and y = 1024 - 600 =
    // 424.
    QTest::newRow("off every screen: the primary")
        << QRect(5000, 3000, 800, 600) << Areas{screen, right} << 1 << QRect(2400, 424, 800, 600);
    // With an index of -1 there is no screen to fall back on, and the rectangle comes back
    // untouched.
    QTest::newRow("off every screen, no primary") << QRect(5000, 3000, 800, 600) << Areas{screen} << -1
                                                  << QRect(5000, 3000, 800, 600);
    QTest::newRow("no screens") << QRect(5000, 3000, 800, 600) << Areas{} << -1 << QRect(5000, 3000, 800, 600);
}

void EndRunDialogWindowTest::fitRectToScreens()
{
    QFETCH(QRect, rect);
    QFETCH(Areas, areas);
    QFETCH(int, primary);
    QTEST(velorin::dadozarev::fitRectToScreens(rect, areas, primary), "fitted");
}

// The default is 94% of the screen on each axis, capped at 1180 x 860.
void EndRunDialogWindowTest::defaultSizeFollowsThePrimaryScreen_data()
{
    QTest::addColumn<std::optional<QRect>>("primary");
    QTest::addColumn<QSize>("size");
    QTest::newRow("small screen") << std::optional<QRect>(QRect(0, 0, 1000, 700)) << QSize(940, 658);
    QTest::newRow("large screen") << std::optional<QRect>(QRect(0, 0, 2560, 1440)) << QSize(1180, 860);
    // Fractions are dropped, not rounded: 94% of 1001 is 940.94 and of 701 is 658.94, giving 940 x
    // 658.
    QTest::newRow("whole numbers") << std::optional<QRect>(QRect(0, 0, 1001, 701)) << QSize(940, 658);
    // Without a screen the caps themselves are the size.
    QTest::newRow("no screen") << std::optional<QRect>() << QSize(1180, 860);
}

void EndRunDialogWindowTest::defaultSizeFollowsThePrimaryScreen()
{
    QFETCH(std::optional<QRect>, primary);
    QTEST(velorin::dadozarev::endRunDialogDefaultSize(primary), "size");
}

// A stored rectangle is used if it has at least the minimum size, 560 x 520, and shows at least
// 120 x 60 of itself on a screen. The rows stand on both sides of each limit.
void EndRunDialogWindowTest::rememberedGeometryMustFitAScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("usable");
    QTest::newRow("on the screen") << QRect(100, 100, 800, 600) << true;
    QTest::newRow("the least size") << QRect(100, 100, 560, 520) << true;
    QTest::newRow("559 wide") << QRect(100, 100, 559, 800) << false;
    QTest::newRow("519 high") << QRect(100, 100, 800, 519) << false;
    QTest::newRow("invalid") << QRect() << false;
    // The visible part is 1920 - 1800 = 120 wide and 1040 - 980 = 60 high, exactly enough; the
    // next two rows each lose one pixel on one axis.
    QTest::newRow("120 x 60 on the screen") << QRect(1800, 980, 800, 600) << true;
    QTest::newRow("119 wide on the screen") << QRect(1801, 980, 800, 600) << false;
    QTest::newRow("59 high on the screen") << QRect(1800, 981, 800, 600) << false;
    QTest::newRow("off the screen") << QRect(3000, 100, 800, 600) << false;
}

void EndRunDialogWindowTest::rememberedGeometryMustFitAScreen()
{
    QFETCH(QRect, stored);
    // The helper returns an empty optional for an unusable rectangle, so only the presence of a
    // value is compared.
    QTEST(velorin::dadozarev::usableStoredGeometry(QVariant(stored), velorin::dadozarev::endRunDialogMinimumSize(),
                                                    {QRect(0, 0, 1920, 1040)})
              .has_value(),
          "usable");
}

// Closing by the frame must ride on in each phase, even where the page itself has no such choice.
void EndRunDialogWindowTest::aFrameCloseRidesOn_data()
{
    QTest::addColumn<int>("phase");
    QTest::newRow("before the ride") << 0;
    QTest::newRow("riding") << 1;
    QTest::newRow("after the ride, where the page offers no cancel") << 2;
}

void EndRunDialogWindowTest::aFrameCloseRidesOn()
{
    QFETCH(int, phase);
    QRect closedAt;
    RiderScript script;
    // A failing check in here returns from this lambda only, not from the test, and then the
    // window is not closed by this step.
    script.atWindow(endTitle, [&](QQuickView* view) {
        QCOMPARE(view->rootObject()->objectName(), QStringLiteral("endRunStandIn"));
        QCOMPARE(view->minimumSize(), QSize(560, 520));
        QVERIFY(view->modality() == Qt::ApplicationModal);
        // 600 x 540 is above the minimum size, and 40 from the top clears the 32 band, so the
        // place would be usable again as it stands.
        view->setGeometry(QRect(available().topLeft() + QPoint(20, 40), QSize(600, 540)));
        // Read back rather than assumed, because the window system may adjust the requested
        // geometry.
        closedAt = view->geometry();
        closeByFrame(view);
    });
    QCOMPARE(run(phase), Result::CONTINUE);
    QVERIFY(!script.timedOut());
    QVERIFY(script.isDone());
    QVERIFY(!openQuickWindow(endTitle));
    // Kept for the next ride, wherever the rider left it.
    QCOMPARE(QSettings().value(QStringLiteral("geometry/EndRunDialogV2")).toRect(), closedAt);
}

// An empty answer stands for a box closed without choosing a button, which must count as a
// refusal.
void EndRunDialogWindowTest::discardAsksFirst_data()
{
    QTest::addColumn<std::optional<int>>("answer");
    QTest::addColumn<bool>("discarded");
    QTest::newRow("confirmed") << std::optional<int>(QMessageBox::Discard) << true;
    QTest::newRow("refused") << std::optional<int>(QMessageBox::Cancel) << false;
    QTest::newRow("dismissed") << std::optional<int>() << false;
}

void EndRunDialogWindowTest::discardAsksFirst()
{
    QFETCH(std::optional<int>, answer);
    QFETCH(bool, discarded);
    QList<MessageDialogs::OpenBox> boxes;
    // Answers in place of a real message box and keeps a copy of each box for the checks after the
    // run.
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) {
        boxes.append(box);
        return answer;
    });
    bool openAfterTheBox = false;
    int ticksSinceTheBox = 0;
    RiderScript script;
    script.atWindow(endTitle, [](QQuickView* view) {
        // Queued so that the step ends before the question comes up; the next step then waits for
        // the box from the event loop.
        QMetaObject::invokeMethod(endBackend(view), "requestDiscard", Qt::QueuedConnection);
    });
    // A step that returns false is tried again on a later tick; true ends it.
    script.then([&]() {
        // The box's own loop may take one more turn after the answer.
        if (boxes.isEmpty() || ++ticksSinceTheBox < 3)
            return false;
        // A refusal leaves the window to the rider, who rides on.
        QQuickView* view = openQuickWindow(endTitle);
        // After a confirmed discard there is no window left here, and nothing to close; after a
        // refusal the step has to close it or run() would not return.
        openAfterTheBox = view != nullptr;
        if (view)
            closeByFrame(view);
        return true;
    });
    QCOMPARE(run(), discarded ? Result::DISCARD : Result::CONTINUE);
    QVERIFY(!script.timedOut());
    QCOMPARE(openAfterTheBox, !discarded);
    // One question per request, whatever the answer.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, velorin::ui::Icon::Warning);
    QCOMPARE(boxes.first().title, QStringLiteral("Really discard?"));
    QCOMPARE(boxes.first().text, QStringLiteral("Do you really want to discard this ride?"));
    // Each button becomes its text, with a star on the default, so one comparison covers wording,
    // order and the default being the harmless Cancel.
    QStringList buttons;
    for (const QVariant& button : boxes.first().buttons) {
        const QVariantMap map = button.toMap();
        buttons.append(map.value(QStringLiteral("text")).toString()
                       + (map.value(QStringLiteral("isDefault")).toBool() ? QStringLiteral("*") : QString()));
    }
    QCOMPARE(buttons, (QStringList{QStringLiteral("Discard"), QStringLiteral("Cancel*")}));
    // A discarded local ride is stored nowhere.
    QCOMPARE(m_rig->savedRides(EndOfRideRig::localRoute()), 0);
}

// The journal fixes the order of a save: the commit callback runs while the end window is still
// shown, then that window is hidden, the save window does its work, and only after it closes does
// run() return.
void EndRunDialogWindowTest::savingGoesThroughTheSaveWindow()
{
    m_rig->makerAccepts();
    QStringList journal;
    RiderScript script;
    script.atWindow(endTitle, [&](QQuickView* view) {
        EndRunDialogBackend* ert = endBackend(view);
        // Set before the save is requested, so that the stored record carries it.
        ert->setRating(4);
        QMetaObject::invokeMethod(ert, "requestSave", Qt::QueuedConnection);
    });
    script.atWindow(saveTitle, [&](QQuickView* view) {
        journal.append(QStringLiteral("save window, end window %1")
                           .arg(openQuickWindow(endTitle) ? QStringLiteral("shown") : QStringLiteral("hidden")));
        QCOMPARE(view->rootObject()->objectName(), QStringLiteral("saveRideStandIn"));
    });
    script.then([&]() {
        QQuickView* view = openQuickWindow(saveTitle);
        auto* srd = contextObject<SaveRideDialogBackend>(view, "srd");
        // Polls until the backend reports success; a save that ends with another message would
        // never complete this step.
        if (!srd || srd->message() != QStringLiteral("Ride has been saved successfully"))
            return false;
        journal.append(QStringLiteral("saved"));
        // It closes by itself a second later.
        m_rig->clock.advanceMs(1000);
        return true;
    });
    // Notes whether the end window is still up at the moment of the commit, which tells this point
    // apart from the opening of the save window.
    const auto committed = [&]() {
        journal.append(QStringLiteral("committed, end window %1")
                           .arg(openQuickWindow(endTitle) ? QStringLiteral("shown") : QStringLiteral("hidden")));
    };
    // A catalogue ride: the maker's service hears of it.
    const Result result = run(1, committed, 1500, velorin::test::standInEndOfRidePages(), EndOfRideRig::catalogueRoute());
    journal.append(QStringLiteral("returned"));
    QVERIFY(!script.timedOut());
    QCOMPARE(result, Result::SAVE);
    QCOMPARE(journal, (QStringList{QStringLiteral("committed, end window shown"),
                                   QStringLiteral("save window, end window hidden"), QStringLiteral("saved"),
                                   QStringLiteral("returned")}));
    QVERIFY(!openQuickWindow(saveTitle));
    QVERIFY(!openQuickWindow(endTitle));

    // The ride is stored, with the rider's rating and the workout time the maker's service hears of.
    QCOMPARE(m_rig->savedRides(EndOfRideRig::catalogueRoute()), 1);
    // The body of the first save request is the record as the account service receives it.
    const QJsonObject record = QJsonDocument::fromJson(
                                   m_rig->account->api().requests("POST", QStringLiteral("/api/user/ride/save")).first().body)
                                   .object();
    QCOMPARE(record.value(QStringLiteral("rideRating")).toInt(), 4);
    QCOMPARE(record.value(QStringLiteral("trainingSessionID")).toInt(), 812);
    QCOMPARE(record.value(QStringLiteral("workoutSec")).toInt(), 1500);
    // Leaving by way of a save remembers the window's place too, not just a close by the frame.
    QVERIFY(QSettings().value(QStringLiteral("geometry/EndRunDialogV2")).toRect().isValid());
}

// "saved" says whether the stored rectangle was used at all, "fitted" whether it had to be moved
// first; a fitted rectangle still counts as saved.
void EndRunDialogWindowTest::rememberedGeometryOpensTheWindow_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QRect>("opened");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("fitted");
    // The offscreen screen's available area.
    const QRect area = available();
    const QSize standard = velorin::dadozarev::endRunDialogDefaultSize(area);
    // A window without a usable stored place opens at its default size in the middle of the
    // available area.
    const QRect centred(area.center().x() - standard.width() / 2, area.center().y() - standard.height() / 2,
                        standard.width(), standard.height());
    const QRect inside(area.left() + 30, area.top() + 40, 600, 540);
    QTest::newRow("a place on the screen") << QVariant(inside) << inside << true << false;
    // One pixel under the minimum width of 560 discards the whole rectangle, its position
    // included.
    QTest::newRow("too narrow: the default")
        << QVariant(QRect(inside.topLeft(), QSize(559, 540))) << centred << false << false;
    QTest::newRow("off the screen: the default")
        << QVariant(QRect(area.right() + 500, area.top(), 600, 540)) << centred << false << false;
    // A string in the setting does not convert to a rectangle, and is treated like nothing stored.
    QTest::newRow("no rectangle: the default") << QVariant(QStringLiteral("600x540")) << centred << false << false;
    QTest::newRow("in the top band: moved down")
        << QVariant(QRect(area.left() + 30, area.top() + 5, 600, 540))
        << QRect(area.left() + 30, area.top() + 32, 600, 540) << true << true;
    // QRect::right() is left + width - 1. So 301 columns are visible here, enough to be usable,
    // and the fitted left edge is right - 599 for a width of 600.
    QTest::newRow("half off the screen: moved in")
        << QVariant(QRect(area.right() - 300, area.top() + 40, 600, 540))
        << QRect(area.right() - 599, area.top() + 40, 600, 540) << true << true;
}

void EndRunDialogWindowTest::rememberedGeometryOpensTheWindow()
{
    QFETCH(QVariant, stored);
    QFETCH(QRect, opened);
    QFETCH(bool, saved);
    QFETCH(bool, fitted);
    // Must be stored before run(), as the window takes its place from it on opening.
    QSettings().setValue(QStringLiteral("geometry/EndRunDialogV2"), stored);
    LogCapture logs;
    QRect openedAt;
    RiderScript script;
    script.atWindow(endTitle, [&](QQuickView* view) {
        openedAt = view->geometry();
        closeByFrame(view);
    });
    QCOMPARE(run(), Result::CONTINUE);
    QVERIFY(!script.timedOut());
    QCOMPARE(openedAt, opened);
    // Both messages appear once if the rectangle was moved, and neither if it was used as stored
    // or replaced by the default.
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("did not fit the screen ->")), fitted ? 1 : 0);
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("EndRunDialog: saved geometry")), fitted ? 1 : 0);
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("EndRunDialog: open at")), 1);
    QCOMPARE(logs.count(QtInfoMsg, gui, saved ? QStringLiteral("(saved size)") : QStringLiteral("(default size)")), 1);
}

// Without a place of its own the window takes the page's natural height, up to the height it
// opened at and centred again, and grows with the page; once the rider has sized it, it stays.
void EndRunDialogWindowTest::aNewWindowKeepsToItsPagesHeight()
{
    QRect opened;
    QList<QRect> seen;
    int ticksAfterRiderSized = 0;
    RiderScript script;
    script.atWindow(endTitle, [&](QQuickView* view) {
        opened = view->geometry();
        // The page's implicit height is what the window follows; changing it stands in for content
        // that grows or shrinks.
        view->rootObject()->setImplicitHeight(600);
    });
    script.then([&] {
        QQuickView* view = openQuickWindow(endTitle);
        // The resize may come some ticks after the page's change, so the step waits for the height
        // instead of checking it at once.
        if (!view || view->height() != 600)
            return false;
        seen.append(view->geometry());
        // Far more than the opening height, to show that this height is the cap.
        view->rootObject()->setImplicitHeight(5000);
        return true;
    });
    script.then([&] {
        QQuickView* view = openQuickWindow(endTitle);
        if (!view || view->height() != opened.height())
            return false;
        seen.append(view->geometry());
        // A size the window did not choose itself counts as the rider's.
        view->resize(view->width(), 640);
        return true;
    });
    script.then([&] {
        QQuickView* view = openQuickWindow(endTitle);
        if (!view || view->height() != 640)
            return false;
        // Would shrink the window if it still followed its page. The height must hold at 640 for
        // 21 ticks; once it changed, this step would never finish and the script would time out.
        view->rootObject()->setImplicitHeight(560);
        return ++ticksAfterRiderSized > 20;
    });
    script.atWindow(endTitle, [&](QQuickView* view) {
        seen.append(view->geometry());
        closeByFrame(view);
    });
    QCOMPARE(run(), Result::CONTINUE);
    QVERIFY(!script.timedOut());
    QCOMPARE(seen.size(), 3);
    // The width stays, and the window is centred on its old place: from an opening height of 860,
    // for example, the top moves down by (860 - 600) / 2 = 130.
    QCOMPARE(seen[0], QRect(opened.x(), opened.y() + (opened.height() - 600) / 2, opened.width(), 600));
    QCOMPARE(seen[1].height(), opened.height());
    QCOMPARE(seen[2].height(), 640);
}

// If the page cannot be loaded, the choice moves to a message box. Refusing the discard question
// returns to that first box instead of ending the ride.
void EndRunDialogWindowTest::withoutItsPageTheRiderIsAskedInABox()
{
    LogCapture logs;
    QList<MessageDialogs::OpenBox> boxes;
    // Discard, refused; then discard, confirmed.
    QList<int> answers{2, QMessageBox::Cancel, 2, QMessageBox::Discard};
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        boxes.append(box);
        // The first run uses up all four answers, so in the second the list is empty and the box
        // is dismissed.
        return answers.isEmpty() ? std::nullopt : std::optional<int>(answers.takeFirst());
    });
    velorin::dadozarev::EndRunDialogPages pages = velorin::test::standInEndOfRidePages();
    pages.endRun = QUrl(QStringLiteral("qrc:/nowhere/EndRunDialog.qml"));
    QCOMPARE(run(1, {}, 0, pages), Result::DISCARD);
    QCOMPARE(logs.count(QtWarningMsg, gui, QStringLiteral("EndRunDialog: the end-of-ride page did not load")), 1);
    // Two rounds of two boxes each: the choice, then the discard question, first refused and then
    // confirmed.
    QCOMPARE(boxes.size(), 4);
    QCOMPARE(boxes.first().title, endTitle);
    QCOMPARE(boxes.first().text, QStringLiteral("End and save ride?"));
    QStringList choices;
    for (const QVariant& button : boxes.first().buttons)
        choices.append(button.toMap().value(QStringLiteral("text")).toString());
    QCOMPARE(choices, (QStringList{QStringLiteral("Save ride"), QStringLiteral("Discard"), QStringLiteral("Cool down"),
                                   QStringLiteral("Continue riding")}));
    QCOMPARE(boxes.at(1).title, QStringLiteral("Really discard?"));
    QCOMPARE(boxes.at(2).title, endTitle);

    // Dismissed, the box rides on.
    boxes.clear();
    // The same responder stays installed; one box is enough, since a dismissal asks nothing
    // further.
    QCOMPARE(run(2, {}, 0, pages), Result::CONTINUE);
    QCOMPARE(boxes.size(), 1);
}

void EndRunDialogWindowTest::itsActivationIsLogged()
{
    LogCapture logs;
    RiderScript script;
    script.then([]() {
        QQuickView* view = openQuickWindow(endTitle);
        // Activation can follow some time after the window is shown. Closing earlier could end the
        // run before there is anything to log.
        if (!view || !view->isActive())
            return false;
        closeByFrame(view);
        return true;
    });
    QCOMPARE(run(), Result::CONTINUE);
    QVERIFY(!script.timedOut());
    // Exactly one entry is expected for a window that is activated once.
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("EndRunDialog: window ACTIVE focusItem=")), 1);
}

// Supplies main() and creates the application before any slot runs, which the _data slots that
// read the screen depend on. The moc output is included after it because the Q_OBJECT class is
// declared in this source and not in a header.
QTEST_MAIN(EndRunDialogWindowTest)
#include "tst_endrundialogwindow.moc"
