#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/device/engine_util.h"
#include "engine/base/log.h"

namespace Tarvo {

/// What shared code asks of a browser, answered for a build that runs in none.
namespace WebGLUtil {

inline bool IsMobile() {
    return true;
}
inline void OpenUrl(const std::string& url) {
    EngineUtil::OpenUrl(url);
}
inline std::string GetReferrer() {
    return "";
}
inline std::string GetHost() {
    return "";
}
inline std::string GetUrl() {
    return "";
}
inline std::string GetQueryParam(const std::string& /*key*/) {
    return "";
}
inline std::optional<std::string> EvalJS(const std::string& /*code*/) {
    return std::nullopt;
}

inline void Log(const std::string& msg) {
    Tarvo::Log::Write(LogType::Log, msg);
}
inline void LogWarning(const std::string& msg) {
    Tarvo::Log::Write(LogType::Warning, msg);
}
inline void LogError(const std::string& msg) {
    Tarvo::Log::Write(LogType::Error, msg);
}
inline void Alert(const std::string& msg) {
    LogWarning(msg);
}

inline std::uint32_t GetTotalMemorySize() {
    return 0;
}
inline std::uint32_t GetTotalStackSize() {
    return 0;
}
inline std::uint32_t GetStaticMemorySize() {
    return 0;
}
inline std::uint32_t GetDynamicMemorySize() {
    return 0;
}
inline std::uint32_t GetUsedMemorySize() {
    return 0;
}
inline std::uint32_t GetFreeMemorySize() {
    return 0;
}
inline void PrintMemoryStats() {}

}  // namespace WebGLUtil

/// The browser's console, which this build does not have.
namespace WebHostDebug {

void Log(const auto& /*message*/) {}
void LogWarning(const auto& /*message*/) {}
void LogError(const auto& /*message*/) {}

}  // namespace WebHostDebug

}  // namespace Tarvo
