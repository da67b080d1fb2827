#pragma once

#include <array>
#include <cstddef>

namespace Tarvo {

/// An array indexed by an enumeration whose members are numbered from 0 to `LAST`. Any other
/// value throws std::out_of_range.
template <class E, class V, E LAST>
class EnumWrapper {
public:
    V& operator[](E member) { return data_.at(static_cast<size_t>(member)); }
    const V& operator[](E member) const { return data_.at(static_cast<size_t>(member)); }

private:
    std::array<V, static_cast<size_t>(LAST) + 1> data_{};
};

}  // namespace Tarvo
