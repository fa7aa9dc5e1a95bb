/*
 * Carries preferences between the pane and the settings store, and runs one log request at a time.
 * Most setters drop an unchanged value, store a new one and only then signal, so whoever hears the
 * signal reads the stored value back through the getter. A log request marks the pane busy, makes
 * an uploader, connects to it and starts it; endRequest is where both the upload and the save
 * finish. During an upload the uploader calls back into the pane for its links and for the note to
 * support. That note's answer may come after the upload has ended, so the two share a small record
 * from which the final status is put together.
 */
#include "dadozarev/settings/generalpanebackend.h"

#include "core/applicationthemes.h"
#include "core/logging.h"
#include "core/loguploader.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "core/webendpoints.h"
#include "dadozarev/common/linkopener.h"
#include "model/unitconverter.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkReply>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace velorin::dadozarev {

namespace {

// The stored spellings, compared exactly: setUnitSystem refuses "metric" in lower case.
const QString metric = QStringLiteral("Metric");
const QString imperial = QStringLiteral("Imperial");
// The subject carries a glimpse of the rider's words, not all of them.
constexpr qsizetype subjectSnippetLength = 60;

// The language's name in that language. Where the framework names the language together
// with its country ("español de España"), the country and the word joining it are left
// out: the list offers languages.
QString languageName(const QString& code)
{
    // English is settled before the locale is asked: Qt's native name for plain "en" is a regional
    // one, "American English", which does not end in the country's name and so would pass the cut
    // below unchanged.
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    const QLocale locale(code);
    // A code Qt does not know becomes the C locale. Its name is left empty here, so that the code
    // itself is shown in the end.
    QString name = locale.language() == QLocale::C ? QString() : locale.nativeLanguageName();
    const QString territory = locale.nativeTerritoryName();
    if (!territory.isEmpty() && name.endsWith(territory)) {
        // "español de España" less its last 6 characters is "español de "; skipping empty parts
        // makes that the two words "español" and "de", and dropping the last leaves "español". A
        // single remaining word is kept, as removing it would leave no name.
        QStringList words = name.left(name.size() - territory.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() > 1)
            words.removeLast();
        name = words.join(QLatin1Char(' '));
    }
    if (name.isEmpty())
        return code;
    // Many languages write their own name in lower case; in the list "español" becomes "Español".
    // The empty name has been turned away above, so there is a first character.
    name[0] = name.at(0).toUpper();
    return name;
}

// The status of a finished reply and, when it failed, the text that names the failure.
QString replyErrorText(const QNetworkReply& reply, int status)
{
    // A status below 1 means that no HTTP answer came, so only Qt's own error text can name the
    // failure. With an answer the number is enough: 503 gives "HTTP 503".
    return status < 1 ? reply.errorString() : QStringLiteral("HTTP %1").arg(status);
}

int httpStatus(const QNetworkReply& reply)
{
    // Without an HTTP answer the attribute is an invalid variant, which toInt turns into 0.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

GeneralPaneBackend::GeneralPaneBackend(const BackendServices& services, QObject* parent, const QString& catalogueFolder)
    : QObject(parent)
    , m_services(services)
    , m_catalogueFolder(catalogueFolder)
{
}

GeneralPaneBackend::~GeneralPaneBackend() = default;

QString GeneralPaneBackend::unitSystem() const
{
    return m_services.settings->units();
}

void GeneralPaneBackend::setUnitSystem(const QString& unit)
{
    if (unit != metric && unit != imperial)
        return;
    if (m_services.settings->units() == unit)
        return;
    m_services.settings->setUnits(unit);
    // Every later unit text reads the new system.
    UnitConverter::resetUnitSystem();
    // Comes after both the store and the converter have changed: a listener that formats a value
    // in its slot would otherwise still get the old unit.
    emit unitSystemChanged();
}

QString GeneralPaneBackend::currentThemeId() const
{
    const QByteArray stored = m_services.settings->theme();
    return QString::fromLatin1(stored.isEmpty() ? ui::defaultThemeKey() : stored);
}

QVariantList GeneralPaneBackend::availableThemes()
{
    QVariantList themes;
    for (const ui::ThemeEntry& theme : ui::themeTable()) {
        // The name is translated when the list is built. The property may still be constant,
        // because the translation does not change while the program runs.
        themes.append(QVariantMap{
            {QStringLiteral("id"), QString::fromLatin1(theme.key)},
            {QStringLiteral("displayName"), QCoreApplication::translate("SettingsDialog", theme.displayName)},
            {QStringLiteral("swatch"), theme.swatch.name(QColor::HexArgb)},
            {QStringLiteral("isDark"), theme.isDark},
        });
    }
    return themes;
}

void GeneralPaneBackend::setCurrentThemeId(const QString& themeId)
{
    qCInfo(lcGui).noquote() << "SETTINGSDIAG: setCurrentThemeId called id=" + themeId;
    const QByteArray key = themeId.toLatin1();
    if (key.isEmpty())
        return;
    // Against the stored text, not the default it reads as: choosing the default theme on
    // a fresh installation stores it.
    if (m_services.settings->theme() == key)
        return;
    // The key is not checked against the theme table here. Where the application is not a
    // QApplication the cast below gives null: the choice is then stored and announced, but nothing
    // is recoloured.
    m_services.settings->setTheme(key);
    // The pages colour themselves from the application's palette, so they follow at once.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ui::applyApplicationTheme(*application, key);
    emit currentThemeIdChanged();
}

QString GeneralPaneBackend::currentLanguageCode() const
{
    return m_services.settings->language();
}

QVariantList GeneralPaneBackend::availableLanguages() const
{
    const QStringList files
        = QDir(m_catalogueFolder).entryList({QStringLiteral("velorinox_*.qm")}, QDir::Files, QDir::Name);
    QVariantList languages;
    for (const QString& file : files) {
        // Takes all that follows the first underscore, up to the first dot, so a code with a
        // country stays whole: "velorinox_pt_BR.qm" gives "pt_BR".
        const QString code = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        languages.append(QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("displayName"), languageName(code)}});
    }
    if (languages.isEmpty())
        languages.append(QVariantMap{{QStringLiteral("code"), QStringLiteral("en")},
                                     {QStringLiteral("displayName"), QStringLiteral("English")}});
    return languages;
}

