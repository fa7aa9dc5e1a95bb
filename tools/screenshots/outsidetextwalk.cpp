/*
 * Walks a tree of Qt Quick items and reports each text item whose text carries the probe, with the
 * QML documents behind it and whether the probe can be read there as written. probeFor() makes the
 * markup, shownOutsideTexts() finds it again, shownText() works out what the item makes of it, and
 * documentsOf() names the documents. The verdict rests on one contrast: text taken as text keeps
 * the probe's characters, while text read as markup loses its tags. The probe passed to the walk
 * therefore has to be the very string the texts were marked with. The closing table is keyed by
 * the same document names.
 */
#include "tools/screenshots/outsidetextwalk.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QUrl>

namespace outsidetextwalk {

namespace {

// The text items' formats, as Text and TextEdit number them.
enum Format { Plain = 0, Rich = 1, Auto = 2, Markdown = 3, Styled = 4 };

// Both outer slashes belong to the match, so only whole folder names count and the rest of the URL
// starts without a slash. It has to stay an array: documentName() takes its length with sizeof,
// which on a pointer would give the pointer's size.
constexpr char moduleFolder[] = "/qt/qml/velorinox/dadozarev/";

// Shortens a document's URL to its path inside the module's folder. A file in a subfolder keeps
// that subfolder in its name, and a URL from elsewhere is returned whole, so it stays recognisable
// but matches no bare file name.
QString documentName(const QQmlContext* context)
{
    const QString url = context->baseUrl().toString();
    const qsizetype module = url.indexOf(QLatin1String(moduleFolder));
    // sizeof counts the closing null character, hence the - 1. With "qrc:" in front, the folder is
    // found at 4 and sizeof gives 29, so mid() starts at 4 + 29 - 1 = 32, the first character of
    // the file name.
    return module >= 0 ? url.mid(module + qsizetype(sizeof(moduleFolder)) - 1) : url;
}

// The documents that show the item's text: the one it was written in (for an item a control
// makes itself, the label of a button, the control's), and the one that made that document's
// object and handed it the text (the page of a row of the control kit).
QStringList documentsOf(const QQuickItem* item)
{
    // An item without a QML context was not made by a QML document, so the search climbs the
    // visual parents to the nearest one that was. The null test comes first because the climb can
    // run past the topmost item.
    while (item && !qmlContext(item))
        item = item->parentItem();
    // No ancestor has a context either: the empty list says that no document could be named, and
    // callers can't count on a first entry.
    if (!item)
        return {};
    const QQmlContext* context = qmlContext(item);
    QStringList documents { documentName(context) };
    // The parent context is the one the document's object was created in. It is left out when it
    // has no URL, and when it names the same document again, as the context of a delegate written
    // inline does. The climb takes this one step only, so the list holds one name or two, the
    // inner document first.
    if (const QQmlContext* maker = context->parentContext();
        maker && !maker->baseUrl().isEmpty() && documentName(maker) != documents.first())
        documents.append(documentName(maker));
    return documents;
}

// Gives the characters left once the text has been read as markup. For the probe these are "b&"
// and a placeholder character for the picture: the bold tags are gone, the entity is decoded and
// the picture's address is no longer in the text.
QString laidOut(const QString& text, int format)
{
    QTextDocument document;
    // Markdown is the only format told apart here; any other value is read as HTML. Callers must
    // therefore sort out plain text first, or a text such as "a <b> c" would lose characters that
    // the page does show.
    if (format == Markdown)
        document.setMarkdown(text);
    else
        document.setHtml(text);
    return document.toPlainText();
}

// What a text item shows of its text.
QString shownText(const QQuickItem* item, const QString& text)
{
    // TextInput has no text format and never reads markup, so its text is what it shows. This has
    // to come before the format is read: the missing property would turn into 0, which only
    // happens to mean Plain.
    if (item->inherits("QQuickTextInput"))
        return text;
    // The property arrives as an enum value of the item's class; toInt() makes it comparable with
    // Format, whose numbers must therefore stay equal to Qt's.
    const int format = item->property("textFormat").toInt();
    if (item->inherits("QQuickTextEdit")) {
        // A plain TextEdit is answered from its text, without going through its document.
        if (format == Plain)
            return text;
        // TextEdit offers its document as an object property. Should the property be missing or
        // hold another type, the cast gives null and the next line falls back on laying the text
        // out afresh.
        const auto* document = qobject_cast<QQuickTextDocument*>(item->property("textDocument").value<QObject*>());
        // The item's own document is preferred because it holds what TextEdit has already made of
        // the text, including its decision in the Auto format. For a text without tags that is the
        // text itself; for one with tags it is the text without them.
        return document && document->textDocument() ? document->textDocument()->toPlainText() : laidOut(text, format);
    }
    // Text reads markup where its format says so, or where the default one finds a tag.
    if (format == Plain || (format == Auto && !Qt::mightBeRichText(text)))
        return text;
    // An Auto text that gets here has been found to hold a tag, so it is treated as Styled. Rich
    // and Styled share the HTML branch of laidOut(), and Markdown passes through with its own
    // number.
    return laidOut(text, format == Auto ? Styled : format);
}

// inherits() follows the whole chain of base classes by name, so types built on these three count
// as well: a Label of Qt Quick Controls is a Text, a TextField a TextInput and a TextArea a
// TextEdit. The names are Qt's internal class names, and a misspelt one would simply never match.
bool isTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

} // namespace

// Builds the probe for a port on the local machine, the port the picture is asked from if an item
// does fetch it. The same port gives the same string, so a probe can be made again for the
// comparison.
QString probeFor(quint16 probeHostPort)
{
    // Each piece changes when read as markup: the bold tags vanish, the entity shrinks to a single
    // "&" and the picture turns into a placeholder. The file name at the end must agree with the
    // mark that shownOutsideTexts() searches for, otherwise marked texts would go unnoticed and
    // the result would be empty.
    return QStringLiteral("<b>b</b>&amp;<img src=\"http://127.0.0.1:%1/x.png\">").arg(probeHostPort);
}

// The root must not be null; it is examined itself along with everything below it. Only visual
// children are followed, so an item whose visual parent lies outside this tree is not reached. The
// result is a snapshot of the texts at the time of the call, and an empty list means that no text
// item held the mark, not that the probe was shown well.
QList<ShownText> shownOutsideTexts(QQuickItem* root, const QString& probe)
{
    // Every form the probe can take in a text holds its picture's file name.
    const QString mark = QStringLiteral("x.png");
    QList<ShownText> found;
    // A stack in place of recursion, so a deep tree costs list entries and not call depth. Since
    // takeLast() takes the newest entry, siblings come out last first: a root with children A and
    // B is visited as root, B, what is below B, then A. The order of the result is thus not the
    // order on the page.
    QList<QQuickItem*> pending { root };
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        // The children are queued before any test of the item itself. Behind the tests, the walk
        // would stop at the first rectangle or layout and miss the texts inside it.
        pending.append(item->childItems());
        // Hidden ones too: they show their text in another state of the page.
        if (!isTextItem(item))
            continue;
        const QString text = item->property("text").toString();
        // The mark is searched for and not the whole probe, because escaped, rewritten or
        // shortened forms count too: "&lt;img" in place of "<img" breaks the probe but leaves the
        // file name. Ignoring case also finds a text that was turned into capitals.
        if (!text.contains(mark, Qt::CaseInsensitive))
            continue;
        const QString shown = shownText(item, text);
        // The last value is the verdict, and it asks for the whole probe in what is shown. A plain
        // Text passes, and so does a rich one whose text was escaped once, since laying it out
        // gives the probe back. Text read as markup leaves only "b&" and a placeholder and fails,
        // as does text escaped twice or cut off within the probe. The object name is empty where
        // the item has none.
        found.append(
            { documentsOf(item), item->objectName(), text, shown, shown.contains(probe, Qt::CaseInsensitive) });
    }
    return found;
}

