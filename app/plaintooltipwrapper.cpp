#include "app/plaintooltipwrapper.h"

#include <QEvent>
#include <QWidget>

namespace velorin::maingui {

namespace {

// Out of the filter itself, so that the filter is a test and a return: this part's saved
// registers and its string would otherwise be set up on the way to every event's answer.
Q_NEVER_INLINE void wrapPlainTooltip(QWidget* widget)
{
    const QString tip = widget->toolTip();
    // A tip that starts with a tag is rich text already, and so is the one set here:
    // the change event it raises comes back through this filter and is left alone.
    if (tip.isEmpty() || tip.startsWith(QLatin1Char('<')))
        return;
    widget->setToolTip(QStringLiteral("<html><head/><body><p>") + tip.toHtmlEscaped()
                       + QStringLiteral("</p></body></html>"));
}

} // namespace

// On a line of its own: it runs for every event, and where a function of a few instructions
// starts decides how the processor fetches it (the filters' benchmark judged the link before).
[[gnu::aligned(64)]] bool PlainTooltipWrapper::eventFilter(QObject* watched, QEvent* event)
{
    // Runs for every event of the application, and a tool-tip change now and then among them is
    // no pattern a processor can foresee: a branch on the type alone missed its prediction at
    // each of them. So both tests are made on every event and joined before the one branch,
    // which is taken only for a widget's tool-tip change; the answer for every other event is
    // the next instruction. The empty statement keeps the compiler from splitting the joined
    // test into two jumps again.
    unsigned act = unsigned(event->type() == QEvent::ToolTipChange) & unsigned(watched->isWidgetType());
    asm("" : "+r"(act));
    if (act) [[unlikely]]
        wrapPlainTooltip(static_cast<QWidget*>(watched));
    return false;
}

} // namespace velorin::maingui

#include "moc_plaintooltipwrapper.cpp"
