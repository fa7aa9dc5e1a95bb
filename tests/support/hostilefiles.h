#pragma once

#include <QString>
#include <QStringList>

// Route and workout files whose values lie at the edges of what a file can say, for the
// tests of every reader and for walks of the whole program with them among the rider's
// files: altitudes of plus and minus a million metres, lengths of 0 and 10^9 m, a million
// points, NaN and infinities, counts beyond 32 bits, numbers that are no numbers, texts of
// 100,000 characters with markup and control characters, names with "..", "/" and "\".
//
// A seed picks the values of each field from its edge values, so a run with the same
// seed writes the same bytes again; the file names are the same for every seed. Each file
// is named after what it holds ("Hostile Rlv Heights.rlv"). The folder is created when
// missing; what lies in it already stays unless a file of the same name replaces it.
//
// The videos beside the routes (".avi", ".mp4") are a few bytes that no player decodes:
// a reader meets them as a video whose frame rate and length cannot be read. A walk that
// wants a route to pass the program's own video prober writes a real video over one
// (makeTestVideo, testvideos.h); the list returned names every video.
//
// Few files hold a million points (a slope program, its frame table, one GPX track and
// one ERG workout; together about 80 MB): the rest stay small, so a test may write the
// set for several seeds.
namespace velorin::test::hostile {

// The local route files the importer looks for: RLV routes with their PGMF slope
// programs, videos and command lists, GPX tracks with their videos, the XML route formats
// (Virtual Training and XML courses) with their videos, and TCX activity files as a
// competitor's ride is loaded from. The paths of every file written, in the order written.
QStringList writeRouteFiles(const QString& folder, quint32 seed);

// The rider's workout files: ZWO, ERG and MRC. The paths of every file written.
QStringList writeWorkoutFiles(const QString& folder, quint32 seed);

} // namespace velorin::test::hostile
