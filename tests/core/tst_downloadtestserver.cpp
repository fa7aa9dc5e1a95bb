#include "core/downloadtestserver.h"

#include <QTest>

using velorin::model::DownloadRegion;
using velorin::model::DownloadTestServer;

class DownloadTestServerTest : public QObject {
    Q_OBJECT

private slots:
    void keepsOnlyTheOrigin_data();
    void keepsOnlyTheOrigin();
    void testFileAddress();
};

void DownloadTestServerTest::keepsOnlyTheOrigin_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("base");
    QTest::newRow("path and query") << "https://eu.cdn.example:8443/videos/x?sig=abc#top" << "https://eu.cdn.example:8443";
    QTest::newRow("user information") << "https://user:secret@us.cdn.example/path" << "https://us.cdn.example";
    QTest::newRow("origin only") << "http://127.0.0.1:9000" << "http://127.0.0.1:9000";
    QTest::newRow("encoded host") << "https://xn--mnchen-3ya.example/a" << "https://münchen.example";
}

void DownloadTestServerTest::keepsOnlyTheOrigin()
{
    QFETCH(QString, address);
    QFETCH(QString, base);
    const DownloadTestServer server(2, QStringLiteral("Virginia"), address);
    QCOMPARE(server.region(), DownloadRegion::NorthAmerica);
    QCOMPARE(server.locationName(), QStringLiteral("Virginia"));
    QCOMPARE(server.baseUrl(), QUrl(base));
    QVERIFY(server.baseUrl().query().isEmpty());
    QVERIFY(server.baseUrl().userInfo().isEmpty());
}

void DownloadTestServerTest::testFileAddress()
{
    const DownloadTestServer server(1, QStringLiteral("Frankfurt"), QStringLiteral("https://eu.cdn.example:8443/x?y=1"));
    QCOMPARE(server.urlWithPath(QStringLiteral("/downloadvideotest/100MB.bin")),
             QUrl(QStringLiteral("https://eu.cdn.example:8443/downloadvideotest/100MB.bin")));
    QCOMPARE(DownloadTestServer(7, {}, {}).region(), velorin::model::downloadRegionFromInt(7));
}

QTEST_GUILESS_MAIN(DownloadTestServerTest)
#include "tst_downloadtestserver.moc"
