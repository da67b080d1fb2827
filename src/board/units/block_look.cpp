/*
 * Turns a block's level into its picture from the game atlas and its label text.
 */
#include "board/units/block_look.h"

#include "engine/draw/pictures/atlas.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {

void ShowBlockLevel(int level, SpriteRenderer& face, const Ref<SpriteRenderer>& shadow,
                    WorldLabel& label) {
    face.sprite = GameSettings::instance().gameAtlas().Find(GameData::GetUnitSprite(level));
    // Not each block has a shadow, and one that is there takes the sprite just found.
    if (shadow) shadow->sprite = face.sprite;
    label.text = GameData::ConvertLevelToLabel(level);
}

}  // namespace Tarvo
