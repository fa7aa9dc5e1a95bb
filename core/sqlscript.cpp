#include "core/sqlscript.h"

namespace velorin::util {

namespace {

QString withoutComments(const QString& script)
{
    QString text;
    text.reserve(script.size());
    bool inLiteral = false;
    const qsizetype size = script.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = script.at(i);
        if (!inLiteral && c == QLatin1Char('-') && i + 1 < size && script.at(i + 1) == QLatin1Char('-')) {
            // The line feed that ends the comment stays: it may be the only blank
            // between two words.
            const qsizetype lineEnd = script.indexOf(QLatin1Char('\n'), i);
            if (lineEnd < 0)
                break;
            i = lineEnd - 1;
            continue;
        }
        if (c == QLatin1Char('\''))
            inLiteral = !inLiteral;
        text.append(c);
    }
    return text;
}

bool isEmptyStatement(const QString& statement)
{
    const QString trimmed = statement.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String(";");
}

} // namespace

QStringList splitSqlScript(const QString& script)
{
    const QString text = withoutComments(script);
    QStringList statements;
    // SQLite has no backslash escapes: inside a literal only a second quote matters,
    // and a doubled quote simply leaves and re-enters the literal. Treating a backslash
    // as an escape would let a literal ending in one swallow the statements after it.
    bool inLiteral = false;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QString statement = text.mid(start, end - start);
        if (!isEmptyStatement(statement))
            statements.append(statement);
        start = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\''))
            inLiteral = !inLiteral;
        else if (c == QLatin1Char(';') && !inLiteral)
            take(i + 1);
    }
    take(text.size());
    return statements;
}

} // namespace velorin::util
