// The program's catalogues against its sources, as the project's update target would bring
// them in step: every text of the sources has a finished translation in each of the five
// translated catalogues, the English one holds the plural forms of every counted text, no
// catalogue keeps an entry the sources no longer have, and no translation drops or adds a
// placeholder. The project's lupdate runs over copies, so the checked-in files stay as they are.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The program's catalogues, English among them.
const QStringList programLanguages{"de", "en", "es", "fr", "it", "nl"};

struct Entry {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // "", "unfinished", "obsolete" or "vanished".
    QString state;
    QStringList forms;

    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString shown() const
    {
        QString text = source;
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return QStringLiteral("[%1] \"%2\"%3")
            .arg(context, text, comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(comment));
    }
};

struct Catalogue {
    QString error;
    QList<Entry> entries;
};

Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // A counted text's forms are complete at the end of its translation.
        if (xml.isEndElement() && xml.name() == u"translation" && entry.numerus)
            catalogue.entries.append(entry);
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"context") {
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}};
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"comment") {
            entry.comment = xml.readElementText();
        } else if (name == u"translation") {
            entry.state = xml.attributes().value(QLatin1String("type")).toString();
            if (!entry.numerus) {
                entry.forms = {xml.readElementText()};
                catalogue.entries.append(entry);
            }
        } else if (name == u"numerusform") {
            entry.forms.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

// %1 to %99, with or without L, and %n, as often as each stands in the text.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    std::sort(found.begin(), found.end());
    return found;
}

QString listed(const QStringList& lines)
{
    return QStringLiteral("\n    ") + lines.join(QStringLiteral("\n    "));
}

const QString translationsNote = QStringLiteral(
    "\nRun the update target (cmake --build <build> --target update_translations) and translate what it leaves "
    "unfinished (CONTRIBUTING.md, Translations).");

} // namespace

class CataloguesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void inStepWithTheSources_data();
    void inStepWithTheSources();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void placeholdersKept_data();
    void placeholdersKept();
    void dashesWritten_data();
    void dashesWritten();

private:
    void languages();

    QTemporaryDir m_copies;
    QMap<QString, Catalogue> m_checkedIn;
    QMap<QString, Catalogue> m_updated;
};

void CataloguesTest::initTestCase()
{
    QVERIFY(m_copies.isValid());
    const QDir folder(QStringLiteral(VELORINOX_CATALOGUES));
    QStringList translated;
    for (const QString& language : programLanguages) {
        const QString name = QStringLiteral("velorinox_%1.ts").arg(language);
        QVERIFY2(QFile::copy(folder.filePath(name), m_copies.filePath(name)), qPrintable(folder.filePath(name)));
        m_checkedIn.insert(language, readCatalogue(folder.filePath(name)));
        if (language != QLatin1String("en"))
            translated.append(m_copies.filePath(name));
    }

    const auto update = [](const QString& options, const QStringList& catalogues) {
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-project"),
                              QStringLiteral(VELORINOX_LUPDATE_PROJECT)};
        arguments << options.split(QLatin1Char(' '), Qt::SkipEmptyParts) << QStringLiteral("-ts") << catalogues;
        lupdate.start(QStringLiteral(VELORINOX_LUPDATE), arguments);
        if (!lupdate.waitForFinished(120000))
            return QStringLiteral("lupdate did not finish: ") + lupdate.errorString();
        const QString output = QString::fromLocal8Bit(lupdate.readAll());
        if (lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
            return QStringLiteral("lupdate failed: ") + output;
        return QString();
    };
    const QString failed = update(QStringLiteral(VELORINOX_LUPDATE_OPTIONS), translated);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString englishFailed = update(QStringLiteral(VELORINOX_ENGLISH_LUPDATE_OPTIONS),
                                         {m_copies.filePath(QStringLiteral("velorinox_en.ts"))});
    QVERIFY2(englishFailed.isEmpty(), qPrintable(englishFailed));

    for (const QString& language : programLanguages) {
        const Catalogue& checkedIn = m_checkedIn[language];
        QVERIFY2(checkedIn.error.isEmpty(), qPrintable(language + QLatin1String(": ") + checkedIn.error));
        m_updated.insert(language, readCatalogue(m_copies.filePath(QStringLiteral("velorinox_%1.ts").arg(language))));
        QVERIFY2(m_updated[language].error.isEmpty(), qPrintable(m_updated[language].error));
        QVERIFY2(!m_updated[language].entries.isEmpty(), qPrintable(language));
    }
}

