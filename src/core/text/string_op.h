#pragma once

#include <string>
#include <string_view>

#include "core/text/format.h"

namespace Tarvo {

/// A chainable text builder: `StringOp::i() + "level " + 5`. Positions and lengths count bytes.
class StringOp {
public:
    static StringOp Create(size_t capacity);
    static StringOp small() { return Create(64); }
    static StringOp medium() { return Create(256); }
    static StringOp large() { return Create(1024); }

    /// The shared builder, emptied: convert its text before anything else asks for it. It belongs
    /// to the first thread that asks; any other gets an error line and a builder of its own.
    static StringOp& i();

    template <class T>
    StringOp& operator+(const T& value) {
        text_ += ToText(value);
        return *this;
    }

    size_t Capacity() const { return text_.capacity(); }
    void SetCapacity(size_t capacity) { text_.reserve(capacity); }
    size_t Length() const { return text_.size(); }
    /// Cuts the text, or pads it with zero characters.
    void SetLength(size_t length) { text_.resize(length); }
    /// Gives up the buffer as well as the text.
    void Clear() { std::string().swap(text_); }

    StringOp& Remove(size_t startIndex, size_t length);
    StringOp& Replace(std::string_view oldValue, std::string_view newValue);
    StringOp& ToLower();
    StringOp& ToUpper();

    /// The three trims leave a text that is all white space as it is.
    StringOp& TrimStart();
    StringOp& TrimEnd();
    StringOp& Trim() { return TrimEnd().TrimStart(); }

    const std::string& ToString() const { return text_; }
    operator std::string() const { return text_; }

private:
    /// Copies, so that the reserved buffer is kept.
    StringOp& Assign(const std::string& text);

    std::string text_;
};

}  // namespace Tarvo
