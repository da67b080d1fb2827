/*
 * Moves a unit with one tween at a time, since Run replaces whatever tween is current. The free
 * fall is a loop: Drop finds the landing row and starts a step through the virtual DropTo, and
 * OnRowPassed announces the step and calls Drop again, until the unit stands on its landing row.
 * Motions that leave the unit standing take a new action id; those that make it vanish do not.
 * PauseTween keeps the time played, so that a resume can build a fresh tween and jump to the same
 * point.
 */
#include <cmath>

#include "board/model/game_model.h"
#include "board/units/unit_base.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "scene/objects/transform_extension.h"
#include "ui/feedback/sound_util.h"
#include "ui/feedback/vibration_control.h"

namespace Tarvo {
namespace {

constexpr float NEARLY_NOTHING_SCALE = 0.001f;
constexpr float SAME_PLACE_TOLERANCE = 0.01f;
constexpr int INITIAL_DROP_ROWS = 12;

}  // namespace

void UnitBase::Run(Tween motion, Action onComplete) {
    ClearMotion_Tween();
    isPlayingTween_ = true;
    isPausedTween_ = false;
    tweenMove_ = motion.OnComplete(std::move(onComplete));
}

void UnitBase::RunToRest(Tween motion, Action onFinished) {
    // The id and the flag are settled before the callback, so onFinished finds a resting unit and
    // may start another motion. Cleared afterwards, the flag would hide that motion.
    Run(motion, {this, [this, onFinished = std::move(onFinished)] {
                     IncrActionId();
                     isPlayingTween_ = false;
                     onFinished();
                 }});
}

void UnitBase::FindBottom() {
    bottom_ = model_->GetBottom(x_, y_, hash_, isDraggable());
}

float UnitBase::bottomY() const {
    return model_->GetRealY(bottom_);
}

// Aims one row below y_, which the fall itself does not advance. With y_ at 3 the step ends at row
// 4, and by the next step y_ has to be 4.
float UnitBase::GetDropPosY() const {
    return model_->GetRealY(y_ + 1);
}

void UnitBase::Shoot(bool willClear) {
    FindBottom();
    shootFrom_ = transform().localPosition();
    transform().SetLocalScale(willClear ? NEARLY_NOTHING_SCALE : tweenSpawnScale);
    Run(Tweens::Scale(transform(), 1, tweenSpawnDuration).SetEase(tweenSpawnEase),
        {this, &UnitBase::FinishSpawn});
}

void UnitBase::SetSpawned() {
    ClearMotion_Tween();
    transform().SetLocalScale(1);
    FinishSpawn();
}

void UnitBase::AnnounceSpawned() {
    isShooted_ = isSpawned_ = true;
    onSpawned_.Dispatch(*this);
}

// Ends the growing as if a row had been passed, so this too takes an action id, dispatches
// onDropped_ and starts the fall.
void UnitBase::FinishSpawn() {
    AnnounceSpawned();
    OnRowPassed();
}

void UnitBase::OnRowPassed() {
    IncrActionId();
    onDropped_.Dispatch(*this);
    // A listener may have released the unit.
    if (isSpawned_) Drop(false);
}

void UnitBase::Drop(bool isSpawn) {
    ClearMotion_Tween();
    // Found anew at each step, because the column may have changed since the last one.
    FindBottom();
    if (transform().localPosition().y > bottomY()) return DropTo(GetDropPosY(), isSpawn);
    // No tween is left whose end could clear the flag.
    isPlayingTween_ = false;
    if (isSpawn) AnnounceSpawned();
    FinishFall();
}

void UnitBase::DropTo(float pos, bool isSpawn) {
    if (isSpawn) AnnounceSpawned();
    isSpawned_ = true;
    Run(Tweens::LocalMoveY(transform(), pos, tweenDropDuration).SetEase(tweenDropEase),
        {this, &UnitBase::OnRowPassed});
}

void UnitBase::ForceDropTo(Vec3 pos, Action onFinished) {
    RunToRest(Tweens::LocalMove(transform(), Vec2(pos), tweenMoveDuration).SetEase(tweenMoveEase),
              std::move(onFinished));
    if (isCoinOrChest()) return;
    // Starts with the row below the current one. CollectDownTo then looks at each row once, even
    // if an update skips some: with row 3 next and the unit already in row 5, it checks 3, 4 and 5
    // and leaves 6 as the next.
    nextRowToCollect_ = model_->GetGridY(std::floor(transform().localPosition().y), false) + 1;
    tweenMove_.OnUpdate(
        {this, [this] { CollectDownTo(model_->GetGridY(transform().localPosition().y, false)); }});
}

void UnitBase::CollectDownTo(int row) {
    while (nextRowToCollect_ <= row) {
        const Ref<UnitBase> passed = model_->GetUnit(x_, nextRowToCollect_++);
        if (!passed || !passed->isCoinOrChest()) continue;
        (passed->type() == UnitType::Coin ? onHitCoin_ : onHitChest_).Dispatch(*passed);
    }
}

void UnitBase::InitialDrop(float delay, Action onFinished) {
    FindBottom();
    // Set at once, not after the delay, so the unit waits above the board. A unit for row 5 starts
    // at the height of row 5 - 12 = -7.
    TransformExtension::SetLocalPositionY(transform(), model_->GetRealY(y_ - INITIAL_DROP_ROWS));
    const Tween fall =
        Tweens::LocalMoveY(transform(), model_->GetRealY(y_), tweenInitialDropDuration);
    RunToRest(fall.SetEase(tweenInitialDropEase).SetDelay(delay),
              [onFinished = std::move(onFinished)] {
                  SoundUtil::PlaySFX("SFX_block_drop");
                  VibrationControl::Vibrate(VibrationStyle::LIGHT);
                  onFinished();
              });
}

void UnitBase::MoveTo(Vec3 pos, Callback<bool> onFinished) {
    const Vec3 gap = glm::abs(transform().localPosition() - pos);
    if (std::max({gap.x, gap.y, gap.z}) > SAME_PLACE_TOLERANCE) {
        const Tween slide = Tweens::LocalMove(transform(), Vec2(pos), tweenMoveDuration);
        return RunToRest(slide.SetEase(tweenMoveEase),
                         [onFinished = std::move(onFinished)] { onFinished(true); });
    }
    // Close enough to stay: the unit still takes an action id, and onFinished(false) runs before
    // MoveTo returns.
    ClearMotion_Tween();
    IncrActionId();
    isPlayingTween_ = false;
    onFinished(false);
}

void UnitBase::Vanish(Tween motion, Action onFinished) {
    Run(motion, {this, [this, onFinished = std::move(onFinished)] {
                     isPlayingTween_ = false;
                     onFinished();
                 }});
}

void UnitBase::SlideAndShrink(Tween slide, Tween shrink, Action onFinished) {
    Vanish(Tweens::Sequence(*this).Append(slide).Join(shrink), std::move(onFinished));
}

void UnitBase::MergeTo(Vec3 pos, Action onFinished) {
    SlideAndShrink(Tweens::LocalMove(transform(), Vec2(pos), tweenMergeMoveDuration)
                       .SetEase(tweenMergeMoveEase),
                   Tweens::Scale(transform(), tweenMergeScale, tweenMergeScaleDuration)
                       .SetEase(tweenMergeScaleEase),
                   std::move(onFinished));
}

void UnitBase::Kill(float delay, Action onFinished) {
    const Tween shrink = Tweens::Scale(transform(), tweenKillScale, tweenKillScaleDuration);
    Vanish(shrink.SetEase(tweenKillScaleEase).SetDelay(delay), std::move(onFinished));
}

void UnitBase::Kill(Vec3 pos, Action onFinished) {
    SlideAndShrink(
        Tweens::LocalMove(transform(), Vec2(pos), tweenKillMoveDuration).SetEase(tweenKillMoveEase),
        Tweens::Scale(transform(), tweenKillScale, tweenKillScaleDuration)
            .SetEase(tweenKillScaleEase),
        std::move(onFinished));
}

void UnitBase::PauseTween() {
    isPausedTween_ = true;
    tweenMoveElapsed_ = tweenMove_.elapsed();
    tweenMove_.Pause();
}

void UnitBase::ResumeTween() {
    isPausedTween_ = false;
    if (!tweenMove_) {
        Log::Error("[FAILED] ResumeTween():: {} ({})", ToString(), GetSerializedData());
    }
    tweenMove_.Resume();
}

void UnitBase::ContinuePausedMotion() {
    isPausedTween_ = false;
    tweenMove_.JumpAhead(tweenMoveElapsed_);
}

void UnitBase::RedoPausedFall() {
    // The new tween starts from wherever the unit is, so the unit goes back to its cell first.
    // Paused 0.4 s into a linear step of 1 s, it then jumps 0.4 of the way down; from the paused
    // place, that stretch would count twice.
    transform().SetLocalPosition({model_->GetRealX(x_), model_->GetRealY(y_), 0});
    Drop(false);
    ContinuePausedMotion();
}

}  // namespace Tarvo
