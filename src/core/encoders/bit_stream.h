#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

/// Bytes as one run of bits, the first byte's most significant bit first. A call moves at most 64.
namespace Tarvo::BitStream {

/// Bits beyond the end read as zeros.
inline std::uint64_t Read(std::string_view bytes, std::size_t position, std::size_t count) {
    std::uint64_t value = 0;
    for (const std::size_t end = position + count; position < end;) {
        const std::size_t index = position / 8;
        const std::size_t room = 8 - position % 8;
        const std::size_t taken = std::min(room, end - position);
        const unsigned byte = index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
        value = (value << taken) | ((byte >> (room - taken)) & ((1U << taken) - 1));
        position += taken;
    }
    return value;
}

/// Writes the low bits of `value` over zeros. Bits beyond the end are dropped.
inline void Write(std::span<char> bytes, std::size_t position, std::size_t count,
                  std::uint64_t value) {
    while (count > 0 && position / 8 < bytes.size()) {
        const std::size_t room = 8 - position % 8;
        const std::size_t taken = std::min(room, count);
        count -= taken;
        const std::uint64_t piece = (value >> count) & ((1U << taken) - 1);
        bytes[position / 8] |= static_cast<char>(piece << (room - taken));
        position += taken;
    }
}

}  // namespace Tarvo::BitStream
