#pragma once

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
};

} // namespace velorin::dadozarev
