#pragma once

class QByteArray;
class QImage;
class QSaveFile;
class QString;

namespace velorin::util {

// Commits a save file only once every byte written to it has reached the file. Qt 6.4's commit
// reports success when writes that stayed in the device's buffer fail at its final flush (a
// full disk, a file-size limit), which leaves the file cut short under its final name and is
// read back later as whole. A flush first turns that into a failed commit, and the file is
// thrown away as any failed save file is.
bool commitWhole(QSaveFile& file);

// Writes a picture in the format given through a save file committed whole, so a picture read
// back later is never one cut short under its final name. quality as QImageWriter takes it,
// -1 for the format's own default.
bool saveImageWhole(const QImage& image, const QString& path, const QByteArray& format, int quality = -1);

enum class SaveOutcome { Saved, NotOpened, NotWritten };

// Writes the bytes to the path followed by temporarySuffix, puts them on disk and renames that
// file over the path in one step. On any failure the temporary goes and a file already at the
// path stays as it was. For files whose unfinished saves (the program killed halfway, the power
// gone) a later start must be able to tell by their name; errorText, when given, takes the
// error of a failed save.
SaveOutcome saveWholeAside(const QString& path, const QByteArray& bytes, const QString& temporarySuffix,
                           QString* errorText = nullptr);

} // namespace velorin::util
