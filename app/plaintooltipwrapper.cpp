#include "app/plaintooltipwrapper.h"

#include <QEvent>
#include <QWidget>

namespace velorin::maingui {

// On a line of its own: it runs for every event, and where a function of a few instructions
// starts decides how the processor fetches it (the filters' benchmark judged the link before).
[[gnu::aligned(64)]] bool PlainTooltipWrapper::eventFilter(QObject* watched, QEvent* event)
{
    // Runs for every event of the application: the type test comes first.
    if (event->type() != QEvent::ToolTipChange || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString tip = widget->toolTip();
    // A tip that starts with a tag is rich text already, and so is the one set here:
    // the change event it raises comes back through this filter and is left alone.
    if (tip.isEmpty() || tip.startsWith(QLatin1Char('<')))
        return false;
    widget->setToolTip(QStringLiteral("<html><head/><body><p>") + tip.toHtmlEscaped()
                       + QStringLiteral("</p></body></html>"));
    return false;
}

} // namespace velorin::maingui

#include "moc_plaintooltipwrapper.cpp"
