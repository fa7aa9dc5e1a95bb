/*
 * Loads small QML documents, written inline, and checks through the resulting objects that the
 * registered C++ types can be named, made or refused by pages, and that their values reach
 * bindings. Registrations belong to the process and not to an engine, so initTestCase makes them
 * once and the test functions then create engines of their own. The tests that load inline pages
 * go through create(), except where a refusal is expected and the component's error text is
 * needed. The remaining tests work on the C++ side directly: link texts, the website's address,
 * the splash window, the fonts, and the order of calls in the program's main function.
 */
#include "app/fontregistration.h"
#include "app/splashscreen.h"
#include "app/themecolorsqml.h"
#include "app/uiregistrations.h"
#include "app/velorinwebsite.h"
#include "core/applicationthemes.h"
#include "core/buildversion.h"
#include "dadozarev/common/apikeys.h"
#include "dadozarev/dials/dialbackend.h"
#include "dadozarev/endofride/postridesummary.h"
#include "dadozarev/overlays/wattbikeindicator.h"
#include "dadozarev/profile/rideprofileitem.h"
#include "dadozarev/ridescreen/combinedprofileitem.h"
#include "dadozarev/ridescreen/debugitemobject.h"
#include "dadozarev/ridescreen/helpmessage.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/ridescreen/screenshotsaver.h"
#include "dadozarev/ridescreen/userwrapper.h"
#include "model/activityfile.h"
#include "model/unitconverter.h"
#include "tests/support/generatedroute.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/unithome.h"

#include "buildsettings.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace velorin::maingui;
using velorin::ui::applyApplicationTheme;
using velorin::test::LogCapture;

// Qt Test runs the private slots in the order they are declared here, all in one process. What a
// test changes on the application stays for those after it: singletonsInPages, for instance,
// leaves the "adrenaline" theme applied. A test that depends on such state has to set it itself.
class UiRegistrationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void links_data();
    void links();
    void singletonsInPages();
    void quantitiesInPages();
    void rideViewTypesInPages();
    void pagesMakeDialsAndReadTheSummary();
    void pagesDeclareAnEmptyRace();
    void pagesMakeRouteProfiles();
    void pagesBindTheRideProfile();
    void programRegistersTheRideViewTypes();
    void mapPagesDeclareTheirTileKey();
    void rideSceneTypesMadeByPages_data();
    void rideSceneTypesMadeByPages();
    void pagesOwnControlReadsTheSettings();
    void website();

    void splashWindow();
    void splashMessageOnlyOnChange();

    void fonts();
    void missingFontWarnsOnce();

private:
    // Builds a small document in a fresh engine; null (with the errors shown) when it fails.
    std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml);
};

// Qt Test calls this once before the first test function. It has to come before any document is
// compiled, since the import of velorinox 1.0 and the type names resolve only against what is
// registered by then.
void UiRegistrationsTest::initTestCase()
{
    registerQuantitiesQmlType();
    registerQuantitiesQmlType();   // a second call must not register twice
    registerUiSingletons();
    registerRideViewTypes();
    // The same check for the ride view's types: after a repeated call the pages below must still
    // be able to name and make them.
    registerRideViewTypes();
}

// Compiles the text and makes its root object, which the caller then owns. The engine must outlive
// that object, so callers declare the engine first and the page after it; locals are destroyed in
// reverse order.
std::unique_ptr<QObject> UiRegistrationsTest::create(QQmlEngine& engine, const QByteArray& qml)
{
    QQmlComponent component(&engine);
    // The text is the document; nothing is read from this address. It serves as the base for
    // relative references and as the file name in error messages.
    component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    // The component ends with this function, but the object it made lives on. On failure the
    // errors are already in the log and the null pointer makes the caller's QVERIFY fail.
    return object;
}

// Rows for links(): the HTML given and the HTML expected. The colour in the expected texts is the
// one links() passes, QColor(10, 11, 12), which in hexadecimal is #0a0b0c.
void UiRegistrationsTest::links_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two links") << R"(<a href="x">one</a> and <a href="y">two</a>)"
                               << R"(<a style="color:#0a0b0c" href="x">one</a> and <a style="color:#0a0b0c" href="y">two</a>)";
    // The opening of the tag is written anew as a lower-case "<a" with the style, while the
    // attribute and the closing tag keep their capitals.
    QTest::newRow("upper-case tag") << R"(<A HREF="x">one</A>)" << R"(<a style="color:#0a0b0c" HREF="x">one</A>)";
    // The style goes in directly after the tag's name, so the tab that separated the name from
    // href now follows the style.
    QTest::newRow("white space kept") << "<a\thref=\"x\">one</a>" << "<a style=\"color:#0a0b0c\"\thref=\"x\">one</a>";
    // Two near misses: "<abbr" starts with the letter but is another tag, and "<a>" has no
    // attributes. Both must come back untouched.
    QTest::newRow("tag only begins with a") << "<abbr title=\"t\">x</abbr><a>y</a>" << "<abbr title=\"t\">x</abbr><a>y</a>";
    QTest::newRow("no links") << "plain <b>bold</b> text" << "plain <b>bold</b> text";
}

