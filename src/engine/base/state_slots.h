#pragma once

#include <cstddef>
#include <vector>

namespace Tarvo {

/// State that belongs to an owner rather than to the process: one part of each type, made on first
/// use and ended with the owner, the last made first.
class StateSlots {
public:
    StateSlots() = default;
    ~StateSlots() { Clear(); }
    StateSlots(const StateSlots&) = delete;
    StateSlots& operator=(const StateSlots&) = delete;

    /// Ends every part, the last made first. A part's end may ask for a part that is gone, which is
    /// made afresh and ended in turn.
    void Clear();

    template <class T>
    T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index < parts_.size() && parts_[index] != nullptr)
            return *static_cast<T*>(parts_[index]);
        // Made before it is filed, so that its constructor may ask for other parts.
        T* made = new T();
        Keep(index, made, [](void* part) { delete static_cast<T*>(part); });
        return *made;
    }

private:
    using End = void (*)(void*);
    struct Made {
        std::size_t index;
        End end;
    };

    /// A number for each type, the same for every owner.
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NewIndex();
        return index;
    }
    static std::size_t NewIndex();

    void Keep(std::size_t index, void* part, End end);

    std::vector<void*> parts_;
    std::vector<Made> order_;
};

}  // namespace Tarvo
