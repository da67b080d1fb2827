#pragma once

#include "engine/base/callback.h"
#include "ui/list/scroll_view_item_base.h"

namespace Tarvo {

class ShopChefItemCol;

/// A row of the shop's grid of chefs.
class ShopChefItem : public ScrollViewItemBase {
public:
    struct Data : DataBase {
        using DataBase::DataBase;

        /// The chefs' ids, from left to right.
        std::vector<int> columns;
        Action onChanged;
    };

    std::vector<Ref<ShopChefItemCol>> columns;

    void SetData(const DataPtr& data) override;
};

}  // namespace Tarvo
