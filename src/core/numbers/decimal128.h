#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Tarvo {

class BigNumber;

/// The 128-bit decimal kind of number: 96 bits of digits, a sign and up to 28 decimals. It only
/// holds a value; arithmetic is done on its `BigNumber`.
class Decimal128 {
public:
    Decimal128() = default;
    /// Both throw `std::out_of_range` for a number that does not fit exactly.
    explicit Decimal128(const BigNumber& value);
    explicit Decimal128(std::string_view text);

    BigNumber ToBigNumber() const;
    std::string ToString() const;

    bool operator==(const Decimal128&) const = default;
    std::partial_ordering operator<=>(const Decimal128& other) const;

private:
    /// The least significant word first, with no more decimals than the value needs.
    std::array<std::uint32_t, 3> digits_{};
    std::uint8_t decimals_ = 0;
    bool negative_ = false;
};

}  // namespace Tarvo

template <>
struct std::hash<Tarvo::Decimal128> {
    std::size_t operator()(const Tarvo::Decimal128& value) const {
        return std::hash<std::string>()(value.ToString());
    }
};
