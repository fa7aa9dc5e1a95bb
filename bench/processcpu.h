#pragma once

#include <ctime>

namespace velorin::bench {

// The CPU time of all the process's threads. The figure is the process's own, which only the
// platform keeps; the clock seam gives a simulated ride its time, not this.
inline double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A clock's time in nanoseconds: a thread's processor time (the calling thread's, or another's
// through pthread_getcpuclockid), the process's, or the monotonic wall clock.
inline double clockNanoseconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The CPU time of the calling thread alone, for work that runs on it and nowhere else.
inline double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace velorin::bench
