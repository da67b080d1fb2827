#include "core/device/stack_trace.h"

#include <fmt/format.h>

#include "core/text/pattern.h"

namespace Tarvo::EngineUtil {
namespace {

constexpr char LINE_SEPARATOR = '\n';
constexpr std::string_view UNKNOWN_FILE = "<filename unknown>";

std::optional<StackFrame> ParseFrame(const Pattern& pattern, std::string_view line) {
    std::vector<Pattern::Match> matches = pattern.Matches(line);
    if (matches.empty()) return std::nullopt;
    auto& groups = matches.front().groups;
    if (!groups.contains("class") || !groups.contains("method")) return std::nullopt;

    StackFrame frame{groups["class"], groups["method"], groups["class"], "0"};
    if (groups.contains("file")) {
        if (groups["file"] == UNKNOWN_FILE) return frame;
        frame.file = groups["file"];
    }
    if (groups.contains("line")) frame.line = groups["line"];
    return frame;
}

const Pattern* ChoosePattern(std::string_view firstLine) {
    static const Pattern patterns[] = {Pattern(FrameRegexWithFileInfo),
                                       Pattern(FrameRegexWithoutFileInfo)};
    for (const Pattern& pattern : patterns) {
        if (pattern.Matches(firstLine).size() == 1) return &pattern;
    }
    return nullptr;
}

}  // namespace

std::optional<StackFrame> ParseFrameString(const std::string& regex, std::string_view frame) {
    return ParseFrame(Pattern(regex), frame);
}

std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace) {
    const Pattern* pattern = ChoosePattern(stackTrace.substr(0, stackTrace.find(LINE_SEPARATOR)));
    std::vector<StackFrame> frames;
    for (std::size_t start = 0; pattern && start < stackTrace.size();) {
        const auto line = stackTrace.substr(start, stackTrace.find(LINE_SEPARATOR, start) - start);
        if (auto frame = ParseFrame(*pattern, line)) frames.push_back(std::move(*frame));
        start += line.size() + 1;
    }
    return frames;
}

std::string ParseStackTraceToString(std::string_view stackTrace) {
    std::string text;
    for (const StackFrame& frame : ParseStackTrace(stackTrace)) {
        text += fmt::format("<{}, L{}> {}:: {}\n", frame.file, frame.line, frame.className,
                            frame.method);
    }
    return text;
}

}  // namespace Tarvo::EngineUtil
