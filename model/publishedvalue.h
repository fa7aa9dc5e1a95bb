#pragma once

#include <memory>
#include <mutex>
#include <utility>

// A value that readers on any thread take whole while writers replace it. A writer builds
// the new value beside the old one and swaps it in; a reader holds on to the value it took,
// so it sees the old one or the new one, never one half changed, and the old one lives on
// until its last reader lets go. The lock is held only to swap the pointer and, for a
// change, to copy the value, so two writers never lose one another's change.
template <typename T>
class PublishedValue {
public:
    explicit PublishedValue(T value = T()) : m_value(std::make_shared<const T>(std::move(value))) {}
    // A copy starts from the value the other one holds now and is changed on its own.
    PublishedValue(const PublishedValue& other) : m_value(other.load()) {}
    PublishedValue& operator=(const PublishedValue& other)
    {
        if (this != &other)
            replace(other.load());
        return *this;
    }

    std::shared_ptr<const T> load() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }

    // change(T&) edits a copy of the current value, which then replaces it.
    template <typename Change>
    void update(Change&& change)
    {
        // Declared before the lock, so the value replaced is freed after the lock is let go.
        std::shared_ptr<const T> old;
        std::lock_guard lock(m_mutex);
        auto next = std::make_shared<T>(*m_value);
        std::forward<Change>(change)(*next);
        old = std::exchange(m_value, std::move(next));
    }

private:
    void replace(std::shared_ptr<const T> value)
    {
        std::shared_ptr<const T> old;
        std::lock_guard lock(m_mutex);
        old = std::exchange(m_value, std::move(value));
    }

    mutable std::mutex m_mutex;
    std::shared_ptr<const T> m_value;
};
