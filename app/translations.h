#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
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

// Loads and installs both catalogues for the language code and logs what was found.
void installTranslations(QCoreApplication& application, const QString& language,
                         const QString& frameworkFolder = frameworkTranslationsFolder());

} // namespace velorin::maingui
