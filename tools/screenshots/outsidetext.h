#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The outside texts of the scenes, marked for the walk that checks how the pages show them
// (the value "outside" of the scenes): while a probe is set, every outside text the scenes
// take from the demo service (names, titles, descriptions, countries, ...) and every one a
// scene writes itself through text() ends with the probe, a piece of markup that a page shows
// as written only where it takes the text as text. Without a probe everything stays as it is.
class OutsideText : public QObject {
    Q_OBJECT

public:
    explicit OutsideText(QObject* parent = nullptr);

    void setProbe(const QString& probe) { m_probe = probe; }
    QString probe() const { return m_probe; }

    Q_INVOKABLE QString text(const QString& text) const;
    // A scene's list of outside texts, each marked.
    Q_INVOKABLE QStringList texts(const QStringList& texts) const;
    // A message box's text as the program builds it from its words and outside parts, each
    // part marked: {text, richText}, the second as the box reads the text.
    Q_INVOKABLE QVariantMap box(const QString& message, const QStringList& parts) const;
    // A service answer with its outside texts marked; the rest (ids, addresses, dates, kinds)
    // as it stands, so the answer reads as it did.
    QJsonObject marked(const QJsonObject& answer) const;
    QJsonArray marked(const QJsonArray& answer) const;

private:
    QString m_probe;
};
