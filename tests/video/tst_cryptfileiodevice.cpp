/*
 * Writes files through CryptFileIODevice in a temporary folder, then reads them back through the
 * device, as raw bytes or with OpenSSL directly. The helpers below do the writing and reading, so
 * most tests only choose content, key and damage. Content comes from seeded generators, so a
 * failing run can be repeated exactly. A log capture runs around every test, and cleanup()
 * searches it for the key. On the write side the order is fixed: open, write, close, and only then
 * ask whether the write succeeded.
 */
#include "tests/support/logcapture.h"
#include "video/cryptfileiodevice.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <openssl/evp.h>

namespace {


QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

bool writeEncrypted(const QString& path, const QByteArray& key, const QByteArray& plain)
{
    CryptFileIODevice device(path, key);
    if (!device.open(QIODevice::WriteOnly))
        return false;
    // The count alone proves little: write() also accepts everything when the target can't store
    // it, as failedFlushIsReported() shows. The verdict is there only after close().
    const qint64 written = device.write(plain);
    device.close();
    return written == plain.size() && device.lastWriteSucceeded();
}

QByteArray readEncrypted(const QString& path, const QByteArray& key)
{
    CryptFileIODevice device(path, key);
    // The marker keeps a file that did not open apart from one that opened but failed its checks,
    // which reads as empty.
    if (!device.open(QIODevice::ReadOnly))
        return QByteArray("<not opened>");
    return device.readAll();
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // Gives the raw envelope, not the content. A missing file and an empty one both come back
    // empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

quint32 bigEndian32(const QByteArray& bytes, int at)
{
    // Each byte goes through quint8 first. Where char is signed, a byte such as 0xC4 would
    // otherwise widen to a negative number and set all the higher bits. The caller makes sure four
    // bytes are there.
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16)
        | (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

// A device whose random generator has broken down.
class FailingRandomDevice : public CryptFileIODevice {
public:
    using CryptFileIODevice::CryptFileIODevice;
    // Off from the start; a test that needs a good write first has to switch it on.
    bool generatorWorks = false;

protected:
    bool drawRandomBytes(unsigned char* buffer, int length) override
    {
        // While the switch is off the base generator is not called and the buffer stays untouched.
        return generatorWorks && CryptFileIODevice::drawRandomBytes(buffer, length);
    }
};

// Exactly 32 bytes, the key length of AES-256, so the device uses it neither cut nor padded.
const QByteArray testKey = QByteArray::fromHex("00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0");

} // namespace

class CryptFileIODeviceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTripsAtSegmentSizes_data();
    void roundTripsAtSegmentSizes();
    void envelopeIsStandardAesCbcWithDigest();
    void freshIvForEveryWrite();
    void damagedFilesReadNothing_data();
    void damagedFilesReadNothing();
    void keyIsCutOrPaddedTo32Bytes();
    void seekDecryptsAndPositions_data();
    void seekDecryptsAndPositions();
    void openingForWriteWithoutWritingLeavesEmptyFile();
    void failedFlushIsReported();
    void failingRandomGeneratorWritesNothing();
    void missingFileDoesNotOpen();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // One folder serves all tests of the run, so each test keeps to file names of its own; data
    // rows of one test overwrite the same file.
    QTemporaryDir m_dir;
    // Optional, so that the capture can begin in init() and end in cleanup() for each test.
    std::optional<velorin::test::LogCapture> m_log;
};

void CryptFileIODeviceTest::init()
{
    QVERIFY(m_dir.isValid());
    m_log.emplace();
}

void CryptFileIODeviceTest::cleanup()
{
    // The key must never reach the log, whatever went wrong.
    QStringList lines;
    for (const auto& entry : m_log->entries())
        lines.append(entry.message);
    // The messages are copied out first, and the capture ends before the check, because QVERIFY
    // returns at once when it fails.
    m_log.reset();
    const QString joined = lines.join(QLatin1Char('\n'));
    // The key is searched for as hex in either case.
    QVERIFY(!joined.contains(QString::fromLatin1(testKey.toHex()), Qt::CaseInsensitive));
}

void CryptFileIODeviceTest::roundTripsAtSegmentSizes_data()
{
    // The file is a 28-byte header (magic 4, IV length 4, IV 16, ciphertext length 4) and the
    // content plus its 20-byte digest, padded to whole blocks. Padding always adds 1 to 16 bytes:
    // 11 + 20 = 31 fits in 32, giving 60, while 12 + 20 = 32 needs a further block, giving 76.
    QTest::addColumn<int>("plainSize");
    QTest::addColumn<int>("fileSize");
    QTest::newRow("empty") << 0 << 60;
    QTest::newRow("11 bytes fill one block with the digest") << 11 << 60;
    QTest::newRow("12 bytes need a second block") << 12 << 76;
    QTest::newRow("a block plus one") << 4097 << 28 + 16 * ((4097 + 20) / 16 + 1);
    QTest::newRow("full segment") << 1048576 << 1048576 + 60;
    QTest::newRow("short last segment") << 777777 << 28 + 16 * ((777777 + 20) / 16 + 1);
}

void CryptFileIODeviceTest::roundTripsAtSegmentSizes()
{
    QFETCH(int, plainSize);
    QFETCH(int, fileSize);
    const QByteArray plain = randomBytes(plainSize, 7);
    QVERIFY(writeEncrypted(path("segment.cache"), testKey, plain));
    // The size check matters most for the empty row: a damaged file also reads as empty, but only
    // a real envelope has 60 bytes.
    QCOMPARE(QFileInfo(path("segment.cache")).size(), qint64(fileSize));
    QCOMPARE(readEncrypted(path("segment.cache"), testKey), plain);
}

// Any other reader of these files (an older build, a support tool) relies on the
// exact layout: magic, length-prefixed IV, length-prefixed AES-256-CBC ciphertext
// of the content followed by its SHA-1.
void CryptFileIODeviceTest::envelopeIsStandardAesCbcWithDigest()
{
    // Decrypts with OpenSSL alone, since an error made alike in the device's writing and reading
    // would cancel out in a round trip.
    const QByteArray plain = randomBytes(1000, 3);
    QVERIFY(writeEncrypted(path("format.cache"), testKey, plain));
    const QByteArray file = fileContent(path("format.cache"));
    QCOMPARE(bigEndian32(file, 0), 0xC4C1FA51u);
    QCOMPARE(bigEndian32(file, 4), 16u);
    const QByteArray iv = file.mid(8, 16);
    const quint32 cipherLength = bigEndian32(file, 24);
    // Nothing may follow the ciphertext. Here 1000 + 20 bytes pad to 1024, so the file has 1052.
    QCOMPARE(qsizetype(cipherLength), file.size() - 28);

    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    QVERIFY(context);
    // As long as the whole file, which leaves 28 spare bytes: OpenSSL may need up to a block more
    // than the input while decrypting.
    QByteArray decrypted(file.size(), '\0');
    int length = 0;
    int finalLength = 0;
    QCOMPARE(EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr,
                                reinterpret_cast<const unsigned char*>(testKey.constData()),
                                reinterpret_cast<const unsigned char*>(iv.constData())),
             1);
    QCOMPARE(EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(decrypted.data()), &length,
                               reinterpret_cast<const unsigned char*>(file.constData() + 28), int(cipherLength)),
             1);
    // Update holds the last block back, here giving 1008 bytes, and this call checks its padding
    // and adds the remaining 12. It returns 1 only when the padding is right.
    QCOMPARE(EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(decrypted.data()) + length, &finalLength),
             1);
    EVP_CIPHER_CTX_free(context);
    decrypted.truncate(length + finalLength);
    QCOMPARE(decrypted, plain + QCryptographicHash::hash(plain, QCryptographicHash::Sha1));
}