void CataloguesTest::languages()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : programLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void CataloguesTest::inStepWithTheSources_data()
{
    languages();
}

// The checked-in catalogue holds exactly the entries lupdate finds in the sources: none is
// missing, none is left over from a text that has changed or gone.
void CataloguesTest::inStepWithTheSources()
{
    QFETCH(QString, language);
    QSet<QString> current;
    for (const Entry& entry : m_updated[language].entries)
        current.insert(entry.key());
    QSet<QString> checkedIn;
    QStringList obsolete;
    for (const Entry& entry : m_checkedIn[language].entries) {
        checkedIn.insert(entry.key());
        if (!current.contains(entry.key()) || entry.state == u"obsolete" || entry.state == u"vanished")
            obsolete.append(entry.shown());
    }
    QStringList missing;
    for (const Entry& entry : m_updated[language].entries) {
        if (!checkedIn.contains(entry.key()))
            missing.append(entry.shown());
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts of the sources are not in velorinox_%2.ts:")
                            .arg(missing.size())
                            .arg(language)
                        + listed(missing) + translationsNote));
    QVERIFY2(obsolete.isEmpty(),
             qPrintable(QStringLiteral("velorinox_%1.ts holds %2 entries the sources no longer have:")
                            .arg(language)
                            .arg(obsolete.size())
                        + listed(obsolete) + translationsNote));
}

void CataloguesTest::everyTextTranslated_data()
{
    languages();
}

// Every entry lupdate keeps for the language is finished and filled, each plural form too;
// the English catalogue keeps the counted texts only.
void CataloguesTest::everyTextTranslated()
{
    QFETCH(QString, language);
    QStringList unfinished;
    for (const Entry& entry : m_updated[language].entries) {
        const bool empty = entry.forms.isEmpty()
            || std::any_of(entry.forms.begin(), entry.forms.end(), [](const QString& form) { return form.isEmpty(); });
        if (!entry.state.isEmpty() || empty)
            unfinished.append(entry.shown());
    }
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("velorinox_%1.ts has no finished translation of %2 texts:")
                            .arg(language)
                            .arg(unfinished.size())
                        + listed(unfinished) + translationsNote));
    if (language == QLatin1String("en")) {
        QVERIFY(std::all_of(m_updated[language].entries.begin(), m_updated[language].entries.end(),
                            [](const Entry& entry) { return entry.numerus; }));
    }
}

void CataloguesTest::placeholdersKept_data()
{
    languages();
}

// A finished translation that loses a placeholder shows a text without its figure; one that
// gains one shows "%2" to the rider.
void CataloguesTest::placeholdersKept()
{
    QFETCH(QString, language);
    QStringList broken;
    for (const Entry& entry : m_checkedIn[language].entries) {
        // What is unfinished is reported as such, whatever lupdate's guesses put in it.
        if (!entry.state.isEmpty())
            continue;
        const QStringList wanted = placeholders(entry.source);
        for (const QString& form : entry.forms) {
            if (!form.isEmpty() && placeholders(form) != wanted)
                broken.append(entry.shown() + QStringLiteral(": \"%1\"").arg(form));
        }
    }
    QVERIFY2(broken.isEmpty(),
             qPrintable(QStringLiteral("velorinox_%1.ts has translations whose placeholders differ from the source's:")
                            .arg(language)
                        + listed(broken)));
}

void CataloguesTest::dashesWritten_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : programLanguages) {
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
    }
}

// A dash between two parts of a sentence is the language's own, never two hyphens typed in
// its place. (The English texts are the sources' own.)
void CataloguesTest::dashesWritten()
{
    QFETCH(QString, language);
    static const QRegularExpression typedDash(QStringLiteral("\\S -- \\S"));
    QStringList typed;
    for (const Entry& entry : m_checkedIn[language].entries) {
        for (const QString& form : entry.forms) {
            if (form.contains(typedDash))
                typed.append(entry.shown() + QStringLiteral(": \"%1\"").arg(form));
        }
    }
    QVERIFY2(typed.isEmpty(),
             qPrintable(QStringLiteral("velorinox_%1.ts writes a dash as two hyphens:").arg(language) + listed(typed)));
}

QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