void GeneralPaneBackend::setCurrentLanguageCode(const QString& code)
{
    // Choosing the current language again must stop here, or the rider would be asked to restart
    // for nothing.
    if (code.isEmpty() || code == m_services.settings->language())
        return;
    m_services.settings->setLanguage(code);
    emit currentLanguageCodeChanged();
    // The translation is installed only at start.
    emit languageChangeRequiresRestart();
}

QString GeneralPaneBackend::startScreen() const
{
    return m_services.settings->startScreen();
}

void GeneralPaneBackend::setStartScreen(const QString& screen)
{
    // Compared before the store turns an unknown page into "rides".
    if (screen == startScreen())
        return;
    m_services.settings->setStartScreen(screen);
    // Sent even if the store put "rides" in place of an unknown page and "rides" was there before:
    // a bound control then reads back what is really stored.
    emit startScreenChanged();
}

QString GeneralPaneBackend::tcxFolder() const
{
    return m_services.settings->tcxSaveFolder();
}

void GeneralPaneBackend::setTcxFolder(const QString& absolutePath)
{
    // The paths are compared as text, so another spelling of the same folder counts as a change.
    if (absolutePath.isEmpty() || absolutePath == tcxFolder())
        return;
    m_services.settings->setTcxSaveFolder(absolutePath);
    emit tcxFolderChanged();
}

bool GeneralPaneBackend::saveTcxAlongsideFit() const
{
    return m_services.settings->saveTcxAlongsideFit();
}

void GeneralPaneBackend::setSaveTcxAlongsideFit(bool enabled)
{
    if (enabled == saveTcxAlongsideFit())
        return;
    m_services.settings->setSaveTcxAlongsideFit(enabled);
    emit saveTcxAlongsideFitChanged();
}

