/*
 * Turns a list of registered UI types into the text of a qmldir and a qmltypes file and writes
 * both. Each type goes through exportType(), which first lets add() collect its class and the
 * classes reachable from it, then marks the class with its exported name and kind. Only when all
 * types are in does qmltypes() print the collected components, reading members straight from Qt's
 * meta-objects. The map of components is the only state, and each class stands in it once.
 */
#include "tests/support/qmltypesdump.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QStringList>

namespace velorin::test {

namespace {

// The framework's classes are named Q... outside any namespace; qmllint knows them.
bool isOurs(const QMetaObject* metaObject)
{
    // QObject and QQuickItem are left out, while a class in a namespace is kept even when its full
    // name begins with Q.
    const QByteArray name = metaObject->className();
    return name.contains("::") || !name.startsWith('Q');
}

QByteArray quoted(const QByteArray& text)
{
    return '"' + text + '"';
}

// What is known of one class before printing. A class reached only as a base or through a member
// keeps an empty exports list; one registered under two names has two entries, and the flags of
// the later registration hold.
struct Component {
    const QMetaObject* metaObject = nullptr;
    QByteArrayList exports;
    bool creatable = true;
    bool singleton = false;
    bool enumerationsOnly = false;
};

class Describer {
public:
    // Follows base class, properties, return types and parameters recursively. Types without a
    // meta-object, such as int, arrive here as null and end the walk.
    void add(const QMetaObject* metaObject)
    {
        if (!metaObject || !isOurs(metaObject) || m_components.contains(metaObject->className()))
            return;
        // Inserted before the recursion: a class with a property that points to its own type would
        // otherwise recurse without end.
        m_components.insert(metaObject->className(), Component{metaObject, {}, true, false, false});
        add(metaObject->superClass());
        // Starting at the offset takes the class's own members only; inherited ones are collected
        // with the base class.
        for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i)
            add(metaObject->property(i).metaType().metaObject());
        for (int i = metaObject->methodOffset(); i < metaObject->methodCount(); ++i) {
            const QMetaMethod method = metaObject->method(i);
            add(method.returnMetaType().metaObject());
            for (int p = 0; p < method.parameterCount(); ++p)
                add(method.parameterMetaType(p).metaObject());
        }
    }

    void exportType(const maingui::UiType& type)
    {
        add(type.metaObject);
        // add() passes over framework classes, but one that is registered here still needs an
        // entry for its export. Without it the lookup below would create a component with a null
        // metaObject, which describe() dereferences.
        if (!m_components.contains(type.metaObject->className()))
            m_components.insert(type.metaObject->className(), Component{type.metaObject, {}, true, false, false});
        Component& component = m_components[type.metaObject->className()];
        component.exports.append("velorinox/" + type.name.toUtf8() + " 1.0");
        component.creatable = type.kind == maingui::UiType::Kind::Creatable;
        component.singleton = type.kind == maingui::UiType::Kind::Singleton;
        component.enumerationsOnly = type.kind == maingui::UiType::Kind::Enumerations;
    }

    QByteArray qmltypes() const
    {
        QByteArray out = "import QtQuick.tooling 1.2\n\nModule {\n";
        for (const Component& component : m_components)
            out += describe(component);
        out += "}\n";
        return out;
    }

private:
    // A type as qmltypes names it: pointers by the class, enumerations of the class itself by
    // their own name.
    static void typeLine(QByteArray& out, const QMetaType& type, const QMetaObject* owner)
    {
        // For the owner Queue, "Track*" becomes the name "Track" with isPointer, and the
        // enumeration "Queue::Mode" becomes "Mode". The scope includes the "::", so
        // "QueueItem::Mode" is not cut.
        QByteArray name = type.name();
        bool pointer = false;
        if (name.endsWith('*')) {
            name.chop(1);
            pointer = true;
        }
        const QByteArray ownerScope = QByteArray(owner->className()) + "::";
        if ((type.flags() & QMetaType::IsEnumeration) && name.startsWith(ownerScope))
            name = name.mid(ownerScope.size());
        out += "type: " + quoted(name);
        if (pointer)
            out += "; isPointer: true";
    }

