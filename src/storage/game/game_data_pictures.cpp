/*
 * Turns levels, block types and ids into atlas names, pictures and labels. The name methods only
 * build text, and the picture methods look it up in an atlas from the settings through
 * `LoadPicture`, which logs a name that is not found.
 */
#include <array>

#include "core/resources/template_util.h"
#include "engine/draw/pictures/atlas.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

SpritePtr LoadPicture(const Atlas& atlas, std::string_view name) {
    SpritePtr picture = atlas.Find(name);
    if (!picture) TemplateUtil::LogNotLoaded(name);
    return picture;
}

}  // namespace

SpritePtr GameData::GetUnitTexture(UnitType type, int level) {
    const Atlas& atlas = GameSettings::instance().gameAtlas();
    switch (type) {
        case UnitType::Block: return LoadPicture(atlas, GetUnitSprite(level));
        case UnitType::LevelUp: return LoadPicture(atlas, "Crate_LevelUp");
        case UnitType::Bomb: return LoadPicture(atlas, "Crate_Bomb");
        case UnitType::Chest: return LoadPicture(atlas, "Crate_Chest");
        case UnitType::Coin: return LoadPicture(atlas, "Crate_Coin");
        default: return nullptr;
    }
}

SpritePtr GameData::GetChefThumbnail(int id) {
    return LoadPicture(GameSettings::instance().chefAtlas(), GetIngameChefSpriteName(id));
}

std::string GameData::GetUnitSprite(int level) {
    const int limit = GameSettings::instance().unitSpriteLimit;
    // Levels above the limit start the pictures over. With a limit of 12, level 13 gives 12 % 12 +
    // 1 = 1, so "Crate_001", and level 24 gives 12. A limit of 0 or less turns this off.
    return Format("Crate_{0:000}", limit > 0 && level > limit ? (level - 1) % limit + 1 : level);
}

std::string GameData::GetIngameChefSpriteName(int id) {
    return Format("Player_{0:000}", id);
}

std::string GameData::GetIngameGuestSpriteName(int id) {
    return Format("guest_{0:000}_face", id);
}

std::string GameData::GetGuestSpriteName(int id) {
    return Format("guest_{0:000}_f", id);
}

std::string GameData::ConvertLevelToLabel(int level) {
    constexpr std::array NAMED_SUFFIXES = {"", "K", "M", "B", "T"};
    constexpr int LEVELS_PER_SUFFIX = 10;
    constexpr int LETTERS = 26;
    if (level < 1) return {};
    if (level == 1) return "2";

    // From level 2 on, each suffix covers the numbers 4 to 2048.
    const int suffix = (level - 2) / LEVELS_PER_SUFFIX;
    // Level 11 gives 4 << 9 = 2048 with no suffix, and level 12 gives 4 << 0 with suffix 1, so
    // "4K".
    const std::string number = std::to_string(4 << ((level - 2) % LEVELS_PER_SUFFIX));
    // Counts the letter pairs after "T": level 52 has suffix 5 and pair 0, "4AA", and level 312
    // has pair 26, "4BA".
    const int pair = suffix - static_cast<int>(NAMED_SUFFIXES.size());
    if (pair < 0) return number + NAMED_SUFFIXES[suffix];
    // The pairs end at "ZZ"; from level 6812 on the label is the plain level, "L:6812".
    if (pair >= LETTERS * LETTERS) return Format("L:{0}", level);
    return number + static_cast<char>('A' + pair / LETTERS) +
           static_cast<char>('A' + pair % LETTERS);
}

}  // namespace Tarvo
