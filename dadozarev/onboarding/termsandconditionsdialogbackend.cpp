#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"

#include "core/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace velorin::dadozarev {

TermsAndConditionsDialogBackend::TermsAndConditionsDialogBackend(QObject* parent)
    : QObject(parent)
{
}

QString TermsAndConditionsDialogBackend::termsHtml()
{
    if (!m_termsLoaded)
        loadTerms();
    return m_termsHtml;
}

namespace {

// The document in the rider's language, when the program has it: "terms_de.html" beside
// "terms.html" for a German rider; else the document itself.
QString documentInRidersLanguage(const QString& document)
{
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en") || language == QLatin1String("C"))
        return document;
    const QFileInfo original(document);
    const QString translated = original.dir().filePath(original.completeBaseName() + QLatin1Char('_') + language
                                                       + QLatin1Char('.') + original.suffix());
    return QFile::exists(translated) ? translated : document;
}

} // namespace

void TermsAndConditionsDialogBackend::loadTerms()
{
    QFile file(documentInRidersLanguage(m_documentPath));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_termsHtml = QString::fromUtf8(file.readAll());
    } else {
        qCWarning(lcGui).noquote() << "TermsAndConditionsDialogBackend: cannot read" << file.fileName() << "--"
                                   << file.errorString();
        // The rider can still read that something is missing, agree and go on.
        m_termsHtml = QString::fromLatin1(fallbackHtml);
    }
    m_termsLoaded = true;
}

void TermsAndConditionsDialogBackend::setAgreed(bool agreed)
{
    if (agreed == m_agreed)
        return;
    m_agreed = agreed;
    emit agreedChanged();
}

void TermsAndConditionsDialogBackend::accept()
{
    if (!m_agreed)
        return;
    m_accepted = true;
    emit acceptedChanged();
    emit shouldClose();
}

void TermsAndConditionsDialogBackend::requestReject()
{
    emit confirmDisagreeRequested();
}

void TermsAndConditionsDialogBackend::confirmReject(bool disagree)
{
    if (!disagree)
        return;
    // The host reads the outcome after the page has closed; nothing binds to it any more.
    m_accepted = false;
    emit shouldClose();
}

} // namespace velorin::dadozarev

#include "moc_termsandconditionsdialogbackend.cpp"
