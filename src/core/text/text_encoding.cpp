/*
 * Converts between UTF-8 text and the bytes of another encoding, by way of whole UTF-16 or UTF-32
 * units. WriteUnits and ReadUnits share ShiftOf, which settles the byte order, so the result does
 * not depend on the machine's own order. FileBytesToText picks the encoding by the mark and leaves
 * the rest to BytesToText.
 */
#include "core/text/text_encoding.h"

#include "core/text/unicode.h"

namespace Tarvo {
namespace {

using enum TextEncoding;

/// How far up in its unit the byte at `index` of a text lies.
template <class Unit>
std::size_t ShiftOf(std::size_t index, TextEncoding encoding) {
    const bool bigEndian = encoding == Utf16BigEndian || encoding == Utf32BigEndian;
    const std::size_t place = index % sizeof(Unit);
    // In UTF-16 the first byte of a unit has shift 8 when big-endian and 0 when little-endian.
    return 8 * (bigEndian ? sizeof(Unit) - 1 - place : place);
}

template <class Unit>
std::string WriteUnits(const std::basic_string<Unit>& units, TextEncoding encoding) {
    std::string bytes(units.size() * sizeof(Unit), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(units[i / sizeof(Unit)] >> ShiftOf<Unit>(i, encoding));
    }
    return bytes;
}

template <class Unit>
std::string ReadUnits(std::string_view bytes, TextEncoding encoding) {
    // The division drops an incomplete last unit: 5 bytes of UTF-16 make 2 units, and the fifth
    // byte is never read.
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (std::size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        // The cast to unsigned keeps a byte from 0x80 up from spreading its sign into the higher
        // bits.
        const Unit byte = static_cast<unsigned char>(bytes[i]);
        units[i / sizeof(Unit)] |= byte << ShiftOf<Unit>(i, encoding);
    }
    return Unicode::ToUtf8(units);
}

std::string WriteLatin1(std::string_view text) {
    std::string bytes;
    // Latin-1 holds just the first 256 code points, each as the byte of the same number.
    for (const char32_t code : Unicode::ToUtf32(text)) bytes += code < 256 ? char(code) : '?';
    return bytes;
}

std::string ReadLatin1(std::string_view bytes) {
    std::u32string codes;
    for (const unsigned char byte : bytes) codes += byte;
    return Unicode::ToUtf8(codes);
}

}  // namespace

std::string TextToBytes(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
        case Utf16:
        case Utf16BigEndian: return WriteUnits(Unicode::ToUtf16(text), encoding);
        case Utf32:
        case Utf32BigEndian: return WriteUnits(Unicode::ToUtf32(text), encoding);
        case Latin1: return WriteLatin1(text);
        default: return std::string(text);
    }
}

std::string BytesToText(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
        case Utf16:
        case Utf16BigEndian: return ReadUnits<char16_t>(bytes, encoding);
        case Utf32:
        case Utf32BigEndian: return ReadUnits<char32_t>(bytes, encoding);
        case Latin1: return ReadLatin1(bytes);
        default: return std::string(bytes);
    }
}

std::string FileBytesToText(std::string_view bytes, TextEncoding encoding) {
    // UTF-32 comes first, because its mark begins like that of UTF-16.
    for (const TextEncoding marked : {Utf32, Utf32BigEndian, Utf16, Utf16BigEndian, Utf8}) {
        // The mark is U+FEFF written in the encoding itself, FF FE for little-endian UTF-16.
        const std::string mark = TextToBytes("\uFEFF", marked);
        if (bytes.starts_with(mark)) return BytesToText(bytes.substr(mark.size()), marked);
    }
    return BytesToText(bytes, encoding);
}

}  // namespace Tarvo
