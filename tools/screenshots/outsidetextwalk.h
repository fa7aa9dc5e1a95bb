#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QQuickItem;

// The walk through every scene with the outside texts marked by a probe (see OutsideText):
// what each text item of a scene shows of the probe, and the module's documents that show no
// outside text at all.
namespace outsidetextwalk {

// The probe: markup whose picture names the probe host, so a page that takes it as markup
// shows something else and asks the host for the picture.
QString probeFor(quint16 probeHostPort);

// A text item of a scene that shows marked outside text: its documents (the file name of the
// module's document it comes from, or the address of another, and the one that uses that
// document), its object name, what it holds and what it shows (the text as its format lays it
// out).
struct ShownText {
    QStringList documents;
    QString objectName;
    QString text;
    QString shown;
    bool literal = false;
};

// Every text item under the root (text, rich text, Markdown, text edits) that holds the probe
// in any form; literal when what it shows holds the probe as written.
QList<ShownText> shownOutsideTexts(QQuickItem* root, const QString& probe);

// The module's documents that show no outside text, each with why: the walk fails on one of
// them that shows marked text, and on any other document that none of the scenes showed
// marked text on.
const QMap<QString, QString>& documentsWithoutOutsideText();

} // namespace outsidetextwalk
