#pragma once

#include <any>
#include <concepts>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "core/singletons/singleton_mb.h"
#include "engine/base/type_name.h"

namespace Tarvo {

template <class T>
using EventCallback = Callback<T>;

template <class T>
using EventParamCallback = Callback<T, const std::any&>;

/// The store behind `EventBus`: the callbacks of each kind, by tag.
class EventBusInternal : public SingletonMB<EventBusInternal> {
public:
    static inline const std::string DefaultTag = "default";

    /// An equal callback is held once.
    template <class... Args>
    void Subscribe(const std::string& tag, const Callback<Args...>& callback) {
        using List = std::vector<Callback<Args...>>;
        auto& list =
            std::any_cast<List&>(observers_.try_emplace({typeid(List), tag}, List()).first->second);
        std::erase(list, callback);
        list.push_back(callback);
    }

    template <class... Args>
    void Unsubscribe(const std::string& tag, const Callback<Args...>& callback) {
        if (auto* list = Find<Callback<Args...>>(tag)) std::erase(*list, callback);
    }

    /// Callbacks that take a parameter are reached only when `param` holds one. Warns when nothing
    /// has ever subscribed to such an event.
    template <class T>
    void Dispatch(const std::string& tag, const T& action, const std::any& param) {
        bool sent = CallAll<EventCallback<T>>(tag, action);
        if (param.has_value()) sent |= CallAll<EventParamCallback<T>>(tag, action, param);
        if (!sent) WarnUnsent(tag, Describe(action), param);
    }

    void Clear() { observers_.clear(); }

private:
    template <class Observer>
    std::vector<Observer>* Find(const std::string& tag) {
        const auto found = observers_.find({typeid(std::vector<Observer>), tag});
        return found == observers_.end() ? nullptr
                                         : std::any_cast<std::vector<Observer>>(&found->second);
    }

    /// Works on a copy, so that callbacks can subscribe and unsubscribe.
    template <class Observer, class... Args>
    bool CallAll(const std::string& tag, const Args&... args) {
        const std::vector<Observer>* list = Find<Observer>(tag);
        if (list == nullptr) return false;
        for (const Observer& observer : std::vector(*list)) observer(args...);
        return true;
    }

    template <class T>
    static std::string Describe(const T& action) {
        if constexpr (std::is_enum_v<T>) {
            return fmt::to_string(fmt::underlying(action));
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::to_string(action);
        } else {
            return ShortTypeName(typeid(T));
        }
    }

    static void WarnUnsent(const std::string& tag, const std::string& action,
                           const std::any& param);

    std::map<std::pair<std::type_index, std::string>, std::any> observers_;
};

/// Process-wide publish and subscribe, by the event's type and a tag. A callback is an
/// `EventCallback` or an `EventParamCallback`.
namespace EventBus {

template <class... Args>
void Subscribe(const std::string& tag, const Callback<Args...>& callback) {
    EventBusInternal::instance().Subscribe(tag, callback);
}

template <class... Args>
void Subscribe(const Callback<Args...>& callback) {
    Subscribe(EventBusInternal::DefaultTag, callback);
}

template <class... Args>
void Unsubscribe(const std::string& tag, const Callback<Args...>& callback) {
    if (EventBusInternal::IsExistInstance()) {
        EventBusInternal::instance().Unsubscribe(tag, callback);
    }
}

template <class... Args>
void Unsubscribe(const Callback<Args...>& callback) {
    Unsubscribe(EventBusInternal::DefaultTag, callback);
}

template <class T>
void Dispatch(const std::string& tag, const T& action, const std::any& param) {
    EventBusInternal::instance().Dispatch(tag, action, param);
}

/// Under the tag that leads, without a parameter.
template <class T>
void Dispatch(const std::string& tag, const T& action) {
    Dispatch(tag, action, {});
}

template <class T>
void Dispatch(const T& action) {
    Dispatch(EventBusInternal::DefaultTag, action, {});
}

/// A text that leads is the tag of the form above, never an event with a parameter.
template <class T>
requires(!std::convertible_to<const T&, std::string>) void Dispatch(const T& action,
                                                                    const std::any& param) {
    Dispatch(EventBusInternal::DefaultTag, action, param);
}

/// Drops every subscription.
void Clear();

}  // namespace EventBus
}  // namespace Tarvo
