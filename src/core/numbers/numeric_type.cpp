/*
 * Gives numbers a kind chosen at run time. A search through the variant's alternatives matches a
 * type to a zero of that kind; the constructor stores this zero first, and from then on the active
 * alternative decides which type is read, written and compared. Nothing is converted between
 * kinds.
 */
#include "core/numbers/numeric_type.h"

#include <optional>

namespace Tarvo {
namespace {

/// A zero of the numeric kind `type`, or none when it is not one.
template <size_t INDEX = 0>
std::optional<Numeric> ZeroOf(const std::type_info& type) {
    if constexpr (INDEX == std::variant_size_v<Numeric>) {
        return std::nullopt;
    } else {
        // Matches the exact type, trying one alternative after another: `int16_t` passes two and
        // stops at index 2. `bool`, `char` and the `void` of an empty `std::any` match none.
        if (type != typeid(std::variant_alternative_t<INDEX, Numeric>)) {
            return ZeroOf<INDEX + 1>(type);
        }
        return Numeric(std::in_place_index<INDEX>);
    }
}

}  // namespace

bool ObjectExtension::IsNumbericType(const std::type_info& type) {
    return ZeroOf(type).has_value();
}

bool ObjectExtension::IsNumbericType(const std::any& value) {
    return IsNumbericType(value.type());
}

NumericType<>::NumericType(const std::any& value) {
    const std::optional<Numeric> zero = ZeroOf(value.type());
    if (!zero) {
        throw NumericTypeExpectedException(
            "The type of object in the NumericType constructor must be numeric.");
    }
    // Must come before `SetValue`, which casts to whatever kind is held at that moment.
    value_ = *zero;
    SetValue(value);
}

std::any NumericType<>::GetValue() const {
    return std::visit([](auto value) { return std::any(value); }, value_);
}

void NumericType<>::SetValue(const std::any& value) {
    // The cast throws before the assignment, so a value of the wrong kind leaves the old number in
    // place.
    std::visit([&]<class T>(T& held) { held = std::any_cast<T>(value); }, value_);
}

std::string NumericType<>::ToString() const {
    return std::visit([](auto value) { return ToText(value); }, value_);
}

std::weak_ordering NumericType<>::operator<=>(const NumericType& other) const {
    return std::visit(
        [&]<class T>(T value) {
            // The left side's kind is demanded of the right: an `int32_t` 1 against an `int64_t` 1
            // throws rather than comparing equal.
            return NumericType<T>(value) <=> NumericType<T>(std::any_cast<T>(other.GetValue()));
        },
        value_);
}

}  // namespace Tarvo