void CryptFileIODeviceTest::freshIvForEveryWrite()
{
    const QByteArray plain = randomBytes(5000, 11);
    QVERIFY(writeEncrypted(path("a.cache"), testKey, plain));
    QVERIFY(writeEncrypted(path("b.cache"), testKey, plain));
    const QByteArray a = fileContent(path("a.cache"));
    const QByteArray b = fileContent(path("b.cache"));
    QCOMPARE(a.size(), b.size());
    // Same key and same content: with a repeated IV, CBC would give identical files and show that
    // two segments are equal.
    QVERIFY(a.mid(8, 16) != b.mid(8, 16));
    QVERIFY(a.mid(28) != b.mid(28));
    QCOMPARE(readEncrypted(path("a.cache"), testKey), plain);
    QCOMPARE(readEncrypted(path("b.cache"), testKey), plain);
}

void CryptFileIODeviceTest::damagedFilesReadNothing_data()
{
    // What position means depends on the damage: an offset for "flip", the new field value for the
    // two lengths, the new size for "cut". A negative one counts from the end in "flip" and "cut";
    // the key rows and "garbage" ignore it.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("plainSize");
    QTest::newRow("other key") << "otherKey" << 0 << 4000;
    QTest::newRow("key differing in its last byte") << "lastKeyByte" << 0 << 4000;
    QTest::newRow("flipped first ciphertext byte") << "flip" << 28 << 4000;
    QTest::newRow("flipped byte mid ciphertext") << "flip" << 28 + 2000 << 4000;
    QTest::newRow("flipped last byte") << "flip" << -1 << 4000;
    // In CBC a changed IV byte alters just the matching byte of the first plain block. The padding
    // stays right, so only the digest can tell.
    QTest::newRow("flipped IV byte") << "flip" << 10 << 4000;
    QTest::newRow("wrong magic") << "flip" << 0 << 4000;
    QTest::newRow("IV length 15") << "ivLength" << 15 << 4000;
    QTest::newRow("IV length huge") << "ivLength" << 0x7fffffff << 4000;
    QTest::newRow("ciphertext length beyond the file") << "cipherLength" << 0x7ffffff0 << 4000;
    // The real ciphertext has 4032 bytes (4000 + 20, padded). 4001 lies within the file but is no
    // multiple of 16.
    QTest::newRow("ciphertext length not whole blocks") << "cipherLength" << 4001 << 4000;
    QTest::newRow("cut inside the magic") << "cut" << 3 << 4000;
    QTest::newRow("cut inside the IV") << "cut" << 20 << 4000;
    QTest::newRow("cut after the header") << "cut" << 28 << 4000;
    QTest::newRow("cut by one byte") << "cut" << -1 << 4000;
    // What is left is still whole blocks, so the cut shows against the length stored in the
    // header.
    QTest::newRow("cut by one block") << "cut" << -16 << 4000;
    QTest::newRow("empty file") << "cut" << 0 << 4000;
    QTest::newRow("garbage") << "garbage" << 0 << 4000;
    // A full segment is read and decrypted in four parts of 262160 ciphertext bytes, each
    // part taking the block before it as its IV: damage on either side of a seam.
    QTest::newRow("segment: flipped block before a seam") << "flip" << 28 + 262160 - 1 << 1048576;
    QTest::newRow("segment: flipped first byte after a seam") << "flip" << 28 + 2 * 262160 << 1048576;
    QTest::newRow("segment: flipped first byte of the last part") << "flip" << 28 + 3 * 262160 << 1048576;
    QTest::newRow("segment: cut by one block") << "cut" << -16 << 1048576;
}

