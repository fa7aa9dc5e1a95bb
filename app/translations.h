#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QSettings;
class QTranslator;
class VelorinSettings;

// The program's texts in the rider's language: its own catalogue "velorinox_<code>"
// from the resources (":/i18n"), and the framework's catalogue ("qt_<code>", else
// "qtbase_<code>") from the framework's translations folder, for its built-in dialogs.
// A language without a catalogue is no error: the texts stay in English.
namespace velorin::maingui {

// Both translators live for the whole run; they are made on first use.
QTranslator& applicationTranslator();
QTranslator& frameworkTranslator();

// The framework's own translations folder.
QString frameworkTranslationsFolder();

// The language of this run: the stored one. On a first start, with none stored yet, the first
// of the system's languages that the program has a catalogue of, stored as the rider's choice
// so that the General pane shows it; English when the program speaks none of them.
QString startLanguage(VelorinSettings& settings, const QStringList& systemLanguages = QLocale::system().uiLanguages());
// The same language read from a store without writing to it: the stored one, else the system's
// first that the program has a catalogue of, else English.
QString storedOrSystemLanguage(const QSettings& store,
                               const QStringList& systemLanguages = QLocale::system().uiLanguages());

// Loads and installs both catalogues for the language code and logs what was found.
void installTranslations(QCoreApplication& application, const QString& language,
                         const QString& frameworkFolder = frameworkTranslationsFolder());

// The dates and numbers that go with the language of this run: the system's own formats when
// the system speaks that language (a rider in Austria keeps the Austrian ones), else the
// language's own. A French text with German dates reads as a fault; a code the framework
// knows no language of leaves the system's formats.
QLocale formatsLocale(const QString& language, const QLocale& system = QLocale::system());

// Makes those formats the default every page formats by (QLocale(), Qt.locale() and the ui
// language of the QML engines made afterwards): before the first page is made.
void useFormatsOf(const QString& language, const QLocale& system = QLocale::system());

// What the program's start does: the language of this run (startLanguage), its catalogues
// installed and its formats made the default. Returns the language.
QString speakStartLanguage(QCoreApplication& application, VelorinSettings& settings,
                           const QLocale& system = QLocale::system());

} // namespace velorin::maingui
