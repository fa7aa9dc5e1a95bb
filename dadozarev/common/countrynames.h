#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// The pages' name of a route's country: the service's English name in the rider's language.
// The flags and the catalogue's filter keep the service's own name.
class CountryNames : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QString of(const QString& country) const;

private:
    // A card asks again at every binding it re-evaluates, and the platform's table is slow to
    // ask: each name is looked up once per language.
    mutable QHash<QString, QString> m_shown;
};

} // namespace velorin::dadozarev
