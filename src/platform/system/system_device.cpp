#include "platform/system/system_device.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <link.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/stand_ins/process_activity.h"
#include "platform/system/build_info.h"
#include "platform/system/process.h"

namespace Tarvo {
namespace {

/// The note named "GNU" that the linker gives a program: a digest of what it linked.
constexpr std::uint32_t GNU_BUILD_ID = 3;

std::string HexOf(const unsigned char* bytes, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += fmt::format("{:02x}", bytes[i]);
    return text;
}

/// Empty when the program was linked without one.
std::string FindBuildIdIn(const dl_phdr_info& program) {
    const auto align = [](std::size_t size) { return (size + 3) & ~std::size_t{3}; };
    for (int h = 0; h < program.dlpi_phnum; ++h) {
        const ElfW(Phdr)& segment = program.dlpi_phdr[h];
        if (segment.p_type != PT_NOTE) continue;
        // The loader gives the program's place in memory as a number.
        const ElfW(Addr) place = program.dlpi_addr + segment.p_vaddr;
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto* at = reinterpret_cast<const unsigned char*>(place);
        const unsigned char* end = at + segment.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto& note = *reinterpret_cast<const ElfW(Nhdr)*>(at);
            const unsigned char* name = at + sizeof(ElfW(Nhdr));
            const unsigned char* description = name + align(note.n_namesz);
            if (note.n_type == GNU_BUILD_ID && note.n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0 && description + note.n_descsz <= end) {
                return HexOf(description, note.n_descsz);
            }
            at = description + align(note.n_descsz);
        }
    }
    return "";
}

/// The running program's build id, which tells apart any two builds that differ by a byte; the
/// version and configuration where it has none.
std::string BuildId() {
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* program, std::size_t, void* found) {
            *static_cast<std::string*>(found) = FindBuildIdIn(*program);
            return 1;  // The first is the program itself.
        },
        &id);
    return id.empty() ? BuildInfo::BUILD_ID : id;
}

}  // namespace

SystemDevice::SystemDevice() {
    utsname system{};
    uname(&system);
    facts_ = {.applicationId = BuildInfo::APPLICATION_ID,
              .applicationName = BuildInfo::APPLICATION_NAME,
              .applicationVersion = BuildInfo::VERSION,
              .buildId = BuildId(),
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
