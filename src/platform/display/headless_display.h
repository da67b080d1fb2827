#pragma once

#include "platform/display/sdl_display.h"

namespace Tarvo {

/// A screen that nobody looks at: frames draw nothing, and `Drawing::Capture` gives its picture.
class HeadlessDisplay : public SdlDisplay {
public:
    explicit HeadlessDisplay(Vec2i size = {540, 960}) : size_(size) {}

    void Resize(Vec2i size) { size_ = size; }

    Vec2i size() const override { return size_; }
    bool visible() const override { return false; }
    bool needsRepaint() const override { return false; }
    void Present(const DrawList&) override {}

private:
    Vec2i size_;
};

}  // namespace Tarvo
