#pragma once

#include <filesystem>

namespace Tarvo {

/// Throws `InstallationError` where a file that the build lists in `assetFolder` is missing, is no
/// plain file or has another size, and where the settings or an atlas's text are not what was
/// shipped or cannot be read. Without them the window would stay black or on its loading card,
/// texts blank or raw keys show, and the player, who sees no log, could not tell why. What is
/// damaged within a file of the right size is found as the game first reads it (`ReadAsset`).
void CheckInstallation(const std::filesystem::path& assetFolder);

}  // namespace Tarvo
