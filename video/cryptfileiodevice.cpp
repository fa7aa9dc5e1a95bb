#include "video/cryptfileiodevice.h"

#include "core/clock.h"
#include "core/logging.h"
#include "core/namedthreadpool.h"

#include <QDataStream>
#include <QFuture>
#include <QList>
#include <QScopeGuard>
#include <QtEndian>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The file format was first written by a stream of this version; its byte-array
// encoding is what every later version reads for arrays of these sizes.
constexpr int envelopeStreamVersion = 17;
constexpr int aesBlockLength = 16;
// The magic and the IV's and the ciphertext's lengths (four bytes each) and the IV.
constexpr int envelopeHeaderLength = 12 + CryptFileIODevice::ivLength;

void initialiseCryptoOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qCDebug(lcCrypto) << "initializing OpenSSL";
        OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS | OPENSSL_INIT_ADD_ALL_CIPHERS
                                | OPENSSL_INIT_ADD_ALL_DIGESTS,
                            nullptr);
        const QByteArray seed = velorin::util::time::toDateTime(velorin::util::time::now())
                                    .toString(Qt::ISODateWithMs)
                                    .toUtf8();
        RAND_seed(seed.constData(), int(seed.size()));
    });
}

// The library's text for the oldest queued error, taken off the queue.
QByteArray takeCryptoError()
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return QByteArray(text);
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

bool fitsCipherInterface(qsizetype size)
{
    return size >= 0 && size < std::numeric_limits<int>::max() - 64;
}

// Encrypts the pieces one after another as one plaintext; output needs room for
// their sum plus one block. Returns the output length or -1.
int aesEncrypt(std::initializer_list<QByteArrayView> pieces, const QByteArray& key, const QByteArray& iv,
               unsigned char* output)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        qCCritical(lcCrypto, "Unable to create SSL context: %s", takeCryptoError().constData());
    if (!context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                              reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(iv.constData()))
            != 1) {
        qCWarning(lcCrypto, "Unable to initialize encryption context: %s", takeCryptoError().constData());
        return -1;
    }
    int total = 0;
    for (const QByteArrayView piece : pieces) {
        int written = 0;
        if (EVP_EncryptUpdate(context.get(), output + total, &written,
                              reinterpret_cast<const unsigned char*>(piece.data()), int(piece.size()))
            != 1) {
            qCWarning(lcCrypto, "Unable to encrypt data: %s", takeCryptoError().constData());
            return -1;
        }
        total += written;
    }
    int written = 0;
    if (EVP_EncryptFinal_ex(context.get(), output + total, &written) != 1) {
        qCWarning(lcCrypto, "Unable to finalize encryption: %s", takeCryptoError().constData());
        return -1;
    }
    return total + written;
}

// The plain length of whole blocks ending in standard (PKCS#7) padding; -1 when the
// padding does not check out, as it does not under a wrong key or in a damaged file.
qsizetype unpaddedLength(const unsigned char* plain, qsizetype length)
{
    if (length < aesBlockLength)
        return -1;
    const int padding = plain[length - 1];
    if (padding < 1 || padding > aesBlockLength)
        return -1;
    for (int i = 2; i <= padding; ++i) {
        if (plain[length - i] != padding)
            return -1;
    }
    return length - padding;
}

// AES-256-CBC decryption of whole blocks, without the library's padding handling (which
// would hold the last block back, so that the output trails the input); the padding is
// checked on the whole plain text. Output may be the input's own buffer.
class BlockDecryptor {
public:
    bool start(const QByteArray& key, const unsigned char* iv)
    {
        if (!m_context) {
            qCCritical(lcCrypto, "Unable to create SSL context: %s", takeCryptoError().constData());
            return false;
        }
        if (EVP_DecryptInit_ex(m_context.get(), EVP_aes_256_cbc(), nullptr,
                               reinterpret_cast<const unsigned char*>(key.constData()), iv)
                != 1
            || EVP_CIPHER_CTX_set_padding(m_context.get(), 0) != 1) {
            qCWarning(lcCrypto, "Unable to initialize decryption context: %s", takeCryptoError().constData());
            return false;
        }
        return true;
    }
    bool decrypt(const unsigned char* input, unsigned char* output, qsizetype length)
    {
        int written = 0;
        if (EVP_DecryptUpdate(m_context.get(), output, &written, input, int(length)) != 1 || written != length) {
            qCWarning(lcCrypto, "Unable to decrypt data: %s", takeCryptoError().constData());
            return false;
        }
        return true;
    }

private:
    CipherContext m_context{EVP_CIPHER_CTX_new()};
};