void CryptFileIODeviceTest::damagedFilesReadNothing()
{
    QFETCH(QString, damage);
    QFETCH(int, position);
    QFETCH(int, plainSize);
    const QString file = path("damaged.cache");
    const QByteArray plain = randomBytes(plainSize, 5);
    QVERIFY(writeEncrypted(file, testKey, plain));
    QByteArray content = fileContent(file);
    QByteArray readKey = testKey;

    if (damage == "otherKey") {
        readKey = QByteArray(32, 'k');
    } else if (damage == "lastKeyByte") {
        // A single changed bit in the last byte shows that the key is used to its full length.
        readKey[31] = char(readKey[31] ^ 1);
    } else if (damage == "flip") {
        const int at = position < 0 ? int(content.size()) + position : position;
        // XOR with a non-zero value changes the byte whatever it was, so the damage is certain.
        content[at] = char(content[at] ^ 0x40);
    } else if (damage == "ivLength") {
        // The value is written as eight hex digits and turned into four big-endian bytes: 15
        // becomes 0000000f. The IV length sits at offset 4, the ciphertext length at 24.
        content.replace(4, 4, QByteArray::fromHex(QByteArray::number(position, 16).rightJustified(8, '0')));
    } else if (damage == "cipherLength") {
        content.replace(24, 4, QByteArray::fromHex(QByteArray::number(position, 16).rightJustified(8, '0')));
    } else if (damage == "cut") {
        content.truncate(position < 0 ? content.size() + position : position);
    } else if (damage == "garbage") {
        content = randomBytes(4096, 99);
    }
    writeFileContent(file, content);

    CryptFileIODevice device(file, readKey);
    // Opening succeeds even on a damaged file; the damage shows on reading. A second read and a
    // seek must then give nothing either, though 5 would lie within the original content.
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.readAll(), QByteArray());
    QCOMPARE(device.read(10), QByteArray());
    QVERIFY(!device.seek(5));
    // Read whole, as a batch of segments is read, the file is just as damaged.
    CryptFileIODevice whole(file, readKey);
    // The mode is chosen before opening. Both ways of reading have to reject the same files.
    whole.setReadsInParts(false);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QCOMPARE(whole.contents(), QByteArray());
    QCOMPARE(whole.contentsDigest(), QByteArray());
}

