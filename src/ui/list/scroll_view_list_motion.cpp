#include <algorithm>
#include <cmath>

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

void ScrollViewListBase::HookControls() {
    if (btnScrollUp) btnScrollUp->onClick.Add({this, &ScrollViewListBase::OnClick_ScrollUp});
    if (btnScrollDn) btnScrollDn->onClick.Add({this, &ScrollViewListBase::OnClick_ScrollDn});
    if (scrollbar) scrollbar->onSlide.Add({this, &ScrollViewListBase::OnScrollBarChanged});
    scrollView->onDragStarted.Add({this, &ScrollViewListBase::OnScrollDragStarted});
    scrollView->onDragFinished.Add({this, &ScrollViewListBase::OnScrollDragFinished});
    scrollView->onMomentumMove.Add({this, &ScrollViewListBase::OnScrollMomentumMove});
    scrollView->onStoppedMoving.Add({this, &ScrollViewListBase::OnScrollStopped});
}

void ScrollViewListBase::JumpTo(float offset) {
    scrollView->StopMoving();
    ignoreSetData_ = true;
    scrollView->ScrollTo(scrollView->Restricted(offset));
    ignoreSetData_ = false;
    UpdateAllItem();
    UpdateScrollBar(true);
}

void ScrollViewListBase::UpdateScrollBar(bool directly) {
    if (!scrollbar) return;
    const float range = scrollView->range();
    scrollbar->barSize =
        range > 0 ? scrollView->viewLength() / (scrollView->viewLength() + range) : 1;
    float value = range > 0 ? std::max(scrollView->offset() / range, 0.0f) : 0;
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
    UpdateScrollBar(true);
    if (useFocusIndexUpdater) CheckFocusedItemIndex();
    onMoveFinished.Execute();
}

void ScrollViewListBase::OnLateFrame() {
    if (!started) return;
    // A window that has grown taller shows more rows at once.
    if (std::ssize(itemList_) < std::min(rowCount(), GetMaxItemNum())) SetDataList(itemDataList_);
    if (scrollView->isDragging()) UpdateScrollBar();
    if (itemScaleAct) ApplyScaleEffect();
    if (itemDistanceAct && centerMark && maxDistanceMark) ApplyDistanceEffect();
}

void ScrollViewListBase::ApplyDistanceEffect() {
    const float center = centerMark->position().x;
    const float reach = std::abs(center - maxDistanceMark->position().x);
    for (const Ref<ScrollViewItemBase>& item : itemList_) {
        const float distance = item->transform().position().x - center;
        const float rate = std::abs(distance) < reach ? std::abs(distance) / reach : 1;
        if (distance < 0) {
            item->MoveVisualToLeft(rate);
        } else {
            item->MoveVisualToRight(rate);
        }
    }
}

void ScrollViewListBase::ApplyScaleEffect() {
    for (const Ref<ScrollViewItemBase>& item : itemList_) {
        const float distance = std::abs(scrollView->Along(Vec2(item->GetScaleTarget().position())));
        const float nearness = distLimit - distance;
        const float scale = nearness > 0 ? EasingUtil::QuadIn(nearness, 1, scaleMax, distLimit) : 1;
        item->SetScale(scale * scaleFactor);
    }
}

}  // namespace Tarvo