void GeneralPaneBackend::refresh()
{
    // The upload's busy flag and status text are left out: they live in this object and are
    // announced whenever they change.
    emit unitSystemChanged();
    emit currentThemeIdChanged();
    emit currentLanguageCodeChanged();
    emit startScreenChanged();
    emit tcxFolderChanged();
    emit saveTcxAlongsideFitChanged();
}

void GeneralPaneBackend::pickTcxFolder()
{
    emit pickTcxFolderRequested();
}

void GeneralPaneBackend::rerunSetupWizard()
{
    emit runSetupWizardRequested();
}

// ---- diagnostics

void GeneralPaneBackend::setUploadInProgress(bool inProgress)
{
    if (m_uploadInProgress == inProgress)
        return;
    m_uploadInProgress = inProgress;
    emit uploadInProgressChanged();
}

void GeneralPaneBackend::setUploadStatusText(const QString& text)
{
    if (m_uploadStatusText == text)
        return;
    m_uploadStatusText = text;
    emit uploadStatusTextChanged();
}

// The caller connects to the uploader and sets its callbacks before starting it. It is a child of
// the pane, so it goes with the pane if the request has not ended by then.
util::LogUploader* GeneralPaneBackend::startUploader()
{
    auto* uploader = new util::LogUploader(this);
    // A pane given no opener reveals nothing. The bundle's path is in the summary, which the
    // status line and the box show, so a folder nothing could open brings no notice of its
    // own over the pane.
    if (m_services.openBrowser) {
        uploader->showInFileManager = [](const QString& path) {
            // The folder is opened, not the file: for "/home/a/Desktop/logs.zip" that is
            // "/home/a/Desktop".
            const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
            if (!LinkOpener::openLink(folder))
                LinkOpener::forgetUnopened(folder);
        };
    }
    m_uploader = uploader;
    return uploader;
}

void GeneralPaneBackend::endRequest(bool success, const QString& summary, const QString& statusText)
{
    // The final text and the cleared busy flag come before uploadFinished, so its listeners find
    // the pane at rest; savedLogsToFile tells them which kind of request ended.
    setUploadStatusText(statusText);
    setUploadInProgress(false);
    emit uploadFinished(success, summary);
    if (m_uploader) {
        // This runs inside the uploader's own finished signal, and for a save inside its
        // saveLogsToFile call as well. Deleting it at once would destroy an object whose code is
        // still running.
        m_uploader->deleteLater();
        m_uploader.clear();
    }
}

