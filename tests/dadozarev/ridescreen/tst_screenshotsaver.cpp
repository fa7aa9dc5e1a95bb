/*
 * Drives the screenshot saver from a grabbed Qt Quick scene to the JPEG on disk and the banner the
 * rider sees. The work crosses threads: saveScreenshot starts on the GUI thread, a job on the
 * global thread pool writes the file, and its report comes back as a posted event. A test
 * therefore grabs the scene, saves, calls finishSaves and only then looks at the folder and the
 * banner. The window is shared by the whole run, while settings, folder and manual clock are made
 * afresh for each test and each data row.
 */
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/ridescreen/screenshotsaver.h"

#include "tests/support/filesizelimit.h"
#include "tests/support/generatedroute.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace std::chrono_literals;
using velorin::dadozarev::RideGuiControl;
using velorin::dadozarev::RideWrapper;
using velorin::dadozarev::ScreenshotSaver;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;

namespace {

const QSize sceneSize(320, 180);
const QString savedText = QStringLiteral("Screenshot saved");

// What the ride screen page hands the saver: the ride object, and its controller for the
// banner.
struct RideScreen {
    // Controller and saver get the same clock, so the time in the file name and the life of the
    // banner move together. The controller sits in a unique_ptr so that a test can end it before
    // the saver; otherwise reverse member order destroys the saver first.
    RideScreen(const VelorinSettings& settings, const ManualClock& clock, const QString& routeName)
        : control(std::make_unique<RideGuiControl>(settings, nullptr, clock)), saver(nullptr, clock)
    {
        ride.setRlv(velorin::test::generatedRollingRoute(1000.0, routeName));
        saver.setRideGuiControl(control.get());
    }

    RideWrapper ride;
    std::unique_ptr<RideGuiControl> control;
    ScreenshotSaver saver;
};

} // namespace

class ScreenshotSaverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void grabBecomesAJpegNamedAfterRouteAndTime_data();
    void grabBecomesAJpegNamedAfterRouteAndTime();
    void unwritableFolderGivesTheFailureBanner();
    void fullDiskGivesTheFailureBannerAndNoPicture();
    void nullGrabWritesNothing();
    void noControllerToTell_data();
    void noControllerToTell();
    void everyShotKeepsAFileOfItsOwn_data();
    void everyShotKeepsAFileOfItsOwn();

private:
    QSharedPointer<QQuickItemGrabResult> grabScene();
    // Waits for the file jobs and delivers what they reported to the GUI thread.
    static void finishSaves();
    QStringList savedFiles() const;

    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<ManualClock> m_clock;
    QString m_folder;
};

void ScreenshotSaverTest::initTestCase()
{
    // A ride screen stand-in: red all over, so the picture on disk can be told from a blank one.
    m_view = std::make_unique<QQuickView>();
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    auto* component = new QQmlComponent(m_view->engine(), m_view.get());
    // The small inner rectangle keeps the default white, which marks the top left corner and shows
    // that the picture is saved the right way up.
    component->setData("import QtQuick\nRectangle { color: \"red\"; Rectangle { width: 20; height: 20 } }",
                      QUrl(QStringLiteral("qrc:/scene.qml")));
    m_view->setContent(QUrl(QStringLiteral("qrc:/scene.qml")), component, component->create());
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(QDebug::toString(m_view->errors())));
    m_view->resize(sceneSize);
    m_view->show();
    // grabToImage needs a visible window, so no test may start before this one is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void ScreenshotSaverTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_settings = std::make_unique<VelorinSettings>();
    // 14 March 2026, 15:09:26 on the rider's clock.
    m_clock = std::make_unique<ManualClock>(
        velorin::util::time::fromDateTime(QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26))));
    m_folder = m_settings->screenshotSaveFolder();
}

void ScreenshotSaverTest::cleanup()
{
    // Comes first because a test that failed half way may have left a job running, and the
    // environment must not go while that job writes into its folder.
    finishSaves();
    m_clock.reset();
    m_settings.reset();
    m_environment.reset();
}

QSharedPointer<QQuickItemGrabResult> ScreenshotSaverTest::grabScene()
{
    QSharedPointer<QQuickItemGrabResult> result = m_view->rootObject()->grabToImage();
    if (!result)
        return result;
    // The grab is asynchronous. The wait is skipped when the picture is already there, since a
    // ready signal sent earlier would not come again and the wait would run out. A grab that gives
    // nothing within five seconds ends as a null pointer, which callers must check.
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (result->image().isNull() && !ready.wait(5000))
        return {};
    return result;
}

