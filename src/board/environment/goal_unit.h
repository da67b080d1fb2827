#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Tarvo {

class AnimationEndListener;
class SpriteRenderer;
class WorldLabel;

/// The guest, who shows the stage's goal and reacts to the player's turns.
class GoalUnit : public Component {
public:
    static constexpr const char* ANIM_STATE_APPEAR = "LAni_guest_appear";
    static constexpr const char* ANIM_STATE_IDLE = "LAni_guest_idle";
    static constexpr const char* ANIM_STATE_BAD = "LAni_guest_angry";
    static constexpr const char* ANIM_STATE_GOOD = "LAni_guest_success";
    static constexpr const char* ANIM_STATE_CLEAR = "LAni_guest_clear";
    static constexpr const char* ANIM_STATE_CLEAR_END = "LAni_guest_clear_end";

    /// The goal's crate and its number.
    Ref<SpriteRenderer> sprBlockFace;
    Ref<WorldLabel> lblLevel;
    Ref<SpriteRenderer> sprGuest;
    Ref<AnimationEndListener> animGuest;

    void SetLevel(int level);
    void ToggleGuest(bool visible);
    void UpdateGuest();

    /// From the clear clip until an appear clip has ended, the guest ignores reactions. The idle
    /// and clear clips never call back.
    void PlayAnim(std::string_view state, Action onFinished = {});
    void ClearMotion() { ClearMotion_Anim(); }
    void ClearMotion_Anim();

private:
    bool guestAnimBlocked_ = false;
};

}  // namespace Tarvo
