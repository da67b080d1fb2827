/*
 * Shows the coming unit as one of six previews and plays the chef's clips. SetLevel clears the old
 * preview, stores the data and calls ShowNext, which fills in the texts and has ShowOnly turn on
 * the matching preview; HideNext uses the same ShowOnly with no preview at all.
 */
#include "board/environment/next_unit.h"

#include "board/units/block_look.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "scene/animation/animation_end_listener.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {

void NextUnit::SetChef(int id) {
    sprChef->object().SetActive(true);
    sprChef->sprite =
        GameSettings::instance().chefAtlas().Find(GameData::GetIngameChefSpriteName(id));
    ClearMotion_Anim();
}

void NextUnit::SetLevel(const UnitData& data) {
    HideNext(true);
    data_ = data;
    ShowNext();
}

void NextUnit::HideNext(bool all) {
    // An empty reference equals none of the previews, so they all go off and only the card may
    // stay.
    ShowOnly({}, !all);
}

void NextUnit::ShowNext() {
    if (data_.type == UnitType::Block) {
        ShowBlockLevel(data_.level, *sprBlockFace, sprBlockShadow, *lblBlockLevel);
    }
    // Written for every type, since it is seen only while widCoin is on; level 3 reads "+3".
    lblCoinLevel->text = "+" + std::to_string(data_.level);
    ShowOnly(PreviewOf(data_.type), true);
}

Ref<SceneObject> NextUnit::PreviewOf(UnitType type) const {
    switch (type) {
        case UnitType::Block: return widBlock;
        case UnitType::Coin: return widCoin;
        case UnitType::Chest: return widChest;
        case UnitType::Bomb: return widBomb;
        case UnitType::LevelUp: return widLevelUp;
        case UnitType::LevelUpTop: return widLevelUpTop;
        // A type without a preview leaves the card showing with nothing on it.
        default: return {};
    }
}

void NextUnit::ShowOnly(const Ref<SceneObject>& preview, bool withBackground) {
    for (const auto& each : {widBlock, widCoin, widChest, widBomb, widLevelUp, widLevelUpTop}) {
        // The previews are dereferenced unchecked, so all six must be set, unlike the background
        // below.
        each->SetActive(each == preview);
    }
    if (widBackground) widBackground->SetActive(withBackground);
}

void NextUnit::PlayAnim(std::string_view state) {
    if (state == ANIM_STATE_IDLE) return ClearMotion_Anim();
    animChef->Stop();
    // Other clips go back to idle when they end. The clear clip gets an empty callback, so nothing
    // here follows it until another state or SetChef starts a clip.
    animChef->Play(
        state, state == ANIM_STATE_CLEAR ? Action() : Action(this, &NextUnit::ClearMotion_Anim));
}

void NextUnit::ClearMotion_Anim() {
    animChef->Stop();
    animChef->Play(ANIM_STATE_IDLE);
}

}  // namespace Tarvo
