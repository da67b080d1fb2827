/*
 * Shows a long data list with a limited set of row objects that are reused. Init stores the data
 * and starts SetUp, which waits for the wrap content, creates the rows and sets `started` once
 * they are placed. After that SetDataList swaps the data, and OnUpdateListItem hands a row its
 * entry. Entries are found by position or by id in the whole data list, whereas FindItem looks
 * only at existing rows, so an id may have data and still no row.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/resources/template_util.h"
#include "engine/routine/waits.h"
#include "engine/widgets/widget_panel.h"
#include "ui/list/list_wrap_content.h"
#include "ui/list/scroll_view_list_base.h"

namespace Tarvo {

Template ScrollViewListBase::Config::itemTemplate() const {
    // A template reference wins; the path is loaded only when there is none.
    return itemTemplateRef ? itemTemplateRef : TemplateUtil::Load(itemTemplatePath);
}

void ScrollViewListBase::Init(DataList itemDataList, Config config) {
    if (itemDataList.empty()) return;
    if (GetItemSize() <= 0) throw std::invalid_argument("A list needs a positive item size");
    itemDataList_ = std::move(itemDataList);
    config_ = std::move(config);
    // A second Init may come while the first set-up is still waiting, and both would then create
    // rows.
    setUp_.Stop();
    setUp_ = StartRoutine(SetUp());
}

Routine ScrollViewListBase::SetUp() {
    while (wrapContent->firstTime()) co_await NextFrame();
    OnBeforeCreatingItems();
    CreateItems();
    InitScrollBar();
    FocusItem(config_.dataIndex, config_.initialFocusType == InitialFocusType::DirectMove);
    scrollView->RestrictWithinBounds(true);
    UpdateScrollBar(true);
    started = true;
    HookControls();
    StartAnimation();
}

void ScrollViewListBase::SetDataList(DataList itemDataList, bool resetPos) {
    itemDataList_ = std::move(itemDataList);
    // Until the set-up has completed, the data is only stored; a set-up still under way builds its
    // rows from it.
    if (setUp_.status() != RoutineStatus::Completed) return;
    // While this is set, OnUpdateListItem assigns data without drawing, so rows passed during the
    // jump cost little. UpdateAllItem draws them at the end.
    ignoreSetData_ = true;
    CreateItems();
    const float offset = scrollView->offset();
    ResetPosition();
    if (!resetPos) {
        // Move takes a distance: with an old offset of 300 and 0 after the reset, it moves by 300.
        // The checks that follow handle a new list too short for the old position.
        Move(offset - scrollView->offset());
        if (IsAllItemInClipArea()) {
            ResetPosition();
        } else if (IsLastItemOutsideMin()) {
            AttachToMax();
        }
    }
    ignoreSetData_ = false;
    UpdateAllItem();
    UpdateScrollBar(true);
}

void ScrollViewListBase::RemoveData(int dataId) {
    const int index = GetDataIndex(dataId);
    if (index < 0) return;
    itemDataList_.erase(itemDataList_.begin() + index);
    // The by-value parameter takes over the vector before the member is assigned again, so the
    // entries are not copied.
    SetDataList(std::move(itemDataList_));
}

// The rows are drawn as they are placed, unless a jump is under way.
void ScrollViewListBase::CreateItems() {
    // There are never more rows than entries: 3 entries with a maximum of 8 give 3 rows.
    const int wanted = std::min(rowCount(), GetMaxItemNum());
    TrimItems(wanted);
    const Template itemTemplate = config_.itemTemplate();
    // Existing rows are kept. With 5 present and 8 wanted, only "05", "06" and "07" are created. A
    // row's place in the list equals the index passed to its Init.
    for (int index = static_cast<int>(itemList_.size()); index < wanted; ++index) {
        SceneObject& row = itemTemplate.Instantiate(&wrapContent->object());
        row.SetName(fmt::format("{:02}", index));
        const Ref<ScrollViewItemBase> item = row.Get<ScrollViewItemBase>();
        item->Init(index, *this);
        itemList_.push_back(item);
    }
    wrapContent->rowCount = rowCount();
    wrapContent->onInitializeItem = {this, &ScrollViewListBase::OnUpdateListItem};
    wrapContent->Rebuild();
    if (IsAllItemInClipArea()) scrollView->disableDragIfFits = true;
}

void ScrollViewListBase::TrimItems(int count) {
    while (std::ssize(itemList_) > count) {
        // The row leaves the list before it is told and destroyed, and going from the back keeps
        // the other rows' indexes valid.
        const Ref<ScrollViewItemBase> item = itemList_.back();
        itemList_.pop_back();
        if (!item) continue;
        item->OnBeforeDestroy();
        item->object().DestroyNow();
    }
}

void ScrollViewListBase::OnUpdateListItem(int wrapIndex, int row) {
    const DataPtr data = DataAt(row);
    if (!data || wrapIndex >= std::ssize(itemList_)) return;
    ScrollViewItemBase& item = *itemList_[wrapIndex];
    if (ignoreSetData_) return item.SetBaseData(data);
    item.SetData(data);
}

// Redraws the row that shows this id, if there is one. The stored list is not changed, so a row
// placed later is drawn from the stored entry. `data` must not be null.
void ScrollViewListBase::UpdateData(const DataPtr& data, bool focus) {
    ScrollViewItemBase* item = FindItem(data->dataId);
    if (!item) return;
    item->SetData(data);
    if (focus) item->SetFocus(true);
}

void ScrollViewListBase::UpdateAllItem() {
    // Loops over a copy, so a SetData that changes the row list cannot invalidate the loop.
    for (const Ref<ScrollViewItemBase>& item : ItemList(itemList_)) {
        if (const DataPtr data = item ? GetData(item->GetDataId()) : nullptr) item->SetData(data);
    }
}

void ScrollViewListBase::SetDepth(int depth) {
    uiPanel->depth = depth;
}

ScrollViewListBase::DataPtr ScrollViewListBase::DataAt(int index) const {
    return index >= 0 && index < rowCount() ? itemDataList_[index] : nullptr;
}

int ScrollViewListBase::GetDataIndex(int dataId) const {
    const auto found =
        std::ranges::find(itemDataList_, dataId, &ScrollViewItemBase::DataBase::dataId);
    return found == itemDataList_.end() ? -1 : static_cast<int>(found - itemDataList_.begin());
}

ScrollViewItemBase* ScrollViewListBase::FindItem(int dataId) const {
    const auto found = std::ranges::find_if(itemList_, [dataId](const auto& item) {
        // A row may not have been given data yet, so that is tested before its id is read.
        return item && item->data() && item->GetDataId() == dataId;
    });
    return found == itemList_.end() ? nullptr : found->get();
}

int ScrollViewListBase::GetItemIndex(int dataId) const {
    const ScrollViewItemBase* item = FindItem(dataId);
    return item ? item->wrapIndex() : -1;
}

int ScrollViewListBase::GetVisibleItemCount() const {
    // Counts whole rows only: a view length of 500 with a pitch of 120 gives 4.
    return GetItemSize() > 0 ? static_cast<int>(scrollView->viewLength() / pitch()) : 0;
}

int ScrollViewListBase::GetItemSize() const {
    return wrapContent->itemSize;
}

bool ScrollViewListBase::IsVertical() const {
    return scrollView->isVertical();
}

}  // namespace Tarvo
