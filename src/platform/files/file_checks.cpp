/*
 * Tells what stands at a path without following a link there, and words the reason why a file
 * cannot go there.
 */
#include "platform/files/file_checks.h"

#include <fmt/format.h>

#include "engine/base/files.h"

namespace Tarvo {

namespace fs = std::filesystem;

bool IsThere(const fs::path& path) {
    std::error_code error;
    // A dangling link counts as there, and so does a path that cannot be examined.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// Gives no value when nothing is in the way.
std::optional<std::string> InTheWay(const fs::path& path) {
    std::error_code ignored;
    if (fs::is_symlink(fs::symlink_status(path, ignored))) {
        return fmt::format("{} is a link to {}, where a file belongs; move it away", path.string(),
                           fs::read_symlink(path, ignored).string());
    }
    try {
        // The narrower error is caught first, since the handler for `filesystem_error` would take
        // it too.
        RequirePlainFileOrNothing(path);
    } catch (const NotPlainFileError& error) {
        return fmt::format("{} is {}, where a file belongs; move it away", path.string(),
                           error.kind());
    } catch (const fs::filesystem_error& error) {
        return fmt::format("{} cannot be looked at: {}", path.string(), error.code().message());
    }
    return std::nullopt;
}

}  // namespace Tarvo
