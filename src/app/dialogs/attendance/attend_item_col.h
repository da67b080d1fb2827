/*
 * Declares the cell for one day, whose Init writes into widgets that must be set beforehand.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "storage/game/economy_types.h"

namespace Tarvo {

class LabelWidget;
class SpriteWidget;

/// One day of the attendance dialog.
class AttendItemCol : public Component {
public:
    enum class AttendState { Claimed, Opened, Locked };

    using Labels = std::vector<Ref<LabelWidget>>;
    using Sprites = std::vector<Ref<SpriteWidget>>;

    // Label and sprite fields are lists because one value may be drawn by several widgets, all
    // filled alike.
    Labels lblDay;
    Sprites sprReward;
    Labels lblAmount;
    /// For a day with a second reward.
    Sprites sprReward2;
    Labels lblAmount2;
    // Init leaves exactly one of these three active.
    Ref<SceneObject> widClaimed;
    Ref<SceneObject> widOpened;
    Ref<SceneObject> widLocked;

    void Init(int day, const std::vector<ChestProduct>& rewards, AttendState state);

    static void DrawReward(ChestProduct reward, const Labels& labels, const Sprites& sprites);
};

}  // namespace Tarvo
