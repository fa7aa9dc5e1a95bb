#pragma once

#include <functional>

class QThreadPool;

namespace velorin::util {

// Calls work(slice) once for every slice in [0, slices): on the calling thread and on up to
// `helpers` threads of the pool at the same time, each taking the next slice nobody has
// taken. Returns when every call has returned. A helper the pool has not started by the time
// the calling thread runs out of slices is taken back, so a busy pool only means the calling
// thread does more of the work itself. Every call must touch only what its slice owns.
void runSlices(int slices, int helpers, const std::function<void(int slice)>& work, QThreadPool* pool = nullptr);

} // namespace velorin::util
