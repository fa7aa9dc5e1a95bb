#include "app/enteractivatesfocusedbutton.h"
#include "app/fontregistration.h"
#include "app/frameworksetup.h"
#include "app/logfile.h"
#include "app/plaintooltipwrapper.h"
#include "app/programentry.h"
#include "app/runend.h"
#include "app/singleinstance.h"
#include "app/startdiagnostics.h"
#include "app/startlines.h"
#include "app/translations.h"
#include "app/uiregistrations.h"
#include "core/applicationthemes.h"
#include "core/appidentity.h"
#include "core/buildversion.h"
#include "core/velorinsettings.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[])
{
    using namespace velorin::maingui;
    using velorin::ui::applyApplicationTheme;
    namespace config = velorin::config;

    // Before the application object: environment, scaling, shared contexts, controls style.
    prepareFramework();
    registerQuantitiesQmlType();
    registerUiSingletons();
    registerRideViewTypes();
    auto application = std::make_unique<QApplication>(argc, argv);

    // A second instance leaves before it touches the first one's log or settings.
    std::unique_ptr<SingleInstanceGuard> instance = claimSingleInstance();
    if (!instance) {
        QCoreApplication::exit(0);
        application.reset();
        return 0;
    }

    setUpLogging();
    config::nameApplication();
    {
        VelorinSettings settings;
        speakStartLanguage(*application, settings);
        applyApplicationTheme(*application, settings.theme());
    }

    // The filter installed last sees each event first.
    application->installEventFilter(new PlainTooltipWrapper(application.get()));
    application->installEventFilter(new EnterActivatesFocusedButton(application.get()));

    // The fonts load beside the start's diagnostics and the application state; the splash,
    // made after the state, draws with them.
    FontRegistration fonts;
    QCoreApplication::setApplicationVersion(BuildVersion::current().toString());
    logStartLines();
    logDisplayDiagnostics();
    logCpuGpuDiagnostics();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/velorin-logo.png")));

    // The run's own result is no failure of the program: every returning path exits with 0.
    doRun(*application, [&fonts](bool staging) {
        std::unique_ptr<velorin::appstate::ApplicationState> state = makeApplicationState(staging);
        fonts.finish();
        return state;
    });

    finishRun();
    instance.reset();
    application.reset();
    return 0;
}
