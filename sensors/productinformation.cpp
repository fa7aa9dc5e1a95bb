/*
 * Turns manufacturer ids into names through one table, parsed from an embedded JSON file the first
 * time a name is needed. Constructing a ProductInformation from ids is such a need, so the
 * constructor can trigger the load and its warnings.
 */
#include "sensors/productinformation.h"

#include "core/logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The table lives in a static library, whose resource initialiser the linker would
// drop unless something refers to it; the macro has to be used outside any namespace.
static void registerSensorResources()
{
    Q_INIT_RESOURCE(sensors);
}

namespace velorin::ant {

ProductInformation::ProductInformation(int manufacturerId, int modelNumber)
    : m_manufacturerId(manufacturerId)
    , m_modelNumber(modelNumber)
    , m_manufacturerName(antVendorName(manufacturerId))
{
}

QString ProductInformation::toString() const
{
    return QStringLiteral("%1 (%2), product number %3").arg(m_manufacturerName).arg(m_manufacturerId).arg(m_modelNumber);
}

QMap<int, QString> readAntVendors(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcAnt) << "Unable to open vendor file";
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Text that fails to parse gives a null document, which is no array, so this one test covers
    // syntax errors and a wrong top-level value.
    if (!document.isArray()) {
        qCWarning(lcAnt).noquote() << "Vendor file holds no JSON array:"
                                   << (error.error == QJsonParseError::NoError ? QStringLiteral("other top-level value")
                                                                               : error.errorString());
        return {};
    }
    QMap<int, QString> vendors;
    for (const QJsonValue& element : document.array()) {
        if (!element.isObject())
            continue;
        const QJsonObject vendor = element.toObject();
        // A missing or non-numeric number is stored as id 0, and a missing name as an empty
        // string.
        vendors.insert(vendor.value(QLatin1String("vendorNumber")).toInt(),
                       vendor.value(QLatin1String("name")).toString());
    }
    return vendors;
}

const QMap<int, QString>& antVendors()
{
    // The initialiser runs once, even with concurrent first callers, and must register the
    // resource before the path can be opened.
    static const QMap<int, QString> vendors = [] {
        registerSensorResources();
        return readAntVendors(QStringLiteral(":/ant/vendors.json"));
    }();
    return vendors;
}

void loadAntVendors()
{
    antVendors();
}

QString antVendorName(int manufacturerId)
{
    return antVendors().value(manufacturerId);
}

} // namespace velorin::ant
