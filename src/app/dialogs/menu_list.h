#pragma once

#include "ui/list/scroll_view_list_base.h"

namespace Tarvo {

/// What the lists of the shop and the book share: a row template, and word of the focused row.
class MenuList : public ScrollViewListBase {
public:
    /// Gets the record of the first focus, which comes before the list has started.
    Callback<const DataPtr&> onInitialize;
    /// Gets the record whenever another row takes the focus.
    Callback<const DataPtr&> onFocus;
    Template itemTemplate;

protected:
    MenuList() = default;

    /// Builds the rows anew, with the one at `index` in view.
    void Start(DataList rows, int index);

    void OnFocusItem(ScrollViewItemBase& item) override;

private:
    int curFocusDataId_ = -1;
};

}  // namespace Tarvo
