/*
 * Drives a terms dialog's backend without any window and checks two things: which HTML it shows
 * and which signals it emits. The text tests set a default locale or a document path before asking
 * a fresh backend for its HTML, and one group compares the translations' structure with the
 * English document. The signal tests attach a recorder to a backend, replay ticks, acceptance or
 * rejection, and compare the recorded names in order. Signals recorded by one test share a list
 * with the next, so a recording starts by emptying it.
 */
#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velorin::dadozarev::TermsAndConditionsDialogBackend;

class TermsAndConditionsDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the private slots itself, in the order declared. A slot ending in _data isn't
    // a test: it fills the table whose rows the slot of the same name then runs through, one call
    // per row.
    void showsDocumentFromResources();
    void showsTheTermsInTheRidersLanguage_data();
    void showsTheTermsInTheRidersLanguage();
    void aTranslationBesideTheDocument();
    void eachTranslationHasTheDocumentsSections_data();
    void eachTranslationHasTheDocumentsSections();
    void readsDocumentOnce();
    void missingDocumentGivesFallbackAndCanBeAccepted();
    void acceptNeedsAgreement_data();
    void acceptNeedsAgreement();
    void rejectOnlyAfterConfirmation_data();
    void rejectOnlyAfterConfirmation();

private:
    // One test object serves all slots and rows, so this list outlives the backend that filled it.
    QStringList m_events;
    void record(TermsAndConditionsDialogBackend& backend);
};

// Logs the backend's signals by name from this call on. Backend and test live in one thread, so
// the lambdas run during the emit and the list keeps the order of emission. The connections end
// with the backend. Call it after any setup whose signals should not count.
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
    // The fallback is HTML too, so this rules out that loading failed and the substitute was
    // shown.
    QVERIFY(html != QLatin1String(TermsAndConditionsDialogBackend::fallbackHtml));
}

void TermsAndConditionsDialogBackendTest::showsTheTermsInTheRidersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // The language the document is written in; empty: the English one.
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "es", "fr", "it", "nl"})
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromLatin1(language);
    // A country variant falls back to its language: fr_CA has to give the document marked
    // lang="fr".
    QTest::newRow("a language of a country") << "fr_CA" << "fr";
    QTest::newRow("English") << "en_GB" << "";
    QTest::newRow("a language without its terms") << "pt_BR" << "";
}

void TermsAndConditionsDialogBackendTest::showsTheTermsInTheRidersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // A default-constructed QLocale takes the current default, which is kept here to be put back.
    const QLocale before;
    // Set before the backend exists, so the test holds whether the locale is read on construction
    // or on loading.
    QLocale::setDefault(QLocale(locale));
    TermsAndConditionsDialogBackend backend;
    const QString html = backend.termsHtml();
    // Restored ahead of the checks: a failing QVERIFY2 returns at once and would leave the locale
    // set for later tests.
    QLocale::setDefault(before);
    // The English document is told apart by its bare html tag followed directly by a line break; a
    // translation carries a lang attribute there.
    if (language.isEmpty())
        QVERIFY2(html.startsWith(QStringLiteral("<html>\n")) && html.contains(QStringLiteral("Velorinox terms of use")),
                 qPrintable(html.left(100)));
    else
        QVERIFY2(html.startsWith(QStringLiteral("<html lang=\"%1\">").arg(language)), qPrintable(html.left(100)));
}

