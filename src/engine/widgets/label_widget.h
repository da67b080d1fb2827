#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_block.h"
#include "engine/widgets/widget.h"

namespace Tarvo {

/// Shows a text, aligned inside the widget. A side of `size` that is zero sets no limit and follows
/// the text. The widget's colour multiplies letters, outline and shadow alike.
class LabelWidget : public Widget {
public:
    TextStyle style;
    /// Whether lines are broken to fit the width.
    bool wrap = true;
    /// Whether the letters get smaller until the text fits.
    bool shrink = true;
    /// The most lines that shrinking accepts; zero for any number.
    int maxLines = 0;

    const std::string& text() const { return text_; }

    /// Only stores the text: it is laid out when it is next measured or drawn.
    void SetText(std::string_view text) { text_ = text; }

    const TextLayout& layout() const { return Block().layout(); }

    Vec2 FinalSize() const override;
    void Draw(Canvas& canvas) const override;

private:
    const TextBlock& Block() const;

    std::string text_;
    mutable TextBlock block_;
};

}  // namespace Tarvo
