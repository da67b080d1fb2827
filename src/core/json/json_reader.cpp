#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/json/json.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/unicode.h"

namespace Tarvo::Json {
namespace {

/// The structure of the text is broken, which the forgiving reader answers with none.
class Malformed : public FormatError {
public:
    using FormatError::FormatError;
};

/// Reads one text. It works on UTF-16 so that escaped surrogate pairs join by themselves.
class Parser {
public:
    Parser(std::string_view json, bool strict) : text_(Unicode::ToUtf16(json)), strict_(strict) {}

    JsonValue ReadDocument() {
        JsonValue value = ReadValue(0);
        SkipWhiteSpace();
        if (!AtEnd()) Forgive("text follows the value");
        return value;
    }

private:
    bool AtEnd() const { return position_ == text_.size(); }

    [[noreturn]] void Fail(std::string_view reason) const {
        const auto line = std::ranges::count(text_.substr(0, position_), u'\n') + 1;
        throw Malformed(Format("line {0}: {1}", line, reason));
    }

    void Forgive(std::string_view slip) const {
        if (strict_) Fail(slip);
    }

    void SkipWhiteSpace() {
        while (!AtEnd() && Unicode::IsWhiteSpace(text_[position_])) ++position_;
    }

    /// Consumes `mark` when it is the next token.
    bool Take(char16_t mark) {
        SkipWhiteSpace();
        if (AtEnd() || text_[position_] != mark) return false;
        ++position_;
        return true;
    }

    JsonValue ReadValue(int depth) {
        if (Take(u'"')) return ReadString();
        const bool isObject = Take(u'{');
        if (!isObject && !Take(u'[')) return ReadWord();
        if (depth == MAX_DEPTH) Fail("the values nest too deeply");
        return isObject ? JsonValue(ReadObject(depth + 1)) : JsonValue(ReadList(depth + 1));
    }

    /// Passes the commas before the next item, or the closing bracket when there is no item.
    bool HasNextItem(char16_t close, bool isFirst) {
        int commas = 0;
        while (Take(u',')) ++commas;
        const bool hasItem = !Take(close);
        if (commas != (hasItem && !isFirst ? 1 : 0)) Forgive("a comma is missing or too many");
        return hasItem;
    }

    JsonMap ReadObject(int depth) {
        JsonMap map;
        while (HasNextItem(u'}', map.empty())) {
            if (!Take(u'"')) Fail("a name in quotes is expected");
            const std::string key = ReadString();
            if (!Take(u':')) Fail("a colon is expected");
            map[key] = ReadValue(depth);
        }
        return map;
    }

    JsonList ReadList(int depth) {
        JsonList list;
        while (HasNextItem(u']', list.empty())) list.push_back(ReadValue(depth));
        return list;
    }

    std::string ReadString() {
        std::u16string string;
        while (!AtEnd()) {
            const char16_t unit = text_[position_++];
            if (unit == u'"') return Unicode::ToUtf8(string);
            if (unit != u'\\') {
                string += unit;
            } else if (!AtEnd()) {
                ReadEscape(string);
            }
        }
        Forgive("a text is not closed");
        return Unicode::ToUtf8(string);
    }

    void ReadEscape(std::u16string& string) {
        constexpr std::u16string_view LETTERS = u"\"\\/bfnrt";
        constexpr std::u16string_view MEANINGS = u"\"\\/\b\f\n\r\t";
        const char16_t letter = text_[position_++];
        if (letter == u'u') {
            string += ReadCodeUnit();
        } else if (const size_t index = LETTERS.find(letter); index != LETTERS.npos) {
            string += MEANINGS[index];
        } else {
            Forgive("an escape is not known");
        }
    }

    char16_t ReadCodeUnit() {
        constexpr int DIGITS = 4;
        const std::string digits = Unicode::ToUtf8(text_.substr(position_, DIGITS));
        uint16_t unit = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        if (read.ptr - digits.data() != DIGITS) {
            throw FormatError("\\u needs four hexadecimal digits");
        }
        position_ += DIGITS;
        return unit;
    }

    JsonValue ReadWord() {
        constexpr std::u16string_view BREAKS = u"{}[],:\"";
        const size_t start = position_;
        while (!AtEnd() && !Unicode::IsWhiteSpace(text_[position_]) &&
               BREAKS.find(text_[position_]) == BREAKS.npos) {
            ++position_;
        }
        const std::string word = Unicode::ToUtf8(text_.substr(start, position_ - start));
        if (word == "true" || word == "false") return word == "true";
        if (word == "null") return nullptr;
        if (word.find_first_of("-0123456789") != 0) Fail("a value is expected");
        return ReadNumber(word);
    }

    JsonValue ReadNumber(const std::string& word) const {
        if (const auto whole = TryParse<int64_t>(word)) return *whole;
        if (const auto real = TryParse<double>(word); real && std::isfinite(*real)) return *real;
        Forgive("a number is malformed");
        return word.find('.') == word.npos ? JsonValue(0) : JsonValue(0.0);
    }

    const std::u16string text_;
    const bool strict_;
    size_t position_ = 0;
};

}  // namespace

JsonValue Deserialize(std::string_view json) {
    try {
        return Parser(json, false).ReadDocument();
    } catch (const Malformed&) {
        return nullptr;
    }
}

JsonValue DeserializeStrictly(std::string_view json) {
    return Parser(json, true).ReadDocument();
}

}  // namespace Tarvo::Json
