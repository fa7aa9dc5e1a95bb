/*
 * Checks the backend of the window that cuts a new course out of a ride: the chosen range, the
 * texts and pictures derived from it, and when the result may be saved. One group of tests drives
 * the backend directly and counts its signals. The other runs the blocking window function and
 * reaches into the open window from a timer queued beforehand. Both share a thumbnailer that
 * init() builds in a temporary environment and whose video lookup finds no video, so frames come
 * from the tests themselves. The generated routes have simple slopes, which lets the expected
 * numbers be worked out by hand.
 */
#include "app/uiregistrations.h"
#include "dadozarev/ridestart/createnewcoursedialogbackend.h"

#include "core/networkaccessmanager.h"
#include "model/unitconverter.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/generatedroute.h"
#include "tests/support/logcapture.h"
#include "tests/support/riderscript.h"
#include "tests/support/tempenvironment.h"
#include "video/thumbnailer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using velorin::dadozarev::CreateNewCourseDialogBackend;

namespace {

// The page comes with the UI pages; until then the window shows a stand-in of it.
const QUrl standIn(QStringLiteral("qrc:/ridestart/CreateNewCourseDialog.qml"));

// 12 345.6 m: up 100 m to 5 km, down 40 m to 9 km, then gently up again.
RealLifeVideo hillyRoute()
{
    // Each altitude has to follow from the slope before it: 5000 m at 2 % climbs 100 m to 200,
    // 4000 m at -1 % drops to 160, and 3345.6 m at 0.5 % adds 16.728. Change one entry and the
    // ones after it must change too, as must the expected texts below.
    return velorin::test::routeWithProfile({ProfileEntry(0.0, 2.0, 100.0), ProfileEntry(5000.0, -1.0, 200.0),
                                            ProfileEntry(9000.0, 0.5, 160.0), ProfileEntry(12345.6, 0.0, 176.728)},
                                           21);
}

// Must compare unequal to hillyRoute(), because the preview test uses it as the other route.
RealLifeVideo flatRoute()
{
    // Lowest and highest altitude are the same here, so a height scaled by their difference would
    // divide by zero.
    return velorin::test::routeWithProfile({ProfileEntry(0.0, 0.0, 300.0), ProfileEntry(4000.0, 0.0, 300.0)}, 22);
}

// One solid colour, so a test may compare whichever pixel it likes. The size of 64 x 36 is checked
// again after the round trip through the data URL.
QImage frame(QColor colour)
{
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Undoes pictureDataUrl(). A text without the PNG prefix, the empty one included, gives a null
// image, and so do bytes that are no PNG, so callers can test isNull() for both.
QImage pictureOf(const QString& dataUrl)
{
    const QString prefix = QStringLiteral("data:image/png;base64,");
    if (!dataUrl.startsWith(prefix))
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(dataUrl.mid(prefix.size()).toLatin1()), "PNG");
}

// Finds the window by its title, so the title is part of what these tests check. Callers take null
// to mean that no such window is open.
QQuickView* openWindow()
{
    return velorin::test::openQuickWindow(QStringLiteral("Create new course"));
}

// The profile is a type of the program's UI module, which the program registers first.
void registerTheProgramsTypes()
{
    // A static local is initialised once per process, so the registration runs a single time
    // although two tests, one of them once per data row, ask for it.
    static const bool registered = [] {
        velorin::maingui::registerRideViewTypes();
        return true;
    }();
    Q_UNUSED(registered);
}

// The name "cnc" is the one under which the page's bindings see the backend; renaming it in the
// runner breaks the pages and these tests alike.
CreateNewCourseDialogBackend* backendOf(QQuickView* view)
{
    return velorin::test::contextObject<CreateNewCourseDialogBackend>(view, "cnc");
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each one
// and around each data row, so no test inherits a range, a name or a stored frame from the one
// before.
class CreateNewCourseDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void altitudeSamples();
    void flatAndEmptyRoutes();
    void rangeTexts_data();
    void rangeTexts();
    void startFrame();
    void previewTolerance_data();
    void previewTolerance();
    void nameDecidesSaving();
    void acceptPutsTheRangeInOrder();
    void windowHandsTheCourseBack_data();
    void windowHandsTheCourseBack();
    void frameCloseGivesNothing();
    void aPageThatDoesNotLoadOpensNothing();
    void theProgramsPageShowsTheBackend();
    void saveSaysWhyItCannotSave_data();
    void saveSaysWhyItCannotSave();

private:
    // The backend gets the thumbnailer as a plain pointer and the fixture stays its owner. Tests
    // keep the backend in a local variable, so it is gone before cleanup() destroys the
    // thumbnailer.
    std::unique_ptr<CreateNewCourseDialogBackend> dialog(const RealLifeVideo& rlv = hillyRoute())
    {
        return std::make_unique<CreateNewCourseDialogBackend>(rlv, m_thumbnailer.get());
    }

    // Declared in the order of dependence: the thumbnailer is built from the three above it, and
    // members are destroyed from the last to the first.
    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    std::unique_ptr<velorin::network::NetworkAccessManager> m_network;
    std::unique_ptr<velorin::test::FakeVideoUrlChooser> m_chooser;
    std::unique_ptr<Thumbnailer> m_thumbnailer;
};

// The environment comes first, since the settings written next and the thumbnail folder belong to
// it. The unit setting is written before the unit system is reset, so that units looked up
// afterwards come from this test's setting.
void CreateNewCourseDialogBackendTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    QSettings().setValue(QStringLiteral("units"), QStringLiteral("Metric"));
    UnitConverter::resetUnitSystem();
    m_network = std::make_unique<velorin::network::NetworkAccessManager>();
    // Answers each request with an empty VideoInformation and a message, so no real frame can turn
    // up in the middle of a test and upset the signal counts.
    m_chooser = std::make_unique<velorin::test::FakeVideoUrlChooser>([](const velorin::test::FakeVideoUrlChooser::Request&) {
        return velorin::test::FakeVideoUrlChooser::Answer{VideoInformation(), QStringLiteral("no video here"), {}, false};
    });
    m_thumbnailer = std::make_unique<Thumbnailer>(m_network.get(), m_chooser.get(),
                                                  m_environment->filePath(QStringLiteral("thumbnails")));
}

