#pragma once

#include <type_traits>

/// Functions on enumerations whose members are bit flags.
namespace Tarvo::EnumExtension {

template <class E>
constexpr E SetFlag(E flags, E flag) {
    using Bits = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<Bits>(flags) | static_cast<Bits>(flag));
}

}  // namespace Tarvo::EnumExtension
