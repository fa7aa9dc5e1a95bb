#pragma once

#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// What the terms page shows and records: the terms document, the rider's "I agree" tick
// and whether the terms were accepted. The host reads accepted once the page has closed.
class TermsAndConditionsDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString termsHtml READ termsHtml CONSTANT)
    Q_PROPERTY(bool agreed READ agreed WRITE setAgreed NOTIFY agreedChanged)
    Q_PROPERTY(bool accepted READ accepted NOTIFY acceptedChanged)
public:
    static constexpr char documentPath[] = ":/qt/qml/velorinox/dadozarev/terms-and-conditions.html";
    static constexpr char fallbackHtml[] = "<html><body><p>Terms could not be loaded.</p></body></html>";

    explicit TermsAndConditionsDialogBackend(QObject* parent = nullptr);

    // The first read loads the document, in the rider's language where the program has it
    // (the document's name with "_" and the language before its suffix).
    QString termsHtml();
    bool agreed() const { return m_agreed; }
    void setAgreed(bool agreed);
    bool accepted() const { return m_accepted; }

    // The OK button: accepts only once the rider has agreed.
    Q_INVOKABLE void accept();
    // The Cancel button: the host asks whether the rider really disagrees.
    Q_INVOKABLE void requestReject();
    // The answer to that question.
    Q_INVOKABLE void confirmReject(bool disagree);

    // Where the document is read from; tests point it elsewhere.
    void setDocumentPath(const QString& path) { m_documentPath = path; }

signals:
    void agreedChanged();
    void acceptedChanged();
    void confirmDisagreeRequested();
    void shouldClose();

private:
    void loadTerms();

    QString m_documentPath = QString::fromLatin1(documentPath);
    QString m_termsHtml;
    bool m_termsLoaded = false;
    bool m_agreed = false;
    bool m_accepted = false;
};

} // namespace velorin::dadozarev