void UiRegistrationsTest::links()
{
    QFETCH(QString, html);
    ThemeColors colours;
    // QTEST compares with the "expected" column of the current row, so the column's name here and
    // in links_data() must agree.
    QTEST(colours.links(html, QColor(10, 11, 12)), "expected");
}

void UiRegistrationsTest::singletonsInPages()
{
    // The link colour depends on the theme, which is set on the application. It is chosen
    // explicitly so that the colours below do not depend on what ran before.
    applyApplicationTheme(*qApp, "light");
    QQmlEngine engine;
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQuick
        import velorinox 1.0
        QtObject {
            property color link: ThemeColors.link
            property string coloured: ThemeColors.links('<a href="x">x</a>', ThemeColors.link)
            property string rides: VelorinWebsite.link("/user_rides")
            property string site: VelorinWebsite.url
        })");
    QVERIFY(page);
    QCOMPARE(page->property("link").value<QColor>(), QColor(25, 118, 210));
    // The same colour as above in the other notation: 25, 118, 210 is 19, 76, d2 in hexadecimal.
    // The page passes its own ThemeColors.link, so this covers a colour handed from QML to C++.
    QCOMPARE(page->property("coloured").toString(), QStringLiteral("<a style=\"color:#1976d2\" href=\"x\">x</a>"));
    QCOMPARE(page->property("rides").toString(), websiteBaseUrl() + QStringLiteral("/user_rides"));
    QCOMPARE(page->property("site").toString(), websiteBaseUrl());

    // A theme change reaches the page without a reload.
    applyApplicationTheme(*qApp, "adrenaline");
    // The page is the one made under the light theme. Its binding can only show the new colour if
    // the singleton announces the change; a colour read once at creation would still be 25, 118,
    // 210.
    QCOMPARE(page->property("link").value<QColor>(), QColor(220, 38, 38));
}

void UiRegistrationsTest::quantitiesInPages()
{
    QQmlEngine engine;
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQml
        import velorinox 1.0
        QtObject { property int power: Quantities.Power; property int heartRate: Quantities.HeartRate })");
    QVERIFY(page);
    // Pages see a quantity as its plain enum number. These two are pinned, so a change that
    // renumbers the quantities shows up here.
    QCOMPARE(page->property("power").toInt(), 4);
    QCOMPARE(page->property("heartRate").toInt(), 5);
    // Finding a type by its name works only once it is registered under exactly that name, here
    // without a namespace.
    QVERIFY(QMetaType::fromName("Quantity").isValid());

    // Made directly and not through create(), because the failure is expected and the text of the
    // refusal is what counts.
    QQmlComponent component(&engine);
    component.setData("import velorinox 1.0\nQuantities {}", QUrl(QStringLiteral("qrc:/made.qml")));
    QVERIFY(!component.create());
    QVERIFY(component.errorString().contains(QStringLiteral("Error: Only contains enums, cannot be instantiated")));
}