void CryptFileIODeviceTest::keyIsCutOrPaddedTo32Bytes()
{
    // 40 bytes, of which the last 8 have no effect: the file reads back with the 32-byte key.
    const QByteArray longKey = testKey + QByteArray("12345678");
    const QByteArray plain = randomBytes(3000, 21);
    QVERIFY(writeEncrypted(path("long.cache"), longKey, plain));
    QCOMPARE(readEncrypted(path("long.cache"), testKey), plain);

    const QByteArray shortKey = testKey.left(10);
    QVERIFY(writeEncrypted(path("short.cache"), shortKey, plain));
    // 10 bytes of key and 22 zero bytes make up the 32.
    QCOMPARE(readEncrypted(path("short.cache"), shortKey + QByteArray(22, '\0')), plain);
    QCOMPARE(readEncrypted(path("short.cache"), testKey), QByteArray());

    QCOMPARE(CryptFileIODevice::keyBytes(longKey), testKey);
    QCOMPARE(CryptFileIODevice::keyBytes({}), QByteArray(32, '\0'));
}

void CryptFileIODeviceTest::seekDecryptsAndPositions_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("readFirst");
    // Nothing is decrypted yet at this point, so the seek itself has to make the content
    // available.
    QTest::newRow("seek before any read") << qint64(123456) << false;
    QTest::newRow("seek to the start") << qint64(0) << false;
    QTest::newRow("seek back after reading") << qint64(17) << true;
    QTest::newRow("seek forward past the read buffer") << qint64(900000) << true;
    // Only one byte is left here, so the read of 70000 below returns that one, as mid() does for
    // the expected bytes.
    QTest::newRow("seek to the last byte") << qint64(1048575) << false;
}

void CryptFileIODeviceTest::seekDecryptsAndPositions()
{
    QFETCH(qint64, position);
    QFETCH(bool, readFirst);
    const QByteArray plain = randomBytes(1048576, 8);
    QVERIFY(writeEncrypted(path("seek.cache"), testKey, plain));
    CryptFileIODevice device(path("seek.cache"), testKey);
    QVERIFY(device.open(QIODevice::ReadOnly));
    if (readFirst)
        QCOMPARE(device.read(50000), plain.left(50000));
    QVERIFY(device.seek(position));
    QCOMPARE(device.pos(), position);
    QCOMPARE(device.read(70000), plain.mid(position, 70000));
    // One past the end position is refused.
    QVERIFY(!device.seek(plain.size() + 1));
}

void CryptFileIODeviceTest::openingForWriteWithoutWritingLeavesEmptyFile()
{
    writeFileContent(path("old.cache"), "previous content");
    CryptFileIODevice device(path("old.cache"), testKey);
    QVERIFY(device.open(QIODevice::WriteOnly));
    device.close();
    // The old content is gone once the file is opened for writing, and a close without any write
    // does not count as success.
    QVERIFY(!device.lastWriteSucceeded());
    QCOMPARE(QFileInfo(path("old.cache")).size(), 0);
}

void CryptFileIODeviceTest::failedFlushIsReported()
{
    // Linux refuses every write to this device with "no space left", which gives a disk-full error
    // without filling a disk.
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full on this system");
    // The small size can sit in a file buffer until the flush, while the large one exceeds it, so
    // the error may turn up at different steps. Both must end in the same verdict.
    for (const qsizetype size : {qsizetype(10), qsizetype(1048576)}) {
        CryptFileIODevice device(QStringLiteral("/dev/full"), testKey);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QCOMPARE(device.write(randomBytes(size, 1)), size);
        device.close();
        QVERIFY2(!device.lastWriteSucceeded(), qPrintable(QString::number(size)));
    }
}

void CryptFileIODeviceTest::failingRandomGeneratorWritesNothing()
{
    FailingRandomDevice device(path("rng.cache"), testKey);
    device.generatorWorks = true;
    QVERIFY(device.open(QIODevice::WriteOnly));
    device.write("first");
    device.close();
    QVERIFY(device.lastWriteSucceeded());

    // Reused for a second write while the generator fails: the earlier success
    // must not be reported for it, and no envelope with a made-up IV is written.
    device.generatorWorks = false;
    QVERIFY(device.open(QIODevice::WriteOnly));
    device.write("second");
    device.close();
    QVERIFY(!device.lastWriteSucceeded());
    // Opening emptied the file, so the first envelope is gone as well and nothing replaced it.
    QCOMPARE(QFileInfo(path("rng.cache")).size(), 0);
}

void CryptFileIODeviceTest::missingFileDoesNotOpen()
{
    // The folder itself is missing. Opening for writing creates a file but no folders, so it fails
    // just as reading does.
    CryptFileIODevice device(path("absent/none.cache"), testKey);
    QVERIFY(!device.open(QIODevice::ReadOnly));
    QVERIFY(!device.isOpen());
    CryptFileIODevice writer(path("absent/none.cache"), testKey);
    QVERIFY(!writer.open(QIODevice::WriteOnly));
}

// Files and encryption need no GUI application.
QTEST_GUILESS_MAIN(CryptFileIODeviceTest)
#include "tst_cryptfileiodevice.moc"
