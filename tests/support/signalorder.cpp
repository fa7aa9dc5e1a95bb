/*
 * Connects one recording slot to the argument-less signals found through an object's meta-object,
 * and gathers their names until take() hands them over and empties the list.
 */
#include "tests/support/signalorder.h"

#include <QMetaMethod>

#include <utility>

namespace velorin::test {

SignalOrder::SignalOrder(QObject* sender)
{
    const QMetaObject* meta = sender->metaObject();
    const QMetaMethod recorder = metaObject()->method(metaObject()->indexOfSlot("record()"));
    // Starting behind QObject's own methods leaves out destroyed() and objectNameChanged().
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
            connect(sender, method, this, recorder);
    }
}

QStringList SignalOrder::take()
{
    return std::exchange(m_seen, {});
}

void SignalOrder::record()
{
    // sender() and senderSignalIndex() are valid only while a signal is running this slot, so a
    // direct call would not work.
    m_seen << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
}

} // namespace velorin::test
