/*
 * Checks the general settings pane's backend against the settings store: what its getters return,
 * what its setters write, and which signals they announce in which order. A test typically changes
 * a value through the backend and reads the key back through a fresh QSettings, or changes the key
 * directly and asks the backend. SignalOrder collects the signal names, and take() hands them over
 * and starts afresh, so an empty list means silence since the last look. Units and theme also
 * reach state outside the store, a remembered unit system and the application's palette, which the
 * tests set or reset themselves.
 */
#include "core/applicationthemes.h"
#include "core/velorinsettings.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "model/quantityprinter.h"
#include "model/unitconverter.h"
#include "tests/support/logcapture.h"
#include "tests/support/panehome.h"
#include "tests/support/signalorder.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include <memory>

using velorin::dadozarev::GeneralPaneBackend;
using velorin::test::LogCapture;
using velorin::test::PaneHome;
using velorin::test::SignalOrder;

namespace {

// Snapshot of every key with its value. Two equal snapshots show that nothing was added, removed
// or changed in between, whichever key it might have been.
QMap<QString, QVariant> storeContents()
{
    QSettings store;
    QMap<QString, QVariant> contents;
    for (const QString& key : store.allKeys())
        contents.insert(key, store.value(key));
    return contents;
}

// Reads the palette in force, so a test can tell a theme that was applied from one that was merely
// stored.
QColor appliedWindowColour()
{
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

// Each test gets an empty home and a backend built on that home's services. The home is declared
// first and so outlives the backend.
class GeneralPaneBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unitSystem();
    void unitChangeSwitchesTheQuantityTexts();
    void themeOnAFreshInstallationIsStoredWhenChosen();
    void themeIdsOutsideTheTable();
    void themeList();
    void languages_data();
    void languages();
    void languageChangeAsksForARestart();
    void startScreenOnFreshAndExistingInstallations();
    void startScreenIsComparedBeforeItIsNormalised();
    void rideFiles();
    void requestsOnlyAsk();
    void refreshAnnouncesSixAndWritesNothing();

private:
    std::unique_ptr<PaneHome> m_home;
    std::unique_ptr<GeneralPaneBackend> m_backend;
};

void GeneralPaneBackendTest::init()
{
    m_home = std::make_unique<PaneHome>();
    QVERIFY(m_home->isValid());
    // The unit system is remembered in static state that outlives a test. Without the reset,
    // Imperial from one test would still be used for the next one's texts.
    UnitConverter::resetUnitSystem();
    m_backend = std::make_unique<GeneralPaneBackend>(m_home->services());
}

void GeneralPaneBackendTest::cleanup()
{
    m_backend.reset();
    m_home.reset();
    // Drops what the test made the unit texts remember, now that the store it came from is gone.
    UnitConverter::resetUnitSystem();
}

void GeneralPaneBackendTest::unitSystem()
{
    SignalOrder announced(m_backend.get());
    QCOMPARE(m_backend->unitSystem(), QStringLiteral("Metric"));
    // The lower-case spelling is no change from the default Metric: it is neither announced nor
    // stored.
    m_backend->setUnitSystem(QStringLiteral("metric"));
    m_backend->setUnitSystem(QStringLiteral("Metric"));
    QVERIFY(announced.take().isEmpty());
    // Setting the value already in force leaves the key out of the store, so the default is not
    // written down as a choice.
    QVERIFY(!QSettings().contains(QStringLiteral("units")));

    m_backend->setUnitSystem(QStringLiteral("Imperial"));
    QCOMPARE(announced.take(), QStringList{"unitSystemChanged"});
    QCOMPARE(QSettings().value(QStringLiteral("units")).toString(), QStringLiteral("Imperial"));
    QCOMPARE(m_backend->unitSystem(), QStringLiteral("Imperial"));
}

void GeneralPaneBackendTest::unitChangeSwitchesTheQuantityTexts()
{
    // This first call also makes the unit texts remember Metric; the setter has to clear that
    // memory for "lbs" to appear.
    QCOMPARE(QuantityPrinter::weightUnitString(), QStringLiteral("kg"));
    m_backend->setUnitSystem(QStringLiteral("Imperial"));
    QCOMPARE(QuantityPrinter::weightUnitString(), QStringLiteral("lbs"));

    // Writing what is stored leaves the unit texts' memory alone: a value changed behind
    // the pane's back counts only from the next change.
    QSettings().setValue(QStringLiteral("units"), QStringLiteral("Metric"));
    // The store already says Metric, so the setter sees no change and does not clear the memory:
    // the texts stay at "lbs" although the stored unit is Metric.
    m_backend->setUnitSystem(QStringLiteral("Metric"));
    QCOMPARE(QuantityPrinter::weightUnitString(), QStringLiteral("lbs"));
}

void GeneralPaneBackendTest::themeOnAFreshInstallationIsStoredWhenChosen()
{
    // Another theme is applied first. Otherwise the window could have the slate colour from the
    // start, and the check after the setter would prove nothing.
    velorin::ui::applyApplicationTheme(*qApp, "light");
    const QColor slateWindow = velorin::ui::darkSlateThemePalette().color(QPalette::Window);
    QVERIFY(appliedWindowColour() != slateWindow);
    QCOMPARE(m_backend->currentThemeId(), QStringLiteral("dark_slate"));

    SignalOrder announced(m_backend.get());
    // The getter already returns dark_slate, but as a default without a stored key. Choosing it
    // must still store, announce and apply it, unlike the unit system, where setting the default
    // does nothing.
    m_backend->setCurrentThemeId(QStringLiteral("dark_slate"));
    QCOMPARE(announced.take(), QStringList{"currentThemeIdChanged"});
    QCOMPARE(QSettings().value(QStringLiteral("ui/theme")).toString(), QStringLiteral("dark_slate"));
    QCOMPARE(appliedWindowColour(), slateWindow);

    // Now the key is stored, so the same choice is no change.
    m_backend->setCurrentThemeId(QStringLiteral("dark_slate"));
    QVERIFY(announced.take().isEmpty());

    m_backend->setCurrentThemeId(QStringLiteral("adrenaline"));
    QCOMPARE(announced.take(), QStringList{"currentThemeIdChanged"});
    QCOMPARE(appliedWindowColour(), velorin::ui::adrenalineThemePalette().color(QPalette::Window));
}

void GeneralPaneBackendTest::themeIdsOutsideTheTable()
{
    // A stored theme that is not the default, so that the refused empty id below can be seen to
    // leave it alone.
    m_backend->setCurrentThemeId(QStringLiteral("light"));
    SignalOrder announced(m_backend.get());
    {
        // The capture ends with this block, so the later calls are not part of it.
        LogCapture log;
        m_backend->setCurrentThemeId(QString());
        QVERIFY(announced.take().isEmpty());
        // The call is logged even though the id is refused; with an empty id nothing follows the
        // equals sign.
        QVERIFY(log.messages(QStringLiteral("velorinox.gui")).contains(QStringLiteral("SETTINGSDIAG: setCurrentThemeId called id=")));
    }
    QCOMPARE(m_backend->currentThemeId(), QStringLiteral("light"));

    // An unknown key is kept as it is and shown as the default theme.
    m_backend->setCurrentThemeId(QStringLiteral("neon"));
    QCOMPARE(announced.take(), QStringList{"currentThemeIdChanged"});
    QCOMPARE(m_backend->currentThemeId(), QStringLiteral("neon"));
    QCOMPARE(appliedWindowColour(), velorin::ui::darkSlateThemePalette().color(QPalette::Window));
    // Written past the backend: the getter reads the store anew and returns the key as it stands,
    // without mapping it to a listed theme.
    QSettings().setValue(QStringLiteral("ui/theme"), QStringLiteral("dark"));
    QCOMPARE(m_backend->currentThemeId(), QStringLiteral("dark"));
}

void GeneralPaneBackendTest::themeList()
{
    // Read by property name, the way a QML view reaches it, so a missing or renamed property fails
    // here too.
    const QVariantList themes = m_backend->property("availableThemes").toList();
    QStringList ids;
    QStringList swatches;
    QList<bool> dark;
    for (const QVariant& entry : themes) {
        const QVariantMap theme = entry.toMap();
        ids << theme.value(QStringLiteral("id")).toString();
        swatches << theme.value(QStringLiteral("swatch")).toString();
        dark << theme.value(QStringLiteral("isDark")).toBool();
    }
    // The order is part of what is checked, as the list is shown in it: four light themes, then
    // five dark ones.
    QCOMPARE(ids, QStringList({"light", "light_forest", "alpine", "sunrise", "dark_slate", "midnight_blue",
                               "dark_carbon", "adrenaline", "trailblazer"}));
    // Colours are written as #AARRGGBB, so the leading ff is full opacity and not part of the red.
    QCOMPARE(swatches, QStringList({"#ff1976d2", "#ff2d6a2d", "#ff0ea5e9", "#ffff8a4c", "#ff00c9a7", "#ff3b82f6",
                                    "#ffff6b2b", "#ffdc2626", "#ff80ff80"}));
    QCOMPARE(dark, QList<bool>({false, false, false, false, true, true, true, true, true}));
    QCOMPARE(themes.at(1).toMap().value(QStringLiteral("displayName")).toString(), QStringLiteral("Light Forest"));
}

void GeneralPaneBackendTest::languages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("names");

