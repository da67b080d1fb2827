/*
 * Cuts the chef ids into rows of `columns` cells and starts the list at the selected chef. Later
 * changes update the items without rebuilding the rows, whose data hold ids and no state.
 */
#include "app/dialogs/shop/shop_chef_list.h"

#include <algorithm>

#include "app/dialogs/shop/shop_chef_item.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void ShopChefList::Init() {
    const std::vector<int>& ids = Constants::CHEF_IDS_WITH_DEFAULT;
    DataList rows;
    for (auto first = ids.begin(); first != ids.end();) {
        // Stops at the end of the ids, so the last row may be short: 7 ids at 3 columns give 3, 3
        // and 1.
        const auto last = std::ranges::next(first, columns, ids.end());
        const auto row = std::make_shared<ShopChefItem::Data>(static_cast<int>(rows.size()));
        row->columns.assign(first, last);
        row->onChanged = {this, &ShopChefList::OnChanged_ItemState};
        rows.push_back(row);
        first = last;
    }
    Start(std::move(rows), FocusIndexOf(GameData::instance().GetSelectedChef()));
}

void ShopChefList::OnAddedNewUnit() {
    UpdateAllItem();
    const std::vector<int>& newChefs = GameData::instance().GetNewChefs();
    if (!newChefs.empty()) FocusItem(FocusIndexOf(newChefs.back()), true);
}

int ShopChefList::FocusIndexOf(int chefId) const {
    const std::vector<int>& ids = Constants::CHEF_IDS_WITH_DEFAULT;
    const auto found = std::ranges::find(ids, chefId);
    if (found == ids.end()) return 0;
    // With 3 columns, the chef at position 4 sits in row 1, and the result is 2.
    return static_cast<int>(found - ids.begin()) / columns + 1;
}

}  // namespace Tarvo
