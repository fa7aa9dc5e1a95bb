/*
 * Gives pages the link colour of the application's palette and announces palette changes, which it
 * learns of through an event filter on the application object.
 */
#include "app/themecolorsqml.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

namespace velorin::maingui {

ThemeColors::ThemeColors(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

QColor ThemeColors::link() const
{
    return QGuiApplication::palette().color(QPalette::Link);
}

QString ThemeColors::links(const QString& html, const QColor& colour) const
{
    static const QRegularExpression openingTag(QStringLiteral("<a(\\s)"), QRegularExpression::CaseInsensitiveOption);
    QString coloured = html;
    // The captured whitespace goes back after the style, and requiring it keeps tags such as abbr
    // unmatched.
    coloured.replace(openingTag, QStringLiteral("<a style=\"color:%1\"\\1").arg(colour.name(QColor::HexRgb)));
    return coloured;
}

bool ThemeColors::eventFilter(QObject* watched, QEvent* event)
{
    // The application's filter also sees events bound for other objects; only its own counts.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        emit changed();
    return QObject::eventFilter(watched, event);
}

} // namespace velorin::maingui

#include "moc_themecolorsqml.cpp"
