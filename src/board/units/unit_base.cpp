/*
 * Holds what all units share: level, grid position, hash, action ids and the motion of their clips
 * and tweens. Units are pooled, so Init prepares one for a new use and Release strips it before it
 * goes back. PlayAnim decides which clips count as playing through isPlayingAnim_, and the
 * ClearMotion methods lower that flag again.
 */
#include "board/units/unit_base.h"

#include "board/model/game_model.h"
#include "board/rules/game_status.h"
#include "core/pools/object_pool.h"
#include "engine/draw/renderers/sorting_group.h"
#include "scene/animation/animation_end_listener.h"

namespace Tarvo {

bool UnitBase::isDraggable() const {
    return type() == UnitType::Block || type() == UnitType::Bomb || type() == UnitType::LevelUp;
}

// Valid only after Init, which sets the pointer.
GameModel& UnitBase::model() const {
    return *model_;
}

void UnitBase::Init(int level, GameModel& model, int x, int y) {
    // The model has to be set first, because SetGridPos asks it for the drag limits.
    model_ = model;
    SetNextHash();
    IncrActionId();
    SetLevel(level);
    SetGridPos(x, y);
    FindBottom();
    isDirty_ = false;
    PlayAnim(ANIM_STATE_IDLE);
}

void UnitBase::Release() {
    ToggleCover(false);
    ClearMotion();
    isShooted_ = isSpawned_ = false;
    // Listeners of this use are removed, or they would also hear the events of the unit's next
    // use.
    for (auto* relay : {&onSpawned_, &onDropped_, &onDropFinished_, &onHitCoin_, &onHitChest_}) {
        relay->RemoveAll();
    }
    ObjectPool::Recycle(object());
}

std::string UnitBase::GetSerializedData(bool forceLevelUp) const {
    // With forceLevelUp the text carries one level more, so a unit of level 5 is written as 6,
    // while the unit itself stays at 5.
    return UnitText({type(), level_ + (forceLevelUp ? 1 : 0), x_, y_});
}

void UnitBase::SetSerializedData(std::string_view text, GameModel& model) {
    const UnitData unit = ParseUnit(type(), text);
    // The unit gets a fresh hash and action id, as neither is part of the text.
    Init(unit.level, model, unit.x, unit.y);
}

std::string UnitBase::ToString() const {
    const Vec3 at = transform().localPosition();
    return fmt::format("{}[{},{} ({:.2f},{:.2f})]", name(), x_, y_, at.x, at.y);
}

void UnitBase::SetLevel(int level) {
    level_ = level;
    UpdateLevel();
}

void UnitBase::RaiseLevel(int amount, int limit) {
    // A negative limit means none. Level 5 raised by 3 gives 7 with a limit of 7, and 8 with a
    // limit of -1.
    SetLevel(limit >= 0 ? std::min(level_ + amount, limit) : level_ + amount);
    IncrActionId();
}

void UnitBase::SetGridPos(int x, int y) {
    x_ = x;
    y_ = y;
    // The limits are worked out for the board as it is now. Later moves of other units do not
    // update them here.
    dragLimitLeft_ = model_->GetLeftLimit(*this, isDraggable());
    dragLimitRight_ = model_->GetRightLimit(*this, isDraggable());
}

void UnitBase::SetActionId(int id, bool withOrderId) {
    actionId_ = id;
    if (withOrderId) orderId_ = id;
}

void UnitBase::SetSortingOrder(int order) {
    sortingGroup->sortingOrder = order;
}

void UnitBase::ToggleCover(bool visible) {
    if (widCover) widCover->SetActive(visible);
}

// The callback and the delay are honoured only by the last branch, except that a unit without an
// animator calls back at once. The idle and drop states ignore both, so nothing should wait on
// them.
void UnitBase::PlayAnim(std::string_view state, Action onFinished, float delay) {
    const Action toIdle{this, &UnitBase::ClearMotion_Anim};
    if (!anim) {
        isPlayingAnim_ = false;
        onFinished();
    } else if (state == ANIM_STATE_IDLE) {
        ClearMotion_Anim();
    } else if (state == ANIM_STATE_DROP) {
        isPlayingAnim_ = true;
        anim->Play(state, {this, [this, toIdle] {
                               // Only the first of the two clips counts as playing. The second
                               // runs on while the flag is already down.
                               isPlayingAnim_ = false;
                               anim->Play(ANIM_STATE_DROP_SHOW, toIdle);
                           }});
    } else if (state == ANIM_STATE_DROP_AUTO) {
        anim->Play(state, toIdle);
    } else {
        // This lowers the flag, so it must come before the flag is raised for the new clip.
        ClearMotion_Anim();
        isPlayingAnim_ = true;
        anim->Play(delay, state, {this, [this, onFinished = std::move(onFinished)] {
                                      isPlayingAnim_ = false;
                                      onFinished();
                                  }});
    }
}

// The clip's callback is dropped with it, so nobody may go on waiting for it.
void UnitBase::ClearMotion_Anim() {
    isPlayingAnim_ = false;
    if (!anim) return;
    anim->Stop();
    anim->Play(ANIM_STATE_IDLE);
}

void UnitBase::ClearMotion() {
    ClearMotion_Tween();
    ClearMotion_Anim();
    isPlayingTween_ = isPausedTween_ = false;
}

}  // namespace Tarvo
