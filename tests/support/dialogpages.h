#pragma once

// Reading a dialog page from C++, wherever its host put it (a card over a shell or the root of
// a window of its own), and the titles the settings host gives the sensor dialogs' windows.

#include "tests/support/shownitems.h"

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

// The backend a page shows (its model `m`): the host's, or the page's stand-in for none.
inline QObject* pageModel(QQuickItem* page)
{
    return page->property("m").value<QObject*>();
}

} // namespace velorin::test
