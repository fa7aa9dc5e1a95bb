/*
 * Settles which language a run speaks and applies it. speakStartLanguage chains the steps:
 * startLanguage picks the code from the settings or the system's list, installTranslations loads
 * the program's and the framework's catalogues for it, and useFormatsOf sets the default locale.
 * The two translators are shared function statics, so a later load replaces what they held.
 */
#include "app/translations.h"

#include "core/logging.h"
#include "core/velorinsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace velorin::maingui {

QTranslator& applicationTranslator()
{
    // installTranslator keeps only the pointer, so the translator must outlive the call that
    // installs it.
    static QTranslator translator;
    return translator;
}

QTranslator& frameworkTranslator()
{
    static QTranslator translator;
    return translator;
}

QString frameworkTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

namespace {

// The first of the system's languages that the program has a catalogue of.
std::optional<QString> systemLanguageWithCatalogue(const QStringList& systemLanguages)
{
    for (const QString& name : systemLanguages) {
        // "de-CH" and "de" both ask for German.
        const QString code = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        // QLocale turns a name it does not know into the C locale, which gives no language to look
        // up.
        if (code == QLatin1String("C"))
            continue;
        // With fr-CA and de-CH listed and only a German catalogue present, fr is passed over and
        // de is returned.
        if (QFile::exists(QStringLiteral(":/i18n/velorinox_%1.qm").arg(code)))
            return code;
    }
    return std::nullopt;
}

} // namespace

QString startLanguage(VelorinSettings& settings, const QStringList& systemLanguages)
{
    if (settings.hasLanguage())
        return settings.language();
    if (const std::optional<QString> code = systemLanguageWithCatalogue(systemLanguages)) {
        qCDebug(lcGui) << "i18n: first start in the system's language" << *code;
        settings.setLanguage(*code);
        return *code;
    }
    // Nothing is stored on this path, so a later start can still pick up a system language.
    return settings.language();
}

QString storedOrSystemLanguage(const QSettings& store, const QStringList& systemLanguages)
{
    if (const std::optional<QString> stored = VelorinSettings::storedLanguage(store))
        return *stored;
    return systemLanguageWithCatalogue(systemLanguages).value_or(QStringLiteral("en"));
}

void installTranslations(QCoreApplication& application, const QString& language, const QString& frameworkFolder)
{
    QTranslator& own = applicationTranslator();
    if (own.load(QStringLiteral("velorinox_") + language, QStringLiteral(":/i18n"))) {
        application.installTranslator(&own);
        qCDebug(lcGui) << "i18n: loaded velorinox_" << language << ".qm";
    } else {
        qCDebug(lcGui) << "i18n: no velorinox_" << language << ".qm available -- source strings (English)";
    }

    QTranslator& framework = frameworkTranslator();
    const QString qtName = QStringLiteral("qt_") + language;
    const QString qtbaseName = QStringLiteral("qtbase_") + language;
    // One translator holds one catalogue, so the first name that loads ends the search: for de,
    // qtbase_de is tried only when qt_de fails.
    for (const QString& name : {qtName, qtbaseName}) {
        if (framework.load(name, frameworkFolder)) {
            application.installTranslator(&framework);
            qCDebug(lcGui) << "i18n: loaded" << name << ".qm from" << frameworkFolder;
            return;
        }
    }
    qCDebug(lcGui) << "i18n: no" << qtName << ".qm or" << qtbaseName << ".qm in" << frameworkFolder
                   << "-- Qt built-in dialogs in English";
}

QLocale formatsLocale(const QString& language, const QLocale& system)
{
    const QLocale spoken(language);
    // For de on a de_AT system the languages match and de_AT is kept; for fr on that system the
    // French locale is returned. An unknown code becomes the C locale and also yields the
    // system's.
    if (spoken.language() == QLocale::C || spoken.language() == system.language())
        return system;
    return spoken;
}

void useFormatsOf(const QString& language, const QLocale& system)
{
    const QLocale formats = formatsLocale(language, system);
    QLocale::setDefault(formats);
    qCDebug(lcGui) << "i18n: dates and numbers formatted as" << formats.name();
}

QString speakStartLanguage(QCoreApplication& application, VelorinSettings& settings, const QLocale& system)
{
    const QString language = startLanguage(settings, system.uiLanguages());
    installTranslations(application, language);
    useFormatsOf(language, system);
    return language;
}

} // namespace velorin::maingui