void GeneralPaneBackend::uploadLogs(const QString& description)
{
    if (m_uploadInProgress)
        return;
    const services::FullUserProfile profile = m_services.accountHandler->userProfile();
    const bool described = !description.trimmed().isEmpty();
    // Not reset when a request ends, so each request sets it anew at its start.
    m_savingToFile = false;
    setUploadInProgress(true);
    setUploadStatusText(tr("Uploading logs…"));

    util::LogUploader* uploader = startUploader();
    // The note's answer keeps this number, to be compared with the counter when it arrives.
    const quint64 run = ++m_uploadRun;
    // The rider's description goes to support in the note alone: it is said to be sent
    // only once the service has taken the note.
    struct Note {
        // The upload's end and the note's answer can come in either order, and the note's callback
        // can outlive the uploader, hence the shared ownership. An empty "taken" means no answer
        // yet; "ended" is set only for a successful upload with a description, the one case where
        // a late answer changes the status.
        bool sent = false;
        std::optional<bool> taken;
        QString summary;
        bool ended = false;
    };
    auto note = std::make_shared<Note>();
    const auto describedStatus = [this](bool taken, const QString& summary) {
        return taken ? tr("Logs uploaded — your problem description was sent with them.\n") + summary
                     : summary + QLatin1Char('\n') + tr("Your problem description could not be sent with them.");
    };
    connect(uploader, &util::LogUploader::progress, this,
            [this](int percentage) { setUploadStatusText(tr("Uploading logs… %1%").arg(percentage)); });
    connect(uploader, &util::LogUploader::finished, this,
            [this, described, note, describedStatus](bool success, const QString& summary) {
                QString status = summary;
                // With a description and a successful upload there are three cases. A note
                // answered by now gives its result; a note never sent counts as not taken; a note
                // still on its way leaves the bare summary, which its answer completes later.
                if (success && described && (!note->sent || note->taken))
                    status = describedStatus(note->taken.value_or(false), summary);
                note->summary = summary;
                note->ended = success && described;
                endRequest(success, summary, status);
            });
    uploader->uploadLinkProvider = [this](const QString& host, const QJsonArray& files,
                                          util::LogUploader::UploadLinksReply reply) {
        requestUploadLinks(host, files, reply);
    };
    uploader->uploadReporter = [this, note, run, describedStatus](int uploaded, const QString& text,
                                                                 const QString& error, const QString& bundle) {
        note->sent = true;
        notifySupport(uploaded, text, error, bundle, [this, note, run, describedStatus](bool taken) {
            // Stored first, for the case that the upload has not ended yet: its end then reads the
            // value. A late answer of run 3 is not shown once run 4 has begun, nor while any
            // request is running.
            note->taken = taken;
            // The upload told its end while the note was on its way: its status is told again.
            if (note->ended && run == m_uploadRun && !m_uploadInProgress)
                setUploadStatusText(describedStatus(taken, note->summary));
        });
    };
    // Started last, when the connections and both callbacks the uploader depends on are in place.
    uploader->uploadLogs(profile.userId(), profile.userName(), description);
}

void GeneralPaneBackend::saveLogsToFile(const QString& description)
{
    if (m_uploadInProgress)
        return;
    const services::FullUserProfile profile = m_services.accountHandler->userProfile();
    m_savingToFile = true;
    setUploadInProgress(true);
    setUploadStatusText(tr("Saving logs to file…"));
    util::LogUploader* uploader = startUploader();
    // Has to be connected before the save starts: its end is told during that call, and if it were
    // missed the pane would stay busy and refuse further requests.
    connect(uploader, &util::LogUploader::finished, this,
            [this](bool success, const QString& summary) { endRequest(success, summary, summary); });
    // The uploader writes the bundle and reports before this returns.
    uploader->saveLogsToFile(profile.userId(), profile.userName(), description);
}

void GeneralPaneBackend::requestUploadLinks(const QString& host, const QJsonArray& files,
                                            const std::function<void(const QStringList&, const QString&)>& reply)
{
    network::VelorinApiClient& client = *m_services.apiClient;
    const QJsonObject body{{QStringLiteral("host"), host}, {QStringLiteral("files"), files}};
    // The reply function gets either links with an empty error or an empty list with an error
    // text. If the pane goes first, the connection goes with it and the function is not called.
    QNetworkReply* answer = client.postJson(client.createRequest(QString::fromLatin1(network::apipath::logUploadLinks)),
                                            QJsonDocument(body), logRequestTimeoutMs);
    // The reply function holds the uploader only weakly: once it is gone, the answer is dropped.
    connect(answer, &QNetworkReply::finished, this, [answer, reply] {
        answer->deleteLater();
        const int status = httpStatus(*answer);
        if (answer->error() != QNetworkReply::NoError) {
            reply({}, replyErrorText(*answer, status));
            return;
        }
        const QStringList links = util::uploadLinksFromReply(answer->readAll());
        qCInfo(lcNetwork) << "Log upload:" << links.size() << "upload URL(s) from the API (HTTP" << status << ")";
        // An answer that succeeded but holds no links is passed on as a failure, so the uploader
        // does not take an empty list for success.
        if (links.isEmpty())
            reply({}, QStringLiteral("no links in the reply"));
        else
            reply(links, QString());
    });
}