// A property typed Ride or User accepts the context's object only if the registered name stands
// for that object's class. The three properties set to null check merely that their type names
// resolve.
void UiRegistrationsTest::rideViewTypesInPages()
{
    QQmlEngine engine;
    velorin::dadozarev::RideWrapper ride;
    velorin::dadozarev::UserWrapper user;
    // The context keeps a pointer and does not own the object. It must be set before the page is
    // made, since the page's bindings look the name up on creation; the page is declared last and
    // so goes before the ride and the user.
    engine.rootContext()->setContextProperty(QStringLiteral("rideWrapper"), &ride);
    engine.rootContext()->setContextProperty(QStringLiteral("userWrapper"), &user);
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQml
        import velorinox 1.0
        QtObject {
            property Ride ride: rideWrapper
            property User user: userWrapper
            property RideGuiControl control: null
            property RaceCompetitors race: null
            property WorkoutPlayer workoutPlayer: null
        })");
    QVERIFY(page);
    QCOMPARE(page->property("ride").value<QObject*>(), &ride);
    QCOMPARE(page->property("user").value<QObject*>(), &user);

    // WorkoutPlayer can be the type of a property, as the page above shows, yet a page must not
    // make one. The message given at registration has to appear in the error.
    QQmlComponent player(&engine);
    player.setData("import velorinox 1.0\nWorkoutPlayer {}", QUrl(QStringLiteral("qrc:/made.qml")));
    QVERIFY(!player.create());
    QVERIFY2(player.errorString().contains(QStringLiteral("Made by the ride view, cannot be instantiated")),
             qPrintable(player.errorString()));
    // A page's own rider is nobody: no account, no FTP of its own.
    std::unique_ptr<QObject> nobody = create(engine, "import velorinox 1.0\nUser {}");
    QVERIFY(nobody);
    // The first comparison ties the page's rider to an empty profile, the second fixes what an
    // empty profile's value is. A changed default would pass the first and fail the second.
    QCOMPARE(nobody->property("ftp").toInt(), velorin::services::FullUserProfile().ftp());
    QCOMPARE(nobody->property("ftp").toInt(), 0);
    // The theme comes with the control only.
    QQmlComponent theme(&engine);
    theme.setData("import velorinox 1.0\nRideHudTheme {}", QUrl(QStringLiteral("qrc:/made.qml")));
    QVERIFY(!theme.create());
    QVERIFY2(theme.errorString().contains(QStringLiteral("RideHudTheme is created by RideGuiControl")),
             qPrintable(theme.errorString()));
}

// Each row pairs the name pages use with the C++ class behind it. The two often differ, as in User
// for UserWrapper or WorkoutProfileItem for WorkoutProfileQuickItem, so the class cannot be
// derived from the element and is written out.
void UiRegistrationsTest::rideSceneTypesMadeByPages_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QByteArray>("className");
    QTest::newRow("User") << QByteArray("User") << QByteArray("velorin::dadozarev::UserWrapper");
    QTest::newRow("Ride") << QByteArray("Ride") << QByteArray("velorin::dadozarev::RideWrapper");
    QTest::newRow("RideGuiControl") << QByteArray("RideGuiControl") << QByteArray("velorin::dadozarev::RideGuiControl");
    QTest::newRow("DebugItemObject") << QByteArray("DebugItemObject")
                                     << QByteArray("velorin::dadozarev::DebugItemObject");
    QTest::newRow("HelpMessage") << QByteArray("HelpMessage") << QByteArray("velorin::dadozarev::HelpMessage");
    QTest::newRow("WattBikeIndicator") << QByteArray("WattBikeIndicator")
                                       << QByteArray("velorin::dadozarev::WattBikeIndicator");
    QTest::newRow("ScreenshotSaver") << QByteArray("ScreenshotSaver")
                                     << QByteArray("velorin::dadozarev::ScreenshotSaver");
    QTest::newRow("WorkoutIntervalListModel") << QByteArray("WorkoutIntervalListModel")
                                              << QByteArray("velorin::ride::WorkoutIntervalListModel");
    QTest::newRow("WorkoutMessageItemBackend") << QByteArray("WorkoutMessageItemBackend")
                                               << QByteArray("velorin::dadozarev::WorkoutMessageItemBackend");
    QTest::newRow("WorkoutOverviewDialItemBackend") << QByteArray("WorkoutOverviewDialItemBackend")
                                                    << QByteArray("velorin::dadozarev::WorkoutOverviewDialItemBackend");
    QTest::newRow("WorkoutTargetsDialItemBackend") << QByteArray("WorkoutTargetsDialItemBackend")
                                                   << QByteArray("velorin::dadozarev::WorkoutTargetsDialItemBackend");
    QTest::newRow("WorkoutProfileItem") << QByteArray("WorkoutProfileItem")
                                        << QByteArray("velorin::dadozarev::WorkoutProfileQuickItem");
    QTest::newRow("CombinedProfileItem") << QByteArray("CombinedProfileItem")
                                         << QByteArray("velorin::dadozarev::CombinedProfileQuickItem");
    QTest::newRow("ProfileRulersItem") << QByteArray("ProfileRulersItem")
                                       << QByteArray("velorin::dadozarev::ProfileRulersItem");
    QTest::newRow("SceneGraphProfileItem") << QByteArray("SceneGraphProfileItem")
                                           << QByteArray("velorin::dadozarev::SceneGraphProfileItem");
}

