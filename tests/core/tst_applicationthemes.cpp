/*
 * Checks the table of application themes, the lookup by key, the palettes the entries build, and
 * what applying a theme does to the running application. The table and palette tests only read
 * data, while appliedTheme and switchRepaintsAndRecolours change the palette and style sheet of
 * the one shared application object. Those changes outlive a test, so each of the two applies the
 * theme it needs before it checks anything.
 */
#include "core/applicationthemes.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>

using namespace velorin::ui;

namespace {

// Counts its paints, so a test can see that a theme switch repainted it.
class PaintCounter : public QWidget {
public:
    // Grows for as long as the widget lives and is never reset, so a test notes the value before
    // an action and waits for a larger one.
    int paints = 0;

protected:
    // Draws nothing itself. A child widget's own paint events do not arrive here, so only repaints
    // of this widget are counted.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QColor rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

} // namespace

class ApplicationThemesTest : public QObject {
    Q_OBJECT

private slots:
    void tableRowsInOrder();
    void findTheme_data();
    void findTheme();
    void appliedTheme_data();
    void appliedTheme();
    void paletteSpotChecks_data();
    void paletteSpotChecks();
    void everyPaletteKeepsItsShape();
    void switchRepaintsAndRecolours();
};

void ApplicationThemesTest::tableRowsInOrder()
{
    const QList<ThemeEntry>& table = themeTable();
    // Comparing addresses shows that both calls return the same list, not two equal copies.
    QCOMPARE(&table, &themeTable());
    QByteArrayList keys;
    QList<bool> dark;
    for (const ThemeEntry& entry : table) {
        keys << entry.key;
        dark << entry.isDark;
        // The swatch is the colour the theme highlights with.
        QCOMPARE(entry.swatch, entry.buildPalette().color(QPalette::Active, QPalette::Highlight));
    }
    // The full key list is compared, so adding, removing or moving a theme means updating this
    // list and the dark flags below. A mismatch ends the test here, which keeps the fixed indexes
    // 1, 5 and 8 further down within the table.
    QCOMPARE(keys, (QByteArrayList{"light", "light_forest", "alpine", "sunrise", "dark_slate", "midnight_blue",
                                   "dark_carbon", "adrenaline", "trailblazer"}));
    QCOMPARE(dark, (QList<bool>{false, false, false, false, true, true, true, true, true}));
    QCOMPARE(QString::fromLatin1(table[1].displayName), QStringLiteral("Light Forest"));
    QCOMPARE(QString::fromLatin1(table[5].displayName), QStringLiteral("Midnight Blue"));
    QCOMPARE(table[8].swatch, rgb(128, 255, 128));
    QCOMPARE(defaultThemeKey(), QByteArray("dark_slate"));
}

void ApplicationThemesTest::findTheme_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("found");   // empty: none

    QTest::newRow("empty") << QByteArray() << QByteArray();
    // An alias: the entry returned carries the key "dark_slate", not the "dark" that was asked
    // for.
    QTest::newRow("legacy dark") << QByteArray("dark") << QByteArray("dark_slate");
    QTest::newRow("light") << QByteArray("light") << QByteArray("light");
    // Keys are matched by exact letter case. The lookup itself has no fallback; falling back to
    // the default theme shows up only when a theme is applied.
    QTest::newRow("other letter case") << QByteArray("Light") << QByteArray();
    QTest::newRow("unknown") << QByteArray("solarized") << QByteArray();
    QTest::newRow("last row") << QByteArray("trailblazer") << QByteArray("trailblazer");
}

void ApplicationThemesTest::findTheme()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, found);
    // The full qualification is needed because this class has a slot of the same name, which would
    // hide the free function.
    const std::optional<ThemeEntry> entry = velorin::ui::findTheme(key);
    QCOMPARE(entry.has_value(), !found.isEmpty());
    if (entry)
        QCOMPARE(entry->key, found);
}

