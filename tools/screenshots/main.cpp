// velorinox-screenshots [--out <folder>] [--scene <name>]... [--language <code>] [--list-cut]
// velorinox-screenshots --walk [--maximized] [--out <folder>] [--language <code>]
// velorinox-screenshots [--out <folder>] [--scene <name>]...
// velorinox-screenshots [--out <folder>] [--scene <name>]... [--native-text] --compare <earlier folder>
// velorinox-screenshots --outside-text [--scene <name>]...
// velorinox-screenshots --hostile-walk [--seed <number>] [--plant <case>] [--out <folder>] [--language <code>]
//
// Renders every scene (a document per page and state, in scenes/) into PNG files named
// <scene>-<theme>@<scale>x.png: in the light and the dark theme, at scale 1 and 2, each pair in
// a run of its own (the scale and the controls' palette are fixed when the first page starts). The scenes
// run in the page harness: the program's fonts and registrations, named fakes, a manual clock,
// and the demo service (in this process) for the map tiles. A warning, a scene that cannot be
// made, a picture of one colour or a scene that does not fit its window by the walk's rules
// (tests/support/fitcheck.h) fails the run. It needs OpenGL: run it through
// tests/support/display-launcher.
// With --walk it runs the whole program instead, against the demo service, through a
// newcomer's first ride (terms, sign-in, wizard, catalogue, details, start, a minute of ride,
// end, save, upload, then the other pages: Challenges and a challenge, Training's tabs, every
// settings pane) and saves the window the rider sees at each step as walk-<number>-<step>.png;
// with --maximized the program starts maximized on its screen, as a rider's start without
// --windowed does. Every window it pictures must fit: its screen, the program's window it
// belongs to, and every text and control inside it (tests/support/fitcheck.h); and the log of
// the ride must hold no layout loop.
// With --compare the scenes' pictures of this run are set against those an earlier run left in
// the folder given: each picture whose pixels differ (how many, by how much at most in one
// channel, and the rectangle holding them), each picture one run made and the other did not
// (of the scenes named, with --scene); any of them fails the run. Runs that are to be compared
// draw their texts with --native-text (both of them): Qt Quick's distance-field text does not
// come out alike from one run to the next (glyph edges a few levels apart in nearly every
// picture), the platform's glyphs do.
// With --outside-text it makes no pictures: every outside text the scenes show (from the demo
// service or written by a scene) carries markup whose picture lies on a host of its own, and
// each scene fails when one of its texts shows that markup other than as written or when the
// host is asked for anything; then every document of the UI module must have shown such a
// text or be one that shows none. It names the documents it saw the texts on.
// With --hostile-walk it runs the whole program against the demo service in its hostile mode
// (every value of its answers at an edge, picked by the seed), with hostile route and workout files
// among the rider's own, through every page, dialog and settings pane and a ride on one of those
// routes, in a child process with a fresh home, and judges it (tools/screenshots/hostilewalk.h): no
// crash and no sanitizer report; every step answered within 2 s on the GUI thread, and the memory
// under its bound; no file written outside the program's folders; no request to a scheme but
// http and https, nothing of the rider's sent but to the service; every text within its place;
// the ride ridden, on a power meter of the walk's own.
// With --plant <case> the walk does one wrong thing of a judge's kind at its first step and ends
// there, and must fail on that judge.
// With --language (de, es, fr, it or nl) the pages speak that language from the program's own
// catalogue, with that language's number and date formats, as a rider of that language sees
// them; the pictures' names end in "-<code>". A catalogue the program does not have fails the
// run. With --list-cut it names, for each picture, the texts shown cut (elided).
#include "app/frameworksetup.h"
#include "app/translations.h"
#include "core/countrynames.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/maps/tileloader.h"
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "tests/app/e2e/firstride.h"
#include "tests/app/e2e/hostileride.h"
#include "tests/support/cataloguescene.h"
#include "tests/support/fakechallengesbackend.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/faketrainingbackend.h"
#include "tests/support/fitcheck.h"
#include "tests/support/guithreadwatch.h"
#include "tests/support/heldpictures.h"
#include "tests/support/logcapture.h"
#include "tests/support/onboardingfakes.h"
#include "tests/support/pageharness.h"
#include "tests/support/privatesessionbus.h"
#include "tests/support/requestwatch.h"
#include "tests/support/picturefixtures.h"
#include "tests/support/sensordialogfakes.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/workoutfakes.h"
#include "tools/demo-service/demoservice.h"
#include "tools/screenshots/catalogueslookups.h"
#include "tools/screenshots/challengescenes.h"
#include "tools/screenshots/demoscenes.h"
#include "tools/screenshots/filledlists.h"
#include "tools/screenshots/homescenes.h"
#include "tools/screenshots/hostilewalk.h"
#include "tools/screenshots/outsidetext.h"
#include "tools/screenshots/outsidetextwalk.h"
#include "tools/screenshots/picturecomparison.h"
#include "tools/screenshots/ridescenes.h"
#include "tools/screenshots/ridestartscenes.h"
#include "tools/screenshots/shownforeigntexts.h"
#include "tools/screenshots/trainingscenes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QMetaProperty>
#include <QTextStream>
#include <QTranslator>
#include <QUrl>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr const char* themes[][2] = {{"light", "light"}, {"dark_slate", "dark"}};

struct Options {
    QString out = QStringLiteral("screenshots");
    QStringList scenes;
    // 0 and empty: every pair of scale and theme, each in a run of its own.
    int scale = 0;
    QString theme;
    bool walk = false;
    // The hostile walk's judge, and the walk it runs in a child process.
    bool hostileWalk = false;
    bool hostileChild = false;
    quint32 seed = 1;
    QString plant;
    // The walk's program maximized, as it starts without --windowed.
    bool maximized = false;
    bool nativeText = false;
    // The folder of an earlier run to compare this run's pictures with; empty: none.
    QString compare;
    bool outsideText = false;
    // Empty: English.
    QString language;
    // Names the texts each picture shows cut (elided): run in English and in a language, and
    // compare, to find what the longer language cuts.
    bool listCut = false;

    QString suffix() const { return language.isEmpty() ? QString() : QLatin1Char('-') + language; }
};

// The usage lines at the head of this file, for --help and a mistyped command line.
constexpr char usage[]
    = "usage: velorinox-screenshots [--out <folder>] [--scene <name>]... [--scale 1|2] [--theme light|dark_slate]\n"
      "                             [--language <code>] [--list-cut] [--native-text] [--compare <earlier folder>]\n"
      "       velorinox-screenshots --walk [--maximized] [--out <folder>] [--language <code>]\n"
      "       velorinox-screenshots --outside-text [--scene <name>]...\n"
      "       velorinox-screenshots --hostile-walk [--seed <number>] [--plant <case>] [--out <folder>] [--language <code>]\n";

