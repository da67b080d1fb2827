/*
 * Carries out the visual commands of the board by passing them on to the chef in nextUnit, the
 * guest in goalUnit, the arrows, the alerts, the tutorial pages and the overlay. The last alert
 * state is remembered, so that only a change reaches the alert objects. One tween, tweenDead_,
 * serves both overlay moves, so each of them goes through HideOverlay first to end the one before.
 */
#include "board/environment/game_environment.h"
#include "board/environment/goal_unit.h"
#include "board/environment/next_unit.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "scene/objects/transform_extension.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {

void GameEnvironment::ShowTutorial(int index) {
    // Leaves no other page showing, but also turns the chef back on, so the chef has to be
    // disabled after this call and not before. The index must lie within tutorials, as at() throws
    // otherwise.
    HideTutorial();
    tutorials.at(index)->SetActive(true);
    // On a tall screen the tutorial's card would cover only the chef's upper half.
    nextUnit->sprChef->SetEnabled(false);
}

void GameEnvironment::HideTutorial() {
    for (const auto& page : tutorials) page->SetActive(false);
    nextUnit->sprChef->SetEnabled(true);
}

void GameEnvironment::ToggleArrows(bool enabled) {
    for (const auto& arrow : onArrows) arrow->SetActive(enabled);
    for (const auto& arrow : offArrows) arrow->SetActive(!enabled);
    ToggleAlert(false, false);
}

void GameEnvironment::ToggleAlert(bool isDanger, bool isDead) {
    // Stores the new state and compares it with the old one in a single step, so repeating the
    // same alert does not touch the object.
    if (std::exchange(isDanger_, isDanger) != isDanger) widDanger->SetActive(isDanger);
    if (std::exchange(isDead_, isDead) == isDead) return;
    widDead->SetActive(isDead);
    // Has to come after the danger switch above: when both alerts turn on in one call, widDanger
    // goes on and then off again, and widDead alone is left.
    if (isDead) widDanger->SetActive(false);
}

void GameEnvironment::SetGoal(int level) {
    goalUnit->object().SetActive(true);
    goalUnit->SetLevel(level);
}

void GameEnvironment::HideGoal() {
    goalUnit->object().SetActive(false);
}

void GameEnvironment::ToggleGuest(bool visible) {
    goalUnit->ToggleGuest(visible);
}

void GameEnvironment::UpdateGuest() {
    goalUnit->UpdateGuest();
}

void GameEnvironment::SetChef(int id) {
    nextUnit->SetChef(id);
}

void GameEnvironment::ShowNextUnit(const UnitData& data) {
    nextUnit->SetLevel(data);
}

void GameEnvironment::HideNextUnit(bool all) {
    nextUnit->HideNext(all);
}

void GameEnvironment::PlayAnim_Spawn() {
    nextUnit->PlayAnim(NextUnit::ANIM_STATE_WORK);
}

void GameEnvironment::PlayAnim_Appear(Action onFinished) {
    goalUnit->PlayAnim(GoalUnit::ANIM_STATE_APPEAR, std::move(onFinished));
}

void GameEnvironment::PlayAnim_Merge() {
    goalUnit->PlayAnim(GoalUnit::ANIM_STATE_GOOD);
}

void GameEnvironment::PlayAnim_DropOnly() {
    goalUnit->PlayAnim(GoalUnit::ANIM_STATE_BAD);
}

void GameEnvironment::PlayAnim_Clear() {
    nextUnit->PlayAnim(NextUnit::ANIM_STATE_CLEAR);
    goalUnit->PlayAnim(GoalUnit::ANIM_STATE_CLEAR);
}

void GameEnvironment::PlayAnim_ClearEnd(Action onFinished) {
    goalUnit->PlayAnim(GoalUnit::ANIM_STATE_CLEAR_END, std::move(onFinished));
}

void GameEnvironment::HideOverlay() {
    // Without this, a tween still running would go on moving the overlay after it has been put
    // back.
    tweenDead_.Kill();
    TransformExtension::SetLocalPositionY(*overlay, tweenOverlayPosFrom);
    overlay->object().SetActive(false);
}

void GameEnvironment::LiftOverlay() {
    HideOverlay();
    overlay->object().SetActive(true);
    // HideOverlay has just put the overlay at the other end. The lift runs the path of ShowOverlay
    // backwards, by default from 0 to -16, so it first jumps to the resting place, even if it was
    // still on its way there.
    TransformExtension::SetLocalPositionY(*overlay, tweenOverlayPosTo);
    tweenDead_ = Tweens::LocalMoveY(*overlay, tweenOverlayPosFrom, tweenOverlayLiftDuration)
                     .SetEase(Ease::InQuad)
                     .OnComplete(Action(this, [this] { overlay->object().SetActive(false); }));
}

void GameEnvironment::ShowOverlay(Action onFinish) {
    // Puts the overlay at tweenOverlayPosFrom, where the move below has to start. It also ends a
    // lift that is still running, whose completion would deactivate the overlay in the middle of
    // the new move.
    HideOverlay();
    overlay->object().SetActive(true);
    SoundUtil::PlaySFX("SFX_die");
    shakeDie.Shake(*cameraRoot);
    // onFinish waits for the delay and the whole move, by default 0 + 1 seconds; the sound and the
    // shake have started before that.
    tweenDead_ = Tweens::LocalMoveY(*overlay, tweenOverlayPosTo, tweenOverlayDuration)
                     .SetDelay(tweenOverlayDelay)
                     .SetEase(tweenOverlayEase)
                     .OnComplete(std::move(onFinish));
}

}  // namespace Tarvo
