/*
 * Moves the content, keeps the scroll bar and the list's own callbacks in step with the scroll
 * view, and animates the rows. Move sets the offset itself, while drags, momentum and the bar
 * arrive through handlers that HookControls and InitScrollBar add to the widgets. The two effects
 * are endless coroutines that touch the rows once a frame, from StartAnimation until OnDisabled
 * stops them.
 */
#include <algorithm>
#include <cmath>

#include "engine/routine/waits.h"
#include "engine/widgets/bars/scroll_bar.h"
#include "engine/widgets/button.h"
#include "scene/math/easing_util.h"
#include "ui/list/list_wrap_content.h"
#include "ui/list/scroll_view_list_base.h"

namespace Tarvo {
namespace {

constexpr float BAR_SPRING_STRENGTH = 8;
constexpr float BAR_FOLLOW_SHARE = 0.2f;
/// A bar that is nearer than this to an end shows the end.
constexpr float BAR_END_ZONE = 0.001f;

}  // namespace

// A second set-up hooks nothing twice.
void ScrollViewListBase::HookControls() {
    const auto hook = [this](WidgetCallbackList& list, void (ScrollViewListBase::*handler)()) {
        list.Remove({this, handler});
        list.Add({this, handler});
    };
    if (btnScrollUp) hook(btnScrollUp->onClick, &ScrollViewListBase::OnClick_ScrollUp);
    if (btnScrollDn) hook(btnScrollDn->onClick, &ScrollViewListBase::OnClick_ScrollDn);
    hook(scrollView->onDragStarted, &ScrollViewListBase::OnScrollDragStarted);
    hook(scrollView->onDragFinished, &ScrollViewListBase::OnScrollDragFinished);
    hook(scrollView->onMomentumMove, &ScrollViewListBase::OnScrollMomentumMove);
    hook(scrollView->onStoppedMoving, &ScrollViewListBase::OnScrollStopped);
}

void ScrollViewListBase::Move(float distance) {
    scrollView->ScrollTo(scrollView->offset() + distance);
    UpdateScrollBar(true);
}

void ScrollViewListBase::ResetPosition() {
    // Stopping comes first, or a glide still running could carry the content away from home again.
    scrollView->StopMoving();
    scrollView->ScrollTo(0);
    wrapContent->Rebuild();
}

void ScrollViewListBase::JumpFromHome(float distance) {
    // Row objects moved on the way take their records undrawn; the flag is cleared before
    // UpdateAllItem draws the final ones.
    ignoreSetData_ = true;
    ResetPosition();
    Move(distance);
    ignoreSetData_ = false;
    UpdateAllItem();
}

void ScrollViewListBase::InitScrollBar() {
    if (!scrollbar) return;
    scrollbar->SetValue(0);
    scrollbar->onSlide.Remove({this, &ScrollViewListBase::OnScrollBarChanged});
    scrollbar->onSlide.Add({this, &ScrollViewListBase::OnScrollBarChanged});
}

void ScrollViewListBase::UpdateScrollBar(bool directly) {
    if (!scrollbar) return;
    const float range = scrollView->range();
    // A view of 400 with a range of 1600 gives a bar of 0.2; with nothing to scroll the bar is
    // full and its value 0.
    scrollbar->barSize =
        range > 0 ? scrollView->viewLength() / (scrollView->viewLength() + range) : 1;
    float value = range > 0 ? std::max(scrollView->offset() / range, 0.0f) : 0;
    // A bar at 0.5 heading for 1 goes to 0.6. Such shares only ever come closer, so the end zone
    // below is what lets the bar reach 0 or 1.
    if (!directly) value = glm::mix(scrollbar->value(), value, BAR_FOLLOW_SHARE);
    scrollbar->SetValue(value < BAR_END_ZONE ? 0 : value > 1 - BAR_END_ZONE ? 1 : value);
}

void ScrollViewListBase::OnScrollBarChanged() {
    const float offset = scrollView->Restricted(scrollbar->value() * scrollView->range());
    scrollView->SpringTo(offset, BAR_SPRING_STRENGTH);
}

void ScrollViewListBase::OnScrollDragStarted() {
    onDragStarted.Execute();
}

void ScrollViewListBase::OnScrollDragFinished() {
    if (useFocusIndexUpdater) CheckFocusedItemIndex();
    onDragFinished.Execute();
}

void ScrollViewListBase::OnScrollMomentumMove() {
    UpdateScrollBar();
    onMoveStarted.Execute();
}

void ScrollViewListBase::OnScrollStopped() {
    // While it glides the bar trails behind by shares, so the stop puts it exactly on the offset.
    UpdateScrollBar(true);
    if (useFocusIndexUpdater) CheckFocusedItemIndex();
    onMoveFinished.Execute();
}

void ScrollViewListBase::OnLateFrame() {
    if (!started) return;
    // A window that has grown taller shows more rows at once.
    if (std::ssize(itemList_) < std::min(rowCount(), GetMaxItemNum())) SetDataList(itemDataList_);
    if (scrollView->isDragging()) UpdateScrollBar();
}

void ScrollViewListBase::OnDisabled() {
    doScaleAnimation_.Stop();
    doDistanceAnimation_.Stop();
}

void ScrollViewListBase::StartAnimation() {
    if (!started || itemList_.empty()) return;
    if (itemScaleAct) {
        // The old run is stopped first, so a second call leaves no two coroutines scaling the same
        // rows.
        doScaleAnimation_.Stop();
        doScaleAnimation_ = StartRoutine(DoScaleAnimation());
    }
    if (itemDistanceAct && centerMark && maxDistanceMark) {
        doDistanceAnimation_.Stop();
        doDistanceAnimation_ = StartRoutine(DoDistanceAnimation());
    }
}

Routine ScrollViewListBase::DoScaleAnimation() {
    for (;;) {
        for (const Ref<ScrollViewItemBase>& item : itemList_) {
            const float distance =
                std::abs(scrollView->Along(Vec2(item->GetScaleTarget().position())));
            // A row at the origin has the full distLimit as nearness and gets 1 + scaleMax. Beyond
            // the limit nearness is negative, and a quadratic curve would rise again there, so the
            // scale is held at 1.
            const float nearness = distLimit - distance;
            const float scale =
                nearness > 0 ? EasingUtil::QuadIn(nearness, 1, scaleMax, distLimit) : 1;
            item->SetScale(scale * scaleFactor);
        }
        co_await NextFrame();
    }
}

// The marks are read once a run: they stand still while the rows move past them.
Routine ScrollViewListBase::DoDistanceAnimation() {
    const float center = centerMark->position().x;
    // The marks must differ in x, since their gap is the divisor. With the centre at 0 and the far
    // mark at 4, a row at -2 moves left at rate 0.5, and one at 6 moves right at the capped rate
    // of 1.
    const float inverse = 1 / std::abs(center - maxDistanceMark->position().x);
    for (;;) {
        for (const Ref<ScrollViewItemBase>& item : itemList_) {
            const float distance = item->transform().position().x - center;
            const float rate = std::min(std::abs(distance) * inverse, 1.0f);
            if (distance < 0) {
                item->MoveVisualToLeft(rate);
            } else {
                item->MoveVisualToRight(rate);
            }
        }
        co_await NextFrame();
    }
}

}  // namespace Tarvo
