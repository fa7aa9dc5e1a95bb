#include "dadozarev/onboarding/termsandconditionsdialogbackend.h"

#include "core/logging.h"

#include <QFile>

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

void TermsAndConditionsDialogBackend::loadTerms()
{
    QFile file(m_documentPath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_termsHtml = QString::fromUtf8(file.readAll());
    } else {
        qCWarning(lcGui).noquote() << "TermsAndConditionsDialogBackend: cannot read" << m_documentPath << "--"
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
