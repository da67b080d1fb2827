#pragma once

#include <source_location>
#include <stdexcept>

#include <fmt/format.h>

namespace Tarvo {

/// Put into a suspect loop, it turns a hang into an error.
class InfiniteLoopDetector {
public:
    static constexpr int DetectionThreshold = 1000;

    /// Throws `std::runtime_error` once the same point has come again more often than the
    /// threshold, with no other point in between.
    static void Detect(std::string_view member, std::string_view file, int line) {
        std::string point = fmt::format("{}:{}, {}()", file, line, member);
        detectionCount_ = point == prevPoint_ ? detectionCount_ + 1 : 0;
        if (detectionCount_ > DetectionThreshold) {
            throw std::runtime_error("Infinite Loop Detected: \n" + point + "\n\n");
        }
        prevPoint_ = std::move(point);
    }

    static void Detect(std::source_location here = std::source_location::current()) {
        Detect(here.function_name(), here.file_name(), static_cast<int>(here.line()));
    }

private:
    static inline std::string prevPoint_;
    static inline int detectionCount_ = 0;
};

}  // namespace Tarvo
