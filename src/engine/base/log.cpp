/*
 * Each line takes one path: errors and exceptions are counted, the line is printed unless it is
 * information that is switched off, then the listeners hear it. The mutex guards only the
 * subscriptions and their ids, while the count and the verbose switch are atomic. A flag of each
 * thread stops a line logged by a listener from going round again.
 */
#include "engine/base/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/type_name.h"

namespace Tarvo::Log {
namespace {

struct Subscription {
    int id;
    Listener listener;
    Threads threads;
};

// Set while static objects are initialized, so it names the thread that starts the program.
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

std::mutex mutex;
std::vector<Subscription> subscriptions;
int lastId = 0;
std::atomic<int> errors = 0;
std::atomic<bool> printsInfo = true;
thread_local bool isNotifying = false;

// A copy, so that listeners run without the lock and may add or remove listeners themselves. One
// removed meanwhile may still hear the line in progress.
std::vector<Subscription> CurrentSubscriptions() {
    const std::lock_guard lock(mutex);
    return subscriptions;
}

void Notify(LogType type, const std::string& message) {
    if (isNotifying) return;
    isNotifying = true;
    const bool onMainThread = std::this_thread::get_id() == MAIN_THREAD;
    for (const Subscription& subscription : CurrentSubscriptions()) {
        if (!onMainThread && subscription.threads == Threads::Main) continue;
        // An exception from a listener is printed and counted but reaches no listener, as
        // `isNotifying` is still set, and the remaining listeners still get their turn.
        Guarded([&] { subscription.listener(message, "", type); });
    }
    isNotifying = false;
}

void Print(LogType type, const std::string& message) {
    if (type == LogType::Log && !printsInfo) return;
    // Not fmt::print, which throws when standard error is closed.
    std::fputs(fmt::format("{}: {}\n", TypeName(type), message).c_str(), stderr);
}

}  // namespace

void Write(LogType type, const std::string& message) {
    if (type == LogType::Error || type == LogType::Exception) ++errors;
    Print(type, message);
    Notify(type, message);
}

void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Write(LogType::Exception, ShortTypeName(typeid(known)) + ": " + known.what());
    } catch (...) {
        Write(LogType::Exception, "An exception of unknown type");
    }
}

int AddListener(Listener listener, Threads threads) {
    const std::lock_guard lock(mutex);
    subscriptions.push_back({++lastId, std::move(listener), threads});
    return lastId;
}

void RemoveListener(int id) {
    const std::lock_guard lock(mutex);
    std::erase_if(subscriptions, [id](const Subscription& each) { return each.id == id; });
}

void SetVerbose(bool verbose) {
    printsInfo = verbose;
}

int errorCount() {
    return errors;
}

std::string_view TypeName(LogType type) {
    constexpr std::array NAMES{"Error", "Assert", "Warning", "Log", "Exception"};
    return NAMES[static_cast<std::size_t>(type)];
}

}  // namespace Tarvo::Log
