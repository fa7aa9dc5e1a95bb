#pragma once

#include <QObject>

namespace velorin::util {

class RideSaver;

// How the saves of one ride queue's segments came out. A segment counts as saved once its
// ride file is written and the ride history has taken it, never when its save begins; while
// a save it watches is under way the tally is not settled.
class QueueSaveTally : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A segment's save has begun with this saver.
    void watch(RideSaver* saver);
    // A segment that was to be saved, with no save begun for it.
    void countUnsaved();

    int unsaved() const { return m_unsaved; }
    bool settled() const { return m_underWay == 0; }

signals:
    // The last save under way has ended, well or not.
    void settledNow();

private:
    void onSaveEnded(bool saved);

    int m_unsaved = 0;
    int m_underWay = 0;
};

} // namespace velorin::util
