#include "platform/system/installation.h"

#include <array>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/installation_error.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/pictures/texture.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

/// The files that the game reads by name. The pictures are each atlas with the pages it names.
constexpr std::array NAMED_FILES{"settings.json", "languages.tsv", "fonts/latin.ttf",
                                 "fonts/japanese.ttf", "sounds/catalog.txt"};

void Require(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) throw InstallationError(file, "is missing");
}

/// Reads the atlas as the game will, without its pages' pixels, and requires each page.
void RequireAtlas(const fs::path& file) {
    Atlas atlas;
    try {
        atlas = Atlas::Parse(ReadFile(file).value_or(""), file.parent_path());
    } catch (const std::runtime_error& error) {
        throw InstallationError(file, std::string("cannot be used (") + error.what() + ")");
    }
    for (const auto& [name, sprite] : atlas.sprites()) {
        if (sprite->texture) Require(sprite->texture->file());
    }
}

void RequireAtlases(const fs::path& folder) {
    std::error_code error;
    bool hasAtlas = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".atlas") continue;
        hasAtlas = true;
        RequireAtlas(entry.path());
    }
    if (!hasAtlas) throw InstallationError(folder, "is missing or empty");
}

}  // namespace

void CheckInstallation(const fs::path& assetFolder) {
    for (const char* file : NAMED_FILES) Require(assetFolder / file);
    RequireAtlases(assetFolder / "atlases");
}

}  // namespace Tarvo
