#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/effects/shake_effect.h"
#include "board/effects/vfx_types.h"
#include "board/units/unit_data.h"
#include "core/messaging/relay.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tarvo {

class GoalUnit;
class NextUnit;
class VfxBase;

/// The board on the screen: its geometry and rule parameters, the turn's combo, the chest timer,
/// the views round it and its effects.
class GameEnvironment : public Component {
public:
    /// The group of the item effects.
    static constexpr int ITEM_VFX_GROUP = 10;

    Ref<Transform> cameraRoot;
    /// The board's local space, and the parent of its units and effects.
    Ref<Transform> widCanvas;
    Ref<Transform> widPivotCenter;
    /// The chef's hand.
    Ref<Transform> widPivotSpawn;
    int gridCols = 5;
    /// The spawn line included.
    int gridRows = 7;
    float cellSize = 1;

    std::vector<Ref<SceneObject>> onArrows;
    std::vector<Ref<SceneObject>> offArrows;
    Ref<NextUnit> nextUnit;
    Ref<GoalUnit> goalUnit;
    /// Where the goal block is served.
    Ref<Transform> goalUnitPivot;
    Ref<SceneObject> widDanger;
    Ref<SceneObject> widDead;
    std::vector<Ref<SceneObject>> tutorials;
    /// The cells that are tapped to pick an item's target, each named "x_y".
    Ref<SceneObject> widTouchCells;

    int initialBlocks = 8;
    int condGoalIncrBlockLevel = 10;
    int blockLevelMinDecr = 1;
    int initialBlockLevelMin = 1;
    int initialBlockLevelMax = 4;
    int condLuckyShootCount = 7;
    float condLuckyProb = 0;
    float chestDuration = 60;
    float chestProb = 1;
    float chestDurationNext = 20;
    int comboMin = 3;
    int comboLevelUpTopMin = 5;
    int comboSfxRangeMin = 1;
    int comboSfxRangeMax = 15;
    /// The share of the blocks that a revive removes.
    float removeUnitAmount = 0.3f;

    /// What slides over the board at game over.
    Ref<Transform> overlay;
    float tweenOverlayDelay = 0;
    float tweenOverlayDuration = 1;
    float tweenOverlayPosFrom = -16;
    float tweenOverlayPosTo = 0;
    Ease tweenOverlayEase = Ease::Linear;
    float tweenOverlayLiftDuration = 0.4f;
    ShakeEffect shakeDie;
    float tweenChestDelay = 0.5f;
    float tweenBombDelay = 1;
    float tweenLevelUpTopDelay = 1;

    // Geometry. Nothing is clamped to the board.

    Transform& canvas() const { return *widCanvas; }
    Vec3 pivotCenter() const { return widPivotCenter->localPosition(); }
    Vec3 pivotSpawn() const { return widPivotSpawn->position(); }
    float cellSizeHalf() const { return cellSize / 2; }
    float GetRealX(int x) const { return cellSize * static_cast<float>(x); }
    float GetRealY(int y) const { return cellSize * static_cast<float>(gridRows - 1 - y); }
    /// A half rounds down, and so does anything negative.
    int GetGridX(float x) const;
    int GetGridY(float y, bool forceCeil) const;
    /// The rows that a unit is in, held in place: a falling unit asks for them every frame.
    struct OverlapRows {
        std::array<int, 3> rows;
        int count = 0;
        const int* begin() const { return rows.data(); }
        const int* end() const { return rows.data() + count; }
    };
    /// `gridY`, and the row beside it when the unit is about to cross into that.
    OverlapRows GetOverlapGridY(float realY, int gridY) const;

    // Rules

    /// A turn's combo earned a reward; it carries the reward's level.
    RelayLink<int>& onCombo() { return onCombo_.link(); }
    RelayLink<>& onChest() { return onChest_.link(); }

    bool CanSpawnLevelUpTop() const { return comboCount_ >= comboLevelUpTopMin; }
    bool CanSpawnLucky(int shootCount) const;

    void ResetCombo() { comboCount_ = 0; }
    void IncrCombo() { ++comboCount_; }
    int GetCombo() const { return comboCount_; }
    /// Ends the turn's combo; the listeners of `onCombo` still see its count.
    void UpdateCombo();
    /// The size of the merge effect.
    int GetComboVFX() const;
    std::string GetComboSFX() const;

    /// Unless forced, only a running timer starts over.
    void StartChestTime(bool forceRestart);
    void StopChestTime() { chestTime_ = 0; }
    void UpdateChestTime();

    // Views

    void ShowTutorial(int index);
    void HideTutorial();
    /// Also takes both alerts away.
    void ToggleArrows(bool enabled);
    /// The arrows come and go together, so a single column's call changes nothing.
    void ToggleArrow(int /*col*/, bool /*enabled*/) {}
    void ToggleAlert(bool isDanger, bool isDead);
    void SetGoal(int level);
    void HideGoal();
    void ToggleGuest(bool visible);
    void UpdateGuest();
    void SetChef(int id);
    void ShowNextUnit(const UnitData& data);
    void HideNextUnit(bool all);
    void PlayAnim_Spawn();
    void PlayAnim_Appear(Action onFinished = {});
    void PlayAnim_Merge();
    void PlayAnim_DropOnly();
    void PlayAnim_Clear();
    void PlayAnim_ClearEnd(Action onFinished);
    void ToggleTouchCells(bool visible) { widTouchCells->SetActive(visible); }
    void ShowOverlay(Action onFinish);
    void HideOverlay();
    /// Raises the overlay from where it came down, and hides it once it is out of sight.
    void LiftOverlay();

    // Effects. Kinds without a template spawn nothing and never call back.

    void SpawnVfxEffect(VfxEffectType type, Vec3 pos, Action onFinished = {});
    /// `parent` is in the interface, `target` on the board.
    void SpawnVfxUIEffect(VfxUIEffectType type, Transform& parent, const Ref<Transform>& target,
                          Action onFinished = {});
    void SpawnScoreEffect(Transform& parent, int amount, Transform& pivot);
    void SpawnComboTextEffect(Transform& parent, int amount, Transform& pivot);
    void SpawnComboEffect(Transform& parent);

    void AddVfx(VfxBase& vfx);
    void RemoveVfx(VfxBase& vfx);
    void ClearVfx();
    /// The effects of other groups play on, but are no longer listed.
    void ClearVfxGroup(int groupId);

private:
    Relay<int> onCombo_;
    Relay<> onChest_;
    float chestTime_ = 0;
    int comboCount_ = 0;
    bool isDanger_ = false;
    bool isDead_ = false;
    Tween tweenDead_;
    std::vector<Ref<VfxBase>> vfxList_;
};

}  // namespace Tarvo
