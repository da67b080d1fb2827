#include "platform/system/system_host.h"

#include "platform/system/environment.h"
#include "platform/system/installation.h"

namespace Tarvo {
namespace {

/// Checked before the data folder is claimed, so that a broken installation touches nothing.
std::filesystem::path CheckedAssetFolder() {
    std::filesystem::path folder = Environment::AssetFolder();
    CheckInstallation(folder);
    return folder;
}

}  // namespace

SystemHost::SystemHost(const std::filesystem::path& dataFolder, std::uint64_t seed)
    : seed_(seed),
      assetFolder_(CheckedAssetFolder()),
      dataFolder_(dataFolder),
      preferences_(dataFolder_.path()),
      network_(Environment::ModuleFolder() / "http.so"),
      video_(Environment::ModuleFolder() / "video.so") {}

}  // namespace Tarvo
