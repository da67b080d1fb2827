#pragma once

#include "engine/host/device.h"

namespace Tarvo {

/// The part of the device that is the same with and without a window.
class SystemDevice : public Device {
public:
    SystemDevice();

    const DeviceFacts& facts() const override { return facts_; }
    std::unique_ptr<BridgeObject> CurrentActivity() override;
    /// There are none here, so they answer at once.
    void InitializeCloudServices(const std::string& /*environment*/,
                                 std::function<void()> onDone) override {
        onDone();
    }
    MemoryUsage memoryUsage() const override;
    void ReleaseFreeMemory() override;
    ProgramOutput RunProgram(const std::string& program,
                             const std::vector<std::string>& arguments) override;

protected:
    /// Throws unless `managerClass` is the one that the notifications are reached by.
    static void FindNotificationManager(const std::string& managerClass);

private:
    DeviceFacts facts_;
};

}  // namespace Tarvo