// The command line read whole, before the application exists: the scale must be in place by
// then. Empty, with the reason on the error stream, for an option it does not know, an option
// without its value or a scale that is not a number above 0; a run without a scale or a theme
// starts itself again for each pair with both added, so a line it misread would start it
// again without end. help is set (and the rest left) for --help.
std::optional<Options> readOptions(int argc, char** argv, bool& help)
{
    Options options;
    help = false;
    QTextStream err(stderr);
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            help = true;
            return options;
        }
        bool* flag = std::strcmp(argument, "--walk") == 0           ? &options.walk
                   : std::strcmp(argument, "--native-text") == 0    ? &options.nativeText
                   : std::strcmp(argument, "--outside-text") == 0   ? &options.outsideText
                   : std::strcmp(argument, "--list-cut") == 0       ? &options.listCut
                   : std::strcmp(argument, "--maximized") == 0      ? &options.maximized
                   : std::strcmp(argument, "--hostile-walk") == 0   ? &options.hostileWalk
                   : std::strcmp(argument, "--hostile-walk-child") == 0 ? &options.hostileChild
                                                                    : nullptr;
        if (flag) {
            *flag = true;
            continue;
        }
        QString* text = std::strcmp(argument, "--out") == 0        ? &options.out
                      : std::strcmp(argument, "--theme") == 0      ? &options.theme
                      : std::strcmp(argument, "--compare") == 0    ? &options.compare
                      : std::strcmp(argument, "--language") == 0   ? &options.language
                      : std::strcmp(argument, "--plant") == 0      ? &options.plant
                                                                   : nullptr;
        const bool scene = std::strcmp(argument, "--scene") == 0;
        const bool scale = std::strcmp(argument, "--scale") == 0;
        const bool seed = std::strcmp(argument, "--seed") == 0;
        if (!text && !scene && !scale && !seed) {
            err << "screenshots: unknown option " << argument << "\n" << usage;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            err << "screenshots: " << argument << " needs a value\n" << usage;
            return std::nullopt;
        }
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (text) {
            *text = value;
        } else if (scene) {
            options.scenes.append(value);
        } else if (seed) {
            bool number = false;
            options.seed = value.toUInt(&number);
            if (!number) {
                err << "screenshots: the seed is a whole number of 0 or more, not " << value << Qt::endl;
                return std::nullopt;
            }
        } else {
            bool number = false;
            options.scale = value.toInt(&number);
            if (!number || options.scale <= 0) {
                err << "screenshots: the scale is a whole number above 0, not " << value << Qt::endl;
                return std::nullopt;
            }
        }
    }
    if (!options.plant.isEmpty() && !hostilewalk::plantNames().contains(options.plant)) {
        err << "screenshots: no case to plant is named " << options.plant << "; the cases are "
            << hostilewalk::plantNames().join(QStringLiteral(", ")) << Qt::endl;
        return std::nullopt;
    }
    return options;
}

bool isBlank(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

// Saves a picture that is not blank, naming it on the console; false (and why, on the error
// stream) for a blank one or one that cannot be written.
bool savePicture(const QImage& picture, const QString& folder, const QString& name, QTextStream& out, QTextStream& err)
{
    if (picture.isNull() || isBlank(picture)) {
        err << name << ": the picture is blank" << Qt::endl;
        return false;
    }
    // zlib's fastest level (Qt's quality 80): at its default level writing the pictures took
    // a quarter of a pass's processor time, 40% more than at the fastest, for files a fifth
    // smaller, which only ever stay in the build folder for a look or a comparison of pixels.
    constexpr int fastestCompression = 80;
    // Written whole or not at all: a picture cut short by a full disk would stay in the folder,
    // and a later run would compare itself with it.
    QSaveFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG", fastestCompression) || !file.commit()) {
        err << name << ": cannot be written to " << folder << Qt::endl;
        return false;
    }
    out << QDir(folder).filePath(name) << Qt::endl;
    return true;
}

// The status an image reports while it loads (Image.Loading).
constexpr int loadingStatus = 2;

// The item a scene's items hang from: its window's content, or the scene itself.
QList<QQuickItem*> topItemOf(QObject* scene)
{
    if (auto* window = qobject_cast<QQuickWindow*>(scene))
        return {window->contentItem()};
    if (auto* item = qobject_cast<QQuickItem*>(scene))
        return {item};
    return {};
}

// Every image a scene shows (Image and its kin) but those held loading, through its items: a
// repeater's delegates are none of the scene's object children.
QList<QQuickItem*> picturesIn(QObject* scene)
{
    QList<QQuickItem*> pictures;
    QList<QQuickItem*> pending = topItemOf(scene);
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        // A picture held loading on purpose is never waited for.
        const QUrl source = item->property("source").toUrl();
        const bool held = source.scheme() == QLatin1String("image") && source.host() == QLatin1String("held");
        if (item->inherits("QQuickImageBase") && !held)
            pictures.append(item);
        pending.append(item->childItems());
    }
    return pictures;
}

// The shown texts that their items cut (an elided Text or Label), in item order.
QStringList cutTexts(QObject* scene)
{
    QStringList cut;
    QList<QQuickItem*> pending = topItemOf(scene);
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0.0)
            continue;
        if (item->inherits("QQuickText") && item->property("truncated").toBool())
            cut.append(item->property("text").toString());
        const QList<QQuickItem*> children = item->childItems();
        pending = children + pending;
    }
    return cut;
}

// The catalogue's "rides" and "flags" providers as they answer once their stores hold the
// demo service's pictures: drawn here as the demo service draws them.
class DemoPictureProvider : public QQuickImageProvider {
public:
    explicit DemoPictureProvider(bool flags) : QQuickImageProvider(QQuickImageProvider::Image), m_flags(flags) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage picture;
        if (m_flags) {
            picture = QImage::fromData(velorin::demo::DemoService::flagPicture(id));
        } else {
            static const QRegularExpression rideId(QStringLiteral("velorinox-demo-ride-(\\d+)\\.jpg$"));
            static const QRegularExpression challengeId(QStringLiteral("/Images/challenges/(\\d+)\\.png$"));
            const QString url = QUrl::fromPercentEncoding(id.toUtf8());
            const QRegularExpressionMatch match = rideId.match(url);
            const QRegularExpressionMatch challenge = challengeId.match(url);
            if (match.hasMatch())
                picture = QImage::fromData(velorin::demo::DemoService::ridePicture(match.captured(1).toInt()));
            else if (challenge.hasMatch())
                picture = QImage::fromData(velorin::demo::DemoService::challengeLogo(challenge.captured(1).toInt()));
        }
        if (!picture.isNull() && requestedSize.width() > 0 && requestedSize.height() > 0)
            picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = picture.size();
        return picture;
    }

