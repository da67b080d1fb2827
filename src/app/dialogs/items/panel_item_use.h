#pragma once

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class GameModel;
class UnitBase;
struct Gesture;

/// Lets the player aim the model's current item by tapping the board. Its result is the target as
/// a `Ref<UnitBase>`: any unit for a shuffle, and none when the player has backed out.
class PanelItemUse final : public PanelBase {
public:
    Ref<Button> btnClose;
    Ref<Transform> widMessageBomb;
    Ref<Transform> widMessageLevelUp;
    Ref<Transform> widMessageShuffle;
    /// Each may be absent.
    Ref<Button> btnUseBomb;
    Ref<Button> btnUseLevelUp;
    Ref<Button> btnUseShuffle;
    /// They dim what lies round the board, which itself has to stay open to taps.
    std::vector<Ref<SceneObject>> backdrops;

    /// Sets the falling unit aside and proposes a target.
    void Init(GameModel& model);

    bool CanUseTo(const Ref<UnitBase>& unit) const;
    /// Makes `unit` the target, if the item can be aimed at it, and marks all that it would hit.
    void Preview(const Ref<UnitBase>& unit);

    void GoBack() override { OnClick_Close(); }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;

    ProductItemType itemType() const;
    void ShowControls();
    Ref<UnitBase> ProposeTarget() const;
    bool WouldHit(const Ref<UnitBase>& unit) const;

    void OnGesture_SimpleTap(const Gesture& gesture);
    void OnClick_Use();
    void OnClick_Close();

    Ref<GameModel> model_;
    Ref<UnitBase> selectedUnit_;
};

}  // namespace Tarvo
