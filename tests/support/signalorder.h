#pragma once

#include <QObject>
#include <QStringList>

namespace velorin::test {

// Writes down the names of an object's own argument-less signals in the order they are
// emitted, for tests of what a page is told and in which order.
class SignalOrder : public QObject {
    Q_OBJECT
public:
    // Every signal without arguments that the object's class (and its bases up to QObject)
    // declares.
    explicit SignalOrder(QObject* sender);

    // The names emitted since the last call.
    QStringList take();

private slots:
    void record();

private:
    QStringList m_seen;
};

} // namespace velorin::test