private:
    bool m_flags;
};

// This run's pictures against those of the earlier run in --compare's folder, reported on `out`:
// every scene's picture (`named`, made or not, in the order of `scenes`) and those made; true
// when none differs.
bool matchesEarlierRun(const Options& options, const QStringList& scenes, const QStringList& named,
                       const QStringList& made, QTextStream& out)
{
    // Without scenes named, every picture of the earlier run at this theme and scale is one of
    // the run's (a scene gone since among them): its name ends as this run's do after the scene.
    const QString tail = named.isEmpty() ? QString() : named.first().mid(scenes.first().size());
    const auto ofThisRun = [&](const QString& name) {
        if (!options.scenes.isEmpty() || tail.isEmpty())
            return named.contains(name);
        return name.size() > tail.size() && name.endsWith(tail);
    };
    const QList<velorin::screenshots::PictureComparison> comparisons
        = velorin::screenshots::compareRuns(options.compare, options.out, made, ofThisRun);
    return velorin::screenshots::reportComparisons(comparisons, options.compare, out) == 0;
}

// The probe host's picture that the check of each scene asks for itself.
constexpr char controlPicture[] = "/control.png";

// The marked outside texts of one scene: each shown as written, and nothing asked of the probe
// host but the scene's own control picture, which a rich text of the scene's window asks for
// last, so what the scene's texts would have asked for has arrived by then. The documents the
// texts came from join `covered`.
bool checkOutsideTexts(const QString& scene, QQuickWindow* window, QQmlEngine& engine, const QString& probe,
    velorin::test::FakeHttpServer& probeHost, QSet<QString>& covered, QTextStream& out, QTextStream& err)
{
    bool passed = true;
    const QList<outsidetextwalk::ShownText> texts = outsidetextwalk::shownOutsideTexts(window->contentItem(), probe);
    QSet<QString> documents;
    for (const outsidetextwalk::ShownText& text : texts) {
        if (text.literal) {
            for (const QString& document : text.documents)
                documents.insert(document);
            continue;
        }
        err << scene << ": " << text.documents.join(QStringLiteral(" in ")) << " \"" << text.objectName << "\" shows \""
            << text.shown << "\" of \"" << text.text << "\"" << Qt::endl;
        passed = false;
    }
    QQmlComponent control(&engine);
    control.setData(QStringLiteral("import QtQuick\nText { textFormat: Text.RichText; text: \"<img src='%1'>\" }")
                        .arg(probeHost.url(QString::fromLatin1(controlPicture)).toString())
                        .toUtf8(),
        QUrl(QStringLiteral("qrc:/screenshots/outsidetextcontrol.qml")));
    std::unique_ptr<QObject> asking(control.create());
    if (auto* item = qobject_cast<QQuickItem*>(asking.get()))
        item->setParentItem(window->contentItem());
    const auto asked
        = [&probeHost] { return !probeHost.requests("GET", QString::fromLatin1(controlPicture)).isEmpty(); };
    if (!QTest::qWaitFor(asked, 20000)) {
        err << scene << ": the check's own picture was never asked for, so it cannot tell what the texts ask"
            << Qt::endl;
        passed = false;
    }
    asking.reset();
    for (const velorin::test::HttpRequestRecord& request : probeHost.requests()) {
        if (request.path != QLatin1String(controlPicture)) {
            err << scene << ": a text asked the probe host for " << request.path << Qt::endl;
            passed = false;
        }
    }
    probeHost.clearRequests();
    QStringList names(documents.begin(), documents.end());
    names.sort();
    out << scene << ": outside text shown as written on "
        << (names.isEmpty() ? QStringLiteral("nothing") : names.join(QStringLiteral(", "))) << Qt::endl;
    covered.unite(documents);
    return passed;
}

// After every scene: each document of the module showed marked outside text, or is one of those
// that show none (and then showed none).
bool checkCoverage(const QSet<QString>& covered, QTextStream& out, QTextStream& err)
{
    bool passed = true;
    QStringList shown;
    for (const QString& document : velorin::test::PageHarness::documents()) {
        const bool free = outsidetextwalk::documentsWithoutOutsideText().contains(document);
        if (covered.contains(document)) {
            shown.append(document);
            if (free) {
                err << "outside text: " << document << " is listed as showing no outside text, but showed it"
                    << Qt::endl;
                passed = false;
            }
        } else if (!free) {
            err << "outside text: no scene shows " << document
                << " with outside text; give its scene marked texts or list it as showing none" << Qt::endl;
            passed = false;
        }
    }
    out << "outside text shown as written, no picture asked for, on: " << shown.join(QStringLiteral(", ")) << Qt::endl;
    return passed;
}

// The contexts of the documents that are the tool's and the tests' own, not the program's.
QSet<QString> foreignContexts()
{
    QSet<QString> contexts;
    for (const QString& folder : {QStringLiteral(":/screenshots/scenes"), QStringLiteral(":/screenshots/scenes/parts"),
                                 QStringLiteral(":/velorinox/test")}) {
        for (const QFileInfo& document : QDir(folder).entryInfoList({QStringLiteral("*.qml")}))
            contexts.insert(document.completeBaseName());
    }
    return contexts;
}

// Watches the lookups in the language's catalogue; null for English, or (with why) when the
// catalogue cannot be read.
std::unique_ptr<CatalogueLookups> watchLookups(const Options& options, bool* failed)
{
    *failed = false;
    if (options.language.isEmpty())
        return nullptr;
    const QString catalogue = QStringLiteral(VELORINOX_CATALOGUES "/velorinox_%1.ts").arg(options.language);
    auto lookups = std::make_unique<CatalogueLookups>(catalogue, foreignContexts());
    if (!lookups->isValid()) {
        QTextStream(stderr) << "screenshots: cannot read the catalogue " << catalogue << Qt::endl;
        *failed = true;
        return nullptr;
    }
    return lookups;
}

