#pragma once

#include <QtGlobal>

namespace velorin::test {

// The most heap a stretch of work holds at once: from its construction on, every block
// allocated counts until it is freed, on any thread, and the highest sum is kept. A block
// allocated before that and freed meanwhile counts against the sum, so the figure is the
// peak growth over the start. It takes AddressSanitizer's allocation hooks; in a build
// without them it measures nothing and the test should skip. One at a time.
class HeapHighWater {
public:
    HeapHighWater();
    ~HeapHighWater();
    HeapHighWater(const HeapHighWater&) = delete;
    HeapHighWater& operator=(const HeapHighWater&) = delete;

    bool isValid() const { return m_valid; }
    qint64 peakBytes() const;

private:
    bool m_valid = false;
};

} // namespace velorin::test
