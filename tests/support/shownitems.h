#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace velorin::test {

// The shown items of that object name under an item, through its item tree (a list's
// delegates and a repeater's rows are none of its object children), in tree order.
inline QList<QQuickItem*> shownItems(QQuickItem* under, const QString& name)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{under};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name && item->isVisible())
            found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

} // namespace velorin::test
