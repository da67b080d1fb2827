/*
 * Reads commands from standard input, hands each line to one driver and writes one line of JSON
 * back before it reads the next. The loop ends with the input or with a signal to quit.
 */
#include <cstdio>
#include <optional>

#include "driver/driver.h"
#include "driver/protocol.h"
#include "platform/program/program.h"

namespace Tarvo {
namespace {

/// None at the end of the input, and after a signal to quit.
std::optional<std::string> ReadLine() {
    std::string line;
    while (!Program::isInterrupted()) {
        const int character = std::getchar();
        if (character == '\n') return line;
        if (character == EOF) break;
        line += char(character);
    }
    // A last line without a line break still counts, but an interrupted one is dropped.
    return line.empty() || Program::isInterrupted() ? std::nullopt : std::optional(line);
}

void Serve(const HeadlessOptions& options) {
    Driver driver(options);
    while (const auto line = ReadLine()) {
        std::puts(Execute(driver, *line).c_str());
        // Flushed after each answer, since output to a pipe is buffered and a caller waiting for
        // it would hang.
        if (std::fflush(stdout) != 0) throw std::runtime_error("the answers cannot be written");
    }
}

}  // namespace
}  // namespace Tarvo

int main(int argc, char** argv) {
    using namespace Tarvo;
    return Program::Run("kitchen-driver", [&] {
        if (const auto options = ParseHeadlessOptions(argc, argv)) Serve(*options);
    });
}
