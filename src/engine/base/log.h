#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Tarvo {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The process's log, written to standard error. Safe from any thread.
namespace Log {

using Listener =
    std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

/// Whose lines a listener hears.
enum class Threads { Main, All };

void Write(LogType type, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception's type and message.
void Exception(const std::exception_ptr& error);

/// Returns an id for `RemoveListener`. Lines that a listener logs itself reach no listener.
int AddListener(Listener listener, Threads threads = Threads::Main);
void RemoveListener(int id);

/// Whether information lines are printed; listeners hear them either way. On at first.
void SetVerbose(bool verbose);

/// The number of errors and exceptions logged so far.
int errorCount();

/// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view TypeName(LogType type);

}  // namespace Log

/// Runs `call` and logs whatever it throws, so that one fault does not end the frame.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Tarvo
