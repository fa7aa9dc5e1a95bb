#pragma once

#include <QUrl>

#include <functional>
#include <vector>

namespace velorin::importer {

// A route file names its video, and an RLV file finds its program, by file name alone, while
// the rider's folders may hold two routes of one name, each beside its own files. Of the
// candidates that match, the one nearest the route file is its own: the one whose folder
// has the most leading folders in common with the route file's, the first in the list
// among equals. Without a route file every match is equally near and the first one wins.
QUrl nearestMatchingFile(const QUrl& routeFile, const std::vector<QUrl>& candidates,
                         const std::function<bool(const QUrl&)>& matches);

} // namespace velorin::importer
