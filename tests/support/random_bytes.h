#pragma once

#include <string>
#include <string_view>

#include "engine/base/random.h"

namespace Tarvo {

/// Bytes of any value, or only those of `choices`.
inline std::string RandomBytes(Random& random, int count, std::string_view choices = {}) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = choices.empty() ? char(random.Next()) : choices[random.Next() % choices.size()];
    }
    return bytes;
}

}  // namespace Tarvo
