#include "dadozarev/endofride/endrundialogbackend.h"
#include "dadozarev/endofride/saveridedialogbackend.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "dadozarev/queue/queuesummarydialogbackend.h"
#include "tests/support/dialogfakes.h"
#include "tests/support/metamembers.h"
#include "tests/support/queuefakes.h"

#include <QTest>

using velorin::test::invokablesOf;
using velorin::test::propertiesOf;

// The end-of-ride and save pages are tested on fakes: every member a fake offers the page must
// be one the backend offers too, so a page that reads or calls what the backend lacks fails
// in its tests and not in the rider's hands. What only the tests read stays out.
class EndOfRideFakesTest : public QObject {
    Q_OBJECT

private slots:
    void theFakesOfferOnlyWhatTheBackendsOffer_data();
    void theFakesOfferOnlyWhatTheBackendsOffer();
};

void EndOfRideFakesTest::theFakesOfferOnlyWhatTheBackendsOffer_data()
{
    QTest::addColumn<const QMetaObject*>("fake");
    QTest::addColumn<const QMetaObject*>("backend");
    QTest::addColumn<QStringList>("testsOnly");
    QTest::newRow("ert") << &velorin::test::FakeEndRunBackend::staticMetaObject
                         << &velorin::dadozarev::EndRunDialogBackend::staticMetaObject
                         << QStringList{QStringLiteral("calls"), QStringLiteral("writes"), QStringLiteral("clearCalls")};
    QTest::newRow("srd") << &velorin::test::FakeSaveRideBackend::staticMetaObject
                         << &velorin::dadozarev::SaveRideDialogBackend::staticMetaObject
                         << QStringList{QStringLiteral("starts")};
    QTest::newRow("queueBuilderBackend")
        << &velorin::test::FakeQueueBuilder::staticMetaObject
        << &velorin::dadozarev::QueueBuilderBackend::staticMetaObject
        << QStringList{QStringLiteral("calls"), QStringLiteral("setRows"), QStringLiteral("reject"),
                       QStringLiteral("clearCalls")};
    QTest::newRow("qsum") << &velorin::test::FakeQueueSummary::staticMetaObject
                          << &velorin::dadozarev::QueueSummaryDialogBackend::staticMetaObject
                          << QStringList{QStringLiteral("calls")};
}

void EndOfRideFakesTest::theFakesOfferOnlyWhatTheBackendsOffer()
{
    QFETCH(const QMetaObject*, fake);
    QFETCH(const QMetaObject*, backend);
    QFETCH(QStringList, testsOnly);
    const QSet<QString> skipped(testsOnly.begin(), testsOnly.end());
    const QSet<QString> properties = propertiesOf(*fake) - skipped;
    const QSet<QString> invokables = invokablesOf(*fake) - skipped;
    QVERIFY(!properties.isEmpty());
    QVERIFY(!invokables.isEmpty());
    QCOMPARE(properties - propertiesOf(*backend), QSet<QString>());
    QCOMPARE(invokables - invokablesOf(*backend), QSet<QString>());
}

QTEST_MAIN(EndOfRideFakesTest)
#include "tst_endofridefakes.moc"
