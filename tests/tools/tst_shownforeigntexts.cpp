// The walk's judgement of what reads as foreign to a rider of the language, on a catalogue and
// a list made here.

#include "tools/screenshots/shownforeigntexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Two kinds of entry matter here: those whose translation differs from the English source, which
// make the source foreign, and those written alike in both, such as "Workout" and "%1 bpm", which
// do not. The others cover plural forms, placeholders and escaped markup. The raw string ends at
// the first closing bracket followed by a quote, so no entry may contain that pair.
constexpr char catalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <name>Page</name>
    <message>
        <source>Save ride</source>
        <translation>Fahrt speichern</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Workout</translation>
    </message>
    <message>
        <source>FREE RIDE</source>
        <translation>FREE RIDE</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <translation>%1 bpm</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>max. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n Fahrt</numerusform>
            <numerusform>%n Fahrten</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;Ready&lt;/b&gt; to ride</source>
        <translation>&lt;b&gt;Bereit&lt;/b&gt; zum Fahren</translation>
    </message>
</context>
</TS>
)";

} // namespace

// Each test writes its own list of let-through texts beside the shared catalogue and builds a
// ShownForeignTexts from both. isForeign() judges one text by itself; look() collects over several
// calls what unlisted(), listed() and unseen() then give back.
class ShownForeignTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void foreignToTheLanguage_data();
    void foreignToTheLanguage();
    void eachForeignTextNamedWithItsReason();
    void anEntryLetsOnlyItsOwnPartThrough_data();
    void anEntryLetsOnlyItsOwnPartThrough();
    void aListLineWithoutItsReason();

private:
    // Returns the full path of the written file, or an empty string when it can't be opened.
    QString write(const QString& name, const QByteArray& content);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void ShownForeignTextsTest::init()
{
    // QTest calls init() before every data row too, so each row starts in a new folder with no
    // list left from the row before. Replacing the pointer removes the old folder.
    m_folder = std::make_unique<QTemporaryDir>();
    write(QStringLiteral("velorinox_de.ts"), catalogue);
}

QString ShownForeignTextsTest::write(const QString& name, const QByteArray& content)
{
    QFile file(m_folder->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The file object is destroyed on return, which flushes and closes it, so the caller can hand
    // the path straight to a reader.
    file.write(content);
    return file.fileName();
}

void ShownForeignTextsTest::foreignToTheLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("foreign");
    QTest::newRow("the language's words") << "Fahrt speichern" << false;
    QTest::newRow("a translated text's English source") << "Save ride" << true;
    // Case plays no part in the match: this is still the source "Save ride".
    QTest::newRow("in capitals") << "SAVE RIDE" << true;
    QTest::newRow("a word the language writes alike") << "Workout" << false;
    QTest::newRow("a line the language writes alike") << "Free ride" << false;
    // The figure stands where the catalogue has its placeholder: 128 for the %1 of "%1 bpm".
    QTest::newRow("a figure in a line written alike") << "128 bpm" << false;
    // No single entry holds this line. "max. %1" covers its start and "%1 bpm" its end, with the
    // figure shared between them.
    QTest::newRow("a unit written alike beside the language's words") << "max. 128 bpm" << false;
    // "Start" and "FREE RIDE" are each written alike in both languages, but the catalogue has no
    // such line made of the two, so together they read as English.
    QTest::newRow("English words of lines written alike") << "Start free ride" << true;
    QTest::newRow("a counted text with its figure") << "1240 Fahrten" << false;
    QTest::newRow("a figure alone") << "12,5" << false;
    // The catalogue's translation has bold tags around its first word and the shown text has none,
    // so markup must not count in the match.
    QTest::newRow("a rich text's words") << "Bereit zum Fahren" << false;
    QTest::newRow("a name from elsewhere") << "Mont Ventoux from Bédoin" << true;
    // The word is missing from the catalogue and comes from the extra texts given to the
    // constructor, there wrapped in a paragraph tag.
    QTest::newRow("the program's own word beside the catalogue") << "Frankreich" << false;
    // Neither the catalogue nor the extra texts hold the month, so it has to be known from the
    // language code "de".
    QTest::newRow("a month of the language") << "1. Juli" << false;
}

void ShownForeignTextsTest::foreignToTheLanguage()
{
    QFETCH(QString, text);
    QFETCH(bool, foreign);
    // An empty list is valid and lets nothing through, so the verdict rests on the language alone.
    const QString list = write(QStringLiteral("list.txt"), "");
    const ShownForeignTexts texts(m_folder->filePath(QStringLiteral("velorinox_de.ts")), list, QStringLiteral("de"),
                                  {QStringLiteral("<p>Frankreich</p>")});
    QVERIFY2(texts.isValid(), qPrintable(texts.error()));
    QCOMPARE(texts.isForeign(text), foreign);
}

