#pragma once

#include <QFont>
#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// How wide a line of styled text (a Text's StyledText format) is laid out on one line and not
// elided: its natural width, without laying out a Text. Only what the line shows takes room:
// its tags take none and a run of blanks is one, as styled text lays it out. The line is
// measured in its one font, so its tags may colour words but not change their font (no bold,
// no other size).
//
// A card measures its own line with it, which a page's TextMetrics could do only from a plain
// copy of the line made in the script engine, a copy per line and per ride shown.
class StyledTextMetrics : public QObject {
    Q_OBJECT
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal advanceWidth READ advanceWidth NOTIFY advanceWidthChanged)

public:
    using QObject::QObject;

    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QString text() const { return m_text; }
    void setText(const QString& text);
    qreal advanceWidth() const { return m_advanceWidth; }

    // The text a line of styled text shows.
    static QString shownText(const QString& styledText);

signals:
    void fontChanged();
    void textChanged();
    void advanceWidthChanged();

private:
    void measure();

    QFont m_font;
    QString m_text;
    qreal m_advanceWidth = 0.0;
};

} // namespace velorin::dadozarev
