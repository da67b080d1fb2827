#pragma once

#include <filesystem>

#include "engine/base/file_descriptor.h"

namespace Tarvo {

/// The folder that holds the player's progress, kept for one running game alone. The claim ends
/// with the process, however that ends, so a crash never locks the player out.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `HostError` when it is unusable or already claimed.
    explicit DataFolder(const std::filesystem::path& path);

    /// `$XDG_DATA_HOME/tarvo-kitchen`, or the same under the home folder's `.local/share`.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    FileDescriptor lock_;
};

}  // namespace Tarvo
