#pragma once

#include <QHash>
#include <QPixmap>

#include <list>

namespace velorin::util {

// Pictures kept in memory within a budget of pixel bytes. A list of thousands of routes
// would otherwise hold every card's picture for the whole run; the least recently used
// picture goes first, and whoever asks for it again reads it from the disk cache.
template <typename Key>
class PictureMemoryCache {
public:
    explicit PictureMemoryCache(qint64 budgetBytes) : m_budget(budgetBytes) {}

    // The picture, now the most recently used; null when it is not kept.
    QPixmap find(const Key& key)
    {
        const auto entry = m_entries.find(key);
        if (entry == m_entries.end())
            return {};
        m_order.splice(m_order.begin(), m_order, entry->position);
        return entry->pixmap;
    }

    // Keeps the picture as the most recently used (replacing an earlier one under the key)
    // and lets the least recently used go until the budget holds. The newest picture stays
    // even when it alone is over the budget: it was just asked for, and dropping it at once
    // would send the page into a loop of asking and fetching.
    void insert(const Key& key, const QPixmap& pixmap)
    {
        remove(key);
        m_order.push_front(key);
        const qint64 bytes = pixelBytes(pixmap);
        m_entries.insert(key, Entry{pixmap, bytes, m_order.begin()});
        m_bytes += bytes;
        while (m_bytes > m_budget && m_order.size() > 1) {
            const Key oldest = m_order.back();
            remove(oldest);
        }
    }

    bool contains(const Key& key) const { return m_entries.contains(key); }
    qint64 bytes() const { return m_bytes; }
    qint64 budget() const { return m_budget; }

    static qint64 pixelBytes(const QPixmap& pixmap)
    {
        return qint64(pixmap.width()) * qint64(pixmap.height()) * qint64(qMax(pixmap.depth(), 8)) / 8;
    }

private:
    struct Entry {
        QPixmap pixmap;
        qint64 bytes = 0;
        typename std::list<Key>::iterator position;
    };

    void remove(const Key& key)
    {
        const auto entry = m_entries.find(key);
        if (entry == m_entries.end())
            return;
        m_bytes -= entry->bytes;
        m_order.erase(entry->position);
        m_entries.erase(entry);
    }

    qint64 m_budget;
    qint64 m_bytes = 0;
    std::list<Key> m_order;   // most recently used first
    QHash<Key, Entry> m_entries;
};

} // namespace velorin::util