// A text looked up under a context where the catalogue does not have it, while it has it
// under another: the rider sees it in English.
bool reportMisplaced(CatalogueLookups* lookups, const QString& name, QTextStream& err)
{
    const QStringList misplaced = lookups ? lookups->takeMisplaced() : QStringList();
    if (misplaced.isEmpty())
        return false;
    err << name << ": texts looked up under a context the catalogue does not have them in:\n  "
        << misplaced.join(QStringLiteral("\n  ")) << Qt::endl;
    return true;
}

// The program's rules, and the controls the kit's scenes make too narrow on purpose to show how
// their labels end in an ellipsis.
velorin::test::FitRules sceneFitRules()
{
    velorin::test::FitRules rules = velorin::test::programFitRules();
    rules.mayElide << QStringLiteral("KitGallery/longChoice") << QStringLiteral("KitGallery/longLabel")
                   << QStringLiteral("widgets/longLabel");
    return rules;
}

// One scale in this process.
int render(const Options& options, velorin::test::PageHarness& harness)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    velorin::demo::DemoService service;
    if (!service.listen()) {
        err << "screenshots: the demo service cannot listen" << Qt::endl;
        return 1;
    }
    // Where the scenes' pictures come from: the demo service's address.
    harness.addValue(QStringLiteral("demoService"), service.baseUrl().toString());
    // The outside texts, marked by a probe whose picture lies on a host of its own for the
    // check of outside texts; as they stand otherwise.
    OutsideText outside;
    velorin::test::FakeHttpServer probeHost;
    if (options.outsideText) {
        if (!probeHost.listen()) {
            err << "screenshots: the probe host cannot listen" << Qt::endl;
            return 1;
        }
        probeHost.route("GET", QString::fromLatin1(controlPicture),
            velorin::test::HttpReply::file(velorin::test::encodedPicture(QSize(2, 2), "PNG"), "image/png"));
        outside.setProbe(outsidetextwalk::probeFor(probeHost.port()));
    }
    harness.addValue(QStringLiteral("outside"), QVariant::fromValue<QObject*>(&outside));
    RideScenes rideScenes;
    harness.addValue(QStringLiteral("rideScenes"), QVariant::fromValue<QObject*>(&rideScenes));
    velorin::test::CatalogueScene catalogue;
    harness.addValue(QStringLiteral("catalogue"), QVariant::fromValue<QObject*>(&catalogue));
    DemoScenes demoScenes(service, outside, catalogue);
    harness.addValue(QStringLiteral("demoScenes"), QVariant::fromValue<QObject*>(&demoScenes));
    ChallengeScenes challengeScenes(service, outside);
    harness.addValue(QStringLiteral("challengeScenes"), QVariant::fromValue<QObject*>(&challengeScenes));
    HomeScenes homeScenes(service, outside);
    harness.addValue(QStringLiteral("homeScenes"), QVariant::fromValue<QObject*>(&homeScenes));
    RideStartScenes rideStartScenes(service, outside);
    harness.addValue(QStringLiteral("rideStartScenes"), QVariant::fromValue<QObject*>(&rideStartScenes));
    harness.addFake(QStringLiteral("challengesBackend"),
                    [](QObject* parent) { return new velorin::test::FakeChallengesBackend(parent); });
    TrainingScenes trainingScenes(service, outside);
    harness.addValue(QStringLiteral("trainingScenes"), QVariant::fromValue<QObject*>(&trainingScenes));
    harness.addFake(QStringLiteral("trainingBackend"),
                    [](QObject* parent) { return new velorin::test::FakeTrainingBackend(parent); });
    // The sensor dialogs' backends, which each scene sets to what it shows.
    harness.addFake(QStringLiteral("addSensorConfig"),
                    [](QObject* parent) { return new velorin::test::FakeAddSensorConfig(parent); });
    harness.addFake(QStringLiteral("bleScan"), [](QObject* parent) { return new velorin::test::FakeBleScan(parent); });
    harness.addValue(QStringLiteral("addSensorConfigTitle"), QStringLiteral("Create New Sensor Configuration"));
    // The onboarding pages' backends; the terms are the program's own, from its own backend.
    harness.addFake(QStringLiteral("loginDialog"),
                    [](QObject* parent) { return new velorin::test::FakeLoginDialog(parent); });
    harness.addFake(QStringLiteral("tac"),
                    [](QObject* parent) { return new velorin::dadozarev::TermsAndConditionsDialogBackend(parent); });
    harness.addFake(QStringLiteral("wizard"), [](QObject* parent) { return new velorin::test::FakeWizard(parent); });
    // The workout chooser's backend, with a few generated workouts.
    harness.addFake(QStringLiteral("wcd"), [](QObject* parent) { return new velorin::test::FakeWorkoutChooser(parent); });
    velorin::network::NetworkAccessManager network(nullptr, harness.clock());
    network.setRecreateOnReplyError(false);
    // The screenshots' machines have no audio device: the workout overlay's beeps stay off.
    QSettings().setValue(QStringLiteral("workouts/playBeeps"), false);
    // Pictures a scene shows still loading ("image://held/..."), never answered; the shelf
    // outlives the engine that asks it.
    velorin::test::PictureShelf heldPictures;
    QQmlEngine engine;
    // Scenes of a window of their own (the shell) make it on this engine.
    harness.engineAvailable(&engine);
    engine.addImageProvider(QStringLiteral("rides"), new DemoPictureProvider(false));
    engine.addImageProvider(QStringLiteral("flags"), new DemoPictureProvider(true));
    engine.addImageProvider(QStringLiteral("mappin"), new velorin::dadozarev::MapPinQmlProvider);
    heldPictures.install(engine);
    velorin::dadozarev::TileLoader::install(
        engine, new velorin::dadozarev::TileLoader(network, service.baseUrl(),
                                                   harness.environment().filePath(QStringLiteral("tiles")), nullptr,
                                                   harness.clock()));

    QStringList scenes = options.scenes;
    if (scenes.isEmpty()) {
        for (const QString& file : QDir(QStringLiteral(":/screenshots/scenes")).entryList({QStringLiteral("*.qml")}))
            scenes.append(file.chopped(4));
        if (const QStringList unknown = unknownFilledScenes(scenes); !unknown.isEmpty()) {
            err << "screenshots: no such scenes to show the demo's data: " << unknown.join(QStringLiteral(", ")) << Qt::endl;
            return 1;
        }
    }
    if (!QDir().mkpath(options.out)) {
        err << "screenshots: cannot make " << options.out << Qt::endl;
        return 1;
    }
    if (!options.compare.isEmpty()) {
        if (!QFileInfo(options.compare).isDir()) {
            err << "screenshots: no earlier run's folder " << options.compare << Qt::endl;
            return 1;
        }
        // This run would write over the pictures it is to be compared with.
        if (QFileInfo(options.compare).canonicalFilePath() == QFileInfo(options.out).canonicalFilePath()) {
            err << "screenshots: the earlier run's pictures must lie apart from --out" << Qt::endl;
            return 1;
        }
    }
    QString label;
    for (const auto& [key, name] : themes) {
        if (options.theme == QLatin1String(key))
            label = QString::fromLatin1(name);
    }
    harness.setTheme(options.theme);
    bool unreadable = false;
    const std::unique_ptr<CatalogueLookups> lookups = watchLookups(options, &unreadable);
    if (unreadable)
        return 1;
    int failures = 0;
    // Every scene's picture, and those that were made.
    QStringList named;
    QStringList made;
    QSet<QString> covered;
    for (const QString& scene : scenes) {
        {
            velorin::test::LogCapture logs;
            QQuickWindow window;
            window.setColor(Qt::black);
            std::unique_ptr<QObject> page(harness.createPage(
                engine, QUrl(QStringLiteral("qrc:/screenshots/scenes/") + scene + QStringLiteral(".qml")),
                window.contentItem()));
            auto* item = qobject_cast<QQuickItem*>(page.get());
            const QString name
                = QStringLiteral("%1-%2@%3x%4.png").arg(scene, label).arg(options.scale).arg(options.suffix());
            named.append(name);
            if (!item) {
                err << name << ": the scene cannot be made" << Qt::endl;
                ++failures;
                continue;
            }
            // The window follows the scene's size, as the program's dialog windows follow their
            // page: a box grows with the notice of a link no browser opened.
            const auto fit = [&window, item] {
                window.resize(qMax(1, int(std::ceil(item->width()))), qMax(1, int(std::ceil(item->height()))));
            };
            fit();
            QObject::connect(item, &QQuickItem::widthChanged, &window, fit);
            QObject::connect(item, &QQuickItem::heightChanged, &window, fit);
            window.show();
            // A scene that is a window of its own (the shell) is pictured in place of the
            // tool's window.
            QQuickWindow* pictured = item->property("sceneWindow").value<QQuickWindow*>();
            if (!pictured)
                pictured = &window;
            if (!QTest::qWaitForWindowExposed(pictured)) {
                err << name << ": the window never showed" << Qt::endl;
                ++failures;
                continue;
            }
            // A scene whose looks follow the keyboard's focus (a box's default button) asks for
            // its window to be active, as the program's windows are.
            if (item->property("activeWindow").toBool()) {
                pictured->requestActivate();
                if (!QTest::qWaitForWindowActive(pictured))
                    err << name << ": the window never became active" << Qt::endl;
            }
            QObject* shown = pictured == &window ? static_cast<QObject*>(item) : pictured;
            // Animations to their end, then the maps' tiles from the demo service.
            harness.advance(2000);
            const QList<velorin::dadozarev::TileMapItem*> maps = shown->findChildren<velorin::dadozarev::TileMapItem*>();
            const bool tilesArrived = QTest::qWaitFor(
                [&maps] {
                    return std::none_of(maps.begin(), maps.end(), [](const auto* map) { return map->isLoading(); });
                },
                20000);
            if (!tilesArrived) {
                err << name << ": the maps' tiles never arrived" << Qt::endl;
                ++failures;
                continue;
            }
            // And the pictures, which load on threads of their own.
            const QList<QQuickItem*> pictures = picturesIn(shown);
            const bool picturesArrived = QTest::qWaitFor(
                [&pictures] {
                    return std::none_of(pictures.begin(), pictures.end(), [](const QQuickItem* picture) {
                        return picture->property("status").toInt() == loadingStatus;
                    });
                },
                20000);
            if (!picturesArrived) {
                err << name << ": the pictures never arrived" << Qt::endl;
                ++failures;
                continue;
            }
            // The virtual display's pointer rests where the window opened and would show
            // whatever lies under it hovered: the pictures show pages untouched.
            QEvent pointerGone(QEvent::Leave);
            QCoreApplication::sendEvent(pictured, &pointerGone);
            harness.advance(100);
            if (options.outsideText) {
                if (!checkOutsideTexts(scene, pictured, engine, outside.probe(), probeHost, covered, out, err))
                    ++failures;
                // The probe makes a workout's type, which is also its tag, longer than a tag may
                // be: the program leaves the tag out and says so once, as it should.
                QStringList warnings = logs.warnings();
                warnings.removeIf([](const QString& line) {
                    return line.startsWith(QLatin1String("velorinox.util: Workout \""))
                        && line.endsWith(QLatin1String("left out (said once)"));
                });
                if (!warnings.isEmpty()) {
                    err << scene << ": warnings:\n  " << warnings.join(QStringLiteral("\n  ")) << Qt::endl;
                    ++failures;
                }
                page.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                engine.collectGarbage();
                continue;
            }
            // Where the demo has data, a list left empty is a fault of the scene or the page.
            if (const QStringList empty = emptyDemoLists(scene, shown); !empty.isEmpty()) {
                err << name << ": lists without the demo's data: " << empty.join(QStringLiteral(", ")) << Qt::endl;
                ++failures;
            }
            const QImage picture = pictured->grabWindow();
            if (options.listCut) {
                for (const QString& text : cutTexts(shown))
                    out << name << ": cut: " << QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) << Qt::endl;
            }
            if (reportMisplaced(lookups.get(), name, err))
                ++failures;
            // A page and state the walk never reaches is held to the walk's rules: every text
            // whole but where its page lets it elide, nothing covered, nothing outside its window.
            if (const QList<velorin::test::FitBreach> breaches =
                    velorin::test::itemFitBreaches(*pictured, sceneFitRules());
                !breaches.isEmpty()) {
                err << name << ": does not fit:\n  "
                    << velorin::test::describeBreaches(breaches).replace(QLatin1Char('\n'), QStringLiteral("\n  "))
                    << Qt::endl;
                ++failures;
            }
            const QStringList warnings = logs.warnings();
            if (!warnings.isEmpty()) {
                err << name << ": warnings:\n  " << warnings.join(QStringLiteral("\n  ")) << Qt::endl;
                ++failures;
            } else if (!savePicture(picture, options.out, name, out, err)) {
                ++failures;
            } else {
                made.append(name);
            }
            page.reset();
            // What the scene left (its shell window among it) goes now, and the script heap is
            // swept between scenes: with the sweep left to chance, a third shell's sliders came
            // up without their Fusion grooves (Qt 6.4), a warning that failed the scene.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            engine.collectGarbage();
        }
    }
    if (!options.compare.isEmpty() && !matchesEarlierRun(options, scenes, named, made, out))
        ++failures;
    // Only a walk through every scene can tell which documents none of them shows.
    if (options.outsideText && options.scenes.isEmpty() && !checkCoverage(covered, out, err))
        ++failures;
    return failures == 0 ? 0 : 1;
}

