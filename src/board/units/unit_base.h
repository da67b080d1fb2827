#pragma once

#include <string>
#include <string_view>

#include "board/units/unit_data.h"
#include "core/messaging/relay.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tarvo {

class AnimationEndListener;
class GameModel;
class SortingGroup;

/// Anything that occupies a cell of the board. Units are pooled: `Init` makes an instance a new
/// unit and `Release` returns it. Each motion replaces the one before, in the board's local space.
class UnitBase : public Component {
public:
    using UnitRelay = RelayLink<UnitBase&>;

    static constexpr const char* ANIM_STATE_IDLE = "LAni_block_idle";
    static constexpr const char* ANIM_STATE_DROP = "LAni_block_drop";
    static constexpr const char* ANIM_STATE_DROP_AUTO = "LAni_block_drop_auto";
    static constexpr const char* ANIM_STATE_DROP_SHOW = "LAni_block_drop_show";
    static constexpr const char* ANIM_STATE_MERGE_OUT = "LAni_block_merge_out";
    static constexpr const char* ANIM_STATE_MERGE_NEW = "LAni_block_merge_new";

    Ref<SortingGroup> sortingGroup;
    /// The mark on an item's possible targets, and the clips' player; either may be absent.
    Ref<SceneObject> widCover;
    Ref<AnimationEndListener> anim;

    float tweenInitialDropDuration = 1;
    Ease tweenInitialDropEase = Ease::Linear;
    float tweenSpawnScale = 0.74f;
    float tweenSpawnDuration = 1;
    Ease tweenSpawnEase = Ease::Linear;
    /// The share of a row that a resumed shot creeps down before it counts as spawned.
    float tweenSpawnDropScale = 0.2f;
    float tweenSpawnDropDuration = 5;
    Ease tweenSpawnDropEase = Ease::Linear;
    /// One step of the free fall: a row, or the whole way for a unit that cannot be steered.
    float tweenDropDuration = 1;
    Ease tweenDropEase = Ease::Linear;
    float tweenMoveDuration = 0.32f;
    Ease tweenMoveEase = Ease::Linear;
    float tweenMergeMoveDuration = 0.32f;
    Ease tweenMergeMoveEase = Ease::Linear;
    float tweenMergeScaleDuration = 0.32f;
    float tweenMergeScale = 0.64f;
    Ease tweenMergeScaleEase = Ease::Linear;
    float tweenKillMoveDuration = 0.32f;
    Ease tweenKillMoveEase = Ease::Linear;
    float tweenKillScaleDuration = 0.32f;
    float tweenKillScale = 0.1f;
    Ease tweenKillScaleEase = Ease::Linear;

    /// The next unit's hash, and the next action id. Both start again at 1 with each stage built
    /// or restored.
    static inline int HASH_ID = 1;
    static inline int ACTION_ID = 1;

    static void ResetInitialHash() { HASH_ID = ACTION_ID = 1; }
    static void ResetActionId(int id) { ACTION_ID = id; }

    virtual UnitType type() const = 0;
    int level() const { return level_; }
    /// What the grid knows the unit by.
    int hash() const { return hash_; }
    int x() const { return x_; }
    int y() const { return y_; }
    /// The local x's between which the player may drag it.
    float dragLimitLeft() const { return dragLimitLeft_; }
    float dragLimitRight() const { return dragLimitRight_; }
    /// The higher, the more recently the unit acted.
    int actionId() const { return actionId_; }
    int orderId() const { return orderId_; }
    /// It takes part in a merge that is under way.
    bool isDirty() const { return isDirty_; }
    /// It has grown in at the spawn line.
    bool isShooted() const { return isShooted_; }
    bool isSpawned() const { return isSpawned_; }
    bool isMoving() const { return isPlayingTween_ || isPlayingAnim_; }
    bool isPausedTween() const { return isPausedTween_; }
    bool isCoinOrChest() const { return type() == UnitType::Coin || type() == UnitType::Chest; }
    /// The player can steer it, and it collects the coins and chests in its way.
    bool isDraggable() const;
    /// The row that it would land on, as of the start of its last fall.
    int bottom() const { return bottom_; }

    UnitRelay& onSpawned() { return onSpawned_.link(); }
    /// After each row of a free fall.
    UnitRelay& onDropped() { return onDropped_.link(); }
    UnitRelay& onDropFinished() { return onDropFinished_.link(); }
    /// These two carry the coin or chest that was passed.
    UnitRelay& onHitCoin() { return onHitCoin_.link(); }
    UnitRelay& onHitChest() { return onHitChest_.link(); }