// Every line of what a window shows is judged, a rich text's too; a foreign one must match an
// entry; an entry no text matched is named as well.
void ShownForeignTextsTest::eachForeignTextNamedWithItsReason()
{
    // Lines starting with # and blank lines are skipped. In an entry a tab parts the text from its
    // reason.
    const QString list = write(QStringLiteral("list.txt"),
                               "# The walk's names.\n"
                               "\n"
                               "Mont Ventoux from Bédoin\tthe service's route name\n"
                               "Gone from the pages\tan old reason\n");
    ShownForeignTexts texts(m_folder->filePath(QStringLiteral("velorinox_de.ts")), list, QStringLiteral("de"));
    QVERIFY2(texts.isValid(), qPrintable(texts.error()));
    // The break splits the rich text into two lines: the first is German, the second matches an
    // entry. The name is shown again in the next call and must still be listed once.
    texts.look({QStringLiteral("<p>Fahrt speichern<br>Mont Ventoux from Bédoin</p>"), QStringLiteral("Save ride")});
    texts.look({QStringLiteral("Mont Ventoux from Bédoin")});
    QCOMPARE(texts.unlisted(), QStringList{QStringLiteral("Save ride")});
    QCOMPARE(texts.listed().size(), 1);
    QCOMPARE(texts.listed().first().text, QStringLiteral("Mont Ventoux from Bédoin"));
    QCOMPARE(texts.listed().first().reason, QStringLiteral("the service's route name"));
    QCOMPARE(texts.unseen().size(), 1);
    QCOMPARE(texts.unseen().first().text, QStringLiteral("Gone from the pages"));
}

// What an entry lets through is the service's or the rider's part of a line only: the program's
// words beside it, after a " · " or around a "*" or a figure, are judged as ever.
void ShownForeignTextsTest::anEntryLetsOnlyItsOwnPartThrough_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("unlisted");
    // The line is judged in parts split at the dot: the entry covers the name, the catalogue's "%n
    // Fahrten" the rest.
    QTest::newRow("a name beside the language's words")
        << QByteArray("Base builder") << "Base builder \u00b7 1240 Fahrten" << QStringList{};
    // Only the part that nothing covers is named, not the whole line.
    QTest::newRow("a name beside English words")
        << QByteArray("Base builder") << "Base builder \u00b7 1240 rides" << QStringList{"1240 rides"};
    // %n takes a figure with its group separator as one number.
    QTest::newRow("a figure") << QByteArray("%n kJ") << "1.387 kJ" << QStringList{};
    // An entry has to cover its part to the end; otherwise the part is named whole, figure
    // included.
    QTest::newRow("words after a figure") << QByteArray("%n kJ") << "11 kJ burnt" << QStringList{"11 kJ burnt"};
    // The first star takes "/tmp/a1/home" and the second "Ride-1".
    QTest::newRow("a folder") << QByteArray("*/Rides/*.fit") << "/tmp/a1/home/Rides/Ride-1.fit" << QStringList{};
    // The leading star does not swallow the words "Saved to", or any sentence ending in such a
    // path would pass.
    QTest::newRow("words before a folder")
        << QByteArray("*/Rides/*.fit") << "Saved to /tmp/a1/home/Rides/Ride-1.fit"
        << QStringList{"Saved to /tmp/a1/home/Rides/Ride-1.fit"};
    // Stars on both sides of a name must not take in the greeting before it.
    QTest::newRow("a name in English words")
        << QByteArray("*Demo Rider*") << "Welcome back, Demo Rider" << QStringList{"Welcome back, Demo Rider"};
}

void ShownForeignTextsTest::anEntryLetsOnlyItsOwnPartThrough()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, shown);
    QFETCH(QStringList, unlisted);
    const QString list = write(QStringLiteral("list.txt"), entry + "\tits reason\n");
    ShownForeignTexts texts(m_folder->filePath(QStringLiteral("velorinox_de.ts")), list, QStringLiteral("de"));
    QVERIFY2(texts.isValid(), qPrintable(texts.error()));
    texts.look({shown});
    QCOMPARE(texts.unlisted(), unlisted);
}

void ShownForeignTextsTest::aListLineWithoutItsReason()
{
    // An entry without a tab and reason makes the whole list invalid, and the error gives its
    // line, counted from 1.
    const QString list = write(QStringLiteral("list.txt"), "Mont Ventoux from Bédoin\n");
    const ShownForeignTexts texts(m_folder->filePath(QStringLiteral("velorinox_de.ts")), list, QStringLiteral("de"));
    QVERIFY(!texts.isValid());
    QVERIFY2(texts.error().contains(QStringLiteral("line 1")), qPrintable(texts.error()));
}

QTEST_MAIN(ShownForeignTextsTest)
#include "tst_shownforeigntexts.moc"