// The program's catalogue of the language, installed as the program installs it, and the
// language's formats; false (and why) when the program has no such catalogue.
bool speak(QApplication& application, const Options& options)
{
    const QString language = options.language.isEmpty() ? QStringLiteral("en") : options.language;
    velorin::maingui::installTranslations(application, language);
    if (velorin::maingui::applicationTranslator().isEmpty()) {
        QTextStream(stderr) << "screenshots: the program has no catalogue of the language " << language << Qt::endl;
        return false;
    }
    if (!options.language.isEmpty())
        velorin::maingui::useFormatsOf(language);
    return true;
}

// The windows of their own shown beside or behind the one a step looks at (the splash's status
// behind the terms); the program's window behind a dialog is judged at its own steps.
QList<QQuickWindow*> alsoShown(const QQuickWindow* window, const QQuickWindow* program)
{
    QList<QQuickWindow*> shown;
    for (QWindow* other : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(other);
        if (quick && quick != window && quick != program && quick->isVisible())
            shown.append(quick);
    }
    return shown;
}

// What the program writes in the language beside its catalogue: its documents in the language
// ("terms-and-conditions_de.html") and the names of the countries.
QStringList textsOutsideTheCatalogue(const QString& language)
{
    QStringList texts;
    const QDir documents(QStringLiteral(":/qt/qml/velorinox/dadozarev"));
    for (const QString& name : documents.entryList({QStringLiteral("*_%1.html").arg(language)})) {
        QFile document(documents.filePath(name));
        if (document.open(QIODevice::ReadOnly))
            texts.append(QString::fromUtf8(document.readAll()));
    }
    // Only those the language names its own way: an English name left as it is stays foreign.
    for (int territory = QLocale::AnyTerritory + 1; territory <= QLocale::LastTerritory; ++territory) {
        const QString english = QLocale::territoryToString(QLocale::Territory(territory));
        const QString shown = velorin::util::countryName(english, language);
        if (shown != english)
            texts.append(shown);
    }
    return texts;
}

