#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Tarvo {

/// A bounded map that forgets its least recently used key. Only Get counts as a use.
template <class K, class V>
class LRUCache {
public:
    explicit LRUCache(int capacity) : capacity_(capacity) {
        if (capacity < 1) throw std::out_of_range("An LRUCache needs a capacity of at least 1");
    }
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;

    bool Has(const K& key) const { return index_.contains(key); }

    /// The key's value, which becomes the most recently used, or the empty value on a miss.
    V Get(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return V{};
        entries_.splice(entries_.end(), entries_, found->second);
        return found->second->second;
    }
    V operator[](const K& key) { return Get(key); }

    /// Stores the value. A key that is already cached keeps its place in the recency order.
    const V& Add(const K& key, V value) {
        if (const auto found = index_.find(key); found != index_.end()) {
            return found->second->second = std::move(value);
        }
        CheckCapacity();
        index_[key] = entries_.emplace(entries_.end(), key, std::move(value));
        return entries_.back().second;
    }

    void Remove(const K& key) {
        if (const auto node = index_.extract(key)) entries_.erase(node.mapped());
    }

    /// Makes room for one more key when the cache is full.
    void CheckCapacity() {
        if (std::ssize(entries_) == capacity_) Remove(entries_.front().first);
    }

private:
    using Entries = std::list<std::pair<K, V>>;

    Entries entries_;  // The least recently used comes first.
    std::unordered_map<K, typename Entries::iterator> index_;
    int capacity_;
};

}  // namespace Tarvo
