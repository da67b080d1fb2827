#include "services/files/streaming_asset_provider.h"

#include "engine/host/host.h"

namespace Tarvo {

std::filesystem::path StreamingAssetProviderAos::GetRealPath(const Path& filepath) {
    return Host::current().assetFolder() / filepath;
}

bool StreamingAssetProviderAos::Touch(const Path& filepath, bool clean) {
    if (!clean && IsExists(filepath)) return true;
    if (ReadBytes(filepath, clean)) return IsExists(filepath);
    // Unlike a read, a touch of a file that ships nowhere leaves no copy.
    RemoveFile(filepath);
    return false;
}

}  // namespace Tarvo
