#pragma once

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace velorin::test {

// The texts (and the fractional numbers, written as QString::number does) a value holds,
// taken apart down to its strings: lists, maps, JSON, registered containers and the
// properties of gadgets. An object held in it is not entered; it is looked at on its own.
inline void collectHeldTexts(const QVariant& value, QStringList& texts, int depth = 0)
{
    if (!value.isValid() || depth > 16)
        return;
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::QString:
        texts.append(value.toString());
        return;
    case QMetaType::QStringList:
        texts.append(value.toStringList());
        return;
    case QMetaType::QUrl:
        texts.append(value.toUrl().toString());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        texts.append(QString::number(value.toDouble()));
        return;
    case QMetaType::QVariantList:
        for (const QVariant& element : value.toList())
            collectHeldTexts(element, texts, depth + 1);
        return;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            collectHeldTexts(it.value(), texts, depth + 1);
        return;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            collectHeldTexts(it.value(), texts, depth + 1);
        return;
    }
    case QMetaType::QJsonObject:
        collectHeldTexts(value.toJsonObject().toVariantMap(), texts, depth + 1);
        return;
    case QMetaType::QJsonArray:
        collectHeldTexts(value.toJsonArray().toVariantList(), texts, depth + 1);
        return;
    case QMetaType::QJsonValue:
        collectHeldTexts(value.toJsonValue().toVariant(), texts, depth + 1);
        return;
    default:
        break;
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return;
    if (value.canView<QSequentialIterable>()) {
        for (const QVariant& element : value.value<QSequentialIterable>())
            collectHeldTexts(element, texts, depth + 1);
        return;
    }
    if (const QMetaObject* gadget = type.metaObject(); gadget && type.flags().testFlag(QMetaType::IsGadget)) {
        for (int index = 0; index < gadget->propertyCount(); ++index)
            collectHeldTexts(gadget->property(index).readOnGadget(value.constData()), texts, depth + 1);
    }
}

// Every text an object holds in its properties and, for an item model, in every cell of its
// rows under each of its roles: what any page binding to it could show.
inline QStringList heldTexts(const QObject& object)
{
    QStringList texts;
    const QMetaObject* type = object.metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        if (property.isReadable())
            collectHeldTexts(property.read(&object), texts);
    }
    if (const auto* model = qobject_cast<const QAbstractItemModel*>(&object)) {
        QList<int> roles = model->roleNames().keys();
        if (!roles.contains(Qt::DisplayRole))
            roles.append(Qt::DisplayRole);
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                for (const int role : std::as_const(roles))
                    collectHeldTexts(model->data(cell, role), texts);
            }
        }
    }
    return texts;
}

} // namespace velorin::test
