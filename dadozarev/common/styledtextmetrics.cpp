/*
 * Measures the one-line width of styled text by reducing it to what it shows and asking the font's
 * metrics. Either setter stores a changed value, signals it and then measures again; the width has
 * its own signal, sent only when it moved.
 */
#include "dadozarev/common/styledtextmetrics.h"

#include <QFontMetricsF>

namespace velorin::dadozarev {

void StyledTextMetrics::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    measure();
}

void StyledTextMetrics::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    measure();
}

QString StyledTextMetrics::shownText(const QString& styledText)
{
    QString shown;
    shown.reserve(styledText.size());
    bool inTag = false;
    bool afterBlank = false;
    for (const QChar c : styledText) {
        if (inTag) {
            inTag = c != u'>';
            continue;
        }
        if (c == u'<') {
            inTag = true;
            continue;
        }
        if (c.isSpace()) {
            // A tag leaves afterBlank as it was, so blanks on both sides of one still join: "a <b>
            // b</b>" shows "a b".
            if (!afterBlank)
                shown.append(u' ');
            afterBlank = true;
            continue;
        }
        afterBlank = false;
        shown.append(c);
    }
    return shown;
}

void StyledTextMetrics::measure()
{
    const qreal width = m_text.isEmpty() ? 0.0 : QFontMetricsF(m_font).horizontalAdvance(shownText(m_text));
    // Adding 1.0 keeps the relative comparison usable when one width is zero.
    if (qFuzzyCompare(width + 1.0, m_advanceWidth + 1.0))
        return;
    m_advanceWidth = width;
    emit advanceWidthChanged();
}

} // namespace velorin::dadozarev

#include "moc_styledtextmetrics.cpp"
