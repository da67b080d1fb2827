#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Tarvo {

/// Whether anything stands under `path`: a file, a folder, a link, or what cannot be looked at.
bool IsThere(const std::filesystem::path& path);

/// Whether `path` is a plain file itself, and no link.
bool IsPlainFile(const std::filesystem::path& path);

/// Why what stands under `path` cannot be taken for a plain file, if it cannot: a folder, a named
/// pipe, a device, a link that leads nowhere or what cannot be looked at. Opening a named pipe or a
/// device could wait for ever.
std::optional<std::string> InTheWay(const std::filesystem::path& path);

}  // namespace Tarvo