void UiRegistrationsTest::rideSceneTypesMadeByPages()
{
    QFETCH(QByteArray, element);
    QFETCH(QByteArray, className);
    // Declared before the engine and the object, so it is still in place while both are destroyed.
    const velorin::test::TempEnvironment environment;
    QQmlEngine engine;
    // The element's body stays empty on purpose: a document that declares properties of its own
    // gets its own meta-object, and the class name compared below would no longer be the plain C++
    // one.
    std::unique_ptr<QObject> made = create(engine, "import velorinox 1.0\n" + element + " {}");
    QVERIFY(made);
    QCOMPARE(QByteArray(made->metaObject()->className()), className);
}

void UiRegistrationsTest::pagesOwnControlReadsTheSettings()
{
    const velorin::test::TempEnvironment environment;
    {
        // The inner block ends this object's life before the page is made; its destructor writes
        // pending changes, so the control finds them stored.
        QSettings store;
        store.setValue(QStringLiteral("display/metricsPreset"), QStringLiteral("training"));
        store.setValue(QStringLiteral("display/rideHudTheme"), QStringLiteral("daylight"));
        // The stored word and the control's word differ: "videoOnly" is saved here, and the
        // control must report "onlyVideo" below.
        store.setValue(QStringLiteral("display/mainViewMode"), QStringLiteral("videoOnly"));
    }
    QQmlEngine engine;
    // The way a page declares its placeholder and hands it on.
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQml
        import velorinox 1.0
        QtObject {
            property RideGuiControl control: RideGuiControl {}
            property ScreenshotSaver saver: ScreenshotSaver { rideGuiControl: control }
            property WattBikeIndicator airbrake: WattBikeIndicator { ride: Ride {} }
            property string preset: control.metricsPresetVal
            property string theme: control.hudTheme.id
        })");
    QVERIFY(page);
    // The cast to the exact class gives null when the property holds something else, so the check
    // that follows covers both a missing and a wrong object.
    auto* control = page->property("control").value<velorin::dadozarev::RideGuiControl*>();
    QVERIFY(control);
    QCOMPARE(page->property("preset").toString(), QStringLiteral("training"));
    QCOMPARE(page->property("theme").toString(), QStringLiteral("daylight"));
    QCOMPARE(control->mainViewModeVal(), QStringLiteral("onlyVideo"));
    QCOMPARE(page->property("saver").value<velorin::dadozarev::ScreenshotSaver*>()->rideGuiControl(), control);
    // The page gives this indicator a Ride of its own, made inside the binding; a non-null ride
    // shows the nested object arrived.
    QVERIFY(page->property("airbrake").value<velorin::dadozarev::WattBikeIndicator*>()->ride());

    // Nothing listens to the placeholder's requests: only the ride view's own control is
    // wired to the ride.
    for (const char* request : {"guiLoadingCompleted()", "keyPressed(Qt::Key)", "escapePressed()", "spacePressed()",
                                "fullscreenToggle()", "boundaryContinueRequested()", "refocusRequested()"}) {
        // The lookup takes a normalised signature, with argument types and no names, and gives -1
        // when there is no such signal. Checking the index first keeps a renamed signal from
        // passing as one without listeners.
        const int index = control->metaObject()->indexOfSignal(request);
        QVERIFY2(index >= 0, request);
        // Null for receiver and method means any connection of this signal. disconnect() returns
        // true when it removed at least one, so false shows that there were none.
        QVERIFY2(!QObject::disconnect(control, control->metaObject()->method(index), nullptr, QMetaMethod()),
                 request);
    }
}