// The picture of the window a step looks at, and what does not fit on it, on the windows of their
// own shown beside it and on every window of widgets. Grabbing lays the window out, as showing it
// would. A dialog follows its page's height once those layouts have settled, and the display
// gives the window its new size a moment after that: a step whose page was still to be laid out
// (a status that changed in the same turn) is pictured again and judged once the window had that
// moment, as the rider sees it.
QImage pictureAsSeen(QQuickWindow* window, QQuickWindow* program, QList<velorin::test::FitBreach>& breaches)
{
    const auto breachesNow = [window, program] {
        QList<velorin::test::FitBreach> found;
        if (window)
            found = velorin::test::fitBreaches(*window, program && program != window ? program : nullptr);
        for (QQuickWindow* shown : alsoShown(window, program))
            found += velorin::test::fitBreaches(*shown, program);
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                found += velorin::test::widgetFitBreaches(*widget);
        }
        return found;
    };
    QImage picture = window ? window->grabWindow() : QImage();
    if (window && !breachesNow().isEmpty()
        && QTest::qWaitFor([&breachesNow] { return breachesNow().isEmpty(); }, 3000))
        picture = window->grabWindow();
    breaches = window ? breachesNow() : QList<velorin::test::FitBreach>();
    return picture;
}

// A layout that feeds back into itself shows as a loop warning in the log: a binding that hears
// its own change, or items that ask for another layout pass while they are laid out (Qt 6.4
// words it as a possible polish() loop, later Qt as a polish loop).
QStringList layoutLoops(const velorin::test::LogCapture& logs)
{
    QStringList loops;
    for (const velorin::test::LogCapture::Entry& entry : logs.entries()) {
        if (entry.message.contains(QLatin1String("Binding loop detected"))
            || entry.message.contains(QLatin1String("polish() loop"))
            || entry.message.contains(QLatin1String("called polish() inside updatePolish()"))
            || entry.message.contains(QLatin1String("Polish loop detected")))
            loops.append(entry.message);
    }
    return loops;
}

// A walk through the program in this process: the framework and its fonts set up as the
// program's start sets them up, a private home and the language asked for.
class WalkProcess {
public:
    WalkProcess(int& argc, char** argv)
        : application(argc, argv)
    {
        velorin::maingui::registerFonts();
    }

    // False, and why, when the home, the pictures' folder or the language is missing.
    bool ready(const Options& options, const char* walk)
    {
        if (!environment.isValid() || !QDir().mkpath(options.out)) {
            QTextStream(stderr) << walk << ": no private home or no folder " << options.out << Qt::endl;
            return false;
        }
        return speak(application, options);
    }

private:
    // Before the application, as in the program.
    struct Prepared {
        Prepared() { velorin::maingui::prepareFramework(); }
    } m_prepared;

public:
    QApplication application;
    velorin::test::TempEnvironment environment;
};

