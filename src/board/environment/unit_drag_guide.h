#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class GameModel;
class SpriteRenderer;
class WorldLabel;

/// The lit column under the falling unit, and the ghost of the block where it would land.
class UnitDragGuide : public Component {
public:
    Ref<Transform> guideV;
    Ref<Transform> widBlock;
    Ref<SpriteRenderer> sprBlockFace;
    /// May be absent.
    Ref<SpriteRenderer> sprBlockShadow;
    Ref<WorldLabel> lblBlockLevel;
    /// Where both park while there is no unit.
    Vec3 posOutside{-100, 0, 0};

    void Init(GameModel& model);
    /// Shows the guide while a unit can be steered or an item is being used.
    void UpdateGuide();
    void UpdateGuide(bool enabled);
    /// A level of 0 or less hides the ghost.
    void SetBlock(int level);

private:
    Ref<GameModel> model_;
};

}  // namespace Tarvo
