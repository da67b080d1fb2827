#pragma once

#include "app/dialogs/menu_list.h"

namespace Tarvo {

/// Every block level that the player has reached, and a locked row for the next.
class BookList : public MenuList {
public:
    void Init() { Start(GetBookDataList(), 0); }

    static DataList GetBookDataList();
};

}  // namespace Tarvo
