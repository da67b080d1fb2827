#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvo {

/// Writes numbers as positional codes over an alphabet of any length, despite the name.
class Base27 {
public:
    /// Character k is digit k. Throws std::invalid_argument for fewer than two characters.
    explicit Base27(std::string_view chars);

    /// Throws std::out_of_range for a negative number.
    std::string Encode(int64_t num) const;
    /// Throws FormatError for a character outside the alphabet and for a code beyond 64 bits.
    int64_t Decode(std::string_view str) const;

private:
    std::u32string chars_;
};

}  // namespace Tarvo