// The SHA-1 of decrypted content, taken in order while the plain text is being produced.
// The padding takes at most one block, so everything before that block and the stored
// digest is content whatever the padding turns out to be.
class ContentDigest {
public:
    explicit ContentDigest(qsizetype cipherLength)
        : m_surelyContent(cipherLength - aesBlockLength - CryptFileIODevice::digestLength)
    {
        m_ok = m_context && EVP_DigestInit_ex(m_context.get(), EVP_sha1(), nullptr) == 1;
    }
    // The plain text up to this length is ready.
    void addUpTo(const unsigned char* plain, qsizetype ready) { add(plain, std::min(ready, m_surelyContent)); }
    // The length of the content before the stored digest, and its digest; -1 when the
    // padding does not check out or the digest fails, 0 when there is no content.
    qsizetype finish(const unsigned char* plain, qsizetype cipherLength, unsigned char* digest)
    {
        const qsizetype plainLength = unpaddedLength(plain, cipherLength);
        if (plainLength < 0) {
            qCWarning(lcCrypto, "Unable to finalize decryption: bad padding");
            return -1;
        }
        if (plainLength <= CryptFileIODevice::digestLength)
            return 0;
        const qsizetype contentLength = plainLength - CryptFileIODevice::digestLength;
        add(plain, contentLength);
        unsigned int length = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_context.get(), digest, &length) != 1
            || length != unsigned(CryptFileIODevice::digestLength)) {
            qCWarning(lcCrypto, "Unable to compute the digest: %s", takeCryptoError().constData());
            return -1;
        }
        return contentLength;
    }

private:
    void add(const unsigned char* plain, qsizetype upTo)
    {
        if (upTo <= m_hashed)
            return;
        m_ok = m_ok && EVP_DigestUpdate(m_context.get(), plain + m_hashed, size_t(upTo - m_hashed)) == 1;
        m_hashed = upTo;
    }

    DigestContext m_context{EVP_MD_CTX_new()};
    qsizetype m_surelyContent;
    qsizetype m_hashed = 0;
    bool m_ok = false;
};

bool isWholeBlocks(qsizetype length)
{
    return length > 0 && length % aesBlockLength == 0;
}

// Decrypts the cipher into output and takes the digest in the same sweep, a slice at a
// time while the slice is still in the processor's cache. Returns the content length
// (see ContentDigest::finish).
qsizetype decryptAndDigest(const unsigned char* input, qsizetype length, const QByteArray& key, const QByteArray& iv,
                           unsigned char* output, unsigned char* digest)
{
    constexpr qsizetype slice = 32768;
    BlockDecryptor decryptor;
    if (!isWholeBlocks(length) || !decryptor.start(key, reinterpret_cast<const unsigned char*>(iv.constData())))
        return -1;
    ContentDigest content(length);
    for (qsizetype done = 0; done < length;) {
        const qsizetype part = std::min(slice, length - done);
        if (!decryptor.decrypt(input + done, output + done, part))
            return -1;
        done += part;
        content.addUpTo(output, done);
    }
    return content.finish(output, length, digest);
}

// Reading a segment file into fresh memory (faulted in page by page) and decrypting it
// is most of the cost of serving a segment from the disk. A large file is therefore read
// and decrypted in parts on a few threads at once: a CBC part needs only the cipher block
// before it as its IV.
constexpr qsizetype smallestPart = 262144;
constexpr int partHelpers = 3;

QThreadPool& partPool()
{
    static velorin::util::NamedThreadPool pool(QStringLiteral("segment-decrypt"), partHelpers);
    return pool;
}

// Reads the part [begin, end) of a file's ciphertext, which starts at cipherStart in the
// file, into the same place of buffer through a handle of its own and decrypts it there.
bool readAndDecryptPart(const QString& path, qint64 cipherStart, qsizetype begin, qsizetype end, const QByteArray& key,
                        unsigned char* buffer)
{
    QFile file(path);
    unsigned char iv[CryptFileIODevice::ivLength];
    BlockDecryptor decryptor;
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.seek(cipherStart + begin - aesBlockLength)
        && file.read(reinterpret_cast<char*>(iv), aesBlockLength) == aesBlockLength
        && file.read(reinterpret_cast<char*>(buffer + begin), end - begin) == end - begin && decryptor.start(key, iv)
        && decryptor.decrypt(buffer + begin, buffer + begin, end - begin);
}

} // namespace

CryptFileIODevice::CryptFileIODevice(const QString& fileName, const QByteArray& key, QObject* parent)
    : QIODevice(parent)
    , m_file(fileName)
    , m_key(keyBytes(key))
{
    m_buffer.setBuffer(&m_plain);
    initialiseCryptoOnce();
}

