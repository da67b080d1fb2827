#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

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
        detectionCount_ = point == prevPoint_ ? detectionCount_ + 1 : 0;
        if (detectionCount_ > DetectionThreshold) {
            throw std::runtime_error("Infinite Loop Detected: \n" + point + "\n\n");
        }
        prevPoint_ = std::move(point);
    }

private:
    static inline std::string prevPoint_;
    static inline int detectionCount_ = 0;
};

}  // namespace Tarvo
