/*
 * Converts between non-negative numbers and text, using the alphabet's length as the base. Both
 * directions work on UTF-32, so that a character of several bytes is still one digit.
 */
#include "core/text/base27.h"

#include <limits>
#include <stdexcept>

#include "core/text/format_error.h"
#include "core/text/unicode.h"

namespace Tarvo {

Base27::Base27(std::string_view chars) : chars_(Unicode::ToUtf32(chars)) {
    if (chars_.size() < 2) throw std::invalid_argument("An alphabet needs at least two characters");
}

std::string Base27::Encode(int64_t num) const {
    if (num < 0) throw std::out_of_range("A negative number has no code");
    std::u32string code;
    // Testing last gives 0 its one digit. With the alphabet "ABC", 5 leaves remainder 2, "C", then
    // 1, "B", which goes in front: "BC".
    do {
        code.insert(code.begin(), chars_[num % std::ssize(chars_)]);
        num /= std::ssize(chars_);
    } while (num > 0);
    return Unicode::ToUtf8(code);
}

int64_t Base27::Decode(std::string_view str) const {
    int64_t num = 0;
    for (const char32_t character : Unicode::ToUtf32(str)) {
        const size_t position = chars_.find(character);
        if (position == chars_.npos) throw FormatError("The code holds a foreign character");
        const auto digit = static_cast<int64_t>(position);
        // Testing before multiplying keeps the sum from overflowing. If the limit were 100, with
        // base 10 and digit 5, 95 / 10 would let 9 through to make 95 and refuse 10.
        if (num > (std::numeric_limits<int64_t>::max() - digit) / std::ssize(chars_)) {
            throw FormatError("The code is too long for 64 bits");
        }
        num = num * std::ssize(chars_) + digit;
    }
    return num;
}

}  // namespace Tarvo
