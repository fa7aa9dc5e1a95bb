#include "app/enteractivatesfocusedbutton.h"
#include "tests/support/onboardingfakes.h"
#include "tests/support/pagetest.h"

#include <QApplication>

// The sign-in dialog, the terms dialog and the first-run wizard on their backends' fakes, with
// the program's key filter (Enter and Return press the focused button) installed as the
// program installs it.
VELORINOX_PAGE_TEST_MAIN(dadozarev_onboarding, [](velorin::test::PageHarness& harness) {
    qApp->installEventFilter(new velorin::maingui::EnterActivatesFocusedButton(qApp));
    harness.addFake(QStringLiteral("loginDialog"),
                    [](QObject* parent) { return new velorin::test::FakeLoginDialog(parent); });
    harness.addFake(QStringLiteral("tac"), [](QObject* parent) { return new velorin::test::FakeTerms(parent); });
    harness.addFake(QStringLiteral("wizard"), [](QObject* parent) { return new velorin::test::FakeWizard(parent); });
})