QString GeneralPaneBackend::supportNoteSubject(const QString& description, bool success)
{
    // Collapsing line breaks and runs of spaces keeps the subject on one line. A text of 60
    // characters stays whole; one of 61 is cut to 60 and given an ellipsis. A description of
    // blanks alone adds nothing to the subject.
    const QString collapsed = description.simplified();
    const QString snippet = collapsed.size() > subjectSnippetLength
                                ? collapsed.left(subjectSnippetLength) + QStringLiteral("\u2026")
                                : collapsed;
    QString subject = success ? QStringLiteral("log upload") : QStringLiteral("log upload FAILED");
    if (!snippet.isEmpty())
        subject += QStringLiteral(" \u2014 ") + snippet;
    return subject;
}

QString GeneralPaneBackend::supportNoteBody(int uploaded, const QString& description, const QString& error,
                                            const QString& bundlePath)
{
    QString body;
    // The error text alone picks the branch: the count is used only without an error, the bundle's
    // path only with one.
    if (error.isEmpty()) {
        body = QStringLiteral("Uploaded %1 log file(s) to Wasabi -- check the velorinlogs bucket under their user "
                              "folder.\n\n")
                   .arg(uploaded);
    } else {
        body = QStringLiteral("The rider tried to upload their logs, but the upload to Wasabi FAILED -- usually an "
                              "antivirus or network filter on their side blocking our log storage.\n\nError: %1\n\n")
                   .arg(error);
        // An empty path means there is no local copy to ask for, so support is told to ask for the
        // log files themselves.
        if (bundlePath.isEmpty()) {
            body += QStringLiteral("The app could not save a local copy either -- ask them to zip the log files in "
                                   "Documents\\Velo-Rin and email them.\n\n");
        } else {
            body += QStringLiteral("The app saved a copy on their computer instead:\n%1\nAsk them to email that zip "
                                   "file to ")
                        .arg(bundlePath)
                    + util::LogUploader::supportAddress() + QStringLiteral(".\n\n");
        }
    }
    // Only the ends are trimmed, unlike in the subject: the rider's own line breaks reach support.
    const QString trimmed = description.trimmed();
    body += QStringLiteral("----- Issue described by the user -----\n%1\n---------------------------------------\n")
                .arg(trimmed.isEmpty() ? QStringLiteral("(the user did not provide a description)") : trimmed);
    return body;
}

void GeneralPaneBackend::notifySupport(int uploaded, const QString& description, const QString& error,
                                       const QString& bundlePath, std::function<void(bool taken)> answered)
{
    network::VelorinApiClient& client = *m_services.apiClient;
    // Subject and body both judge success by the empty error text, so they cannot contradict each
    // other.
    const QJsonObject note{{QStringLiteral("subject"), supportNoteSubject(description, error.isEmpty())},
                           {QStringLiteral("body"), supportNoteBody(uploaded, description, error, bundlePath)}};
    // The callback uses the pane, so the answer is connected with the pane as context: once the
    // pane is gone, it is not called.
    QNetworkReply* answer = client.postJson(client.createRequest(QString::fromLatin1(network::apipath::supportNote)),
                                            QJsonDocument(note), logRequestTimeoutMs);
    // The rider's result does not depend on it, only what is said of their description.
    connect(answer, &QNetworkReply::finished, this, [answer, answered = std::move(answered)] {
        answer->deleteLater();
        const int status = httpStatus(*answer);
        // Qt reports HTTP statuses from 400 up as errors too, so a note the service refused counts
        // as not taken, just like one that never reached it.
        const bool taken = answer->error() == QNetworkReply::NoError;
        if (!taken)
            qCWarning(lcNetwork) << "Log upload: support notification failed (HTTP" << status << "):"
                                 << answer->errorString();
        else
            qCInfo(lcNetwork) << "Log upload: support notified (HTTP" << status << ")";
        // The callback is optional, and calling an empty std::function would throw.
        if (answered)
            answered(taken);
    });
}

} // namespace velorin::dadozarev

#include "moc_generalpanebackend.cpp"
