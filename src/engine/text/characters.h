#pragma once

namespace Tarvo {

/// Whether a character is a space at which a line may end.
constexpr bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000';
}

/// Whether a line may end between two characters: after spaces and hyphens, and anywhere in
/// Japanese except before closing marks and small kana or after opening marks.
bool CanBreakBetween(char32_t before, char32_t after);

/// How much a character's strokes are thickened on every side, as a share of the font size. The
/// boldest Latin cut is light beside the art, while Japanese has too many strokes to take more.
float ExtraWeight(char32_t character);

}  // namespace Tarvo
