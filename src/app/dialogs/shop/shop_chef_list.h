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
    /// The first row for an id that is not in the grid.
    int RowOf(int chefId) const;
};

}  // namespace Tarvo