void TermsAndConditionsDialogBackendTest::aTranslationBesideTheDocument()
{
    QTemporaryDir folder;
    // The file closes when the lambda ends, which flushes the content to disk before a backend
    // reads it.
    const auto write = [&folder](const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(QStringLiteral("terms.html"), "<p>Terms</p>");
    write(QStringLiteral("terms_de.html"), "<p>Bedingungen</p>");
    const QLocale before;
    // de_CH finds terms_de.html next to the document. There is no terms_it.html in the folder, so
    // it gets terms.html itself.
    for (const auto& [locale, shown] : {std::pair{"de_CH", "<p>Bedingungen</p>"}, std::pair{"it", "<p>Terms</p>"}}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        TermsAndConditionsDialogBackend backend;
        backend.setDocumentPath(folder.filePath(QStringLiteral("terms.html")));
        QCOMPARE(backend.termsHtml(), QString::fromLatin1(shown));
    }
    QLocale::setDefault(before);
}

namespace {

// A document's outline: its elements in order, each by its name, a link by where it leads as
// well. A translation says each section of the document, so it has the same outline.
QStringList outlineOf(const QString& path)
{
    QFile file(path);
    // The path becomes the outline, so an unreadable translation differs from the English outline
    // and the failure names the file.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    // A letter must follow the angle bracket, which leaves out closing tags, comments and the
    // doctype. The second group holds the attributes, up to the next closing bracket.
    static const QRegularExpression element(QStringLiteral("<([a-zA-Z][a-zA-Z0-9]*)([^>]*)>"));
    static const QRegularExpression target(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    QStringList outline;
    for (const QRegularExpressionMatch& tag : element.globalMatch(QString::fromUtf8(file.readAll()))) {
        // Lower case makes P and p the same element. A link to a.html gives the entry "a a.html",
        // so a changed target shows up even where the elements agree.
        QString entry = tag.captured(1).toLower();
        if (const QRegularExpressionMatch link = target.match(tag.captured(2)); link.hasMatch())
            entry += QLatin1Char(' ') + link.captured(1);
        outline.append(entry);
    }
    return outline;
}

} // namespace

// An edit of the English document that a translation misses (a section, a paragraph, a link)
// would show the riders of that language other terms than they agree to.
void TermsAndConditionsDialogBackendTest::eachTranslationHasTheDocumentsSections_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "es", "fr", "it", "nl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TermsAndConditionsDialogBackendTest::eachTranslationHasTheDocumentsSections()
{
    QFETCH(QString, language);
    const QString document = QString::fromLatin1(TermsAndConditionsDialogBackend::documentPath);
    const QStringList english = outlineOf(document);
    // Makes sure the English outline has real content; otherwise two empty outlines would compare
    // equal and prove nothing.
    QVERIFY2(english.contains(QStringLiteral("h2")) && english.contains(QStringLiteral("p")),
             qPrintable(english.join(QLatin1Char(' '))));
    QString translation = document;
    // Puts the language before the extension: with de, a name like x.html becomes x_de.html.
    translation.replace(QStringLiteral(".html"), QLatin1Char('_') + language + QStringLiteral(".html"));
    QCOMPARE(outlineOf(translation), english);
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
    // The umlaut and the ß also check that the file's bytes are decoded as UTF-8.
    QCOMPARE(first, QStringLiteral("<html><body><p>Erste Fassung: Grüße</p></body></html>"));
    write("<html><body><p>Second version</p></body></html>");
    // The file has changed by now, yet the same backend must keep returning the text it loaded
    // first.
    QCOMPARE(backend.termsHtml(), first);
}

void TermsAndConditionsDialogBackendTest::missingDocumentGivesFallbackAndCanBeAccepted()
{
    TermsAndConditionsDialogBackend backend;
    // The :/ prefix points into Qt's resources, so no file on disk can make this path exist.
    backend.setDocumentPath(QStringLiteral(":/no/such/terms.html"));
    QCOMPARE(backend.termsHtml(), QStringLiteral("<html><body><p>Terms could not be loaded.</p></body></html>"));
    // A failed load must not block acceptance: the events are the same as with a readable
    // document.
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
    // The second tick changes nothing, so agreedChanged comes once.
    QTest::newRow("ticked twice") << QList<bool>{true, true} << true
                                  << QStringList{"agreedChanged", "acceptedChanged", "shouldClose"};
    // Both changes are signalled, but accept() then finds no agreement: it emits nothing, and the
    // dialog stays open.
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
    // Answering the question with false adds no event, so the dialog isn't closed.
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
    // Recording starts after the optional acceptance, keeping its agreedChanged, acceptedChanged
    // and shouldClose out of the expected lists.
    record(backend);
    backend.requestReject();
    // Asking to reject raises the question and nothing else; closing waits for confirmReject().
    QCOMPARE(m_events, QStringList{"confirmDisagreeRequested"});
    backend.confirmReject(disagree);
    QCOMPARE(m_events, events);
    // Disagreeing withdraws an earlier acceptance: true && !true is false. The present rows all
    // come out false; a row that accepts first and then reconsiders would expect true.
    QCOMPARE(backend.accepted(), acceptedFirst && !disagree);
}

// Supplies main() with the application object. The class is declared in a .cpp file, so its moc
// output has to be included below, after the declaration.
QTEST_MAIN(TermsAndConditionsDialogBackendTest)
#include "tst_termsandconditionsdialogbackend.moc"
