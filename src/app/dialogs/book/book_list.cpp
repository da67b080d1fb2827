/*
 * Builds the book's rows from the player's records. A highest level of 3 gives rows 1 to 3 and a
 * locked 4; with 0 there is only a locked 1.
 */
#include "app/dialogs/book/book_list.h"

#include "app/dialogs/book/book_item.h"
#include "storage/game/game_data.h"

namespace Tarvo {

BookList::DataList BookList::GetBookDataList() {
    const GameData& data = GameData::instance();
    const int highest = data.GetEarnedUnitLevelMax();
    DataList rows;
    for (int level = 1; level <= highest; ++level) {
        rows.push_back(
            std::make_shared<BookItem::Data>(level, data.GetEarnedUnitCount(level), false));
    }
    rows.push_back(std::make_shared<BookItem::Data>(highest + 1, 0, true));
    return rows;
}

}  // namespace Tarvo
