#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"

namespace Tarvo {

/// The picture of a succession of draw lists. Only the tiles in which a list differs from the one
/// before are drawn again, so a falling block costs little more than its own pixels.
class FrameBuffer {
public:
    /// Makes the picture that of `list` and answers the areas that were drawn for it.
    std::span<const PixelRect> Update(const DrawList& list);

    /// Makes the next update draw everything.
    void Invalidate() { shown_.clear(); }

    /// Premultiplied.
    const Image& picture() const { return picture_; }

private:
    void HashTiles(const DrawList& list, const PixelRect& grid);
    void FindChanges(const PixelRect& grid);

    Image picture_;
    std::vector<std::uint64_t> shown_;
    std::vector<std::uint64_t> wanted_;
    std::vector<PixelRect> changes_;
};

}  // namespace Tarvo
