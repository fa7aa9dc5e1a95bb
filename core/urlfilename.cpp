/*
 * Turns the last path segment of a URL, or any other text, into a name for one file directly
 * inside a folder. A bad name is treated in one of two ways: fileNameOfUrl() refuses it with an
 * empty result, which urlFilePathInFolder() passes on as an empty path, while
 * neutralizedFileName() rewrites it with "_". filePathInFolder() tests the complete name, suffix
 * included, and then compares the cleaned path with the folder. Nothing here touches the disk or
 * keeps state.
 */
#include "core/urlfilename.h"

#include <QCryptographicHash>
#include <QFile>

#include <QDir>

namespace velorin::util {

bool isSafeFileName(const QString& fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
        && !fileName.contains(QLatin1String("..")) && !fileName.contains(QChar(u'\0')) && fileName != QLatin1String(".");
}

namespace {

// The last segment is cut from the encoded path and decoded afterwards, so that an
// encoded "%2F" cannot move the cut; the callers refuse or neutralise it as a "/".
QString lastPathSegment(const QUrl& url)
{
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    // Without a "/" lastIndexOf() gives -1, so the whole text is taken; a path that ends in "/"
    // gives an empty name.
    const QString encodedName = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    return QUrl::fromPercentEncoding(encodedName.toUtf8());
}

} // namespace

QString fileNameOfUrl(const QUrl& url)
{
    const QString name = lastPathSegment(url);
    return isSafeFileName(name) ? name : QString();
}

QString neutralizedFileName(const QString& name)
{
    QString result = name;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(u'\0'))
            result[i] = QLatin1Char('_');
    }
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i) != QLatin1Char('.'))
            continue;
        qsizetype end = i;
        while (end < result.size() && result.at(end) == QLatin1Char('.'))
            ++end;
        // "a..b" becomes "a__b", while the single dot in "a.b" stays; a lone dot is replaced only
        // when it is the whole name.
        if (end - i > 1 || result.size() == 1) {
            for (qsizetype j = i; j < end; ++j)
                result[j] = QLatin1Char('_');
        }
        i = end;
    }
    return result;
}

QString neutralizedFileNameOfUrl(const QUrl& url)
{
    return neutralizedFileName(lastPathSegment(url));
}

QString urlFingerprint(const QUrl& url)
{
    const QByteArray location = url.toString(QUrl::FullyEncoded).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(location, QCryptographicHash::Sha1).toHex().left(8));
}

QString filePathInFolder(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || !isSafeFileName(fileName))
        return {};
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(cleanFolder + QLatin1Char('/') + fileName);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Directly under the root the text before the last slash is empty, so it is compared with an
    // empty text and not with "/".
    if (slash < 0 || path.left(slash) != (cleanFolder == QLatin1String("/") ? QString() : cleanFolder))
        return {};
    return path;
}

QString urlFilePathInFolder(const QString& folder, const QUrl& url, const QString& suffix)
{
    const QString name = fileNameOfUrl(url);
    if (name.isEmpty())
        return {};
    return filePathInFolder(folder, name + suffix);
}

QUrl urlWithFileName(const QUrl& root, const QString& fileName)
{
    QUrl url = root;
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Path and name are both decoded text here, so a "%" in the name stands for itself and is
    // encoded by the URL.
    url.setPath(path + fileName, QUrl::DecodedMode);
    return url;
}

QString boundedFileNamePart(const QString& name)
{
    constexpr qsizetype maxBytes = 120;
    if (QFile::encodeName(name).size() <= maxBytes)
        return name;
    QString bounded;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size();) {
        // A surrogate pair is measured and copied as one letter, because half a pair cannot be
        // encoded by itself.
        const qsizetype units = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString letter = name.mid(i, units);
        const qsizetype letterBytes = QFile::encodeName(letter).size();
        if (bytes + letterBytes > maxBytes)
            break;
        bounded += letter;
        bytes += letterBytes;
        i += units;
    }
    return bounded;
}

} // namespace velorin::util
