#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace Tarvo {

/// A stored call that is safe to keep: bound to an `Object`, it does nothing once that object is
/// destroyed, and it stays alive during its own call even when the call overwrites it. Calling an
/// empty callback does nothing. Copying and calling never allocate.
///
/// Two callbacks are equal when they call the same member function on the same receiver, the same
/// free function, or copies of one closure.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    Callback(void (*function)(Args...)) {
        if (function == nullptr) return;
        Store(function);
        invoke_ = [](const Callback& self, Args... args) {
            self.Load<void (*)(Args...)>()(std::forward<Args>(args)...);
        };
    }

    /// A closure that refers to nothing that can be destroyed before it.
    template <class F>
    requires(!std::same_as<F, Callback> && std::is_class_v<F> && std::invocable<F&, Args...>)
        Callback(F closure)
        : closure_(std::make_shared<F>(std::move(closure))) {
        receiver_ = closure_.get();
        invoke_ = [](const Callback& self, Args... args) {
            (*static_cast<F*>(self.receiver_))(std::forward<Args>(args)...);
        };
    }

    /// A closure that is dropped when `owner` is destroyed.
    template <class F>
    requires(!std::same_as<F, Callback> && std::is_class_v<F> && std::invocable<F&, Args...>)
        Callback(const Object* owner, F closure)
        : Callback(std::move(closure)) {
        owner_ = owner->lifeId();
    }

    /// A member function. A receiver that is no `Object` has to outlive the callback.
    template <class Receiver, class Class, class Member>
    requires std::is_function_v<Member> && std::invocable<Member Class::*, Receiver*, Args...>
    Callback(Receiver* receiver, Member Class::*member) : receiver_(static_cast<Class*>(receiver)) {
        if constexpr (std::derived_from<Receiver, Object>) owner_ = receiver->lifeId();
        Store(member);
        invoke_ = &InvokeMember<Class, Member>;
    }

    /// True when a call would reach something.
    explicit operator bool() const { return invoke_ && (owner_ == LifeId{} || owner_.alive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const Callback running = *this;
        running.invoke_(running, std::forward<Args>(args)...);
    }

    /// Empties the callback, then makes its call: for completions that must run at most once.
    void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

    friend bool operator==(const Callback&, const Callback&) = default;

private:
    template <class Class, class Member>
    static void InvokeMember(const Callback& self, Args... args) {
        const auto member = self.Load<Member Class::*>();
        (static_cast<Class*>(self.receiver_)->*member)(std::forward<Args>(args)...);
    }

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(function_));
        std::memcpy(function_.data(), &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, function_.data(), sizeof(Pointer));
        return pointer;
    }

    void (*invoke_)(const Callback&, Args...) = nullptr;
    void* receiver_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function_{};
    std::shared_ptr<void> closure_;
    LifeId owner_;
};

using Action = Callback<>;

}  // namespace Tarvo