void CreateNewCourseDialogBackendTest::cleanup()
{
    // The reverse of init(): the thumbnailer holds pointers to the chooser and the network manager
    // and has to go before them. The final unit reset keeps an imperial row from colouring the
    // next test.
    m_thumbnailer.reset();
    m_chooser.reset();
    m_network.reset();
    m_environment.reset();
    UnitConverter::resetUnitSystem();
}

void CreateNewCourseDialogBackendTest::altitudeSamples()
{
    std::unique_ptr<CreateNewCourseDialogBackend> backend = dialog();
    // 12345.6 m becomes 12345, cut and not rounded, so the end handle can't be put beyond the
    // route's real end.
    QCOMPARE(backend->totalDistanceMeters(), 12345);
    QCOMPARE(backend->startDistanceMeters(), 0);
    QCOMPARE(backend->endDistanceMeters(), 12345);
    QCOMPARE(backend->rlv(), hillyRoute());
    const QVariantList samples = backend->altitudeSamples();
    // 256 equal steps of 48.225 m and both end points make 257 samples, which puts one sample
    // exactly in the middle.
    QCOMPARE(samples.size(), 257);
    const QVariantMap first = samples.first().toMap();
    const QVariantMap last = samples.last().toMap();
    QCOMPARE(first.value("x").toDouble(), 0.0);
    QCOMPARE(first.value("dist").toDouble(), 0.0);
    QCOMPARE(first.value("alt").toDouble(), 100.0);
    // The start is the lowest point.
    QCOMPARE(first.value("y").toDouble(), 1.0);
    QCOMPARE(last.value("x").toDouble(), 1.0);
    QCOMPARE(last.value("dist").toDouble(), 12345.6);
    // y runs downwards as on a screen: 1 is the lowest altitude and 0 the highest. The search for
    // the highest point therefore starts at 1 and takes the minimum.
    double highestY = 1.0;
    // Below the first sample's x of 0, so that the strict comparison in the loop holds for that
    // sample too.
    double previousX = -1.0;
    for (const QVariant& sample : samples) {
        const QVariantMap point = sample.toMap();
        QVERIFY(point.value("x").toDouble() > previousX);
        previousX = point.value("x").toDouble();
        QVERIFY(point.value("y").toDouble() >= 0.0 && point.value("y").toDouble() <= 1.0);
        highestY = std::min(highestY, point.value("y").toDouble());
        // alt stays in metres as the route gives it, while y is scaled to the chart.
        QCOMPARE(point.value("alt").toDouble(), hillyRoute().altitudeAt(point.value("dist").toDouble()));
    }
    // No sample falls on the top at 5000 m; the nearest are at 4967.175 m and 5015.4 m. For y to
    // reach exactly 0, the scale has to end at the highest sample and not at the route's own 200
    // m.
    QCOMPARE(highestY, 0.0);
    // Index 128 of 0 to 256 is the middle: x is 0.5 and the distance 6172.8 m.
    QCOMPARE(samples.at(128).toMap().value("x").toDouble(), 0.5);
    QCOMPARE(samples.at(128).toMap().value("dist").toDouble(), 12345.6 / 2);
}

