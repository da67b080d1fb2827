#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/callback.h"

namespace Tarvo {

template <class... Args>
class RelayBinding;

/// The subscribers' side of a relay: they can add and remove listeners, but not dispatch. Both the
/// relay and its link offer it.
template <class... Args>
class IRelayLink {
public:
    using Listener = Callback<Args...>;

    IRelayLink(const IRelayLink&) = delete;
    IRelayLink& operator=(const IRelayLink&) = delete;

    virtual int listenerCount() const = 0;
    virtual int oneTimeListenersCount() const = 0;
    /// Looks among the persistent listeners only.
    virtual bool Contains(const Listener& listener) const = 0;
    /// False when an equal listener is already held and duplicates are not allowed.
    virtual bool AddListener(Listener listener, bool allowDuplicates = false) = 0;
    /// As `AddListener`, with a switch for the listener. The relay must outlive the binding.
    virtual std::optional<RelayBinding<Args...>> BindListener(Listener listener,
                                                              bool allowDuplicates = false) = 0;
    virtual bool AddOnce(Listener listener, bool allowDuplicates = false) = 0;
    /// Removes the oldest equal listener; false when there is none.
    virtual bool RemoveListener(const Listener& listener) = 0;
    virtual bool RemoveOnce(const Listener& listener) = 0;
    virtual void RemoveAll(bool removePersistentListeners = true,
                           bool removeOneTimeListeners = true) = 0;

protected:
    IRelayLink() = default;
    ~IRelayLink() = default;
};

/// The listeners of a relay, and what may be done with them.
template <class... Args>
class RelayBase : public IRelayLink<Args...> {
public:
    using typename IRelayLink<Args...>::Listener;

    int listenerCount() const final { return static_cast<int>(listeners_.size()); }
    int oneTimeListenersCount() const final { return static_cast<int>(listenersOnce_.size()); }

    bool Contains(const Listener& listener) const final { return Holds(listeners_, listener); }

    bool AddListener(Listener listener, bool allowDuplicates = false) final {
        return Add(listeners_, std::move(listener), allowDuplicates);
    }

    /// The binding switches the listener on this relay, whether it was asked here or on the link.
    std::optional<RelayBinding<Args...>> BindListener(Listener listener,
                                                      bool allowDuplicates = false) final {
        if (!AddListener(listener, allowDuplicates)) return std::nullopt;
        return RelayBinding<Args...>(*this, std::move(listener), allowDuplicates);
    }

    bool AddOnce(Listener listener, bool allowDuplicates = false) final {
        return Add(listenersOnce_, std::move(listener), allowDuplicates);
    }

    bool RemoveListener(const Listener& listener) final { return Remove(listeners_, listener); }
    bool RemoveOnce(const Listener& listener) final { return Remove(listenersOnce_, listener); }

    void RemoveAll(bool removePersistentListeners = true,
                   bool removeOneTimeListeners = true) final {
        if (removePersistentListeners) listeners_.clear();
        if (removeOneTimeListeners) listenersOnce_.clear();
    }

protected:
    using Listeners = std::vector<Listener>;

    RelayBase() = default;
    ~RelayBase() = default;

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

/// What a relay hands out to its subscribers: each call goes on to the relay.
template <class... Args>
class RelayLink final : public IRelayLink<Args...> {
public:
    using typename IRelayLink<Args...>::Listener;

    explicit RelayLink(RelayBase<Args...>& relay) : relay_(relay) {}

    int listenerCount() const override { return relay_.listenerCount(); }
    int oneTimeListenersCount() const override { return relay_.oneTimeListenersCount(); }
    bool Contains(const Listener& listener) const override { return relay_.Contains(listener); }
    bool AddListener(Listener listener, bool allowDuplicates = false) override {
        return relay_.AddListener(std::move(listener), allowDuplicates);
    }
    std::optional<RelayBinding<Args...>> BindListener(Listener listener,
                                                      bool allowDuplicates = false) override {
        return relay_.BindListener(std::move(listener), allowDuplicates);
    }
    bool AddOnce(Listener listener, bool allowDuplicates = false) override {
        return relay_.AddOnce(std::move(listener), allowDuplicates);
    }
    bool RemoveListener(const Listener& listener) override {
        return relay_.RemoveListener(listener);
    }
    bool RemoveOnce(const Listener& listener) override { return relay_.RemoveOnce(listener); }
    void RemoveAll(bool removePersistentListeners = true,
                   bool removeOneTimeListeners = true) override {
        relay_.RemoveAll(removePersistentListeners, removeOneTimeListeners);
    }

private:
    RelayBase<Args...>& relay_;
};

/// A synchronous event owned by its publisher, who hands out only `link()`.
template <class... Args>
class Relay final : public RelayBase<Args...> {
public:
    Relay() = default;
    ~Relay() = default;
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    /// Made on the first call, and the same ever after.
    RelayLink<Args...>& link() {
        if (!link_) link_.emplace(*this);
        return *link_;
    }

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

    std::optional<RelayLink<Args...>> link_;
};

/// A switch for one listener of a relay.
class IRelayBinding {
public:
    virtual bool enabled() const = 0;
    virtual bool allowDuplicates() const = 0;
    virtual void SetAllowDuplicates(bool allowDuplicates) = 0;
    virtual int listenerCount() const = 0;
    /// True when the state changed.
    virtual bool Enable(bool enable) = 0;

protected:
    ~IRelayBinding() = default;
};

/// Switches one persistent listener of a relay off and on.
template <class... Args>
class RelayBinding final : public IRelayBinding {
public:
    bool enabled() const override { return enabled_; }
    bool allowDuplicates() const override { return allowDuplicates_; }
    void SetAllowDuplicates(bool allowDuplicates) override { allowDuplicates_ = allowDuplicates; }
    int listenerCount() const override { return relay_->listenerCount(); }

    /// A listener that comes back is the relay's newest.
    bool Enable(bool enable) override {
        if (enable == enabled_) return false;
        const bool changed = enable ? relay_->AddListener(listener_, allowDuplicates_)
                                    : relay_->RemoveListener(listener_);
        if (changed) enabled_ = enable;
        return changed;
    }

private:
    friend class RelayBase<Args...>;

    RelayBinding(RelayBase<Args...>& relay, Callback<Args...> listener, bool allowDuplicates)
        : relay_(&relay), listener_(std::move(listener)), allowDuplicates_(allowDuplicates) {}

    RelayBase<Args...>* relay_;
    Callback<Args...> listener_;
    bool allowDuplicates_;
    bool enabled_ = true;
};

}  // namespace Tarvo
