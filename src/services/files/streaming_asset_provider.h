#pragma once

#include <memory>

#include "core/resources/streaming_asset_util.h"

namespace Tarvo {

/// The files that ship with the game, each read once and then kept as a copy in the data folder.
/// `clean` removes the copy first. This base has no files.
class StreamingAssetProviderImpl {
public:
    using Path = std::filesystem::path;
    using LocationType = StreamingAssetUtil::LocationType;

    virtual ~StreamingAssetProviderImpl() = default;

    /// Where the shipped file is.
    virtual Path GetRealPath(const Path& filepath) { return filepath; }
    virtual bool IsExists(const Path& path) { return GetLocations(path) != LocationType::None; }
    virtual LocationType GetLocations(const Path&) { return LocationType::None; }
    virtual void CreateDirectory(const Path&) {}
    virtual void RemoveFile(const Path&) {}
    virtual void RemoveFiles(const Path&) {}

    /// Makes the copy, and answers whether there is one now.
    virtual bool Touch(const Path&, bool /*clean*/) { return false; }

    /// None for a file that ships nowhere, which leaves an empty copy.
    virtual std::optional<std::string> ReadText(const Path&, bool /*clean*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> ReadBytes(const Path&, bool /*clean*/) {
        return std::nullopt;
    }

    /// The copy's path, or none when it could not be written.
    virtual std::optional<Path> WriteText(const Path& filepath, std::string_view) {
        return filepath;
    }
    virtual std::optional<Path> WriteBytes(const Path& filepath, std::string_view) {
        return filepath;
    }

    virtual Path CopyToPersistentAssets(const Path& filepath) { return filepath; }
};

/// The real files, through `StreamingAssetUtil`. Only a file with a copy counts as existing.
class StreamingAssetProviderAos final : public StreamingAssetProviderImpl {
public:
    Path GetRealPath(const Path& filepath) override;
    bool Touch(const Path& filepath, bool clean) override;

    LocationType GetLocations(const Path& path) override {
        return StreamingAssetUtil::GetLocations(path);
    }
    void CreateDirectory(const Path& path) override { StreamingAssetUtil::CreateDirectory(path); }
    void RemoveFile(const Path& filepath) override { StreamingAssetUtil::RemoveFile(filepath); }
    void RemoveFiles(const Path& path) override { StreamingAssetUtil::RemoveFiles(path); }
    std::optional<std::string> ReadText(const Path& filepath, bool clean) override {
        return StreamingAssetUtil::ReadText(filepath, clean);
    }
    std::optional<std::string> ReadBytes(const Path& filepath, bool clean) override {
        return StreamingAssetUtil::ReadBytes(filepath, clean);
    }
    std::optional<Path> WriteText(const Path& filepath, std::string_view content) override {
        return StreamingAssetUtil::WriteText(filepath, content);
    }
    std::optional<Path> WriteBytes(const Path& filepath, std::string_view content) override {
        return StreamingAssetUtil::WriteBytes(filepath, content);
    }
};

namespace StreamingAssetProvider {

inline std::unique_ptr<StreamingAssetProviderImpl> impl =
    std::make_unique<StreamingAssetProviderAos>();

}  // namespace StreamingAssetProvider
}  // namespace Tarvo
