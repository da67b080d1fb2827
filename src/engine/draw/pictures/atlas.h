#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/draw/pictures/sprite.h"

namespace Tarvo {

/// Sprites by name, packed on pages whose pixels are loaded when they are first drawn.
class Atlas {
public:
    using Sprites = std::map<std::string, SpritePtr, std::less<>>;

    /// The baked atlas of that name, read once and kept for good. One that is missing or damaged
    /// is reported, as `ReportUnusableAsset` says, and has no sprites.
    static const Atlas& Get(std::string_view name);

    /// Makes `Get(name)` answer an atlas that was put together in memory.
    static const Atlas& Register(std::string name, Atlas atlas);

    /// Reads the text of an atlas file whose pages lie in `folder`. Throws `std::runtime_error`
    /// with the number of the first line that makes no sense.
    static Atlas Parse(std::string_view text, const std::filesystem::path& folder);

    void Add(Sprite sprite);

    /// Null when there is no sprite of that name.
    SpritePtr Find(std::string_view name) const;

    const Sprites& sprites() const { return sprites_; }

    /// Decodes each page at the level that a screen of `density` draws, which drawing would
    /// otherwise do, in tens of milliseconds, the first time it shows a sprite of the page.
    void ReadPages(float density) const;

private:
    Sprites sprites_;
};

}  // namespace Tarvo
