#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

/// The file's bytes; none when it is missing, a folder or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Creates or replaces the file in one step, so that nobody ever finds half of it. On failure it
/// throws `std::filesystem::filesystem_error` and the file is as it was.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Tarvo
