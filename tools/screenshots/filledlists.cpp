/*
 * Checks that the lists a screenshot scene should show with demo data do hold some. A table names
 * the lists per scene; emptyDemoLists() looks each one up in the shown item tree by object name
 * and reports those missing or without items, and unknownFilledScenes() holds the table's scene
 * names against a given set of scenes. An empty result means nothing to report, also for a scene
 * the table does not name.
 */
#include "tools/screenshots/filledlists.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <iterator>

namespace {

// A list is given by its object name, or by a path of names from outside in:
// "workoutsPane/workoutList" is a workoutList somewhere within a workoutsPane.
struct FilledLists {
    const char* scene;
    QStringList lists;
};

// What each list holds comes from the demo service: the catalogue's rides (imported from
// their control files), the rides' courses and recorded rides, the home feed, the challenges,
// the training plans and the workout library.
const FilledLists filledLists[] = {
    {"catalogue-web", {"catalogList"}},
    {"catalogue-local", {"catalogList"}},
    {"catalogue-page-wide-list", {"catalogList", "coursesList"}},
    {"catalogue-page-compact-list", {"catalogList"}},
    {"catalogue-page-queue", {"catalogList", "queueList"}},
    {"catalogue-page-compact-queue", {"queueList"}},
    {"catalogue-page-compact-details", {"coursesList"}},
    {"shell-rides", {"catalogList", "coursesList"}},
    {"details-web", {"coursesList"}},
    {"details-web-compact", {"coursesList"}},
    {"details-web-narrow", {"coursesList"}},
    {"details-local", {"coursesList"}},
    {"details-downloading", {"coursesList"}},
    {"home-plan", {"homeRecentRides", "homePosts", "homeUpNext", "homeChallenges", "homeTopRated"}},
    {"home-narrow", {"homeRecentRides", "homePosts", "homeChallenges", "homeTopRated"}},
    {"home-newrider", {"homePosts", "homeTopRated"}},
    {"shell-home", {"homeRecentRides", "homePosts", "homeChallenges", "homeTopRated"}},
    {"challenges-list", {"challengeCards"}},
    {"shell-challenges", {"challengeCards"}},
    {"challenge-live", {"challengeRides", "challengeBoard"}},
    {"challenge-past", {"challengeRides", "challengeBoard"}},
    {"trainingpage-plans", {"planCategories"}},
    {"trainingpage-mine", {"upcomingWeeks"}},
    {"trainingpage-workouts", {"workoutsPane/workoutList"}},
    {"shell-training", {"upcomingWeeks"}},
    {"workouts-wide", {"workoutList"}},
    {"workouts-compact", {"workoutList"}},
    {"workouts-narrow", {"workoutList"}},
    {"workouts-ranges", {"workoutList"}},
    {"workoutchooser", {"workoutList"}},
    {"queuesummary-many", {"rateList"}},
    {"queuesummary-power", {"rateList"}},
    {"queuesummary-nopower", {"rateList"}},
    {"ridestart-web", {"recordedCompetitorsTable/list"}},
    {"ridestart-sorted", {"recordedCompetitorsTable/list"}},
    {"ridestart-workout", {"recordedCompetitorsTable/list"}},
    {"ridestart-live", {"liveCompetitorsTable/list"}},
};

// Walks the visual tree with a stack of items still to visit, and goes on below a match too. The
// top itself does not count, so a path's next name must lie within the item found for the one
// before. The order found is not the order on the page.
QList<QQuickItem*> itemsNamed(QQuickItem* top, const QString& name)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{top};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (item != top && item->objectName() == name)
            found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

// A view's or repeater's items; a table's rows.
int shownCount(const QQuickItem* list)
{
    // A property the item lacks gives an invalid variant, which sends a table on to its rows; an
    // item with neither counts as 0 and so as empty.
    const QVariant count = list->property("count");
    return count.isValid() ? count.toInt() : list->property("rows").toInt();
}

} // namespace

QStringList emptyDemoLists(const QString& scene, QObject* shown)
{
    // An object that is neither window nor item leaves top null, and then no list is looked up.
    QQuickItem* top = nullptr;
    if (auto* window = qobject_cast<QQuickWindow*>(shown))
        top = window->contentItem();
    else
        top = qobject_cast<QQuickItem*>(shown);
    QStringList empty;
    for (const FilledLists& entry : filledLists) {
        if (scene != QLatin1String(entry.scene) || !top)
            continue;
        for (const QString& path : entry.lists) {
            // Each name is sought within all items found for the name before: with
            // "recordedCompetitorsTable/list" the first round finds the tables and the second the
            // lists in them, so a list that lies only in liveCompetitorsTable does not count.
            QList<QQuickItem*> lists{top};
            for (const QString& part : path.split(QLatin1Char('/'))) {
                QList<QQuickItem*> inner;
                for (QQuickItem* outer : lists)
                    inner.append(itemsNamed(outer, part));
                lists = inner;
            }
            if (lists.isEmpty()) {
                empty.append(path + QStringLiteral(": not found"));
                continue;
            }
            // A list a page shows several times (a group each) is filled when any one is.
            int items = 0;
            for (const QQuickItem* list : lists)
                items += shownCount(list);
            if (items == 0)
                empty.append(path + QStringLiteral(": empty"));
        }
    }
    return empty;
}

// Tells of table names that match no scene. emptyDemoLists() is silent about a scene it has no
// entry for, so a scene renamed outside the table would lose its check unnoticed.
QStringList unknownFilledScenes(const QStringList& scenes)
{
    QStringList unknown;
    for (const FilledLists& entry : filledLists) {
        if (!scenes.contains(QLatin1String(entry.scene)))
            unknown.append(QString::fromLatin1(entry.scene));
    }
    return unknown;
}
