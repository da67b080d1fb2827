#pragma once

#include <string_view>

#include "board/units/unit_data.h"
#include "engine/scene/component.h"

namespace Tarvo {

class AnimationEndListener;
class SpriteRenderer;
class WorldLabel;

/// The chef, who shows the unit that comes next and serves it.
class NextUnit : public Component {
public:
    static constexpr const char* ANIM_STATE_IDLE = "LAni_chef_idle";
    static constexpr const char* ANIM_STATE_WORK = "LAni_chef_working";
    static constexpr const char* ANIM_STATE_CLEAR = "LAni_chef_clear";

    /// The card behind the preview; it may be absent, as may the block's shadow.
    Ref<SceneObject> widBackground;
    Ref<SceneObject> widBlock;
    Ref<SpriteRenderer> sprBlockFace;
    Ref<SpriteRenderer> sprBlockShadow;
    Ref<WorldLabel> lblBlockLevel;
    Ref<SceneObject> widCoin;
    Ref<WorldLabel> lblCoinLevel;
    Ref<SceneObject> widChest;
    Ref<SceneObject> widBomb;
    Ref<SceneObject> widLevelUp;
    Ref<SceneObject> widLevelUpTop;
    Ref<SpriteRenderer> sprChef;
    Ref<AnimationEndListener> animChef;

    void SetChef(int id);
    void SetLevel(const UnitData& data);
    /// With `all`, the card goes too.
    void HideNext(bool all);
    void ShowNext();

    void PlayAnim(std::string_view state);
    void ClearMotion() { ClearMotion_Anim(); }
    void ClearMotion_Anim();

private:
    void ShowOnly(const Ref<SceneObject>& preview, bool withBackground);
    Ref<SceneObject> PreviewOf(UnitType type) const;

    UnitData data_;
};

}  // namespace Tarvo
