#include "platform/files/data_folder.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/system/environment.h"
#include "platform/system/host_error.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

constexpr const char* ELSEWHERE = "or name another folder with --data-dir";

/// Why the folder cannot be made, in the player's words, where a common cause is to blame: a link
/// to a drive that is not plugged in, or a file where a folder belongs.
std::optional<std::string> WhyNotMade(const fs::path& path) {
    for (fs::path step = path; !step.empty(); step = step.parent_path()) {
        std::error_code error;
        const fs::file_status own = fs::symlink_status(step, error);
        if (fs::is_symlink(own) && !fs::exists(step, error)) {
            return fmt::format(
                "{} is a link to {}, which is not there. Plug in the drive that "
                "holds it, {}",
                step.string(), fs::read_symlink(step, error).string(), ELSEWHERE);
        }
        if (fs::exists(own) && !fs::is_directory(step, error)) {
            return fmt::format("{} is a file, where a folder belongs. Move it away, {}",
                               step.string(), ELSEWHERE);
        }
        if (step == step.parent_path()) break;
    }
    return std::nullopt;
}

/// Why nothing can be saved in the folder, if that is so. Checked before the store opens, whose
/// own words for it would be those of its database.
std::optional<std::string> WhyNotWritable(const fs::path& path) {
    if (access(path.c_str(), W_OK | X_OK) == 0) return std::nullopt;
    if (errno == EROFS) {
        return fmt::format(
            "its disk is read-only, so no progress could be saved. Make the disk "
            "writable, {}",
            ELSEWHERE);
    }
    return fmt::format(
        "it cannot be written ({}), so no progress could be saved. Make it yours "
        "and writable, {}",
        std::strerror(errno), ELSEWHERE);
}

/// Why the folder cannot be made where its nearest folder that exists cannot be written, as
/// `~/.local/share` of another user, or one on a read-only disk: the same as for the folder itself.
std::optional<std::string> WhyNotMadeWithin(const fs::path& path) {
    std::error_code error;
    for (fs::path step = fs::absolute(path, error).parent_path(); !step.empty();
         step = step.parent_path()) {
        if (fs::is_directory(step, error)) {
            const auto reason = WhyNotWritable(step);
            if (!reason) return std::nullopt;
            return fmt::format("it cannot be made in {}: {}", step.string(), *reason);
        }
        if (step == step.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) {
    const auto unusable = [&path](const std::string& reason) {
        return HostError(fmt::format("cannot use the data folder {}: {}", path.string(), reason));
    };
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        const auto reason = WhyNotMade(path);
        throw unusable(reason ? *reason : WhyNotMadeWithin(path).value_or(error.message()));
    }
    path_ = fs::absolute(path);

    lock_ = FileDescriptor(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock_.get() < 0) throw unusable(std::strerror(errno));
    // A file system without locks gives another error; playing unguarded beats not playing.
    if (flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw HostError(
            fmt::format("another game is already running with the data folder {}", path_.string()));
    }
    if (const auto reason = WhyNotWritable(path_)) throw unusable(*reason);
}

fs::path DataFolder::DefaultPath() {
    const fs::path dataHome = Environment::DataHome();
    if (dataHome.empty()) throw HostError("there is no home folder; name a folder with --data-dir");
    return dataHome / "tarvo-kitchen";
}

}  // namespace Tarvo
