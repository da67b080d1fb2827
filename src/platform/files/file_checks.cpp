#include "platform/files/file_checks.h"

#include <fmt/format.h>

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

std::string_view KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "no plain file";
    }
}

}  // namespace

bool IsThere(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

std::optional<std::string> InTheWay(const fs::path& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found && IsThere(path)) {
        return fmt::format("{} is a link to {}, which is not there; move it away", path.string(),
                           fs::read_symlink(path, error).string());
    }
    if (type == fs::file_type::not_found || type == fs::file_type::regular) return std::nullopt;
    if (error) return fmt::format("{} cannot be looked at: {}", path.string(), error.message());
    return fmt::format("{} is {}, where a file belongs; move it away", path.string(), KindOf(type));
}

}  // namespace Tarvo
