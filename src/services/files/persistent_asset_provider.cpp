/*
 * Reads, writes and removes files below the host's data folder. `GetRealPath` resolves a path and
 * throws for one that leads outside. Reads check `IsExists` first, while methods that change
 * something work inside `Reported`, which turns a `filesystem_error` into an analytics record and
 * `false`.
 */
#include "services/files/persistent_asset_provider.h"

#include "core/text/text_encoding.h"
#include "engine/base/files.h"
#include "engine/base/type_name.h"
#include "engine/host/host.h"
#include "services/analytics/analytic_control.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// Whether `work` succeeded.
bool Reported(const auto& work) {
    // Other exception types are not caught and reach the caller.
    try {
        work();
        return true;
    } catch (const fs::filesystem_error& error) {
        AnalyticControl::RecordCustomException(ShortTypeName(typeid(error)), error.what(), "");
        return false;
    }
}

}  // namespace

fs::path PersistentAssetProviderStroage::GetRealPath(const Path& filepath) {
    if (auto full = PathWithin(Host::current().dataFolder(), filepath)) return *full;
    throw fs::filesystem_error("The path leaves the data folder", filepath,
                               std::make_error_code(std::errc::permission_denied));
}

bool PersistentAssetProviderStroage::IsExists(const Path& path) {
    // Taking an error code keeps the check from throwing, so a file whose status cannot be read
    // counts as missing. A folder does too, as it is no regular file.
    std::error_code error;
    const auto full = PathWithin(Host::current().dataFolder(), path);
    return full && fs::is_regular_file(*full, error);
}

void PersistentAssetProviderStroage::CreateDirectory(const Path& path) {
    Reported([&] { fs::create_directories(GetRealPath(path)); });
}

void PersistentAssetProviderStroage::RemoveFile(const Path& filepath) {
    // `fs::remove` would also delete an empty folder; the check limits this to regular files and
    // makes a missing one a silent no-op.
    if (IsExists(filepath)) Reported([&] { fs::remove(GetRealPath(filepath)); });
}

void PersistentAssetProviderStroage::RemoveFiles(const Path& path) {
    Reported([&] {
        // The entries carry the resolved folder's path, which `GetRealPath` accepts again.
        // `RemoveFile` skips subfolders and reports its own failures, so one file that cannot be
        // removed does not stop the rest.
        for (const Path& entry : fs::directory_iterator(GetRealPath(path))) RemoveFile(entry);
    });
}

std::optional<std::string> PersistentAssetProviderStroage::ReadText(const Path& filepath) {
    const std::optional<std::string> bytes = ReadBytes(filepath);
    return bytes ? std::optional(FileBytesToText(*bytes)) : std::nullopt;
}

std::optional<std::string> PersistentAssetProviderStroage::ReadBytes(const Path& filepath) {
    return IsExists(filepath) ? ReadFile(GetRealPath(filepath)) : std::nullopt;
}

std::optional<fs::path> PersistentAssetProviderStroage::WriteText(const Path& filepath,
                                                                  std::string_view content) {
    // The text is stored byte for byte; there is no encoding step to match the decoding in
    // `ReadText`.
    return WriteBytes(filepath, content);
}

std::optional<fs::path> PersistentAssetProviderStroage::WriteBytes(const Path& filepath,
                                                                   std::string_view content) {
    std::optional<Path> file;
    const bool isWritten = Reported([&] {
        file = GetRealPath(filepath);
        WriteFileWhole(*file, content);
    });
    // `file` is already set when the write itself fails, so the flag has to decide and not the
    // optional.
    return isWritten ? file : std::nullopt;
}

}  // namespace Tarvo