CryptFileIODevice::~CryptFileIODevice()
{
    if (isOpen())
        close();
}

QByteArray CryptFileIODevice::keyBytes(const QByteArray& key)
{
    QByteArray bytes = key.left(keyLength);
    bytes.append(keyLength - bytes.size(), '\0');
    return bytes;
}

bool CryptFileIODevice::open(OpenMode mode)
{
    m_buffer.open(mode);
    if (!m_file.open(mode))
        return false;
    QIODevice::open(mode);
    return true;
}

void CryptFileIODevice::close()
{
    if (!isOpen())
        return;
    if (m_dirty) {
        const QByteArray iv = makeIv();
        const QByteArray cipher = iv.isEmpty() ? QByteArray() : encryptWithDigest(m_plain, m_key, iv);
        if (cipher.isEmpty()) {
            qCWarning(lcCrypto) << "Cache write failed: encryption produced no data for" << m_file.fileName();
            // An earlier successful write of this device must not vouch for this one.
            m_lastWriteSucceeded = false;
        } else {
            m_lastWriteSucceeded = writeEnvelope(iv, cipher);
        }
    }
    QIODevice::close();
    m_buffer.close();
    m_file.close();
    if (m_dirty && m_file.error() != QFileDevice::NoError) {
        qCWarning(lcCrypto) << "Cache write failed:" << m_file.errorString() << "for" << m_file.fileName();
        m_lastWriteSucceeded = false;
    }
}

bool CryptFileIODevice::seek(qint64 pos)
{
    QIODevice::seek(pos);
    ensureDecrypted();
    return m_buffer.seek(pos);
}

qint64 CryptFileIODevice::readData(char* data, qint64 maxSize)
{
    ensureDecrypted();
    return m_buffer.read(data, maxSize);
}

qint64 CryptFileIODevice::writeData(const char* data, qint64 size)
{
    m_dirty = true;
    return m_buffer.write(data, size);
}

bool CryptFileIODevice::drawRandomBytes(unsigned char* buffer, int length)
{
    return RAND_bytes(buffer, length) == 1;
}

void CryptFileIODevice::ensureDecrypted()
{
    if (m_decrypted)
        return;
    m_decrypted = true;
    if (!m_file.isReadable())
        return;
    m_plain = readAndDecrypt(&m_digest);
}

QByteArray CryptFileIODevice::contents()
{
    ensureDecrypted();
    return m_plain;
}

QByteArray CryptFileIODevice::readAndDecrypt(QByteArray* digest)
{
    // The envelope as a data stream writes it: the magic, then the IV and the
    // ciphertext, each after its length, all big-endian.
    unsigned char header[envelopeHeaderLength];
    if (m_file.read(reinterpret_cast<char*>(header), envelopeHeaderLength) != envelopeHeaderLength
        || qFromBigEndian<quint32>(header) != magic) {
        qCDebug(lcCrypto) << "Wrong cache file magic. Cannot use cache file";
        return {};
    }
    if (const quint32 length = qFromBigEndian<quint32>(header + 4); length != quint32(ivLength)) {
        qCDebug(lcCrypto) << "IV has wrong size" << length;
        return {};
    }
    const quint32 cipherLength = qFromBigEndian<quint32>(header + 8 + ivLength);
    // A length beyond the file is damage, and must not size a buffer.
    if (cipherLength > m_file.size() - envelopeHeaderLength || !fitsCipherInterface(qsizetype(cipherLength)))
        return {};
    // The ciphertext is decrypted where it was read to, so a segment takes one buffer,
    // which the reader then shares.
    QByteArray bytes(qsizetype(cipherLength), Qt::Uninitialized);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const qsizetype length = bytes.size();
    if (!isWholeBlocks(length)) {
        qCDebug(lcCrypto) << "Segment ciphertext of" << length << "bytes is not whole blocks -- treating as a cache miss";
        return {};
    }
    const qsizetype parts = m_readsInParts ? std::clamp<qsizetype>(length / smallestPart, 1, 1 + partHelpers) : 1;
    const qsizetype partLength = (length / parts + aesBlockLength - 1) / aesBlockLength * aesBlockLength;
    QList<QFuture<bool>> helpers;
    // Whatever way this ends, the helpers are done with the buffer before it goes.
    const auto waitForHelpers = qScopeGuard([&helpers] {
        for (QFuture<bool>& helper : helpers)
            helper.waitForFinished();
    });
    const QString path = m_file.fileName();
    const QByteArray key = m_key;
    for (qsizetype begin = partLength; begin < length; begin += partLength) {
        const qsizetype end = std::min(length, begin + partLength);
        helpers.append(QtConcurrent::run(&partPool(), [path, begin, end, key, data] {
            return readAndDecryptPart(path, envelopeHeaderLength, begin, end, key, data);
        }));
    }
    const qsizetype first = std::min(length, partLength);
    BlockDecryptor decryptor;
    ContentDigest content(length);
    if (m_file.read(bytes.data(), first) != first || !decryptor.start(m_key, header + 8)
        || !decryptor.decrypt(data, data, first)) {
        return {};
    }
    content.addUpTo(data, first);
    for (qsizetype i = 0; i < helpers.size(); ++i) {
        if (!helpers[i].result())
            return {};
        content.addUpTo(data, std::min(length, first + (i + 1) * partLength));
    }
    unsigned char computed[digestLength];
    const qsizetype contentLength = content.finish(data, length, computed);
    return verifiedContent(std::move(bytes), contentLength, computed, digest);
}