void ApplicationThemesTest::appliedTheme_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("link");

    // These are the window and link colours of dark_slate. The rows that use them cover the
    // default theme reached through an empty, an unknown or a wrongly cased key, and the alias
    // "dark".
    const QColor slateWindow = rgb(28, 28, 40);
    const QColor slateLink = rgb(0, 201, 167);
    QTest::newRow("first start, nothing stored") << QByteArray() << slateWindow << slateLink;
    QTest::newRow("legacy dark") << QByteArray("dark") << slateWindow << slateLink;
    QTest::newRow("light") << QByteArray("light") << rgb(245, 245, 247) << rgb(25, 118, 210);
    QTest::newRow("Light is no key") << QByteArray("Light") << slateWindow << slateLink;
    QTest::newRow("unknown") << QByteArray("neon") << slateWindow << slateLink;
}

void ApplicationThemesTest::appliedTheme()
{
    QFETCH(QByteArray, key);
    // The rows share one application, so from the second row on a theme is applied over the one
    // before it, and colours left behind by an earlier row would show up as a mismatch.
    applyApplicationTheme(*qApp, key);
    // What widgets and what the pages (the graphical application's palette) see.
    QTEST(QApplication::palette().color(QPalette::Window), "window");
    QTEST(QGuiApplication::palette().color(QPalette::Link), "link");
    QFETCH(QColor, link);
    // The whole sheet is compared, so a changed rule or even a changed space fails. The link
    // colour is written as #rrggbb: rgb(0, 201, 167) becomes #00c9a7.
    QCOMPARE(qApp->styleSheet(),
             QStringLiteral("QLabel a { color: %1; text-decoration: none; font-weight: bold; }"
                            "QLabel a:hover { text-decoration: underline; }QToolTip { max-width: 400px; }")
                 .arg(link.name()));
    // Without the sheet the application's own style shows through.
    qApp->setStyleSheet(QString());
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
}

void ApplicationThemesTest::paletteSpotChecks_data()
{
    // The expected colours are written out by hand instead of being taken from the theme code, so
    // an accidental edit of a palette is noticed. A deliberate change of one of these colours has
    // to be made here too.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("toolTipBase");
    QTest::addColumn<QColor>("brightText");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("highlightedText");
    QTest::addColumn<QColor>("disabledText");

    QTest::newRow("light") << QByteArray("light") << rgb(245, 245, 247) << rgb(255, 255, 230) << rgb(220, 30, 30)
                           << rgb(25, 118, 210) << rgb(255, 255, 255) << rgb(160, 160, 165);
    QTest::newRow("light_forest") << QByteArray("light_forest") << rgb(245, 247, 244) << rgb(255, 255, 255)
                                  << rgb(200, 60, 60) << rgb(45, 106, 45) << rgb(255, 255, 255) << rgb(122, 154, 122);
    QTest::newRow("alpine") << QByteArray("alpine") << rgb(248, 250, 255) << rgb(255, 255, 255) << rgb(220, 38, 38)
                            << rgb(2, 132, 199) << rgb(12, 35, 55) << rgb(122, 154, 184);
    QTest::newRow("sunrise") << QByteArray("sunrise") << rgb(252, 247, 240) << rgb(255, 232, 213) << rgb(200, 60, 60)
                             << rgb(216, 102, 50) << rgb(255, 255, 255) << rgb(175, 160, 145);
    QTest::newRow("dark_slate") << QByteArray("dark_slate") << rgb(28, 28, 40) << rgb(46, 46, 74) << rgb(204, 68, 136)
                                << rgb(0, 201, 167) << rgb(18, 30, 28) << rgb(102, 102, 170);
    QTest::newRow("midnight_blue") << QByteArray("midnight_blue") << rgb(10, 15, 30) << rgb(22, 32, 64)
                                   << rgb(239, 68, 68) << rgb(59, 130, 246) << rgb(255, 255, 255) << rgb(100, 116, 139);
    QTest::newRow("dark_carbon") << QByteArray("dark_carbon") << rgb(15, 17, 23) << rgb(33, 38, 45) << rgb(248, 81, 73)
                                 << rgb(255, 107, 43) << rgb(32, 16, 0) << rgb(110, 118, 129);
    QTest::newRow("adrenaline") << QByteArray("adrenaline") << rgb(17, 17, 17) << rgb(34, 34, 34) << rgb(255, 200, 80)
                                << rgb(220, 38, 38) << rgb(255, 255, 255) << rgb(115, 115, 115);
    QTest::newRow("trailblazer") << QByteArray("trailblazer") << rgb(53, 53, 53) << rgb(128, 255, 128)
                                 << rgb(255, 0, 0) << rgb(0, 255, 0) << rgb(0, 0, 0) << rgb(128, 128, 128);
}

