#pragma once

#include <filesystem>

namespace Tarvo {

/// Throws `InstallationError` where a file that the game ships is missing from `assetFolder`.
/// Without them the window would stay black, texts blank or raw keys show, and the player, who
/// sees no log, could not tell why.
void CheckInstallation(const std::filesystem::path& assetFolder);

}  // namespace Tarvo
