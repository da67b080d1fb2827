#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

/// What the fuzz targets share. Each defines `LLVMFuzzerTestOneInput`, which libFuzzer's own main
/// calls with every input.
namespace Tarvo::Fuzz {

/// Ends the run as a finding when what must hold does not.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

inline std::string_view TextOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Tarvo::Fuzz
