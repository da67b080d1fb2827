/*
 * Shows the goal's block and the guest, and decides which guest clip may play. Appear and reaction
 * clips return to idle and then tell the caller. The clear clip sets guestAnimBlocked_, and the
 * end of an appear clip lifts it.
 */
#include "board/environment/goal_unit.h"

#include "board/units/block_look.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "scene/animation/animation_end_listener.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {

void GoalUnit::SetLevel(int level) {
    // The empty argument takes the place of the shadow that NextUnit passes; the goal's block has
    // none.
    ShowBlockLevel(level, *sprBlockFace, {}, *lblLevel);
}

void GoalUnit::ToggleGuest(bool visible) {
    animGuest->object().SetActive(visible);
}

void GoalUnit::UpdateGuest() {
    const std::string name = GameData::GetIngameGuestSpriteName(GameData::instance().guestId());
    sprGuest->sprite = GameSettings::instance().guestAtlas().Find(name);
}

void GoalUnit::PlayAnim(std::string_view state, Action onFinished) {
    if (state == ANIM_STATE_CLEAR) {
        guestAnimBlocked_ = true;
        animGuest->Stop();
        return animGuest->Play(state);
    }
    // Comes before the test of the block, which the clear clip has set and which would swallow
    // this state.
    if (state == ANIM_STATE_CLEAR_END) return animGuest->Play(state, std::move(onFinished));
    // A reaction that is ignored here also drops its onFinished without a call.
    if (guestAnimBlocked_ && state != ANIM_STATE_APPEAR) return;
    if (state == ANIM_STATE_IDLE) return ClearMotion_Anim();
    animGuest->Play(state, {this, [this, onFinished, isAppear = state == ANIM_STATE_APPEAR] {
                                // The block is lifted and idle started before the caller is told,
                                // so a clip requested from onFinished is let through and not
                                // replaced by idle.
                                if (isAppear) guestAnimBlocked_ = false;
                                ClearMotion_Anim();
                                onFinished();
                            }});
}

void GoalUnit::ClearMotion_Anim() {
    animGuest->Stop();
    animGuest->Play(ANIM_STATE_IDLE);
}

}  // namespace Tarvo
