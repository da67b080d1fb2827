/*
 * Recycles a few children over many rows. Wrap picks the run of consecutive rows nearest the
 * view's centre and gives row r to child r % count, while rows_ remembers what each child shows,
 * so that only changed ones are moved and announced. Rebuild forgets those rows first, which makes
 * every child count as changed.
 */
#include "engine/widgets/scrolling/wrap_content.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/scrolling/scroll_view.h"
#include "engine/widgets/widget_panel.h"

namespace Tarvo {
namespace {

constexpr int NO_ROW = -1;

}  // namespace

void WrapContent::OnCreated() {
    scrollView_ = object().GetInParents<ScrollView>();
    if (scrollView_) scrollView_->wrapContent_ = this;
}

Rect WrapContent::LocalBounds() const {
    const auto size = static_cast<float>(itemSize);
    // Starts half a row before the centre of row 0: three rows of 100 run from -50 to 250.
    const Vec2 start = scrollView_->Forward(-size / 2);
    const Vec2 end = start + scrollView_->Forward(size * static_cast<float>(rowCount));
    return Rect::FromCorners(glm::min(start, end), glm::max(start, end));
}

void WrapContent::Rebuild() {
    rows_.clear();
    Wrap();
}

void WrapContent::Wrap() {
    const int count = std::min(static_cast<int>(object().children().size()), rowCount);
    if (!scrollView_ || count <= 0 || itemSize <= 0) return;
    rows_.resize(count, NO_ROW);

    const Vec2 viewCenter = scrollView_->panel().BoundsIn(transform()).center();
    const double middleRow = scrollView_->Along(viewCenter) / double(itemSize);
    // With 5 children, 20 rows and the view at row 7.2, the run starts at round(7.2 - 2) = 5. One
    // row further on, only child 0 moves, from row 5 to row 10.
    const int first = static_cast<int>(
        std::clamp(std::round(middleRow - (count - 1) / 2.0), 0.0, double(rowCount - count)));
    // A listener may rebuild the rows, which ends this pass.
    for (int row = first; row < first + count && std::ssize(rows_) == count; ++row) {
        const int index = row % count;
        if (std::exchange(rows_[index], row) == row) continue;
        const Vec2 position = scrollView_->Forward(float(row) * float(itemSize));
        object().children()[index].transform().SetLocalPosition(Vec3(position, 0));
        onInitializeItem(index, row);
    }
}

}  // namespace Tarvo
