#include "platform/system/installation.h"

#include <stdexcept>

#include "engine/base/installation_error.h"
#include "engine/base/shipped_files.h"
#include "engine/draw/pictures/atlas.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// Reads an atlas's text as the game will, so that one it could not use stops the start.
void RequireReadable(const ShippedFiles& list, const ShippedFile& atlas) {
    const fs::path file = list.folder() / atlas.name;
    try {
        Atlas::Parse(list.Read(atlas), file.parent_path());
    } catch (const InstallationError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw InstallationError(file, std::string("cannot be used (") + error.what() + ")");
    }
}

}  // namespace

void CheckInstallation(const fs::path& assetFolder) {
    const ShippedFiles list(assetFolder);
    for (const ShippedFile& file : list.files()) list.RequirePresent(file);
    // The few small texts that the start reads anyway are digested too: the atlases, and the
    // settings, which `Settings::CheckShipped` parses next.
    for (const ShippedFile& file : list.files()) {
        if (file.name.extension() == ".atlas") RequireReadable(list, file);
        if (file.name == "settings.json") list.Read(file);
    }
}

}  // namespace Tarvo
