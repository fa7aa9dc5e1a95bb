/*
 * Checks how the program picks its language, loads its text catalogues and sets number and date
 * formats, and that the logo image is usable. Most tests call the functions in velorin::maingui
 * directly and then look at what they leave behind: log lines, the two translators, stored
 * settings and the default QLocale. Translators and default locale belong to the whole process, so
 * they outlive a test; the tests that change the locale put it back through a scope guard. Where
 * settings are involved, a temporary environment or home is set up before anything reads them.
 */
#include "app/translations.h"

#include "core/velorinsettings.h"
#include "dadozarev/settings/generalpanebackend.h"
#include "tests/support/logcapture.h"
#include "tests/support/panehome.h"
#include "tests/support/tempenvironment.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using velorin::test::LogCapture;
using velorin::test::PaneHome;
using velorin::test::TempEnvironment;
namespace maingui = velorin::maingui;

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogues_data();
    void catalogues();
    void frameworkCataloguesOfThePlatform();
    void firstStartSpeaksTheSystemsLanguage_data();
    void firstStartSpeaksTheSystemsLanguage();
    void generalPaneOffersTheSixLanguages();
    void formatsFollowTheChosenLanguage_data();
    void formatsFollowTheChosenLanguage();
    void theStartSpeaksAndFormatsInTheChosenLanguage();
    void windowIconIsOurs();

private:
    // Keeps only debug messages of this one category, so output from Qt or other parts can't shift
    // the positions that the tests compare.
    QStringList debugLines(const LogCapture& log) const
    {
        return log.messages(QtDebugMsg, QStringLiteral("velorinox.gui"));
    }

    // Lives as long as the test object, so the copies made in initTestCase() are there for every
    // row of catalogues(); the folder is deleted with the object.
    QTemporaryDir m_frameworkFolder;
};

// A framework folder with one "qt_" catalogue and one "qtbase_" catalogue only: copies of
// the platform's self-contained base catalogue (its "qt_" ones name others to load beside).
void TranslationsTest::initTestCase()
{
    QVERIFY(m_frameworkFolder.isValid());
    const QDir platform(maingui::frameworkTranslationsFolder());
    // QFile::copy() returns false when the source is missing, so a machine without Qt's
    // translations stops here, with the searched folder in the message.
    QVERIFY2(QFile::copy(platform.filePath(QStringLiteral("qtbase_de.qm")), m_frameworkFolder.filePath(QStringLiteral("qt_de.qm"))),
             qPrintable(platform.path()));
    QVERIFY(QFile::copy(platform.filePath(QStringLiteral("qtbase_de.qm")),
                        m_frameworkFolder.filePath(QStringLiteral("qtbase_fr.qm"))));
}

void TranslationsTest::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("ownLoaded");
    QTest::addColumn<QString>("frameworkLine");

    // The %1 stays open in the row and catalogues() fills it with the temporary folder's path. The
    // quotes and the space before .qm are what QDebug puts around a streamed QString.
    QTest::newRow("en: ours, none of the framework")
        << "en" << true << "i18n: no \"qt_en\" .qm or \"qtbase_en\" .qm in \"%1\" -- Qt built-in dialogs in English";
    QTest::newRow("de: ours and the framework's qt_") << "de" << true << "i18n: loaded \"qt_de\" .qm from \"%1\"";
    // No qt_fr exists in the folder, so the search falls through to qtbase_fr. That file holds
    // German texts under a French name, which is why catalogues() checks only that it loaded, not
    // what it says.
    QTest::newRow("fr: ours and the framework's qtbase_")
        << "fr" << true << "i18n: loaded \"qtbase_fr\" .qm from \"%1\"";
    // Runs last on purpose of state: the French catalogues of the row before are still installed,
    // so empty translators here show that a failed load also drops the old ones.
    QTest::newRow("xx: nothing")
        << "xx" << false << "i18n: no \"qt_xx\" .qm or \"qtbase_xx\" .qm in \"%1\" -- Qt built-in dialogs in English";
}

