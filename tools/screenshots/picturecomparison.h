#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QImage;
class QTextStream;

namespace velorin::screenshots {

// How a picture differs from the one an earlier run made of the same scene.
struct PictureDifference {
    // Pixels where a channel (alpha among them) differs.
    qint64 pixels = 0;
    // The largest difference of one channel over those pixels, 1 to 255.
    int largestChannel = 0;
    // The smallest rectangle holding them.
    QRect bounds;
    // Pictures of different sizes are not compared pixel by pixel: both sizes instead.
    QSize earlierSize;
    QSize size;

    bool sizeChanged() const { return earlierSize != size; }
    bool isEmpty() const { return pixels == 0 && !sizeChanged(); }
};

PictureDifference differenceBetween(const QImage& earlier, const QImage& now);

// One picture of a run set against the earlier run's.
struct PictureComparison {
    enum class Outcome { Same, Differs, OnlyEarlier, OnlyNow, Unreadable };
    QString name;
    Outcome outcome = Outcome::Same;
    PictureDifference difference;
};

// The pictures a run made (`made`, files of the folder `now`) against those of an earlier run
// in the folder `earlier`: each made picture, and each of the earlier folder's PNG files that
// `ofThisRun` takes for one this run would have made, by name. A file of `now` that is not in
// `made` was left there by another run and stands for nothing. In the order of the names.
QList<PictureComparison> compareRuns(const QString& earlier, const QString& now, const QStringList& made,
                                     const std::function<bool(const QString&)>& ofThisRun);

// Writes every comparison but the pictures that are the same, one line each, and a closing
// line; the number of pictures that differ or are on one side only.
int reportComparisons(const QList<PictureComparison>& comparisons, const QString& earlier, QTextStream& out);

} // namespace velorin::screenshots
