#pragma once

#include "core/clock.h"
#include "core/velorinsettings.h"
#include "services/userprofile.h"

#include <QObject>
#include <QString>

#include <chrono>

class QWidget;

namespace velorin::dadozarev {
class TermsAndConditionsDialogBackend;
}
namespace velorin::importer {
class WebRideImporter;
}
namespace velorin::services {
class VelorinAccountHandler;
}
namespace velorin::util {
class RideManager;
}

namespace velorin::maingui {

// What the start-up uses of the program's services; the application state hands it out.
// None is owned; all outlive the sequence.
struct StartupServices {
    services::VelorinAccountHandler* accountHandler = nullptr;
    importer::WebRideImporter* webRideImporter = nullptr;
    util::RideManager* rideManager = nullptr;
};

// Takes the program from the splash screen to the moment the main window may open: the
// terms and conditions, the sign-in, the account check and the ride catalogue, each
// announced on the splash screen. It ends in startupReady or in startupAborted, once.
// The terms and the sign-in windows block their step in a local event loop while the
// program's own loop keeps serving the network and the account handler.
class StartupSequence : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds readyDelay{300};
    static constexpr std::chrono::milliseconds abortDelay{1000};
    static constexpr char translationContext[] = "StartupSequence";
    static constexpr char termsDocumentUrl[] = "qrc:/qt/qml/velorinox/dadozarev/TermsAndConditionsDialog.qml";
    static constexpr char loginDocumentUrl[] = "qrc:/qt/qml/velorinox/dadozarev/LoginDialog.qml";

    // The parent also parents the sequence's own message boxes. Nothing runs before start.
    StartupSequence(StartupServices services, QObject* parent = nullptr,
                    const util::time::Clock& clock = util::time::currentClock());
    ~StartupSequence() override;

signals:
    void messageChanged(const QString& message);
    void startupReady();
    void startupAborted();

public slots:
    void start();
    void applyTermsAndConditions();
    void checkUserProfile();
    void checkUserProfileIsEnabled();
    void importRides();
    void onAccountDisabled(const velorin::services::SavedUserProfile& savedUserProfile);
    void onBadIpAddress(const velorin::services::SavedUserProfile& savedUserProfile);
    void onAccountUnknown(const velorin::services::SavedUserProfile& savedUserProfile);
    void onAuthenticationError();

private:
    void abortStartup();
    void finishStartup();
    // The next step runs from the event loop and dies with the sequence.
    void handOver(void (StartupSequence::*step)());
    // Tells the rider why the stored account cannot be used, forgets it and goes on with next.
    void dropAccount(const QString& title, const QString& message, void (StartupSequence::*next)());
    // A connection error box: OK goes back to retry, Cancel starts offline.
    void retryOrGoOffline(const QString& message, void (StartupSequence::*retry)());
    void confirmDisagree(dadozarev::TermsAndConditionsDialogBackend& backend);
    void onUserLoginFinished(int status, const services::SavedUserProfile& savedUserProfile);
    void onCatalogueImported();
    void onCatalogueFailed();
    QWidget* boxParent() const;

    StartupServices m_services;
    const util::time::Clock& m_clock;
    VelorinSettings m_settings;
    bool m_accountCheckPending = false;
    bool m_catalogueHandlersAttached = false;
    // Set once the end is announced: nothing after it may announce another.
    bool m_ended = false;
};

} // namespace velorin::maingui
