#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// What of the texts a rider of a language sees would read as foreign to them: each text that is
// the English source of a text the catalogue translates, or that holds a word none of the
// catalogue's translations (nor the language's month and day names) uses: English program text,
// and the names and words that come from outside. A translation written as its source is ("FREE
// RIDE", a folder's name) is the language's only as a whole line, its words are not. Each such
// text must be named on a list with the reason it stays as it is; the walk fails on one the list
// does not name.
class ShownForeignTexts {
public:
    struct Entry {
        QString text;
        QString reason;
    };

    // The language's catalogue (velorinox_<code>.ts) and the list: one entry a line, the text, a
    // tab and the reason; in the text a "*" stands for a run of characters without a blank and a
    // "%n" for a figure ("12", "1.387", "0,55"); empty lines and lines that begin with "#" are
    // left out. The texts of the language the program writes
    // outside its catalogue (its translated documents, the country names) count as its words.
    ShownForeignTexts(const QString& catalogue, const QString& list, const QString& language,
                      const QStringList& ownTexts = {});

    // False (and why) when the catalogue or the list cannot be read.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Whether the text reads as foreign in the language.
    bool isForeign(const QString& text) const;

    // Looks at the texts of one window as the rider sees them (a rich text by its words, each
    // of its lines apart, and the parts of a line set apart by " · " each apart).
    void look(const QStringList& texts);

    // The foreign texts seen that no entry names.
    QStringList unlisted() const { return m_unlisted; }
    // The entries no text seen matched.
    QList<Entry> unseen() const;
    // The foreign texts seen that the list names, with the entry's reason.
    QList<Entry> listed() const { return m_listed; }

private:
    // An entry with its text as a pattern.
    struct Listed {
        Entry entry;
        QRegularExpression pattern;
    };

    // The index of the entry the text matches, or -1.
    qsizetype entryFor(const QString& text) const;
    void lookAtPart(const QString& part);

    QString m_error;
    QSet<QString> m_words;
    QSet<QString> m_translations;
    QSet<QString> m_translatedSources;
    // The lines with placeholders the language writes as their sources are, as patterns.
    QList<QRegularExpression> m_alikeForms;
    QList<Listed> m_entries;
    QSet<int> m_entriesSeen;
    QStringList m_unlisted;
    QList<Entry> m_listed;
};