// The first ride of a newcomer through the program, a picture a step.
int walk(const Options& options, int argc, char** argv)
{
    WalkProcess process(argc, argv);
    if (!process.ready(options, "walk"))
        return 1;
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool unreadable = false;
    const std::unique_ptr<CatalogueLookups> lookups = watchLookups(options, &unreadable);
    if (unreadable)
        return 1;
    // In a language with a list of the texts it may show as they came from elsewhere (English
    // program text a rule keeps, the service's names), every such text the rider sees is named.
    std::unique_ptr<ShownForeignTexts> foreign;
    const QString foreignList = QStringLiteral(VELORINOX_FOREIGN_TEXT_LISTS "/foreign-texts-%1.txt").arg(options.language);
    if (!options.language.isEmpty() && QFileInfo::exists(foreignList)) {
        foreign = std::make_unique<ShownForeignTexts>(
            QStringLiteral(VELORINOX_CATALOGUES "/velorinox_%1.ts").arg(options.language), foreignList, options.language,
            textsOutsideTheCatalogue(options.language));
        if (!foreign->isValid()) {
            err << "walk: " << foreign->error() << Qt::endl;
            return 1;
        }
    }
    velorin::test::FirstRide ride(options.maximized ? velorin::test::FirstRide::Start::Maximized
                                                    : velorin::test::FirstRide::Start::Windowed);
    if (!ride.isValid()) {
        err << "walk: the demo service cannot listen" << Qt::endl;
        return 1;
    }
    int failures = 0;
    velorin::test::LogCapture logs;
    ride.run([&](const QString& step, QQuickWindow* window) {
        const QString name = QStringLiteral("walk-%1-%2%3.png")
                                 .arg(ride.steps.size(), 2, 10, QLatin1Char('0'))
                                 .arg(step, options.suffix());
        QQuickWindow* program = ride.programWindow();
        QList<velorin::test::FitBreach> breaches;
        const QImage picture = pictureAsSeen(window, program, breaches);
        if (!savePicture(picture, options.out, name, out, err))
            ++failures;
        if (reportMisplaced(lookups.get(), name, err))
            ++failures;
        if (!window)
            return;
        if (foreign) {
            foreign->look(velorin::test::shownTexts(*window));
            for (QQuickWindow* shown : alsoShown(window, program))
                foreign->look(velorin::test::shownTexts(*shown));
        }
        if (!breaches.isEmpty()) {
            err << name << ": does not fit:\n  " << velorin::test::describeBreaches(breaches).replace(QLatin1Char('\n'), QStringLiteral("\n  "))
                << Qt::endl;
            ++failures;
        }
    });
    if (ride.timedOut) {
        err << "walk: the rider got stuck after " << ride.steps.join(QStringLiteral(", ")) << Qt::endl;
        ++failures;
    }
    if (foreign && !ride.timedOut) {
        for (const ShownForeignTexts::Entry& entry : foreign->listed())
            out << "walk: shown as it came: \"" << entry.text << "\": " << entry.reason << Qt::endl;
        for (const ShownForeignTexts::Entry& entry : foreign->unseen())
            out << "walk: listed, no longer shown: \"" << entry.text << "\"" << Qt::endl;
        if (const QStringList unlisted = foreign->unlisted(); !unlisted.isEmpty()) {
            err << "walk: texts that read as foreign in the language, not named in " << foreignList
                << " with the reason they stay:\n  " << unlisted.join(QStringLiteral("\n  ")) << Qt::endl;
            ++failures;
        }
    }
    if (const QStringList loops = layoutLoops(logs); !loops.isEmpty()) {
        err << "walk: layout loops in the log:\n  " << loops.join(QStringLiteral("\n  ")) << Qt::endl;
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// The addresses the items of a window hold (an image's source, ...) that break the rules, each
// once: "<item>: <address> (why)".
QStringList shownAddressBreaches(QQuickWindow& window, const velorin::test::AddressRules& rules)
{
    QStringList found;
    QList<QQuickItem*> pending{window.contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        pending.append(item->childItems());
        const QMetaObject* meta = item->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.userType() != QMetaType::QUrl)
                continue;
            const QUrl address = property.read(item).toUrl();
            if (const QString why = velorin::test::addressBreach(address, rules); !why.isEmpty()) {
                const QString name = item->objectName().isEmpty() ? QString::fromLatin1(meta->className())
                                                                  : item->objectName();
                found.append(QStringLiteral("%1.%2: %3 (%4)")
                                 .arg(name, QString::fromLatin1(property.name()),
                                      address.toString(QUrl::RemoveQuery).left(160), why));
            }
        }
    }
    return found;
}

// The child's judgement: its name, passed or failed and why, as the judge reads it.
void sayJudgement(QTextStream& out, const QString& name, const QStringList& faults, const QString& note = {})
{
    out << "hostile walk: judged " << name << ": " << (faults.isEmpty() ? "passed" : "failed");
    if (!note.isEmpty())
        out << " (" << note << ")";
    out << Qt::endl;
    for (const QString& fault : faults)
        out << "  " << QString(fault).replace(QLatin1Char('\n'), QStringLiteral("\n  ")) << Qt::endl;
}