void UiRegistrationsTest::pagesMakeDialsAndReadTheSummary()
{
    const velorin::test::UnitHome home(false);
    ActivityFile ride;
    // One sample a second, with times in milliseconds and both ends included: 308 samples that
    // span 307 seconds. That is the 5:07 expected of the summary below.
    for (int second = 0; second <= 307; ++second)
        ride.addSample(velorin::model::ActivitySample::atTime(second * 1000).setPower(200));
    // The summary is put on the context by pointer and is read by the page's bindings, so it is
    // declared ahead of the engine.
    velorin::dadozarev::PostRideSummary summary(ride, 250, 70.0);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("summary"), &summary);
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQml
        import velorinox 1.0
        QtObject {
            property UnitConverter units: UnitConverter {}
            property DialBackend dial: DialBackend {
                primaryQuantity: Quantities.Speed
                secondaryQuantity: Quantities.Distance
            }
            property string primary: dial.primaryName + "|" + dial.primaryValueString + "|" + dial.primaryUnit
            property string secondary: dial.secondaryName + "|" + dial.secondaryValueString + "|" + dial.secondaryUnit
            property string rideTime: summary.durationText
            property int efforts: summary.peakPowers.length
        })");
    QVERIFY(page);
    QVERIFY(qobject_cast<UnitConverter*>(page->property("units").value<QObject*>()));
    auto* dial = qobject_cast<velorin::dadozarev::DialBackend*>(page->property("dial").value<QObject*>());
    QVERIFY(dial);
    // The page wrote Quantities.Speed as an enum number; here it has to arrive as the same value
    // of the C++ enum.
    QCOMPARE(dial->primaryQuantity(), velorin::model::quantities::Quantity::Speed);

    // The texts reach the page's bindings as the values come.
    dial->setProperty("primaryValue", 8.33);
    dial->setProperty("secondaryValue", 950.0);
    // 8.33 metres a second times 3.6 is 29.988, shown as 30.0. Numbers are padded on the left to
    // eight characters and units on the right to four, so the spaces in the expected texts matter.
    QCOMPARE(page->property("primary").toString(), QStringLiteral("SPD|    30.0|km/h"));
    QCOMPARE(page->property("secondary").toString(), QStringLiteral("DST|     950|m   "));
    dial->setProperty("secondaryValue", 1500.0);
    // The unit follows the size of the value: 950 was shown in whole metres, 1500 becomes 1.50 km
    // with two decimals. Both the number and the unit text must be announced as changed.
    QCOMPARE(page->property("secondary").toString(), QStringLiteral("DST|    1.50|km  "));

    QCOMPARE(page->property("rideTime").toString(), QStringLiteral("5:07"));
    QCOMPARE(page->property("efforts").toInt(), 4);
}

// A page may declare a race that nobody has joined. Its two models must already exist and answer
// calls from QML, since a null model would make the bindings to rowCount() and longestName() fail.
void UiRegistrationsTest::pagesDeclareAnEmptyRace()
{
    QQmlEngine engine;
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQml
        import velorinox 1.0
        QtObject {
            property RaceCompetitors race: RaceCompetitors {}
            property int markers: race.competitorPositionModel.rowCount()
            property int rows: race.rankingListModel.rowCount()
            property string longestName: race.rankingListModel.longestName()
            property bool available: race.rankingAvailable
            property bool finished: race.raceFinished
        })");
    QVERIFY(page);
    QVERIFY(qobject_cast<velorin::dadozarev::RaceCompetitors*>(page->property("race").value<QObject*>()));
    QCOMPARE(page->property("markers").toInt(), 0);
    QCOMPARE(page->property("rows").toInt(), 0);
    // A null QString equals an empty one, so this accepts either; the point is that asking for the
    // longest name among no rows gives no text.
    QCOMPARE(page->property("longestName").toString(), QString());
    QCOMPARE(page->property("available").toBool(), false);
    QCOMPARE(page->property("finished").toBool(), false);
}

void UiRegistrationsTest::pagesMakeRouteProfiles()
{
    // The two entries agree with each other: 100 plus 5 percent of 1000 is the 150 of the second.
    const RealLifeVideo route = velorin::test::routeWithProfile(
        {ProfileEntry(0.0, 5.0, 100.0), ProfileEntry(1000.0, 0.0, 150.0)});
    QQmlEngine engine;
    // The route is a value and not a QObject, so the context holds it in a QVariant. The check
    // below therefore compares with == and not by address.
    engine.rootContext()->setContextProperty(QStringLiteral("route"), QVariant::fromValue(route));
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQuick
        import velorinox 1.0
        Item {
            property alias profile: profile
            RideProfileItem {
                id: profile
                width: 300; height: 80
                rlv: route
                showMarkers: true
                transparentBackground: true
                highlightStartDistance: 100
                highlightEndDistance: 400
                highlightColor: "red"
            }
            property string tip: profile.tooltipForX(300)
        })");
    QVERIFY(page);
    auto* profile = qobject_cast<velorin::dadozarev::RideProfileItem*>(page->property("profile").value<QObject*>());
    QVERIFY(profile);
    QCOMPARE(profile->rlv(), route);
    QVERIFY(profile->showMarkers());
    QVERIFY(profile->transparentBackground());
    QCOMPARE(profile->highlightEndDistance(), 400.0);
    QCOMPARE(profile->highlightColor(), QColor(Qt::red));
    // The page asks at x 300 in an item 300 wide, which is its right edge, so the end of the
    // profile must still yield a text with an altitude.
    QVERIFY(page->property("tip").toString().contains(QStringLiteral("Altitude")));
}