void CreateNewCourseDialogBackendTest::flatAndEmptyRoutes()
{
    // A level route is drawn along the bottom of the chart, y = 1 throughout, and still has its
    // full number of samples.
    std::unique_ptr<CreateNewCourseDialogBackend> flat = dialog(flatRoute());
    QCOMPARE(flat->altitudeSamples().size(), 257);
    for (const QVariant& sample : flat->altitudeSamples())
        QCOMPARE(sample.toMap().value("y").toDouble(), 1.0);

    // A route without a profile gives no samples and a length of 0, and the distance text is still
    // a proper zero.
    std::unique_ptr<CreateNewCourseDialogBackend> empty = dialog(velorin::test::routeWithProfile({}, 23));
    QVERIFY(empty->altitudeSamples().isEmpty());
    QCOMPARE(empty->totalDistanceMeters(), 0);
    QCOMPARE(empty->endDistanceMeters(), 0);
    QCOMPARE(empty->distanceText(), QStringLiteral(" 0.00 km"));
}

// The number in a distance text is padded to five characters, hence the leading blank below 10. In
// miles 10000 m is 10000 / 1609.344 = 6.21 and 2500 m is 1.55; a climb of 100 m is 328 ft. A start
// past the end counts as no distance rather than a negative one.
void CreateNewCourseDialogBackendTest::rangeTexts_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("gain");
    QTest::newRow("metric, whole route") << "Metric" << 0 << 10000 << "10.00 km" << "100 m";
    QTest::newRow("imperial, whole route") << "Imperial" << 0 << 10000 << " 6.21 mi" << "328 ft";
    QTest::newRow("metric, a part") << "Metric" << 1000 << 3500 << " 2.50 km" << "0 m";
    QTest::newRow("imperial, a part") << "Imperial" << 1000 << 3500 << " 1.55 mi" << "0 ft";
    QTest::newRow("start past the end") << "Metric" << 5000 << 4000 << " 0.00 km" << "0 m";
}

