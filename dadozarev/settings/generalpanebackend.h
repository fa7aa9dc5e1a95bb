#pragma once

#include "dadozarev/common/backendservices.h"

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace velorin::util {
class LogUploader;
}

namespace velorin::dadozarev {

// The General pane and the rail's theme menu: the unit system, the colour theme, the
// language, the page the shell opens on, the ride files' format and folder, the way back
// into the first-run wizard, and the diagnostics: sending the log files to support, or
// saving them as one zip file on the Desktop. Preferences are read from the settings
// store on every access; nothing is kept here but the state of the running log request.
class GeneralPaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString unitSystem READ unitSystem WRITE setUnitSystem NOTIFY unitSystemChanged)
    Q_PROPERTY(QString currentThemeId READ currentThemeId WRITE setCurrentThemeId NOTIFY currentThemeIdChanged)
    Q_PROPERTY(QVariantList availableThemes READ availableThemes CONSTANT)
    Q_PROPERTY(QString currentLanguageCode READ currentLanguageCode WRITE setCurrentLanguageCode
                   NOTIFY currentLanguageCodeChanged)
    Q_PROPERTY(QVariantList availableLanguages READ availableLanguages CONSTANT)
    Q_PROPERTY(QString startScreen READ startScreen WRITE setStartScreen NOTIFY startScreenChanged)
    Q_PROPERTY(QString tcxFolder READ tcxFolder NOTIFY tcxFolderChanged)
    Q_PROPERTY(bool saveTcxAlongsideFit READ saveTcxAlongsideFit WRITE setSaveTcxAlongsideFit
                   NOTIFY saveTcxAlongsideFitChanged)
    Q_PROPERTY(bool uploadInProgress READ uploadInProgress NOTIFY uploadInProgressChanged)
    Q_PROPERTY(QString uploadStatusText READ uploadStatusText NOTIFY uploadStatusTextChanged)
public:
    static constexpr char defaultCatalogueFolder[] = ":/i18n";
    // Each request to the web API for the log upload gives up after this long.
    static constexpr int logRequestTimeoutMs = 10000;

    // Reaches the settings store, the account handler, the web-API client and the browser
    // opener (which shows a saved log bundle's folder) of the record. The languages are the
    // translation catalogues "velorinox_<code>.qm" in the catalogue folder.
    explicit GeneralPaneBackend(const BackendServices& services, QObject* parent = nullptr,
                                const QString& catalogueFolder = QString::fromLatin1(defaultCatalogueFolder));
    ~GeneralPaneBackend() override;

    // "Metric" or "Imperial".
    QString unitSystem() const;
    // The stored theme key, also one the theme table does not know; the default one when
    // none is stored.
    QString currentThemeId() const;
    // {"id", "displayName", "swatch" (#aarrggbb), "isDark"} per theme, in the table's order.
    static QVariantList availableThemes();
    QString currentLanguageCode() const;
    // {"code", "displayName" (in that language)} per catalogue, by file name; English alone
    // when there is none.
    QVariantList availableLanguages() const;
    QString startScreen() const;
    QString tcxFolder() const;
    bool saveTcxAlongsideFit() const;
    bool uploadInProgress() const { return m_uploadInProgress; }
    QString uploadStatusText() const { return m_uploadStatusText; }
    // The request that ended last saved the logs to a file; false after an upload.
    bool savedLogsToFile() const { return m_savingToFile; }

    // Announces every preference again, so bound pages read them anew; writes nothing.
    void refresh();

    Q_INVOKABLE void pickTcxFolder();
    // Ignored while a log request runs.
    Q_INVOKABLE void uploadLogs(const QString& description);
    Q_INVOKABLE void uploadLogs() { uploadLogs(QString()); }
    Q_INVOKABLE void saveLogsToFile(const QString& description);
    Q_INVOKABLE void saveLogsToFile() { saveLogsToFile(QString()); }
    Q_INVOKABLE void rerunSetupWizard();

    // The subject and body of the note that tells support about an upload; an empty error
    // text means the upload succeeded.
    static QString supportNoteSubject(const QString& description, bool success);
    static QString supportNoteBody(int uploaded, const QString& description, const QString& error,
                                   const QString& bundlePath);

public slots:
    // Only "Metric" and "Imperial".
    void setUnitSystem(const QString& unit);
    void setCurrentThemeId(const QString& themeId);
    void setCurrentLanguageCode(const QString& code);
    void setStartScreen(const QString& screen);
    void setSaveTcxAlongsideFit(bool enabled);
    // A folder the host has found writable.
    void setTcxFolder(const QString& absolutePath);

signals:
    void unitSystemChanged();
    void currentThemeIdChanged();
    void currentLanguageCodeChanged();
    void startScreenChanged();
    void tcxFolderChanged();
    void saveTcxAlongsideFitChanged();
    void uploadInProgressChanged();
    void uploadStatusTextChanged();
    void pickTcxFolderRequested();
    void languageChangeRequiresRestart();
    // The end of every upload and every save, with the uploader's own result.
    void uploadFinished(bool success, const QString& summary);
    void runSetupWizardRequested();

private:
    void setUploadInProgress(bool inProgress);
    void setUploadStatusText(const QString& text);
    util::LogUploader* startUploader();
    void endRequest(bool success, const QString& summary, const QString& statusText);
    void requestUploadLinks(const QString& host, const QJsonArray& files,
                            const std::function<void(const QStringList&, const QString&)>& reply);
    // Sends support the note of an upload; answered hears whether the service took it.
    void notifySupport(int uploaded, const QString& description, const QString& error, const QString& bundlePath,
                       std::function<void(bool taken)> answered = {});

    BackendServices m_services;
    QString m_catalogueFolder;
    QPointer<util::LogUploader> m_uploader;
    bool m_uploadInProgress = false;
    bool m_savingToFile = false;
    QString m_uploadStatusText;
    // Counts the uploads, so a note's late answer speaks only of its own.
    quint64 m_uploadRun = 0;
};

} // namespace velorin::dadozarev
