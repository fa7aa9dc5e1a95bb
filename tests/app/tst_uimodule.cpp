#include "app/splashscreen.h"
#include "app/uiregistrations.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/maps/tileloader.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/ridescreen/userwrapper.h"
#include "model/activitymetrics.h"
#include "model/reallifevideo.h"
#include "tests/support/accountfixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/pageharness.h"
#include "tests/support/qmltypesdump.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

Q_DECLARE_METATYPE(velorin::maingui::UiType)

using velorin::maingui::UiType;
using velorin::test::LogCapture;
using velorin::test::PageHarness;

namespace {

// A delegate requires its row's role values, which a list hands it: what a list gives a
// row it is tearing down.
QVariantMap rowValuesOf(const QString& document)
{
    if (document == QLatin1String("CatalogCard.qml"))
        return {{QStringLiteral("rlv"), QVariant::fromValue(RealLifeVideo())},
                {QStringLiteral("nrOfLiveRiders"), 0},
                {QStringLiteral("index"), -1}};
    if (document == QLatin1String("TrainingSessionRow.qml"))
        return {{QStringLiteral("modelData"), QVariantMap()}, {QStringLiteral("index"), 0}};
    if (document == QLatin1String("TrainingPlanCard.qml") || document == QLatin1String("PlanWeekCard.qml")
        || document == QLatin1String("HomeRideTile.qml") || document == QLatin1String("HomePostTile.qml"))
        return {{QStringLiteral("modelData"), QVariantMap()}};
    // The ride screen takes its size from its host before its bindings run.
    if (document == QLatin1String("RideGuiMain.qml"))
        return {{QStringLiteral("width"), 1280}, {QStringLiteral("height"), 800}};
    return {};
}

const QString moduleFolder = QStringLiteral(":/qt/qml/velorinox/dadozarev");

// What this qmllint (6.4) says of correct documents: it takes the framework's Qt.callLater,
// which the pages use to run something once on the next turn, for a property; and Debian's
// Qt5Compat ships its graphical effects without the type description of their private
// helpers, which qmllint misses on every import of the effects.
bool knownFalsePositive(const QJsonObject& finding)
{
    const QString message = finding.value(QStringLiteral("message")).toString();
    return message.startsWith(QStringLiteral("Property \"callLater\" is a QJSValue property."))
           || message == QStringLiteral("Warnings occurred while importing module \"Qt5Compat.GraphicalEffects\":")
           || (message.startsWith(QStringLiteral("QML types file does not exist: "))
               && message.endsWith(QStringLiteral("/Qt5Compat/GraphicalEffects/private/plugins.qmltypes")));
}

} // namespace

