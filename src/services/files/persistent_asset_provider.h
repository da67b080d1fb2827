#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Tarvo {

/// Files in the player's data folder. This base stores nothing.
class PersistentAssetProviderImpl {
public:
    using Path = std::filesystem::path;

    virtual ~PersistentAssetProviderImpl() = default;

    virtual Path GetRealPath(const Path& filepath) { return filepath; }
    virtual bool IsExists(const Path&) { return false; }
    virtual void CreateDirectory(const Path&) {}
    virtual void RemoveFile(const Path&) {}
    /// Removes the files directly inside the folder.
    virtual void RemoveFiles(const Path&) {}

    /// None for a missing file.
    virtual std::optional<std::string> ReadText(const Path&) { return std::nullopt; }
    virtual std::optional<std::string> ReadBytes(const Path&) { return std::nullopt; }

    /// The file's real path, or none when it could not be written. Its folder must exist.
    virtual std::optional<Path> WriteText(const Path& filepath, std::string_view) {
        return filepath;
    }
    virtual std::optional<Path> WriteBytes(const Path& filepath, std::string_view) {
        return filepath;
    }

    virtual Path CopyToStreamingAssets(const Path& filepath) { return filepath; }
};

/// The real files. One is written whole or left as it was, and failures go to analytics. A path
/// that leads out of the data folder names no file: it cannot exist, be read or be written.
class PersistentAssetProviderStroage final : public PersistentAssetProviderImpl {
public:
    /// An absolute path in the data folder stays as it is. Throws `filesystem_error` for a path
    /// that leads out of it.
    Path GetRealPath(const Path& filepath) override;
    bool IsExists(const Path& path) override;
    void CreateDirectory(const Path& path) override;
    void RemoveFile(const Path& filepath) override;
    void RemoveFiles(const Path& path) override;
    std::optional<std::string> ReadText(const Path& filepath) override;
    std::optional<std::string> ReadBytes(const Path& filepath) override;
    std::optional<Path> WriteText(const Path& filepath, std::string_view content) override;
    std::optional<Path> WriteBytes(const Path& filepath, std::string_view content) override;
};

namespace PersistentAssetProvider {

inline std::unique_ptr<PersistentAssetProviderImpl> impl =
    std::make_unique<PersistentAssetProviderStroage>();

}  // namespace PersistentAssetProvider
}  // namespace Tarvo
