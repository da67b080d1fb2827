#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvo {

/// A sound that can be played by its id.
struct AudioItem {
    std::string id;
    std::filesystem::path file;
    float seconds = 0;
};

/// A group of items that share a volume.
struct AudioCategory {
    std::string name;
    std::vector<AudioItem> items;
    float volume = 1;
};

/// Reads the list of baked sounds in `folder`, without opening any of them. A missing list or a
/// malformed line is reported, as `ReportUnusableAsset` says; otherwise it costs only the sounds
/// concerned.
std::vector<AudioCategory> ReadAudioCatalog(const std::filesystem::path& folder);

}  // namespace Tarvo
