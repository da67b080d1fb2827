#pragma once

#include <string>

#include "engine/draw/renderers/renderer.h"
#include "engine/text/text_block.h"

namespace Tarvo {

/// A text in the world, such as the number on a crate. Its style and box are in design units like
/// any label's, and the box is centred on the object's origin.
class WorldLabel : public Renderer {
public:
    std::string text;
    TextStyle style;
    TextBox box;

    void Draw(Canvas& canvas) override;
    Rect LocalBounds() const override;

private:
    Rect Area() const { return Rect::FromCorners(-box.size / 2.0f, box.size / 2.0f); }

    mutable TextBlock block_;
};

}  // namespace Tarvo
