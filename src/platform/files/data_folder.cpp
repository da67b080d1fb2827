#include "platform/files/data_folder.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/system/environment.h"
#include "platform/system/host_error.h"

namespace Tarvo {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path) {
    const auto unusable = [&path](const std::string& reason) {
        return HostError(fmt::format("cannot use the data folder {}: {}", path.string(), reason));
    };
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw unusable(error.message());
    path_ = fs::absolute(path);

    lock_ = FileDescriptor(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock_.get() < 0) throw unusable(std::strerror(errno));
    // A file system without locks gives another error; playing unguarded beats not playing.
    if (flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw HostError(
            fmt::format("another game is already running with the data folder {}", path_.string()));
    }
}

fs::path DataFolder::DefaultPath() {
    const fs::path dataHome = Environment::DataHome();
    if (dataHome.empty()) throw HostError("there is no home folder; name a folder with --data-dir");
    return dataHome / "tarvo-kitchen";
}

}  // namespace Tarvo
