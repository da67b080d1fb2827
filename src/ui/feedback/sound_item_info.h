#pragma once

#include <string>

namespace Tarvo {

/// Names a sound item and says how it is played.
struct SoundItemInfo {
    std::string categoryName;
    std::string itemId;
    /// Whether it is played as the music track.
    bool isMusic = false;
};

}  // namespace Tarvo
