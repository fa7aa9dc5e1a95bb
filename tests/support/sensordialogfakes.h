#pragma once

#include <QQmlPropertyMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace velorin::test {

// A dialog's backend as its page sees it, for the page tests and the screenshot scenes: the
// backend's properties with the values a new backend starts with, which a test changes as the
// backend would (put, putAll), and every write and call the page makes, in order. It answers
// nothing by itself: what a write leads to is for the test to put.
class FakeDialogBackend : public QQmlPropertyMap {
    Q_OBJECT

public:
    // Each of the page's writes as "name=value" and each call as "name(arguments)", in order.
    Q_INVOKABLE QStringList record() const { return m_record; }
    Q_INVOKABLE void clearRecord() { m_record.clear(); }
    // Changes a value as the backend does, unrecorded; the page's bindings follow.
    Q_INVOKABLE void put(const QString& name, const QVariant& value);
    Q_INVOKABLE void putAll(const QVariantMap& values);

protected:
    template <typename Backend>
    FakeDialogBackend(Backend* backend, QObject* parent, const QVariantMap& initial)
        : QQmlPropertyMap(backend, parent)
    {
        putAll(initial);
    }

    void recordCall(const QString& call) { m_record.append(call); }
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    QStringList m_record;
};

// The sensor configuration dialog's backend ("addSensorConfig") for a new configuration with
// nothing found yet, on an account that may ride with a fixed power and with the stick in.
class FakeAddSensorConfig : public FakeDialogBackend {
    Q_OBJECT

public:
    explicit FakeAddSensorConfig(QObject* parent = nullptr);

    static QVariantMap newConfiguration();

    Q_INVOKABLE void useSuggestedTrainer() { recordCall(QStringLiteral("useSuggestedTrainer()")); }
    Q_INVOKABLE void saveConfiguration() { recordCall(QStringLiteral("saveConfiguration()")); }
    Q_INVOKABLE void cancelDialog() { recordCall(QStringLiteral("cancelDialog()")); }
};

// The Bluetooth diagnostic's backend ("bleScan") as it opens: idle, nothing found.
class FakeBleScan : public FakeDialogBackend {
    Q_OBJECT

public:
    explicit FakeBleScan(QObject* parent = nullptr);

    static QVariantMap idle();

    Q_INVOKABLE void startScan() { recordCall(QStringLiteral("startScan()")); }
    Q_INVOKABLE void connectToCurrent() { recordCall(QStringLiteral("connectToCurrent()")); }
    Q_INVOKABLE void disconnectFromCurrent() { recordCall(QStringLiteral("disconnectFromCurrent()")); }
    Q_INVOKABLE void saveToConfiguration() { recordCall(QStringLiteral("saveToConfiguration()")); }
    Q_INVOKABLE void cancelDialog() { recordCall(QStringLiteral("cancelDialog()")); }
    Q_INVOKABLE void requestControl() { recordCall(QStringLiteral("requestControl()")); }
    Q_INVOKABLE void setTargetPower(int watts) { recordCall(QStringLiteral("setTargetPower(%1)").arg(watts)); }
    Q_INVOKABLE void setGrade(double percent) { recordCall(QStringLiteral("setGrade(%1)").arg(percent)); }
    Q_INVOKABLE void stopTrainer() { recordCall(QStringLiteral("stopTrainer()")); }
};

} // namespace velorin::test
