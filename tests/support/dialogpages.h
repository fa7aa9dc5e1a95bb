#pragma once

// Reading a dialog page from C++, wherever its host put it (a card over a shell or the root of
// a window of its own), and the titles the settings host gives the sensor dialogs' windows.

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QString>

namespace velorin::test {

inline const QString bleScanWindowTitle = QStringLiteral("BLE Sensor Diagnostic — does not save to ride configuration");
inline const QString createConfigurationTitle = QStringLiteral("Create New Sensor Configuration");
inline const QString editConfigurationTitle = QStringLiteral("Edit Sensor Configuration");

// That item, or the first one under it, with that object name.
inline QQuickItem* namedItem(QQuickItem* root, const char* name)
{
    if (root->objectName() == QLatin1String(name))
        return root;
    return root->findChild<QQuickItem*>(QLatin1String(name));
}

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

// The backend a page shows (its model `m`): the host's, or the page's stand-in for none.
inline QObject* pageModel(QQuickItem* page)
{
    return page->property("m").value<QObject*>();
}

} // namespace velorin::test
