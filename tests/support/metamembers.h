#pragma once

// The members a page can reach on an object, by name: what a fake of a backend must share
// with the backend itself.

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QSet>
#include <QString>

namespace velorin::test {

// The properties the type itself declares (not those of its bases).
inline QSet<QString> propertiesOf(const QMetaObject& type)
{
    QSet<QString> names;
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i)
        names.insert(QString::fromLatin1(type.property(i).name()));
    return names;
}

// The invokable methods the type itself declares.
inline QSet<QString> invokablesOf(const QMetaObject& type)
{
    QSet<QString> names;
    for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
        const QMetaMethod method = type.method(i);
        if (method.methodType() == QMetaMethod::Method)
            names.insert(QString::fromLatin1(method.name()));
    }
    return names;
}

} // namespace velorin::test
