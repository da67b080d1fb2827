/*
 * Passes the label's current text, style and limits to its text block whenever it is measured or
 * drawn, so changed fields need no notification.
 */
#include "engine/widgets/label_widget.h"

namespace Tarvo {

const TextBlock& LabelWidget::Block() const {
    block_.Set(text_, style, {size, wrap, shrink, maxLines});
    return block_;
}

Vec2 LabelWidget::FinalSize() const {
    if (size.x > 0 && size.y > 0) return size;
    const Vec2 needed = layout().size;
    return {size.x > 0 ? size.x : needed.x, size.y > 0 ? size.y : needed.y};
}

void LabelWidget::Draw(Canvas& canvas) const {
    if (!text_.empty()) Block().Draw(canvas, LocalBounds());
}

}  // namespace Tarvo
