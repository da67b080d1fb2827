/*
 * Decides which record has the focus, which rows are in view, and how far to move to show another.
 * Positions and offsets are reduced to one number along the scroll direction, so the same sums
 * serve a vertical and a horizontal list. A distant record may have no row object, so the list
 * jumps to it first, then finds its row object by id and centres it.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/rounding.h"
#include "engine/widgets/scrolling/center_on_child.h"
#include "engine/widgets/widget_panel.h"
#include "ui/list/list_wrap_content.h"
#include "ui/list/scroll_view_list_base.h"
#include "ui/util/widget_util.h"

namespace Tarvo {
namespace {

/// In design units: a row that is cut by less than this counts as fully shown.
constexpr float EDGE_TOLERANCE = 0.25f;

}  // namespace

void ScrollViewListBase::FocusItem(int dataIndex, bool isDirect) {
    if (itemList_.empty()) return;
    if (isDirect) return InitFocusDirect(dataIndex);
    InitFocusCenterOn(dataIndex);
}

// A row among the first that the view holds is taken as in view, wherever the list stands.
void ScrollViewListBase::InitFocusDirect(int dataIndex) {
    const int visible = GetVisibleItemCount();
    if (dataIndex < visible) return OnFocusItemObject(itemList_.front()->object());
    // With 6 whole rows in view, 100 records and a pitch of 100, index 20 gives 20 - 3 = 17 steps,
    // a jump of 1700 that leaves the row near the middle; a view 600 long caps the jump at 9400.
    const int steps = std::min(dataIndex, rowCount() - 1) - RoundToInt(visible * 0.5);
    if (steps < 1) return;
    const float end = static_cast<float>(rowCount()) * pitch() - scrollView->viewLength();
    JumpFromHome(std::min(end, static_cast<float>(steps) * pitch()));
    const Ref<ScrollViewItemBase> first = itemList_.front();
    OnFocusItemObject(first->object());
    if (childCentering_ && first) WidgetUtil::CenterOn(*scrollView, *first);
}

void ScrollViewListBase::InitFocusCenterOn(int dataIndex) {
    childCentering_ = wrapContent->object().Get<CenterOnChild>();
    if (childCentering_) {
        childCentering_->onCenter = {this, &ScrollViewListBase::OnFocusItemObject};
        childCentering_->onFinished = {this, &ScrollViewListBase::OnScrollStopped};
    }
    // A negative id focuses the first row object; an id without a record leaves the focus alone,
    // as CenterOnDirectly returns.
    if (dataIndex < 0) return OnFocusItemObject(itemList_.front()->object());
    CenterOnDirectly(dataIndex);
}

void ScrollViewListBase::OnFocusItemObject(SceneObject& focusedItem) {
    auto* item = focusedItem.Get<ScrollViewItemBase>();
    if (!item) return;
    focusedDataIndex_ = GetDataIndex(item->GetDataId());
    OnFocusItem(*item);
}

void ScrollViewListBase::CenterOn(int dataId) {
    ScrollViewItemBase* item = FindItem(dataId);
    if (!item) return;
    if (!childCentering_) return OnFocusItemObject(item->object());
    childCentering_->CenterOn(item->object());
    onMoveWillFinished.SetParameter(0, GetData(dataId));
    onMoveWillFinished.Execute();
}

void ScrollViewListBase::CenterOnDirectly(int dataId) {
    if (GetDataIndex(dataId) < 0) return;
    // The virtual position holds with the content at home and Move is relative, so the reset comes
    // first. Index 30 at a pitch of 100 and a centre at 250 gives 3000 - 250 = 2750. CenterOn
    // comes last because it needs the row object that the jump brings in.
    ignoreSetData_ = true;
    ResetPosition();
    Move(scrollView->Along(Vec2(GetItemVirtualLocalPos(dataId) - GetCenterLocalPos())));
    ignoreSetData_ = false;
    UpdateAllItem();
    CenterOn(dataId);
}

Vec3 ScrollViewListBase::GetItemVirtualLocalPos(int dataId) const {
    return Vec3(scrollView->Forward(static_cast<float>(GetDataIndex(dataId)) * pitch()), 0);
}

Vec3 ScrollViewListBase::GetCenterLocalPos() const {
    return ClipPoint(scrollView->contentPivot);
}

Rect ScrollViewListBase::ClipArea() const {
    return scrollView->panel().BoundsIn(wrapContent->transform());
}

Vec3 ScrollViewListBase::ClipPoint(Pivot pivot) const {
    const Rect area = ClipArea();
    return Vec3(area.x, area.y, 0) + Vec3(PivotOffset(pivot) * Vec2(area.width, area.height), 0);
}

void ScrollViewListBase::CenterOnIndex(int index, bool smooth) {
    const DataPtr data = DataAt(index);
    if (!data) return;
    if (smooth) return CenterOnDirectly(data->dataId);
    CenterOn(data->dataId);
}

bool ScrollViewListBase::IsShownPerfectly(const ScrollViewItemBase& item) const {
    // A row's position is its middle, and at home the first middle stands half a row into the
    // view; the offset leaves out that half, so the difference is the row's start in the view.
    // Pitch 100, view 450, offset 150: the row at 200 spans 50 to 150 and passes, the one at 100
    // starts at -50 and fails.
    const float rowStart = scrollView->Along(Vec2(item.transform().localPosition()));
    const float inView = rowStart - scrollView->offset();
    return inView >= -EDGE_TOLERANCE &&
           inView + pitch() <= scrollView->viewLength() + EDGE_TOLERANCE;
}

bool ScrollViewListBase::IsItemShownPerfectly(int dataId) const {
    const ScrollViewItemBase* item = FindItem(dataId);
    return item && IsShownPerfectly(*item);
}

ScrollViewItemBase* ScrollViewListBase::GetFirstItemOfShownPerfectly() const {
    ScrollViewItemBase* first = nullptr;
    for (const Ref<ScrollViewItemBase>& item : itemList_) {
        if (!item || !IsShownPerfectly(*item)) continue;
        if (!first || item->GetDataId() < first->GetDataId()) first = item.get();
    }
    return first;
}

ScrollViewListBase::DataPtr ScrollViewListBase::GetFirstItemDataOfShownPerfectly() const {
    const ScrollViewItemBase* item = GetFirstItemOfShownPerfectly();
    return item ? item->data() : nullptr;
}

void ScrollViewListBase::CheckFocusedItemIndex() {
    if (const DataPtr data = GetFirstItemDataOfShownPerfectly()) {
        focusedDataIndex_ = GetDataIndex(data->dataId);
    }
}

ScrollViewListBase::DataPtr ScrollViewListBase::GetFocusedItemData() {
    CheckFocusedItemIndex();
    return DataAt(focusedDataIndex_);
}

bool ScrollViewListBase::IsAllItemInClipArea() const {
    return scrollView->viewLength() >= static_cast<float>(rowCount()) * pitch();
}

// Null while the list stands too far from its end for the last record to have a row object;
// IsLastItemOutsideMin then answers false and AttachToMax moves nothing.
ScrollViewItemBase* ScrollViewListBase::FindLastItem() const {
    return itemDataList_.empty() ? nullptr : FindItem(itemDataList_.back()->dataId);
}

bool ScrollViewListBase::IsLastItemOutsideMin() const {
    const ScrollViewItemBase* last = FindLastItem();
    if (!last) return false;
    const float lastStart =
        scrollView->Along(Vec2(last->transform().localPosition())) - GetItemHalfSize();
    return lastStart <= scrollView->Along(Vec2(ClipPoint(Pivot::TopLeft)));
}

void ScrollViewListBase::AttachToMax() {
    const ScrollViewItemBase* last = FindLastItem();
    if (!last) return;
    const float lastEnd =
        scrollView->Along(Vec2(last->transform().localPosition())) + GetItemHalfSize();
    Move(lastEnd - scrollView->Along(Vec2(ClipPoint(Pivot::BottomRight))));
}

// A page turn takes each row object's height in the view, 0 for a row whose start is the view's
// and negative further on, and moves by whole rows.
std::vector<float> ScrollViewListBase::RowHeights() const {
    std::vector<float> heights;
    for (const Ref<ScrollViewItemBase>& item : itemList_) {
        const float middle = scrollView->Along(Vec2(item->transform().localPosition()));
        heights.push_back(scrollView->offset() - middle);
    }
    std::ranges::sort(heights);
    return heights;
}

void ScrollViewListBase::OnClick_ScrollUp() {
    const std::vector<float> heights = RowHeights();
    const auto above = std::ranges::upper_bound(heights, EDGE_TOLERANCE);
    if (above == heights.begin()) return;
    // The element before the bound is the topmost fully shown row. Pitch 100, view 450, offset
    // 850: the row at 900 has height -50, so the move is -(450 - 100 - 50) = -300, and at offset
    // 550 that row ends the view.
    TurnPage(-(scrollView->viewLength() - pitch() + above[-1]));
}

void ScrollViewListBase::OnClick_ScrollDn() {
    const std::vector<float> heights = RowHeights();
    const float lowest = pitch() - scrollView->viewLength() - EDGE_TOLERANCE;
    const auto below = std::ranges::lower_bound(heights, lowest);
    if (below == heights.end()) return;
    // In the same view -350 is the lowest height still fully shown, so a move of 350 leads to
    // offset 1200, where that row starts the view.
    TurnPage(-*below);
}

void ScrollViewListBase::TurnPage(float distance) {
    Move(distance);
    // Move has no regard for the ends, so the turn is brought back within bounds, and the bar is
    // set again from the resulting offset.
    scrollView->RestrictWithinBounds(true);
    UpdateScrollBar(true);
}

}  // namespace Tarvo