    static QByteArray describe(const Component& component)
    {
        const QMetaObject* meta = component.metaObject;
        QByteArray out = "    Component {\n";
        out += "        name: " + quoted(meta->className()) + "\n";
        // Whatever does not derive from QObject is printed as a value type, unless it was
        // registered for its enumerations alone, which is tested first.
        const bool gadget = !meta->inherits(&QObject::staticMetaObject);
        out += QByteArray("        accessSemantics: ")
            + (component.enumerationsOnly ? "\"none\"" : gadget ? "\"value\"" : "\"reference\"") + "\n";
        if (meta->superClass())
            out += "        prototype: " + quoted(meta->superClass()->className()) + "\n";
        // Creatable and singleton say how QML may use an exported name, so they are left out for
        // classes without one.
        if (!component.exports.isEmpty()) {
            QByteArrayList exports;
            for (const QByteArray& name : component.exports)
                exports.append(quoted(name));
            out += "        exports: [" + exports.join(", ") + "]\n";
            if (!component.creatable)
                out += "        isCreatable: false\n";
            if (component.singleton)
                out += "        isSingleton: true\n";
            out += "        exportMetaObjectRevisions: [256]\n";
        }
        for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
            const QMetaEnum enumeration = meta->enumerator(i);
            QByteArrayList values;
            for (int k = 0; k < enumeration.keyCount(); ++k)
                values.append(quoted(enumeration.key(k)));
            out += "        Enum {\n            name: " + quoted(enumeration.name()) + "\n";
            if (enumeration.isFlag())
                out += "            isFlag: true\n";
            out += "            values: [" + values.join(", ") + "]\n        }\n";
        }
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            out += "        Property { name: " + quoted(property.name()) + "; ";
            typeLine(out, property.metaType(), meta);
            if (property.hasNotifySignal())
                out += "; notify: " + quoted(property.notifySignal().name());
            // The index counts within the class: with one inherited property, the first own one
            // has i = 1 and is printed as 0.
            out += "; index: " + QByteArray::number(i - meta->propertyOffset());
            if (!property.isWritable())
                out += "; isReadonly: true";
            out += " }\n";
        }
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            // Protected and private methods cannot be called from QML and are skipped; signals
            // stay whatever their access.
            const QMetaMethod method = meta->method(i);
            if (method.access() != QMetaMethod::Public && method.methodType() != QMetaMethod::Signal)
                continue;
            if (method.methodType() == QMetaMethod::Constructor)
                continue;
            const bool signal = method.methodType() == QMetaMethod::Signal;
            out += QByteArray(signal ? "        Signal {\n" : "        Method {\n");
            out += "            name: " + quoted(method.name()) + "\n";
            if (!signal && method.returnMetaType().isValid() && method.returnMetaType().id() != QMetaType::Void) {
                out += "            ";
                typeLine(out, method.returnMetaType(), meta);
                out += "\n";
            }
            const QByteArrayList names = method.parameterNames();
            for (int p = 0; p < method.parameterCount(); ++p) {
                // A parameter declared without a name has an empty one here and is printed by its
                // position, the first as "arg0".
                const QByteArray name = p < names.size() && !names[p].isEmpty() ? names[p] : "arg" + QByteArray::number(p);
                out += "            Parameter { name: " + quoted(name) + "; ";
                typeLine(out, method.parameterMetaType(p), meta);
                out += " }\n";
            }
            out += "        }\n";
        }
        out += "    }\n";
        return out;
    }

    // By class name, so the file is the same from run to run.
    QMap<QByteArray, Component> m_components;
};

} // namespace

UiModuleDescription describeUiModule(const QList<maingui::UiType>& types)
{
    Describer describer;
    for (const maingui::UiType& type : types)
        describer.exportType(type);
    // The typeinfo entry must match the file name that writeUiModuleDescription() uses.
    return {"module velorinox\ntypeinfo velorinox.qmltypes\ndepends QtQml\ndepends QtQuick\ndepends QtPositioning\n",
            describer.qmltypes()};
}

bool writeUiModuleDescription(const QString& folder)
{
    const UiModuleDescription description = describeUiModule(maingui::registeredUiTypes());
    const QDir module(QDir(folder).filePath(QStringLiteral("velorinox")));
    // Creates the module folder with its parents and also succeeds when it already exists.
    if (!module.mkpath(QStringLiteral(".")))
        return false;
    for (const auto& [name, content] : {std::pair{QStringLiteral("qmldir"), description.qmldir},
                                        std::pair{QStringLiteral("velorinox.qmltypes"), description.qmltypes}}) {
        QFile file(module.filePath(name));
        // A short write counts as a failure. The qmldir may already be on disk when the second
        // file fails.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return false;
    }
    return true;
}

} // namespace velorin::test
