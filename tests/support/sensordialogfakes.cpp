/*
 * Stands in for two dialog backends with property maps filled from fixed start values. A page's
 * write passes through updateValue(), which records it and hands the value back to be stored,
 * while put() and putAll() insert values straight into the map and leave no record. The calls a
 * page makes are added to the same list as its writes, so both keep their common order.
 */
#include "tests/support/sensordialogfakes.h"

#include "core/sensortables.h"

namespace velorin::test {

namespace {

QString recorded(const QVariant& value)
{
    // A string list needs its own branch, as QVariant::toString() gives no text for a list of
    // several entries; here the entries a and b become "a,b".
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

void FakeDialogBackend::put(const QString& name, const QVariant& value)
{
    insert(name, value);
}

void FakeDialogBackend::putAll(const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        insert(it.key(), it.value());
}

// QQmlPropertyMap calls this for a write from QML and stores what it returns, so returning the
// input accepts the write unchanged. Writing 150 to fixedPower adds "fixedPower=150" to the
// record.
QVariant FakeDialogBackend::updateValue(const QString& key, const QVariant& input)
{
    m_record.append(key + QLatin1Char('=') + recorded(input));
    return input;
}

// Passing this tells QQmlPropertyMap the derived type, which makes the invokable methods reachable
// from QML. The start values come from a static function because the object is not yet built at
// this point.
FakeAddSensorConfig::FakeAddSensorConfig(QObject* parent) : FakeDialogBackend(this, parent, newConfiguration()) {}

QVariantMap FakeAddSensorConfig::newConfiguration()
{
    // The five device lists share this single entry, so their index 0 shows the search text until
    // a test puts other options.
    const QStringList searching{QStringLiteral("Searching…")};
    QStringList tyres;
    // A table row of 2096 millimetres becomes its label followed by "2096 mm". The order of the
    // table decides which tyre index 0 selects.
    for (const sensor::WheelSize& size : sensor::wheelCircumferenceTable())
        tyres.append(QStringLiteral("%1 %2 mm").arg(size.label).arg(size.circumferenceMillimetres));
    return {{QStringLiteral("configurationName"), QString()},
            {QStringLiteral("saveButtonEnabled"), false},
            {QStringLiteral("nameTakenText"), QString()},
            {QStringLiteral("antUsbStickVisible"), true},
            {QStringLiteral("antUsbStickStatusText"), QStringLiteral("Found")},
            {QStringLiteral("bluetoothAdapterStatusText"), QStringLiteral("Found")},
            {QStringLiteral("noRadioText"), QString()},
            {QStringLiteral("smartTrainerOptions"), searching},
            {QStringLiteral("powerMeterOptions"), searching},
            {QStringLiteral("cadenceOptions"), searching},
            {QStringLiteral("speedOptions"), searching},
            {QStringLiteral("heartRateOptions"), searching},
            {QStringLiteral("smartTrainerIndex"), 0},
            {QStringLiteral("powerMeterIndex"), 0},
            {QStringLiteral("cadenceIndex"), 0},
            {QStringLiteral("speedIndex"), 0},
            {QStringLiteral("heartRateIndex"), 0},
            {QStringLiteral("trainerSuggestionName"), QString()},
            {QStringLiteral("fixedPowerVisible"), true},
            {QStringLiteral("simulationMode"), QStringLiteral("fixed")},
            {QStringLiteral("directPowerEnabled"), false},
            {QStringLiteral("virtualPowerEnabled"), false},
            {QStringLiteral("virtualPowerTooltip"), QString()},
            {QStringLiteral("fixedPower"), 100},
            {QStringLiteral("virtualPowerOptions"), QStringList(model::virtualPowerTrainerNames().values())},
            {QStringLiteral("virtualPowerIndex"), 0},
            {QStringLiteral("wheelOverride"), false},
            {QStringLiteral("wheelCircumferenceOptions"), tyres},
            {QStringLiteral("wheelCircumferenceIndex"), 0},
            {QStringLiteral("customWheelSize"), 2096},
            {QStringLiteral("wheelControlsVisible"), false},
            {QStringLiteral("wheelOverrideEnabled"), false}};
}

FakeBleScan::FakeBleScan(QObject* parent) : FakeDialogBackend(this, parent, idle()) {}

QVariantMap FakeBleScan::idle()
{
    // One placeholder serves the seven readings, which are texts here and not numbers.
    const QString none = QStringLiteral("—");
    // The device list starts empty, so its index is -1 for no selection, whereas currentMode
    // starts at 0, the first of the five modes.
    return {{QStringLiteral("modeOptions"),
             QVariantList{QStringLiteral("Fitness Sensors"), QStringLiteral("Heart Rate"), QStringLiteral("Power"),
                          QStringLiteral("Speed & Cadence"), QStringLiteral("Smart Trainer (FTMS)")}},
            {QStringLiteral("currentMode"), 0},
            {QStringLiteral("showAll"), false},
            {QStringLiteral("statusText"), QStringLiteral("Idle.")},
            {QStringLiteral("scanButtonEnabled"), true},
            {QStringLiteral("connectButtonEnabled"), false},
            {QStringLiteral("disconnectButtonEnabled"), false},
            {QStringLiteral("devices"), QVariantList()},
            {QStringLiteral("currentDeviceIndex"), -1},
            {QStringLiteral("bpmValue"), none},
            {QStringLiteral("powerValue"), none},
            {QStringLiteral("cadenceValue"), none},
            {QStringLiteral("speedValue"), none},
            {QStringLiteral("wheelRpmValue"), none},
            {QStringLiteral("distanceValue"), none},
            {QStringLiteral("elapsedValue"), none},
            {QStringLiteral("ftmsControlVisible"), false},
            {QStringLiteral("ftmsControlEnabled"), false}};
}

} // namespace velorin::test

#include "moc_sensordialogfakes.cpp"
