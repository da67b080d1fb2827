#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/singletons/game_context.h"

namespace Tarvo {

/// Put into a suspect loop, it turns a hang into an error.
class InfiniteLoopDetector {
public:
    // NOLINTNEXTLINE(readability-identifier-naming): its given name
    static constexpr int DetectionThreshold = 1000;

    /// Throws `std::runtime_error` once the same point has come again more often than the
    /// threshold, with no other point in between. The point is the caller's unless given. (The
    /// compiler's builtins stand in for `std::source_location`, which the analysis's clang lacks.)
    static void Detect(std::string_view member = __builtin_FUNCTION(),
                       std::string_view file = __builtin_FILE(), int line = __builtin_LINE()) {
        std::string point = fmt::format("{}:{}, {}()", file, line, member);
        Seen& seen = GameState<Seen>();
        seen.count = point == seen.point ? seen.count + 1 : 0;
        if (seen.count > DetectionThreshold) {
            throw std::runtime_error("Infinite Loop Detected: \n" + point + "\n\n");
        }
        seen.point = std::move(point);
    }

private:
    /// The current game's last point and how often it came in a row.
    struct Seen {
        std::string point;
        int count = 0;
    };
};

}  // namespace Tarvo