void UiRegistrationsTest::pagesBindTheRideProfile()
{
    const velorin::test::UnitHome home(false);
    velorin::dadozarev::RideWrapper ride;
    ride.setRlv(velorin::test::routeWithProfile({ProfileEntry(0.0, 1.0, 100.0), ProfileEntry(5000.0, 0.0, 150.0)}));
    // The course covers 1000 to 4000 of a route 5000 long. The page's rider distances, 2000 and
    // then 2100, lie inside it.
    ride.setCourse(velorin::model::Course::part(1000.0, 4000.0));
    velorin::dadozarev::RaceCompetitors race;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("rideWrapper"), &ride);
    engine.rootContext()->setContextProperty(QStringLiteral("race"), &race);
    // The way the ride screen's profile row binds it.
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQuick
        import velorinox 1.0
        Item {
            property alias profile: profile
            property real distance: 2000
            property real riderX: profile.riderPosition.x
            property QtObject distanceLines: profile.distanceTextModel
            property QtObject altitudeLines: profile.altitudeTextModel
            property QtObject markers: profile.competitorsModel
            CombinedProfileItem {
                id: profile
                width: 400; height: 100
                moving: true
                fullWidth: true
                ride: rideWrapper
                raceCompetitors: race
                riderDistance: distance
                riderAltitude: 120
            }
        })");
    QVERIFY(page);
    auto* profile = page->property("profile").value<velorin::dadozarev::CombinedProfileQuickItem*>();
    QVERIFY(profile);
    // Compared by address: the item must hold the very objects from the context, which are
    // declared before the engine and the page and so outlive them.
    QCOMPARE(profile->ride(), &ride);
    QCOMPARE(profile->raceCompetitors(), &race);
    QVERIFY(profile->fullWidth());
    // The next metrics update moves the window with the rider.
    page->setProperty("distance", 2100.0);
    // Setting the page's plain property leaves the item's binding to it intact, so riderDistance
    // becomes 2100. The window is 1000 long and starts 200 behind the rider: 1900 to 2900.
    QCOMPARE(profile->distanceRange(), Range(1900.0, 2900.0));
    // The rider is 200 into a window of 1000, drawn 400 wide: 200 / 1000 * 400 = 80.
    QCOMPARE(page->property("riderX").toDouble(), 80.0);
    QCOMPARE(page->property("distanceLines").value<QObject*>(), profile->distanceTextModel());
    QCOMPARE(profile->distanceTextModel()->rowCount(), 10);
    QCOMPARE(page->property("altitudeLines").value<QObject*>(), profile->altitudeTextModel());
    QCOMPARE(page->property("markers").value<QObject*>(), profile->competitorsModel());
}

// Reads the program's source as text. Running the registrations would show nothing about the order
// in main, because initTestCase has already made them for this process.
void UiRegistrationsTest::programRegistersTheRideViewTypes()
{
    // The pages of the ride name these types: the program registers them before its first
    // engine exists, as it does the quantities.
    QFile source(qEnvironmentVariable("VELORINOX_SOURCE_DIR") + QStringLiteral("/app/main.cpp"));
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    const QString text = QString::fromUtf8(source.readAll());
    // The searches below start from here, so a mention of the same calls above main does not count
    // as a call.
    const qsizetype entry = text.indexOf(QStringLiteral("int main("));
    QVERIFY(entry >= 0);
    const qsizetype application = text.indexOf(QStringLiteral("std::make_unique<QApplication>"), entry);
    const qsizetype quantities = text.indexOf(QStringLiteral("registerQuantitiesQmlType();"), entry);
    const qsizetype rideView = text.indexOf(QStringLiteral("registerRideViewTypes();"), entry);
    const qsizetype singletons = text.indexOf(QStringLiteral("registerUiSingletons();"), entry);
    // indexOf() gives -1 for a text it does not find, so a missing registration fails the first
    // half and a missing QApplication the second. The match is literal: a call spelled differently
    // in main.cpp fails too.
    QVERIFY(quantities > entry && quantities < application);
    QVERIFY(rideView > entry && rideView < application);
    QVERIFY(singletons > entry && singletons < application);
}

