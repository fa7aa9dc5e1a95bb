#include "app/translations.h"
#include "tests/support/heldpictures.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>

VELORINOX_PAGE_TEST_MAIN(dadozarev_ridestart_pages, [](velorin::test::PageHarness& harness) {
    // The English catalogue: the texts with a count take their singular and plural from it.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    // The hero's pictures, held loading until a test answers them.
    auto* shelf = new velorin::test::PictureShelf(QCoreApplication::instance());
    harness.addValue(QStringLiteral("pictureShelf"), QVariant::fromValue<QObject*>(shelf));
    harness.addEngineSetup([shelf](QQmlEngine& engine) { shelf->install(engine); });
})