void CreateNewCourseDialogBackendTest::rangeTexts()
{
    QFETCH(QString, units);
    QFETCH(int, start);
    QFETCH(int, end);
    // The units are switched before the backend is built, as init() has already set them to
    // metric.
    QSettings().setValue(QStringLiteral("units"), units);
    UnitConverter::resetUnitSystem();
    std::unique_ptr<CreateNewCourseDialogBackend> backend = dialog();
    QSignalSpy texts(backend.get(), &CreateNewCourseDialogBackend::rangeTextChanged);
    QSignalSpy starts(backend.get(), &CreateNewCourseDialogBackend::startDistanceChanged);
    QSignalSpy ends(backend.get(), &CreateNewCourseDialogBackend::endDistanceChanged);
    // The backend starts out with the whole route, 0 to 12345. Each row's end differs from that
    // and announces itself once, while a start of 0 is no change. The second call with the same
    // start must stay silent.
    backend->setEndDistanceMeters(end);
    backend->setStartDistanceMeters(start);
    backend->setStartDistanceMeters(start);
    // Stored as given, in whatever order the handles are.
    QCOMPARE(backend->startDistanceMeters(), start);
    QCOMPARE(backend->endDistanceMeters(), end);
    QCOMPARE(starts.size(), start == 0 ? 0 : 1);
    QCOMPARE(ends.size(), 1);
    // Each move of a handle announces the texts once, and nothing else does.
    QCOMPARE(texts.size(), starts.size() + ends.size());
    QTEST(backend->distanceText(), "distance");
    QTEST(backend->elevationGainText(), "gain");
}

// Follows the picture at the start handle: a placeholder first, then the frame that arrives, then
// the stored frame again on request.
void CreateNewCourseDialogBackendTest::startFrame()
{
    const RealLifeVideo rlv = hillyRoute();
    std::unique_ptr<CreateNewCourseDialogBackend> backend = dialog(rlv);
    // Not grabbed yet: the thumbnailer's placeholder stands in.
    QVERIFY(!pictureOf(backend->startScreenshot()).isNull());
    // The spy listens before the start is moved, so the single signal counted below covers both
    // the move and the arriving frame.
    QSignalSpy changed(backend.get(), &CreateNewCourseDialogBackend::startScreenshotChanged);
    backend->setStartDistanceMeters(2000);
    // The frame arrives for the new start and is shown.
    m_thumbnailer->onThumbnailFrameReady(rlv, 2000.0, frame(Qt::red));
    QCOMPARE(changed.size(), 1);
    QImage shown = pictureOf(backend->startScreenshot());
    QCOMPARE(shown.size(), QSize(64, 36));
    // PNG loses nothing, so the colour can be compared exactly.
    QCOMPARE(QColor(shown.pixel(10, 10)), QColor(Qt::red));
    // Released again at the start: the stored frame, at once, and announced though unchanged.
    backend->refreshScreenshot();
    QCOMPARE(changed.size(), 2);
    shown = pictureOf(backend->startScreenshot());
    QCOMPARE(shown.size(), QSize(64, 36));
    // A null pixmap gives an empty text and not a data URL without a picture in it.
    QCOMPARE(CreateNewCourseDialogBackend::pictureDataUrl(QPixmap()), QString());

    // Without a thumbnailer there is no picture.
    CreateNewCourseDialogBackend alone(rlv, nullptr);
    // The thumbnailer may be null; the backend then has to work without calling it.
    QCOMPARE(alone.startScreenshot(), QString());
}

// A preview is taken when it belongs to the same route and lies less than a metre from the start
// at 2000 m, on either side. Exactly one metre away, as 1999.0 is, is already too far.
void CreateNewCourseDialogBackendTest::previewTolerance_data()
{
    QTest::addColumn<bool>("sameRoute");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("taken");
    QTest::newRow("half a metre short") << true << 1999.5 << false << true;
    QTest::newRow("a metre short") << true << 1999.0 << false << false;
    QTest::newRow("half a metre past") << true << 2000.5 << false << true;
    QTest::newRow("another route") << false << 2000.0 << false << false;
    QTest::newRow("no picture") << true << 2000.0 << true << false;
}