void UiRegistrationsTest::mapPagesDeclareTheirTileKey()
{
    velorin::test::TempEnvironment environment;
    // Where native settings are files, this moves the system-wide ones into the temporary folder,
    // so values stored on the machine stay out. It affects only QSettings objects made afterwards,
    // hence its place before the page.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, environment.filePath(QStringLiteral("system")));
    const QList<UiType> types = registeredUiTypes();
    const auto keys = std::find_if(types.cbegin(), types.cend(),
                                   [](const UiType& type) { return type.name == QLatin1String("ApiKeys"); });
    // The iterator may be dereferenced only after this check; without an ApiKeys entry the search
    // ends at cend().
    QVERIFY(keys != types.cend());
    QCOMPARE(keys->kind, UiType::Kind::Creatable);
    // A class has one static meta-object, so equal addresses mean the name is registered for
    // exactly this class.
    QCOMPARE(keys->metaObject, &velorin::dadozarev::ApiKeys::staticMetaObject);

    QQmlEngine engine;
    std::unique_ptr<QObject> page = create(engine, R"(
        import QtQml
        import velorinox 1.0
        QtObject {
            property ApiKeys keys: ApiKeys {}
            property string tiles: "https://tiles.example/{z}/{x}/{y}.png?key=" + keys.maptilerApiKey
        })");
    QVERIFY(page);
    QCOMPARE(page->property("tiles").toString(),
             QStringLiteral("https://tiles.example/{z}/{x}/{y}.png?key=") + QString::fromUtf8(velorin::build::mapTileApiKey));
}

void UiRegistrationsTest::website()
{
    const QString base = websiteBaseUrl();
    QVERIFY(base.startsWith(QStringLiteral("https://")));
    // link() puts the path straight behind the base. With a slash at both ends, "/user_rides"
    // would come out with a double one.
    QVERIFY(!base.endsWith(QLatin1Char('/')));
    // The build's own setting may go on after the base, but it must begin with it.
    QVERIFY(QString::fromUtf8(velorin::build::website).startsWith(base));
    VelorinWebsite site;
    QCOMPARE(site.link(QStringLiteral("/user_rides")), base + QStringLiteral("/user_rides"));
    const QString message = QStringLiteral("Visit <a href=\"%1\">%1</a>.").arg(base);
    // A message that already names this build's address must come back unchanged. One arg() call
    // fills both places marked %1.
    QCOMPARE(websiteUrl(message), message);
    QCOMPARE(websiteLink(), QStringLiteral("<a href=\"%1\">%1</a>").arg(base));
}

