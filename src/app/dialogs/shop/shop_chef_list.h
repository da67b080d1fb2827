#pragma once

#include "app/dialogs/menu_list.h"

namespace Tarvo {

/// The grid of all chefs, `columns` to a row.
class ShopChefList : public MenuList {
public:
    /// Starts with the selected chef in view.
    void Init();

    /// Redraws, and brings the chef that was gained last into view.
    void OnAddedNewUnit();
    void OnChanged_ItemState() { UpdateAllItem(); }

private:
    /// The row after the chef's, which the direct focus brings into view with the chef's row above
    /// it; 0 for an id that is not in the grid.
    int FocusIndexOf(int chefId) const;
};

}  // namespace Tarvo
