#include "core/text/string_op.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "core/text/strings.h"
#include "core/text/unicode.h"
#include "engine/base/log.h"

namespace Tarvo {

StringOp StringOp::Create(size_t capacity) {
    StringOp builder;
    builder.SetCapacity(capacity);
    return builder;
}

StringOp& StringOp::i() {
    static const std::thread::id owner = std::this_thread::get_id();
    thread_local StringOp builder = std::this_thread::get_id() == owner ? large() : small();
    if (std::this_thread::get_id() != owner) Log::Error("Execute from another thread.");
    builder.SetLength(0);
    return builder;
}

StringOp& StringOp::Remove(size_t startIndex, size_t length) {
    if (length > text_.size() - startIndex) throw std::out_of_range("length");
    text_.erase(startIndex, length);
    return *this;
}

StringOp& StringOp::Replace(std::string_view oldValue, std::string_view newValue) {
    return Assign(Strings::Replace(text_, oldValue, newValue));
}

StringOp& StringOp::ToLower() {
    return Assign(Unicode::ToLower(text_));
}

StringOp& StringOp::ToUpper() {
    return Assign(Unicode::ToUpper(text_));
}

StringOp& StringOp::TrimStart() {
    const std::u32string text = Unicode::ToUtf32(text_);
    const auto first = std::find_if_not(text.begin(), text.end(), Unicode::IsWhiteSpace);
    if (first == text.end()) return *this;
    return Assign(Unicode::ToUtf8(std::u32string_view(first, text.end())));
}

StringOp& StringOp::TrimEnd() {
    const std::u32string text = Unicode::ToUtf32(text_);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), Unicode::IsWhiteSpace);
    if (last == text.rend()) return *this;
    return Assign(Unicode::ToUtf8(std::u32string_view(text.begin(), last.base())));
}

StringOp& StringOp::Assign(const std::string& text) {
    text_ = text;
    return *this;
}

}  // namespace Tarvo