void ScreenshotSaverTest::finishSaves()
{
    // The order matters: a report is posted by the job, so it is certain to be in the queue only
    // when the jobs have ended. Delivering first could miss it and leave the banner unset.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

QStringList ScreenshotSaverTest::savedFiles() const
{
    // Hidden and system files are listed too, so a leftover temporary or partial file makes a
    // comparison fail.
    return QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The file name is the route's name, an underscore and the clock's time. Characters unfit for a
// file name become one underscore each, eleven of them in the third row. The long name is cut to
// 60 characters: at two bytes each in UTF-8 that is 120, and the 24 of time and extension make
// 144, which leaves room below the limit.
void ScreenshotSaverTest::grabBecomesAJpegNamedAfterRouteAndTime_data()
{
    QTest::addColumn<bool>("withRide");
    QTest::addColumn<QString>("routeName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain name") << true << "Col du Galibier" << "Col du Galibier_2026_03_14_15_09_26.jpg";
    // With the slashes replaced the dots are ordinary characters, so the file stays out of the
    // parent folder.
    QTest::newRow("slashes stay in the folder") << true << "../Alpe d'Huez / Bourg"
                                                << ".._Alpe d'Huez _ Bourg_2026_03_14_15_09_26.jpg";
    QTest::newRow("characters no desktop takes") << true << "a\\b<c>d:e\"f|g?h*i\tj\nk\x7fl"
                                                 << "a_b_c_d_e_f_g_h_i_j_k_l_2026_03_14_15_09_26.jpg";
    // 400 bytes of name: the file system takes some 255 a file name.
    QTest::newRow("name longer than a file name") << true << QString(200, QChar(0xe9))
                                                   << QString(60, QChar(0xe9)) + "_2026_03_14_15_09_26.jpg";
    QTest::newRow("no ride") << false << QString() << "_2026_03_14_15_09_26.jpg";
}

void ScreenshotSaverTest::grabBecomesAJpegNamedAfterRouteAndTime()
{
    QFETCH(bool, withRide);
    QFETCH(QString, routeName);
    QFETCH(QString, fileName);
    // The saver has to create the folder itself on the first shot.
    QVERIFY(!QDir(m_folder).exists());
    const QSharedPointer<QQuickItemGrabResult> grab = grabScene();
    QVERIFY(grab);
    // Taken from the grab, not from sceneSize, because a screen with a device pixel ratio above 1
    // gives a larger picture.
    const QSize size = grab->image().size();
    QVERIFY(!size.isEmpty());

    RideScreen screen(*m_settings, *m_clock, routeName);
    RideGuiControl& control = *screen.control;
    // As the page hands it over: announced every time.
    QSignalSpy controlSet(&screen.saver, &ScreenshotSaver::rideGuiControlChanged);
    screen.saver.setProperty("rideGuiControl", QVariant::fromValue(&control));
    QCOMPARE(controlSet.size(), 1);
    QCOMPARE(screen.saver.property("rideGuiControl").value<RideGuiControl*>(), &control);
    const QString path = QDir(m_folder).filePath(fileName);
    // What lies on disk when the rider is told.
    QSize sizeWhenTold;
    // Reading the size inside the slot catches the order of events: had the banner come before the
    // finished file, sizeWhenTold would be empty and fail the comparison below.
    connect(&control, &RideGuiControl::topMessageTextChanged, this, [&](const QString& text) {
        if (text == savedText)
            sizeWhenTold = QImageReader(path).size();
    });

    QVERIFY(QMetaObject::invokeMethod(&screen.saver, "saveScreenshot", Q_ARG(QQuickItemGrabResult*, grab.data()),
                                      Q_ARG(velorin::dadozarev::RideWrapper*, withRide ? &screen.ride : nullptr)));
    finishSaves();
    QCOMPARE(savedFiles(), QStringList{fileName});
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), size);
    // JPEG is lossy, so the colours are given a margin instead of an exact value. The centre is
    // red, and (5, 5) lies within the white 20 x 20 square.
    const QColor centre = saved.pixelColor(size.width() / 2, size.height() / 2);
    QVERIFY2(centre.red() > 240 && centre.green() < 15 && centre.blue() < 15, qPrintable(centre.name()));
    const QColor corner = saved.pixelColor(5, 5);
    QVERIFY2(corner.lightness() > 240, qPrintable(corner.name()));

    QCOMPARE(sizeWhenTold, size);
    QCOMPARE(control.topMessageText(), savedText);
    // The banner lasts 3000 ms: still there after 2999, gone with one more.
    m_clock->advanceMs(2999);
    QCOMPARE(control.topMessageText(), savedText);
    m_clock->advanceMs(1);
    QCOMPARE(control.topMessageText(), QString());
}

