#pragma once

#include "services/velorinapiclient.h"
#include "tests/support/logcapture.h"

#include <QList>
#include <QTest>
#include <QUrl>

// The links a page's openUrl is handed, and whether the maker's site opens them: https to the
// site's host or a sub-domain of it only; other schemes, other hosts and hosts that merely
// look like the site's open nothing.
inline void makerSiteLinks()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");

    const QString host = QUrl(velorin::network::siteUrl(QString())).host();
    QTest::newRow("a page of the site") << QStringLiteral("https://%1/activity/77").arg(host) << true;
    QTest::newRow("a sub-domain") << QStringLiteral("https://news.%1/post").arg(host) << true;
    QTest::newRow("letter case") << QStringLiteral("HTTPS://%1/ride/3").arg(host.toUpper()) << true;
    QTest::newRow("plain http") << QStringLiteral("http://%1/activity/77").arg(host) << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://%1/pub").arg(host) << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("another site") << QStringLiteral("https://www.example.org/") << false;
    QTest::newRow("ends with the host's letters") << QStringLiteral("https://evil%1/").arg(host) << false;
    QTest::newRow("the host as a sub-domain elsewhere") << QStringLiteral("https://%1.evil.example/").arg(host)
                                                        << false;
    QTest::newRow("user info before another host") << QStringLiteral("https://%1@evil.example/").arg(host) << false;
    QTest::newRow("no text") << QString() << false;
}

// The row's link handed to the page's openUrl: what the browser was asked to open, and that a
// refusal says nothing.
template <typename Page>
void checkMakerSiteLink(Page& page, const QList<QUrl>& opened)
{
    QFETCH(QString, address);
    QFETCH(bool, opens);

    velorin::test::LogCapture logs;
    page.openUrl(address);
    QCOMPARE(opened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(opened.first(), QUrl(address, QUrl::TolerantMode));
    QVERIFY(logs.warnings().isEmpty());
}
