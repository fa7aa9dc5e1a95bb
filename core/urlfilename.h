#pragma once

#include <QString>
#include <QUrl>

// File names taken from URLs. Video URLs come from the service and name the files
// we write beside a download (segment files, the stored hash list), so a name is
// only used when it cannot reach outside the folder it is meant for.
namespace velorin::util {

// The last segment of the URL's path, percent-decoded. Empty when that segment is
// empty or could address anything but one file in a folder: it holds "/" or "\"
// (also when percent-encoded), "..", or a NUL character.
QString fileNameOfUrl(const QUrl& url);

// A name that can only stand for one file directly inside a folder, made from any text
// (a route's own name, say): "/", "\\" and NUL become "_", and so does every dot of a run
// of two or more, and a lone ".". An empty text stays empty.
QString neutralizedFileName(const QString& name);

// A part of a file name made from a text of any length (a route's name), cut in whole letters
// to at most 120 bytes of its encoded form: a file system takes some 255 bytes a name, and the
// rest leaves room for what the program adds (a time, "-recovered-2", a suffix, a save file's
// temporary suffix). A text within the bound comes back as it is.
QString boundedFileNamePart(const QString& name);

// The last segment of the URL's path, percent-decoded and neutralised as above.
QString neutralizedFileNameOfUrl(const QUrl& url);

// Eight hex digits of the SHA-1 of the whole URL, encoded: a short mark that tells apart
// files of one name that come from different places.
QString urlFingerprint(const QUrl& url);

// Whether a name can stand for one file directly inside a folder (the rules above).
bool isSafeFileName(const QString& fileName);

// folder + "/" + fileName, cleaned, when the name is safe and the path stays directly
// inside the folder; empty otherwise.
QString filePathInFolder(const QString& folder, const QString& fileName);

// The path of the file named by the URL's file name followed by the suffix inside
// the folder; empty when the URL's file name is refused.
QString urlFilePathInFolder(const QString& folder, const QUrl& url, const QString& suffix = {});

// The URL with "/" and the name appended to its path (one "/" when the path already ends in
// one); scheme, host, port and query stay, so a signed query goes with every file.
QUrl urlWithFileName(const QUrl& root, const QString& fileName);

} // namespace velorin::util
