#include "core/resources/streaming_asset_util.h"

#include "core/text/text_encoding.h"
#include "engine/base/files.h"
#include "engine/base/type_name.h"
#include "engine/host/host.h"

namespace Tarvo::StreamingAssetUtil {
namespace {

namespace fs = std::filesystem;

fs::path StoredPath(const fs::path& path) {
    if (auto full = PathWithin(Host::current().dataFolder(), path)) return *full;
    throw fs::filesystem_error("The path leaves the data folder", path,
                               std::make_error_code(std::errc::permission_denied));
}

/// Whether `work` succeeded; its failure goes to `onFailure`.
bool Attempt(const auto& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        onFailure(ShortTypeName(typeid(error)), error.what());
        return false;
    }
}

}  // namespace

LocationType GetLocations(const fs::path& path) {
    const auto full = PathWithin(Host::current().dataFolder(), path);
    std::error_code error;
    return full && fs::is_regular_file(*full, error) ? LocationType::PersistentData
                                                     : LocationType::None;
}

bool IsExists(const fs::path& path) {
    return GetLocations(path) != LocationType::None;
}

void CreateDirectory(const fs::path& path) {
    Attempt([&] { fs::create_directories(StoredPath(path)); });
}

void RemoveFile(const fs::path& filepath) {
    if (IsExists(filepath)) Attempt([&] { fs::remove(StoredPath(filepath)); });
}

void RemoveFiles(const fs::path& path) {
    for (const fs::directory_entry& entry : fs::directory_iterator(StoredPath(path))) {
        RemoveFile(entry.path());
    }
}

std::optional<std::string> ReadBytes(const fs::path& filepath, bool clean) {
    if (clean) RemoveFile(filepath);
    if (IsExists(filepath)) {
        if (auto stored = ReadFile(StoredPath(filepath))) return stored;
        throw std::runtime_error("Cannot read " + StoredPath(filepath).string());
    }
    const auto source = PathWithin(Host::current().assetFolder(), filepath);
    auto shipped = source ? ReadFile(*source) : std::nullopt;
    // A file that ships nowhere leaves an empty copy, which the next read finds.
    WriteBytes(filepath, shipped.value_or(""));
    return shipped;
}

std::optional<std::string> ReadText(const fs::path& filepath, bool clean) {
    const auto bytes = ReadBytes(filepath, clean);
    return bytes ? std::optional(FileBytesToText(*bytes)) : std::nullopt;
}

std::optional<fs::path> WriteBytes(const fs::path& filepath, std::string_view content) {
    const bool written = Attempt([&] {
        // The data folder itself passes as a stored path; being no plain file, it is never
        // written, nor is its draft beside it.
        const fs::path file = StoredPath(filepath);
        fs::create_directories(file.parent_path());
        WriteFileWhole(file, content);
    });
    return written ? std::optional(StoredPath(filepath)) : std::nullopt;
}

std::optional<fs::path> WriteText(const fs::path& filepath, std::string_view content) {
    return WriteBytes(filepath, content);
}

}  // namespace Tarvo::StreamingAssetUtil