void CreateNewCourseDialogBackendTest::previewTolerance()
{
    QFETCH(bool, sameRoute);
    QFETCH(double, distance);
    QFETCH(bool, empty);
    QFETCH(bool, taken);
    const RealLifeVideo rlv = hillyRoute();
    std::unique_ptr<CreateNewCourseDialogBackend> backend = dialog(rlv);
    backend->setStartDistanceMeters(2000);
    const QString before = backend->startScreenshot();
    QSignalSpy changed(backend.get(), &CreateNewCourseDialogBackend::startScreenshotChanged);
    // The signal is emitted on the thumbnailer's behalf, so the backend's own filter is tested
    // without a frame being stored. The count is read straight after it, with no event loop in
    // between.
    emit m_thumbnailer->previewPixmapUpdated(sameRoute ? rlv : flatRoute(), distance,
                                             empty ? QPixmap() : QPixmap::fromImage(frame(Qt::blue)));
    QCOMPARE(changed.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(QColor(pictureOf(backend->startScreenshot()).pixel(5, 5)), QColor(Qt::blue));
    else
        QCOMPARE(backend->startScreenshot(), before);
}

// Saving needs a name that is more than blanks and a range with a length. Each step changes one of
// the two and counts how often the answer is announced.
void CreateNewCourseDialogBackendTest::nameDecidesSaving()
{
    std::unique_ptr<CreateNewCourseDialogBackend> backend = dialog();
    QSignalSpy named(backend.get(), &CreateNewCourseDialogBackend::courseNameChanged);
    QSignalSpy canSave(backend.get(), &CreateNewCourseDialogBackend::canSaveChanged);
    QSignalSpy closing(backend.get(), &CreateNewCourseDialogBackend::shouldClose);
    QVERIFY(!backend->canSave());
    backend->setCourseName(QStringLiteral("   "));
    QVERIFY(!backend->canSave());
    // accept() checks the condition itself and does not rely on the page having disabled its
    // button.
    backend->accept();
    QCOMPARE(closing.size(), 0);
    QVERIFY(!backend->isAccepted());
    backend->setCourseName(QStringLiteral("  Climb  "));
    backend->setCourseName(QStringLiteral("  Climb  "));
    // Two names were new, the blank one and the real one; setting the same name again announces
    // nothing.
    QCOMPARE(named.size(), 2);
    QVERIFY(backend->canSave());
    // The blank name left the answer at false, so just the change to true was announced.
    QCOMPARE(canSave.size(), 1);
    // A stretch without length is no course.
    backend->setStartDistanceMeters(4000);
    backend->setEndDistanceMeters(4000);
    QVERIFY(!backend->canSave());
    QCOMPARE(canSave.size(), 2);
    backend->accept();
    QCOMPARE(closing.size(), 0);
    // 4000 to 6000 m has a length again, and the name given earlier still counts.
    backend->setEndDistanceMeters(6000);
    QVERIFY(backend->canSave());
    backend->accept();
    QCOMPARE(closing.size(), 1);
    QVERIFY(backend->isAccepted());
    // The blanks around the name are ignored when judging it but kept in the name itself.
    QCOMPARE(backend->courseName(), QStringLiteral("  Climb  "));
    // A reject after an accept takes the acceptance back and asks for closing once more.
    backend->reject();
    QVERIFY(!backend->isAccepted());
    QCOMPARE(closing.size(), 2);
}

void CreateNewCourseDialogBackendTest::acceptPutsTheRangeInOrder()
{
    std::unique_ptr<CreateNewCourseDialogBackend> backend = dialog();
    backend->setCourseName(QStringLiteral("Back to front"));
    // Crossed handles are allowed while the rider drags them; they count as no distance in the
    // text but do not prevent accept().
    backend->setStartDistanceMeters(9000);
    backend->setEndDistanceMeters(2500);
    QSignalSpy texts(backend.get(), &CreateNewCourseDialogBackend::rangeTextChanged);
    backend->accept();
    QVERIFY(backend->isAccepted());
    QCOMPARE(backend->startDistanceMeters(), 2500);
    QCOMPARE(backend->endDistanceMeters(), 9000);
    QCOMPARE(backend->distanceText(), QStringLiteral(" 6.50 km"));
    // The swap moves both ends but announces the texts once. The spy was made after the handles
    // were set, so it sees nothing but accept().
    QCOMPARE(texts.size(), 1);
}

// Both rows must hand back 1000 to 4000, whichever handle was at which end.
void CreateNewCourseDialogBackendTest::windowHandsTheCourseBack_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("in order") << 1000 << 4000;
    QTest::newRow("handles crossed") << 4000 << 1000;
}

