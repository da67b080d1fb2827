#include "platform/program/program.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "engine/base/installation_error.h"
#include "platform/program/options.h"
#include "platform/system/host_error.h"

namespace Tarvo::Program {
namespace {

std::atomic<bool> interrupted = false;

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction(signal, &action, nullptr);
}

void HandleSignals() {
    interrupted = false;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Handle(signal, [](int) { interrupted = true; });
    }
    // A closed pipe or a file-size limit fails the write instead of killing the game. Ignoring
    // them would do the same, but the programs that the game starts would inherit that.
    for (const int signal : {SIGPIPE, SIGXFSZ}) Handle(signal, [](int) {});
}

}  // namespace

int Run(const char* name, const std::function<void()>& body,
        const std::function<void(const std::string&)>& showPlayer) {
    HandleSignals();
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        const bool isForThePlayer = dynamic_cast<const HostError*>(&error) ||
                                    dynamic_cast<const InstallationError*>(&error);
        if (showPlayer && isForThePlayer) showPlayer(error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

bool isInterrupted() {
    return interrupted;
}

}  // namespace Tarvo::Program
