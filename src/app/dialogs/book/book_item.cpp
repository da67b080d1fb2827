#include "app/dialogs/book/book_item.h"

#include "core/numbers/numeric_extension.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/texture_widget.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void BookItem::SetData(const DataPtr& data) {
    ScrollViewItemBase::SetData(data);
    const auto& row = dynamic_cast<const Data&>(*data);
    widLocked->SetActive(row.locked);
    widNormal->SetActive(!row.locked);
    if (!row.locked) {
        // A row that is bound again to the level it shows keeps the picture it has.
        if (row.level != level_) {
            texUnit->SetPicture(GameData::GetUnitTexture(UnitType::Block, row.level));
        }
        lblLevel->SetText(GameData::ConvertLevelToLabel(row.level));
        lblCount->SetText(NumericExtension::FormatNumber(row.count));
    }
    level_ = row.level;
}

}  // namespace Tarvo
