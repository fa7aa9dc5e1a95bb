#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velorin::dadozarev::TermsAndConditionsDialogBackend;

class TermsAndConditionsDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void showsDocumentFromResources();
    void readsDocumentOnce();
    void missingDocumentGivesFallbackAndCanBeAccepted();
    void acceptNeedsAgreement_data();
    void acceptNeedsAgreement();
    void rejectOnlyAfterConfirmation_data();
    void rejectOnlyAfterConfirmation();

private:
    QStringList m_events;
    void record(TermsAndConditionsDialogBackend& backend);
};

void TermsAndConditionsDialogBackendTest::record(TermsAndConditionsDialogBackend& backend)
{
    m_events.clear();
    connect(&backend, &TermsAndConditionsDialogBackend::agreedChanged, this, [this] { m_events << "agreedChanged"; });
    connect(&backend, &TermsAndConditionsDialogBackend::acceptedChanged, this, [this] { m_events << "acceptedChanged"; });
    connect(&backend, &TermsAndConditionsDialogBackend::confirmDisagreeRequested, this,
            [this] { m_events << "confirmDisagreeRequested"; });
    connect(&backend, &TermsAndConditionsDialogBackend::shouldClose, this, [this] { m_events << "shouldClose"; });
}

void TermsAndConditionsDialogBackendTest::showsDocumentFromResources()
{
    TermsAndConditionsDialogBackend backend;
    const QString html = backend.termsHtml();
    QVERIFY2(html.startsWith(QStringLiteral("<html>")) && html.contains(QStringLiteral("Velorinox terms of use")),
             qPrintable(html.left(200)));
    QVERIFY(html != QLatin1String(TermsAndConditionsDialogBackend::fallbackHtml));
}

void TermsAndConditionsDialogBackendTest::readsDocumentOnce()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("terms.html"));
    const auto write = [&](const QByteArray& content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    write("<html><body><p>Erste Fassung: Grüße</p></body></html>");
    TermsAndConditionsDialogBackend backend;
    backend.setDocumentPath(path);
    const QString first = backend.termsHtml();
    QCOMPARE(first, QStringLiteral("<html><body><p>Erste Fassung: Grüße</p></body></html>"));
    write("<html><body><p>Second version</p></body></html>");
    QCOMPARE(backend.termsHtml(), first);
}

void TermsAndConditionsDialogBackendTest::missingDocumentGivesFallbackAndCanBeAccepted()
{
    TermsAndConditionsDialogBackend backend;
    backend.setDocumentPath(QStringLiteral(":/no/such/terms.html"));
    QCOMPARE(backend.termsHtml(), QStringLiteral("<html><body><p>Terms could not be loaded.</p></body></html>"));
    record(backend);
    backend.setAgreed(true);
    backend.accept();
    QVERIFY(backend.accepted());
    QCOMPARE(m_events, (QStringList{"agreedChanged", "acceptedChanged", "shouldClose"}));
}

void TermsAndConditionsDialogBackendTest::acceptNeedsAgreement_data()
{
    QTest::addColumn<QList<bool>>("ticks");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("never ticked") << QList<bool>{} << false << QStringList{};
    QTest::newRow("ticked") << QList<bool>{true} << true << QStringList{"agreedChanged", "acceptedChanged", "shouldClose"};
    QTest::newRow("ticked twice") << QList<bool>{true, true} << true
                                  << QStringList{"agreedChanged", "acceptedChanged", "shouldClose"};
    QTest::newRow("ticked and unticked") << QList<bool>{true, false} << false
                                         << QStringList{"agreedChanged", "agreedChanged"};
}

void TermsAndConditionsDialogBackendTest::acceptNeedsAgreement()
{
    QFETCH(QList<bool>, ticks);
    QFETCH(bool, accepted);
    QFETCH(QStringList, events);
    TermsAndConditionsDialogBackend backend;
    record(backend);
    for (bool tick : ticks)
        backend.setAgreed(tick);
    backend.accept();
    QCOMPARE(backend.accepted(), accepted);
    QCOMPARE(m_events, events);
}

void TermsAndConditionsDialogBackendTest::rejectOnlyAfterConfirmation_data()
{
    QTest::addColumn<bool>("acceptedFirst");
    QTest::addColumn<bool>("disagree");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("reconsidered") << false << false << QStringList{"confirmDisagreeRequested"};
    QTest::newRow("disagreed") << false << true << QStringList{"confirmDisagreeRequested", "shouldClose"};
    QTest::newRow("disagreed after accepting") << true << true << QStringList{"confirmDisagreeRequested", "shouldClose"};
}

void TermsAndConditionsDialogBackendTest::rejectOnlyAfterConfirmation()
{
    QFETCH(bool, acceptedFirst);
    QFETCH(bool, disagree);
    QFETCH(QStringList, events);
    TermsAndConditionsDialogBackend backend;
    if (acceptedFirst) {
        backend.setAgreed(true);
        backend.accept();
    }
    record(backend);
    backend.requestReject();
    QCOMPARE(m_events, QStringList{"confirmDisagreeRequested"});
    backend.confirmReject(disagree);
    QCOMPARE(m_events, events);
    QCOMPARE(backend.accepted(), acceptedFirst && !disagree);
}

QTEST_MAIN(TermsAndConditionsDialogBackendTest)
#include "tst_termsandconditionsdialogbackend.moc"