QByteArray CryptFileIODevice::verifiedContent(QByteArray plain, qsizetype contentLength, const unsigned char* computed,
                                              QByteArray* digest)
{
    if (contentLength < 0) {
        qCDebug(lcCrypto) << "Segment could not be decrypted (bad key, or a truncated or corrupt cache file)"
                             " -- treating as a cache miss";
        return {};
    }
    if (contentLength == 0)
        return {};
    const QByteArrayView stored(plain.constData() + contentLength, digestLength);
    const QByteArrayView actual(reinterpret_cast<const char*>(computed), digestLength);
    if (actual != stored) {
        qCDebug(lcCrypto) << "Segment not decrypted correctly, hash was" << actual.toByteArray().toHex()
                          << "but should be" << stored.toByteArray().toHex();
        return {};
    }
    plain.truncate(contentLength);
    if (digest)
        *digest = actual.toByteArray();
    return plain;
}

QByteArray CryptFileIODevice::decryptAndVerify(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv,
                                               QByteArray* digest)
{
    if (key.size() != keyLength || iv.size() != ivLength || !fitsCipherInterface(cipher.size()))
        return {};
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    unsigned char computed[digestLength];
    const qsizetype contentLength =
        decryptAndDigest(reinterpret_cast<const unsigned char*>(cipher.constData()), cipher.size(), key, iv,
                         reinterpret_cast<unsigned char*>(plain.data()), computed);
    return verifiedContent(std::move(plain), contentLength, computed, digest);
}

QByteArray CryptFileIODevice::sha1(QByteArrayView data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), size_t(data.size()), digest, &length, EVP_sha1(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

QByteArray CryptFileIODevice::encryptWithDigest(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    if (key.size() != keyLength || iv.size() != ivLength || !fitsCipherInterface(plain.size()))
        return {};
    const QByteArray digest = sha1(plain);
    if (digest.size() != digestLength)
        return {};
    QByteArray cipher(plain.size() + digestLength + aesBlockLength, Qt::Uninitialized);
    const int length = aesEncrypt({QByteArrayView(plain), QByteArrayView(digest)}, key, iv,
                                  reinterpret_cast<unsigned char*>(cipher.data()));
    if (length < 0)
        return {};
    cipher.truncate(length);
    return cipher;
}

QByteArray CryptFileIODevice::makeIv()
{
    if (RAND_status() != 1)
        qCWarning(lcCrypto) << "File warning #131";
    QByteArray iv(ivLength, '\0');
    // Without fresh random bytes the IV would repeat or be predictable; then the
    // write must fail rather than go out under a weak IV.
    if (!drawRandomBytes(reinterpret_cast<unsigned char*>(iv.data()), ivLength)) {
        qCWarning(lcCrypto, "Unable to draw a random IV: %s", takeCryptoError().constData());
        return {};
    }
    return iv;
}

bool CryptFileIODevice::writeEnvelope(const QByteArray& iv, const QByteArray& cipher)
{
    QDataStream out(&m_file);
    out.setVersion(envelopeStreamVersion);
    out << quint32(magic) << iv << cipher;
    if (out.status() != QDataStream::Ok) {
        qCWarning(lcCrypto) << "Cache write failed: stream status" << int(out.status()) << "for" << m_file.fileName();
        return false;
    }
    if (!m_file.flush()) {
        qCWarning(lcCrypto) << "Cache write failed to flush:" << m_file.errorString() << "for" << m_file.fileName();
        return false;
    }
    return true;
}

#include "moc_cryptfileiodevice.cpp"
