/*
 * Sets up the host's members. `preferences_` uses `dataFolder_`, which must therefore be declared
 * before it in the class, whatever this list's order.
 */
#include "platform/system/system_host.h"

#include "platform/system/environment.h"

namespace Tarvo {

SystemHost::SystemHost(const std::filesystem::path& dataFolder, std::uint64_t seed)
    : seed_(seed),
      assetFolder_(Environment::AssetFolder()),
      dataFolder_(dataFolder),
      preferences_(dataFolder_.path()),
      network_(Environment::ModuleFolder() / "http.so"),
      video_(Environment::ModuleFolder() / "video.so") {}

}  // namespace Tarvo
