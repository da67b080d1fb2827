/*
 * Fills in the stage's block and guest, then plays an introduction that closes the panel at its
 * end.
 */
#include "app/dialogs/stage/panel_stage_start.h"

#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/texture_widget.h"
#include "scene/animation/animation_end_listener.h"
#include "storage/game/game.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void PanelStageStart::Init(int goal) {
    texUnit->SetPicture(GameData::GetUnitTexture(UnitType::Block, goal));
    lblLevel->SetText(GameData::ConvertLevelToLabel(goal));
    sprGuest->SetSpriteName(GameData::GetGuestSpriteName(GameData::instance().guestId()));
}

void PanelStageStart::PlayOnceLoaded() {
    // While the scene loads, isReady_ is left untouched, so a later frame tries again; once set,
    // it keeps the clip from restarting on the frames that follow.
    if (Game::flags().waitSceneLoaging || std::exchange(isReady_, true)) return;
    anim->Play(Action(this, [this] { Close(); }));
}

}  // namespace Tarvo