void ScreenshotSaverTest::unwritableFolderGivesTheFailureBanner()
{
    // A file where the folder should be: no one can make the folder, not even root.
    const QString blocker = m_environment->writeFile(QStringLiteral("pictures"), "not a folder");
    // Goes to QSettings directly, since the saver is not handed m_settings. m_folder was read
    // earlier, in init, and still names the old folder, so the path below is built from blocker.
    QSettings().setValue(QStringLiteral("screenshotSaveFolder"), blocker);
    const QSharedPointer<QQuickItemGrabResult> grab = grabScene();
    QVERIFY(grab);
    const QSize size = grab->image().size();
    RideScreen screen(*m_settings, *m_clock, QStringLiteral("Col"));
    const RideGuiControl& control = *screen.control;
    QSignalSpy banner(&control, &RideGuiControl::topMessageTextChanged);

    LogCapture logs;
    screen.saver.saveScreenshot(grab.data(), &screen.ride);
    finishSaves();
    const QString path = blocker + QStringLiteral("/Col_2026_03_14_15_09_26.jpg");
    const QString failure = QStringLiteral("Unable to save screenshot %1").arg(path);
    QCOMPARE(control.topMessageText(), failure);
    QVERIFY(logs.contains(QtDebugMsg, QStringLiteral("velorinox.qml"), QStringLiteral("Unable to create directory")));
    QCOMPARE(logs.messages(QtWarningMsg, QStringLiteral("velorinox.qml")),
             QStringList{QStringLiteral("Unable to save screenshot to %1 (size = %2 x %3)")
                             .arg(path)
                             .arg(size.width())
                             .arg(size.height())});
    m_clock->advanceMs(2999);
    QCOMPARE(control.topMessageText(), failure);
    m_clock->advanceMs(1);
    QCOMPARE(control.topMessageText(), QString());
    // Looks through every text shown, since a success banner quickly replaced by the failure would
    // escape the check of the current text.
    for (const QList<QVariant>& shown : banner)
        QVERIFY(shown.at(0).toString() != savedText);
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a folder"));
}

void ScreenshotSaverTest::fullDiskGivesTheFailureBannerAndNoPicture()
{
    const QSharedPointer<QQuickItemGrabResult> grab = grabScene();
    QVERIFY(grab);
    RideScreen screen(*m_settings, *m_clock, QStringLiteral("Col"));
    const RideGuiControl& control = *screen.control;
    {
        // The disk fills up a few hundred bytes into the picture.
        velorin::test::FileSizeLimit diskFull(400);
        QVERIFY(diskFull.isValid());
        screen.saver.saveScreenshot(grab.data(), &screen.ride);
        // Must stay inside the block: the write happens on another thread, and the limit has to
        // last until it has ended.
        finishSaves();
    }
    const QString path = QDir(m_folder).filePath(QStringLiteral("Col_2026_03_14_15_09_26.jpg"));
    QCOMPARE(control.topMessageText(), QStringLiteral("Unable to save screenshot %1").arg(path));
    // What was written before the limit struck may not stay behind as a broken picture, nor as a
    // hidden temporary file.
    QCOMPARE(savedFiles(), QStringList());
}

void ScreenshotSaverTest::nullGrabWritesNothing()
{
    RideScreen screen(*m_settings, *m_clock, QStringLiteral("Col"));
    QSignalSpy banner(screen.control.get(), &RideGuiControl::topMessageTextChanged);
    LogCapture logs;
    screen.saver.saveScreenshot(nullptr, &screen.ride);
    finishSaves();
    QCOMPARE(savedFiles(), QStringList());
    QCOMPARE(logs.messages(QtWarningMsg, QStringLiteral("velorinox.qml")),
             QStringList{QStringLiteral("Unable to grab screenshot. Null image received")});
    QCOMPARE(banner.size(), 0);
}

void ScreenshotSaverTest::noControllerToTell_data()
{
    QTest::addColumn<bool>("controllerGoesDuringTheWrite");
    QTest::newRow("never had one") << false;
    QTest::newRow("the ride ends during the write") << true;
}

