/*
 * Parses the text list word by word; each item joins the category line last read before it.
 */
#include "engine/audio/audio_catalog.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/base/shipped_files.h"

namespace Tarvo {

std::vector<AudioCategory> ReadAudioCatalog(const std::filesystem::path& folder) {
    const auto file = folder / "catalog.txt";
    std::istringstream lines(ReadAsset(file).value_or(""));

    std::vector<AudioCategory> categories;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        std::string name;
        float seconds = 0;
        words >> kind >> name;
        // A blank line, a missing name or an item ahead of the first category ends up in the last
        // branch. After "category Steps", the line "item stone 0.4" adds "stone" with the file
        // stone.wav and 0.4 seconds.
        if (kind == "category" && words) {
            categories.push_back({.name = name});
        } else if (kind == "item" && words >> seconds && !categories.empty()) {
            categories.back().items.push_back({name, folder / (name + ".wav"), seconds});
        } else {
            ReportUnusableAsset(file, fmt::format("has a malformed line: {}", line));
        }
    }
    return categories;
}

}  // namespace Tarvo
