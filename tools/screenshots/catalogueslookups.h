#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

// Every text the pages look up while it is installed, against the program's catalogue of the
// language: a text that the catalogue translates under another context than the one it is
// looked up in shows in English although its translation exists. It answers no lookup itself.
class CatalogueLookups : public QTranslator {
public:
    // The catalogue's sources (velorinox_<language>.ts), read with their contexts; installed
    // last, so that it sees each lookup before the catalogues answer it. The foreign contexts
    // (the scenes' own documents, the fakes') and the framework's ("QPlatformTheme", ...) are
    // not the program's: their lookups are left alone.
    CatalogueLookups(const QString& catalogue, QSet<QString> foreignContexts);
    ~CatalogueLookups() override;

    bool isValid() const { return !m_contexts.isEmpty(); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;

    // The lookups since the last call that found nothing under their context while the
    // catalogue has the text under another, each as "[context] text (in: other contexts)".
    QStringList takeMisplaced();

private:
    // A source text's contexts in the catalogue.
    QHash<QString, QSet<QString>> m_contexts;
    QSet<QString> m_foreign;
    mutable QMutex m_mutex;
    mutable QStringList m_misplaced;
};
