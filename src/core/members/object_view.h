#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Tarvo {

/// A look at a value of any type. It sees through whatever can be empty (a pointer, a smart
/// pointer, a `Ref`, an optional), and keeps alive the temporaries that it was reached through.
class ObjectView {
public:
    /// One of the types that the value can be read as.
    struct Aspect {
        const std::type_info* type;
        const void* address;
    };

    /// A value that is no temporary has to outlive the view.
    template <class V>
    static ObjectView Of(V&& value) {
        using Value = std::remove_cvref_t<V>;
        ObjectView view;
        if constexpr (std::is_same_v<Value, ObjectView>) {
            view = value;
        } else if constexpr (std::is_lvalue_reference_v<V>) {
            view.LookAt(value);
        } else {
            const auto kept = std::make_shared<Value>(std::forward<V>(value));
            view.LookAt(*kept);
            view.kept_.push_back(kept);
        }
        return view;
    }

    bool empty() const { return aspects_.empty(); }

    /// The run-time type first, then the declared ones, then the bases that those have named.
    std::vector<Aspect> Aspects() const;

    /// Null when the value is no `T`.
    template <class T>
    const T* As() const {
        for (const Aspect& aspect : Aspects()) {
            if (*aspect.type == typeid(T)) return static_cast<const T*>(aspect.address);
        }
        return nullptr;
    }

    /// For the view of a member, which is only good while its owner is.
    void KeepAlive(const ObjectView& owner) {
        kept_.insert(kept_.end(), owner.kept_.begin(), owner.kept_.end());
    }

private:
    template <class V>
    static constexpr bool CAN_BE_EMPTY = requires(const V& handle) {
        static_cast<bool>(handle);
        &*handle;
    };

    template <class V>
    void LookAt(const V& value) {
        if constexpr (CAN_BE_EMPTY<V> && !std::is_array_v<V>) {
            if (value) LookAt(*value);
            if (empty()) return;
        } else if constexpr (std::is_polymorphic_v<V>) {
            aspects_.push_back({&typeid(value), dynamic_cast<const void*>(&value)});
        }
        aspects_.push_back({&typeid(V), &value});
    }

    std::vector<Aspect> aspects_;
    std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace Tarvo
