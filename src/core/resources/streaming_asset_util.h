#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

/// Files in the data folder, with a read-through copy of the files that ship with the game. Paths
/// are relative to the data folder; one that leads out of it counts as a file that cannot exist.
namespace Tarvo::StreamingAssetUtil {

enum class LocationType { None = 0, PersistentData = 1, StreamingAssets = 2 };

/// Hears of each failed write or removal, with the failure's type name and its message.
inline Callback<const std::string&, const std::string&> onFailure;

LocationType GetLocations(const std::filesystem::path& path);
bool IsExists(const std::filesystem::path& path);

void CreateDirectory(const std::filesystem::path& path);
void RemoveFile(const std::filesystem::path& filepath);

/// Removes the files directly inside the folder. Throws when there is no such folder.
void RemoveFiles(const std::filesystem::path& path);

/// The stored file or, failing that, the shipped one, of which a copy is then stored. When none
/// ships either, the copy is empty, so that the next read gives an empty file. `clean` removes the
/// stored file first. Throws when a stored file exists but cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& filepath, bool clean = false);

/// As `ReadBytes`, and as UTF-8 whatever the file's byte-order mark says.
std::optional<std::string> ReadText(const std::filesystem::path& filepath, bool clean = false);

/// Write the file whole or leave it as it was. They return its full path, or none on failure.
std::optional<std::filesystem::path> WriteBytes(const std::filesystem::path& filepath,
                                                std::string_view content);
std::optional<std::filesystem::path> WriteText(const std::filesystem::path& filepath,
                                               std::string_view content);

}  // namespace Tarvo::StreamingAssetUtil
