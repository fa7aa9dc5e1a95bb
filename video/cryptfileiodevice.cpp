#include "video/cryptfileiodevice.h"

#include "core/clock.h"
#include "core/logging.h"

#include <QDataStream>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <mutex>

namespace {

// The file format was first written by a stream of this version; its byte-array
// encoding is what every later version reads for arrays of these sizes.
constexpr int envelopeStreamVersion = 17;
constexpr int aesBlockLength = 16;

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

bool fitsCipherInterface(qsizetype size)
{
    return size >= 0 && size < std::numeric_limits<int>::max() - 64;
}

QByteArray sha1(const char* data, qsizetype size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size_t(size), digest, &length, EVP_sha1(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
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

int aesDecrypt(const QByteArray& input, const QByteArray& key, const QByteArray& iv, unsigned char* output)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        qCCritical(lcCrypto, "Unable to create SSL context: %s", takeCryptoError().constData());
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                              reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(iv.constData()))
            != 1) {
        qCWarning(lcCrypto, "Unable to initialize decryption context: %s", takeCryptoError().constData());
        return -1;
    }
    int total = 0;
    if (EVP_DecryptUpdate(context.get(), output, &total, reinterpret_cast<const unsigned char*>(input.constData()),
                          int(input.size()))
        != 1) {
        qCWarning(lcCrypto, "Unable to decrypt data: %s", takeCryptoError().constData());
        return -1;
    }
    int written = 0;
    // A wrong key or a damaged file shows here, as padding that does not check out.
    if (EVP_DecryptFinal_ex(context.get(), output + total, &written) != 1) {
        qCWarning(lcCrypto, "Unable to finalize decryption: %s", takeCryptoError().constData());
        return -1;
    }
    return total + written;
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
    const auto [iv, cipher] = readEnvelope();
    m_plain.append(decryptWithIv(iv, cipher));
}

std::pair<QByteArray, QByteArray> CryptFileIODevice::readEnvelope()
{
    QDataStream in(&m_file);
    quint32 fileMagic = 0;
    in >> fileMagic;
    if (fileMagic != magic) {
        qCDebug(lcCrypto) << "Wrong cache file magic. Cannot use cache file";
        return {};
    }
    QByteArray iv;
    QByteArray cipher;
    in >> iv >> cipher;
    return {iv, cipher};
}

QByteArray CryptFileIODevice::decryptWithIv(const QByteArray& iv, const QByteArray& cipher) const
{
    if (iv.size() != ivLength) {
        qCDebug(lcCrypto) << "IV has wrong size" << iv.toHex() << iv.size();
        return {};
    }
    return decryptAndVerify(cipher, m_key, iv);
}

QByteArray CryptFileIODevice::decryptAndVerify(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv)
{
    if (key.size() != keyLength || iv.size() != ivLength || !fitsCipherInterface(cipher.size()))
        return {};
    QByteArray plain(cipher.size() + aesBlockLength, Qt::Uninitialized);
    const int length = aesDecrypt(cipher, key, iv, reinterpret_cast<unsigned char*>(plain.data()));
    if (length < 0) {
        qCDebug(lcCrypto) << "Segment could not be decrypted (bad key, or a truncated or corrupt cache file)"
                             " -- treating as a cache miss";
        return {};
    }
    if (length <= digestLength)
        return {};
    const qsizetype contentLength = length - digestLength;
    const QByteArray computed = sha1(plain.constData(), contentLength);
    const QByteArrayView stored(plain.constData() + contentLength, digestLength);
    if (computed != stored) {
        qCDebug(lcCrypto) << "Segment not decrypted correctly, hash was" << computed.toHex() << "but should be"
                          << stored.toByteArray().toHex();
        return {};
    }
    plain.truncate(contentLength);
    return plain;
}

QByteArray CryptFileIODevice::encryptWithDigest(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    if (key.size() != keyLength || iv.size() != ivLength || !fitsCipherInterface(plain.size()))
        return {};
    const QByteArray digest = sha1(plain.constData(), plain.size());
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
