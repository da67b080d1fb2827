#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/json/json.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/unicode.h"

namespace Tarvo::Json {
namespace {

/// The structure of the text is broken in a way that even the forgiving reader answers with none.
class Malformed : public FormatError {
public:
    using FormatError::FormatError;
};

enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The standard's form of a number: digits without a leading zero, then a fraction and an
/// exponent that are optional.
bool IsStandardNumber(std::string_view word) {
    size_t position = 0;
    const auto skipDigits = [&] {
        const size_t start = position;
        while (position < word.size() && IsDigit(word[position])) ++position;
        return position - start;
    };
    const auto skip = [&](std::string_view marks) {
        const bool found = position < word.size() && marks.find(word[position]) != marks.npos;
        if (found) ++position;
        return found;
    };
    skip("-");
    const size_t first = position;
    const size_t whole = skipDigits();
    if (whole == 0 || (whole > 1 && word[first] == '0')) return false;
    if (skip(".") && skipDigits() == 0) return false;
    if (skip("eE")) {
        skip("+-");
        if (skipDigits() == 0) return false;
    }
    return position == word.size();
}

/// Reads one UTF-8 text where it lies, without a copy. A malformed list or object inside another
/// reads as none, and its parent goes on from where it stopped, so that a damaged document still
/// gives what it can. In the strict mode every such slip throws instead.
class Parser {
public:
    Parser(std::string_view json, bool strict) : text_(json), strict_(strict) {}

    JsonValue ReadDocument() {
        JsonValue value = ReadByToken(NextToken(), 0);
        SkipWhiteSpace();
        if (!AtEnd()) Forgive("text follows the value");
        return value;
    }

private:
    bool AtEnd() const { return position_ == text_.size(); }

    [[noreturn]] void Fail(std::string_view reason) const {
        const auto line = std::ranges::count(text_.substr(0, position_), '\n') + 1;
        throw Malformed(Format("line {0}: {1}", line, reason));
    }

    void Forgive(std::string_view slip) const {
        if (strict_) Fail(slip);
    }

    /// What a value, list or object that cannot be read reads as.
    JsonValue BrokenUnlessForgiving(std::string_view reason) const {
        Forgive(reason);
        return nullptr;
    }

    /// The length of the white-space character at the position, or 0 when there is none there.
    size_t WhiteSpaceLength() const {
        const auto lead = static_cast<unsigned char>(text_[position_]);
        if (lead < 0x80) return Unicode::IsWhiteSpace(lead) ? 1 : 0;
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::u32string character = Unicode::ToUtf32(text_.substr(position_, length));
        return character.size() == 1 && Unicode::IsWhiteSpace(character[0]) ? length : 0;
    }

    void SkipWhiteSpace() {
        while (!AtEnd()) {
            const size_t length = WhiteSpaceLength();
            if (length == 0) return;
            position_ += length;
        }
    }

    bool AtWordBreak() const {
        constexpr std::string_view BREAKS = "{}[],:\"";
        return BREAKS.find(text_[position_]) != BREAKS.npos || WhiteSpaceLength() > 0;
    }

    std::string_view ReadWord() {
        const size_t start = position_;
        while (!AtEnd() && !AtWordBreak()) ++position_;
        return text_.substr(start, position_ - start);
    }

    /// Closers and commas are consumed; what opens a value is left for its reader.
    Token NextToken() {
        SkipWhiteSpace();
        if (AtEnd()) return Token::None;
        const char next = text_[position_];
        switch (next) {
            case '{': return Token::CurlyOpen;
            case '[': return Token::SquaredOpen;
            case ':': return Token::Colon;
            case '"': return Token::String;
            case '}': ++position_; return Token::CurlyClose;
            case ']': ++position_; return Token::SquaredClose;
            case ',': ++position_; return Token::Comma;
            default: break;
        }
        if (next == '-' || IsDigit(next)) return Token::Number;
        const std::string_view word = ReadWord();
        if (word == "true") return Token::True;
        if (word == "false") return Token::False;
        if (word == "null") return Token::Null;
        return Token::None;
    }

