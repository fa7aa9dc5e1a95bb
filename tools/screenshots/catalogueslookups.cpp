/*
 * Maps each source text of a Qt translation file to the contexts it stands under, and then,
 * installed as a translator, notes lookups that ask for a known text under another context. Notes
 * gather without duplicates until takeMisplaced() hands them over and starts an empty list. A
 * mutex guards the notes, since lookups can come from several threads; the map is filled before
 * installing and only read after.
 */
#include "tools/screenshots/catalogueslookups.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <utility>

CatalogueLookups::CatalogueLookups(const QString& catalogue, QSet<QString> foreignContexts)
    : m_foreign(std::move(foreignContexts))
{
    QFile file(catalogue);
    // A file that does not open leaves the map empty, which isValid() reports, and the translator
    // uninstalled.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name stands before its messages, so the last name read belongs to each
        // source that follows.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            m_contexts[xml.readElementText()].insert(context);
    }
    QCoreApplication::installTranslator(this);
}

CatalogueLookups::~CatalogueLookups()
{
    QCoreApplication::removeTranslator(this);
}

QString CatalogueLookups::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!sourceText || !*sourceText)
        return {};
    const QString source = QString::fromUtf8(sourceText);
    const auto known = m_contexts.constFind(source);
    const QString asked = QString::fromUtf8(context);
    if (known == m_contexts.constEnd() || known->contains(asked) || m_foreign.contains(asked))
        return {};
    static const QRegularExpression framework(QStringLiteral("^Q[A-Z]"));
    if (framework.match(asked).hasMatch())
        return {};
    QStringList others(known->begin(), known->end());
    others.sort();
    QMutexLocker lock(&m_mutex);
    const QString line = QStringLiteral("[%1] \"%2\" (in: %3)").arg(asked, source, others.join(QStringLiteral(", ")));
    if (!m_misplaced.contains(line))
        m_misplaced.append(line);
    // A null string makes Qt go on to the translators installed earlier.
    return {};
}

QStringList CatalogueLookups::takeMisplaced()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_misplaced, {});
}