void TranslationsTest::catalogues()
{
    QFETCH(QString, language);
    QFETCH(bool, ownLoaded);
    QFETCH(QString, frameworkLine);

    LogCapture log;
    maingui::installTranslations(*qApp, language, m_frameworkFolder.path());

    const QString ownLine = ownLoaded
        ? QStringLiteral("i18n: loaded velorinox_ \"%1\" .qm").arg(language)
        : QStringLiteral("i18n: no velorinox_ \"%1\" .qm available -- source strings (English)").arg(language);
    // The whole list is compared, so exactly two lines are allowed: our catalogue first, the
    // framework's second.
    QCOMPARE(debugLines(log), (QStringList{ownLine, frameworkLine.arg(m_frameworkFolder.path())}));

    // Our catalogue answers the program's texts itself (the English one its counted texts);
    // without one the translator is empty and the source text shows.
    QTranslator& own = maingui::applicationTranslator();
    QCOMPARE(own.isEmpty(), !ownLoaded);
    // Asking the translator directly skips the source text fallback: an unknown text comes back
    // empty instead of as itself.
    QCOMPARE(own.translate("CatalogCard", "%n ride(s)", nullptr, 2).isEmpty(), !ownLoaded);
    if (ownLoaded)
        QCOMPARE(own.language(), language);
    // QCoreApplication::translate() puts the number in place of %n, but a QTranslator returns the
    // raw text, so the expected value needs the replacement by hand. Without a catalogue, "%n
    // ride(s)" with 2 becomes "2 ride(s)".
    QCOMPARE(QCoreApplication::translate("CatalogCard", "%n ride(s)", nullptr, 2),
             ownLoaded ? own.translate("CatalogCard", "%n ride(s)", nullptr, 2).replace(QStringLiteral("%n"), "2")
                       : QStringLiteral("2 ride(s)"));

    QCOMPARE(maingui::frameworkTranslator().isEmpty(), frameworkLine.contains(QLatin1String("i18n: no")));
}

// The platform's folder holds the framework's catalogues (the Qt translations package):
// its dialogs speak German to a German rider.
void TranslationsTest::frameworkCataloguesOfThePlatform()
{
    LogCapture log;
    maingui::installTranslations(*qApp, QStringLiteral("de"));
    // Index 1 is the framework's line, after our own. value() gives an empty string when the line
    // is absent, so the comparison fails instead of reading past the end.
    QCOMPARE(debugLines(log).value(1),
             QStringLiteral("i18n: loaded \"qt_de\" .qm from \"%1\"").arg(maingui::frameworkTranslationsFolder()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    // Going back to English must take the German catalogue out again, or Cancel would still read
    // Abbrechen. It also leaves English texts for the tests that follow.
    maingui::installTranslations(*qApp, QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TranslationsTest::firstStartSpeaksTheSystemsLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("storedAfter");

    // An empty stored column means that no language was set beforehand; an empty storedAfter means
    // that none may be stored afterwards.
    QTest::newRow("first start, German system") << "" << QStringList{"de-DE", "de"} << "de" << "de";
    QTest::newRow("first start, Swiss French") << "" << QStringList{"fr-CH"} << "fr" << "fr";
    // The system's order decides: pt-BR and pt have no match, nl-BE matches as nl, and it comes
    // too late to count.
    QTest::newRow("first start, the first language the program speaks")
        << "" << QStringList{"pt-BR", "pt", "nl-BE", "it"} << "nl" << "nl";
    QTest::newRow("first start, English before Spanish") << "" << QStringList{"en-GB", "es"} << "en" << "en";
    // English as a mere fallback isn't stored, unlike English found in the system's list, so a
    // later start can still take up a system language the program speaks.
    QTest::newRow("first start, none the program speaks") << "" << QStringList{"pl-PL", "pl"} << "en" << "";
    QTest::newRow("first start, the C locale") << "" << QStringList{"C"} << "en" << "";
    QTest::newRow("chosen before, whatever the system") << "it" << QStringList{"de-DE"} << "it" << "it";
    QTest::newRow("English chosen on a German system") << "en" << QStringList{"de-DE"} << "en" << "en";
}

// A rider whose system speaks one of the program's languages gets it from the first start
// on, and it stands as chosen in the General pane; a choice made once is never undone by the
// system's language.
void TranslationsTest::firstStartSpeaksTheSystemsLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, system);
    // Declared before the settings, so it exists when they are constructed and is destroyed after
    // them.
    const TempEnvironment environment;
    QVERIFY(environment.isValid());
    VelorinSettings settings;
    if (!stored.isEmpty())
        settings.setLanguage(stored);

    QTEST(maingui::startLanguage(settings, system), "language");
    QFETCH(QString, storedAfter);
    // Fresh settings objects do the reading, so the choice must have reached the store and not
    // just the instance passed in.
    QCOMPARE(VelorinSettings().hasLanguage(), !storedAfter.isEmpty());
    if (!storedAfter.isEmpty())
        QCOMPARE(VelorinSettings().language(), storedAfter);
}

// The program's own catalogues give the General pane its list.
void TranslationsTest::generalPaneOffersTheSixLanguages()
{
    PaneHome home;
    QVERIFY(home.isValid());
    const velorin::dadozarev::GeneralPaneBackend general(home.services());
    QStringList codes;
    QStringList names;
    for (const QVariant& entry : general.availableLanguages()) {
        codes << entry.toMap().value(QStringLiteral("code")).toString();
        names << entry.toMap().value(QStringLiteral("displayName")).toString();
    }
    // Order counts too: the entries are expected sorted by code, each named in its own language.
    QCOMPARE(codes, (QStringList{"de", "en", "es", "fr", "it", "nl"}));
    QCOMPARE(names, (QStringList{"Deutsch", "English", "Español", "Français", "Italiano", "Nederlands"}));
}

void TranslationsTest::formatsFollowTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("formats");
    QTest::addColumn<QString>("count");   // 12315
    QTest::addColumn<QString>("figure");  // 0.55
    QTest::addColumn<QString>("day");     // 1 January, "d MMMM"

    // German formats don't fit a French choice, so the language's default country is used: de_DE
    // gives way to fr_FR, which groups digits with a narrow no-break space.
    QTest::newRow("French on a German system") << "fr" << "de_DE" << "fr_FR" << QStringLiteral("12\u202f315") << "0,55"
                                               << "1 janvier";
    QTest::newRow("English on a German system") << "en" << "de_DE" << "en_US" << "12,315" << "0.55" << "1 January";
    // The rider's own country's formats, where it speaks the language: Austria's January.
    QTest::newRow("German on an Austrian system") << "de" << "de_AT" << "de_AT" << QStringLiteral("12\u00a0315")
                                                  << "0,55" << QStringLiteral("1 J\u00e4nner");
    QTest::newRow("English on the C locale") << "en" << "C" << "en_US" << "12,315" << "0.55" << "1 January";
    // An unknown code leaves the system's locale as it is.
    QTest::newRow("a code of no language") << "xx" << "de_DE" << "de_DE" << "12.315" << "0,55" << "1 Januar";
}

