#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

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

// Loads and installs both catalogues for the language code and logs what was found.
void installTranslations(QCoreApplication& application, const QString& language,
                         const QString& frameworkFolder = frameworkTranslationsFolder());

} // namespace velorin::maingui
