#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Tarvo {

class ScrollView;

/// Makes a few children stand for any number of rows of the scroll view above it: it keeps them on
/// the rows round the view. Row 0 is centred on its own position, and the others follow downwards
/// or to the right. The rows are then all the content that the view has.
class WrapContent : public Component {
public:
    /// The distance from row to row; positive.
    int itemSize = 100;
    int rowCount = 0;
    /// Hears a child's index and the row that it has been moved to.
    Callback<int, int> onInitializeItem;

    /// Null until it has been created.
    ScrollView* scrollView() const { return scrollView_.get(); }

    /// The line through all rows, in its own space.
    Rect LocalBounds() const;

    /// Places and announces every child anew; call it after changing the children or the rows.
    void Rebuild();

    /// Moves the children that are far from the view to the rows that lack one. A jump of any
    /// length moves each child at most once.
    virtual void Wrap();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override { Wrap(); }

private:
    Ref<ScrollView> scrollView_;
    /// The row of each child.
    std::vector<int> rows_;
};

}  // namespace Tarvo
