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
/// pipe, a device, a link wherever it leads, or what cannot be looked at. Opening a named pipe or a
/// device could wait for ever, and a link would let a write land elsewhere.
std::optional<std::string> InTheWay(const std::filesystem::path& path);

}  // namespace Tarvo
