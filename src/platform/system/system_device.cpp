#include "platform/system/system_device.h"

#include <fstream>
#include <stdexcept>

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/stand_ins/process_activity.h"
#include "platform/system/build_info.h"
#include "platform/system/process.h"

namespace Tarvo {

SystemDevice::SystemDevice() {
    utsname system{};
    uname(&system);
    facts_ = {.applicationId = BuildInfo::APPLICATION_ID,
              .applicationName = BuildInfo::APPLICATION_NAME,
              .applicationVersion = BuildInfo::VERSION,
              .buildId = BuildInfo::BUILD_ID,
              .platform = system.sysname,
              .model = system.machine,
              .name = system.nodename};
}

std::unique_ptr<BridgeObject> SystemDevice::CurrentActivity() {
    return std::make_unique<ProcessActivity>(facts_.applicationId);
}

MemoryUsage SystemDevice::memoryUsage() const {
    std::uint64_t mappedPages = 0;
    std::uint64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const auto heap = mallinfo2();
    return {.resident = residentPages * std::uint64_t(sysconf(_SC_PAGESIZE)),
            .heapUsed = heap.uordblks + heap.hblkhd,
            .heapReserved = heap.arena + heap.hblkhd};
}

void SystemDevice::FindNotificationManager(const std::string& managerClass) {
    if (managerClass != NOTIFICATION_MANAGER) {
        throw std::runtime_error("No class " + managerClass + " is known");
    }
}

void SystemDevice::ReleaseFreeMemory() {
    malloc_trim(0);
}

ProgramOutput SystemDevice::RunProgram(const std::string& program,
                                       const std::vector<std::string>& arguments) {
    return RunProcess(program, arguments);
}

}  // namespace Tarvo
