#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

/// A way of writing text as bytes. `Utf16` and `Utf32` are little-endian.
enum class TextEncoding { Utf8, Utf16, Utf16BigEndian, Utf32, Utf32BigEndian, Latin1 };

/// Writes no byte-order mark. A character that the encoding lacks becomes "?".
std::string TextToBytes(std::string_view text, TextEncoding encoding);

/// Drops a last unit that is cut short. UTF-8 is passed through as it is.
std::string BytesToText(std::string_view bytes, TextEncoding encoding);

/// The text of a file: a byte-order mark overrules `encoding` and is not part of the text.
std::string FileBytesToText(std::string_view bytes, TextEncoding encoding = TextEncoding::Utf8);

}  // namespace Tarvo