void ScreenshotSaverTest::noControllerToTell()
{
    QFETCH(bool, controllerGoesDuringTheWrite);
    const QSharedPointer<QQuickItemGrabResult> grab = grabScene();
    QVERIFY(grab);
    RideScreen screen(*m_settings, *m_clock, QStringLiteral("Col"));
    QSignalSpy banner(screen.control.get(), &RideGuiControl::topMessageTextChanged);
    if (!controllerGoesDuringTheWrite)
        screen.saver.setRideGuiControl(nullptr);
    screen.saver.saveScreenshot(grab.data(), &screen.ride);
    // The report cannot have reached the GUI thread yet: that needs an event-loop turn.
    if (controllerGoesDuringTheWrite)
        screen.control.reset();
    // In the second row nothing told the saver to let go, so its pointer must turn null by itself
    // when the controller is deleted. The report delivered next then has nobody to reach, and the
    // file is kept all the same.
    QCOMPARE(screen.saver.rideGuiControl(), nullptr);
    finishSaves();
    QCOMPARE(savedFiles(), QStringList{QStringLiteral("Col_2026_03_14_15_09_26.jpg")});
    // The page's controller, left out of the saver, hears nothing of it.
    QCOMPARE(banner.size(), 0);
}

void ScreenshotSaverTest::everyShotKeepsAFileOfItsOwn_data()
{
    QTest::addColumn<int>("msBetween");
    QTest::addColumn<bool>("firstWrittenBefore");
    QTest::addColumn<QStringList>("earlierFiles");
    QTest::addColumn<QStringList>("files");
    const QString first = QStringLiteral("Col_2026_03_14_15_09_26.jpg");
    const QString second = QStringLiteral("Col_2026_03_14_15_09_26-2.jpg");
    // The number after the name counts from 2. With the first name already on disk, the two new
    // shots get -2 and -3.
    const QString third = QStringLiteral("Col_2026_03_14_15_09_26-3.jpg");
    QTest::newRow("a second apart") << 1000 << true << QStringList() << QStringList{first, "Col_2026_03_14_15_09_27.jpg"};
    // The clock starts at the full second 26, so 400 ms later is still second 26 and the names
    // collide, while 1000 ms gives 27. The first name counts as taken although its file may not be
    // on disk yet, so looking in the folder alone is not enough.
    QTest::newRow("one second, the first still being written")
        << 400 << false << QStringList() << QStringList{first, second};
    QTest::newRow("one second, the first on disk") << 400 << true << QStringList() << QStringList{first, second};
    QTest::newRow("the same moment") << 0 << false << QStringList() << QStringList{first, second};
    // What the folder held before, say from a run that ended within that second.
    QTest::newRow("a file of that name from before") << 0 << false << QStringList{first}
                                                     << QStringList{first, second, third};
}

void ScreenshotSaverTest::everyShotKeepsAFileOfItsOwn()
{
    QFETCH(int, msBetween);
    QFETCH(bool, firstWrittenBefore);
    QFETCH(QStringList, earlierFiles);
    QFETCH(QStringList, files);
    QVERIFY(QDir().mkpath(m_folder));
    for (const QString& name : earlierFiles) {
        QFile earlier(QDir(m_folder).filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier picture");
    }
    const QSharedPointer<QQuickItemGrabResult> grab = grabScene();
    QVERIFY(grab);
    RideScreen screen(*m_settings, *m_clock, QStringLiteral("Col"));
    QSignalSpy banner(screen.control.get(), &RideGuiControl::topMessageTextChanged);

    screen.saver.saveScreenshot(grab.data(), &screen.ride);
    // Finishing here puts the first file on disk before the second name is chosen; otherwise its
    // job may still be waiting or writing.
    if (firstWrittenBefore)
        finishSaves();
    m_clock->advanceMs(msBetween);
    screen.saver.saveScreenshot(grab.data(), &screen.ride);
    finishSaves();

    // Both lists are sorted the same way because "-2.jpg" comes before ".jpg" by character code,
    // while the rows list the plain name first.
    QStringList saved = savedFiles();
    saved.sort();
    QStringList expected = files;
    expected.sort();
    QCOMPARE(saved, expected);
    for (const QString& name : files) {
        const QString path = QDir(m_folder).filePath(name);
        // A file from before must keep its bytes; the marker text would be gone had a shot
        // overwritten it.
        if (earlierFiles.contains(name)) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            QCOMPARE(earlier.readAll(), QByteArray("an earlier picture"));
            continue;
        }
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), grab->image().size());
    }
    // One announcement is enough: the second shot sets the same text while the first banner may
    // still stand, so it need not count as a change.
    int told = 0;
    for (const QList<QVariant>& shown : banner)
        told += shown.at(0).toString() == savedText ? 1 : 0;
    QVERIFY(told >= 1);
    QCOMPARE(screen.control->topMessageText(), savedText);
}

QTEST_MAIN(ScreenshotSaverTest)
#include "tst_screenshotsaver.moc"
