#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/callback.h"

namespace Tarvo {

template <class... Args>
class RelayBinding;

/// The subscribers' side of a relay: they can add and remove listeners, but not dispatch.
template <class... Args>
class RelayLink {
public:
    using Listener = Callback<Args...>;

    RelayLink(const RelayLink&) = delete;
    RelayLink& operator=(const RelayLink&) = delete;

    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    int oneTimeListenersCount() const { return static_cast<int>(listenersOnce_.size()); }

    /// Looks among the persistent listeners only.
    bool Contains(const Listener& listener) const { return Holds(listeners_, listener); }

    /// False when an equal listener is already held and duplicates are not allowed.
    bool AddListener(Listener listener, bool allowDuplicates = false) {
        return Add(listeners_, std::move(listener), allowDuplicates);
    }
    bool AddOnce(Listener listener, bool allowDuplicates = false) {
        return Add(listenersOnce_, std::move(listener), allowDuplicates);
    }

    /// As `AddListener`, with a switch for the listener. The relay must outlive the binding.
    std::optional<RelayBinding<Args...>> BindListener(Listener listener,
                                                      bool allowDuplicates = false) {
        if (!AddListener(listener, allowDuplicates)) return std::nullopt;
        return RelayBinding<Args...>(*this, std::move(listener), allowDuplicates);
    }

    /// Removes the oldest equal listener; false when there is none.
    bool RemoveListener(const Listener& listener) { return Remove(listeners_, listener); }
    bool RemoveOnce(const Listener& listener) { return Remove(listenersOnce_, listener); }

    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) {
        if (removePersistentListeners) listeners_.clear();
        if (removeOneTimeListeners) listenersOnce_.clear();
    }

protected:
    using Listeners = std::vector<Listener>;

    RelayLink() = default;
    ~RelayLink() = default;

    Listeners listeners_;
    Listeners listenersOnce_;

private:
    static bool Holds(const Listeners& list, const Listener& listener) {
        return std::ranges::find(list, listener) != list.end();
    }

    static bool Add(Listeners& list, Listener listener, bool allowDuplicates) {
        if (!allowDuplicates && Holds(list, listener)) return false;
        list.push_back(std::move(listener));
        return true;
    }

    static bool Remove(Listeners& list, const Listener& listener) {
        const auto found = std::ranges::find(list, listener);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
};

/// A synchronous event owned by its publisher, who hands out only `link()`.
template <class... Args>
class Relay final : public RelayLink<Args...> {
public:
    RelayLink<Args...>& link() { return *this; }

    /// Calls the persistent listeners, then the one-time ones, each from the newest to the oldest.
    /// A listener may add others and remove itself. Throws `std::out_of_range` when a listener
    /// removed so many that the next one to call is gone.
    void Dispatch(const Args&... args) {
        DispatchPersistent(args...);
        DispatchOnce(args...);
    }

private:
    void DispatchPersistent(const Args&... args) {
        auto& listeners = this->listeners_;
        for (std::size_t next = listeners.size(); next > 0; --next) {
            if (next > listeners.size()) {
                throw std::out_of_range(
                    "Fewer listeners than expected. See guidelines in Relay on using "
                    "RemoveListener and RemoveAll within Relay listeners.");
            }
            if (listeners[next - 1]) {
                listeners[next - 1](args...);
            } else {
                listeners.erase(listeners.begin() + next - 1);
            }
        }
    }

    void DispatchOnce(const Args&... args) {
        auto& listeners = this->listenersOnce_;
        for (std::size_t next = listeners.size(); next > 0;
             next = std::min(next - 1, listeners.size())) {
            const auto listener = std::move(listeners[next - 1]);
            listeners.erase(listeners.begin() + next - 1);
            listener(args...);
        }
    }
};

/// Switches one persistent listener of a relay off and on.
template <class... Args>
class RelayBinding {
public:
    bool allowDuplicates;

    bool enabled() const { return enabled_; }
    int listenerCount() const { return relay_->listenerCount(); }

    /// True when the state changed. A listener that comes back is the relay's newest.
    bool Enable(bool enable) {
        if (enable == enabled_) return false;
        const bool changed = enable ? relay_->AddListener(listener_, allowDuplicates)
                                    : relay_->RemoveListener(listener_);
        if (changed) enabled_ = enable;
        return changed;
    }

private:
    friend class RelayLink<Args...>;

    RelayBinding(RelayLink<Args...>& relay, Callback<Args...> listener, bool duplicates)
        : allowDuplicates(duplicates), relay_(&relay), listener_(std::move(listener)) {}

    RelayLink<Args...>* relay_;
    Callback<Args...> listener_;
    bool enabled_ = true;
};

}  // namespace Tarvo
