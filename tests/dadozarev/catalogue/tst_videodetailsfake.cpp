#include "dadozarev/catalogue/videodetailsbackend.h"
#include "tests/support/fakevideodetailsbackend.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QTest>

// The details pane is tested and pictured on a fake: each of its members must be the real
// backend's, by name, type and change signal, and each slot it offers the pane one the real
// one has, so a pane that reads, binds or calls what the backend lacks fails in its tests and
// not in the rider's hands.
class VideoDetailsFakeTest : public QObject {
    Q_OBJECT

private slots:
    void theFakeHasTheBackendsPropertiesAndSignals();
    void theFakesSlotsAreTheBackends();
};

namespace {

struct Member {
    QByteArray type;
    QByteArray notify;
    friend bool operator==(const Member&, const Member&) = default;
};

QMap<QByteArray, Member> propertiesOf(const QMetaObject& type)
{
    QMap<QByteArray, Member> members;
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        members.insert(property.name(), {property.typeName(), property.hasNotifySignal()
                                                                  ? property.notifySignal().name()
                                                                  : QByteArray("(constant)")});
    }
    return members;
}

QSet<QByteArray> argumentlessSlotsOf(const QMetaObject& type)
{
    QSet<QByteArray> names;
    for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
        const QMetaMethod method = type.method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public
            && method.parameterCount() == 0)
            names.insert(method.name());
    }
    return names;
}

} // namespace

void VideoDetailsFakeTest::theFakeHasTheBackendsPropertiesAndSignals()
{
    const auto fake = propertiesOf(velorin::test::FakeVideoDetailsBackend::staticMetaObject);
    const auto real = propertiesOf(velorin::dadozarev::VideoDetailsBackend::staticMetaObject);
    QVERIFY(!real.isEmpty());
    QCOMPARE(fake.keys(), real.keys());
    for (auto it = real.cbegin(); it != real.cend(); ++it) {
        QCOMPARE(fake.value(it.key()).type, it.value().type);
        QCOMPARE(fake.value(it.key()).notify, it.value().notify);
    }
    // The one member the pane writes.
    const QMetaObject& type = velorin::test::FakeVideoDetailsBackend::staticMetaObject;
    QVERIFY(type.property(type.indexOfProperty("currentCourseIndex")).isWritable());
}

void VideoDetailsFakeTest::theFakesSlotsAreTheBackends()
{
    const QSet<QByteArray> fake = argumentlessSlotsOf(velorin::test::FakeVideoDetailsBackend::staticMetaObject);
    QVERIFY(fake.contains("selectRide"));
    QCOMPARE(fake - argumentlessSlotsOf(velorin::dadozarev::VideoDetailsBackend::staticMetaObject), QSet<QByteArray>());
}

QTEST_MAIN(VideoDetailsFakeTest)
#include "tst_videodetailsfake.moc"
