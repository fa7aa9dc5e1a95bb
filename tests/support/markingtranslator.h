#pragma once

#include <QByteArrayList>
#include <QCoreApplication>
#include <QTranslator>

namespace velorin::test {

// A translation that marks every text of the named contexts as "<text>", installed for
// its lifetime: a test sees which texts go through the translation and in which context.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(QByteArrayList contexts) : m_contexts(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    static QString marked(const QString& text) { return QLatin1Char('<') + text + QLatin1Char('>'); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (!m_contexts.contains(QByteArray(context)))
            return {};
        return marked(QString::fromUtf8(sourceText));
    }

private:
    QByteArrayList m_contexts;
};

} // namespace velorin::test
