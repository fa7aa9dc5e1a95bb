#include "core/wholesavefile.h"

#include "tests/support/filesizelimit.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using velorin::test::FileSizeLimit;

class WholeSaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void aFileTheDiskCutsIsNotCommitted_data();
    void aFileTheDiskCutsIsNotCommitted();
};

void WholeSaveFileTest::aFileTheDiskCutsIsNotCommitted_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fits");
    // Qt keeps a small write in the device's buffer and writes it at the commit; a large one
    // goes to the file at once.
    QTest::newRow("small write, fits") << 3000 << true;
    QTest::newRow("small write, cut at the commit") << 8000 << false;
    QTest::newRow("large write, cut as it is written") << 40000 << false;
}

void WholeSaveFileTest::aFileTheDiskCutsIsNotCommitted()
{
    QFETCH(int, bytes);
    QFETCH(bool, fits);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ride.fit"));
    const QByteArray content(bytes, 'r');
    bool committed = false;
    {
        const FileSizeLimit diskFull(4000);
        QVERIFY(diskFull.isValid());
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // As the program's writers do: a short write is a failure before the commit is tried.
        committed = file.write(content) == content.size() && velorin::util::commitWhole(file);
    }
    QCOMPARE(committed, fits);
    QCOMPARE(QFile::exists(path), fits);
    if (fits) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), content);
    }
}

QTEST_GUILESS_MAIN(WholeSaveFileTest)

#include "tst_wholesavefile.moc"
