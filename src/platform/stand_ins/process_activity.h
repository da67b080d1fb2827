#pragma once

#include "engine/host/bridge_object.h"

namespace Tarvo {

/// Stands in for the activity of a framework that this machine does not have: this process, which
/// knows its package name, and for it the application context and an empty package manager. Any
/// other method fails as a call to a missing one does.
class ProcessActivity final : public BridgeObject {
public:
    enum class Role { Activity, Context, PackageManager };

    explicit ProcessActivity(std::string packageName, Role role = Role::Activity)
        : packageName_(std::move(packageName)), role_(role) {}

    std::unique_ptr<BridgeObject> CallObject(const std::string& method) override;
    std::string CallText(const std::string& method) override;

private:
    std::string packageName_;
    Role role_;
};

}  // namespace Tarvo
