#include "tools/screenshots/shownforeigntexts.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The words of a text: its runs of two letters or more, case folded.
QStringList wordsOf(const QString& text)
{
    QStringList words;
    QString word;
    const auto end = [&] {
        if (word.size() >= 2)
            words.append(word.toCaseFolded());
        word.clear();
    };
    for (const QChar c : text) {
        if (c.isLetter())
            word.append(c);
        else
            end();
    }
    end();
    return words;
}

QString comparable(const QString& text)
{
    return text.simplified().toCaseFolded();
}

// The lines a rider reads in a text item: a rich text by its words, every line and table cell
// apart.
QStringList linesOf(const QString& text)
{
    QString plain = text;
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    }
    static const QRegularExpression breaks(QStringLiteral("[\\n\\r\\t\\x{2028}\\x{2029}]"));
    QStringList lines;
    for (const QString& line : plain.split(breaks)) {
        const QString shown = line.simplified();
        if (std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
            lines.append(shown);
    }
    return lines;
}

// A text as a pattern of the texts it stands for: each run the marks find is replaced by the
// sub-pattern standFor gives for it, all else is taken as written, and the whole is anchored.
template <typename StandFor>
QRegularExpression patternOf(const QString& text, const QRegularExpression& marks, StandFor standFor)
{
    QString expression;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = marks.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch mark = it.next();
        expression += QRegularExpression::escape(text.mid(from, mark.capturedStart() - from));
        expression += standFor(mark.captured());
        from = mark.capturedEnd();
    }
    expression += QRegularExpression::escape(text.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

// An entry's text as a pattern: a "*" stands for a run of characters without a blank (a
// folder, an address, a code), a "%n" for a figure, all else as written. Neither reaches over a
// blank, so no program text can pass hidden in them.
QRegularExpression entryPattern(const QString& text)
{
    static const QRegularExpression wildcards(QStringLiteral("\\*|%n"));
    return patternOf(text, wildcards, [](const QString& wildcard) {
        return wildcard == QLatin1String("*") ? QStringLiteral("\\S*")
                                              : QStringLiteral("\\d+(?:[.,\\x{00a0}\\x{202f}']\\d+)*");
    });
}

// A placeholder of a translation ("%1", "%L2").
const QRegularExpression placeholder(QStringLiteral("%L?\\d"));

// A line with placeholders as a pattern of the lines it makes: each placeholder a run of
// characters without a blank ("%1 bpm": "128 bpm").
QRegularExpression formOf(const QString& line)
{
    return patternOf(line, placeholder, [](const QString&) { return QStringLiteral("\\S+"); });
}

// A line of parts set apart by a middle dot ("Base builder · Woche 2 von 6"), as several pages
// join a name and the program's words about it: each part is judged and named apart.
QStringList partsOf(const QString& line)
{
    return line.split(QStringLiteral(" \u00b7 "), Qt::SkipEmptyParts);
}

} // namespace

ShownForeignTexts::ShownForeignTexts(const QString& catalogue, const QString& list, const QString& language,
                                     const QStringList& ownTexts)
{
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read the catalogue ") + catalogue;
        return;
    }
    QXmlStreamReader xml(&file);
    QString source;
    QStringList translations;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            translations.clear();
        } else if (xml.isStartElement() && (xml.name() == QLatin1String("translation")
                                            || xml.name() == QLatin1String("numerusform"))) {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!translation.isEmpty())
                translations.append(translation);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            bool translated = false;
            for (const QString& translation : translations) {
                // A translation the language writes as the source is ("Workout", "Start", a
                // folder's name, a link's text) is its own only as a whole: its words would
                // let English pass elsewhere. But a figure's line written alike ("%1 bpm",
                // "%1 min") gives the unit's symbol, which the language's other lines set
                // beside a figure too ("max. 90 bpm").
                const bool alike = comparable(translation) == comparable(source);
                for (const QString& line : linesOf(translation)) {
                    m_translations.insert(comparable(line));
                    const bool figure = line.contains(placeholder);
                    if (alike && figure)
                        m_alikeForms.append(formOf(comparable(line)));
                    if (alike && !figure)
                        continue;
                    for (const QString& word : wordsOf(line))
                        m_words.insert(word);
                }
                translated = translated || !alike;
            }
            if (translated)
                m_translatedSources.insert(comparable(source));
        }
    }
    if (xml.hasError() || m_words.isEmpty()) {
        m_error = QStringLiteral("cannot read the catalogue ") + catalogue;
        return;
    }
    for (const QString& text : ownTexts) {
        for (const QString& line : linesOf(text)) {
            for (const QString& word : wordsOf(line))
                m_words.insert(word);
        }
    }
    // The dates the pages write in the language.
    const QLocale locale(language);
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString& name : {locale.monthName(month, format), locale.standaloneMonthName(month, format)})
                for (const QString& word : wordsOf(name))
                    m_words.insert(word);
        }
    }
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString& name : {locale.dayName(day, format), locale.standaloneDayName(day, format)})
                for (const QString& word : wordsOf(name))
                    m_words.insert(word);
        }
    }

    QFile entries(list);
    if (!entries.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = QStringLiteral("cannot read the list ") + list;
        return;
    }
    int number = 0;
    for (const QString& line : QString::fromUtf8(entries.readAll()).split(QLatin1Char('\n'))) {
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0 || line.mid(tab + 1).trimmed().isEmpty()) {
            m_error = QStringLiteral("%1, line %2: a text, a tab and its reason").arg(list).arg(number);
            return;
        }
        m_entries.append(Listed{Entry{line.left(tab), line.mid(tab + 1).trimmed()}, entryPattern(line.left(tab))});
    }
}

bool ShownForeignTexts::isForeign(const QString& text) const
{
    // A source the language translates reads as English, unless the language writes it too.
    const QString shown = comparable(text);
    if (m_translations.contains(shown)
        || std::any_of(m_alikeForms.begin(), m_alikeForms.end(),
                       [&shown](const QRegularExpression& form) { return form.match(shown).hasMatch(); }))
        return false;
    if (m_translatedSources.contains(shown))
        return true;
    const QStringList words = wordsOf(text);
    return std::any_of(words.begin(), words.end(), [this](const QString& word) { return !m_words.contains(word); });
}

qsizetype ShownForeignTexts::entryFor(const QString& text) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].pattern.match(text).hasMatch())
            return i;
    }
    return -1;
}

void ShownForeignTexts::look(const QStringList& texts)
{
    for (const QString& text : texts) {
        for (const QString& line : linesOf(text)) {
            for (const QString& part : partsOf(line))
                lookAtPart(part);
        }
    }
}

void ShownForeignTexts::lookAtPart(const QString& part)
{
    if (!isForeign(part))
        return;
    const qsizetype entry = entryFor(part);
    if (entry < 0) {
        if (!m_unlisted.contains(part))
            m_unlisted.append(part);
        return;
    }
    m_entriesSeen.insert(int(entry));
    if (std::none_of(m_listed.begin(), m_listed.end(), [&part](const Entry& seen) { return seen.text == part; }))
        m_listed.append(Entry{part, m_entries[entry].entry.reason});
}

QList<ShownForeignTexts::Entry> ShownForeignTexts::unseen() const
{
    QList<Entry> unseen;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!m_entriesSeen.contains(int(i)))
            unseen.append(m_entries[i].entry);
    }
    return unseen;
}
