#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

/// The file's bytes; none when it is missing, a folder or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// `path` joined to `folder`, or none when it leads out of the folder. Names can come from a
/// server, so none may reach beyond its folder, nor name the folder's parent by "..".
std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& folder,
                                                const std::filesystem::path& path);

/// Creates or replaces the file in one step, so that nobody ever finds half of it. On failure it
/// throws `std::filesystem::filesystem_error` and the file is as it was.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Tarvo
