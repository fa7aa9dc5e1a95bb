#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace velorin::maingui {

// The current theme's link colour for the pages, which follow every theme change without
// being reloaded, and the colouring of links in rich texts (the pages' rich text ignores
// the palette's link colour).
class ThemeColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor link READ link NOTIFY changed)
public:
    explicit ThemeColors(QObject* parent = nullptr);

    QColor link() const;

    // Every opening link tag of the html gets an inline style with that colour.
    Q_INVOKABLE QString links(const QString& html, const QColor& colour) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velorin::maingui
