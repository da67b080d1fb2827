#include "engine/audio/audio_catalog.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace Tarvo {

std::vector<AudioCategory> ReadAudioCatalog(const std::filesystem::path& folder) {
    const auto file = folder / "catalog.txt";
    std::ifstream lines(file);
    if (!lines) Log::Error("The sound catalog {} cannot be read", file.string());

    std::vector<AudioCategory> categories;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        std::string name;
        float seconds = 0;
        words >> kind >> name;
        if (kind == "category" && words) {
            categories.push_back({.name = name});
        } else if (kind == "item" && words >> seconds && !categories.empty()) {
            categories.back().items.push_back({name, folder / (name + ".wav"), seconds});
        } else {
            Log::Error("The sound catalog {} has a malformed line: {}", file.string(), line);
        }
    }
    return categories;
}

}  // namespace Tarvo
