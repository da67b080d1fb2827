#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace Tarvo {

/// Listeners that are called from the oldest to the newest. Unlike a relay's, the list is replaced
/// at every change: a call reaches those listed when it began, and any thread may add and remove.
/// Calls belong to the main thread.
template <class... Args>
class Multicast {
public:
    using Listener = Callback<Args...>;

    /// A listener that is added twice is called twice.
    void Add(const Listener& listener) {
        Change([&](List& list) { list.push_back(listener); });
    }

    /// Removes the newest equal listener, if there is one.
    void Remove(const Listener& listener) {
        Change([&](List& list) {
            const auto found = std::find(list.rbegin(), list.rend(), listener);
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }

    void operator()(Args... args) {
        const std::shared_ptr<const List> listeners = listeners_.load();
        if (!listeners) return;
        for (const Listener& listener : *listeners) listener(args...);
        if (std::ranges::any_of(*listeners, IsGone)) {
            Change([](List& list) { std::erase_if(list, IsGone); });
        }
    }

private:
    using List = std::vector<Listener>;

    static bool IsGone(const Listener& listener) { return !listener; }

    template <class Edit>
    void Change(const Edit& edit) {
        std::shared_ptr<const List> old = listeners_.load();
        std::shared_ptr<List> edited;
        do {
            edited = std::make_shared<List>(old ? *old : List());
            edit(*edited);
        } while (!listeners_.compare_exchange_weak(old, edited));
    }

    std::atomic<std::shared_ptr<const List>> listeners_;
};

}  // namespace Tarvo
