/*
 * Answers bridge calls by method name, with one class in three roles: the activity and the context
 * know the same methods, the package manager none. Each object returned is new and carries the
 * package name on.
 */
#include "platform/stand_ins/process_activity.h"

#include <stdexcept>

namespace Tarvo {
namespace {

// Never returning, it can end `CallObject` without a value.
[[noreturn]] void Missing(const std::string& method) {
    throw std::runtime_error("No method " + method + " here");
}

}  // namespace

std::unique_ptr<BridgeObject> ProcessActivity::CallObject(const std::string& method) {
    if (role_ == Role::PackageManager) Missing(method);
    if (method == "getApplicationContext") {
        return std::make_unique<ProcessActivity>(packageName_, Role::Context);
    }
    if (method == "getPackageManager") {
        return std::make_unique<ProcessActivity>(packageName_, Role::PackageManager);
    }
    Missing(method);
}

std::string ProcessActivity::CallText(const std::string& method) {
    if (role_ == Role::PackageManager || method != "getPackageName") Missing(method);
    return packageName_;
}

}  // namespace Tarvo
