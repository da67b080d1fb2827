/*
 * Turns the text of atlas files into sprites by name and keeps the results in two maps. Atlas::Get
 * looks in the engine's map first, then in the process-wide one of parsed files, and only then
 * reads from disk. Parsing goes line by line, and a sprite belongs to the page line last read
 * before it. Pages are made without opening their images, which ReadPages can decode ahead of
 * drawing.
 */
#include "engine/draw/pictures/atlas.h"

#include <locale>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/shipped_files.h"
#include "engine/draw/pictures/texture.h"
#include "engine/engine.h"
#include "engine/host/display.h"
#include "engine/host/host.h"

namespace Tarvo {
namespace {

/// The engine's: those registered and those read from its host's assets.
std::map<std::string, Atlas, std::less<>>& KnownAtlases() {
    return EngineState<std::map<std::string, Atlas, std::less<>>>();
}

/// The baked files are read and decoded once in the process, however many engines use them; they
/// never change while it runs.
std::map<std::filesystem::path, Atlas>& BakedAtlases() {
    static std::map<std::filesystem::path, Atlas> baked;
    return baked;
}

Atlas ReadBaked(std::string_view name) {
    const auto file = Host::current().assetFolder() / "atlases" / fmt::format("{}.atlas", name);
    if (const auto read = BakedAtlases().find(file); read != BakedAtlases().end()) {
        // The copy holds shared pointers, so engines that use the same file share its sprites and
        // page textures.
        return read->second;
    }
    const auto text = ReadAsset(file);
    if (!text) return {};
    try {
        // The right side is evaluated first, so a parse that throws leaves no empty entry behind.
        return BakedAtlases()[file] = Atlas::Parse(*text, file.parent_path());
    } catch (const std::runtime_error& error) {
        ReportUnusableAsset(file, fmt::format("cannot be used ({})", error.what()));
        return {};
    }
}

TexturePtr ReadPage(std::istream& fields, const std::filesystem::path& folder) {
    std::string file;
    Vec2i size;
    if (!(fields >> file >> size.x >> size.y) ||
        size != glm::clamp(size, 1, Display::MAX_PICTURE_SIDE))
        return nullptr;
    return std::make_shared<Texture>(folder / file, size);
}

std::optional<Sprite> ReadSprite(std::istream& fields, const TexturePtr& page) {
    Sprite sprite{.texture = page};
    Rect& rect = sprite.rect;
    fields >> sprite.name >> rect.x >> rect.y >> rect.width >> rect.height;
    fields >> sprite.border.left >> sprite.border.top >> sprite.border.right >>
        sprite.border.bottom;
    // A failed read makes the later ones fail too, so this one test covers every field above.
    if (!fields || !page || rect.empty()) return std::nullopt;
    // Clipping to the page changes a rect that sticks out, which rejects it.
    if (rect.Intersection(Rect::FromCorners(Vec2(0), page->size())) != rect) return std::nullopt;
    // The file counts y from the top, a Sprite from the bottom: on a page 256 high, y 10 with
    // height 20 becomes 226.
    rect.y = float(page->size().y) - rect.max().y;
    sprite.pivot = rect.size() / 2.0f;
    return sprite;
}

}  // namespace

const Atlas& Atlas::Get(std::string_view name) {
    const auto found = KnownAtlases().find(name);
    // An empty atlas from a failed read is registered as well, so this engine does not try the
    // file again.
    return found != KnownAtlases().end() ? found->second
                                         : Register(std::string(name), ReadBaked(name));
}

const Atlas& Atlas::Register(std::string name, Atlas atlas) {
    // Registering a name again overwrites the atlas in place, so references handed out earlier see
    // the new sprites.
    return KnownAtlases()[std::move(name)] = std::move(atlas);
}

Atlas Atlas::Parse(std::string_view text, const std::filesystem::path& folder) {
    Atlas atlas;
    TexturePtr page;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream fields(line);
        // Numbers then use a point for decimals whatever the global locale is.
        fields.imbue(std::locale::classic());
        std::string kind;
        if (!(fields >> kind)) continue;
        // A bad page line falls through: its kind is not "sprite", so it ends in the exception
        // below.
        if (kind == "page" && (page = ReadPage(fields, folder))) continue;
        auto sprite = kind == "sprite" ? ReadSprite(fields, page) : std::nullopt;
        if (!sprite) throw std::runtime_error(fmt::format("line {} makes no sense", number));
        atlas.Add(std::move(*sprite));
    }
    return atlas;
}

void Atlas::Add(Sprite sprite) {
    SpritePtr& slot = sprites_[sprite.name];
    // A repeated name replaces the slot's pointer, while holders of the old SpritePtr keep the old
    // sprite.
    slot = std::make_shared<const Sprite>(std::move(sprite));
}

void Atlas::ReadPages(float density) const {
    std::set<const Texture*> pages;
    for (const auto& [name, sprite] : sprites_) {
        const Texture* page = sprite->texture.get();
        if (page && pages.insert(page).second) page->Level(page->FinestLevel(density));
    }
}

SpritePtr Atlas::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found != sprites_.end() ? found->second : nullptr;
}

}  // namespace Tarvo