// What the rider chose in the General pane decides the formats of every page, the QML pages'
// too, whatever the system's language.
void TranslationsTest::formatsFollowTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, system);
    QFETCH(QString, formats);
    QFETCH(QString, count);
    QFETCH(QString, figure);
    QFETCH(QString, day);
    const QLocale before;
    // A failing QCOMPARE returns from the function at once; the guard restores the default locale
    // on that path as well.
    auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });

    // The choice of locale is checked by itself first; the next call makes it the default.
    QCOMPARE(maingui::formatsLocale(language, QLocale(system)).name(), formats);
    maingui::useFormatsOf(language, QLocale(system));
    // A default-constructed QLocale takes the default of that moment, so it has to come after
    // useFormatsOf().
    const QLocale locale;
    QCOMPARE(locale.name(), formats);
    QCOMPARE(locale.toString(12315), count);
    QCOMPARE(locale.toString(0.55, 'f', 2), figure);
    QCOMPARE(locale.toString(QDate(2026, 1, 1), QStringLiteral("d MMMM")), day);

    // Created after the default has changed, so that Qt.locale() and uiLanguage start from the new
    // locale.
    QQmlApplicationEngine engine;
    QCOMPARE(engine.evaluate(QStringLiteral("Qt.locale().name")).toString(), formats);
    QCOMPARE(engine.evaluate(QStringLiteral("Number(12315).toLocaleString(Qt.locale(), 'f', 0)")).toString(), count);
    // JavaScript counts months from 0, so 0 is January here where QDate takes 1.
    QCOMPARE(engine.evaluate(QStringLiteral("new Date(2026, 0, 1).toLocaleDateString(Qt.locale(), 'd MMMM')")).toString(), day);
    // The BCP 47 name drops a country that is the language's usual one: fr_FR becomes fr, while
    // de_AT becomes de-AT.
    QCOMPARE(engine.uiLanguage(), QLocale(formats).bcp47Name());
}

// French chosen in the General pane on a German system: from the start on, the texts and the
// formats are French.
void TranslationsTest::theStartSpeaksAndFormatsInTheChosenLanguage()
{
    const TempEnvironment environment;
    QVERIFY(environment.isValid());
    const QLocale before;
    // This test changes both the locale and the installed translators, so both are reset, even
    // after a failed check.
    auto restore = qScopeGuard([&before] {
        QLocale::setDefault(before);
        maingui::installTranslations(*qApp, QStringLiteral("en"));
    });
    VelorinSettings settings;
    settings.setLanguage(QStringLiteral("fr"));

    // The single call does the whole start: it picks the language, installs the texts and sets the
    // formats. The stored fr wins over de_DE, and the code is returned.
    QCOMPARE(maingui::speakStartLanguage(*qApp, settings, QLocale(QStringLiteral("de_DE"))), QStringLiteral("fr"));
    QCOMPARE(maingui::applicationTranslator().language(), QStringLiteral("fr"));
    QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
    QCOMPARE(QLocale().toString(QDate(2026, 7, 1), QStringLiteral("d MMMM")), QStringLiteral("1 juillet"));
}

void TranslationsTest::windowIconIsOurs()
{
    const QImage logo(QStringLiteral(":/res/velorin-logo.png"));
    QVERIFY(!logo.isNull());
    QCOMPARE(logo.size(), QSize(256, 256));
    // An alpha channel says only that the format can hold transparency, so two pixels are read as
    // well: the corner must be fully clear and the centre fully opaque.
    QVERIFY(logo.hasAlphaChannel());
    QCOMPARE(qAlpha(logo.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(logo.pixel(128, 128)), 255);
    QVERIFY(!QIcon(QStringLiteral(":/res/velorin-logo.png")).isNull());
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
