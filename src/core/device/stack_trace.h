#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

/// One line of a stack trace. Without file information, `file` is the class and `line` is "0".
struct StackFrame {
    std::string className;
    std::string method;
    std::string file;
    std::string line;

    friend bool operator==(const StackFrame&, const StackFrame&) = default;
};

/// A stack trace as an object: the text of its frames, one a line, in the form that
/// `ParseStackTrace` reads.
class StackTrace {
public:
    explicit StackTrace(std::string text = {}) : text_(std::move(text)) {}

    const std::string& ToString() const { return text_; }

private:
    std::string text_;
};

namespace EngineUtil {

inline const std::string FrameArgsRegex = R"(\s?\(.*\))";
inline const std::string FrameRegexWithoutFileInfo =
    R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))" + FrameArgsRegex;
inline const std::string FrameRegexWithFileInfo =
    FrameRegexWithoutFileInfo + R"( .*[/|\\](?<file>.+):(?<line>\d+))";

/// Reads the first match of `regex` by its groups "class", "method", "file" and "line", of which
/// the first two are required.
std::optional<StackFrame> ParseFrameString(const std::string& regex, std::string_view frame);

/// The first line decides whether the frames carry file information; a trace whose first line is
/// no frame has none.
std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace);

/// One line a frame, as in "<board, L42> Game.Board:: Drop".
std::string ParseStackTraceToString(std::string_view stackTrace);

}  // namespace EngineUtil

}  // namespace Tarvo
