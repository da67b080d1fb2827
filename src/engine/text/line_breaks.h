#pragma once

namespace Tarvo {

/// Whether a character is a space at which a line may end.
constexpr bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000';
}

/// Whether a line may end between two characters: after spaces and hyphens, and anywhere in
/// Japanese except before closing marks and small kana or after opening marks.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace Tarvo
