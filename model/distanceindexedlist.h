#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

// A list of entries ordered by distance (the readers deliver them in route order; the list
// never sorts) with a cursor at the last hit. A ride walks forward in small steps, so the
// usual lookup costs one or two comparisons instead of a binary search.
//
// The entries never change after construction, but the cursor moves on every lookup and one
// list is shared by every copy of a route, which the race thread, the thread pool and the
// GUI thread look up at once. The cursor is therefore atomic and each lookup reads it once
// and writes it once: whatever the interleaving, it is always a valid position.
//
// T needs a free function distanceKey(const T&) returning its distance.
template <typename T>
class DistanceIndexedList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    DistanceIndexedList() = default;
    explicit DistanceIndexedList(std::vector<T> entries) : m_entries(std::move(entries)) {}

    DistanceIndexedList(const DistanceIndexedList& other) : m_entries(other.m_entries) {}
    DistanceIndexedList(DistanceIndexedList&& other) noexcept : m_entries(std::move(other.m_entries)) {}
    DistanceIndexedList& operator=(const DistanceIndexedList& other)
    {
        if (this != &other) {
            m_entries = other.m_entries;
            m_cursor.store(0, std::memory_order_relaxed);
        }
        return *this;
    }
    DistanceIndexedList& operator=(DistanceIndexedList&& other) noexcept
    {
        if (this != &other) {
            m_entries = std::move(other.m_entries);
            m_cursor.store(0, std::memory_order_relaxed);
        }
        return *this;
    }

    const std::vector<T>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }

    // The last entry whose distance is at most x, or the first entry when x lies before all
    // of them; end() on an empty list. At an exact tie with the entry after the cursor the
    // cursor's own entry is returned, so results may differ there by the lookup history.
    const_iterator entryAt(double x) const
    {
        const std::size_t n = m_entries.size();
        if (n == 0)
            return m_entries.cend();

        std::size_t c = m_cursor.load(std::memory_order_relaxed);
        if (c >= n)
            c = 0;

        std::size_t r;
        if (c + 1 < n && x > key(c + 1)) {
            if (c + 2 < n && x < key(c + 2)) {
                m_cursor.store(c + 1, std::memory_order_relaxed);
                return m_entries.cbegin() + static_cast<std::ptrdiff_t>(c + 1);
            }
            r = lowerBound(c + 1, n, x);
        } else if (x >= key(c)) {
            return m_entries.cbegin() + static_cast<std::ptrdiff_t>(c);
        } else {
            r = lowerBound(0, c, x);
        }

        if (r != 0 && (r == n || key(r) > x))
            --r;
        m_cursor.store(r, std::memory_order_relaxed);
        return m_entries.cbegin() + static_cast<std::ptrdiff_t>(r);
    }

private:
    double key(std::size_t index) const { return distanceKey(m_entries[index]); }

    // First index in [first, last) whose key is not less than x; last when there is none.
    std::size_t lowerBound(std::size_t first, std::size_t last, double x) const
    {
        const auto begin = m_entries.cbegin();
        const auto found = std::lower_bound(begin + static_cast<std::ptrdiff_t>(first),
                                            begin + static_cast<std::ptrdiff_t>(last), x,
                                            [](const T& entry, double value) { return distanceKey(entry) < value; });
        return static_cast<std::size_t>(found - begin);
    }

    std::vector<T> m_entries;
    mutable std::atomic<std::size_t> m_cursor{0};
};