    // The files are given out of order and come back sorted by code. Of the eight, qt_de.qm has
    // the wrong prefix and velorinox_de.ts the wrong ending, which leaves six.
    QTest::newRow("six") << QStringList{"velorinox_nl.qm", "velorinox_de.qm", "velorinox_en.qm", "velorinox_es.qm",
                                        "velorinox_fr.qm", "velorinox_it.qm", "qt_de.qm", "velorinox_de.ts"}
                         << QStringList{"de", "en", "es", "fr", "it", "nl"}
                         << QStringList{"Deutsch", "English", "Español", "Français", "Italiano", "Nederlands"};
    QTest::newRow("one") << QStringList{"velorinox_fr.qm"} << QStringList{"fr"} << QStringList{"Français"};
    // A code without a known name is still offered, with the code itself as its name.
    QTest::newRow("unknown code") << QStringList{"velorinox_zz.qm"} << QStringList{"zz"} << QStringList{"zz"};
    // With no matching catalogue English is still listed, so the choice is never empty. The row
    // "one" shows that it is not added when another language is there.
    QTest::newRow("none") << QStringList{"other.qm"} << QStringList{"en"} << QStringList{"English"};
}

void GeneralPaneBackendTest::languages()
{
    QFETCH(QStringList, files);
    QTemporaryDir catalogues;
    QVERIFY(catalogues.isValid());
    for (const QString& name : files) {
        // Opening for writing creates an empty file, which is enough because the list is taken
        // from the file names.
        QFile file(catalogues.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A backend of its own, since the catalogue folder is passed in on construction and m_backend
    // was made without one.
    const GeneralPaneBackend backend(m_home->services(), nullptr, catalogues.path());
    QStringList codes;
    QStringList names;
    for (const QVariant& entry : backend.availableLanguages()) {
        codes << entry.toMap().value(QStringLiteral("code")).toString();
        names << entry.toMap().value(QStringLiteral("displayName")).toString();
    }
    QTEST(codes, "codes");
    QTEST(names, "names");
}

void GeneralPaneBackendTest::languageChangeAsksForARestart()
{
    QCOMPARE(m_backend->currentLanguageCode(), QStringLiteral("en"));
    SignalOrder announced(m_backend.get());
    // Neither the current language nor an empty code is a change, so no restart is asked for.
    m_backend->setCurrentLanguageCode(QStringLiteral("en"));
    m_backend->setCurrentLanguageCode(QString());
    QVERIFY(announced.take().isEmpty());
    m_backend->setCurrentLanguageCode(QStringLiteral("nl"));
    // The new code is announced before the request for a restart, and the store below already
    // holds it.
    QCOMPARE(announced.take(), QStringList({"currentLanguageCodeChanged", "languageChangeRequiresRestart"}));
    QCOMPARE(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("nl"));
    m_backend->setCurrentLanguageCode(QStringLiteral("nl"));
    QVERIFY(announced.take().isEmpty());
}

void GeneralPaneBackendTest::startScreenOnFreshAndExistingInstallations()
{
    // The home's store was empty when the program's store first looked at it.
    QCOMPARE(m_backend->startScreen(), QStringLiteral("home"));

    // An installation from before the onboarding flag, with a key of its own.
    QSettings().remove(QStringLiteral("onboarding/completed"));
    QSettings().setValue(QStringLiteral("ui/language"), QStringLiteral("de"));
    // Nothing reads this object. It is built so that the program's settings look at the altered
    // store, which now has a key but no onboarding flag, before the start screen is asked for.
    const VelorinSettings existing;
    QCOMPARE(m_backend->startScreen(), QStringLiteral("rides"));

    // A stored start screen takes precedence over the default derived from the onboarding state.
    QSettings().setValue(QStringLiteral("ui/startScreen"), QStringLiteral("challenges"));
    QCOMPARE(m_backend->startScreen(), QStringLiteral("challenges"));
}

void GeneralPaneBackendTest::startScreenIsComparedBeforeItIsNormalised()
{
    // With onboarding completed and no start screen stored, the default is "rides".
    QSettings().setValue(QStringLiteral("onboarding/completed"), true);
    QCOMPARE(m_backend->startScreen(), QStringLiteral("rides"));
    SignalOrder announced(m_backend.get());

    // "settings" is compared as given with "rides", differs and is announced. It is then
    // normalised, so the store holds "rides" and the announced value equals the old one.
    m_backend->setStartScreen(QStringLiteral("settings"));
    QCOMPARE(announced.take(), QStringList{"startScreenChanged"});
    QCOMPARE(QSettings().value(QStringLiteral("ui/startScreen")).toString(), QStringLiteral("rides"));

    m_backend->setStartScreen(QStringLiteral("training"));
    QCOMPARE(announced.take(), QStringList{"startScreenChanged"});
    // "training" is stored unchanged, so the second call finds it equal and stays silent.
    m_backend->setStartScreen(QStringLiteral("training"));
    QVERIFY(announced.take().isEmpty());
    QCOMPARE(m_backend->startScreen(), QStringLiteral("training"));
}

void GeneralPaneBackendTest::rideFiles()
{
    const QString defaultFolder = m_home->environment.documents() + QStringLiteral("/Velo-Rin/Rides");
    QCOMPARE(m_backend->tcxFolder(), defaultFolder);
    QVERIFY(!m_backend->saveTcxAlongsideFit());
    SignalOrder announced(m_backend.get());

    // Three calls without effect: an empty folder is ignored, and the other two repeat the
    // defaults.
    m_backend->setTcxFolder(QString());
    m_backend->setTcxFolder(defaultFolder);
    m_backend->setSaveTcxAlongsideFit(false);
    QVERIFY(announced.take().isEmpty());

    const QString chosen = m_home->environment.filePath(QStringLiteral("rides"));
    m_backend->setTcxFolder(chosen);
    m_backend->setSaveTcxAlongsideFit(true);
    // Each setter announces its own property, in the order of the calls.
    QCOMPARE(announced.take(), QStringList({"tcxFolderChanged", "saveTcxAlongsideFitChanged"}));
    QCOMPARE(QSettings().value(QStringLiteral("tcxSaveFolder")).toString(), chosen);
    QVERIFY(QSettings().value(QStringLiteral("ride/saveTcxAlongsideFit")).toBool());
}

// Both calls emit a request and leave the folder dialog and the wizard to whoever is connected; a
// folder is stored later, through setTcxFolder().
void GeneralPaneBackendTest::requestsOnlyAsk()
{
    SignalOrder announced(m_backend.get());
    const QMap<QString, QVariant> before = storeContents();
    m_backend->pickTcxFolder();
    m_backend->rerunSetupWizard();
    QCOMPARE(announced.take(), QStringList({"pickTcxFolderRequested", "runSetupWizardRequested"}));
    QCOMPARE(storeContents(), before);
}

void GeneralPaneBackendTest::refreshAnnouncesSixAndWritesNothing()
{
    SignalOrder announced(m_backend.get());
    const QMap<QString, QVariant> before = storeContents();
    m_backend->refresh();
    // All six properties are announced without comparing old and new values, so views read them
    // again even if the store was changed elsewhere.
    QCOMPARE(announced.take(), QStringList({"unitSystemChanged", "currentThemeIdChanged", "currentLanguageCodeChanged",
                                            "startScreenChanged", "tcxFolderChanged", "saveTcxAlongsideFitChanged"}));
    QCOMPARE(storeContents(), before);
}

// The theme tests use qApp and its palette, so the application object that this macro creates has
// to exist before the first test runs.
QTEST_MAIN(GeneralPaneBackendTest)
#include "tst_generalpanebackend.moc"