void UiRegistrationsTest::splashWindow()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    SplashScreen splash;
    QQuickView* window = splash.window();
    QCOMPARE(window->flags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    QCOMPARE(window->size(), QSize(960, 480));
    QCOMPARE(window->resizeMode(), QQuickView::SizeRootObjectToView);
    QCOMPARE(window->rootContext()->contextProperty(QStringLiteral("splash")).value<QObject*>(), &splash);
    QCOMPARE(window->source(), QUrl(QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/SplashScreen.qml")));
    // The offset is half of 960 by 480. QRect::center() rounds down: on a 1920 by 1080 screen at
    // the origin it is (959, 539), which puts the window at (479, 299). The expected value uses
    // the same call and so the same rounding.
    QCOMPARE(window->position(), screen->geometry().center() - QPoint(480, 240));
    QVERIFY(!window->isVisible());
    QCOMPARE(splash.message(), QString());
    QVERIFY(splash.is64Bit());
    const BuildVersion& version = BuildVersion::current();
    QCOMPARE(splash.version(), QStringLiteral("%1.%2.%3.%4")
                                   .arg(version.major())
                                   .arg(version.minor())
                                   .arg(version.patch())
                                   .arg(version.build()));

    // The document shows the version and follows the message.
    QVERIFY2(window->status() == QQuickView::Ready, qPrintable(QDebug::toString(window->errors())));
    // The view has a root object only once its document has loaded without errors, which is why
    // the status is checked first.
    QQuickItem* root = window->rootObject();
    QCOMPARE(root->property("fullVersion").toString(), splash.version());
    splash.showMessage(QStringLiteral("Signing in\u2026"));
    // Found by its objectName, so the document has to keep a "status" object with a text property.
    // No event loop runs in between: the binding must follow the message's change signal directly.
    QCOMPARE(root->findChild<QObject*>(QStringLiteral("status"))->property("text").toString(),
             QStringLiteral("Signing in\u2026"));

    splash.setTitle(QStringLiteral("Velorinox"));
    splash.show();
    // Showing a window is asynchronous. Only after the platform has exposed it is the root's size,
    // which follows the view's, worth comparing.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(root->size(), QSizeF(960, 480));
    QCOMPARE(window->title(), QStringLiteral("Velorinox"));
    splash.close();
    QVERIFY(!window->isVisible());
}

void UiRegistrationsTest::splashMessageOnlyOnChange()
{
    SplashScreen splash;
    QSignalSpy changed(&splash, &SplashScreen::messageChanged);
    splash.showMessage(QStringLiteral("Ready"));
    splash.showMessage(QStringLiteral("Ready"));
    // The first call changes the message from empty, the second repeats it and must stay silent.
    QCOMPARE(changed.size(), 1);
    splash.showMessage(QStringLiteral("Startup OK"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(splash.message(), QStringLiteral("Startup OK"));
    splash.showVersion();
    // Showing the version must not count as a new message: the signal count stays at two.
    QCOMPARE(changed.size(), 2);
}

void UiRegistrationsTest::fonts()
{
    // Capture starts before the registration does, so warnings from its loading thread are caught
    // as well.
    LogCapture logs;
    // As the program loads them: on a thread beside the start, named once it has joined.
    FontRegistration registration;
    // Joins the loading thread. Before this the log may still lack warnings and the families have
    // no names yet, so all the checks come after it.
    registration.finish();
    int missing = 0;
    for (const FontFile& font : fontFiles) {
        const QString path = QString::fromLatin1(font.path);
        // The table holds paths without the resource prefix. It is added for the lookup only,
        // because the warning names the bare path.
        const bool present = QFile::exists(QStringLiteral(":/") + path);
        missing += present ? 0 : 1;
        // A shipped font must give no warning and an absent one exactly one, so the test holds for
        // builds with and without a given file.
        QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.util"),
                            QStringLiteral("Unable to load font %1, using fallback").arg(path)),
                 present ? 0 : 1);
    }
    // The total equals the count of absent files, which rules out further warnings in this
    // category that the loop did not look for.
    QCOMPARE(logs.messages(QtWarningMsg, QStringLiteral("velorinox.util")).size(), missing);
    // The font database keeps substitutes in lower case.
    QCOMPARE(QFont::substitutes(QStringLiteral("Roboto Mono")).mid(0, 2),
             (QStringList{QStringLiteral("lucida console"), QStringLiteral("menlo")}));
    // The faces this build ships answer to the families the pages ask for.
    for (const char* family :
         {"Roboto", "Roboto Mono", "Inter", "Velorin Seven", "Velorin Fourteen", "Digital-7 Mono"}) {
        const QString wanted = QString::fromLatin1(family);
        const bool shipped = std::any_of(fontFiles.begin(), fontFiles.end(), [&](const FontFile& font) {
            return wanted == QLatin1String(font.family) && QFile::exists(QStringLiteral(":/") + QLatin1String(font.path));
        });
        // A family whose file is not in this build is skipped, as there is nothing for it to
        // resolve to beyond the fallbacks.
        if (!shipped)
            continue;
        // QFont keeps the family asked for, while QFontInfo tells which one the system really uses
        // after matching.
        const QString resolved = QFontInfo(QFont(wanted)).family();
        // Either the database knows the family itself, or the face in use is one of its named
        // substitutes. The resolved name is lowered first because the substitutes are kept in
        // lower case.
        QVERIFY2(QFontDatabase::families().contains(wanted) || QFont::substitutes(wanted).contains(resolved.toLower()),
                 qPrintable(wanted + QStringLiteral(" -> ") + resolved));
    }
}

void UiRegistrationsTest::missingFontWarnsOnce()
{
    LogCapture logs;
    // A negative id is the sign of failure. The caller gets it along with a single warning, and a
    // missing file does not stop the program.
    QVERIFY(loadFont(QStringLiteral("res/fonts/NotShipped-Regular.ttf")) < 0);
    QCOMPARE(logs.messages(QtWarningMsg, QStringLiteral("velorinox.util")),
             QStringList{QStringLiteral("Unable to load font res/fonts/NotShipped-Regular.ttf, using fallback")});
}

// With Qt Widgets in use this makes the QApplication that the theme, font and window tests need.
// The test class is declared in a source file, so moc's output for it has to be included after it.
QTEST_MAIN(UiRegistrationsTest)
#include "tst_uiregistrations.moc"
