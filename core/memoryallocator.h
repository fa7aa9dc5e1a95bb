#pragma once

namespace velorin::util {

// Tells the C library's allocator to keep freed memory for reuse instead of handing it
// back to the system at once. The program churns through blocks of a few hundred
// kilobytes to a few megabytes (ride segments while a queue is merged, video segments,
// catalogue pages); with the allocator's defaults each freed block above its trim
// threshold goes back to the system and every reuse pays for fresh pages again, which on
// a virtual machine costs several times the work done on them. The program's entry
// calls this first, before any thread starts; benchmarks call it to measure the same
// program. Returns false where the allocator cannot be tuned (then nothing changed).
bool configureMemoryAllocator();

} // namespace velorin::util
