// The walk's judgement of what reads as foreign to a rider of the language, on a catalogue and
// a list made here.

#include "tools/screenshots/shownforeigntexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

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

class ShownForeignTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void foreignToTheLanguage_data();
    void foreignToTheLanguage();
    void eachForeignTextNamedWithItsReason();
    void aListLineWithoutItsReason();

private:
    QString write(const QString& name, const QByteArray& content);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void ShownForeignTextsTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    write(QStringLiteral("velorinox_de.ts"), catalogue);
}

QString ShownForeignTextsTest::write(const QString& name, const QByteArray& content)
{
    QFile file(m_folder->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return file.fileName();
}

void ShownForeignTextsTest::foreignToTheLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("foreign");
    QTest::newRow("the language's words") << "Fahrt speichern" << false;
    QTest::newRow("a translated text's English source") << "Save ride" << true;
    QTest::newRow("in capitals") << "SAVE RIDE" << true;
    QTest::newRow("a word the language writes alike") << "Workout" << false;
    QTest::newRow("a counted text with its figure") << "1240 Fahrten" << false;
    QTest::newRow("a figure alone") << "12,5" << false;
    QTest::newRow("a rich text's words") << "Bereit zum Fahren" << false;
    QTest::newRow("a name from elsewhere") << "Mont Ventoux from Bédoin" << true;
    QTest::newRow("the program's own word beside the catalogue") << "Frankreich" << false;
    QTest::newRow("a month of the language") << "1. Juli" << false;
}

void ShownForeignTextsTest::foreignToTheLanguage()
{
    QFETCH(QString, text);
    QFETCH(bool, foreign);
    const QString list = write(QStringLiteral("list.txt"), "");
    const ShownForeignTexts texts(m_folder->filePath(QStringLiteral("velorinox_de.ts")), list, QStringLiteral("de"),
                                  {QStringLiteral("<p>Frankreich</p>")});
    QVERIFY2(texts.isValid(), qPrintable(texts.error()));
    QCOMPARE(texts.isForeign(text), foreign);
}

// Every line of what a window shows is judged, a rich text's too; a foreign one must match an
// entry, with "*" for any run of characters; an entry no text matched is named as well.
void ShownForeignTextsTest::eachForeignTextNamedWithItsReason()
{
    const QString list = write(QStringLiteral("list.txt"),
                               "# The walk's names.\n"
                               "\n"
                               "Mont Ventoux *\tthe service's route name\n"
                               "Gone from the pages\tan old reason\n");
    ShownForeignTexts texts(m_folder->filePath(QStringLiteral("velorinox_de.ts")), list, QStringLiteral("de"));
    QVERIFY2(texts.isValid(), qPrintable(texts.error()));
    texts.look({QStringLiteral("<p>Fahrt speichern<br>Mont Ventoux from Bédoin</p>"), QStringLiteral("Save ride")});
    texts.look({QStringLiteral("Mont Ventoux from Bédoin")});
    QCOMPARE(texts.unlisted(), QStringList{QStringLiteral("Save ride")});
    QCOMPARE(texts.listed().size(), 1);
    QCOMPARE(texts.listed().first().text, QStringLiteral("Mont Ventoux from Bédoin"));
    QCOMPARE(texts.listed().first().reason, QStringLiteral("the service's route name"));
    QCOMPARE(texts.unseen().size(), 1);
    QCOMPARE(texts.unseen().first().text, QStringLiteral("Gone from the pages"));
}

void ShownForeignTextsTest::aListLineWithoutItsReason()
{
    const QString list = write(QStringLiteral("list.txt"), "Mont Ventoux from Bédoin\n");
    const ShownForeignTexts texts(m_folder->filePath(QStringLiteral("velorinox_de.ts")), list, QStringLiteral("de"));
    QVERIFY(!texts.isValid());
    QVERIFY2(texts.error().contains(QStringLiteral("line 1")), qPrintable(texts.error()));
}

QTEST_MAIN(ShownForeignTextsTest)
#include "tst_shownforeigntexts.moc"
