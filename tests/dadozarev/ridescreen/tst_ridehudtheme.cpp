/*
 * Pins the display values of the three ride themes and the rule that turns a stored name into one
 * of them. presets() walks the theme's properties through the meta-object and compares name, type
 * and value with a table, by position. The table rows, fieldNames and the order of the property
 * declarations must therefore change together. namesAreCaseSensitive() then checks that an unknown
 * name gives the complete modern theme, not a mixture.
 */
#include "dadozarev/ridescreen/ridehudtheme.h"

#include <QMetaProperty>
#include <QTest>

using velorin::dadozarev::RideHudTheme;

namespace {

// The theme's fields in the order the pages' property list has them.
const QStringList fieldNames{
    "id", "metricsFontFamily", "metricsLabelFontFamily", "metricsTextColor", "metricsTextOutlined",
    "metricsOutlineColor", "metricsPanelRadius", "metricsSeparatorColor", "metricsCellBoxed",
    "metricsCellBorderColor", "metricsCellBorderWidth", "metricsLabelInset", "metricsValueColumnRatio",
    "metricsCellGroundColor", "metricsPanelTintColor", "metricsPanelOpaqueWhenDocked", "metricsFontScale",
    "profileGroundColor", "profileBorderColor", "profileBorderWidth", "profileInset", "profileLabelColor",
    "profileLabelFontFamily", "profileLabelFontStyleName", "profileLabelFontScale", "profileGridlineColor",
    "profileMinorGridlineColor", "profileMarkerOutlineDark", "riderMarkerColor"};

// Takes whatever QColor can parse, so colour names such as "skyblue" work as well as #RRGGBB.
// Colours written without an alpha part are opaque.
QColor hex(const char* text)
{
    return QColor(QLatin1String(text));
}

const QColor transparent(Qt::transparent);
const QColor black(Qt::black);

} // namespace

// Each test is driven by its _data function, and a theme is built anew for every row.
class RideHudThemeTest : public QObject {
    Q_OBJECT

private slots:
    void presets_data();
    void presets();
    void namesAreCaseSensitive_data();
    void namesAreCaseSensitive();
};

// The values follow the order of fieldNames. Their C++ type counts as well: a whole-number double
// has to be written as 1.0, since a plain 1 would be an int and fail the type check in presets().
void RideHudThemeTest::presets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("fields");

    QTest::newRow("classic") << "classic"
                             << QVariantList{"classic", "Roboto Mono", "Roboto Mono", hex("#f5f5f5"), false,
                                             hex("#353839"), 0, transparent, true, hex("#090909"), 3, 3,
                                             0.6180469715698392, hex("#353839"), hex("#353839"), false, 0.72,
                                             hex("skyblue"),
                                             hex("#353839"), 2, 2, hex("#353839"), "Roboto", "Medium", 1.0,
                                             transparent, hex("dimgray"), true, black};
    QTest::newRow("modern") << "modern"
                            << QVariantList{"modern", "Digital-7 Mono", "Digital-7 Mono", hex("#f5f5f5"), true,
                                            hex("#353839"), 25, QColor(255, 255, 255, 0x30), false, transparent, 0,
                                            15, 0.5, hex("#353839"), hex("#353839"), false, 1.0, hex("#4E6E8A"),
                                            transparent, 8, 8, hex("#F2F2F2"), "Roboto", "Medium", 1.0,
                                            hex("#F2F2F2"), hex("#353839"), false, black};
    // The modern shape in light colours.
    QTest::newRow("daylight") << "daylight"
                              << QVariantList{"daylight", "Velorin Seven", "Roboto Mono", hex("#14171A"), false,
                                              hex("#f5f5f5"), 25, QColor(255, 255, 255, 0x30), false, transparent,
                                              0, 15, 0.5, hex("#353839"), hex("#E8E4DA"), true, 1.0,
                                              hex("#D5DEE6"), transparent, 8, 8, hex("#353839"), "Roboto Mono",
                                              "Bold", 1.0, hex("#6B7680"), hex("#A9B4BE"), true, black};
}

void RideHudThemeTest::presets()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, fields);
    // Checked before the loop, which indexes both lists with the same counter.
    QCOMPARE(fields.size(), fieldNames.size());
    const RideHudTheme theme(name);
    const QMetaObject* meta = theme.metaObject();
    // propertyOffset() skips the properties inherited from QObject, such as objectName. Comparing
    // the count makes the test fail when a property is added to the theme without being entered
    // here.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), fieldNames.size());
    for (int i = 0; i < fieldNames.size(); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + i);
        QCOMPARE(QString::fromLatin1(property.name()), fieldNames.at(i));
        // A constant property needs no change signal, but a page then reads it once and keeps the
        // value. A different look therefore takes a new theme object, not a changed one.
        QVERIFY2(property.isConstant() && !property.isWritable(), property.name());
        const QVariant value = property.read(&theme);
        // The types are compared first because QVariant's equality converts between number types,
        // so an int 3 would equal a double 3.0 and a wrong declaration would go unnoticed.
        QVERIFY2(value.metaType() == fields.at(i).metaType(), property.name());
        // Doubles get a relative comparison. That suits the values in the table, none of which is
        // 0.0; qFuzzyCompare() is of no use against zero.
        if (value.typeId() == QMetaType::Double)
            QVERIFY2(qFuzzyCompare(value.toDouble(), fields.at(i).toDouble()), property.name());
        else
            QVERIFY2(value == fields.at(i), qPrintable(QStringLiteral("%1: %2").arg(
                                                 QLatin1String(property.name()), value.toString())));
    }
}

// Only an exact match selects a theme: neither case nor surrounding spaces are adjusted. "
// classic" with its leading space gives "modern", the same as an empty or unknown name.
void RideHudThemeTest::namesAreCaseSensitive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("classic") << "classic" << "classic";
    QTest::newRow("daylight") << "daylight" << "daylight";
    QTest::newRow("capital C") << "Classic" << "modern";
    QTest::newRow("all capitals") << "DAYLIGHT" << "modern";
    QTest::newRow("padded") << " classic" << "modern";
    QTest::newRow("empty") << "" << "modern";
    QTest::newRow("unknown") << "neon" << "modern";
}

void RideHudThemeTest::namesAreCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QCOMPARE(RideHudTheme::normalizedId(name), id);
    // Every field is the named theme's.
    const RideHudTheme theme(name);
    // Built from the expected id, while the other theme gets the raw name. Equal fields show that
    // the constructor resolves names by the same rule as normalizedId().
    const RideHudTheme named(id);
    const QMetaObject* meta = theme.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        QCOMPARE(meta->property(i).read(&theme), meta->property(i).read(&named));
}

// QColor is a plain value type, so these tests run without a GUI application.
QTEST_GUILESS_MAIN(RideHudThemeTest)
#include "tst_ridehudtheme.moc"
