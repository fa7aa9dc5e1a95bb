#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>

// One encrypted file of video data on disk (a cached or pre-downloaded segment).
// A writer opens it write-only, writes the plain bytes and closes it; the file then
// holds a random IV and the AES-256-CBC ciphertext of the bytes followed by their
// SHA-1 digest. A reader opens it read-only and reads plain bytes, decrypted and
// verified in one piece on the first read or seek. Whatever cannot be decrypted or
// verified reads as empty, which callers treat as a cache miss.
//
// The key is the caller's and is never written to disk or to the log.
class CryptFileIODevice : public QIODevice {
    Q_OBJECT
public:
    static constexpr quint32 magic = 0xC4C1FA51;
    static constexpr int ivLength = 16;
    static constexpr int keyLength = 32;
    static constexpr int digestLength = 20;

    CryptFileIODevice(const QString& fileName, const QByteArray& key, QObject* parent = nullptr);
    ~CryptFileIODevice() override;

    bool isSequential() const override { return false; }
    bool open(OpenMode mode) override;
    void close() override;
    bool seek(qint64 pos) override;

    // Whether the last close wrote and flushed the whole envelope. Callers read it
    // after close and delete the file when it is false.
    bool lastWriteSucceeded() const { return m_lastWriteSucceeded; }
    QString fileName() const { return m_file.fileName(); }
    // Whether a large file is read and decrypted in parts on a few helper threads (the
    // default, for the quickest single read); off where several files are read side by
    // side already.
    void setReadsInParts(bool inParts) { m_readsInParts = inParts; }
    // The whole plain content of a file opened for reading, decrypted and verified on
    // the first call, and shared rather than copied as readAll would; empty when it
    // cannot be decrypted or verified.
    QByteArray contents();
    // The SHA-1 of contents(), computed while verifying them; empty with them.
    QByteArray contentsDigest() const { return m_digest; }

    // The SHA-1 of the bytes by the crypto library, which uses the processor's SHA
    // instructions where it has them (several times as fast as Qt's portable one on a
    // megabyte segment); empty when the library fails.
    static QByteArray sha1(QByteArrayView data);
    // The cipher key: the caller's key cut to 32 bytes, or padded with zero bytes.
    static QByteArray keyBytes(const QByteArray& key);
    // The ciphertext of plain + SHA-1(plain) under a 32-byte key and a 16-byte IV;
    // empty on failure.
    static QByteArray encryptWithDigest(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
    // The plain bytes of such a ciphertext when it decrypts and its digest matches;
    // empty otherwise. The digest computed over them goes to *digest when asked for.
    static QByteArray decryptAndVerify(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv,
                                       QByteArray* digest = nullptr);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

    // Fills the IV from the crypto library's random generator; false when the
    // generator fails. A seam for tests of a failing generator.
    virtual bool drawRandomBytes(unsigned char* buffer, int length);

private:
    void ensureDecrypted();
    // The plain bytes stored in the file, with their digest; empty when it is not ours
    // or does not decrypt and verify.
    QByteArray readAndDecrypt(QByteArray* digest);
    // The content of a decryption (its length; negative when it failed) when its computed
    // digest equals the one stored after it, with that digest in *digest when asked for;
    // empty otherwise.
    static QByteArray verifiedContent(QByteArray plain, qsizetype contentLength, const unsigned char* computed,
                                      QByteArray* digest);
    QByteArray makeIv();
    bool writeEnvelope(const QByteArray& iv, const QByteArray& cipher);

    QFile m_file;
    QByteArray m_key;
    QByteArray m_plain;
    QByteArray m_digest;
    QBuffer m_buffer;
    bool m_dirty = false;
    bool m_decrypted = false;
    bool m_lastWriteSucceeded = false;
    bool m_readsInParts = true;
};