    JsonValue ReadByToken(Token token, int depth) {
        switch (token) {
            case Token::String: return ReadString();
            case Token::Number: return ReadNumber(ReadWord());
            case Token::True: return true;
            case Token::False: return false;
            case Token::Null: return nullptr;
            case Token::CurlyOpen:
            case Token::SquaredOpen:
                if (depth == MAX_DEPTH) Fail("the values nest too deeply");
                ++position_;
                return token == Token::CurlyOpen ? ReadObject(depth + 1) : ReadList(depth + 1);
            default: return BrokenUnlessForgiving("a value is expected");
        }
    }

    /// Takes the token after the commas that come before it, which must be one between two items.
    Token NextItemToken(bool isFirst, Token close) {
        int commas = 0;
        Token token = NextToken();
        for (; token == Token::Comma; token = NextToken()) ++commas;
        const bool isItem = token != close && token != Token::None;
        if (commas != (isItem && !isFirst ? 1 : 0)) Forgive("a comma is missing or too many");
        return token;
    }

    JsonValue ReadObject(int depth) {
        JsonMap map;
        for (bool isFirst = true;; isFirst = false) {
            const Token token = NextItemToken(isFirst, Token::CurlyClose);
            if (token == Token::None) return BrokenUnlessForgiving("an object is not closed");
            if (token == Token::CurlyClose) return map;
            // Whatever stands there is passed over as if it were the name's opening quote.
            if (token != Token::String) Forgive("a name in quotes is expected");
            std::string key = ReadString();
            if (NextToken() != Token::Colon) return BrokenUnlessForgiving("a colon is expected");
            ++position_;
            map[key] = ReadByToken(NextToken(), depth);
        }
    }

    JsonValue ReadList(int depth) {
        JsonList list;
        for (bool isFirst = true;; isFirst = false) {
            const Token token = NextItemToken(isFirst, Token::SquaredClose);
            if (token == Token::None) return BrokenUnlessForgiving("a list is not closed");
            if (token == Token::SquaredClose) return list;
            // A colon is not consumed by its token, and a list would otherwise read it forever.
            if (token == Token::Colon) ++position_;
            list.push_back(ReadByToken(token, depth));
        }
    }

    /// Passes over the character that opens the text, whatever it is.
    std::string ReadString() {
        if (!AtEnd()) position_ += std::max<size_t>(WhiteSpaceLength(), 1);
        std::string string;
        // Escaped units wait here, so that the two halves of a surrogate pair join.
        std::u16string escaped;
        const auto flush = [&] { string += Unicode::ToUtf8(std::exchange(escaped, {})); };
        bool isClosed = false;
        while (!AtEnd() && !isClosed) {
            const char next = text_[position_++];
            if (next == '\\') {
                if (!AtEnd()) ReadEscape(escaped);
                continue;
            }
            flush();
            isClosed = next == '"';
            if (!isClosed) string += next;
        }
        flush();
        if (!isClosed) Forgive("a text is not closed");
        return Unicode::IsValidUtf8(string) ? string : Unicode::ToUtf8(Unicode::ToUtf16(string));
    }

    void ReadEscape(std::u16string& units) {
        constexpr std::string_view LETTERS = "\"\\/bfnrt";
        constexpr std::u16string_view MEANINGS = u"\"\\/\b\f\n\r\t";
        const char letter = text_[position_++];
        if (letter == 'u') {
            units += ReadCodeUnit();
        } else if (const size_t index = LETTERS.find(letter); index != LETTERS.npos) {
            units += MEANINGS[index];
        } else {
            Forgive("an escape is not known");
        }
    }

    char16_t ReadCodeUnit() {
        constexpr size_t DIGITS = 4;
        const std::string_view digits = text_.substr(position_, DIGITS);
        uint16_t unit = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        if (static_cast<size_t>(read.ptr - digits.data()) != DIGITS) {
            throw FormatError("\\u needs four hexadecimal digits");
        }
        position_ += DIGITS;
        return unit;
    }

    /// A word with a "." is a double, and any other an integer; one that is no such number is 0.
    JsonValue ReadNumber(std::string_view word) const {
        if (word.find('.') == word.npos) {
            if (const auto whole = TryParse<int64_t>(word)) return *whole;
            Forgive("a number is malformed or too large");
            return 0;
        }
        const auto real = TryParse<double>(word);
        if (real && std::isfinite(*real) && IsStandardNumber(word)) return *real;
        Forgive("a number is malformed");
        return 0.0;
    }

    const std::string_view text_;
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