// Maps a document to the reason why it needs no outside text of its own in the walk. The keys have
// the form documentName() gives to a file directly in the module's folder, such as "CalmCard.qml",
// so a name from documentsOf() can be looked up as it is. The lookup minds capitals, so a renamed
// document needs its key renamed as well. The reasons are words for a reader; nothing here derives
// them from the documents, so they have to be kept true by hand when a document starts to show
// other text.
const QMap<QString, QString>& documentsWithoutOutsideText()
{
    // Built at the first call and kept until the program ends, which is what allows a reference to
    // be returned. QMap sorts by key, so the order of the entries below has no effect on a lookup
    // or on iteration. A key entered twice raises no error: one entry remains, with the later
    // reason.
    static const QMap<QString, QString> documents {
        { QStringLiteral("AbstractDialItem.qml"), QStringLiteral("the dials' base: no text") },
        { QStringLiteral("BalanceDialItem.qml"), QStringLiteral("figures and the dial's own labels") },
        { QStringLiteral("CalmCard.qml"), QStringLiteral("a card's frame: what its users put into it") },
        { QStringLiteral("CalmChevron.qml"), QStringLiteral("a drawn chevron") },
        { QStringLiteral("CalmScrollBar.qml"), QStringLiteral("a scroll bar: no text") },
        { QStringLiteral("CalmMenu.qml"), QStringLiteral("a menu's panel: the items its users give it") },
        { QStringLiteral("CalmSpinBox.qml"), QStringLiteral("numbers, and its own notice") },
        { QStringLiteral("CalmTextField.qml"),
            QStringLiteral(
                "what the rider types, or the page hands it, shown as a text field shows any text: as typed") },
        { QStringLiteral("CalmToolTips.qml"),
            QStringLiteral("restyles the window's tooltip: its text is plain, shown over whatever is hovered") },
        { QStringLiteral("CaptionStat.qml"),
            QStringLiteral("a caption and a figure: the pages' own words and numbers") },
        { QStringLiteral("CatalogCalmCombo.qml"), QStringLiteral("a drop-down of the filter bar's choices") },
        { QStringLiteral("CatalogCalmField.qml"),
            QStringLiteral("a text field: what the rider types, shown as typed") },
        { QStringLiteral("CatalogFilterBar.qml"),
            QStringLiteral("the range filters in its own words: its search field is its choices'") },
        { QStringLiteral("CatalogFilterChoices.qml"),
            QStringLiteral("the filter bar's own words and choices; its only outside text is what the rider types into "
                           "its search field, a text field") },
        { QStringLiteral("CatalogMap.qml"),
            QStringLiteral("a ride's name only in a pin's tooltip, which CalmToolTips shows as text") },
        { QStringLiteral("CatalogPage.qml"),
            QStringLiteral("its own titles and hints: the rides' names are its card list's and details pane's") },
        { QStringLiteral("ChallengeHeaderTab.qml"),
            QStringLiteral("a tab of the challenge view's own words and a count") },
        { QStringLiteral("ChallengeLook.qml"), QStringLiteral("colours and sizes: no text") },
        { QStringLiteral("EdgeFade.qml"), QStringLiteral("a fading edge: no text") },
        { QStringLiteral("PageLook.qml"), QStringLiteral("colours and sizes: no text") },
        { QStringLiteral("ChallengePager.qml"), QStringLiteral("page numbers and the challenge view's own words") },
        { QStringLiteral("ChallengePagerButton.qml"), QStringLiteral("a page number") },
        { QStringLiteral("ChallengeSortHeader.qml"),
            QStringLiteral("a column's heading in the challenge view's own words") },
        { QStringLiteral("ChallengeStatusPill.qml"),
            QStringLiteral("a challenge's status in the program's own words") },
        { QStringLiteral("ChallengeTableCard.qml"),
            QStringLiteral("a table's frame and title in the challenge view's own words") },
        { QStringLiteral("ChallengeTableHeaderLabel.qml"),
            QStringLiteral("a column's heading in the challenge view's own words") },
        { QStringLiteral("CheckChip.qml"), QStringLiteral("a chip labelled in its users' own words") },
        { QStringLiteral("CompassRose.qml"), QStringLiteral("a drawn compass") },
        { QStringLiteral("CopyableAddress.qml"),
            QStringLiteral("an address its user hands it, in a read-only text field, as written, and its own button") },
        { QStringLiteral("CountTab.qml"), QStringLiteral("a tab of the training page's own words and a count") },
        { QStringLiteral("DarkMenuItem.qml"), QStringLiteral("menus of the program's own words") },
        { QStringLiteral("DialItem.qml"), QStringLiteral("figures and the dial's own labels") },
        { QStringLiteral("DialPaint.qml"), QStringLiteral("a drawn dial face") },
        { QStringLiteral("DialValueFit.qml"), QStringLiteral("fits a dial's figure: no text of its own") },
        { QStringLiteral("DialogCard.qml"), QStringLiteral("the dialogs' frame: the dialogs' own texts") },
        { QStringLiteral("DownloadTestDialog.qml"),
            QStringLiteral("regions, speeds and results in the program's own words") },
        { QStringLiteral("EndRunFooter.qml"),
            QStringLiteral("the rating, the favourite and the window's buttons in its own words") },
        { QStringLiteral("EndRunStat.qml"),
            QStringLiteral("a figure and its caption: the end-of-ride window's own words and numbers") },
        { QStringLiteral("FirstRunWizard.qml"),
            QStringLiteral(
                "its outside text (the sensor configurations' names) arrives escaped in its backend's HTML") },
        { QStringLiteral("GeoMarker.qml"), QStringLiteral("a drawn marker") },
        { QStringLiteral("HomeCard.qml"), QStringLiteral("the home page's own titles and actions") },
        { QStringLiteral("HomeDifficultyPill.qml"), QStringLiteral("a difficulty's fixed word") },
        { QStringLiteral("HomeFlag.qml"), QStringLiteral("a country's flag: a picture") },
        { QStringLiteral("HomeImage.qml"), QStringLiteral("a picture") },
        { QStringLiteral("HomeProgress.qml"),
            QStringLiteral("the rider's level, Rings and progress in figures and the home page's own words") },
        { QStringLiteral("HomeSectionHeader.qml"),
            QStringLiteral("a section's title and link in the home page's own words") },
        { QStringLiteral("HoverDelay.qml"), QStringLiteral("a timer: no text") },
        { QStringLiteral("InfoLabel.qml"), QStringLiteral("the kit's notice label: no page hands it outside text") },
        { QStringLiteral("LiveMap.qml"), QStringLiteral("a map with pins: no text") },
        { QStringLiteral("LoginDialog.qml"),
            QStringLiteral("the program's own words and the sign-in's status in them") },
        { QStringLiteral("MainButton.qml"), QStringLiteral("the screens' own action captions") },
        { QStringLiteral("MeasureDialItem.qml"), QStringLiteral("figures and the dial's own labels") },
        { QStringLiteral("MessageItem.qml"),
            QStringLiteral(
                "its messages come whole from the ride's message builder, which escapes the names in them") },
        { QStringLiteral("NavRail.qml"),
            QStringLiteral("the rider's name only in the avatar's tooltip, which CalmToolTips shows as text") },
        { QStringLiteral("NavRailIcon.qml"), QStringLiteral("the rail's glyphs") },
        { QStringLiteral("PageEscapeShortcut.qml"), QStringLiteral("a key shortcut: no text") },
        { QStringLiteral("PageTab.qml"), QStringLiteral("the pages' own tab titles") },
        { QStringLiteral("PlanLoadCard.qml"),
            QStringLiteral("the plan's weekly load in figures and the plan view's own words") },
        { QStringLiteral("PrefCheckBox.qml"), QStringLiteral("the pages' own labels") },
        { QStringLiteral("PrefRadioButton.qml"), QStringLiteral("the pages' own labels") },
        { QStringLiteral("PrefSlider.qml"), QStringLiteral("a slider: no text") },
        { QStringLiteral("ProfilePaint.qml"), QStringLiteral("a drawn profile") },
        { QStringLiteral("ProfileRow.qml"), QStringLiteral("the ride's profile, drawn, with distances and heights") },
        { QStringLiteral("ProgressStrip.qml"), QStringLiteral("a drawn strip") },
        { QStringLiteral("RadioCard.qml"), QStringLiteral("a choice labelled in its users' own words") },
        { QStringLiteral("Ranking.qml"),
            QStringLiteral("riders' short names, made of the letters and digits of their names only") },
        { QStringLiteral("RideCentreMessage.qml"),
            QStringLiteral(
                "the ride's messages, built whole by the program's message builder, which escapes the names in them") },
        { QStringLiteral("RideContextMenu.qml"), QStringLiteral("a menu of the program's own words") },
        { QStringLiteral("RideDialBar.qml"), QStringLiteral("the dials: figures") },
        { QStringLiteral("RideFlagButton.qml"), QStringLiteral("a flag and a figure") },
        { QStringLiteral("RideGuiMain.qml"),
            QStringLiteral("lays out the ride screen: its outside texts are those of its video and its sections") },
        { QStringLiteral("RideHelpMessage.qml"), QStringLiteral("the keys' fixed help") },
        { QStringLiteral("RideKeyHandler.qml"), QStringLiteral("keys: no text") },
        { QStringLiteral("RideLayoutDump.qml"), QStringLiteral("a layout log: no text shown") },
        { QStringLiteral("RideQueueBadge.qml"),
            QStringLiteral("the queue's place in the program's own words, as plain text") },
        { QStringLiteral("RideSegmentEndCard.qml"),
            QStringLiteral("the queue's next ride in plain text; the ride screen's scenes ride no queue to its end") },
        { QStringLiteral("RideStartHeroAndCompetitors.qml"),
            QStringLiteral("the ride's picture over the competitors' tables, which show the riders' names") },
        { QStringLiteral("RideStartTabRow.qml"), QStringLiteral("holds tab titles: no text of its own") },
        { QStringLiteral("RideTouchButton.qml"), QStringLiteral("a drawn button") },
        { QStringLiteral("RidersAndProfileItem.qml"), QStringLiteral("distances and heights") },
        { QStringLiteral("RoleTag.qml"), QStringLiteral("a session's role in the training pages' own words") },
        { QStringLiteral("RoundedRect.qml"), QStringLiteral("a drawn shape") },
        { QStringLiteral("SaveRideDialog.qml"), QStringLiteral("the save's steps in the program's own words") },
        { QStringLiteral("SensorIcon.qml"), QStringLiteral("a drawn glyph") },
        { QStringLiteral("SettingsAboutPane.qml"),
            QStringLiteral("the program, its version and its components, in the program's own words") },
        { QStringLiteral("SettingsButton.qml"), QStringLiteral("the pages' own captions") },
        { QStringLiteral("SettingsGroupBox.qml"), QStringLiteral("the panes' own group titles") },
        { QStringLiteral("SettingsIntegrationsPane.qml"),
            QStringLiteral("services' states from its backend's HTML, in which the backend escapes a service's words; "
                           "the key field is a text field") },
        { QStringLiteral("SettingsPaneFrame.qml"), QStringLiteral("the panes' frame: the panes' own texts") },
        { QStringLiteral("SettingsRideExperiencePane.qml"), QStringLiteral("the program's own words") },
        { QStringLiteral("SettingsRiderProfilePane.qml"), QStringLiteral("the program's own words and numbers") },
        { QStringLiteral("SettingsSegmented.qml"), QStringLiteral("the pages' own choices") },
        { QStringLiteral("SettingsSwitch.qml"), QStringLiteral("the pages' own labels") },
        { QStringLiteral("SettingsTrainerPane.qml"), QStringLiteral("the program's own words and numbers") },
        { QStringLiteral("ShellGeometryDiagnostics.qml"), QStringLiteral("a geometry log: no text shown") },
        { QStringLiteral("ShellNotice.qml"),
            QStringLiteral("what became of the ride, in the save window's own words, shown as plain text") },
        { QStringLiteral("ShellPageSlot.qml"), QStringLiteral("holds a page: no text of its own") },
        { QStringLiteral("SoftButton.qml"), QStringLiteral("a button labelled in its users' own words") },
        { QStringLiteral("SoftTileButton.qml"), QStringLiteral("the pages' own captions") },
        { QStringLiteral("SplashScreen.qml"), QStringLiteral("the program's name, version and start-up steps") },
        { QStringLiteral("Stat.qml"), QStringLiteral("a figure and its caption: its users' own words and numbers") },
        { QStringLiteral("TermsAndConditionsDialog.qml"),
            QStringLiteral("the program's own terms, from its resources") },
        { QStringLiteral("ThemeMenuItem.qml"), QStringLiteral("the program's theme names") },
        { QStringLiteral("TimeDialItem.qml"), QStringLiteral("figures and the dial's own labels") },
        { QStringLiteral("TintedNote.qml"),
            QStringLiteral("the dialogs' own notes (a sign-in's status, the radio notice), shown as plain text") },
        { QStringLiteral("TrainingDayPicker.qml"), QStringLiteral("the days of the week") },
        { QStringLiteral("TrainingHeader.qml"),
            QStringLiteral("the training page's title, tabs and notices in its own words") },
        { QStringLiteral("TrainingSessionGraph.qml"), QStringLiteral("a drawn graph") },
        { QStringLiteral("TrainingStatusBadge.qml"),
            QStringLiteral("a session's status in the training page's own words") },
        { QStringLiteral("UnopenedLinkNotice.qml"),
            QStringLiteral("its own words and the address of a link a page handed on, in a read-only text field, as "
                           "written") },
        { QStringLiteral("VideoDetailsDownloadCard.qml"),
            QStringLiteral("the download's state and progress in the program's own words") },
        { QStringLiteral("VideoDetailsProfileCard.qml"),
            QStringLiteral("the ride's profile, drawn, with distances and heights") },
        { QStringLiteral("VlNxConstants.qml"), QStringLiteral("constants: no text") },
        { QStringLiteral("WattBikeIndicatorItem.qml"), QStringLiteral("a figure") },
        { QStringLiteral("WeightField.qml"), QStringLiteral("a weight and its unit") },
        { QStringLiteral("WizardHelpText.qml"), QStringLiteral("the wizard's own help texts") },
        { QStringLiteral("WizardPage.qml"), QStringLiteral("holds a page of the wizard: no text of its own") },
        { QStringLiteral("WizardProfilePage.qml"), QStringLiteral("the program's own words and numbers") },
        { QStringLiteral("WizardRideScreenPage.qml"), QStringLiteral("the program's own words") },
        { QStringLiteral("WorkoutChooserDialog.qml"),
            QStringLiteral("its own titles and an explanation its backend writes with the folder's name escaped: the "
                           "workouts are its workouts pane's") },
        { QStringLiteral("WorkoutMessageItem.qml"),
            QStringLiteral(
                "a workout's own messages, styled text kept to its styling tags, so a picture is never fetched") },
        { QStringLiteral("WorkoutOverviewDialItem.qml"), QStringLiteral("figures and the dial's own labels") },
        { QStringLiteral("WorkoutPowerGraph.qml"), QStringLiteral("a drawn graph with the FTP in watts") },
        { QStringLiteral("WorkoutStrip.qml"), QStringLiteral("the workout's steps, drawn, with times and watts") },
        { QStringLiteral("WorkoutTargetsDialItem.qml"), QStringLiteral("figures and the dial's own labels") },
        { QStringLiteral("WorkoutsFilterRow.qml"),
            QStringLiteral("the workouts pane's filters in its own words, and what the rider types into its search "
                           "field, a text field") },
        { QStringLiteral("WorkoutsHeadingRow.qml"),
            QStringLiteral("the columns' headings in the workouts pane's own words") },
        { QStringLiteral("WorkoutsMenuChip.qml"), QStringLiteral("a filter's choices as plain text") },
        { QStringLiteral("WorkoutsPager.qml"), QStringLiteral("page numbers") },
    };
    // Callers share this one constant map; a copy is needed only by one that wants to change it.
    return documents;
}

} // namespace outsidetextwalk