    /// Touches neither the grid nor the model's list.
    void Init(int level, GameModel& model, int x, int y);
    void Release();

    /// The unit text "type;level:x:y".
    std::string GetSerializedData(bool forceLevelUp = false) const;
    /// Reads "level:x:y" as a saved game's unit text has it; throws `FormatError` for anything
    /// else.
    void SetSerializedData(std::string_view text, GameModel& model);
    UnitData ToUnitData() const { return {type(), level_, x_, y_}; }
    virtual std::string ToString() const;

    void SetLevel(int level);
    /// A negative limit is none. Kinds without a level ignore it.
    virtual void IncrLevel(int /*amount*/, int /*limit*/) {}
    /// Changes neither the grid nor the place on the screen.
    void SetGridPos(int x, int y);
    void SetNextHash() { hash_ = HASH_ID++; }
    void IncrActionId() { SetActionId(ACTION_ID++, true); }
    void SetActionId(int id, bool withOrderId);
    void SetOrderId(int id) { orderId_ = id; }
    void SetSortingOrder(int order);
    void SetDirty(bool isDirty) { isDirty_ = isDirty; }
    void ToggleCover(bool visible);

    /// Grows in at the spawn line, from nothing with `willClear`, and then starts to fall.
    void Shoot(bool willClear);
    /// Ends the growing at once.
    void SetSpawned();
    /// Starts or continues the free fall.
    void Drop(bool isSpawn);
    /// The player's drop, straight to `pos`.
    void ForceDropTo(Vec3 pos, Action onFinished);
    /// Falls into its cell from above the board.
    void InitialDrop(float delay, Action onFinished);
    /// The callback hears whether the unit had to move at all.
    void MoveTo(Vec3 pos, Callback<bool> onFinished);
    void MergeTo(Vec3 pos, Action onFinished);
    /// Shrinks away; the caller releases it.
    void Kill(float delay, Action onFinished);
    void Kill(Vec3 pos, Action onFinished);

    /// Only the merge clips call back.
    void PlayAnim(std::string_view state, Action onFinished = {}, float delay = 0);

    virtual void PauseTween();
    virtual void ResumeTween();
    void ClearMotion();
    void ClearMotion_Tween() { std::exchange(tweenMove_, {}).Kill(); }
    void ClearMotion_Anim();

protected:
    virtual void UpdateLevel() {}
    /// The local y at which the next step of the free fall ends.
    virtual float GetDropPosY() const;
    virtual void DropTo(float pos, bool isSpawn);

    void RaiseLevel(int amount, int limit);
    void AnnounceSpawned();
    void FinishSpawn();
    /// Makes `motion` the current one.
    void Run(Tween motion, Action onComplete);
    /// As `Run`, for a motion after which the unit has acted and stands still.
    void RunToRest(Tween motion, Action onFinished);
    void FinishFall() { onDropFinished_.Dispatch(*this); }
    void ContinuePausedMotion();
    /// Puts the unit into its cell and starts the step of the fall over, as far in as it was.
    void RedoPausedFall();

    GameModel& model() const;
    Vec3 shootFrom() const { return shootFrom_; }
    float bottomY() const;

private:
    void FindBottom();
    void OnRowPassed();
    void CollectDownTo(int row);
    void Vanish(Tween motion, Action onFinished);
    /// Slides and shrinks at once, and then vanishes.
    void SlideAndShrink(Tween slide, Tween shrink, Action onFinished);

    Ref<GameModel> model_;
    int level_ = 0;
    int hash_ = 0;
    int x_ = 0;
    int y_ = 0;
    int bottom_ = 0;
    int nextRowToCollect_ = 0;
    float dragLimitLeft_ = 0;
    float dragLimitRight_ = 0;
    int actionId_ = 0;
    int orderId_ = 0;
    bool isDirty_ = false;
    bool isShooted_ = false;
    bool isSpawned_ = false;
    bool isPlayingTween_ = false;
    bool isPlayingAnim_ = false;
    bool isPausedTween_ = false;
    Tween tweenMove_;
    float tweenMoveElapsed_ = 0;
    Vec3 shootFrom_{0};
    Relay<UnitBase&> onSpawned_;
    Relay<UnitBase&> onDropped_;
    Relay<UnitBase&> onDropFinished_;
    Relay<UnitBase&> onHitCoin_;
    Relay<UnitBase&> onHitChest_;
};

}  // namespace Tarvo
