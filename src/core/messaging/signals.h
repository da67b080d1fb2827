#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/messaging/multicast.h"

namespace Tarvo {

/// An event that can be found by a text.
class ISignal {
public:
    virtual ~ISignal() = default;
    virtual const std::string& Hash() const = 0;
};

/// Goes by its class's full name, with "." between the parts, unless the class sets `hash_`.
class ABaseSignal : public ISignal {
public:
    const std::string& Hash() const override;

protected:
    mutable std::string hash_;
};

/// Derive a class for each event: `struct CoinsChanged : ASignal<int> {};`.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    void AddListener(const Callback<Args...>& handler) { callback_.Add(handler); }
    void RemoveListener(const Callback<Args...>& handler) { callback_.Remove(handler); }
    void Dispatch(Args... args) { callback_(args...); }

private:
    Multicast<Args...> callback_;
};

/// Holds one instance of each signal class. Main thread only.
class SignalHub {
public:
    /// The signal of that class, which is registered when it is first asked for.
    template <std::derived_from<ISignal> T>
    T& Get() {
        ISignal* known = Find(typeid(T));
        return static_cast<T&>(known ? *known : *signals_.emplace_back(std::make_unique<T>()));
    }

    /// As `Get`, but logs an error when the class is already registered.
    template <std::derived_from<ISignal> T>
    T& Bind() {
        if (Find(typeid(T))) LogAlreadyRegistered(typeid(T));
        return Get<T>();
    }

    /// The first registered signal with that key, or null.
    ISignal* GetSignalByHash(std::string_view hash) const;

    /// They do nothing unless the key is that of a registered signal without arguments.
    void AddListenerToHash(std::string_view hash, const Action& handler);
    void RemoveListenerFromHash(std::string_view hash, const Action& handler);

private:
    static void LogAlreadyRegistered(const std::type_info& type);
    ISignal* Find(const std::type_info& type) const;

    std::vector<std::unique_ptr<ISignal>> signals_;
};

/// The process's own hub.
namespace Signal {

SignalHub& hub();

template <class T>
T& Get() {
    return hub().Get<T>();
}

inline void AddListenerToHash(std::string_view hash, const Action& handler) {
    hub().AddListenerToHash(hash, handler);
}

inline void RemoveListenerFromHash(std::string_view hash, const Action& handler) {
    hub().RemoveListenerFromHash(hash, handler);
}

}  // namespace Signal
}  // namespace Tarvo
