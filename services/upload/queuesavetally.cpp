#include "services/upload/queuesavetally.h"

#include "services/upload/ridesaver.h"

#include <memory>

namespace velorin::util {

void QueueSaveTally::watch(RideSaver* saver)
{
    if (!saver) {
        countUnsaved();
        return;
    }
    ++m_underWay;
    // A saver that goes before its file is written has not saved the segment.
    auto ended = std::make_shared<bool>(false);
    const auto end = [this, ended](bool saved) {
        if (*ended)
            return;
        *ended = true;
        onSaveEnded(saved);
    };
    // A ride the history refused has its file, but nothing lists it and no failed upload of
    // it is retried: the save window tells it failed, and so does the tally.
    connect(saver, &RideSaver::localSaveFinished, this, [end, saver] { end(saver->hasHistoryEntry()); });
    connect(saver, &RideSaver::localSaveFailed, this, [end] { end(false); });
    connect(saver, &QObject::destroyed, this, [end] { end(false); });
}

void QueueSaveTally::countUnsaved()
{
    ++m_unsaved;
}

void QueueSaveTally::onSaveEnded(bool saved)
{
    --m_underWay;
    if (!saved)
        ++m_unsaved;
    if (m_underWay == 0)
        emit settledNow();
}

} // namespace velorin::util

#include "moc_queuesavetally.cpp"
