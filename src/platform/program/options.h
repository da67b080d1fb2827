#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/usage_error.h"
#include "engine/math/vector.h"

namespace Tarvo {

/// What the command line tells the game.
struct GameOptions {
    std::filesystem::path dataFolder;
    /// A file that overrides single settings; empty for none.
    std::filesystem::path settingsFile;
    /// Without one, a window's game is new each time and a headless game always the same.
    std::optional<std::uint64_t> seed;
};

/// The game's options, and the facts that a headless host cannot take from a desktop.
struct HeadlessOptions : GameOptions {
    /// The calendar's limit in Unix seconds, safely within what the clock can count.
    static constexpr std::int64_t LATEST_TIME = 7'000'000'000;

    Vec2i size{540, 960};
    std::string locale = "en_US";
    /// Unix seconds.
    std::int64_t now = 1'750'000'000;
    bool offline = false;
};

/// Which pictures the gallery takes, and where they go. Each has a fresh data folder.
struct GalleryOptions : HeadlessOptions {
    std::filesystem::path folder;
    /// Every picture when empty.
    std::vector<std::string> only;
};

/// These return nothing once they have answered `--help` or `--version`, and throw `UsageError`
/// for an option that they cannot accept.
std::optional<GameOptions> ParseGameOptions(int argc, const char* const* argv);
std::optional<HeadlessOptions> ParseHeadlessOptions(int argc, const char* const* argv);
std::optional<GalleryOptions> ParseGalleryOptions(int argc, const char* const* argv);

}  // namespace Tarvo
