/*
 * Compares the pictures of a run with those an earlier run left in another folder and reports what
 * changed. compareRuns pairs the pictures by file name, gives each name one outcome, and calls
 * differenceBetween only when both files can be read. reportComparisons then turns that list into
 * text and a count, without touching an image itself. Sizes decide first: the pixel loop runs only
 * for pictures of equal size.
 */
#include "tools/screenshots/picturecomparison.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace velorin::screenshots {

namespace {

// Takes the channels apart as ints, so a subtraction can go below zero before its absolute value
// is taken. Red 250 against 245 and alpha 255 against 215 give 40, the larger of the two and not
// their sum.
int largestChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

PictureDifference differenceBetween(const QImage& earlier, const QImage& now)
{
    PictureDifference difference;
    difference.earlierSize = earlier.size();
    difference.size = now.size();
    // With unequal sizes the pixel count stays 0 and the bounds stay empty, but isEmpty() is still
    // false, so compareRuns takes the picture as differing. The return also guards the loop below,
    // which reads both pictures by the width and height of the first.
    if (difference.sizeChanged())
        return difference;
    // A grabbed window and the same picture read back from its file come in different
    // formats; straight ARGB compares what the file holds.
    const QImage a = earlier.convertToFormat(QImage::Format_ARGB32);
    const QImage b = now.convertToFormat(QImage::Format_ARGB32);
    // The edges start inside out, so the first differing pixel sets all four. Pixels (3,5) and
    // (7,6) end as left 3, top 5, right 7, bottom 6; QRect counts both corners in, which makes the
    // size 5x2.
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] == lineB[x])
                continue;
            ++difference.pixels;
            difference.largestChannel
                = std::max(difference.largestChannel, largestChannelDifference(lineA[x], lineB[x]));
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (difference.pixels > 0)
        difference.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return difference;
}

QList<PictureComparison> compareRuns(const QString& earlier, const QString& now, const QStringList& made,
                                     const std::function<bool(const QString&)>& ofThisRun)
{
    QStringList names = made;
    QStringList earlierNames;
    for (const QString& name : QDir(earlier).entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (ofThisRun(name))
            earlierNames.append(name);
    }
    names += earlierNames;
    names.sort();
    names.removeDuplicates();
    QList<PictureComparison> comparisons;
    for (const QString& name : names) {
        PictureComparison comparison{name, PictureComparison::Outcome::Same, {}};
        // A name comes from at least one of the two lists, so one missing from made must be an
        // earlier one. With a and b made and b and c earlier, a is OnlyNow, b is compared and c is
        // OnlyEarlier.
        if (!made.contains(name)) {
            comparison.outcome = PictureComparison::Outcome::OnlyEarlier;
        } else if (!earlierNames.contains(name)) {
            comparison.outcome = PictureComparison::Outcome::OnlyNow;
        } else {
            const QImage before(QDir(earlier).filePath(name));
            const QImage after(QDir(now).filePath(name));
            if (before.isNull() || after.isNull()) {
                comparison.outcome = PictureComparison::Outcome::Unreadable;
            } else {
                comparison.difference = differenceBetween(before, after);
                if (!comparison.difference.isEmpty())
                    comparison.outcome = PictureComparison::Outcome::Differs;
            }
        }
        comparisons.append(comparison);
    }
    return comparisons;
}

int reportComparisons(const QList<PictureComparison>& comparisons, const QString& earlier, QTextStream& out)
{
    int differing = 0;
    for (const PictureComparison& comparison : comparisons) {
        const PictureDifference& difference = comparison.difference;
        switch (comparison.outcome) {
        case PictureComparison::Outcome::Same:
            // This continues the for loop and so skips the count below, while the breaks leave
            // only the switch. An unreadable picture is therefore counted too: 2 differing and 1
            // unreadable of 10 close with 3 of 10.
            continue;
        case PictureComparison::Outcome::Differs:
            if (difference.sizeChanged()) {
                out << "differs: " << comparison.name << ": " << sizeText(difference.earlierSize) << " before, "
                    << sizeText(difference.size) << " now" << Qt::endl;
            } else {
                const QRect& bounds = difference.bounds;
                out << "differs: " << comparison.name << ": " << difference.pixels << " pixels, by up to "
                    << difference.largestChannel << ", within " << sizeText(bounds.size()) << " at " << bounds.x()
                    << "," << bounds.y() << Qt::endl;
            }
            break;
        case PictureComparison::Outcome::OnlyEarlier:
            out << "only in " << earlier << ": " << comparison.name << Qt::endl;
            break;
        case PictureComparison::Outcome::OnlyNow:
            out << "only in this run: " << comparison.name << Qt::endl;
            break;
        case PictureComparison::Outcome::Unreadable:
            out << "cannot be read: " << comparison.name << Qt::endl;
            break;
        }
        ++differing;
    }
    if (differing == 0)
        out << "compare: " << comparisons.size() << " pictures as in " << earlier << Qt::endl;
    else
        out << "compare: " << differing << " of " << comparisons.size() << " pictures differ from " << earlier
            << Qt::endl;
    return differing;
}

} // namespace velorin::screenshots
