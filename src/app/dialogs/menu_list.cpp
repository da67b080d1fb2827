/*
 * Hands the rows to the scroll list and turns its focus events into callbacks, dropping a repeated
 * focus on the same row.
 */
#include "app/dialogs/menu_list.h"

namespace Tarvo {

void MenuList::Start(DataList rows, int index) {
    started = false;
    Init(std::move(rows), {.itemTemplatePath = {},
                           .itemTemplateRef = itemTemplate,
                           .initialFocusType = InitialFocusType::DirectMove,
                           .dataIndex = index});
}

void MenuList::OnFocusItem(ScrollViewItemBase& item) {
    if (item.GetDataId() == curFocusDataId_) return;
    curFocusDataId_ = item.GetDataId();
    // Before the start both callbacks get the record, `onInitialize` first.
    if (!started) onInitialize(item.data());
    onFocus(item.data());
}

}  // namespace Tarvo
