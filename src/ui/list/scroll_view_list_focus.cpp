#include <algorithm>
#include <cmath>

#include "engine/math/rounding.h"
#include "engine/widgets/scrolling/center_on_child.h"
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

void ScrollViewListBase::InitFocusDirect(int dataIndex) {
    const int visible = GetVisibleItemCount();
    if (dataIndex < visible) {
        const DataPtr data = DataAt(dataIndex);
        if (data && !IsItemShownPerfectly(data->dataId)) JumpTo(0);
        OnFocusItemObject(itemList_.front()->object());
        return;
    }
    const int steps = std::min(dataIndex, rowCount() - 1) - RoundToInt(visible * 0.5);
    if (steps < 1) return;
    JumpTo(static_cast<float>(steps) * pitch());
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
    const int index = GetDataIndex(dataId);
    if (index < 0) return;
    const float rowCenter = static_cast<float>(index) * pitch() + GetItemHalfSize();
    JumpTo(rowCenter - scrollView->viewLength() * scrollView->pivotShare());
    CenterOn(dataId);
}

void ScrollViewListBase::CenterOnIndex(int index, bool smooth) {
    const DataPtr data = DataAt(index);
    if (!data) return;
    if (smooth) return CenterOnDirectly(data->dataId);
    CenterOn(data->dataId);
}

bool ScrollViewListBase::IsShownPerfectly(const ScrollViewItemBase& item) const {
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

void ScrollViewListBase::OnClick_ScrollUp() {
    const float firstShown = std::ceil((scrollView->offset() - EDGE_TOLERANCE) / pitch());
    JumpTo((firstShown + 1) * pitch() - scrollView->viewLength());
}

void ScrollViewListBase::OnClick_ScrollDn() {
    const float viewEnd = scrollView->offset() + scrollView->viewLength();
    const float lastShown = std::floor((viewEnd + EDGE_TOLERANCE) / pitch()) - 1;
    JumpTo(lastShown * pitch());
}

}  // namespace Tarvo
