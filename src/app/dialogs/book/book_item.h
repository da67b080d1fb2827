#pragma once

#include "ui/list/scroll_view_item_base.h"

namespace Tarvo {

class LabelWidget;
class TextureWidget;

/// A row of the book: a block level and how many blocks of it the player has made.
class BookItem : public ScrollViewItemBase {
public:
    struct Data : DataBase {
        Data(int blockLevel, int made, bool isLocked)
            : DataBase(blockLevel - 1), level(blockLevel), count(made), locked(isLocked) {}

        int level;
        int count;
        /// The level is the next to be reached.
        bool locked;
    };

    Ref<SceneObject> widNormal;
    Ref<TextureWidget> texUnit;
    Ref<LabelWidget> lblLevel;
    Ref<LabelWidget> lblCount;
    Ref<SceneObject> widLocked;

    void SetData(const DataPtr& data) override;

private:
    /// The level that the row shows, or was last bound to when locked.
    int level_ = -1;
};

}  // namespace Tarvo
