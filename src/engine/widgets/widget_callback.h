#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/callback.h"

/// Inside a member function: a `WidgetCallback` to `this->method` that keeps the method's name.
#define NAMED_CALLBACK(method) \
    ::Tarvo::WidgetCallback(this, &std::remove_pointer_t<decltype(this)>::method, #method)

namespace Tarvo {

/// A call that a widget or panel raises. Its parameter slots follow the parameters of the member
/// function that it is bound to: the raiser fills them, and an unfilled one passes its type's
/// default. Like a `Callback`, it does nothing once its receiver is destroyed.
class WidgetCallback {
public:
    WidgetCallback() = default;
    WidgetCallback(std::nullptr_t) {}

    /// An `Action`, or anything that makes one.
    template <class F>
    requires(!std::same_as<F, WidgetCallback> && std::convertible_to<F, Action>)
        WidgetCallback(F action)
        : call_(std::make_shared<TypedCall<>>(std::move(action))) {}

    template <class F>
    requires std::is_class_v<F> WidgetCallback(const Object* owner, F closure)
        : WidgetCallback(Action(owner, std::move(closure))) {}

    /// `name` must be a literal; it appears in diagnostics only.
    template <class Receiver, class Class, class Result, class... Args>
    WidgetCallback(Receiver* receiver, Result (Class::*method)(Args...), std::string_view name = {})
        : call_(std::make_shared<TypedCall<Args...>>(Callback<Args...>(receiver, method))),
          name_(name),
          slots_(sizeof...(Args)) {}

    std::string_view name() const { return name_; }

    /// True when a call would reach something.
    explicit operator bool() const { return call_ && call_->IsBound(); }

    /// Fills a slot with a value of exactly the parameter's type; `nullptr` empties it. Does
    /// nothing when the method has no such parameter.
    void SetParameter(std::size_t index, const std::any& value);

    /// A slot that holds the wrong type logs an error and passes the default.
    void operator()() const;

    /// Equal when their `Callback`s are, whatever the slots hold.
    friend bool operator==(const WidgetCallback& a, const WidgetCallback& b);

private:
    struct Call {
        virtual ~Call() = default;
        virtual bool IsBound() const = 0;
        virtual bool Equals(const Call& other) const = 0;
        virtual void Invoke(const WidgetCallback& source) const = 0;
    };

    template <class... Args>
    struct TypedCall final : Call {
        explicit TypedCall(Callback<Args...> bound) : callback(std::move(bound)) {}

        bool IsBound() const override { return bool(callback); }
        bool Equals(const Call& other) const override {
            const auto* same = dynamic_cast<const TypedCall*>(&other);
            return same && same->callback == callback;
        }
        void Invoke(const WidgetCallback& source) const override {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                callback(source.Parameter<std::remove_cvref_t<Args>>(Index)...);
            }
            (std::index_sequence_for<Args...>());
        }

        Callback<Args...> callback;
    };

    template <class T>
    T Parameter(std::size_t index) const {
        if (const T* value = std::any_cast<T>(&slots_[index])) return *value;
        if (slots_[index].has_value()) ReportMismatch(index, typeid(T));
        return T{};
    }

    void ReportMismatch(std::size_t index, const std::type_info& expected) const;

    std::shared_ptr<const Call> call_;
    std::string_view name_;
    std::vector<std::any> slots_;
};

/// The callbacks of one event, run in the order in which they were added.
///
///     button.onClick.Add({this, &PanelTitle::OnClick_Play});
///     dialog.onClose.AddOnce(NAMED_CALLBACK(OnClose_PanelGameOver));
///     onClose.SetParameter(0, canRevive);
class WidgetCallbackList {
public:
    WidgetCallbackList() = default;
    ~WidgetCallbackList() { Clear(); }
    WidgetCallbackList(const WidgetCallbackList&) = delete;
    WidgetCallbackList& operator=(const WidgetCallbackList&) = delete;

    /// Adds a persistent callback, unless it is empty or an equal one is listed.
    void Add(WidgetCallback callback) { Append(std::move(callback), false); }
    /// As `Add`, but the callback leaves the list when it runs.
    void AddOnce(WidgetCallback callback) { Append(std::move(callback), true); }
    /// Replaces the whole list by one persistent callback.
    void Set(WidgetCallback callback);
    void Remove(const WidgetCallback& callback);
    void Clear();

    /// Callbacks whose receiver is destroyed do not count.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    /// Fills that slot of every listed callback.
    void SetParameter(std::size_t index, const std::any& value);

    /// A callback may change or destroy the list: what it removes does not run, and what it adds
    /// waits for the next time. What one callback throws is logged, and the others still run.
    void Execute();

private:
    struct Entry {
        WidgetCallback callback;
        bool isOneShot = false;
        std::uint64_t serial = 0;
    };

    void Append(WidgetCallback callback, bool isOneShot);

    /// Shared with a running `Execute`, which may outlive the list.
    std::shared_ptr<std::vector<Entry>> entries_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace Tarvo
