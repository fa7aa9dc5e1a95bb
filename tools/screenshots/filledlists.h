#pragma once

#include <QString>
#include <QStringList>

class QObject;

// The scenes that show the demo service's data, and in each the lists (views and repeaters,
// by object name) that hold some of it: a picture of such a list empty shows a page the demo
// cannot fill, which fails the run. Scenes that show an empty state on purpose are named so
// ("-empty") and are none of them.

// The lists of that scene that show no item, each with why: "name: empty", or "name: not
// found" for one the scene lacks. A name "a/b" is the list b inside the item a.
QStringList emptyDemoLists(const QString& scene, QObject* shown);
// The scenes the table names that are not among those given (a scene renamed or gone).
QStringList unknownFilledScenes(const QStringList& scenes);
