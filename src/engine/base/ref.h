#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Tarvo {

/// Names one life of one `Object`. A slot's generation rises when its object ends, so an old id
/// never matches the slot's next tenant.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const { return slot != 0 && generations[slot] == generation; }
    friend bool operator==(LifeId, LifeId) = default;

private:
    friend class Object;
    static inline std::uint32_t* generations = nullptr;
};

/// Base of everything that a `Ref` can point at. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once the object was destroyed. Its memory may last until the end of the frame.
    bool alive() const { return lifeId_.alive(); }
    LifeId lifeId() const { return lifeId_; }

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire();

private:
    LifeId lifeId_;
};

[[noreturn]] void ThrowEmptyRef();

/// A checked weak handle: it reads as empty once its target is destroyed. `T` may be incomplete
/// wherever the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : target_(target), lifeId_(target ? target->lifeId() : LifeId{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    /// The target, or null.
    T* get() const { return lifeId_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return lifeId_.alive(); }

    /// Throws `std::logic_error` when the handle is empty.
    T& operator*() const {
        if (!lifeId_.alive()) ThrowEmptyRef();
        return *target_;
    }
    T* operator->() const { return &**this; }

    /// The target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    LifeId lifeId_;
};

}  // namespace Tarvo
