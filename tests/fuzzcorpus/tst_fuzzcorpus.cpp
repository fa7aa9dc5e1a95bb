// Replays the kept inputs of one fuzz target through the target's own entry point, so
// each file reaches the reader exactly as it did when the fault was found.
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Named by each replay program's own small source, so that this one is compiled once for all.
extern const char velorinoxFuzzTarget[];
extern const char velorinoxCorpusFolder[];

class FuzzCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void folderHoldsInputs();
    void keptInputReadsWithoutFault_data();
    void keptInputReadsWithoutFault();

private:
    static QFileInfoList inputs()
    {
        return QDir(QString::fromUtf8(velorinoxCorpusFolder)).entryInfoList(QDir::Files, QDir::Name);
    }
};

void FuzzCorpusTest::folderHoldsInputs()
{
    QVERIFY2(!inputs().isEmpty(), velorinoxCorpusFolder);
}

void FuzzCorpusTest::keptInputReadsWithoutFault_data()
{
    QTest::addColumn<QString>("path");
    for (const QFileInfo& input : inputs())
        QTest::newRow(qPrintable(input.fileName())) << input.absoluteFilePath();
}

void FuzzCorpusTest::keptInputReadsWithoutFault()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    // A sanitizer ends the process at a fault without the test's own report, so the input
    // is named before it is fed.
    qInfo("%s: %s", velorinoxFuzzTarget, qPrintable(QFileInfo(path).fileName()));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    QCOMPARE(LLVMFuzzerTestOneInput(data, std::size_t(bytes.size())), 0);
}

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "tst_fuzzcorpus.moc"
