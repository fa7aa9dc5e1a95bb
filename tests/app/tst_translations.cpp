#include "app/translations.h"

#include "tests/support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using velorin::test::LogCapture;
namespace maingui = velorin::maingui;

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogues_data();
    void catalogues();
    void frameworkCataloguesOfThePlatform();
    void windowIconIsOurs();

private:
    QStringList debugLines(const LogCapture& log) const
    {
        return log.messages(QtDebugMsg, QStringLiteral("velorinox.gui"));
    }

    QTemporaryDir m_frameworkFolder;
};

// A framework folder with one "qt_" catalogue and one "qtbase_" catalogue only: copies of
// the platform's self-contained base catalogue (its "qt_" ones name others to load beside).
void TranslationsTest::initTestCase()
{
    QVERIFY(m_frameworkFolder.isValid());
    const QDir platform(maingui::frameworkTranslationsFolder());
    QVERIFY2(QFile::copy(platform.filePath(QStringLiteral("qtbase_de.qm")), m_frameworkFolder.filePath(QStringLiteral("qt_de.qm"))),
             qPrintable(platform.path()));
    QVERIFY(QFile::copy(platform.filePath(QStringLiteral("qtbase_de.qm")),
                        m_frameworkFolder.filePath(QStringLiteral("qtbase_fr.qm"))));
}

void TranslationsTest::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("ownLoaded");
    QTest::addColumn<QString>("frameworkLine");

    QTest::newRow("en: ours, none of the framework")
        << "en" << true << "i18n: no \"qt_en\" .qm or \"qtbase_en\" .qm in \"%1\" -- Qt built-in dialogs in English";
    QTest::newRow("de: the framework's qt_") << "de" << false << "i18n: loaded \"qt_de\" .qm from \"%1\"";
    QTest::newRow("fr: the framework's qtbase_") << "fr" << false << "i18n: loaded \"qtbase_fr\" .qm from \"%1\"";
    QTest::newRow("xx: nothing")
        << "xx" << false << "i18n: no \"qt_xx\" .qm or \"qtbase_xx\" .qm in \"%1\" -- Qt built-in dialogs in English";
}

void TranslationsTest::catalogues()
{
    QFETCH(QString, language);
    QFETCH(bool, ownLoaded);
    QFETCH(QString, frameworkLine);

    LogCapture log;
    maingui::installTranslations(*qApp, language, m_frameworkFolder.path());

    const QString ownLine = ownLoaded
        ? QStringLiteral("i18n: loaded velorinox_ \"%1\" .qm").arg(language)
        : QStringLiteral("i18n: no velorinox_ \"%1\" .qm available -- source strings (English)").arg(language);
    QCOMPARE(debugLines(log), (QStringList{ownLine, frameworkLine.arg(m_frameworkFolder.path())}));

    // Our catalogue answers the program's texts itself; without one the translator is empty
    // and the source text shows.
    QTranslator& own = maingui::applicationTranslator();
    QCOMPARE(own.isEmpty(), !ownLoaded);
    QCOMPARE(own.translate("main", "Already started").isEmpty(), !ownLoaded);
    if (ownLoaded)
        QCOMPARE(own.language(), language);
    QCOMPARE(QCoreApplication::translate("main", "Already started"), QStringLiteral("Already started"));

    QCOMPARE(maingui::frameworkTranslator().isEmpty(), frameworkLine.contains(QLatin1String("i18n: no")));
}

// The platform's folder holds the framework's catalogues (the Qt translations package):
// its dialogs speak German to a German rider.
void TranslationsTest::frameworkCataloguesOfThePlatform()
{
    LogCapture log;
    maingui::installTranslations(*qApp, QStringLiteral("de"));
    QCOMPARE(debugLines(log).value(1),
             QStringLiteral("i18n: loaded \"qt_de\" .qm from \"%1\"").arg(maingui::frameworkTranslationsFolder()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    maingui::installTranslations(*qApp, QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TranslationsTest::windowIconIsOurs()
{
    const QImage logo(QStringLiteral(":/res/velorin-logo.png"));
    QVERIFY(!logo.isNull());
    QCOMPARE(logo.size(), QSize(256, 256));
    QVERIFY(logo.hasAlphaChannel());
    QCOMPARE(qAlpha(logo.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(logo.pixel(128, 128)), 255);
    QVERIFY(!QIcon(QStringLiteral(":/res/velorin-logo.png")).isNull());
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