// The UI module as a whole: every document is made without a warning, every registered type
// is made or refused as registered, the generated qmldir lists the documents, and qmllint
// finds nothing in them.
class UiModuleTest : public QObject {
    Q_OBJECT

public:
    explicit UiModuleTest(PageHarness& harness) : m_harness(harness) {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyDocumentIsMadeWithoutAWarning_data();
    void everyDocumentIsMadeWithoutAWarning();
    void everyRegisteredTypeIsMadeOrRefused_data();
    void everyRegisteredTypeIsMadeOrRefused();
    void qmldirListsTheDocuments();
    void qmllintFindsNothing();
    void everyCharacterTheDocumentsWriteHasAFont();

private:
    PageHarness& m_harness;
    std::unique_ptr<velorin::test::AccountFixture> m_account;
};

void UiModuleTest::initTestCase()
{
    velorin::services::SignInHandlerFactory signIn;
    signIn.google = [](QObject* parent) { return new velorin::test::ScriptedGoogleSignIn(parent); };
    signIn.apple = [](QObject* parent) { return new velorin::test::ScriptedAppleSignIn(parent); };
    m_account = std::make_unique<velorin::test::AccountFixture>(signIn, m_harness.clock());
    QVERIFY(m_account->isValid());

    // What the program puts on the documents' contexts.
    m_harness.addFake(QStringLiteral("splash"), [](QObject* parent) { return new velorin::maingui::SplashScreen(parent); });
    m_harness.addFake(QStringLiteral("tac"), [](QObject* parent) {
        return new velorin::dadozarev::TermsAndConditionsDialogBackend(parent);
    });
    m_harness.addFake(QStringLiteral("loginDialog"), [this](QObject* parent) {
        return new velorin::dadozarev::LoginDialogBackend(&m_account->handler(), parent, m_harness.clock());
    });
    // The message box's own model is private to its dialog: what the page reads of it.
    m_harness.addValue(QStringLiteral("msgbox"),
                       QVariantMap{{QStringLiteral("iconType"), 2},
                                   {QStringLiteral("title"), QStringLiteral("Title")},
                                   {QStringLiteral("text"), QStringLiteral("Text")},
                                   {QStringLiteral("informativeText"), QStringLiteral("More")},
                                   {QStringLiteral("richText"), false},
                                   {QStringLiteral("buttons"), QVariantList{QVariantMap{
                                                                   {QStringLiteral("text"), QStringLiteral("OK")},
                                                                   {QStringLiteral("value"), 1},
                                                                   {QStringLiteral("isDefault"), true}}}}});
    m_harness.addFake(QStringLiteral("rideGuiControl"),
                      [](QObject* parent) { return new velorin::dadozarev::RideGuiControl(parent); });
    // The ride screen's other context objects, as a host puts them: a ride without a workout
    // whose player is not there yet.
    m_harness.addFake(QStringLiteral("metrics"), [](QObject* parent) { return new velorin::model::ActivityMetrics(parent); });
    m_harness.addFake(QStringLiteral("rideWrapper"),
                      [](QObject* parent) { return new velorin::dadozarev::RideWrapper(parent); });
    m_harness.addFake(QStringLiteral("raceCompetitors"),
                      [](QObject* parent) { return new velorin::dadozarev::RaceCompetitors(parent); });
    m_harness.addFake(QStringLiteral("userWrapper"),
                      [](QObject* parent) { return new velorin::dadozarev::UserWrapper(parent); });
    m_harness.addValue(QStringLiteral("workoutPlayerProperty"), QVariant::fromValue<QObject*>(nullptr));
    m_harness.addValue(QStringLiteral("videoPlayer"), QVariant::fromValue<QObject*>(nullptr));
    // The test machines have no audio device: the workout overlay's beeps stay off.
    QSettings().setValue(QStringLiteral("workouts/playBeeps"), false);
    m_harness.addValue(QStringLiteral("shellStartScreen"), 0);
    m_harness.addValue(QStringLiteral("shellStartWindowed"), true);
}

void UiModuleTest::cleanupTestCase()
{
    m_account.reset();
}

void UiModuleTest::everyDocumentIsMadeWithoutAWarning_data()
{
    QTest::addColumn<QString>("document");
    const QStringList documents = QDir(moduleFolder).entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    QVERIFY(documents.contains(QStringLiteral("VlNxConstants.qml")));
    for (const QString& document : documents)
        QTest::newRow(qPrintable(document)) << document;
}

void UiModuleTest::everyDocumentIsMadeWithoutAWarning()
{
    QFETCH(QString, document);
    // The program's engine has its map tiles' loader, which the map pages ask whether they can
    // map; a map that shows nothing fetches nothing.
    velorin::network::NetworkAccessManager tileNetwork(nullptr, m_harness.clock());
    QQmlEngine engine;
    velorin::dadozarev::TileLoader::install(
        engine, new velorin::dadozarev::TileLoader(tileNetwork, QUrl(QStringLiteral("https://tiles.invalid")),
                                                   m_harness.environment().filePath(QStringLiteral("tiles")), nullptr,
                                                   m_harness.clock()));
    LogCapture logs;
    std::unique_ptr<QObject> page(
        m_harness.createPage(engine, PageHarness::document(document), nullptr, rowValuesOf(document)));
    QVERIFY(page);
    // A binding or a handler that fails does so in the first turns of the event loop.
    QTest::qWait(20);
    m_harness.advance(100);
    page.reset();
    QCOMPARE(logs.warnings(), QStringList());
}

void UiModuleTest::everyRegisteredTypeIsMadeOrRefused_data()
{
    QTest::addColumn<UiType>("type");
    const QList<UiType> types = velorin::maingui::registeredUiTypes();
    QVERIFY(!types.isEmpty());
    for (const UiType& type : types)
        QTest::newRow(qPrintable(type.name)) << type;
}

void UiModuleTest::everyRegisteredTypeIsMadeOrRefused()
{
    QFETCH(UiType, type);
    QQmlEngine engine;
    LogCapture logs;
    QQmlComponent component(&engine);
    if (type.kind == UiType::Kind::Singleton) {
        component.setData("import QtQml\nimport velorinox 1.0\nQtObject { property QtObject one: " + type.name.toUtf8()
                              + " }",
                          QUrl(QStringLiteral("qrc:/made.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QObject* one = object->property("one").value<QObject*>();
        QVERIFY(one);
        QVERIFY(one->metaObject()->inherits(type.metaObject));
    } else {
        component.setData("import velorinox 1.0\n" + type.name.toUtf8() + " {}", QUrl(QStringLiteral("qrc:/made.qml")));
        if (type.kind == UiType::Kind::Creatable) {
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->metaObject(), type.metaObject);
        } else {
            QVERIFY(component.isError());
            QVERIFY2(component.errorString().contains(type.refusal), qPrintable(component.errorString()));
        }
    }
    QCOMPARE(logs.warnings(), QStringList());
}

void UiModuleTest::qmldirListsTheDocuments()
{
    QFile qmldir(moduleFolder + QStringLiteral("/qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("module velorinox.dadozarev")));
    for (const QString& document : QDir(moduleFolder).entryList({QStringLiteral("*.qml")}, QDir::Files)) {
        const QString type = document.chopped(4);
        QVERIFY2(lines.contains(QStringLiteral("%1 1.0 %2").arg(type, document)), qPrintable(document));
    }
}

void UiModuleTest::qmllintFindsNothing()
{
    QTemporaryDir types;
    QVERIFY(velorin::test::writeUiModuleDescription(types.path()));
    const QDir sources(QStringLiteral(VELORINOX_UI_DOCUMENTS));
    QStringList arguments{QStringLiteral("--bare"),
                          QStringLiteral("-I"),
                          QLibraryInfo::path(QLibraryInfo::QmlImportsPath),
                          QStringLiteral("-I"),
                          types.path(),
                          QStringLiteral("--json"),
                          QStringLiteral("-")};
    const QStringList documents = sources.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    QVERIFY(!documents.isEmpty());
    for (const QString& document : documents)
        arguments.append(sources.filePath(document));

    QProcess lint;
    lint.start(QStringLiteral(VELORINOX_QMLLINT), arguments);
    QVERIFY(lint.waitForFinished(120000));
    const QJsonDocument report = QJsonDocument::fromJson(lint.readAllStandardOutput());
    QStringList findings;
    for (const QJsonValue file : report.object().value(QStringLiteral("files")).toArray()) {
        const QJsonObject result = file.toObject();
        for (const QJsonValue warning : result.value(QStringLiteral("warnings")).toArray()) {
            const QJsonObject entry = warning.toObject();
            if (entry.value(QStringLiteral("type")).toString() == u"info" || knownFalsePositive(entry))
                continue;
            findings.append(QStringLiteral("%1:%2: %3")
                                .arg(QFileInfo(result.value(QStringLiteral("filename")).toString()).fileName())
                                .arg(entry.value(QStringLiteral("line")).toInt())
                                .arg(entry.value(QStringLiteral("message")).toString()));
        }
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    QCOMPARE(report.object().value(QStringLiteral("files")).toArray().size(), documents.size());
}

// A character no installed font has is drawn as an empty box: the texts' symbols (the info
// mark, arrows, stars, medals) come from the fonts the scripts install, through the
// platform's fallback, never from a font a rider happens to have.
void UiModuleTest::everyCharacterTheDocumentsWriteHasAFont()
{
    const QDir sources(QStringLiteral(VELORINOX_UI_DOCUMENTS));
    QMap<char32_t, QString> characters;
    static const QRegularExpression escape(QStringLiteral(R"(\\u([0-9A-Fa-f]{4}))"));
    for (const QString& name : sources.entryList({QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files)) {
        QFile file(sources.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1String("//")))
                continue;
            for (const char32_t c : line.toUcs4())
                characters.insert(c, name);
            for (const QRegularExpressionMatch& match : escape.globalMatch(line))
                characters.insert(match.captured(1).toUInt(nullptr, 16), name);
        }
    }
    QList<QRawFont> fonts;
    for (const QString& family : QFontDatabase::families())
        fonts.append(QRawFont::fromFont(QFont(family)));
    QStringList missing;
    for (auto it = characters.cbegin(); it != characters.cend(); ++it) {
        const char32_t c = it.key();
        // Plain text, and the joiners and selectors that only shape the characters around them.
        if (c < 0x80 || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F))
            continue;
        const bool drawn = std::any_of(fonts.cbegin(), fonts.cend(),
                                       [c](const QRawFont& font) { return font.supportsCharacter(c); });
        if (!drawn)
            missing.append(QStringLiteral("U+%1 in %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(it.value()));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    PageHarness harness;
    QApplication application(argc, argv);
    harness.applicationAvailable();
    UiModuleTest test(harness);
    const int status = QTest::qExec(&test, argc, argv);
    harness.finish();
    return status;
}

#include "tst_uimodule.moc"
