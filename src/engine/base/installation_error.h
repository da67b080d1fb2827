#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace Tarvo {

/// A file that the game ships is missing or unusable, so that it would start broken. Worded for the
/// player, who can only reinstall; the program ends with code 1.
class InstallationError : public std::runtime_error {
public:
    /// `problem` follows the file's name, as in "is missing".
    InstallationError(const std::filesystem::path& file, std::string_view problem)
        : std::runtime_error(fmt::format(
              "the game's installation is damaged: {} {}. Reinstall the game to mend it",
              file.string(), problem)) {}
};

}  // namespace Tarvo
