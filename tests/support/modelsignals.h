#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

#include <utility>

namespace velorin::test {

// Writes down what an item model tells its views about its rows, one text per signal in
// the order sent: "changed 1-1 [258]" (first and last row, the roles named; "[]" for all),
// "removed 0-2", "inserted 0-3", "reset". A test compares the texts to say a model kept its
// views' delegates (changed only) or replaced them (removed and inserted, or reset).
class ModelSignals {
public:
    explicit ModelSignals(const QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_receiver,
                         [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                             QStringList names;
                             for (int role : roles)
                                 names << QString::number(role);
                             m_seen << QStringLiteral("changed %1-%2 [%3]")
                                           .arg(first.row())
                                           .arg(last.row())
                                           .arg(names.join(QLatin1Char(',')));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_receiver,
                         [this](const QModelIndex&, int first, int last) {
                             m_seen << QStringLiteral("removed %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_receiver,
                         [this](const QModelIndex&, int first, int last) {
                             m_seen << QStringLiteral("inserted %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_receiver,
                         [this] { m_seen << QStringLiteral("reset"); });
    }

    // What was sent since the last call.
    QStringList take() { return std::exchange(m_seen, {}); }

private:
    QObject m_receiver;
    QStringList m_seen;
};

// The display texts of a list model's rows, in order.
inline QStringList displayTexts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

} // namespace velorin::test
