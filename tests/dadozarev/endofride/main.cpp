/*
 * Runs this folder's page tests with fake backends registered under the names ert, srd and msgbox,
 * the names the pages look them up by.
 */
#include "app/enteractivatesfocusedbutton.h"
#include "tests/support/dialogfakes.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>

VELORINOX_PAGE_TEST_MAIN(dadozarev_endofride, [](velorin::test::PageHarness& harness) {
    // As the program's entry does: Return and Enter press the focused button.
    QCoreApplication* application = QCoreApplication::instance();
    // The application is the filter's parent and deletes it, so nothing here has to keep a
    // pointer.
    application->installEventFilter(new velorin::maingui::EnterActivatesFocusedButton(application));
    harness.addFake(QStringLiteral("ert"), [](QObject* parent) { return new velorin::test::FakeEndRunBackend(parent); });
    harness.addFake(QStringLiteral("srd"),
                    [](QObject* parent) { return new velorin::test::FakeSaveRideBackend(parent); });
    harness.addFake(QStringLiteral("msgbox"), [](QObject* parent) { return new velorin::test::FakeMessageBox(parent); });
})
