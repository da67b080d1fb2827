/*
 * Spreads one row of chef ids over the cells and hides the cells left over: with three cells and
 * two ids, the third is switched off.
 */
#include "app/dialogs/shop/shop_chef_item.h"

#include "app/dialogs/shop/shop_chef_item_col.h"
#include "engine/scene/scene_object.h"

namespace Tarvo {

void ShopChefItem::SetData(const DataPtr& data) {
    ScrollViewItemBase::SetData(data);
    const auto& row = dynamic_cast<const Data&>(*data);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const bool isUsed = i < row.columns.size();
        columns[i]->object().SetActive(isUsed);
        if (isUsed) columns[i]->Init(row.columns[i], row.onChanged);
    }
}

}  // namespace Tarvo
