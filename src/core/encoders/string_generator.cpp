#include "core/encoders/string_generator.h"

#include <stdexcept>

#include "core/text/unicode.h"
#include "engine/base/random.h"

namespace Tarvo::BaseEncoding::StringGenerator {
namespace {

constexpr char32_t LAST_CODE = 0x10FFFF;

bool IsVisible(char32_t code) {
    const bool isControl = code < 32 || (code >= 127 && code < 160);
    const bool isSurrogate = code >= 0xD800 && code < 0xE000;
    return !isControl && !isSurrogate && !Unicode::IsWhiteSpace(code);
}

}  // namespace

std::string GetAlphabet(int charsCount) {
    std::u32string alphabet;
    for (char32_t code = 0; std::ssize(alphabet) < charsCount; ++code) {
        if (code > LAST_CODE) throw std::out_of_range("There are not that many characters");
        if (IsVisible(code)) alphabet += code;
    }
    return Unicode::ToUtf8(alphabet);
}

std::string GetRandom(int size, bool onlyLettersAndDigits) {
    Random& random = Random::Framework();
    std::string text;
    for (int i = 0; i < size; ++i) {
        text += onlyLettersAndDigits
                    ? LettersAndDigits[random.Range(0, static_cast<int>(LettersAndDigits.size()))]
                    : static_cast<char>(random.Range(' ', '~' + 1));
    }
    return text;
}

}  // namespace Tarvo::BaseEncoding::StringGenerator