void CreateNewCourseDialogBackendTest::windowHandsTheCourseBack()
{
    QFETCH(int, start);
    QFETCH(int, end);
    bool opened = false;
    int total = 0;
    QSize minimum;
    QSize size;
    Qt::WindowModality modality = Qt::NonModal;
    // The runner blocks until its window closes, so the steps are queued first and run inside its
    // event loop. The captured locals outlive them because the runner returns before this function
    // does.
    QTimer::singleShot(0, [&] {
        QQuickView* view = openWindow();
        CreateNewCourseDialogBackend* backend = view ? backendOf(view) : nullptr;
        opened = backend != nullptr;
        if (!opened)
            return;
        total = view->rootObject()->property("total").toInt();
        minimum = view->minimumSize();
        size = view->size();
        modality = view->modality();
        backend->setStartDistanceMeters(start);
        backend->setEndDistanceMeters(end);
        backend->setCourseName(QStringLiteral(" Tour "));
        // accept() settles the result; the close() after it must not turn it into a cancel.
        backend->accept();
        // A window still open shows as a failure rather than a hang.
        view->close();
    });
    // -1 is no distance the dialog can give, so an output that was not written shows.
    int startOut = -1;
    int endOut = -1;
    QString name;
    QVERIFY(velorin::dadozarev::runCreateNewCourseDialogQml(hillyRoute(), m_thumbnailer.get(), nullptr, &startOut,
                                                            &endOut, &name, standIn));
    QVERIFY(opened);
    QCOMPARE(total, 12345);
    // At most the screen's room, however large the page would like it.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    // boundedTo() takes the smaller width and the smaller height separately: on a screen with room
    // for 800 x 600 the minimum would be 800 x 460.
    QCOMPARE(minimum, QSize(920, 460).boundedTo(room));
    QCOMPARE(size, QSize(1040, 520).boundedTo(room));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(startOut, 1000);
    QCOMPARE(endOut, 4000);
    QCOMPARE(name, QStringLiteral(" Tour "));
    QVERIFY(!openWindow());
}

// Closing the window by its frame is a cancel even after a name was typed: the runner returns
// false and leaves the outputs as they were.
void CreateNewCourseDialogBackendTest::frameCloseGivesNothing()
{
    QTimer::singleShot(0, [&] {
        if (QQuickView* view = openWindow()) {
            backendOf(view)->setCourseName(QStringLiteral("Typed"));
            view->close();
        }
    });
    int startOut = -1;
    int endOut = -1;
    QString name = QStringLiteral("untouched");
    QVERIFY(!velorin::dadozarev::runCreateNewCourseDialogQml(hillyRoute(), m_thumbnailer.get(), nullptr, &startOut,
                                                             &endOut, &name, standIn));
    QCOMPARE(startOut, -1);
    QCOMPARE(endOut, -1);
    QCOMPARE(name, QStringLiteral("untouched"));
}

void CreateNewCourseDialogBackendTest::aPageThatDoesNotLoadOpensNothing()
{
    velorin::test::LogCapture logs;
    QString name = QStringLiteral("untouched");
    // The outputs may be null. The page is missing, so the runner has to return instead of waiting
    // for a window that never opens.
    QVERIFY(!velorin::dadozarev::runCreateNewCourseDialogQml(hillyRoute(), m_thumbnailer.get(), nullptr, nullptr,
                                                             nullptr, &name,
                                                             QUrl(QStringLiteral("qrc:/nowhere/CreateNewCourseDialog.qml"))));
    QVERIFY(!openWindow());
    QCOMPARE(name, QStringLiteral("untouched"));
    QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
                          QStringLiteral("the page qrc:/nowhere/CreateNewCourseDialog.qml could not be loaded")));
}