// The hostile walk itself, in the judge's child process: the program against the hostile
// service, judged at every step from inside.
int hostileWalkChild(const Options& options, int argc, char** argv)
{
    // In the judge's fresh home.
    WalkProcess process(argc, argv);
    if (!process.ready(options, "hostile walk"))
        return 1;
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A desktop's session bus, without a keyring on it: the program's questions to the keyring
    // are answered at once that there is none, as on a desktop without one, where without any
    // bus the D-Bus library would try to start one for the display and keep the GUI thread
    // waiting for seconds.
    velorin::test::PrivateSessionBus bus(QDir::temp().filePath(QStringLiteral("session-bus")));
    if (!bus.start()) {
        err << "hostile walk: no session bus of its own could be started" << Qt::endl;
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    velorin::test::HostileRide ride(options.seed, QStringLiteral(VELORINOX_DEMO_SERVICE_PROGRAM));
    if (!ride.isValid() || !ride.serviceStarted()) {
        err << "hostile walk: the hostile demo service did not start (" << VELORINOX_DEMO_SERVICE_PROGRAM << ")"
            << Qt::endl;
        return 1;
    }
    if (!ride.videosMade) {
        err << "hostile walk: the routes' videos could not be made with ffmpeg" << Qt::endl;
        return 1;
    }
    const velorin::test::AddressRules rules{ride.serviceHosts(),
                                            hostilewalk::ownFolders(process.environment, QDir::tempPath())};
    velorin::test::GuiThreadWatch::Bounds bounds;
    bounds.answer = std::chrono::milliseconds(hostilewalk::answerBoundMs);
    bounds.memoryBytes = hostilewalk::memoryBoundBytes;
    velorin::test::GuiThreadWatch watch(bounds);
    velorin::test::RequestWatch requests(&ride.clock());
    if (!options.plant.isEmpty())
        ride.setPlant([&options](QQuickWindow* window) { return hostilewalk::plant(options.plant, window); });
    QStringList misfits;
    QStringList shownAddresses;
    velorin::test::LogCapture logs;
    watch.start();
    ride.run([&](const QString& step, QQuickWindow* window) {
        // What the walk does to judge a step is its own work, not the program's.
        watch.pause();
        watch.setStep(step);
        requests.setStep(step);
        const QString name = QStringLiteral("hostile-%1-%2%3.png")
                                 .arg(ride.steps.size(), 2, 10, QLatin1Char('0'))
                                 .arg(step, options.suffix());
        QQuickWindow* program = ride.programWindow();
        QList<velorin::test::FitBreach> breaches;
        const QImage picture = pictureAsSeen(window, program, breaches);
        if (!picture.isNull())
            savePicture(picture, options.out, name, out, err);
        if (!breaches.isEmpty())
            misfits.append(name + QStringLiteral(": ") + velorin::test::describeBreaches(breaches));
        QList<QQuickWindow*> shown = alsoShown(window, program);
        if (window)
            shown.prepend(window);
        for (QQuickWindow* each : shown) {
            for (const QString& breach : shownAddressBreaches(*each, rules))
                shownAddresses.append(QStringLiteral("%1 at %2").arg(breach, step));
        }
        watch.resume();
    });
    watch.stop();

    QStringList slow;
    for (const velorin::test::GuiThreadWatch::SlowAnswer& answer : watch.slowAnswers())
        slow.append(QStringLiteral("the GUI thread answered after %1 ms at %2").arg(answer.ms).arg(answer.step));
    sayJudgement(out, QStringLiteral("answers"), slow,
                 QStringLiteral("the longest answer %1 ms, at %2; the memory's peak read %3 MiB, at %4")
                     .arg(watch.longestAnswerMs())
                     .arg(watch.longestAnswerStep())
                     .arg(watch.peakMemoryBytes() >> 20)
                     .arg(watch.peakMemoryStep()));
    QStringList sent = requests.breaches(rules);
    // Nothing asked over and over: a storm of requests fails the walk as a breach does.
    sent += requests.storms();
    shownAddresses.removeDuplicates();
    sent += shownAddresses;
    for (const QUrl& link : ride.openedLinks) {
        if (const QString why = velorin::test::addressBreach(link, rules); !why.isEmpty())
            sent.append(QStringLiteral("the browser asked to open %1 (%2)").arg(link.toString(QUrl::RemoveQuery).left(160), why));
    }
    const velorin::test::RequestWatch::Busiest busiest = requests.busiest();
    sayJudgement(out, QStringLiteral("requests"), sent,
                 QStringLiteral("%1 requests heard; the busiest %2 times within 10 s: %3, at %4")
                     .arg(requests.requests().size())
                     .arg(busiest.times)
                     .arg(busiest.request, busiest.step));
    misfits += layoutLoops(logs);
    sayJudgement(out, QStringLiteral("fit"), misfits, QStringLiteral("%1 steps seen").arg(ride.steps.size()));
    sayJudgement(out, QStringLiteral("walk"),
                 ride.timedOut ? QStringList{QStringLiteral("the rider got stuck after ") + ride.steps.join(QStringLiteral(", "))}
                               : QStringList{},
                 QStringLiteral("through ") + ride.steps.join(QStringLiteral(", ")));
    // A walk that rode nothing has not seen what a hostile route does to a ride.
    const bool rideJudged = options.plant.isEmpty() || options.plant == QLatin1String("no-ride");
    if (rideJudged) {
        QStringList notRidden;
        if (!ride.ridden()) {
            notRidden.append(QStringLiteral("no ride was ridden on a local route"));
            for (const QString& visit : ride.passedBy) {
                if (visit.startsWith(QLatin1String("ride:")))
                    notRidden.append(visit);
            }
        }
        sayJudgement(out, QStringLiteral("ride"), notRidden,
                     ride.ridden() ? QStringLiteral("%1 s ridden").arg(velorin::test::HostileRide::hostileRideSeconds)
                                   : QString());
    }
    for (const QString& visit : ride.passedBy)
        out << "hostile walk: passed by " << visit << Qt::endl;
    for (const QString& step : ride.unsettled)
        out << "hostile walk: seen before it settled: " << step << Qt::endl;
    // The process's own peak, without the service's process or any other beside it.
    out << "hostile walk: the walk's memory peak: " << velorin::test::GuiThreadWatch::peakResidentBytes() << " bytes"
        << Qt::endl;
    out << "hostile walk: the walk has ended" << Qt::endl;
    const bool passed = slow.isEmpty() && sent.isEmpty() && misfits.isEmpty() && !ride.timedOut
        && (!rideJudged || ride.ridden());
    return passed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    bool help = false;
    const std::optional<Options> read = readOptions(argc, argv, help);
    if (help) {
        QTextStream(stdout) << usage;
        return 0;
    }
    if (!read)
        return 2;
    Options options = *read;
    if (options.walk && !options.compare.isEmpty()) {
        QTextStream(stderr) << "screenshots: --compare compares the scenes' pictures, not the walk's" << Qt::endl;
        return 1;
    }
    // Read by Qt Quick when it draws its first text.
    if (options.nativeText)
        qputenv("QML_DISABLE_DISTANCEFIELD", "1");
    if (options.walk)
        return walk(options, argc, argv);
    if (options.hostileChild)
        return hostileWalkChild(options, argc, argv);
    if (options.hostileWalk) {
        QCoreApplication application(argc, argv);
        QStringList arguments{QStringLiteral("--hostile-walk-child"), QStringLiteral("--seed"),
                              QString::number(options.seed), QStringLiteral("--out"),
                              QFileInfo(options.out).absoluteFilePath()};
        if (!options.plant.isEmpty())
            arguments << QStringLiteral("--plant") << options.plant;
        if (!options.language.isEmpty())
            arguments << QStringLiteral("--language") << options.language;
        if (options.nativeText)
            arguments << QStringLiteral("--native-text");
        const hostilewalk::Run run{options.seed, options.plant, options.out, options.language};
        return hostilewalk::judge(run, QCoreApplication::applicationFilePath(), arguments);
    }
    // The texts read the same at every scale and in every theme: one run.
    if (options.outsideText && (options.scale == 0 || options.theme.isEmpty())) {
        options.scale = 1;
        options.theme = QString::fromLatin1(themes[0][0]);
    }
    if (options.scale == 0 || options.theme.isEmpty()) {
        int status = 0;
        for (int scale : {1, 2}) {
            for (const auto& [key, name] : themes) {
                QStringList arguments;
                for (int i = 1; i < argc; ++i)
                    arguments.append(QString::fromLocal8Bit(argv[i]));
                arguments << QStringLiteral("--scale") << QString::number(scale) << QStringLiteral("--theme")
                          << QString::fromLatin1(key);
                status |= QProcess::execute(QString::fromLocal8Bit(argv[0]), arguments) == 0 ? 0 : 1;
            }
        }
        return status;
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    // The pictures' names on the console; the requests' lines only when asked for.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
    velorin::test::PageHarness harness;
    QApplication application(argc, argv);
    harness.applicationAvailable();
    // The counted texts take their English forms from the program's catalogue, as in the program.
    if (!speak(application, options))
        return 1;
    const int status = render(options, harness);
    harness.finish();
    return status;
}
