#include "platform/system/installation.h"

#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/installation_error.h"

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

/// The picture files that an atlas names on its "page" lines.
std::vector<std::string> PagesOf(const fs::path& atlas) {
    std::ifstream lines(atlas);
    std::vector<std::string> pages;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        std::string page;
        if (fields >> kind >> page && kind == "page") pages.push_back(page);
    }
    return pages;
}

void RequireAtlases(const fs::path& folder) {
    std::error_code error;
    bool hasAtlas = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".atlas") continue;
        hasAtlas = true;
        for (const std::string& page : PagesOf(entry.path())) Require(folder / page);
    }
    if (!hasAtlas) throw InstallationError(folder, "is missing or empty");
}

}  // namespace

void CheckInstallation(const fs::path& assetFolder) {
    for (const char* file : NAMED_FILES) Require(assetFolder / file);
    RequireAtlases(assetFolder / "atlases");
}

}  // namespace Tarvo
