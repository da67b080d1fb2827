#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Tarvo {

/// Keeps the `T`s that are active and enabled in the order of their creation, so that drawing
/// need not search the scene for them. `T` derives from it and reports its hooks.
template <class T>
class EnabledList {
public:
    static const std::vector<T*>& allEnabled() { return members_; }

    std::uint64_t creationNumber() const { return number_; }

protected:
    void Enlist() { members_.insert(Place(), static_cast<T*>(this)); }

    void Delist() {
        const auto place = Place();
        if (place != members_.end() && *place == this) members_.erase(place);
    }

private:
    auto Place() const {
        return std::ranges::lower_bound(members_, number_, {}, &T::creationNumber);
    }

    static inline std::vector<T*> members_;
    static inline std::uint64_t created_ = 0;
    std::uint64_t number_ = ++created_;
};

}  // namespace Tarvo
