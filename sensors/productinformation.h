#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

namespace velorin::ant {

// Who made a device and which model it is, as its common data pages report it.
class ProductInformation {
public:
    // Manufacturer 0: no information.
    ProductInformation() = default;
    // The name is looked up once, here: a later change of the table does not rename
    // a value already made.
    ProductInformation(int manufacturerId, int modelNumber);

    int manufacturerId() const { return m_manufacturerId; }
    int modelNumber() const { return m_modelNumber; }
    const QString& manufacturerName() const { return m_manufacturerName; }

    bool isValid() const { return m_manufacturerId != 0; }
    QString toString() const;

    friend bool operator==(const ProductInformation&, const ProductInformation&) = default;

private:
    int m_manufacturerId = 0;
    int m_modelNumber = 0;
    QString m_manufacturerName;
};

// The ANT+ manufacturer table from a JSON array of {"name", "vendorNumber"}
// objects. A file that cannot be read or holds no array gives an empty table and
// a warning; elements that are not objects are skipped; a repeated id keeps the
// later name.
QMap<int, QString> readAntVendors(const QString& path);

// The program's table, read from ":/ant/vendors.json" on first use and constant
// afterwards. The start-up calls loadAntVendors before anything else, so a broken
// resource shows at the top of the log.
const QMap<int, QString>& antVendors();
void loadAntVendors();
// The table's name for a manufacturer, empty for one it does not hold.
QString antVendorName(int manufacturerId);

} // namespace velorin::ant

Q_DECLARE_METATYPE(velorin::ant::ProductInformation)