void ApplicationThemesTest::paletteSpotChecks()
{
    QFETCH(QByteArray, key);
    // The optional is dereferenced without a check, so each key in the rows must exist in the
    // table.
    const QPalette palette = velorin::ui::findTheme(key)->buildPalette();
    // Both groups must match, so a window keeps its colours when it loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QTEST(palette.color(group, QPalette::Window), "window");
        QTEST(palette.color(group, QPalette::ToolTipBase), "toolTipBase");
        QTEST(palette.color(group, QPalette::BrightText), "brightText");
        QTEST(palette.color(group, QPalette::Link), "link");
        QTEST(palette.color(group, QPalette::HighlightedText), "highlightedText");
    }
    // One expected colour serves both roles: a theme must grey out plain text and button text
    // alike.
    QTEST(palette.color(QPalette::Disabled, QPalette::Text), "disabledText");
    QTEST(palette.color(QPalette::Disabled, QPalette::ButtonText), "disabledText");
    // Disabled links look like the enabled ones; only the two text roles change.
    QTEST(palette.color(QPalette::Disabled, QPalette::Link), "link");
}

void ApplicationThemesTest::everyPaletteKeepsItsShape()
{
    // Walks the table itself, so a newly added theme is covered here without a new row. The
    // entry's key serves as the failure message to name the theme at fault.
    for (const ThemeEntry& entry : themeTable()) {
        const QPalette palette = entry.buildPalette();
        // Compares the two groups with each other, not with fixed colours: whatever a theme
        // chooses, disabled text must be distinguishable from enabled text.
        QVERIFY2(palette.color(QPalette::Disabled, QPalette::Text) != palette.color(QPalette::Active, QPalette::Text),
                 entry.key);
        QVERIFY2(palette.color(QPalette::Disabled, QPalette::ButtonText)
                     != palette.color(QPalette::Active, QPalette::ButtonText),
                 entry.key);
        // Reading a colour also works for a role that was never set, so the last check asks
        // whether the theme set it. The first two require the colour to be fully opaque and the
        // brush to be a plain fill.
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Text, QPalette::Link, QPalette::Highlight}) {
            QCOMPARE(palette.color(QPalette::Active, role).alpha(), 255);
            QCOMPARE(palette.brush(QPalette::Active, role).style(), Qt::SolidPattern);
            QVERIFY(palette.isBrushSet(QPalette::Active, role));
        }
        // The roles the themes leave alone stay the application's.
        for (const QPalette::ColorRole role : {QPalette::Mid, QPalette::Shadow, QPalette::PlaceholderText})
            QVERIFY2(!palette.isBrushSet(QPalette::Active, role), entry.key);
    }
}

void ApplicationThemesTest::switchRepaintsAndRecolours()
{
    // Sets a known starting theme, since an earlier test may have left another one applied.
    applyApplicationTheme(*qApp, "light");
    PaintCounter window;
    window.resize(200, 100);
    // The window is the parent and deletes the label, so the label must not be deleted separately
    // or used after the window is gone.
    auto* label = new QLabel(QStringLiteral("<a href=\"https://example.org\">link</a>"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->palette().color(QPalette::Link), rgb(25, 118, 210));
    // Paint events arrive through the event loop, so this check keeps processing events until the
    // first paint or a timeout.
    QTRY_VERIFY(window.paints > 0);

    // Taken after the first paint, so the last check needs at least one more paint than showing
    // the window had produced by then.
    const int paintsBefore = window.paints;
    applyApplicationTheme(*qApp, "adrenaline");
    // Read directly after the switch, without waiting: the new palette must already have reached
    // widgets that existed before it, the child label included.
    QCOMPARE(label->palette().color(QPalette::Link), rgb(220, 38, 38));
    QCOMPARE(window.palette().color(QPalette::Window), rgb(17, 17, 17));
    // rgb(220, 38, 38) in hexadecimal is dc2626, the same link colour the label's palette was just
    // checked for.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("QLabel a { color: #dc2626;")));
    QTRY_VERIFY(window.paints > paintsBefore);
}

// Creates a full QApplication, which widgets, styles and style sheets need; a core application
// object would not be enough here.
QTEST_MAIN(ApplicationThemesTest)
#include "tst_applicationthemes.moc"
