#pragma once

#include <unordered_map>
#include <unordered_set>

#include "core/pools/generic_pools.h"

namespace Tarvo::Pool {

/// What a shared pool does with an element that comes back.
enum class OnRelease { Nothing, Check, CheckAndEmpty };

/// The process's one pool of default-constructed `T`s.
template <class T, OnRelease RULE>
class SharedPool {
public:
    static std::shared_ptr<T> Get() { return pool().Get(); }
    [[nodiscard]] static PooledObject<T> Get(std::shared_ptr<T>& value) {
        return pool().Get(value);
    }
    static void Release(std::shared_ptr<T> toRelease) { pool().Release(std::move(toRelease)); }

private:
    static void Reset([[maybe_unused]] T& element) {
        if constexpr (RULE == OnRelease::CheckAndEmpty) element.clear();
    }

    static ObjectPool<T>& pool() {
        static ObjectPool<T> shared([] { return std::make_shared<T>(); }, {}, &Reset, {},
                                    RULE != OnRelease::Nothing);
        return shared;
    }
};

template <class T>
using GenericPool = SharedPool<T, OnRelease::Check>;

/// Saves the search for a second release, which then lets two users share one element.
template <class T>
using UnsafeGenericPool = SharedPool<T, OnRelease::Nothing>;

/// Its collections come empty, but keep the memory that they had grown.
template <class TCollection>
using CollectionPool = SharedPool<TCollection, OnRelease::CheckAndEmpty>;

template <class T>
using ListPool = CollectionPool<std::vector<T>>;

template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

template <class K, class V>
using DictionaryPool = CollectionPool<std::unordered_map<K, V>>;

}  // namespace Tarvo::Pool