// Without a page of its own the runner loads the program's, which reads the backend it is given:
// the slider over the whole route in whole metres, Save disabled while the name is blank.
void CreateNewCourseDialogBackendTest::theProgramsPageShowsTheBackend()
{
    // Has to come before the page is loaded, since the page uses a type from that module.
    registerTheProgramsTypes();
    int to = -1;
    int second = -1;
    // Starts as false, so a page without the button fails the test just as an enabled button does.
    bool saveDisabled = false;
    QTimer::singleShot(0, [&] {
        QQuickView* view = openWindow();
        if (!view)
            return;
        const QObject* root = view->rootObject();
        if (const QObject* slider = root->findChild<QObject*>(QStringLiteral("rangeSlider"))) {
            to = qRound(slider->property("to").toDouble());
            // The slider's second handle is an object of its own that carries the value. The
            // slider works in doubles, hence the rounding.
            second = qRound(slider->property("second").value<QObject*>()->property("value").toDouble());
        }
        if (const QObject* save = root->findChild<QObject*>(QStringLiteral("saveButton")))
            saveDisabled = !save->property("enabled").toBool();
        view->close();
    });
    int startOut = -1;
    int endOut = -1;
    QString name;
    QVERIFY(!velorin::dadozarev::runCreateNewCourseDialogQml(hillyRoute(), m_thumbnailer.get(), nullptr, &startOut,
                                                             &endOut, &name, QUrl()));
    QCOMPARE(to, 12345);
    QCOMPARE(second, 12345);
    QVERIFY(saveDisabled);
}

// When both reasons hold, as in the last row, the tooltip names the missing length and not the
// missing name.
void CreateNewCourseDialogBackendTest::saveSaysWhyItCannotSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    const QString noName = QStringLiteral("Provide a name for the course before saving");
    const QString noLength = QStringLiteral("Move the handles apart to give the course a length");
    QTest::newRow("named, with a length") << "Climb" << 1000 << 4000 << true << "Save new course";
    QTest::newRow("blank name") << "  " << 1000 << 4000 << false << noName;
    QTest::newRow("named, the end on the start") << "Climb" << 4000 << 4000 << false << noLength;
    QTest::newRow("named, both handles at 0") << "Climb" << 0 << 0 << false << noLength;
    QTest::newRow("blank name, no length") << "" << 4000 << 4000 << false << noLength;
}

// A course runs from its start to its end: one whose end is its start would be over before
// the rider set off. Save stays disabled for it as for a blank name, and its tooltip names the
// reason that holds.
void CreateNewCourseDialogBackendTest::saveSaysWhyItCannotSave()
{
    registerTheProgramsTypes();
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    bool opened = false;
    // Starts as the opposite of what is expected, so steps that never ran can't pass for a result.
    bool saveEnabled = !enabled;
    QString shownTip;
    bool accepted = true;
    QTimer::singleShot(0, [&] {
        QQuickView* view = openWindow();
        CreateNewCourseDialogBackend* backend = view ? backendOf(view) : nullptr;
        QObject* save = view ? view->rootObject()->findChild<QObject*>(QStringLiteral("saveButton")) : nullptr;
        opened = backend && save;
        if (opened) {
            backend->setCourseName(name);
            backend->setStartDistanceMeters(start);
            backend->setEndDistanceMeters(end);
            saveEnabled = save->property("enabled").toBool();
            // ToolTip.text is an attached property, which QObject::property() does not find.
            // QQmlProperty needs the button's context to resolve the name ToolTip.
            shownTip = QQmlProperty(save, QStringLiteral("ToolTip.text"), qmlContext(save)).read().toString();
            // Called in the disabled rows too, to see the backend refuse on its own.
            backend->accept();
            accepted = backend->isAccepted();
        }
        if (view)
            view->close();
    });
    // The runner's return value must agree with the button: true just for the row that could be
    // saved.
    QCOMPARE(velorin::dadozarev::runCreateNewCourseDialogQml(hillyRoute(), m_thumbnailer.get(), nullptr, nullptr,
                                                             nullptr, nullptr, QUrl()),
             enabled);
    QVERIFY(opened);
    QCOMPARE(saveEnabled, enabled);
    QCOMPARE(shownTip, toolTip);
    QCOMPARE(accepted, enabled);
}

// Windows and pixmaps need a GUI application, which this macro creates before the tests run.
QTEST_MAIN(CreateNewCourseDialogBackendTest)
#include "tst_createnewcoursedialogbackend.moc"
