/*
 * Decides on line breaks and stroke thickening by character ranges and two lists of marks; in
 * CanBreakBetween the first rule that applies wins, so their order matters.
 */
#include "engine/text/characters.h"

#include <string_view>

namespace Tarvo {
namespace {

constexpr float LATIN_EXTRA_WEIGHT = 0.016f;

constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！ー～…）」』】〕〉》々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％,.:;?!)]"
    U"%";
constexpr std::u32string_view NEVER_LAST = U"（「『【〔〈《([";

bool IsJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

}  // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
    // A run of spaces is not split, so it stays whole on the line that it ends.
    if (IsBreakingSpace(after)) return false;
    if (IsBreakingSpace(before)) return true;
    if (before == U'-') return !IsDigit(after);
    // A digit holds on to what follows it: "3月" stays whole, while "月3" may be split.
    if (IsDigit(before) || (!IsJapanese(before) && !IsJapanese(after))) return false;
    return NEVER_FIRST.find(after) == NEVER_FIRST.npos &&
           NEVER_LAST.find(before) == NEVER_LAST.npos;
}

float ExtraWeight(char32_t character) {
    return IsJapanese(character) ? 0 : LATIN_EXTRA_WEIGHT;
}

}  // namespace Tarvo
