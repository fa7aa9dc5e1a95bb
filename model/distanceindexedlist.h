#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace distanceindex {

// Every list gets an id no other list ever had, so a thread's cursor can never be taken for
// another list's, not even one built later at the same address.
std::uint64_t newListId();
// Whether lookups on the calling thread use the list's own cursor: the application's main
// thread does; every other thread has cursors of its own.
bool usesListCursor();
// The calling thread's cursor for a list: where its last lookup in that list ended, or 0 for
// a list it has not looked up lately (a thread keeps the cursors of its last few lists).
std::size_t& threadCursor(std::uint64_t listId);

} // namespace distanceindex

// A list of entries ordered by distance (the readers deliver them in route order; the list
// never sorts) with a cursor at the last hit. A ride walks forward in small steps, so the
// usual lookup costs one or two comparisons instead of a binary search.
//
// The entries never change after construction, but the cursor moves on every lookup and one
// list is shared by every copy of a route, which the race thread, the thread pool and the
// GUI thread look up at once. So each thread walks with its own cursor: the main thread with
// the list's, any other thread with one it keeps for itself. A lookup never moves a cursor
// another thread relies on, and what a lookup returns at an exact tie (below) depends only on
// the lookups its own thread made before.
//
// T needs a free function distanceKey(const T&) returning its distance.
template <typename T>
class DistanceIndexedList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    DistanceIndexedList() = default;
    explicit DistanceIndexedList(std::vector<T> entries) : m_entries(std::move(entries)) {}

    // A copy is a list of its own: every thread starts it with a fresh cursor.
    DistanceIndexedList(const DistanceIndexedList& other) : m_entries(other.m_entries) {}
    DistanceIndexedList(DistanceIndexedList&& other) noexcept : m_entries(std::move(other.m_entries)) {}
    DistanceIndexedList& operator=(const DistanceIndexedList& other)
    {
        if (this != &other)
            replaceEntries(other.m_entries);
        return *this;
    }
    DistanceIndexedList& operator=(DistanceIndexedList&& other) noexcept
    {
        if (this != &other)
            replaceEntries(std::move(other.m_entries));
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
        if (m_entries.empty())
            return m_entries.cend();
        std::size_t found;
        if (distanceindex::usesListCursor()) {
            found = indexFrom(m_cursor, x);
            m_cursor = found;
        } else {
            std::size_t& cursor = distanceindex::threadCursor(m_id);
            found = indexFrom(cursor, x);
            cursor = found;
        }
        return m_entries.cbegin() + static_cast<std::ptrdiff_t>(found);
    }

private:
    template <typename Entries>
    void replaceEntries(Entries&& entries)
    {
        m_entries = std::forward<Entries>(entries);
        m_id = distanceindex::newListId();
        m_cursor = 0;
    }

    // The index entryAt(x) stands for, searched from cursor c; the list is not empty.
    std::size_t indexFrom(std::size_t c, double x) const
    {
        const std::size_t n = m_entries.size();
        if (c >= n)
            c = 0;

        std::size_t r;
        if (c + 1 < n && x > key(c + 1)) {
            if (c + 2 < n && x < key(c + 2))
                return c + 1;
            r = lowerBound(c + 1, n, x);
        } else if (x >= key(c)) {
            return c;
        } else {
            r = lowerBound(0, c, x);
        }

        if (r != 0 && (r == n || key(r) > x))
            --r;
        return r;
    }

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
    std::uint64_t m_id = distanceindex::newListId();
    mutable std::size_t m_cursor = 0; // the main thread's; no other thread touches it
};
